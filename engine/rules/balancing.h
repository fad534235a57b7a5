// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/currency.h"
#include "engine/network.h"

namespace norvalis {

// Balancing of a branch by the second rules: the branch's loss against the loss of the path it
// joins up to its junction, within a tolerance; a lighter branch gets a thin orifice on its last
// section, bored to 0,1 mm, unless the bore would be too small to be a remedy.

inline constexpr double kDefaultImbalanceTolerance = 10.0;  // percent either way
// A bore under this share of the duct's diameter is too loud and too sensitive to set.
inline constexpr long double kSmallestBoreShare = 0.3L;

enum class BranchVerdictKind {
    NoSuchBranch,    // b is 0 or beyond currentBranch
    Balanced,        // "увязана"
    Diaphragm,       // lighter: a diaphragm of the bore on the branch's last section
    NotByDiaphragm,  // lighter, but the bore would be under 0,3 of the duct
    Heavier,         // heavier than the path it joins: the duty follows this branch
};

struct BranchVerdict {
    BranchVerdictKind kind = BranchVerdictKind::NoSuchBranch;
    Currency totalLoss;      // the branch's own loss, Pa
    Currency joinedLoss;     // the joined path's loss up to the junction, Pa
    Currency imbalance;      // (totalLoss − joinedLoss) / joinedLoss, percent, four decimals
    Currency excess;         // |totalLoss − joinedLoss|, Pa: to be damped, or by which it is heavier
    int lastSection = 0;     // the branch's last section, where a diaphragm goes
    Currency bore;           // Diaphragm and NotByDiaphragm: mm, to 0,1 mm
};

// The bore, mm to 0,1 mm, of the diaphragm that damps the residual pressure (Pa) in a duct of
// the diameter (mm) with the dynamic pressure (Pa); 0 for no residual. A zero dynamic pressure
// with a residual faults.
Currency thinOrificeBore(Currency residual, Currency dynPressure, Currency diameter);

// In branch mode, diaphragmDiameter of the current branch: the bore for the residual pressure,
// or 0 when the branch is not lighter than the path it joins.
void diaphragmBoreV2(Network& net);

// The verdict on branch b. A joined path without loss faults as the imbalance divides by it.
BranchVerdict judgeBranch(const Network& net, int b, double tolerancePercent = kDefaultImbalanceTolerance);

// "увязана", "диафрагма диаметром 209,6 мм на участке № 3", "диафрагмой не увязать: нужно
// погасить N Па — уменьшите сечение ветки" or "ветка тяжелее расчётного пути на N Па: увеличьте
// сечение ветки" (UTF-8); empty for NoSuchBranch.
std::string branchVerdictText(const BranchVerdict& verdict, char decimalSeparator);

}  // namespace norvalis
