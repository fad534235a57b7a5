// Another network at any time: "Новый расчёт" and the trunk item after a branch, each behind the
// unsaved-work question and its own, and the branch item once every section is calculated.
#include <QApplication>
#include <QTest>

#include "tests/ui/main/calculation_driver.h"
#include "ui/main/warning_dialog.h"

namespace norvalis::testing {
namespace {

const QString kSaveQuestion = QStringLiteral("Сохранить расчёт?");
const QString kCloseQuestion = QStringLiteral("Начать новый расчёт? Текущий расчёт будет закрыт.");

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
        dialogs.answers = {Dialogs::Answer::No, Dialogs::Answer::Yes};

        ASSERT_TRUE(trigger(ui().trunkCalculationAction));

        EXPECT_EQ(dialogs.questions, QStringList({kSaveQuestion, kCloseQuestion}));
        EXPECT_EQ(mainWindow().workflowState(), WorkflowState::TrunkChosen);
        EXPECT_EQ(net().CurrentBranch, 0);
        EXPECT_EQ(net().BranchNextSection[1], 0) << "no junction of the old network is left for the trunk's tees";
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
    dialogs.answers = {Dialogs::Answer::No, Dialogs::Answer::Yes};

    pressNewCalculation();

    EXPECT_EQ(dialogs.questions, QStringList({kSaveQuestion, kCloseQuestion}));
    EXPECT_EQ(mainWindow().workflowState(), WorkflowState::Start);
    EXPECT_EQ(ui().networkLossLabel->text(), "");
    EXPECT_EQ(cell(2, 2), "");
    EXPECT_TRUE(ui().sheetSteelButton->isChecked()) << "every section is sheet steel again";
    supplyTrunkClosed();
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(mainWindow().calculation() == fresh);
}

TEST_F(NewCalculationTest, AnsweringNoOrCancelLeavesTheCalculationAsItWas)
{
    struct Case {
        const char* name;
        QList<Dialogs::Answer> answers;
        QStringList questions;
    };
    const Case cases[] = {
        {"cancel at saving", {Dialogs::Answer::Cancel}, {kSaveQuestion}},
        {"no to a new calculation", {Dialogs::Answer::No, Dialogs::Answer::No}, {kSaveQuestion, kCloseQuestion}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartProgram();
        supplyTrunkClosed();
        supplyBranchClosed();
        const Calculation before = mainWindow().calculation();
        for (bool fromTrunkItem : {true, false}) {
            dialogs.clear();
            dialogs.answers = c.answers;
            if (fromTrunkItem)
                ASSERT_TRUE(trigger(ui().trunkCalculationAction));
            else
                pressNewCalculation();
            EXPECT_EQ(dialogs.questions, c.questions);
            EXPECT_TRUE(mainWindow().calculation() == before);
        }
    }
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
