// The full report (mode 3) of each shipped sample design: calculated, written with both output
// items, the same bytes as its fixture, and its summary read back through the mark-up reader
// against the engine's per-case values, and the same bytes whether written through the report
// file's buffer or piece by piece.
// The reports stay in the build folder for a look in the output tool.
#include "calc/stability/input_report.hpp"
#include "calc/stability/tests/antei_report_fixture.hpp"
#include "record/work_folder.hpp"
#include "record/calc_result_store.hpp"
#include "record/design_file.hpp"
#include "platform/text.hpp"
#include "platform/number_format.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <vector>

using namespace zeko;
using namespace zeko::test;

namespace {

namespace fs = std::filesystem;

// The report with the folder of its pictures replaced by "@FOLDER@".
std::string WithoutPictureFolder(const std::string& bytes) {
    static const std::regex folder("SRC=\"[^\"]*/");
    return std::regex_replace(bytes, folder, "SRC=\"@FOLDER@/");
}

// Where two reports first differ, as a line number and both lines in UTF-8.
std::string FirstDifference(const std::string& want, const std::string& got) {
    std::istringstream a(want), b(got);
    std::string x, y;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, x));
        const bool moreB = static_cast<bool>(std::getline(b, y));
        if (!moreA && !moreB)
            return "no line differs";
        if (x != y || moreA != moreB)
            return "line " + std::to_string(line) + "\nwant: " + ToUtf8(x) + "\ngot:  " + ToUtf8(y);
    }
}

// The whole report of each sample is, byte for byte, the report its chapters have always
// written (tests/data/sampleN.prn), so that a change to the table writer or to a chapter cannot
// change a report unnoticed. The fixtures were written by the chapters as they were before they
// moved onto the table writer, with two edits: the pictures' folder is "@FOLDER@", and every
// negative zero ("-0.0", "-0.00") is written as the report now writes it, its sign a blank.
void ExpectSameAsFixture(const std::string& bytes, int sample) {
    const fs::path fixture = fs::path(ZEKO_REPORT_FIXTURES) / ("sample" + std::to_string(sample) + ".prn");
    const std::string want = FileBytes(fixture);
    ASSERT_FALSE(want.empty()) << fixture;
    const std::string got = WithoutPictureFolder(bytes);
    EXPECT_TRUE(got == want) << "sample " << sample << " differs from " << fixture << " at "
                             << FirstDifference(want, got);
}

TEST(AnteiReportSample, TheSummaryOfEachSampleHoldsTheEnginesValues) {
    const fs::path folder = fs::path(ZEKO_SAMPLE_DIR);
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".KUI6")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 3u);
    const fs::path out = fs::path(ZEKO_REPORT_DIR);
    fs::create_directories(out);

    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].string());
        HeadlessSession ui;
        auto rec = CDesignRecord::Create();
        ResetDesignRecord(rec.get());
        CalcResultStoreOwner results;
        {
            File file(files[i], File::Mode::Read);
            std::string message;
            ASSERT_EQ(ReadDesignFile(file, *rec, results, 0, &message), 0) << message;
        }
        auto a = RunAntei(rec.get());
        ASSERT_NE(a, nullptr) << ui.services.LastMessage();
        const int n = rec->m_nCalcCases;
        ASSERT_GT(n, 0);
        const CKuiCalc& e = a->m_KuiCalc;
        const std::vector<double> pmax(e.m_dMaxPN, e.m_dMaxPN + n), pmin(e.m_dMinPN, e.m_dMinPN + n);
        const bool both = rec->m_nHeadFix == 3;

        rec->m_nReportMode = 3;
        // The figures go beside the report, where the output tool looks for them.
        SetWorkFolder(*rec, out.string() + "/");
        const fs::path path = out / ("sample" + std::to_string(i + 1) + ".prn");
        int result = -1;
        ui.services.Then([&] { ui.driver.Click(IDOK); });
        {
            CReportFile f(path.string(), 0);
            ReportBinding bind(*rec, f);
            result = a->Run(3, nullptr, rec.get(), 0);
        }
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(ui.services.Problems().empty());
        const std::string bytes = FileBytes(path);
        ExpectSameAsFixture(bytes, static_cast<int>(i + 1));
        const markup::Document doc = markup::ReadMarkup(bytes);
        EXPECT_TRUE(doc.unknownTags.empty());

        // The first summary table holds the first 13 cases: with both head conditions the fixed
        // heads, whose extremes the run's evaluation (all cases, design fixity) does not give.
        const auto tables = TablesAfter(bytes, "<OUTLINE,LEVEL=2>　計算結果一覧表</OUTLINE>");
        ASSERT_FALSE(tables.empty());
        const markup::Table& t = tables[0];
        for (int c = 0; c < std::min(n, 13); ++c) {
            SCOPED_TRACE(c);
            const int row = 3 + 5 * c;
            if (!both) {
                EXPECT_EQ(CellAt(t, row, 6), FormatNumber("max%8.1f", pmax[c]));
                if (pmin[c] != 0.0) {
                    EXPECT_EQ(CellAt(t, row + 1, 6), FormatNumber("min%8.1f", pmin[c]));
                }
            }
            EXPECT_EQ(
                CellAt(t, row, 5),
                FormatNumber("杭頭%7.2f", rec->m_nLengthMode == 0 ? e.m_dDisp[0][c] : e.m_dMaxPileDisp[c]));
            EXPECT_EQ(CellAt(t, row + 1, 5), FormatNumber("地表%7.2f", e.m_dGroundDisp[c]));
            EXPECT_EQ(Trim(CellAt(t, row, 4)), FormatNumber("V=%9.2f", rec->m_aCheckCases[c].dV));
        }
        const std::string text = TextOf(bytes);
        const std::string resultsText = text.substr(text.find("<OUTLINE,LEVEL=2>　計算結果一覧表</OUTLINE>"));
        EXPECT_EQ(Count(resultsText, "<OUTLINE,LEVEL=3>"), n) << "one block per case";
    }
}

