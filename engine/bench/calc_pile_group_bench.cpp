// Time of the whole stability calculation (CalcPileGroup: cases, springs of every group and
// direction, analysis of every case and pile), for the largest design the tables allow and for
// a typical one. Build and run without sanitizers, in Release:
//   cmake -S /work/main -B /work/main/build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEKO_GUI=OFF -DZEKO_BENCH=ON
//   cmake --build /work/main/build-bench --target engine_bench && /work/main/build-bench/engine/engine_bench
#include "engine/tests/design_fixture.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace zeko;
using namespace zeko::test;

namespace {

std::vector<double> Spacing(int n, double pitch) {
    std::vector<double> x(n);
    for (int i = 0; i < n; ++i)
        x[i] = (i - (n - 1) / 2.0) * pitch;
    return x;
}

// Different-length design of 30 pile groups of 30 positions, 30 layers, 50 computed cases,
// rigid and hinged heads.
void LargestDesign(Design& d) {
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
void TypicalDesign(Design& d) {
    d.Liquefying(true);
    d.Ground({{2.0, 2800.0, 0.0}, {3.0, 5600.0, 0.5}, {4.0, 8400.0, 1.0}, {5.0, 14000.0, 1.0}, {6.0, 28000.0, 1.0},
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

void Run(benchmark::State& state, void (*make)(Design&)) {
    Design d;
    make(d);
    auto engine = std::make_unique<CKuiCalc>(d.get());
    for (auto _ : state) {
        const int result = engine->CalcPileGroup(1);
        if (result != 0) {
            state.SkipWithError(engine->m_szCalcError);
            break;
        }
        benchmark::DoNotOptimize(d->m_aResultGrid[0][0][0].d[0]);
    }
    state.counters["computed cases"] = d->m_nCalcCases;
}

void BM_LargestDifferentLengthDesign(benchmark::State& state) { Run(state, LargestDesign); }
void BM_TypicalSingleLengthDesign(benchmark::State& state) { Run(state, TypicalDesign); }

} // namespace

BENCHMARK(BM_LargestDifferentLengthDesign)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypicalSingleLengthDesign)->Unit(benchmark::kMillisecond);
