// SPDX-License-Identifier: GPL-3.0-or-later
// "Изменение участка": a walked section changed from the grid, the whole network taken again,
// the changed cells marked for a moment, a refused change leaving everything, undo taking it back.
#include <QAction>
#include <QDialog>
#include <QTableView>

#include "tests/ui/main/calculation_driver.h"
#include "ui/main/results_grid.h"

namespace norvalis::testing {
namespace {

class SectionEditTest : public CalculationTest {
protected:
    // Shortcuts reach only the active window.
    SectionEditTest()
    {
        mainWindow().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
    }
    // Trunk 1-2-3 (1000, 1500, 2000 m3/h) in 4..8 m/s; branch 1 is section 4 joining section 2,
    // branch 2 section 5 joining section 3, both taking off. Branch 2 stops at its band.
    void trunkAndTwoBranchesUpToTheLastBand()
    {
        editedTrunkClosed(5);
        setupBranch(1, 4, 2);
        walkFirstPass({{"500", "3"}});
        confirmBand("3", "5.291");
        walkSecondPass({{"0.8", 'o'}});
        setupBranch(1, 5, 3);
        walkFirstPass({{"300", "2"}});
    }
    void closeTheLastBranch()
    {
        confirmBand("3", "5.5545");
        walkSecondPass({{"0.5", 'o'}});
    }
    void trunkAndTwoBranches()
    {
        trunkAndTwoBranchesUpToTheLastBand();
        closeTheLastBranch();
    }

    int rowOf(int section) const
    {
        const StringGrid& grid = *ui().resultsGrid;
        for (int row = grid.fixedRows(); row < grid.rowCount(); ++row)
            if (grid.cell(col(ResultsColumn::Section), row).trimmed() == QString::number(section))
                return row;
        ADD_FAILURE() << "no row of section " << section;
        return 0;
    }
    QRect cellRect(int section, ResultsColumn column) const
    {
        QTableView* view = ui().resultsGrid->bodyView();
        return view->visualRect(view->model()->index(rowOf(section) - ui().resultsGrid->fixedRows(), col(column)));
    }
    QDialog* dialog() { return mainWindow().findChild<QDialog*>(QStringLiteral("sectionEditDialog")); }
    QLineEdit* field(const char* name) { return dialog()->findChild<QLineEdit*>(QLatin1String(name)); }
    Currency imbalance(int branch) { return reviewBranch(net(), branch).imbalance; }
};

TEST_F(SectionEditTest, ATrunkFlowChangedAfterTwoBranchesRebalancesThemAndIsUndone)
{
    trunkAndTwoBranches();
    ASSERT_EQ(imbalance(1), C("-38.7898"));
    ASSERT_EQ(imbalance(2), C("-63.6173"));
    mainWindow().setChangeMarkDuration(20);

    QTableView* rows = ui().resultsGrid->bodyView();
    // A double click is a press and release, then the second press.
    const QPoint onFlow = cellRect(1, ResultsColumn::Flow).center();
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, onFlow);
    QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, onFlow);
    ASSERT_NE(dialog(), nullptr);
    ASSERT_TRUE(dialog()->isVisible());
    EXPECT_EQ(dialog()->windowTitle(), "Изменение участка №1");
    EXPECT_EQ(field("flowEdit")->text(), "1000");
    EXPECT_EQ(field("minVelocityEdit")->text(), "4");
    typeInto(field("flowEdit"), "1200");
    QTest::keyClick(field("flowEdit"), Qt::Key_Return);
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();

    // Figures worked out apart from the program.
    EXPECT_EQ(net().sections[1].diameter, Currency::fromInt(315));
    EXPECT_EQ(net().sections[3].pathLoss, C("46.9947"));
    EXPECT_EQ(imbalance(1), C("-48.6824"));
    EXPECT_EQ(imbalance(2), C("-64.4837"));
    EXPECT_EQ(net().diaphragmDiameter[1], C("191.0491"));
    EXPECT_EQ(cell(col(ResultsColumn::Flow), rowOf(1)), "1200");
    EXPECT_EQ(cell(col(ResultsColumn::PathLoss), rowOf(3)), "46,9947");
    EXPECT_EQ(ui().networkLossLabel->text(), "46,9947");

    // The changed cells are marked, the unchanged length not, and the mark goes.
    const auto& marked = ui().resultsGrid->highlightedCells();
    EXPECT_TRUE(marked.contains({col(ResultsColumn::Flow), rowOf(1)}));
    EXPECT_TRUE(marked.contains({col(ResultsColumn::PathLoss), rowOf(4)}));
    EXPECT_FALSE(marked.contains({col(ResultsColumn::Length), rowOf(1)}));
    QTRY_VERIFY_WITH_TIMEOUT(ui().resultsGrid->highlightedCells().empty(), 2000);

    ASSERT_TRUE(trigger(find<QAction>("undoAction")));
    EXPECT_EQ(net().sections[3].pathLoss, C("66.9055"));
    EXPECT_EQ(imbalance(1), C("-38.7898"));
    EXPECT_EQ(imbalance(2), C("-63.6173"));
    EXPECT_EQ(cell(col(ResultsColumn::Flow), rowOf(1)), "1000");

