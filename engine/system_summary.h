// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/currency.h"
#include "engine/network.h"
#include "engine/rules/duty.h"

namespace norvalis {

// What the project's summary sheet says of one system.
struct SystemSummary {
    // The flow of the trunk's section at the fan (its last), m³/h.
    Currency totalFlow;
    // The fan's duty: the network's heaviest path, its loss and its sections to the fan.
    NetworkDuty duty;
    // The network's sections as set up.
    int sections = 0;
    // Closed branches not balanced within the tolerance either way, or whose imbalance cannot be
    // worked out (the path they join has no loss).
    int unbalancedBranches = 0;
};

// The summary of a calculation's tables: the duty by the heaviest path, the branches by their
// verdicts within kDefaultImbalanceTolerance.
SystemSummary systemSummary(const Network& net);

}  // namespace norvalis
