// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's table model over a calculation: the rows at each stage of a walk, in the locale's
// form, and the rows a step tells the views of.
#include <QLocale>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "engine/network_calculation.h"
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
