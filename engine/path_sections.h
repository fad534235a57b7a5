// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/network.h"

namespace norvalis {

// The sections of path p, first..last; first > last when the path holds none. The trunk holds
// 1..trunkSections, a branch its consecutive run from branchFirstSection. Numbers a refused set-up
// left behind, or that lie outside the tables, give no sections, so a caller may read every
// section of the range.
struct SectionRange {
    int first = 0;
    int last = -1;

    bool empty() const { return first > last; }
    bool holds(int s) const { return s >= first && s <= last; }
};
SectionRange spanOfPath(const Network& net, int p);

// The sections of the path in hand, from its first to the last the walk has set up (lastSection),
// as the walk reads them while it sizes, totals and corrects that path.
SectionRange spanInHand(const Network& net);

}  // namespace norvalis
