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
    for (const FixtureDesign& d : kFixtureDesigns) {
        SCOPED_TRACE(d.file);
        Design design;
        d.make(design);
        auto engine = std::make_unique<CKuiCalc>(design.get());
        ASSERT_EQ(engine->CalcPileGroup(1), 0) << engine->m_szCalcError;
        const auto expected = ReadResults(std::string(ZEKO_TEST_DATA) + "/engine/tests/data/" + d.file);
        EXPECT_EQ(CompareResults(expected, CaptureResults(*design.rec, *engine)), "");
    }
}

// The moment rows an engine keeps between runs belong to the layer state they were made for: a
// second run of the same design, and a run after the ground changed, give what a fresh engine
// gives.
TEST(UnchangedResults, AnEngineThatRanBeforeGivesWhatAFreshOneGives) {
    for (void (*make)(Design&) : {TypicalDesign, RakedProtrudingDesign}) {
        Design design;
        make(design);
        auto engine = std::make_unique<CKuiCalc>(design.get());
        ASSERT_EQ(engine->CalcPileGroup(1), 0) << engine->m_szCalcError;
        const auto first = CaptureResults(*design.rec, *engine);
        ASSERT_EQ(engine->CalcPileGroup(1), 0) << engine->m_szCalcError;
        EXPECT_EQ(CompareResults(first, CaptureResults(*design.rec, *engine)), "") << "second run";

        for (PileLayerEntry& group : design->m_aPileLayers)
            for (std::size_t i = 0; i < sizeof group.dE0 / sizeof(double); ++i)
                group.dE0[i] = group.dE0[i] * 1.5; // packed: by value, never through a reference
        ASSERT_EQ(engine->CalcPileGroup(1), 0) << engine->m_szCalcError;
        const auto reused = CaptureResults(*design.rec, *engine);
        auto fresh = std::make_unique<CKuiCalc>(design.get());
        ASSERT_EQ(fresh->CalcPileGroup(1), 0) << fresh->m_szCalcError;
        EXPECT_EQ(CompareResults(CaptureResults(*design.rec, *fresh), reused), "")
            << "after the ground changed";
        EXPECT_NE(CompareResults(first, reused), "") << "the change must show in the results";
    }
}
