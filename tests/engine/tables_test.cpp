// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support.h"

namespace norvalis {
namespace {

using testing::C;

// Checks a default Network after initNetworkTables: the standard sizes sit in a 1-based table in
// ascending order, every section slot starts as material 1 with no tee side, the current section
// is 1 and no section is in use yet.
TEST(initNetworkTables, FillsTheStandardSizesMaterialOneAndSectionOne)
{
    Network net;
    initNetworkTables(net);
    const int sizes[] = {100, 125, 140, 160, 180, 200, 225, 250, 280, 315, 355, 400, 450,
                         500, 560, 630, 710, 800, 900, 1000, 1120, 1250, 1400, 1600, 1800, 2000};
    for (int i = 1; i <= kStdDiameterCount; ++i)
        EXPECT_EQ(net.stdDiameters[i], sizes[i - 1]) << "entry " << i;
    for (int s = 1; s <= kSectionSlots; ++s) {
        EXPECT_EQ(net.sectionMaterial[s], 1) << "section " << s;
        // At start-up the tee side is the zero character, whereas resetNetworkTables writes 'n'.
        // teeZeta refuses both.
        EXPECT_EQ(net.sectionTeeKind[s], '\0') << "section " << s;
    }
    EXPECT_EQ(net.currentSection, 1);
    EXPECT_EQ(net.lastSection, 0);
    EXPECT_EQ(net.branchSectionCount[0], 0);
    // Index 2001, one past 2000, is a real slot, and its flow starts at zero like the rest.
    EXPECT_EQ(net.sections[2001].flow, Currency{});
}

// A network with every table entry in use set to a recognisable value.
Network filledNetwork()
{
    // Starts from a start-up network so that the standard sizes stay filled in, as the reset test
    // needs entry 26 to be 2000.
    Network net = testing::freshNetwork();
    for (int s = 1; s <= kSectionSlots; ++s) {
        SectionRecord& sec = net.sections[s];
        // The aggregate fills the fields in declaration order with 1 to 10, so flow reads 1. Later
        // checks use that 1 to tell an untouched row from a cleared one.
        sec = {C("1"), C("2"), C("3"), C("4"), C("5"), C("6"), C("7"), C("8"), C("9"), C("10")};
        net.sectionWidth[s] = 300;
        net.sectionHeight[s] = 200;
        net.sectionTeeKind[s] = 'o';
        net.sectionMaterial[s] = 4;
        // Own coefficients are kept only up to kMaxSections, a shorter table than the other
        // per-section ones.
        if (s <= kMaxSections)
            net.sectionOwnZeta[s] = C("1.5");
    }
    for (int p = 0; p <= kMaxPathNumber; ++p) {
        net.branchFirstSection[p] = 7;
        net.branchSectionCount[p] = 2;
        net.branchNextSection[p] = 3;
        net.branchLoss[p] = C("12.5");
        net.diaphragmDiameter[p] = C("150.25");
    }
    // Every scalar gets a value differing from its start-up one, so each check after a reset shows
    // whether that field was cleared or kept.
    net.lastSection = 9;
    net.currentBranch = 2;
    net.totalSections = 9;
    net.trunkSections = 4;
    net.calcMode = kBranchMode;
    net.currentSection = 8;
    net.junctionSection = 3;
    net.velocityMin = 3;
    net.velocityMax = 7;
    return net;
}

TEST(resetNetworkTables, ClearsTheRowsInUseAndKeepsTheRest)
{
    Network net = filledNetwork();
    // With 5 grid rows, sections 1..6 are cleared, one more than the row count. Own coefficients
    // are cleared only for 1..5, and path entries for 0..5.
    resetNetworkTables(net, 5);

    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(net.sections[s].flow, Currency{}) << s;
        EXPECT_EQ(net.sections[s].extraLoss, Currency{}) << s;
        EXPECT_EQ(net.sections[s].pathLoss, Currency{}) << s;
        EXPECT_EQ(net.sectionWidth[s], 0) << s;
        EXPECT_EQ(net.sectionHeight[s], 0) << s;
        EXPECT_EQ(net.sectionTeeKind[s], 'n') << s;
    }
    // Section 7 still holds its filled values, marking where the clearing stops.
    EXPECT_EQ(net.sections[7].flow, C("1"));
    EXPECT_EQ(net.sectionTeeKind[7], 'o');

    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(net.sectionOwnZeta[s], Currency{}) << s;
    EXPECT_EQ(net.sectionOwnZeta[6], C("1.5"));
    // A new network is sheet steel throughout, as at start-up, whatever the grid showed.
    for (int s = 1; s <= kSectionSlots; ++s)
        EXPECT_EQ(net.sectionMaterial[s], 1) << s;

