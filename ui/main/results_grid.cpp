// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/results_grid.h"

#include <algorithm>

#include <QPointer>
#include <QTableView>

#include "ui/platform/plain_cell_delegate.h"

namespace norvalis {

ResultsGrid::ResultsGrid(QWidget* parent)
    : StringGrid(kResultsColumnCount, {5, 34, 62, 55, 58, 61, 63, 60, 47, 70, 77, 67, 82, 116}, parent)
{
    setRowHeight(15);
    StringGrid::setRowCount(5);
    setFixedRows(kResultsHeadingRows);
    // A step repaints every visible row it changed: the cells are drawn without the style's
    // text layout, which would otherwise make a step's cost follow the rows in sight.
    auto* cells = new PlainCellDelegate(this);
    headingView()->setItemDelegate(cells);
    bodyView()->setItemDelegate(cells);
}

void ResultsGrid::setModel(ResultsTableModel* model)
{
    model_ = model;
    setSourceModel(model);
    // A step reads again only the rows in sight, however long the network.
    model->setRowsInSight([grid = QPointer<ResultsGrid>(this)] {
        return grid ? grid->scrollingRowsInSight() : std::nullopt;
    });
}

QString ResultsGrid::cell(int column, int row) const
{
    if (column < 0 || column >= columnCount() || row < 0)
        throw GridError("Grid index out of range");
    return model_ ? model_->text(column, row) : StringGrid::cell(column, row);
}

void ResultsGrid::setRowCount(int rows)
{
    if (model_)
        model_->setRowCount(rows);
    else
        StringGrid::setRowCount(rows);
}

void ResultsGrid::setHighlightedCells(std::set<std::pair<int, int>> cells)
{
    model_->setHighlightedCells(std::move(cells));
}

const std::set<std::pair<int, int>>& ResultsGrid::highlightedCells() const
{
    return model_->highlightedCells();
}

std::set<std::pair<int, int>> ResultsGrid::warnedCells() const
{
    return model_->warnedCells();
}

}  // namespace norvalis

#include "moc_results_grid.cpp"
