// The footing on its pile group as a rigid body with δx, δy and α: the symmetric 3×3 stiffness
// summed over the pile rows, its solution for V, H, M by Cramer's rule, the forces at the head
// of one pile of each row, and the table of coefficients for the stability report.
#include "engine/group_rows.hpp"

#include <cmath>
#include <initializer_list>

namespace zeko {

namespace {

// Size of the engine's 30-entry row arrays; every row count here is checked or clamped against it.
constexpr int kRows = 30;

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

void Clear(double* values, int n) {
    for (int i = 0; i < n; ++i)
        values[i] = 0.0;
}

// The single-length rows of direction d from the record's row tables; the row count, or
// kCalcFailed when the record's count is outside its table.
int FillRecordRows(CKuiCalc& e, int d) {
    const CDesignRecord* r = e.m_pRec;
    const int n = d == 0 ? r->m_nRowsAxis : r->m_nRowsPerp;
    if (n < 0 || n > kRows)
        return kCalcFailed;
    const bool raked = r->m_nRaked != 0;
    for (int i = 0; i < n; ++i) {
        const PileRow& row = d == 0 ? r->m_aRowsAxis[i] : r->m_aRowsPerp[i];
        e.m_dRowX[i] = row.dDistance;
        e.m_dRowPiles[i] = row.nPiles;
        // Angles are stored in degrees per row and direction; a design without raking gets every
        // row vertical (0 rad).
        e.m_dRowAngle[i] = raked ? r->m_aRowAngles[i][d] * kPi / 180.0 : 0.0;
    }
    return n;
}

} // namespace

// Sums, for each row, N times that row's pile springs turned by its angle. The cos and sin it
// stores per row are read back by SolveGroupStiffness, so assembly has to run first over the same
// row arrays.
int CKuiCalc::AssembleGroupStiffness(int rows, double K1, double K2, double K3, double K4, double addXX,
                                     double addXA, double addAA, double coef[6]) {
    // Clearing first means every failure leaves the six coefficients at zero.
    Clear(coef, 6);
    if (rows < 0 || rows > kRows)
        return kCalcFailed;
    const double Kv = m_pRec->m_dKv;
    double a[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < rows; ++i) {
        const double N = m_dRowPiles[i];
        // Rows without piles add nothing and get no fresh m_dRowCos/m_dRowSin; the solver skips
        // the same rows.
        if (N == 0.0)
            continue;
        const double c = std::cos(m_dRowAngle[i]);
        const double s = std::sin(m_dRowAngle[i]);
        m_dRowCos[i] = c;
        m_dRowSin[i] = s;
        const double x = m_dRowX[i];
        // t is the row's vertical stiffness per pile. For a vertical row (c = 1, s = 0): Axx +=
        // K1·N, Axy += 0, Axα += −K2·N, Ayy += Kv·N, Ayα += Kv·x·N, Aαα += (Kv·x² + K4)·N.
        const double t = Kv * c * c + K1 * s * s;
        a[0] += (K1 * c * c + Kv * s * s) * N;
        a[1] += (Kv - K1) * s * c * N;
        a[2] += ((Kv - K1) * x * s * c - K2 * c) * N;
        a[3] += t * N;
        a[4] += (t * x + K2 * s) * N;
        a[5] += (t * x * x + K4) * N + (K2 + K3) * x * s * N;
    }
    // The front-face terms enter only Axx, Axα and Aαα, never the vertical entries.
    a[0] += addXX;
    a[2] += addXA;
    a[5] += addAA;
    if (!AllFinite({a[0], a[1], a[2], a[3], a[4], a[5]}))
        return kCalcFailed;
    for (int k = 0; k < 6; ++k)
        coef[k] = a[k];
    return 0;
}

int CKuiCalc::SolveGroupStiffness(int rows, double K1, double K2, double K3, double K4, double V, double H,
                                  double M, double addXX, double addXA, double addAA, double* dx, double* dy,
                                  double* alpha, double coef[6]) {
    *dx = *dy = *alpha = 0.0;
    double a[6];
    const int assembled = AssembleGroupStiffness(rows, K1, K2, K3, K4, addXX, addXA, addAA, a);
    if (coef != nullptr)
        for (int k = 0; k < 6; ++k)
            coef[k] = a[k];
    // The clamped count keeps the clearing of the row forces inside the arrays even when rows is
    // out of range and assembly failed.
    const int n = rows < 0 ? 0 : (rows > kRows ? kRows : rows);
    Clear(m_dRowPN, n);
    Clear(m_dRowPH, n);
    Clear(m_dRowM, n);
    if (assembled != 0 || !AllFinite({V, H, M}))
        return kCalcFailed;

    // Determinant of the symmetric matrix [[Axx, Axy, Axα], [Axy, Ayy, Ayα], [Axα, Ayα, Aαα]]. H
    // pairs with δx, V with δy and M with α.
    const double det = a[0] * a[3] * a[5] + 2.0 * a[1] * a[2] * a[4] - a[0] * a[4] * a[4] -
                       a[3] * a[2] * a[2] - a[5] * a[1] * a[1];
    if (!std::isfinite(det))
        return kCalcFailed;
    double ux = 0.0, uy = 0.0, ua = 0.0;
    // With a zero determinant the displacements stay 0, every row force comes out 0, and the call
    // still returns 0.
    if (det != 0.0) {
        ux = (H * (a[3] * a[5] - a[4] * a[4]) + V * (a[2] * a[4] - a[1] * a[5]) +
              M * (a[1] * a[4] - a[2] * a[3])) /
             det;
        uy = (V * (a[0] * a[5] - a[2] * a[2]) + H * (a[2] * a[4] - a[1] * a[5]) +
              M * (a[1] * a[2] - a[0] * a[4])) /
             det;
        ua = (M * (a[0] * a[3] - a[1] * a[1]) + V * (a[1] * a[2] - a[0] * a[4]) +
              H * (a[1] * a[4] - a[2] * a[3])) /
             det;
    }
    // A determinant that is not zero but tiny can still throw the solution out of range.
    if (!AllFinite({ux, uy, ua}))
        return kCalcFailed;

    const double Kv = m_pRec->m_dKv;
    for (int i = 0; i < n; ++i) {
        if (m_dRowPiles[i] == 0.0)
            continue;
        const double c = m_dRowCos[i];
        const double s = m_dRowSin[i];
        // u is the vertical movement at the row's distance x. e is the movement across the pile
        // axis and ux·s + u·c the movement along it. For a vertical pile this gives e = δx and PN
        // = Kv·(α·x + δy).
        const double u = ua * m_dRowX[i] + uy;
        const double e = ux * c - u * s;
        m_dRowPN[i] = Kv * (ux * s + u * c);
        m_dRowPH[i] = K1 * e - K2 * ua;
        m_dRowM[i] = -K3 * e + K4 * ua;
    }
    *dx = ux;
    *dy = uy;
    *alpha = ua;
    return 0;
}

// Each direction refills the row arrays, then writes six coefficients per head condition h and kH
// set s at offset ((d·2 + h)·3 + s)·6. For example, perpendicular, hinged, set 2 starts at 66. A
// failure sets status, but the remaining blocks are still computed.
int CKuiCalc::CalcGroupStiffnessTable(double out[72]) {
    Clear(out, 72);
    const bool multi = m_pRec->m_nLengthMode != 0;
    const int group = m_pRec->m_nCurGroup;
    int status = 0;
    for (int d = 0; d < 2; ++d) {
        const int n = multi ? FillGroupRows(*this, group, d) : FillRecordRows(*this, d);
        if (n < 0) {
            status = kCalcFailed;
            continue;
        }
        for (int s = 0; s < 3; ++s) {
            double* rigid = out + ((d * 2 + 0) * 3 + s) * 6;
            double* hinged = out + ((d * 2 + 1) * 3 + s) * 6;
            if (AssembleGroupStiffness(n, m_dK1[s], m_dK2[s], m_dK3[s], m_dK4[s], 0.0, 0.0, 0.0, rigid) != 0)
                status = kCalcFailed;
            // Hinged heads use only the horizontal spring KHinge, with no moment or coupling
            // springs.
            if (AssembleGroupStiffness(n, m_dKHinge[s], 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, hinged) != 0)
                status = kCalcFailed;
        }
    }
    return status;
}

} // namespace zeko
