// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rules/tee_v2.h"

#include "engine/faults.h"
#include "engine/tee.h"

namespace norvalis {

namespace {

// A ratio against a bound of the handbook's tables, both read to four decimals, so that a ratio
// that reads 0,4 falls on the bound's side however it was computed.
bool atMost(long double ratio, long double bound)
{
    return Currency::fromValue(ratio) <= Currency::fromValue(bound);
}

// The handbook's coefficient A′ of the supply side opening.
long double supplySideFactor(long double q, long double a)
{
    if (atMost(a, 0.35L))
        return atMost(q, 0.4L) ? 1.1L - 0.7L * q : 0.85L;
    return atMost(q, 0.6L) ? 1.0L - 0.6L * q : 0.6L;
}

// The handbook's coefficient A of the exhaust side opening.
long double exhaustSideFactor(long double q, long double a)
{
    if (atMost(a, 0.35L))
        return 1.0L;
    return atMost(q, 0.4L) ? 0.9L * (1.0L - q) : 0.55L;
}

long double square(long double x)
{
    return x * x;
}

}  // namespace

long double supplySideZeta(long double q, long double a)
{
    return supplySideFactor(q, a) * (1.0L + square(checkedDivide(q, a)));
}

long double supplyPassageZeta(long double q, long double a)
{
    long double tau = 0.4L;
    if (!atMost(a, 0.4L))
        tau = atMost(q, 0.5L) ? 2.0L * (2.0L * q - 1.0L) : 0.3L * (2.0L * q - 1.0L);
    return tau * q * q;
}

long double exhaustSideZeta(long double q, long double a)
{
    return exhaustSideFactor(q, a) * (1.0L + square(checkedDivide(q, a)) - 2.0L * square(1.0L - q));
}

long double exhaustPassageZeta(long double q)
{
    return 1.0L - square(1.0L - q) - (1.4L - q) * q * q;
}

Currency teeZetaV2(const Network& net, int s, char side, NetworkKind kind)
{
    return teeZetaV2Between(net.sections[s], net.sections[followingSection(net, s)], side, kind);
}

Currency teeZetaV2Between(const SectionRecord& sec, const SectionRecord& common, char side, NetworkKind kind)
{
    const long double flowShare = checkedDivide(sec.flow.value(), common.flow.value());
    const long double areaRatio = square(checkedDivide(sec.diameter.value(), common.diameter.value()));
    // Section s's velocity over the common duct's: the coefficient is turned to s's own
    // dynamic pressure by dividing by its square.
    const long double velocityRatio = checkedDivide(flowShare, areaRatio);

    long double zetaCommon = 0.0L;
    if (side == 'o') {
        zetaCommon = kind == NetworkKind::Supply ? supplySideZeta(flowShare, areaRatio)
                                                 : exhaustSideZeta(flowShare, areaRatio);
    } else {
        // The side opening of a passage belongs to a branch that may not be sized yet: it is
        // taken as passing its air at the common duct's velocity, so its area share is its flow
        // share.
        const long double sideShare = 1.0L - flowShare;
        zetaCommon = kind == NetworkKind::Supply ? supplyPassageZeta(sideShare, sideShare)
                                                 : exhaustPassageZeta(sideShare);
    }
    return Currency::fromValue(checkedDivide(zetaCommon, square(velocityRatio)));
}

}  // namespace norvalis
