// SPDX-License-Identifier: GPL-3.0-or-later
// The fan's duty: the network's heaviest path from a far end to the fan.
#include <vector>

#include "tests/engine/support.h"

namespace norvalis::testing {
namespace {

// Trunk 1..3 (section losses 20, 25, 25,5), branch 1 = 4..5 (30, 20) joining section 3, branch 2
// = section 6 (35) joining section 5. From each far end to the fan:
//   trunk      20 + 25 + 25,5                  = 70,5
//   branch 1   30 + 20 + 25,5                  = 75,5
//   branch 2   35 + 20 + 25,5                  = 80,5
Network threePaths()
{
    Network net = trunkNetwork(3);
    net.rules = RulesVersion::V2;
    net.totalSections = 6;
    net.lastSection = 6;
    net.currentBranch = 2;
    net.calcMode = kBranchMode;
    net.branchFirstSection[1] = 4;
    net.branchSectionCount[1] = 2;
    net.branchNextSection[1] = 3;
    net.branchFirstSection[2] = 6;
    net.branchSectionCount[2] = 1;
    net.branchNextSection[2] = 5;
    // Each section's figure is the loss from the far end of its path up to and including that
    // section. Section 3's own loss is therefore 70.5 − 45 = 25.5. Branch 1 ends at 50 and adds
    // section 3 for 75.5; branch 2 ends at 35 and adds section 5's own 20 and section 3's 25.5 for
    // 80.5.
    const char* pathLoss[] = {"20", "45", "70.5", "30", "50", "35"};
    for (int s = 1; s <= 6; ++s)
        net.sections[s].pathLoss = C(pathLoss[s - 1]);
    return net;
}

// heaviestPath must give the largest total, the branch it lies on (0 for the trunk) and its
// sections from the far end to the fan, while the trunk's 70.5 is reported in every case. Lowering
// section 6 to 10 makes branch 2 total 10 + 20 + 25.5 = 55.5, so branch 1 leads. In the tie case
// branch 1 totals 45 + 25.5 = 70.5, equal to the trunk, and the trunk is kept. In the expected
// texts a run of neighbouring sections prints as a range, such as 4–5.
TEST(NetworkDuty, FollowsTheHeaviestPathThroughTheBranches)
{
    const struct {
        const char* name;
        void (*change)(Network&);
        const char* loss;
        int branch;
        std::vector<int> sections;
        const char* text;
    } cases[] = {
        {"a branch of a branch is heaviest", [](Network&) {}, "80.5", 2, {6, 5, 3},
         "Потери в сети (расчётный путь): 80,5 Па — участки 6, 5, 3, ветка №2; магистраль 70,5 Па"},
        {"the branch joining the trunk",
         [](Network& net) { net.sections[6].pathLoss = C("10"); },
         "75.5", 1, {4, 5, 3},
         "Потери в сети (расчётный путь): 75,5 Па — участки 4–5, 3, ветка №1; магистраль 70,5 Па"},
        {"the trunk, lighter branches",
         [](Network& net) {
             net.sections[4].pathLoss = C("10");
             net.sections[5].pathLoss = C("20");
             net.sections[6].pathLoss = C("5");
         },
         "70.5", 0, {1, 2, 3}, "Потери в сети (расчётный путь): 70,5 Па — участки 1–3"},
        // As heavy as the trunk: the trunk stays.
        {"a tie",
         [](Network& net) {
             net.sections[4].pathLoss = C("25");
             net.sections[5].pathLoss = C("45");
             net.sections[6].pathLoss = C("5");
         },
         "70.5", 0, {1, 2, 3}, nullptr},
        {"a branch begun and refused adds nothing",
         [](Network& net) {
             net.currentBranch = 3;
             net.branchFirstSection[3] = 2;
             net.branchSectionCount[3] = 1;
             net.branchNextSection[3] = 3;
         },
         "80.5", 2, {6, 5, 3}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Network net = threePaths();
        // Each case starts from a fresh copy of the three paths and changes only what its lambda
        // sets.
        c.change(net);
        const NetworkDuty duty = heaviestPath(net);
        EXPECT_EQ(duty.loss, C(c.loss));
        EXPECT_EQ(duty.branch, c.branch);
        EXPECT_EQ(duty.sections, c.sections);
        EXPECT_EQ(duty.trunkLoss, C("70.5"));
        // The text is checked only where a case gives one; the tie and the branch 3 case check
        // only the figures.
        if (c.text)
            EXPECT_EQ(dutyText(duty, ','), c.text);
    }
}

// With only the trunk, its last section's path loss is the duty, and the text names just the
// section range, with no branch and no separate trunk figure.
TEST(NetworkDuty, ATrunkAloneIsItsOwnDuty)
{
    Network net = trunkNetwork(2);
    net.sections[1].pathLoss = C("40");
    net.sections[2].pathLoss = C("88.88");
    const NetworkDuty duty = heaviestPath(net);
    EXPECT_EQ(dutyText(duty, ','), "Потери в сети (расчётный путь): 88,88 Па — участки 1–2");
}

}  // namespace
}  // namespace norvalis::testing
