// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/results_table_model.h"

#include <algorithm>

#include <QColor>
#include <QFont>

#include "engine/network_calculation.h"
#include "ui/platform/results_table.h"

namespace norvalis {

namespace {

// Serves the results grid's texts straight from the calculation, laid out by GridRows, so nothing
// is copied into the grid. After each step, refresh() compares what every row in sight is drawn
// from now against what it was drawn from when the views last heard. It then emits dataChanged
// only for runs of rows and columns that differ, using shown_, refreshes_ and readRevision_ as its
// memory between calls. The highlight, warning and bold sets each emit changes for just the cells
// they add or drop. Rows kept from a faulted step override the layout until the step position
// moves.
const QColor kHighlighted(255, 236, 139);
const QColor kWarned(255, 200, 200);

}  // namespace

ResultsTableModel::ResultsTableModel(const NetworkCalculation& calc, QObject* parent)
    : QAbstractTableModel(parent), calc_(calc), layout_(calc.network(), calc.state())
{
}

int ResultsTableModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: no index has children.
    return parent.isValid() ? 0 : rowCount_;
}

int ResultsTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kResultsColumnCount;
}

QString ResultsTableModel::text(int column, int row) const
{
    // Out-of-range cells give an empty text here; ResultsGrid::cell throws for them before asking.
    if (column < 0 || column >= kResultsColumnCount || row < 0)
        return {};
    if (row < kResultsHeadingRows)
        return resultsHeadingText(column, row);
    // A grid loaded from a results file has no column 0 of its own, so column c reads field c-1 of
    // its line. For example, row kResultsHeadingRows+2, column 3 reads lines[2][2].
    if (calc_.gridFromResultsFile()) {
        const ResultsLines& lines = calc_.resultsLines();
        const auto line = static_cast<std::size_t>(row - kResultsHeadingRows);
        if (column == 0 || line >= lines.size())
            return {};
        return QString::fromStdString(lines[line][static_cast<std::size_t>(column - 1)]);
    }
    // rowAt may hand back a row kept from a faulted step instead of the layout's.
    return resultsCellText(calc_.network(), rowAt(row), column);
}

QVariant ResultsTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const std::pair<int, int> cell{index.column(), index.row()};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return text(index.column(), index.row());
    // Highlighting is tested first, so a highlighted velocity cell of a warned section shows the
    // highlight colour.
    case Qt::BackgroundRole:
        if (highlighted_.contains(cell))
            return kHighlighted;
        // The empty test spares the row lookup on most cells.
        if (index.column() == col(ResultsColumn::Velocity) && !warnedSections_.empty() &&
            warnedSections_.contains(sectionAtRow(index.row())))
            return kWarned;
        return {};
    case Qt::FontRole:
        // The grid's text is bold already: a size fixed by hand is drawn heavier still and underlined.
        if (!boldSections_.empty() && isFixedSizeCell(index)) {
            QFont fixed;
            fixed.setWeight(QFont::Black);
            fixed.setUnderline(true);
            return fixed;
        }
        return {};
    default: return {};
    }
}

