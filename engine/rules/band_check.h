// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "engine/currency.h"
#include "engine/network.h"

namespace norvalis {

// A sized section whose velocity lies outside its path's band.
struct OutOfBand {
    int section = 0;
    Currency velocity;  // m/s, as stored
    VelocityBand band;  // m/s
};

// Every such section of the paths whose band is confirmed, by section number. Sizing keeps each
// section inside where a standard size allows; a size or velocity corrected by hand may not.
std::vector<OutOfBand> sectionsOutsideBand(const Network& net);

// "Участок 7: скорость 2,1 м/с вне диапазона 3–8 м/с" (UTF-8), figures as stored.
std::string outOfBandText(const OutOfBand& entry, char decimalSeparator);

}  // namespace norvalis
