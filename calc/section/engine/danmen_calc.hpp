// CDanmenCalc, the section engine: the pile-group engine with the springs of every pile group,
// direction, kH set and group-effect variant kept from construction, evaluating one load case
// and one pile at a time: body maxima, the M1/2 depth, forces along the pile and at a depth,
// the section values and factored allowables of the pile kind, the shear factors and the PHC
// cut-off resistance. The section dialog and every stress-check dialog hold one; the stress
// engine derives from it and fills the members marked as its own. Several megabytes: heap only.
#pragma once

#include "engine/kui_calc.hpp"
#include "record/design_record.hpp"

#include <cstddef>
#include <cstdint>

namespace zeko {

// Case slot of the single calculation with pile-head forces entered by hand.
inline constexpr int kManualCase = 50;
inline constexpr int kDanmenCases = 51;
inline constexpr int kDanmenPiles = 30;
inline constexpr int kMaxForceRows = 100;
// Check depth of set B when there is no set B.
inline constexpr double kNoCheckDepth = -9999.0;
// Why a case's member forces were refused: the engine could not use its springs or head forces.
inline constexpr const char* kBodyForcesFailed = "杭体の断面力が計算できません。";

#pragma pack(push, 1)
// Attributes of one row of the single calculation (21 bytes, stored with the section results).
struct CasePileInfo {
    int16_t m_nDirection; // +0  1 bridge axis, 2 perpendicular
    int16_t m_nKind;      // +2  load-case kind
    char m_szName[11];    // +4  case name (CP932)
    int16_t m_nBuoyancy;  // +15 nonzero: buoyancy considered
    int16_t m_nLoadState; // +17 load-state code 1..7
    int16_t m_nKhSet;     // +19 subgrade-reaction set 1..3
};
#pragma pack(pop)
static_assert(sizeof(CasePileInfo) == 21);
static_assert(offsetof(CasePileInfo, m_nKind) == 2);
static_assert(offsetof(CasePileInfo, m_szName) == 4);
static_assert(offsetof(CasePileInfo, m_nBuoyancy) == 15);
static_assert(offsetof(CasePileInfo, m_nLoadState) == 17);
static_assert(offsetof(CasePileInfo, m_nKhSet) == 19);

// PHC constants of the check zone being evaluated (filled from the zone's pile-constant block).
struct ZonePhcConstants {
    double m_dDiameter;  // m
    double m_dThickness; // mm
    double m_dPrestress;
    double m_dYoung;   // kN/m2
    double m_dInertia; // m4
    double m_dArea;    // cm2
    double m_dModulus; // cm3
    double m_dConcAllow;
    double m_dAllowTension;
    double m_dAllowTensionEq;
    double m_dAllowShear;
    double m_dAllowShearEq;
    int m_nShearMethod;    // 1 concrete only, 2 with diagonal tension bars
    int m_nRectConvert;    // 0 rectangle, 1 none
    double m_dSpiralArea;  // mm2
    double m_dSpiralPitch; // mm
    double m_dSpiralAllow;
    double m_dSpiralAllowEq;
    double m_dPcCover; // mm
    int m_nClass;      // 1 A, 2 B, 3 C
};

// Intermediate values of the last cut-off calculation: 59 doubles whose stored copy (the
// 472 bytes at +486 of a stress result) the cut-off report reads by position. Lengths and
// areas are in mm and mm2 with SI units, cm and cm2 otherwise; forces in the engine's units.
//
// slot  field               slot  field
// 0     m_dOuterRadius      30    m_dRingConcAllow
// 1     m_dInnerRadius      31    m_dFillConcAllow
// 2     m_dBarRadius        32    m_dTensionAllow
// 3     m_dForceSource      33    m_dBarAllow
// 4     m_dRingBarArea      34    m_dFactor
// 5     m_dFillBarArea      35    m_dShearAllow
// 6     m_dAxial            36-38 m_dRingMr, m_dFillMr, m_dMr
// 7     m_dMoment           39-41 m_dRingSr, m_dFillSr, m_dSr
// 8     m_dShear            42    m_dSteelShareRatio
// 9-28  m_aSection[10][2]   43    m_dRingArea
// 29    (none, stays 0)     44    (none, stays 0)
//                           45    m_dKey       set by the stress engine in its stored copies
//                           46    m_dDirection set by the stress engine
//                           47    m_dBuoyancy  set by the stress engine
//                           48-50 m_dCn, m_dCpt, m_dCe
//                           51-54 m_dRingWidth, m_dRingDepth, m_dFillWidth, m_dFillDepth
//                           55-57 m_dRingSc, m_dRingSs, m_dSpiralAllow
//                           58    m_dLiquefaction set by the stress engine
struct CutoffResult {
    static constexpr int kSlots = 59;

