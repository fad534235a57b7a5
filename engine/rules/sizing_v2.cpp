// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rules/sizing_v2.h"

#include <cmath>

#include "engine/path_sections.h"
#include "engine/rules/air_relation.h"
#include "engine/sizing.h"

namespace norvalis {

namespace {

// The band typed last, the one the path in hand is sized with.
VelocityBand typedBand(const Network& net)
{
    // The band is read afresh from the network's velocityMin and velocityMax on each call, so it
    // is whatever was last stored there.
    return {net.velocityMin, net.velocityMax};
}

}  // namespace

long double pathTargetV2(VelocityBand band, int i, int n)
{
    const long double low = band.min;
    const long double high = band.max;
    // Targets are spread evenly across the band. Example: band 3–6 and n = 4 gives 3, 4, 5, 6 for
    // i = 0..3. With n ≤ 1 there is no spread, so the single target is the band's low end.
    return n > 1 ? low + (high - low) * i / (n - 1) : low;
}

int stdDiameterIndexInBandV2(const Network& net, Currency flow, long double target, int smallest, VelocityBand band)
{
    // Compared as stored, so that a velocity shown on the band's edge counts as inside it.
    const Currency low = Currency::fromValue(band.min);
    const Currency high = Currency::fromValue(band.max);
    int bestInside = 0;
    int bestAny = 0;
    long double insideDistance = 0.0L;
    long double anyDistance = 0.0L;
    // The scan starts at smallest, so the chosen size is never below the previous section's. If
    // smallest exceeds kStdDiameterCount, nothing is seen and 0 comes back.
    for (int k = smallest; k <= kStdDiameterCount; ++k) {
        const Currency v = storedVelocityV2(flow, Currency::fromInt(net.stdDiameters[k]));
        const long double distance = std::fabs(v.value() - target);
        // Sizes rise with k: "<=" keeps the larger size of two equally near.
        if (bestAny == 0 || distance <= anyDistance) {
            bestAny = k;
            anyDistance = distance;
        }
        if (v >= low && v <= high && (bestInside == 0 || distance <= insideDistance)) {
            bestInside = k;
            insideDistance = distance;
        }
    }
    // Index 0 means no candidate was recorded: a size inside the band wins, otherwise the nearest
    // size overall.
    return bestInside != 0 ? bestInside : bestAny;
}

Currency storedVelocityV2(Currency flow, Currency diameter)
{
    return Currency::fromValue(velocityOfFlow(flow.value(), diameter.value()));
}

void sizePathV2(Network& net, const std::function<void(int)>& onSectionSized)
{
    const auto [first, last] = spanInHand(net);
    int smallest = 1;
    for (int s = first; s <= last; ++s) {
        SectionRecord& sec = net.sections[s];
        // A section whose stored flow equals the previous section's skips the search and keeps
        // smallest, so it gets the same size. The first section of the span always searches.
        const bool sameFlowAsBefore = s > first && sec.flow == net.sections[s - 1].flow;
        if (!sameFlowAsBefore)
            smallest = stdDiameterIndexInBandV2(net, sec.flow, pathTargetV2(typedBand(net), s - first, last - first + 1),
                                                smallest, typedBand(net));
        // smallest now holds the chosen index and carries over as the lower bound for the next
        // section.
        sec.diameter = Currency::fromInt(net.stdDiameters[smallest]);
        sec.velocity = storedVelocityV2(sec.flow, sec.diameter);
        // Friction is worked out only after the diameter and velocity are stored, so the callback
        // sees a fully sized section.
        sectionFriction(net, s);
        if (onSectionSized)
            onSectionSized(s);
    }
}

int nearestStdDiameterV2(const Network& net, long double flow, long double velocity)
{
    int best = 0;
    long double bestDistance = 0.0L;
    for (int k = 1; k <= kStdDiameterCount; ++k) {
        const int d = net.stdDiameters[k];
        const long double distance = std::fabs(velocityOfFlow(flow, d) - velocity);
        // Unlike stdDiameterIndexInBandV2, this scans every size from index 1, uses the unrounded
        // velocity and returns the diameter itself rather than its index.
        if (best == 0 || distance <= bestDistance) {
            best = d;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace norvalis
