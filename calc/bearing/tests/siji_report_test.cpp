// The bearing report of the hand-calculated design, read back as the output tool reads it: which
// sections each report mode writes, the design conditions of single- and different-length
// designs, the result list in its three column layouts, and the units of a gravitational design.
#include "calc/bearing/siji.hpp"
#include "calc/bearing/tests/bearing_fixture.hpp"
#include "input/framework/edit_helpers.hpp"
#include "platform/headless.hpp"
#include "record/work_folder.hpp"
#include "report/markup.hpp"
#include "report/report_file.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <unistd.h>

namespace zeko::test {
namespace {

namespace fs = std::filesystem;
using markup::Block;
using markup::Document;
using markup::Table;

// Concatenates the text of every span in order, with nothing between spans, so a line's formatting
// is dropped and an empty span list gives an empty string.
std::string Joined(const markup::Spans& spans) {
    std::string text;
    for (const markup::Span& s : spans)
        text += s.text;
    return text;
}

// Holds the parsed report split by block kind, with each kind kept in the order it was written.
// Line searches are substring matches, so a piece can sit anywhere in a line, and full-width
// spaces count like any other character.
struct Report {
    std::vector<std::string> lines;
    std::vector<Table> tables;
    std::vector<markup::Image> images;

    bool Has(const std::string& piece) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(piece) != std::string::npos; });
    }
    // Counts lines that hold the piece at least once, not the number of times it occurs.
    int Count(const std::string& piece) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(piece) != std::string::npos;
        }));
    }
    // The line that follows the first line holding `piece`.
    std::string After(const std::string& piece) const {
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].find(piece) != std::string::npos)
                return lines[i + 1];
        return "<none>";
    }
};

std::string CellText(const Table& t, int row, int col) {
    for (const markup::Cell& c : t.cells)
        if (c.row == row && c.scol == col && !c.lines.empty())
            return Joined(c.lines[0]);
    return "<none>";
}

// The first table of the report whose header cell (0, col) reads `text`.
const Table* TableWithHead(const Report& r, int col, const std::string& text) {
    // Matches the header on row 0 only. The pointer points into `r.tables`, so it is valid only
    // while that Report lives; tests that assign a new Report look the table up again.
    for (const Table& t : r.tables)
        if (CellText(t, 0, col) == text)
            return &t;
    return nullptr;
}

// A Bearing fixture whose design is already run when construction ends. `setup` runs before CSiji
// is built and run, so changes made there feed the calculation. Fields changed through `d->` later
// reach only the report writer, because Write does not run the engine again.
struct ReportDesign : Bearing {
    HeadlessSession session;
    std::unique_ptr<CSiji> siji;
    // The folder name depends only on the process id, so every design in one test process uses the
    // same folder and the same KUISIJI.PRN.
    fs::path dir = fs::temp_directory_path() / ("zeko_siji_report_" + std::to_string(::getpid()));

    explicit ReportDesign(const std::function<void(ReportDesign&)>& setup = {}) {
        // The same status the run tests' design starts from.
        rec->m_nSijiStatus = 0x08;
        FillGroups(1);
        if (setup)
            setup(*this);
        siji = std::make_unique<CSiji>(rec.get());
        // A nonzero Run result is a refusal. Throwing with the session's last message makes the
        // test fail with the engine's reason instead of reporting a design that was never
        // calculated.
        if (siji->Run(1, nullptr, rec.get()) != 0)
            throw std::runtime_error(session.services.LastMessage());
        // The folder is created after the run and passed with a trailing slash. The detail chapter
        // draws its EMF figures into it, where DetailChapterFiguresAndArrangement finds them.
        fs::create_directories(dir);
        SetWorkFolder(*rec, dir.string() + "/");
    }
    ~ReportDesign() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    Report Write(int mode) {
        const std::string path = (dir / "KUISIJI.PRN").string();
        {
            CReportFile file(path, 0);
            ReportBinding bound(*rec, file);
            // The mode is stored in the record before the writer is called and stays there after
            // Write returns.
            rec->m_nReportMode = mode;
            siji->WriteBearingReport();
        }
        std::ifstream in(path, std::ios::binary);
        // Reads the whole file in binary, so ReadMarkup gets the bytes exactly as written.
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        const Document doc = markup::ReadMarkup(bytes);
        Report r;
        // Blocks of any other kind are dropped.
        for (const Block& b : doc.blocks) {
            if (b.kind == Block::Kind::Line)
                r.lines.push_back(Joined(b.line.spans));
            else if (b.kind == Block::Kind::Table)
                r.tables.push_back(b.table);
            else if (b.kind == Block::Kind::Image)
                r.images.push_back(b.image);
        }
        return r;
    }
};

