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
void sizePathV2(Network& net, const std::function<void(int)>& onSectionSized);

// The index into stdDiameters of the size band sizing gives a section of the flow: of the sizes from
// index smallest up, the one inside the band nearest the target, or the nearest where none is inside.
int stdDiameterIndexInBandV2(const Network& net, Currency flow, long double target, int smallest, VelocityBand band);

// The target velocity of the i-th of n sections of a path sized in the band: MIN at the first,
// MAX at the last.
long double pathTargetV2(VelocityBand band, int i, int n);

// The standard size whose velocity for the flow is nearest the given one, the larger on a tie;
// a velocity correction takes it.
int nearestStdDiameterV2(const Network& net, long double flow, long double velocity);

// The velocity of the flow in a duct of the diameter, as stored.
Currency storedVelocityV2(Currency flow, Currency diameter);

}  // namespace norvalis