Qt::ItemFlags ResultsTableModel::flags(const QModelIndex& index) const
{
    // Cells are read, never edited, by the user.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

bool ResultsTableModel::isFixedSizeCell(const QModelIndex& index) const
{
    // Headings and empty rows give section 0.
    const int s = sectionAtRow(index.row());
    if (!boldSections_.contains(s))
        return false;
    // The cross-section's cell only where the fixed size is W×H; a round one shows "0 * 0" there.
    return index.column() == col(ResultsColumn::Diameter) ||
           (index.column() == col(ResultsColumn::CrossSection) &&
            calc_.network().sectionSizings[s].kind == SectionSizing::Kind::Rectangular);
}

int ResultsTableModel::sectionAtRow(int row) const
{
    // A results-file grid has no sections, so every row reads as section 0.
    if (calc_.gridFromResultsFile())
        return 0;
    const GridRow at = rowAt(row);
    return at.kind == GridRow::Kind::Section ? at.section : 0;
}

std::optional<int> ResultsTableModel::rowOfSection(int s) const
{
    // No row can be found, so a change of warned or bold sections emits nothing for such a grid.
    if (calc_.gridFromResultsFile())
        return std::nullopt;
    return layout_.rowOfSection(s);
}

void ResultsTableModel::setRowCount(int rows)
{
    // At least one row is kept, so 0 or a negative count becomes 1. An equal count returns without
    // signals. For example, 5 to 8 announces the insertion of rows 5 to 7 before the count
    // changes.
    rows = std::max(1, rows);
    if (rows == rowCount_)
        return;
    if (rows > rowCount_) {
        beginInsertRows({}, rowCount_, rows - 1);
        rowCount_ = rows;
        endInsertRows();
    } else {
        beginRemoveRows({}, rows, rowCount_ - 1);
        rowCount_ = rows;
        endRemoveRows();
    }
}

std::pair<std::size_t, std::size_t> ResultsTableModel::stepPosition() const
{
    // Grows with every step taken; undo and redo move it.
    return {calc_.log().size(), calc_.undoPosition()};
}

GridRow ResultsTableModel::rowAt(int row) const
{
    // Kept rows count only while the log size and undo position match those at the fault. Any
    // step, undo or redo changes that pair and the layout takes over again.
    if (storedBeforeFault_.empty() || faultPosition_ != stepPosition())
        return layout_.at(row);
    const auto kept = storedBeforeFault_.find(row);
    return kept == storedBeforeFault_.end() ? layout_.at(row) : kept->second;
}

void ResultsTableModel::showStoredBeforeFault(const std::vector<int>& sections, Reached reached)
{
    // Rows kept at an older position are dropped; a second fault report at the same position adds
    // to them.
    if (faultPosition_ != stepPosition())
        storedBeforeFault_.clear();
    faultPosition_ = stepPosition();
    const int path = calc_.network().currentBranch;
    for (int s : sections) {
        // The row is the current branch's row for the section.
        const int row = sectionGridRow(path, s);
        GridRow shown = layout_.at(row);
        shown.kind = GridRow::Kind::Section;
        shown.path = path;
        shown.section = s;
        // Reaching Sized or Zeta marks the row sized, and only Zeta marks its zeta. A flag the
        // layout already set stays set.
        shown.sized = shown.sized || reached != Reached::Inputs;
        shown.zeta = shown.zeta || reached == Reached::Zeta;
        storedBeforeFault_[row] = shown;
    }
    // The rows kept change what is drawn though the calculation has not.
    readRevision_ = 0;
    refresh();
}

ResultsTableModel::RowSource ResultsTableModel::sourceOf(int row) const
{
    RowSource source;
    // For a results-file grid the row number rides in section and the lines are known by their
    // address, so two sources match when they share row and lines object.
    if (calc_.gridFromResultsFile()) {
        source.lines = &calc_.resultsLines();
        source.row.section = row;
        return source;
    }
    source.row = rowAt(row);
    // Headings and empty rows are compared by their GridRow alone.
    if (source.row.kind != GridRow::Kind::Section)
        return source;
    const Network& net = calc_.network();
    const int s = source.row.section;
    source.record = net.sections[s];
    source.material = net.sectionMaterial[s];
    source.width = net.sectionWidth[s];
    source.height = net.sectionHeight[s];
    return source;
}

ResultsTableModel::Columns ResultsTableModel::changedColumns(const RowSource& was, const RowSource& now)
{
    Columns columns;
    // Another row or another lines object may change any text, so every column is marked.
    if (!(was.row == now.row) || was.lines != now.lines) {
        columns.set();
        return columns;
    }
    // The same row of the same layout: each figure is drawn in its own column.
    const SectionRecord& a = was.record;
    const SectionRecord& b = now.record;
    const std::pair<bool, ResultsColumn> figures[] = {
        {a.flow != b.flow, ResultsColumn::Flow},
        {a.length != b.length, ResultsColumn::Length},
        {a.diameter != b.diameter, ResultsColumn::Diameter},
        {a.velocity != b.velocity, ResultsColumn::Velocity},
        {a.specLoss != b.specLoss, ResultsColumn::SpecificLoss},
        {a.dynPressure != b.dynPressure, ResultsColumn::DynamicPressure},
        {a.zetaSum != b.zetaSum, ResultsColumn::ZetaSum},
        {a.sectionLoss != b.sectionLoss, ResultsColumn::SectionLoss},
        {a.pathLoss != b.pathLoss, ResultsColumn::PathLoss},
        {a.extraLoss != b.extraLoss, ResultsColumn::ExtraLoss},
        {was.width != now.width || was.height != now.height, ResultsColumn::CrossSection},
        {was.material != now.material, ResultsColumn::Material},
    };
    // Columns not listed, such as column 0, stay unmarked when only figures differ.
    for (const auto& [changed, column] : figures)
        columns[static_cast<std::size_t>(col(column))] = changed;
    return columns;
}

void ResultsTableModel::refresh()
{
    // Several handlers of one user's action ask; the calculation as read last has nothing new.
    if (calc_.revision() == readRevision_)
        return;
    readRevision_ = calc_.revision();
    layout_ = GridRows(calc_.network(), calc_.state());
    // The extra row is the empty one past a results file's lines.
    const int lineRows = calc_.gridFromResultsFile() ? static_cast<int>(calc_.resultsLines().size()) + 1 : 0;
    // shown_ never shrinks, so rows once drawn stay tracked. For example, lastRow 40, no file and
    // shown_ of 30 give 41 rows.
    const int rows = std::max({layout_.lastRow(), lineRows, static_cast<int>(shown_.size()) - 1}) + 1;
    // New entries take readAt = previous, counting as read at the last refresh; they were empty
    // then.
    const std::uint64_t previous = refreshes_++;
    // Rows no layout has reached yet were always empty, wherever they were drawn.
    shown_.resize(static_cast<std::size_t>(rows), ShownRow{{}, previous});
    // Only the rows in sight: the cost of a step follows the view, not the network.
    const std::optional<std::pair<int, int>> inSight = rowsInSight_ ? rowsInSight_() : std::nullopt;
    // from skips the heading rows; to is one past the last row read.
    const int from = std::max(kResultsHeadingRows, inSight ? inSight->first : 0);
    const int to = inSight ? std::min(rows, inSight->second + 1) : rows;
    // Rows in a run that changed in the same columns are told together: a correction changes one
    // column of every later row, and the views repaint that column only.
    int runFrom = from;
    Columns runColumns;
    // The pass at r == to reads nothing and only flushes the last run.
    for (int r = from; r <= to; ++r) {
        Columns changed;
        if (r < to) {
            RowSource now = sourceOf(r);
            ShownRow& was = shown_[static_cast<std::size_t>(r)];
            // A row out of sight at the last refresh may be drawn from anything since.
            if (was.readAt != previous)
                changed.set();
            else if (!(now == was.source))
                changed = changedColumns(was.source, now);
            was.source = std::move(now);
            was.readAt = refreshes_;
        }
        // The first pass emits the empty run from..from-1, which columnsChanged drops. For
        // example, rows 10 to 14 changed in Flow only and row 15 unchanged give one signal, rows
        // 10 to 14 of the Flow column.
        if (changed != runColumns || r == to) {
            columnsChanged(runFrom, r - 1, runColumns);
            runFrom = r;
            runColumns = changed;
        }
    }
}

void ResultsTableModel::columnsChanged(int first, int last, Columns columns)
{
    // Rows past the row count are not shown and need no signal.
    last = std::min(last, rowCount_ - 1);
    if (first > last)
        return;
    // Adjacent marked columns join into one rectangle. For example, bits 3, 4, 5 and 9 give two
    // signals, columns 3 to 5 and column 9.
    for (int c = 0; c < kResultsColumnCount;) {
        if (!columns[static_cast<std::size_t>(c)]) {
            ++c;
            continue;
        }
        int end = c;
        while (end + 1 < kResultsColumnCount && columns[static_cast<std::size_t>(end + 1)])
            ++end;
        emit dataChanged(index(first, c), index(last, end));
        c = end + 1;
    }
}

void ResultsTableModel::rowsChanged(int first, int last, const QList<int>& roles)
{
    // Rows past the row count are not shown; their texts are read when asked for.
    last = std::min(last, rowCount_ - 1);
    if (first > last)
        return;
    emit dataChanged(index(first, 0), index(last, kResultsColumnCount - 1), roles);
}

void ResultsTableModel::cellsChanged(const std::set<std::pair<int, int>>& cells)
{
    // Cells off the grid are skipped: index() would be invalid for them.
    for (const auto& [column, row] : cells)
        if (row >= 0 && row < rowCount_ && column >= 0 && column < kResultsColumnCount)
            emit dataChanged(index(row, column), index(row, column), {Qt::BackgroundRole});
}

void ResultsTableModel::setHighlightedCells(std::set<std::pair<int, int>> cells)
{
    // Old and new cells together, so cells losing the highlight are repainted too.
    std::set<std::pair<int, int>> touched = highlighted_;
    touched.insert(cells.begin(), cells.end());
    highlighted_ = std::move(cells);
    cellsChanged(touched);
}

std::set<std::pair<int, int>> ResultsTableModel::warnedCells() const
{
    std::set<std::pair<int, int>> cells;
    for (int s : warnedSections_)
        if (const std::optional<int> row = rowOfSection(s))
            cells.insert({col(ResultsColumn::Velocity), *row});
    return cells;
}

void ResultsTableModel::setWarnedSections(const std::set<int>& sections)
{
    if (sections == warnedSections_)
        return;
    // Cells are taken before the sections change, so cells whose warning ends are repainted.
    std::set<std::pair<int, int>> touched = warnedCells();
    warnedSections_ = sections;
    const std::set<std::pair<int, int>> now = warnedCells();
    touched.insert(now.begin(), now.end());
    cellsChanged(touched);
}

void ResultsTableModel::setBoldSections(std::set<int> sections)
{
    if (sections == boldSections_)
        return;
    // Old and new sections together, each told as a whole row for its font only.
    std::set<int> touched = boldSections_;
    touched.insert(sections.begin(), sections.end());
    boldSections_ = std::move(sections);
    for (int s : touched)
        if (const std::optional<int> row = rowOfSection(s))
            rowsChanged(*row, *row, {Qt::FontRole});
}

}  // namespace norvalis

#include "moc_results_table_model.cpp"
