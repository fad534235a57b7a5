// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/schematic/schematic_scene.h"

#include <algorithm>

#include <QBrush>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>

#include "engine/messages.h"
#include "ui/schematic/schematic_colours.h"

namespace norvalis {

namespace {

using namespace schematic_units;

using namespace schematic_colours;
// Ordinary text is black; only the lines that carry a verdict take a colour.
const QColor kText(0, 0, 0);

// Pixel-sized, so text has the same size in scene units on any screen; the style hint lets another
// sans serif stand in when this face is absent.
QFont labelFont(bool bold)
{
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    font.setBold(bold);
    return font;
}

QRectF rectOf(const Box& b)
{
    return {b.left, b.top, b.width, b.height};
}

// The lines of a box, one text item each; a line wider than the layout reckoned is squeezed
// into the box rather than spilling over its neighbour.
void addLines(QGraphicsScene& scene, const Box& box, const std::vector<std::string>& lines,
              const std::vector<QColor>& colours, int section, bool firstBold)
{
    // The room for text is the box width less the padding on each side.
    const double room = box.width - 2 * kPadding;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto* text = scene.addSimpleText(QString::fromStdString(lines[i]), labelFont(firstBold && i == 0));
        text->setBrush(colours[std::min(i, colours.size() - 1)]);
        const double width = text->boundingRect().width();
        // Only the width is scaled: 100 wide with 80 of room gives 0.8; the width test keeps an
        // empty line from dividing by zero.
        if (width > room && width > 0)
            text->setTransform(QTransform::fromScale(room / width, 1));
        // Each line has a kLineHeight slot and its text is centred in it vertically; the bounding
        // rectangle is in the item's own coordinates, so the squeeze leaves it alone.
        const double lineTop = box.top + kPadding + static_cast<double>(i) * kLineHeight;
        text->setPos(box.left + kPadding, lineTop + (kLineHeight - text->boundingRect().height()) / 2);
        // Marks and fans pass 0, so a click on them finds no section.
        text->setData(kSectionKey, section);
        // Texts lie above the boxes (2), junction dots (1.5) and lines (1).
        text->setZValue(3);
    }
}

void addSection(QGraphicsScene& scene, const DrawnSection& s)
{
    // The current section is drawn in blue, a critical one thicker, and one not yet calculated
    // dashed.
    QPen pen(s.current ? kCurrent : kDuct);
    pen.setWidthF(s.critical ? 4.0 : 1.6);
    pen.setCapStyle(Qt::FlatCap);
    if (!s.calculated)
        pen.setStyle(Qt::DashLine);
    auto* line = scene.addLine(QLineF(s.from.x, s.from.y, s.to.x, s.to.y), pen);
    line->setData(kSectionKey, s.section);
    line->setZValue(1);

    // The line is hard to hit; a band around it takes the clicks too.
    const QRectF along = QRectF(QPointF(s.from.x, s.from.y), QPointF(s.to.x, s.to.y)).normalized().adjusted(-4, -4, 4, 4);
    // An invisible rectangle over the line's bounds widened by 4 units on each side; for a
    // slanting line it covers the whole enclosing box.
    auto* hit = scene.addRect(along, Qt::NoPen, Qt::NoBrush);
    hit->setData(kSectionKey, s.section);

    // A flow mismatch outranks being current in the border's colour.
    QPen border(s.flowMismatch ? kWrong : s.current ? kCurrent : QColor(170, 170, 190));
    border.setWidthF(s.flowMismatch || s.current ? 1.5 : 0.8);
    auto* box = scene.addRect(rectOf(s.label), border, s.current ? QBrush(kCurrentFill) : QBrush(Qt::white));
    box->setData(kSectionKey, s.section);
    box->setZValue(2);

    std::vector<QColor> colours(s.lines.size(), kText);
    // Only the last line, the one under the flow check, turns red.
    if (s.flowMismatch)
        colours.back() = kWrong;
    addLines(scene, s.label, s.lines, colours, s.section, true);
}

void addBranchMark(QGraphicsScene& scene, const BranchMark& m)
{
    // Within the limit green, beyond it red, any other tone grey.
    const QColor tone = m.tone == ImbalanceTone::Within   ? kGood
                        : m.tone == ImbalanceTone::Beyond ? kWrong
                                                          : kNote;
    auto* box = scene.addRect(rectOf(m.box), QPen(tone, 1.2), QBrush(Qt::white));
    box->setZValue(2);
    std::vector<QColor> colours{kText, tone};
    addLines(scene, m.box, m.lines, colours, 0, true);
}

void addFan(QGraphicsScene& scene, const FanMark& fan)
{
    const QRectF circle(fan.centre.x - fan.radius, fan.centre.y - fan.radius, 2 * fan.radius, 2 * fan.radius);
    scene.addEllipse(circle, QPen(kDuct, 1.6), QBrush(Qt::white));
    // The impeller: two blades across the casing.
    QPen blade(kDuct, 1.2);
    // The two blades run along the diagonals out to 0.6 of the radius, so they stay inside the
    // circle.
    scene.addLine(QLineF(circle.center() + QPointF(-fan.radius * 0.6, -fan.radius * 0.6),
                         circle.center() + QPointF(fan.radius * 0.6, fan.radius * 0.6)),
                  blade);
    scene.addLine(QLineF(circle.center() + QPointF(-fan.radius * 0.6, fan.radius * 0.6),
                         circle.center() + QPointF(fan.radius * 0.6, -fan.radius * 0.6)),
                  blade);
    addLines(scene, fan.label, fan.lines, {kText, kDuct}, 0, true);
}

// Where a branch leaves a path: a dot on the node.
void addJunctions(QGraphicsScene& scene, const Schematic& schematic)
{
    // Sections on path 0 get no dot; on any other path only the section with the highest number
    // gets one at its end, so with sections 5, 6 and 7 on path 2 the dot sits at the end of 7.
    for (const DrawnSection& s : schematic.sections) {
        if (s.path == 0)
            continue;
        const bool lastOfBranch = std::none_of(schematic.sections.begin(), schematic.sections.end(),
                                               [&s](const DrawnSection& o) { return o.path == s.path && o.section > s.section; });
        if (!lastOfBranch)
            continue;
        auto* dot = scene.addEllipse(QRectF(s.to.x - 3, s.to.y - 3, 6, 6), Qt::NoPen, QBrush(kDuct));
        dot->setZValue(1.5);
    }
}

}  // namespace

