// The pile-group analysis engine object: CKuiCalcBase holds the per-pile work arrays (layer β,
// transfer matrices, flexibilities) and CKuiCalc the springs, the per-case results and the
// subgrade-reaction values. Every calculation object of the program embeds or derives from
// CKuiCalc and reads these members directly after a run, so their names, order, element types
// and dimensions are an interface. The engine is several megabytes: keep it on the heap.
#pragma once

#include "record/design_record.hpp"

#include <cmath>
#include <functional>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zeko {

// kH set of a spring or load case; a computed case stores it as KhSet + 1.
enum KhSet : int {
    kKhNormal = 0,     // 常時
    kKhQuakeLiq = 1,   // レベル1地震時 液状化考慮 (with the reduction factor DE)
    kKhQuakeNoLiq = 2, // レベル1地震時 液状化無視
};

// Result of an engine step that can refuse its input (not-entered or non-finite values, counts
// outside their tables): the system's failed-calculation value. Callers treat any non-zero
// result as failure.
inline constexpr int kCalcFailed = -1;

class CKuiCalcBase {
  public:
    explicit CKuiCalcBase(CDesignRecord* record);
    ~CKuiCalcBase();
    CKuiCalcBase(const CKuiCalcBase&) = delete;
    CKuiCalcBase& operator=(const CKuiCalcBase&) = delete;

    // Transfer matrix of one pile segment over the state (y, θ, M, S, 1). 0, or 1 with
    // m_nStatus = 1 when βℓ would overflow exp (out is then left untouched).
    [[nodiscard]] int TransferMatrix(double betaL, double beta, double EI, double length, double out[5][5]);
    // Row `row` (0..3) of the same matrix, each entry the number TransferMatrix gives.
    [[nodiscard]] int TransferRow(int row, double betaL, double beta, double EI, double length,
                                  double out[5]);

    // Loads on the protruding part of the pile between the head and `limit` below it: resultant
    // P, its moment Q about that point, and the cantilever integrals R and S.
    void ProtrusionLoad(double limit, double* P, double* Q, double* R, double* S) const;
    static void ProtrusionLoadTerms(double w1, double w2, double g, double h, double* P, double* Q, double* R,
                                    double* S);

    // Pile body of the current pile (pile_body.cpp). A value query gives (y, θ, m, s) at depth z
    // along the pile below the ground (negative z: on the protrusion), m and s being the negated
    // moment and shear of the state vector; the largest body moment comes in the same sign. Each
    // returns 0, or kCalcFailed with zero outputs for a set, layer count or value it cannot use.
    [[nodiscard]] int AnalysePileBody(double EI, double H, double M, int set, const double headDisp[2],
                                      double z, double out[4]);
    [[nodiscard]] int PileBodyTransfer(int set, double EI, double z, const double groundState[5],
                                       const double headState[5], double out[4]);
    // out[2] of PileBodyTransfer alone (0 where it fails).
    double PileBodyMomentTransfer(int set, double EI, double z, const double groundState[5],
                                  const double headState[5]);
    [[nodiscard]] int PileBodyClosedForm(int set, double EI, double z, const double headState[5],
                                         double out[4]) const;
    [[nodiscard]] int MaxPileBodyMoment(int set, double EI, double H, double M, const double headDisp[2],
                                        double* Mmax, double* depth);
    [[nodiscard]] int MaxMomentLongPile(int set, double EI, double H, double M, const double headDisp[2],
                                        double* Mmax, double* depth);
    [[nodiscard]] int MaxMomentGeneral(int set, double EI, double H, double M, const double headDisp[2],
                                       double* Mmax, double* depth);
    [[nodiscard]] int PileBodyDistribution(int closedForm, int set, double EI, const double groundState[5],
                                           const double headState[5], double* Mmax, double* depth);

