// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/network.h"

namespace norvalis {

// The tees of the second rules: the handbook's middle side opening of a supply and of an exhaust
// duct (a 90° tee whose passage has the common duct's area). q = Lо/Lс is the share of the common
// flow that goes through the side opening, a = Fо/Fс the side opening's area over the common
// duct's. Each coefficient is referred to the velocity wс of the common duct.

// Supply, side opening: A′ · (1 + (wо/wс)²), wо/wс = q / a.
long double supplySideZeta(long double q, long double a);
// Supply, passage: τп · q².
long double supplyPassageZeta(long double q, long double a);
// Exhaust, side opening: A · (1 + (wо/wс)² − 2 (1 − q)²).
long double exhaustSideZeta(long double q, long double a);
// Exhaust, passage: 1 − (1 − q)² − (1,4 − q) · q²; the side's area does not enter.
long double exhaustPassageZeta(long double q);

// The coefficient of the tee at the end of section s, referred to section s's own velocity as
// the section's Σζ is: for the side 'o' section s is the side opening, for 'p' the passage; the
// following section is the common duct. Ratios come from the flows and the two ducts' diameters.
Currency teeZetaV2(const Network& net, int s, char side, NetworkKind kind);

// The same for a section and the common duct it meets.
Currency teeZetaV2Between(const SectionRecord& sec, const SectionRecord& common, char side, NetworkKind kind);

}  // namespace norvalis
