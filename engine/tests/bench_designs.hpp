// The designs whose whole calculation the benchmark times and whose results the unchanged-results
// test holds against values captured from the plain algorithm: the largest design the tables
// allow, a typical one, and a raked, layered, liquefying single-length design with a protrusion
// that carries loads on its body.
#pragma once

#include "engine/tests/design_fixture.hpp"

#include <vector>

namespace zeko::test {

inline std::vector<double> Spacing(int n, double pitch) {
    std::vector<double> x(n);
    for (int i = 0; i < n; ++i)
        x[i] = (i - (n - 1) / 2.0) * pitch;
    return x;
}

// Different-length design of 30 pile groups of 30 positions, 30 layers, 50 computed cases,
// rigid and hinged heads.
inline void LargestDesign(Design& d) {
    d->m_nLengthMode = 1;
    d->m_nSlopeDir = 0;
    d->m_nHeadFix = 3;
    d.Liquefying(true);
    std::vector<Design::Layer> layers;
    for (int i = 0; i < 30; ++i)
        layers.push_back({1.0, 3000.0 + 400.0 * i, i < 3 ? 0.0 : 1.0});
    d.Ground(layers);
    for (int g = 0; g < 30; ++g)
        d.Group(g, 24.0 + 0.2 * g, 0.0, 500000.0 + 5000.0 * g);
    d.Rows(0, Spacing(30, 2.5), std::vector<int>(30, 1));
    d.Rows(1, Spacing(30, 2.5), std::vector<int>(30, 1));
    // 20 normal cases and 15 level-1 cases, each computed with and without liquefaction.
    for (int i = 0; i < 20; ++i)
        d.AddCase(1 + i % 2, 1, 200000.0, 5000.0 + 100.0 * i, 20000.0, 1);
    for (int i = 0; i < 15; ++i)
        d.AddCase(1 + i % 2, 2, 180000.0, 30000.0 + 100.0 * i, -50000.0, 2);
}

// Single-length design: 4 × 3 vertical piles, 6 layers, 6 cases of which one splits.
inline void TypicalDesign(Design& d) {
    d.Liquefying(true);
    d.Ground({{2.0, 2800.0, 0.0},
              {3.0, 5600.0, 0.5},
              {4.0, 8400.0, 1.0},
              {5.0, 14000.0, 1.0},
              {6.0, 28000.0, 1.0},
              {10.0, 56000.0, 1.0}});
    for (int g = 0; g < 30; ++g)
        d.Group(g, 28.0, 0.0, kPileKv);
    d.Rows(0, Spacing(4, 2.5), {3, 3, 3, 3});
    d.Rows(1, Spacing(3, 2.5), {4, 4, 4});
    d.AddCase(1, 1, 12000.0, 1500.0, 4000.0, 1);
    d.AddCase(1, 2, 11000.0, 3500.0, -8000.0, 2);
    d.AddCase(1, 8, 10000.0, 0.0, 1000.0, 1);
    d.AddCase(2, 1, 12000.0, 1200.0, 3000.0, 1);
    d.AddCase(2, 3, 11500.0, 1800.0, 2500.0, 1);
    d.AddCase(2, 9, 11000.0, 2500.0, -5000.0, 2);
}

// Single-length: raked outer rows, layered ground whose top liquefies, a 1.5 m protrusion with a
// load on its body in two cases, rigid and hinged heads.
inline void RakedProtrudingDesign(Design& d) {
    d->m_nHeadFix = 3;
    d->m_nRaked = 1;
    d->m_aAngle2Axis[0] = 10.0;
    d.Liquefying(true);
    d.Ground({{3.0, 2800.0, 0.0}, {4.0, 8400.0, 0.5}, {6.0, 14000.0, 1.0}, {12.0, 28000.0, 1.0}});
    for (int g = 0; g < 30; ++g)
        d.Group(g, 25.0, 1.5, kPileKv);
    d.Rows(0, {-3.75, -1.25, 1.25, 3.75}, {3, 3, 3, 3}, {-10.0, 0.0, 0.0, 10.0});
    d.Rows(1, {-2.5, 0.0, 2.5}, {4, 4, 4});
    d.AddCase(1, 1, 12000.0, 1500.0, 4000.0, 1);
    d.AddCase(1, 2, 11000.0, 3500.0, -8000.0, 2);
    d.AddCase(2, 1, 12000.0, 1200.0, 3000.0, 1);
    d.AddCase(2, 3, 11500.0, 2800.0, -2500.0, 2);
    for (int c : {0, 1}) {
        d->m_nCaseBodyLoad[c] = 1;
        PileLoadEntry& load = d->m_aPileLoads[c];
        load.nCount = 1;
        load.adH[0][0] = 0.0;
        load.adH[0][1] = 1.5;
        load.adP[0][0] = 10.0;
        load.adP[0][1] = 30.0;
    }
}

// The designs whose results the unchanged-results test holds against data/, with their files
// (written by make_results_fixture).
struct FixtureDesign {
    const char* file;
    void (*make)(Design&);
};
inline constexpr FixtureDesign kFixtureDesigns[] = {
    {"largest_design.results.gz", LargestDesign},
    {"raked_protruding_design.results.gz", RakedProtrudingDesign}};

} // namespace zeko::test
