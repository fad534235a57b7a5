// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kms/sketches.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace norvalis::kms {

namespace {

// Every sketch is drawn on a 200 × 100 canvas and scaled into its box.
constexpr qreal kCanvasWidth = 200;
// Each sketch is drawn on a canvas with a fixed 2:1 shape; drawSketch scales it uniformly, so all
// coordinates below are canvas units and not sheet pixels.
constexpr qreal kCanvasHeight = 100;

const QColor kWall(20, 20, 20);
const QColor kFlow(20, 80, 190);
const QColor kDimension(150, 30, 30);

// Carries the painter and the label settings through a sketch. wall(), axis() and thin() only set
// the painter's pen and brush, so the drawing calls after them (line, drawPolyline, drawArc) take
// whichever style was set last; a sketch must set the style before each group of strokes.
struct Pen {
    QPainter& p;
    qreal labelScale;  // label size on the canvas per point of the nominal size
    QList<SheetText>* labels;

    // The brush is cleared with every style so that later polylines, rectangles and ellipses are
    // drawn as outlines and not filled.
    void wall(qreal width = 2.2) const { p.setPen(QPen(kWall, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); p.setBrush(Qt::NoBrush); }
    void axis() const { p.setPen(QPen(QColor(90, 90, 90), 0.8, Qt::DashDotLine)); p.setBrush(Qt::NoBrush); }
    void thin() const { p.setPen(QPen(kDimension, 1.0)); p.setBrush(Qt::NoBrush); }

    // Takes no pen of its own: it strokes with whatever wall(), axis(), thin() or a direct setPen
    // left on the painter.
    void line(qreal x1, qreal y1, qreal x2, qreal y2) const { p.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }

    // An arrow from a to b: the flow of air.
    void arrow(QPointF a, QPointF b) const
    {
        p.setPen(QPen(kFlow, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
        // The head is two points set back len units from b, each turned spread radians off the
        // shaft. For a = (8, 50), b = (46, 50) the angle is 0 and the points fall near (39.7,
        // 53.0) and (39.7, 47.0).
        const qreal angle = std::atan2(b.y() - a.y(), b.x() - a.x());
        const qreal len = 7, spread = 0.45;
        QPolygonF head;
        head << b << b - QPointF(len * std::cos(angle - spread), len * std::sin(angle - spread))
             << b - QPointF(len * std::cos(angle + spread), len * std::sin(angle + spread));
        // The head is filled in the flow colour, then the brush is cleared again so later shapes
        // are not filled.
        p.setBrush(kFlow);
        p.drawPolygon(head);
        p.setBrush(Qt::NoBrush);
    }

    // A dimension between two points with small ticks, its label beside the middle.
    void dimension(QPointF a, QPointF b, const QString& label, QPointF labelOffset) const
    {
        thin();
        p.drawLine(a, b);
        const QPointF d = b - a;
        const qreal n = std::hypot(d.x(), d.y());
        // The tick is perpendicular to the dimension and 3 units each way; a zero-length dimension
        // gets no tick instead of dividing by zero. For a = (58, 24), b = (84, 24) the tick is (0,
        // 3), giving vertical ticks from y 21 to 27.
        const QPointF tick = n > 0 ? QPointF(-d.y() / n * 3, d.x() / n * 3) : QPointF();
        p.drawLine(a - tick, a + tick);
        p.drawLine(b - tick, b + tick);
        text((a + b) / 2 + labelOffset, label);
    }

    // An angle arc at the centre between two directions in degrees (0 = right, counter-clockwise).
    void angle(QPointF centre, qreal radius, qreal fromDeg, qreal spanDeg, const QString& label, QPointF at) const
    {
        thin();
        // Qt takes arc angles in sixteenths of a degree, counter-clockwise on screen, so from −19
        // over 38 gives an arc centred on the rightward direction; fractions of a sixteenth are
        // cut off by the cast.
        p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                  static_cast<int>(fromDeg * 16), static_cast<int>(spanDeg * 16));
        text(at, label);
    }

    void text(QPointF centre, const QString& s, qreal size = 13) const
    {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setItalic(true);
        // The nominal size times labelScale, rounded, at least one pixel: size 13 with labelScale
        // 1.5 gives 19.5, rounded to 20.
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(size * labelScale))));
        p.setFont(f);
        p.setPen(kDimension);
        // Labels grow when the drawing is small; one near the edge moves in rather than be cut.
        const QRectF need = QFontMetricsF(f).boundingRect(s);
        QPointF c = centre;
        // Clamps the centre so the label's bounding box stays inside the 200 × 100 canvas: a label
        // placed at y 4 whose box is 15 high moves down to y 7.5.
        c.setX(std::max(need.width() / 2, std::min(c.x(), kCanvasWidth - need.width() / 2)));
        c.setY(std::max(need.height() / 2, std::min(c.y(), kCanvasHeight - need.height() / 2)));
        // The text is centred in a fixed 120 × 30 frame around the clamped point.
        const QRectF r(c.x() - 60, c.y() - 15, 120, 30);
        QRectF extent;
        p.drawText(r, Qt::AlignCenter, s, &extent);
        if (labels) {
            // Recorded as it stands on the sheet, type size included.
            QFont onSheet = f;
            // The canvas font size times the painter's horizontal scale gives the size as seen on
            // the sheet, for example 20 canvas units at scale 0.9 become 18 px.
            onSheet.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pixelSize() * p.transform().m11()))));
            // Extent and frame are mapped through the current transform, so the record is in sheet
            // coordinates like the other SheetText entries.
            labels->append({SheetText::Role::Label, s, p.transform().mapRect(extent), p.transform().mapRect(r), onSheet});
        }
    }

    // A wall cut through, hatched on the side away from the air.
    void hatchedWall(QRectF r) const
    {
        // The clip is set only between save and restore, so the strokes drawn after the hatching
        // are not cut to the wall rectangle.
        p.save();
        p.setClipRect(r);
        p.setPen(QPen(QColor(110, 110, 110), 0.8));
        // Each line rises by the rectangle's height over the same horizontal run, a 45° hatch
        // every 5 units. Starting one height to the left lets the first lines still cross the
        // lower-left corner: for the 14 × 92 wall in wallEntry, x runs from −22 to below 84.
        for (qreal x = r.left() - r.height(); x < r.right(); x += 5)
            p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
        p.restore();
    }
};

