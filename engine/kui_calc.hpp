// The pile-group analysis engine object: CKuiCalcBase holds the per-pile work arrays (layer β,
// transfer matrices, flexibilities) and CKuiCalc the springs, the per-case results and the
// subgrade-reaction values. Every calculation object of the program embeds or derives from
// CKuiCalc and reads these members directly after a run, so their names, order, element types
// and dimensions are an interface. The engine is several megabytes: keep it on the heap.
#pragma once

#include "record/design_record.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace zeko {

// kH set of a spring or load case; a computed case stores it as KhSet + 1.
enum KhSet : int {
    kKhNormal = 0,       // 常時
    kKhQuakeLiq = 1,     // レベル1地震時 液状化考慮 (with the reduction factor DE)
    kKhQuakeNoLiq = 2,   // レベル1地震時 液状化無視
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
    int TransferMatrix(double betaL, double beta, double EI, double length, double out[5][5]);

    // Loads on the protruding part of the pile between the head and `limit` below it: resultant
    // P, its moment Q about that point, and the cantilever integrals R and S.
    void ProtrusionLoad(double limit, double* P, double* Q, double* R, double* S) const;
    static void ProtrusionLoadTerms(double w1, double w2, double g, double h, double* P, double* Q,
                                    double* R, double* S);

    int m_nStatus;                                 // 1 once a transfer matrix overflowed
    CDesignRecord* m_pRec;                         // not owned
    double m_dLayerBeta[3][30];                    // β per kH set and layer (1/m)
    double m_dLayerBetaL[3][30];                   // β × layer length along the pile
    double m_dLayerDepth[31];                      // layer boundaries along the pile, first 0
    double m_dHeadFlex[4][3];                      // head flexibilities HH, HM, MH, MM per set
    double m_dGroundFlex[4][3];                    // ground-level flexibilities per set
    double m_dTransfer[3][30][5][5];               // cumulative transfer matrices per set
    double m_dGroupBeta[30][2][3][30];             // per group and direction
    double m_dGroupBetaGE[2][30][3][30];           // with the group-pile effect
    double m_dGroupBetaL[30][2][3][30];
    double m_dGroupBetaLGE[2][30][3][30];
    double m_dGroupDepth[30][2][31];
    double m_dGroupFlex[8][30][4][3];
    double m_dGroupTransfer[2][30][3][30][5][5];
    int16_t m_bBodyLoad;                           // current case loads the protrusion
    PileLoadEntry m_BodyLoad;                      // copy of the current case's body loads
    double m_dGroundMoment;                        // moment at the ground level
};

class CKuiCalc : public CKuiCalcBase {
public:
    explicit CKuiCalc(CDesignRecord* record);
    ~CKuiCalc();

    // The six per-layer kH arrays shared by every engine of the program (30 doubles each):
    // 1..3 normal / seismic with DE / seismic ignoring liquefaction with the displacement
    // relaxation, 4..6 the same without it.
    static double* LayerArray1();
    static double* LayerArray2();
    static double* LayerArray3();
    static double* LayerArray4();
    static double* LayerArray5();
    static double* LayerArray6();

    // Subgrade reaction of the current pile for one direction, then its springs.
    // 0 success, 1 overflow (m_nStatus = 1), kCalcFailed for input it cannot use.
    int SetupSubgradeReaction(int direction, double angleDeg, int fillLayers, int relax);

    // Springs of the current pile from LayerArray1..3. 0, 1 (overflow) or kCalcFailed.
    int CalcSpringConstants(int direction, double angleDeg);
    int LongPileSpringConstants(double EI, double h);
    int LayeredPileSpringConstants(double EI, double h);
    void SpringConstantsFixedTip(int set, const double T[5][5]);
    void SpringConstantsHingedTip(int set, const double T[5][5]);
    void SpringConstantsFreeTip(int set, const double T[5][5]);

    // Head displacement of the protrusion loads of computed case `caseIndex` and the forces
    // that hold the head. 0, or kCalcFailed (outputs zero) for a case or set outside its table.
    int SolvePileHead(short caseIndex, int direction, double EI, double disp[2], double* H, double* M,
                      double* Hhinge);

