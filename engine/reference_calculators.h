// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/currency.h"
#include "engine/network.h"

namespace norvalis {

// The local-resistance calculators of the reference window. Each works from the ratio of the
// current section's diameter to the next one's; every result is rounded to four decimals.

// r = Diameter[s] / Diameter[s + 1], rounded to four decimals. Empty when s has no section s + 1
// in the table (s outside 1..kMaxSections); a zero next diameter raises the floating-point fault.
std::optional<Currency> diameterRatio(const Network& net, int s);

// F0/F1 of sections s and s + 1 as the handbook's sheets mean it: the smaller cross-section's
// area over the larger's (width × height of a rectangular section), rounded to four decimals.
// Empty when s has no section s + 1 in the table; two zero areas raise the floating-point fault.
std::optional<Currency> areaRatio(const Network& net, int s);

// Why the ratio of section s cannot be taken (UTF-8): the section or the next one has no
// diameter yet. Empty when it can, and for s outside 1..kMaxSections, whose ratio is simply empty.
std::string diameterRatioRefusal(const Network& net, int s);

// One opening angle of the pyramidal diffuser with its curve, fitted to the handbook's diagram:
// ξo = c4·r⁴ + c3·r³ + c2·r² + c1·r + c0.
struct DiffuserCurve {
    int angle;  // degrees
    long double c4, c3, c2, c1, c0;
};

// The angles offered, in the order the angle list shows them.
inline constexpr std::array<DiffuserCurve, 10> DiffuserCurves{{
    {10, 0.0L, -0.3881L, 0.6153L, -0.5183L, 0.2235L},
    {12, -18.498L, 29.26L, -16.17L, 3.3621L, -0.059L},
    {14, 0.0L, 0.0L, 0.3592L, -0.619L, 0.3112L},
    {16, 0.0L, 0.0L, 0.3529L, -0.7088L, 0.3675L},
    {18, 0.0L, 0.0L, 0.4185L, -0.8263L, 0.4261L},
    {20, 0.0L, 0.0L, 0.4953L, -0.9423L, 0.4772L},
    {24, 0.0L, 0.0L, 0.5671L, -1.1701L, 0.6095L},
    {28, 0.0L, 0.0L, 0.8545L, -1.5613L, 0.7684L},
    {32, 0.0L, 0.0L, 0.8545L, -1.7613L, 0.9084L},
    {40, 0.0L, 0.0L, 1.0737L, -2.1109L, 1.0693L},
}};

// ξo of a pyramidal diffuser at one of the angles above; empty for any other angle, which has
// no curve.
std::optional<Currency> pyramidalDiffuserZeta(int alpha, Currency r);

// The sudden expansion and the sudden contraction of the cross-section.
Currency suddenExpansionZeta(Currency r);
Currency suddenContractionZeta(Currency r);

}  // namespace norvalis
