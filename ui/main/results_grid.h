// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <set>
#include <utility>

#include <QWidget>

#include "ui/main/results_table_model.h"
#include "ui/platform/results_table.h"
#include "ui/platform/string_grid.h"

namespace norvalis {

// The main window's results grid: the columns of ResultsColumn with their widths, two heading
// rows fixed at the top, and the calculation's rows drawn from its table model.
class ResultsGrid : public StringGrid {
    Q_OBJECT
public:
    explicit ResultsGrid(QWidget* parent = nullptr);

    // The model the grid draws; until it has one it shows the empty rows of a fresh program.
    void setModel(ResultsTableModel* model);
    ResultsTableModel* model() const { return model_; }

    // Any cell's text, also past the row count, as the model gives it.
    QString cell(int column, int row) const;
    QString cell(ResultsColumn column, int row) const { return cell(col(column), row); }
    void setRowCount(int rows);
    int storedRowCount() const;

    void setHighlightedCells(std::set<std::pair<int, int>> cells);
    const std::set<std::pair<int, int>>& highlightedCells() const;
    std::set<std::pair<int, int>> warnedCells() const;

private:
    ResultsTableModel* model_ = nullptr;
};

}  // namespace norvalis
