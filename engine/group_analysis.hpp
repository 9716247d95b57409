// Steps shared by the calculation driver and the two analysis paths (single-length rows and
// different-length pile groups): the checks that refuse a design before anything is written,
// the per-case values every path starts from, and the refusal text the caller shows.
#pragma once

#include "engine/kui_calc.hpp"

namespace zeko {

// The record's result tables and the front-resistance arrays hold this many computed cases.
inline constexpr int kMaxComputedCases = 50;
// The load-case page keeps at most this many input cases (and the case lists have 50 entries).
inline constexpr int kMaxInputCases = 50;

// Values of one computed case that every path uses.
struct CaseSetup {
    int c;          // computed case
    int d;          // direction 0 bridge axis, 1 perpendicular
    int k;          // kH set 0..2
    int b;          // buoyancy 0 ignored, 1 considered
    double V, H, M; // loads of the case
    double T1, T2, T3; // front-face terms added to Axx, Axα, Aαα (0 where they do not apply)
    bool front;     // the front face resists (and limits) this case
    double z;       // depth of the ground displacement (below liquefied top layers)
};

// Writes the refusal text (printf form) into the engine's m_szCalcError and returns 1, the
// driver's failure result.
int RefuseCalc(CKuiCalc& engine, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Group g's pile constants (class, lengths, stiffness, thicknesses, inner soil, lower pile,
// negative friction, Kv) into the current fields; each caller adds what else it needs.
void CopyGroupPileToCurrent(CDesignRecord* record, int g);

// The first `layers` layers of group g's table into the current layers, and their count.
// The caller has checked `layers` against the table.
void CopyGroupLayersToCurrent(CDesignRecord* record, int g, int layers);

// The analysis of case `cs` for a different-length design (different_length.cpp): 0, or 1
// with m_szCalcError set when a step cannot compute.
int AnalyseDifferentLengthCase(CKuiCalc& engine, const CaseSetup& cs);

// Takes the signed value when its magnitude is strictly larger (the first one wins ties).
inline bool TakeLarger(double value, double* kept) {
    if ((value < 0 ? -value : value) > (*kept < 0 ? -*kept : *kept)) {
        *kept = value;
        return true;
    }
    return false;
}

} // namespace zeko
