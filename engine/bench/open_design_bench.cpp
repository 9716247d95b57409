// Time of opening the largest design that can be saved and opened: single-length, 30 rows in each
// direction, 30 layers, 50 load cases, its stability results and stored section results, read
// through the document with every input-page check, beside the time of reading the file's bytes.
#include "engine/tests/bench_designs.hpp"
#include "input/checks/input_checks.hpp"
#include "platform/headless.hpp"
#include "record/calc_result_store.hpp"
#include "record/design_file.hpp"
#include "record/zeko_doc.hpp"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace zeko;
using namespace zeko::test;

namespace {

// A folder of this process's own, removed when the process ends.
struct BenchFolder {
    // The process id in the folder name keeps concurrent benchmark processes from writing into the
    // same folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zeko_open_bench_" + std::to_string(::getpid()));
    BenchFolder() { std::filesystem::create_directories(dir); }
    // The error_code overload of remove_all keeps a failed removal from throwing out of a
    // destructor at exit.
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

// Written once per process.
const std::string& LargestFile() {
    // The folder is constructed before the path, so it outlives the file for the whole run; if the
    // lambda throws, the next call retries the initialisation.
    static const BenchFolder folder;
    static const std::string path = [] {
        const auto& dir = folder.dir;
        const std::string file = (dir / "largest.KUI6").string();
        Design d;
        d.Ground([] {
            std::vector<Design::Layer> layers;
            // Thirty layers of thickness 1.0, the second value rising by 400 per layer, from 3000
            // to 14600.
            for (int i = 0; i < 30; ++i)
                layers.push_back({1.0, 3000.0 + 400.0 * i, 1.0});
            return layers;
        }());
        d.Rows(0, Spacing(30, 2.5), std::vector<int>(30, 30));
        d.Rows(1, Spacing(30, 2.5), std::vector<int>(30, 30));
        // The first argument alternates between 1 and 2, and the fourth rises by 100 per case,
        // from 50000 to 54900.
        for (int i = 0; i < 50; ++i)
            d.AddCase(1 + i % 2, 1, 2000000.0, 50000.0 + 100.0 * i, 20000.0, 1);
        auto engine = std::make_unique<CKuiCalc>(d.get());
        // The stability results must exist before saving, so a failed calculation aborts the whole
        // setup.
        if (engine->CalcPileGroup(1) != 0)
            throw std::runtime_error(engine->m_szCalcError);
        CalcResultStoreOwner results;
        // Marked saved and filled with 100 empty stress results per group, so the file carries
        // stored section results.
        results->m_bSaved = 1;
        for (int g = 0; g < CCalcResultStore::kGroups; ++g)
            for (int k = 0; k < 100; ++k)
                results->m_aStressResults[g].Add(StressResult{});
        std::array<std::uint8_t, 50> header{};
        FillDesignHeaderTemplate(DesignHeader(header));
        if (SaveDesignFile(file, d.get(), DesignHeader(header), results.Get()) != 1)
            throw std::runtime_error("cannot save the benchmark design");
        return file;
    }();
    return path;
}

void BM_ReadTheLargestFilesBytes(benchmark::State& state) {
    const std::string& path = LargestFile();
    // The buffer is sized once outside the loop, so each iteration times only opening and reading.
    std::vector<char> bytes(std::filesystem::file_size(path));
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_OpenTheLargestDesignWithItsChecks(benchmark::State& state) {
    const std::string& path = LargestFile();
    HeadlessSession ui;
    CZekoDoc doc;
    // Checks are set before the loop, so every timed open runs them.
    doc.SetInputChecks(StandardInputPageChecks());
    for (auto _ : state) {
        // The same document is reopened each iteration; a failure stops the benchmark rather than
        // timing failed opens.
        if (!doc.OnOpenDocument(path)) {
            state.SkipWithError("the design did not open");
            break;
        }
        benchmark::DoNotOptimize(doc.m_rec.get());
    }
}

} // namespace

BENCHMARK(BM_ReadTheLargestFilesBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTheLargestDesignWithItsChecks)->Unit(benchmark::kMillisecond);
