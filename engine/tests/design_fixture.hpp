// A whole design for the calculation tests: cast-in-place piles in one uniform layer (long
// enough for the semi-infinite closed forms), rows in both directions, load cases; every pile
// group holds the same pile, so single- and different-length designs can be compared. Also
// the independent hand forms (kH by fixed point, springs of a semi-infinite pile).
#pragma once

#include "engine/kui_calc.hpp"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace zeko::test {

constexpr double kPileD = 1.0;
constexpr double kPileE = 2.5e7;               // kN/m2
constexpr double kPileI = 0.04908738521234047; // πD⁴/64
constexpr double kPileEI = kPileE * kPileI;
constexpr double kPileL = 30.0;       // m, one layer: βL ≥ 3 in every kH set
constexpr double kPileKv = 600000.0;  // kN/m
constexpr double kGroundE0 = 10000.0; // kN/m2, plate test (α = 1)

struct Design {
    std::unique_ptr<CDesignRecord> rec = CDesignRecord::Create();

    CDesignRecord* operator->() { return rec.get(); }
    CDesignRecord* get() { return rec.get(); }

    // The whole image, to prove that a refused calculation wrote nothing.
    std::vector<unsigned char> Snapshot() const {
        return std::vector<unsigned char>(rec->Bytes(), rec->Bytes() + sizeof(CDesignRecord));
    }
    bool Unchanged(const std::vector<unsigned char>& before) const {
        return std::memcmp(before.data(), rec->Bytes(), before.size()) == 0;
    }

    // 3 × 3 vertical piles at ±2.5 m and 0 in both directions, rigid heads, ground that does
    // not liquefy, no front resistance, SI units.
    Design() {
        CDesignRecord* r = rec.get();
        r->m_nUnitSI = 1;
        r->m_dUnitFactor = 9.80665;
        r->m_nPileKind = 4;
        r->m_nMethod = 1;
        r->m_dDiameter = kPileD;
        r->m_dColumnDiameter = kPileD;
        r->m_nE0Method = 1;
        r->m_nTipCond = 1;
        r->m_nHeadFix = 1;
        r->m_nNoLiquefaction = 1;
        r->m_nLiqCalcMode = 0;
        r->m_nFriction1B = 1;
        r->m_nPattern = 1;
        for (int g = 0; g < 30; ++g)
            Group(g, kPileL, 0.0, kPileKv);
        Ground({{kPileL, kGroundE0, 1.0}});
        Rows(0, {-2.5, 0.0, 2.5}, {3, 3, 3});
        Rows(1, {-2.5, 0.0, 2.5}, {3, 3, 3});
    }

    void Group(int g, double L, double h0, double Kv, double E = kPileE, double I = kPileI) {
        CDesignRecord* r = rec.get();
        r->m_aGroupLength[g] = L;
        r->m_aGroupProtrusion[g] = h0;
        r->m_aGroupYoung[g] = E;
        r->m_aGroupInertia[g] = I;
        r->m_aGroupKv[g] = Kv;
        r->m_aGroupBearingLength[g] = L;
        // The current fields as the input pages leave them (group 0 shown).
        if (g == 0) {
            r->m_dLength = L;
            r->m_dProtrusion = h0;
            r->m_dYoung = E;
            r->m_dInertia = I;
            r->m_dKv = Kv;
        }
    }

    struct Layer {
        double thickness, e0, de;
    };
    // The same layers (with μ = 1) for every pile group, and as the current layers.
    void Ground(const std::vector<Layer>& layers) {
        CDesignRecord* r = rec.get();
        for (int g = 0; g < 30; ++g) {
            PileLayerEntry& t = r->m_aPileLayers[g];
            t.nLayers = static_cast<int16_t>(layers.size());
            for (std::size_t i = 0; i < layers.size(); ++i) {
                t.dThickness[i] = layers[i].thickness;
                t.dE0[i] = layers[i].e0;
                t.dSeismicFactor[i] = layers[i].de;
                t.dN[i] = 10.0;
                t.dMuAxis[i] = 1.0;
                t.dMuPerp[i] = 1.0;
            }
        }
        r->m_nLayers = static_cast<int16_t>(layers.size());
        for (std::size_t i = 0; i < layers.size(); ++i) {
            r->m_aLayers[i].dThickness = layers[i].thickness;
            r->m_aLayers[i].dE0 = layers[i].e0;
            r->m_aLayers[i].dDE = layers[i].de;
        }
    }

