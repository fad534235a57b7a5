// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace norvalis::handbook {

// ζ of each fitting of the reference by today's rules: the handbook's tables interpolated
// linearly, or its formulas. Arguments lie within the tables' ranges (the catalogue checks them);
// where the handbook says a value beyond its table takes the table's edge, these hold it there.

long double wallEntry(long double protrusion, long double wallThickness);  // b/D0, δ1/D0
long double roundedEntry(long double edgeRadius);                          // r/D0
long double pyramidalDiffuser(long double areaRatio, long double angle);
long double conicalDiffuser(long double areaRatio, long double angle);
long double confuser(long double length, long double angle, long double areaRatio);  // l/D0, α, F0/F1
long double suddenExpansion(long double areaRatio);
long double suddenContraction(long double areaRatio);
long double roundDamper(long double angle);
long double rectangularDamper(long double angle);
long double perforatedPlate(long double thickness, long double freeArea);  // t/d, f̄
long double screen(long double freeArea);
// A middle side opening of a supply or an exhaust duct (a 90° tee whose passage has the common
// duct's area): Lо/Lс, Fо/Fс; ζ refers to the common duct's velocity wс. The reference and the
// tees of the later rules both take them from here.
long double supplyOpening(long double flowShare, long double areaRatio);
long double supplyPassage(long double flowShare, long double areaRatio);
long double exhaustOpening(long double flowShare, long double areaRatio);
long double exhaustPassage(long double flowShare);
long double smoothElbow(long double radius, long double aspect, long double angle);  // R/b, h/b, α
long double bentElbow(long double radius, long double angle);                        // R0/D0, α
long double exhaustHood(long double height);                                         // h/D0
long double intakeHood(long double height);

}  // namespace norvalis::handbook
