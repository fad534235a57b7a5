// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/schematic/sheet_scene.h"

#include <QFont>
#include <QGraphicsSimpleTextItem>
#include <QPen>

#include "ui/schematic/schematic_colours.h"
#include "ui/schematic/schematic_scene.h"

namespace norvalis {

namespace {

using namespace schematic_units;
using namespace schematic_colours;

// Sizes the text in pixels so it keeps its size in scene units; the style hint lets Qt fall back
// to a sans-serif face when the named family is not installed.
QFont sheetFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A line of text with its top-left corner at (left, top), squeezed to `room` if wider.
void addSheetText(QGraphicsScene& scene, const std::string& text, double left, double top, const QFont& font,
                  const QColor& colour, double room)
{
    auto* item = scene.addSimpleText(QString::fromStdString(text), font);
    item->setBrush(colour);
    const double width = item->boundingRect().width();
    // A room of zero or less turns squeezing off, as the balance heading asks. Example: text 120
    // wide in room 90 is scaled to 0.75 across, its height unchanged.
    if (room > 0 && width > room)
        item->setTransform(QTransform::fromScale(room / width, 1));
    item->setPos(left, top);
    // Z value 3 puts the text above items with a lower Z value, whatever order they were added in.
    item->setZValue(3);
}

void addTitleBlock(QGraphicsScene& scene, const SchematicSheet& sheet)
{
    const Box& block = sheet.titleBlock;
    QPen pen(Qt::black, 1.2);
    scene.addRect(QRectF(block.left, block.top, block.width, block.height), pen, Qt::NoBrush);
    for (std::size_t i = 0; i < sheet.titleCells.size(); ++i) {
        const TitleCell& cell = sheet.titleCells[i];
        // The block's rectangle already draws the first cell's left edge, so only the later cells
        // get a dividing line.
        if (i > 0)
            scene.addLine(QLineF(cell.box.left, cell.box.top, cell.box.left, cell.box.bottom()), pen);
        // The caption sits at the padded top and the value one line height below it; both share
        // the cell's width less the padding on each side.
        const double room = cell.box.width - 2 * kPadding;
        addSheetText(scene, cell.caption, cell.box.left + kPadding, cell.box.top + kPadding, sheetFont(9, false),
                     kNote, room);
        addSheetText(scene, cell.value, cell.box.left + kPadding, cell.box.top + kPadding + kLineHeight,
                     sheetFont(12, false), Qt::black, room);
    }
}

void addBalanceList(QGraphicsScene& scene, const SchematicSheet& sheet)
{
    // Without balance lines neither the heading nor any list is drawn.
    if (sheet.balance.empty())
        return;
    addSheetText(scene, "Проверка расходов", sheet.balanceHeading.left + kPadding, sheet.balanceHeading.top + kPadding,
                 sheetFont(12, true), Qt::black, 0);
    for (const PlacedBalanceLine& line : sheet.balance) {
        // Finding is drawn in kWrong, Good in kGood, any other tone in kNote.
        const QColor colour = line.tone == BalanceTone::Finding ? kWrong : line.tone == BalanceTone::Good ? kGood : kNote;
        addSheetText(scene, line.text, line.box.left + kPadding, line.box.top + kPadding, sheetFont(12, false), colour,
                     line.box.width - 2 * kPadding);
    }
}

}  // namespace

void paintSheetScene(QGraphicsScene& scene, const Schematic& schematic, const SchematicSheet& sheet)
{
    paintSchematic(scene, schematic);
    // Read before the sheet's parts are added, so it holds only the picture's extent.
    const QRectF picture = scene.sceneRect();
    addTitleBlock(scene, sheet);
    addBalanceList(scene, sheet);
    // The union covers both the picture and the sheet's bounds, so a view or export of the scene
    // takes in both.
    scene.setSceneRect(picture.united(QRectF(sheet.bounds.left, sheet.bounds.top, sheet.bounds.width, sheet.bounds.height)));
}

}  // namespace norvalis