    int m_nStatus{};                       // 1 once a transfer matrix overflowed
    CDesignRecord* m_pRec{};               // not owned
    double m_dLayerBeta[3][30]{};          // β per kH set and layer (1/m)
    double m_dLayerBetaL[3][30]{};         // β × layer length along the pile
    double m_dLayerDepth[31]{};            // layer boundaries along the pile, first 0
    double m_dHeadFlex[4][3]{};            // head flexibilities HH, HM, MH, MM per set
    double m_dGroundFlex[4][3]{};          // ground-level flexibilities per set
    double m_dTransfer[3][30][5][5]{};     // cumulative transfer matrices per set
    double m_dGroupBeta[30][2][3][30]{};   // per group and direction
    double m_dGroupBetaGE[2][30][3][30]{}; // with the group-pile effect
    double m_dGroupBetaL[30][2][3][30]{};
    double m_dGroupBetaLGE[2][30][3][30]{};
    double m_dGroupDepth[30][2][31]{};
    double m_dGroupFlex[8][30][4][3]{};
    double m_dGroupTransfer[2][30][3][30][5][5]{};
    int16_t m_bBodyLoad{};      // current case loads the protrusion
    PileLoadEntry m_BodyLoad{}; // copy of the current case's body loads
    double m_dGroundMoment{};   // moment at the ground level

  private:
    // The moment rows of the largest-moment scan at its fixed depths (0, 0.01, then every 0.5 m
    // from 0.1), kept for the layer state they were built from: they depend on the layers, the kH
    // set and EI alone, not on the head forces, so the piles and cases of one group share them.
    // The state is compared whole before the rows are used, so they are the rows a fresh
    // computation would give.
    struct ScanRows {
        int set = -1;
        double EI = 0.0;
        int layers = 0;
        std::vector<double> state; // depths, β of the set, cumulative matrices of the set
        int points = 0;
        std::vector<double> rows;   // entry k of every depth's row together: rows[k * points + p]
        std::vector<char> overflow; // per depth: the segment overflowed (status 1, moment 0)
        // Rows of the depths the refinement around the largest moment visited under this state:
        // its points recur from pile to pile and case to case. Open addressing on z's bits.
        struct VisitedRow {
            std::uint64_t z = 0;
            bool used = false;
            bool overflow = false;
            double row[5] = {};
        };
        std::vector<VisitedRow> visited;
        int visitedCount = 0;
    };
    // A few layer states at once: the cases of a design alternate between directions and kH sets.
    static constexpr int kScanStates = 6;
    ScanRows m_scan[kScanStates];
    int m_nextScan = 0;
    std::vector<double> m_scanDepths;
    double m_scanDepthsLz = 0.0; // the length the depths were listed for
    std::vector<double> m_scanMoments;
    void SnapshotLayerState(int set, std::vector<double>& out) const;
    bool ScanRowsValid(const ScanRows& kept, int set, double EI, int points) const;
    void BuildScanRows(ScanRows& kept, int set, double EI, const std::vector<double>& depths);
    void ScanMoments(const ScanRows& kept, int points, const double ground[5], double* out);
    double MomentTransfer(int set, double EI, double z, const double ground[5], const double head[5],
                          ScanRows* kept);
    const double* VisitedRow(ScanRows& kept, int set, double EI, double z);
    [[nodiscard]] int MomentRowAt(int set, double EI, double z, double row[5]);
    bool QuietMomentRowAt(int set, double EI, double z, double row[5]);
    static double RowTimesState(const double row[5], const double ground[5]);
};

class CKuiCalc : public CKuiCalcBase {
  public:
    explicit CKuiCalc(CDesignRecord* record);
    ~CKuiCalc();

    // The six per-layer kH arrays of this engine (30 doubles each): 1..3 normal / seismic with
    // DE / seismic ignoring liquefaction with the displacement relaxation, 4..6 the same without
    // it. Each engine has its own, so a result window's engine keeps its kH while others run.
    double* LayerArray1() { return m_dLayerKh[0]; }
    double* LayerArray2() { return m_dLayerKh[1]; }
    double* LayerArray3() { return m_dLayerKh[2]; }
    double* LayerArray4() { return m_dLayerKh[3]; }
    double* LayerArray5() { return m_dLayerKh[4]; }
    double* LayerArray6() { return m_dLayerKh[5]; }