// Expected sections per mode. The title and "A1" appear in modes 1 to 3, the conditions in modes 1
// to 4, the result list in modes 2, 3 and 5, and the counts only in mode 1. Mode 6 writes none of
// them.
TEST(SijiReport, EachModeWritesItsSections) {
    // Copies three bytes, "A1" and its terminating zero.
    ReportDesign d([](ReportDesign& s) { std::memcpy(s->m_szTitle, "A1", 3); });
    const struct {
        int mode;
        bool title, conditions, list, counts;
    } modes[] = {
        {1, true, true, false, true},   {2, true, true, true, false},   {3, true, true, true, false},
        {4, false, true, false, false}, {5, false, false, true, false}, {6, false, false, false, false},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        const Report r = d.Write(m.mode);
        EXPECT_EQ(r.Has("杭の許容支持力"), m.title);
        EXPECT_EQ(r.Has("A1"), m.title);
        EXPECT_EQ(r.Has("設計条件"), m.conditions);
        EXPECT_EQ(r.Has("計算結果一覧表"), m.list);
        EXPECT_EQ(r.Has("地層数"), m.counts);
        EXPECT_EQ(r.Has("N値の総数"), m.counts);
        EXPECT_EQ(TableWithHead(r, 1, "常　時") != nullptr, m.list);
        EXPECT_EQ(TableWithHead(r, 1, "層 厚") != nullptr, m.conditions);
    }
}

TEST(SijiReport, ConditionsOfSingleAndDifferentLengths) {
    ReportDesign single;
    const Report one = single.Write(4);
    // Both designs write "躯体形式" once.
    EXPECT_EQ(one.Count("躯体形式"), 1);
    EXPECT_FALSE(one.Has("杭種番号"));
    // These are exact substrings, leading full-width spaces and column padding included.
    EXPECT_TRUE(one.Has("　　　杭の種類    PHC杭 φ500 t=80(C種)(打込み杭工法(打撃))"));
    EXPECT_TRUE(one.Has("　　　杭の根入長                      9.000 (m)"));
    EXPECT_TRUE(one.Has("　　　杭及び杭内部の土砂の有効重量    20.00 (kN)"));
    EXPECT_TRUE(one.Has("　　　支持層への必要根入長            0.000 (m)"));
    // A required embedment never entered is printed as missing, not as a number.
    ReportDesign unset([](ReportDesign& s) { s->m_dRequiredEmbedment = kNotEntered; });
    EXPECT_TRUE(unset.Write(4).Has("　　　支持層への必要根入長              --- (m)"));

    // DifferentLengths comes before FillGroups(3), and only then is No. 2's length set to 7.0, so
    // it reaches the run.
    ReportDesign multi([](ReportDesign& s) {
        s.DifferentLengths(9.0);
        s.FillGroups(3);
        s->m_aGroupBearingPileLength[1] = 7.0;
    });
    const Report three = multi.Write(4);
    EXPECT_EQ(three.Count("躯体形式"), 1);
    // Each No. gets its own heading, in the form "(i) 杭種番号 i ".
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(three.Has("　　　(" + std::to_string(i) + ") 杭種番号 " + std::to_string(i) + " ")) << i;
    // In a different-length design the pile-kind lines carry two more ASCII spaces, and there is
    // one per No.
    EXPECT_EQ(three.Count("  　　　杭の種類    PHC杭"), 3);
    // The 7.000 comes from No. 2's own bearing length.
    EXPECT_TRUE(three.Has("  　　　杭の根入長                      7.000 (m)"));
    // No. 1 current again afterwards, on the common strata.
    EXPECT_EQ(+multi->m_nCurGroup, 0);
    EXPECT_DOUBLE_EQ(+multi->m_dBearingPileLength, 9.0);
    EXPECT_DOUBLE_EQ(+multi->m_aStrata[0].dThickness, 4.0);
}

