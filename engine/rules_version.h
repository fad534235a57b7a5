// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace norvalis {

// The rules a calculation is taken with. A file keeps the figures of the rules it was made
// under, so every version stays in the engine; new calculations use the current one.
enum class RulesVersion {
    V1 = 1,  // the program's first rules: sizing by a search that only moves on, 350/353, ρ 1,22 for Pd
    V2 = 2,  // sizing inside the band, one flow relation, the handbook's tees, the thin orifice
    V3 = 3,  // the figures of V2, but the network follows its inputs: a change recomputes all it touches
};

inline constexpr RulesVersion kCurrentRules = RulesVersion::V3;

// Whether each figure is worked out as the handbook gives it (sizing inside the band, one flow
// relation, the handbook's tees, the thin orifice): every version after the first.
inline constexpr bool handbookRules(RulesVersion rules)
{
    return rules != RulesVersion::V1;
}

// Whether the network is a function of its inputs: a correction or an edit recomputes every
// figure that depends on it, and nothing depends on the order the steps were taken in.
inline constexpr bool figuresFollowInputs(RulesVersion rules)
{
    return rules >= RulesVersion::V3;
}

}  // namespace norvalis
