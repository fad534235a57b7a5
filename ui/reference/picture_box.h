// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

namespace norvalis {

// Shows a picture at its natural size from the top-left corner, neither stretched nor
// centred; whatever lies beyond the widget's edge is cut off. It asks for no size of its own,
// so the window's size is set by the menu item alone.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

}  // namespace norvalis
