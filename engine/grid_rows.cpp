// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/grid_rows.h"

#include <algorithm>

#include "engine/path_sections.h"

namespace norvalis {

namespace {

constexpr char kFieldSeparator = '\x1f';
constexpr char kLineSeparator = '\x1e';

// The path's span as far as the walk has got, or empty when it shows nothing yet.
std::optional<GridPathRows> pathRows(const Network& net, WorkflowState state, int p)
{
    const bool current = p == net.currentBranch;
    const bool walked = state >= WorkflowState::FirstPass;
    GridPathRows rows;
    rows.path = p;
    // The heading goes on sectionGridRow(p, first) − 1. For p = 2 and lastSection 10 that is row
    // 13, with section 11 to come on row 14. A lastSection below firstSection means no sections,
    // so lastRow() gives the heading.
    if (current && p > 0 && net.calcMode == kBranchMode && !walked) {
        // Chosen, not yet set up: its heading stands above the next free section.
        rows.headingRow = net.lastSection + 1 + p;
        rows.firstSection = net.lastSection + 1;
        rows.lastSection = rows.firstSection - 1;
        return rows;
    }
    // The trunk counts once it has a section, and a branch once branchNextSection is set. The path
    // in hand shows nothing before the first pass except in the branch case above.
    const bool accepted = p == 0 ? net.trunkSections >= 1 : net.branchNextSection[p] != 0;
    if (!accepted || (current && !walked))
        return std::nullopt;
    const SectionRange span = spanOfPath(net, p);
    rows.firstSection = span.first;
    const int last = current ? net.lastSection : span.last;
    if (p > 0)
        rows.headingRow = sectionGridRow(p, rows.firstSection) - 1;
    const bool done = !current || state == WorkflowState::PathClosed;
    // The first pass has written the sections before the one in hand.
    rows.lastSection = current && state == WorkflowState::FirstPass ? net.currentSection - 1 : last;
    rows.sized = done || state == WorkflowState::SecondPass;
    // A finished path shows every Σζ; in the second pass the sections before the current one show
    // theirs; otherwise none do.
    rows.zetaBefore = done ? last + 1 : state == WorkflowState::SecondPass ? net.currentSection : 0;
    rows.closed = done;
    return rows;
}

}  // namespace

GridRows::GridRows(const Network& net, WorkflowState state)
{
    // Paths go in rising number, so their rows rise too, as the binary searches in pathAtRow and
    // rowOfSection need.
    for (int p = 0; p <= net.currentBranch && p <= kMaxPathNumber; ++p)
        if (std::optional<GridPathRows> rows = pathRows(net, state, p))
            paths_.push_back(*rows);
}

// The last path starting at or above the row is the only candidate. A row past its last row, a gap
// or the end of the grid, holds nothing.
const GridPathRows* GridRows::pathAtRow(int row) const
{
    // Paths follow one another down the grid.
    auto after = std::upper_bound(paths_.begin(), paths_.end(), row,
                                  [](int r, const GridPathRows& path) { return r < path.firstRow(); });
    if (after == paths_.begin())
        return nullptr;
    const GridPathRows& path = *std::prev(after);
    return row <= path.lastRow() ? &path : nullptr;
}

GridRow GridRows::at(int row) const
{
    const GridPathRows* path = pathAtRow(row);
    if (!path)
        return {};
    if (path->headingRow && row == *path->headingRow)
        return {GridRow::Kind::BranchHeading, path->path, 0};
    // This inverts sectionGridRow: for branch 2, row 14 gives section 11.
    const int s = row - path->path - 1;
    return {GridRow::Kind::Section, path->path, s, path->sized, s < path->zetaBefore, path->closed};
}

std::optional<int> GridRows::rowOfSection(int s) const
{
    // The search relies on firstSection rising from one path to the next, in the order paths_
    // holds them.
    auto after = std::upper_bound(paths_.begin(), paths_.end(), s,
                                  [](int section, const GridPathRows& path) { return section < path.firstSection; });
    if (after == paths_.begin())
        return std::nullopt;
    const GridPathRows& path = *std::prev(after);
    if (s > path.lastSection)
        return std::nullopt;
    return sectionGridRow(path.path, s);
}

int GridRows::lastRow() const
{
    // Never above the second heading row, so an empty grid still has its two heading rows.
    return paths_.empty() ? kGridHeadingRows - 1 : std::max(kGridHeadingRows - 1, paths_.back().lastRow());
}

std::string joinedResultsLines(const ResultsLines& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += kLineSeparator;
        for (int c = 0; c < kResultsLineFields; ++c) {
            if (c > 0)
                text += kFieldSeparator;
            text += lines[i][static_cast<std::size_t>(c)];
        }
    }
    return text;
}

ResultsLines splitResultsLines(const std::string& text)
{
    ResultsLines lines;
    if (text.empty())
        return lines;
    std::size_t start = 0;
    while (true) {
        // find gives npos after the last record separator; clamping it to the size marks the final
        // line and ends the loop below.
        const std::size_t end = std::min(text.find(kLineSeparator, start), text.size());
        ResultsLine line;
        std::size_t field = start;
        // A line with fewer fields leaves the rest empty, so "a\x1fb" gives a, b and eleven empty
        // fields. Text after a thirteenth field separator is dropped.
        for (int c = 0; c < kResultsLineFields && field <= end; ++c) {
            const std::size_t fieldEnd = std::min(text.find(kFieldSeparator, field), end);
            line[static_cast<std::size_t>(c)] = text.substr(field, fieldEnd - field);
            field = fieldEnd + 1;
        }
        lines.push_back(std::move(line));
        if (end == text.size())
            break;
        start = end + 1;
    }
    return lines;
}

}  // namespace norvalis
