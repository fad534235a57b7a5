// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks out of the workflow's order: each is refused by the state the window is in, nothing is
// written and no internal error reaches the user.

#include <QAction>

#include "tests/ui/main/calculation_driver.h"

namespace norvalis::testing {
namespace {

const QString kBranchRefused = QStringLiteral("ВНИМАТЕЛЬНЕЕ  вводите данные!   ПРОФЕССОР");

class OutOfOrderTest : public CalculationTest {
protected:
    void expectNoErrors()
    {
        EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    }
};

// The branch calculation chosen but its set-up not accepted (not yet typed, or refused): the
// section input and the velocity band stay shut, whether clicked or reached by their handlers.
TEST_F(OutOfOrderTest, BranchChosenButNotAcceptedWalksNothing)
{
    for (bool refusedFirst : {false, true}) {
        SCOPED_TRACE(refusedFirst ? "after a refused set-up" : "before any set-up");
        restartProgram();
        supplyTrunkClosed();
        if (refusedFirst) {
            setupBranch(2, 9, 2);  // the first section must be 4
            ASSERT_EQ(dialogs.messages, QStringList{kBranchRefused + "\nНомер начального участка в ответвлении: «9» — "
                                                                     "допускается только следующий свободный номер, 4."});
        } else {
            ASSERT_TRUE(trigger(ui().branchCalculationAction));
        }
        const Network before = net();
        const QStringList gridBefore = gridTexts();

        click(ui().nextSectionButton);
        click(ui().nextSectionButton);
        mainWindow().nextSection();
        mainWindow().nextSection();
        typeInto(ui().minVelocityEdit, "4");
        typeInto(ui().maxVelocityEdit, "8");
        click(ui().sizeDiametersButton);
        mainWindow().sizeDiameters();

        EXPECT_FALSE(ui().sectionEntryPanel->isEnabled());
        EXPECT_FALSE(ui().velocityBandPanel->isEnabled());
        EXPECT_EQ(mainWindow().workflowState(), WorkflowState::BranchChosen);
        EXPECT_EQ(gridTexts(), gridBefore) << "the last trunk row and the branch heading keep their texts";
        expectSameTables(net(), before, 1, kMaxSections);
        expectNoErrors();
    }
}

// A number past the tables typed or pasted into the navigator: the walk still steps on from the
// section it has just taken.
TEST_F(OutOfOrderTest, WalkStepsOnFromItsSectionWhateverTheNavigatorHolds)
{
    struct Case {
        const char* typed;
        bool paste;
    };
    for (const Case c : {Case{"2100", true}, Case{"2005", false}, Case{"2001", true}}) {
        SCOPED_TRACE(c.typed);
        restartProgram();
        setupTrunk(5, 5);
        walkFirstPass({{"500", "5"}, {"1000", "4"}});
        enterInto(ui().sectionNumberEdit, c.typed, c.paste);
        // The number is taken whole on Enter: "2005" never passes through section 2 or 200.
        const int taken = 3;
        typeInto(ui().sectionFlowEdit, "1500");
        typeInto(ui().sectionLengthEdit, "3");
        click(ui().nextSectionButton);

        EXPECT_EQ(net().sections[taken].flow, Currency::fromInt(1500));
        EXPECT_EQ(net().currentSection, taken + 1);
        EXPECT_EQ(ui().sectionNumberEdit->text(), QString::number(taken + 1));
        EXPECT_EQ(ui().sectionNumberSpinner->position(), taken + 1);
        expectNoErrors();
    }
}

// Refused trunk counts are kept but never walked: only the trunk item is left to choose.
TEST_F(OutOfOrderTest, RefusedTrunkCountsLeaveOnlyTheTrunkItem)
{
    struct Case {
        const char* trunk;
        const char* total;
    };
    for (const Case c : {Case{"2100", "2100"}, Case{"2001", "2001"}, Case{"-2147483648", "5"}}) {
        SCOPED_TRACE(c.trunk);
        restartProgram();
        supplyTrunkClosed();
        ASSERT_TRUE(trigger(ui().trunkCalculationAction));
        typeInto(ui().trunkSectionCountEdit, QString::fromLatin1(c.trunk));
        typeInto(ui().totalSectionCountEdit, QString::fromLatin1(c.total));
        click(ui().confirmSetupButton);
        ASSERT_EQ(dialogs.messages.size(), 1);
        const QStringList gridBefore = gridTexts();

        EXPECT_FALSE(trigger(ui().branchCalculationAction));
        mainWindow().chooseBranchCalculation();
        click(ui().nextSectionButton);
        mainWindow().nextSection();
        click(ui().correctSectionButton);
        mainWindow().correctSection();

        EXPECT_EQ(mainWindow().workflowState(), WorkflowState::SetupRefused);
        EXPECT_EQ(net().currentBranch, 0);
        EXPECT_FALSE(ui().sectionEntryPanel->isEnabled());
        EXPECT_EQ(gridTexts(), gridBefore);
        EXPECT_EQ(dialogs.messages.size(), 1) << "nothing else was said";
        expectNoErrors();
        EXPECT_TRUE(trigger(ui().trunkCalculationAction)) << "the counts can be typed again";
        EXPECT_TRUE(ui().confirmSetupButton->isEnabled());
    }
}

// Once a branch is chosen the trunk is not calculated again over it: the trunk item asks first
// (here the unsaved-work question is cancelled), whether the branch was refused or accepted.
TEST_F(OutOfOrderTest, TrunkItemOnceABranchIsChosenAsksBeforeAnything)
{
    for (bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "accepted branch" : "refused branch");
        restartProgram();
        supplyTrunkClosed();
        if (accepted)
            supplyBranchClosed();
        else
            setupBranch(2, 9, 2);
        const WorkflowState state = mainWindow().workflowState();

        dialogs.clear();
        EXPECT_TRUE(trigger(ui().trunkCalculationAction));
        EXPECT_EQ(dialogs.questions, QStringList{QStringLiteral("Сохранить расчёт?")});

        EXPECT_EQ(mainWindow().workflowState(), state);
        EXPECT_EQ(net().calcMode, kBranchMode);
        EXPECT_EQ(net().currentBranch, 1);
        expectNoErrors();
    }
}

}  // namespace
}  // namespace norvalis::testing
