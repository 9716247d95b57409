// The pile-comparison file read back through a standard XML reader (Qt's): the file is CP932,
// so it is converted to UTF-8 and its declaration's label adjusted first. A title with the
// characters XML reserves survives, and a sample design calculated by the stability object
// gives one pile element per pile with the engine's largest reaction of the governing case.
#include "calc/stability/antei.hpp"
#include "calc/stability/pile_comparison.hpp"
#include "platform/file.hpp"
#include "platform/headless.hpp"
#include "platform/text.hpp"
#include "record/calc_result_store.hpp"
#include "record/design_file.hpp"
#include "record/design_record.hpp"

#include <QString>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace zeko;

namespace {

namespace fs = std::filesystem;

// Holds the text of each child element of one 計算結果 element, keyed by the child's name.
struct Result {
    std::map<std::string, std::string> values; // element name -> text
};
// Holds the direct child texts of one 杭情報 element, plus its 計算結果 entries in document order.
struct Pile {
    std::map<std::string, std::string> values;
    std::vector<Result> results;
};
// Holds the parse outcome: ok is false when the reader stopped with an error, and piles has one
// entry per 杭情報 element in file order.
struct Parsed {
    bool ok = false;
    std::string error;
    std::string title;
    std::vector<Pile> piles;
};

// Converts the CP932 file to UTF-8 and relabels only the first sjis declaration, so the XML reader
// decodes the UTF-8 bytes under a matching label, then collects titles, piles and results in one
// streaming pass.
Parsed Parse(const std::string& cp932) {
    std::string utf8 = ToUtf8(cp932);
    const std::string label = "encoding=\"sjis\"";
    const std::size_t at = utf8.find(label);
    if (at != std::string::npos)
        utf8.replace(at, label.size(), "encoding=\"UTF-8\"");
    Parsed p;
    QXmlStreamReader xml(QByteArray(utf8.data(), static_cast<qsizetype>(utf8.size())));
    // Stack of open element names; text is assigned by the innermost element and the one enclosing
    // it.
    std::vector<std::string> path;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const std::string name = xml.name().toString().toStdString();
            path.push_back(name);
            // A 計算結果 found before any 杭情報 gets no entry.
            if (name == "杭情報")
                p.piles.emplace_back();
            else if (name == "計算結果" && !p.piles.empty())
                p.piles.back().results.emplace_back();
        } else if (xml.isEndElement()) {
            path.pop_back();
        } else if (xml.isCharacters() && !xml.isWhitespace() && !path.empty()) {
            const std::string text = xml.text().toString().toStdString();
            const std::string& name = path.back();
            // The title is matched at any depth, so every 標題 element adds to it.
            if (name == "標題")
                p.title += text;
            else if (path.size() >= 2 && path[path.size() - 2] == "計算結果")
                p.piles.back().results.back().values[name] += text;
            else if (path.size() >= 2 && path[path.size() - 2] == "杭情報")
                p.piles.back().values[name] += text;
        }
    }
    p.ok = !xml.hasError();
    p.error = xml.errorString().toStdString();
    return p;
}

class PileComparisonXmlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The pid and the test name keep parallel runs and the two tests from sharing a folder,
        // and leftovers from an earlier run are removed first.
        m_dir = fs::temp_directory_path() / ("zeko_khdxml_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Writes the file, expects a return of 1, and returns its raw CP932 bytes for Parse.
    std::string Export(CDesignRecord* rec, CAntei* calc, const CCalcResultStore* store = nullptr) {
        const std::string path = (m_dir / "piles.khd").string();
        EXPECT_EQ(WritePileComparisonFile(path.c_str(), rec, calc, store), 1);
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    HeadlessSession ui;
    fs::path m_dir;
};

// Pile kind 3 with 2 by 2 rows should give 4 piles; the title's &, <, > and quotes must come back
// unchanged after escaping and the CP932 round trip.
TEST_F(PileComparisonXmlTest, TitleWithReservedCharactersReadsBackIntact) {
    auto rec = CDesignRecord::Create();
    rec->m_nPileKind = 3;
    rec->m_nRowsAxis = 2;
    rec->m_nRowsPerp = 2;
    const std::string title = "P1 & P2 <橋脚> \"北\"";
    CopyToField(rec->m_szTitle, ToCp932(title));
    const Parsed p = Parse(Export(rec.get(), nullptr));
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.title, title);
    ASSERT_EQ(p.piles.size(), 4u);
    EXPECT_EQ(p.piles[3].values.at("杭種"), "ＰＨＣ杭");
    // No calculation object is passed, so no pile should carry 計算結果 entries.
    EXPECT_TRUE(p.piles[3].results.empty()) << "no calculation, no results";
}

