// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "engine/grid_rows.h"
#include "io/results_file.h"

namespace norvalis {

class NetworkCalculation;

// The results table's columns. Column 0 is the narrow fixed column left of the section numbers.
enum class ResultsColumn : int {
    Margin = 0,
    Section = 1,
    Flow = 2,
    Length = 3,
    Diameter = 4,
    Velocity = 5,  // also holds a branch's heading "Ветка №b" on its heading row
    SpecificLoss = 6,
    DynamicPressure = 7,
    ZetaSum = 8,
    SectionLoss = 9,
    PathLoss = 10,
    ExtraLoss = 11,
    CrossSection = 12,
    Material = 13,
};

inline constexpr int kResultsColumnCount = 14;
inline constexpr int kResultsHeadingRows = kGridHeadingRows;

constexpr int col(ResultsColumn c)
{
    return static_cast<int>(c);
}

// The cross-section column's text for a duct of width × height millimetres ("0 * 0" when round).
inline QString crossSectionText(int width, int height)
{
    return QString::number(width) + QStringLiteral(" * ") + QString::number(height);
}

// The text of one cell of the two column-heading rows.
QString resultsHeadingText(int column, int row);

// The text of one cell of a row the calculation's layout gives, in the locale's form: what
// the grid, the printout, the PDF and the CSV all show.
QString resultsCellText(const Network& net, const GridRow& row, int column);

// The rows of texts of a calculation as the grid shows them, the two heading rows first, each
// kResultsColumnCount texts; a grid showing a results file's lines shows those instead.
using TableTexts = std::vector<QStringList>;
TableTexts resultsTableRows(const NetworkCalculation& calc);
// The rows of the table: those the set-up gives, and every line of a results file but the last.
int resultsTableRowCount(const NetworkCalculation& calc);

// A results file's lines as the calculation keeps them, and back.
ResultsLines resultsLinesOf(const std::vector<ResultsRow>& rows);
std::vector<ResultsRow> resultsRowsOf(const ResultsLines& lines);

// The rows a results file is written with: every data row of the table and the empty row just
// past them, which closes the file with an empty line; or the lines of a results file shown.
std::vector<ResultsRow> resultsFileRows(const NetworkCalculation& calc);

// The network's total as the line under the grid shows it: the trunk's loss once the trunk is
// closed, or empty before.
QString networkTotalText(const NetworkCalculation& calc);

}  // namespace norvalis