void wallEntry(Pen& s)
{
    // The wall, the pipe standing out of it towards the air by b.
    s.hatchedWall(QRectF(70, 4, 14, 92));
    s.wall();
    s.line(84, 4, 84, 32);
    s.line(84, 68, 84, 96);
    // A heavier stroke for the pipe than for the wall face drawn before it.
    s.wall(2.6);
    s.line(58, 32, 194, 32);
    s.line(58, 68, 194, 68);
    s.line(58, 29, 58, 35);
    s.line(58, 65, 58, 71);
    s.axis();
    s.line(50, 50, 196, 50);
    s.arrow({8, 50}, {46, 50});
    s.arrow({10, 20}, {50, 40});
    s.arrow({10, 80}, {50, 60});
    s.dimension({58, 24}, {84, 24}, QStringLiteral("b"), {0, -9});
    s.dimension({176, 32}, {176, 68}, QStringLiteral("D0"), {12, 0});
    s.text({130, 22}, QStringLiteral("δ1"));
    s.text({130, 82}, QStringLiteral("w0"));
}

void pyramidalDiffuser(Pen& s)
{
    s.wall();
    QPolygonF side;
    side << QPointF(6, 38) << QPointF(70, 38) << QPointF(140, 14) << QPointF(194, 14);
    s.p.drawPolyline(side);
    QPolygonF other;
    other << QPointF(6, 62) << QPointF(70, 62) << QPointF(140, 86) << QPointF(194, 86);
    s.p.drawPolyline(other);
    // The hidden edges of the faces in front and behind: a pyramid, not a cone.
    s.p.setPen(QPen(kWall, 0.9, Qt::DashLine));
    s.line(70, 44, 140, 26);
    s.line(70, 56, 140, 74);
    s.wall(1.2);
    s.line(70, 38, 70, 62);
    s.line(140, 14, 140, 86);
    s.arrow({14, 50}, {50, 50});
    s.arrow({150, 50}, {190, 50});
    s.text({38, 28}, QStringLiteral("F0"));
    s.text({170, 4}, QStringLiteral("F1"));
    // The arc spans from −19° to +19° about the axis, the two sides' opening marked by α.
    s.angle({70, 50}, 40, -19, 38, QStringLiteral("α"), {120, 50});
}

