// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/network.h"

namespace norvalis {

// Start-up values: the standard diameters, material code 1 for every section, section 1 current.
void initNetworkTables(Network& net);

// Clears the sections and paths in use before the trunk is calculated again; gridRowCount is
// the results grid's row count, which bounds what is in use. Never goes past the tables' ends.
// Every section's material goes back to sheet steel, as at start-up.
void resetNetworkTables(Network& net, int gridRowCount);

}  // namespace norvalis
