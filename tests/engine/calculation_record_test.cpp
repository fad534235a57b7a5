#include <gtest/gtest.h>

#include "tests/engine/support.h"

namespace norvalis {
namespace {

using testing::C;

// A supply network of a trunk (sections 1, 2) and branch 1 (section 3, joining section 2), as
// the tables stand after both paths were closed: section 1 sized with the roughness now in force,
// section 2 with an earlier one, section 3 a flexible duct.
Network smallNetwork()
{
    Network net;
    InitNetworkTables(net);
    net.TrunkSections = 2;
    net.TotalSections = 3;
    net.LastSection = 3;
    net.CalcMode = kBranchMode;
    net.CurrentBranch = 1;
    net.BranchFirstSection[0] = 1;
    net.BranchFirstSection[1] = 3;
    net.BranchSectionCount[1] = 1;
    net.BranchNextSection[1] = 2;
    net.JunctionSection = 2;
    net.Roughness = 0.1;

    auto set = [&net](int s, const char* flow, const char* len, const char* d, const char* v, const char* r,
                      const char* pd, const char* own, const char* zeta, const char* loss, const char* path) {
        TSectionRec& sec = net.Sections[s];
        sec.Flow = C(flow);
        sec.Len = C(len);
        sec.Diameter = C(d);
        sec.Velocity = C(v);
        sec.SpecLoss = C(r);
        sec.DynPressure = C(pd);
        sec.ZetaSum = C(zeta);
        sec.SectionLoss = C(loss);
        sec.PathLoss = C(path);
        net.SectionOwnZeta[s] = C(own);
    };
    set(1, "1000", "5", "250", "5.6", "1.5174", "19.1296", "0.5", "0.7594", "20", "20");
    set(2, "1500", "10", "315", "5.3", "1.5", "17.1349", "1.2", "1.2", "25", "45");
    set(3, "800", "4", "200", "7", "6.6", "29.89", "0", "0.5207", "30", "30");
    net.Sections[2].ExtraLoss = C("3");
    net.SectionTeeKind[1] = 'p';
    net.SectionTeeKind[3] = 'o';
    net.BranchLoss[0] = C("45");
    net.BranchLoss[1] = C("30");
    net.DiaphragmDiameter[1] = C("219");
    return net;
}

TEST(CalculationRecord, RecomputesEverySectionOfEveryPath)
{
    const Network net = smallNetwork();
    const Network before = net;
    const CalculationRecord record = MakeCalculationRecord(net, NetworkKind::Supply);
    ASSERT_EQ(record.sections.size(), 3u);

    const SectionRecord& s1 = record.sections[0];
    EXPECT_EQ(s1.path, 0);
    EXPECT_EQ(s1.section, 1);
    ASSERT_TRUE(s1.reynolds && s1.frictionFactor && s1.specLossByFormula);
    EXPECT_NEAR(*s1.reynolds, 93333.333333333, 1e-6);
    EXPECT_NEAR(*s1.frictionFactor, 0.0201615978531527, 1e-15);
    EXPECT_EQ(*s1.specLossByFormula, C("1.5174"));
    EXPECT_EQ(s1.frictionSource, FrictionSource::Formula);
    EXPECT_EQ(s1.teeKind, 'p');
    EXPECT_EQ(s1.teeFollowing, 2);
    EXPECT_EQ(s1.teeZeta, C("0.2594"));
    EXPECT_EQ(s1.teeZetaStored, C("0.2594"));
    EXPECT_EQ(s1.ownZeta, C("0.5"));

    const SectionRecord& s2 = record.sections[1];
    EXPECT_EQ(s2.section, 2);
    EXPECT_NEAR(*s2.reynolds, 111300.0, 1e-6);
    EXPECT_NEAR(*s2.frictionFactor, 0.0192012279684611, 1e-15);
    EXPECT_EQ(*s2.specLossByFormula, C("1.0274"));
    EXPECT_EQ(s2.frictionSource, FrictionSource::OtherRoughness);
    // The trunk's last section has no tee.
    EXPECT_FALSE(s2.teeZeta.has_value());
    EXPECT_EQ(s2.extraLoss, C("3"));
    EXPECT_EQ(s2.pathLoss, C("45"));

    const SectionRecord& s3 = record.sections[2];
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
    EXPECT_EQ(b.joinedLoss, C("20"));
    EXPECT_EQ(b.imbalance, C("50"));
    EXPECT_EQ(b.diaphragm, C("219.0256"));
    EXPECT_EQ(b.diaphragmStored, C("219"));
    EXPECT_EQ(b.lastDiameter, C("200"));

    testing::expectSameSectionsAndPaths(net, before, 1, kSectionSlots);
}

TEST(CalculationRecord, ValuesThatCannotBeComputedAreLeftOut)
{
    Network net = smallNetwork();
    net.Sections[3].Diameter = Currency{};  // not sized yet
    net.Sections[3].Velocity = Currency{};
    net.Sections[3].DynPressure = Currency{};
    net.Sections[1].PathLoss = Currency{};  // the joined loss
    const CalculationRecord record = MakeCalculationRecord(net, NetworkKind::Supply);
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
    net.CurrentBranch = 2;  // branch 2's set-up was refused: no junction stored
    net.BranchFirstSection[2] = 4;
    net.BranchSectionCount[2] = 1;
    EXPECT_EQ(MakeCalculationRecord(net, NetworkKind::Supply).branches.size(), 1u);
}

}  // namespace
}  // namespace norvalis
