// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/sheets.h"

#include <stdexcept>

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace norvalis {

namespace {

// One title-block cell: a small grey caption above its value or, with an empty caption, the value
// alone, centred.
struct Cell {
    QString caption;
    QString value;
    qreal share;  // of the block's width
};

}  // namespace

Sheets::Sheets(QPrinter& printer, const DocumentProperties& properties) : printer_(printer), properties_(properties) {}

Sheets::Sheets(QPainter& painter, QPrinter& printer, const DocumentProperties& properties, int sheetCount)
    : painter_(&painter), printer_(printer), properties_(properties), sheetCount_(sheetCount)
{
}

QRectF Sheets::startSheet()
{
    // A new page is asked for only when painting and only from the second sheet on; a refused page
    // ends the print with an exception.
    if (painter_ && started_ > 0 && !printer_.newPage())
        throw std::runtime_error("Printing failed");
    // Counted before the block is painted, so the block shows this sheet's own number.
    ++started_;
    // The printable rectangle in printer pixels, shifted so its top-left corner is (0, 0).
    const QRectF page = printer_.pageLayout().paintRectPixels(printer_.resolution()).translated(
        -printer_.pageLayout().paintRectPixels(printer_.resolution()).topLeft());
    // At 600 dpi the 40 window pixels become 250. The drawn block takes 0.8 of that, 200, which
    // leaves 50 clear above the returned area.
    const qreal blockHeight = kTitleBlockPixels * printer_.resolution() / 96.0;
    block_ = QRectF(page.left(), page.top(), page.width(), blockHeight * 0.8);
    if (painter_)
        paintTitleBlock();
    return QRectF(page.left(), page.top() + blockHeight, page.width(), page.height() - blockHeight);
}

void Sheets::repaintTitleBlock()
{
    // Ignored while counting and before the first sheet, when block_ is still unset.
    if (painter_ && started_ > 0)
        paintTitleBlock();
}

void Sheets::paintTitleBlock()
{
    const QRectF& block = block_;
    QPainter& p = *painter_;
    // The shares sum to 1.0, filling the block's width.
    const Cell cells[] = {
        {QStringLiteral("Объект"), properties_.object, 0.38},
        {QStringLiteral("Система"), properties_.system, 0.12},
        {QStringLiteral("Инженер"), properties_.engineer, 0.22},
        {QStringLiteral("Дата"), properties_.shownDate().toString(QStringLiteral("dd.MM.yyyy")), 0.13},
        {QString(), QStringLiteral("Лист %1 из %2").arg(started_).arg(sheetCount_), 0.15},
    };
    QFont caption(QStringLiteral("DejaVu Sans"));
    caption.setPointSizeF(6);
    QFont value = caption;
    value.setPointSizeF(9);
    p.save();
    QPen pen(Qt::black);
    pen.setWidthF(printer_.resolution() / 150.0);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(block);
    const qreal pad = printer_.resolution() / 24.0;
    const qreal captionHeight = QFontMetricsF(caption, &printer_).height();
    qreal x = block.left();
    for (const Cell& c : cells) {
        const qreal w = block.width() * c.share;
        // No divider before the first cell, since the block's frame already draws that edge.
        if (x > block.left())
            p.drawLine(QPointF(x, block.top()), QPointF(x, block.bottom()));
        const QRectF inner(x + pad, block.top(), w - 2 * pad, block.height());
        if (c.caption.isEmpty()) {
            p.setFont(value);
            p.drawText(inner, Qt::AlignCenter, c.value);
        } else {
            p.setFont(caption);
            // Captions are drawn in dark grey; the ruling pen is put back for the value.
            p.setPen(Qt::darkGray);
            p.drawText(inner.adjusted(0, pad / 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, c.caption);
            p.setPen(pen);
            p.setFont(value);
            const QRectF valueArea = inner.adjusted(0, captionHeight, 0, 0);
            // A value too wide for its cell is cut short with an ellipsis.
            const QString shown = QFontMetricsF(value, &printer_).elidedText(c.value, Qt::ElideRight, valueArea.width());
            p.drawText(valueArea, Qt::AlignLeft | Qt::AlignVCenter, shown);
        }
        x += w;
    }
    p.restore();
}

void printSheetParts(QPrinter& printer, const DocumentProperties& properties, const std::vector<SheetPart>& parts)
{
    // The counting pass must ask for exactly the sheets the painting pass will, or the M in "Лист
    // N из M" is wrong.
    Sheets count(printer, properties);
    for (const SheetPart& part : parts)
        part(count);
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error("Printing could not be started");
    Sheets sheets(painter, printer, properties, count.sheetsStarted());
    for (const SheetPart& part : parts)
        part(sheets);
    painter.end();
    // An error the printer reports only once painting has ended is thrown too.
    if (printer.printerState() == QPrinter::Error)
        throw std::runtime_error("Printing failed");
}

}  // namespace norvalis
