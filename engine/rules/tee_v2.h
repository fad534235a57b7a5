// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/network.h"

namespace norvalis {

// The tees of the second rules: the handbook's middle side opening of a supply and of an exhaust
// duct (see handbook::supplyOpening and its neighbours), the very relations the reference shows.

// The coefficient of the tee at the end of section s, referred to section s's own velocity as
// the section's Σζ is: for the side 'o' section s is the side opening, for 'p' the passage; the
// following section is the common duct. Ratios come from the flows and the two ducts' diameters.
Currency teeZetaV2(const Network& net, int s, char side, NetworkKind kind);

// The same for a section and the common duct it meets.
Currency teeZetaV2Between(const SectionRecord& sec, const SectionRecord& common, char side, NetworkKind kind);

}  // namespace norvalis
