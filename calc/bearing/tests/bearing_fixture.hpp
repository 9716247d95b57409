// Designs for the bearing engine's tests. The base design is the hand calculation: a driven PHC
// pile (D 0.5 m, t 80 mm, L 9 m below a footing 1 m deep) through 4 m of clay and two 4 m sand
// strata with N 4, 10 and 30, bearing in the third stratum, SI units. Variants change one
// choice each; Gravitational() turns a design into its twin in tf units.
#pragma once

#include "calc/bearing/siji_calc.hpp"

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace zeko::test {

struct Bearing {
    std::unique_ptr<CDesignRecord> rec = CDesignRecord::Create();
    std::unique_ptr<CSijiCalc> calc = std::make_unique<CSijiCalc>(rec.get());

    CDesignRecord* operator->() { return rec.get(); }

    Bearing() {
        CDesignRecord* r = rec.get();
        r->m_nUnitSI = 1;
        r->m_nStructure = 0;
        r->m_nPileKind = kPilePhc;
        r->m_nMethod = 1;
        r->m_nBearingMethod = 1;
        r->m_nBearingType = 1;
        r->m_dDiameter = 0.5;
        r->m_dWallThickness = 80.0;
        r->m_dCorrosion = 0.0;
        r->m_dPipeThickness = kNotEntered;
        r->m_dYoungModulus = 4.0e7;
        r->m_dInertia = kPi / 64.0 * (0.0625 - 0.34 * 0.34 * 0.34 * 0.34);
        r->m_nEffWeightMode = 1;
        r->m_dEffWeight = 20.0;
        r->m_nE0Method = 1;
        r->m_dFootingDepth = 1.0;
        r->m_dProjection = 0.0;
        r->m_dBearingPileLength = 9.0;
        r->m_aGroupBearingPileLength[0] = 9.0;
        r->m_nGroupRowsAxis = 1;
        r->m_aPileHeadsAxis[0].dPos = 0.0;
        r->m_aPileHeadsAxis[0].dAngle = 0.0;
        r->m_nBearingBoundary = 1;
        r->m_dSafetyGamma = 1.0;
        r->m_dSafetyPushNormal = 3.0;
        r->m_dSafetyPushSeismic = 2.0;
        r->m_dSafetyPullNormal = 6.0;
        r->m_dSafetyPullSeismic = 3.0;
        r->m_dSeismicBaseDepth = 12.0;
        r->m_nNegFriction = 1;
        r->m_dNeutralPoint = kNotEntered;
        r->m_dWaterLevel = 0.0;
        r->m_dSoilWetWeight = 18.0;
        r->m_dSoilSubWeight = 8.0;
        r->m_dPileUnitWeight = 24.5;
        r->m_dWaterUnitWeight = 10.0;
        r->m_dTipNInput = kNotEntered;
        r->m_dAverageNInput = kNotEntered;
        r->m_dTipStrength = kNotEntered;
        r->m_nTipGround = 1;
        r->m_dConvEmbedDepth = kNotEntered;
        r->m_nDrivenTip = 1;
        r->m_dRelaxPercent = 3.5;
        r->m_nRelaxLayer = 0;
        const double thick[3] = {4.0, 4.0, 4.0};
        const short type[3] = {1, 0, 0};
        const double e0[3] = {11200.0, 28000.0, 84000.0};
        r->m_nStrataCount = 3;
        for (int i = 0; i < 3; ++i) {
            r->m_aStrata[i].dThickness = thick[i];
            r->m_aStrata[i].nSoil = static_cast<int16_t>(type[i] != 0 ? 15 : 8);
            r->m_aStrata[i].nSoilType = type[i];
            r->m_aStrata[i].dCohesion = 0.0;
            r->m_aStrata[i].dE0 = e0[i];
            r->m_aStrataDE1[i] = 1.0;
            r->m_aStrataDE2a[i] = 1.0;
            r->m_aStrataDE2b[i] = 1.0;
            r->m_aStrataNsfCohesion[i] = 0.0;
            r->m_aStrataUnitWeight[i] = 8.0;
            r->m_aStrataMuAxis[i] = 1.0;
            r->m_aStrataMuPerp[i] = 1.0;
        }
        // N rows at 1.5 .. 11.5 m: N 4 in the clay, 10 and 30 in the sands.
        r->m_nNValueCount = 11;
        for (int k = 0; k < 11; ++k) {
            const double depth = 1.5 + k;
            const double N = depth < 4.0 ? 4.0 : depth < 8.0 ? 10.0 : 30.0;
            r->m_aNValues[k].dDepth = depth;
            r->m_aNValues[k].dN = N;
            r->m_aNValues[k].dNCorrected = N;
        }
    }

    int Calculate() { return calc->Calculate(); }

    // Three pile-kind Nos. along the bridge axis, all `length` long, on strata whose boundary
    // lines lie flat at 4, 8 and 12 m below the ground (N 4, 10, 30).
    void DifferentLengths(double length) {
        CDesignRecord* r = rec.get();
        r->m_nLengthMode = 1;
        r->m_nSlopeDir = 0;
        r->m_nGroupRowsAxis = 3;
        const double pos[3] = {2.0, 0.0, -2.0};
        for (int i = 0; i < 3; ++i) {
            r->m_aPileHeadsAxis[i].dPos = pos[i];
            r->m_aPileHeadsAxis[i].dAngle = 0.0;
            r->m_aGroupBearingPileLength[i] = length;
        }
        r->m_dBearingPileLength = length;
        r->m_nNValueCount = 3;
        const double N[3] = {4.0, 10.0, 30.0};
        for (int j = 0; j < 3; ++j) {
            r->m_aStrataBoundary[j][0] = -10.0;
            r->m_aStrataBoundary[j][1] = 10.0;
            r->m_aStrataBoundary[j][2] = kNotEntered;
            // The ground line is y = zf.
            r->m_aStrataBoundary[j][30] = r->m_aStrataBoundary[j][31] = r->m_dFootingDepth - 4.0 * (j + 1);
            r->m_aStrata[j].dThickness = 1.0; // recomputed from the lines
            r->m_aNValues[j].dN = N[j];
            r->m_aNValues[j].dNCorrected = kNotEntered;
        }
    }

    // Boundary line j of a different-length design through `nodes` (x, y).
    void Line(int j, const std::vector<std::pair<double, double>>& nodes) {
        CDesignRecord* r = rec.get();
        for (int k = 0; k < 30; ++k) {
            const bool node = k < static_cast<int>(nodes.size());
            r->m_aStrataBoundary[j][k] = node ? nodes[k].first : kNotEntered;
            r->m_aStrataBoundary[j][30 + k] = node ? nodes[k].second : kNotEntered;
        }
    }

    // A stratum of a different-length design inserted at `at`, the strata below it moved down
    // (their lines too, the last one becoming empty): a clay of N 50 with a cohesion of 100, DE
    // 0.5 and E0 1, values that show wherever it is counted.
    void InsertStratum(int at) {
        CDesignRecord* r = rec.get();
        const int n = r->m_nStrataCount;
        for (int i = n; i > at; --i) {
            r->m_aStrata[i] = r->m_aStrata[i - 1];
            r->m_aNValues[i] = r->m_aNValues[i - 1];
            r->m_aStrataDE1[i] = r->m_aStrataDE1[i - 1];
            r->m_aStrataDE2a[i] = r->m_aStrataDE2a[i - 1];
            r->m_aStrataDE2b[i] = r->m_aStrataDE2b[i - 1];
            r->m_aStrataNsfCohesion[i] = r->m_aStrataNsfCohesion[i - 1];
            r->m_aStrataUnitWeight[i] = r->m_aStrataUnitWeight[i - 1];
            r->m_aStrataMuAxis[i] = r->m_aStrataMuAxis[i - 1];
            r->m_aStrataMuPerp[i] = r->m_aStrataMuPerp[i - 1];
            for (int k = 0; k < 60; ++k)
                r->m_aStrataBoundary[i][k] = r->m_aStrataBoundary[i - 1][k];
        }
        r->m_nStrataCount = static_cast<int16_t>(n + 1);
        r->m_nNValueCount = static_cast<int16_t>(n + 1);
        r->m_aStrata[at].nSoil = 5;
        r->m_aStrata[at].nSoilType = 1;
        r->m_aStrata[at].dCohesion = 100.0;
        r->m_aStrata[at].dE0 = 1.0;
        r->m_aStrataDE1[at] = 0.5;
        r->m_aNValues[at].dN = 50.0;
    }

    // The per-No. pile input of Nos. 0 .. n-1 as the working fields hold it.
    void FillGroups(int n) {
        CDesignRecord* r = rec.get();
        for (int g = 0; g < n; ++g) {
            r->m_aGroupPileClass[g] = r->m_nPileClass;
            r->m_aGroupBearingPileLength[g] = r->m_dBearingPileLength;
            r->m_aGroupYoungModulus[g] = r->m_dYoungModulus;
            r->m_aGroupInertia[g] = r->m_dInertia;
            r->m_aGroupPipeThickness[g] = r->m_dPipeThickness;
            r->m_aGroupWallThickness[g] = r->m_dWallThickness;
            r->m_aGroupCorrosion[g] = r->m_dCorrosion;
            r->m_aGroupEffWeight[g] = r->m_dEffWeight;
            r->m_aGroupEffWeightMode[g] = static_cast<int16_t>(r->m_nEffWeightMode);
            r->m_aGroupLowerPile[g] = r->m_nLowerPile;
            r->m_aGroupNegFrictionType[g] = r->m_nNegFrictionType;
            r->m_aGroupNeutralPoint[g] = r->m_dNeutralPoint;
            r->m_aGroupThinLayerFactor[g] = r->m_dThinLayerFactor;
            r->m_aGroupKvFactorMode[g] = r->m_nKvFactorMode;
            r->m_aGroupKvFactor[g] = r->m_dKvFactor;
            r->m_aGroupSoilWetWeight[g] = r->m_dSoilWetWeight;
            r->m_aGroupSoilSubWeight[g] = r->m_dSoilSubWeight;
        }
    }

    std::vector<unsigned char> Snapshot() const {
        return std::vector<unsigned char>(rec->Bytes(), rec->Bytes() + sizeof(CDesignRecord));
    }
    bool Unchanged(const std::vector<unsigned char>& before) const {
        return std::memcmp(before.data(), rec->Bytes(), before.size()) == 0;
    }

    // The same design in gravitational units: forces, stresses, cohesions and unit weights one
    // tenth (tf, tf/m2, tf/m3), the deformation moduli one hundredth (kgf/cm2).
    void Gravitational() {
        CDesignRecord* r = rec.get();
        r->m_nUnitSI = 0;
        r->m_dYoungModulus /= 10.0;
        r->m_dEffWeight /= 10.0;
        r->m_dSoilWetWeight /= 10.0;
        r->m_dSoilSubWeight /= 10.0;
        r->m_dPileUnitWeight /= 10.0;
        r->m_dWaterUnitWeight /= 10.0;
        if (IsEntered(r->m_dTipStrength))
            r->m_dTipStrength /= 10.0;
        for (int i = 0; i < r->m_nStrataCount; ++i) {
            r->m_aStrata[i].dCohesion /= 10.0;
            r->m_aStrata[i].dE0 /= 100.0;
            r->m_aStrataNsfCohesion[i] /= 10.0;
            r->m_aStrataUnitWeight[i] /= 10.0;
        }
        for (int i = 0; i < r->m_nFrictionLayerCount; ++i) {
            r->m_aFrictionLayers[i].dTau /= 10.0;
            r->m_aFrictionLayers[i].dGamma /= 10.0;
        }
    }
};

} // namespace zeko::test
