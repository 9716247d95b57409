// The bearing engine's calculation of one pile-kind No.: the input checks that refuse a design
// before anything of the record is written, the order of the steps, the section values and the
// tip-resistance rules by pile kind, construction method and bearing method.
#include "calc/bearing/siji_calc.hpp"

#include "engine/section_props.hpp"
#include "record/steel_sections.hpp"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace zeko {

namespace {

double Rad(double degrees) {
    return degrees * kPi / 180.0;
}

bool Positive(double v) {
    return IsEnteredFinite(v) && v > 0.0;
}

// The wall of the PHC lower pile of an SC pile by its diameter; 0 when the table has none.
double PhcLowerWall(double D) {
    if (D == 0.30 || D == 0.35)
        return 60.0;
    if (D == 0.40)
        return 65.0;
    if (D == 0.45)
        return 70.0;
    if (D == 0.50)
        return 80.0;
    if (D == 0.60)
        return 90.0;
    if (D == 0.70)
        return 100.0;
    if (D == 0.80)
        return 110.0;
    if (D == 0.90)
        return 120.0;
    if (D == 1.00)
        return 130.0;
    return 0.0;
}

// Construction methods each pile kind is calculated for.
bool ValidMethod(int kind, int method) {
    switch (kind) {
    case kPileSteelPipe:
        return method == 1 || method == 2 || method == 4 || method == 7;
    case kPileRc:
    case kPilePhc:
    case kPileSc:
        return method == 1 || method == 4 || method == 5;
    case kPileCastInPlace:
        return method == 3;
    case kPileHSteel:
        return true; // always calculated as driven
    case kPileSoilCement:
        return method == 6;
    default:
        return false;
    }
}

} // namespace

CSijiCalc::CSijiCalc(CDesignRecord* record) : CKuiCalc(record), m_pDesign(record) {}

CSijiCalc::~CSijiCalc() = default;

int CSijiCalc::Refuse(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(m_szCalcError, sizeof m_szCalcError, format, args);
    va_end(args);
    return -1;
}

double CSijiCalc::UnitScale() const {
    return m_pDesign->m_nUnitSI != 0 ? 1.0 : 0.1;
}

// cos ② where a raked pile's lengths are measured vertically, else 1.
double CSijiCalc::VerticalCos() const {
    const CDesignRecord* r = m_pDesign;
    return r->m_nRakedPile == 1 && r->m_nRakedLengthMode == 1 ? std::cos(AngleTwo() * kPi / 180.0) : 1.0;
}

double CSijiCalc::AngleTwo() const {
    const CDesignRecord* r = m_pDesign;
    if (r->m_nRakedPile != 1)
        return 0.0;
    const int g = r->m_nCurGroup;
    if (r->m_nLengthMode == 1 && r->m_nSlopeDir != 0)
        return r->m_aRakeAngleCross[g];
    return r->m_aRakeAngleAxis[g];
}

