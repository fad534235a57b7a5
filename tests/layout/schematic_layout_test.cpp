// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "layout/schematic_layout.h"
#include "tests/engine/support.h"
#include "tests/layout/small_networks.h"

namespace norvalis::testing {
namespace {

// Trunk 1 -> 2 -> 3 of 20 m each; branch 1 (section 4, 10 m) joins 2, branch 2 (section 5,
// 10 m) joins 3. Every label reads at most ten characters ("Rl+Z 10 Па"): 76 x 76 units.
Network smallTrunkWithTwoBranches()
{
    Network net = networkOf({{300, 20}, {700, 20}, {1000, 20}}, {{2, {{400, 10}}}, {3, {{300, 10}}}});
    // Branch 2 loses 10 Pa against the trunk's 20 before section 3: -50 %, and its diaphragm
    // of 150 mm is narrower than its duct.
    net.diaphragmDiameter[2] = Currency::fromInt(150);
    net.currentSection = 4;
    return net;
}

const DrawnSection& sectionOf(const Schematic& schematic, int s)
{
    const auto found = std::find_if(schematic.sections.begin(), schematic.sections.end(),
                                    [s](const DrawnSection& d) { return d.section == s; });
    EXPECT_NE(found, schematic.sections.end()) << "section " << s;
    return *found;
}

TEST(SchematicLayout, SmallTrunkWithTwoBranches)
{
    const Schematic schematic = layOutSchematic(smallTrunkWithTwoBranches(), allClosed(smallTrunkWithTwoBranches()), ',');

    // The trunk ends at the fan, at the origin; 200 units a section. Branch 1 goes up from the
    // node where section 2 begins: it keeps 100 clear of the trunk line (the trunk's labels,
    // 6 + 76, and 18 more), so its section is stretched to 2 x (38 + 100) = 276 with its label in
    // the middle. Branch 2 goes down from section 3's node; below the trunk only the line is to
    // be cleared by 18: 2 x (38 + 18) = 112.
    struct Where {
        int section;
        Point from, to;
        Box label;
    };
    const Where expected[] = {
        {1, {-600, 0}, {-400, 0}, {-538, -82, 76, 76}},
        {2, {-400, 0}, {-200, 0}, {-338, -82, 76, 76}},
        {3, {-200, 0}, {0, 0}, {-138, -82, 76, 76}},
        {4, {-400, -276}, {-400, 0}, {-394, -176, 76, 76}},
        {5, {-200, 112}, {-200, 0}, {-194, 18, 76, 76}},
    };
    ASSERT_EQ(schematic.sections.size(), 5u);
    for (const Where& e : expected) {
        SCOPED_TRACE(e.section);
        const DrawnSection& s = sectionOf(schematic, e.section);
        EXPECT_EQ(s.from, e.from);
        EXPECT_EQ(s.to, e.to);
        EXPECT_EQ(s.label.left, e.label.left);
        EXPECT_EQ(s.label.top, e.label.top);
        EXPECT_EQ(s.label.width, e.label.width);
        EXPECT_EQ(s.label.height, e.label.height);
        EXPECT_TRUE(s.calculated);
        EXPECT_EQ(s.current, e.section == 4);
        // Trunk 30 Pa; branch 1 with sections 2 and 3 also 30, branch 2 with section 3 only 20:
        // the first of the largest, the trunk, is the critical path.
        EXPECT_EQ(s.critical, e.section <= 3);
    }
    EXPECT_EQ(sectionOf(schematic, 2).lines,
              (std::vector<std::string>{"№ 2", "700 м³/ч", "Ø 200", "4 м/с", "Rl+Z 10 Па"}));

    // Each branch's imbalance on the side away from its labels, near the line it joins.
    ASSERT_EQ(schematic.branchMarks.size(), 2u);
    const BranchMark& first = schematic.branchMarks[0];
    EXPECT_EQ(first.lines, (std::vector<std::string>{"Ветка 1", "невязка 0 %"}));
    EXPECT_EQ(first.tone, ImbalanceTone::Within);
    EXPECT_EQ(first.box.left, -489);
    EXPECT_EQ(first.box.top, -134);
    const BranchMark& second = schematic.branchMarks[1];
    EXPECT_EQ(second.lines, (std::vector<std::string>{"Ветка 2", "невязка -50 %", "диафрагма Ø 150 мм"}));
    EXPECT_EQ(second.tone, ImbalanceTone::Beyond);
    EXPECT_EQ(second.box.left, -338);
    EXPECT_EQ(second.box.top, 18);

    ASSERT_TRUE(schematic.fan.has_value());
    EXPECT_EQ(schematic.fan->centre, (Point{18, 0}));
    EXPECT_EQ(schematic.fan->lines, (std::vector<std::string>{"Вентилятор", "наибольшие потери 30 Па", "по пути от участка 1"}));
    EXPECT_TRUE(schematic.findings.empty());
    EXPECT_TRUE(schematic.allSectionsSetUp);
    EXPECT_TRUE(schematic.allFlowsEntered);
}

TEST(SchematicLayout, TheLargestLossGoesThroughABranchWhenItLosesMore)
{
    Network net = smallTrunkWithTwoBranches();
    net.sections[5].sectionLoss = Currency::fromInt(40);
    net.branchLoss[2] = Currency::fromInt(40);
    const Schematic schematic = layOutSchematic(net, allClosed(net), ',');

    for (const DrawnSection& s : schematic.sections)
        EXPECT_EQ(s.critical, s.section == 5 || s.section == 3) << "section " << s.section;
    EXPECT_EQ(schematic.fan->lines, (std::vector<std::string>{"Вентилятор", "наибольшие потери 50 Па", "по пути от участка 5"}));
    // +100 %: beyond the band, and no diaphragm can help a branch that loses more.
    EXPECT_EQ(schematic.branchMarks[1].lines, (std::vector<std::string>{"Ветка 2", "невязка 100 %"}));
    EXPECT_EQ(schematic.branchMarks[1].tone, ImbalanceTone::Beyond);
}

TEST(SchematicLayout, ThePathBeingWalkedIsDashedWithWhatItHasSoFar)
{
    Network net = smallTrunkWithTwoBranches();
    // Branch 2 set up, its flow not yet typed: nothing is known of it but its number.
    const Schematic schematic = layOutSchematic(net, {3, 4, false}, ',');
    const DrawnSection& walked = sectionOf(schematic, 5);
    EXPECT_FALSE(walked.calculated);
    EXPECT_EQ(walked.lines, (std::vector<std::string>{"№ 5", "— м³/ч", "Ø 200", "4 м/с", "Rl+Z —"}));
    EXPECT_EQ(schematic.branchMarks[1].lines, (std::vector<std::string>{"Ветка 2", "не рассчитана"}));
    EXPECT_EQ(schematic.branchMarks[1].tone, ImbalanceTone::Unknown);
    EXPECT_TRUE(sectionOf(schematic, 4).calculated);
    EXPECT_TRUE(schematic.allSectionsSetUp);
    EXPECT_FALSE(schematic.allFlowsEntered);

    EXPECT_TRUE(layOutSchematic(net, {0, 0, false}, ',').sections.empty());
}

// Axis-parallel segments meet only where one ends on the other (a junction).
bool segmentsCross(const DrawnSection& a, const DrawnSection& b)
{
    auto span = [](double p, double q) { return std::pair{std::min(p, q), std::max(p, q)}; };
    const auto [ax0, ax1] = span(a.from.x, a.to.x);
    const auto [ay0, ay1] = span(a.from.y, a.to.y);
    const auto [bx0, bx1] = span(b.from.x, b.to.x);
    const auto [by0, by1] = span(b.from.y, b.to.y);
    const bool meet = ax0 <= bx1 && bx0 <= ax1 && ay0 <= by1 && by0 <= ay1;
    if (!meet)
        return false;
    auto isEnd = [](const DrawnSection& s, Point p) { return s.from == p || s.to == p; };
    // Where they meet is a single point when they are perpendicular.
    const Point at{std::max(ax0, bx0), std::max(ay0, by0)};
    return !(isEnd(a, at) || isEnd(b, at));
}

bool lineCrossesBox(const DrawnSection& s, const Box& b)
{
    const double x0 = std::min(s.from.x, s.to.x), x1 = std::max(s.from.x, s.to.x);
    const double y0 = std::min(s.from.y, s.to.y), y1 = std::max(s.from.y, s.to.y);
    return x0 < b.right() && b.left < x1 + (x0 == x1 ? 1e-9 : 0) && y0 < b.bottom() &&
           b.top < y1 + (y0 == y1 ? 1e-9 : 0) && (x0 == x1 ? x0 > b.left : y0 > b.top);
}

TEST(SchematicLayout, FortySectionsWithBranchesOnBothSidesKeepEveryTextApart)
{
    // A trunk of 20 sections, short and long; six branches of three sections along it, so that
    // they go up and down by turns, and a branch of two off the first of them.
    std::vector<SectionRow> trunk;
    for (int s = 1; s <= 20; ++s)
        trunk.push_back({1000 + 100 * s, s % 3 == 0 ? 1 : 4 * (s % 5) + 2});
    std::vector<BranchRow> branches;
    for (int junction : {3, 5, 8, 11, 14, 17})
        branches.push_back({junction, {{200, 1}, {250, 12}, {300, 3}}});
    branches.push_back({22, {{50, 8}, {125, 1}}});
    const Network net = networkOf(trunk, branches);
    ASSERT_EQ(net.totalSections, 40);

    const Schematic schematic = layOutSchematic(net, allClosed(net), ',');
    ASSERT_EQ(schematic.sections.size(), 40u);

    std::vector<Box> texts;
    for (const DrawnSection& s : schematic.sections)
        texts.push_back(s.label);
    for (const BranchMark& m : schematic.branchMarks)
        texts.push_back(m.box);
    texts.push_back(schematic.fan->label);
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(texts[i].overlaps(texts[j])) << "texts " << i << " and " << j;

    for (const DrawnSection& a : schematic.sections) {
        for (const DrawnSection& b : schematic.sections)
            if (a.section < b.section)
                EXPECT_FALSE(segmentsCross(a, b)) << "sections " << a.section << " and " << b.section;
        for (std::size_t t = 0; t < texts.size(); ++t)
            EXPECT_FALSE(lineCrossesBox(a, texts[t])) << "section " << a.section << " through text " << t;
    }

    // Branches by turns: 1, 3 and 5 above the trunk, 2, 4 and 6 below; branch 7 leaves branch 1
    // sideways.
    for (int b = 1; b <= 6; ++b) {
        const DrawnSection& first = sectionOf(schematic, net.branchFirstSection[b]);
        EXPECT_EQ(first.from.y < 0, b % 2 == 1) << "branch " << b;
        EXPECT_EQ(first.from.x, first.to.x) << "branch " << b;
    }
    const DrawnSection& side = sectionOf(schematic, 39);
    EXPECT_EQ(side.from.y, side.to.y);
}

// The most sections a calculation may hold: a trunk of 1000, 500 branches of one section along
// it, and 250 branches of two, each off the one before, so that the drawing nests 250 deep.
TEST(SchematicLayout, TwoThousandSectionsAreAllDrawnWithTheirTextsApart)
{
    std::vector<SectionRow> trunk;
    for (int s = 1; s <= 1000; ++s)
        trunk.push_back({100000 - 50 * s, 2 + s % 4});
    std::vector<BranchRow> branches;
    for (int junction = 2; junction <= 501; ++junction)
        branches.push_back({junction, {{40, 3}}});
    // Branch 501 takes sections 1501 and 1502 and joins the trunk; each next joins the second
    // section of the one before.
    branches.push_back({600, {{400, 2}, {300, 2}}});
    for (int b = 502; b <= 750; ++b)
        branches.push_back({1500 + 2 * (b - 501), {{200, 2}, {100, 2}}});
    const Network net = networkOf(trunk, branches);
    ASSERT_EQ(net.totalSections, 2000);
    ASSERT_EQ(net.currentBranch, 750);

    const Schematic schematic = layOutSchematic(net, allClosed(net), ',');
    ASSERT_EQ(schematic.sections.size(), 2000u);
    EXPECT_EQ(schematic.branchMarks.size(), 750u);
    EXPECT_EQ(sectionOf(schematic, 2000).path, 750);

    std::vector<Box> texts;
    for (const DrawnSection& s : schematic.sections)
        texts.push_back(s.label);
    for (const BranchMark& m : schematic.branchMarks)
        texts.push_back(m.box);
    int overlapping = 0;
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            overlapping += texts[i].overlaps(texts[j]) ? 1 : 0;
    EXPECT_EQ(overlapping, 0);
}

}  // namespace
}  // namespace norvalis::testing
