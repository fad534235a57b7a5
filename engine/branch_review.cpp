// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/branch_review.h"

#include <cstdint>

#include "engine/faults.h"
#include "engine/losses.h"
#include "engine/messages.h"
#include "engine/rules/balancing.h"

namespace norvalis {

bool isReviewableBranch(const Network& net, int b)
{
    // The tables' bound too: the check must not rely on currentBranch staying within them.
    return b >= 1 && b <= net.currentBranch && b <= kMaxPathNumber;
}

std::string noSuchBranchMessage(const Network& net)
{
    return message::noSuchBranch(net.currentBranch);
}

namespace {

// The second rules' verdict as the review's outcomes tell it: a branch within the tolerance, or
// one no diaphragm helps, asks for nothing here.
BranchReview reviewByVerdict(const BranchVerdict& verdict)
{
    BranchReview review;
    review.totalLoss = verdict.totalLoss;
    review.imbalance = verdict.imbalance;
    review.outcome = BranchReviewOutcome::NothingMore;
    if (verdict.kind == BranchVerdictKind::Heavier) {
        review.outcome = BranchReviewOutcome::PositiveImbalance;
    } else if (verdict.kind == BranchVerdictKind::Diaphragm) {
        review.outcome = BranchReviewOutcome::DiaphragmNeeded;
        review.diaphragmSection = verdict.lastSection;
        review.diaphragmBore = verdict.bore;
    }
    return review;
}

}  // namespace

BranchReview reviewBranch(const Network& net, int b, double tolerancePercent)
{
    BranchReview review;
    if (!isReviewableBranch(net, b))
        return review;

    if (net.rules != RulesVersion::V1)
        return reviewByVerdict(judgeBranch(net, b, tolerancePercent));

    review.totalLoss = net.branchLoss[b];
    const Currency joined = joinedPathLoss(net, net.branchNextSection[b]);
    review.imbalance =
        Currency::fromValue(checkedDivide((review.totalLoss - joined).value() * 100.0L, joined.value()));

    review.outcome = BranchReviewOutcome::NothingMore;
    if (review.imbalance > Currency{}) {
        review.outcome = BranchReviewOutcome::PositiveImbalance;
    } else if (review.imbalance < Currency{}) {
        // Wide: a refused set-up may have stored extreme counts for this branch. The first rules
        // read the last section from first + count alone, even where the first lies outside the
        // tables, so this is not spanOfPath: their calculations keep their verdicts.
        const std::int64_t last = std::int64_t{net.branchFirstSection[b]} + net.branchSectionCount[b] - 1;
        if (last >= decltype(net.sections)::first && last <= decltype(net.sections)::last &&
            net.sections[static_cast<int>(last)].diameter > net.diaphragmDiameter[b]) {
            review.outcome = BranchReviewOutcome::DiaphragmNeeded;
            review.diaphragmSection = static_cast<int>(last);
            review.diaphragmBore = net.diaphragmDiameter[b];
        }
    }
    return review;
}

std::string diaphragmMessage(const BranchReview& review, char decimalSeparator)
{
    return message::diaphragm(review.diaphragmBore.text(decimalSeparator), review.diaphragmSection);
}

}  // namespace norvalis
