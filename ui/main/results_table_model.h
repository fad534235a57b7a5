// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <QAbstractTableModel>

#include "engine/grid_rows.h"
#include "engine/network.h"
#include "ui/platform/results_table.h"

namespace norvalis {

class NetworkCalculation;

// The results grid as a table model of the calculation: every text is read from the calculation
// when a view asks for it, laid out by GridRows. After each step the window calls refresh(),
// which tells the views of the rows that changed and of those only.
class ResultsTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ResultsTableModel(const NetworkCalculation& calc, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The text of any cell, also of a row past the row count (a results file's last line).
    QString text(int column, int row) const;
    // The section on a row, or 0 for a heading or an empty row.
    int sectionAtRow(int row) const;
    // The row of section s, or empty while the grid shows none.
    std::optional<int> rowOfSection(int s) const;

    // The rows the grid shows, headings included; the set-up and a results file change them.
    void setRowCount(int rows);
    // The calculation's texts read again: views hear of the rows whose texts changed. Only the
    // rows in sight are read when a view tells which they are (see setRowsInSight).
    void refresh();
    // The rows the views show, first and last, or empty for every row. A refresh then reads only
    // those: a row out of sight is drawn from the calculation as it comes into sight, and is told
    // whole at the first refresh that finds it in sight again.
    using RowsInSight = std::function<std::optional<std::pair<int, int>>()>;
    void setRowsInSight(RowsInSight rowsInSight) { rowsInSight_ = std::move(rowsInSight); }

    // Cells (column, row) marked as just changed, and the sections whose velocity lies outside
    // their band; both are drawn on a background of their own.
    void setHighlightedCells(std::set<std::pair<int, int>> cells);
    const std::set<std::pair<int, int>>& highlightedCells() const { return highlighted_; }
    void setWarnedSections(const std::set<int>& sections);
    std::set<std::pair<int, int>> warnedCells() const;
    // Sections whose size was fixed by hand: their size cells stand out.
    void setBoldSections(std::set<int> sections);

    // A step stopped by a fault partway keeps what it stored before the fault: the sections of
    // the path in hand it reached show that much until the next step or undo.
    enum class Reached { Inputs, Sized, Zeta };
    void showStoredBeforeFault(const std::vector<int>& sections, Reached reached);

private:
    // The diameter of a section whose size was fixed by hand, and its W×H when that is the size fixed.
    bool isFixedSizeCell(const QModelIndex& index) const;
    // What a row's texts are drawn from, to tell cheaply whether they changed.
    struct RowSource {
        GridRow row;
        SectionRecord record{};
        int material = 0;
        int width = 0;
        int height = 0;
        const void* lines = nullptr;

        friend bool operator==(const RowSource&, const RowSource&) = default;
    };
    using Columns = std::bitset<kResultsColumnCount>;
    // The columns whose texts may differ between two sources of a row.
    static Columns changedColumns(const RowSource& was, const RowSource& now);
    RowSource sourceOf(int row) const;
    GridRow rowAt(int row) const;
    std::pair<std::size_t, std::size_t> stepPosition() const;
    void rowsChanged(int first, int last, const QList<int>& roles = {});
    void columnsChanged(int first, int last, Columns columns);
    void cellsChanged(const std::set<std::pair<int, int>>& cells);

    const NetworkCalculation& calc_;
    GridRows layout_;
    int rowCount_ = 5;
    // What each row was drawn from when the views last heard, and the refresh that last read it
    // (only one read at every refresh since is known to be drawn so); rows past it were empty.
    struct ShownRow {
        RowSource source;
        std::uint64_t readAt = 0;
    };
    std::vector<ShownRow> shown_;
    std::uint64_t refreshes_ = 0;
    // The calculation's revision the last refresh read; 0, which none has, to read it again.
    std::uint64_t readRevision_ = 0;
    RowsInSight rowsInSight_;
    std::set<std::pair<int, int>> highlighted_;
    std::set<int> warnedSections_;
    std::set<int> boldSections_;
    std::map<int, GridRow> storedBeforeFault_;
    std::pair<std::size_t, std::size_t> faultPosition_;
};

}  // namespace norvalis