// Everything the calculation of the current No. reads, checked before the first write.
int CSijiCalc::CheckInputs() {
    const CDesignRecord* r = m_pDesign;
    const int kind = r->m_nPileKind;
    const int method = kind == kPileHSteel ? 1 : r->m_nMethod;
    const bool multi = r->m_nLengthMode == 1;
    const int g = r->m_nCurGroup;

    if (g < 0 || g >= kMaxGroups)
        return Refuse("杭種No. (%d) が正しくありません。", g + 1);
    if (r->m_nLengthMode != 0 && !multi)
        return Refuse("杭長の扱い (%d) が正しくありません。", r->m_nLengthMode);
    const int rows = multi && r->m_nSlopeDir != 0 ? r->m_nGroupRowsPerp : r->m_nGroupRowsAxis;
    if (rows < 1 || rows > 30)
        return Refuse("杭列数 (%d) が正しくありません。", rows);
    if (multi && g >= rows)
        return Refuse("杭種No. (%d) が杭列数 (%d) を超えています。", g + 1, rows);
    if (!IsPileKind(kind))
        return Refuse("杭種 (%d) が正しくありません。", kind);
    if (!ValidMethod(kind, method))
        return Refuse("杭種 (%d) と施工方法 (%d) の組み合わせが正しくありません。", kind, method);
    if (r->m_nBearingType < 1 || r->m_nBearingType > 3)
        return Refuse("杭の支持形式 (%d) が正しくありません。", r->m_nBearingType);
    if (r->m_nE0Method < 1 || r->m_nE0Method > 4)
        return Refuse("変形係数の推定方法 (%d) が正しくありません。", r->m_nE0Method);

    // Pile dimensions.
    if (!Positive(r->m_dDiameter) && kind != kPileSoilCement)
        return Refuse("杭径が入力されていないか、0以下です。");
    if (kind == kPileSoilCement) {
        if (!Positive(r->m_dColumnDiameter))
            return Refuse("ソイルセメント柱径が入力されていないか、0以下です。");
        if (!Positive(r->m_dPipeDiameter))
            return Refuse("鋼管径が入力されていないか、0以下です。");
    }
    const bool needsWall = kind == kPileSteelPipe || kind == kPileRc || kind == kPilePhc || kind == kPileSc;
    if (needsWall && !IsEnteredFinite(r->m_dWallThickness))
        return Refuse("杭の肉厚が入力されていません。");
    const bool needsCorrosion =
        kind == kPileSteelPipe || kind == kPileHSteel || kind == kPileSc || kind == kPileSoilCement;
    if (needsCorrosion && !IsEnteredFinite(r->m_dCorrosion))
        return Refuse("腐食代が入力されていません。");
    if ((kind == kPileSc || kind == kPileSoilCement) && !IsEnteredFinite(r->m_dPipeThickness))
        return Refuse("杭の鋼管厚が入力されていません。");
    if (!Positive(r->m_dBearingPileLength))
        return Refuse("杭根入長が入力されていないか、0以下です。");
    if (!IsEnteredFinite(r->m_dFootingDepth))
        return Refuse("底版下面の深さが入力されていません。");
    if (!IsEnteredFinite(r->m_dProjection))
        return Refuse("突出長が入力されていません。");
    if (!Positive(r->m_dYoungModulus))
        return Refuse("杭のヤング係数が入力されていないか、0以下です。");
    if (!Positive(r->m_dInertia) || (kind == kPileHSteel && !Positive(r->m_dInertiaWeak)))
        return Refuse("杭の断面二次モーメントが入力されていないか、0以下です。");
    if (r->m_nRakedPile == 1) {
        const double a2 = AngleTwo();
        if (!IsEnteredFinite(a2) || !(std::cos(Rad(a2)) > 1e-9))
            return Refuse("杭種No.%dの斜杭の角度②が正しくありません。", g + 1);
    }
    const GroupGeom* heads = multi && r->m_nSlopeDir != 0 ? r->m_aPileHeadsPerp : r->m_aPileHeadsAxis;
    for (int i = 0; i < rows; ++i) {
        if (!IsEnteredFinite(heads[i].dPos))
            return Refuse("杭列%dの位置が入力されていません。", i + 1);
        if (r->m_nRakedPile == 1 && !IsEnteredFinite(heads[i].dAngle))
            return Refuse("杭列%dの角度①が入力されていません。", i + 1);
    }
    if (multi) {
        for (int i = 0; i < rows; ++i)
            if (!Positive(r->m_aGroupBearingPileLength[i]))
                return Refuse("杭列%dの杭根入長が入力されていないか、0以下です。", i + 1);
    } else if (!Positive(r->m_aGroupBearingPileLength[0])) {
        return Refuse("杭根入長が入力されていないか、0以下です。");
    }

    // Strata and N values.
    const int n = r->m_nStrataCount;
    if (n < 1 || n > 30)
        return Refuse("地層数 (%d) が正しくありません。", n);
    const bool rotary = kind == kPileSteelPipe && method == 7;
    for (int i = 0; i < n; ++i) {
        const StrataRow& s = r->m_aStrata[i];
        // A different-length design takes its thicknesses from the boundary lines: where two lines
        // meet (a shared node or stretch) a stratum is 0 m thick at that pile row or at the
        // footing centre, and the layer tables skip it. Only lines that cross make it thinner.
        const bool thickness = multi ? IsEnteredFinite(s.dThickness) && s.dThickness >= -kStratumMeetTolerance
                                     : Positive(s.dThickness);
        if (!thickness)
            return Refuse("地層%dの層厚が入力されていないか、0以下です。", i + 1);
        if (!IsEnteredFinite(s.dCohesion))
            return Refuse("地層%dの粘着力が入力されていません。", i + 1);
        if (r->m_nE0Method != 4 && !IsEnteredFinite(s.dE0))
            return Refuse("地層%dの変形係数が入力されていません。", i + 1);
        if (!IsEnteredFinite(r->m_aStrataDE1[i]))
            return Refuse("地層%dの土質定数の低減係数DEが入力されていません。", i + 1);
        if (r->m_nLevel2Ultimate == 1 &&
            (!IsEnteredFinite(r->m_aStrataDE2a[i]) || !IsEnteredFinite(r->m_aStrataDE2b[i])))
            return Refuse("地層%dのレベル2の低減係数DEが入力されていません。", i + 1);
        if (r->m_nNegFriction == 2 && !IsEnteredFinite(r->m_aStrataNsfCohesion[i]))
            return Refuse("地層%dの負の周面摩擦用粘着力が入力されていません。", i + 1);
        if (rotary && !IsEnteredFinite(r->m_aStrataUnitWeight[i]))
            return Refuse("地層%dの単位体積重量が入力されていません。", i + 1);
    }
    const int nRows = r->m_nNValueCount;
    if (nRows < 0 || nRows > 80)
        return Refuse("N値データ数 (%d) が正しくありません。", nRows);
    if (multi) {
        for (int i = 0; i < n; ++i)
            if (!IsEnteredFinite(r->m_aNValues[i].dN))
                return Refuse("地層%dのN値が入力されていません。", i + 1);
    } else {
        if (nRows < 1)
            return Refuse("N値データがありません。");
        for (int k = 0; k < nRows; ++k) {
            const NValueRow& row = r->m_aNValues[k];
            if (!IsEnteredFinite(row.dDepth) || !IsEnteredFinite(row.dN) || !IsEnteredFinite(row.dNCorrected))
                return Refuse("N値データの%d行目が入力されていません。", k + 1);
            if (k > 0 && row.dDepth < r->m_aNValues[k - 1].dDepth)
                return Refuse("N値データの%d行目の深度が上の行より浅くなっています。", k + 1);
        }
    }
    if (IsEntered(r->m_dTipNInput) && !std::isfinite(r->m_dTipNInput))
        return Refuse("先端N値が正しくありません。");
    if (IsEntered(r->m_dAverageNInput) && !std::isfinite(r->m_dAverageNInput))
        return Refuse("平均N値が正しくありません。");
    if (!IsEnteredFinite(r->m_dSeismicBaseDepth))
        return Refuse("耐震設計上の基盤面が入力されていません。");
    if (r->m_nNegFriction == 2 && !IsEnteredFinite(r->m_dNeutralPoint))
        return Refuse("中立点の位置が入力されていません。");

    // Bearing stratum.
    const int boundary = r->m_nBearingBoundary;
    if (boundary > 29)
        return Refuse("支持層境界番号 (%d) が正しくありません。", boundary + 1);
    if (multi && std::max(boundary, 0) >= n)
        return Refuse("支持層境界番号 (%d) が地層数 (%d) を超えています。", boundary + 1, n);
    if (!multi && boundary + 1 > n)
        return Refuse("支持層境界番号 (%d) が地層数 (%d) を超えています。", boundary + 1, n);
    if (rotary && !multi && std::max(boundary + 1, 0) >= n)
        return Refuse("回転杭の支持層 (地層%d) が地層数 (%d) を超えています。", boundary + 2, n);

    // Tip resistance.
    if (r->m_nBearingType == 1) {
        // 0 is a method never chosen: the page leaves it so where it greys the choice, and every
        // rule but the cast-in-place one then takes its first formula. A cast-in-place pile has
        // no such formula: the user must choose.
        const int bm = r->m_nBearingMethod;
        if (bm == 0 && kind == kPileCastInPlace)
            return Refuse("支持力の計算方法が選択されていません。");
        if (bm < 0 || bm > 4)
            return Refuse("支持力の計算方法 (%d) が正しくありません。", bm);
        if (method == 4 && (r->m_nTipTreatment < 1 || r->m_nTipTreatment > 3))
            return Refuse("杭の先端処理方法 (%d) が正しくありません。", r->m_nTipTreatment);
        const bool usesInput =
            (kind == kPileCastInPlace && bm == 1) || (method == 4 && r->m_nTipTreatment == 3);
        if (usesInput && (r->m_nTipGround < 1 || r->m_nTipGround > 3))
            return Refuse("杭先端の地盤 (%d) が正しくありません。", r->m_nTipGround);
        // qu is read by the input rule, the rock rules, the tip force of a driven steel pipe on
        // rock and every cast-in-place rule; the N rules of the other bearing methods leave it.
        const int tip = r->m_nTipTreatment;
        const bool driven = method == 1 || method == 2 || (method == 4 && tip == 1);
        const bool force = kind == kPileSteelPipe && driven && bm == 2;
        const bool rock = bm == 4 && (kind == kPileCastInPlace || method == 5 || (method == 4 && tip == 2));
        if (!IsEnteredFinite(r->m_dTipStrength) &&
            (kind == kPileCastInPlace || force || rock || usesInput || method == 6))
            return Refuse("杭先端地盤の強度 (qu) が入力されていません。");
        const bool thin = (kind == kPileCastInPlace && bm != 1 && bm != 4) || (method == 6 && bm == 3) ||
                          (kind == kPileSteelPipe && method == 4 && r->m_nTipTreatment == 2 && bm == 3);
        if (thin) {
            if (r->m_nThinLayerMode == 1) {
                if (!IsEnteredFinite(r->m_dThinLayerThickness) || !IsEnteredFinite(r->m_dLowerClayQu))
                    return Refuse("薄層支持の層厚と下層の一軸圧縮強度が入力されていません。");
            } else if (!IsEnteredFinite(r->m_dThinLayerFactor)) {
                return Refuse("薄層支持の補正係数が入力されていません。");
            }
        }
        if (rotary && (r->m_nRotaryMethod < 0 || r->m_nRotaryMethod > 1))
            return Refuse("回転杭工法の計算方法 (%d) が正しくありません。", r->m_nRotaryMethod);
        if (r->m_nBearingLayerUnclear == 1 && !IsEnteredFinite(r->m_dConvEmbedDepth))
            return Refuse("支持層への換算根入れ深さが入力されていません。");
    }
    if (rotary) {
        if (r->m_nWingRatio < 0 || r->m_nWingRatio > 1)
            return Refuse("羽外径/杭径 (%d) が正しくありません。", r->m_nWingRatio);
        if (!IsEnteredFinite(r->m_dTipPhi))
            return Refuse("杭先端地盤の内部摩擦角が入力されていません。");
    }
    if (kind == kPileSteelPipe && (method == 1 || method == 2) && r->m_nBearingMethod == 2 &&
        r->m_nBearingLayerUnclear == 1 && !IsEnteredFinite(r->m_dConvEmbedDepth))
        return Refuse("支持層への換算根入れ深さが入力されていません。");

    // Relaxation of the displacement limit.
    if (r->m_nStructure == 0 && r->m_nPier == 1 && r->m_nRelaxDisp == 1 && !Positive(r->m_dRelaxPercent))
        return Refuse("基準変位量が入力されていないか、0以下です。");

    // Axial spring.
    if (r->m_nKvFactorMode == 1 && !IsEnteredFinite(r->m_dKvFactor))
        return Refuse("鉛直方向バネ補正係数 a が入力されていません。");
    if (kind == kPileSc && r->m_nLowerPile != 1 && r->m_nKvFormula == 1 && !IsEnteredFinite(r->m_dYoungRatio))
        return Refuse("ヤング係数比 n が入力されていません。");
    if (method == 6 && !IsEnteredFinite(r->m_dTipStrength))
        return Refuse("ソイルセメントの一軸圧縮強度が入力されていません。");

    // Allowable capacities.
    const double safety[4] = {r->m_dSafetyPushNormal, r->m_dSafetyPushSeismic, r->m_dSafetyPullNormal,
                              r->m_dSafetyPullSeismic};
    for (double f : safety)
        if (!Positive(f))
            return Refuse("安全率が入力されていないか、0以下です。");
    if (!IsEnteredFinite(r->m_dSafetyGamma))
        return Refuse("安全率の補正係数γが入力されていません。");
    // The water level and the soil weights are asked (and used) only by the soil in a
    // cast-in-place or soil-cement pile, a calculated W and negative skin friction; the page
    // greys them for the other piles.
    const bool soilInPile = kind == kPileCastInPlace || kind == kPileSoilCement;
    const bool nsf = r->m_nNegFriction == 2;
    if ((soilInPile || nsf || r->m_nEffWeightMode == 0) && !IsEnteredFinite(r->m_dWaterLevel))
        return Refuse("地下水位が入力されていません。");
    if ((soilInPile || nsf) &&
        (!IsEnteredFinite(r->m_dSoilWetWeight) || !IsEnteredFinite(r->m_dSoilSubWeight)))
        return Refuse("土の平均単位体積重量が入力されていません。");
    if (r->m_nEffWeightMode == 0) {
        if (!IsEnteredFinite(r->m_dPileUnitWeight) || !IsEnteredFinite(r->m_dWaterUnitWeight))
            return Refuse("杭体と水の単位体積重量が入力されていません。");
    } else if (!IsEnteredFinite(r->m_dEffWeight)) {
        return Refuse("杭の有効重量 W が入力されていません。");
    }
    if (r->m_nNegFriction == 2) {
        const int type = r->m_nNegFrictionType;
        if (type == 2) {
            const int rowsF = r->m_nFrictionLayerCount;
            if (rowsF < 0 || rowsF > 30)
                return Refuse("負の周面摩擦力の層数 (%d) が正しくありません。", rowsF);
            for (int i = 0; i < rowsF; ++i) {
                const FrictionLayer& f = r->m_aFrictionLayers[i];
                if (!IsEnteredFinite(f.dThickness) || !IsEnteredFinite(f.dTau) || !IsEnteredFinite(f.dGamma))
                    return Refuse("負の周面摩擦力の%d層目が入力されていません。", i + 1);
            }
            if (r->m_nGroupPileCount < 1)
                return Refuse("杭本数 (%d) が1未満です。", r->m_nGroupPileCount);
            if (!IsEnteredFinite(r->m_dGroupPerimeter) || !IsEnteredFinite(r->m_dGroupBaseArea))
                return Refuse("杭群の周長と底面積が入力されていません。");
        } else if (type == 3) {
            if (!(r->m_dNeutralPoint - r->m_dFootingDepth > 0.0))
                return Refuse("中立点が底版下面より深くありません。");
            if (!Positive(r->m_aFrictionLayers[0].dGamma))
                return Refuse("土の単位体積重量γsが入力されていないか、0以下です。");
            if (r->m_nNegFrictionArrangement != 1 && r->m_nNegFrictionArrangement != 2)
                return Refuse("杭の配置 (%d) が正しくありません。", r->m_nNegFrictionArrangement);
            if (!Positive(r->m_dNegFrictionL1) || !Positive(r->m_dNegFrictionL2))
                return Refuse("杭間隔 L1, L2 が入力されていないか、0以下です。");
        }
    }
    if (r->m_nConsolidationCheck == 1 &&
        (!IsEnteredFinite(r->m_dStressAfter) || !IsEnteredFinite(r->m_dYieldStress) ||
         !IsEnteredFinite(r->m_dStressBefore)))
        return Refuse("圧密沈下の判定に用いる応力が入力されていません。");
    return 0;
}

