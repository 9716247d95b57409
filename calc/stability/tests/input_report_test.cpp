// The input-data report read back through the output tool's mark-up reader: the three unit
// layouts with their values, the pile-kind texts and the pile-body millimetres.
#include "calc/stability/input_report.hpp"

#include "platform/headless.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "report/markup.hpp"
#include "report/report_file.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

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

// A table as rows of cell texts (UTF-8, blanks removed so widths of printf fields don't matter).
using Rows = std::map<int, std::vector<std::string>>;

// Joins the spans of one line and drops every space, so a printf field such as "  100.0" compares
// equal to "100.0". A superscript span is joined without its mark-up, so "N/mm<SUP>2</SUP>" reads
// back as "N/mm2".
std::string Plain(const markup::Spans& spans) {
    std::string s;
    for (const markup::Span& span : spans)
        s += span.text;
    std::string out;
    for (char c : s)
        if (c != ' ')
            out += c;
    return out;
}

// One report write as the tests see it. It holds the writer's return value, the file decoded to
// UTF-8 for substring checks, and the tables the mark-up reader found in file order. In these
// tests that order is basic conditions, allowances, ground data, pile body.
struct Written {
    int result = 0;
    std::string text; // the whole file in UTF-8
    std::vector<markup::Table> tables;

    // Keys each cell by its row number and puts it at its start column, so a table's layout is
    // indexed as [row][column]. Only the first line of a multi-line cell is kept, and a cell with
    // no lines reads as "". at() throws std::out_of_range when t is past the tables found.
    Rows RowsOf(std::size_t t) const {
        Rows rows;
        for (const markup::Cell& c : tables.at(t).cells) {
            std::vector<std::string>& row = rows[c.row];
            // Grows the row on demand. A first cell at column 2 makes the size 3, and columns 0
            // and 1 stay "" until their own cells arrive.
            if (row.size() <= static_cast<std::size_t>(c.scol))
                row.resize(c.scol + 1);
            row[c.scol] = c.lines.empty() ? "" : Plain(c.lines[0]);
        }
        return rows;
    }
};

// Gives each test its own temporary folder, named from the process id and the test name, so runs
// of different tests never share a report file. SetUp fills one SI steel-pipe record that each
// test then varies field by field.
class InputReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("zeko_inputreport_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything an earlier run with the same pid and test name left behind, so a stale
        // input.prn cannot be read back.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        CDesignRecord* r = rec.get();
        r->m_nUnitSI = 1;
        // Used by the mixed layout. The tables below expect 100.0 tf to be shown beside 980.7 kN,
        // that is 100 × 9.80665 = 980.665, printed with one decimal.
        r->m_dUnitFactor = 9.80665;
        r->m_nHeadFix = 1;
        r->m_nTipCond = 2;
        r->m_nPileKind = 1;
        r->m_nMethod = 1;
        r->m_dYoung = 2.0e8;
        r->m_dAllowDisp = 15.0;
        r->m_dAllowDispL1 = 20.0;
        r->m_dPushIn = 100.0;
        r->m_dPushInL1 = 150.0;
        r->m_dPullOut = 40.0;
        r->m_dPullOutL1 = 60.0;
        r->m_nE0Method = 1;
        r->m_nLayers = 2;
        r->m_aLayers[0].dThickness = 3.5;
        r->m_aLayers[0].dE0 = 10.0;
        r->m_aLayers[1].dThickness = 20.0;
        r->m_aLayers[1].dE0 = 25.0;
        r->m_dDiameter = 0.8;
        r->m_dThickness = 12.0;
        r->m_dCorrosion = 1.0;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // siEntry selects the SI writer; otherwise the record's own unit system decides. The inner
    // block ends the report object's life before the file is reopened and read back.
    Written Write(bool siEntry = false) {
        const std::string path = (m_dir / "input.prn").string();
        Written w;
        {
            CReportFile f(path, 0);
            w.result = siEntry ? WriteAnteiInputReportSI(&f, rec.get(), 0.0)
                               : WriteAnteiInputReport(&f, rec.get(), 0.0);
        }
        std::ifstream in(path, std::ios::binary);
        // Reads the file as raw bytes so its CR LF pairs survive for the heading checks. The
        // mark-up reader gets these raw bytes, while text gets the UTF-8 conversion.
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        w.text = ToUtf8(bytes);
        for (const markup::Block& b : markup::ReadMarkup(bytes).blocks)
            if (b.kind == markup::Block::Kind::Table)
                w.tables.push_back(b.table);
        return w;
    }

    HeadlessSession ui;
    std::unique_ptr<CDesignRecord> rec = CDesignRecord::Create();
    fs::path m_dir;
};

