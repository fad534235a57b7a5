// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "engine/network.h"

namespace norvalis {

// Sizing of the second rules. For each section of the current path, of the standard sizes not
// smaller than the previous section's, the one whose velocity lies inside the band and nearest
// the section's target (rising from MIN at the path's first section to MAX at its last); only
// where none lies inside, the nearest to the target. A section with the flow of the one before
// it takes its size. 2000 mm ends the sizes, not the path.
void SizePathV2(Network& net, const std::function<void(int)>& onSectionSized);

// The standard size whose velocity for the flow is nearest the given one, the larger on a tie;
// a velocity correction takes it.
int NearestStdDiameterV2(const Network& net, long double flow, long double velocity);

// The velocity of the flow in a duct of the diameter, as stored.
Currency StoredVelocityV2(Currency flow, Currency diameter);

}  // namespace norvalis
