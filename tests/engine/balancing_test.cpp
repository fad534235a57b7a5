// SPDX-License-Identifier: GPL-3.0-or-later
// Balancing by the second rules: the thin orifice, and the verdict on each branch.
#include "tests/engine/support.h"

namespace norvalis::testing {
namespace {

// The handbook's reference points of the sharp-edged thin orifice, and the bores that damp those
// ζ in a Ø200 duct with a dynamic pressure of 10 Pa (solved by bisection in Python).
TEST(ThinOrifice, FollowsTheHandbookAndBoresToATenthOfAMillimetre)
{
    const struct {
        double areaRatio;
        double zeta;
        double tolerance;  // half the last digit given
        const char* residual;
        const char* bore;
    } points[] = {
        {0.2, 51.3, 0.05, "513", "89.4"},  {0.3, 18.5, 0.05, "185", "109.6"}, {0.4, 8.23, 0.005, "82.3", "126.5"},
        {0.5, 4.00, 0.005, "40", "141.4"}, {0.6, 1.99, 0.005, "19.9", "155"}, {0.8, 0.42, 0.005, "4.2", "178.8"},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(p.areaRatio);
        EXPECT_NEAR(static_cast<double>(thinOrificeZeta(p.areaRatio)), p.zeta, p.tolerance);
        EXPECT_EQ(thinOrificeBore(C(p.residual), C("10"), C("200")), C(p.bore));
    }
    // Nothing to damp, nothing to bore; a residual with no dynamic pressure to refer it to faults.
    EXPECT_EQ(thinOrificeBore(C("0"), C("10"), C("200")), C("0"));
    EXPECT_EQ(thinOrificeBore(C("-5"), C("10"), C("200")), C("0"));
    EXPECT_EQ(faultText([] { thinOrificeBore(C("5"), C("0"), C("200")); }), kDivisionByZeroMessage);
}

// Trunk 1..3, branch 1 = sections 4..5 joining section 3, so its loss is set against that of
// section 2 (100 Pa); its last duct is Ø200 with the given dynamic pressure.
Network branchAgainst100(const char* branchLoss, const char* dynPressure)
{
    Network net = trunkNetwork(3);
    net.rules = RulesVersion::V2;
    net.totalSections = 5;
    net.lastSection = 5;
    net.currentBranch = 1;
    net.calcMode = kBranchMode;
    net.junctionSection = 3;
    net.branchFirstSection[1] = 4;
    net.branchSectionCount[1] = 2;
    net.branchNextSection[1] = 3;
    net.sections[2].pathLoss = C("100");
    net.sections[5].pathLoss = C(branchLoss);
    net.branchLoss[1] = C(branchLoss);
    net.sections[5].diameter = C("200");
    net.sections[5].dynPressure = C(dynPressure);
    return net;
}

TEST(BranchVerdict, EachBranchIsBalancedBoredOrToldWhatToChange)
{
    const struct {
        const char* loss;
        const char* dynPressure;
        double tolerance;
        BranchVerdictKind kind;
        const char* imbalance;
        const char* bore;
        const char* text;
    } cases[] = {
        {"95", "10", 10, BranchVerdictKind::Balanced, "-5", "0", "увязана"},
        {"110", "10", 10, BranchVerdictKind::Balanced, "10", "0", "увязана"},
        {"90", "10", 10, BranchVerdictKind::Balanced, "-10", "0", "увязана"},
        // ζ = 10,1 / 10.
        {"89.9", "10", 10, BranchVerdictKind::Diaphragm, "-10.1", "166.6", "диафрагма диаметром 166,6 мм на участке № 5"},
        {"80", "10", 10, BranchVerdictKind::Diaphragm, "-20", "154.9", "диафрагма диаметром 154,9 мм на участке № 5"},
        {"94", "10", 5, BranchVerdictKind::Diaphragm, "-6", "174.2", "диафрагма диаметром 174,2 мм на участке № 5"},
        // ζ = 310 needs a bore of 59,997 mm, shown as 60,0: 0,3 of the duct, the least still set.
        {"7", "0.3", 10, BranchVerdictKind::Diaphragm, "-93", "60", "диафрагма диаметром 60 мм на участке № 5"},
        // ζ = 330: 59,1 mm.
        {"1", "0.3", 10, BranchVerdictKind::NotByDiaphragm, "-99", "59.1",
         "диафрагмой не увязать: нужно погасить 99 Па — уменьшите сечение ветки"},
        {"120.5", "10", 10, BranchVerdictKind::Heavier, "20.5", "0",
         "ветка тяжелее расчётного пути на 20,5 Па: увеличьте сечение ветки"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loss);
        const Network net = branchAgainst100(c.loss, c.dynPressure);
        const BranchVerdict verdict = judgeBranch(net, 1, c.tolerance);
        EXPECT_EQ(verdict.kind, c.kind);
        EXPECT_EQ(verdict.imbalance, C(c.imbalance));
        EXPECT_EQ(verdict.bore, C(c.bore));
        EXPECT_EQ(branchVerdictText(verdict, ','), c.text);
    }
    EXPECT_EQ(judgeBranch(branchAgainst100("80", "10"), 2).kind, BranchVerdictKind::NoSuchBranch);
}

TEST(BranchVerdict, ClosingTheBranchStoresTheSameBoreAndTheReviewShowsIt)
{
    Network net = branchAgainst100("80", "10");
    diaphragmBore(net);
    EXPECT_EQ(net.diaphragmDiameter[1], C("154.9"));
    const BranchReview review = reviewBranch(net, 1);
    EXPECT_EQ(review.outcome, BranchReviewOutcome::DiaphragmNeeded);
    EXPECT_EQ(review.diaphragmBore, C("154.9"));

    // A heavier branch has no bore, and the review raises the warning; one within the tolerance
    // asks for nothing.
    net = branchAgainst100("120", "10");
    diaphragmBore(net);
    EXPECT_EQ(net.diaphragmDiameter[1], C("0"));
    EXPECT_EQ(reviewBranch(net, 1).outcome, BranchReviewOutcome::PositiveImbalance);
    EXPECT_EQ(reviewBranch(branchAgainst100("105", "10"), 1).outcome, BranchReviewOutcome::NothingMore);
}

}  // namespace
}  // namespace norvalis::testing