TEST_F(InputReportTest, ThreeLayoutsWithTheirUnitsAndValues) {
    struct Row {
        int unitSI, reportMode, e0Method;
        const char* young;   // loop of the basic conditions, first row
        const char* youngSI; // its second row (with SI values only)
        const char* pushTitle;
        const char* push; // 常時 push-in
        const char* modulusTitle;
        const char* normal; // αE0 of layer 1
        const char* seismic;
    };
    const Row rows[] = {
        // SI whatever the report mode says.
        {1, 6, 1, "200000(N/mm<SUP>2</SUP>)", nullptr, "許容押込み力(kN)", "100.0", "αＥ0(kN/㎡)", "10.000",
         "20.000"},
        {0, 0, 1, "20000000(kgf/c㎡)", nullptr, "許容押込み力(tf)", "100.0", "αＥ0(kgf/c㎡)", "10.000",
         "20.000"},
        {0, 6, 1, "20000000(kgf/c㎡)", "(2000000(N/mm<SUP>2</SUP>))", "許容押込み力(tf(kN))", "100.0(980.7)",
         "αＥ0(kgf/c㎡(kN/㎡))", "10.000(980.665)", "20.000(1961.330)"},
        // Other E0 methods take α = 4 and 8.
        {1, 0, 2, "200000(N/mm<SUP>2</SUP>)", nullptr, "許容押込み力(kN)", "100.0", "αＥ0(kN/㎡)", "40.000",
         "80.000"},
    };
    // Each row sets the unit system, report mode and E0 method afresh on the one record from
    // SetUp. No setting from an earlier row leaks into the next.
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.pushTitle) + " E0 method " + std::to_string(row.e0Method));
        rec->m_nUnitSI = row.unitSI;
        rec->m_nReportMode = row.reportMode;
        rec->m_nE0Method = static_cast<int16_t>(row.e0Method);
        const Written w = Write();
        EXPECT_EQ(w.result, 1);
        ASSERT_EQ(w.tables.size(), 4u);

        const Rows basic = w.RowsOf(0);
        EXPECT_EQ(basic.at(0).at(2), "固定");
        EXPECT_EQ(basic.at(1).at(2), "ヒンジ");
        EXPECT_EQ(basic.at(2).at(2), "鋼管杭（打ち込み工法）");
        EXPECT_EQ(basic.at(3).at(0), "ヤング係数");
        // The reader keeps the superscript as its own span; compare the marked-up text instead.
        const std::string young = row.young;
        // For "200000(N/mm<SUP>2</SUP>)" the tag starts after "200000(N/mm", so the expected cell
        // becomes "200000(N/mm2)", matching what Plain makes of the separate superscript span.
        const std::size_t sup = young.find("<SUP>");
        EXPECT_EQ(basic.at(3).at(2), sup == std::string::npos ? young : young.substr(0, sup) + "2)");
        // The basic table has a fifth row only in the mixed layout, where the SI Young's modulus
        // follows in parentheses.
        EXPECT_EQ(basic.size(), row.youngSI ? 5u : 4u);
        if (row.youngSI) {
            EXPECT_EQ(basic.at(4).at(2), "(2000000(N/mm2))");
        }

        const Rows allow = w.RowsOf(1);
        EXPECT_EQ(allow.at(0).at(2), row.pushTitle);
        EXPECT_EQ(allow.at(1).at(0), "常時");
        EXPECT_EQ(allow.at(1).at(1), "15.00");
        EXPECT_EQ(allow.at(1).at(2), row.push);
        EXPECT_EQ(allow.at(2).at(0), "地震時");

        const Rows ground = w.RowsOf(2);
        // Two header rows plus one row per layer. With the two layers of SetUp that is 4 rows;
        // layer 1 is row 2 and layer 2 is row 3.
        ASSERT_EQ(ground.size(), 4u);
        EXPECT_EQ(ground.at(0).at(2), row.modulusTitle);
        EXPECT_EQ(ground.at(2).at(0), "1");
        EXPECT_EQ(ground.at(2).at(1), "3.500");
        // Layer 1 has E0 = 10. Method 1 gives 10.000 and 20.000, and method 2 gives 40.000 and
        // 80.000.
        EXPECT_EQ(ground.at(2).at(2), row.normal);
        EXPECT_EQ(ground.at(2).at(3), row.seismic);
        EXPECT_EQ(ground.at(3).at(0), "2");
    }
}

// The record asks for tf with SI values beside them, yet the SI entry still titles push-in "(kN)".
TEST_F(InputReportTest, BlocksHaveTheirHeadingsAndTheSiEntryIgnoresTheUnitSystem) {
    rec->m_nUnitSI = 0;
    rec->m_nReportMode = 6;
    const Written w = Write(true);
    EXPECT_EQ(w.result, 1);
    EXPECT_NE(
        w.text.find(
            "<PROTECT>\r\n<PRE>\r\n\r\n基礎の条件\r\n\r\n　基本条件\r\n</PRE>\r\n<INDENT NO=1>\r\n\t<TABLE"),
        std::string::npos);
    for (const char* title : {"　許容値", "　地盤データ", "　杭 本 体"})
        EXPECT_NE(w.text.find(std::string("<PROTECT>\r\n<PRE>\r\n\r\n") + title +
                              "\r\n</PRE>\r\n<INDENT NO=1>\r\n"),
                  std::string::npos)
            << title;
    EXPECT_NE(w.text.find("</TABLE>\r\n<BR>\r\n</PROTECT>\r\n"), std::string::npos);
    // find equal to rfind, after the earlier check has found the heading, means it occurs exactly
    // once.
    EXPECT_EQ(w.text.find("基礎の条件"), w.text.rfind("基礎の条件")) << "the report heading is written once";
    ASSERT_EQ(w.tables.size(), 4u);
    EXPECT_EQ(w.RowsOf(1).at(0).at(2), "許容押込み力(kN)");
}

