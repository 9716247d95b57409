// The one table of unit labels: what a value of each kind is labelled in the design's unit
// system, in reports (mark-up) and on pages and result windows (plain text). Gravitational
// designs hold and compute their values in tf, tf･m, tf/m², E0 in kgf/cm² and kH in kgf/cm³;
// a value is labelled in the unit it is held in, except kH, which is shown in tf/m³ (1000 times
// the held value) as the result window's KH grid shows it, and the pile's β and BH, which the
// engine holds in 1/cm and cm there and which are shown in 1/m and m, as in SI designs.
#pragma once

#include <string>

namespace zeko {

enum class UnitKind {
    None,                // no unit: the label is empty
    Length,              // m
    Displacement,        // mm
    Force,               // kN, tf
    Moment,              // kN･m, tf･m
    ForcePerLength,      // line loads and axial / horizontal spring constants: kN/m, tf/m
    Stress,              // stresses, reaction intensities, the pile's Young's modulus: kN/m², tf/m²
    DeformationModulus,  // the ground's E0 and αE0: kN/m², kgf/cm²
    UnitWeight,          // unit weights and the footing front's kH: kN/m³, tf/m³
    SubgradeCoefficient, // the piles' kH: kN/m³; held in kgf/cm³, shown in tf/m³
    ForcePerRadian,      // kN/rad, tf/rad
    MomentPerLength,     // kN･m/m, tf･m/m
    MomentPerRadian,     // kN･m/rad, tf･m/rad
    MaterialStress,      // stresses of concrete and bars: N/mm², kgf/cm²
    PileBeta,            // the pile's converged β: 1/m; held in 1/cm in gravitational designs
    LoadingWidth,        // the converted loading width BH: m; held in cm in gravitational designs
};

// Every kind, for the tests that walk the table.
inline constexpr UnitKind kAllUnitKinds[] = {
    UnitKind::None,
    UnitKind::Length,
    UnitKind::Displacement,
    UnitKind::Force,
    UnitKind::Moment,
    UnitKind::ForcePerLength,
    UnitKind::Stress,
    UnitKind::DeformationModulus,
    UnitKind::UnitWeight,
    UnitKind::SubgradeCoefficient,
    UnitKind::ForcePerRadian,
    UnitKind::MomentPerLength,
    UnitKind::MomentPerRadian,
    UnitKind::MaterialStress,
    UnitKind::PileBeta,
    UnitKind::LoadingWidth,
};

// The label in report mark-up ("kN/m<sup>2</sup>"); `si` is the design's m_nUnitSI != 0.
const char* ReportUnitLabel(UnitKind kind, bool si);

// The case of the superscript tags a report line writes its labels with: most chapters write
// "<SUP>2</SUP>", some "<sup>2</sup>"; the output tool reads both alike.
enum class SupCase { Lower, Upper };
// The report label with its superscript tags in `sup` case ("kN/m<SUP>2</SUP>").
std::string ReportUnitLabel(UnitKind kind, bool si, SupCase sup);
// The label on pages and in result windows ("kN/㎡").
const char* PageUnitLabel(UnitKind kind, bool si);
// The factor from the held value to the shown one: in gravitational designs 1000 for kH, 100 for
// β and 1/100 for BH; else 1.
double UnitDisplayFactor(UnitKind kind, bool si);

} // namespace zeko
