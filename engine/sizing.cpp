// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sizing.h"

#include "engine/faults.h"
#include "engine/path_sections.h"
#include "engine/rules/air_relation.h"
#include "engine/rules/sizing_v2.h"

namespace norvalis {

namespace {

// Relation of flow (m3/h), diameter (mm) and velocity (m/s) used for band sizing.
constexpr long double kFlowFactor = 350.0L;

double velocityAt(long double flow, int diameter)
{
    const long double area = static_cast<long double>(diameter) * diameter;
    return static_cast<double>(kFlowFactor * flow / area);
}

}  // namespace

StdDiameterChoice chooseStdDiameterExtended(const Network& net, long double flow, long double targetVelocity, int k)
{
    const double estimate = static_cast<double>(checkedSqrt(checkedDivide(kFlowFactor * flow, targetVelocity)));

    // The search only moves on; past the largest size there is no upper size, so the largest
    // one is taken and the search stays on it.
    if (k < 0)
        k = 0;
    for (;;) {
        if (k >= kStdDiameterCount) {
            const int largest = net.stdDiameters[kStdDiameterCount];
            return {kStdDiameterCount, largest, velocityAt(flow, largest)};
        }
        ++k;
        if (net.stdDiameters[k] > estimate)
            break;
    }

    const int upper = net.stdDiameters[k];
    if (k == 1)
        return {k, upper, velocityAt(flow, upper)};

    const int lower = net.stdDiameters[k - 1];
    const double vLower = velocityAt(flow, lower);
    const double vUpper = velocityAt(flow, upper);
    if (static_cast<long double>(vUpper) - targetVelocity >= targetVelocity - static_cast<long double>(vLower))
        return {k, upper, vUpper};
    return {k, lower, vLower};
}

StdDiameterChoice chooseStdDiameter(const Network& net, long double flow, double targetVelocity, int k)
{
    return chooseStdDiameterExtended(net, flow, targetVelocity, k);
}

FrictionDetail sectionFriction(Network& net, int s)
{
    SectionRecord& sec = net.sections[s];
    const long double v = sec.velocity.value();
    const long double d = sec.diameter.value();

    // The first rules took ρ = 1,22 for the dynamic pressure, 1,2 for the friction.
    sec.dynPressure = Currency::fromValue(net.rules == RulesVersion::V1 ? 0.61L * (v * v) : dynamicPressureV2(v));

    FrictionDetail detail;
    detail.reynoldsNumber = static_cast<double>(0.001L * d * v / 1.5e-5L);
    const long double term = checkedDivide(sectionRoughness(net, s), d) + checkedDivide(68.0L, detail.reynoldsNumber);
    detail.frictionFactor = static_cast<double>(0.11L * checkedSqrt(checkedSqrt(term)));

    sec.specLoss = Currency::fromValue(checkedDivide(detail.frictionFactor * 1.2L * (v * v), 2.0L * d * 0.001L));
    return detail;
}

void sizePath(Network& net, const std::function<void(int)>& onSectionSized)
{
    if (net.rules != RulesVersion::V1) {
        sizePathV2(net, onSectionSized);
        return;
    }
    const double band = static_cast<double>(static_cast<long double>(net.velocityMax) - net.velocityMin);
    double target = net.velocityMin;
    int k = 0;
    const SectionRange path = spanInHand(net);
    for (int s = path.first; s <= path.last; ++s) {
        SectionRecord& sec = net.sections[s];
        const StdDiameterChoice choice = chooseStdDiameter(net, sec.flow.value(), target, k);
        k = choice.position;
        sec.diameter = Currency::fromInt(choice.diameter);
        sec.velocity = Currency::fromValue(choice.velocity);

        // The step is counted from section 1 in both modes, so a branch's target stops short
        // of the band's top.
        if (net.lastSection > 1)
            target = static_cast<double>(static_cast<long double>(target) +
                                         static_cast<long double>(band) / (net.lastSection - 1));

        sectionFriction(net, s);
        if (onSectionSized)
            onSectionSized(s);
    }
}

}  // namespace norvalis
