// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/up_down.h"

#include <algorithm>

#include <QToolButton>
#include <QVBoxLayout>

namespace norvalis {

// The two arrow buttons are stacked with no margins or spacing and neither takes keyboard focus; a
// click on the up arrow moves the position by +1, on the down arrow by -1, both through press.
UpDown::UpDown(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = new QToolButton(this);
    up_->setObjectName(QStringLiteral("up"));
    up_->setArrowType(Qt::UpArrow);
    up_->setAccessibleName(QStringLiteral("Больше"));
    down_ = new QToolButton(this);
    down_->setObjectName(QStringLiteral("down"));
    down_->setArrowType(Qt::DownArrow);
    down_->setAccessibleName(QStringLiteral("Меньше"));
    // Expanding in both directions lets the two arrows fill the whole widget between them rather
    // than keep a button's natural size.
    for (QToolButton* b : {up_, down_}) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(b);
    }
    connect(up_, &QToolButton::clicked, this, [this] { press(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { press(-1); });
}

void UpDown::press(int step)
{
    // No wrap: at either end the position stays, and the press is still a click.
    position_ = std::clamp(position_ + step, minimum_, maximum_);
    emit clicked();
}

int UpDown::position() const
{
    return position_;
}

void UpDown::setPosition(int position)
{
    // A value outside the range lands on its nearer end: 150 in 0..100 becomes 100.
    position_ = std::clamp(position, minimum_, maximum_);
}

int UpDown::minimum() const
{
    return minimum_;
}

int UpDown::maximum() const
{
    return maximum_;
}

void UpDown::setRange(int minimum, int maximum)
{
    minimum_ = minimum;
    // A maximum below the minimum is raised to it: setRange(10, 5) gives 10..10, and the position
    // is then clamped to 10 without a signal.
    maximum_ = std::max(minimum, maximum);
    position_ = std::clamp(position_, minimum_, maximum_);
}

QAbstractButton* UpDown::upButton() const
{
    return up_;
}

QAbstractButton* UpDown::downButton() const
{
    return down_;
}

}  // namespace norvalis

#include "moc_up_down.cpp"
