// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "engine/network.h"

namespace norvalis {

// How far the calculation has got, as much as a picture of the network needs to know: which
// paths have their sections numbered, and how much of the last of them has been walked.
struct NetworkProgress {
    int paths = 0;                // paths set up: 0 none, 1 the trunk, b + 1 the trunk and branches 1..b
    int lastPathFlowsUpTo = 0;    // the last of them has its flows up to this section
    bool lastPathClosed = false;  // ... and its losses
};

// One path of the picture: its sections from the far end to where its air goes on.
struct DrawnPath {
    int number = 0;        // 0 the trunk, b the b-th branch
    int first = 0;         // its far end
    int last = 0;          // its section next to the junction (the fan for the trunk)
    int junction = 0;      // the section its air joins; 0 for the trunk
    int parent = -1;       // index of the path holding the junction; -1 for the trunk
    bool closed = false;   // its losses are computed
    int flowsUpTo = 0;     // its sections up to this one have their flows

    bool holds(int s) const { return s >= first && s <= last; }
    bool hasFlow(int s) const { return holds(s) && s <= flowsUpTo; }
};

// A branch that cannot be drawn: its sections or its junction are not where a path can be.
struct UndrawnBranch {
    int number = 0;
    int junction = 0;
};

struct NetworkTree {
    std::vector<DrawnPath> paths;  // the trunk first, every branch after the path it joins
    std::vector<UndrawnBranch> undrawn;

    // Index of the path holding section s, or -1.
    int pathOf(int s) const;
};

// The paths set up so far, read from the tables without going outside them. A branch is drawn
// when its sections follow on from those before it and it joins a section of a path drawn
// before it; any other branch is named in `undrawn`.
NetworkTree networkTree(const Network& net, const NetworkProgress& progress);

}  // namespace norvalis
