// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/reference_calculators.h"

#include "engine/faults.h"
#include "engine/messages.h"

namespace norvalis {

std::optional<Currency> diameterRatio(const Network& net, int s)
{
    if (s < 1 || s > kMaxSections)
        return std::nullopt;
    return Currency::fromValue(checkedDivide(net.sections[s].diameter.value(), net.sections[s + 1].diameter.value()));
}

namespace {

// In units of D² for a round section, so that the ratio of two needs no π.
long double crossSectionArea(const Network& net, int s)
{
    // A rectangular section counts only when both width and height are positive; 4·W·H/π puts it
    // on the D² scale, so 200×100 gives about 25465, the same as a round duct of about 159.6 mm.
    if (net.sectionWidth[s] > 0 && net.sectionHeight[s] > 0)
        return 4.0L / 3.14159265358979323846L * net.sectionWidth[s] * net.sectionHeight[s];
    const long double d = net.sections[s].diameter.value();
    return d * d;
}

}  // namespace

std::optional<Currency> areaRatio(const Network& net, int s)
{
    if (s < 1 || s > kMaxSections)
        return std::nullopt;
    const long double a = crossSectionArea(net, s);
    const long double b = crossSectionArea(net, s + 1);
    // The smaller area is always divided by the larger, so the order of the two sections does not
    // matter: areas 100 and 400 give 0.25 either way.
    return Currency::fromValue(a <= b ? checkedDivide(a, b) : checkedDivide(b, a));
}

std::string diameterRatioRefusal(const Network& net, int s)
{
    if (s < 1 || s > kMaxSections)
        return {};
    // Section s is checked first, so when neither section has a diameter the message names s.
    for (int q : {s, s + 1})
        if (net.sections[q].diameter == Currency{})
            return message::ratioNeedsSection(q);
    return {};
}

std::optional<Currency> pyramidalDiffuserZeta(int alpha, Currency ratio)
{
    for (const DiffuserCurve& curve : DiffuserCurves) {
        if (curve.angle != alpha)
            continue;
        const long double r = ratio.value();
        const long double r2 = r * r;
        // r⁴ and r³ are built from r², so the fourth-degree terms only matter for the 12° curve,
        // whose c4 and c3 are not zero.
        return Currency::fromValue(curve.c4 * r2 * r2 + curve.c3 * r2 * r + curve.c2 * r2 + curve.c1 * r + curve.c0);
    }
    return std::nullopt;
}

Currency suddenExpansionZeta(Currency ratio)
{
    const long double r = ratio.value();
    // For r = 0.5 this is 0.2482 − 0.99735 + 1.0008 = 0.25165 before Currency rounds it.
    return Currency::fromValue(0.9928L * r * r - 1.9947L * r + 1.0008L);
}

Currency suddenContractionZeta(Currency ratio)
{
    // For r = 0.4 this gives 0.5 − 0.2 = 0.3, and r = 1 gives no loss.
    return Currency::fromValue(0.5L - 0.5L * ratio.value());
}

}  // namespace norvalis
