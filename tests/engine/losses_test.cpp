// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace norvalis {
namespace {

using testing::C;

struct LossCase {
    const char* len;
    const char* specLoss;
    const char* dynPressure;
    const char* zetaSum;
    const char* sectionLoss;
};

class SectionLossRounding : public ::testing::TestWithParam<LossCase> {};

TEST_P(SectionLossRounding, ExactProductsSummedAndRoundedOnce)
{
    const LossCase& c = GetParam();
    Network net = testing::trunkNetwork(1);
    SectionRecord& sec = net.Sections[1];
    sec.Len = C(c.len);
    sec.SpecLoss = C(c.specLoss);
    sec.DynPressure = C(c.dynPressure);
    sec.ZetaSum = C(c.zetaSum);
    sec.ExtraLoss = C("1000");  // not part of the path totals
    PathTotals(net);
    EXPECT_EQ(sec.SectionLoss, C(c.sectionLoss));
    // A path of one section: its cumulative loss and the path's total are its own loss.
    EXPECT_EQ(sec.PathLoss, C(c.sectionLoss));
    EXPECT_EQ(net.BranchLoss[0], C(c.sectionLoss));
}

INSTANTIATE_TEST_SUITE_P(Cases, SectionLossRounding,
                         ::testing::Values(LossCase{"1.5", "0.0001", "7", "0", "0.0002"},   // 0.00015
                                           LossCase{"2.5", "0.0001", "7", "0", "0.0002"},   // 0.00025
                                           LossCase{"3.5", "0.0001", "7", "0", "0.0004"},
                                           // 0.00005 + 0.00005: rounding each would give 0.
                                           LossCase{"0.5", "0.0001", "0.5", "0.0001", "0.0001"},
                                           LossCase{"10", "1.1673", "11.6758", "1.5438", "29.6981"},
                                           // A negative tee coefficient lowers the loss.
                                           LossCase{"4", "0.9178", "10.4961", "-0.66", "-3.2562"}));

TEST(PathTotals, ChainsTheCurrentBranchFromItsOwnFirstSection)
{
    Network net = testing::trunkNetwork(3);
    net.CalcMode = kBranchMode;
    net.CurrentBranch = 1;
    net.BranchFirstSection[1] = 4;
    net.BranchSectionCount[1] = 2;
    net.LastSection = 5;
    net.Sections[3].PathLoss = C("167.5628");
    net.BranchLoss[0] = C("167.5628");
    const struct {
        const char *len, *specLoss, *dyn, *zeta;
    } rows[] = {{"6", "0.7875", "6.4063", "0.6438"}, {"4", "0.9178", "10.4961", "3.7052"}};
    for (int i = 0; i < 2; ++i) {
        SectionRecord& sec = net.Sections[4 + i];
        sec.Len = C(rows[i].len);
        sec.SpecLoss = C(rows[i].specLoss);
        sec.DynPressure = C(rows[i].dyn);
        sec.ZetaSum = C(rows[i].zeta);
    }
    PathTotals(net);
    EXPECT_EQ(net.Sections[4].SectionLoss, C("8.8494"));  // 4.725 + 4.12437594
    EXPECT_EQ(net.Sections[4].PathLoss, C("8.8494"));
    EXPECT_EQ(net.Sections[5].SectionLoss, C("42.5613"));  // 3.6712 + 38.89015572
    EXPECT_EQ(net.Sections[5].PathLoss, C("51.4107"));
    EXPECT_EQ(net.BranchLoss[1], C("51.4107"));
    EXPECT_EQ(net.BranchLoss[0], C("167.5628"));
    EXPECT_EQ(net.Sections[3].PathLoss, C("167.5628"));
}

TEST(PathTotals, EmptyPathWritesNothing)
{
    Network net = testing::trunkNetwork(0);
    net.BranchLoss[0] = C("5");
    PathTotals(net);
    EXPECT_EQ(net.BranchLoss[0], C("5"));
}

struct BoreCase {
    const char* name;
    const char* branchLoss;  // against 100 Pa of the trunk and 10 Pa of dynamic pressure
    const char* diameter;
    const char* bore;
};

class DiaphragmBoreExamples : public ::testing::TestWithParam<BoreCase> {};

// Branch 1 of section 4 joining the trunk at section 3; the trunk has lost 100 Pa up to section 2.
Network branchToBore(const char* branchLoss, const char* diameter)
{
    Network net = testing::trunkNetwork(3);
    net.CalcMode = kBranchMode;
    net.CurrentBranch = 1;
    net.BranchFirstSection[1] = 4;
    net.BranchSectionCount[1] = 1;
    net.BranchNextSection[1] = 3;
    net.JunctionSection = 3;
    net.LastSection = 4;
    net.Sections[2].PathLoss = C("100");
    net.Sections[4].DynPressure = C("10");
    net.Sections[4].Diameter = C(diameter);
    net.Sections[4].PathLoss = C(branchLoss);
    return net;
}

TEST_P(DiaphragmBoreExamples, TurnsTheResidualPressureIntoABore)
{
    Network net = branchToBore(GetParam().branchLoss, GetParam().diameter);
    net.DiaphragmDiameter[0] = C("1");
    DiaphragmBore(net);
    EXPECT_EQ(net.DiaphragmDiameter[1], C(GetParam().bore));
    EXPECT_EQ(net.DiaphragmDiameter[0], C("1"));
}

INSTANTIATE_TEST_SUITE_P(Examples, DiaphragmBoreExamples,
                         ::testing::Values(BoreCase{"Balanced", "100", "200", "195.5538"},            // zeta 0
                                           BoreCase{"OneDynamicPressure", "90", "200", "166.8579"},   // zeta 1
                                           BoreCase{"TwoDynamicPressures", "80", "315", "243.9966"},  // zeta 2
                                           // zeta -1: the branch loses more, the bore exceeds the duct.
                                           BoreCase{"BranchLosesMore", "110", "200", "311.0941"}),
                         [](const ::testing::TestParamInfo<BoreCase>& info) { return std::string(info.param.name); });

TEST(DiaphragmBore, TrunkModeLeavesTheBoreAlone)
{
    Network net = branchToBore("90", "200");
    net.CalcMode = kTrunkMode;
    net.DiaphragmDiameter[1] = C("42");
    DiaphragmBore(net);
    EXPECT_EQ(net.DiaphragmDiameter[1], C("42"));
}

TEST(DiaphragmBore, JunctionAtSectionOneTakesTheMissingLossAsZero)
{
    for (int junction : {1, 43}) {
        Network net = branchToBore("100", "200");
        net.JunctionSection = junction;
        // Residual 0 - 100 Pa = -10 dynamic pressures.
        DiaphragmBore(net);
        EXPECT_EQ(net.DiaphragmDiameter[1], C("15267.8139")) << "junction " << junction;
    }
}

TEST(DiaphragmBore, ZeroDynamicPressureStopsKeepingTheFormerBore)
{
    const struct {
        const char* branchLoss;
        const char* message;
    } cases[] = {{"90", "Floating point division by zero"}, {"100", "Invalid floating point operation"}};
    for (const auto& c : cases) {
        Network net = branchToBore(c.branchLoss, "200");
        net.Sections[4].DynPressure = Currency{};
        net.DiaphragmDiameter[1] = C("150");
        try {
            DiaphragmBore(net);
            ADD_FAILURE() << "no fault";
        } catch (const FloatingPointFault& fault) {
            EXPECT_STREQ(fault.what(), c.message);
        }
        EXPECT_EQ(net.DiaphragmDiameter[1], C("150"));
    }
}

}  // namespace
}  // namespace norvalis
