// Time of the whole stability report with every output item (what 印刷 writes) and of its PDF
// through the output tool's own loading, layout and PDF writer, for the largest vertical and the
// largest raked design the tables allow (built as engine_bench builds its largest design) and for
// each shipped sample. Each design is calculated once, outside the timing. Build and run without
// sanitizers, in Release, on one core:
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release && ninja -C build-rel report_bench
//   taskset -c 2 build-rel/calc/stability/report_bench
#include "calc/stability/tests/antei_fixture.hpp"
#include "engine/tests/bench_designs.hpp"
#include "record/calc_result_store.hpp"
#include "record/design_file.hpp"
#include "report/output_tool/report_pages.hpp"
#include "report/report_file.hpp"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using namespace zeko;
using namespace zeko::test;

namespace {

namespace fs = std::filesystem;

// The largest design as one pile length: the first vertical row stands for all rows.
void LargestVerticalDesign(Design& d) {
    LargestDesign(d);
    d->m_nLengthMode = 0;
}

// The same with every other row raked by 10° (leaning out on either side) in both directions,
// so that half the rows have pile bodies, tables and figures of their own.
void LargestRakedDesign(Design& d) {
    LargestVerticalDesign(d);
    d->m_nRaked = 1;
    for (int g = 0; g < 30; ++g)
        d->m_aAngle2Axis[g] = 10.0;
    for (int dir = 0; dir < 2; ++dir)
        for (int i = 0; i < 30; ++i)
            d->m_aRowAngles[i][dir] = i % 2 == 0 ? 0.0 : (i < 15 ? -10.0 : 10.0);
}

// The one headless session of the program: each session installs itself as the services every
// dialog and message goes to, so the designs share it.
HeadlessSession& Ui() {
    static HeadlessSession session;
    return session;
}

// A calculated design with its work folder, ready to be reported.
struct Prepared {
    HeadlessSession& ui = Ui();
    std::unique_ptr<CDesignRecord> owned;
    CalcResultStoreOwner results;
    CDesignRecord* rec = nullptr;
    std::unique_ptr<CAntei> antei;
    fs::path folder;
    std::string error;

    fs::path Report() const { return folder / "KUIANTEI.PRN"; }
    fs::path Pdf() const { return folder / "KUIANTEI.pdf"; }

    // Writes the whole report; false (with `error`) when it did not run through.
    bool Write() {
        rec->m_nReportMode = 3;
        antei->m_bOutResults = 1;
        antei->m_bOutGroundForces = 1;
        ui.services.ClearRecords();
        ui.services.Then([this] { ui.driver.Click(IDOK); });
        int result = -1;
        {
            CReportFile f(Report().string(), 0);
            ReportBinding bind(*rec, f);
            result = antei->Run(3, nullptr, rec, 0);
        }
        if (result != 0 || !ui.services.Problems().empty()) {
            error = "the report was not written: " + ui.services.LastMessage();
            for (const std::string& problem : ui.services.Problems())
                error += " " + problem;
            return false;
        }
        return true;
    }

    bool Export() {
        QString message;
        auto report = prindo::LoadReport(QString::fromStdString(Report().string()), &message);
        if (!report || !prindo::SavePdf(*report, QString::fromStdString(Pdf().string()), &message)) {
            error = message.toStdString();
            return false;
        }
        return true;
    }

