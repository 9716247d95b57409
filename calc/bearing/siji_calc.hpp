// The bearing-capacity engine: for the current pile-kind No. of a design it finds the pile tip,
// the section values, the tip resistance, the ground period, the layer tables along the pile,
// the horizontal subgrade reaction, the skin friction, the axial spring and the allowable
// capacities, and writes the design values into the record. The bearing result dialog and the
// report writers read the members below directly, so their names and shapes are an interface.
// The engine derives from the pile-group engine and is several megabytes: keep it on the heap.
#pragma once

#include "engine/kui_calc.hpp"
#include "record/design_record.hpp"

namespace zeko {

// How far two boundary lines of a different-length design that meet may still part by rounding
// (m): the layer tables make no layer of a stratum no thicker than this.
inline constexpr double kStratumMeetTolerance = 0.0001;

// A table of layers along the pile: boundary depths (the first is the top of the range), the
// layer count (layer i lies between boundaries i and i + 1), the last stratum wholly above the
// range, and the average N of every layer.
struct LayerTable {
    double m_aDepth[31]{};
    short m_nCount{};
    short m_nTopStratum{};
    double m_aN[30]{};
};

// The embedment rule of the pile rows into the bearing stratum, shared by the engine and the
// embedment-check dialog, which runs on the input before any calculation. Coordinates are those
// of the ground section; a single-length design measures from the ground (heads at -zf) and cuts
// the piles at a level line, a different-length one at boundary line b.
struct EmbedmentLine {
    bool multi = false; // different lengths
    int rows = 0;       // pile rows of the section
    int b = 0;          // the bearing boundary: a line (different lengths) or a strata count
    double ytop = 0.0;  // single length: the level of the bearing stratum's top
};
enum class EmbedmentFault { None, Rows, Boundary };
// The rows and the bearing line of the design; a fault when the row count, the strata count or
// the bearing boundary number is out of range (nothing usable then).
EmbedmentFault FindEmbedmentLine(const CDesignRecord& r, EmbedmentLine* line);
// The embedment of pile row `row` into the bearing stratum: the pile length (vertical for raked
// piles taken with their vertical equivalent) less the farther of the two pile edges' distances
// to the bearing top. False when an input of the row is not given or an edge misses the bearing
// top: the row has no embedment then.
bool PileRowEmbedment(const CDesignRecord& r, const EmbedmentLine& line, int row, double* embed);
// Head and tip of pile row `row` in the ground section: heads on the footing's underside (y 0),
// or at -zf with `fromGround`; vertical, or along angle ① of raked piles. The length is the row's
// own in a different-length design, the first row's in a single-length one, plus the projection.
void SectionPileLine(const CDesignRecord& r, int row, bool multi, bool fromGround, double* hx, double* hy,
                     double* tx, double* ty);
// The first crossing of the line (mode 2: unbounded) or segment (mode 0) from (x1, y1) to (x2, y2)
// with boundary line j of the ground section, walked segment by segment up to the first node
// without x; false when there is none or j is not a line of the table.
bool CrossBoundaryLine(const CDesignRecord& r, int j, double x1, double y1, double x2, double y2, int mode,
                       double* x, double* y);

// The rule that gave the tip resistance of the pile calculated last; the report prints its
// formula from this record, so it always shows the rule, factor and cap the engine applied.
enum class TipRule {
    None,   // friction pile: no tip resistance
    Input,  // the entered intensity (3qu on hard clay)
    Force,  // a steel pipe on rock: a force from qu, At and Ai
    Rock,   // min(3qu, factor·N), capped
    Rotary, // factor·N of a pile installed by rotation, capped
    Driven, // factor·design N, the factor from Df/D
    ByN,    // factor·N at the tip, capped
};
struct TipRuleApplied {
    TipRule rule = TipRule::None;
    // qd per N (Rock, Rotary, Driven, ByN) or the leading factor of the force (Force), in the
    // design's unit system.
    double factor = 0.0;
    // The cap of qd (Rock, Rotary, ByN, Driven: of qd/N) or of qu (Force), in the design's units.
    double cap = 0.0;
    // The cap gave qd (Rotary, ByN: N above 50).
    bool capped = false;
    // The thin-layer correction was applied to the rule's qd.
    bool thinLayer = false;
};

class CSijiCalc : public CKuiCalc {
  public:
    explicit CSijiCalc(CDesignRecord* record);
    ~CSijiCalc();

