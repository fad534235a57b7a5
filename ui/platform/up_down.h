// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QAbstractButton;
class QToolButton;

namespace norvalis {

// An up-down spinner (two arrow buttons) with a position in a range. Its click signal comes
// only from the user's arrow presses, after the position has moved; setPosition raises nothing.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    int position() const;
    void setPosition(int position);  // clamped to the range, no signal
    int minimum() const;
    int maximum() const;
    void setRange(int minimum, int maximum);

    // The two arrows, for the user (and tests acting as one).
    QAbstractButton* upButton() const;
    QAbstractButton* downButton() const;

signals:
    void clicked();

private:
    void press(int step);

    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
};

}  // namespace norvalis
