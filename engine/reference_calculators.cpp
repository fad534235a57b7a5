// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/reference_calculators.h"

#include "engine/faults.h"
#include "engine/messages.h"

namespace norvalis {

std::optional<Currency> DiameterRatio(const Network& net, int s)
{
    if (s < 1 || s > kMaxSections)
        return std::nullopt;
    return Currency::fromValue(checkedDivide(net.Sections[s].Diameter.value(), net.Sections[s + 1].Diameter.value()));
}

namespace {

// In units of D² for a round section, so that the ratio of two needs no π.
long double crossSectionArea(const Network& net, int s)
{
    if (net.SectionWidth[s] > 0 && net.SectionHeight[s] > 0)
        return 4.0L / 3.14159265358979323846L * net.SectionWidth[s] * net.SectionHeight[s];
    const long double d = net.Sections[s].Diameter.value();
    return d * d;
}

}  // namespace

std::optional<Currency> AreaRatio(const Network& net, int s)
{
    if (s < 1 || s > kMaxSections)
        return std::nullopt;
    const long double a = crossSectionArea(net, s);
    const long double b = crossSectionArea(net, s + 1);
    return Currency::fromValue(a <= b ? checkedDivide(a, b) : checkedDivide(b, a));
}

std::string DiameterRatioRefusal(const Network& net, int s)
{
    if (s < 1 || s > kMaxSections)
        return {};
    for (int q : {s, s + 1})
        if (net.Sections[q].Diameter == Currency{})
            return message::ratioNeedsSection(q);
    return {};
}

std::optional<Currency> PyramidalDiffuserZeta(int alpha, Currency ratio)
{
    for (const DiffuserCurve& curve : DiffuserCurves) {
        if (curve.angle != alpha)
            continue;
        const long double r = ratio.value();
        const long double r2 = r * r;
        return Currency::fromValue(curve.c4 * r2 * r2 + curve.c3 * r2 * r + curve.c2 * r2 + curve.c1 * r + curve.c0);
    }
    return std::nullopt;
}

Currency SuddenExpansionZeta(Currency ratio)
{
    const long double r = ratio.value();
    return Currency::fromValue(0.9928L * r * r - 1.9947L * r + 1.0008L);
}

Currency SuddenContractionZeta(Currency ratio)
{
    return Currency::fromValue(0.5L - 0.5L * ratio.value());
}

}  // namespace norvalis
