// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/report_tables.h"

#include <algorithm>
#include <vector>

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include "ui/print/print_report.h"
#include "ui/print/sheets.h"

namespace norvalis {

namespace {

// One table for TableWriter: the heading and every row may have no more cells than there are
// shares, because cells are looked up in shares without a check. rows is borrowed and must outlive
// the write.
struct Table {
    QString title;
    QStringList headings;
    std::vector<qreal> shares;  // of the sheet's width, per column
    const std::vector<QStringList>* rows;
};

QFont reportFont(qreal points, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Lays tables one after another down the sheets, keeping a cursor y_ inside the current sheet's
// area. It measures and advances the same way whether or not there is a painter, so the counting
// pass and the painting pass break sheets at the same rows.
class TableWriter {
public:
    // Heights are fixed multiples of each font's line height on the printer: a one-line body row
    // is 1.7 lines, a heading 2.6 and a title 1.8. With a 10-pixel body line, a plain row is 17
    // pixels.
    explicit TableWriter(Sheets& sheets)
        : sheets_(sheets),
          body_(reportFont(9, false)),
          heading_(reportFont(8, true)),
          title_(reportFont(11, true)),
          rowHeight_(QFontMetricsF(body_, &sheets.printer()).height() * 1.7),
          headingHeight_(QFontMetricsF(heading_, &sheets.printer()).height() * 2.6),
          titleHeight_(QFontMetricsF(title_, &sheets.printer()).height() * 1.8)
    {
    }

    void write(const Table& table)
    {
        // An empty table draws nothing, not even its title. The first table always opens a sheet,
        // since area_ is set only there. A later table goes on after half a title's gap when its
        // title, its heading and a one-line row still fit; the test uses rowHeight_, not the first
        // row's wrapped height.
        if (table.rows->empty())
            return;
        // A title with its heading and first row stays together.
        if (!started_ || y_ + titleHeight_ + headingHeight_ + rowHeight_ > area_.bottom())
            newSheet();
        else
            y_ += titleHeight_ * 0.5;
        text(QRectF(area_.left(), y_, area_.width(), titleHeight_), title_, Qt::AlignLeft | Qt::AlignVCenter,
             table.title);
        y_ += titleHeight_;
        headingRow(table);
        for (const QStringList& row : *table.rows) {
            const qreal height = heightOf(table, row);
            // A row that would cross the area's bottom moves to a new sheet, where the heading is
            // repeated above it.
            if (y_ + height > area_.bottom()) {
                newSheet();
                headingRow(table);
            }
            cells(table, row, body_, height);
        }
    }

private:
    void newSheet()
    {
        area_ = sheets_.startSheet();
        // Clear of the title block.
        y_ = area_.top();
        // Marks area_ as holding a real sheet, so later tables may continue on it.
        started_ = true;
    }

    // A row is as tall as its longest text wrapped in its cell, a verdict's sentence included.
    qreal heightOf(const Table& table, const QStringList& texts) const
    {
        // Worked example with a 10-pixel line: rowHeight_ 17 gives lineSpace 7, so a cell wrapping
        // to three lines needs 30 + 7 = 37. The tallest cell sets the row, and no row is shorter
        // than 17. Cell widths match cells(): the column's share of the area less pad on both
        // sides, and pad is 25 pixels at 600 dpi.
        const QFontMetricsF metrics(body_, &sheets_.printer());
        const qreal pad = sheets_.printer().resolution() / 24.0;
        const qreal lineSpace = rowHeight_ - metrics.height();
        qreal height = rowHeight_;
        for (int c = 0; c < texts.size(); ++c) {
            const qreal w = area_.width() * table.shares[static_cast<std::size_t>(c)] - 2 * pad;
            const QRectF needed = metrics.boundingRect(QRectF(0, 0, w, 1e6), Qt::TextWordWrap, texts[c]);
            height = std::max(height, needed.height() + lineSpace);
        }
        return height;
    }

    void headingRow(const Table& table) { cells(table, table.headings, heading_, headingHeight_); }

    // Outlines each cell with the current pen and draws its text inside, wrapped: the first column
    // left-aligned, the others centred. y_ advances by height even while counting with no painter.
    void cells(const Table& table, const QStringList& texts, const QFont& font, qreal height)
    {
        QPainter* p = sheets_.painter();
        if (p) {
            qreal x = area_.left();
            const qreal pad = sheets_.printer().resolution() / 24.0;
            for (int c = 0; c < texts.size(); ++c) {
                const qreal w = area_.width() * table.shares[static_cast<std::size_t>(c)];
                const QRectF cell(x, y_, w, height);
                p->drawRect(cell);
                // Names to the left, figures to the right, as a table of numbers is read.
                const Qt::Alignment align = (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
                text(cell.adjusted(pad, 0, -pad, 0), font, static_cast<int>(align) | Qt::TextWordWrap, texts[c]);
                x += w;
            }
        }
        y_ += height;
    }

    // Does nothing during the counting pass.
    void text(const QRectF& box, const QFont& font, int flags, const QString& s)
    {
        if (QPainter* p = sheets_.painter()) {
            p->setFont(font);
            p->drawText(box, flags, s);
        }
    }

    Sheets& sheets_;
    QFont body_;
    QFont heading_;
    QFont title_;
    qreal rowHeight_;
    qreal headingHeight_;
    qreal titleHeight_;
    QRectF area_;
    // Top of the next thing to draw, in the printer pixels of the current area.
    qreal y_ = 0;
    bool started_ = false;
};

// The thin ruling pen for the time of the tables.
class TablePen {
public:
    // Saves the painter's state and sets a black pen of resolution/200 pixels (3 at 600 dpi) with
    // no brush, so the cells are outlined but not filled. The destructor restores the state; while
    // counting, neither does anything.
    explicit TablePen(Sheets& sheets) : p_(sheets.painter())
    {
        if (!p_)
            return;
        p_->save();
        QPen pen(Qt::black);
        pen.setWidthF(sheets.printer().resolution() / 200.0);
        p_->setPen(pen);
        p_->setBrush(Qt::NoBrush);
    }
    ~TablePen()
    {
        if (p_)
            p_->restore();
    }
    TablePen(const TablePen&) = delete;
    TablePen& operator=(const TablePen&) = delete;

private:
    QPainter* p_;
};

}  // namespace

void paintSummaryTable(Sheets& sheets, const QStringList& headings, const std::vector<QStringList>& rows)
{
    // The pen is made before the writer, so every table below is ruled with it.
    const TablePen pen(sheets);
    TableWriter writer(sheets);
    // These shares sum to 0.96, so the summary stops a little short of the right edge.
    writer.write({QStringLiteral("Сводка по системам проекта"), headings, {0.10, 0.12, 0.13, 0.15, 0.22, 0.10, 0.14},
                  &rows});
}

void paintReportTables(Sheets& sheets, const PrintReport& report)
{
    const TablePen pen(sheets);
    TableWriter writer(sheets);
    // Both tables share one writer, so the branch table follows on the velocity table's last sheet
    // when its start fits there.
    writer.write({QStringLiteral("Скорости воздуха по путям"),
                  {QStringLiteral("Путь"), QStringLiteral("Участки"), QStringLiteral("Скорость MIN, м/с"),
                   QStringLiteral("Скорость MAX, м/с")},
                  {0.22, 0.16, 0.16, 0.16},
                  &report.bands});
    // Both sets of shares sum to 1.0; with verdicts the last column takes 0.40 of the width for
    // its wrapped sentence.
    writer.write({QStringLiteral("Увязка ответвлений"),
                  {QStringLiteral("Ветка"), QStringLiteral("Участки"), QStringLiteral("Примыкает к участку"),
                   QStringLiteral("Потери в ветке, Па"), QStringLiteral("Потери пути до узла, Па"),
                   QStringLiteral("Невязка"), report.verdicts ? QStringLiteral("Увязка") : QStringLiteral("Диафрагма, мм")},
                  report.verdicts ? std::vector<qreal>{0.10, 0.08, 0.10, 0.11, 0.12, 0.09, 0.40}
                                  : std::vector<qreal>{0.14, 0.11, 0.13, 0.14, 0.16, 0.12, 0.20},
                  &report.branches});
}

}  // namespace norvalis
