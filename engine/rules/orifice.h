// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace norvalis {

// The handbook's sharp-edged thin orifice in a straight duct: ζ = (1 + 0,707·√(1 − f) − f)² / f²,
// f = (d/D)², referred to the duct's velocity. ζ falls steadily from infinity at f = 0 to 0 at
// f = 1, so each ζ > 0 has one orifice.

long double thinOrificeZeta(long double areaRatio);

// The area ratio f of the orifice whose ζ is given; 1 (no orifice) for ζ ≤ 0.
long double thinOrificeAreaRatio(long double zeta);

}  // namespace norvalis
