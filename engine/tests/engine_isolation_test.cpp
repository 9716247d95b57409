// Engines are independent: a result window keeps its engine for the KH edit and the reports
// while other calculations run, so no step of one engine may read what another left behind.
#include "engine/tests/design_fixture.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace zeko;
using namespace zeko::test;

namespace {

// Two designs whose ground differs, so their kH arrays differ in every layer.
void Soft(Design& d) {
    d.Ground({{10.0, 5000.0, 1.0}, {20.0, 8000.0, 1.0}});
}
void Stiff(Design& d) {
    d.Ground({{10.0, 40000.0, 1.0}, {20.0, 60000.0, 1.0}});
}

void Cases(Design& d) {
    d.AddCase(1, 1, 9000.0, 300.0, 1200.0, 1);
    d.AddCase(2, 3, 9000.0, 900.0, 2500.0, 2);
}

struct Springs {
    double k[4][3];
    double kh[6][30];
};

Springs Snap(const CKuiCalc& e) {
    Springs s{};
    for (int set = 0; set < 3; ++set) {
        s.k[0][set] = e.m_dK1[set];
        s.k[1][set] = e.m_dK2[set];
        s.k[2][set] = e.m_dK3[set];
        s.k[3][set] = e.m_dK4[set];
    }
    for (int a = 0; a < 6; ++a)
        std::memcpy(s.kh[a], e.m_apLayerKh[a], sizeof s.kh[a]);
    return s;
}

bool Same(const Springs& a, const Springs& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

TEST(EngineIsolation, InterleavedStepsGiveWhatEachGivesAlone) {
    // Alone.
    Design soloA, soloB;
    Soft(soloA);
    Stiff(soloB);
    auto a0p = std::make_unique<CKuiCalc>(soloA.get()), b0p = std::make_unique<CKuiCalc>(soloB.get());
    CKuiCalc &a0 = *a0p, &b0 = *b0p;
    ASSERT_EQ(a0.SetupSubgradeReaction(0, 0.0, 1, 0), 0);
    ASSERT_EQ(a0.CalcSpringConstants(0, 0.0), 0);
    ASSERT_EQ(b0.SetupSubgradeReaction(0, 0.0, 1, 0), 0);
    ASSERT_EQ(b0.CalcSpringConstants(0, 0.0), 0);
    const Springs wantA = Snap(a0), wantB = Snap(b0);
    ASSERT_FALSE(Same(wantA, wantB)) << "the two designs must differ to show anything";

    // Interleaved: B's subgrade step runs between A's subgrade and spring steps.
    Design da, db;
    Soft(da);
    Stiff(db);
    auto ap = std::make_unique<CKuiCalc>(da.get()), bp = std::make_unique<CKuiCalc>(db.get());
    CKuiCalc &a = *ap, &b = *bp;
    ASSERT_EQ(a.SetupSubgradeReaction(0, 0.0, 1, 0), 0);
    ASSERT_EQ(b.SetupSubgradeReaction(0, 0.0, 1, 0), 0);
    ASSERT_EQ(a.CalcSpringConstants(0, 0.0), 0);
    ASSERT_EQ(b.CalcSpringConstants(0, 0.0), 0);
    EXPECT_TRUE(Same(Snap(a), wantA));
    EXPECT_TRUE(Same(Snap(b), wantB));
}

TEST(EngineIsolation, WholeCalculationsInterleavedWithAKeptEngine) {
    Design soloA, soloB;
    Soft(soloA);
    Stiff(soloB);
    Cases(soloA);
    Cases(soloB);
    auto a0p = std::make_unique<CKuiCalc>(soloA.get());
    CKuiCalc& a0 = *a0p;
    ASSERT_EQ(a0.CalcPileGroup(1), 0);
    const auto wantA = soloA.Snapshot();

    // A's engine is kept (as a result window keeps it) while B computes; then A's group state is
    // restored and A computes again from its own arrays.
    Design da, db;
    Soft(da);
    Stiff(db);
    Cases(da);
    Cases(db);
    auto ap = std::make_unique<CKuiCalc>(da.get());
    CKuiCalc& a = *ap;
    ASSERT_EQ(a.CalcPileGroup(1), 0);
    auto bp = std::make_unique<CKuiCalc>(db.get());
    CKuiCalc& b = *bp;
    ASSERT_EQ(b.CalcPileGroup(1), 0);
    ASSERT_EQ(a.AnalysePileGroup(), 0);
    EXPECT_TRUE(da.Unchanged(wantA));
    EXPECT_EQ(std::memcmp(a.m_dMaxPN, a0.m_dMaxPN, sizeof a.m_dMaxPN), 0);
}
