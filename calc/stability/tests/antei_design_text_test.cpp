// The design-documentation text of each shipped sample design after its stability calculation:
// the file the design-report command writes, read back, holds the engine's values in its result
// sections, one section per calculated case and per case and pile row.
#include "calc/stability/tests/antei_fixture.hpp"
#include "record/work_folder.hpp"
#include "record/calc_result_store.hpp"
#include "record/design_file.hpp"
#include "report/design_text/design_text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace zeko;
using namespace zeko::test;

namespace {

namespace fs = std::filesystem;

// One section of the read-back text: its name from the second of its six header lines, its file
// name from the sixth, then its key and value pairs in file order.
struct Section {
    std::string name, fileName;
    std::vector<std::pair<std::string, std::string>> items;
    // Returns the value of the first item with this key; an absent key gives "<missing>", so the
    // comparison that uses it fails and shows that text instead of throwing.
    std::string Value(const std::string& key) const {
        for (const auto& [k, v] : items)
            if (k == key)
                return v;
        return "<missing>";
    }
};

std::vector<Section> ReadSections(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // The whole file is read as bytes and passed through ToUtf8 before it is split into lines.
    const std::string text = ToUtf8(std::string(std::istreambuf_iterator<char>(in), {}));
    std::vector<std::string> lines;
    std::istringstream s(text);
    for (std::string line; std::getline(s, line);) {
        // Every line, the blank separators included, must end in CR; a line without one is counted
        // as a failure but is still kept.
        EXPECT_TRUE(!line.empty() && line.back() == '\r');
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    std::vector<Section> out;
    // A section needs six header lines; a tail shorter than that is dropped.
    for (std::size_t i = 0; i + 6 <= lines.size();) {
        Section sec{lines[i + 1], lines[i + 5], {}};
        // Items come as a key line and a value line; the key loses its first and last character,
        // and an empty line or the end of the file ends the section.
        for (i += 6; i + 1 < lines.size() && !lines[i].empty(); i += 2)
            sec.items.emplace_back(lines[i].substr(1, lines[i].size() - 2), lines[i + 1]);
        // Skips the empty line that closed the section.
        ++i;
        out.push_back(std::move(sec));
    }
    return out;
}

TEST(AnteiDesignText, EachSampleCarriesTheEnginesResults) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(ZEKO_SAMPLE_DIR)))
        if (entry.path().extension() == ".KUI6")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 3u);
    // The process id in the folder name keeps concurrent test runs apart.
    const fs::path work = fs::temp_directory_path() / ("zeko_qrs_sample_" + std::to_string(::getpid()));
    // No Qrs2.INI where the command looks: the text is written and nothing starts.
    const fs::path config = work.string() + "_config";
    // The old XDG_CONFIG_HOME value is kept so it can be restored at the end, including when it
    // was unset.
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string oldConfig = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);

    for (const fs::path& path : files) {
        SCOPED_TRACE(path.string());
        HeadlessSession ui;
        auto rec = CDesignRecord::Create();
        ResetDesignRecord(rec.get());
        CalcResultStoreOwner results;
        {
            File file(path, File::Mode::Read);
            std::string message;
            ASSERT_EQ(ReadDesignFile(file, *rec, results, 0, &message), 0) << message;
        }
        auto a = RunAntei(rec.get());
        ASSERT_NE(a, nullptr) << ui.services.LastMessage();
        // Emptied and recreated for each sample, so the text read back is always the current
        // sample's own.
        fs::remove_all(work);
        fs::create_directories(work);
        SetWorkFolder(*rec, work.string() + "/");
        const std::string title = path.filename().string();
        const std::string written = RunDesignReport(*rec, title, &a->m_KuiCalc);
        ASSERT_EQ(written, (work / "Qrs004.Txt").string());

        const auto all = ReadSections(written);
        ASSERT_GE(all.size(), 7u);
        EXPECT_EQ(all[0].name, "ゼコ");
        EXPECT_EQ(all[6].name, "出力３");
        for (const Section& s : all)
            EXPECT_EQ(s.fileName, title.substr(0, title.size() - 4));

        const CKuiCalc& e = a->m_KuiCalc;
        const int n = rec->m_nCalcCases;
        // A head condition of 2 selects the engine's H arrays and the hinged reaction value.
        const bool hinged = rec->m_nHeadFix == 2;
        std::vector<const Section*> cases, rows, first;
        for (const Section& s : all) {
            if (s.name == "結果・安定３")
                cases.push_back(&s);
            if (s.name == "結果・安定４")
                rows.push_back(&s);
            if (s.name == "結果・安定１")
                first.push_back(&s);
        }
        ASSERT_EQ(first.size(), 1u);
        // The samples are SI designs: β as the documentation program reads it, in 1/cm.
        EXPECT_EQ(first[0]->Value("β"), ChosyoRealText("%.5f", e.m_dBeta / 100.0));
        ASSERT_EQ(static_cast<int>(cases.size()), n);
        int expectedRows = 0;
        for (int c = 0; c < n; ++c) {
            SCOPED_TRACE(c);
            const Section& s = *cases[c];
            EXPECT_EQ(s.Value("Ｄｘ"), ChosyoRealText("%.2f", hinged ? e.m_dDispH[0][c] : e.m_dDisp[0][c]));
            EXPECT_EQ(s.Value("設盤変位量"),
                      ChosyoRealText("%.2f", hinged ? e.m_dGroundDispH[c] : e.m_dGroundDisp[c]));
            EXPECT_EQ(s.Value("Ｖ"), ChosyoRealText("%.3f", rec->m_aCheckCases[c].dV));
            const int dir = rec->m_aCheckCases[c].nDir;
            // Direction 1 writes one row section per bridge-axis row; any other direction writes
            // one per perpendicular row.
            const int caseRows = dir == 1 ? rec->m_nRowsAxis : rec->m_nRowsPerp;
            // expectedRows is the index of this case's first row section, so its axial force is
            // compared only when all of the case's rows are present.
            if (expectedRows + caseRows <= static_cast<int>(rows.size())) {
                const PileResultCell& cell = rec->m_aReactionTable[c][0];
                EXPECT_EQ(rows[expectedRows]->Value("杭軸向力Ｎ"),
                          ChosyoRealText("%.2f", hinged ? +cell.dNHinged : +cell.dN));
            }
            expectedRows += caseRows;
        }
        // With a head condition of 3, more row sections than the per-case total are required;
        // otherwise the count must match exactly.
        if (rec->m_nHeadFix != 3) {
            EXPECT_EQ(static_cast<int>(rows.size()), expectedRows);
        } else {
            EXPECT_GT(static_cast<int>(rows.size()), expectedRows);
        }
        // With no Qrs2.INI in the redirected configuration folder, the command writes the text and
        // starts no program.
        EXPECT_EQ(ui.services.ProgramsStarted().size(), 0u);
        // The last sample's text stays beside the sample reports for a look.
        if (path == files.back()) {
            fs::create_directories(ZEKO_REPORT_DIR);
            fs::copy_file(written, fs::path(ZEKO_REPORT_DIR) / "Qrs004.Txt",
                          fs::copy_options::overwrite_existing);
        }
    }
    // Restored before the final cleanup.
    if (old)
        ::setenv("XDG_CONFIG_HOME", oldConfig.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(work);
}

} // namespace