int CSijiCalc::Calculate() {
    m_szCalcError[0] = '\0';
    if (CheckInputs() != 0)
        return -1;
    // The steps write the method of H-steel piles, the strata E0 and the embedment before a
    // later step can still refuse (kH that does not settle, a pile missing its bearing line):
    // those fields are put back then, so a refused design leaves the record as it was.
    CDesignRecord* r = m_pDesign;
    const int16_t method = r->m_nMethod;
    unsigned char strata[sizeof r->m_aStrata];
    unsigned char embed[sizeof r->m_aGroupBearingEmbed];
    std::memcpy(strata, r->Bytes() + offsetof(CDesignRecord, m_aStrata), sizeof strata);
    std::memcpy(embed, r->Bytes() + offsetof(CDesignRecord, m_aGroupBearingEmbed), sizeof embed);
    if (RunSteps() == 0)
        return 0;
    r->m_nMethod = method;
    std::memcpy(r->Bytes() + offsetof(CDesignRecord, m_aStrata), strata, sizeof strata);
    std::memcpy(r->Bytes() + offsetof(CDesignRecord, m_aGroupBearingEmbed), embed, sizeof embed);
    return -1;
}

int CSijiCalc::RunSteps() {
    CDesignRecord* r = m_pDesign;
    const int kind = r->m_nPileKind;
    const double zf = r->m_dFootingDepth;
    const double lp = r->m_dProjection;
    const double L = r->m_dBearingPileLength;

    // Tip depth and inclination.
    if (r->m_nRakedPile == 1) {
        const double c = std::cos(Rad(AngleTwo()));
        m_dTipDepth = (lp + L) * c + zf;
        m_dCosAngle = c;
        m_dLengthFactor = r->m_nRakedLengthMode != 0 ? 1.0 : 1.0 / c;
    } else {
        m_dTipDepth = zf + lp + L;
        m_dCosAngle = 1.0;
        m_dLengthFactor = 1.0;
    }
    const double z = m_dTipDepth;
    const double f = m_dLengthFactor;

    // Displacement relaxation of piers.
    m_dDisplacementFactor = 1.0;
    if (r->m_nStructure == 0 && r->m_nPier == 1 && r->m_nRelaxDisp == 1) {
        const double d = r->m_nMethod == 6 ? r->m_dColumnDiameter : r->m_dDiameter;
        const double da = d * r->m_dRelaxPercent / 100.0;
        m_dDisplacementFactor = std::pow(std::min(da, 0.05) / (0.01 * d), -0.5);
    }

    if (kind == kPileHSteel)
        r->m_nMethod = 1;
    const int method = r->m_nMethod;

    if (PileLevelGeometry() != 0)
        return -1;
    CalcSection();

    if (TipResistance() != 0)
        return -1;

    // Ground period.
    m_dGroundPeriod = 0.0;
    if (r->m_dSeismicBaseDepth != 0.0) {
        if (BuildLayerTable(0.0, r->m_dSeismicBaseDepth, 0, 0, m_SeismicLayers) != 0)
            return -1;
        m_dGroundPeriod = GroundPeriod(m_aLayerSoilClass);
    }

    // E0 estimated from N, written into the strata down to the tip. Each layer's E0 goes to the
    // stratum that holds it: a 0 m stratum has no layer, so from there on layer and stratum
    // numbers part. In a different-length design such a stratum still has its own N and takes
    // the E0 of it, so that every stratum down to the tip carries an estimated modulus.
    const int si = r->m_nUnitSI != 0;
    m_nCalcLayers = 0;
    if (r->m_nE0Method == 4) {
        if (BuildLayerTable(0.0, z, 0, 0, m_KhLayers) != 0)
            return -1;
        const int layers = std::clamp<int>(m_KhLayers.m_nCount, 0, 30);
        auto write = [&](int i, double N) {
            if (IsEnteredFinite(N) && N >= 0.0)
                r->m_aStrata[i].dE0 = E0FromN(N, si != 0);
        };
        for (int k = 0; k < layers; ++k) {
            const int stratum = m_aLayerStratum[k];
            if (r->m_nLengthMode == 1)
                for (int i = m_nCalcLayers; i < stratum; ++i)
                    write(i, r->m_aNValues[i].dN);
            write(stratum, m_KhLayers.m_aN[k]);
            m_nCalcLayers = stratum + 1;
        }
    }

    // Horizontal subgrade reaction.
    const double zs = zf + lp * m_dCosAngle;
    if (BuildLayerTable(zf + lp / f, z, 0, 0, m_KhLayers) != 0)
        return -1;
    if (m_KhLayers.m_nCount < 1)
        return Refuse("杭の範囲に地層がありません。地層データを確認してください。");
    for (int d = 0; d < 2; ++d)
        if (HorizontalSubgradeReaction(d, &m_aBeta[d], &m_aBH[d], &m_aE0[d], &m_aKh[d], &m_aKhSeismicLiq[d],
                                       &m_aKhSeismic[d]) != 0)
            return -1;
    if (BuildLayerTable(zs, z, 1, 0, m_KhLayers) != 0)
        return -1;

    // Push-in friction.
    const bool rotary = kind == kPileSteelPipe && method == 7;
    const bool rockDriven =
        kind == kPileSteelPipe && (method == 1 || method == 2) && r->m_nBearingMethod == 2;
    const int betaSplit = method == 5 && r->m_nBetaFriction == 0 ? 1 : 0;
    double pushTop = zs, pushBottom = z, pullTop = zs, pullBottom = z;
    int pushBeta = betaSplit;
    if (rockDriven) {
        const double Df =
            r->m_nBearingLayerUnclear != 0 ? r->m_dConvEmbedDepth : r->m_aGroupBearingEmbed[r->m_nCurGroup];
        m_dEmbedDepth = Df;
        pushTop = pullTop = zf;
        pushBottom = pullBottom = Df < 0.0 ? z : z - Df / f;
        pushBeta = 0;
    } else if (rotary) {
        pushBottom = z - m_dWingDiameter / f;
    } else {
        double e = 0.0;
        if (r->m_nBearingType == 1 && method >= 3 && method <= 6 && r->m_nTipFriction1D == 0)
            e = (method == 6 ? r->m_dColumnDiameter : r->m_dDiameter) / f;
        pushBottom = z - e;
    }
    if (BuildLayerTable(pushTop, pushBottom, 1, pushBeta, m_PushLayers) != 0)
        return -1;
    SkinFrictionPushIn();

    // Pull-out friction.
    if (rotary) {
        const int g = r->m_nCurGroup;
        if (r->m_nLengthMode == 1) {
            m_nBearingStratum = FindTipRow(g);
        } else {
            m_nBearingStratum = static_cast<short>(std::max(r->m_nBearingBoundary + 1, 0));
        }
        if (m_nBearingStratum >= r->m_nStrataCount)
            return Refuse("回転杭の支持層 (地層%d) が地層数 (%d) を超えています。", m_nBearingStratum + 1,
                          r->m_nStrataCount);
        if (RotaryPileLayers() != 0)
            return -1;
        m_dWingEmbedment = std::min(m_aWingEmbed[g], 2.5 * m_dWingDiameter);
        const double phi = r->m_dTipPhi;
        m_dTipPhi = phi;
        if (phi <= 35.0)
            m_dWingCoefficient = 2.1;
        else if (phi <= 40.0)
            m_dWingCoefficient = 2.1 + 0.24 * (phi - 35.0);
        else if (phi <= 45.0)
            m_dWingCoefficient = 3.3 + 0.4 * (phi - 40.0);
        else
            m_dWingCoefficient = 5.3;
        if (BuildLayerTable(zs, z - m_dWingEmbedment / f, 1, 0, m_PullLayers) != 0)
            return -1;
        PullOutRotaryPile();
    } else {
        if (BuildLayerTable(pullTop, pullBottom, 0, pushBeta, m_PullLayers) != 0)
            return -1;
        SkinFrictionPullOut();
    }

    if (method == 6)
        AxialSpringSoilCement(&m_dSpringFactorA, &m_dSpringKv);
    else
        AxialSpring(&m_dSpringFactorA, &m_dSpringKv);

    AllowableCapacity(m_dQd);
    return 0;
}

