// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "engine/currency.h"
#include "engine/network.h"

namespace norvalis {

// One figure that differs between a calculation and the same calculation taken again, as a
// change of rules gives it.
struct FigureChange {
    int section = 0;       // the section's number; 0 for a figure of a path
    int path = 0;          // for a path's figure: 0 the trunk, b a branch
    const char* figure{};  // its name as the list shows it (UTF-8)
    Currency before;
    Currency after;
};

// Every section figure and path total that differs, section by section, then path by path.
std::vector<FigureChange> changedFigures(const Network& before, const Network& after);

// "Участок 3, скорость, м/с: 4,375 → 4,421", "Ветка №1, диафрагма, мм: 219 → 154,9" (UTF-8).
std::string figureChangeText(const FigureChange& change, char decimalSeparator);

}  // namespace norvalis