// The bearing-method line is left out for PHC piles inner-excavated with a tip treatment other
// than the last blow, whatever their class; method 2 is named after its reference.
TEST(SijiReport, BearingMethodLine) {
    // One design serves all cases; each case sets all five fields, so no value carries over from
    // the case before.
    ReportDesign d;
    const struct {
        const char* what;
        int kind, pileClass, method, treatment, bearingMethod;
        const char* line; // nullptr: none
    } cases[] = {
        {"PHC class C, treatment 2", kPilePhc, 3, 4, 2, 1, nullptr},
        {"PHC class A, treatment 2", kPilePhc, 1, 4, 2, 1, nullptr},
        {"PHC, treatment 1", kPilePhc, 3, 4, 1, 1, "道示12.4による"},
        {"RC class C, treatment 2", kPileRc, 3, 4, 2, 1, "道示12.4による"},
        {"method 2", kPilePhc, 1, 1, 1, 2, "道示参考資料10"},
        {"thin layer", kPilePhc, 1, 1, 1, 3, "薄層支持"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        d->m_nPileKind = static_cast<int16_t>(c.kind);
        d->m_aGroupPileClass[0] = static_cast<int16_t>(c.pileClass);
        d->m_nMethod = static_cast<int16_t>(c.method);
        d->m_nTipTreatment = static_cast<int16_t>(c.treatment);
        d->m_nBearingMethod = static_cast<int16_t>(c.bearingMethod);
        const Report r = d.Write(4);
        if (c.line == nullptr)
            EXPECT_FALSE(r.Has("支持力の計算方法"));
        else
            EXPECT_TRUE(r.Has(std::string("　　　支持力の計算方法            　") + c.line));
    }
}

TEST(SijiReport, GroupEffectAndReductionA) {
    ReportDesign d;
    d->m_nGroupEffect = 1;
    d->m_dMuSpacingAxis = 2.5;
    // With `m_nPier` 0 only the axis spacing is printed and the line after it is empty. With 1, a
    // "直角方向" line appears.
    d->m_nPier = 0;
    d->m_nNegFriction = 2;
    d->m_aGroupNegFrictionType[0] = 2; // the No.'s own reduction
    // With no friction layers the layer table still has its header row: one row of four columns.
    d->m_nFrictionLayerCount = 0;
    const Report r = d.Write(4);
    EXPECT_EQ(r.After("橋軸方向                    2.500 (m)"), "");
    EXPECT_FALSE(r.Has("直角方向                   "));
    EXPECT_TRUE(r.Has("負の周面摩擦力を考慮する　  低減方法(a)"));
    const Table* layers = TableWithHead(r, 1, "層厚(m)");
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(layers->rows, 1);
    EXPECT_EQ(layers->cols, 4);
    EXPECT_EQ(CellText(*layers, 0, 2), "τ (kN/m2)");

    d->m_nPier = 1;
    EXPECT_TRUE(d.Write(4).Has("直角方向"));
}

// The result list's three layouts, against the engine's values.
TEST(SijiReport, ResultListLayouts) {
    // `e` is the engine left by the constructor's run. Expected cells are formatted with the same
    // printf formats the tests expect, padding included.
    ReportDesign d;
    const CSijiCalc& e = *d.siji->m_pCalc;
    const struct {
        const char* what;
        int embedded, both, level2, negFriction, kind;
        int rows, cols;
        // `tables` is the number of tables mode 5 writes. The level-2 case of layout B adds a
        // second table of four rows.
        std::size_t tables;
    } cases[] = {
        {"B: both runs", 0, 0, 0, 1, kPilePhc, 6, 4, 1},
        {"B with level 2", 0, 0, 1, 1, kPilePhc, 6, 4, 2},
        {"A: no liquefaction", 1, 0, 1, 1, kPilePhc, 6, 4, 1},
        {"C: liquefied only, level 2", 0, 1, 1, 1, kPilePhc, 6, 5, 1},
        {"C without level 2, negative friction, H pile", 0, 1, 0, 2, kPileHSteel, 8, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        d->m_nLiqEmbedded = static_cast<int16_t>(c.embedded);
        d->m_nLiqCalcBoth = static_cast<int16_t>(c.both);
        d->m_nLevel2Ultimate = static_cast<int16_t>(c.level2);
        d->m_nNegFriction = static_cast<int16_t>(c.negFriction);
        d->m_nPileKind = static_cast<int16_t>(c.kind);
        const Report r = d.Write(5);
        // ASSERT ends the case before `tables[0]` is read when the count is wrong.
        ASSERT_EQ(r.tables.size(), c.tables);
        const Table& t = r.tables[0];
        EXPECT_EQ(t.rows, c.rows);
        EXPECT_EQ(t.cols, c.cols);
        EXPECT_EQ(CellText(t, 2, 1), FormatDouble("%8.2f", e.m_dRaNormalCopy));
        // Kv sits on the last row, in both columns 1 and 2.
        const int last = c.rows - 1;
        EXPECT_EQ(CellText(t, last, 1), FormatDouble("%8.0f", e.m_dSpringKv));
        EXPECT_EQ(CellText(t, last, 2), FormatDouble("%8.0f", e.m_dSpringKv));
        // In the five-column layout, column 3 holds the level-2 type I Ru, and the last row in
        // that column and cell (4, 4) print "---".
        if (c.cols == 5) {
            EXPECT_EQ(CellText(t, 2, 3), FormatDouble("%8.2f", +d->m_dRuLevel2TypeI));
            EXPECT_EQ(CellText(t, last, 3), "---");
            EXPECT_EQ(CellText(t, 4, 4), "---");
        }
        // With `m_nNegFriction` 2, row 3 holds the negative-friction Ra in column 1 and "---" in
        // column 2.
        if (c.negFriction == 2) {
            EXPECT_EQ(CellText(t, 3, 1), FormatDouble("%8.2f", +d->m_dRaNegFriction));
            EXPECT_EQ(CellText(t, 3, 2), "---");
        }
        // The H pile's eight rows split the last rows by direction: row 5 is the axis and row 6
        // the perpendicular.
        if (c.kind == kPileHSteel) {
            EXPECT_NE(CellText(t, 5, 0).find("橋軸方向"), std::string::npos);
            EXPECT_NE(CellText(t, 6, 0).find("直角方向"), std::string::npos);
        }
        if (c.tables == 2) {
            EXPECT_EQ(r.tables[1].rows, 4);
            EXPECT_EQ(CellText(r.tables[1], 3, 3), FormatDouble("%8.2f", +d->m_dPuLevel2));
        }
        // Layout B alone puts the seismic Ra in column 3 of row 2.
        if (c.embedded == 0 && c.both == 0) {
            EXPECT_EQ(CellText(t, 2, 3), FormatDouble("%8.2f", +d->m_dRaSeismic));
        }
    }
}

// A gravitational design is labelled in tf, tf/m2 and the engine's kgf units, never in kN.
TEST(SijiReport, GravitationalDesignInItsUnits) {
    // Gravitational is applied in `setup`, so the run uses these units too, not just the report.
    ReportDesign d([](ReportDesign& s) { s.Gravitational(); });
    d->m_nNegFriction = 2;
    d->m_aGroupNegFrictionType[0] = 2;
    d->m_nFrictionLayerCount = 1;
    d->m_aFrictionLayers[0] = {3.0, 1.0, 1.8};
    const Report r = d.Write(2);
    EXPECT_TRUE(r.Has("杭及び杭内部の土砂の有効重量     2.00 (tf)"));
    EXPECT_TRUE(r.Has("(tf/m2)"));
    // Each offending line is streamed into the failure message.
    for (const std::string& l : r.lines)
        EXPECT_EQ(l.find("kN"), std::string::npos) << l;
    const Table* layers = TableWithHead(r, 1, "層厚(m)");
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(CellText(*layers, 0, 3), "γ (tf/m3)");
    const Table* strata = TableWithHead(r, 1, "層 厚");
    ASSERT_NE(strata, nullptr);
    EXPECT_EQ(CellText(*strata, 1, 7), "(kgf/cm2)");
    const Table* listTable = TableWithHead(r, 1, "常　時");
    ASSERT_NE(listTable, nullptr);
    const Table& list = *listTable;
    EXPECT_NE(CellText(list, 2, 0).find("(tf)"), std::string::npos);
    EXPECT_NE(CellText(list, 5, 0).find("(kgf/cm3)"), std::string::npos);
    EXPECT_NE(CellText(list, 6, 0).find("(kgf/cm)"), std::string::npos);
    // Every line of every cell in the list is checked too, since the loop above covers only line
    // blocks.
    for (const markup::Cell& c : list.cells)
        for (const auto& line : c.lines)
            EXPECT_EQ(Joined(line).find("kN"), std::string::npos);
}

TEST(SijiReport, StrataTableAndItsSplit) {
    ReportDesign d;
    Report r = d.Write(4);
    const Table* strata = TableWithHead(r, 1, "層 厚");
    ASSERT_NE(strata, nullptr);
    // Rows 0 and 1 are headers and the three strata fill rows 2 to 4.
    EXPECT_EQ(strata->cols, 7);
    EXPECT_EQ(strata->rows, 5);
    // Cells keep the leading spaces of their fixed-width formats.
    EXPECT_EQ(CellText(*strata, 2, 2), " れき混じり砂");
    EXPECT_EQ(CellText(*strata, 2, 4), "   0.00"); // the cohesive stratum
    EXPECT_EQ(CellText(*strata, 3, 4), "---");     // a sandy one
    EXPECT_EQ(CellText(*strata, 3, 6), " 28000.00");
    EXPECT_EQ(CellText(*strata, 1, 6), "(kN/m2)");

    // Negative friction and the group effect: ten columns, split after the cohesions.
    d->m_nNegFriction = 2;
    d->m_nGroupEffect = 1;
    r = d.Write(4);
    strata = TableWithHead(r, 1, "層 厚");
    ASSERT_NE(strata, nullptr);
    EXPECT_EQ(strata->cols, 6);
    EXPECT_EQ(CellText(*strata, 0, 5), "負の周面摩擦");
    const Table* back = TableWithHead(r, 1, "群杭の影響");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->cols, 5);
    // Row 2, column 0, is the first stratum's number.
    EXPECT_EQ(CellText(*back, 2, 0), "1");
    EXPECT_EQ(CellText(*back, 2, 2), "---"); // an abutment has no perpendicular μ
    EXPECT_EQ(CellText(*back, 1, 3), "DE");

    // E0 from N: "---" in mode 1; otherwise the strata above the tip keep their value.
    d->m_nE0Method = 4;
    // The tip depth is set on the engine directly, without a new run, and only the report reads it
    // here.
    d.siji->m_pCalc->m_dTipDepth = 7.5;
    r = d.Write(1);
    back = TableWithHead(r, 1, "群杭の影響");
    ASSERT_NE(back, nullptr);
    // In mode 1 every stratum row prints "---".
    for (int row = 2; row < 5; ++row)
        EXPECT_EQ(CellText(*back, row, 4), "---") << row;
    r = d.Write(2);
    back = TableWithHead(r, 1, "群杭の影響");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(CellText(*back, 3, 4), " 28000.00");
    EXPECT_EQ(CellText(*back, 4, 4), "---"); // its top at 8 m lies below the tip
}

TEST(SijiReport, NValuesInHalvesAndBoundaryBlocks) {
    ReportDesign single;
    // Seven N values are laid out in two halves: the left four columns hold values 1 to 4 on rows
    // 1 to 4, and the right four hold 5 to 7 on rows 1 to 3. Row 4 on the right therefore has no
    // cell.
    single->m_nNValueCount = 7;
    const Report r = single.Write(4);
    const Table* nv = TableWithHead(r, 3, "補正N値");
    ASSERT_NE(nv, nullptr);
    EXPECT_EQ(nv->rows, 5);
    EXPECT_EQ(nv->cols, 8);
    EXPECT_EQ(CellText(*nv, 4, 0), "4");
    EXPECT_EQ(CellText(*nv, 1, 4), "5");
    EXPECT_EQ(CellText(*nv, 3, 4), "7");
    EXPECT_EQ(CellText(*nv, 4, 4), "<none>");
    EXPECT_EQ(CellText(*nv, 1, 1), "   1.500");

    ReportDesign multi([](ReportDesign& s) {
        s.DifferentLengths(9.0);
        s.FillGroups(3);
    });
    // Boundary 1 with nine nodes: two blocks of eight.
    for (int k = 0; k < 30; ++k) {
        // For nodes k = 0 to 8, slot k gets -10.0 + 2.5k (which reaches 10.0 at k = 8) and slot 30
        // + k gets -3.0. Every later slot gets kNotEntered.
        multi->m_aStrataBoundary[0][k] = k < 9 ? -10.0 + 2.5 * k : kNotEntered;
        multi->m_aStrataBoundary[0][30 + k] = k < 9 ? -3.0 : kNotEntered;
    }
    const Report m = multi.Write(2);
    EXPECT_TRUE(m.Has("地層座標データ"));
    EXPECT_TRUE(m.Has("※底版中心における地層区分"));
    // Coordinate tables are the ones whose cell (1, 0) reads "X"; three are expected.
    std::vector<const Table*> coords;
    for (const Table& t : m.tables)
        if (CellText(t, 1, 0) == "X")
            coords.push_back(&t);
    ASSERT_EQ(coords.size(), 3u);
    EXPECT_EQ(coords[0]->rows, 6);
    EXPECT_EQ(CellText(*coords[0], 3, 1), "9");
    EXPECT_EQ(CellText(*coords[0], 4, 1), "  10.000");
    EXPECT_EQ(coords[1]->rows, 3);
    EXPECT_EQ(CellText(*coords[1], 0, 2), "2");
    EXPECT_EQ(CellText(*coords[1], 0, 3), "<none>");
    const Table* nv2 = TableWithHead(m, 1, "層厚 (m)");
    ASSERT_NE(nv2, nullptr);
    EXPECT_EQ(nv2->cols, 6);
    // A sandy stratum of a different-length design shows its cohesion.
    const Table* strata = TableWithHead(m, 1, "層 厚");
    ASSERT_NE(strata, nullptr);
    EXPECT_EQ(CellText(*strata, 3, 4), "   0.00");
}

// The detailed chapter opens with the boring log and the embedment figure, drawn into the work
// folder, and the pile arrangement.
TEST(SijiReport, DetailChapterFiguresAndArrangement) {
    // Mode 6 writes only the detail chapter, so the figures and pile table can be checked alone.
    ReportDesign d;
    Report r = d.Write(6);
    EXPECT_TRUE(r.Has("杭の支持力計算"));
    ASSERT_EQ(r.images.size(), 2u);
    // The figures come in this order, at 40 and 35 percent. The file_size checks below also prove
    // each was written into `d.dir`.
    EXPECT_EQ(fs::path(r.images[0].src).filename(), "KUIboing.EMF");
    EXPECT_EQ(r.images[0].sizePercent, 40);
    EXPECT_EQ(fs::path(r.images[1].src).filename(), "KUINEIRE.EMF");
    EXPECT_EQ(r.images[1].sizePercent, 35);
    EXPECT_GT(fs::file_size(d.dir / "KUIboing.EMF"), 0u);
    EXPECT_GT(fs::file_size(d.dir / "KUINEIRE.EMF"), 0u);
    EXPECT_TRUE(r.Has("杭配置　【橋軸方向】"));
    // With one pile row, the table has a header row and row 1. Row 1 shows pile 1 and "---" in
    // column 2.
    const Table* piles = TableWithHead(r, 1, "距離 (m)");
    ASSERT_NE(piles, nullptr);
    EXPECT_EQ(piles->rows, 2);
    EXPECT_EQ(CellText(*piles, 1, 0), " 1");
    EXPECT_EQ(CellText(*piles, 1, 2), "---");

    // Raked piles of a single length: angle 2 in the first row only.
    d->m_nRakedPile = 1;
    d->m_nGroupRowsAxis = 2;
    d->m_aPileHeadsAxis[1] = {1.5, 10.0};
    d->m_aRakeAngleAxis[0] = 5.0;
    d->m_aRakeAngleAxis[1] = 5.0;
    r = d.Write(6);
    piles = TableWithHead(r, 1, "距離 (m)");
    ASSERT_NE(piles, nullptr);
    EXPECT_EQ(piles->rows, 3);
    EXPECT_EQ(CellText(*piles, 2, 1), "  1.500");
    EXPECT_EQ(CellText(*piles, 2, 2), " 10.000");
    EXPECT_EQ(CellText(*piles, 1, 3), "  5.000");
    EXPECT_EQ(CellText(*piles, 2, 3), "---");
    // Mode 3 holds the whole report: conditions, list and details.
    r = d.Write(3);
    EXPECT_TRUE(r.Has("設計条件"));
    EXPECT_NE(TableWithHead(r, 1, "常　時"), nullptr);
    EXPECT_EQ(r.images.size(), 2u);
}

} // namespace
} // namespace zeko::test
