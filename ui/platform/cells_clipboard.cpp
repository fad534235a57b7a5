// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/cells_clipboard.h"

#include <algorithm>
#include <map>
#include <set>

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>

namespace norvalis {

namespace {

// A tab or a line break inside a cell would start another cell or row in the spreadsheet.
QString oneCell(QString text)
{
    for (QChar& c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return text.trimmed();
}

class CopyKeys : public QObject {
public:
    CopyKeys(QAbstractItemView& view, ColumnHeading heading, int firstColumn)
        : QObject(&view), view_(view), heading_(std::move(heading)), firstColumn_(firstColumn)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy)) {
            const QString text = selectedCellsText(view_, heading_, firstColumn_);
            if (!text.isEmpty())
                QGuiApplication::clipboard()->setText(text);
            return true;
        }
        if (key->matches(QKeySequence::SelectAll)) {
            view_.selectAll();
            return true;
        }
        return false;
    }

private:
    QAbstractItemView& view_;
    ColumnHeading heading_;
    int firstColumn_;
};

}  // namespace

QString selectedCellsText(const QAbstractItemView& view, const ColumnHeading& heading, int firstColumn)
{
    const QItemSelectionModel* selection = view.selectionModel();
    if (!selection)
        return QString();
    std::map<int, std::map<int, QString>> rows;  // row -> column -> text
    std::set<int> columns;
    for (const QModelIndex& index : selection->selectedIndexes()) {
        if (index.column() < firstColumn)
            continue;
        rows[index.row()][index.column()] = oneCell(index.data(Qt::DisplayRole).toString());
        columns.insert(index.column());
    }
    if (rows.empty())
        return QString();
    QStringList lines;
    QStringList headings;
    for (int column : columns)
        headings << oneCell(heading(column));
    lines << headings.join(u'\t');
    for (const auto& [row, cells] : rows) {
        // Rows with nothing in them (the empty rows below a network) are left out.
        if (std::all_of(cells.begin(), cells.end(), [](const auto& cell) { return cell.second.isEmpty(); }))
            continue;
        QStringList line;
        for (int column : columns) {
            const auto cell = cells.find(column);
            line << (cell == cells.end() ? QString() : cell->second);
        }
        lines << line.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

void copyCellsWithHeadings(QAbstractItemView& view, ColumnHeading heading, int firstColumn)
{
    // Several cells at once: a drag, Shift with the arrows or a click, Ctrl with a click.
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.installEventFilter(new CopyKeys(view, std::move(heading), firstColumn));
}

}  // namespace norvalis