void conicalDiffuser(Pen& s)
{
    s.wall();
    QPolygonF top, bottom;
    top << QPointF(6, 38) << QPointF(70, 38) << QPointF(140, 14) << QPointF(194, 14);
    bottom << QPointF(6, 62) << QPointF(70, 62) << QPointF(140, 86) << QPointF(194, 86);
    s.p.drawPolyline(top);
    s.p.drawPolyline(bottom);
    s.wall(1.0);
    // The two ellipses are the circular sections at the start and end of the cone seen at a slant.
    s.p.drawEllipse(QRectF(66, 38, 8, 24));
    s.p.drawEllipse(QRectF(134, 14, 12, 72));
    s.axis();
    s.line(2, 50, 198, 50);
    s.p.setPen(QPen(kDimension, 0.9, Qt::DotLine));
    // Each guide rises 27.4 over 80 units from the vertex, about 19°, which matches the ±19° arc
    // drawn next.
    s.line(70, 50, 150, 22.6);
    s.line(70, 50, 150, 77.4);
    s.angle({70, 50}, 34, -19, 38, QStringLiteral("α"), {112, 50});
    s.arrow({12, 44}, {50, 44});
    s.dimension({30, 38}, {30, 62}, QStringLiteral("D0"), {-14, 0});
    s.dimension({178, 14}, {178, 86}, QStringLiteral("D1"), {11, 20});
}

void confuser(Pen& s)
{
    s.wall();
    QPolygonF top, bottom;
    top << QPointF(6, 14) << QPointF(60, 14) << QPointF(130, 38) << QPointF(194, 38);
    bottom << QPointF(6, 86) << QPointF(60, 86) << QPointF(130, 62) << QPointF(194, 62);
    s.p.drawPolyline(top);
    s.p.drawPolyline(bottom);
    s.axis();
    s.line(2, 50, 198, 50);
    s.arrow({14, 50}, {50, 50});
    s.arrow({150, 50}, {190, 50});
    s.p.setPen(QPen(kDimension, 0.9, Qt::DotLine));
    // The guides run left from the vertex at about 19° (30.8 over 90); the arc from 161° over 38°
    // is centred on the leftward direction, 180°.
    s.line(130, 50, 40, 19.2);
    s.line(130, 50, 40, 80.8);
    s.angle({130, 50}, 46, 161, 38, QStringLiteral("α"), {75, 50});
    s.dimension({60, 96}, {130, 96}, QStringLiteral("l"), {0, -8});
    s.dimension({184, 38}, {184, 62}, QStringLiteral("D0"), {0, -21});
    s.text({30, 4}, QStringLiteral("F1"));
    s.text({148, 27}, QStringLiteral("F0"));
}

