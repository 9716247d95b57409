// Section and material properties of a pile by kind (moment of inertia, Young's modulus,
// section modulus and area) and the nominal area and perimeter of deformed reinforcing bars.
// Used by the pile-constant recalculation of the input pages and by the section checks.
#pragma once

namespace zeko {

// I (m4) of the pile section; D in m, corrosion c, wall t and steel-pipe ts in mm, n the
// Young's modulus ratio of an SC pile. −1e200 when an input the kind needs is not entered.
// H-steel (kind 5) passes its size code 1..6 (H-150 .. H-400) as D.
double PileMomentOfInertia(short kind, double D, double c, double t, double ts, double n);
// E: kN/m2 when si ≠ 0, tf/m2 otherwise; −1e200 (not entered) for a kind outside 1..7.
double PileYoungModulus(short kind, int si);
// The correction factor a of Kv by pile kind, construction method and (rotary piles) blade ratio
// `wing`, for the ratio L/D already raised to 10 when shorter.
double KvCorrectionFactor(int kind, int method, int wing, double ratio);
// Nominal area (cm2) of one deformed bar by its designation (D10 .. D51); 0 for 0 (no bar),
// −9999 (perimeter −999) for a designation the table does not hold. perimeter may be null.
double RebarArea(short designation, double* perimeter);

// Kept beside the others; nothing in the program calls them.
double PileSectionModulusByKind(short kind, double D, double c, double t); // cm3
double PileSectionAreaByKind(short kind, double D, double c, double t);    // cm2
double RoundTimes2p5(double x);

} // namespace zeko
