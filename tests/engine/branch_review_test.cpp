// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>

#include "support.h"

namespace norvalis {
namespace {

using testing::C;

constexpr auto kNoSuchBranch = BranchReviewOutcome::NoSuchBranch;
constexpr auto kPositive = BranchReviewOutcome::PositiveImbalance;
constexpr auto kDiaphragm = BranchReviewOutcome::DiaphragmNeeded;
constexpr auto kNothingMore = BranchReviewOutcome::NothingMore;

// Trunk 1..3, branch 1 = sections 4..5 joining section 3 (so the joined loss is that of section
// 2), branch 2 = section 6 joining section 5. The last duct of branch 1 is 200 mm.
Network twoBranches(const char* branchLoss, const char* joinedLoss, const char* bore = "150")
{
    Network net = testing::trunkNetwork(3);
    net.totalSections = 6;
    net.lastSection = 6;
    // With currentBranch 2, branches 1 and 2 both count as begun and can be reviewed.
    net.currentBranch = 2;
    net.branchFirstSection[1] = 4;
    net.branchSectionCount[1] = 2;
    // The junction is section 3, so the joined loss is read from section 2, the one before it.
    net.branchNextSection[1] = 3;
    net.branchFirstSection[2] = 6;
    net.branchSectionCount[2] = 1;
    net.branchNextSection[2] = 5;
    net.sections[2].pathLoss = C(joinedLoss);
    net.branchLoss[1] = C(branchLoss);
    // The stored bore is what the review compares against the last duct and reports.
    net.diaphragmDiameter[1] = C(bore);
    // Branch 1's last section is first + count - 1 = 4 + 2 - 1 = 5.
    net.sections[5].diameter = C("200");
    return net;
}

// The imbalance is (loss - joined) / joined × 100, kept to four decimals: 200 against 300 gives
// -33.3333. Its sign picks the outcome: a negative imbalance needs a diaphragm, a positive one is
// reported, and zero asks for nothing more.
TEST(BranchReview, ImbalanceInPercentOfTheJoinedLoss)
{
    const struct {
        const char* loss;
        const char* joined;
        const char* imbalance;
        BranchReviewOutcome outcome;
    } cases[] = {
        {"80", "100", "-20", kDiaphragm},
        {"0", "100", "-100", kDiaphragm},
        {"120", "100", "20", kPositive},
        {"100", "100", "0", kNothingMore},
        // Below half a ten-thousandth of a percent the imbalance rounds to 0, either way.
        {"300.0001", "300", "0", kNothingMore},
        {"299.9999", "300", "0", kNothingMore},
        {"150.0001", "150", "0.0001", kPositive},
        {"149.9999", "150", "-0.0001", kDiaphragm},
        {"200", "300", "-33.3333", kDiaphragm},
        {"400", "300", "33.3333", kPositive},
        {"100", "70", "42.8571", kPositive},
        {"1234.5678", "1000", "23.4568", kPositive},
        {"1000000", "0.0003", "333333333233.3333", kPositive},
        // Exact ties go to the even last digit.
        {"8.0625", "8", "0.7812", kPositive},
        {"8.1875", "8", "2.3438", kPositive},
        {"7.9375", "8", "-0.7812", kDiaphragm},
    };
    for (const auto& c : cases) {
        // The review's total loss is the branch loss stored for the branch.
        const BranchReview review = reviewBranch(twoBranches(c.loss, c.joined), 1);
        EXPECT_EQ(review.totalLoss, C(c.loss)) << c.loss << " vs " << c.joined;
        EXPECT_EQ(review.imbalance, C(c.imbalance)) << c.loss << " vs " << c.joined;
        EXPECT_EQ(review.outcome, c.outcome) << c.loss << " vs " << c.joined;
    }
}

// The last section is first + count - 1, computed with wraparound: INT_MAX + (INT_MIN + 7) - 1 =
// 5. A section outside the table, or one whose diameter is 0, never gets a diaphragm.
TEST(BranchReview, DiaphragmOnlyWhenNarrowerThanTheLastDuct)
{
    const struct {
        const char* why;
        const char* bore;
        int first, count;
        BranchReviewOutcome outcome;
        int section;
    } cases[] = {
        {"narrower", "150.5", 4, 2, kDiaphragm, 5},
        {"a ten-thousandth narrower", "199.9999", 4, 2, kDiaphragm, 5},
        {"as wide", "200", 4, 2, kNothingMore, 0},
        {"wider", "250", 4, 2, kNothingMore, 0},
        {"last duct of 0 mm", "150", 6, 1, kNothingMore, 0},  // section 6 has no size yet
        {"last section past the table", "150", 40, 3, kNothingMore, 0},
        {"last section before the table", "150", 0, 0, kNothingMore, 0},
        {"refused counts kept", "150", INT_MAX, INT_MAX, kNothingMore, 0},
        {"refused counts kept", "150", INT_MIN, INT_MIN, kNothingMore, 0},
        {"extreme counts that end at section 5", "150", INT_MAX, INT_MIN + 7, kDiaphragm, 5},
    };
    for (const auto& c : cases) {
        Network net = twoBranches("80", "100", c.bore);
        net.branchFirstSection[1] = c.first;
        net.branchSectionCount[1] = c.count;
        const BranchReview review = reviewBranch(net, 1);
        EXPECT_EQ(review.outcome, c.outcome) << c.why;
        // The imbalance stays -20 in every case, so only the outcome and the section depend on the
        // bore.
        EXPECT_EQ(review.imbalance, C("-20")) << c.why;
        EXPECT_EQ(review.diaphragmSection, c.section) << c.why;
        if (c.outcome == kDiaphragm) {
            EXPECT_EQ(review.diaphragmBore, C(c.bore)) << c.why;
        }
    }
}

TEST(BranchReview, DiaphragmMessageNamesBoreAndSection)
{
    const BranchReview review = reviewBranch(twoBranches("80", "100", "123.45"), 1);
    ASSERT_EQ(review.outcome, kDiaphragm);
    // The message's wording is fixed; only the decimal separator in the bore changes.
    EXPECT_EQ(diaphragmMessage(review, ','),
              "НЕВЯЗКА = 0 ПРИ УСТАНОВКЕ ДИАФРАГМЫ , ДИАМЕТРОМ :  123,45  mm  НА  УЧАСТКЕ № 5");
    EXPECT_EQ(diaphragmMessage(review, '.'),
              "НЕВЯЗКА = 0 ПРИ УСТАНОВКЕ ДИАФРАГМЫ , ДИАМЕТРОМ :  123.45  mm  НА  УЧАСТКЕ № 5");
}

// A branch is reviewable only from 1 up to currentBranch. Branch 2000 is refused even when
// currentBranch is larger, so there is an upper limit as well.
TEST(BranchReview, OnlyTheBranchesBegunSoFar)
{
    const struct {
        int branch, currentBranch;
        bool reviewable;
    } cases[] = {
        {1, 2, true}, {2, 2, true}, {3, 2, false}, {0, 2, false}, {-1, 2, false},
        {INT_MIN, 2, false}, {1, 0, false}, {1999, 1999, true}, {2000, 2005, false}, {INT_MAX, INT_MAX, false},
    };
    for (const auto& c : cases) {
        Network net = twoBranches("80", "100");
        net.currentBranch = c.currentBranch;
        EXPECT_EQ(isReviewableBranch(net, c.branch), c.reviewable) << c.branch << " of " << c.currentBranch;
        if (!c.reviewable) {
            EXPECT_EQ(reviewBranch(net, c.branch).outcome, kNoSuchBranch) << c.branch << " of " << c.currentBranch;
        }
    }
}

TEST(BranchReview, MessageForABranchNotBegun)
{
    Network net = twoBranches("80", "100");
    // The count in the message is currentBranch, whatever branches are actually set up.
    EXPECT_EQ(noSuchBranchMessage(net), "У вас всего  2  ответвлений(-я)(-е)");
    net.currentBranch = 0;
    EXPECT_EQ(noSuchBranchMessage(net), "У вас всего  0  ответвлений(-я)(-е)");
}

// A zero joined loss divides by zero, and 0/0 is an invalid operation. A junction at 1, at 0, at
// INT_MIN or past the table faults in the same way, so the joined loss read there is zero. An
// imbalance too large to store is also an invalid operation.
TEST(BranchReview, NoJoinedLossIsAFloatingPointFault)
{
    const struct {
        const char* why;
        const char* loss;
        const char* joined;
        int junction;
        const char* fault;
    } cases[] = {
        {"joined loss 0", "50", "0", 3, "Floating point division by zero"},
        {"both 0", "0", "0", 3, "Invalid floating point operation"},
        {"junction at 1", "50", "100", 1, "Floating point division by zero"},
        {"junction at 1, no loss", "0", "100", 1, "Invalid floating point operation"},
        {"never joined", "50", "100", 0, "Floating point division by zero"},
        {"junction past the table", "50", "100", 43, "Floating point division by zero"},
        {"extreme junction", "50", "100", INT_MIN, "Floating point division by zero"},
        {"imbalance beyond any stored number", "900000000000000", "0.0001", 3, "Invalid floating point operation"},
    };
    for (const auto& c : cases) {
        Network net = twoBranches(c.loss, c.joined);
        net.branchNextSection[1] = c.junction;
        // faultText runs the review and returns the message of the fault it raised.
        EXPECT_EQ(testing::faultText([&] { reviewBranch(net, 1); }), c.fault) << c.why;
    }
}

}  // namespace
}  // namespace norvalis
