// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/material_option.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace norvalis {

MaterialOption::MaterialOption(QWidget* parent) : QRadioButton(parent) {}

void MaterialOption::setFigureColumn(int x)
{
    figureColumn_ = x;
    // Repaints at once, so the figure moves to the new column without waiting for another event.
    update();
}

void MaterialOption::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    // The caption is cleared before the style draws the control, so only the indicator is painted;
    // the text is then drawn in two parts.
    opt.text.clear();
    p.drawControl(QStyle::CE_RadioButton, opt);
    const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this);
    // Splits at the last space: "Brick   4" gives name "Brick" (trimmed) and figure "4"; a caption
    // without a space is all name, with an empty figure.
    const int split = caption.lastIndexOf(QLatin1Char(' '));
    const QString name = split < 0 ? caption : caption.left(split).trimmed();
    const QString figure = split < 0 ? QString() : caption.mid(split + 1);
    // The name fills from the contents' left edge up to the figure column; the figure fills from
    // that column to the right edge.
    const QRect nameRect(contents.left(), 0, figureColumn_ - contents.left(), height());
    const QRect figureRect(figureColumn_, 0, width() - figureColumn_, height());
    style()->drawItemText(&p, nameRect, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), name,
                          foregroundRole());
    style()->drawItemText(&p, figureRect, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), figure,
                          foregroundRole());
}

}  // namespace norvalis

#include "moc_material_option.cpp"
