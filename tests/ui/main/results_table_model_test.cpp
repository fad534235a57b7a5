// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's table model over a calculation: the rows at each stage of a walk, in the locale's
// form, and the rows a step tells the views of.
#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <utility>

#include <QLocale>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "engine/network_calculation.h"
#include "ui/main/results_grid.h"
#include "ui/main/results_table_model.h"
#include "ui/platform/results_table.h"

namespace norvalis {
namespace {

// A trunk of two sections, its lengths typed with a decimal point.
class ResultsTableModelTest : public ::testing::Test {
protected:
    ~ResultsTableModelTest() override { QLocale::setDefault(QLocale::c()); }

    void walkTo(int stage)
    {
        calc_.chooseTrunk();
        calc_.confirmSetup({"2", "2", "", "", "", ""});
        const char* const lengths[] = {"4.5", "3"};
        const char* const flows[] = {"500", "250"};
        for (int s = 0; s < 2 && s < stage; ++s)
            calc_.walkSection({flows[s], lengths[s], "", TeeSide::None}, NetworkKind::Supply);
        if (stage >= 3)
            calc_.confirmVelocityBand("2", "8");
        for (int s = 0; s < 2 && s + 4 <= stage; ++s)
            calc_.walkSection({"", "", "1", TeeSide::None}, NetworkKind::Supply);
        model_.refresh();
    }

    // Which cells of the section's row hold a text: columns 1 to 13.
    QString filled(int row) const
    {
        QString marks;
        for (int c = 1; c < kResultsColumnCount; ++c)
            marks += model_.text(c, row).isEmpty() ? QLatin1Char('.') : QLatin1Char('x');
        return marks;
    }

