// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rules/air_relation.h"

#include <numbers>

#include "engine/faults.h"

namespace norvalis {

namespace {

// The area of a 1 mm duct in m², times 3600 s/h: flow over it times D² gives m/s.
constexpr long double kSecondsTimesAreaPerMm2 = 3600.0L * std::numbers::pi_v<long double> / 4.0L * 1.0e-6L;

}  // namespace

long double velocityOfFlow(long double flow, long double diameter)
{
    return checkedDivide(flow, kSecondsTimesAreaPerMm2 * diameter * diameter);
}

long double diameterForVelocity(long double flow, long double velocity)
{
    return checkedSqrt(checkedDivide(flow, kSecondsTimesAreaPerMm2 * velocity));
}

long double dynamicPressureV2(long double velocity)
{
    return kAirDensity / 2.0L * velocity * velocity;
}

}  // namespace norvalis
