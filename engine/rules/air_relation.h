// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace norvalis {

// The relation of flow, round size and velocity of the second rules, one for sizing, corrections
// and every calculator: V = L / (3600 · π · D² / 4), L in m³/h, D in metres; and ρ = 1,2 kg/m³
// for the dynamic pressure as for the friction.

inline constexpr long double kAirDensity = 1.2L;  // kg/m3

// Velocity, m/s, of a flow (m3/h) in a round duct of the diameter (mm). A zero diameter is the
// division-by-zero fault.
long double velocityOfFlow(long double flow, long double diameter);

// The diameter, mm, at which the flow has the velocity. A zero velocity faults, as does a
// negative quotient under the root.
long double diameterForVelocity(long double flow, long double velocity);

// ρ · V² / 2, Pa.
long double dynamicPressureV2(long double velocity);

}  // namespace norvalis