    double m_dOuterRadius;
    double m_dInnerRadius;
    double m_dBarRadius;
    double m_dForceSource; // 0 set A; +10 bending from set B; +1 shear from set B; 11 hinged only
    double m_dRingBarArea;
    double m_dFillBarArea;
    double m_dAxial;
    double m_dMoment;
    double m_dShear;
    // np, e, e/R, rs/R, M', φ, C, S, σc, σs: ring value, then filling value.
    double m_aSection[10][2];
    double m_dSlot29;
    double m_dRingConcAllow;
    double m_dFillConcAllow;
    double m_dTensionAllow;
    double m_dBarAllow;
    double m_dFactor;
    double m_dShearAllow;
    double m_dRingMr;
    double m_dFillMr;
    double m_dMr;
    double m_dRingSr;
    double m_dFillSr;
    double m_dSr;
    double m_dSteelShareRatio;
    double m_dRingArea;
    double m_dSlot44;
    double m_dKey;
    double m_dDirection;
    double m_dBuoyancy;
    double m_dCn;
    double m_dCpt;
    double m_dCe;
    double m_dRingWidth;
    double m_dRingDepth;
    double m_dFillWidth;
    double m_dFillDepth;
    double m_dRingSc;
    double m_dRingSs;
    double m_dSpiralAllow;
    double m_dLiquefaction;
};
static_assert(sizeof(CutoffResult) == 59 * 8);
static_assert(offsetof(CutoffResult, m_dOuterRadius) == 0 * 8);
static_assert(offsetof(CutoffResult, m_dInnerRadius) == 1 * 8);
static_assert(offsetof(CutoffResult, m_dBarRadius) == 2 * 8);
static_assert(offsetof(CutoffResult, m_dForceSource) == 3 * 8);
static_assert(offsetof(CutoffResult, m_dRingBarArea) == 4 * 8);
static_assert(offsetof(CutoffResult, m_dFillBarArea) == 5 * 8);
static_assert(offsetof(CutoffResult, m_dAxial) == 6 * 8);
static_assert(offsetof(CutoffResult, m_dMoment) == 7 * 8);
static_assert(offsetof(CutoffResult, m_dShear) == 8 * 8);
static_assert(offsetof(CutoffResult, m_aSection) == 9 * 8);
static_assert(offsetof(CutoffResult, m_dSlot29) == 29 * 8);
static_assert(offsetof(CutoffResult, m_dRingConcAllow) == 30 * 8);
static_assert(offsetof(CutoffResult, m_dFillConcAllow) == 31 * 8);
static_assert(offsetof(CutoffResult, m_dTensionAllow) == 32 * 8);
static_assert(offsetof(CutoffResult, m_dBarAllow) == 33 * 8);
static_assert(offsetof(CutoffResult, m_dFactor) == 34 * 8);
static_assert(offsetof(CutoffResult, m_dShearAllow) == 35 * 8);
static_assert(offsetof(CutoffResult, m_dRingMr) == 36 * 8);
static_assert(offsetof(CutoffResult, m_dFillMr) == 37 * 8);
static_assert(offsetof(CutoffResult, m_dMr) == 38 * 8);
static_assert(offsetof(CutoffResult, m_dRingSr) == 39 * 8);
static_assert(offsetof(CutoffResult, m_dFillSr) == 40 * 8);
static_assert(offsetof(CutoffResult, m_dSr) == 41 * 8);
static_assert(offsetof(CutoffResult, m_dSteelShareRatio) == 42 * 8);
static_assert(offsetof(CutoffResult, m_dRingArea) == 43 * 8);
static_assert(offsetof(CutoffResult, m_dSlot44) == 44 * 8);
static_assert(offsetof(CutoffResult, m_dKey) == 45 * 8);
static_assert(offsetof(CutoffResult, m_dDirection) == 46 * 8);
static_assert(offsetof(CutoffResult, m_dBuoyancy) == 47 * 8);
static_assert(offsetof(CutoffResult, m_dCn) == 48 * 8);
static_assert(offsetof(CutoffResult, m_dCpt) == 49 * 8);
static_assert(offsetof(CutoffResult, m_dCe) == 50 * 8);
static_assert(offsetof(CutoffResult, m_dRingWidth) == 51 * 8);
static_assert(offsetof(CutoffResult, m_dRingDepth) == 52 * 8);
static_assert(offsetof(CutoffResult, m_dFillWidth) == 53 * 8);
static_assert(offsetof(CutoffResult, m_dFillDepth) == 54 * 8);
static_assert(offsetof(CutoffResult, m_dRingSc) == 55 * 8);
static_assert(offsetof(CutoffResult, m_dRingSs) == 56 * 8);
static_assert(offsetof(CutoffResult, m_dSpiralAllow) == 57 * 8);
static_assert(offsetof(CutoffResult, m_dLiquefaction) == 58 * 8);

class CDanmenCalc : public CKuiCalc {
  public:
    // Builds the spring store of every pile group, direction, kH set and group-effect variant
    // (nothing fails: what the spring calculation cannot make stays empty) and leaves the
    // record's current-pile fields holding the current pile-kind No.'s values.
    explicit CDanmenCalc(CDesignRecord* record);
    ~CDanmenCalc();

