// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace norvalis {

// The filled square or circle drawn beside a cross-section option.
class ShapeMark : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool round READ isRound WRITE setRound)
public:
    explicit ShapeMark(QWidget* parent = nullptr);
    bool isRound() const { return round_; }
    void setRound(bool round);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool round_ = false;
};

}  // namespace norvalis