void CSijiCalc::CalcSection() {
    const CDesignRecord* r = m_pDesign;
    const int kind = r->m_nPileKind;
    const double D = r->m_dDiameter;
    const double c = r->m_dCorrosion;
    const double t = r->m_dWallThickness;
    const double tp = r->m_dPipeThickness;
    const double pi = kPi;
    m_dInnerArea = m_dSteelArea = m_dPipeRingArea = 0.0;
    m_dWingDiameter = m_dWingArea = 0.0;
    switch (kind) {
    case kPileSteelPipe:
        m_dPerimeter = pi * (D - 2.0 * c / 1000.0);
        m_dTipArea = pi * std::pow(D - 2.0 * c / 1000.0, 2.0) / 4.0;
        m_dNetArea = pi / 4.0 *
                     (std::pow(100.0 * D - 2.0 * c / 10.0, 2.0) - std::pow(100.0 * D - 2.0 * t / 10.0, 2.0));
        m_dInnerArea = pi / 4.0 * std::pow(100.0 * D - 2.0 * t / 10.0, 2.0);
        if (r->m_nMethod == 7) {
            m_dWingDiameter = r->m_nWingRatio == 0 ? 1.5 * D : 2.0 * D;
            m_dWingArea = pi * m_dWingDiameter * m_dWingDiameter / 4.0;
        }
        break;
    case kPileRc:
    case kPilePhc:
        m_dPerimeter = pi * D;
        m_dTipArea = pi * D * D / 4.0;
        m_dNetArea = pi / 4.0 * (std::pow(100.0 * D, 2.0) - std::pow(100.0 * D - 2.0 * t / 10.0, 2.0));
        break;
    case kPileCastInPlace:
        m_dPerimeter = pi * D;
        m_dTipArea = pi * D * D / 4.0;
        m_dNetArea = m_dTipArea * 10000.0;
        break;
    case kPileHSteel:
        m_dPerimeter = 4.0 * D;
        m_dTipArea = D * D;
        // The size table's area for one of its sizes, found to the nearest millimetre as the pages
        // find it: a size reached by arithmetic lies a hair off its row.
        m_dNetArea = HSteelIndexOf(D) >= 0 ? CDesignRecord::HSteelArea(D, c) * 10000.0 : m_dTipArea * 10000.0;
        break;
    case kPileSc:
        m_dPerimeter = pi * (D - 2.0 * c / 1000.0);
        if (r->m_nLowerPile == 1) {
            double wall = PhcLowerWall(D);
            if (wall == 0.0)
                wall = t;
            m_dTipArea = pi * D * D / 4.0;
            m_dNetArea = pi / 4.0 * (std::pow(100.0 * D, 2.0) - std::pow(100.0 * D - 2.0 * wall / 10.0, 2.0));
        } else {
            m_dTipArea = pi * std::pow(D - 2.0 * c / 1000.0, 2.0) / 4.0;
            m_dNetArea =
                pi / 4.0 *
                (std::pow(100.0 * D - 2.0 * c / 10.0, 2.0) - std::pow(100.0 * D - 2.0 * t / 10.0, 2.0));
            m_dSteelArea =
                pi / 4.0 *
                (std::pow(100.0 * D - 2.0 * c / 10.0, 2.0) - std::pow(100.0 * D - 2.0 * tp / 10.0, 2.0));
        }
        break;
    case kPileSoilCement: {
        const double Dsc = r->m_dColumnDiameter;
        const double Dp = r->m_dPipeDiameter;
        m_dPerimeter = pi * Dsc;
        m_dTipArea = pi * Dsc * Dsc / 4.0;
        m_dNetArea = m_dTipArea * 10000.0;
        m_dSteelArea = pi * (100.0 * Dp - (c / 10.0 + tp / 10.0)) * (tp / 10.0 - c / 10.0);
        m_dPipeRingArea =
            pi / 4.0 * (std::pow(100.0 * Dp, 2.0) - std::pow(100.0 * Dp - 2.0 * tp / 10.0, 2.0));
        break;
    }
    default:
        break;
    }
    if (r->m_nUnitSI != 0) {
        m_dNetArea /= 10000.0;
        m_dInnerArea /= 10000.0;
        m_dSteelArea /= 10000.0;
        m_dPipeRingArea /= 10000.0;
    }
}

