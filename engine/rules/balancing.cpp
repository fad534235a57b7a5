// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rules/balancing.h"

#include <cmath>
#include <cstdint>

#include "engine/branch_review.h"
#include "engine/faults.h"
#include "engine/losses.h"
#include "engine/messages.h"
#include "engine/rules/orifice.h"

namespace norvalis {

namespace {

// Rounded to 0,1, a tie going to the even neighbour as every stored figure does.
Currency toTenths(long double value)
{
    return Currency::fromValue(std::nearbyint(value * 10.0L) / 10.0L);
}

// The last section of branch b, or 0 when its stored counts put it outside the tables.
int lastSectionOf(const Network& net, int b)
{
    const std::int64_t last = std::int64_t{net.BranchFirstSection[b]} + net.BranchSectionCount[b] - 1;
    return last >= decltype(net.Sections)::first && last <= decltype(net.Sections)::last ? static_cast<int>(last) : 0;
}

}  // namespace

Currency ThinOrificeBore(Currency residual, Currency dynPressure, Currency diameter)
{
    if (!(residual > Currency{}))
        return {};
    const long double zeta = checkedDivide(residual.value(), dynPressure.value());
    return toTenths(diameter.value() * std::sqrt(ThinOrificeAreaRatio(zeta)));
}

void DiaphragmBoreV2(Network& net)
{
    if (net.CalcMode != kBranchMode)
        return;
    const SectionRecord& end = net.Sections[net.LastSection];
    const Currency residual = JoinedPathLoss(net, net.JunctionSection) - end.PathLoss;
    net.DiaphragmDiameter[net.CurrentBranch] = ThinOrificeBore(residual, end.DynPressure, end.Diameter);
}

BranchVerdict JudgeBranch(const Network& net, int b, double tolerancePercent)
{
    BranchVerdict v;
    if (!isReviewableBranch(net, b))
        return v;
    v.lastSection = lastSectionOf(net, b);
    v.totalLoss = net.BranchLoss[b];
    v.joinedLoss = JoinedPathLoss(net, net.BranchNextSection[b]);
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
            const SectionRecord& end = net.Sections[v.lastSection];
            v.bore = ThinOrificeBore(v.excess, end.DynPressure, end.Diameter);
            // Against the least bore as a figure is shown, so that a bore shown as 0,3 of the
            // duct counts as set.
            if (!(v.bore < Currency::fromValue(kSmallestBoreShare * end.Diameter.value())))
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