// With no layers the ground table still declares its two header rows, and the reader finds no more
// than those.
TEST_F(InputReportTest, NoLayersLeaveTheHeaderRowsOnly) {
    rec->m_nLayers = 0;
    const Written w = Write();
    ASSERT_EQ(w.tables.size(), 4u);
    EXPECT_EQ(w.tables[2].rows, 2);
    EXPECT_EQ(w.RowsOf(2).size(), 2u);
}

// Diameters are entered in metres and shown in millimetres, e.g. 0.8 → 800(mm). A thickness of
// 9.96 prints as 10(mm). Kinds 4 and 5 show no thickness, kinds 2 to 5 show no corrosion
// allowance, and an unentered or out-of-range value shows ───.
TEST_F(InputReportTest, PileKindAndPileBody) {
    constexpr double kHuge = 1e300;
    struct Row {
        int kind, method, headFix, tip;
        double diameter, thickness, corrosion;
        const char* kindText;
        const char* head;
        const char* tipText;
        const char *diameterText, *thicknessText, *corrosionText;
    };
    const Row rows[] = {
        {4, 1, 3, 3, 1.2, 12.0, 1.0, "場所打ち杭", "固定ヒンジ", "自由", "1200(mm)", "───", "───"},
        {1, 2, 2, 1, 0.8, 12.0, 1.0, "鋼管杭（中掘り工法）", "ヒンジ", "固定", "800(mm)", "12(mm)", "1(mm)"},
        {2, 1, 1, 1, 0.6, 9.96, 1.0, "ＲＣ杭（打ち込み工法）", "固定", "固定", "600(mm)", "10(mm)", "───"},
        {3, 2, 1, 1, 0.6, 90.0, 1.0, "ＰＨＣ杭（中掘り工法）", "固定", "固定", "600(mm)", "90(mm)", "───"},
        {5, 1, 1, 1, 0.3, 12.0, 1.0, "Ｈ鋼杭（打ち込み工法）", "固定", "固定", "300(mm)", "───", "───"},
        {6, 1, 1, 1, 1.0, 14.0, 2.0, "ＳＣ杭（打ち込み工法）", "固定", "固定", "1000(mm)", "14(mm)", "2(mm)"},
        {7, 1, 1, 1, 1.0, 14.0, 2.0, "鋼管ソイルセメント杭（打ち込み工法）", "固定", "固定", "1000(mm)",
         "14(mm)", "2(mm)"},
        // Values that have no millimetre text.
        {1, 1, 1, 1, kNotEntered, kHuge, -kHuge, "鋼管杭（打ち込み工法）", "固定", "固定", "───", "───",
         "───"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kindText + std::string(" ") + row.diameterText);
        rec->m_nPileKind = static_cast<int16_t>(row.kind);
        rec->m_nMethod = static_cast<int16_t>(row.method);
        rec->m_nHeadFix = static_cast<int16_t>(row.headFix);
        rec->m_nTipCond = static_cast<int16_t>(row.tip);
        rec->m_dDiameter = row.diameter;
        rec->m_dThickness = row.thickness;
        rec->m_dCorrosion = row.corrosion;
        const Written w = Write();
        EXPECT_EQ(w.result, 1);
        ASSERT_EQ(w.tables.size(), 4u);
        const Rows basic = w.RowsOf(0);
        EXPECT_EQ(basic.at(0).at(2), row.head);
        EXPECT_EQ(basic.at(1).at(2), row.tipText);
        EXPECT_EQ(basic.at(2).at(2), row.kindText);
        const Rows body = w.RowsOf(3);
        EXPECT_EQ(body.at(0).at(0), "直　径");
        EXPECT_EQ(body.at(0).at(1), row.diameterText);
        EXPECT_EQ(body.at(1).at(0), "肉　厚");
        EXPECT_EQ(body.at(1).at(1), row.thicknessText);
        EXPECT_EQ(body.at(2).at(0), "腐食代");
        EXPECT_EQ(body.at(2).at(1), row.corrosionText);
    }
}

// The path lies in a folder that does not exist, so the report never opens. The writer still
// returns 1, and no file is created.
TEST_F(InputReportTest, AReportThatCouldNotBeOpenedWritesNothingAndStillSucceeds) {
    const std::string path = (m_dir / "missing" / "input.prn").string();
    CReportFile f(path, 1);
    ASSERT_FALSE(f.IsOpen());
    EXPECT_EQ(WriteAnteiInputReport(&f, rec.get(), 0.0), 1);
    EXPECT_FALSE(fs::exists(path));
}

} // namespace