// The tip resistance of the current pile into m_dQd, by kind, method and bearing method.
int CSijiCalc::TipResistance() {
    const CDesignRecord* r = m_pDesign;
    const int kind = r->m_nPileKind;
    const int method = r->m_nMethod;
    const int bm = r->m_nBearingMethod;
    const double u = UnitScale();
    const double qu = r->m_dTipStrength;
    m_bTipIsForce = 0;
    m_TipRule = {};
    m_dQd = m_dQdBearingLayer = m_dThinLayerAlpha = 0.0;
    m_dTipN = m_dAverageN4D = m_dMeanN = m_dDesignN = 0.0;
    const double Dg =
        r->m_nBearingLayerUnclear != 0 ? r->m_dConvEmbedDepth : r->m_aGroupBearingEmbed[r->m_nCurGroup];
    m_dEmbedDepth = Dg;
    if (r->m_nBearingType != 1)
        return 0;

    auto input = [&]() {
        m_dQd = TipResistanceInput();
        m_TipRule.rule = TipRule::Input;
    };
    auto driven = [&]() {
        if (kind == kPileSteelPipe && bm == 2) {
            m_dQd = TipResistanceFromQu();
            m_bTipIsForce = 1;
        } else {
            m_dQd = TipResistanceAverageN(&m_dTipN, &m_dAverageN4D, &m_dMeanN, &m_dDesignN);
        }
    };
    // The rock rules of bearing method 4, whose N terms and caps are SI numbers.
    auto rock = [&](double factor, double cap) {
        double N = 0.0;
        TipResistanceN(&N);
        m_dTipN = N;
        m_dQd = std::min(std::min(3.0 * qu, factor * N * u), cap * u);
        m_TipRule = {TipRule::Rock, factor * u, cap * u};
    };
    auto byN = [&]() {
        double N = 0.0;
        m_dQd = TipResistanceN(&N);
        m_dTipN = N;
    };
    auto thin = [&]() {
        double N = 0.0;
        const double q0 = TipResistanceN(&N);
        m_dTipN = N;
        m_dQdBearingLayer = q0;
        ThinLayerTipResistance(q0);
    };

    if (kind == kPileCastInPlace) {
        if (bm == 1) {
            input();
        } else if (bm == 4) {
            rock(60.0, 5000.0);
        } else {
            m_TipRule.rule = TipRule::Input;
            ThinLayerTipResistance(qu);
        }
    } else if (kind == kPileSteelPipe && method == 7) {
        double N = 0.0;
        TipResistanceN(&N);
        m_dTipN = N;
        const double k = RotaryFactor(r->m_nRotaryMethod, r->m_nWingRatio, r->m_nTipGround == 1);
        m_dQd = std::min(k * N, k * 50.0) * u;
        m_TipRule = {TipRule::Rotary, k * u, 50.0 * k * u, N > 50.0};
    } else if (method == 5) {
        if (bm == 4)
            rock(200.0, 10000.0);
        else
            byN();
    } else if (method == 6) {
        if (bm == 3)
            thin();
        else
            byN();
    } else if (method == 1 || method == 2) {
        driven();
    } else if (method == 4) {
        switch (r->m_nTipTreatment) {
        case 1:
            driven();
            break;
        case 2:
            if (kind == kPileSteelPipe && bm == 3)
                thin();
            else if (bm == 4)
                rock(200.0, 10000.0);
            else
                byN();
            break;
        default:
            input();
            break;
        }
    }
    if (!std::isfinite(m_dQd))
        return Refuse("先端支持力度が計算できません。杭の諸元と地盤データを確認してください。");
    return 0;
}

