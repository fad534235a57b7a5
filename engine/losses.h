// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/network.h"

namespace norvalis {

// Section losses Rl+Z, cumulative path losses and the total of the current path.
void pathTotals(Network& net);

// In branch mode, the bore of the diaphragm that removes the current branch's imbalance.
void diaphragmBore(Network& net);

// The loss of the path a branch joins, up to the section before its junction; a junction at
// section 1 (or beyond the table) has no such section, and then nothing is lost before it.
Currency joinedPathLoss(const Network& net, int junction);

}  // namespace norvalis
