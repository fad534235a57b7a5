// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "support.h"

namespace norvalis {
namespace {

// Short names for the four refusals keep each row of the case tables below on one line.
constexpr auto kNone = SetupRefusal::None;
constexpr auto kTooMany = SetupRefusal::TooManySections;
constexpr auto kTrunkWrong = SetupRefusal::TrunkCountsWrong;
constexpr auto kBranchWrong = SetupRefusal::BranchDataWrong;

TEST(SetupRefusalMessage, EachRefusalHasItsText)
{
    EXPECT_EQ(setupRefusalMessage(kNone), "");
    // The program's own text stays the first line; the second names the limit.
    EXPECT_EQ(setupRefusalMessage(kTooMany), "Слишком много участков!   Я вам столько не посчитаю!\n"
                                             "В одном расчёте может быть не больше 2000 участков.");
    // The trunk refusal and the branch refusal have different texts, so the message alone tells
    // which set-up was refused.
    EXPECT_EQ(setupRefusalMessage(kTrunkWrong), "ВНИМАТЕЛЬНЕЕ!   ПРОФЕССОР");
    EXPECT_EQ(setupRefusalMessage(kBranchWrong), "ВНИМАТЕЛЬНЕЕ  вводите данные!   ПРОФЕССОР");
}

// The rows trace this order: a trunk or total above 2000 is refused as too many before anything
// else, and then the trunk must lie in 1..total. So {2001, 3} is too many, {5, 3} is a wrong
// trunk, and {1, 0} fails because the trunk exceeds the total.
TEST(TrunkSetupCheck, CountsAcceptedOrRefusedInOrder)
{
    const struct {
        int trunk, total;
        SetupRefusal expected;
    } cases[] = {
        {1, 1, kNone},
        {3, 5, kNone},
        {2000, 2000, kNone},
        {2001, 2001, kTooMany},
        {5, 2001, kTooMany},
        {2001, 3, kTooMany},  // too many is decided before the trunk exceeding the total
        {2001, 0, kTooMany},
        {INT_MAX, INT_MAX, kTooMany},
        {5, 3, kTrunkWrong},
        {4, 3, kTrunkWrong},
        {0, 5, kTrunkWrong},
        {-1, 5, kTrunkWrong},
        {1, 0, kTrunkWrong},
        {1, INT_MIN, kTrunkWrong},
        {INT_MIN, INT_MIN, kTrunkWrong},
        {INT_MIN, 2000, kTrunkWrong},
    };
    // Each row streams its two counts, so a failing row is named in the output.
    for (const auto& c : cases)
        EXPECT_EQ(checkTrunkSetup({c.trunk, c.total}), c.expected) << c.trunk << " of " << c.total;
}

// Storing does not depend on the check. A refused 2100-of-2001 trunk is written as is, the last
// section moves to the trunk count, and the first-section entry of the current branch (2 here)
// becomes 1 while entry 0 keeps 0.
TEST(TrunkSetupStore, RefusedCountsStayStored)
{
    Network net = testing::freshNetwork();
    net.currentBranch = 2;
    storeTotalSections(net, 2001);
    const TrunkSetup setup{2100, 2001};
    ASSERT_EQ(checkTrunkSetup(setup), kTooMany);
    storeTrunkSetup(net, setup);
    EXPECT_EQ(net.totalSections, 2001);
    EXPECT_EQ(net.trunkSections, 2100);
    EXPECT_EQ(net.lastSection, 2100);
    EXPECT_EQ(net.branchFirstSection[2], 1);
    EXPECT_EQ(net.branchFirstSection[0], 0);
}

// The row count is total + current branch + 2 when the total lies in 1..2000. For example, 5
// sections on branch 1 give 5 + 1 + 2 = 8, and 2000 sections on branch 1999 give 4001. Any other
// total gives no count.
TEST(SetupGridRowCount, OnlyForATotalTheGridCanShow)
{
    const struct {
        int total, currentBranch;
        std::optional<int> rows;
    } cases[] = {
        {1, 0, 3}, {5, 0, 7}, {5, 1, 8}, {2000, 1999, 4001}, {0, 0, std::nullopt}, {2001, 0, std::nullopt},
        {-3, 0, std::nullopt}, {INT_MAX, 1999, std::nullopt}, {INT_MIN, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        Network net = testing::freshNetwork();
        net.currentBranch = c.currentBranch;
        storeTotalSections(net, c.total);
        EXPECT_EQ(setupGridRowCount(net), c.rows) << c.total << ", branch " << c.currentBranch;
    }
}

// Branch numbers are accepted from 1 to 1999 inclusive; both ends, their neighbours and the
// integer extremes are probed.
TEST(BranchNumberCheck, OnlyPathsOneTo1999)
{
    const struct {
        int number;
        SetupRefusal expected;
    } cases[] = {{1, kNone}, {1999, kNone}, {0, kBranchWrong}, {2000, kBranchWrong}, {-1, kBranchWrong},
                 {INT_MIN, kBranchWrong}, {INT_MAX, kBranchWrong}};
    for (const auto& c : cases)
        EXPECT_EQ(checkBranchNumber(c.number), c.expected) << c.number;
}

// Starting a branch is refused once the current branch is 1999 or more, since the next number
// would pass 1999; 1998 still leaves room.
TEST(BranchStartCheck, NoRoomPastPath1999)
{
    const struct {
        int currentBranch;
        SetupRefusal expected;
    } cases[] = {{0, kNone}, {1998, kNone}, {1999, kBranchWrong}, {2000, kBranchWrong}};
    for (const auto& c : cases) {
        Network net = testing::trunkNetwork(3);
        net.currentBranch = c.currentBranch;
        EXPECT_EQ(checkBranchStart(net), c.expected) << c.currentBranch;
    }
}

// A calculated trunk of sections 1..3 in a network of `total` sections.
Network trunkOfThree(int total)
{
    Network net = testing::trunkNetwork(3);
    net.totalSections = total;
    net.currentBranch = 1;  // the branch item was chosen
    return net;
}

// With the last calculated section 3 and a total of 6, the rows trace these rules. The first
// section must be 4, right after the last. The count must be at least 1 and must end by the total
// (4..6 passes, 4..7 does not). The junction must be a calculated section other than the trunk's
// first (2 or 3). The branch number must lie in 1..1999.
TEST(BranchSetupCheck, FirstBranchAfterATrunkOfThreeInSix)
{
    const struct {
        const char* why;
        int number, count, first, junction;
        SetupRefusal expected;
    } cases[] = {
        {"two sections joining section 2", 1, 2, 4, 2, kNone},
        {"all the rest, joining the trunk's last", 1, 3, 4, 3, kNone},
        {"joining the trunk's first", 1, 1, 4, 1, kBranchWrong},
        {"one more than the branches have", 1, 4, 4, 2, kBranchWrong},
        {"more than the network has", 1, 7, 4, 2, kBranchWrong},
        {"first section inside the trunk", 1, 2, 2, 2, kBranchWrong},
        {"first section is the trunk's last", 1, 2, 3, 2, kBranchWrong},
        {"first section beyond the network", 1, 1, 7, 2, kBranchWrong},
        {"first section leaves a gap", 1, 1, 5, 2, kBranchWrong},
        {"no sections", 1, 0, 4, 2, kBranchWrong},
        {"negative count", 1, -1, 4, 2, kBranchWrong},
        {"junction zero", 1, 2, 4, 0, kBranchWrong},
        {"junction not yet calculated", 1, 2, 4, 4, kBranchWrong},
        {"branch number 1999", 1999, 2, 4, 2, kNone},
        {"branch number 2000", 2000, 2, 4, 2, kBranchWrong},
        {"branch number zero", 0, 2, 4, 2, kBranchWrong},
        {"branch number negative", -1, 2, 4, 2, kBranchWrong},
        {"extreme count", 1, INT_MIN, 4, 2, kBranchWrong},
        {"extreme count", 1, INT_MAX, 4, 2, kBranchWrong},
        {"extreme first section", 1, 2, INT_MAX, 2, kBranchWrong},
        {"extreme first section", 1, 2, INT_MIN, 2, kBranchWrong},
        {"extreme junction", 1, 2, 4, INT_MIN, kBranchWrong},
        {"extreme junction", 1, 2, 4, INT_MAX, kBranchWrong},
        {"extreme branch number", INT_MIN, 2, 4, 2, kBranchWrong},
    };
    // One network serves every row, and each BranchSetup repeats the total 6 in its first field.
    const Network net = trunkOfThree(6);
    for (const auto& c : cases)
        EXPECT_EQ(checkBranchSetup(net, {6, c.number, c.count, c.first, c.junction}), c.expected) << c.why;
}

// The total inside the BranchSetup decides where a branch may end, even though the network holds
// 6.
TEST(BranchSetupCheck, TotalTypedAgainIsTheOneChecked)
{
    const Network net = trunkOfThree(6);
    EXPECT_EQ(checkBranchSetup(net, {4, 1, 2, 4, 2}), kBranchWrong);  // ends at 5, past 4
    EXPECT_EQ(checkBranchSetup(net, {5, 1, 2, 4, 2}), kNone);
}

// Counts refused at the trunk stay stored; a branch set-up after them must neither pass nor overflow.
TEST(BranchSetupCheck, AfterRefusedTrunkCountsNothingPasses)
{
    // Each row first stores a refused trunk count, which also becomes the last section, so the
    // branch check runs against extreme or past-limit values and must still refuse. The last row
    // follows on at 2002 within a total of 2005 but lies past section 2000.
    const struct {
        int trunk;
        BranchSetup branch;
    } cases[] = {
        {INT_MAX, {40, 1, 1, INT_MIN, 2}},
        {INT_MAX, {INT_MIN, 1, INT_MIN, INT_MAX, INT_MAX}},
        {INT_MIN, {INT_MAX, 1, INT_MAX, INT_MIN + 1, 2}},
        {INT_MIN, {40, 1, 39, INT_MIN + 1, INT_MIN}},
        {-5, {3, 1, 1, -4, 2}},
        {2100, {2100, 1, 1, 2101, 2}},
        {2001, {2005, 1, 1, 2002, 2}},
    };
    for (const auto& c : cases) {
        Network net = testing::trunkNetwork(3);
        // The branch's total is also stored as the trunk's total, so the trunk count may exceed
        // it, as in the refused trunk set-ups.
        storeTrunkSetup(net, {c.trunk, c.branch.totalSections});
        EXPECT_EQ(checkBranchSetup(net, c.branch), kBranchWrong) << c.trunk << ", first " << c.branch.firstSection;
    }
}

TEST(BranchSetupCheck, NoBranchEndsPastSection2000)
{
    // A trunk of 1998 sections; the total typed again as 2005 at the branch set-up.
    Network net = testing::trunkNetwork(1998);
    net.currentBranch = 1;
    // Sections 1999..2000 end exactly at the limit; one more section would end at 2001 and is
    // refused, although the typed total is 2005.
    EXPECT_EQ(checkBranchSetup(net, {2005, 1, 2, 1999, 2}), kNone);
    EXPECT_EQ(checkBranchSetup(net, {2005, 1, 3, 1999, 2}), kBranchWrong);
}

// The order is check, store, then apply. Only applyBranchSetup links the branch to its junction
// (next section 2) and moves the last section from 3 to 3 + 2 = 5; the trunk count stays 3.
TEST(BranchSetup, AcceptedBranchIsStoredAndAddedToThePathsSoFar)
{
    Network net = trunkOfThree(5);
    const BranchSetup branch{5, 1, 2, 4, 2};
    ASSERT_EQ(checkBranchSetup(net, branch), kNone);
    storeBranchInput(net, branch);
    applyBranchSetup(net, branch);
    EXPECT_EQ(net.currentBranch, 1);
    EXPECT_EQ(net.branchSectionCount[1], 2);
    EXPECT_EQ(net.branchFirstSection[1], 4);
    EXPECT_EQ(net.junctionSection, 2);
    EXPECT_EQ(net.branchNextSection[1], 2);
    EXPECT_EQ(net.lastSection, 5);
    EXPECT_EQ(net.trunkSections, 3);
}

// storeBranchInput alone writes the branch's count, first section and junction even when refused.
// It leaves the branch's link at 0 and the last section at 3, so a refused branch adds no
// sections.
TEST(BranchSetup, RefusedInputStaysStoredButAddsNoPath)
{
    Network net = trunkOfThree(6);
    const BranchSetup branch{6, 1, 4, 4, 2};
    ASSERT_EQ(checkBranchSetup(net, branch), kBranchWrong);
    storeBranchInput(net, branch);
    EXPECT_EQ(net.branchSectionCount[1], 4);
    EXPECT_EQ(net.branchFirstSection[1], 4);
    EXPECT_EQ(net.junctionSection, 2);
    EXPECT_EQ(net.branchNextSection[1], 0);
    EXPECT_EQ(net.lastSection, 3);
}

// Trunk 1..3 of 8, branch 1 = sections 4..5 joining section 2; then branch 2 from section 6.
TEST(BranchSetupCheck, LaterBranchJoinsACalculatedSectionThatStartsNoPath)
{
    Network net = trunkOfThree(8);
    const BranchSetup first{8, 1, 2, 4, 2};
    storeBranchInput(net, first);
    applyBranchSetup(net, first);
    // Choosing the second branch's item is done by setting the current branch by hand; the last
    // calculated section is now 5.
    net.currentBranch = 2;

    // The junction must be calculated (1..5) and must not start a path, so 1 and 4 are refused
    // while 3 and 5 pass; section 6 is the new branch's own first and is not yet calculated.
    const struct {
        const char* why;
        int count, junction;
        SetupRefusal expected;
    } cases[] = {
        {"joins branch 1's first section", 2, 4, kBranchWrong},
        {"joins the trunk's first section", 2, 1, kBranchWrong},
        {"ends past the network", 4, 5, kBranchWrong},
        {"joins branch 1's second section", 3, 5, kNone},
        {"joins the trunk", 3, 3, kNone},
        {"joins its own first section, not yet calculated", 3, 6, kBranchWrong},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkBranchSetup(net, {8, 2, c.count, 6, c.junction}), c.expected) << c.why;
}

TEST(BranchSetupCheck, ARefusedBranchStartsNoPathToJoin)
{
    // Branch 1 = sections 4..5; branch 2 was refused with its first section 5 stored.
    Network net = trunkOfThree(8);
    const BranchSetup first{8, 1, 2, 4, 2};
    storeBranchInput(net, first);
    applyBranchSetup(net, first);
    storeBranchInput(net, {8, 2, 1, 5, 2});
    // Branch 2's first section 5 was stored but never applied, so it counts as a plain calculated
    // section and branch 3 may join it.
    EXPECT_EQ(checkBranchSetup(net, {8, 3, 3, 6, 5}), kNone);
}

// Row = last section − stored count of the branch + branch + 1; for example, 5 − 2 + 1 + 1 = 5
// when branch 1 is set up again. Row 0 is valid. A negative result, a count or last section at an
// integer extreme, or a branch past the tables gives no row.
TEST(BranchHeadingRow, JustAboveTheBranchsFirstRow)
{
    const struct {
        const char* why;
        int lastSection, countStored, branch;
        std::optional<int> row;
    } cases[] = {
        {"first branch after a trunk of 3", 3, 0, 1, 5},
        {"second branch after sections 1..5", 5, 0, 2, 8},
        {"the branch set up again", 5, 2, 1, 5},
        {"branch 1999 after 2000 sections", 2000, 0, 1999, 4000},
        {"above the first row", 3, 10, 1, std::nullopt},
        {"row 0", 3, 5, 1, 0},
        {"refused trunk count kept", INT_MAX, 0, 1, std::nullopt},
        {"refused trunk count kept", INT_MIN, 0, 1, std::nullopt},
        {"refused branch count kept", 3, INT_MIN, 1, std::nullopt},
        {"refused branch count kept", 3, INT_MAX, 1, std::nullopt},
        {"branch outside the tables", 3, 0, 2000, std::nullopt},
    };
    for (const auto& c : cases) {
        Network net = testing::trunkNetwork(3);
        net.lastSection = c.lastSection;
        // Only branches within the tables get a stored count written; branch 2000 goes to
        // branchHeadingRow without touching the array.
        if (c.branch <= kMaxPathNumber)
            net.branchSectionCount[c.branch] = c.countStored;
        EXPECT_EQ(branchHeadingRow(net, c.branch), c.row) << c.why;
    }
}

}  // namespace
}  // namespace norvalis
