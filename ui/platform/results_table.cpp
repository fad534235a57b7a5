// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/results_table.h"

#include <algorithm>

#include "engine/network_calculation.h"
#include "engine/setup_rules.h"
#include "ui/platform/conversions.h"

namespace norvalis {

namespace {

// The two lines of one column's heading: the first heading row, then the second.
struct Heading {
    const char* top;
    const char* bottom;
};

// One entry per ResultsColumn, in the enum's order. The Margin column's heading is empty on both
// rows.
constexpr Heading kHeadings[kResultsColumnCount] = {
    {"", ""},
    {"  №", "уч-ка"},
    {" Расход", "воздуха L"},
    {" Длина", "уч-ка l,m"},
    {"Диаметр", "D/Dэ,mm"},
    {"Скорость", "   V,m/c"},
    {"Удельное", "  соп-е  R"},
    {"Динамич.", "соп-е ,Па"},
    {" КМС ", "  "},
    {" Полное", "соп-е ,Rl+z"},
    {"Суммарное", "соп-е ,(Rl+z)"},
    {"Дополнит.", "сопр-е ,Па"},
    {" Размеры", "сечения,mm"},
    {"Материал возд-да", " на участке"},
};

QString materialText(int code)
{
    // Code 0 is the flexible duct a correction made the section.
    const Material* material = materialOfCode(code);
    // Any code for which materialOfCode gives no material shows the flexible duct's name.
    return material ? QString::fromUtf8(material->name) : QStringLiteral("Гибкий");
}

// These columns are filled only on a closed row: the three losses, the cross-section and the
// material. Any other column gives an empty text.
QString closedText(const Network& net, int s, ResultsColumn column)
{
    const SectionRecord& rec = net.sections[s];
    switch (column) {
    case ResultsColumn::SectionLoss: return currencyText(rec.sectionLoss);
    case ResultsColumn::PathLoss: return currencyText(rec.pathLoss);
    case ResultsColumn::ExtraLoss: return currencyText(rec.extraLoss);
    case ResultsColumn::CrossSection: return crossSectionText(net.sectionWidth[s], net.sectionHeight[s]);
    case ResultsColumn::Material: return materialText(net.sectionMaterial[s]);
    default: return {};
    }
}

QString sectionText(const Network& net, const GridRow& row, ResultsColumn column)
{
    const int s = row.section;
    const SectionRecord& rec = net.sections[s];
    switch (column) {
    case ResultsColumn::Margin: return {};
    case ResultsColumn::Section: return QString::number(s);
    case ResultsColumn::Flow: return currencyText(rec.flow);
    case ResultsColumn::Length: return currencyText(rec.length);
    // Diameter through dynamic pressure show only once the row is sized, and the zeta sum only
    // when row.zeta is set. Number, flow and length always show.
    case ResultsColumn::Diameter: return row.sized ? currencyText(rec.diameter) : QString();
    case ResultsColumn::Velocity: return row.sized ? currencyText(rec.velocity) : QString();
    case ResultsColumn::SpecificLoss: return row.sized ? currencyText(rec.specLoss) : QString();
    case ResultsColumn::DynamicPressure: return row.sized ? currencyText(rec.dynPressure) : QString();
    case ResultsColumn::ZetaSum: return row.zeta ? currencyText(rec.zetaSum) : QString();
    // SectionLoss through Material are reached here.
    default: return row.closed ? closedText(net, s, column) : QString();
    }
}

}  // namespace

QString resultsHeadingText(int column, int row)
{
    if (column < 0 || column >= kResultsColumnCount || row < 0 || row >= kResultsHeadingRows)
        return {};
    const Heading& h = kHeadings[column];
    return QString::fromUtf8(row == 0 ? h.top : h.bottom);
}

QString resultsCellText(const Network& net, const GridRow& row, int column)
{
    switch (row.kind) {
    case GridRow::Kind::Empty: return {};
    case GridRow::Kind::BranchHeading:
        // A branch heading puts its text in the Velocity column only. For example, path 3 gives
        // "Ветка №3" there and empty texts elsewhere.
        return column == col(ResultsColumn::Velocity) ? QStringLiteral("Ветка №") + QString::number(row.path) : QString();
    case GridRow::Kind::Section: return sectionText(net, row, static_cast<ResultsColumn>(column));
    }
    // Reached only for a kind outside the three cases above.
    return {};
}

int resultsTableRowCount(const NetworkCalculation& calc)
{
    // A results file's grid has one row more than the file has lines. With two heading rows, 10
    // lines give 11 rows, of which 9 show lines, and the last line is left out.
    if (calc.gridFromResultsFile())
        return static_cast<int>(calc.resultsLines().size()) + 1;
    const Network& net = calc.network();
    // Without a set-up count, 5 rows is the floor. The layout's last row + 1 can raise it, so no
    // row the layout places falls outside the table.
    const int setUp = setupGridRowCount(net).value_or(5);
    return std::max(setUp, GridRows(net, calc.state()).lastRow() + 1);
}

TableTexts resultsTableRows(const NetworkCalculation& calc)
{
    const int rowCount = resultsTableRowCount(calc);
    TableTexts rows;
    rows.reserve(static_cast<std::size_t>(rowCount));
    for (int r = 0; r < kResultsHeadingRows; ++r) {
        QStringList texts;
        for (int c = 0; c < kResultsColumnCount; ++c)
            texts.append(resultsHeadingText(c, r));
        rows.push_back(texts);
    }
    const GridRows layout(calc.network(), calc.state());
    const ResultsLines& lines = calc.resultsLines();
    for (int r = kResultsHeadingRows; r < rowCount; ++r) {
        // Column 0, the margin, is always empty. Columns 1 onwards come from the file line's field
        // c − 1 or from the layout's row r.
        QStringList texts{QString()};
        for (int c = 1; c < kResultsColumnCount; ++c) {
            const auto line = static_cast<std::size_t>(r - kResultsHeadingRows);
            texts.append(calc.gridFromResultsFile()
                             ? QString::fromStdString(lines[line][static_cast<std::size_t>(c - 1)])
                             : resultsCellText(calc.network(), layout.at(r), c));
        }
        rows.push_back(texts);
    }
    return rows;
}

ResultsLines resultsLinesOf(const std::vector<ResultsRow>& rows)
{
    ResultsLines lines;
    lines.reserve(rows.size());
    for (const ResultsRow& row : rows) {
        ResultsLine line;
        // Copies field by field over ResultsLine's fixed size. ResultsRow is indexed by the same
        // positions.
        for (std::size_t c = 0; c < line.size(); ++c)
            line[c] = row[c].toStdString();
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<ResultsRow> resultsRowsOf(const ResultsLines& lines)
{
    std::vector<ResultsRow> rows;
    rows.reserve(lines.size());
    for (const ResultsLine& line : lines) {
        ResultsRow row;
        for (std::size_t c = 0; c < line.size(); ++c)
            row[c] = QString::fromStdString(line[c]);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ResultsRow> resultsFileRows(const NetworkCalculation& calc)
{
    // A results file being shown is written back as its own lines, without the extra empty row
    // added below.
    if (calc.gridFromResultsFile())
        return resultsRowsOf(calc.resultsLines());
    const TableTexts table = resultsTableRows(calc);
    std::vector<ResultsRow> rows;
    for (std::size_t r = kResultsHeadingRows; r < table.size(); ++r) {
        ResultsRow row;
        // The margin column is dropped: field c takes table column c + 1.
        for (int c = 0; c < kResultsFieldCount; ++c)
            row[static_cast<std::size_t>(c)] = table[r][c + 1];
        rows.push_back(row);
    }
    // A default row, appended after the data rows.
    rows.emplace_back();
    return rows;
}

QString networkTotalText(const NetworkCalculation& calc)
{
    const Network& net = calc.network();
    // Empty while there is no trunk section, or while currentBranch is 0 and the path is not
    // closed. Otherwise it shows the path loss of section trunkSections.
    if (net.trunkSections < 1 || (net.currentBranch == 0 && calc.state() != WorkflowState::PathClosed))
        return {};
    return currencyText(net.sections[net.trunkSections].pathLoss);
}

}  // namespace norvalis
