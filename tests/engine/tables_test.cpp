// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support.h"

namespace norvalis {
namespace {

using testing::C;

TEST(InitNetworkTables, FillsTheStandardSizesMaterialOneAndSectionOne)
{
    Network net;
    InitNetworkTables(net);
    const int sizes[] = {100, 125, 140, 160, 180, 200, 225, 250, 280, 315, 355, 400, 450,
                         500, 560, 630, 710, 800, 900, 1000, 1120, 1250, 1400, 1600, 1800, 2000};
    for (int i = 1; i <= kStdDiameterCount; ++i)
        EXPECT_EQ(net.StdDiameters[i], sizes[i - 1]) << "entry " << i;
    for (int s = 1; s <= kSectionSlots; ++s) {
        EXPECT_EQ(net.SectionMaterial[s], 1) << "section " << s;
        EXPECT_EQ(net.SectionTeeKind[s], '\0') << "section " << s;
    }
    EXPECT_EQ(net.CurrentSection, 1);
    EXPECT_EQ(net.LastSection, 0);
    EXPECT_EQ(net.BranchSectionCount[0], 0);
    EXPECT_EQ(net.Sections[2001].Flow, Currency{});
}

// A network with every table entry in use set to a recognisable value.
Network filledNetwork()
{
    Network net = testing::freshNetwork();
    for (int s = 1; s <= kSectionSlots; ++s) {
        SectionRecord& sec = net.Sections[s];
        sec = {C("1"), C("2"), C("3"), C("4"), C("5"), C("6"), C("7"), C("8"), C("9"), C("10")};
        net.SectionWidth[s] = 300;
        net.SectionHeight[s] = 200;
        net.SectionTeeKind[s] = 'o';
        net.SectionMaterial[s] = 4;
        if (s <= kMaxSections)
            net.SectionOwnZeta[s] = C("1.5");
    }
    for (int p = 0; p <= kMaxPathNumber; ++p) {
        net.BranchFirstSection[p] = 7;
        net.BranchSectionCount[p] = 2;
        net.BranchNextSection[p] = 3;
        net.BranchLoss[p] = C("12.5");
        net.DiaphragmDiameter[p] = C("150.25");
    }
    net.LastSection = 9;
    net.CurrentBranch = 2;
    net.TotalSections = 9;
    net.TrunkSections = 4;
    net.CalcMode = kBranchMode;
    net.CurrentSection = 8;
    net.JunctionSection = 3;
    net.VelocityMin = 3;
    net.VelocityMax = 7;
    return net;
}

TEST(ResetNetworkTables, ClearsTheRowsInUseAndKeepsTheRest)
{
    Network net = filledNetwork();
    ResetNetworkTables(net, 5);

    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(net.Sections[s].Flow, Currency{}) << s;
        EXPECT_EQ(net.Sections[s].ExtraLoss, Currency{}) << s;
        EXPECT_EQ(net.Sections[s].PathLoss, Currency{}) << s;
        EXPECT_EQ(net.SectionWidth[s], 0) << s;
        EXPECT_EQ(net.SectionHeight[s], 0) << s;
        EXPECT_EQ(net.SectionTeeKind[s], 'n') << s;
    }
    EXPECT_EQ(net.Sections[7].Flow, C("1"));
    EXPECT_EQ(net.SectionTeeKind[7], 'o');

    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(net.SectionOwnZeta[s], Currency{}) << s;
    EXPECT_EQ(net.SectionOwnZeta[6], C("1.5"));
    // A new network is sheet steel throughout, as at start-up, whatever the grid showed.
    for (int s = 1; s <= kSectionSlots; ++s)
        EXPECT_EQ(net.SectionMaterial[s], 1) << s;

    for (int p = 0; p <= 5; ++p) {
        EXPECT_EQ(net.BranchFirstSection[p], 0) << p;
        EXPECT_EQ(net.BranchSectionCount[p], 0) << p;
        EXPECT_EQ(net.BranchNextSection[p], 0) << p;
        EXPECT_EQ(net.BranchLoss[p], C("12.5")) << p;
        EXPECT_EQ(net.DiaphragmDiameter[p], C("150.25")) << p;
    }
    EXPECT_EQ(net.BranchFirstSection[6], 7);

    EXPECT_EQ(net.CurrentBranch, 0);
    EXPECT_EQ(net.LastSection, 0);
    EXPECT_EQ(net.TotalSections, 9);
    EXPECT_EQ(net.TrunkSections, 4);
    EXPECT_EQ(net.CalcMode, kBranchMode);
    EXPECT_EQ(net.CurrentSection, 8);
    EXPECT_EQ(net.JunctionSection, 3);
    EXPECT_EQ(net.VelocityMin, 3);
    EXPECT_EQ(net.VelocityMax, 7);
    EXPECT_EQ(net.StdDiameters[26], 2000);
}

TEST(ResetNetworkTables, GridLargerThanTheTablesClearsEverythingWithoutGoingPastTheEnds)
{
    Network net = filledNetwork();
    ResetNetworkTables(net, 2100);
    EXPECT_EQ(net.Sections[2001].Len, Currency{});
    EXPECT_EQ(net.SectionTeeKind[2001], 'n');
    EXPECT_EQ(net.SectionMaterial[2001], 1);
    EXPECT_EQ(net.SectionOwnZeta[2000], Currency{});
    EXPECT_EQ(net.BranchNextSection[1999], 0);
}

TEST(ResetNetworkTables, LargestRowCountClearsEverything)
{
    Network net = filledNetwork();
    ResetNetworkTables(net, 2147483647);
    EXPECT_EQ(net.Sections[2001].Len, Currency{});
    EXPECT_EQ(net.SectionTeeKind[2001], 'n');
    EXPECT_EQ(net.SectionMaterial[2001], 1);
    EXPECT_EQ(net.BranchNextSection[1999], 0);
}

TEST(ResetNetworkTables, EmptyGridClearsOnlyTheFirstSectionAndTheTrunk)
{
    Network net = filledNetwork();
    ResetNetworkTables(net, 0);
    EXPECT_EQ(net.Sections[1].Flow, Currency{});
    EXPECT_EQ(net.Sections[2].Flow, C("1"));
    EXPECT_EQ(net.SectionMaterial[1], 1);
    EXPECT_EQ(net.BranchFirstSection[0], 0);
    EXPECT_EQ(net.BranchFirstSection[1], 7);
}

}  // namespace
}  // namespace norvalis