    // The whole calculation of the current pile-kind No. 0, or -1 with the reason in
    // m_szCalcError; a refused design leaves the record as it was.
    int Calculate();

    // The steps of Calculate, also run on their own by the result dialog and the report.
    void CalcSection();
    double TipResistanceInput();
    double TipResistanceFromQu();
    double TipResistanceAverageN(double* n1, double* n2, double* meanN, double* designN);
    double TipResistanceN(double* n);
    void ThinLayerTipResistance(double qd);
    // qd per N of the N rule (150 in sand, 200 otherwise) and of a rotary pile (by the method,
    // the wing ratio and the ground), in SI units; both are capped at 50 N.
    static double NRuleFactor(bool sand);
    static double RotaryFactor(int rotaryMethod, int wingRatio, bool sand);
    // Fills a layer table and the shared per-layer attributes: 0, or -1 when the range would
    // need more than 30 layers (nothing of the table is then usable).
    int BuildLayerTable(double top, double bottom, int splitNeutral, int splitBeta, double* depth,
                        short* count, short* topStratum, double* N);
    int BuildLayerTable(double top, double bottom, int splitNeutral, int splitBeta, LayerTable& t) {
        return BuildLayerTable(top, bottom, splitNeutral, splitBeta, t.m_aDepth, &t.m_nCount,
                               &t.m_nTopStratum, t.m_aN);
    }
    double GroundPeriod(const short* soilClass);

    // Skin friction and axial spring.
    void SkinFrictionPushIn();
    void SkinFrictionPullOut();
    void PullOutRotaryPile();
    double MaxFrictionDriven(int soilClass, double N, double c);
    double MaxFrictionCastInPlace(int soilClass, double N, double c);
    double MaxFrictionInnerExcavation(int soilClass, double N, double c);
    double MaxFrictionPreBoring(int soilClass, double N, double c);
    double MaxFrictionSoilCement(int soilClass, double N, double c);
    double MaxFrictionRotary(int soilClass, double N, double c);
    void AxialSpring(double* a, double* kv);
    void AxialSpringSoilCement(double* a, double* kv);

    // Allowable capacities from the tip resistance qd and the friction sums.
    void AllowableCapacity(double qd);

    // kH, β, BH and the mean E0 of one direction (0 bridge axis, 1 perpendicular): 0, or -1 when
    // the subgrade reaction cannot be iterated.
    int HorizontalSubgradeReaction(int direction, double* beta, double* bh, double* e0, double* kh,
                                   double* khSeismicLiq, double* khSeismic);

    // Geometry of a design with piles of different lengths. Each returns 0, or -1 with the
    // reason in m_szCalcError and nothing written.
    int SetPileGeometry();
    int SetPileStrata(int pile);
    short FindTipRow(int pile);
    int PileLevelGeometry();
    int RotaryPileLayers();

    // ---- results of the tip, section and layer steps
    double m_dTipDepth{};
    double m_dCosAngle{1.0};
    double m_dLengthFactor{1.0};
    double m_dDisplacementFactor{1.0};
    double m_dPerimeter{};
    double m_dTipArea{};
    double m_dNetArea{};
    double m_dInnerArea{};
    double m_dSteelArea{};
    double m_dPipeRingArea{};
    double m_dWingDiameter{};
    double m_dWingArea{};
    double m_dQd{};
    double m_dQdBearingLayer{};
    double m_dTipN{};
    double m_dAverageN4D{};
    double m_dMeanN{};
    double m_dDesignN{};
    double m_dThinLayerAlpha{};
    double m_dGroundPeriod{};
    // With E0 estimated from N: how many strata rows, from row 0, carry the estimated moduli.
    int m_nCalcLayers{};
    double m_aVs[30]{};
    short m_nBearingStratum{};
    double m_dWingEmbedment{};
    double m_dTipPhi{};
    double m_dWingCoefficient{};
    // m_dQd is a force (kN or tf), not an intensity: the capacity adds it without the tip area.
    int m_bTipIsForce{};
    TipRuleApplied m_TipRule;
    // The embedment Df into the bearing stratum that the tip rule and the friction range used.
    double m_dEmbedDepth{};
    double m_aGroupNetArea[30]{};
    double m_aGroupInnerArea[30]{};

