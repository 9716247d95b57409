// Pile-head spring constants K1..K4 and the hinged-head spring of the current pile for the
// three kH sets: 5×5 transfer matrices through the layers with the tip condition, or the
// closed form of a semi-infinite pile with a protrusion. The cumulative matrices and the
// flexibilities stay in the engine for the pile-body forces. Also the head forces that hold a
// pile head against loads on its protruding part.
#include "engine/kui_calc.hpp"

#include <cmath>
#include <iterator>

namespace zeko {

namespace {

// exp(x) overflows a double above about 709.78.
constexpr double kMaxBetaL = 709.0;

bool AllFinite(const double T[5][5]) {
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 5; ++k)
            if (!std::isfinite(T[i][k]))
                return false;
    return true;
}

// The determinant of the two tip rows of the product (fixed: y, θ; hinged: y, M; free: M, S).
// Beyond the range of a double it would make every flexibility a finite value over an infinite
// one, that is 0, and the pile would pass with zero springs.
bool TipDeterminantFinite(const double T[5][5], int tip) {
    const int a = tip == 3 ? 2 : 0;
    const int b = tip == 1 ? 1 : (tip == 2 ? 2 : 3);
    return std::isfinite(T[a][0] * T[b][1] - T[a][1] * T[b][0]);
}

void Copy5(const double from[5][5], double to[5][5]) {
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 5; ++k)
            to[i][k] = from[i][k];
}

} // namespace

void MultiplyMatrix5(const double A[5][5], double B[5][5]) {
    for (int k = 0; k < 5; ++k) {
        double column[5];
        for (int i = 0; i < 5; ++i) {
            double s = 0.0;
            for (int m = 0; m < 5; ++m)
                s += A[i][m] * B[m][k];
            column[i] = s;
        }
        for (int i = 0; i < 5; ++i)
            B[i][k] = column[i];
    }
}

namespace {

// The hyperbolic-trigonometric terms of one segment with soil (β ≠ 0).
struct SegmentTerms {
    double A, B, R, chc;
};

SegmentTerms TermsOf(double x) {
    const double ex = std::exp(x);
    const double emx = 1.0 / ex;
    const double ch = (ex + emx) / 2.0;
    const double sh = (ex - emx) / 2.0;
    const double s = std::sin(x);
    const double c = std::cos(x);
    return {(ch * s + c * sh) / 2.0, s * sh / 2.0, (ch * s - c * sh) / 4.0, ch * c};
}

// Row i of a segment's transfer matrix; the whole matrix and the moment row of the pile-body
// search come from here, so both hold the same numbers to the bit.
void SoilRow(int i, const SegmentTerms& t, double b, double EI, double row[5]) {
    const double A = t.A, B = t.B, R = t.R, chc = t.chc;
    switch (i) {
    case 0:
        row[0] = chc;
        row[1] = -A / b;
        row[2] = -B / (b * b * EI);
        row[3] = -R / (b * b * b * EI);
        break;
    case 1:
        row[0] = 4.0 * R * b;
        row[1] = chc;
        row[2] = A / (b * EI);
        row[3] = B / (b * b * EI);
        break;
    case 2:
        row[0] = 4.0 * B * b * b * EI;
        row[1] = -4.0 * R * b * EI;
        row[2] = chc;
        row[3] = A / b;
        break;
    default:
        row[0] = 4.0 * A * b * b * b * EI;
        row[1] = -4.0 * B * b * b * EI;
        row[2] = -4.0 * R * b;
        row[3] = chc;
        break;
    }
    row[4] = 0.0;
}

// Row i of a soil-free segment (β = 0): a plain beam of length l.
void BeamRow(int i, double l, double EI, double row[5]) {
    for (int k = 0; k < 5; ++k)
        row[k] = i == k ? 1.0 : 0.0;
    if (l != 0.0) {
        if (i == 0) {
            row[1] = -l;
            row[2] = -(l * l) / (2.0 * EI);
            row[3] = -(l * l * l) / (6.0 * EI);
        } else if (i == 1) {
            row[2] = l / EI;
            row[3] = l * l / (2.0 * EI);
        }
    }
    if (i == 2)
        row[3] = l;
}

} // namespace

int CKuiCalcBase::TransferMatrix(double betaL, double beta, double EI, double length, double out[5][5]) {
    const double x = betaL;
    if (beta != 0.0) {
        // NaN fails this test as well, so a damaged input never reaches exp.
        if (!(std::fabs(x) <= kMaxBetaL)) {
            m_nStatus = 1;
            return 1;
        }
        const SegmentTerms t = TermsOf(x);
        for (int i = 0; i < 4; ++i)
            SoilRow(i, t, beta, EI, out[i]);
    } else {
        for (int i = 0; i < 4; ++i)
            BeamRow(i, length, EI, out[i]);
    }
    for (int i = 0; i < 4; ++i)
        out[4][i] = 0.0;
    out[4][4] = 1.0;
    return 0;
}

