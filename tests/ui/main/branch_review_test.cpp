// SPDX-License-Identifier: GPL-3.0-or-later
// The branch strip: total loss, imbalance, diaphragm message and the warning dialog.

#include "tests/ui/main/calculation_driver.h"
#include "ui/main/warning_dialog.h"

namespace norvalis::testing {
namespace {

QString onlyBranches(int count)
{
    return QStringLiteral("У вас всего  %1  ответвлений(-я)(-е)").arg(count);
}

QString diaphragmMessage(const QString& bore, int section)
{
    return QStringLiteral("НЕВЯЗКА = 0 ПРИ УСТАНОВКЕ ДИАФРАГМЫ , ДИАМЕТРОМ :  ") + bore +
           QStringLiteral("  mm  НА  УЧАСТКЕ № ") + QString::number(section);
}

class BranchReviewTest : public CalculationTest {
protected:
    // An exhaust trunk 1 -> 2 -> 3 with branch 1 (sections 4 -> 5) joining at 2 and branch 2
    // (section 6) joining at 3, every path walked to its end. Worked out by hand: the trunk's
    // path sums are 21.5209, 56.8704 and 112.551 Pa, branch 1 loses 44.727 Pa and branch 2
    // (280 mm at 2.6786 m/s) 3.2621 Pa.
    void exhaustNetworkWithTwoBranches()
    {
        exhaustNetworkWithBranchOne();
        setupBranch(1, 6, 3);
        walkFirstPass({{"600", "2"}});
        confirmBand("3", nullptr);
        walkSecondPass({{"0.3", 'o'}});
    }
    void exhaustNetworkWithBranchOne()
    {
        chooseExhaust();
        setupTrunk(3, 6);
        walkFirstPass({{"400", "6"}, {"900", "5"}, {"1500", "8"}});
        confirmBand("3", "7");
        walkSecondPass({{"1.2", 'p'}, {"0.6", 'p'}, {"1.5", 0}});
        setupBranch(2, 4, 2);
        walkFirstPass({{"200", "4"}, {"500", "3"}});
        confirmBand("3", nullptr);
        walkSecondPass({{"2", 'p'}, {"1", 'o'}});
    }
};

// As soon as the walk closes a branch the strip shows it: its loss, its imbalance and the
// diaphragm, with the warning of a positive imbalance as the spinner's click gives it.
TEST_F(BranchReviewTest, TheStripShowsEachBranchAsItCloses)
{
    exhaustNetworkWithBranchOne();
    EXPECT_EQ(ui().branchSpinner->position(), 1);
    EXPECT_EQ(ui().branchNumberEdit->text(), "1");
    EXPECT_EQ(ui().branchLossLabel->text(), typed("44.727"));
    EXPECT_EQ(ui().imbalanceLabel->text(), typed("107.8305 %"));
    EXPECT_TRUE(warningDialog().isVisible()) << "a positive imbalance";
    EXPECT_EQ(ui().diaphragmLabel->text(), QString());
    warningDialog().hide();

    setupBranch(1, 6, 3);
    walkFirstPass({{"600", "2"}});
    confirmBand("3", nullptr);
    walkSecondPass({{"0.3", 'o'}});
    EXPECT_EQ(ui().branchSpinner->position(), 2);
    EXPECT_EQ(ui().branchNumberEdit->text(), "2");
    EXPECT_EQ(ui().branchLossLabel->text(), typed("3.2621"));
    EXPECT_EQ(ui().imbalanceLabel->text(), typed("-94.264 %"));
    EXPECT_FALSE(warningDialog().isVisible());
    // Its bore would not be smaller than the duct: no diaphragm, as the spinner shows it too.
    EXPECT_EQ(ui().diaphragmLabel->text(), QString());
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
}

TEST_F(BranchReviewTest, StepsThroughTheBranchesOfAWalkedExhaustNetwork)
{
    exhaustNetworkWithTwoBranches();
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    ASSERT_EQ(net().currentBranch, 2);
    // Rows: the trunk 2..4, branch 1's heading 5 and sections 6, 7, branch 2's heading 8 and section 9.
    EXPECT_EQ(cell(5, 8), "Ветка №2");
    EXPECT_EQ(cell(1, 9), "6");
    EXPECT_EQ(cell(10, 9), "3,2621");

    struct Shown {
        int branch;
        const char* totalLoss;
        const char* imbalance;  // against the joined path before the junction, in percent
    };
    // The strip shows branch 2, closed last; the spinner goes down to 1 and up to 2 again.
    clickDown(ui().branchSpinner);
    clickDown(ui().branchSpinner);
    dialogs.clear();
    for (const Shown expected : {Shown{1, "44.727", "107.8305"}, Shown{2, "3.2621", "-94.264"}}) {
        const int b = expected.branch;
        SCOPED_TRACE("branch " + std::to_string(b));
        ui().diaphragmLabel->setText("before");
        warningDialog().hide();
        clickUp(ui().branchSpinner);

        EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
        EXPECT_EQ(ui().branchNumberEdit->text(), QString::number(b));
        EXPECT_EQ(ui().branchLossLabel->text(), typed(expected.totalLoss));
        const Currency imbalance = value(expected.imbalance);
        EXPECT_EQ(ui().imbalanceLabel->text(), typed(expected.imbalance) + QStringLiteral(" %"));
        EXPECT_EQ(warningDialog().isVisible(), imbalance > Currency{});
        const int last = net().branchFirstSection[b] + net().branchSectionCount[b] - 1;
        const bool bored = imbalance < Currency{} && net().sections[last].diameter > net().diaphragmDiameter[b];
        EXPECT_EQ(ui().diaphragmLabel->text(),
                  bored ? diaphragmMessage(currencyText(net().diaphragmDiameter[b]), last) : QString());
    }

    const QString total = ui().branchLossLabel->text();
    clickUp(ui().branchSpinner);
    EXPECT_EQ(dialogs.messages, QStringList{onlyBranches(2)});
    EXPECT_EQ(ui().branchNumberEdit->text(), "3");
    EXPECT_EQ(ui().branchLossLabel->text(), total);

    dialogs.clear();
    for (int i = 0; i < 3; ++i)
        clickDown(ui().branchSpinner);
    EXPECT_EQ(ui().branchNumberEdit->text(), "0");
    // Positions 2 and 1 are shown on the way down; 0 has the message.
    EXPECT_EQ(dialogs.messages, QStringList{onlyBranches(2)});

    // A correction of the branch being calculated moves its total; with the spinner away from
    // the branches the strip keeps what it showed, and shows the new total at the next click.
    selectSection(6);
    click(ui().correctVelocityButton);
    typeInto(ui().velocityEdit, typed("4.5"));
    const Network before = net();
    const QString shownBefore = ui().branchLossLabel->text();
    click(ui().correctSectionButton);

    // 600 m3/h at 4.5 m/s takes 225 mm; the side branch into section 3 becomes 0.9096, plus 0.3.
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    for (int q = 1; q <= 5; ++q)
        EXPECT_EQ(net().sections[q].pathLoss, before.sections[q].pathLoss) << "section " << q;
    EXPECT_EQ(net().sections[6].diameter, Currency::fromInt(225));
    EXPECT_EQ(net().sections[6].zetaSum, value("1.2096"));
    EXPECT_EQ(net().sections[6].pathLoss, value("17.2606"));
    EXPECT_EQ(net().branchLoss[2], value("17.2606"));
    EXPECT_EQ(cell(10, 9), "17,2606");
    EXPECT_EQ(ui().branchLossLabel->text(), shownBefore);
    clickUp(ui().branchSpinner);
    clickUp(ui().branchSpinner);
    EXPECT_EQ(ui().branchLossLabel->text(), "17,2606");
    EXPECT_EQ(ui().imbalanceLabel->text(), "-69,6492 %");

    // With the branch shown, a correction of it is in the strip at once: 10 Pa more makes
    // 27.2606 Pa against the trunk's 56.8704 before the junction.
    click(ui().correctResistanceButton);
    typeInto(ui().additionalResistanceEdit, typed("10"));
    click(ui().correctSectionButton);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    EXPECT_EQ(ui().branchLossLabel->text(), "27,2606");
    EXPECT_EQ(ui().imbalanceLabel->text(), "-52,0654 %");
    // Residual 56.8704 - 27.2606 over the 12.3525 Pa of a 225 mm duct.
    EXPECT_EQ(ui().diaphragmLabel->text(), diaphragmMessage("170,657", 6));
}

TEST_F(BranchReviewTest, BalancingABranchWithAnAdditionalResistance)
{
    supplyTrunkClosed();
    supplyBranchClosed();
    const Currency p = net().sections[1].pathLoss;
    // Only the branch's last section changes: its extra loss tunes the branch total exactly.
    selectSection(5);
    click(ui().correctResistanceButton);
    auto balanceBy = [&](Currency surplus) {
        typeInto(ui().additionalResistanceEdit, currencyText(Currency{}));
        click(ui().correctSectionButton);
        const Currency withoutExtra = net().branchLoss[1];
        typeInto(ui().additionalResistanceEdit, currencyText(p - withoutExtra + surplus));
        click(ui().correctSectionButton);
        ASSERT_EQ(net().branchLoss[1], p + surplus);
        ui().diaphragmLabel->setText("before");
        warningDialog().hide();
        ui().branchSpinner->setPosition(0);
        clickUp(ui().branchSpinner);
    };

    balanceBy(Currency{});
    EXPECT_EQ(ui().imbalanceLabel->text(), "0 %");
    EXPECT_FALSE(warningDialog().isVisible());
    EXPECT_EQ(ui().diaphragmLabel->text(), "");

    // One pascal either way of the trunk's 27.9083 Pa before the junction: 100 / 27.9083 percent.
    balanceBy(Currency::fromInt(-1));
    EXPECT_EQ(ui().imbalanceLabel->text(), "-3,5832 %");
    EXPECT_FALSE(warningDialog().isVisible());
    EXPECT_EQ(ui().diaphragmLabel->text(), diaphragmMessage(currencyText(net().diaphragmDiameter[1]), 5));

    // The diaphragm of the branch's earlier state goes with it.
    balanceBy(Currency::fromInt(1));
    EXPECT_EQ(ui().imbalanceLabel->text(), "3,5832 %");
    EXPECT_TRUE(warningDialog().isVisible());
    EXPECT_EQ(ui().diaphragmLabel->text(), "");
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
}

// The warning is a message box like every other: the platform's, with the program's icon, and
// it leaves the main window usable.
TEST_F(BranchReviewTest, WarningIsThePlatformsBoxWithTheProgramsIcon)
{
    WarningDialog& warning = warningDialog();
    EXPECT_EQ(warning.icon(), QMessageBox::Warning);
    EXPECT_FALSE(warning.windowIcon().isNull());
    EXPECT_EQ(warning.windowModality(), Qt::NonModal);
    EXPECT_EQ(warning.defaultButton(), warning.noButton);
    EXPECT_EQ(warning.escapeButton(), warning.noButton);
}

// Branch 2 with its values set in the tables, reviewed by one click up from position 1.
struct ReviewCase {
    const char* name;
    const char* branchLoss;
    const char* joinedLoss;  // pathLoss of the section before the junction
    int junction;
    const char* lastDiameter;
    const char* bore;
    const char* imbalance;  // imbalanceLabel afterwards, with a point
    bool dialog;
    bool boreMessage;  // diaphragmLabel shows the diaphragm, or is cleared
    const char* error;
};

// Cases print as their names.
void PrintTo(const ReviewCase& c, std::ostream* os) { *os << c.name; }

class BranchReviewCaseTest : public BranchReviewTest, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(BranchReviewCaseTest, ShowsWhatTheTablesHold)
{
    const ReviewCase& c = GetParam();
    setupTrunk(3, 6);
    markPathClosed();
    ASSERT_TRUE(trigger(ui().branchCalculationAction));
    Network& n = net();
    n.currentBranch = 2;
    n.branchFirstSection[2] = 5;
    n.branchSectionCount[2] = 2;
    n.branchNextSection[2] = c.junction;
    n.branchLoss[2] = value(c.branchLoss);
    if (c.junction > 1)
        n.sections[c.junction - 1].pathLoss = value(c.joinedLoss);
    n.sections[6].diameter = value(c.lastDiameter);
    n.diaphragmDiameter[2] = value(c.bore);
    ui().imbalanceLabel->setText("before");
    ui().diaphragmLabel->setText("before");
    ui().branchSpinner->setPosition(1);

