// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/system_summary.h"

#include <exception>

#include "engine/branch_review.h"
#include "engine/rules/balancing.h"

namespace norvalis {

namespace {

bool isUnbalanced(const Network& net, int b)
{
    try {
        return judgeBranch(net, b).kind != BranchVerdictKind::Balanced;
    } catch (const std::exception&) {
        // No loss on the joined path, or no bore to be had: nothing says the branch is balanced.
        return true;
    }
}

}  // namespace

SystemSummary systemSummary(const Network& net)
{
    SystemSummary summary;
    if (net.trunkSections < 1 || net.trunkSections > kMaxSections)
        return summary;
    summary.totalFlow = net.sections[net.trunkSections].flow;
    summary.duty = heaviestPath(net);
    summary.sections = net.totalSections;
    // A branch is closed once its loss is stored.
    for (int b = 1; isReviewableBranch(net, b); ++b)
        if (net.branchLoss[b] != Currency{} && isUnbalanced(net, b))
            ++summary.unbalancedBranches;
    return summary;
}

}  // namespace norvalis