double CSijiCalc::TipResistanceInput() {
    const CDesignRecord* r = m_pDesign;
    return r->m_nTipGround == 2 ? 3.0 * r->m_dTipStrength : r->m_dTipStrength;
}

double CSijiCalc::NRuleFactor(bool sand) {
    return sand ? 150.0 : 200.0;
}

double CSijiCalc::RotaryFactor(int rotaryMethod, int wingRatio, bool sand) {
    const bool wide = wingRatio != 0;
    if (rotaryMethod == 0)
        return sand ? (wide ? 100.0 : 120.0) : (wide ? 115.0 : 130.0);
    return sand ? (wide ? 100.0 : 135.0) : 150.0;
}

double CSijiCalc::TipResistanceFromQu() {
    const CDesignRecord* r = m_pDesign;
    const double qu = r->m_dTipStrength;
    const bool si = r->m_nUnitSI != 0;
    m_TipRule = {TipRule::Force, si ? 440.0 : 140.0, si ? 10000.0 : 1000.0};
    if (si)
        return 440.0 * std::pow(std::min(qu, 10000.0), 0.5) * std::pow(m_dNetArea, 0.4) *
               std::pow(m_dInnerArea, 1.0 / 3.0);
    return 140.0 * std::pow(std::min(qu, 1000.0), 0.5) * std::pow(m_dNetArea / 10000.0, 0.4) *
           std::pow(m_dInnerArea / 10000.0, 1.0 / 3.0);
}