int CKuiCalcBase::TransferRow(int row, double betaL, double beta, double EI, double length, double out[5]) {
    const double x = betaL;
    if (beta != 0.0) {
        if (!(std::fabs(x) <= kMaxBetaL)) {
            m_nStatus = 1;
            return 1;
        }
        SoilRow(row, TermsOf(x), beta, EI, out);
    } else {
        BeamRow(row, length, EI, out);
    }
    return 0;
}

bool CKuiCalc::IsLongSingleLayerPile() const {
    if (m_pRec->m_nLayers != 1)
        return false;
    for (int j = 0; j < 3; ++j)
        if (!(m_dLayerBetaL[j][0] >= 3.0))
            return false;
    return true;
}

int CKuiCalc::CalcSpringConstants(int direction, double angleDeg) {
    const CDesignRecord* r = m_pRec;
    const int n = r->m_nLayers;
    if (n < 1 || n > 30)
        return kCalcFailed;

    double c = 1.0;
    if (r->m_nRaked != 0 && r->m_nRakedLengthMode == 0)
        c = 1.0 / std::cos(angleDeg * kPi / 180.0);

    const int kind = r->m_nPileKind;
    double I = r->m_dInertia;
    if (kind == kPileHSteel && direction != r->m_nHStrongAxis)
        I = r->m_dInertiaWeak;
    const double EI = r->m_dYoung * I;
    const double D = EffectiveDiameter(kind, r->m_dDiameter, r->m_dColumnDiameter);
    const double h = c * r->m_dProtrusion;
    if (!std::isfinite(c) || !std::isfinite(EI) || !(EI > 0.0) || !std::isfinite(D) || !std::isfinite(h))
        return kCalcFailed;

    const double* kh[3] = {LayerArray1(), LayerArray2(), LayerArray3()};
    const bool si = r->m_nUnitSI != 0;
    m_dLayerDepth[0] = 0.0;
    for (int i = 0; i < n; ++i) {
        const double length = c * r->m_aLayers[i].dThickness;
        if (!std::isfinite(length))
            return kCalcFailed;
        m_dLayerLength[i] = length;
        m_dLayerDepth[i + 1] = m_dLayerDepth[i] + length;
        for (int j = 0; j < 3; ++j) {
            const double beta =
                si ? FourthRoot(kh[j][i] * D / (4.0 * EI)) : FourthRoot(kh[j][i] * 1000.0 * D / (4.0 * EI));
            // A negative or not-entered kH gives NaN here.
            if (!std::isfinite(beta))
                return kCalcFailed;
            m_dLayerBeta[j][i] = beta;
            m_dLayerBetaL[j][i] = length * beta;
        }
    }

    if (IsLongSingleLayerPile())
        return LongPileSpringConstants(EI, h);
    return LayeredPileSpringConstants(EI, h);
}

int CKuiCalc::LayeredPileSpringConstants(double EI, double h) {
    const int n = m_pRec->m_nLayers;
    const int tip = m_pRec->m_nTipCond;
    if (n < 1 || n > 30 || tip < 1 || tip > 3)
        return kCalcFailed;

    for (int j = 0; j < 3; ++j) {
        double T[5][5];
        if (TransferMatrix(m_dLayerBetaL[j][0], m_dLayerBeta[j][0], EI, m_dLayerLength[0], T) != 0)
            return 1;
        Copy5(T, m_dTransfer[j][0]);
        for (int i = 1; i < n; ++i) {
            double Ti[5][5];
            if (TransferMatrix(m_dLayerBetaL[j][i], m_dLayerBeta[j][i], EI, m_dLayerLength[i], Ti) != 0)
                return 1;
            MultiplyMatrix5(Ti, T);
            Copy5(T, m_dTransfer[j][i]);
        }
        // Each layer's βℓ may be small while the product still outgrows a double (from a total
        // βℓ of about 345 the tip determinant overflows): that is the same overflow.
        if (!AllFinite(T) || !TipDeterminantFinite(T, tip)) {
            m_nStatus = 1;
            return 1;
        }

        switch (tip) {
        case 1:
            SpringConstantsFixedTip(j, T);
            break;
        case 2:
            SpringConstantsHingedTip(j, T);
            break;
        default:
            SpringConstantsFreeTip(j, T);
            break;
        }

        const double fHH = m_dGroundFlex[0][j];
        const double fHM = m_dGroundFlex[1][j];
        const double fMH = m_dGroundFlex[2][j];
        const double fMM = m_dGroundFlex[3][j];
        const double dHH = fHH + (fHM + fMH) * h + fMM * (h * h) + h * h * h / (3.0 * EI);
        const double dHM = fHM + fMM * h + h * h / (2.0 * EI);
        const double dMH = fMH + fMM * h + h * h / (2.0 * EI);
        const double dMM = fMM + h / EI;
        m_dHeadFlex[0][j] = dHH;
        m_dHeadFlex[1][j] = dHM;
        m_dHeadFlex[2][j] = dMH;
        m_dHeadFlex[3][j] = dMM;

        const double det = dHH * dMM - dHM * dMH;
        if (det != 0.0) {
            m_dK1[j] = dMM / det;
            m_dK2[j] = dMH / det;
            m_dK3[j] = dHM / det;
            m_dK4[j] = dHH / det;
        } else {
            m_dK1[j] = m_dK2[j] = m_dK3[j] = m_dK4[j] = 0.0;
        }
        m_dKHinge[j] = dHH != 0.0 ? 1.0 / dHH : 0.0;

        const double results[] = {fHH, fHM,      fMH,      fMM,      dHH,      dHM,         dMH,
                                  dMM, m_dK1[j], m_dK2[j], m_dK3[j], m_dK4[j], m_dKHinge[j]};
        for (double v : results) {
            if (!std::isfinite(v)) {
                m_nStatus = 1;
                return 1;
            }
        }
    }
    return 0;
}