// Works on its own copy, so the caller's schematic keeps its current section.
Schematic withoutCurrentSection(Schematic schematic)
{
    for (DrawnSection& s : schematic.sections)
        s.current = false;
    return schematic;
}

int sectionOfItem(const QGraphicsItem* item)
{
    // An item that was given no section value reads as 0.
    return item ? item->data(kSectionKey).toInt() : 0;
}

void paintSchematic(QGraphicsScene& scene, const Schematic& schematic)
{
    // Clearing deletes the earlier items, so each call paints from scratch.
    scene.clear();
    if (schematic.sections.empty()) {
        // With no sections the scene holds only the waiting message, with a 20-unit margin around
        // it.
        auto* text = scene.addSimpleText(QString::fromUtf8(message::window::kSchematicAwaitsTrunk), labelFont(false));
        text->setBrush(kNote);
        scene.setSceneRect(text->boundingRect().adjusted(-20, -20, 20, 20));
        return;
    }
    for (const DrawnSection& s : schematic.sections)
        addSection(scene, s);
    addJunctions(scene, schematic);
    for (const BranchMark& m : schematic.branchMarks)
        addBranchMark(scene, m);
    if (schematic.fan)
        addFan(scene, *schematic.fan);
    // The layout's bounds plus 20 units on each side become the scene rectangle, which the view
    // fits and the files export.
    scene.setSceneRect(rectOf(schematic.bounds).adjusted(-20, -20, 20, 20));
}

}  // namespace norvalis