// N of the N table at a depth: the rows are searched with searchDepth and the value between two
// rows is interpolated at interpDepth (the two differ for raked piles).
double CSijiCalc::NAtDepth(double searchDepth, double interpDepth) const {
    const CDesignRecord* r = m_pDesign;
    const int m = std::clamp<int>(r->m_nNValueCount, 0, 80);
    const NValueRow* rows = r->m_aNValues;
    if (m == 0)
        return 0.0;
    if (searchDepth <= rows[0].dDepth)
        return rows[0].dNCorrected;
    if (searchDepth >= rows[m - 1].dDepth)
        return rows[m - 1].dNCorrected;
    for (int k = 1; k < m; ++k) {
        if (rows[k].dDepth == searchDepth)
            return rows[k].dNCorrected;
        if (searchDepth < rows[k].dDepth) {
            const double d0 = rows[k - 1].dDepth, n0 = rows[k - 1].dNCorrected;
            return n0 + (interpDepth - d0) * (rows[k].dNCorrected - n0) / (rows[k].dDepth - d0);
        }
    }
    return rows[m - 1].dNCorrected;
}

double CSijiCalc::TipResistanceN(double* n) {
    const CDesignRecord* r = m_pDesign;
    double N;
    if (IsEntered(r->m_dTipNInput))
        N = r->m_dTipNInput;
    else if (r->m_nLengthMode == 1)
        N = r->m_aNValues[FindTipRow(r->m_nCurGroup)].dN;
    else
        N = NAtDepth(m_dTipDepth, m_dTipDepth);
    *n = N;
    const double k = NRuleFactor(r->m_nTipGround == 1);
    m_TipRule = {TipRule::ByN, k * UnitScale(), 50.0 * k * UnitScale(), N > 50.0};
    return std::min(k * N, 50.0 * k) * UnitScale();
}

