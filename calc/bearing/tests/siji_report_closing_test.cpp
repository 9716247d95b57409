// The closing sections of the bearing report's detailed chapter, read back as the output tool
// reads them: kH with its layer tables per load state, relaxation and group effect, the axial
// spring by pile kind, the ground type, the embedment check and the consolidation judgement, in
// both unit systems, and the current pile-kind No. left as it was after a different-length report.
#include "calc/bearing/siji.hpp"
#include "calc/bearing/tests/bearing_fixture.hpp"
#include "engine/kui_calc.hpp"
#include "platform/headless.hpp"
#include "record/work_folder.hpp"
#include "report/markup.hpp"
#include "platform/number_format.hpp"
#include "report/report_file.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <unistd.h>

namespace zeko::test {
namespace {

namespace fs = std::filesystem;
using markup::Table;

// Concatenates the texts of one line's spans and drops their formatting, so tests compare the
// report as plain text.
std::string Joined(const markup::Spans& spans) {
    std::string text;
    for (const markup::Span& s : spans)
        text += s.text;
    return text;
}

std::string CellText(const Table& t, int row, int col) {
    for (const markup::Cell& c : t.cells)
        if (c.row == row && c.scol == col && !c.lines.empty())
            return Joined(c.lines[0]);
    return "<none>";
}

// The detailed chapter as read back: its lines and tables in order.
struct Chapter {
    // One entry per Line block, in document order, each reduced to its plain text.
    std::vector<std::string> lines;
    // Table blocks in document order. Tests index the result of With by position, such as normal,
    // then level 1 with liquefaction, then without, so this order must match the report's.
    std::vector<Table> tables;

    // Counts lines that contain `piece`, not occurrences: a line holding it twice counts once.
    int Count(const std::string& piece) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(piece) != std::string::npos;
        }));
    }
    bool Has(const std::string& piece) const { return Count(piece) > 0; }
    // The first line holding `piece`.
    std::string Line(const std::string& piece) const {
        for (const std::string& l : lines)
            if (l.find(piece) != std::string::npos)
                return l;
        return "<none>";
    }
    // The tables whose header cell (row, col) reads `text`.
    std::vector<const Table*> With(int row, int col, const std::string& text) const {
        // Pointers into `tables`; they are valid only while this Chapter lives.
        std::vector<const Table*> out;
        for (const Table& t : tables)
            if (CellText(t, row, col) == text)
                out.push_back(&t);
        return out;
    }
};

// The constructor fills and calculates a design completely; each test then calls Write to render
// the detailed chapter and reads it back.
struct ChapterDesign : Bearing {
    HeadlessSession session;
    std::unique_ptr<CSiji> siji;
    // The process id in the folder name gives concurrent test processes separate work folders.
    fs::path dir = fs::temp_directory_path() / ("zeko_siji_closing_" + std::to_string(::getpid()));

