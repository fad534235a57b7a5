#pragma once

#include <stdexcept>
#include <vector>

#include <QString>
#include <QWidget>

namespace norvalis {

// The grid's own error, e.g. "Fixed row count must be less than row count".
class GridError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A grid of texts addressed (column, row) with fixed heading rows that stay visible at the top,
// a fixed first column, given column widths and cells the user cannot edit. Texts are kept for
// any row, also past the row count: opening a file writes each row before the row count grows
// to show it, and saving writes the row just past the last one.
class StringGrid : public QWidget {
    Q_OBJECT
public:
    StringGrid(int columnCount, const std::vector<int>& columnWidths, QWidget* parent = nullptr);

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
};

}  // namespace norvalis
