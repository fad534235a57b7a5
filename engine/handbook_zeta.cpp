// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/handbook_zeta.h"

#include <algorithm>
#include <cmath>

#include "engine/currency.h"
#include "engine/faults.h"
#include "engine/handbook_tables.h"
#include "engine/table_interpolation.h"

namespace norvalis::handbook {

namespace {

// A ratio against a bound of the tables, both read to four decimals: the rules compute their
// ratios from flows and diameters, and a ratio that reads 0,4 must fall on the bound's side
// however it was computed. Typed parameters have four decimals already.
bool atMost(long double ratio, long double bound)
{
    return Currency::fromValue(ratio) <= Currency::fromValue(bound);
}

long double square(long double x)
{
    return x * x;
}

}  // namespace

long double wallEntry(long double protrusion, long double wallThickness)
{
    // Beyond b/D0 = 0.5 the last column holds; beyond δ1/D0 = 0.05 the last row (all 0.50) does.
    return interpolateGrid(WallEntryRows, WallEntryColumns, WallEntryCells, std::min(wallThickness, 0.05L),
                           std::min(protrusion, 0.5L));
}

long double roundedEntry(long double edgeRadius)
{
    return interpolateLine(RoundedEntryKeys, RoundedEntryValues, edgeRadius);
}

long double pyramidalDiffuser(long double areaRatio, long double angle)
{
    return interpolateGrid(PyramidalDiffuserRows, PyramidalDiffuserColumns, PyramidalDiffuserCells, areaRatio, angle);
}

long double conicalDiffuser(long double areaRatio, long double angle)
{
    return interpolateGrid(ConicalDiffuserRows, ConicalDiffuserColumns, ConicalDiffuserCells, areaRatio, angle);
}

long double confuser(long double length, long double angle, long double areaRatio)
{
    return interpolateGrid(ConfuserRows, ConfuserColumns, ConfuserCells, length, angle)
           * std::pow(1.0L - areaRatio, 0.75L);
}

long double suddenExpansion(long double areaRatio)
{
    const long double open = 1.0L - areaRatio;
    return open * open;
}

long double suddenContraction(long double areaRatio)
{
    return 0.5L * std::pow(1.0L - areaRatio, 0.75L);
}

long double roundDamper(long double angle)
{
    return interpolateLine(RoundDamperKeys, RoundDamperValues, angle);
}

long double rectangularDamper(long double angle)
{
    return interpolateLine(RectangularDamperKeys, RectangularDamperValues, angle);
}

long double perforatedPlate(long double thickness, long double freeArea)
{
    return interpolateGrid(PerforatedPlateRows, PerforatedPlateColumns, PerforatedPlateCells, thickness, freeArea);
}

long double screen(long double freeArea)
{
    return interpolateLine(ScreenKeys, ScreenValues, freeArea);
}

long double supplyOpening(long double flowShare, long double areaRatio)
{
    // ζ = A′·[1 + (wо/wс)²], A′ by the table of the diverging tee with Fп = Fс.
    long double a = 0.0L;
    if (atMost(areaRatio, 0.35L))
        a = atMost(flowShare, 0.4L) ? 1.1L - 0.7L * flowShare : 0.85L;
    else
        a = atMost(flowShare, 0.6L) ? 1.0L - 0.6L * flowShare : 0.6L;
    return a * (1.0L + square(checkedDivide(flowShare, areaRatio)));
}

long double supplyPassage(long double flowShare, long double areaRatio)
{
    long double tau = 0.4L;
    if (!atMost(areaRatio, 0.4L))
        tau = (atMost(flowShare, 0.5L) ? 2.0L : 0.3L) * (2.0L * flowShare - 1.0L);
    return tau * flowShare * flowShare;
}

long double exhaustOpening(long double flowShare, long double areaRatio)
{
    // ζ = A·[1 + (wо/wс)² − 2·(1 − Lо/Lс)²], A by the table of the converging tee with Fп = Fс.
    long double a = 1.0L;
    if (!atMost(areaRatio, 0.35L))
        a = atMost(flowShare, 0.4L) ? 0.9L * (1.0L - flowShare) : 0.55L;
    return a * (1.0L + square(checkedDivide(flowShare, areaRatio)) - 2.0L * square(1.0L - flowShare));
}

long double exhaustPassage(long double flowShare)
{
    return 1.0L - square(1.0L - flowShare) - (1.4L - flowShare) * flowShare * flowShare;
}

long double smoothElbow(long double radius, long double aspect, long double angle)
{
    return interpolateGrid(SmoothElbowRows, SmoothElbowColumns, SmoothElbowCells, radius, aspect)
           * interpolateLine(TurnAngleKeys, TurnAngleValues, angle);
}

long double bentElbow(long double radius, long double angle)
{
    // ζ = A1·B1: A1 the angle factor of the elbow's table, B1 = 0.21/(R0/D0)^2.5 up to R0/D0 = 1
    // and 0.21/(R0/D0)^0.5 beyond.
    const long double b1 = 0.21L / std::pow(radius, radius <= 1.0L ? 2.5L : 0.5L);
    return interpolateLine(TurnAngleKeys, TurnAngleValues, angle) * b1;
}

long double exhaustHood(long double height)
{
    return interpolateLine(ExhaustHoodKeys, ExhaustHoodValues, height);
}

long double intakeHood(long double height)
{
    // The table's last column stands for every h/D0 from 4 on.
    return interpolateLine(IntakeHoodKeys, IntakeHoodValues, std::min(height, 4.0L));
}

}  // namespace norvalis::handbook