    // Subgrade reaction of the current pile for one direction, then its springs.
    // 0 success, 1 overflow (m_nStatus = 1), kCalcFailed for input it cannot use.
    [[nodiscard]] int SetupSubgradeReaction(int direction, double angleDeg, int fillLayers, int relax);

    // Springs of the current pile from LayerArray1..3. 0, 1 (overflow) or kCalcFailed.
    [[nodiscard]] int CalcSpringConstants(int direction, double angleDeg);
    [[nodiscard]] int LongPileSpringConstants(double EI, double h);
    [[nodiscard]] int LayeredPileSpringConstants(double EI, double h);
    void SpringConstantsFixedTip(int set, const double T[5][5]);
    void SpringConstantsHingedTip(int set, const double T[5][5]);
    void SpringConstantsFreeTip(int set, const double T[5][5]);

    // Head displacement of the protrusion loads of computed case `caseIndex` and the forces
    // that hold the head. 0, or kCalcFailed (outputs zero) for a case or set outside its table.
    [[nodiscard]] int SolvePileHead(short caseIndex, int direction, double EI, double disp[2], double* H,
                                    double* M, double* Hhinge);

    // Pile positions, pile groups and the stored layer state (pile_positions.cpp). Each returns 0,
    // or kCalcFailed (nothing listed or changed) for a group, direction, set or count outside
    // its table. m_dGroupFlex[0..3] hold the head flexibilities, [4..7] the ground ones.
    [[nodiscard]] int ListPilePositions(short caseIndex, short direction, short rows[], short cols[],
                                        short* count) const;
    [[nodiscard]] int SelectPileGroup(int group, int direction);
    [[nodiscard]] int SetupLayerArrays(int group, int direction, int set);
    [[nodiscard]] int SetupLayerArraysSingle(int unused1, int unused2, int direction, int set);

    // Footing stiffness of the pile rows in m_dRowX/m_dRowAngle/m_dRowPiles (group_stiffness.cpp):
    // coefficients Axx, Axy, Axα, Ayy, Ayα, Aαα; the solution (a zero determinant gives zeros)
    // with the per-row forces m_dRowPN/PH/M. 0, or kCalcFailed (zeros) for a row count outside
    // 0..30 or a value that is not finite. The table is [direction][rigid, hinged][kH set][6].
    [[nodiscard]] int AssembleGroupStiffness(int rows, double K1, double K2, double K3, double K4,
                                             double addXX, double addXA, double addAA, double coef[6]);
    [[nodiscard]] int SolveGroupStiffness(int rows, double K1, double K2, double K3, double K4, double V,
                                          double H, double M, double addXX, double addXA, double addAA,
                                          double* dx, double* dy, double* alpha, double coef[6] = nullptr);
    [[nodiscard]] int CalcGroupStiffnessTable(double out[72]);
    [[nodiscard]] int CalcGroupStiffnessTable(double (&out)[2][2][3][6]) {
        return CalcGroupStiffnessTable(&out[0][0][0][0]);
    }

    // Footing front resistance (front_resistance.cpp). CalcFrontResistance fills m_dFrontBe ..
    // m_dPp when the option is on and the pile has no protrusion: 0, or kCalcFailed when the
    // inputs are not entered or give no finite kH (a footing bottom at or above the ground).
    static double EarthPressureCoefficient(double phi, double alpha, double delta, double beta);
    [[nodiscard]] int CalcFrontResistance();
    // True for a level-1 seismic kH set when the option is on and there is no protrusion.
    bool FrontResistanceApplies(int set) const;
    // T1, T2, T3 added to Axx, Axα, Aαα (zeros where the resistance does not apply).
    void FrontTerms(int direction, int set, double* T1, double* T2, double* T3) const;
    // Passive limit of a first solution δx: Pd = δx·kH; 1 with Hp, Mp when Pd > Pp (bottom of
    // the footing), else 0 with Hp = Mp = 0; kCalcFailed for a direction or buoyancy out of range.
    [[nodiscard]] int FrontPassiveLimit(int direction, int buoyancy, double dx, double* Pd, double* Hp,
                                        double* Mp) const;

