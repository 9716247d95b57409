// The engine's arithmetic may be reorganised for speed, but its results may not change: the
// largest legal design and a raked, layered, liquefying design with a loaded protrusion are
// computed and held against what the plain algorithm computed (captured once into data/).
#include "engine/tests/bench_designs.hpp"
#include "engine/tests/results_fixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace zeko;
using namespace zeko::test;

TEST(UnchangedResults, EveryTableAndArrayAsThePlainAlgorithmComputedThem) {
    const struct {
        const char* file;
        void (*make)(Design&);
    } designs[] = {{"largest_design.results.gz", LargestDesign},
                   {"raked_protruding_design.results.gz", RakedProtrudingDesign}};
    for (const auto& d : designs) {
        SCOPED_TRACE(d.file);
        Design design;
        d.make(design);
        auto engine = std::make_unique<CKuiCalc>(design.get());
        ASSERT_EQ(engine->CalcPileGroup(1), 0) << engine->m_szCalcError;
        const auto expected = ReadResults(std::string(ZEKO_TEST_DATA) + "/engine/tests/data/" + d.file);
        EXPECT_EQ(CompareResults(expected, CaptureResults(*design.rec, *engine)), "");
    }
}