void CKuiCalc::StoreTipFlexibilities(int set, const double T[5][5], int a, int b) {
    const double c0 = T[a][0] * T[b][1] - T[a][1] * T[b][0];
    if (c0 != 0.0) {
        m_dGroundFlex[0][set] = (T[b][1] * T[a][3] - T[a][1] * T[b][3]) / c0;
        m_dGroundFlex[1][set] = (T[b][1] * T[a][2] - T[a][1] * T[b][2]) / c0;
        m_dGroundFlex[2][set] = (T[a][0] * T[b][3] - T[b][0] * T[a][3]) / c0;
        m_dGroundFlex[3][set] = (T[a][0] * T[b][2] - T[b][0] * T[a][2]) / c0;
    } else {
        for (int k = 0; k < 4; ++k)
            m_dGroundFlex[k][set] = 0.0;
    }
}

void CKuiCalc::SpringConstantsFixedTip(int set, const double T[5][5]) {
    StoreTipFlexibilities(set, T, 0, 1);
}
void CKuiCalc::SpringConstantsHingedTip(int set, const double T[5][5]) {
    StoreTipFlexibilities(set, T, 0, 2);
}
void CKuiCalc::SpringConstantsFreeTip(int set, const double T[5][5]) {
    StoreTipFlexibilities(set, T, 2, 3);
}

int CKuiCalc::LongPileSpringConstants(double EI, double h) {
    const int status = LayeredPileSpringConstants(EI, h);
    if (status != 0)
        return status;
    for (int j = 0; j < 3; ++j) {
        const double b = m_dLayerBeta[j][0];
        const double bh = 1.0 + b * h;
        const double u = bh * bh * bh;
        const double b3 = b * b * b;
        m_dK1[j] = 12.0 * EI * b3 / (u + 2.0);
        m_dK2[j] = m_dK1[j] * (h + 1.0 / b) / 2.0;
        m_dK3[j] = m_dK2[j];
        m_dK4[j] = 4.0 * EI * b / bh * (u + 0.5) / (u + 2.0);
        m_dKHinge[j] = 3.0 * EI * b3 / (u + 0.5);
        const double results[] = {m_dK1[j], m_dK2[j], m_dK4[j], m_dKHinge[j]};
        for (double v : results) {
            if (!std::isfinite(v)) {
                m_nStatus = 1;
                return 1;
            }
        }
    }
    return 0;
}

int CKuiCalc::SolvePileHead(short caseIndex, int direction, double EI, double disp[2], double* H, double* M,
                            double* Hhinge) {
    (void)direction;
    disp[0] = disp[1] = 0.0;
    *H = *M = *Hhinge = 0.0;
    if (caseIndex < 0 || caseIndex >= static_cast<int>(std::size(m_pRec->m_aCheckCases)))
        return kCalcFailed;
    const int set = m_pRec->m_aCheckCases[caseIndex].m_nKhSet - 1;
    if (set < 0 || set > 2)
        return kCalcFailed;
    // Without bending stiffness the head has no defined displacement.
    if (!(EI != 0.0) || !std::isfinite(EI))
        return 0;

    const double h0 = m_pRec->m_dProtrusion;
    double P = 0.0, Q = 0.0, R = 0.0, S = 0.0;
    ProtrusionLoad(h0, &P, &Q, &R, &S);

    double y = 0.0;
    double theta = 0.0;
    if (IsLongSingleLayerPile()) {
        const double m = P != 0.0 ? Q / P : 0.0;
        const double b = m_dLayerBeta[set][0];
        if (b != 0.0) {
            y = (2.0 * b * b * h0 * m + b * (m + h0) + 1.0) * P / (2.0 * EI * b * b * b) + (h0 * R - S) / EI;
            theta = (2.0 * b * m + 1.0) * P / (2.0 * EI * b * b) + R / EI;
        }
    } else {
        const double fHH = m_dGroundFlex[0][set];
        const double fHM = m_dGroundFlex[1][set];
        const double fMH = m_dGroundFlex[2][set];
        const double fMM = m_dGroundFlex[3][set];
        y = P * (fMH * h0 + fHH) + Q * (fMM * h0 + fHM) + (h0 * R - S) / EI;
        theta = P * fMH + Q * fMM + R / EI;
    }
    disp[0] = y;
    disp[1] = theta;
    *H = m_dK1[set] * y - m_dK2[set] * theta;
    *M = -m_dK3[set] * y + m_dK4[set] * theta;
    *Hhinge = m_dKHinge[set] * y;
    return 0;
}

} // namespace zeko
