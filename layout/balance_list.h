// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "layout/schematic_layout.h"

namespace norvalis {

// How a line of the flow check reads: a fault to mend, all in order, or a plain remark.
enum class BalanceTone { Finding, Good, Note };

struct BalanceLine {
    std::string text;  // UTF-8
    BalanceTone tone = BalanceTone::Note;
};

// The flow check as the window lists it under the drawing and every exported drawing repeats it:
// each finding, or that the flows agree, and a remark while sections are still to be set up.
// Empty while nothing is drawn.
std::vector<BalanceLine> balanceList(const Schematic& schematic);

}  // namespace norvalis
