// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The handbook's coefficient tables of the "Значения  КМС" reference, cell for cell as its sheets
// print them. Keys rise; a grid's cells go row after row.

namespace norvalis::handbook {

// A pipe let into a wall: ζ by the wall thickness δ1/D0 (rows) and the end's protrusion b/D0.
inline constexpr long double WallEntryColumns[] = {0.0L, 0.002L, 0.005L, 0.01L, 0.02L, 0.05L, 0.1L, 0.2L, 0.3L, 0.5L};
inline constexpr long double WallEntryRows[] = {0.0L, 0.004L, 0.008L, 0.012L, 0.016L, 0.02L, 0.024L, 0.03L, 0.04L, 0.05L};
inline constexpr long double WallEntryCells[] = {
    0.50L, 0.57L, 0.63L, 0.68L, 0.73L, 0.80L, 0.86L, 0.92L, 0.97L, 1.00L,
    0.50L, 0.54L, 0.58L, 0.63L, 0.67L, 0.74L, 0.80L, 0.86L, 0.90L, 0.94L,
    0.50L, 0.53L, 0.55L, 0.58L, 0.62L, 0.68L, 0.74L, 0.81L, 0.85L, 0.88L,
    0.50L, 0.52L, 0.53L, 0.55L, 0.58L, 0.63L, 0.68L, 0.75L, 0.79L, 0.83L,
    0.50L, 0.51L, 0.51L, 0.53L, 0.55L, 0.58L, 0.64L, 0.70L, 0.74L, 0.77L,
    0.50L, 0.51L, 0.51L, 0.52L, 0.53L, 0.55L, 0.60L, 0.66L, 0.69L, 0.72L,
    0.50L, 0.50L, 0.50L, 0.51L, 0.52L, 0.53L, 0.58L, 0.62L, 0.65L, 0.68L,
    0.50L, 0.50L, 0.50L, 0.51L, 0.52L, 0.52L, 0.54L, 0.57L, 0.59L, 0.61L,
    0.50L, 0.50L, 0.50L, 0.51L, 0.51L, 0.51L, 0.51L, 0.52L, 0.52L, 0.54L,
    0.50L, 0.50L, 0.50L, 0.50L, 0.50L, 0.50L, 0.50L, 0.50L, 0.50L, 0.50L,
};

// The same pipe flush with the wall, its edge rounded: ζ by r/D0.
inline constexpr long double RoundedEntryKeys[] = {0.0L, 0.01L, 0.02L, 0.03L, 0.04L, 0.05L, 0.06L, 0.08L, 0.10L, 0.12L, 0.16L, 0.2L};
inline constexpr long double RoundedEntryValues[] = {0.50L, 0.43L, 0.36L, 0.31L, 0.26L, 0.22L, 0.20L, 0.15L, 0.12L, 0.09L, 0.06L, 0.03L};

// Pyramidal diffuser: ζ by F0/F1 (rows) and the opening angle α, °.
inline constexpr long double PyramidalDiffuserColumns[] = {10.0L, 15.0L, 20.0L, 30.0L, 45.0L, 60.0L, 90.0L, 120.0L, 150.0L, 180.0L};
inline constexpr long double PyramidalDiffuserRows[] = {0.06L, 0.1L, 0.25L, 0.5L};
inline constexpr long double PyramidalDiffuserCells[] = {
    0.26L, 0.30L, 0.44L, 0.54L, 0.53L, 0.65L, 0.77L, 0.88L, 0.95L, 0.98L,
    0.24L, 0.30L, 0.43L, 0.50L, 0.53L, 0.64L, 0.75L, 0.84L, 0.89L, 0.91L,
    0.20L, 0.25L, 0.34L, 0.36L, 0.45L, 0.52L, 0.58L, 0.62L, 0.64L, 0.64L,
    0.14L, 0.15L, 0.20L, 0.21L, 0.25L, 0.30L, 0.33L, 0.33L, 0.33L, 0.32L,
};

// Conical diffuser: ζ of the expansion by F0/F1 (rows) and the opening angle α, °.
inline constexpr long double ConicalDiffuserColumns[] = {3.0L, 6.0L, 8.0L, 10.0L, 12.0L, 14.0L, 16.0L, 20.0L, 24.0L, 30.0L, 40.0L, 60.0L, 90.0L, 180.0L};
inline constexpr long double ConicalDiffuserRows[] = {0.0L, 0.05L, 0.075L, 0.1L, 0.15L, 0.2L, 0.25L, 0.3L, 0.4L, 0.5L, 0.6L};
inline constexpr long double ConicalDiffuserCells[] = {
    0.03L, 0.08L, 0.11L, 0.15L, 0.19L, 0.23L, 0.27L, 0.36L, 0.47L, 0.65L, 0.92L, 1.15L, 1.10L, 1.02L,
    0.03L, 0.07L, 0.10L, 0.14L, 0.16L, 0.20L, 0.24L, 0.32L, 0.42L, 0.58L, 0.83L, 1.04L, 0.99L, 0.92L,
    0.03L, 0.07L, 0.09L, 0.13L, 0.16L, 0.19L, 0.23L, 0.30L, 0.40L, 0.55L, 0.79L, 0.99L, 0.95L, 0.88L,
    0.03L, 0.07L, 0.09L, 0.12L, 0.15L, 0.18L, 0.22L, 0.29L, 0.38L, 0.52L, 0.75L, 0.93L, 0.89L, 0.83L,
    0.02L, 0.06L, 0.08L, 0.11L, 0.14L, 0.17L, 0.20L, 0.26L, 0.34L, 0.46L, 0.67L, 0.84L, 0.79L, 0.74L,
    0.02L, 0.05L, 0.07L, 0.10L, 0.12L, 0.15L, 0.17L, 0.23L, 0.30L, 0.41L, 0.59L, 0.74L, 0.70L, 0.65L,
    0.02L, 0.05L, 0.06L, 0.08L, 0.10L, 0.13L, 0.15L, 0.20L, 0.26L, 0.35L, 0.47L, 0.65L, 0.62L, 0.58L,
    0.02L, 0.04L, 0.05L, 0.07L, 0.09L, 0.11L, 0.13L, 0.18L, 0.23L, 0.31L, 0.40L, 0.57L, 0.54L, 0.50L,
    0.01L, 0.03L, 0.04L, 0.06L, 0.07L, 0.08L, 0.10L, 0.13L, 0.17L, 0.23L, 0.33L, 0.41L, 0.39L, 0.37L,
    0.01L, 0.02L, 0.03L, 0.04L, 0.05L, 0.06L, 0.07L, 0.09L, 0.12L, 0.16L, 0.23L, 0.29L, 0.28L, 0.26L,
    0.01L, 0.01L, 0.02L, 0.03L, 0.03L, 0.04L, 0.05L, 0.06L, 0.08L, 0.10L, 0.15L, 0.18L, 0.17L, 0.16L,
};

// confuser: ζ′ by l/D0 (rows) and the angle α, °; ζ = ζ′·(1 − F0/F1)^0.75.
inline constexpr long double ConfuserColumns[] = {0.0L, 10.0L, 20.0L, 30.0L, 40.0L, 60.0L, 100.0L, 140.0L, 180.0L};
inline constexpr long double ConfuserRows[] = {0.025L, 0.05L, 0.075L, 0.1L, 0.15L, 0.6L};
inline constexpr long double ConfuserCells[] = {
    0.50L, 0.47L, 0.45L, 0.43L, 0.41L, 0.40L, 0.42L, 0.45L, 0.50L,
    0.50L, 0.45L, 0.41L, 0.36L, 0.33L, 0.30L, 0.35L, 0.42L, 0.50L,
    0.50L, 0.42L, 0.35L, 0.30L, 0.26L, 0.23L, 0.30L, 0.40L, 0.50L,
    0.50L, 0.39L, 0.32L, 0.25L, 0.22L, 0.18L, 0.27L, 0.38L, 0.50L,
    0.50L, 0.37L, 0.27L, 0.20L, 0.16L, 0.15L, 0.25L, 0.37L, 0.50L,
    0.50L, 0.27L, 0.18L, 0.13L, 0.11L, 0.12L, 0.23L, 0.36L, 0.50L,
};

// Thin-plate butterfly damper in a round duct: ζ by the blade angle α, °.
inline constexpr long double RoundDamperKeys[] = {0.0L, 10.0L, 20.0L, 30.0L, 40.0L, 50.0L, 60.0L};
inline constexpr long double RoundDamperValues[] = {0.20L, 0.52L, 1.50L, 4.50L, 11.0L, 29.0L, 108.0L};

// The same in a rectangular duct.
inline constexpr long double RectangularDamperKeys[] = {0.0L, 10.0L, 20.0L, 30.0L, 40.0L, 50.0L, 60.0L};
inline constexpr long double RectangularDamperValues[] = {0.04L, 0.33L, 1.20L, 3.30L, 9.00L, 26.0L, 70.0L};

// Perforated plate: ζ by t/d (rows) and the free area ratio f̄.
inline constexpr long double PerforatedPlateColumns[] = {0.20L, 0.25L, 0.30L, 0.40L, 0.50L, 0.60L, 0.70L, 0.80L, 0.90L};
inline constexpr long double PerforatedPlateRows[] = {0.015L, 0.2L, 0.4L, 0.6L};
inline constexpr long double PerforatedPlateCells[] = {
    52.0L, 30.0L, 18.0L, 8.2L, 4.0L, 2.0L, 0.97L, 0.42L, 0.13L,
    48.0L, 28.0L, 17.0L, 7.7L, 3.8L, 1.9L, 0.91L, 0.40L, 0.13L,
    46.0L, 27.0L, 17.0L, 7.4L, 3.6L, 1.8L, 0.88L, 0.39L, 0.13L,
    42.0L, 24.0L, 15.0L, 6.6L, 3.2L, 1.6L, 0.80L, 0.36L, 0.13L,
};

// Wire screen: ζ by the free area ratio f̄.
inline constexpr long double ScreenKeys[] = {0.30L, 0.35L, 0.40L, 0.45L, 0.50L, 0.55L, 0.60L, 0.65L, 0.70L, 0.75L, 0.80L, 0.90L};
inline constexpr long double ScreenValues[] = {6.20L, 4.10L, 3.00L, 2.20L, 1.65L, 1.26L, 0.97L, 0.75L, 0.58L, 0.44L, 0.32L, 0.14L};

// Rectangular elbow with rounded edges: ζ90 by R/b (rows) and h/b.
inline constexpr long double SmoothElbowColumns[] = {0.25L, 0.50L, 0.75L, 1.00L, 1.50L, 2.00L, 3.00L, 4.00L, 5.00L, 6.00L, 8.00L};
inline constexpr long double SmoothElbowRows[] = {0.5L, 0.75L, 1.0L, 1.5L, 2.0L};
inline constexpr long double SmoothElbowCells[] = {
    1.53L, 1.38L, 1.29L, 1.18L, 1.06L, 1.00L, 1.00L, 1.06L, 1.12L, 1.16L, 1.18L,
    0.57L, 0.52L, 0.48L, 0.44L, 0.40L, 0.39L, 0.39L, 0.40L, 0.42L, 0.43L, 0.44L,
    0.27L, 0.25L, 0.23L, 0.21L, 0.19L, 0.18L, 0.18L, 0.19L, 0.20L, 0.21L, 0.21L,
    0.22L, 0.20L, 0.19L, 0.17L, 0.15L, 0.14L, 0.14L, 0.15L, 0.16L, 0.17L, 0.17L,
    0.20L, 0.18L, 0.16L, 0.15L, 0.14L, 0.13L, 0.13L, 0.14L, 0.14L, 0.15L, 0.15L,
};

// The factor Kα (A1 of a round bend) by the turning angle α, °.
inline constexpr long double TurnAngleKeys[] = {0.0L, 20.0L, 30.0L, 45.0L, 60.0L, 75.0L, 90.0L, 110.0L, 130.0L, 150.0L, 180.0L};
inline constexpr long double TurnAngleValues[] = {0.00L, 0.31L, 0.45L, 0.60L, 0.78L, 0.90L, 1.00L, 1.13L, 1.20L, 1.28L, 1.40L};

// Exhaust shaft with a flat hood: ζ by h/D0.
inline constexpr long double ExhaustHoodKeys[] = {0.10L, 0.20L, 0.25L, 0.30L, 0.35L, 0.40L, 0.50L, 0.60L, 0.80L, 1.00L};
inline constexpr long double ExhaustHoodValues[] = {4.00L, 2.30L, 1.90L, 1.60L, 1.40L, 1.30L, 1.20L, 1.10L, 1.00L, 1.00L};

// Supply shaft with a flat hood: ζ by h/D0, the last column for h/D0 ≥ 4.
inline constexpr long double IntakeHoodKeys[] = {0.10L, 0.20L, 0.30L, 0.40L, 0.50L, 0.60L, 0.80L, 1.00L, 4.00L};
inline constexpr long double IntakeHoodValues[] = {2.63L, 1.83L, 1.53L, 1.39L, 1.31L, 1.19L, 1.08L, 1.06L, 1.00L};

}  // namespace norvalis::handbook