    clickUp(ui().branchSpinner);

    EXPECT_EQ(ui().branchNumberEdit->text(), "2");
    EXPECT_EQ(ui().branchLossLabel->text(), typed(c.branchLoss));
    EXPECT_EQ(ui().imbalanceLabel->text(), c.imbalance ? typed(c.imbalance) + QStringLiteral(" %") : QString());
    EXPECT_EQ(warningDialog().isVisible(), c.dialog);
    EXPECT_EQ(ui().diaphragmLabel->text(), c.boreMessage ? diaphragmMessage(typed(c.bore), 6) : QString());
    EXPECT_EQ(dialogs.errors, c.error ? QStringList{c.error} : QStringList{});
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, BranchReviewCaseTest,
    ::testing::Values(
        ReviewCase{"Negative", "80", "100", 3, "200", "180.5", "-20", false, true, nullptr},
        ReviewCase{"NegativeWithABoreNoSmallerThanTheDuct", "80", "100", 3, "200", "200", "-20", false, false, nullptr},
        ReviewCase{"Fractional", "80.5", "100", 3, "200", "250.25", "-19.5", false, false, nullptr},
        ReviewCase{"Zero", "100", "100", 3, "200", "180", "0", false, false, nullptr},
        ReviewCase{"RoundsToZero", "1000000.0001", "1000000", 3, "200", "180", "0", false, false, nullptr},
        ReviewCase{"SmallestPositive", "100.0001", "100", 3, "200", "180", "0.0001", true, false, nullptr},
        ReviewCase{"Positive", "150", "100", 3, "200", "180", "50", true, false, nullptr},
        ReviewCase{"JoinedPathWithoutLoss", "5", "0", 3, "200", "180", nullptr, false, false,
                   "Floating point division by zero"},
        ReviewCase{"NoLossAtAll", "0", "0", 3, "200", "180", nullptr, false, false,
                   "Invalid floating point operation"},
        // A junction at section 1 has no section before it: its loss counts as 0.
        ReviewCase{"JunctionAtTheFirstSection", "5", nullptr, 1, "200", "180", nullptr, false, false,
                   "Floating point division by zero"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BranchReviewTest, PointSeparatorInTheCLocale)
{
    useLocale(QLocale::c());
    setupTrunk(3, 6);
    markPathClosed();
    ASSERT_TRUE(trigger(ui().branchCalculationAction));
    net().branchFirstSection[1] = 4;
    net().branchSectionCount[1] = 1;
    net().branchNextSection[1] = 2;
    net().branchLoss[1] = value("40.25");
    net().sections[1].pathLoss = Currency::fromInt(50);
    net().sections[4].diameter = Currency::fromInt(160);
    net().diaphragmDiameter[1] = value("131.0625");

    clickUp(ui().branchSpinner);

    EXPECT_EQ(ui().branchLossLabel->text(), "40.25");
    EXPECT_EQ(ui().imbalanceLabel->text(), "-19.5 %");
    EXPECT_EQ(ui().diaphragmLabel->text(), diaphragmMessage("131.0625", 4));
}

TEST_F(BranchReviewTest, ABranchNotYetClosedShowsMinusOneHundred)
{
    supplyTrunkClosed();
    setupBranch(2, 4, 2);

    clickUp(ui().branchSpinner);

    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    EXPECT_EQ(ui().branchLossLabel->text(), "0");
    EXPECT_EQ(ui().imbalanceLabel->text(), "-100 %");
    EXPECT_FALSE(warningDialog().isVisible());
}

}  // namespace
}  // namespace norvalis::testing
