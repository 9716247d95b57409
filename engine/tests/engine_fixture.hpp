// Test fixtures for the engine: a zero-filled design record on the heap with the fields a pile
// needs, and an engine on it.
#pragma once

#include "engine/kui_calc.hpp"

#include <cmath>
#include <memory>
#include <vector>

namespace zeko::test {

struct Layer {
    double thickness;
    double e0;
    double de;
};

inline void SetLayer(CDesignRecord* r, int i, double thickness, double e0, double de) {
    r->m_aLayers[i].dThickness = thickness;
    r->m_aLayers[i].dE0 = e0;
    r->m_aLayers[i].dDE = de;
}

class PileRecord {
  public:
    PileRecord() : m_rec(CDesignRecord::Create()) {}

    CDesignRecord* get() { return m_rec.get(); }
    CDesignRecord* operator->() { return m_rec.get(); }

    // A vertical pile of kind `kind` in SI units, E0 from a plate test (α = 1), fixed tip.
    void Pile(short kind, double D, double E, double I, double L, double h0 = 0.0) {
        m_rec->m_nPileKind = kind;
        m_rec->m_nMethod = 1;
        m_rec->m_dDiameter = D;
        m_rec->m_dColumnDiameter = D;
        m_rec->m_dLength = L;
        m_rec->m_dProtrusion = h0;
        m_rec->m_dYoung = E;
        m_rec->m_dInertia = I;
        m_rec->m_nE0Method = 1;
        m_rec->m_nTipCond = 1;
        m_rec->m_nUnitSI = 1;
    }

    void Layers(const std::vector<Layer>& layers) {
        m_rec->m_nLayers = static_cast<int16_t>(layers.size());
        for (std::size_t i = 0; i < layers.size(); ++i)
            SetLayer(get(), static_cast<int>(i), layers[i].thickness, layers[i].e0, layers[i].de);
    }

    void TipCond(short tip) { m_rec->m_nTipCond = tip; }
    void E0Method(short m) { m_rec->m_nE0Method = m; }
    void Units(int si) { m_rec->m_nUnitSI = si; }
    void CaseKhSet(int c, short set) { m_rec->m_aCheckCases[c].m_nKhSet = set; }

  private:
    std::unique_ptr<CDesignRecord> m_rec;
};

// The per-layer kH arrays the next engine made by MakeEngine starts with (LayerArray1..6): tests
// set kH before the engine exists, as the subgrade step would have left it.
inline double (&PendingKh())[6][30] {
    static double kh[6][30] = {};
    return kh;
}

// Fills LayerArray1..3 of the next engine with one kH per layer (the same in all three sets).
inline void FillKh(const std::vector<double>& kh) {
    for (std::size_t i = 0; i < kh.size(); ++i)
        PendingKh()[0][i] = PendingKh()[1][i] = PendingKh()[2][i] = kh[i];
}

inline std::unique_ptr<CKuiCalc> MakeEngine(PileRecord& r) {
    auto e = std::make_unique<CKuiCalc>(r.get());
    for (int k = 0; k < 6; ++k)
        for (int i = 0; i < 30; ++i)
            e->m_apLayerKh[k][i] = PendingKh()[k][i];
    return e;
}

// The reference pile of the closed-form checks: 1 m across, E 2.5e7 kN/m2, I = π·D⁴/64 m4.
namespace reference_pile {

inline constexpr double kD = 1.0;
inline constexpr double kE = 2.5e7;
inline constexpr double kI = 0.04908738521234047;
inline constexpr double kEI = kE * kI;

// kH (kN/m3) that gives the reference pile the characteristic value β.
inline double KhForBeta(double beta) {
    return 4.0 * kEI * std::pow(beta, 4) / kD;
}

} // namespace reference_pile

} // namespace zeko::test
