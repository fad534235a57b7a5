// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/network.h"
#include "engine/workflow_state.h"

namespace norvalis {

// The results grid's layout of a calculation, the one place that puts a section on a row: two
// column-heading rows, then each path's rows in the order the paths were set up. The trunk's
// section s stands on row s + 1; a branch b has its heading "Ветка №b" on the row above its
// first section and its section s on row s + b + 1.
inline constexpr int kGridHeadingRows = 2;

constexpr int sectionGridRow(int path, int section)
{
    return section + path + 1;
}

// What one row of the grid holds.
struct GridRow {
    enum class Kind { Empty, BranchHeading, Section };
    Kind kind = Kind::Empty;
    int path = 0;
    int section = 0;
    // How far the walk has written the section's row: its number, flow and length always; the
    // sizes once the path is sized, its Σζ once the second pass has passed it, its losses,
    // cross-section and material once the path is closed.
    bool sized = false;
    bool zeta = false;
    bool closed = false;

    friend bool operator==(const GridRow&, const GridRow&) = default;
};

// One path's span of rows.
struct GridPathRows {
    int path = 0;
    std::optional<int> headingRow;  // a branch's "Ветка №" row
    int firstSection = 0;
    int lastSection = 0;   // the last section with a row written so far; below first when none
    bool sized = false;
    int zetaBefore = 0;    // sections before this one show their Σζ
    bool closed = false;

    int firstRow() const { return headingRow ? *headingRow : sectionGridRow(path, firstSection); }
    int lastRow() const
    {
        if (lastSection >= firstSection)
            return sectionGridRow(path, lastSection);
        return headingRow ? *headingRow : firstRow() - 1;
    }
};

// The rows of a calculation as its walk has written them: every path set up, the one in hand as
// far as its walk has got; a branch chosen but not yet set up shows its heading only.
class GridRows {
public:
    GridRows() = default;
    GridRows(const Network& net, WorkflowState state);

    const std::vector<GridPathRows>& paths() const { return paths_; }
    // Any row, the heading rows and rows past the last path included (those hold nothing).
    GridRow at(int row) const;
    // The row of section s, or empty while it has none.
    std::optional<int> rowOfSection(int s) const;
    // The last row that holds anything; the last heading row when none does.
    int lastRow() const;

private:
    const GridPathRows* pathAtRow(int row) const;

    std::vector<GridPathRows> paths_;
};

// The lines of an opened results file the grid shows in place of the calculation's rows: the
// texts of grid columns 1 to 13 of each line, UTF-8.
inline constexpr int kResultsLineFields = 13;
using ResultsLine = std::array<std::string, kResultsLineFields>;
using ResultsLines = std::vector<ResultsLine>;

// The lines as one text, as the step that opens them keeps them: fields apart by the unit
// separator, lines by the record separator, neither of which a results file's line can hold.
std::string joinedResultsLines(const ResultsLines& lines);
ResultsLines splitResultsLines(const std::string& text);

}  // namespace norvalis
