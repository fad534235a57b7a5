// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/schematic/schematic_view.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include "ui/schematic/schematic_scene.h"

namespace norvalis {

namespace {

// From a whole network of some hundred sections on a small screen up to labels read from across
// the room; a larger network may always be zoomed out to the whole of it (see minScale).
constexpr double kMinScale = 0.05;
constexpr double kMaxScale = 8.0;
constexpr double kMaxFitScale = 1.5;

}  // namespace

SchematicView::SchematicView(QWidget* parent) : QGraphicsView(parent)
{
    setDragMode(QGraphicsView::ScrollHandDrag);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setBackgroundBrush(Qt::white);
}

void SchematicView::fitAll()
{
    fitted_ = true;
    if (scene())
        fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
    // A small network comes up a little larger than full size, not in huge letters.
    if (transform().m11() > kMaxFitScale)
        setTransform(QTransform::fromScale(kMaxFitScale, kMaxFitScale));
}

double SchematicView::minScale() const
{
    if (!scene() || scene()->sceneRect().isEmpty())
        return kMinScale;
    const QRectF rect = scene()->sceneRect();
    const double fit = std::min(viewport()->width() / rect.width(), viewport()->height() / rect.height());
    return std::min(kMinScale, fit);
}

void SchematicView::zoomBy(double factor)
{
    const double now = transform().m11();
    // Never past the floor, and never the other way than asked when already below it.
    const double wanted = std::clamp(now * factor, std::min(minScale(), now), kMaxScale);
    if (wanted == now)
        return;
    fitted_ = false;
    const ViewportAnchor anchor = transformationAnchor();
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    scale(wanted / now, wanted / now);
    setTransformationAnchor(anchor);
}

void SchematicView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0)
        return;
    const double now = transform().m11();
    const double wanted = std::clamp(now * std::pow(1.2, steps), std::min(minScale(), now), kMaxScale);
    fitted_ = false;
    scale(wanted / now, wanted / now);  // about the point under the mouse
    event->accept();
}

void SchematicView::mousePressEvent(QMouseEvent* event)
{
    pressedAt_ = event->position().toPoint();
    QGraphicsView::mousePressEvent(event);
}

void SchematicView::mouseReleaseEvent(QMouseEvent* event)
{
    QGraphicsView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || (event->position().toPoint() - pressedAt_).manhattanLength() > 4)
        return;
    int section = 0;
    for (QGraphicsItem* item : items(event->position().toPoint()))
        if ((section = sectionOfItem(item)) != 0)
            break;
    if (section == 0)
        return;
    // Told after this event is over: choosing a section redraws the scene under the mouse.
    QTimer::singleShot(0, this, [this, section] { emit sectionClicked(section); });
}

void SchematicView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    if (fitted_)
        fitAll();
}

}  // namespace norvalis

#include "moc_schematic_view.cpp"
