// Helpers of the design-conditions chapter of the stability report, shared by its source files
// and reachable from the tests.
#pragma once

#include "calc/stability/antei.hpp"
#include "calc/stability/subgrade_section.hpp"

#include <string>

namespace zeko {

class CReportFile;

namespace design_conditions {

// Number of pile groups the chapter describes (within the 30 the tables hold).
int GroupCount(const CDesignRecord& r);
// "橋軸方向"/"断面方向" and "直角方向"/"延長方向".
const char* AxisWord(const CDesignRecord& r);
const char* PerpWord(const CDesignRecord& r);
// Inclination of pile group g (degrees) handed to the subgrade section: 0 without raked piles.
double GroupAngle(const CDesignRecord& r, int g);
// A thickness in mm: "%.1f" without a trailing ".0"; empty when not entered or not finite.
std::string ThicknessText(double mm);
// The diameter in whole millimetres as "%2d"; empty when not entered, not finite or too large.
std::string MillimetreText(double metres);
// The pile description of the current pile (kind, size, class and method).
std::string PileDescription(const CDesignRecord& r);
// Wall thickness (mm) of a PHC lower pile of diameter D (m); `fallback` for a diameter of no row.
double PhcWallThickness(double diameter, double fallback);
// The subgrade variants a group runs in the subgrade-coefficient block, in order; returns count.
int SubgradeVariants(const CDesignRecord& r, int variants[4]);

} // namespace design_conditions

} // namespace zeko