    NetworkCalculation calc_{kCurrentRules};
    ResultsTableModel model_{calc_};
};

TEST_F(ResultsTableModelTest, RowsFollowTheWalkStageByStage)
{
    struct Case {
        int stage;
        const char* row2;
        const char* row3;
    };
    // Stages: 0 set up, 1-2 flows, 3 band, 4-5 second pass (the path closes at 5).
    const Case cases[] = {
        {0, ".............", "............."},
        {1, "xxx..........", "............."},
        {2, "xxx..........", "xxx.........."},
        {3, "xxxxxxx......", "xxxxxxx......"},
        {4, "xxxxxxxx.....", "xxxxxxx......"},
        {5, "xxxxxxxxxxxxx", "xxxxxxxxxxxxx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        calc_ = NetworkCalculation(kCurrentRules);
        walkTo(c.stage);
        EXPECT_EQ(filled(2), QLatin1String(c.row2));
        EXPECT_EQ(filled(3), QLatin1String(c.row3));
        EXPECT_EQ(filled(4), QLatin1String(".............")) << "past the trunk";
    }
    EXPECT_EQ(model_.text(col(ResultsColumn::Section), 3), QStringLiteral("2"));
    EXPECT_EQ(model_.text(col(ResultsColumn::Flow), 3), QStringLiteral("250"));
    EXPECT_EQ(model_.text(col(ResultsColumn::Material), 2), QStringLiteral("Листовая сталь"));
    EXPECT_EQ(model_.text(col(ResultsColumn::CrossSection), 2), QStringLiteral("0 * 0"));
    EXPECT_EQ(model_.text(col(ResultsColumn::Velocity), 0), QStringLiteral("Скорость"));
    EXPECT_EQ(model_.text(col(ResultsColumn::Flow), 1), QStringLiteral("воздуха L"));
}

TEST_F(ResultsTableModelTest, ALengthTypedWithAPointShowsInTheLocalesForm)
{
    struct Case {
        QLocale locale;
        const char* length;
    };
    const Case cases[] = {
        {QLocale(QLocale::Russian, QLocale::Russia), "4,5"},
        {QLocale::c(), "4.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        QLocale::setDefault(c.locale);
        calc_ = NetworkCalculation(kCurrentRules);
        walkTo(5);
        EXPECT_EQ(model_.text(col(ResultsColumn::Length), 2), QLatin1String(c.length));
        const TableTexts rows = resultsTableRows(calc_);
        ASSERT_GE(rows.size(), 3u);
        EXPECT_EQ(rows[2][col(ResultsColumn::Length)], QLatin1String(c.length)) << "the reports' rows";
    }
}

TEST_F(ResultsTableModelTest, AStepTellsTheViewsOfTheRowsItChangedOnly)
{
    model_.setRowCount(4);
    walkTo(1);
    QSignalSpy changed(&model_, &QAbstractItemModel::dataChanged);

    calc_.walkSection({"250", "3", "", TeeSide::None}, NetworkKind::Supply);
    model_.refresh();

    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 3);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 3);

    model_.refresh();
    EXPECT_EQ(changed.size(), 1) << "nothing changed, nothing is told";
}

// The cells (column, row) the views were told of, each range taken cell by cell.
std::set<std::pair<int, int>> toldCells(const QSignalSpy& changed)
{
    std::set<std::pair<int, int>> cells;
    for (const QList<QVariant>& signal : changed) {
        const QModelIndex from = signal[0].toModelIndex();
        const QModelIndex to = signal[1].toModelIndex();
        for (int r = from.row(); r <= to.row(); ++r)
            for (int c = from.column(); c <= to.column(); ++c)
                cells.insert({c, r});
    }
    return cells;
}

TEST_F(ResultsTableModelTest, AnAdditionalResistanceTellsTheViewsOfTheLossCellsOnly)
{
    walkTo(5);
    model_.setRowCount(5);
    ASSERT_TRUE(calc_.typeSectionNumber("1").taken);
    model_.refresh();
    QSignalSpy changed(&model_, &QAbstractItemModel::dataChanged);

    ASSERT_TRUE(calc_.correctSection({CorrectionTexts::Quantity::ExtraLoss, false, false, "", "", "", "", "5"},
                                     NetworkKind::Supply)
                    .taken);
    model_.refresh();

    // Section 1 (row 2) takes the 5 Pa into its own loss, its path loss and the added column;
    // section 2 (row 3) only into its path loss. Nothing else is drawn again.
    const std::set<std::pair<int, int>> expected{{9, 2}, {10, 2}, {11, 2}, {10, 3}};
    EXPECT_EQ(toldCells(changed), expected);
}

// The rows told of, first and last, of every signal in the spy.
std::pair<int, int> toldRows(const QSignalSpy& changed)
{
    std::pair<int, int> rows{INT_MAX, -1};
    for (const QList<QVariant>& signal : changed) {
        rows.first = std::min(rows.first, signal[0].toModelIndex().row());
        rows.second = std::max(rows.second, signal[1].toModelIndex().row());
    }
    return rows;
}

// A grid a few rows high over a closed trunk of 60 sections (rows 2 to 61): a step reads only the
// rows in sight. A row read, scrolled out of sight, changed there and scrolled back in shows the
// figures it scrolled in with; a step that puts its old figures back must tell it all the same.
TEST(ResultsGridRowsInSight, AStepTellsTheRowsInSightAndARowBackInSightIsToldEvenWhenItsOldFiguresReturn)
{
    NetworkCalculation calc(kCurrentRules);
    calc.chooseTrunk();
    calc.confirmSetup({"60", "60", "M", "", "", ""});
    for (int s = 1; s <= 60; ++s)
        calc.walkSection({std::to_string(200 + 10 * s), "3", "", TeeSide::None}, NetworkKind::Supply);
    calc.confirmVelocityBand("3", "8");
    for (int s = 1; s <= 60; ++s)
        calc.walkSection({"", "", "0,5", s < 60 ? TeeSide::Passage : TeeSide::None}, NetworkKind::Supply);
    ResultsTableModel model(calc);
    ResultsGrid grid;
    grid.setModel(&model);
    model.setRowCount(62);
    grid.resize(600, 160);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const auto correctSectionOne = [&](const char* pascals) {
        ASSERT_TRUE(calc.typeSectionNumber("1").taken);
        ASSERT_TRUE(calc.correctSection({CorrectionTexts::Quantity::ExtraLoss, false, false, "", "", "", "", pascals},
                                        NetworkKind::Supply)
                        .taken);
        model.refresh();
    };
    grid.bodyView()->scrollToBottom();
    model.refresh();
    grid.bodyView()->scrollToTop();
    QSignalSpy told(&model, &QAbstractItemModel::dataChanged);

    // Every section's path loss moves; of 60 rows a grid 160 pixels high shows fewer than 10.
    correctSectionOne("5");
    const auto [first, last] = toldRows(told);
    EXPECT_EQ(first, 2);
    EXPECT_LT(last, 12);

    grid.bodyView()->scrollToBottom();
    told.clear();
    correctSectionOne("0");
    EXPECT_EQ(toldRows(told).second, 61) << "the last row, shown with the 5 Pa since it scrolled in";
    EXPECT_GT(toldRows(told).first, 50);
}

TEST_F(ResultsTableModelTest, ABranchHasItsHeadingRowAboveItsSections)
{
    walkTo(5);
    calc_.chooseBranch("3");
    calc_.confirmSetup({"3", "2", "1", "1", "3", "2"});
    calc_.walkSection({"100", "2", "", TeeSide::None}, NetworkKind::Supply);
    model_.refresh();

    EXPECT_EQ(model_.text(col(ResultsColumn::Velocity), 4), QStringLiteral("Ветка №1"));
    EXPECT_EQ(model_.sectionAtRow(4), 0);
    EXPECT_EQ(model_.text(col(ResultsColumn::Section), 5), QStringLiteral("3"));
    EXPECT_EQ(model_.sectionAtRow(5), 3);
    EXPECT_EQ(model_.rowOfSection(3), 5);
    EXPECT_EQ(model_.rowOfSection(2), 3);
}

}  // namespace
}  // namespace norvalis
