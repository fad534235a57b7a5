// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/system_summary.h"
#include "tests/engine/closed_network.h"

namespace norvalis {
namespace system_summary_test {

// The trunk (sections 1, 2) at the fan carries 1500 m³/h with a path loss of 45 Pa; branch 1
// (section 3, 30 Pa) joins section 2, so it is weighed against section 1's path loss of 20 Pa:
// +50 %. Through it to the fan the loss is 30 + (45 − 20) = 55 Pa, heavier than the trunk.
TEST(SystemSummary, TakesTheFlowAtTheFanAndTheDutyOverTheHeaviestPath)
{
    const SystemSummary summary = systemSummary(testing::closedNetwork());
    EXPECT_EQ(summary.totalFlow, Currency::fromInt(1500));
    EXPECT_EQ(summary.duty.loss, Currency::fromInt(55));
    EXPECT_EQ(summary.duty.branch, 1);
    EXPECT_EQ(summary.duty.sections, (std::vector<int>{3, 2}));
    EXPECT_EQ(summary.sections, 3);
    EXPECT_EQ(summary.unbalancedBranches, 1);
}

struct Imbalance {
    std::int64_t branchLossRaw;  // Pa ×10⁴
    int unbalanced;
};

class BranchImbalance : public ::testing::TestWithParam<Imbalance> {};

// Against 20 Pa: 22 Pa is +10 % and 18 Pa −10 %, both still balanced; a ten-thousandth beyond is not.
TEST_P(BranchImbalance, CountsOnlyBeyondTenPercent)
{
    Network net = testing::closedNetwork();
    net.branchLoss[1] = Currency::fromRaw(GetParam().branchLossRaw);
    EXPECT_EQ(systemSummary(net).unbalancedBranches, GetParam().unbalanced);
}

INSTANTIATE_TEST_SUITE_P(Limits, BranchImbalance,
                         ::testing::Values(Imbalance{210000, 0}, Imbalance{220000, 0}, Imbalance{220020, 1},
                                           Imbalance{180000, 0}, Imbalance{179980, 1}));

TEST(SystemSummary, BranchJoiningAPathWithoutLossIsUnbalanced)
{
    Network net = testing::closedNetwork();
    // Balanced first (20 Pa against 20 Pa), so that only the missing path loss can count it.
    net.branchLoss[1] = Currency::fromInt(20);
    ASSERT_EQ(systemSummary(net).unbalancedBranches, 0);
    net.sections[1].pathLoss = Currency{};
    EXPECT_EQ(systemSummary(net).unbalancedBranches, 1);
}

TEST(SystemSummary, NetworkNotSetUpSaysNothing)
{
    Network net;
    const SystemSummary summary = systemSummary(net);
    EXPECT_EQ(summary.totalFlow, Currency{});
    EXPECT_EQ(summary.duty.loss, Currency{});
    EXPECT_EQ(summary.sections, 0);
    EXPECT_EQ(summary.unbalancedBranches, 0);
}

}  // namespace system_summary_test
}  // namespace norvalis