    ASSERT_TRUE(trigger(find<QAction>("redoAction")));
    EXPECT_EQ(imbalance(2), C("-64.4837"));
}

TEST_F(SectionEditTest, ARefusedEditFromTheKeyboardChangesNothing)
{
    trunkAndTwoBranches();
    const QStringList grid = gridTexts();
    const std::vector<LoggedStep> log = mainWindow().networkCalculation().log();

    // Section 4's row chosen, then F2; a branch without air cannot be sized.
    QTableView* rows = ui().resultsGrid->bodyView();
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, cellRect(4, ResultsColumn::Diameter).center());
    QTest::keyClick(rows, Qt::Key_F2);
    ASSERT_NE(dialog(), nullptr);
    ASSERT_TRUE(dialog()->isVisible());
    EXPECT_EQ(dialog()->windowTitle(), "Изменение участка №4");
    EXPECT_EQ(field("maxVelocityEdit")->text(), "5,291");
    typeInto(field("flowEdit"), "0");
    click(dialog()->findChild<QAbstractButton*>(QStringLiteral("okButton")));

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("Участок №4 не изменён: шаг «ввод расхода и длины участка №4» теперь не проходит"))
        << dialogs.messages[0].toStdString();
    EXPECT_EQ(gridTexts(), grid);
    EXPECT_EQ(mainWindow().networkCalculation().log(), log);
    EXPECT_EQ(imbalance(1), C("-38.7898"));
    // The dialog stays with what was typed, to be put right or cancelled.
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(field("flowEdit")->text(), "0");
    EXPECT_EQ(dialog()->focusWidget(), field("flowEdit"));
    QTest::keyClick(dialog(), Qt::Key_Escape);
    EXPECT_FALSE(dialog()->isVisible());

    // Enter on the row opens it again; Esc leaves it as it was.
    QTest::keyClick(rows, Qt::Key_Return);
    ASSERT_TRUE(dialog()->isVisible());
    typeInto(field("lengthEdit"), "30");
    QTest::keyClick(dialog(), Qt::Key_Escape);
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(mainWindow().networkCalculation().log(), log);
}

// Enter in one field with another refused: the dialog keeps every text and puts the focus on the
// field the message names, whichever field Enter was pressed in.
TEST_F(SectionEditTest, ARefusalPutsTheFocusOnTheFieldItNames)
{
    trunkAndTwoBranches();
    const std::vector<LoggedStep> log = mainWindow().networkCalculation().log();
    const struct {
        const char* field;
        const char* text;
        const char* enterIn;
        const char* named;  // in the message
    } cases[] = {
        {"lengthEdit", "x", "flowEdit", "Длина участка 4: «x» — не число."},
        {"maxVelocityEdit", "abc", "minVelocityEdit", "Скорость MAX: «abc» — не число."},
        {"minVelocityEdit", "9", "lengthEdit", "Скорость MIN: «9» больше скорости MAX «5,291»"},
    };
    QTableView* rows = ui().resultsGrid->bodyView();
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, cellRect(4, ResultsColumn::Diameter).center());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        dialogs.clear();
        QTest::keyClick(rows, Qt::Key_Return);
        ASSERT_TRUE(dialog()->isVisible());
        typeInto(field(c.field), QString::fromUtf8(c.text));
        field(c.enterIn)->setFocus();
        QTest::keyClick(field(c.enterIn), Qt::Key_Return);

        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].contains(QString::fromUtf8(c.named))) << dialogs.messages[0].toStdString();
        EXPECT_TRUE(dialog()->isVisible());
        EXPECT_EQ(field(c.field)->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(dialog()->focusWidget(), field(c.field));
        QTest::keyClick(dialog(), Qt::Key_Escape);
        EXPECT_EQ(mainWindow().networkCalculation().log(), log);
    }
}

TEST_F(SectionEditTest, TheTrunkIsChangedFromTheMenuWhileABranchIsWalked)
{
    trunkAndTwoBranchesUpToTheLastBand();
    ASSERT_EQ(mainWindow().workflowState(), WorkflowState::VelocityBand);

    QTableView* rows = ui().resultsGrid->bodyView();
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, cellRect(1, ResultsColumn::Length).center());
    ASSERT_TRUE(trigger(find<QAction>("editSectionAction")));
    ASSERT_TRUE(dialog()->isVisible());
    typeInto(field("flowEdit"), "1200");
    QTest::keyClick(field("flowEdit"), Qt::Key_Enter);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();

    // The walk goes on where it stood, the band's panel open.
    EXPECT_EQ(mainWindow().workflowState(), WorkflowState::VelocityBand);
    EXPECT_TRUE(ui().sizeDiametersButton->isEnabled());
    closeTheLastBranch();
    EXPECT_EQ(ui().networkLossLabel->text(), "46,9947");
    EXPECT_EQ(imbalance(1), C("-48.6824"));
    EXPECT_EQ(imbalance(2), C("-64.4837"));
}

}  // namespace
}  // namespace norvalis::testing