    // The stability calculation's one call (load_cases.cpp): sorts the input cases by direction
    // (cases of one direction keep their order; m_aInputCaseAt tells where each went), builds the
    // computed cases, keeps the springs of every pile group and direction and runs the analysis.
    // 0, or 1 on failure: m_nStatus = 1 for a spring overflow, else m_szCalcError says why the
    // design was refused (before the record is touched when a count or code is out of range).
    [[nodiscard]] int CalcPileGroup(int rebuild);
    // The computed case of what was input case k before the last CalcPileGroup (for a split
    // level-1 case, its run with liquefaction); -1 when k names none.
    int ComputedCaseOfInput(int k) const;
    // Every computed case into the record's result tables (group_analysis.cpp, and
    // different_length.cpp for different-length designs): 0, or 1 with m_szCalcError.
    [[nodiscard]] int AnalysePileGroup();
    // Per-slot extremes of case set `type` 0..4 (reactions.cpp): from a per-row table of 30 cells
    // per slot (single-length), or over every pile position against its group's allowables.
    void FindExtremeReactions(int type, const PileResultCell* table);
    void CheckReactions(int type);

    double m_dK1[3]{}, m_dK2[3]{}, m_dK3[3]{}, m_dK4[3]{}; // rigid-head springs per kH set
    double m_dKHinge[3]{};                                 // hinged-head horizontal spring
    int16_t m_nRowCalc[2][30]{};
    double m_dMaxPN[100]{}, m_dMinPN[100]{}, m_dGovPN[100]{}, m_dPushAllow[100]{}, m_dPullAllow[100]{},
        m_dGovAllow[100]{}, m_dMaxHeadM[100]{}, m_dMaxBodyM[100]{}, m_dMaxPH[100]{};
    double m_dRowMmaxDepth[100][30]{};
    double m_dRowMmax0Depth[100][30]{};
    double m_dDisp[3][100]{};
    double m_dDispH[3][100]{};
    double m_dMaxPileDisp[100]{}, m_dMaxPileDispH[100]{};
    double m_dGroundDisp[100]{}, m_dGroundDispH[100]{};
    double m_dPileGroundDisp[100][30][30]{}, m_dPileGroundDispH[100][30][30]{};
    double m_dGroupK[5][30][4][3]{};
    double m_dPileDisp[3][100][30][30]{}, m_dPileDispH[3][100][30][30]{};
    double m_dPileMmaxDepth[100][30][30]{}, m_dPileMmax0Depth[100][30][30]{};
    double* m_apLayerKh[6]{};
    double m_dEI{};
    double m_dE0Avg{}, m_dBeta{}, m_dBH{}, m_dKh{}, m_dRelaxFactor{};
    double m_dGroupKhValues[4][30][2]{};
    int16_t m_nMaxPNRow[100]{}, m_nMinPNRow[100]{}, m_nMaxHeadMRow[100]{}, m_nMaxBodyMRow[100]{},
        m_nMaxPHRow[100]{};
    double m_dProtDisp[100][2]{};
    double m_dProtF[100]{}, m_dProtG[100]{}, m_dProtFH[100]{};
    double m_dProtSum[3][100]{}, m_dProtSumH[3][100]{};
    double m_dRowAngle[30]{};
    double m_dRowPiles[30]{};
    double m_dRowX[30]{};
    double m_dRowPN[30]{}, m_dRowPH[30]{}, m_dRowM[30]{};
    double m_dRowCos[30]{}, m_dRowSin[30]{};
    int32_t m_bLiqOccurs{}, m_bRunNoLiq{};
    double m_dFrontBe[2]{};
    double m_dFrontLe{};
    double m_dFrontBH[2]{};
    double m_dFrontKh0{};
    double m_dFrontKh[2]{};
    double m_dKep{};
    double m_dPp[2][2]{};
    double m_dPd[50]{}, m_dPdH[50]{}, m_dHp[50]{}, m_dHpH[50]{}, m_dMp[50]{}, m_dMpH[50]{};
    // Index after the last CalcPileGroup of what was input case k before it (k below
    // m_nMappedCases): the sort moves whole cases, so a caller's old index is looked up here.
    int32_t m_aInputCaseAt[51] = {};
    int16_t m_nMappedCases = 0;
    // 1 when the last CalcPileGroup wrote into the record's input (a level-1 case split into
    // its runs with and without liquefaction): the caller marks the document modified.
    int16_t m_bRecordChanged = 0;
    // Why the last CalcPileGroup or AnalysePileGroup refused the design (UTF-8); empty otherwise.
    char m_szCalcError[256] = {};

