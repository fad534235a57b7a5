// SPDX-License-Identifier: GPL-3.0-or-later
// "СЛЕДУЮЩИЙ": the two passes of the section walk, the closing of a path and their failures.

#include <QAction>

#include "tests/ui/main/calculation_driver.h"

namespace norvalis::testing {
namespace {

const QString kNoMoreSections = QStringLiteral("ЭТО  ВСЁ! - УЧАСТКИ ЗАКОНЧИЛИСЬ!");

class SectionWalkTest : public CalculationTest {};

TEST_F(SectionWalkTest, FirstPassWritesTheStoredNumbersInTheLocalesForm)
{
    setupTrunk(3, 5);

    typeInto(ui().sectionFlowEdit, "500");
    typeInto(ui().sectionLengthEdit, "5,50");
    click(ui().nextSectionButton);

    // Cells show what the table holds, rounded to four decimals, never the text as typed.
    EXPECT_EQ(cell(1, 2), "1");
    EXPECT_EQ(cell(2, 2), "500");
    EXPECT_EQ(cell(3, 2), "5,5");
    EXPECT_EQ(net().sections[1].flow, Currency::fromInt(500));
    EXPECT_EQ(net().sections[1].length, value("5.5"));
    // On to section 2, whose stored (empty) flow and length the editor shows.
    EXPECT_EQ(net().currentSection, 2);
    EXPECT_EQ(ui().sectionNumberSpinner->position(), 2);
    EXPECT_EQ(ui().sectionNumberEdit->text(), "2");
    EXPECT_EQ(ui().sectionFlowEdit->text(), "0");
    EXPECT_EQ(ui().sectionLengthEdit->text(), "0");
    EXPECT_TRUE(ui().sectionEntryPanel->isEnabled());

    walkFirstPass({{"1000.00", "2.03125"}, {"2000", "6"}});

    EXPECT_EQ(cell(2, 3), "1000");
    EXPECT_EQ(cell(3, 3), "2,0312");
    EXPECT_EQ(net().sections[2].length, value("2.0312"));  // the tie goes to the even digit
    EXPECT_EQ(cell(1, 4), "3");
    // The last section hands over to the velocity band and stays current.
    EXPECT_FALSE(ui().sectionEntryPanel->isEnabled());
    EXPECT_EQ(ui().sectionEntryPanel->color(), PanelColor::Grey);
    EXPECT_TRUE(ui().velocityBandPanel->isEnabled());
    EXPECT_EQ(ui().velocityBandPanel->color(), PanelColor::ButtonFace);
    EXPECT_EQ(net().currentSection, 3);
    EXPECT_EQ(ui().sectionFlowEdit->text(), "2000");
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
}

TEST_F(SectionWalkTest, BranchSectionsGoBelowTheBranchHeadingRow)
{
    supplyTrunkClosed();
    setupBranch(2, 4, 2);

    walkFirstPass({{"200", "3"}, {"500", "2.5"}});

    EXPECT_EQ(cell(5, 5), "Ветка №1");
    EXPECT_EQ(cell(1, 5), "");
    EXPECT_EQ(cell(1, 6), "4");
    EXPECT_EQ(cell(2, 6), "200");
    EXPECT_EQ(cell(1, 7), "5");
    EXPECT_EQ(cell(3, 7), "2,5");
    EXPECT_EQ(net().sections[5].flow, Currency::fromInt(500));
    // The trunk's rows are untouched.
    EXPECT_EQ(cell(1, 4), "3");
    EXPECT_EQ(cell(2, 4), "2000");
}

struct WalkLocaleCase {
    const char* name;
    QLocale locale;
};

// Cases print as their names.
void PrintTo(const WalkLocaleCase& c, std::ostream* os) { *os << c.name; }

class SupplyWalkTest : public SectionWalkTest, public ::testing::WithParamInterface<WalkLocaleCase> {};

// Worked out by hand from the sized sections (diameters 200, 250, 280 mm, velocities 4.375, 5.6
// and 8.9286 m/s): the passage coefficients 0.3438 and 0.3556 plus the own sums, then
// Rl + z dynamic pressure per section, summed along the path.
struct ClosedSection {
    int section;
    const char* zetaSum;
    const char* sectionLoss;
    const char* pathLoss;
};

TEST_P(SupplyWalkTest, SecondPassTeesAndClosingGiveTheWorkedOutLosses)
{
    useLocale(GetParam().locale);
    supplyTrunkSized();

    // Section 3 is the trunk's last: a checked tee button has no effect there.
    walkSecondPass({{"1.5", 'p'}, {"0.8", 'p'}, {"2", 'o'}});

    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    EXPECT_EQ(net().sectionTeeKind[3], '\0');
    const ClosedSection trunk[] = {
        {1, "1.8438", "27.9083", "27.9083"},
        {2, "1.1556", "28.9345", "56.8428"},
        {3, "2", "116.01", "172.8528"},
    };
    for (const ClosedSection& c : trunk) {
        SCOPED_TRACE("section " + std::to_string(c.section));
        const SectionRecord& rec = net().sections[c.section];
        EXPECT_EQ(rec.zetaSum, value(c.zetaSum));
        EXPECT_EQ(rec.sectionLoss, value(c.sectionLoss));
        EXPECT_EQ(rec.pathLoss, value(c.pathLoss));
        const int row = c.section + 1;
        EXPECT_EQ(cell(8, row), typed(c.zetaSum));
        EXPECT_EQ(cell(9, row), typed(c.sectionLoss));
        EXPECT_EQ(cell(10, row), typed(c.pathLoss));
        EXPECT_EQ(cell(11, row), "0");
        EXPECT_EQ(cell(12, row), "0 * 0");
        EXPECT_EQ(cell(13, row), QStringLiteral("Листовая сталь")) << "the material every section starts with";
    }
    EXPECT_EQ(ui().networkLossLabel->text(), typed("172.8528"));
    EXPECT_EQ(QString(localeDecimalSeparator()), GetParam().locale.decimalPoint());
    EXPECT_TRUE(cell(8, 2).contains(localeDecimalSeparator())) << cell(8, 2).toStdString();

    // The closed path opens the corrections, the materials and the branches.
    EXPECT_TRUE(ui().branchCalculationAction->isEnabled());
    EXPECT_TRUE(ui().correctionPanel->isEnabled());
    EXPECT_EQ(ui().correctionPanel->color(), PanelColor::ButtonFace);
    EXPECT_TRUE(ui().materialPanel->isEnabled());
    // ... and the walk stands on the path's second section, its tee side checked.
    EXPECT_EQ(net().currentSection, 2);
    EXPECT_EQ(ui().sectionNumberEdit->text(), "2");
    EXPECT_EQ(ui().sectionNumberSpinner->position(), 2);
    EXPECT_TRUE(ui().teePassageButton->isChecked());
    EXPECT_EQ(ui().zetaSumEdit->text(), typed("0.8"));
    EXPECT_EQ(ui().teeZetaEdit->text(), currencyText(net().sections[2].zetaSum - net().sectionOwnZeta[2]));
    EXPECT_EQ(ui().diameterCombo->currentText(), "250");

    // The branch: its rows, its own path sums and the diaphragm; the network total stays the trunk's.
    const QString trunkTotal = ui().networkLossLabel->text();
    setupBranch(2, 4, 2);
    walkFirstPass({{"200", "3"}, {"500", "2.5"}});
    confirmBand("4", nullptr);
    walkSecondPass({{"1", 'p'}, {"0.5", 'o'}});

    // Sized 140 and 200 mm at 3.5714 and 4.375 m/s; the passage on 4 and the side branch on 5,
    // which meets the junction section 2.
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    EXPECT_EQ(net().sectionTeeKind[5], 'o');
    const ClosedSection branch[] = {
        {4, "1.4561", "15.4617", "15.4617"},
        {5, "1.4759", "20.4226", "35.8843"},
    };
    for (const ClosedSection& c : branch) {
        SCOPED_TRACE("section " + std::to_string(c.section));
        const SectionRecord& rec = net().sections[c.section];
        EXPECT_EQ(rec.zetaSum, value(c.zetaSum));
        EXPECT_EQ(rec.pathLoss, value(c.pathLoss));
        const int row = c.section + 2;  // below the branch heading
        EXPECT_EQ(cell(8, row), typed(c.zetaSum));
        EXPECT_EQ(cell(9, row), typed(c.sectionLoss));
        EXPECT_EQ(cell(10, row), typed(c.pathLoss));
    }
    EXPECT_EQ(net().branchLoss[1], value("35.8843"));
    // The bore that would remove the imbalance against the trunk's 27.9083 Pa before section 2.
    EXPECT_EQ(net().diaphragmDiameter[1], value("258.3856"));
    EXPECT_EQ(ui().networkLossLabel->text(), trunkTotal);
    EXPECT_EQ(net().currentSection, 5);
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, SupplyWalkTest,
                         ::testing::Values(WalkLocaleCase{"Russian", QLocale(QLocale::Russian, QLocale::Russia)},
                                           WalkLocaleCase{"C", QLocale::c()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectionWalkTest, RewalkWithoutTeeChangesOnlyTheOwnPart)
{
    setupTrunk(3, 3);
    walkFirstPass({{"500", "5"}, {"1000", "4"}, {"2000", "6"}});
    confirmBand("4", "8");
    walkSecondPass({{"2", 0}, {"1", 'p'}, {"1", 0}});
    const Currency before = net().sections[1].zetaSum;

    // The spinner shows a section without a tee side with neither button checked.
    clickDown(ui().sectionNumberSpinner);
    ASSERT_EQ(net().currentSection, 1);
    ASSERT_FALSE(ui().teeSideBranchButton->isChecked());
    ASSERT_FALSE(ui().teePassageButton->isChecked());
    secondPassStep({"3", 0});

    EXPECT_EQ(net().sections[1].zetaSum, before + Currency::fromInt(1));
    EXPECT_EQ(cell(8, 2), currencyText(before + Currency::fromInt(1)));
    EXPECT_EQ(net().sectionTeeKind[1], '\0');

    // A section with a tee side gets the coefficient again, with the new own sum.
    ASSERT_EQ(net().currentSection, 2);
    ASSERT_TRUE(ui().teePassageButton->isChecked());
    secondPassStep({"2.5", 0});
    // The passage coefficient of 250 mm into 280 mm at twice the flow, 0.3556, plus the new own sum.
    EXPECT_EQ(net().sections[2].zetaSum, value("2.8556"));
    EXPECT_EQ(cell(8, 3), "2,8556");
}

TEST_F(SectionWalkTest, BeyondTheLastSectionInTheFirstPassOnlyRefreshes)
{
    setupTrunk(2, 2);
    walkFirstPass({{"500", "5"}});
    net().sections[9].flow = Currency::fromInt(77);
    selectSection(9);
    typeInto(ui().sectionFlowEdit, "123");
    const QStringList grid = gridTexts();

    click(ui().nextSectionButton);

    EXPECT_EQ(dialogs.messages, QStringList{kNoMoreSections});
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(net().currentSection, 9);
    EXPECT_EQ(gridTexts(), grid);
    EXPECT_EQ(net().sections[9].flow, Currency::fromInt(77));
    // The closing refresh shows what section 9 holds.
    EXPECT_EQ(ui().sectionFlowEdit->text(), "77");
    EXPECT_EQ(ui().sectionLengthEdit->text(), "0");
    EXPECT_FALSE(ui().teePassageButton->isChecked());
    EXPECT_FALSE(ui().teePanel->isEnabled());
    EXPECT_FALSE(ui().teeCheckBox->isChecked());
    EXPECT_TRUE(ui().sectionEntryPanel->isEnabled());
}

struct BadField {
    const char* name;
    bool secondPass;
    const char* flow;    // first pass
    const char* length;  // first pass
    const char* own;     // second pass, on section 1 with the passage marked
    const char* error;
};

// Cases print as their names.
void PrintTo(const BadField& c, std::ostream* os) { *os << c.name; }

class WalkBadNumberTest : public SectionWalkTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(WalkBadNumberTest, StopsTheStepWhereTheTextIsRead)
{
    const BadField& c = GetParam();
    setupTrunk(2, 2);
    if (c.secondPass) {
        walkFirstPass({{"500", "5"}, {"1000", "4"}});
        confirmBand("4", "8");
        const Network before = net();
        secondPassStep({c.own, 'p'});

        EXPECT_EQ(dialogs.errors, QStringList{QString::fromUtf8(c.error)});
        // The tee side is recorded before the own sum is read; the sums are not changed.
        EXPECT_EQ(net().sectionTeeKind[1], 'p');
        EXPECT_EQ(net().sections[1].zetaSum, before.sections[1].zetaSum);
        EXPECT_EQ(net().sectionOwnZeta[1], before.sectionOwnZeta[1]);
        EXPECT_EQ(cell(8, 2), "");
    } else {
        typeInto(ui().sectionFlowEdit, typed(c.flow));
        typeInto(ui().sectionLengthEdit, typed(c.length));
        click(ui().nextSectionButton);

        EXPECT_EQ(dialogs.errors, QStringList{QString::fromUtf8(c.error)});
        // Both are read before either is stored: the grid and the tables are as they were.
        EXPECT_EQ(cell(1, 2), "");
        EXPECT_EQ(cell(2, 2), "");
        EXPECT_EQ(cell(3, 2), "");
        EXPECT_EQ(net().sections[1].flow, Currency{});
        EXPECT_EQ(net().sections[1].length, Currency{});
    }
    EXPECT_EQ(net().currentSection, 1);
    EXPECT_EQ(ui().sectionNumberEdit->text(), "1");
}

INSTANTIATE_TEST_SUITE_P(
    EachField, WalkBadNumberTest,
    ::testing::Values(BadField{"Flow", false, "5o0", "5", nullptr, "Расход участка 1: «5o0» — не число."},
                      BadField{"EmptyFlow", false, "", "5", nullptr, "Расход участка 1: «» — не число."},
                      BadField{"Length", false, "500", "5.5.", nullptr, "Длина участка 1: «5,5,» — не число."},
                      BadField{"MixedSeparators", false, "1.000,5", "5", nullptr, "Расход участка 1: «1,000,5» — не число."},
                      BadField{"OwnSum", true, nullptr, nullptr, "1x5", "Σζ участка 1: «1x5» — не число."},
                      BadField{"EmptyOwnSum", true, nullptr, nullptr, "", "Σζ участка 1: «» — не число."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectionWalkTest, ADivisionByZeroInATeeKeepsOnlyTheTeeSide)
{
    setupTrunk(2, 2);
    // Both sections end up 2000 mm: the side branch's flow ratio 1 / 10^9 rounds to 0, which
    // 0.08 / r divides by.
    walkFirstPass({{"1000000000", "5"}, {"1", "4"}});
    confirmBand("4", "8");
    const Network before = net();

    secondPassStep({"1", 'o'});

    EXPECT_EQ(dialogs.errors, QStringList{"Floating point division by zero"});
    EXPECT_EQ(net().sectionTeeKind[1], 'o');
    EXPECT_EQ(net().sections[1].zetaSum, before.sections[1].zetaSum);
    EXPECT_EQ(net().sectionOwnZeta[1], before.sectionOwnZeta[1]);
    EXPECT_EQ(cell(8, 2), "");
    EXPECT_EQ(net().currentSection, 1);
}

TEST_F(SectionWalkTest, ADivisionByZeroInTheBoreKeepsThePathTotalsButNotTheirCells)
{
    supplyTrunkClosed();
    const QString trunkTotal = ui().networkLossLabel->text();
    // A branch section with so little air that its dynamic pressure rounds to 0.
    setupBranch(1, 4, 2);
    walkFirstPass({{"1", "3"}});
    confirmBand("0.005", nullptr);
    ASSERT_EQ(net().sections[4].dynPressure, Currency{});
    ASSERT_NE(net().sections[4].velocity, Currency{});
    Network expected = net();
    expected.sections[4].zetaSum = Currency::fromInt(1);
    expected.sectionOwnZeta[4] = Currency::fromInt(1);
    pathTotals(expected);

    secondPassStep({"1", 0});

    EXPECT_EQ(dialogs.errors, QStringList{"Floating point division by zero"});
    expectSameTables(net(), expected, 1, 4);
    EXPECT_EQ(cell(8, 6), "1");
    EXPECT_EQ(cell(9, 6), "");
    EXPECT_EQ(cell(12, 6), "");
    EXPECT_EQ(ui().networkLossLabel->text(), trunkTotal);
    EXPECT_FALSE(ui().branchCalculationAction->isEnabled());
    EXPECT_FALSE(ui().correctionPanel->isEnabled());
    EXPECT_EQ(net().currentSection, 4);
}

TEST_F(SectionWalkTest, AOneSectionBranchClosesAtOnceAndThenReportsTheEnd)
{
    chooseExhaust();
    setupTrunk(2, 3);
    walkFirstPass({{"400", "5"}, {"900", "4"}});
    confirmBand("4", "8");
    walkSecondPass({{"1", 'p'}, {"2", 0}});
    setupBranch(1, 3, 2);
    walkFirstPass({{"500", "3"}});
    confirmBand("3", nullptr);

    secondPassStep({"0.5", 'o'});

    // 250 mm at 2.8 m/s meeting 7.875 m/s: the exhaust side branch 0.2444, plus 0.5 of its own.
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    EXPECT_EQ(net().sections[3].zetaSum, value("0.7444"));
    EXPECT_EQ(net().sections[3].pathLoss, value("4.8491"));
    EXPECT_EQ(net().branchLoss[1], value("4.8491"));
    EXPECT_EQ(net().currentSection, 4);
    EXPECT_EQ(cell(12, 5), "0 * 0");
    const Network closed = net();
    const QStringList grid = gridTexts();

    click(ui().nextSectionButton);

    EXPECT_EQ(dialogs.messages, QStringList{kNoMoreSections});
    EXPECT_EQ(net().currentSection, 4);
    EXPECT_EQ(gridTexts(), grid);
    expectSameTables(net(), closed, 1, 4);
}

}  // namespace
}  // namespace norvalis::testing
