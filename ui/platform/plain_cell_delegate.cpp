// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/plain_cell_delegate.h"

#include <cmath>

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>

namespace norvalis {

namespace {

// A grid meets its own font and its bold form; a font changed at run time adds one more.
constexpr std::size_t kPlacesKept = 4;

QPalette::ColorGroup colourGroup(const QStyleOptionViewItem& option)
{
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return option.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

}  // namespace

PlainCellDelegate::PlainCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

const PlainCellDelegate::LinePlace& PlainCellDelegate::placeFor(const QFont& font) const
{
    for (const LinePlace& place : places_)
        if (place.font == font)
            return place;
    if (places_.size() == kPlacesKept)
        places_.erase(places_.begin());
    // A laid-out line is as high as its ascent and descent together, rounded up.
    const QFontMetricsF metrics(font);
    places_.push_back({font, static_cast<int>(std::ceil(metrics.ascent() + metrics.descent())), metrics.ascent()});
    return places_.back();
}

void PlainCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (option.state & (QStyle::State_Selected | QStyle::State_HasFocus)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.isValid())
        painter->fillRect(option.rect, qvariant_cast<QBrush>(background));
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    const QVariant fontData = index.data(Qt::FontRole);
    const QFont font = fontData.isValid() ? qvariant_cast<QFont>(fontData).resolve(option.font) : option.font;
    const LinePlace& place = placeFor(font);
    const QVariant foreground = index.data(Qt::ForegroundRole);
    const QColor colour = foreground.isValid() ? qvariant_cast<QBrush>(foreground).color()
                                               : option.palette.color(colourGroup(option), QPalette::Text);
    // The style's place: the focus frame's margin and a pixel in from each side, centred upright.
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    const int top = textRect.top() + (textRect.height() - place.height) / 2;
    painter->save();
    painter->setClipRect(option.rect);
    painter->setFont(font);
    painter->setPen(colour);
    painter->drawText(QPointF(textRect.left(), top + place.ascent), text);
    painter->restore();
}

}  // namespace norvalis

#include "moc_plain_cell_delegate.cpp"
