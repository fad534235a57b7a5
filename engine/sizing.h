// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "engine/network.h"

namespace norvalis {

struct StdDiameterChoice {
    int position = 0;       // the search position after the choice (index into stdDiameters)
    int diameter = 0;       // mm
    double velocity = 0.0;  // m/s at the chosen diameter
};

// Picks between the two standard sizes around the estimate sqrt(350 L / t), searching on from
// position k. Past the largest size the choice is 2000 mm and the position stays on it.
StdDiameterChoice chooseStdDiameter(const Network& net, long double flow, double targetVelocity, int k);

// The same choice for a target held in extended precision, such as a stored velocity read back
// from the tables, so that it is not rounded to a double on the way.
StdDiameterChoice chooseStdDiameterExtended(const Network& net, long double flow, long double targetVelocity, int k);

struct FrictionDetail {
    double reynoldsNumber = 0.0;
    double frictionFactor = 0.0;
};

// Dynamic pressure and specific friction loss of section s from its stored diameter and velocity,
// with the roughness of the section's own material.
FrictionDetail sectionFriction(Network& net, int s);

// Sizes every section of the current path within the velocity band; onSectionSized is told each
// section's number as soon as that section is complete.
void sizePath(Network& net, const std::function<void(int)>& onSectionSized = {});

}  // namespace norvalis
