// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tests/engine/closed_network.h"
#include "tests/engine/support.h"

namespace norvalis {
namespace {

using testing::C;

// The closed network with an additional resistance on section 2.
Network smallNetwork()
{
    // The extra loss of 3 on section 2 appears below in that section's figures.
    Network net = testing::closedNetwork();
    net.sections[2].extraLoss = C("3");
    return net;
}

TEST(CalculationRecord, RecomputesEverySectionOfEveryPath)
{
    const Network net = smallNetwork();
    // The copy lets the last check confirm that making the record leaves the network unchanged.
    const Network before = net;
    const CalculationRecord record = makeCalculationRecord(net, NetworkKind::Supply);
    // There are three sections: sections 1 and 2 on the trunk and section 3 on the branch.
    ASSERT_EQ(record.sections.size(), 3u);

    const SectionFigures& s1 = record.sections[0];
    EXPECT_EQ(s1.path, 0);
    EXPECT_EQ(s1.section, 1);
    ASSERT_TRUE(s1.reynolds && s1.frictionFactor && s1.specLossByFormula);
    // Reynolds numbers and friction factors are doubles checked within a tolerance; currency
    // figures must match exactly.
    EXPECT_NEAR(*s1.reynolds, 93333.333333333, 1e-6);
    EXPECT_NEAR(*s1.frictionFactor, 0.0201615978531527, 1e-15);
    EXPECT_EQ(*s1.specLossByFormula, C("1.5174"));
    EXPECT_EQ(s1.frictionSource, FrictionSource::Formula);
    EXPECT_EQ(s1.teeKind, 'p');
    EXPECT_EQ(s1.teeFollowing, 2);
    EXPECT_EQ(s1.teeZeta, C("0.2594"));
    // The tee ζ computed for the record matches the one held in the network.
    EXPECT_EQ(s1.teeZetaStored, C("0.2594"));
    EXPECT_EQ(s1.ownZeta, C("0.5"));

    const SectionFigures& s2 = record.sections[1];
    EXPECT_EQ(s2.section, 2);
    EXPECT_NEAR(*s2.reynolds, 111300.0, 1e-6);
    EXPECT_NEAR(*s2.frictionFactor, 0.0192012279684611, 1e-15);
    EXPECT_EQ(*s2.specLossByFormula, C("1.0274"));
    EXPECT_EQ(s2.frictionSource, FrictionSource::OtherRoughness);
    // The trunk's last section has no tee.
    EXPECT_FALSE(s2.teeZeta.has_value());
    EXPECT_EQ(s2.extraLoss, C("3"));
    EXPECT_EQ(s2.pathLoss, C("45"));

    const SectionFigures& s3 = record.sections[2];
    EXPECT_EQ(s3.path, 1);
    EXPECT_EQ(s3.section, 3);
    EXPECT_EQ(*s3.specLossByFormula, C("3.0273"));
    EXPECT_EQ(s3.frictionSource, FrictionSource::FlexibleTable);
    EXPECT_EQ(s3.teeFollowing, 2);  // the branch's junction
    EXPECT_EQ(s3.teeZeta, C("0.5207"));

    ASSERT_EQ(record.branches.size(), 1u);
    const BranchRecord& b = record.branches[0];
    EXPECT_EQ(b.branch, 1);
    EXPECT_EQ(b.junction, 2);
    // The junction is section 2, so the joined loss is section 1's path loss of 20. An imbalance
    // of 50 % puts the branch's loss at 30.
    EXPECT_EQ(b.joinedLoss, C("20"));
    EXPECT_EQ(b.imbalance, C("50"));
    // The record holds the bore recomputed to four decimals beside the 219 stored on the network.
    EXPECT_EQ(b.diaphragm, C("219.0256"));
    EXPECT_EQ(b.diaphragmStored, C("219"));
    EXPECT_EQ(b.lastDiameter, C("200"));

    testing::expectSameSectionsAndPaths(net, before, 1, kSectionSlots);
}

TEST(CalculationRecord, ValuesThatCannotBeComputedAreLeftOut)
{
    Network net = smallNetwork();
    // A section without a size has no Reynolds number and no tee ζ; these are left empty rather
    // than faulting.
    net.sections[3].diameter = Currency{};  // not sized yet
    net.sections[3].velocity = Currency{};
    net.sections[3].dynPressure = Currency{};
    // Without the joined loss the branch is still recorded, but it has no imbalance and no
    // diaphragm.
    net.sections[1].pathLoss = Currency{};  // the joined loss
    const CalculationRecord record = makeCalculationRecord(net, NetworkKind::Supply);
    ASSERT_EQ(record.sections.size(), 3u);
    EXPECT_FALSE(record.sections[2].reynolds.has_value());
    EXPECT_FALSE(record.sections[2].teeZeta.has_value());
    ASSERT_EQ(record.branches.size(), 1u);
    EXPECT_FALSE(record.branches[0].imbalance.has_value());
    EXPECT_FALSE(record.branches[0].diaphragm.has_value());
}

TEST(CalculationRecord, BranchesNotAcceptedAreNotRecorded)
{
    Network net = smallNetwork();
    // Branch 2 has sections but no junction, so only branch 1 is recorded.
    net.currentBranch = 2;  // branch 2's set-up was refused: no junction stored
    net.branchFirstSection[2] = 4;
    net.branchSectionCount[2] = 1;
    EXPECT_EQ(makeCalculationRecord(net, NetworkKind::Supply).branches.size(), 1u);
}

}  // namespace
}  // namespace norvalis