void suddenChange(Pen& s)
{
    // Left: expansion, narrow to wide; right: contraction, wide to narrow.
    s.wall();
    QPolygonF a1, a2, b1, b2;
    a1 << QPointF(4, 38) << QPointF(44, 38) << QPointF(44, 16) << QPointF(94, 16);
    a2 << QPointF(4, 62) << QPointF(44, 62) << QPointF(44, 84) << QPointF(94, 84);
    b1 << QPointF(106, 16) << QPointF(156, 16) << QPointF(156, 38) << QPointF(196, 38);
    b2 << QPointF(106, 84) << QPointF(156, 84) << QPointF(156, 62) << QPointF(196, 62);
    // The loop uses pointers to the four polylines so they are not copied.
    for (const QPolygonF* poly : {&a1, &a2, &b1, &b2})
        s.p.drawPolyline(*poly);
    s.arrow({8, 50}, {36, 50});
    s.arrow({58, 50}, {88, 50});
    s.arrow({112, 50}, {146, 50});
    s.arrow({164, 50}, {192, 50});
    s.text({22, 28}, QStringLiteral("F0"));
    s.text({70, 6}, QStringLiteral("F1"));
    s.text({130, 6}, QStringLiteral("F1"));
    s.text({178, 28}, QStringLiteral("F0"));
    s.text({50, 93}, QStringLiteral("расширение"), 10);
    s.text({150, 93}, QStringLiteral("сужение"), 10);
}

void butterflyDamper(Pen& s)
{
    s.wall(2.6);
    s.line(6, 16, 194, 16);
    s.line(6, 84, 194, 84);
    s.axis();
    s.line(2, 50, 198, 50);
    // The blade turned by α from the open position along the flow.
    const qreal a = 35 * M_PI / 180;
    const qreal r = 32;
    s.wall(3.2);
    s.line(100 - r * std::cos(a), 50 + r * std::sin(a), 100 + r * std::cos(a), 50 - r * std::sin(a));
    s.p.setBrush(kWall);
    s.p.drawEllipse(QPointF(100, 50), 3, 3);
    s.p.setBrush(Qt::NoBrush);
    s.angle({100, 50}, 24, 0, 35, QStringLiteral("α"), {136, 38});
    s.arrow({14, 34}, {54, 34});
    s.arrow({146, 66}, {186, 66});
    s.text({30, 72}, QStringLiteral("w0"));
}

void gridInDuct(Pen& s)
{
    // (а) a grid across a straight duct; (б) the duct's last side opening.
    s.wall(2.6);
    s.line(6, 20, 194, 20);
    s.line(6, 80, 160, 80);
    s.line(194, 20, 194, 80);
    s.line(172, 80, 194, 80);
    // Flat caps keep each grid bar exactly 4 units long, with no rounded ends reaching into the
    // gaps.
    s.p.setPen(QPen(kWall, 3, Qt::SolidLine, Qt::FlatCap));
    // Bars start at y 22 and repeat every 8 units while y stays below 80.
    for (qreal y = 22; y < 80; y += 8)
        s.line(64, y, 64, y + 4);
    s.arrow({12, 50}, {52, 50});
    s.arrow({80, 50}, {140, 50});
    s.arrow({166, 64}, {166, 96});
    s.text({64, 10}, QStringLiteral("а) f̄ = Fж/F"));
    s.text({172, 10}, QStringLiteral("б)"));
    s.text({30, 64}, QStringLiteral("w"));
}

