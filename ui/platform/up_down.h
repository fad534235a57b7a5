#pragma once

#include <QWidget>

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

signals:
    void clicked();
};

}  // namespace norvalis
