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
    // The one-section path is sections[1]; section numbers start at 1.
    Network net = testing::trunkNetwork(1);
    SectionRecord& sec = net.sections[1];
    sec.length = C(c.len);
    sec.specLoss = C(c.specLoss);
    sec.dynPressure = C(c.dynPressure);
    sec.zetaSum = C(c.zetaSum);
    // If pathTotals added extraLoss, every expected value would be off by 1000.
    sec.extraLoss = C("1000");  // not part of the path totals
    // sectionLoss is length·specLoss + dynPressure·zetaSum, rounded once to four decimals; for
    // example 10·1.1673 + 11.6758·1.5438 = 11.673 + 18.02510… = 29.6981.
    pathTotals(net);
    EXPECT_EQ(sec.sectionLoss, C(c.sectionLoss));
    // A path of one section: its cumulative loss and the path's total are its own loss.
    EXPECT_EQ(sec.pathLoss, C(c.sectionLoss));
    EXPECT_EQ(net.branchLoss[0], C(c.sectionLoss));
}

// The first three cases show ties going to even at the fourth decimal: 0.00015 and 0.00025 both
// give 0.0002, while 0.00035 gives 0.0004.
INSTANTIATE_TEST_SUITE_P(Cases, SectionLossRounding,
                         ::testing::Values(LossCase{"1.5", "0.0001", "7", "0", "0.0002"},   // 0.00015
                                           LossCase{"2.5", "0.0001", "7", "0", "0.0002"},   // 0.00025
                                           LossCase{"3.5", "0.0001", "7", "0", "0.0004"},
                                           // 0.00005 + 0.00005: rounding each would give 0.
                                           LossCase{"0.5", "0.0001", "0.5", "0.0001", "0.0001"},
                                           LossCase{"10", "1.1673", "11.6758", "1.5438", "29.6981"},
                                           // A negative tee coefficient lowers the loss.
                                           LossCase{"4", "0.9178", "10.4961", "-0.66", "-3.2562"}));

// In branch mode the path runs from branchFirstSection[1] for branchSectionCount[1] sections, here
// 4 and 5, and accumulates from zero rather than from the trunk's 167.5628.
TEST(pathTotals, ChainsTheCurrentBranchFromItsOwnFirstSection)
{
    Network net = testing::trunkNetwork(3);
    net.calcMode = kBranchMode;
    net.currentBranch = 1;
    net.branchFirstSection[1] = 4;
    net.branchSectionCount[1] = 2;
    net.lastSection = 5;
    net.sections[3].pathLoss = C("167.5628");
    net.branchLoss[0] = C("167.5628");
    const struct {
        const char *len, *specLoss, *dyn, *zeta;
    } rows[] = {{"6", "0.7875", "6.4063", "0.6438"}, {"4", "0.9178", "10.4961", "3.7052"}};
    for (int i = 0; i < 2; ++i) {
        SectionRecord& sec = net.sections[4 + i];
        sec.length = C(rows[i].len);
        sec.specLoss = C(rows[i].specLoss);
        sec.dynPressure = C(rows[i].dyn);
        sec.zetaSum = C(rows[i].zeta);
    }
    pathTotals(net);
    EXPECT_EQ(net.sections[4].sectionLoss, C("8.8494"));  // 4.725 + 4.12437594
    EXPECT_EQ(net.sections[4].pathLoss, C("8.8494"));
    EXPECT_EQ(net.sections[5].sectionLoss, C("42.5613"));  // 3.6712 + 38.89015572
    // Section 5's cumulative loss adds its own loss to section 4's: 8.8494 + 42.5613 = 51.4107.
    EXPECT_EQ(net.sections[5].pathLoss, C("51.4107"));
    EXPECT_EQ(net.branchLoss[1], C("51.4107"));
    // The trunk's total and its sections' cumulative losses stay as they were while a branch is
    // totalled.
    EXPECT_EQ(net.branchLoss[0], C("167.5628"));
    EXPECT_EQ(net.sections[3].pathLoss, C("167.5628"));
}

// With no sections on the path, branchLoss[0] keeps its earlier 5 rather than being reset to zero.
TEST(pathTotals, EmptyPathWritesNothing)
{
    Network net = testing::trunkNetwork(0);
    net.branchLoss[0] = C("5");
    pathTotals(net);
    EXPECT_EQ(net.branchLoss[0], C("5"));
}

