// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "engine/currency.h"
#include "engine/network.h"

namespace norvalis {

// What the fan must overcome: the loss of the network's heaviest path, from the far end of a
// path to the fan, through the paths each branch joins.
struct NetworkDuty {
    Currency loss;              // Pa
    std::vector<int> sections;  // the path's sections, from its far end to the fan
    int branch = 0;             // the path it starts in: 0 the trunk, else the branch's number
    Currency trunkLoss;         // the trunk's own loss, Pa
};

// The heaviest of the trunk and the branches begun so far (a path not yet closed has no loss
// and adds nothing to what it joins); the trunk where two are equally heavy.
NetworkDuty heaviestPath(const Network& net);

// "Потери в сети (расчётный путь): 88,88 Па — участки 6–7, 2–3, ветка №2"; a trunk path ends
// with its sections. With the trunk's own loss after it when the path starts in a branch:
// "; магистраль 71,72 Па" (UTF-8).
std::string dutyText(const NetworkDuty& duty, char decimalSeparator);
// The path the duty is taken over: "участки 1–3, ветка №2", or "участки 1–3" along the trunk.
std::string dutyPathText(const NetworkDuty& duty);

}  // namespace norvalis