void sideOpening(Pen& s, bool supply)
{
    s.wall(2.6);
    s.line(6, 64, 194, 64);
    // The top wall with three openings; the middle one is the one on the sheet.
    s.line(6, 36, 34, 36);
    s.line(52, 36, 90, 36);
    s.line(110, 36, 148, 36);
    s.line(166, 36, 194, 36);
    s.p.setPen(QPen(kDimension, 1.2, Qt::DashLine));
    s.p.drawRect(QRectF(90, 31, 20, 5));
    // Supply arrows run left to right and out through the openings; exhaust arrows run the other
    // way and in through them, with the same geometry.
    if (supply) {
        s.arrow({10, 50}, {60, 50});
        s.arrow({130, 50}, {190, 50});
        s.arrow({100, 46}, {100, 10});
        s.arrow({43, 40}, {43, 22});
        s.arrow({157, 40}, {157, 22});
    } else {
        s.arrow({60, 50}, {10, 50});
        s.arrow({190, 50}, {130, 50});
        s.arrow({100, 8}, {100, 44});
        s.arrow({43, 20}, {43, 38});
        s.arrow({157, 20}, {157, 38});
    }
    s.text({130, 14}, QStringLiteral("Lо, Fо"));
    s.text({34, 78}, QStringLiteral("Lс, Fс"));
    // Downstream of a supply opening and upstream of an exhaust one the duct carries Lп = Lс − Lо.
    s.text({162, 78}, QStringLiteral("Lп = Lс − Lо"));
}

void roundedElbow(Pen& s, bool round)
{
    // A 90° turn: in from the left, out upwards; centre of the turn at (110, 10).
    const QPointF c(112, 8);
    // The inner and outer wall radii; their mean, 44, is the axis radius used below.
    const qreal rIn = 22, rOut = 66;
    s.wall();
    s.line(4, c.y() + rIn, c.x() - 0.01, c.y() + rIn);
    s.line(4, c.y() + rOut, c.x(), c.y() + rOut);
    // In Qt angles 270° is straight down and 90° of span turns counter-clockwise to 0°. Each arc
    // therefore joins the horizontal inlet wall at y = c.y + r to the vertical outlet wall at x =
    // c.x + r.
    s.p.drawArc(QRectF(c.x() - rIn, c.y() - rIn, 2 * rIn, 2 * rIn), 270 * 16, 90 * 16);
    s.p.drawArc(QRectF(c.x() - rOut, c.y() - rOut, 2 * rOut, 2 * rOut), 270 * 16, 90 * 16);
    s.line(c.x() + rIn, c.y(), c.x() + rIn, 2);
    s.line(c.x() + rOut, c.y(), c.x() + rOut, 2);
    s.axis();
    const qreal rMid = (rIn + rOut) / 2;
    s.p.drawArc(QRectF(c.x() - rMid, c.y() - rMid, 2 * rMid, 2 * rMid), 270 * 16, 90 * 16);
    s.arrow({10, c.y() + rMid}, {50, c.y() + rMid});
    s.thin();
    // A radius drawn at 45° from the centre to the axis arc, labelled R0 or R by the text after
    // it.
    s.line(c.x(), c.y(), c.x() + rMid * std::cos(M_PI / 4), c.y() + rMid * std::sin(M_PI / 4));
    s.text({c.x() + 4, c.y() + 24}, round ? QStringLiteral("R0") : QStringLiteral("R"));
    s.dimension({24, c.y() + rIn}, {24, c.y() + rOut}, round ? QStringLiteral("D0") : QStringLiteral("b"), {-14, 0});
    // The angle of the turn, between the incoming axis carried on and the outgoing one.
    const QPointF corner(c.x() + rMid, c.y() + rMid);
    s.p.setPen(QPen(kDimension, 0.9, Qt::DotLine));
    s.line(c.x(), corner.y(), corner.x() + 22, corner.y());
    s.line(corner.x(), c.y(), corner.x(), corner.y());
    // The arc from 0° over 90° at that corner lies in the quadrant above and to the right, between
    // the two dotted axis lines.
    s.angle(corner, 20, 0, 90, QStringLiteral("α"), {corner.x() + 32, corner.y() - 10});
    if (!round)
        s.text({146, 93}, QStringLiteral("h ⟂ чертежу"), 11);
}

