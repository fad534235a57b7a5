// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace norvalis {
namespace {

using testing::C;

// One row for teeZeta: the tee side, the network kind, and the text of three values for section 1
// and for section 2. The expected coefficient is left empty in rows that must fault.
struct TeeCase {
    const char* name;
    // The rows use 'o' for the branch cases and 'p' for the passage cases.
    char side;
    NetworkKind kind;
    // Section s and the section c that follows it: diameter, flow, velocity.
    const char* ds;
    const char* ls;
    const char* vs;
    const char* dc;
    const char* lc;
    const char* vc;
    const char* zeta;
};

// A trunk whose section 1 meets section 2 at its tee.
Network twoSections(const TeeCase& c)
{
    // In trunk mode section 2 follows section 1, so it becomes the partner that teeZeta reads.
    // Only diameter, flow and velocity are set.
    Network net = testing::trunkNetwork(2);
    net.sections[1].diameter = C(c.ds);
    net.sections[1].flow = C(c.ls);
    net.sections[1].velocity = C(c.vs);
    net.sections[2].diameter = C(c.dc);
    net.sections[2].flow = C(c.lc);
    net.sections[2].velocity = C(c.vc);
    return net;
}

class TeeZetaRows : public ::testing::TestWithParam<TeeCase> {};

TEST_P(TeeZetaRows, GivesTheCoefficientToFourDecimals)
{
    const TeeCase& c = GetParam();
    const Network net = twoSections(c);
    // Equality on Currency is exact, so the coefficient must match to the fourth decimal.
    EXPECT_EQ(teeZeta(net, 1, c.side, c.kind), C(c.zeta));
}

constexpr NetworkKind S = NetworkKind::Supply;
constexpr NetworkKind E = NetworkKind::Exhaust;

// The rows show what each case reads. A supply branch uses r = Lc·ds² / (Ls·dc²); for example
// 1000·100² / (200·200²) = 0.05. An exhaust branch reads only the two velocities. Both passages
// read flows, and the supply passage also reads the diameters. Each ratio is rounded to four
// decimals before it enters the formula.
INSTANTIATE_TEST_SUITE_P(
    Rows, TeeZetaRows,
    ::testing::Values(
        TeeCase{"SupplyBranch", 'o', S, "200", "1000", "0", "250", "2500", "0", "1.51"},
        TeeCase{"SupplyBranchEqual", 'o', S, "250", "1500", "0", "250", "1500", "0", "0.67"},
        // r = 1.36533.. used as 1.3653: 1.0988, where the unrounded ratio gives 1.0989.
        TeeCase{"SupplyBranchRatioRounded", 'o', S, "160", "300", "0", "250", "1000", "0", "1.0988"},
        // Velocities are not read: r comes from flows and diameters.
        TeeCase{"SupplyBranchIgnoresVelocity", 'o', S, "200", "1000", "9", "250", "2500", "1", "1.51"},
        // r = 0.05, below about 0.089: a negative coefficient, not refused.
        TeeCase{"SupplyBranchNegative", 'o', S, "100", "1000", "0", "200", "200", "0", "-0.66"},
        TeeCase{"ExhaustBranch", 'o', E, "0", "0", "5", "0", "0", "8", "0.7416"},
        TeeCase{"ExhaustBranchEqual", 'o', E, "0", "0", "5", "0", "0", "5", "3.3"},
        // r = 0.95238.. used as 0.9524: 3.9148, where the unrounded ratio gives 3.9151.
        TeeCase{"ExhaustBranchRatioRounded", 'o', E, "0", "0", "2.1", "0", "0", "2", "3.9148"},
        TeeCase{"SupplyPassageEqualAreas", 'p', S, "250", "1500", "0", "250", "2500", "0", "0.2333"},
        TeeCase{"SupplyPassage", 'p', S, "200", "1500", "0", "250", "2500", "0", "0.2756"},
        // b = 3.8333.. used as 3.8333: 1.2773, where the unrounded ratio gives 1.2774.
        TeeCase{"SupplyPassageRatioRounded", 'p', S, "160", "600", "0", "250", "2900", "0", "1.2773"},
        // q = (2500 - 1500) / 2500 = 0.4 joins from the side: (0.62 - 0.16) / 0.36.
        TeeCase{"ExhaustPassage", 'p', E, "0", "1500", "0", "0", "2500", "0", "1.2778"},
        // A tenth joins from the side: (0.155 - 0.01) / 0.81 = 0.17901..
        TeeCase{"ExhaustPassageTenthFromTheSide", 'p', E, "0", "900", "0", "0", "1000", "0", "0.179"},
        // Nothing joins: a straight duct.
        TeeCase{"ExhaustPassageWholeFlow", 'p', E, "0", "1500", "0", "0", "1500", "0", "0"}),
    [](const ::testing::TestParamInfo<TeeCase>& info) { return std::string(info.param.name); });

// Each case comes with the message text its fault must carry.
class TeeZetaFaults : public ::testing::TestWithParam<std::pair<TeeCase, const char*>> {};

TEST_P(TeeZetaFaults, ZeroDivisorStopsWithTheFloatingPointReport)
{
    const Network net = twoSections(GetParam().first);
    // A normal return reaches FAIL, which ends the test as a failure. An exception of any other
    // type leaves the test and fails it too.
    try {
        teeZeta(net, 1, GetParam().first.side, GetParam().first.kind);
        FAIL() << "no fault";
    } catch (const FloatingPointFault& fault) {
        EXPECT_STREQ(fault.what(), GetParam().second);
    }
}

// A zero divisor under a non-zero numerator gives the first message. Zero over zero, as when both
// flows are 0, gives the second.
constexpr const char* kZero = "Floating point division by zero";
constexpr const char* kInvalid = "Invalid floating point operation";

INSTANTIATE_TEST_SUITE_P(
    Divisors, TeeZetaFaults,
    ::testing::Values(
        std::pair{TeeCase{"SupplyBranchNoFlow", 'o', S, "200", "0", "0", "250", "2500", "0", ""}, kZero},
        std::pair{TeeCase{"SupplyBranchNoNextDiameter", 'o', S, "200", "1000", "0", "0", "2500", "0", ""}, kZero},
        std::pair{TeeCase{"SupplyBranchNoFlows", 'o', S, "200", "0", "0", "250", "0", "0", ""}, kInvalid},
        // r = 0.0000025 rounds to 0.
        std::pair{TeeCase{"SupplyBranchRatioRoundsToZero", 'o', S, "100", "10000", "0", "2000", "1", "0", ""}, kZero},
        std::pair{TeeCase{"ExhaustBranchNoVelocity", 'o', E, "0", "0", "0", "0", "0", "8", ""}, kZero},
        std::pair{TeeCase{"ExhaustBranchNextStill", 'o', E, "0", "0", "5", "0", "0", "0", ""}, kZero},
        std::pair{TeeCase{"ExhaustBranchBothStill", 'o', E, "0", "0", "0", "0", "0", "0", ""}, kInvalid},
        std::pair{TeeCase{"SupplyPassageNoNextDiameter", 'p', S, "200", "1500", "0", "0", "2500", "0", ""}, kZero},
        std::pair{TeeCase{"SupplyPassageNoFlow", 'p', S, "200", "0", "0", "250", "2500", "0", ""}, kZero},
        std::pair{TeeCase{"ExhaustPassageNoNextFlow", 'p', E, "0", "1500", "0", "0", "0", "0", ""}, kZero},
        // Nothing passes (q = 1): 0.55 / 0.
        std::pair{TeeCase{"ExhaustPassageNothingPasses", 'p', E, "0", "0", "0", "0", "1500", "0", ""}, kZero},
        std::pair{TeeCase{"ExhaustPassageNoFlows", 'p', E, "0", "0", "0", "0", "0", "0", ""}, kInvalid}),
    [](const ::testing::TestParamInfo<std::pair<TeeCase, const char*>>& info) {
        // The row names serve as test names, so each must be unique and made of letters only.
        return std::string(info.param.first.name);
    });

// Trunk 1..3, branch 1 of sections 4..5 joining at section 2.
Network trunkAndBranch()
{
    // The branch's last section is 4 + 2 − 1 = 5. Both the branch's next section and the junction
    // are section 2.
    Network net = testing::trunkNetwork(3);
    net.calcMode = kBranchMode;
    net.currentBranch = 1;
    net.branchFirstSection[1] = 4;
    net.branchSectionCount[1] = 2;
    net.branchNextSection[1] = 2;
    net.junctionSection = 2;
    net.lastSection = 5;
    return net;
}

TEST(followingSection, IsTheJunctionOnlyForTheCurrentBranchsLastSection)
{
    Network net = trunkAndBranch();
    EXPECT_EQ(followingSection(net, 4), 5);
    // Section 5 ends the current branch, so it leads to the junction, section 2, rather than to 6.
    EXPECT_EQ(followingSection(net, 5), 2);
    net.calcMode = kTrunkMode;
    net.currentBranch = 0;
    net.lastSection = 3;
    EXPECT_EQ(followingSection(net, 1), 2);
    EXPECT_EQ(followingSection(net, 3), 4);  // the trunk's count stays 0, so no junction
}

TEST(teeZeta, LastSectionOfABranchMeetsTheJunctionNotTheNextNumber)
{
    Network net = trunkAndBranch();
    // Section 5 as in the supply branch example, the junction section 2 as its partner;
    // section 6 would give another coefficient.
    net.sections[5].diameter = C("200");
    net.sections[5].flow = C("1000");
    net.sections[5].velocity = C("5");
    net.sections[2].diameter = C("250");
    net.sections[2].flow = C("2500");
    net.sections[2].velocity = C("8");
    net.sections[6].diameter = C("200");
    net.sections[6].flow = C("1000");
    net.sections[6].velocity = C("5");
    // The values match the SupplyBranch and ExhaustBranch rows, with section 2 in section 2's
    // place. This shows the junction was read and section 6 was not.
    EXPECT_EQ(teeZeta(net, 5, 'o', NetworkKind::Supply), C("1.51"));
    EXPECT_EQ(teeZeta(net, 5, 'o', NetworkKind::Exhaust), C("0.7416"));
    net.sections[2].flow = C("2500");
    net.sections[5].flow = C("1500");
    // Flows 1500 and 2500 give q = 0.4, the ExhaustPassage row.
    EXPECT_EQ(teeZeta(net, 5, 'p', NetworkKind::Exhaust), C("1.2778"));
}

TEST(teeZeta, ExhaustPassageInTrunkModeAlwaysMeetsTheNextNumber)
{
    // Branch 1's numbers still stand while the trunk is being calculated.
    Network net = trunkAndBranch();
    net.calcMode = kTrunkMode;
    net.sections[5].flow = C("1500");
    net.sections[5].diameter = C("200");
    net.sections[6].flow = C("2500");
    net.sections[2].flow = C("3000");
    net.sections[2].diameter = C("250");
    // The exhaust passage takes the flow of section 6, 2500. The supply passage still takes the
    // junction: 200 and 1500 against 250 and 3000.
    EXPECT_EQ(teeZeta(net, 5, 'p', NetworkKind::Exhaust), C("1.2778"));  // with section 6
    EXPECT_EQ(teeZeta(net, 5, 'p', NetworkKind::Supply), C("0.3438"));   // with the junction 2
}

TEST(teeZeta, NoTeeSideIsAProgrammingError)
{
    const Network net = testing::trunkNetwork(2);
    // 'n' and the zero character are the reset and start-up values of a section's tee side.
    EXPECT_THROW(teeZeta(net, 1, 'n', NetworkKind::Supply), std::invalid_argument);
    EXPECT_THROW(teeZeta(net, 1, '\0', NetworkKind::Exhaust), std::invalid_argument);
}

}  // namespace
}  // namespace norvalis
