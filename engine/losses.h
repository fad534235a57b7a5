#pragma once

#include "engine/network.h"

namespace norvalis {

// Section losses Rl+Z, cumulative path losses and the total of the current path.
void PathTotals(Network& net);

// In branch mode, the bore of the diaphragm that removes the current branch's imbalance.
void DiaphragmBore(Network& net);

}  // namespace norvalis
