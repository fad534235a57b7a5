// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/rules/balancing.h"

namespace norvalis {

// What a calculation is about and who made it ("Свойства расчёта…"), shown in every printed
// sheet's title block. Texts are UTF-8.
struct CalculationProperties {
    std::string object;    // the building or site
    std::string system;    // the system's mark, e.g. "П1"
    std::string engineer;
    std::string date;      // "yyyy-MM-dd", or empty until the engineer sets one
    // The imbalance a branch may keep either way, percent.
    double imbalanceTolerance = kDefaultImbalanceTolerance;

    friend bool operator==(const CalculationProperties&, const CalculationProperties&) = default;
};

}  // namespace norvalis