    for (int p = 0; p <= 5; ++p) {
        EXPECT_EQ(net.branchFirstSection[p], 0) << p;
        EXPECT_EQ(net.branchSectionCount[p], 0) << p;
        EXPECT_EQ(net.branchNextSection[p], 0) << p;
        // A path's total loss and diaphragm bore survive the reset even inside the cleared range.
        EXPECT_EQ(net.branchLoss[p], C("12.5")) << p;
        EXPECT_EQ(net.diaphragmDiameter[p], C("150.25")) << p;
    }
    EXPECT_EQ(net.branchFirstSection[6], 7);

    // Of the scalars only the current branch and the last section return to zero. Counts, mode,
    // junction and velocity band are kept.
    EXPECT_EQ(net.currentBranch, 0);
    EXPECT_EQ(net.lastSection, 0);
    EXPECT_EQ(net.totalSections, 9);
    EXPECT_EQ(net.trunkSections, 4);
    EXPECT_EQ(net.calcMode, kBranchMode);
    EXPECT_EQ(net.currentSection, 8);
    EXPECT_EQ(net.junctionSection, 3);
    EXPECT_EQ(net.velocityMin, 3);
    EXPECT_EQ(net.velocityMax, 7);
    EXPECT_EQ(net.stdDiameters[26], 2000);
}

TEST(resetNetworkTables, GridLargerThanTheTablesClearsEverythingWithoutGoingPastTheEnds)
{
    Network net = filledNetwork();
    // 2100 rows run past every table. Each table is cleared up to its own last entry and no
    // further.
    resetNetworkTables(net, 2100);
    EXPECT_EQ(net.sections[2001].length, Currency{});
    EXPECT_EQ(net.sectionTeeKind[2001], 'n');
    EXPECT_EQ(net.sectionMaterial[2001], 1);
    EXPECT_EQ(net.sectionOwnZeta[2000], Currency{});
    EXPECT_EQ(net.branchNextSection[1999], 0);
}

TEST(resetNetworkTables, LargestRowCountClearsEverything)
{
    Network net = filledNetwork();
    // Even at the largest int the clearing reaches each table's end, the same as with 2100.
    resetNetworkTables(net, 2147483647);
    EXPECT_EQ(net.sections[2001].length, Currency{});
    EXPECT_EQ(net.sectionTeeKind[2001], 'n');
    EXPECT_EQ(net.sectionMaterial[2001], 1);
    EXPECT_EQ(net.branchNextSection[1999], 0);
}

TEST(resetNetworkTables, EmptyGridClearsOnlyTheFirstSectionAndTheTrunk)
{
    Network net = filledNetwork();
    // Zero rows still clear section 1 and path 0, the trunk's entry, and nothing after them.
    resetNetworkTables(net, 0);
    EXPECT_EQ(net.sections[1].flow, Currency{});
    EXPECT_EQ(net.sections[2].flow, C("1"));
    EXPECT_EQ(net.sectionMaterial[1], 1);
    EXPECT_EQ(net.branchFirstSection[0], 0);
    EXPECT_EQ(net.branchFirstSection[1], 7);
}

}  // namespace
}  // namespace norvalis