    LayerTable m_SeismicLayers;
    LayerTable m_KhLayers;
    LayerTable m_PushLayers;
    LayerTable m_PullLayers;
    LayerTable m_StabilityLayers;

    // Attributes of the layers of the table built last (one entry per layer).
    short m_aLayerSoilType[30]{};
    short m_aLayerSoilClass[30]{};
    double m_aLayerCohesion[30]{};
    double m_aLayerCohesionNsf[30]{};
    double m_aLayerE0[30]{};
    double m_aLayerDE1[30]{};
    double m_aLayerDE2a[30]{};
    double m_aLayerDE2b[30]{};
    double m_aLayerStratumN[30]{};
    double m_aLayerMuAxis[30]{};
    double m_aLayerMuPerp[30]{};
    double m_aLayerUnitWeight[30]{};

    // ---- skin friction and axial spring
    double m_aMaxFriction[30]{};
    double m_aFrictionRows[30][4]{};
    double m_aFrictionSum[4]{};
    double m_aFrictionSumBelowNeutral[4]{};
    double m_aMaxFrictionNsf[30]{};
    double m_aFrictionRowsNsf[30][4]{};
    double m_aFrictionSumNsf[4]{};
    double m_aFrictionSumNsfBelowNeutral[4]{};
    double m_aNegFriction[4]{};
    double m_aRnfReduced[4]{};
    double m_aPullFriction[30]{};
    double m_aPullRows[30][4]{};
    double m_aPullSum[4]{};
    double m_aPullUnitWeight[30]{};
    double m_aOverburdenRows[30]{};
    double m_dOverburden{};
    double m_dSpringFactorA{};
    double m_dSpringKv{};

    // ---- allowable capacities
    double m_aRu[4]{};
    double m_dWs{};
    double m_dRaNormalCopy{};
    double m_dRuBelowNeutral{};
    double m_dNegFrictionShear{};
    double m_dNegFrictionWeight{};
    double m_dNegFrictionThickness{};
    double m_dNegFrictionIntensity{};
    double m_dInfluenceRadius{};
    double m_dInfluenceArea{};
    double m_dShareArea{};
    double m_dWsBelowNeutral{};
    double m_aPu[4]{};
    double m_dConsolidationLoad{};
    double m_dConsolidationLimit{};

    // ---- horizontal subgrade reaction, per direction
    double m_aBeta[2]{};
    double m_aBH[2]{};
    double m_aE0[2]{};
    double m_aKh[2]{};
    double m_aKhSeismicLiq[2]{};
    double m_aKhSeismic[2]{};
    double m_aLayerKhBase[2][30]{};
    double m_aLayerKhSeismicLiqBase[2][30]{};
    double m_aLayerKhSeismicBase[2][30]{};
    double m_aLayerKh[2][30]{};
    double m_aLayerKhSeismicLiq[2][30]{};
    double m_aLayerKhSeismic[2][30]{};

    // ---- geometry of a different-length design
    double m_aWingEmbed[30]{};

  private:
    CDesignRecord* m_pDesign{}; // the engine's own pointer to the record, not owned
    // The negative-friction flag the maximum-friction rules see: 2 (considered) or anything
    // else (not considered).
    int m_nFrictionNsf{};
    // The stratum that holds each layer of the table built last, read right after the build.
    short m_aLayerStratum[30]{};

    int Refuse(const char* format, ...);
    int CheckInputs();
    int RunSteps();
    int TipResistance();
    int PileLine(int row, bool differentLengths, double* hx, double* hy, double* tx, double* ty) const;
    int BearingTop(EmbedmentLine* line);
    double AngleTwo() const;
    double VerticalCos() const;
    double BetaDepth() const;
    double NAtDepth(double searchDepth, double interpDepth) const;
    double LayerAverageN(double top, double bottom) const;
    double UnitScale() const;
    double KvLength(double D, double* rho) const;
    double FrictionRule(int soilClass, double N, double c);
    void FrictionRows(double fi, int layer, double li, double row[4]) const;
};

} // namespace zeko
