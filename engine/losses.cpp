// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/losses.h"

#include <cstdint>

#include "engine/faults.h"
#include "engine/rules/balancing.h"

namespace norvalis {

void PathTotals(Network& net)
{
    const int first = net.BranchFirstSection[net.CurrentBranch];
    const int last = net.LastSection;
    for (int q = first; q <= last; ++q) {
        SectionRecord& sec = net.Sections[q];
        sec.SectionLoss = (sec.Len * sec.SpecLoss + sec.DynPressure * sec.ZetaSum).rounded();
        sec.PathLoss = q == first ? sec.SectionLoss : net.Sections[q - 1].PathLoss + sec.SectionLoss;
    }
    // An empty path (first beyond last) has no sections to total.
    if (first <= last)
        net.BranchLoss[net.CurrentBranch] = net.Sections[last].PathLoss;
}

Currency JoinedPathLoss(const Network& net, int junction)
{
    // Wide, so that no junction number can overflow on the way.
    const std::int64_t before = std::int64_t{junction} - 1;
    return before >= decltype(net.Sections)::first && before <= decltype(net.Sections)::last
               ? net.Sections[static_cast<int>(before)].PathLoss
               : Currency{};
}

void DiaphragmBore(Network& net)
{
    if (net.CalcMode != kBranchMode)
        return;
    if (net.Rules != RulesVersion::V1) {
        DiaphragmBoreV2(net);
        return;
    }
    const int junction = net.JunctionSection;
    const int last = net.LastSection;
    const SectionRecord& end = net.Sections[last];

    const Currency joinedLoss = JoinedPathLoss(net, junction);

    const double residual = static_cast<double>((joinedLoss - end.PathLoss).value());
    const double zeta = static_cast<double>(checkedDivide(residual, end.DynPressure.value()));
    const double zeta2 = static_cast<double>(static_cast<long double>(zeta) * zeta);
    const double zeta4 = static_cast<double>(static_cast<long double>(zeta2) * zeta2);
    const long double z = zeta;
    const long double z2 = zeta2;
    const long double z4 = zeta4;
    const double poly = static_cast<double>(0.956032L - 0.526661L * z + 0.480869L * z2 - 0.311294L * z * z2 +
                                            0.118967L * z4 - 0.0237694L * z * z4 + 0.00189544L * z2 * z4);
    net.DiaphragmDiameter[net.CurrentBranch] =
        Currency::fromValue(checkedSqrt(poly) * end.Diameter.value());
}

}  // namespace norvalis
