// Member forces of the current case and pile: the largest body moments of both pile-head
// force sets, the M1/2 depth (the deepest depth where the moment reaches half the largest),
// the tabulation from the head to the tip, the forces at one depth, and the force sets at the
// check positions. Set A is the fixed-head set (head moment c[2]), set B the hinged one.
#include "calc/section/engine/danmen_calc.hpp"

#include "calc/section/engine/current_pile_guard.hpp"

#include <cmath>
#include <cstdio>

namespace zeko {

namespace {

// The M1/2 walk takes a few hundred points on any real pile; this only bounds a damaged one.
constexpr int kMaxHalfSearchPoints = 100000;

// Both lengths must be entered, finite and not negative; otherwise the walk and the table refuse
// the pile.
bool LengthsUsable(double L, double h) {
    return IsEnteredFinite(L) && IsEnteredFinite(h) && L >= 0.0 && h >= 0.0;
}

// The step follows the whole length h + L: h = 1.5 with L = 29 gives 30.5, over 30, so 1.0; with L
// = 28 it gives 29.5, so 0.5.
double Step(double L, double h) {
    return h + L > 30.0 ? 1.0 : 0.5;
}

} // namespace

// Writes the fixed body-forces message and returns false, so callers can return it directly;
// callers clear the message only on entry, so it outlasts their refuse lambdas.
bool CDanmenCalc::RefuseBodyForces() {
    std::snprintf(m_szCalcError, sizeof m_szCalcError, "%s", kBodyForcesFailed);
    return false;
}

// Set A's body maximum goes to c[3] and set B's to c[6], with their depths in the out-parameters.
// Set A uses head shear c[1] and head moment c[2], and set B uses no head moment. In head mode 2
// only set B is analysed, and depthA is not written.
bool CDanmenCalc::RecomputeBodyMaxima(const PileLocation& p, int set, const double loads[2], double* depthA,
                                      double* depthB) {
    double* c = p.cell->d;
    // Both maxima are found before either is stored: a refused one leaves the cell as it was.
    double mA = 0.0, zA = 0.0, mB = 0.0, zB = 0.0;
    if (m_nHeadMode == 2) {
        if (MaxPileBodyMoment(set, m_dEI, c[5], 0.0, loads, &mB, &zB) != 0)
            return RefuseBodyForces();
        // Head mode 2 has no set A, so its maximum and stored Mmax depth are zeroed, in the
        // per-pile table for a pile with its own length, else in the per-row table.
        c[3] = 0.0;
        if (p.differentLength)
            m_dPileMmaxDepth[m_nCase][p.group][p.position] = 0.0;
        else
            m_dRowMmaxDepth[m_nCase][p.position] = 0.0;
        c[6] = mB;
        *depthB = zB;
        return true;
    }
    if (MaxPileBodyMoment(set, m_dEI, c[1], c[2], loads, &mA, &zA) != 0)
        return RefuseBodyForces();
    // Set B takes the fixed set's head shear c[1] in head mode 1, otherwise its own c[5].
    const double H = m_nHeadMode == 1 ? c[1] : c[5];
    if (MaxPileBodyMoment(set, m_dEI, H, 0.0, loads, &mB, &zB) != 0)
        return RefuseBodyForces();
    c[3] = mA;
    *depthA = zA;
    c[6] = mB;
    *depthB = zB;
    return true;
}

// Walks from the tip (z = L) toward the head (z = −h). On a hit it returns to the previous, deeper
// point and divides the step by 10, closing on the deepest crossing until the step is under 0.001.
// A hit at 7.0 with step 0.5 resumes at 7.45 with step 0.05. With no hit the result is −h.
bool CDanmenCalc::FindHalfMomentDepth(double* depthMmaxA, double* depthMmaxB) {
    CaseAttributes a;
    PileLocation p;
    m_szCalcError[0] = '\0';
    auto refuse = [&] {
        *depthMmaxA = *depthMmaxB = kNotEntered;
        m_dHalfMomentDepth = kNotEntered;
        return false;
    };
    if (!ReadCaseAttributes(&a) || !LocatePile(a, &p) || !LengthsUsable(p.L, p.h))
        return refuse();
    CurrentPileGuard guard(*this, p.differentLength, p.group);
    SetStiffness(a);
    double loads[2];
    if (!RestoreSprings(a, p, loads))
        return refuse();
    const int set = a.khSet - 1;
    if (!RecomputeBodyMaxima(p, set, loads, depthMmaxA, depthMmaxB))
        return refuse();

    const double* c = p.cell->d;
    const double hB = m_nHeadMode == 1 ? c[1] : c[5];
    bool failed = false;
    // Set B alone in head mode 2, otherwise the set whose moment is larger in magnitude. The
    // failed flag latches, so the short-circuit skips further analysis, and the walk checks the
    // flag after every call.
    auto moment = [&](double z) {
        double out[4];
        if (m_nHeadMode == 2) {
            failed = failed || AnalysePileBody(m_dEI, c[5], 0.0, set, loads, z, out) != 0;
            return out[2];
        }
        failed = failed || AnalysePileBody(m_dEI, c[1], c[2], set, loads, z, out) != 0;
        const double mA = out[2];
        failed = failed || AnalysePileBody(m_dEI, hB, 0.0, set, loads, z, out) != 0;
        return std::fabs(out[2]) > std::fabs(mA) ? out[2] : mA;
    };

    // If the body maxima and the head moment are all zero, every point hits, and the walk stops at
    // the tip with L.
    double ref = 0.0;
    for (int k : {3, 2, 6})
        if (std::fabs(c[k]) > ref)
            ref = std::fabs(c[k]);
    const double L = p.L;
    const double h = p.h;
    double step = Step(L, h);
    double z = L;
    for (int points = 0; z >= 0.0 && points < kMaxHalfSearchPoints; ++points) {
        const double m = moment(z);
        if (failed) {
            RefuseBodyForces();
            return refuse();
        }
        if (std::fabs(m) >= ref / 2.0) {
            // A hit at the tip ends the search there: below the tip there is no pile.
            if (z >= L) {
                z = L;
                break;
            }
            if (step < 0.001)
                break;
            z += step;
            step *= 0.1;
        }
        // The clamp below lands z exactly on −h, so the head is evaluated once and the walk ends.
        if (z == -h)
            break;
        z -= step;
        if (z < -h)
            z = -h;
    }
    m_dHalfMomentDepth = z;
    return true;
}

// Rows run from −h to L and record the displacement times 1000 and the moment and shear. Set A's
// columns are left unwritten in head mode 2. The last row is clamped to L, and kMaxForceRows can
// end the table early.
bool CDanmenCalc::TabulateForcesAlongPile(double* depthMmaxA, double* depthMmaxB) {
    CaseAttributes a;
    PileLocation p;
    m_nRows = 0;
    m_szCalcError[0] = '\0';
    auto refuse = [&] {
        m_nRows = 0;
        *depthMmaxA = *depthMmaxB = kNotEntered;
        return false;
    };
    if (!ReadCaseAttributes(&a) || !LocatePile(a, &p) || !LengthsUsable(p.L, p.h))
        return refuse();
    CurrentPileGuard guard(*this, p.differentLength, p.group);
    SetStiffness(a);
    double loads[2];
    if (!RestoreSprings(a, p, loads))
        return refuse();
    const int set = a.khSet - 1;
    if (!RecomputeBodyMaxima(p, set, loads, depthMmaxA, depthMmaxB))
        return refuse();

    const double* c = p.cell->d;
    const double L = p.L;
    const double h = p.h;
    const double step = Step(L, h);
    const double n = std::trunc(h / step);
    double z = -h;
    double next = -h;
    bool headRow = false;
    // An extra row after the head keeps later rows on multiples of the step: h = 1.2 with step 0.5
    // gives n = 2 and rows −1.2, −1.0, −0.5, 0, 0.5 and so on.
    if (std::fabs(h - n * step) >= 0.001) {
        headRow = true;
        next = -n * step;
    }
    for (;;) {
        const int i = m_nRows;
        m_aRowDepth[i] = z;
        double out[4];
        if (m_nHeadMode == 2) {
            if (AnalysePileBody(m_dEI, c[5], 0.0, set, loads, z, out) != 0) {
                RefuseBodyForces();
                return refuse();
            }
            m_aDispB[i] = out[0] * 1000.0;
            m_aMomentB[i] = out[2];
            m_aShearB[i] = out[3];
        } else {
            if (AnalysePileBody(m_dEI, c[1], c[2], set, loads, z, out) != 0) {
                RefuseBodyForces();
                return refuse();
            }
            m_aDispA[i] = out[0] * 1000.0;
            m_aMomentA[i] = out[2];
            m_aShearA[i] = out[3];
            if (AnalysePileBody(m_dEI, m_nHeadMode == 1 ? c[1] : c[5], 0.0, set, loads, z, out) != 0) {
                RefuseBodyForces();
                return refuse();
            }
            m_aDispB[i] = out[0] * 1000.0;
            m_aMomentB[i] = out[2];
            m_aShearB[i] = out[3];
        }
        ++m_nRows;
        if (z >= L || m_nRows == kMaxForceRows)
            break;
        if (headRow) {
            z = next;
            headRow = false;
        } else {
            z += step;
        }
        if (z > L)
            z = L;
    }
    return true;
}

// There is no SetStiffness call here, so m_dEI is whatever the last call left. The refuse() call
// on entry leaves every output at kNotEntered for the early returns, which write no message of
// their own.
bool CDanmenCalc::ForcesAtDepth(double depth, double* axialA, double* momentA, double* shearA, double* axialB,
                                double* momentB, double* shearB) {
    CaseAttributes a;
    PileLocation p;
    m_szCalcError[0] = '\0';
    auto refuse = [&] {
        *axialA = *momentA = *shearA = *axialB = *momentB = *shearB = kNotEntered;
        return false;
    };
    refuse();
    if (!ReadCaseAttributes(&a) || !LocatePile(a, &p))
        return false;
    CurrentPileGuard guard(*this, p.differentLength, p.group);
    double loads[2];
    if (!RestoreSprings(a, p, loads))
        return false;
    const int set = a.khSet - 1;
    const double* c = p.cell->d;
    double out[4];
    // In head mode 2, the analysis with c[5] is reported through the A outputs with axial force
    // c[4], and the B outputs are zero.
    if (m_nHeadMode == 2) {
        if (AnalysePileBody(m_dEI, c[5], 0.0, set, loads, depth, out) != 0) {
            RefuseBodyForces();
            return refuse();
        }
        *axialA = c[4];
        *momentA = out[2];
        *shearA = out[3];
        *axialB = *momentB = *shearB = 0.0;
        return true;
    }
    double outB[4];
    if (AnalysePileBody(m_dEI, c[1], c[2], set, loads, depth, out) != 0 ||
        AnalysePileBody(m_dEI, m_nHeadMode == 1 ? c[1] : c[5], 0.0, set, loads, depth, outB) != 0) {
        RefuseBodyForces();
        return refuse();
    }
    *axialA = c[0];
    *momentA = out[2];
    *shearA = out[3];
    *axialB = m_nHeadMode == 1 ? c[0] : c[4];
    *momentB = outB[2];
    *shearB = outB[3];
    return true;
}

// A PHC pile takes the zone section when fromRecord is 0. An SC pile takes variant 0 when
// fromRecord is set, otherwise variant 1 for sectionVariant 1 and variant 2 for any other value. A
// refused case sets every force and depth to kNotEntered.
void CDanmenCalc::ComputeCase(int fromRecord, int sectionVariant) {
    switch (m_pRecord->m_nPileKind) {
    case kPileSteelPipe:
        SteelPipeSection();
        break;
    case kPileRc:
    case kPileCastInPlace:
        ConcreteSection();
        m_dSecRadius = 50.0 * m_pRecord->m_dDiameter;
        break;
    case kPilePhc:
        PhcSection(fromRecord == 0 ? 1 : 0);
        break;
    case kPileHSteel:
        HSteelSection();
        break;
    case kPileSc:
        ScSection(fromRecord != 0 ? 0 : (sectionVariant == 1 ? 1 : 2));
        break;
    case kPileSoilCement:
        SoilCementSection();
        break;
    default:
        break;
    }

    CaseAttributes a;
    PileLocation p;
    if (!ReadCaseAttributes(&a) || !LocatePile(a, &p) || !IsEnteredFinite(p.h)) {
        m_dAxialA = m_dMomentA = m_dShearA = m_dAxialB = m_dMomentB = m_dShearB = kNotEntered;
        m_dCheckDepthA = m_dCheckDepthB = kNotEntered;
        return;
    }
    const double* c = p.cell->d;
    const double h = p.h;
    if (m_nHeadMode == 2) {
        m_dAxialA = c[4];
        m_dMomentA = c[6];
        m_dShearA = 0.0;
        m_dCheckDepthA = m_dMmaxDepthB + h;
        m_dAxialB = m_dMomentB = m_dShearB = 0.0;
        m_dCheckDepthB = kNoCheckDepth;
    } else {
        m_dAxialA = c[0];
        // The head governs when |c[2]| ≥ |c[3]|, checked at depth 0 with the signs flipped.
        // Otherwise the body maximum governs with zero shear, at its depth plus h, so check depths
        // count from the head. For example, c[2] = −120 and c[3] = 80 give 120 at depth 0.
        if (std::fabs(c[2]) >= std::fabs(c[3])) {
            m_dMomentA = -c[2];
            m_dShearA = -c[1];
            m_dCheckDepthA = 0.0;
        } else {
            m_dMomentA = c[3];
            m_dShearA = 0.0;
            m_dCheckDepthA = m_dMmaxDepthA + h;
        }
        m_dAxialB = m_nHeadMode == 1 ? c[0] : c[4];
        m_dMomentB = c[6];
        m_dShearB = 0.0;
        m_dCheckDepthB = m_dMmaxDepthB + h;
    }
    m_dSavedDepthA = m_dCheckDepthA;
    m_dSavedDepthB = m_dCheckDepthB;
    m_dSavedMomentB = m_dMomentB;
    m_dSavedAxialB = m_dAxialB;
    m_dSavedShearB = m_dShearB;
}

} // namespace zeko