  private:
    double m_dLayerKh[6][30]{};
    // Layer lengths along the pile of the last CalcSpringConstants: a layer without soil
    // (β = 0) is a plain beam segment of this length.
    double m_dLayerLength[30]{};

    // True when the pile has one layer and βℓ ≥ 3 in all three kH sets (the closed form).
    bool IsLongSingleLayerPile() const;
    void StoreTipFlexibilities(int set, const double T[5][5], int a, int b);
};

// Horizontal subgrade reaction kH of a pile by fixed-point iteration from kH0 (Japanese
// practice: kH = kH0·(BH/0.3)^(-3/4), BH = √(D/β)). kCalcFailed (-1) for non-finite input or
// when it does not settle.
[[nodiscard]] double IterateKh(double kH0, double D, double E, double I, int si);
// β = (kH·D/(4EI))^(1/4) in 1/m; kH in kN/m3 (si ≠ 0) or kgf/cm3.
double CalcBeta(double kH, double D, double E, double I, int si);
// Whether the footing's front resistance enters the calculation: the option set (code 1) and the
// pile without protrusion. The one rule for the calculation and for what the reports say of it.
bool FrontResistanceConsidered(const CDesignRecord& r);

// The depth 1/β over which the ground's kH0 is averaged, by bisection on [0, lmax] from the first
// estimate x: each pass takes kH of the average over x (`average`) and halves the bracket toward
// 1/β of that kH, until the two agree within 0.0001 (at once for a pile in one layer). The
// pass numbered `lastPass` gives up and averages over lmax. The kH, the average it came from and
// the depth where the bisection stopped (1/β once converged; the last midpoint when it gave up),
// over which the callers average their layer values; false when kH cannot be computed.
struct AveragedKh {
    double kH = 0.0;
    double averageKh0 = 0.0;
    double depth = 0.0;
};
[[nodiscard]] bool BisectAveragedKh(double x, double lmax, bool oneLayer,
                                    const std::function<double(double)>& average, double D, double E,
                                    double I, int si, int lastPass, AveragedKh* result);

// x^(1/4) by two square roots (NaN below 0, +0 at ±0): β of every spring and pile body.
inline double FourthRoot(double x) {
    return x == 0.0 ? 0.0 : std::sqrt(std::sqrt(x));
}

// B becomes A × B.
void MultiplyMatrix5(const double A[5][5], double B[5][5]);

// The larger (smaller) value; the first argument on ties.
double MaxDouble(double a, double b);
double MinDouble(double a, double b);

void SwapShort(short* a, short* b);
void SwapInt(int* a, int* b);
void SwapDouble(double* a, double* b); // bit for bit, no floating-point load
// Exchanges two NUL-terminated texts of at most 51 bytes; longer texts are cut at a CP932
// character boundary so that neither buffer is overrun beyond its 52 bytes.
void SwapNameBuffer(char* a, char* b);
// Exchanges two fixed text fields whole, NUL or not (the form for record fields such as the
// 11-byte case names, whose content a damaged file may leave unterminated).
template <std::size_t N> void SwapNameField(char (&a)[N], char (&b)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        const char t = a[i];
        a[i] = b[i];
        b[i] = t;
    }
}
void SwapCString(std::string* a, std::string* b);

} // namespace zeko
