// SPDX-License-Identifier: GPL-3.0-or-later
// Sizing and the flow relation of the second rules, beside the first rules' figures for the same
// duct; sections outside their band.
#include <vector>

#include "tests/engine/support.h"

namespace norvalis::testing {
namespace {

Network trunkOf(const std::vector<int>& flows, double min, double max, RulesVersion rules = RulesVersion::V2)
{
    Network net = trunkNetwork(static_cast<int>(flows.size()));
    net.rules = rules;
    for (std::size_t i = 0; i < flows.size(); ++i) {
        net.sections[static_cast<int>(i) + 1].flow = Currency::fromInt(flows[i]);
        net.sections[static_cast<int>(i) + 1].length = Currency::fromInt(3);
    }
    net.velocityMin = min;
    net.velocityMax = max;
    return net;
}

// 500 m³/h at Ø200: V = 500 / (3600 · π · 0,2² / 4) = 4,42097; Pd = 0,6 · 4,4210². The first
// rules' band sizing gave 350 · 500 / 200² and Pd = 0,61 · V², a typed size 353 · 500 / 200².
TEST(SizingV2, OneDuctAndOneFlowHaveOneVelocity)
{
    SectionCorrection typed;
    typed.kind = SectionCorrection::Kind::RoundDiameter;
    typed.diameter = 200;
    const struct {
        const char* name;
        RulesVersion rules;
        bool bySizing;  // else by a typed diameter
        double min, max;
        const char* velocity;
        const char* dynPressure;
        const char* specLoss;
    } cases[] = {
        {"second rules, sized", RulesVersion::V2, true, 4, 5, "4.421", "11.7271", "1.3007"},
        {"second rules, typed", RulesVersion::V2, false, 4, 5, "4.421", "11.7271", "1.3007"},
        {"first rules, sized", RulesVersion::V1, true, 4.375, 4.375, "4.375", "11.6758", "1.2761"},
        {"first rules, typed", RulesVersion::V1, false, 4.375, 4.375, "4.4125", "11.8768", "1.2961"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Network net = trunkOf({500}, c.min, c.max, c.rules);
        sizePath(net);
        if (!c.bySizing)
            recalcSection(net, 1, typed, false, NetworkKind::Supply);
        EXPECT_EQ(net.sections[1].diameter, C("200"));
        EXPECT_EQ(net.sections[1].velocity, C(c.velocity));
        EXPECT_EQ(net.sections[1].dynPressure, C(c.dynPressure));
        EXPECT_EQ(net.sections[1].specLoss, C(c.specLoss));
    }
}

// Flows 400, 600 … 6200 m³/h, band 3–8 m/s, the target rising from 3 to 8 over the 30 sections.
// Worked out by hand: of the sizes not below the section before, the one inside the band nearest
// the target.
TEST(SizingV2, ALongTrunkStaysInsideItsBandWithSizesNeverFalling)
{
    std::vector<int> flows;
    for (int flow = 400; flow <= 6200; flow += 200)
        flows.push_back(flow);
    const struct {
        int diameter;
        const char* velocity;
    } expected[30] = {
        {200, "3.5368"}, {250, "3.3953"}, {280, "3.609"},  {315, "3.5644"}, {355, "3.3677"}, {355, "3.929"},
        {355, "4.4903"}, {400, "3.9789"}, {400, "4.421"},  {400, "4.8631"}, {450, "4.1917"}, {450, "4.541"},
        {450, "4.8904"}, {450, "5.2397"}, {450, "5.589"},  {450, "5.9383"}, {450, "6.2876"}, {500, "5.3759"},
        {500, "5.6588"}, {500, "5.9418"}, {500, "6.2247"}, {500, "6.5077"}, {500, "6.7906"}, {500, "7.0736"},
        {500, "7.3565"}, {500, "7.6394"}, {500, "7.9224"}, {560, "6.5412"}, {560, "6.7668"}, {560, "6.9924"},
    };
    Network net = trunkOf(flows, 3, 8);
    std::vector<int> reported;
    sizePath(net, [&reported](int s) { reported.push_back(s); });
    ASSERT_EQ(reported.size(), 30u);
    for (int s = 1; s <= 30; ++s) {
        SCOPED_TRACE("section " + std::to_string(s));
        EXPECT_EQ(net.sections[s].diameter, Currency::fromInt(expected[s - 1].diameter));
        EXPECT_EQ(net.sections[s].velocity, C(expected[s - 1].velocity));
    }
    net.pathVelocityBands[0] = {3, 8};
    EXPECT_TRUE(sectionsOutsideBand(net).empty());
}

TEST(SizingV2, ChoosesInsideTheBandAndOnlyElseTheNearest)
{
    const struct {
        const char* name;
        std::vector<int> flows;
        double min, max;
        std::vector<int> diameters;
        std::vector<const char*> velocities;
    } cases[] = {
        // Ø200 gives 3,5368, inside; Ø225 2,7945 is nearer nothing inside.
        {"the size inside the band", {400}, 3, 8, {200}, {"3.5368"}},
        // Nothing gives 4 exactly: Ø200 4,4210 and Ø225 3,4931 both lie outside; 200 is nearer.
        {"equal flows, equal sizes", {500, 500}, 4, 4, {200, 200}, {"4.421", "4.421"}},
        {"too little air for any size", {20}, 3, 8, {100}, {"0.7074"}},
        // 2000 mm ends the sizes, not the path.
        {"beyond the largest size", {150000, 160000}, 3, 8, {2000, 2000}, {"13.2629", "14.1471"}},
        // A section never narrower than the one before it, whatever its flow.
        {"less air further on", {2000, 1000}, 3, 8, {450, 450}, {"3.4931", "1.7466"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Network net = trunkOf(c.flows, c.min, c.max);
        sizePath(net);
        for (std::size_t i = 0; i < c.flows.size(); ++i) {
            const int s = static_cast<int>(i) + 1;
            EXPECT_EQ(net.sections[s].diameter, Currency::fromInt(c.diameters[i])) << "section " << s;
            EXPECT_EQ(net.sections[s].velocity, C(c.velocities[i])) << "section " << s;
        }
    }
}

// A velocity typed for a section: the size whose velocity is nearest it, and the velocity of that
// size (2000 m³/h at 6 m/s: Ø355 gives 5,6128, Ø315 7,1289).
TEST(SizingV2, ATypedVelocityGivesTheNearestSizeAndItsOwnVelocity)
{
    Network net = trunkOf({2000}, 3, 8);
    sizePath(net);
    SectionCorrection correction;
    correction.kind = SectionCorrection::Kind::Velocity;
    correction.velocity = 6;
    recalcSection(net, 1, correction, false, NetworkKind::Supply);
    EXPECT_EQ(net.sections[1].diameter, C("355"));
    EXPECT_EQ(net.sections[1].velocity, C("5.6128"));
}

TEST(SizingV2, NamesTheSectionsOutsideTheirPathsBand)
{
    // Trunk 1..2 in 3–8, branch 1 = section 3 in 2,5–6 joining section 2.
    Network net = trunkNetwork(2);
    net.lastSection = 3;
    net.currentBranch = 1;
    net.branchFirstSection[1] = 3;
    net.branchSectionCount[1] = 1;
    net.branchNextSection[1] = 2;
    net.pathVelocityBands[0] = {3, 8};
    net.pathVelocityBands[1] = {2.5, 6};
    const char* velocities[] = {"2.1", "8", "6.0001"};
    for (int s = 1; s <= 3; ++s) {
        net.sections[s].diameter = Currency::fromInt(200);
        net.sections[s].velocity = C(velocities[s - 1]);
    }
    const std::vector<OutOfBand> found = sectionsOutsideBand(net);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(outOfBandText(found[0], ','), "Участок 1: скорость 2,1 м/с вне диапазона 3–8 м/с");
    EXPECT_EQ(outOfBandText(found[1], ','), "Участок 3: скорость 6,0001 м/с вне диапазона 2,5–6 м/с");
}

}  // namespace
}  // namespace norvalis::testing
