// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/currency.h"
#include "engine/network.h"

namespace norvalis {

// What the project's summary sheet says of one system.
struct SystemSummary {
    // The flow of the trunk's section at the fan (its last), m³/h.
    Currency totalFlow;
    // The fan's duty, Pa, and the path it is taken over: the path number (0, the trunk) and its
    // sections from first to last.
    Currency fanDuty;
    int dutyPath = 0;
    int dutyFirstSection = 0;
    int dutyLastSection = 0;
    // The network's sections as set up.
    int sections = 0;
    // Closed branches whose imbalance lies beyond kBalancedImbalancePercent either way, or whose
    // imbalance cannot be worked out (the path they join has no loss).
    int unbalancedBranches = 0;
};

// A branch within this imbalance, in percent, counts as balanced.
inline constexpr int kBalancedImbalancePercent = 10;

// The summary of a calculation's tables. The fan's duty is the trunk's path loss; the one place
// to change when the heaviest path is worked out otherwise.
SystemSummary systemSummary(const Network& net);

}  // namespace norvalis