double CSijiCalc::TipResistanceAverageN(double* n1, double* n2, double* meanN, double* designN) {
    const CDesignRecord* r = m_pDesign;
    const int kind = r->m_nPileKind;
    const bool multi = r->m_nLengthMode == 1;
    const int g = r->m_nCurGroup;
    const double zf = r->m_dFootingDepth, lp = r->m_dProjection, L = r->m_dBearingPileLength;
    const double D = EffectiveDiameter(kind, r->m_dDiameter, r->m_dColumnDiameter);
    const double z = m_dTipDepth;
    double z0 = zf + lp + L;
    double w = 0.0;
    double gf = 1.0;
    if (r->m_nRakedPile == 1) {
        const double h = D / 2.0;
        auto consider = [&](double angle) {
            const double a = Rad(angle);
            const double u = (lp + L) * std::cos(a) + zf - std::sin(a) * h;
            if (u < z0) {
                z0 = u;
                w = a;
            }
        };
        if (multi)
            consider((r->m_nSlopeDir != 0 ? r->m_aPileHeadsPerp : r->m_aPileHeadsAxis)[g].dAngle);
        else
            for (int i = 0; i < r->m_nGroupRowsAxis; ++i)
                consider(r->m_aPileHeadsAxis[i].dAngle);
        gf = r->m_nRakedLengthMode != 0 ? 1.0 : 1.0 / std::cos(w);
    }

    double N1, N2;
    if (IsEntered(r->m_dTipNInput) && IsEntered(r->m_dAverageNInput)) {
        N1 = r->m_dTipNInput;
        N2 = r->m_dAverageNInput;
    } else {
        // The average runs over 4D along the pile, 4D/g in depth, and is taken over that range.
        const double range = 4.0 * D / gf;
        const double zt = z0 - range;
        const double zb = z - range;
        if (multi) {
            N1 = r->m_aNValues[FindTipRow(g)].dN;
            double top[30];
            double sum = 0.0;
            for (int i = 0; i < r->m_nStrataCount; ++i)
                top[i] = i == 0 ? 0.0 : top[i - 1] + r->m_aStrata[i - 1].dThickness;
            // From the lowest stratum upwards over [zt, z0], the range's own length, as the
            // single-length trapezoids; stratum 0 counts too when the range reaches it. Starting
            // at the tip z but stopping at zt would weigh a stratum top between zt and z − 4D/g
            // with a negative piece (a raked pile's z0 lies above z).
            double cur = z0;
            for (int i = r->m_nStrataCount - 1; i >= 0; --i) {
                const double Ni = r->m_aNValues[i].dN;
                if (top[i] <= zt) {
                    sum += (cur - zt) * Ni;
                    break;
                }
                if (top[i] <= cur) {
                    sum += (cur - top[i]) * Ni;
                    cur = top[i];
                }
            }
            N2 = sum / range;
        } else {
            N1 = NAtDepth(z0, z);
            const NValueRow* rows = r->m_aNValues;
            const int m = std::clamp<int>(r->m_nNValueCount, 1, 80); // checked by Calculate
            // N at the top of the range: the first row above the table, the last row for a tip
            // below the table's end (also when the range top still lies inside the table), else
            // the row there or the value between the two rows around it.
            double Nt;
            if (zt <= rows[0].dDepth) {
                Nt = rows[0].dNCorrected;
            } else if (z > rows[m - 1].dDepth || zt >= rows[m - 1].dDepth) {
                Nt = rows[m - 1].dNCorrected;
            } else {
                Nt = NAtDepth(zt, zb);
                for (int k = 0; k < m; ++k)
                    if (std::fabs(rows[k].dDepth - zt) <= 0.001) {
                        Nt = rows[k].dNCorrected;
                        break;
                    }
            }
            // The trapezoids cover [zt, z0], the range's own length: rows below z0 (a raked
            // pile's z0 may lie above its tip) would be counted and then taken back.
            double sum = 0.0, prevD = zt, prevN = Nt;
            for (int k = 0; k < m; ++k) {
                const double Dk = rows[k].dDepth;
                if (Dk < zt || Dk > z0)
                    continue;
                sum += (Dk - prevD) * (rows[k].dNCorrected + prevN) / 2.0;
                prevD = Dk;
                prevN = rows[k].dNCorrected;
            }
            sum += (z0 - prevD) * (prevN + N1) / 2.0;
            N2 = sum / range;
        }
    }
    const double mean = (N1 + N2) / 2.0;
    const double design = std::min(40.0, mean);
    *n1 = N1;
    *n2 = N2;
    *meanN = mean;
    *designN = design;

    const double Df = r->m_nBearingLayerUnclear != 0 ? r->m_dConvEmbedDepth : r->m_aGroupBearingEmbed[g];
    m_dEmbedDepth = Df;
    const double ratio = std::max(Df / r->m_dDiameter, 0.0);
    // qd/N in SI units; a gravitational design takes one tenth (tf/m2), and for every steel pipe
    // the open-tip rule: its unit system has no closed-tip rule.
    const bool openTip = kind == kPileSteelPipe && (r->m_nDrivenTip != 1 || r->m_nUnitSI == 0);
    const double perN = openTip ? std::min(60.0 * ratio, 300.0) : std::min(40.0 * ratio + 100.0, 300.0);
    m_TipRule = {TipRule::Driven, perN * UnitScale(), 300.0 * UnitScale()};
    return perN * design * UnitScale();
}

void CSijiCalc::ThinLayerTipResistance(double qd) {
    const CDesignRecord* r = m_pDesign;
    const int kind = r->m_nPileKind;
    m_TipRule.thinLayer = true;
    if (r->m_nThinLayerMode == 1) {
        double Dp, H;
        const double Hp = r->m_dThinLayerThickness;
        if (kind == kPileSteelPipe) {
            Dp = r->m_dDiameter + 0.2;
            H = Hp - std::max(1.75 * r->m_dDiameter, 1.0);
        } else if (kind == kPileSoilCement) {
            Dp = r->m_dColumnDiameter;
            H = Hp - 0.5 * r->m_dColumnDiameter;
        } else {
            Dp = r->m_dDiameter;
            H = Hp;
        }
        const double ratio = std::max(H, 0.0) / Dp;
        const double qu2 = r->m_dLowerClayQu;
        if (ratio >= 1.0) {
            // A tip resistance of 0 leaves nothing to correct (and nothing to divide by).
            double alpha = qd > 0.0 ? (ratio - 1.0) / 2.0 - 3.0 * qu2 / (2.0 * qd) * (ratio - 3.0) : 0.0;
            alpha = std::min(alpha, 1.0);
            m_dThinLayerAlpha = alpha;
            m_dQd = alpha * qd;
        } else {
            m_dQd = 3.0 * qu2;
        }
    } else if (r->m_nTipGround == 1 || r->m_nTipGround == 3) {
        m_dQd = qd * r->m_dThinLayerFactor;
    } else {
        m_dQd = qd * r->m_dThinLayerFactor * 3.0;
    }
}

} // namespace zeko
