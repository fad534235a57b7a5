// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "layout/flow_balance.h"
#include "layout/schematic_layout.h"
#include "tests/engine/support.h"
#include "tests/layout/small_networks.h"

namespace norvalis::testing {
namespace {

// Trunk 1 -> 2 -> 3; branch 1 (4 -> 5) joins 2, branch 2 (6) joins 3, branch 3 (7) joins 5.
// Every section carries what arrives at it: 2 = 400 + 300, 3 = 700 + 500, 5 = 150 + 150.
Network balanced()
{
    return networkOf({{400, 5}, {700, 5}, {1200, 5}},
                     {{2, {{150, 4}, {300, 4}}}, {3, {{500, 3}}}, {5, {{150, 2}}}});
}

struct Expected {
    int section;
    const char* flow;
    const char* arriving;
    const char* difference;
    int previous;
    std::vector<JoiningBranch> branches;
};

struct Case {
    const char* name;
    void (*change)(Network&, NetworkProgress&);
    std::vector<Expected> impossible;  // findings
    std::vector<Expected> outlets;     // shares leaving at a node, no findings
};

void expectDifferences(const std::vector<FlowMismatch>& found, const std::vector<Expected>& expected)
{
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(found[i].section, e.section);
        EXPECT_EQ(found[i].flow, C(e.flow));
        EXPECT_EQ(found[i].arriving, C(e.arriving));
        EXPECT_EQ(found[i].difference(), C(e.difference));
        EXPECT_EQ(found[i].previous, e.previous);
        ASSERT_EQ(found[i].branches.size(), e.branches.size());
        for (std::size_t b = 0; b < e.branches.size(); ++b) {
            EXPECT_EQ(found[i].branches[b].branch, e.branches[b].branch);
            EXPECT_EQ(found[i].branches[b].lastSection, e.branches[b].lastSection);
        }
    }
}

// Numbered from the far end, a section carries what arrives at it plus what an outlet at that
// node takes (supply) or gives (exhaust); carrying less than arrives is impossible either way.
TEST(FlowBalance, TellsOutletsFromImpossibleDifferences)
{
    const Case cases[] = {
        {"balanced", [](Network&, NetworkProgress&) {}, {}, {}},
        {"an outlet where section 3 begins",
         [](Network& net, NetworkProgress&) { net.sections[3].flow = C("1250.5"); },
         {},
         {{3, "1250.5", "1200", "50.5", 2, {{2, 6}}}}},
        {"a branch joined to the wrong section: one too many there, what looks like an outlet after",
         [](Network& net, NetworkProgress&) { net.branchNextSection[2] = 2; },
         {{2, "700", "1200", "-500", 1, {{1, 5}, {2, 6}}}},
         {{3, "1200", "700", "500", 2, {}}}},
        {"a slip in a branch's last section shows where the branch joins",
         [](Network& net, NetworkProgress&) { net.sections[7].flow = C("200"); },
         {{5, "300", "350", "-50", 4, {{3, 7}}}},
         {}},
        {"a path's first section carries what joins it; the section after it has an outlet",
         [](Network& net, NetworkProgress&) { net.branchNextSection[3] = 4; },
         {},
         {{5, "300", "150", "150", 4, {}}}},
        {"a section is checked only once everything arriving at it has its flow",
         [](Network& net, NetworkProgress& progress) {
             // The last branch's only section not yet entered: what its table holds does not count.
             net.sections[7].flow = C("999");
             progress.lastPathFlowsUpTo = 6;
         },
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Network net = balanced();
        NetworkProgress progress = allClosed(net);
        c.change(net, progress);
        const NetworkTree tree = networkTree(net, progress);
        expectDifferences(checkFlowBalance(net, tree), c.impossible);
        expectDifferences(outletShares(net, tree), c.outlets);
    }
}

TEST(FlowBalance, TheSchematicMarksTheSectionAndNamesThePlaceInWords)
{
    Network net = balanced();
    net.sections[3].flow = C("1150.5");
    net.branchNextSection[3] = 4;
    const Schematic schematic = layOutSchematic(net, allClosed(net), ',');

    ASSERT_EQ(schematic.findings.size(), 1u);
    EXPECT_EQ(schematic.findings[0],
              "Участок 3: расход 1150,5 м³/ч, а участок 2 и ветка 2 (участок 6) дают 1200 м³/ч — разница -49,5 м³/ч");
    for (const DrawnSection& s : schematic.sections) {
        EXPECT_EQ(s.flowMismatch, s.section == 3) << "section " << s.section;
        if (s.section == 3)
            EXPECT_EQ(s.lines.back(), "ΔL -49,5 м³/ч");
        // The outlet is shown on its section in the neutral colour, and is no finding.
        if (s.section == 5)
            EXPECT_EQ(s.lines.back(), "выпуск 150 м³/ч");
    }
}

}  // namespace
}  // namespace norvalis::testing
