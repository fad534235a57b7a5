// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace norvalis {

// The rules a calculation is taken with. A file keeps the figures of the rules it was made
// under, so every version stays in the engine; new calculations use the current one.
enum class RulesVersion {
    V1 = 1,  // the program's first rules: sizing by a search that only moves on, 350/353, ρ 1,22 for Pd
    V2 = 2,  // sizing inside the band, one flow relation, the handbook's tees, the thin orifice
};

inline constexpr RulesVersion kCurrentRules = RulesVersion::V2;

}  // namespace norvalis