    // For the current case and pile (m_nCase, m_nPile). Each returns true when it computed.
    // A case whose attributes or pile lie outside the tables, or whose lengths are not entered,
    // evaluates nothing and leaves the outputs not entered (-1e200); so does a case the engine
    // refuses (springs or head forces it cannot use), which also stores nothing in the head-force
    // cell and leaves its reason in m_szCalcError: the caller refuses the calculation with it.
    // Recomputes cells 3 and 6 (largest body moments) and their depths, then the M1/2 depth.
    [[nodiscard]] bool FindHalfMomentDepth(double* depthMmaxA, double* depthMmaxB);
    // The same recomputation, then displacement, moment and shear from the head to the tip.
    [[nodiscard]] bool TabulateForcesAlongPile(double* depthMmaxA, double* depthMmaxB);
    // N, M and S of both force sets at a depth below the ground surface (m).
    [[nodiscard]] bool ForcesAtDepth(double depth, double* axialA, double* momentA, double* shearA,
                                     double* axialB, double* momentB, double* shearB);
    // Section values of the pile kind, then both force sets at their check positions.
    void ComputeCase(int fromRecord, int sectionVariant);

    // Section values and factored allowables of each pile kind for the current case.
    void SteelPipeSection();
    void ConcreteSection();
    void PhcSection(int fromZone);
    void HSteelSection();
    void ScSection(int variant);
    void SoilCementSection();

    // Correction factors of the allowable shear stress of concrete.
    double ShearFactorByEffectiveDepth(double d);      // d in m
    double ShearFactorByReinforcementRatio(double pt); // pt in %
    double ShearFactorByAxialForce(double M, double N, double A, double Z);

    // Resisting moment and allowable shear force of a cut-off PHC pile head; the ring's
    // resisting-moment result code (0, 1 steel stress not positive, 2 trial below 1).
    // kCalcFailed (both not entered) when the case or its member forces are refused.
    [[nodiscard]] int CalcCutoffResistance(double* Mr, double* Sr);

