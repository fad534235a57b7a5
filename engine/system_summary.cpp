// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/system_summary.h"

#include <exception>

#include "engine/branch_review.h"

namespace norvalis {

namespace {

bool isUnbalanced(const Network& net, int b)
{
    try {
        const Currency imbalance = reviewBranch(net, b).imbalance;
        const Currency limit = Currency::fromInt(kBalancedImbalancePercent);
        return imbalance > limit || imbalance < Currency{} - limit;
    } catch (const std::exception&) {
        // No loss on the joined path: nothing says the branch is balanced.
        return true;
    }
}

}  // namespace

SystemSummary systemSummary(const Network& net)
{
    SystemSummary summary;
    if (net.TrunkSections < 1 || net.TrunkSections > kMaxSections)
        return summary;
    const SectionRecord& atFan = net.Sections[net.TrunkSections];
    summary.totalFlow = atFan.Flow;
    summary.fanDuty = atFan.PathLoss;
    summary.dutyFirstSection = 1;
    summary.dutyLastSection = net.TrunkSections;
    summary.sections = net.TotalSections;
    // A branch is closed once its loss is stored.
    for (int b = 1; isReviewableBranch(net, b); ++b)
        if (net.BranchLoss[b] != Currency{} && isUnbalanced(net, b))
            ++summary.unbalancedBranches;
    return summary;
}

}  // namespace norvalis