    // `setup` changes the working fields, which every No. then takes; `perNo` the Nos.' own.
    explicit ChapterDesign(const std::function<void(ChapterDesign&)>& setup = {},
                           const std::function<void(ChapterDesign&)>& perNo = {}) {
        // Set before `setup`, so a setup can still change it.
        rec->m_nSijiStatus = 0x08;
        // The default required embedment. The embedment test replaces it through `setup`.
        rec->m_dRequiredEmbedment = 2.0;
        if (setup)
            setup(*this);
        // Runs between the two callbacks: `setup`'s working fields reach every No. here, and
        // `perNo` runs afterwards so its per-No. values are not overwritten.
        FillGroups(rec->GetGroupCount());
        if (perNo)
            perNo(*this);
        // Built only once the record is final, since it is handed the record.
        siji = std::make_unique<CSiji>(rec.get());
        // A refused design throws with the message the run left, so the test fails showing the
        // reason instead of reading an empty report.
        if (siji->Run(1, nullptr, rec.get()) != 0)
            throw std::runtime_error(session.services.LastMessage());
        fs::create_directories(dir);
        SetWorkFolder(*rec, dir.string() + "/");
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~ChapterDesign() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // The detailed chapter alone (report mode 6).
    Chapter Write() {
        const std::string path = (dir / "KUISIJI.PRN").string();
        {
            CReportFile file(path, 0);
            ReportBinding bound(*rec, file);
            rec->m_nReportMode = 6;
            siji->WriteBearingReport();
        }
        std::ifstream in(path, std::ios::binary);
        // Read in binary and whole, so the markup reader sees the bytes exactly as written.
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        Chapter c;
        // Blocks that are neither lines nor tables are ignored.
        for (const markup::Block& b : markup::ReadMarkup(bytes).blocks) {
            if (b.kind == markup::Block::Kind::Line)
                c.lines.push_back(Joined(b.line.spans));
            else if (b.kind == markup::Block::Kind::Table)
                c.tables.push_back(b.table);
        }
        return c;
    }
};

// The kH layer tables of one design: their column counts in order.
std::vector<int> KhTableColumns(const Chapter& c) {
    // A kH layer table has "No" at (1, 0) and "層  厚" at (0, 2). In these cases an unrelaxed table
    // has 7 columns and a relaxed one 9.
    std::vector<int> cols;
    for (const Table* t : c.With(1, 0, "No"))
        if (CellText(*t, 0, 2) == "層  厚")
            cols.push_back(t->cols);
    return cols;
}

// The expected columns are listed per load state. For example, a pier relaxed for liquefied sand
// relaxes only the level 1 table with liquefaction, giving {7, 9, 7}. A design that omits one load
// state yields only two tables.
TEST(SijiReportClosing, KhTablesByLoadStateAndRelaxation) {
    const struct {
        const char* what;
        std::function<void(ChapterDesign&)> setup;
        std::vector<int> columns; // normal, level 1 with liquefaction, level 1 without
        bool withLiq, withoutLiq;
    } cases[] = {
        {"abutment, both cases", {}, {7, 7, 7}, true, true},
        {"pier relaxed for soft clay",
         [](ChapterDesign& d) {
             d->m_nPier = 1;
             d->m_nRelaxDisp = 1;
             d->m_nRelaxLayer = 1;
         },
         {9, 9, 9},
         true,
         true},
        {"pier relaxed for liquefied sand",
         [](ChapterDesign& d) {
             d->m_nPier = 1;
             d->m_nRelaxDisp = 1;
             d->m_nRelaxLayer = 0;
         },
         {7, 9, 7},
         true,
         true},
        {"retaining wall: never relaxed",
         [](ChapterDesign& d) {
             d->m_nStructure = 1;
             d->m_nPier = 1;
             d->m_nRelaxDisp = 1;
             d->m_nRelaxLayer = 1;
         },
         {7, 7, 7},
         true,
         true},
        {"ground that does not liquefy",
         [](ChapterDesign& d) { d->m_nLiqEmbedded = 1; },
         {7, 7},
         false,
         true},
        {"only the liquefied case", [](ChapterDesign& d) { d->m_nLiqCalcBoth = 1; }, {7, 7}, true, false},
    };
    // Each case builds a fresh design, so no field set by one case leaks into the next.
    for (const auto& c : cases) {
        ChapterDesign d(c.setup);
        const Chapter chapter = d.Write();
        EXPECT_EQ(KhTableColumns(chapter), c.columns) << c.what;
        EXPECT_EQ(chapter.Has("レベル1地震時(液状化考慮)"), c.withLiq) << c.what;
        EXPECT_EQ(chapter.Has("(レベル1地震時 液状化考慮)"), c.withLiq) << c.what;
        EXPECT_EQ(chapter.Has("レベル1地震時(液状化無視)"), c.withoutLiq) << c.what;
        const CSijiCalc& e = *d.siji->m_pCalc;
        // Every relaxed table: the engine's factor and its relaxed kH beside the kH before.
        for (const Table* t : chapter.With(1, 0, "No")) {
            // Only 9-column tables carry the factor and kH' columns.
            if (t->cols != 9)
                continue;
            EXPECT_EQ(CellText(*t, 0, 7), "基準変位") << c.what;
            EXPECT_EQ(CellText(*t, 1, 8), "反力係数 kH'") << c.what;
            EXPECT_EQ(CellText(*t, 3, 7), FormatNumber("%6.3f", e.m_dDisplacementFactor)) << c.what;
            // For example, with a kH of 10000.00 before and a factor of 0.500, column 8 must read
            // 5000.00. The 0.01 tolerance absorbs the two-decimal printing of both cells.
            const double before = std::stod(CellText(*t, 3, 6));
            EXPECT_NEAR(std::stod(CellText(*t, 3, 8)), before * e.m_dDisplacementFactor, 0.01) << c.what;
        }
    }
}

TEST(SijiReportClosing, KhMeanValuesAndLayersAreTheEngines) {
    // E0 from the borehole test: α 4, 8 in the seismic tables.
    ChapterDesign d([](ChapterDesign& s) { s->m_nE0Method = 2; });
    const Chapter c = d.Write();
    const CSijiCalc& e = *d.siji->m_pCalc;
    EXPECT_TRUE(c.Has("変形係数の求め方   ボーリング孔内試験"));
    EXPECT_TRUE(c.Has("α:常時 4 、レベル1地震時 8"));
    EXPECT_EQ(c.Line("Eo  ="),
              "　　　　地盤の変形係数　　　Eo  =   " + FormatNumber("%8.2f", e.m_aE0[0]) + " (kN/m2)");
    EXPECT_EQ(c.Line("β  ="),
              "　　　　基礎の特性値　　　　β  =   " + FormatNumber("%8.5f", e.m_aBeta[0]) + " (1/m)");
    EXPECT_TRUE(c.Has("1/β= " + FormatNumber("%8.3f", 1.0 / e.m_aBeta[0]) + "   (m)"));
    EXPECT_TRUE(c.Has("kH  =" + FormatNumber("%8.2f", e.m_aKh[0]) + "    (kN/m3)  (常         時)"));

    // Three tables in the order normal, level 1 with liquefaction and level 1 without, matching
    // the engine arrays checked below.
    const std::vector<const Table*> tables = c.With(1, 4, "1/0.3αEo");
    ASSERT_EQ(tables.size(), 3u);
    const PileLayerEntry& layers = d->m_aPileLayers[0];
    // The unary plus prints a small integer type as a number if the check fails.
    ASSERT_EQ(+layers.nLayers, 3);
    const double D = d->m_dDiameter, E = d->m_dYoungModulus, I = d->m_dInertia;
    for (int i = 0; i < 3; ++i) {
        // Three header rows come before the layers, so layer i sits in row i + 3 and each table
        // has 6 rows.
        const int row = i + 3;
        EXPECT_EQ(tables[0]->rows, 6);
        EXPECT_EQ(CellText(*tables[0], row, 2), FormatNumber("%7.3f", layers.dThickness[i]));
        EXPECT_EQ(CellText(*tables[0], row, 3), FormatNumber("%9.2f", layers.dE0[i]));
        // α E0 / 0.3 with α 4 in the normal table. For example, E0 11200 gives 4 × 11200 / 0.3 =
        // 149333.33, and the level 1 table uses 8 instead.
        EXPECT_EQ(CellText(*tables[0], row, 4), FormatNumber("%9.2f", 4.0 * layers.dE0[i] / 0.3));
        EXPECT_EQ(CellText(*tables[1], row, 4), FormatNumber("%9.2f", 8.0 * layers.dE0[i] / 0.3));
        EXPECT_EQ(CellText(*tables[0], row, 6), FormatNumber("%10.2f", e.m_aLayerKhBase[0][i]));
        EXPECT_EQ(CellText(*tables[1], row, 6), FormatNumber("%10.2f", e.m_aLayerKhSeismicLiqBase[0][i]));
        EXPECT_EQ(CellText(*tables[2], row, 6), FormatNumber("%10.2f", e.m_aLayerKhSeismicBase[0][i]));
        EXPECT_EQ(CellText(*tables[0], row, 5),
                  FormatNumber("%8.5f", CalcBeta(e.m_aLayerKhBase[0][i], D, E, I, 1)));
    }
    EXPECT_EQ(CellText(*tables[0], 3, 1), " れき混じり砂");
    EXPECT_EQ(CellText(*tables[0], 4, 1), " ローム");
}

// A retaining-wall H pile gets separate headings and kH for the section and the length direction.
// The NE check ensures the two directions differ, so a report that printed one kH twice would
// fail.
TEST(SijiReportClosing, HPileOfARetainingWallInBothDirections) {
    ChapterDesign d([](ChapterDesign& s) {
        s->m_nStructure = 1;
        s->m_nPileKind = kPileHSteel;
        s->m_nMethod = 1;
        s->m_dDiameter = 0.3;
        s->m_dCorrosion = 1.0;
        s->m_dYoungModulus = 2.0e8;
        s->m_dInertia = 0.000204;
        s->m_dInertiaWeak = 0.00006;
        s->m_nStrongAxis = 0;
    });
    const Chapter c = d.Write();
    EXPECT_EQ(c.Count("断面方向の水平方向地盤反力係数"), 1);
    EXPECT_EQ(c.Count("延長方向の水平方向地盤反力係数"), 1);
    // The undirected heading, with its leading full-width space, must be absent when both
    // directional headings are present.
    EXPECT_FALSE(c.Has("　水平方向地盤反力係数"));
    const CSijiCalc& e = *d.siji->m_pCalc;
    ASSERT_NE(e.m_aKh[0], e.m_aKh[1]);
    for (int dir = 0; dir < 2; ++dir)
        EXPECT_TRUE(c.Has("kH  =" + FormatNumber("%8.2f", e.m_aKh[dir]) + "    (kN/m3)")) << dir;
    // The normal tables of the two directions; β of each layer with that direction's stiffness,
    // the weak axis across the strong one, as the engine took it.
    const std::vector<const Table*> tables = c.With(1, 4, "1/0.3αEo");
    // Three load-state tables per direction: tables[0] is the first direction's normal table and
    // tables[3] the second's.
    ASSERT_EQ(tables.size(), 6u);
    const double D = 0.3, E = 2.0e8;
    EXPECT_EQ(CellText(*tables[0], 3, 5),
              FormatNumber("%8.5f", CalcBeta(e.m_aLayerKhBase[0][0], D, E, 0.000204, 1)));
    EXPECT_EQ(CellText(*tables[3], 3, 5),
              FormatNumber("%8.5f", CalcBeta(e.m_aLayerKhBase[1][0], D, E, 0.00006, 1)));
    EXPECT_EQ(CellText(*tables[3], 3, 6), FormatNumber("%10.2f", e.m_aLayerKhBase[1][0]));
}

TEST(SijiReportClosing, GroupEffectOnAnAbutment) {
    // Spacing and μ are given only along the axis: the μ table shows "---" for the perpendicular
    // direction of an abutment.
    ChapterDesign d([](ChapterDesign& s) {
        s->m_nGroupEffect = 1;
        s->m_dMuSpacingAxis = 1.0;
        s->m_dMuSpacingPerp = 1.2;
        for (int i = 0; i < 3; ++i)
            s->m_aStrataMuAxis[i] = 0.8;
    });
    const Chapter c = d.Write();
    EXPECT_TRUE(c.Has("群杭による水平方向地盤反力係数の補正係数"));
    const std::vector<const Table*> mu = c.With(1, 1, "方向");
    ASSERT_EQ(mu.size(), 1u);
    EXPECT_EQ(mu[0]->rows, 8);
    EXPECT_EQ(CellText(*mu[0], 2, 1), "橋軸方向");
    EXPECT_EQ(CellText(*mu[0], 3, 1), "直角方向");
    EXPECT_EQ(CellText(*mu[0], 2, 2), "   1.000");
    EXPECT_EQ(CellText(*mu[0], 3, 2), "---"); // an abutment has no perpendicular spacing
    EXPECT_EQ(CellText(*mu[0], 2, 3), "0.500");
    EXPECT_EQ(CellText(*mu[0], 2, 4), "   0.800");
    EXPECT_EQ(CellText(*mu[0], 3, 4), "---");
    // Each load state's corrected kH: the relaxed kH times μ, "---" across.
    const std::vector<const Table*> corrected = c.With(0, 1, "橋軸方向地盤");
    ASSERT_EQ(corrected.size(), 3u);
    const CSijiCalc& e = *d.siji->m_pCalc;
    // The relaxed layer kH (m_aLayerKh, not the base kH) times the entered μ of 0.8.
    EXPECT_EQ(CellText(*corrected[0], 3, 1), FormatNumber("%10.2f", e.m_aLayerKh[0][0] * 0.8));
    EXPECT_EQ(CellText(*corrected[1], 3, 1), FormatNumber("%10.2f", e.m_aLayerKhSeismicLiq[0][0] * 0.8));
    EXPECT_EQ(CellText(*corrected[0], 3, 2), "---");
    EXPECT_EQ(CellText(*corrected[0], 0, 2), "直角方向地盤");
}

TEST(SijiReportClosing, AxialSpringByCase) {
    // The fixture's hand calculation prints a = 0.014 × 18 + 0.72 = 0.972, so its L/D is 18 with L
    // 9 m.
    const struct {
        const char* what;
        std::function<void(ChapterDesign&)> setup;
        std::vector<std::string> present, absent;
    } cases[] = {
        {"the hand calculation",
         {},
         {"L :杭長    9.000 (m)", "a = 0.014(L/D)+ 0.72 =0.972"},
         {"10・D", "換算杭長"}},
        {"L/D < 10 with L taken as 10 D",
         [](ChapterDesign& d) {
             // D 1 m and L 8 m give L/D 8 < 10, so L itself is taken as 10 D = 10 m.
             d->m_dDiameter = 1.0;
             d->m_dBearingPileLength = 8.0;
         },
         {"L :杭長    8.000 (m) ＜ 10・D  →  10.000 (m) とする"},
         {"L =   8.000 ＜ 10・D"}},
        {"L/D < 10 with only a from 10 D",
         [](ChapterDesign& d) {
             d->m_dDiameter = 1.0;
             d->m_dBearingPileLength = 8.0;
             // With this flag, L stays printed as 8 m and only the formula for a uses 10 m.
             d->m_nKvShortPile = 1;
         },
         {"L :杭長    8.000 (m)", "L =   8.000 ＜ 10・D →  10.000 (m) とする"},
         {"(m) ＜ 10・D  →"}},
        {"a given: no 10 D note",
         [](ChapterDesign& d) {
             d->m_dDiameter = 1.0;
             d->m_dBearingPileLength = 8.0;
             // An entered a replaces the formula, so neither the L/D expression nor the 10 D note
             // appears.
             d->m_nKvFactorMode = 1;
             d->m_dKvFactor = 0.8;
         },
         {"a = 0.800"},
         {"10・D", "(L/D)"}},
        {"SC pile on a PHC lower pile: the PHC modulus",
         [](ChapterDesign& d) {
             // The pile's own modulus is set to 2.0e8, but the report must print 4.0e7 for a PHC
             // lower pile.
             d->m_nPileKind = kPileSc;
             d->m_dPipeThickness = 9.0;
             d->m_nLowerPile = 1;
             d->m_dYoungModulus = 2.0e8;
         },
         {"Ep:杭体の弾性係数    40000000 (kN/m2)"},
         {"200000000"}},
        {"raked, vertical equivalent",
         [](ChapterDesign& d) {
             d->m_nRakedPile = 1;
             d->m_nRakedLengthMode = 1;
             // The vertical equivalent is 9 × cos 10° ≈ 8.863 m.
             d->m_aRakeAngleAxis[0] = 10.0;
         },
         {"換算杭長 L = " + FormatNumber("%7.3f", 9.0 * std::cos(10.0 * kPi / 180.0))},
         {}},
    };
    for (const auto& c : cases) {
        ChapterDesign d(c.setup);
        const Chapter chapter = d.Write();
        for (const std::string& p : c.present)
            EXPECT_TRUE(chapter.Has(p)) << c.what << ": " << p;
        for (const std::string& p : c.absent)
            EXPECT_FALSE(chapter.Has(p)) << c.what << ": " << p;
        const CSijiCalc& e = *d.siji->m_pCalc;
        // Kv is printed rounded to a whole number, so it is compared through the same format.
        EXPECT_TRUE(chapter.Has("　　　Kv= " + FormatNumber("%0.0f", e.m_dSpringKv) + " (kN/m)")) << c.what;
        EXPECT_EQ(chapter.Line("Ap:杭の純断面積"), "　　　　　　　　　　　　Ap:杭の純断面積     " +
                                                       FormatNumber("%9.4f", e.m_dNetArea) + " (m2)")
            << c.what;
    }
}

// The bounds are TG < 0.2 for type I, 0.2 ≤ TG < 0.6 for type II, and 0.6 and above for type III.
// The case 0.1999 sits just below the first bound.
TEST(SijiReportClosing, GroundTypeFromTheEnginesPeriod) {
    const struct {
        double tg;
        const char* type;
    } cases[] = {
        {0.1999, "TG ＜ 0.2   よって Ⅰ種地盤"},
        {0.2, "0.2 ≦ TG ＜ 0.6   よって Ⅱ種地盤"},
        {0.6, "0.6 ≦ TG   よって Ⅲ種地盤"},
    };
    for (const auto& c : cases) {
        ChapterDesign d;
        CSijiCalc& e = *d.siji->m_pCalc;
        // Overwritten after the run, so the report prints the stored period rather than
        // recomputing it.
        e.m_dGroundPeriod = c.tg;
        // A last seismic layer of 0.4 mm is a remainder and not listed.
        LayerTable& t = e.m_SeismicLayers;
        ASSERT_EQ(t.m_nCount, 3);
        // Depths hold one more boundary than the count, so the fourth layer's bottom goes in slot
        // 4.
        t.m_aDepth[4] = t.m_aDepth[3] + 0.0004;
        t.m_aN[3] = 30.0;
        e.m_aVs[3] = 250.0;
        t.m_nCount = 4;
        const Chapter chapter = d.Write();
        EXPECT_TRUE(chapter.Has("　　      " + std::string(c.type))) << c.tg;
        EXPECT_TRUE(chapter.Has("TG= 4Σ(Hi/Vsi) =" + FormatNumber("%7.4f", c.tg)));
        const std::vector<const Table*> tables = chapter.With(0, 5, "Hi/Vsi");
        ASSERT_EQ(tables.size(), 1u);
        const Table& table = *tables[0];
        // Header rows 0 and 1, three layers in rows 2 to 4 and the total in row 5; the thin fourth
        // layer takes no row.
        EXPECT_EQ(table.rows, 6);
        EXPECT_EQ(CellText(table, 2, 2), " 4.000");
        EXPECT_EQ(CellText(table, 2, 4), FormatNumber("%8.2f", e.m_aVs[0]));
        EXPECT_EQ(CellText(table, 4, 3), " 30.00");
        EXPECT_EQ(CellText(table, 5, 4), "合　　計");
        double sum = 0.0;
        for (int i = 0; i < 3; ++i)
            sum += 4.0 / e.m_aVs[i];
        // The total sums Hi/Vsi over the three listed 4 m layers only.
        EXPECT_EQ(CellText(table, 5, 5), FormatNumber("%7.3f", sum));
    }
    // No seismic base surface: no section.
    ChapterDesign none([](ChapterDesign& s) { s->m_dSeismicBaseDepth = 0.0; });
    EXPECT_FALSE(none.Write().Has("耐震設計上の地盤種別"));
}

// 2.00005 and 2.0002 both print as 2.000, yet only the first is OK, so the judgement uses the
// unrounded required length.
TEST(SijiReportClosing, EmbedmentCheckAndConsolidation) {
    const struct {
        double required;
        const char *shown, *judgement;
    } embed[] = {
        {2.00005, "    2.000", "OK"},
        {2.0002, "    2.000", "NG"},
        {kNotEntered, "---", "<none>"}, // never entered: missing, and not judged
    };
    for (const auto& c : embed) {
        ChapterDesign d([&](ChapterDesign& s) { s->m_dRequiredEmbedment = c.required; });
        const Chapter chapter = d.Write();
        const std::vector<const Table*> t = chapter.With(0, 1, "必要根入長");
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(CellText(*t[0], 1, 1), c.shown) << c.required;
        EXPECT_EQ(CellText(*t[0], 1, 2), "    2.000");
        EXPECT_EQ(CellText(*t[0], 1, 3), c.judgement) << c.required;
    }
    // A friction pile gets no embedment check at all.
    ChapterDesign friction([](ChapterDesign& s) { s->m_nBearingType = 2; });
    EXPECT_FALSE(friction.Write().Has("杭の根入れ長照査"));

    const struct {
        double after;
        const char* sign;
        const char* verdict;
    } consolidation[] = {
        {100.0, "≦", "　　 　　よって、圧密沈下が生じない"},
        {100.5, "＞", "　　 　　よって、圧密沈下が生じる可能性がある"},
    };
    for (const auto& c : consolidation) {
        ChapterDesign d([&](ChapterDesign& s) {
            s->m_nConsolidationCheck = 1;
            s->m_dStressAfter = c.after;
            s->m_dStressBefore = 40.0;
            s->m_dYieldStress = 130.0; // (130 - 40) / 1.5 = 60
        });
        const Chapter chapter = d.Write();
        EXPECT_TRUE(chapter.Has("圧密沈下の判定")) << c.after;
        // After minus before is printed: 100 − 40 = 60.00 ≤ 60, while 100.5 gives 60.50 > 60.
        EXPECT_TRUE(chapter.Has(FormatNumber("%6.2f", c.after - 40.0) + " (kN/m2) " + c.sign)) << c.after;
        EXPECT_TRUE(chapter.Has(c.verdict)) << c.after;
    }
}

// Without kN anywhere, the α E0 column divides by 30 instead of 0.3, and β is printed per cm, the
// engine's per-m value divided by 100.
TEST(SijiReportClosing, GravitationalDesignLabelledInItsUnits) {
    ChapterDesign d([](ChapterDesign& s) {
        s.Gravitational();
        s->m_nConsolidationCheck = 1;
        s->m_dStressAfter = 10.0;
        s->m_dStressBefore = 4.0;
        s->m_dYieldStress = 13.0;
    });
    const Chapter c = d.Write();
    for (const std::string& l : c.lines)
        EXPECT_EQ(l.find("kN"), std::string::npos) << l;
    for (const Table& t : c.tables)
        for (const markup::Cell& cell : t.cells)
            EXPECT_EQ(cell.lines.empty() ? std::string::npos : Joined(cell.lines[0]).find("kN"),
                      std::string::npos);
    for (const char* label : {"(kgf/cm2)", "(1/cm)", "(kgf/cm3)", "(kgf/cm)", "(cm2)", "(tf/m2)"})
        EXPECT_TRUE(c.Has(label)) << label;
    const CSijiCalc& e = *d.siji->m_pCalc;
    EXPECT_TRUE(c.Has("BH  =" + FormatNumber("%8.2f", e.m_aBH[0]) + "    (cm)"));
    const std::vector<const Table*> tables = c.With(1, 4, "1/30αEo");
    ASSERT_EQ(tables.size(), 3u);
    const double e0 = d->m_aPileLayers[0].dE0[0];
    EXPECT_EQ(CellText(*tables[0], 3, 4), FormatNumber("%9.2f", e0 / 30.0));
    EXPECT_EQ(CellText(*tables[0], 2, 6), "(kgf/cm3)");
    EXPECT_EQ(CellText(*tables[0], 3, 5),
              FormatNumber("%8.5f", CalcBeta(e.m_aLayerKhBase[0][0], d->m_dDiameter, d->m_dYoungModulus,
                                             d->m_dInertia, 0) /
                                        100.0));
}

TEST(SijiReportClosing, DifferentLengthsLeaveTheCurrentNoAsItWas) {
    ChapterDesign d(
        [](ChapterDesign& s) {
            s.DifferentLengths(9.0);
            s->m_nConsolidationCheck = 1;
            s->m_dStressAfter = 100.0;
            s->m_dStressBefore = 40.0;
            s->m_dYieldStress = 130.0;
        },
        [](ChapterDesign& s) {
            // Set in `perNo`, after the groups are filled, so Nos. 2 and 3 keep their own lengths.
            s->m_aGroupBearingPileLength[1] = 10.0;
            s->m_aGroupBearingPileLength[2] = 10.5;
        });
    // The user shows No. 2 in the result dialog.
    ASSERT_TRUE(d.siji->Create(nullptr));
    d.session.driver.SetWindow(d.siji.get());
    // Item index 1 is No. 2, which makes the zero-based current group 1.
    ASSERT_TRUE(d.session.driver.ChooseItem(IDC_SIJI_PILENO, 1));
    ASSERT_EQ(d->m_nCurGroup, 1);
    // Set before the snapshot so the report's own setting of the mode does not count as a change.
    d->m_nReportMode = 6; // what the report sets first
    const std::vector<unsigned char> before = d.Snapshot();
    auto shown = [&] {
        std::vector<std::string> texts;
        for (int id :
             {IDC_SIJI_SUM_NORMAL, IDC_SIJI_RA_NORMAL, IDC_SIJI_PA_NORMAL, IDC_SIJI_KH_NORMAL, IDC_SIJI_KV})
            texts.push_back(d.siji->GetDlgItemText(id));
        return texts;
    };
    // The dialog texts and engine results before the report, to compare with after it.
    const std::vector<std::string> dialog = shown();
    const double kv = d.siji->m_pCalc->m_dSpringKv, kh = d.siji->m_pCalc->m_aKh[0];

    const Chapter c = d.Write();
    // Every per-No. section numbers its three Nos.; the ground type speaks of the footing centre.
    // skin friction, push-in, pull-out, kH, spring, consolidation
    EXPECT_EQ(c.Count("(3) 杭種番号 3"), 6);
    EXPECT_TRUE(c.Has("※底版中心での耐震設計上の地盤面で判定しています。"));
    const std::vector<const Table*> check = c.With(0, 1, "必要根入長");
    ASSERT_EQ(check.size(), 1u);
    // One header row and one row per No.
    EXPECT_EQ(check[0]->rows, 4);
    EXPECT_EQ(CellText(*check[0], 2, 2), "    3.000");

    // After the report, the dialog, the record and the engine must still show No. 2 exactly as
    // before.
    d.siji->ShowResults();
    EXPECT_EQ(shown(), dialog);
    EXPECT_TRUE(d.Unchanged(before));
    EXPECT_EQ(d.siji->m_pCalc->m_dSpringKv, kv);
    EXPECT_EQ(d.siji->m_pCalc->m_aKh[0], kh);
    // Closes the dialog that Create opened before the fixture is destroyed.
    d.siji->DestroyWindow();
}

} // namespace
} // namespace zeko::test
