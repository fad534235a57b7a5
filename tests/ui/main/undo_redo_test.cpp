// SPDX-License-Identifier: GPL-3.0-or-later
// "Правка > Отменить" and "Правка > Повторить": a calculation undone step by step and redone
// shows what one uninterrupted run shows.
#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

#include "tests/ui/main/calculation_driver.h"

namespace norvalis::testing {
namespace {

// Adds undo and redo lookups, a count of logged steps and a snapshot of what the user sees, so
// each test can compare states reached at different times.
class UndoRedoTest : public CalculationTest {
protected:
    QAction* undoAction() { return find<QAction>("undoAction"); }
    QAction* redoAction() { return find<QAction>("redoAction"); }
    // Each undo removes one entry from this log, as the first test checks, so its size tells how
    // many steps remain.
    std::size_t loggedSteps() const { return windows->mainWindow.networkCalculation().log().size(); }

    // What the user sees of the calculation and what it holds.
    struct Seen {
        Network network;
        WorkflowState state;
        QStringList grid;
        QString total;
    };
    // Copies the network, workflow state, grid texts and total label, so later steps cannot change
    // a snapshot already taken.
    Seen seen()
    {
        return {net(), mainWindow().workflowState(), gridTexts(), ui().networkLossLabel->text()};
    }
    static void expectSame(const Seen& actual, const Seen& expected)
    {
        // Network is compared with operator==, so a mismatch reports only that the networks
        // differ, not where.
        EXPECT_TRUE(actual.network == expected.network);
        EXPECT_EQ(actual.state, expected.state);
        EXPECT_EQ(actual.grid, expected.grid);
        EXPECT_EQ(actual.total, expected.total);
    }
};

TEST_F(UndoRedoTest, UndoneToTheTrunkAndRedoneEqualsOneUninterruptedRun)
{
    supplyTrunkClosed();
    const Seen trunk = seen();
    const std::size_t trunkSteps = loggedSteps();
    // The total is shown with a comma as the decimal separator.
    EXPECT_EQ(trunk.total, "172,8528");

    supplyBranchClosed();
    selectSection(4);
    click(ui().correctVelocityButton);
    typeInto(ui().velocityEdit, "3,5");
    click(ui().correctSectionButton);
    const Seen whole = seen();
    const std::vector<LoggedStep> wholeLog = mainWindow().networkCalculation().log();
    ASSERT_GT(wholeLog.size(), trunkSteps);

    // One undo for each step logged after the trunk: a log of 30 after a trunk of 22 takes 8
    // undos.
    for (std::size_t n = wholeLog.size(); n > trunkSteps; --n)
        ASSERT_TRUE(trigger(undoAction()));
    EXPECT_EQ(loggedSteps(), trunkSteps);
    expectSame(seen(), trunk);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "a replayed step shows no message again";

    for (std::size_t n = trunkSteps; n < wholeLog.size(); ++n)
        ASSERT_TRUE(trigger(redoAction()));
    expectSame(seen(), whole);
    // Redo must rebuild an equal log, not just an equal view.
    EXPECT_EQ(mainWindow().networkCalculation().log(), wholeLog);

    // Nothing left to redo: a further redo changes nothing.
    ASSERT_TRUE(trigger(redoAction()));
    expectSame(seen(), whole);
}

// A 200-section trunk typed through the window, every step undone and redone one by one: each
// point shows the grid, total and tables it showed when first reached.
TEST_F(UndoRedoTest, ATwoHundredSectionTrunkUndoesAndRedoesStepByStep)
{
    constexpr int kSections = 200;
    setupTrunk(kSections, kSections);
    // Point 0 is the state after setup; the 200 first-pass sections, the band and the 200
    // second-pass steps each add one, 402 points in all.
    std::vector<Seen> points{seen()};
    for (int s = 1; s <= kSections; ++s) {
        typeInto(ui().sectionFlowEdit, QString::number(100 + 10 * s));
        typeInto(ui().sectionLengthEdit, typed("2.5"));
        click(ui().nextSectionButton);
        points.push_back(seen());
    }
    confirmBand("3", "8");
    points.push_back(seen());
    for (int s = 1; s <= kSections; ++s) {
        // Every step but the last passes 'p'; the last passes '\0', after which the state must be
        // PathClosed.
        secondPassStep({"0.5", s < kSections ? 'p' : '\0'});
        points.push_back(seen());
    }
    ASSERT_EQ(mainWindow().workflowState(), WorkflowState::PathClosed);
    // The grid shows what the tables hold, in the locale's form, whatever separator was typed.
    EXPECT_EQ(cell(col(ResultsColumn::Length), kSections + 1), QStringLiteral("2,5"));

    for (std::size_t i = points.size() - 1; i > 0; --i) {
        ASSERT_TRUE(trigger(undoAction()));
        SCOPED_TRACE("undone to point " + std::to_string(i - 1));
        expectSame(seen(), points[i - 1]);
        // Stops at the first mismatch, so one broken step does not flood the output with hundreds
        // of failures.
        if (::testing::Test::HasFailure())
            return;
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        ASSERT_TRUE(trigger(redoAction()));
        SCOPED_TRACE("redone to point " + std::to_string(i));
        expectSame(seen(), points[i]);
        if (::testing::Test::HasFailure())
            return;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(UndoRedoTest, TheWarningsRestartAndANewCalculationAreUndone)
{
    supplyTrunkClosed();
    const Seen trunk = seen();

    // restartTrunk empties section 2's flow, and one undo must bring the closed trunk back whole.
    mainWindow().restartTrunk();
    EXPECT_EQ(net().sections[2].flow, Currency{});
    ASSERT_TRUE(trigger(undoAction()));
    expectSame(seen(), trunk);

    // Scripted answers, No then Yes, for the questions the new-calculation action raises.
    dialogs.answers = {Dialogs::Answer::No, Dialogs::Answer::Yes};
    ASSERT_TRUE(trigger(find<QAction>("newCalculationAction")));
    EXPECT_EQ(mainWindow().workflowState(), WorkflowState::Start);
    ASSERT_TRUE(trigger(undoAction()));
    expectSame(seen(), trunk);
}

TEST_F(UndoRedoTest, TheKeysUndoAndRedoAlsoFromATextField)
{
    supplyTrunkSized();
    const Seen sized = seen();
    typeInto(ui().zetaSumEdit, typed("0.7"));
    click(ui().nextSectionButton);
    const Seen walked = seen();
    // The window must be active for the key clicks to reach the focused field.
    mainWindow().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
    ui().zetaSumEdit->setFocus();
    // Ctrl+Z pressed in a text field must undo the calculation step, which restores the sized
    // state.
    QTest::keyClick(ui().zetaSumEdit, Qt::Key_Z, Qt::ControlModifier);
    expectSame(seen(), sized);
    // Keys go to whichever widget now has focus, since the undo may have moved it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    expectSame(seen(), walked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z also redoes, so undo followed by it ends at the walked state again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    expectSame(seen(), walked);
}

TEST_F(UndoRedoTest, AnOpenedResultsFileIsUndoneAndRedone)
{
    supplyTrunkClosed();
    QTemporaryDir dir;
    const QString path = dir.filePath("results.txt");
    dialogs.saveAnswer = path;
    ASSERT_TRUE(trigger(ui().saveResultsAction));
    dialogs.answers = {Dialogs::Answer::No, Dialogs::Answer::Yes};
    ASSERT_TRUE(trigger(find<QAction>("newCalculationAction")));
    const Seen fresh = seen();

    dialogs.openAnswer = path;
    dialogs.answers = {Dialogs::Answer::No};
    ASSERT_TRUE(trigger(ui().openResultsAction));
    const Seen opened = seen();
    // The opened grid must come from the results file and differ from the fresh grid, so the undo
    // below has something to reverse.
    ASSERT_TRUE(mainWindow().gridFromResultsFile());
    ASSERT_NE(opened.grid, fresh.grid);

    ASSERT_TRUE(trigger(undoAction()));
    expectSame(seen(), fresh);
    EXPECT_FALSE(mainWindow().gridFromResultsFile());
    ASSERT_TRUE(trigger(redoAction()));
    expectSame(seen(), opened);
    EXPECT_TRUE(mainWindow().gridFromResultsFile());
}

TEST_F(UndoRedoTest, ANewStepForgetsTheStepsUndone)
{
    supplyTrunkSized();
    const Seen sized = seen();
    // Confirming a new band after this undo drops the undone step, so the redo that follows
    // changes nothing.
    ASSERT_TRUE(trigger(undoAction()));  // the band
    EXPECT_EQ(mainWindow().workflowState(), WorkflowState::VelocityBand);
    confirmBand("5", "9");
    const Seen otherBand = seen();
    ASSERT_TRUE(trigger(redoAction()));
    expectSame(seen(), otherBand);
    // The minimum differs from the undone band's, so the redo cannot have brought the old band
    // back.
    EXPECT_NE(otherBand.network.velocityMin, sized.network.velocityMin);
}

}  // namespace
}  // namespace norvalis::testing