    void Calculate(const std::string& name) {
        folder = fs::temp_directory_path() / ("zeko_report_bench_" + std::to_string(::getpid())) / name;
        fs::create_directories(folder);
        CopyToField(rec->m_szWorkDir, folder.string() + "/");
        antei = RunAntei(rec);
        if (!antei)
            error = "the calculation was refused: " + ui.services.LastMessage();
    }
};

Prepared& Generated(const std::string& name, void (*make)(Design&)) {
    static std::map<std::string, std::unique_ptr<Prepared>> cache;
    static std::map<std::string, std::unique_ptr<AnteiDesign>> designs;
    auto& p = cache[name];
    if (!p) {
        auto& d = designs[name];
        d = std::make_unique<AnteiDesign>();
        make(*d);
        p = std::make_unique<Prepared>();
        p->rec = d->get();
        p->Calculate(name);
    }
    return *p;
}

const char* const kSamples[] = {"橋脚_場所打ち杭.KUI6", "橋台_鋼管杭_斜杭.KUI6", "擁壁_PHC杭.KUI6"};

Prepared& Sample(int i) {
    static std::map<int, std::unique_ptr<Prepared>> cache;
    auto& p = cache[i];
    if (!p) {
        p = std::make_unique<Prepared>();
        p->owned = CDesignRecord::Create();
        p->rec = p->owned.get();
        ResetDesignRecord(p->rec);
        try {
            File file(fs::path(ZEKO_SAMPLE_DIR) / kSamples[i], File::Mode::Read);
            if (ReadDesignFile(file, *p->rec, p->results, 0, &p->error) != 0)
                return *p;
        } catch (const FileException& e) {
            p->error = e.what();
            return *p;
        }
        p->Calculate("sample" + std::to_string(i + 1));
    }
    return *p;
}

void Counters(benchmark::State& state, const Prepared& p) {
    std::error_code ec;
    state.counters["report MB"] = static_cast<double>(fs::file_size(p.Report(), ec)) / 1e6;
    int figures = 0;
    for (const auto& e : fs::directory_iterator(p.folder, ec))
        figures += e.path().extension() == ".EMF";
    state.counters["figures"] = figures;
}

void WriteReport(benchmark::State& state, Prepared& p) {
    if (!p.error.empty()) {
        state.SkipWithError(p.error.c_str());
        return;
    }
    for (auto _ : state) {
        if (!p.Write()) {
            state.SkipWithError(p.error.c_str());
            return;
        }
    }
    Counters(state, p);
}

void ExportPdf(benchmark::State& state, Prepared& p) {
    if (!p.error.empty() || !p.Write()) {
        state.SkipWithError(p.error.c_str());
        return;
    }
    for (auto _ : state) {
        if (!p.Export()) {
            state.SkipWithError(p.error.c_str());
            return;
        }
    }
    std::error_code ec;
    state.counters["PDF MB"] = static_cast<double>(fs::file_size(p.Pdf(), ec)) / 1e6;
}

void BM_WriteReport_LargestVertical(benchmark::State& state) {
    WriteReport(state, Generated("vertical", LargestVerticalDesign));
}
void BM_WriteReport_LargestRaked(benchmark::State& state) {
    WriteReport(state, Generated("raked", LargestRakedDesign));
}
void BM_ExportPdf_LargestVertical(benchmark::State& state) {
    ExportPdf(state, Generated("vertical", LargestVerticalDesign));
}
void BM_ExportPdf_LargestRaked(benchmark::State& state) {
    ExportPdf(state, Generated("raked", LargestRakedDesign));
}

// One sample's report and its PDF together, as an engineer's 印刷 and PDF save take them.
void BM_ReportAndPdf_Sample(benchmark::State& state) {
    Prepared& p = Sample(static_cast<int>(state.range(0)));
    if (!p.error.empty()) {
        state.SkipWithError(p.error.c_str());
        return;
    }
    for (auto _ : state) {
        if (!p.Write() || !p.Export()) {
            state.SkipWithError(p.error.c_str());
            return;
        }
    }
    Counters(state, p);
}

} // namespace

BENCHMARK(BM_WriteReport_LargestVertical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteReport_LargestRaked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPdf_LargestVertical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPdf_LargestRaked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportAndPdf_Sample)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The PDF writer needs the fonts of a GUI application, not a screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    prindo::InstallEmfDrawer();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // ZEKO_REPORT_BENCH_KEEP=1 keeps the reports, figures and PDFs for a look (or a comparison).
    const fs::path written = fs::temp_directory_path() / ("zeko_report_bench_" + std::to_string(::getpid()));
    if (const char* keep = std::getenv("ZEKO_REPORT_BENCH_KEEP"); keep && *keep) {
        std::fprintf(stderr, "kept: %s\n", written.string().c_str());
        return 0;
    }
    std::error_code ec;
    fs::remove_all(written, ec);
    return 0;
}
