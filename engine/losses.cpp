// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/losses.h"

#include <cstdint>

#include "engine/faults.h"
#include "engine/path_sections.h"
#include "engine/rules/balancing.h"

namespace norvalis {

// Sections are totalled in order, each pathLoss adding to the one before it in the same loop. For
// example, section losses 10, 20 and 5 give pathLoss 10, 30 and 35, and branchLoss becomes 35.
// Each sectionLoss is length times specific loss plus dynamic pressure times Σζ, rounded.
void pathTotals(Network& net)
{
    const auto [first, last] = spanInHand(net);
    for (int q = first; q <= last; ++q) {
        SectionRecord& sec = net.sections[q];
        sec.sectionLoss = (sec.length * sec.specLoss + sec.dynPressure * sec.zetaSum).rounded();
        sec.pathLoss = q == first ? sec.sectionLoss : net.sections[q - 1].pathLoss + sec.sectionLoss;
    }
    // An empty path (first beyond last) has no sections to total.
    if (first <= last)
        net.branchLoss[net.currentBranch] = net.sections[last].pathLoss;
}

// The path loss of the section just before the junction. A junction at the container's first index
// has no such section and gives zero.
Currency joinedPathLoss(const Network& net, int junction)
{
    // Wide, so that no junction number can overflow on the way.
    const std::int64_t before = std::int64_t{junction} - 1;
    return before >= decltype(net.sections)::first && before <= decltype(net.sections)::last
               ? net.sections[static_cast<int>(before)].pathLoss
               : Currency{};
}

// Only branch mode gets a diaphragm, and rules other than V1 go to diaphragmBoreV2. Under V1, ζ is
// the excess of the joined path's loss over the branch end's path loss, divided by the end's
// dynamic pressure. The bore is the end's diameter times the square root of a polynomial in ζ.
void diaphragmBore(Network& net)
{
    if (net.calcMode != kBranchMode)
        return;
    if (net.rules != RulesVersion::V1) {
        diaphragmBoreV2(net);
        return;
    }
    const int junction = net.junctionSection;
    const int last = net.lastSection;
    const SectionRecord& end = net.sections[last];

    const Currency joinedLoss = joinedPathLoss(net, junction);

    const double residual = static_cast<double>((joinedLoss - end.pathLoss).value());
    const double zeta = static_cast<double>(checkedDivide(residual, end.dynPressure.value()));
    const double zeta2 = static_cast<double>(static_cast<long double>(zeta) * zeta);
    // ζ² and ζ⁴ are formed in long double and then rounded to double before use in the polynomial.
    const double zeta4 = static_cast<double>(static_cast<long double>(zeta2) * zeta2);
    const long double z = zeta;
    const long double z2 = zeta2;
    const long double z4 = zeta4;
    const double poly = static_cast<double>(0.956032L - 0.526661L * z + 0.480869L * z2 - 0.311294L * z * z2 +
                                            0.118967L * z4 - 0.0237694L * z * z4 + 0.00189544L * z2 * z4);
    net.diaphragmDiameter[net.currentBranch] =
        Currency::fromValue(checkedSqrt(poly) * end.diameter.value());
}

}  // namespace norvalis
