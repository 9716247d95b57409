// The catalogue of the nine H-steel pile sizes that the pile-constant pages offer ("１００" to
// "４００"). The section routines themselves are members of CDesignRecord (design_record.hpp);
// this table is what they look a nominal size up in.
#pragma once

namespace zeko {

// One H-steel size, dimensions in millimetres as the catalogue lists them.
struct HSteelSize {
    int nominal; // nominal size, mm
    double H;    // overall depth
    double B;    // flange width
    double t1;   // web thickness
    double t2;   // flange thickness
    double r;    // fillet radius at the web-to-flange corners
};

inline constexpr HSteelSize kHSteelSizes[] = {
    {100, 100, 100, 6, 8, 8},     {125, 125, 125, 6.5, 9, 8},  {150, 150, 150, 7, 10, 8},
    {175, 175, 175, 7.5, 11, 13}, {200, 200, 200, 8, 12, 13},  {250, 250, 250, 9, 14, 13},
    {300, 300, 300, 10, 15, 13},  {350, 350, 350, 12, 19, 13}, {400, 400, 400, 13, 21, 22},
};

// The one rule that finds the size of a diameter: its nominal millimetres among the nine, the
// size in millimetres rounded to the nearest, as the section routines find it (0.30 m is 300,
// where 0.30 / 0.05 truncates to 5, the 250 slot; 0.7 - 0.4 m is 300 too). The index 0..8, or
// -1 for none.
int HSteelIndexOf(double size);
// The size of index 0..8 in metres, as written (0.05 * 6 would be 0.30000000000000004);
// not entered (-1e200) for another index.
double HSteelSizeOf(int index);

} // namespace zeko
