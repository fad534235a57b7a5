// SPDX-License-Identifier: GPL-3.0-or-later
// Another network at any time: "Новый расчёт" and the trunk item after a branch, each behind the
// one unsaved-work question (none when the work is saved), and the branch item once every
// section is calculated.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "tests/ui/main/calculation_driver.h"
#include "ui/main/warning_dialog.h"

namespace norvalis::testing {
namespace {

const QString kSaveQuestion = QStringLiteral("Сохранить расчёт?");

class NewCalculationTest : public CalculationTest {
protected:
    // The whole calculation of a fresh program that typed the supply trunk of the tests.
    Calculation freshTrunk()
    {
        restartProgram();
        supplyTrunkClosed();
        return mainWindow().calculation();
    }

    void pressNewCalculation()
    {
        mainWindow().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
        ui().trunkSectionCountEdit->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
    }
};

TEST_F(NewCalculationTest, TrunkItemAfterABranchStartsANewNetworkLikeAFreshProgram)
{
    struct Route {
        const char* name;
        bool branchAccepted;
    };
    for (const Route route : {Route{"after a complete network", true}, Route{"after a refused branch", false}}) {
        SCOPED_TRACE(route.name);
        const Calculation fresh = freshTrunk();
        restartProgram();
        supplyTrunkClosed();
        if (route.branchAccepted)
            supplyBranchClosed();
        else
            setupBranch(2, 9, 2);
        chooseExhaust();
        warningDialog().show();
        dialogs.clear();
        dialogs.answers = {Dialogs::Answer::No};

        ASSERT_TRUE(trigger(ui().trunkCalculationAction));

        EXPECT_EQ(dialogs.questions, QStringList({kSaveQuestion}));
        EXPECT_EQ(mainWindow().workflowState(), WorkflowState::TrunkChosen);
        EXPECT_EQ(net().currentBranch, 0);
        EXPECT_EQ(net().branchNextSection[1], 0) << "no junction of the old network is left for the trunk's tees";
        EXPECT_EQ(cell(5, 5), "") << "the old branch heading";
        EXPECT_FALSE(warningDialog().isVisible());
        // The same trunk typed again gives what a fresh program gives.
        click(ui().supplyButton);
        supplyTrunkClosed();
        EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(mainWindow().calculation() == fresh);
    }
}

TEST_F(NewCalculationTest, CtrlNFromAnyStateGoesBackToTheStart)
{
    const Calculation fresh = freshTrunk();
    restartProgram();
    supplyTrunkClosed();
    setupBranch(2, 4, 2);
    walkFirstPass({{"200", "3"}});
    dialogs.clear();
    dialogs.answers = {Dialogs::Answer::No};

    pressNewCalculation();

    EXPECT_EQ(dialogs.questions, QStringList({kSaveQuestion}));
    EXPECT_EQ(mainWindow().workflowState(), WorkflowState::Start);
    EXPECT_EQ(ui().networkLossLabel->text(), "");
    EXPECT_EQ(cell(2, 2), "");
    EXPECT_TRUE(ui().sheetSteelButton->isChecked()) << "every section is sheet steel again";
    supplyTrunkClosed();
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(mainWindow().calculation() == fresh);
}

TEST_F(NewCalculationTest, CancelOrASaveNotMadeLeavesTheCalculationAsItWas)
{
    struct Case {
        const char* name;
        Dialogs::Answer answer;
    };
    // Да with the file dialog cancelled saves nothing, so nothing may be closed either.
    for (const Case c : {Case{"Отмена", Dialogs::Answer::Cancel}, Case{"Да, no file chosen", Dialogs::Answer::Yes}}) {
        SCOPED_TRACE(c.name);
        restartProgram();
        supplyTrunkClosed();
        supplyBranchClosed();
        const Calculation before = mainWindow().calculation();
        for (bool fromTrunkItem : {true, false}) {
            dialogs.clear();
            dialogs.answers = {c.answer};
            if (fromTrunkItem)
                ASSERT_TRUE(trigger(ui().trunkCalculationAction));
            else
                pressNewCalculation();
            EXPECT_EQ(dialogs.questions, QStringList{kSaveQuestion});
            EXPECT_TRUE(mainWindow().calculation() == before);
        }
    }
}

TEST_F(NewCalculationTest, SavedWorkIsClosedWithoutAQuestionAndUnsavedWorkIsSavedFirstOnYes)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("сеть.json"));
    supplyTrunkClosed();
    dialogs.answers = {Dialogs::Answer::Yes};
    dialogs.saveAnswer = file;

    pressNewCalculation();

    EXPECT_EQ(dialogs.questions, QStringList{kSaveQuestion});
    EXPECT_EQ(mainWindow().workflowState(), WorkflowState::Start);
    // The new calculation is not the file's: Ctrl+S would otherwise write it over the trunk.
    EXPECT_EQ(windows->session.fileName(), QString());
    EXPECT_FALSE(mainWindow().isWindowModified());

    // The closed trunk went into the file first; opened again it is all in its file, and
    // Ctrl+N asks nothing.
    windows->session.openCalculationFile(file);
    ASSERT_EQ(mainWindow().workflowState(), WorkflowState::PathClosed);
    dialogs.clear();
    pressNewCalculation();
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_EQ(mainWindow().workflowState(), WorkflowState::Start);
}

TEST_F(NewCalculationTest, NothingToCloseAtTheStart)
{
    pressNewCalculation();
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_EQ(mainWindow().workflowState(), WorkflowState::Start);
}

TEST_F(NewCalculationTest, BranchItemWithEverySectionCalculatedSaysSoAndChangesNothing)
{
    supplyTrunkClosed();
    supplyBranchClosed();
    const Calculation before = mainWindow().calculation();

    ASSERT_TRUE(trigger(ui().branchCalculationAction));

    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Все участки сети рассчитаны.")});
    EXPECT_TRUE(mainWindow().calculation() == before);
    EXPECT_EQ(cell(5, 8), "") << "no heading for a branch that cannot be";

    // A larger network typed in the count field leaves room for another branch.
    typeInto(ui().totalSectionCountEdit, "6");
    dialogs.clear();
    ASSERT_TRUE(trigger(ui().branchCalculationAction));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(mainWindow().workflowState(), WorkflowState::BranchChosen);
}

}  // namespace
}  // namespace norvalis::testing
