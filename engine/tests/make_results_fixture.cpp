// Writes the results of the benchmark's largest design and of the raked protruding design as
// computed by the engine this program is built with. Run once, on the plain algorithm, to make the
// fixtures the unchanged-results test reads:
//   make_results_fixture engine/tests/data
#include "engine/tests/bench_designs.hpp"
#include "engine/tests/results_fixture.hpp"

#include <cstdio>
#include <memory>
#include <string>

using namespace zeko;
using namespace zeko::test;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_results_fixture FOLDER\n");
        return 2;
    }
    for (const FixtureDesign& d : kFixtureDesigns) {
        Design design;
        d.make(design);
        auto engine = std::make_unique<CKuiCalc>(design.get());
        if (engine->CalcPileGroup(1) != 0) {
            std::fprintf(stderr, "%s: %s\n", d.file, engine->m_szCalcError);
            return 1;
        }
        WriteResults(std::string(argv[1]) + "/" + d.file, CaptureResults(*design.rec, *engine));
    }
    return 0;
}
