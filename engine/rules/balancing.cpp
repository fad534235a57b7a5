// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rules/balancing.h"

#include <cmath>

#include "engine/branch_review.h"
#include "engine/faults.h"
#include "engine/losses.h"
#include "engine/messages.h"
#include "engine/path_sections.h"
#include "engine/rules/orifice.h"

namespace norvalis {

namespace {

// Rounded to 0,1, a tie going to the even neighbour as every stored figure does.
Currency toTenths(long double value)
{
    return Currency::fromValue(std::nearbyint(value * 10.0L) / 10.0L);
}

}  // namespace

Currency thinOrificeBore(Currency residual, Currency dynPressure, Currency diameter)
{
    if (!(residual > Currency{}))
        return {};
    const long double zeta = checkedDivide(residual.value(), dynPressure.value());
    return toTenths(diameter.value() * std::sqrt(thinOrificeAreaRatio(zeta)));
}

void diaphragmBoreV2(Network& net)
{
    if (net.calcMode != kBranchMode)
        return;
    const SectionRecord& end = net.sections[net.lastSection];
    const Currency residual = joinedPathLoss(net, net.junctionSection) - end.pathLoss;
    net.diaphragmDiameter[net.currentBranch] = thinOrificeBore(residual, end.dynPressure, end.diameter);
}

BranchVerdict judgeBranch(const Network& net, int b, double tolerancePercent)
{
    BranchVerdict v;
    if (!isReviewableBranch(net, b))
        return v;
    // 0 when the branch's stored counts put it outside the tables.
    const SectionRange span = spanOfPath(net, b);
    v.lastSection = span.empty() ? 0 : span.last;
    v.totalLoss = net.branchLoss[b];
    v.joinedLoss = joinedPathLoss(net, net.branchNextSection[b]);
    const Currency difference = v.totalLoss - v.joinedLoss;
    v.imbalance = Currency::fromValue(checkedDivide(difference.value() * 100.0L, v.joinedLoss.value()));
    v.excess = difference < Currency{} ? Currency{} - difference : difference;

    const Currency tolerance = Currency::fromValue(tolerancePercent);
    if (v.imbalance > tolerance) {
        v.kind = BranchVerdictKind::Heavier;
    } else if (Currency{} - v.imbalance > tolerance) {
        // A branch whose stored counts leave its last section outside the tables has no duct
        // to bore a diaphragm for.
        v.kind = BranchVerdictKind::NotByDiaphragm;
        if (v.lastSection != 0) {
            const SectionRecord& end = net.sections[v.lastSection];
            v.bore = thinOrificeBore(v.excess, end.dynPressure, end.diameter);
            // Against the least bore as a figure is shown, so that a bore shown as 0,3 of the
            // duct counts as set.
            if (!(v.bore < Currency::fromValue(kSmallestBoreShare * end.diameter.value())))
                v.kind = BranchVerdictKind::Diaphragm;
        }
    } else {
        v.kind = BranchVerdictKind::Balanced;
    }
    return v;
}

std::string branchVerdictText(const BranchVerdict& v, char decimalSeparator)
{
    switch (v.kind) {
    case BranchVerdictKind::Balanced:
        return message::kBranchBalanced;
    case BranchVerdictKind::Diaphragm:
        return message::verdictDiaphragm(v.bore.text(decimalSeparator), v.lastSection);
    case BranchVerdictKind::NotByDiaphragm:
        return message::verdictNotByDiaphragm(v.excess.text(decimalSeparator));
    case BranchVerdictKind::Heavier:
        return message::verdictHeavier(v.excess.text(decimalSeparator));
    case BranchVerdictKind::NoSuchBranch:
        break;
    }
    return {};
}

}  // namespace norvalis
