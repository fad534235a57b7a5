// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "io/results_csv.h"

namespace norvalis {
namespace {

// A grid as a results file leaves it: texts padded to 15 characters, the branch's heading in the
// velocity column, and the empty row past the last.
TEST(ResultsCsv, PaddingGoesAndBranchHeadingsBecomeThePathColumn)
{
    // Builds a 13-cell row from the given texts and fills the rest with 15-space cells, the way a
    // line of a results file arrives in the grid.
    auto row = [](std::initializer_list<const char*> texts) {
        QStringList cells;
        for (const char* t : texts)
            cells.append(QString::fromUtf8(t));
        while (cells.size() < 13)
            cells.append(QStringLiteral("               "));
        return cells;
    };
    // Two section rows with a branch heading between them in cell 4, and the empty row that
    // follows the last line.
    const std::vector<QStringList> grid = {
        row({"1              ", "500            ", "5              "}),
        row({"               ", "               ", "               ", "               ", "Ветка №1       "}),
        row({"4              ", "200            ", "3,0            "}),
        row({}),
    };
    // The totals are passed as two-cell rows and are appended after the grid rows.
    const std::vector<QStringList> rows =
        resultsCsvRows(grid, {{QStringLiteral("Суммарные потери в сети, Па"), QStringLiteral("172,8528")},
                              {QStringLiteral("Невязка, %: Ветка №1"), QStringLiteral("28,5793")}});

    // A header, two section rows and two totals: the heading row and the empty row produce no row
    // of their own.
    ASSERT_EQ(rows.size(), 5u);
    // Fourteen columns: the path column plus the 13 grid cells.
    EXPECT_EQ(rows[0].size(), 14);
    EXPECT_EQ(rows[0].first(), QStringLiteral("Путь"));
    EXPECT_EQ(rows[0][2], QStringLiteral("Расход L, м³/ч"));
    const QStringList empty(10);
    // A row before any heading belongs to the trunk. The padding is trimmed, and the ten untouched
    // cells become empty strings: 1 + 3 + 10 = 14.
    EXPECT_EQ(rows[1], (QStringList{"Магистраль", "1", "500", "5"} + empty));
    // A row after a heading takes that branch's name in the path column.
    EXPECT_EQ(rows[2], (QStringList{"Ветка №1", "4", "200", "3,0"} + empty));
    EXPECT_EQ(rows[3], (QStringList{"Суммарные потери в сети, Па", "172,8528"}));
    EXPECT_EQ(rows[4], (QStringList{"Невязка, %: Ветка №1", "28,5793"}));
}

}  // namespace
}  // namespace norvalis
