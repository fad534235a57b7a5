// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QString>

class QAbstractItemView;

namespace norvalis {

// Copying a table's cells to another program, a spreadsheet above all.

// The heading text of a column of the view's model.
using ColumnHeading = std::function<QString(int column)>;

// The view's selected cells as tab-separated lines: first the headings of the columns that hold
// a selected cell, then one line for each row that holds one with some text, top to bottom. A
// cell inside that frame that is not selected is left empty; columns before firstColumn are
// never copied.
QString selectedCellsText(const QAbstractItemView& view, const ColumnHeading& heading, int firstColumn = 0);

// In the view, Ctrl+C copies the selected cells with their headings (selectedCellsText) instead
// of the current cell alone, and Ctrl+A selects every cell.
void copyCellsWithHeadings(QAbstractItemView& view, ColumnHeading heading, int firstColumn = 0);

}  // namespace norvalis
