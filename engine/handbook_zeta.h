// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace norvalis::handbook {

// ζ of each fitting of the reference by today's rules: the handbook's tables interpolated
// linearly, or its formulas. Arguments lie within the tables' ranges (the catalogue checks them);
// where the handbook says a value beyond its table takes the table's edge, these hold it there.

long double WallEntry(long double protrusion, long double wallThickness);  // b/D0, δ1/D0
long double RoundedEntry(long double edgeRadius);                          // r/D0
long double PyramidalDiffuser(long double areaRatio, long double angle);
long double ConicalDiffuser(long double areaRatio, long double angle);
long double Confuser(long double length, long double angle, long double areaRatio);  // l/D0, α, F0/F1
long double SuddenExpansion(long double areaRatio);
long double SuddenContraction(long double areaRatio);
long double RoundDamper(long double angle);
long double RectangularDamper(long double angle);
long double PerforatedPlate(long double thickness, long double freeArea);  // t/d, f̄
long double Screen(long double freeArea);
// A middle side opening of a supply or an exhaust duct: Lо/Lс, Fо/Fс; ζ refers to the duct's
// velocity.
long double SupplyOpening(long double flowShare, long double areaRatio);
long double SupplyPassage(long double flowShare, long double areaRatio);
long double ExhaustOpening(long double flowShare, long double areaRatio);
long double ExhaustPassage(long double flowShare);
long double SmoothElbow(long double radius, long double aspect, long double angle);  // R/b, h/b, α
long double BentElbow(long double radius, long double angle);                        // R0/D0, α
long double ExhaustHood(long double height);                                         // h/D0
long double IntakeHood(long double height);

}  // namespace norvalis::handbook
