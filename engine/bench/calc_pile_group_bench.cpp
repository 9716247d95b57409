// Time of the whole stability calculation (CalcPileGroup: cases, springs of every group and
// direction, analysis of every case and pile), for the largest design the tables allow and for
// a typical one. Build and run without sanitizers, in Release:
//   cmake -S /work/main -B /work/main/build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEKO_GUI=OFF
//   -DZEKO_BENCH=ON cmake --build /work/main/build-bench --target engine_bench &&
//   /work/main/build-bench/engine/engine_bench
#include "engine/tests/bench_designs.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace zeko;
using namespace zeko::test;

namespace {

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

void BM_LargestDifferentLengthDesign(benchmark::State& state) {
    Run(state, LargestDesign);
}
void BM_TypicalSingleLengthDesign(benchmark::State& state) {
    Run(state, TypicalDesign);
}

} // namespace

BENCHMARK(BM_LargestDifferentLengthDesign)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypicalSingleLengthDesign)->Unit(benchmark::kMillisecond);
