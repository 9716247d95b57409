// The M1/2 position of a pile in a load case: the deepest depth where the bending moment falls
// to half its largest magnitude. The tabulated moments are smoothed by parabolas through three
// neighbouring points and sampled eight times per interval; each change of side of the half
// value starts a search along the pile with the engine's own pile-body analysis.
#include "calc/stress/ouryoku_calc.hpp"
#include "calc/stability/ground_forces.hpp"

#include "calc/section/engine/current_pile_guard.hpp"

#include <cmath>

namespace zeko {

namespace {

constexpr int kMaxEvaluations = 1001;
constexpr double kMomentTolerance = 0.001;

int SideOf(double v) {
    return v > 0.0 ? 1 : (v < 0.0 ? -1 : 0);
}

struct Parabola {
    double a = 0.0, b = 0.0, c = 0.0;
    double At(double x) const { return a * x * x + b * x + c; }
};

Parabola Through(const double* x, const double* m, int i) {
    Parabola p;
    FitParabola(x[i], x[i + 1], x[i + 2], m[i], m[i + 1], m[i + 2], &p.a, &p.b, &p.c);
    return p;
}

} // namespace

void COuryokuCalc::FindHalfMomentPosition(double Mmax, double L, double h, int kHSet) {
    const double target = std::fabs(Mmax / 2.0);
    const double step = L + h > 30.0 ? 1.0 : 0.5;
    const int n = m_nRows < kMaxForceRows ? m_nRows : kMaxForceRows;
    m_nHalfPoints = 0;
    // Three points make the smallest parabola: a shorter table has no curve to search.
    if (n < 3)
        return;
    double x[kMaxForceRows];
    for (int i = 0; i < n; ++i)
        x[i] = h + m_aRowDepth[i];

    const int passes = m_nHeadMode == 2 ? 1 : 2;
    for (int pass = 0; pass < passes; ++pass) {
        const double* m = m_nHeadMode == 2 || pass == 1 ? m_aMomentB : m_aMomentA;
        float* curveM = m_afHalfMoment[pass];
        float* curveX = m_afHalfDepth[pass];
        int count = 0;
        auto keep = [&](double moment, double depth) {
            if (count < StressResult::kMaxHalfPoints) {
                curveM[count] = static_cast<float>(moment);
                curveX[count] = static_cast<float>(depth);
                ++count;
            }
        };
        keep(0.0, 0.0);
        keep(m[0], 0.0);
        int side = SideOf(std::fabs(m[0]) - target);

        for (int i = 0; i + 1 < n; ++i) {
            Parabola p1, p2;
            bool mean = false;
            if (i == 0) {
                p1 = Through(x, m, 0);
            } else if (i == n - 2) {
                p1 = Through(x, m, n - 3);
            } else {
                p1 = Through(x, m, i - 1);
                p2 = Through(x, m, i);
                mean = true;
            }
            const float start = static_cast<float>(x[i]);
            const float end = static_cast<float>(x[i + 1]);
            const float dx = (end - start) / 8.0f;
            if (!(dx > 0.0f))
                continue;
            for (float xs = start; xs <= end; xs += dx) {
                const double M =
                    mean ? ((p1.b + p2.b) * xs + (p1.a + p2.a) * xs * xs + p1.c + p2.c) / 2.0 : p1.At(xs);
                keep(M, xs);
                const int s = SideOf(std::fabs(M) - target);
                if (s != side) {
                    FindMomentCrossingDepth(x[i] - h, step, side, kHSet, target, pass);
                    side = s;
                }
            }
        }
        m_nHalfPoints = count;
    }
}

double COuryokuCalc::FindMomentCrossingDepth(double start, double step, int /*sideUnused*/, int kHSet,
                                             double target, int pass) {
    CDesignRecord* r = m_pRecord;
    if (m_pCell == nullptr || kHSet < 0 || kHSet > 2)
        return m_dHalfDepth;
    CurrentPileGuard guard(*this, m_bCellDifferent, m_nCellGroup);

    // Loads on the projecting part of a calculated case move the head as they did in the
    // tabulation the search refines.
    m_bBodyLoad = 0;
    double loads[2] = {0.0, 0.0};
    if (r->m_nAnteiDone != 0 && !m_bCellDifferent && m_nCase >= 0 && m_nCase < kManualCase &&
        r->m_aCasePileLoad[m_nCase] != 0 && r->m_dProjection > 0.0) {
        m_bBodyLoad = 1;
        m_BodyLoad = r->m_aPileLoads[m_nCase];
        const int direction = CaseDirection();
        double H = 0.0, M = 0.0, Hh = 0.0;
        // A step the engine refuses ends the refinement: the depth keeps what the tabulation gave.
        if (SolvePileHead(static_cast<short>(+r->m_aCaseEntry[m_nCase]), direction - 1, m_dEI, loads, &H, &M,
                          &Hh) != 0)
            return m_dHalfDepth;
    }

    const double* c = m_pCell->d;
    const double Hf = c[1], Mf = c[2], Hh = c[5];
    double a = start;
    double delta = step / 2.0;
    for (int k = 1; k <= kMaxEvaluations; ++k) {
        double out[4];
        double M;
        if (m_nHeadMode == 2) {
            if (AnalysePileBody(m_dEI, Hh, 0.0, kHSet, loads, a, out) != 0)
                return m_dHalfDepth;
            M = out[2];
        } else {
            if (AnalysePileBody(m_dEI, Hf, Mf, kHSet, loads, a, out) != 0)
                return m_dHalfDepth;
            const double fixed = out[2];
            if (AnalysePileBody(m_dEI, m_nHeadMode == 3 ? Hh : Hf, 0.0, kHSet, loads, a, out) != 0)
                return m_dHalfDepth;
            M = pass == 1 ? out[2] : fixed;
        }
        if (std::fabs(target - std::fabs(M)) < kMomentTolerance) {
            if (k <= kMaxEvaluations - 1)
                m_dHalfDepth = MaxDouble(m_dHalfDepth, a + r->m_dProjection);
            break;
        }
        if (std::fabs(M) > target) {
            a += delta;
        } else {
            a -= delta;
            delta /= 2.0;
        }
    }
    if (m_dHalfDepth < -999.0)
        m_dHalfDepth = 0.0;
    return m_dHalfDepth;
}

int COuryokuCalc::IsWithinHalfMomentDepth() {
    auto round = [](double v) { return std::trunc(v * 1000.0 + 0.5) / 1000.0; };
    return round(m_dCheckDepthA) <= round(m_dHalfDepth) ? 1 : 0;
}

} // namespace zeko
