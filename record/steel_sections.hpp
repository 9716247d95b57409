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

} // namespace zeko