    double m_dK1[3], m_dK2[3], m_dK3[3], m_dK4[3]; // rigid-head springs per kH set
    double m_dKHinge[3];                           // hinged-head horizontal spring
    int16_t m_nRowCalc[2][30];
    double m_dMaxPN[100], m_dMinPN[100], m_dGovPN[100], m_dPushAllow[100], m_dPullAllow[100],
        m_dGovAllow[100], m_dMaxHeadM[100], m_dMaxBodyM[100], m_dMaxPH[100];
    double m_dRowMmaxDepth[100][30];
    double m_dRowMmax0Depth[100][30];
    double m_dDisp[3][100];
    double m_dDispH[3][100];
    double m_dMaxPileDisp[100], m_dMaxPileDispH[100];
    double m_dGroundDisp[100], m_dGroundDispH[100];
    double m_dPileGroundDisp[100][30][30], m_dPileGroundDispH[100][30][30];
    double m_dGroupK[5][30][4][3];
    double m_dPileDisp[3][100][30][30], m_dPileDispH[3][100][30][30];
    double m_dPileMmaxDepth[100][30][30], m_dPileMmax0Depth[100][30][30];
    double* m_apLayerKh[6];
    double m_dEI;
    double m_dE0Avg, m_dBeta, m_dBH, m_dKh, m_dRelaxFactor;
    double m_dGroupKhValues[4][30][2];
    int16_t m_nMaxPNRow[100], m_nMinPNRow[100], m_nMaxHeadMRow[100], m_nMaxBodyMRow[100],
        m_nMaxPHRow[100];
    double m_dProtDisp[100][2];
    double m_dProtF[100], m_dProtG[100], m_dProtFH[100];
    double m_dProtSum[3][100], m_dProtSumH[3][100];
    double m_dRowAngle[30];
    double m_dRowPiles[30];
    double m_dRowX[30];
    double m_dRowPN[30], m_dRowPH[30], m_dRowM[30];
    double m_dRowCos[30], m_dRowSin[30];
    int32_t m_bLiqOccurs, m_bRunNoLiq;
    double m_dFrontBe[2];
    double m_dFrontLe;
    double m_dFrontBH[2];
    double m_dFrontKh0;
    double m_dFrontKh[2];
    double m_dKep;
    double m_dPp[2][2];
    double m_dPd[50], m_dPdH[50], m_dHp[50], m_dHpH[50], m_dMp[50], m_dMpH[50];

private:
    // Layer lengths along the pile of the last CalcSpringConstants: a layer without soil
    // (β = 0) is a plain beam segment of this length.
    double m_dLayerLength[30];

    // True when the pile has one layer and βℓ ≥ 3 in all three kH sets (the closed form).
    bool IsLongSingleLayerPile() const;
    void StoreTipFlexibilities(int set, const double T[5][5], int a, int b);
};

// Horizontal subgrade reaction kH of a pile by fixed-point iteration from kH0 (Japanese
// practice: kH = kH0·(BH/0.3)^(-3/4), BH = √(D/β)). kCalcFailed (-1) for non-finite input or
// when it does not settle.
double IterateKh(double kH0, double D, double E, double I, int si);
// β = (kH·D/(4EI))^(1/4) in 1/m; kH in kN/m3 (si ≠ 0) or kgf/cm3.
double CalcBeta(double kH, double D, double E, double I, int si);

// B becomes A × B.
void MultiplyMatrix5(const double A[5][5], double B[5][5]);

// The larger (smaller) value; the first argument on ties.
double MaxDouble(double a, double b);
double MinDouble(double a, double b);

void SwapShort(short* a, short* b);
void SwapInt(int* a, int* b);
void SwapDouble(double* a, double* b);   // bit for bit, no floating-point load
// Exchanges two NUL-terminated texts of at most 51 bytes; longer texts are cut at a CP932
// character boundary so that neither buffer is overrun beyond its 52 bytes.
void SwapNameBuffer(char* a, char* b);
// Exchanges two fixed text fields whole, NUL or not (the form for record fields such as the
// 11-byte case names, whose content a damaged file may leave unterminated).
template <std::size_t N>
void SwapNameField(char (&a)[N], char (&b)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        const char t = a[i];
        a[i] = b[i];
        b[i] = t;
    }
}
void SwapCString(std::string* a, std::string* b);

} // namespace zeko