    // Rows of direction d (0 bridge axis, 1 perpendicular): distances and pile counts.
    void Rows(int d, const std::vector<double>& x, const std::vector<int>& piles,
              const std::vector<double>& angles = {}) {
        CDesignRecord* r = rec.get();
        if (d == 0)
            r->m_nRowsAxis = static_cast<int16_t>(x.size());
        else
            r->m_nRowsPerp = static_cast<int16_t>(x.size());
        for (std::size_t i = 0; i < x.size(); ++i) {
            PileRow& row = d == 0 ? r->m_aRowsAxis[i] : r->m_aRowsPerp[i];
            row.dDistance = x[i];
            row.nPiles = static_cast<int16_t>(piles[i]);
            r->m_aRowAngles[i][d] = angles.empty() ? 0.0 : angles[i];
        }
    }

    // Appends an input case: direction 1/2, kind, loads, springs 1 常時 / 2 LV1, allowables.
    int AddCase(int direction, int kind, double V, double H, double M, int spring, int allow = 0,
                int buoyancy = 0, const char* name = "") {
        CDesignRecord* r = rec.get();
        const int i = r->m_nCases;
        LoadCase& lc = r->m_aCases[i];
        lc.m_nDirection = static_cast<int16_t>(direction);
        lc.m_nKind = static_cast<int16_t>(kind);
        std::memset(lc.m_szName, 0, sizeof lc.m_szName);
        std::strncpy(lc.m_szName, name, sizeof lc.m_szName - 1);
        lc.m_nBuoyancy = static_cast<int16_t>(buoyancy);
        lc.m_dV = V;
        lc.m_dH = H;
        lc.m_dM = M;
        lc.m_nSpringCase = static_cast<int16_t>(spring);
        lc.m_nAllowCase = static_cast<int16_t>(allow == 0 ? spring : allow);
        r->m_nCases = static_cast<int16_t>(i + 1);
        return i;
    }

    // The ground liquefies; `both` computes the level-1 cases with and without liquefaction.
    void Liquefying(bool both) {
        rec->m_nNoLiquefaction = 0;
        rec->m_nLiqCalcMode = both ? 0 : 1;
    }
};

// kH (kN/m3) of a pile of diameter D in ground E0 by the plain fixed point kH = kH0·(BH/0.3)^-¾,
// BH = √(D/β), β = (kH·D/4EI)^¼.
inline double HandKh(double e0, double D = kPileD, double EI = kPileEI) {
    const double kh0 = e0 / 0.3;
    double kh = kh0;
    for (int i = 0; i < 200; ++i) {
        const double beta = std::pow(kh * D / (4.0 * EI), 0.25);
        kh = kh0 * std::pow(std::sqrt(D / beta) / 0.3, -0.75);
    }
    return kh;
}

// β of kH set k: the seismic sets take twice the normal kH (with DE = 1).
inline double HandBeta(int set, double e0 = kGroundE0) {
    const double kh = HandKh(e0) * (set == 0 ? 1.0 : 2.0);
    return std::pow(kh * kPileD / (4.0 * kPileEI), 0.25);
}

// Springs of a semi-infinite pile without protrusion.
struct HandSprings {
    double K1, K2, K3, K4, KH;
};
inline HandSprings SemiInfiniteSprings(double beta) {
    const double b3 = beta * beta * beta;
    return {4.0 * kPileEI * b3, 2.0 * kPileEI * beta * beta, 2.0 * kPileEI * beta * beta,
            2.0 * kPileEI * beta, 2.0 * kPileEI * b3};
}

// Largest body moment of a semi-infinite pile under head force H with a free head: H/(2β)·√2·e^(-π/4).
inline double FreeHeadMaxMoment(double H, double beta) {
    return H / (2.0 * beta) * std::sqrt(2.0) * std::exp(-3.14159265358979 / 4.0);
}

} // namespace zeko::test
