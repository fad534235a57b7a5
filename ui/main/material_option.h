// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRadioButton>

namespace norvalis {

// A material option. Its caption is the material's name, a run of spaces and the Kэ figure;
// spaces do not line figures up in a proportional font, so the figure is drawn in a column.
class MaterialOption : public QRadioButton {
    Q_OBJECT
    Q_PROPERTY(int figureColumn READ figureColumn WRITE setFigureColumn)
public:
    explicit MaterialOption(QWidget* parent = nullptr);
    int figureColumn() const { return figureColumn_; }
    void setFigureColumn(int x);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int figureColumn_ = 0;
};

}  // namespace norvalis
