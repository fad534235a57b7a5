// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/shape_mark.h"

#include <QPainter>

namespace norvalis {

ShapeMark::ShapeMark(QWidget* parent) : QWidget(parent) {}

void ShapeMark::setRound(bool round)
{
    round_ = round;
    // Schedules a repaint, so the mark changes between circle and square at the next paint event.
    update();
}

void ShapeMark::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 128));
    // Inset by one pixel per side: a 16×16 widget draws a 14×14 square or its inscribed circle.
    const QRect r = rect().adjusted(1, 1, -1, -1);
    if (round_)
        p.drawEllipse(r);
    else
        p.drawRect(r);
}

}  // namespace norvalis

#include "moc_shape_mark.cpp"
