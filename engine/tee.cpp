// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tee.h"

#include <stdexcept>
#include <string>

#include "engine/faults.h"
#include "engine/rules/tee_v2.h"

namespace norvalis {

namespace {

// The first rules' tees are curves of their own, not the handbook's middle side opening the later
// rules take (handbook_zeta.h): calculations taken under the first rules keep their figures.

// A ratio as the formulas use it: rounded to four decimals, kept as its scaled integer.
long double roundedRatioTimes10000(long double ratio)
{
    return static_cast<long double>(Currency::fromValue(ratio).raw());
}

// Supply, branch side: r^2 - 1.25 r + 1 - 0.08 / r on x = 10000 r, so that every term but the
// last is a whole number.
long double supplyBranch(const SectionRecord& sec, const SectionRecord& next)
{
    const long double ds = sec.diameter.value();
    const long double dc = next.diameter.value();
    const long double x = roundedRatioTimes10000(
        checkedDivide(ds * ds * next.flow.value(), dc * dc * sec.flow.value()));
    return ((x - 12500.0L) * x + 1.0e8L - checkedDivide(800.0e8L, x)) / 1.0e8L;
}

// Exhaust, branch side: (r^3 - 2.1 r^2 + 2.9 r + 1.5) / r^4 on x = 10000 r.
long double exhaustBranch(const SectionRecord& sec, const SectionRecord& next)
{
    const long double x = roundedRatioTimes10000(checkedDivide(next.velocity.value(), sec.velocity.value()));
    const long double numerator = ((x - 21000.0L) * x + 2.9e8L) * x + 1.5e12L;  // times 10^12
    return checkedDivide(numerator * 1.0e4L, x * x * x * x);
}

// Supply, passage side: 0.5 (1 - a + 0.1 a^2 (9 b^2 - 5 b + 4)) on A = 10000 a, B = 10000 b.
long double supplyPassage(const SectionRecord& sec, const SectionRecord& next)
{
    const long double ds = sec.diameter.value();
    const long double dc = next.diameter.value();
    const long double a = roundedRatioTimes10000(checkedDivide(ds * ds, dc * dc));
    const long double b = roundedRatioTimes10000(checkedDivide((next.flow - sec.flow).value(), sec.flow.value()));
    const long double bracket = (9.0L * b - 50000.0L) * b + 4.0e8L;  // times 10^8
    return 0.5L * (1.0e17L - 1.0e13L * a + a * a * bracket) / 1.0e17L;
}

// Exhaust, passage side: (1.55 q - q^2) / (1 - q)^2, the converging tee's passage coefficient,
// with q the share of the common flow that joins from the side, (Lc - Ls) / Lc, unrounded.
long double exhaustPassage(const SectionRecord& sec, const SectionRecord& next)
{
    const double q = static_cast<double>(checkedDivide((next.flow - sec.flow).value(), next.flow.value()));
    const long double rest = 1.0L - q;
    return checkedDivide(1.55L * q - q * q, rest * rest);
}

}  // namespace

int followingSection(const Network& net, int s)
{
    const int p = net.currentBranch;
    if (s == net.branchFirstSection[p] + net.branchSectionCount[p] - 1)
        return net.branchNextSection[p];
    return s + 1;
}

Currency teeZeta(const Network& net, int s, char side, NetworkKind kind)
{
    if (side != 'o' && side != 'p')
        throw std::invalid_argument(std::string("no tee side '") + side + "' for section " + std::to_string(s));
    if (net.rules != RulesVersion::V1)
        return teeZetaV2(net, s, side, kind);

    // The exhaust passage of the trunk always meets the next section by number.
    const bool trunkExhaustPassage = side == 'p' && kind == NetworkKind::Exhaust && net.calcMode == kTrunkMode;
    const int c = trunkExhaustPassage ? s + 1 : followingSection(net, s);
    const SectionRecord& sec = net.sections[s];
    const SectionRecord& next = net.sections[c];

    long double zeta = 0.0L;
    if (side == 'o')
        zeta = kind == NetworkKind::Supply ? supplyBranch(sec, next) : exhaustBranch(sec, next);
    else
        zeta = kind == NetworkKind::Supply ? supplyPassage(sec, next) : exhaustPassage(sec, next);
    return Currency::fromValue(zeta);
}

}  // namespace norvalis
