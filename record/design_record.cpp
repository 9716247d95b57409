// The design record's own operations: construction on the heap, the defaults of a new design,
// the copy that input sheets use for their working records, the repair after a file is read,
// and the small queries every per-No. loop and page bar relies on.
#include "record/design_record.hpp"

#include <cstring>
#include <type_traits>

namespace zeko {
namespace {

// NE is the marker written into every field a new design leaves not entered.
constexpr double NE = kNotEntered;

// The record's members sit at odd addresses: a reference or pointer to a double, short or int
// inside it must never be formed. Whole arrays are therefore filled and copied through the raw
// image, by offset; single elements are read and written by name and index.
template <typename T> void FillAt(CDesignRecord& r, std::size_t offset, std::size_t bytes, T value) {
    // The value is copied into each whole slot of sizeof(T) bytes in the span, and a trailing
    // remainder smaller than T is left as it was. For example, a table of 30 doubles (240 bytes)
    // takes 30 copies.
    unsigned char* p = r.Bytes() + offset;
    for (std::size_t i = 0; i + sizeof(T) <= bytes; i += sizeof(T))
        std::memcpy(p + i, &value, sizeof(T));
}

template <typename Entry, typename T>
void FillIn(Entry* entry, std::size_t offset, std::size_t bytes, T value) {
    // Works like FillAt, but inside one table entry. ResetPileLoadEntry fills adH and adP in one
    // span, which relies on adP directly following adH.
    unsigned char* p = reinterpret_cast<unsigned char*>(entry) + offset;
    for (std::size_t i = 0; i + sizeof(T) <= bytes; i += sizeof(T))
        std::memcpy(p + i, &value, sizeof(T));
}

// FILL needs a CDesignRecord named r in scope. Its element type is the innermost type of the
// member's array, so multi-dimensional tables fill in one call.
#define FILL(member, value)                                                                                  \
    FillAt<std::remove_all_extents_t<decltype(r.member)>>(r, offsetof(CDesignRecord, member),                \
                                                          sizeof(r.member), value)

// Byte copy of one table onto another of the same size.
#define COPY_TABLE(target, source)                                                                           \
    do {                                                                                                     \
        static_assert(sizeof(r.target) == sizeof(r.source));                                                 \
        std::memmove(r.Bytes() + offsetof(CDesignRecord, target),                                            \
                     r.Bytes() + offsetof(CDesignRecord, source), sizeof(r.target));                         \
    } while (0)

// The load count becomes 0 and both force tables become not entered. This is used for the pile
// loads and for the check cases' pile loads.
void ResetPileLoadEntry(PileLoadEntry& entry) {
    entry.nCount = 0;
    FillIn(&entry, offsetof(PileLoadEntry, adH), sizeof(entry.adH) + sizeof(entry.adP), NE);
}

// GeneralBlock to KuiHedConstBlock: the first nine blocks.
void ResetGeneralToKuiHedConst(CDesignRecord& r) {
    // A text is emptied by its first byte; the rest of each array keeps its bytes.
    r.m_szTitle[0] = 0;
    r.m_szCreated[0] = 0;
    r.m_szUpdated[0] = 0;
    r.m_nSijiStatus = 0;
    r.m_nAnteiStatus = 0;
    r.m_nAnteiDone = 0;
    r.m_nDanmenStatus = 0;
    r.m_nKuiHedStatus = 0;
    r.m_nPileKind = 4;
    r.m_nMethod = 0;
    r.m_nPileClass = 1;
    r.m_dDiameter = NE;
    r.m_dSoilDiameter = NE;
    r.m_dPipeDiameter = NE;
    r.m_dPipeThickness = NE;
    r.m_dWallThickness = NE;
    r.m_dCorrosion = NE;
    r.m_dEmbedLength = NE;
    r.m_dProjection = 0.0;
    r.m_dYoung = NE;
    r.m_dInertia = NE;
    r.m_nE0Method = 1;
    r.m_dPushNormal = NE;
    r.m_dPushSeismic = NE;
    r.m_dPullNormal = NE;
    r.m_dPullSeismic = NE;
    r.m_dPileLength = NE;

    r.m_nBearingType = 1;
    r.m_dFootingDepth = 0.0;
    r.m_dRequiredEmbedment = NE;
    r.m_dSeismicBaseDepth = NE;
    r.m_nStrata = 0;
    r.m_nNValues = 0;
    r.m_nNsf = 1;
    r.m_dInnerSoilWeight = NE;
    r.m_dSoilWetWeight = NE;
    r.m_nTipTreatment = 1;
    r.m_nNsfReduction = 1;
    r.m_nTipGround = 1;
    r.m_dQu = NE;
    r.m_dSoilSubWeight = NE;
    r.m_dWaterLevel = NE;
    r.m_dGroupPerimeter = NE;
    r.m_dGroupBaseArea = NE;
    r.m_dSijiL1 = NE;
    r.m_dSijiL2 = NE;
    r.m_dNeutralPoint = NE;
    r.m_dSafetyPushNormal = NE;
    r.m_dSafetyPushSeismic = NE;
    r.m_dSafetyPullNormal = NE;
    r.m_dSafetyPullSeismic = NE;
    r.m_nInnerSoilInput = 0;
    r.m_nDrivenTip = 1;
    r.m_nBearingBoundary = 0;
    r.m_nBearingLayerUnclear = 0;
    r.m_dConvEmbedDepth = NE;
    r.m_dSafetyGamma = 1.0;
    r.m_nTipFriction1D = 1;

    for (auto& row : r.m_aStrata) {
        row.dThickness = NE;
        row.dCohesion = NE;
        row.dE0 = NE;
    }
    for (auto& row : r.m_aNValues)
        row = {NE, NE, NE};

    r.m_nRowsAxis = 0;
    r.m_nRowsPerp = 0;
    r.m_nHeadFix = 1;
    r.m_nTipCond = 1;
    r.m_nLayers = 0;
    r.m_nCases = 0;
    r.m_dSpacingAxis = NE;
    r.m_dSpacingPerp = NE;
    r.m_dKv = NE;
    r.m_dAllowDispNormal = NE;
    r.m_dAllowDispSeismic = NE;
    r.m_nDeleted = 0;
    r.m_nPattern = 1;
    for (auto& layer : r.m_aLayers) {
        layer.dThickness = NE;
        layer.dE0 = NE;
        layer.dSeismicFactor = NE;
    }
    r.m_nHeadMomentFooting = 0;
    // m_nCases was set to 0 just above, so the calculated case count also starts at 0. This line
    // has to stay after that assignment.
    r.m_nCalcCases = r.m_nCases;

    // Only the forces of the first 15 load cases; the other entries and fields keep their bytes.
    for (int c = 0; c < 15; ++c) {
        r.m_aCases[c].m_dV = NE;
        r.m_aCases[c].m_dH = NE;
        r.m_aCases[c].m_dM = NE;
    }
    for (auto& row : r.m_aRowsAxis)
        row.dDistance = NE;
    for (auto& row : r.m_aRowsPerp)
        row.dDistance = NE;

    r.m_dSteelAllow = NE;
    r.m_dPrestress = NE;
    r.m_dAllowComp = NE;
    r.m_dAllowTension = NE;
    r.m_dAllowTensionEq = NE;
    r.m_dAllowShear = NE;
    r.m_dAllowShearEq = NE;
    r.m_dRebarCover = NE;
    r.m_dRebarGap = NE;
    r.m_nStressPoint = 1;
    r.m_dArea = NE;
    r.m_dModulus = NE;
    r.m_nCutoff = 1;
    r.m_dFillConcComp = NE;
    r.m_dCutoffRebarNormal = NE;
    r.m_dCutoffRebarSeismic = NE;
    r.m_dBarArea = NE;
    r.m_nRebarDia = 0;
    r.m_nRebarCount = 0;
    r.m_nCoreRebarDia = 0;
    r.m_nCoreRebarCount = 0;
    r.m_dPipeArea = NE;
    r.m_nShearMode = -1;
    r.m_dFillConcShear = NE;
    r.m_dCutoffRange = NE;
    r.m_dAllowStress2 = NE;
    r.m_dAllowStress2Eq = NE;
    r.m_dFillShearAllowEq = NE;
    r.m_nScShearBasis = 2;
    r.m_dConcreteShear = 0.85;
    r.m_dYoungRatio = 6.0;
    r.m_nSiteWeld = 1;

    r.m_nConnection = 1;
    r.m_nConcreteClass = 1;
    r.m_dBarAllowNormal = NE;
    r.m_dBarAllowSeismic = NE;
    r.m_dHeadEmbed = NE;
    r.m_dHeadToTop = NE;
    r.m_dFrontToSide = NE;
    r.m_dVirtualDiameter = NE;
    r.m_dVirtualCover = NE;
    r.m_dLayerDistance = NE;
    r.m_nBarStressPos = 1;
    r.m_dPullOutDepth = NE;
    r.m_dAllowCompression = NE;
    r.m_dHeadConcShear = NE;
    r.m_dAllowBondB = NE;
    r.m_dAllowBearingH = NE;
    r.m_dAllowBearingV = NE;
    r.m_nDesignMoment = 0;
    r.m_nPunchOption = 1;
    r.m_dFootingBarDia = 13.0;
    r.m_dFootingBarCount = NE;
    r.m_dAllowBondA = NE;
    r.m_dAnchorFactor = 35.0;
}

// SijiBlock to CaseOptionBlock, with the per-No. tables after the fields they mirror.
void ResetBearingToCaseOptions(CDesignRecord& r) {
    // This step reads fields that ResetGeneralToKuiHedConst has just set, so it has to run after
    // it.
    for (auto& row : r.m_aNsfStrata)
        row = {NE, NE, NE};
    FILL(m_aStrataDE, NE);
    r.m_dPileUnitWeight = NE;
    r.m_dWaterUnitWeight = NE;

    r.m_nEkiStatus = 0;
    r.m_dEkiFootingLevel = 0.0;
    r.m_nEkiRegion = 1;
    r.m_nEkiGroundType = 1;
    r.m_nEkiKhgLowerLimit = 0;
    r.m_nEkiStrata = 0;
    for (auto& s : r.m_aEkiStrata) {
        s.dThickness = s.dDepth = s.dGammaT1 = s.dGammaT2 = s.dGammaSub2 = NE;
        s.dFc = s.dD50 = s.dD10 = s.dIp = NE;
    }
    FILL(m_aStrataNsfCohesion, 0.0);

    // DesignMethodBlock first: the lower-pile table mirrors one of its fields.
    r.m_nCurGroup = 0;
    r.m_nLengthMode = 0;
    r.m_nSlopeDir = 0;
    // The group rows and spacings start from the values reset in the first step: rows 0, and
    // spacings not entered through m_dSijiL1 and m_dSijiL2.
    r.m_nGroupRowsAxis = r.m_nRowsAxis;
    r.m_nGroupRowsPerp = r.m_nRowsPerp;
    r.m_dGroupSpacingAxis = r.m_dSijiL1;
    r.m_dGroupSpacingPerp = r.m_dSijiL2;
    r.m_dFigFootingThick = NE;
    r.m_dFigFootingWidth = NE;
    r.m_dFigEccentricity = NE;
    r.m_dFigColumnHeight = NE;
    r.m_dFigColumnWidth = NE;
    r.m_dSectionMM = NE;
    r.m_nLowerPile = 0;
    r.m_nPier = 0;

    // Every one of the kMaxGroups entries starts equal to its single field. For example, each
    // m_aGroupPileClass entry becomes 1, each m_aGroupProjection entry 0.0, and each
    // m_aGroupNsfType entry 1 (from m_nNsfReduction). The Level 2 Ru and Pu entries have no single
    // field to copy, so they start not entered.
    for (int g = 0; g < kMaxGroups; ++g) {
        r.m_aGroupPileClass[g] = r.m_nPileClass;
        r.m_aGroupPipeThickness[g] = r.m_dPipeThickness;
        r.m_adWallThickness[g] = r.m_dWallThickness;
        r.m_adCorrosion[g] = r.m_dCorrosion;
        r.m_aGroupLength[g] = r.m_dEmbedLength;
        r.m_aGroupProjection[g] = r.m_dProjection;
        r.m_aGroupYoung[g] = r.m_dYoung;
        r.m_aGroupInertia[g] = r.m_dInertia;
        r.m_aAllowPushNormal[g] = r.m_dPushNormal;
        r.m_aAllowPushQuake[g] = r.m_dPushSeismic;
        r.m_aAllowPullNormal[g] = r.m_dPullNormal;
        r.m_aAllowPullQuake[g] = r.m_dPullSeismic;
        r.m_aGroupBearingLength[g] = r.m_dPileLength;
        r.m_aGroupRuLevel2[g] = NE;
        r.m_aGroupPuLevel2[g] = NE;
        r.m_aGroupEffWeight[g] = r.m_dInnerSoilWeight;
        // Only the low 16 bits of the int mode go into the 16-bit per-No. table.
        r.m_aGroupEffWeightMode[g] = static_cast<int16_t>(r.m_nInnerSoilInput & 0xFFFF);
        r.m_aGroupNsfType[g] = r.m_nNsfReduction;
        r.m_aGroupNeutralPoint[g] = r.m_dNeutralPoint;
        r.m_aGroupKv[g] = r.m_dKv;
        r.m_aGroupAllowDispNormal[g] = r.m_dAllowDispNormal;
        r.m_aGroupAllowDispSeismic[g] = r.m_dAllowDispSeismic;
        r.m_aGroupPrestress[g] = r.m_dPrestress;
        r.m_adBarCover[g] = r.m_dRebarCover;
        r.m_adLayerGap[g] = r.m_dRebarGap;
        r.m_adArea[g] = r.m_dArea;
        r.m_adModulus[g] = r.m_dModulus;
        r.m_aGroupRebarDia[g] = r.m_nRebarDia;
        r.m_aGroupRebarCount[g] = r.m_nRebarCount;
        r.m_aFillBarDia[g] = r.m_nCoreRebarDia;
        r.m_aFillBarCount[g] = r.m_nCoreRebarCount;
        r.m_aGroupPipeArea[g] = r.m_dPipeArea;
        r.m_aGroupLowerPile[g] = r.m_nLowerPile;
        r.m_dKindEmbedLength[g] = r.m_dHeadEmbed;
        r.m_dKindHeadToTop[g] = r.m_dHeadToTop;
        r.m_dKindFrontToSide[g] = r.m_dFrontToSide;
        r.m_dKindVirtualDiameter[g] = r.m_dVirtualDiameter;
        r.m_dKindVirtualCover[g] = r.m_dVirtualCover;
        r.m_dKindLayerDistance[g] = r.m_dLayerDistance;
        r.m_nKindBarStressPos[g] = r.m_nBarStressPos;
        r.m_dKindPullOutDepth[g] = r.m_dPullOutDepth;
        r.m_nKindDesignMoment[g] = r.m_nDesignMoment;
    }

    FILL(m_aRowLengthAxis, NE);
    FILL(m_aRowLengthPerp, NE);

    r.m_dShoreDistance = NE;
    r.m_dWaterDepthDiff = NE;
    FILL(m_aEkiSiteValues, NE);
    r.m_dTestSurface = NE;

    r.m_nGroupKhCorr = 0;
    r.m_dMuSpacingAxis = NE;
    r.m_dMuSpacingPerp = NE;
    FILL(m_aStrataMuAxis, NE);
    FILL(m_aStrataMuPerp, NE);
    r.m_dThinLayerFactor = NE;
    r.m_nBearingMethod = 0;
    r.m_dRuLevel2 = NE;
    r.m_dPuLevel2 = NE;

    FILL(m_anCaseOptions, int16_t{0});
    r.m_nSpatialCases = 0;
    FILL(m_adCaseOptions, NE);
    FILL(m_nCaseBodyLoad, int16_t{0});
}

// CasePileTable to the end of the input part.
void ResetCaseTablesToRings(CDesignRecord& r) {
    // In each case-pile entry the whole name buffer is zeroed, the four forces are marked not
    // entered, the row masks are cleared, and the mode is set to 255.
    for (auto& caseRow : r.m_aCasePileTable) {
        for (auto& entry : caseRow) {
            std::memset(entry.szName, 0, sizeof(entry.szName));
            entry.dH1 = entry.dH2 = entry.dP1 = entry.dP2 = NE;
            FillIn(&entry, offsetof(CasePileLoad, anRowMask), sizeof(entry.anRowMask), int32_t{0});
            entry.nGroupMask = 0;
            entry.nMode = 255;
        }
    }
    for (auto& line : r.m_aBoundaryLines) {
        // Each boundary line is filled as a run of doubles, so every whole double slot in it reads
        // as not entered.
        FillIn(&line, 0, sizeof(line), NE);
    }
    // Every pile-layer entry copies the layer count (0) and all 30 rows' thickness, E0 and seismic
    // factor from m_aLayers, which the first step left not entered. N and the two mu values have
    // no source and are set directly.
    for (auto& entry : r.m_aPileLayers) {
        entry.nLayers = r.m_nLayers;
        for (int j = 0; j < 30; ++j) {
            entry.dThickness[j] = r.m_aLayers[j].dThickness;
            entry.dN[j] = NE;
            entry.dE0[j] = r.m_aLayers[j].dE0;
            entry.dMuAxis[j] = NE;
            entry.dMuPerp[j] = NE;
            entry.dSeismicFactor[j] = r.m_aLayers[j].dSeismicFactor;
        }
    }

    r.m_nLevel2Ultimate = 0;
    FILL(m_aGroupThinLayerFactor, NE);

    r.m_nRebarOption = 0;
    FILL(m_aHoopArea, NE);
    FILL(m_aHoopPitch, NE);
    FILL(m_aHeadBarDia, NE);
    FILL(m_aChangeBarDia, NE);
    FILL(m_aHeadBarCount, NE);
    FILL(m_aChangeBarCount, NE);
    FILL(m_aHeadBarCtc, NE);
    FILL(m_aChangeBarCtc, NE);
    FILL(m_aMaxAggregate, NE);

    // The per-No. footing bar and cutoff settings take the single values set in the first step:
    // 13.0 for the bar diameter, not entered for the count, and 1 for the cutoff.
    for (int g = 0; g < kMaxGroups; ++g) {
        r.m_dKindFootingBarDia[g] = r.m_dFootingBarDia;
        r.m_dKindFootingBarCount[g] = r.m_dFootingBarCount;
        r.m_aCutoff[g] = r.m_nCutoff;
    }

    r.m_nEkiNValues = 0;
    for (auto& row : r.m_aEkiNValues)
        row = {NE, NE, NE};
    std::memset(static_cast<void*>(&r.m_aLevel2Limits), 0, sizeof(r.m_aLevel2Limits));
    r.m_nKhgMode = 0;

    r.m_nRaked = 0;
    r.m_nNoLiquefaction = 1;
    r.m_nLiqCalcMode = 0;
    r.m_nRakedLengthMode = 0;
    r.m_nRelaxDisp = 0;
    r.m_nRelaxLayer = 0;
    r.m_dRelaxPercent = 3.5;
    r.m_nKvCoefMode = 0;
    r.m_dKvCoef = NE;
    r.m_nWingRatio = 0;
    r.m_dTipPhi = NE;
    r.m_nKvFormula = -1;
    r.m_nThinLayerMode = 1;
    r.m_dThinLayerThickness = NE;
    r.m_dLowerClayQu = NE;
    r.m_nHStrongAxis = 0;
    // The weak-axis inertia and modulus start equal to the strong-axis values, which are not
    // entered in a new design.
    r.m_dInertiaWeak = r.m_dInertia;
    FILL(m_aStrataUnitWeight, NE);

    FILL(m_aSijiAngle2Axis, 0.0);
    FILL(m_aSijiAngle2Perp, 0.0);
    FILL(m_aAngle2Axis, 0.0);
    FILL(m_aAngle2Perp, 0.0);
    // The liquefaction allowances start equal to the seismic ones. The per-No. entries copy the
    // quake tables filled in ResetBearingToCaseOptions.
    r.m_dAllowDispSeismicLiq = r.m_dAllowDispSeismic;
    for (int g = 0; g < kMaxGroups; ++g) {
        r.m_aAllowPushLiq[g] = r.m_aAllowPushQuake[g];
        r.m_aAllowPullLiq[g] = r.m_aAllowPullQuake[g];
    }
    r.m_dAllowPushLiq = r.m_dPushSeismic;
    r.m_dAllowPullLiq = r.m_dPullSeismic;

    for (auto& entry : r.m_aPileLoads)
        ResetPileLoadEntry(entry);

    r.m_nFrontResist = 0;
    r.m_dFrontDepth = NE;
    r.m_dFootingSizeAxis = NE;
    r.m_dFootingSizePerp = NE;
    r.m_dFootingThickness = NE;
    r.m_dFrontAlphaE0 = NE;
    r.m_dFrontPhi = NE;
    r.m_dFrontGammaSub = NE;
    r.m_dFrontGamma = NE;
    r.m_nRectConversion = -1;
    r.m_nCutoffRectConvert = -1;
    r.m_dSpiralArea = NE;
    r.m_dSpiralPitch = NE;
    r.m_dSpiralAllow = NE;
    r.m_dSpiralAllowEq = NE;
    r.m_dPcCover = NE;
    r.m_dModulusWeak = r.m_dModulus;
    r.m_nEdgePile = 0;
    r.m_nCutoffShearMethod = 0;
    r.m_dCutoffSpiralArea = NE;
    r.m_dCutoffSpiralPitch = NE;
    r.m_dCutoffSpiralAllow = NE;
    r.m_dCutoffSpiralAllowEq = NE;
    r.m_dCutoffPcCover = NE;

    // COPY_TABLE refuses to build unless both tables have the same size, and it copies through
    // memmove on the raw image.
    COPY_TABLE(m_aGroupInertiaWeak, m_aGroupInertia);
    COPY_TABLE(m_aGroupModulusWeak, m_adModulus);
    r.m_dRuLevel2Copy = r.m_dRuLevel2;
    r.m_dPuLevel2Copy = r.m_dPuLevel2;
    COPY_TABLE(m_aGroupRuLevel2Copy, m_aGroupRuLevel2);
    COPY_TABLE(m_aGroupPuLevel2Copy, m_aGroupPuLevel2);

    // The layer tables A and B are never reset; C and the three parts of D copy whatever they
    // hold, C first so that D's third part equals B as well.
    COPY_TABLE(m_aLayerTableC, m_aLayerTableB);

    for (auto& c : r.m_aCheckCases) {
        c.m_nDirection = 0;
        c.m_nKind = 0;
        c.m_szName[0] = 0;
        c.m_nBuoyancy = 0;
        c.m_dV = c.m_dH = c.m_dM = NE;
        c.m_nKhSet = 0;
        c.m_nAllowCase = 0;
        c.m_adReserved[0] = c.m_adReserved[1] = 0.0;
        c.m_nLiquefaction = 0;
    }
    FILL(m_nCheckCaseBodyLoad, int16_t{0});
    for (auto& entry : r.m_aCasePileLoads)
        ResetPileLoadEntry(entry);

    // Case lists and NSF selections start at 0, the NSF bar size and count at -1, and the NSF
    // values as not entered.
    FILL(m_aCalcCaseOf, int32_t{0});
    FILL(m_aCaseEntry, int32_t{0});
    FILL(m_nCaseList, int32_t{0});
    FILL(m_anNsfCheck, int32_t{0});
    FILL(m_adNsfConcrete, NE);
    FILL(m_adNsfYield, NE);
    FILL(m_adNsfWeight, NE);
    FILL(m_anNsfBarSize, int32_t{-1});
    FILL(m_anNsfBarCount, int32_t{-1});
    FILL(m_adNsfSteelArea, NE);
    FILL(m_adNsfThickness, NE);
    FILL(m_adNsfCorrosion, NE);
    FILL(m_anNsfMember, int32_t{0});

    COPY_TABLE(m_aLayerTableD, m_aLayerTableA);
    COPY_TABLE(m_aLayerTableE, m_aLayerTableB);
    COPY_TABLE(m_aLayerTableF, m_aLayerTableC);

    for (int g = 0; g < kMaxGroups; ++g) {
        r.m_aGroupKvCoefMode[g] = r.m_nKvCoefMode;
        r.m_aGroupKvCoef[g] = r.m_dKvCoef;
        r.m_aGroupSoilWetWeight[g] = r.m_dSoilWetWeight;
        r.m_aGroupSoilSubWeight[g] = r.m_dSoilSubWeight;
    }
    r.m_dRnfReduced = 0.0;
    FILL(m_aGroupRnfReduced, 0.0);
    FILL(m_aAllowPushNsf, 0.0);
    r.m_dKhgType1 = NE;
    r.m_dKhgType2 = NE;
    r.m_dKhgLevel1 = NE;
    FILL(m_aStrataDE2, NE);
    FILL(m_aStrataDE3, NE);
    r.m_dRuLevel2TypeII = r.m_dRuLevel2;
    r.m_dPuLevel2TypeII = r.m_dPuLevel2;
    r.m_dRuLevel2TypeI = r.m_dRuLevel2TypeII;
    r.m_dPuLevel2TypeI = r.m_dPuLevel2TypeII;
    COPY_TABLE(m_aGroupRuLevel2TypeII, m_aGroupRuLevel2);
    COPY_TABLE(m_aGroupPuLevel2TypeII, m_aGroupPuLevel2);
    COPY_TABLE(m_aGroupRuLevel2TypeI, m_aGroupRuLevel2TypeII);
    COPY_TABLE(m_aGroupPuLevel2TypeI, m_aGroupPuLevel2TypeII);

    r.m_nConsolidationCheck = 0;
    r.m_dStressAfter = NE;
    r.m_nRotaryMethod = 0;
    r.m_nFriction1B = 1;
    r.m_dSiteWeldRate = 90.0;
    r.m_bFootingChecks = 0;
    r.m_nVirtualMethod = 1;
    r.m_dYieldMain = NE;
    r.m_dYieldLateral = NE;
    r.m_nLateralBarDia = -1;
    r.m_nLateralBarCount = -1;
    r.m_dLateralSpacing = NE;
    r.m_dLateralLength = NE;
    r.m_dLateralArea = NE;
    r.m_nConcreteCompression = 0;

    // The per-No. lateral bar settings copy the single values set just above: -1 for the bar
    // diameter and count, not entered for the rest.
    for (int g = 0; g < kMaxGroups; ++g) {
        r.m_nKindLateralBarDia[g] = r.m_nLateralBarDia;
        r.m_nKindLateralBarCount[g] = r.m_nLateralBarCount;
        r.m_dKindLateralSpacing[g] = r.m_dLateralSpacing;
        r.m_dKindLateralLength[g] = r.m_dLateralLength;
        r.m_dKindLateralArea[g] = r.m_dLateralArea;
    }
    r.m_nLiqJudge = 1;
}

// The work folder and the unit factor are left alone here. The report mode and preview start at -1
// and the SI flag at 1.
void ResetSettingsTail(CDesignRecord& r) {
    r.m_nReportMode = -1;
    r.m_bPreview = -1;
    r.m_bLinked = 0;
    r.m_bLinkedStarted = 0;
    r.m_nCalcRun = 0;
    r.m_nUnitSI = 1;
    r.m_nStructure = 0;
    r.m_nLinkCode = 0;
    r.m_bAnteiValid = 0;
}

} // namespace

// The record comes back all zero, without the new-design defaults; ResetDesignRecord or
// ResetDesignRecordFields supplies those.
std::unique_ptr<CDesignRecord> CDesignRecord::Create() {
    // Value-initialisation zero-fills the whole image.
    return std::unique_ptr<CDesignRecord>(new CDesignRecord());
}

// Without a length mode there is one group. Otherwise the row count in the slope direction is
// used, held within 0 and kMaxGroups. For example, a count of -3 gives 0, and a count above
// kMaxGroups gives kMaxGroups.
int CDesignRecord::GetGroupCount() const {
    if (m_nLengthMode == 0)
        return 1;
    int rows = (m_nSlopeDir == 0) ? m_nGroupRowsAxis : m_nGroupRowsPerp;
    // The row counts come from files and automation; every per-No. table holds 30 entries.
    if (rows < 0)
        return 0;
    if (rows > kMaxGroups)
        return kMaxGroups;
    return rows;
}

// Only the first GetGroupCount entries are counted, and only values from 0 to 3. Any other value
// is skipped, and a type outside 0 to 3 gives 0.
int CDesignRecord::CountGroupsWithFrictionType(int type) const {
    int counts[4] = {0, 0, 0, 0};
    const int n = GetGroupCount();
    for (int g = 0; g < n; ++g) {
        const int value = m_aGroupNsfType[g];
        if (value >= 0 && value <= 3)
            ++counts[value];
    }
    return (type >= 0 && type <= 3) ? counts[type] : 0;
}

// The result is a string literal, and an unknown kind gives an empty one.
const char* CDesignRecord::GetPileKindName() const {
    switch (m_nPileKind) {
    case kPileSteelPipe:
        return "鋼管杭";
    case kPileRc:
        return "ＲＣ杭";
    case kPilePhc:
        return "ＰＨＣ杭";
    case kPileCastInPlace:
        return "場所打ち杭";
    case kPileHSteel:
        return "Ｈ鋼杭";
    case kPileSc:
        return "ＳＣ杭";
    case kPileSoilCement:
        return "鋼管ソイルセメント杭";
    default:
        return "";
    }
}

// Direction 1 means axis rows and any other value means perpendicular rows. Only a count of
// exactly one row gives 0, so zero rows count as several.
int CDesignRecord::HasSeveralRows(int direction) const {
    const int rows = (direction == 1) ? m_nRowsAxis : m_nRowsPerp;
    return rows == 1 ? 0 : 1;
}

// Returns 1 as soon as any used No. has cutoff mode 2. Entries past GetGroupCount are not looked
// at.
int CDesignRecord::UsesCutoff() const {
    const int n = GetGroupCount();
    for (int g = 0; g < n; ++g) {
        if (m_aCutoff[g] == 2)
            return 1;
    }
    return 0;
}

// The four steps run in this order because each later one copies from fields an earlier one set.
// Bytes the steps never name, such as the tails of text arrays and the unlisted load-case fields,
// keep what they held.
void ResetDesignRecordFields(CDesignRecord* record) {
    if (record == nullptr)
        return;
    CDesignRecord& r = *record;
    ResetGeneralToKuiHedConst(r);
    ResetBearingToCaseOptions(r);
    ResetCaseTablesToRings(r);
    ResetSettingsTail(r);
}

// Zeroing the whole image first means every byte the reset steps don't name ends as 0. Only the
// work folder and the unit factor are carried over.
void ResetDesignRecord(CDesignRecord* record) {
    if (record == nullptr)
        return;
    // The work folder and the unit factor are settings of the open document, not design data:
    // the document sets them after every new design and read, and until then they keep their
    // values rather than read as an empty folder and a zero factor.
    char workDir[sizeof(record->m_szWorkDir)];
    std::memcpy(workDir, record->m_szWorkDir, sizeof(workDir));
    const double unitFactor = record->m_dUnitFactor;
    std::memset(record->Bytes(), 0, kRecordSize);
    std::memcpy(record->m_szWorkDir, workDir, sizeof(workDir));
    record->m_dUnitFactor = unitFactor;
    ResetDesignRecordFields(record);
}

// Only the input part is copied as bytes. After it come the listed settings, while
// m_bLinkedStarted and m_bAnteiValid keep the target's values. Copying a record onto itself
// returns 1 without touching it, and a null record on either side gives 0.
int CopyDesignRecord(CDesignRecord* target, const CDesignRecord* source) {
    if (target == nullptr || source == nullptr)
        return 0;
    if (target == source)
        return 1;
    std::memcpy(target->Bytes(), source->Bytes(), kInputPartSize);
    target->m_nReportMode = source->m_nReportMode;
    target->m_bPreview = source->m_bPreview;
    std::memcpy(target->m_szWorkDir, source->m_szWorkDir, sizeof(target->m_szWorkDir));
    target->m_bLinked = source->m_bLinked;
    target->m_nCalcRun = source->m_nCalcRun;
    target->m_dUnitFactor = source->m_dUnitFactor;
    target->m_nUnitSI = source->m_nUnitSI;
    target->m_nStructure = source->m_nStructure;
    target->m_nLinkCode = source->m_nLinkCode;
    return 1;
}

// Each repair only replaces a value outside its accepted range. The pile kind is raised to
// kFirstPileKind but has no upper limit. A null record still returns 1.
int FixDesignRecord(CDesignRecord* record) {
    if (record == nullptr)
        return 1;
    CDesignRecord& r = *record;
    if (r.m_nPileKind < kFirstPileKind)
        r.m_nPileKind = kFirstPileKind;
    if (r.m_nDrivenTip != 1 && r.m_nDrivenTip != 2)
        r.m_nDrivenTip = 1;
    if (r.m_nConnection <= 0)
        r.m_nConnection = 1;
    if (r.m_nConcreteClass <= 0)
        r.m_nConcreteClass = 1;
    if (r.m_nNsfReduction <= 0)
        r.m_nNsfReduction = 1;
    for (int i = 0; i < 30; ++i) {
        // "Not >= 0" also catches NaN; the not-entered value becomes 0.0 too.
        if (!(r.m_aStrataNsfCohesion[i] >= 0.0))
            r.m_aStrataNsfCohesion[i] = 0.0;
    }
    // All kMaxGroups entries are repaired, not only the used ones, so a zero or negative type
    // becomes 1.
    for (int g = 0; g < kMaxGroups; ++g) {
        if (r.m_aGroupNsfType[g] <= 0)
            r.m_aGroupNsfType[g] = 1;
    }
    // A negative boundary is derived from the strata count, limited to 30 rows, as count minus 1
    // when there are more than 2 strata, and 0 otherwise. For example, 5 strata give 4, 2 give 0,
    // and 40 give 29.
    if (r.m_nBearingBoundary < 0) {
        // The strata count comes from the file: an index past the 30-row table is never made.
        constexpr int kStrataRows = 30;
        int strata = r.m_nStrata;
        if (strata > kStrataRows)
            strata = kStrataRows;
        r.m_nBearingBoundary = static_cast<int16_t>(strata > 2 ? strata - 1 : 0);
    }
    return 1;
}

} // namespace zeko
