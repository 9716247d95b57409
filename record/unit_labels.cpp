// The table of unit labels (see unit_labels.hpp).
#include "record/unit_labels.hpp"

#include <cctype>
#include <cstddef>

namespace zeko {

namespace {

// One row per kind: its report label (mark-up) and page label in SI and gravitational designs, and
// the factor from held to shown value in gravitational designs.
struct UnitRow {
    UnitKind kind;
    const char* reportSI;
    const char* reportGravitational;
    const char* pageSI;
    const char* pageGravitational;
    // Used only when the design is gravitational; UnitDisplayFactor returns 1 for SI designs
    // whatever this holds.
    double gravitationalFactor;
};

// Row 0 must stay the None row, because RowOf falls back to it for a kind that has no row.
constexpr UnitRow kUnits[] = {
    {UnitKind::None, "", "", "", "", 1.0},
    {UnitKind::Length, "m", "m", "m", "m", 1.0},
    {UnitKind::Displacement, "mm", "mm", "mm", "mm", 1.0},
    {UnitKind::Force, "kN", "tf", "kN", "tf", 1.0},
    {UnitKind::Moment, "kN･m", "tf･m", "kN･m", "tf･m", 1.0},
    {UnitKind::ForcePerLength, "kN/m", "tf/m", "kN/m", "tf/m", 1.0},
    {UnitKind::Stress, "kN/m<sup>2</sup>", "tf/m<sup>2</sup>", "kN/㎡", "tf/㎡", 1.0},
    {UnitKind::DeformationModulus, "kN/m<sup>2</sup>", "kgf/cm<sup>2</sup>", "kN/㎡", "kgf/c㎡", 1.0},
    {UnitKind::UnitWeight, "kN/m<sup>3</sup>", "tf/m<sup>3</sup>", "kN/m3", "tf/m3", 1.0},
    {UnitKind::SubgradeCoefficient, "kN/m<sup>3</sup>", "tf/m<sup>3</sup>", "kN/ｍ3", "tf/ｍ3", 1000.0},
    {UnitKind::ForcePerRadian, "kN/rad", "tf/rad", "kN/rad", "tf/rad", 1.0},
    {UnitKind::MomentPerLength, "kN･m/m", "tf･m/m", "kN･m/m", "tf･m/m", 1.0},
    {UnitKind::MomentPerRadian, "kN･m/rad", "tf･m/rad", "kN･m/rad", "tf･m/rad", 1.0},
    {UnitKind::MaterialStress, "N/mm<sup>2</sup>", "kgf/cm<sup>2</sup>", "N/m㎡", "kgf/c㎡", 1.0},
    {UnitKind::PileBeta, "1/m", "1/m", "1/m", "1/m", 100.0},
    {UnitKind::LoadingWidth, "m", "m", "m", "m", 0.01},
};

// Searches by kind rather than indexing by enum value, so the rows need not follow the enum's
// order.
const UnitRow& RowOf(UnitKind kind) {
    for (const UnitRow& row : kUnits)
        if (row.kind == kind)
            return row;
    // A kind with no row gets None's empty labels and factor 1.
    return kUnits[0];
}

} // namespace

const char* ReportUnitLabel(UnitKind kind, bool si) {
    const UnitRow& row = RowOf(kind);
    return si ? row.reportSI : row.reportGravitational;
}

std::string ReportUnitLabel(UnitKind kind, bool si, SupCase sup) {
    std::string label = ReportUnitLabel(kind, si);
    // Upper-cases each tag from '<' up to its '>', so "kN/m<sup>2</sup>" becomes
    // "kN/m<SUP>2</SUP>" with the text between the tags untouched; every match contains '>', so
    // the inner loop stays inside the string.
    if (sup == SupCase::Upper)
        for (const char* tag : {"<sup>", "</sup>"})
            for (std::size_t at = label.find(tag); at != std::string::npos; at = label.find(tag, at + 1))
                for (std::size_t i = at; label[i] != '>'; ++i)
                    label[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[i])));
    return label;
}

const char* PageUnitLabel(UnitKind kind, bool si) {
    const UnitRow& row = RowOf(kind);
    return si ? row.pageSI : row.pageGravitational;
}

double UnitDisplayFactor(UnitKind kind, bool si) {
    // For example, a gravitational SubgradeCoefficient held as 2.5 gets factor 1000 and is shown
    // as 2500 tf/m³.
    return si ? 1.0 : RowOf(kind).gravitationalFactor;
}

} // namespace zeko