// The whole stability report and the input report of a sample, in the unit system `si`: the
// stored values stay as they are, so the gravitational twin computes the same design in tf.
struct SampleReports {
    std::string stability, input; // UTF-8 after the preamble
};

SampleReports ReportSample(const fs::path& file, bool si, const std::string& name) {
    SampleReports out;
    HeadlessSession ui;
    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    CalcResultStoreOwner results;
    {
        File f(file, File::Mode::Read);
        std::string message;
        EXPECT_EQ(ReadDesignFile(f, *rec, results, 0, &message), 0) << message;
    }
    rec->m_nUnitSI = si ? 1 : 0;
    auto a = RunAntei(rec.get());
    if (a == nullptr) {
        ADD_FAILURE() << ui.services.LastMessage();
        return out;
    }
    const fs::path dir = fs::path(ZEKO_REPORT_DIR);
    fs::create_directories(dir);
    CopyToField(rec->m_szWorkDir, dir.string() + "/");
    rec->m_nReportMode = 3;
    ui.services.Then([&] { ui.driver.Click(IDOK); });
    const fs::path path = dir / (name + ".prn");
    {
        CReportFile f(path.string(), 0);
        ReportBinding bind(*rec, f);
        EXPECT_EQ(a->Run(3, nullptr, rec.get(), 0), 0);
    }
    out.stability = TextOf(FileBytes(path)).substr(std::string(kReportPreamble).size());
    const fs::path inputPath = dir / (name + "_input.prn");
    {
        CReportFile f(inputPath.string(), 0);
        EXPECT_EQ(WriteAnteiInputReport(&f, rec.get(), 0.0), 1);
    }
    out.input = TextOf(FileBytes(inputPath)).substr(std::string(kReportPreamble).size());
    EXPECT_TRUE(ui.services.Problems().empty());
    return out;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// A design held in gravitational units (every older file opens so) is reported in tf: no kN
// label anywhere, and a gravitational label on every line where the SI report has a kN one.
TEST(AnteiReportSample, AGravitationalTwinIsLabelledInItsOwnUnits) {
    const fs::path file = fs::path(ZEKO_SAMPLE_DIR) / "橋台_鋼管杭_斜杭.KUI6";
    const SampleReports si = ReportSample(file, true, "twin_si");
    const SampleReports tf = ReportSample(file, false, "twin_tf");
    ASSERT_GT(Count(si.stability, "kN"), 50);
    EXPECT_EQ(Count(tf.stability, "kN"), 0);
    EXPECT_EQ(Count(tf.input, "kN"), 0);

    const std::vector<std::string> a = Lines(si.stability), b = Lines(tf.stability);
    ASSERT_EQ(a.size(), b.size()) << "the twin's report has the SI report's shape";
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].find("kN") == std::string::npos)
            continue;
        SCOPED_TRACE(a[i]);
        EXPECT_TRUE(b[i].find("tf") != std::string::npos || b[i].find("kgf") != std::string::npos) << b[i];
    }
}

// The whole report with every output item, written through the report file's buffer, is the
// same bytes as written piece by piece, the road of one write per piece.
TEST(AnteiReportSample, EachSampleReportIsTheSameBytesAsWrittenPieceByPiece) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(ZEKO_SAMPLE_DIR)))
        if (entry.path().extension() == ".KUI6")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 3u);
    const fs::path out = fs::path(ZEKO_REPORT_DIR) / "buffered";
    fs::create_directories(out);
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        HeadlessSession ui;
        auto rec = CDesignRecord::Create();
        ResetDesignRecord(rec.get());
        CalcResultStoreOwner results;
        {
            File in(file, File::Mode::Read);
            ASSERT_EQ(ReadDesignFile(in, *rec, results), 0);
        }
        auto a = RunAntei(rec.get());
        ASSERT_NE(a, nullptr) << ui.services.LastMessage();
        rec->m_nReportMode = 3;
        a->m_bOutResults = 1;
        a->m_bOutGroundForces = 1;
        CopyToField(rec->m_szWorkDir, out.string() + "/");
        std::string bytes[2];
        const std::size_t buffers[2] = {0, CReportFile::kBufferSize};
        for (int i = 0; i < 2; ++i) {
            const fs::path path = out / "KUIANTEI.PRN";
            ui.services.Then([&] { ui.driver.Click(IDOK); });
            {
                CReportFile f(path.string(), 0, {}, buffers[i]);
                ReportBinding bind(*rec, f);
                ASSERT_EQ(a->Run(3, nullptr, rec.get(), 0), 0);
            }
            EXPECT_TRUE(ui.services.Problems().empty());
            bytes[i] = FileBytes(path);
        }
        EXPECT_GT(bytes[0].size(), 50000u);
        EXPECT_TRUE(bytes[0] == bytes[1]) << "the buffered report differs";
    }
}

} // namespace
