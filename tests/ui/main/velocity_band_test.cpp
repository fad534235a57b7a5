// SPDX-License-Identifier: GPL-3.0-or-later
// The velocity band's OK: sizing of the current path, grid columns 4 to 7 and the hand-over to
// the second pass of the walk.

#include "tests/ui/main/calculation_driver.h"

namespace norvalis::testing {
namespace {

class VelocityBandTest : public CalculationTest {
protected:
    // The engine's sizing of the path as it stands, with the band typed.
    Network sizedCopy(double min, double max)
    {
        Network expected = net();
        expected.velocityMin = min;
        expected.velocityMax = max;
        sizePath(expected);
        return expected;
    }

    void expectSizedRow(int row, const SectionRecord& rec)
    {
        EXPECT_EQ(cell(4, row), currencyText(rec.diameter));
        EXPECT_EQ(cell(5, row), currencyText(rec.velocity));
        EXPECT_EQ(cell(6, row), currencyText(rec.specLoss));
        EXPECT_EQ(cell(7, row), currencyText(rec.dynPressure));
    }
};

TEST_F(VelocityBandTest, SizesTheTrunkWritesColumns4To7AndOpensTheSecondPass)
{
    setupTrunk(3, 5);
    walkFirstPass({{"500", "5"}, {"1000", "4.50"}, {"2000", "6"}});
    const Network expected = sizedCopy(4, 8);

    confirmBand("4", "8");

    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    EXPECT_DOUBLE_EQ(net().velocityMin, 4.0);
    EXPECT_DOUBLE_EQ(net().velocityMax, 8.0);
    expectSameTables(net(), expected, 1, 3);
    for (int s = 1; s <= 3; ++s)
        expectSizedRow(s + 1, expected.sections[s]);
    // The band 4..8 m/s picks 200, 250 and 280 mm for 500, 1000 and 2000 m3/h.
    EXPECT_EQ(cell(4, 2), "200");
    EXPECT_EQ(cell(4, 3), "250");
    EXPECT_EQ(cell(4, 4), "280");
    // The flows and lengths stay as the walk stored them.
    EXPECT_EQ(cell(3, 3), "4,5");

    EXPECT_TRUE(ui().zetaSumPanel->isEnabled());
    EXPECT_EQ(ui().zetaSumPanel->color(), PanelColor::ButtonFace);
    EXPECT_TRUE(ui().sectionEntryPanel->isEnabled());
    EXPECT_EQ(ui().sectionEntryPanel->color(), PanelColor::ButtonFace);
    EXPECT_FALSE(ui().sectionFlowEdit->isEnabled());
    EXPECT_FALSE(ui().sectionLengthEdit->isEnabled());
    EXPECT_FALSE(ui().velocityBandPanel->isEnabled());
    EXPECT_EQ(ui().velocityBandPanel->color(), PanelColor::Grey);

    // The walk starts again on the path's first section, shown in the editor.
    EXPECT_EQ(ui().sectionNumberSpinner->position(), 1);
    EXPECT_EQ(net().currentSection, 1);
    EXPECT_EQ(ui().sectionNumberEdit->text(), "1");
    EXPECT_EQ(ui().sectionFlowEdit->text(), "500");
    EXPECT_EQ(ui().sectionLengthEdit->text(), "5");
    EXPECT_EQ(ui().diameterCombo->currentText(), "200");
    EXPECT_EQ(ui().velocityEdit->text(), currencyText(expected.sections[1].velocity));
    EXPECT_EQ(ui().teeZetaEdit->text(), "0");
    EXPECT_EQ(ui().zetaSumEdit->text(), "0");
    EXPECT_EQ(ui().additionalResistanceEdit->text(), "0");
    EXPECT_FALSE(ui().teeSideBranchButton->isChecked());
    EXPECT_FALSE(ui().teePassageButton->isChecked());
}

TEST_F(VelocityBandTest, SizesABranchInItsOwnRowsUpToTheJunctionVelocity)
{
    supplyTrunkClosed();
    setupBranch(2, 4, 2);
    walkFirstPass({{"200", "3"}, {"500", "2.5"}});
    // The set-up put the junction's velocity into MAX; MIN keeps what was typed for the trunk.
    ASSERT_EQ(ui().maxVelocityEdit->text(), currencyText(net().sections[2].velocity));
    const double max = static_cast<double>(net().sections[2].velocity.value());
    const Network expected = sizedCopy(4, max);

    click(ui().sizeDiametersButton);

    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    expectSameTables(net(), expected, 1, 5);
    // Branch 1's sections 4 and 5 stand in rows 6 and 7, under its heading in row 5.
    expectSizedRow(6, expected.sections[4]);
    expectSizedRow(7, expected.sections[5]);
    EXPECT_EQ(cell(5, 5), "Ветка №1");
    EXPECT_EQ(cell(4, 5), "");
    // The trunk's rows keep their sizes.
    EXPECT_EQ(cell(4, 4), "280");
    EXPECT_EQ(net().currentSection, 4);
    EXPECT_EQ(ui().sectionNumberEdit->text(), "4");
    EXPECT_EQ(ui().sectionFlowEdit->text(), "200");
}

struct BadBand {
    const char* name;
    const char* min;
    const char* max;
    const char* error;
    double storedMin;  // what velocityMin holds afterwards; the old value was 1
    bool refused = false;  // said in a plain box: the numbers read, their values refused
};

// Cases print as their names.
void PrintTo(const BadBand& c, std::ostream* os) { *os << c.name; }

class VelocityBandBadNumberTest : public VelocityBandTest, public ::testing::WithParamInterface<BadBand> {};

TEST_P(VelocityBandBadNumberTest, StopsBeforeSizingAndKeepsTheBandOpen)
{
    const BadBand& c = GetParam();
    setupTrunk(2, 2);
    walkFirstPass({{"500", "5"}, {"1000", "4"}});
    net().velocityMin = 1;
    net().velocityMax = 2;

    confirmBand(c.min, c.max);

    EXPECT_EQ(c.refused ? dialogs.messages : dialogs.errors, QStringList{QString::fromUtf8(c.error)});
    EXPECT_TRUE((c.refused ? dialogs.errors : dialogs.messages).isEmpty());
    EXPECT_DOUBLE_EQ(net().velocityMin, c.storedMin);
    EXPECT_DOUBLE_EQ(net().velocityMax, 2.0);
    EXPECT_EQ(net().sections[1].diameter, Currency{});
    EXPECT_EQ(cell(4, 2), "");
    EXPECT_TRUE(ui().velocityBandPanel->isEnabled());
    EXPECT_FALSE(ui().zetaSumPanel->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    EachField, VelocityBandBadNumberTest,
    ::testing::Values(BadBand{"Minimum", "4x", "8", "Скорость MIN: «4x» — не число.", 1.0},
                      BadBand{"EmptyMinimum", "", "8", "Скорость MIN: «» — не число.", 1.0},
                      // Both are read before either is stored.
                      BadBand{"Maximum", "3", "8.5.1", "Скорость MAX: «8,5,1» — не число.", 1.0},
                      BadBand{"Inverted", "7", "3", "Скорость MIN: «7» больше скорости MAX «3» — MIN допускается не больше MAX.", 1.0, true},
                      BadBand{"ZeroMinimum", "0", "8", "Скорость MIN: «0» — нужно число больше нуля.", 1.0, true},
                      BadBand{"NegativeMinimum", "-4", "8", "Скорость MIN: «-4» — нужно число больше нуля.", 1.0, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct FaultInSizing {
    const char* name;
    const char* secondFlow;
    const char* min;
    const char* error;
    int rowsSized;  // rows whose cells the sizing wrote before it stopped
};

// Cases print as their names.
void PrintTo(const FaultInSizing& c, std::ostream* os) { *os << c.name; }

class VelocityBandFaultTest : public VelocityBandTest, public ::testing::WithParamInterface<FaultInSizing> {};

TEST_P(VelocityBandFaultTest, KeepsTheSectionsSizedBeforeTheFaultAndThePanels)
{
    const FaultInSizing& c = GetParam();
    setupTrunk(2, 2);
    walkFirstPass({{"500", "5"}, {"1000", "4"}});
    // A zero flow is refused as typed; a file saved before that was refused may still hold one.
    net().sections[2].flow = Currency::fromValue(std::stold(c.secondFlow));

    confirmBand(c.min, "8");

    EXPECT_EQ(dialogs.errors, QStringList{QString::fromUtf8(c.error)});
    for (int row = 2; row <= 3; ++row)
        EXPECT_EQ(cell(4, row).isEmpty(), row - 1 > c.rowsSized) << "row " << row;
    // The hand-over did not happen.
    EXPECT_TRUE(ui().velocityBandPanel->isEnabled());
    EXPECT_FALSE(ui().zetaSumPanel->isEnabled());
    EXPECT_FALSE(ui().sectionEntryPanel->isEnabled());
    // The flow field keeps its own flag: the next click is still a first-pass step.
    EXPECT_TRUE(ui().sectionFlowEdit->isEnabledTo(ui().sectionEntryPanel));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, VelocityBandFaultTest,
    ::testing::Values(// A section without air has no Reynolds number to divide by.
                      FaultInSizing{"ZeroFlowInSecondSection", "0", "4", "Floating point division by zero", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VelocityBandTest, PointSeparatorInTheCLocale)
{
    useLocale(QLocale::c());
    setupTrunk(2, 2);
    walkFirstPass({{"400", "5"}, {"1000", "4"}});
    const Network expected = sizedCopy(3.5, 7.25);

    confirmBand("3.5", "7.25");

    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    expectSameTables(net(), expected, 1, 2);
    expectSizedRow(2, expected.sections[1]);
    expectSizedRow(3, expected.sections[2]);
    // 400 m3/h at 3.5 m/s has the estimate 200 mm exactly; 200 mm is chosen at 3.5 m/s.
    EXPECT_EQ(cell(4, 2), "200");
    EXPECT_EQ(cell(5, 2), "3.5");
    EXPECT_TRUE(cell(6, 3).contains('.')) << cell(6, 3).toStdString();
}

}  // namespace
}  // namespace norvalis::testing
