// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <QString>
#include <QWidget>

class QAbstractItemModel;
class QTableView;

namespace norvalis {

// The grid's own error, e.g. "Fixed row count must be less than row count".
class GridError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A grid of texts addressed (column, row) with fixed heading rows that stay visible at the top,
// a fixed first column, given column widths and cells the user cannot edit. Texts are kept for
// any row, also past the row count, so rows may be written before the row count grows to them.
// Given a table model of its own (setSourceModel), the grid is a view of it instead: its rows
// are the model's, headings included, and it draws what the model answers for the cells in
// sight, hearing of changes from the model.
class StringGrid : public QWidget {
    Q_OBJECT
public:
    StringGrid(int columnCount, const std::vector<int>& columnWidths, QWidget* parent = nullptr);

    // The grid shows the model's rows and texts from now on, keeping no texts of its own; its
    // row count is the model's. The model's background and font, where it gives one, are drawn.
    void setSourceModel(QAbstractItemModel* model);
    QAbstractItemModel* sourceModel() const { return source_; }

    int columnCount() const;
    int rowCount() const;
    // A grid keeps at least one row below its fixed rows: a row count at or below the fixed
    // row count reduces the fixed rows to rowCount - 1.
    void setRowCount(int rows);

    int fixedRows() const;
    // Throws GridError("Fixed row count must be less than row count") when rows >= rowCount().
    void setFixedRows(int rows);

    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);

    void setRowHeight(int pixels);
    int rowHeight() const;
    int columnWidth(int column) const;

    // The rows of the grid the scrolling view shows now, first and last; empty while it is hidden,
    // when it shows none and draws every row afresh once shown.
    std::optional<std::pair<int, int>> scrollingRowsInSight() const;

    // The two views: the fixed heading rows on top and the scrolling rows below.
    QTableView* headingView() const;
    QTableView* bodyView() const;

private:
    class PartModel;
    friend class PartModel;

    void checkColumn(int column) const;
    void relayout();
    void sourceRowsChanged();
    void sourceDataChanged(int firstRow, int lastRow, int firstColumn, int lastColumn, const QList<int>& roles);

    int columnCount_;
    int rowCount_ = 5;
    int fixedRows_ = 2;
    int rowHeight_ = 15;
    std::vector<int> columnWidths_;
    std::vector<std::vector<QString>> texts_;
    QAbstractItemModel* source_ = nullptr;
    PartModel* headingModel_ = nullptr;
    PartModel* bodyModel_ = nullptr;
    QTableView* headingView_ = nullptr;
    QTableView* bodyView_ = nullptr;
};

}  // namespace norvalis
