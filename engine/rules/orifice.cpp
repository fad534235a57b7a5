// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rules/orifice.h"

#include <cmath>

#include "engine/faults.h"

namespace norvalis {

long double thinOrificeZeta(long double areaRatio)
{
    const long double f = areaRatio;
    const long double numerator = 1.0L + 0.707L * checkedSqrt(1.0L - f) - f;
    return checkedDivide(numerator * numerator, f * f);
}

long double thinOrificeAreaRatio(long double zeta)
{
    if (!(zeta > 0.0L))
        return 1.0L;
    // With u = √(1 − f) the relation is the quadratic (1 + √ζ)·u² + 0,707·u − √ζ = 0, whose
    // positive root gives f = 1 − u².
    const long double root = std::sqrt(zeta);
    const long double a = 1.0L + root;
    const long double u = (-0.707L + std::sqrt(0.707L * 0.707L + 4.0L * a * root)) / (2.0L * a);
    return 1.0L - u * u;
}

}  // namespace norvalis