TEST_F(PileComparisonXmlTest, CalculatedSampleDesignGivesEveryPileAndTheEnginesReaction) {
    const fs::path sample = fs::path(ZEKO_SAMPLE_DIR) / "橋脚_場所打ち杭.KUI6";
    ASSERT_TRUE(fs::exists(sample)) << sample;
    auto rec = CDesignRecord::Create();
    CalcResultStoreOwner results;
    {
        File f(sample, File::Mode::Read);
        std::string message;
        ASSERT_EQ(ReadDesignFile(f, *rec, results, 0, &message), 0) << message;
    }
    auto calc = std::make_unique<CAntei>(rec.get());
    ASSERT_EQ(calc->Run(1, nullptr, rec.get(), 0), 0);
    // One stored stress result so that a slot carries stress lines too.
    StressResult s;
    // The record is zeroed before the five slots are set, so all of its other fields read as zero.
    std::memset(&s, 0, sizeof s);
    s.bShown = 1;
    s.item.SetSlot(33, 1);
    s.item.SetSlot(46, 1);
    s.item.SetSlot(47, 1);
    s.item.SetSlot(21, 4.5);
    s.item.SetSlot(24, 9.0);
    results->m_aStressResults[0].Add(s);

    const Parsed p = Parse(Export(rec.get(), calc.get(), &results.Get()));
    ASSERT_TRUE(p.ok) << p.error;
    // The expected pile count is the sum of nPiles over the axis rows.
    int piles = 0;
    for (int i = 0; i < rec->m_nRowsAxis; ++i)
        piles += rec->m_aRowsAxis[i].nPiles;
    ASSERT_GT(piles, 0);
    ASSERT_EQ(static_cast<int>(p.piles.size()), piles);

    const Pile& first = p.piles.front();
    ASSERT_FALSE(first.results.empty());
    int checked = 0;
    for (const Result& r : first.results) {
        // Maps the direction text to the CheckCase nDir value: 1 for 断面方向 and 2 for anything else.
        const int direction = r.values.at("方向") == "断面方向" ? 1 : 2;
        const double N = std::stod(r.values.at("N"));
        const double H = std::stod(r.values.at("H"));
        // The governing case by its loads; the engine's largest row reaction of that case.
        for (int k = 0; k < rec->m_nCalcCases; ++k) {
            const CheckCase& c = rec->m_aCheckCases[k];
            // A case matches when its direction agrees and both dV against N and dH against H are
            // within 5e-4; the break keeps only the first match.
            if (c.nDir != direction || std::fabs(c.dV - N) > 5e-4 || std::fabs(c.dH - H) > 5e-4)
                continue;
            const int rows = direction == 1 ? rec->m_nRowsAxis : rec->m_nRowsPerp;
            // Starts far below any reaction, so the first row always replaces it.
            double largest = -1e300;
            for (int i = 0; i < rows; ++i) {
                const double reaction = rec->m_aReactionTable[k][i].d[0]; // the record is packed
                largest = std::max(largest, reaction);
            }
            EXPECT_NEAR(std::stod(r.values.at("Pmax")), largest, 5e-4) << "case " << k;
            ++checked;
            break;
        }
        // Results in 断面方向 under 常時 must also carry σc from the stress result stored above.
        if (r.values.at("方向") == "断面方向" && r.values.at("状態") == "常時") {
            EXPECT_EQ(r.values.count("σc"), 1u) << "the stored stress result of its slot";
        }
    }
    // Every result must have matched a case, and every pile must list as many results as the
    // first.
    EXPECT_EQ(checked, static_cast<int>(first.results.size()));
    for (const Pile& pile : p.piles)
        EXPECT_EQ(pile.results.size(), first.results.size());
}

} // namespace