    int m_nCase = 0; // 0..49 calculated case, 50 the single calculation
    int m_nPile = 0; // pile of the case (different length: index into m_aPileRow/Col)
    int m_nPileCount = 0;
    int m_nHeadMode = 0; // 1 fixed head, 2 hinged head, 3 both
    // m_dEI: the base engine's member serves; the operations set it for the case's direction.
    double m_dMmaxDepthA = 0.0, m_dMmaxDepthB = 0.0;
    double m_dAxialA = 0.0, m_dMomentA = 0.0, m_dShearA = 0.0;
    double m_dAxialB = 0.0, m_dMomentB = 0.0, m_dShearB = 0.0;
    int m_nRows = 0;
    double m_aRowDepth[kMaxForceRows]{};
    double m_aDispA[kMaxForceRows]{}, m_aMomentA[kMaxForceRows]{}, m_aShearA[kMaxForceRows]{};
    double m_aDispB[kMaxForceRows]{}, m_aMomentB[kMaxForceRows]{}, m_aShearB[kMaxForceRows]{};
    double m_aZoneSummary[6]{};
    PileHeadForces m_aHeadForces[kDanmenCases][kDanmenPiles]{};
    PileHeadForces m_aGridForces[kDanmenCases][kDanmenPiles][kDanmenPiles]{};
    CasePileInfo m_aCasePileInfo[kDanmenCases][kDanmenPiles]{};
    // Allowable-stress increase factors by load-state code 1..7.
    double m_aConcreteFactors[7]{};
    double m_aSteelFactors[7]{};
    double m_aThirdFactors[7]{};
    double m_dSmaxDepthA = 0.0, m_dSmaxDepthB = 0.0;
    double m_dHalfMomentDepth = 0.0;
    double m_dCheckDepthA = 0.0, m_dCheckDepthB = 0.0; // from the pile head (m)
    // Section values (areas cm2, modulus cm3, thicknesses and corrosion mm, stresses as the record).
    double m_dSecThickness = 0.0;
    double m_dSecArea = 0.0;
    double m_dSecModulus = 0.0;
    double m_dSecCorrosion = 0.0;
    double m_dSecConcreteArea = 0.0;
    double m_dSecPrestress = 0.0;
    double m_dSecZonePrestress = 0.0;
    double m_dSecCompAllow = 0.0;
    double m_dSecFillConcreteAllow = 0.0;
    double m_dSecTensionAllow = 0.0;
    double m_dSecFillBarAllow = 0.0;
    double m_dSecPipeAllow = 0.0;
    double m_dSecFactor = 0.0;
    double m_dSecShearAllow = 0.0;
    double m_dSecSpiralAllow = 0.0;
    double m_dSecRadius = 0.0;
    double m_dCutoffMr = 0.0, m_dCutoffSr = 0.0;
    double m_dHeadMomentAbs = 0.0, m_dHeadShearAbs = 0.0;
    double m_dSavedDepthA = 0.0, m_dSavedDepthB = 0.0, m_dSavedMomentB = 0.0, m_dSavedAxialB = 0.0,
           m_dSavedShearB = 0.0;
    ZonePhcConstants m_Zone{};
    int16_t m_nManualPiles = 0;
    CutoffResult m_Cutoff{};
    int16_t m_aPileRow[900]{}, m_aPileCol[900]{};
    int16_t m_nPileListCount = 0;
    // Filled and read by the stress checks only.
    double m_dRingArea = 0.0;                          // concrete ring area (cm2)
    double m_dRectWidth = 0.0, m_dRectDepth = 0.0;     // equivalent rectangle b, d (mm)
    double m_dShearCnA = 0.0, m_dShearCnB = 0.0;       // axial-force factors per head condition
    double m_dTauAllowA = 0.0, m_dTauAllowB = 0.0;     // corrected allowable shear (RC, cast-in-place)
    double m_dPsTauAllowA = 0.0, m_dPsTauAllowB = 0.0; // the same for PHC and SC
    double m_dConcShearA = 0.0, m_dConcShearB = 0.0;   // shear carried by the concrete
    double m_dBarShear = 0.0;                          // shear carried by the shear reinforcement
    double m_dShearSumA = 0.0, m_dShearSumB = 0.0;
    double m_dTauBase = 0.0;          // base allowable shear of a cast-in-place section
    double m_dCe = 0.0, m_dCpt = 0.0; // effective-depth and reinforcement-ratio factors
    CDesignRecord* m_pRecord = nullptr;

  private:
    // Direction 1..2, kH set 1..3 and load-state code 1..7 of the current case.
    struct CaseAttributes {
        int direction;
        int khSet;
        int loadState;
    };
    // The pile's head-force cell, its group and the lengths it is evaluated with.
    struct PileLocation {
        PileHeadForces* cell;
        int group;
        int position;
        bool differentLength;
        double L; // embedment length (m)
        double h; // projection (m)
    };

    bool ReadCaseAttributes(CaseAttributes* out) const;
    bool LocatePile(const CaseAttributes& a, PileLocation* out);
    void SetStiffness(const CaseAttributes& a);
    bool RestoreSprings(const CaseAttributes& a, const PileLocation& p, double headLoads[2]);
    [[nodiscard]] bool RecomputeBodyMaxima(const PileLocation& p, int set, const double headLoads[2],
                                           double* depthA, double* depthB);
    // Writes kBodyForcesFailed into m_szCalcError; false.
    bool RefuseBodyForces();
    void BuildSpringStore();
    void RestoreCurrentNo();
    int GroupCount() const;
    double ConcreteFactor() const;
    double SteelFactor() const;
    int LoadStateIndex() const;
};

} // namespace zeko