void collectorDrum(Pen& s)
{
    s.wall();
    s.p.drawRoundedRect(QRectF(16, 40, 150, 36), 16, 16);
    // Branches entering from above, the outlet at the end.
    for (qreal x : {44.0, 82.0, 120.0}) {
        // The style is set again on each pass because arrow() leaves the flow pen on the painter.
        s.wall();
        s.line(x - 7, 8, x - 7, 41);
        s.line(x + 7, 8, x + 7, 41);
        s.arrow({x, 10}, {x, 36});
    }
    s.wall();
    s.line(165, 50, 196, 50);
    s.line(165, 66, 196, 66);
    s.arrow({150, 58}, {192, 58});
    s.text({90, 88}, QStringLiteral("коллектор, Fк"), 11);
    s.text({164, 22}, QStringLiteral("n, Fотв"));
}

void shaftHood(Pen& s)
{
    s.wall(2.6);
    s.line(82, 96, 82, 44);
    s.line(118, 96, 118, 44);
    // A flat cap twice the shaft's diameter.
    s.wall(3.4);
    s.line(64, 20, 136, 20);
    s.arrow({100, 92}, {100, 52});
    s.arrow({76, 36}, {40, 36});
    s.arrow({124, 36}, {160, 36});
    s.dimension({154, 20}, {154, 44}, QStringLiteral("h"), {10, 0});
    s.dimension({82, 86}, {118, 86}, QStringLiteral("D0"), {34, 0});
    s.text({134, 64}, QStringLiteral("w0"), 12);
    s.text({40, 70}, QStringLiteral("вытяжная"), 11);
}

using SketchFn = std::function<void(Pen&)>;

const std::map<QString, SketchFn>& sketches()
{
    // The map is built once, on the first call, and then shared; a function-local static is
    // initialised once even under concurrent first calls. Names must match exactly.
    static const std::map<QString, SketchFn> all{
        {QStringLiteral("wall-entry"), wallEntry},
        {QStringLiteral("pyramidal-diffuser"), pyramidalDiffuser},
        {QStringLiteral("conical-diffuser"), conicalDiffuser},
        {QStringLiteral("confuser"), confuser},
        {QStringLiteral("sudden-change"), suddenChange},
        {QStringLiteral("butterfly-damper"), butterflyDamper},
        {QStringLiteral("grid-in-duct"), gridInDuct},
        {QStringLiteral("supply-side-opening"), [](Pen& s) { sideOpening(s, true); }},
        {QStringLiteral("exhaust-side-opening"), [](Pen& s) { sideOpening(s, false); }},
        {QStringLiteral("rounded-elbow"), [](Pen& s) { roundedElbow(s, false); }},
        {QStringLiteral("round-bend"), [](Pen& s) { roundedElbow(s, true); }},
        {QStringLiteral("collector-drum"), collectorDrum},
        {QStringLiteral("shaft-hood"), shaftHood},
    };
    return all;
}

}  // namespace

bool knownSketch(const QString& name)
{
    // renderSheet calls this before any layout and throws LayoutError when it is false.
    return sketches().count(name) > 0;
}

void drawSketch(QPainter& painter, const QString& name, const QRectF& box, qreal labelPx, QList<SheetText>* labels)
{
    const auto it = sketches().find(name);
    // An unknown name draws nothing and leaves the labels list as it was.
    if (it == sketches().end())
        return;
    // Clip, transform and render hints are restored afterwards. Layout::run goes on drawing the
    // rest of the sheet with the same painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setClipRect(box);
    // One scale for both axes keeps the 2:1 shape: in a 300 × 100 box the scale is min(1.5, 1.0) =
    // 1.0, and the translate centres the 200-wide drawing 50 px in from the left.
    const qreal scale = std::min(box.width() / kCanvasWidth, box.height() / kCanvasHeight);
    painter.translate(box.center().x() - kCanvasWidth * scale / 2, box.center().y() - kCanvasHeight * scale / 2);
    painter.scale(scale, scale);
    // Labels are written for a nominal 13-unit size; keep them readable when the canvas shrinks.
    Pen pen{painter, std::max(1.0, labelPx / (13 * scale)), labels};
    it->second(pen);
    painter.restore();
}

}  // namespace norvalis::kms
