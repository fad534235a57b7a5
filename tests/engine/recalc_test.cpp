// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "support.h"

namespace norvalis {
namespace {

using testing::C;
using Kind = SectionCorrection::Kind;

struct Stored {
    const char *flow, *len, *diameter, *velocity, *dynPressure, *specLoss, *zetaSum;
};

void store(Network& net, int s, const Stored& v)
{
    SectionRecord& sec = net.sections[s];
    sec.flow = C(v.flow);
    sec.length = C(v.len);
    sec.diameter = C(v.diameter);
    sec.velocity = C(v.velocity);
    sec.dynPressure = C(v.dynPressure);
    sec.specLoss = C(v.specLoss);
    sec.zetaSum = C(v.zetaSum);
}

// The three-section supply trunk of 500, 1000 and 2000 m3/h, walked and closed: passages at
// sections 1 and 2 (own coefficients 1.2 and 0.5), section 3 the last with its own 2.
Network walkedTrunk()
{
    Network net = testing::trunkNetwork(3);
    store(net, 1, {"500", "10", "200", "4.375", "11.6758", "1.1673", "1.5438"});
    store(net, 2, {"1000", "8", "250", "5.6", "19.1296", "1.3604", "0.8556"});
    store(net, 3, {"2000", "5", "280", "8.9286", "48.6291", "2.6712", "2"});
    net.sectionTeeKind[1] = 'p';
    net.sectionTeeKind[2] = 'p';
    net.sectionOwnZeta[1] = C("1.2");
    net.sectionOwnZeta[2] = C("0.5");
    net.sectionOwnZeta[3] = C("2");
    pathTotals(net);
    return net;
}

// The trunk above with branch 1 of sections 4 and 5 joining it at section 3.
Network walkedBranch()
{
    Network net = walkedTrunk();
    net.calcMode = kBranchMode;
    net.currentBranch = 1;
    net.branchFirstSection[1] = 4;
    net.branchSectionCount[1] = 2;
    net.branchNextSection[1] = 3;
    net.junctionSection = 3;
    net.lastSection = 5;
    net.totalSections = 5;
    store(net, 4, {"300", "6", "180", "3.2407", "6.4063", "0.7875", "0.6438"});
    store(net, 5, {"600", "4", "225", "4.1481", "10.4961", "0.9178", "3.7052"});
    net.sectionTeeKind[4] = 'p';
    net.sectionTeeKind[5] = 'o';
    net.sectionOwnZeta[4] = C("0.3");
    net.sectionOwnZeta[5] = C("0.8");
    pathTotals(net);
    diaphragmBore(net);
    return net;
}

// A one-section trunk of the given flow, own coefficient 1.5.
Network oneSection(const char* flow)
{
    Network net = testing::trunkNetwork(1);
    store(net, 1, {flow, "10", "200", "4.375", "11.6758", "1.1673", "1.5"});
    net.sectionOwnZeta[1] = C("1.5");
    return net;
}

SectionCorrection round(int d) { return {Kind::RoundDiameter, d, 0, 0, 0.0, {}}; }
SectionCorrection rectangular(int w, int h) { return {Kind::RectangularDiameter, 0, w, h, 0.0, {}}; }
SectionCorrection velocity(double v) { return {Kind::Velocity, 0, 0, 0, v, {}}; }
SectionCorrection extraLoss(Currency e) { return {Kind::ExtraLoss, 0, 0, 0, 0.0, e}; }

void expectSame(const Network& a, const Network& b)
{
    testing::expectSameSectionsAndPaths(a, b, 1, kSectionSlots);
    EXPECT_EQ(a.currentSection, b.currentSection);
    EXPECT_EQ(a.lastSection, b.lastSection);
    EXPECT_EQ(a.currentBranch, b.currentBranch);
    EXPECT_EQ(a.calcMode, b.calcMode);
}

struct Result {
    const char *diameter, *velocity, *dynPressure, *specLoss, *zetaSum, *sectionLoss;
    const char* pathLoss[3];  // of the corrected section and the trunk's sections after it
};

struct TrunkCase {
    const char* name;
    int section;
    SectionCorrection correction;
    bool flexible;
    Result expected;
};

class RecalcTrunk : public ::testing::TestWithParam<TrunkCase> {};

TEST_P(RecalcTrunk, RecomputesTheSectionAndChainsThePathSums)
{
    const TrunkCase& c = GetParam();
    Network net = walkedTrunk();
    net.currentSection = c.section;
    net.branchLoss[0] = C("1");
    net.diaphragmDiameter[0] = C("2");
    const Network before = net;

    recalcSection(net, c.section, c.correction, c.flexible, NetworkKind::Supply);

    const SectionRecord& sec = net.sections[c.section];
    EXPECT_EQ(sec.diameter, C(c.expected.diameter));
    EXPECT_EQ(sec.velocity, C(c.expected.velocity));
    EXPECT_EQ(sec.dynPressure, C(c.expected.dynPressure));
    EXPECT_EQ(sec.specLoss, C(c.expected.specLoss));
    EXPECT_EQ(sec.zetaSum, C(c.expected.zetaSum));
    EXPECT_EQ(sec.sectionLoss, C(c.expected.sectionLoss));
    for (int q = c.section; q <= 3; ++q)
        EXPECT_EQ(net.sections[q].pathLoss, C(c.expected.pathLoss[q - c.section])) << "section " << q;
    // Only the corrected section's own values change, and nothing upstream of it.
    for (int q = 1; q <= 3; ++q) {
        if (q == c.section)
            continue;
        EXPECT_EQ(net.sections[q].diameter, before.sections[q].diameter) << q;
        EXPECT_EQ(net.sections[q].zetaSum, before.sections[q].zetaSum) << q;
        EXPECT_EQ(net.sections[q].sectionLoss, before.sections[q].sectionLoss) << q;
        if (q < c.section) {
            EXPECT_EQ(net.sections[q].pathLoss, before.sections[q].pathLoss) << q;
        }
    }
    // Trunk mode: neither the path total nor the bore is touched.
    EXPECT_EQ(net.branchLoss[0], C("1"));
    EXPECT_EQ(net.diaphragmDiameter[0], C("2"));
    EXPECT_EQ(net.currentSection, c.section);
    EXPECT_EQ(net.lastSection, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Corrections, RecalcTrunk,
    ::testing::Values(
        // D_calc about 342 between 315 (7.05 m/s) and 355 (5.55 m/s): 355, and the velocity stays 6.
        // Section 3 is the trunk's last: its coefficient is its own alone. Friction is that of
        // sheet steel, the material every section has from the start.
        TrunkCase{"VelocityNearerSize", 3, velocity(6), false,
                  {"355", "6", "21.96", "1.1115", "2", "49.4775", {"106.4261"}}},
        // D_calc about 93.5: the smallest size.
        TrunkCase{"VelocityBelowSmallestSize", 1, velocity(20), false,
                  {"100", "20", "244", "52.0413", "1.6302", "918.1818", {"918.1818", "945.4323", "1056.0465"}}},
        // 353 * 2000 / 315^2.
        TrunkCase{"RoundDiameter", 3, round(315), false,
                  {"315", "7.1151", "30.881", "1.7684", "2", "70.604", {"127.5526"}}},
        // The new tee coefficient of section 2 gets the own 0.5 added back; section 1's tee,
        // computed from the old size of section 2, stays.
        TrunkCase{"RoundDiameterMidPath", 2, round(315), false,
                  {"315", "3.5576", "7.7205", "0.4964", "1.0079", "11.7527", {"41.4508", "152.065"}}},
        // The first section of the path: its cumulative loss is its own.
        TrunkCase{"FirstSection", 1, round(225), false,
                  {"225", "3.4864", "7.4145", "0.7287", "1.5574", "18.8343", {"18.8343", "46.0848", "156.699"}}},
        // 2 * 250 * 400 / 650.
        TrunkCase{"Rectangular", 3, rectangular(250, 400), false,
                  {"307.6923", "7.4571", "33.9211", "1.9867", "2", "77.7757", {"134.7243"}}},
        // Size and velocity stay; friction is recomputed; the loss takes the extra resistance.
        TrunkCase{"ExtraLossOnly", 2, extraLoss(C("12.5")), false,
                  {"250", "5.6", "19.1296", "1.5174", "0.8556", "41.0065", {"70.7046", "181.3188"}}},
        // No table row for 140 mm: twice the sheet-steel loss 7.5525.
        TrunkCase{"FlexibleWithoutTableValue", 1, round(140), true,
                  {"140", "9.0051", "49.466", "15.105", "1.5825", "229.3299", {"229.3299", "256.5804", "367.1946"}}}),
    [](const ::testing::TestParamInfo<TrunkCase>& info) { return std::string(info.param.name); });

TEST(recalcSection, FrictionTakesTheCorrectedSectionsOwnMaterial)
{
    Network net = walkedTrunk();
    net.sectionMaterial[2] = 8;  // plaster on the neighbour: not recomputed, not read
    net.sectionMaterial[3] = 7;  // brick, Kэ 4 mm
    recalcSection(net, 3, round(315), false, NetworkKind::Supply);
    EXPECT_EQ(net.sections[3].specLoss, C("3.5922"));
    EXPECT_EQ(net.sections[2].specLoss, C("1.3604"));

    // A flexible duct is no brick: twice the sheet-steel loss 7.5525 where the table has no size.
    net.sectionMaterial[1] = 7;
    recalcSection(net, 1, round(140), true, NetworkKind::Supply);
    EXPECT_EQ(net.sections[1].specLoss, C("15.105"));
    EXPECT_EQ(net.sectionMaterial[1], 0);
}

TEST(recalcSection, RectangularKeepsTheSidesAndFlexibleClearsThem)
{
    Network net = walkedTrunk();
    recalcSection(net, 3, rectangular(250, 400), false, NetworkKind::Supply);
    EXPECT_EQ(net.sectionWidth[3], 250);
    EXPECT_EQ(net.sectionHeight[3], 400);
    EXPECT_EQ(net.sectionMaterial[3], 1);
    recalcSection(net, 3, round(280), true, NetworkKind::Supply);
    EXPECT_EQ(net.sectionWidth[3], 0);
    EXPECT_EQ(net.sectionHeight[3], 0);
    EXPECT_EQ(net.sectionMaterial[3], 0);
}

TEST(recalcSection, RectangularSidesOfMinusTwoToThe31GiveTheFormulasNegativeSize)
{
    // 2 * w * h = 2^63 over w + h = -2^32: D = -2^31. The flow keeps the velocity above zero
    // (0.0008), so friction meets a negative Reynolds number. A doubled area wrapped to -2^63
    // would give D = +2^31 and a result instead.
    Network net = oneSection("10000000000000");
    const Network before = net;
    try {
        recalcSection(net, 1, rectangular(-2147483647 - 1, -2147483647 - 1), false, NetworkKind::Supply);
        FAIL() << "no fault";
    } catch (const FloatingPointFault& fault) {
        EXPECT_STREQ(fault.what(), "Invalid floating point operation");
    }
    expectSame(net, before);
}

TEST(recalcSection, UnsetTeeKeepsTheStoredCoefficientWithNothingAdded)
{
    Network net = walkedTrunk();
    net.sectionTeeKind[2] = 'n';
    net.sections[2].zetaSum = C("0.9");
    recalcSection(net, 2, round(280), false, NetworkKind::Supply);
    EXPECT_EQ(net.sections[2].zetaSum, C("0.9"));
    EXPECT_EQ(net.sections[2].velocity, C("4.5026"));
    EXPECT_EQ(net.sections[2].sectionLoss, C("18.1949"));
    EXPECT_EQ(net.sections[3].pathLoss, C("158.5072"));
}

struct OneSectionCase {
    const char* name;
    const char* flow;
    SectionCorrection correction;
    bool flexible;
    const char* diameter;
    const char* velocity;
    const char* specLoss;
    const char* sectionLoss;
};

class RecalcOneSection : public ::testing::TestWithParam<OneSectionCase> {};

TEST_P(RecalcOneSection, ChoosesTheDiameter)
{
    const OneSectionCase& c = GetParam();
    Network net = oneSection(c.flow);
    recalcSection(net, 1, c.correction, c.flexible, NetworkKind::Supply);
    EXPECT_EQ(net.sections[1].diameter, C(c.diameter));
    EXPECT_EQ(net.sections[1].velocity, C(c.velocity));
    EXPECT_EQ(net.sections[1].specLoss, C(c.specLoss));
    EXPECT_EQ(net.sections[1].zetaSum, C("1.5"));
    EXPECT_EQ(net.sections[1].sectionLoss, C(c.sectionLoss));
    EXPECT_EQ(net.sections[1].pathLoss, C(c.sectionLoss));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecalcOneSection,
    ::testing::Values(
        // 175 and 112 m/s at 100 and 125 mm; exactly midway the larger size wins.
        OneSectionCase{"MidwayTakesLarger", "5000", velocity(143.5), false, "125", "143.5", "1860.226", "37444.1688"},
        OneSectionCase{"JustAboveMidway", "5000", velocity(143.5001), false, "100", "143.5001", "2458.6903",
                       "43428.838"},
        OneSectionCase{"JustBelowMidway", "5000", velocity(143.4999), false, "125", "143.4999", "1860.2234",
                       "37444.1165"},
        // D_calc 2646 and exactly 2000: no size above, the largest is taken.
        OneSectionCase{"AboveLargestSize", "100000", velocity(5), false, "2000", "5", "0.0916", "23.791"},
        OneSectionCase{"EstimateIsLargestSize", "80000", velocity(7), false, "2000", "7", "0.1702", "46.537"},
        // The table's 9.3 + 23.84 * 500 / 1000, whatever the friction formula gives.
        OneSectionCase{"FlexibleFromTable", "1500", round(200), true, "200", "13.2375", "21.22", "372.5368"}),
    [](const ::testing::TestParamInfo<OneSectionCase>& info) { return std::string(info.param.name); });

TEST(recalcSection, BranchModeRefreshesTheBranchTotalAndTheBore)
{
    Network net = walkedBranch();
    net.branchLoss[0] = C("167.5628");
    net.diaphragmDiameter[0] = C("3");
    ASSERT_EQ(net.branchLoss[1], C("51.4107"));
    ASSERT_EQ(net.diaphragmDiameter[1], C("198.024"));

    recalcSection(net, 4, round(200), false, NetworkKind::Supply);

    EXPECT_EQ(net.sections[4].velocity, C("2.6475"));
    EXPECT_EQ(net.sections[4].zetaSum, C("0.6547"));
    EXPECT_EQ(net.sections[4].sectionLoss, C("5.8796"));
    EXPECT_EQ(net.sections[4].pathLoss, C("5.8796"));  // the branch's first section
    EXPECT_EQ(net.sections[5].pathLoss, C("48.4409"));
    EXPECT_EQ(net.branchLoss[1], C("48.4409"));
    // Residual 56.9486 - 48.4409 over the 10.4961 Pa of section 5, 225 mm.
    EXPECT_EQ(net.diaphragmDiameter[1], C("191.2993"));
    // The trunk is not touched.
    EXPECT_EQ(net.sections[3].pathLoss, C("167.5628"));
    EXPECT_EQ(net.branchLoss[0], C("167.5628"));
    EXPECT_EQ(net.diaphragmDiameter[0], C("3"));
}

struct OutsideCase {
    bool branch;
    int section;
    const char* message;
};

class RecalcOutsidePath : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(RecalcOutsidePath, IsRefusedWithoutChangingAnything)
{
    const OutsideCase& c = GetParam();
    Network net = c.branch ? walkedBranch() : walkedTrunk();
    if (!c.branch && c.section == 0)
        net.lastSection = 0;
    const Network before = net;
    try {
        recalcSection(net, c.section > 0 ? c.section : 1, round(315), true, NetworkKind::Supply);
        FAIL() << "not refused";
    } catch (const SectionOutsidePathError& error) {
        EXPECT_STREQ(error.what(), c.message);
    }
    expectSame(net, before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecalcOutsidePath,
    ::testing::Values(
        OutsideCase{true, 2, "Участок № 2 не входит в рассчитываемый путь: исправлять можно участки с 4 по 5"},
        OutsideCase{true, 6, "Участок № 6 не входит в рассчитываемый путь: исправлять можно участки с 4 по 5"},
        OutsideCase{false, 4, "Участок № 4 не входит в рассчитываемый путь: исправлять можно участки с 1 по 3"},
        // Nothing walked yet.
        OutsideCase{false, 0, "Участок № 1 не входит в рассчитываемый путь: в этом пути ещё нет участков"}));

TEST(recalcSection, OutsideAOneSectionPathNamesTheOnlySection)
{
    Network net = walkedBranch();
    net.branchSectionCount[1] = 1;
    net.branchFirstSection[1] = 5;
    try {
        recalcSection(net, 4, round(315), false, NetworkKind::Supply);
        FAIL() << "not refused";
    } catch (const SectionOutsidePathError& error) {
        EXPECT_STREQ(error.what(), "Участок № 4 не входит в рассчитываемый путь: исправлять можно только участок № 5");
    }
}

struct CorrectionFaultCase {
    const char* name;
    bool branch;
    int section;
    SectionCorrection correction;
    NetworkKind kind;
    const char* message;
};

class RecalcFaults : public ::testing::TestWithParam<CorrectionFaultCase> {};

TEST_P(RecalcFaults, LeaveTheTablesAsTheyWere)
{
    const CorrectionFaultCase& c = GetParam();
    Network net = c.branch ? walkedBranch() : walkedTrunk();
    if (std::string(c.name) == "BoreOfStillLastSection")
        net.sections[5].dynPressure = Currency{};
    if (std::string(c.name) == "ExhaustPassageWithoutCommonFlow")
        net.sections[2].flow = C("0");
    net.sectionWidth[c.section] = 100;
    net.currentSection = c.section;
    const Network before = net;
    try {
        recalcSection(net, c.section, c.correction, true, c.kind);
        FAIL() << "no fault";
    } catch (const FloatingPointFault& fault) {
        EXPECT_STREQ(fault.what(), c.message);
    }
    expectSame(net, before);
}

constexpr const char* kDivisionByZero = "Floating point division by zero";
constexpr const char* kInvalidOperation = "Invalid floating point operation";

INSTANTIATE_TEST_SUITE_P(
    Faults, RecalcFaults,
    ::testing::Values(
        CorrectionFaultCase{"ZeroDiameter", false, 2, round(0), NetworkKind::Supply, kDivisionByZero},
        CorrectionFaultCase{"ZeroRectangle", false, 2, rectangular(0, 0), NetworkKind::Supply, kInvalidOperation},
        CorrectionFaultCase{"OppositeSides", false, 2, rectangular(300, -300), NetworkKind::Supply, kDivisionByZero},
        CorrectionFaultCase{"ZeroVelocity", false, 2, velocity(0), NetworkKind::Supply, kDivisionByZero},
        CorrectionFaultCase{"NegativeVelocity", false, 2, velocity(-3), NetworkKind::Supply, kInvalidOperation},
        // Fails in the tee step, after size and friction were stored.
        CorrectionFaultCase{"ExhaustPassageWithoutCommonFlow", false, 1, round(160), NetworkKind::Exhaust, kDivisionByZero},
        // Fails in the bore, after the path sums were stored.
        CorrectionFaultCase{"BoreOfStillLastSection", true, 4, round(200), NetworkKind::Supply, kDivisionByZero},
        CorrectionFaultCase{"LossBeyondCurrency", false, 2, extraLoss(Currency::fromRaw(std::numeric_limits<std::int64_t>::max())),
                  NetworkKind::Supply, kInvalidOperation}),
    [](const ::testing::TestParamInfo<CorrectionFaultCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace norvalis
