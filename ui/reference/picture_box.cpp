// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reference/picture_box.h"

#include <QPainter>

namespace norvalis {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    // Layouts take no size hint from this widget.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void PictureBox::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Drawn unscaled at the widget's origin.
    painter.drawImage(QPoint(0, 0), picture_);
}

}  // namespace norvalis

#include "moc_picture_box.cpp"
