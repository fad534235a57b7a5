// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/network.h"

namespace norvalis {

// The section that meets section s at its tee: the junction section for the last section of
// the current branch, otherwise s + 1.
int followingSection(const Network& net, int s);

// The local resistance coefficient of the tee at the end of section s, passed on the side
// 'o' (branch) or 'p' (passage). Writes nothing.
Currency teeZeta(const Network& net, int s, char side, NetworkKind kind);

}  // namespace norvalis
