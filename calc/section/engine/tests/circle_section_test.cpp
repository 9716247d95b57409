// The circular and annular section routines against an independent form: the closed forms of
// the wholly compressed and wholly pulled sections, and for the cracked paths a plain numerical
// integration of the stress field they report (concrete strips above the neutral axis, the bar
// ring as many small bars) back to N and M. Also the stop rules and steps of the
// resisting-moment iterations, and the bar layout on a circle.
#include "calc/section/engine/circle_section.hpp"

#include "engine/section_props.hpp"
#include "record/vocabulary.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace zeko;

namespace {

struct Section {
    double R, ri, rs, n, As;
};

struct Integrated {
    double N, M;
};

// N and M of the stress field σ(y) = σc·(y − d)/(R − d) (compression positive), d = R·cos φ:
// concrete of the ring ri..R above d only, the bars on rs in tension and compression.
Integrated Integrate(const Section& s, double sigmaC, double phi) {
    const double d = s.R * std::cos(phi);
    const double slope = sigmaC / (s.R - d);
    Integrated out{0.0, 0.0};
    const int strips = 400000;
    const double lo = std::max(d, -s.R);
    const double h = (s.R - lo) / strips;
    for (int i = 0; i < strips; ++i) {
        const double y = lo + (i + 0.5) * h;
        double w = 2.0 * std::sqrt(std::max(s.R * s.R - y * y, 0.0));
        if (std::fabs(y) < s.ri)
            w -= 2.0 * std::sqrt(s.ri * s.ri - y * y);
        const double f = slope * (y - d) * w * h;
        out.N += f;
        out.M += f * y;
    }
    const int bars = 7200;
    for (int i = 0; i < bars; ++i) {
        const double y = s.rs * std::cos(2.0 * kPi * (i + 0.5) / bars);
        const double f = s.n * slope * (y - d) * s.As / bars;
        out.N += f;
        out.M += f * y;
    }
    return out;
}

void ExpectRelative(double actual, double expected, double tolerance, const char* what) {
    EXPECT_NEAR(actual / expected, 1.0, tolerance) << what << ": " << actual << " against " << expected;
}

// Cracked sections (kgf, cm): the neutral axis within the hollow, below it, a pull, pure
// bending, and a pull whose moment about the opposite face is zero.
struct CrackedCase {
    const char* why;
    Section s;
    double M, N;
};

const CrackedCase kAnnularCases[] = {
    {"axis crosses the hollow", {30.0, 21.0, 25.5, 15.0, 12.0}, 3.0e6, 60000.0},
    {"axis below the hollow, above the farthest bar", {30.0, 21.0, 25.5, 15.0, 12.0}, 1.65e6, 120000.0},
    {"axis below the hollow, thin wall", {40.0, 33.0, 36.0, 15.0, 20.0}, 3.0e6, 160000.0},
    {"pull with bending", {30.0, 21.0, 25.5, 15.0, 12.0}, 1.0e6, -20000.0},
    {"pure bending", {30.0, 21.0, 25.5, 15.0, 12.0}, 1.5e6, 0.0},
    {"pull whose moment about the far face is zero", {30.0, 21.0, 25.5, 15.0, 12.0}, 600000.0, -20000.0},
};

TEST(AnnularSection, CrackedPathsBalanceTheForces) {
    for (const CrackedCase& c : kAnnularCases) {
        SCOPED_TRACE(c.why);
        CircleStressResult r{};
        double sc = 0.0, ss = 0.0, shear = 0.0, tau = 0.0;
        AnnularSectionStress(c.s.ri, c.s.R, c.s.rs, c.s.n, c.M, c.N, 0.0, c.s.As, &sc, &ss, &shear, &tau, &r,
                             2);
        ASSERT_GT(r.m_dAxisAngle, 0.0);
        ASSERT_LT(r.m_dAxisAngle, kPi);
        const Integrated f = Integrate(c.s, sc, r.m_dAxisAngle);
        const double scale = std::fabs(c.M) + std::fabs(c.N) * c.s.R;
        EXPECT_NEAR((f.M + f.N * c.s.R) / scale, (c.M + c.N * c.s.R) / scale, 1e-4);
        EXPECT_NEAR(f.N * c.s.R / scale, c.N * c.s.R / scale, 1e-3);
        EXPECT_NEAR(f.M / scale, c.M / scale, 1e-3);
        // The steel stress is the farthest bar's, tension positive.
        const double d = c.s.R * std::cos(r.m_dAxisAngle);
        ExpectRelative(ss, c.s.n * sc * (c.s.rs + d) / (c.s.R - d), 1e-9, "σs");
        EXPECT_GT(ss, 0.0);
    }
}

const CrackedCase kSolidCases[] = {
    {"moderate eccentricity", {50.0, 0.0, 40.0, 15.0, 100.0}, 1.2e7, 150000.0},
    {"large eccentricity", {50.0, 0.0, 40.0, 15.0, 100.0}, 2.0e7, 50000.0},
    {"pull with bending", {50.0, 0.0, 40.0, 15.0, 100.0}, 1.0e7, -50000.0},
    {"pure bending (golden-section path)", {50.0, 0.0, 40.0, 15.0, 100.0}, 1.0e7, 0.0},
    {"pull whose moment about the far face is zero", {50.0, 0.0, 40.0, 15.0, 100.0}, 2.5e6, -50000.0},
};

TEST(CircularSection, CrackedPathsBalanceTheForces) {
    for (const CrackedCase& c : kSolidCases) {
        SCOPED_TRACE(c.why);
        CircleStressResult r{};
        CircularSectionStress(c.s.R, c.s.n, c.s.rs, 10.0, c.M, c.N, 0.0, 1, 1, c.s.As, 0.0, &r);
        ASSERT_GT(r.m_dAxisAngle, 0.0);
        ASSERT_LT(r.m_dAxisAngle, kPi);
        const Integrated f = Integrate(c.s, r.m_dSigmaC, r.m_dAxisAngle);
        const double scale = std::fabs(c.M) + std::fabs(c.N) * c.s.R;
        EXPECT_NEAR((f.M + f.N * c.s.R) / scale, (c.M + c.N * c.s.R) / scale, 1e-4);
        EXPECT_NEAR(f.N * c.s.R / scale, c.N * c.s.R / scale, 1e-3);
        EXPECT_NEAR(f.M / scale, c.M / scale, 1e-3);
        const double d = c.s.R * std::cos(r.m_dAxisAngle);
        ExpectRelative(r.m_dSigmaS, c.s.n * r.m_dSigmaC * (c.s.rs + d) / (c.s.R - d), 1e-6, "σs");
    }
}

TEST(CircularSection, PureBendingTakesTheGoldenSectionPath) {
    CircleStressResult r{};
    CircularSectionStress(50.0, 15.0, 40.0, 10.0, 1.0e7, 0.0, 0.0, 2, 1, 100.0, 3.0, &r);
    EXPECT_EQ(r.m_dEcc, 100000.0);
    EXPECT_EQ(r.m_dEccRatio, 100000.0);
    EXPECT_EQ(r.m_dMomentSum, 1.0e7);
    // No axial force: the shear factor stays 1.
    EXPECT_EQ(r.m_dShearN, 1.0);
    EXPECT_EQ(r.m_dTauAllowN, 3.0);
}

TEST(CircularSection, ClosedFormsOfTheWholeSection) {
    const double R = 50.0, n = 15.0, rs = 40.0, As = 100.0;
    {
        SCOPED_TRACE("whole section compressed");
        const double N = 500000.0, M = 1.0e6;
        CircleStressResult r{};
        CircularSectionStress(R, n, rs, 10.0, M, N, 0.0, 1, 1, As, 0.0, &r);
        const double Ai = kPi * R * R + n * As;
        const double Ii = kPi * std::pow(R, 4) / 4.0 + n * As * rs * rs / 2.0;
        EXPECT_EQ(r.m_dAxisAngle, kPi);
        EXPECT_NEAR(r.m_dSigmaC, N / Ai + M * R / Ii, 1e-9);
        // The farthest bar, compressed: negative.
        EXPECT_NEAR(r.m_dSigmaS, -n * (N / Ai - M * rs / Ii), 1e-9);
        EXPECT_NEAR(r.m_dCoefC, R * R * R * r.m_dSigmaC / (M + N * R), 1e-12);
    }
    {
        SCOPED_TRACE("whole section pulled");
        const double N = -200000.0, M = 1.0e6;
        CircleStressResult r{};
        CircularSectionStress(R, n, rs, 10.0, M, N, 0.0, 2, 1, As, 0.0, &r);
        EXPECT_EQ(r.m_dAxisAngle, 0.0);
        EXPECT_EQ(r.m_dSigmaC, 0.0);
        EXPECT_NEAR(r.m_dSigmaS, -N / As + M * rs / (As * rs * rs / 2.0), 1e-9);
        EXPECT_EQ(r.m_dShearN, 1.0); // a pull never raises the allowable shear
    }
    {
        SCOPED_TRACE("annulus compressed");
        const double ri = 21.0, Ra = 30.0, rsa = 25.5, Asa = 12.0, N = 100000.0, M = 2.0e5;
        CircleStressResult r{};
        double sc, ss, shear = -1.0, tau;
        AnnularSectionStress(ri, Ra, rsa, n, -M, N, 1000.0, Asa, &sc, &ss, &shear, &tau, &r, 2);
        const double Ai = kPi * (Ra * Ra - ri * ri) + n * Asa;
        const double Ii = kPi / 4.0 * (std::pow(Ra, 4) - std::pow(ri, 4)) + n * Asa * rsa * rsa / 2.0;
        EXPECT_NEAR(sc, N / Ai + M * Ra / Ii, 1e-9);
        EXPECT_EQ(ss, 0.0);
        EXPECT_EQ(r.m_dAxisAngle, std::acos(-rsa / Ra));
        EXPECT_EQ(r.m_dShearN, 0.0);
        EXPECT_EQ(shear, -1.0); // the uncracked paths leave the shear output alone
        EXPECT_NEAR(tau, 1000.0 / (kPi * (Ra * Ra - ri * ri)), 1e-12);
        EXPECT_NEAR(r.m_dMomentSum, (M + N * Ra) / 100000.0, 1e-12);
    }
    {
        SCOPED_TRACE("annulus pulled: the steel ring alone, in tension");
        const double ri = 21.0, Ra = 30.0, rsa = 25.5, Asa = 12.0, N = -50000.0, M = 1.0e5;
        CircleStressResult r{};
        double sc, ss, shear, tau;
        AnnularSectionStress(ri, Ra, rsa, n, M, N, 600.0, Asa, &sc, &ss, &shear, &tau, &r, 3);
        const double a = Asa / (4.0 * kPi * rsa);
        const double Zs = kPi / (4.0 * (rsa + a)) * (std::pow(rsa + a, 4) - std::pow(rsa - a, 4));
        EXPECT_EQ(sc, 0.0);
        EXPECT_NEAR(ss, -N / Asa + M / Zs, 1e-9);
        EXPECT_GT(ss, 0.0);
        EXPECT_NEAR(tau, 600.0 / Asa, 1e-12); // any shear area but 2: S / As
    }
}

TEST(AnnularSection, WholeTensionLimitIsTheConcreteEdge) {
    // The steel ring alone carries the pull as long as the concrete's compressed edge would not
    // be compressed: |M|/|N| up to rs²/(2R) (10.8 cm here). 8 cm lies inside that limit.
    const double ri = 21.0, R = 30.0, rs = 25.5, n = 15.0, As = 12.0, N = -50000.0, M = 400000.0;
    const double Is = As * rs * rs / 2.0;
    ASSERT_LT(N / As + M * R / Is, 0.0); // the edge of the ring model is not compressed
    CircleStressResult r{};
    double sc, ss, shear, tau;
    AnnularSectionStress(ri, R, rs, n, M, N, 0.0, As, &sc, &ss, &shear, &tau, &r, 2);
    EXPECT_EQ(r.m_dAxisAngle, 0.0);
    EXPECT_EQ(sc, 0.0);
    EXPECT_GT(ss, -N / As);
}

TEST(CircularSection, AxialForceShearFactor) {
    // cN = 1 + N·(R/4)/|M| (the decompression moment N·Z/A of the circle), at most 2.
    struct Row {
        const char* why;
        int shearMode;
        double M, N, expected;
    } rows[] = {
        {"M = 0 with compression", 2, 0.0, 1000.0, 2.0},
        {"small axial force", 2, 1.0e6, 20000.0, 1.0 + 20000.0 * 12.5 / 1.0e6},
        {"large axial force is cut to 2", 2, 1.0e5, 20000.0, 2.0},
        {"a pull", 2, 1.0e6, -20000.0, 1.0},
        {"switched off", 1, 0.0, 1000.0, 1.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        CircleStressResult r{};
        CircularSectionStress(50.0, 15.0, 40.0, 10.0, row.M, row.N, 0.0, row.shearMode, 1, 100.0, 0.5, &r);
        EXPECT_NEAR(r.m_dShearN, row.expected, 1e-12);
        EXPECT_NEAR(r.m_dTauAllowN, 0.5 * row.expected, 1e-12);
    }
}

TEST(ResistingMoment, StepsAndStopRules) {
    const struct {
        int evaluations;
        double factor;
    } steps[] = {{1, 0.8},  {10, 0.8}, {11, 0.6}, {15, 0.6}, {16, 0.4},
                 {25, 0.4}, {26, 0.2}, {35, 0.2}, {36, 0.1}, {100, 0.1}};
    for (const auto& s : steps)
        EXPECT_EQ(ResistingMomentRelaxation(s.evaluations), s.factor) << s.evaluations;

    const struct {
        double rc, rs;
        bool stops;
    } stops[] = {
        {0.5, 0.9995, true}, // the steel just below its allowable
        {0.5, 0.999, false}, // 0.999 itself is not past the mark
        {0.9985, 0.2, true}, {0.998, 0.2, false}, {1.0001, 0.9995, false}, // over the allowable
        {0.999, -3.0, true}, // compressed bars with the concrete at its allowable
    };
    for (const auto& s : stops)
        EXPECT_EQ(ResistingMomentReached(s.rc, s.rs), s.stops) << s.rc << " " << s.rs;
}

TEST(ResistingMoment, SolidSectionUnderALargeAxialForce) {
    // The section stays uncracked with its bars compressed at the resisting moment: the
    // concrete governs. The trials approach from above, so σc ends within the convergence
    // tolerance (1e-6) of its allowable.
    const double R = 50.0, n = 15.0, rs = 40.0, As = 100.0, sigmaCa = 80.0, sigmaSa = 1800.0;
    const double N = 400.0; // tf
    CircleStressResult r{};
    double Mr = 0.0;
    ASSERT_EQ(CircularSectionResistingMoment(R, n, rs, &Mr, N, As, sigmaCa, sigmaSa, 0.0, &r), 0);
    EXPECT_EQ(r.m_dAxisAngle, kPi);
    CircularSectionStress(R, n, rs, 0.0, Mr * 100000.0, N * 1000.0, 0.0, 1, 1, As, 0.0, &r);
    EXPECT_GE(r.m_dSigmaC / sigmaCa, 0.998);
    EXPECT_LE(r.m_dSigmaC / sigmaCa, 1.0 + 2e-6);
    EXPECT_LT(r.m_dSigmaS, 0.0);
}

TEST(ResistingMoment, SolidSectionInBending) {
    const double R = 50.0, n = 15.0, rs = 40.0, As = 100.0, sigmaCa = 80.0, sigmaSa = 1800.0;
    CircleStressResult r{};
    double Mr = 0.0;
    ASSERT_EQ(CircularSectionResistingMoment(R, n, rs, &Mr, 0.0, As, sigmaCa, sigmaSa, 0.0, &r), 0);
    CircularSectionStress(R, n, rs, 0.0, Mr * 100000.0, 0.0, 0.0, 1, 1, As, 0.0, &r);
    const double rc = r.m_dSigmaC / sigmaCa, rsr = r.m_dSigmaS / sigmaSa;
    EXPECT_LE(std::max(rc, rsr), 1.0 + 1e-6);
    EXPECT_GE(std::max(rc, rsr), 0.998);
}

TEST(ResistingMoment, AnnulusReachesTheGoverningAllowable) {
    const double ri = 21.0, R = 30.0, rs = 25.5, n = 15.0, As = 12.0, sigmaCa = 400.0, sigmaSa = 3000.0;
    CircleStressResult r{};
    double Mr = 0.0, shear = 0.0, tau = 0.0;
    ASSERT_EQ(
        AnnularSectionResistingMoment(ri, R, rs, n, &Mr, 20.0, As, sigmaCa, sigmaSa, &shear, &tau, &r, 3), 0);
    double sc, ss;
    AnnularSectionStress(ri, R, rs, n, Mr * 100000.0, 20000.0, 0.0, As, &sc, &ss, &shear, &tau, &r, 3);
    const double governing = std::max(sc / sigmaCa, ss / sigmaSa);
    EXPECT_LE(governing, 1.0 + 1e-6);
    EXPECT_GE(governing, 0.998);
}

TEST(ResistingMoment, CompressedRingResistsNothing) {
    // A ring whose bars stay compressed at every trial ends with result 1 (kept on the safe side).
    CircleStressResult r{};
    double Mr = -1.0, shear = 0.0, tau = 0.0;
    EXPECT_EQ(AnnularSectionResistingMoment(21.0, 30.0, 25.5, 15.0, &Mr, 2000.0, 12.0, 400.0, 3000.0, &shear,
                                            &tau, &r, 3),
              1);
    EXPECT_EQ(Mr, 100.0); // the first trial, 1e7 kgf·cm
}

TEST(ArrangeBarsOnCircle, OneAndTwoLayers) {
    double p1 = 15.0, p2 = 20.0, pitch = 0.0, area = 0.0, centroid = 0.0;
    int count = 0;
    ArrangeBarsOnCircle(50.0, 10.0, 1, 0.0, 25, 0, &p1, &p2, &pitch, &area, &count, &centroid);
    const int n1 = static_cast<int>(std::ceil(2.0 * kPi * 40.0 / 15.0)); // 17
    EXPECT_EQ(count, n1);
    EXPECT_NEAR(p1, 2.0 * kPi * 40.0 / n1, 1e-12);
    EXPECT_EQ(pitch, p1);
    EXPECT_NEAR(area, n1 * 5.067, 1e-12);
    EXPECT_EQ(centroid, 40.0);

    p1 = 15.0;
    p2 = 20.0;
    ArrangeBarsOnCircle(50.0, 10.0, 2, 8.0, 25, 19, &p1, &p2, &pitch, &area, &count, &centroid);
    const int n2 = static_cast<int>(std::ceil(2.0 * kPi * 32.0 / 20.0)); // 11
    const double a1 = n1 * 5.067, a2 = n2 * 2.865;
    EXPECT_EQ(count, n1 + n2);
    EXPECT_NEAR(p2, 2.0 * kPi * 32.0 / n2, 1e-12);
    EXPECT_EQ(pitch, std::min(p1, p2));
    EXPECT_NEAR(area, a1 + a2, 1e-12);
    EXPECT_NEAR(centroid, 50.0 - (10.0 * a1 + 18.0 * a2) / (a1 + a2), 1e-12);
}

} // namespace