// The name becomes the gtest parameter name, so it must be a valid identifier and unique among the
// cases.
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
    net.calcMode = kBranchMode;
    net.currentBranch = 1;
    net.branchFirstSection[1] = 4;
    net.branchSectionCount[1] = 1;
    net.branchNextSection[1] = 3;
    net.junctionSection = 3;
    net.lastSection = 4;
    // The pressure available to the branch is the trunk's cumulative loss at the section before
    // the junction, section 2. The residual in dynamic pressures is (100 − branch loss) / 10; for
    // example, 90 gives 1.
    net.sections[2].pathLoss = C("100");
    net.sections[4].dynPressure = C("10");
    net.sections[4].diameter = C(diameter);
    net.sections[4].pathLoss = C(branchLoss);
    return net;
}

TEST_P(DiaphragmBoreExamples, TurnsTheResidualPressureIntoABore)
{
    Network net = branchToBore(GetParam().branchLoss, GetParam().diameter);
    // A marker in entry 0 checks that only branch 1's entry, the current branch, is written.
    net.diaphragmDiameter[0] = C("1");
    diaphragmBore(net);
    EXPECT_EQ(net.diaphragmDiameter[1], C(GetParam().bore));
    EXPECT_EQ(net.diaphragmDiameter[0], C("1"));
}

INSTANTIATE_TEST_SUITE_P(Examples, DiaphragmBoreExamples,
                         ::testing::Values(BoreCase{"Balanced", "100", "200", "195.5538"},            // zeta 0
                                           BoreCase{"OneDynamicPressure", "90", "200", "166.8579"},   // zeta 1
                                           BoreCase{"TwoDynamicPressures", "80", "315", "243.9966"},  // zeta 2
                                           // zeta -1: the branch loses more, the bore exceeds the duct.
                                           BoreCase{"BranchLosesMore", "110", "200", "311.0941"}),
                         [](const ::testing::TestParamInfo<BoreCase>& info) { return std::string(info.param.name); });

// In trunk mode diaphragmBore computes nothing, and the preset 42 must survive.
TEST(diaphragmBore, TrunkModeLeavesTheBoreAlone)
{
    Network net = branchToBore("90", "200");
    net.calcMode = kTrunkMode;
    net.diaphragmDiameter[1] = C("42");
    diaphragmBore(net);
    EXPECT_EQ(net.diaphragmDiameter[1], C("42"));
}

TEST(diaphragmBore, JunctionAtSectionOneTakesTheMissingLossAsZero)
{
    // Both junctions are expected to give the same bore as a trunk loss of zero: (0 − 100) / 10 =
    // −10 dynamic pressures.
    for (int junction : {1, 43}) {
        Network net = branchToBore("100", "200");
        net.junctionSection = junction;
        // Residual 0 - 100 Pa = -10 dynamic pressures.
        diaphragmBore(net);
        EXPECT_EQ(net.diaphragmDiameter[1], C("15267.8139")) << "junction " << junction;
    }
}

// With zero dynamic pressure, a residual of 10 Pa divides by zero and a residual of 0 Pa gives
// 0/0. Each case must raise FloatingPointFault with its own text and leave the former bore of 150
// in place, so the bore is stored only after the computation succeeds.
TEST(diaphragmBore, ZeroDynamicPressureStopsKeepingTheFormerBore)
{
    const struct {
        const char* branchLoss;
        const char* message;
    } cases[] = {{"90", "Floating point division by zero"}, {"100", "Invalid floating point operation"}};
    for (const auto& c : cases) {
        Network net = branchToBore(c.branchLoss, "200");
        net.sections[4].dynPressure = Currency{};
        net.diaphragmDiameter[1] = C("150");
        try {
            diaphragmBore(net);
            // ADD_FAILURE rather than FAIL, so the check that the bore stayed 150 still runs for
            // this case.
            ADD_FAILURE() << "no fault";
        } catch (const FloatingPointFault& fault) {
            EXPECT_STREQ(fault.what(), c.message);
        }
        EXPECT_EQ(net.diaphragmDiameter[1], C("150"));
    }
}

}  // namespace
}  // namespace norvalis
