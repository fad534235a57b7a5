// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "engine/currency.h"

namespace norvalis {

struct FlexLossSegment {
    int flowLow;        // m3/h, exclusive
    int flowHigh;       // m3/h, inclusive
    double lossLow;     // Pa/m at flowLow
    double lossRise;    // Pa/m over the segment
};

struct FlexLossRow {
    int diameter;  // mm
    std::span<const FlexLossSegment> segments;
};

// The flexible-duct friction losses against flow for the seven nominal diameters.
std::span<const FlexLossRow> flexLossTable();

// Specific friction loss of a flexible duct, Pa/m, interpolated in the table; 0 when the table
// has no value for this diameter and flow.
double flexSpecLoss(Currency diameter, Currency flow);

}  // namespace norvalis
