// Steps shared by the calculation driver and the two analysis paths (single-length rows and
// different-length pile groups): the checks that refuse a design before anything is written,
// the per-case values every path starts from, and the refusal text the caller shows.
#pragma once

#include "engine/kui_calc.hpp"

#include <cstring>

namespace zeko {

// The record's result tables and the front-resistance arrays hold this many computed cases.
inline constexpr int kMaxComputedCases = 50;
// The load-case page keeps at most this many input cases (and the case lists have 50 entries).
inline constexpr int kMaxInputCases = 50;

// Values of one computed case that every path uses.
struct CaseSetup {
    int c;             // computed case
    int d;             // direction 0 bridge axis, 1 perpendicular
    int k;             // kH set 0..2
    int b;             // buoyancy 0 ignored, 1 considered
    double V, H, M;    // loads of the case
    double T1, T2, T3; // front-face terms added to Axx, Axα, Aαα (0 where they do not apply)
    bool front;        // the front face resists (and limits) this case
    double z;          // depth of the ground displacement (below liquefied top layers)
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

// The spring store of group g that the stability run keeps and the section engine rebuilds:
// the layers a spring calculation split at 1/β into the group's table, everything of direction d
// that a later restore needs (without the group effect), and the springs with the group effect
// (kept kH times the layers' factors; 0 or the spring calculation's failure).
void KeepSplitLayers(CDesignRecord* record, int g);
void KeepGroupSprings(CKuiCalc& engine, int g, int d);
[[nodiscard]] int GroupEffectSprings(CKuiCalc& engine, int g, int d, double angle);

// The analysis of case `cs` for a different-length design (different_length.cpp): 0, or 1
// with m_szCalcError set when a step cannot compute.
[[nodiscard]] int AnalyseDifferentLengthCase(CKuiCalc& engine, const CaseSetup& cs);

// Body results of the piles of one group under one case: piles whose head forces are the same to
// the bit have the same body forces (the layer state, EI, kH set, head displacement and depth are
// the group's and the case's), so a loop over a group's piles computes each distinct pair once.
// The ground moment the engine keeps is part of what a computation leaves, so it is kept too.
struct BodyResults {
    double body[4] = {};
    double mmax = 0.0, depth = 0.0;   // largest body moment of (H, M) and its depth
    double mmax0 = 0.0, depth0 = 0.0; // the same with M = 0, where the caller asks for it
    double groundMoment = 0.0;
};

class BodyMemo {
  public:
    // Forgets every pair: call it whenever the group, the case or the layer state changes.
    void Clear() { m_count = 0; }

    // 0 with the results of (H, M), computed by `compute` (0 or a failure code) or taken from an
    // earlier identical pair, in which case the engine's ground moment is set as it was left.
    template <class Compute> int Get(CKuiCalc& e, double H, double M, BodyResults* out, Compute compute) {
        for (int i = 0; i < m_count; ++i) {
            if (Same(m_keys[i][0], H) && Same(m_keys[i][1], M)) {
                *out = m_values[i];
                e.m_dGroundMoment = out->groundMoment;
                return 0;
            }
        }
        const int status = compute(out);
        if (status != 0)
            return status;
        out->groundMoment = e.m_dGroundMoment;
        const int slot = m_count < kSlots ? m_count++ : (m_next++ % kSlots);
        m_keys[slot][0] = H;
        m_keys[slot][1] = M;
        m_values[slot] = *out;
        return 0;
    }

  private:
    static constexpr int kSlots = 8;
    static bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
    double m_keys[kSlots][2] = {};
    BodyResults m_values[kSlots];
    int m_count = 0;
    int m_next = 0;
};

// Takes the signed value when its magnitude is strictly larger (the first one wins ties).
inline bool TakeLarger(double value, double* kept) {
    if ((value < 0 ? -value : value) > (*kept < 0 ? -*kept : *kept)) {
        *kept = value;
        return true;
    }
    return false;
}

} // namespace zeko
