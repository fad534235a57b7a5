// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QFont>
#include <QStyledItemDelegate>

namespace norvalis {

// Draws a grid's cells of one line of text each as the style draws them, without the style's
// machinery: the background the model gives, then the text where the style puts it, unelided,
// unwrapped and clipped to the cell. A step repaints every visible cell of the rows it changed,
// so this is what a step costs once the rows fill the view. The selected or current cell, one
// at most, is left to the style, which draws its highlight and focus frame.
class PlainCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit PlainCellDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Where a line of text stands in a cell, measured once for each font met.
    struct LinePlace {
        QFont font;
        int height = 0;
        qreal ascent = 0;
    };
    const LinePlace& placeFor(const QFont& font) const;

    mutable std::vector<LinePlace> places_;
};

}  // namespace norvalis
