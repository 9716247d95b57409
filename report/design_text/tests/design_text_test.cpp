// The design-documentation text: the value rules, a fixture design's whole file against the text
// written from the section tables (fixture_input.txt), the rules of single items that depend on
// the design, the stability results, and the command that writes the file and starts Qrs2.
#include "report/design_text/design_text.hpp"
#include "record/work_folder.hpp"
#include "report/design_text/tests/text_sections.hpp"

#include "engine/kui_calc.hpp"
#include "platform/headless.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "record/stress_results.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <unistd.h>

namespace zeko {
namespace {

namespace fs = std::filesystem;

// ---- reading the text back: report/design_text/tests/text_sections.hpp

using test::Named;
using test::Sections;
using test::TextSection;

// The expected text from its compact form: "# name" opens a section, "key=value" is an item.
std::string Expand(const std::string& compact, const std::string& fileNameValue) {
    // Builds the expected file text from the compact form, so a table of sections can be compared
    // byte for byte with the writer's output. Each heading block carries the program name and the
    // given file-name value. Every section ends in one empty line: the empty line is added before
    // each later heading and once more at the end.
    std::string out;
    bool open = false;
    std::istringstream in(compact);
    for (std::string line; std::getline(in, line);) {
        // A line starting with "# " opens a section. The rest of the line is the name that follows
        // [Ext], the same order the writer's heading block uses.
        if (line.rfind("# ", 0) == 0) {
            // Before the second and any later heading, the previous section gets its closing empty
            // line.
            if (open)
                out += "\n";
            out += "[Ext]\n" + line.substr(2) + "\n[PgmName]\nゼコ\n[FileName]\n" + fileNameValue + "\n";
            open = true;
        } else if (!line.empty()) {
            // The split is at the first '=', so the key can't hold '=' but the value may.
            // "置換有効重量Ｗｓ=" gives the key followed by an empty value line, which is how an invalid
            // item is written.
            const std::size_t eq = line.find('=');
            out += "[" + line.substr(0, eq) + "]\n" + line.substr(eq + 1) + "\n";
        }
    }
    // A compact text without any heading gets no closing empty line, since no section was opened.
    return open ? out + "\n" : out;
}

std::string ReadFile(const fs::path& p) {
    // Binary mode keeps the bytes as written, so the CRLF line ends and Shift-JIS bytes of the
    // command's file are compared unchanged.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A PHC pile of a design in gravitational units with no strata and no N values, one layer, one
// load case, two rows along the axis and one across, cut-off not calculated, joint method A and
// footing concrete code 2.
std::unique_ptr<CDesignRecord> FixtureDesign() {
    // Every test that changes a design starts from a fresh copy of this fixture, so changes never
    // carry over from one block of checks to the next.
    auto r = CDesignRecord::Create();
    // The record holds its title in CP932, so the UTF-8 literal is converted before it is copied
    // into the fixed field.
    CopyToField(r->m_szTitle, ToCp932("橋脚Ｐ１＜基礎＞"));
    // A gravitational design: unit flag 0 with the standard gravity 9.80665 as the factor. The
    // stability results scale kH by 1000 in this unit system.
    r->m_nUnitSI = 0;
    r->m_dUnitFactor = 9.80665;
    r->m_nPileKind = 3;
    r->m_nMethod = 4;
    r->m_nPileClass = 2;
    r->m_dDiameter = 0.6;
    r->m_dThickness = 90.0;
    r->m_dYoung = 4.0e7;
    r->m_dInertia = 4.6e-3;
    // Left not entered, so the footing-base rule of the strata starts from an unset depth unless a
    // test sets one.
    r->m_dFootingDepth = kNotEntered;
    r->m_dPileLength = 20.0;
    r->m_nBearingType = 1;
    r->m_nNegFriction = 1;
    r->m_nTipTreatment = 3;
    r->m_nTipGround = 2;
    r->m_dQu = 1234.5;
    r->m_nE0Method = 4;
    r->m_dSafetyPushNormal = 3.0;
    r->m_dSafetyPushSeismic = 2.0;
    r->m_dSafetyPullNormal = 6.0;
    r->m_dSafetyPullSeismic = 3.0;
    r->m_nFrictionType = 1;
    r->m_dNeutralPoint = 12.5;
    r->m_dLength = 19.5;
    r->m_dProjection = 0.5;
    r->m_nHeadFix = 3;
    r->m_nTipCond = 3;
    r->m_dSpacingAxis = 2.5;
    r->m_dSpacingPerp = 1.8;
    r->m_dKv = 123456.7;
    // One layer of 20.0, the same as the pile length. The section results add a second layer to
    // it.
    r->m_nLayers = 1;
    r->m_aLayers[0].dThickness = 20.0;
    r->m_aLayers[0].dE0 = 2800.0;
    r->m_aLayers[0].dSeismicFactor = 0.667;
    r->m_dAllowDisp = 15.0;
    r->m_dAllowDispL1 = 20.0;
    r->m_dPushIn = 1500.0;
    r->m_dPushInL1 = 2250.0;
    r->m_dPullOut = 300.0;
    r->m_dPullOutL1 = 450.0;
    r->m_nCases = 1;
    // The only load case. Its kind 8 is named 常時 unless the design is linked.
    LoadCase& lc = r->m_aCases[0];
    lc.nDir = 2;
    lc.nKind = 8;
    lc.nBuoyancy = 1;
    lc.dV = 5000.0;
    lc.dH = 600.0;
    lc.dM = 1200.5;
    lc.nSpringSet = 1;
    lc.nAllowSet = 1;
    r->m_nPattern = 2;
    r->m_nRowsAxis = 2;
    // The two rows along the axis lie at -1.25 and 1.25. The stability results write these
    // distances as the X of each row (-1.25 for the first).
    r->m_aRowsAxis[0].dDistance = -1.25;
    r->m_aRowsAxis[0].nPiles = 3;
    r->m_aRowsAxis[1].dDistance = 1.25;
    r->m_aRowsAxis[1].nPiles = 3;
    // Only the second row along the axis gets an angle, so an item that reads row angles sees one
    // set and one zero.
    r->m_aRowAngles[1][0] = 5.5;
    r->m_nRowsPerp = 1;
    r->m_aRowsPerp[0].dDistance = 0.0;
    r->m_aRowsPerp[0].nPiles = 2;
    r->m_dAllowStress = 100.0;
    r->m_dAllowShear = 0.7;
    r->m_dAllowShear2 = 1.1;
    r->m_dPrestress = 4.9;
    r->m_dArea = 0.1442;
    r->m_dModulus = 0.01532;
    r->m_dAllowTensionNormal = 1.0;
    r->m_dAllowTensionSeismic = 3.0;
    // Cut-off 1 means not calculated. RulesOfSingleItems sets 2 to fill the cut-off section.
    r->m_nCutoff = 1;
    r->m_dCutoffRange = 2.0;
    r->m_nJointMethod = 1;
    r->m_nFootingConcrete = 2;
    r->m_dHeadRebarNormal = 180.0;
    r->m_dHeadRebarSeismic = 300.0;
    r->m_dHeadEmbed = 10.0;
    // Not entered. The pile-head results set 100.0 to check that a PHC pile writes this distance
    // as the pull-out shear effective height.
    r->m_dHeadToTop = kNotEntered;
    r->m_dFrontToSide = 25.0;
    r->m_dHeadConcComp = 8.0;
    return r;
}

// Writes the whole text in memory and fails the calling test if WriteChosyoText does not return 1.
// The default title "P1.KUI6" is 7 bytes, so the file-name value is its first 3 bytes, "P1.".
std::string Write(const CDesignRecord& r, const CKuiCalc* antei = nullptr, int sijiLayers = -1,
                  const std::string& title = "P1.KUI6", ChosyoResultViews results = {}) {
    CChosyoText text(r, title, antei, sijiLayers, results);
    EXPECT_EQ(text.WriteChosyoText(), 1);
    return text.Text();
}

// ---- value rules

TEST(DesignTextValues, RealsFollowTheRulesOfTheFile) {
    // NaN and infinity go through the same path as an overlong text and come out as "0".
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* format;
        double value;
        const char* expected;
    } rows[] = {
        {"%.f", kNotEntered, "0"}, // not entered: 0 in every format
        {"%.0f", kNotEntered, "0"},
        {"%.1f", kNotEntered, "0.0"},
        {"%.2f", kNotEntered, "0.00"},
        {"%.3f", kNotEntered, "0.000"},
        {"%.4f", kNotEntered, "0.0000"},
        {"%.5f", kNotEntered, "0.00000"},
        {"%.7f", kNotEntered, "0.0000000"},
        {"%.2e", kNotEntered, "0.00e+000"},
        {"%.4e", kNotEntered, "0.0000e+000"},
        {"%.5e", kNotEntered, "0.00000e+000"},
        {"%.3f", 1e10, "0"},                  // 10000000000.000 is longer than 12
        {"%.3f", 12345678.0, "12345678.000"}, // exactly 12 stays
        {"%.2e", 2e8, "2.00e+008"},           // three exponent digits
        {"%.4e", -1.2345e-5, "-1.2345e-005"},
        {"%.4e", -12345.0, "-1.2345e+004"}, // 12 characters with three digits
        {"%.5e", -12345.6, "0"},            // 13 characters
        {"%.2e", 1e200, "1.00e+200"},       // already three digits
        {"%.2f", nan, "0"},                 // not a number: like an overlong value
        {"%.2e", inf, "0"},
        {"%.1f", -inf, "0"},
        {"%.1f", -2.5e-200, "0.0"}, // near the unset value is a value (without a negative zero)
    };
    // The format and value are streamed with a failure so the row that broke can be identified.
    // For example "%.5e" of -12345.6 gives "-1.23456e+004", 13 characters, so the row expects "0".
    for (const Row& row : rows)
        EXPECT_EQ(ChosyoRealText(row.format, row.value), row.expected) << row.format << " " << row.value;
}

TEST(DesignTextValues, ItemsAndNames) {
    auto r = CDesignRecord::Create();
    // Default constructor arguments: no stability engine, no bearing layers and no result views.
    // The title "test.kui5" gives the file-name value "test.".
    CChosyoText t(*r, "test.kui5");
    t.ChosyoKeyReal("Ｖ", "%.3f", 12.0, false); // invalid: key, then an empty line
    t.ChosyoKeyInt("本数", 7, false);
    t.ChosyoKeyText("杭種類", "PHC杭", false);
    // A valid not-entered value is written as 0 in its format ("0.000"), not as an empty line.
    t.ChosyoKeyReal("Ｈ", "%.3f", kNotEntered, true);
    t.ChosyoKeyInt("本数", -3, true);
    // ChosyoHeading writes no empty line before its block. The expected text shows the heading
    // straight after the last item; in the whole file the empty line comes from the sections
    // themselves.
    t.ChosyoHeading("入力・杭頭基本");
    EXPECT_EQ(t.Text(), "[Ｖ]\n\n[本数]\n\n[杭種類]\n\n[Ｈ]\n0.000\n[本数]\n-3\n"
                        "[Ext]\n入力・杭頭基本\n[PgmName]\nゼコ\n[FileName]\ntest.\n");

    // Each title loses its last four bytes: "sample.KUI6" (11 bytes) keeps 7, "sample.". A title
    // of four bytes or fewer leaves nothing.
    const std::pair<const char*, const char*> titles[] = {
        {"sample.KUI6", "sample."},
        {"sample.KUI", "sample"},
        {"設計.KUI", "設計"},
        {"abcd", ""},   // four bytes or fewer: nothing is left
        {"aあbc", "a"}, // the cut falls inside あ, which goes too
    };
    for (const auto& [title, value] : titles)
        EXPECT_EQ(ChosyoFileNameValue(title), value) << title;

    // Kinds on both sides of 1..10 and a large positive kind all give the empty text, not a null
    // pointer.
    for (int kind : {0, -1, 11, 32767})
        EXPECT_STREQ(ChosyoLoadStateName(kind), "") << kind;
    EXPECT_STREQ(ChosyoLoadStateName(1), "常時");
    EXPECT_STREQ(ChosyoLoadStateName(8), "常時");
    EXPECT_STREQ(ChosyoLoadStateName(10), "架設時");
}

// ---- the whole file of a fixture design

TEST(DesignTextFile, FixtureDesignMatchesTheTextOfTheTables) {
    // The whole input part of the file of the fixture design, compared with the text expanded from
    // the data file under ZEKO_TEST_DATA.
    auto r = FixtureDesign();
    const std::string expected =
        Expand(ReadFile(fs::path(ZEKO_TEST_DATA) / "report/design_text/tests/fixture_input.txt"), "P1.");
    const std::string text = Write(*r);
    EXPECT_EQ(text, expected);
    // Without a stability object the file ends with the last pile-head input section.
    const auto sections = Sections(text);
    ASSERT_FALSE(sections.empty());
    EXPECT_EQ(sections.back().name, "入力・杭頭諸寸法");
}

// ---- items that depend on the design

TEST(DesignTextItems, EstimatedModuliArePickedUpBelowTheFootingBase) {
    // Four strata of 2.0 under a footing base at 3.0. The bottoms lie at 2, 4, 6 and 8, so only
    // the first stratum ends above the base. Each stratum's E0 is 100 times its number.
    auto r = FixtureDesign();
    r->m_nStrataCount = 4;
    r->m_dFootingDepth = 3.0;
    for (int i = 0; i < 4; ++i) {
        r->m_aStrata[i].dThickness = 2.0;
        r->m_aStrata[i].dE0 = 100.0 * (i + 1);
    }
    struct Row {
        const char* why;
        int e0Method, reportMode, layers;
        std::vector<std::string> expected;
    } rows[] = {
        // depths 2, 4, 6, 8: the first stratum lies above the base; the calculation wrote rows 0
        // and 1 (each stratum's own row), so the second stratum shows its row, not the first's
        {"estimated, bearing object with 2 layers", 4, 0, 2, {"", "200.00", "", ""}},
        {"estimated, layer count larger than the strata", 4, 2, 9, {"", "200.00", "300.00", "400.00"}},
        {"estimated, no bearing object", 4, 0, -1, {"", "", "", ""}},
        {"estimated, report mode 1", 4, 1, 2, {"", "", "", ""}},
        {"entered: each stratum's own", 1, 0, -1, {"100.00", "200.00", "300.00", "400.00"}},
    };
    // One design is reused across the rows. Each row sets the modulus method and report mode again
    // before writing, so nothing carries over from the previous row.
    for (const Row& row : rows) {
        // The record field is 16-bit, hence the narrowing cast of the table's int.
        r->m_nE0Method = static_cast<int16_t>(row.e0Method);
        r->m_nReportMode = row.reportMode;
        // `row.layers` is passed as the bearing calculation's layer count, with -1 meaning the
        // view holds no bearing object.
        const auto strata = Named(Sections(Write(*r, nullptr, row.layers)), "入力・支持地層");
        ASSERT_EQ(strata.size(), 4u) << row.why;
        for (int i = 0; i < 4; ++i) {
            // Stratum numbers count from 1 whether or not the modulus is written.
            EXPECT_EQ(strata[i].Value("番号"), std::to_string(i + 1));
            EXPECT_EQ(strata[i].Value("変形係数"), row.expected[i]) << row.why << " stratum " << i;
        }
    }
}

TEST(DesignTextItems, RulesOfSingleItems) {
    auto r = FixtureDesign();
    // H-steel of 0.25 m: the section size text and the pile-head size number.
    r->m_nPileKind = 5;
    r->m_dDiameter = 0.25;
    auto all = Sections(Write(*r));
    EXPECT_EQ(Named(all, "入力・断面杭の定数")[0].Value("サイズ"), "250");
    EXPECT_EQ(Named(all, "入力・杭頭基本")[0].Value("杭径Ｈ鋼のサイズ"), "250");
    EXPECT_EQ(Named(all, "入力・支持杭の定数")[0].Value("Ｈ鋼杭サイズ"), "250");
    EXPECT_EQ(Named(all, "入力・安定杭定数")[0].Value("サイズ"), "250");
    // The pile-kind text differs between sections: full-width Ｈ in the section input, half-width H
    // in the pile-head input.
    EXPECT_EQ(Named(all, "入力・断面基本")[0].Value("杭種類"), "Ｈ鋼杭");
    EXPECT_EQ(Named(all, "入力・杭頭基本")[0].Value("杭種類"), "H鋼杭");
    // At 0.1 m the size item of the section constants is left empty.
    r->m_dDiameter = 0.1;
    EXPECT_EQ(Named(Sections(Write(*r)), "入力・断面杭の定数")[0].Value("サイズ"), "");

    // A steel pipe: no class text, a corrosion allowance; the footing concrete "その他" with
    // its allowable stresses; a linked design names kind 8 架設時; a kind outside the table
    // gives an empty text; the deleted piles.
    r = FixtureDesign();
    r->m_nPileKind = 1;
    r->m_dCorrosion = 1.0;
    r->m_nFootingConcrete = 5;
    r->m_bLinked = 1;
    r->m_nCases = 2;
    r->m_aCases[1].nKind = 12;
    r->m_nDeleted = 2;
    // The second entry {3, 2} is written as deleted pile number 2, column 3 and row 2, so numbers
    // count from 1 and the pair is read as (column, row).
    r->m_aDeleted[0] = {2, 1};
    r->m_aDeleted[1] = {3, 2};
    // The SI flag changes the unit item of the stability input to "SI".
    r->m_nUnitSI = 1;
    all = Sections(Write(*r));
    const TextSection constants = Named(all, "入力・支持杭の定数")[0];
    EXPECT_EQ(constants.Value("腐食代"), "1.0");
    EXPECT_EQ(Named(all, "入力・支持基本")[0].Value("杭種類Ａ"), "");
    const TextSection head = Named(all, "入力・杭頭基本")[0];
    EXPECT_EQ(head.Value("底版コンク設計基準強度"), "その他");
    // With footing concrete 5 (その他) the entered allowable compressive stress 8.0 is written with
    // two decimals.
    EXPECT_EQ(Named(all, "入力・杭頭諸寸法")[0].Value("コンク許容圧縮応力度"), "8.00");
    EXPECT_EQ(Named(all, "入力・杭頭諸寸法")[0].Value("引抜せん断有効高"), "0.0");
    const auto loads = Named(all, "入力・安定作用力");
    ASSERT_EQ(loads.size(), 2u);
    // The linked design names kind 8 架設時, although ChosyoLoadStateName(8) gives 常時, so the
    // stability load sections do not rely on that lookup alone.
    EXPECT_EQ(loads[0].Value("荷重状態"), "架設時");
    // Kind 12 is outside 1..10, so its load state is empty.
    EXPECT_EQ(loads[1].Value("荷重状態"), "");
    const auto deleted = Named(all, "入力・安定杭配置２");
    ASSERT_EQ(deleted.size(), 2u);
    EXPECT_EQ(deleted[1].Value("削除杭番号"), "2");
    EXPECT_EQ(deleted[1].Value("削除列"), "3");
    EXPECT_EQ(deleted[1].Value("削除行"), "2");
    EXPECT_EQ(Named(all, "入力・安定基本")[0].Value("入出力単位"), "SI");

    // A PHC pile whose cut-off is calculated fills the cut-off section.
    r = FixtureDesign();
    r->m_nCutoff = 2;
    // A gap of -7.9 is written as "-7": the value is cut toward zero, not rounded to -8.
    r->m_dRebarGap = -7.9;
    all = Sections(Write(*r));
    EXPECT_EQ(Named(all, "入力・断面カットオフ")[0].Value("中詰部分鉄筋杭体内面位置"), "-7");
    EXPECT_EQ(Named(all, "入力・断面杭の定数")[0].Value("カットオフ照査範囲"), "2.000");
    // The fixture's pile class 2 is written as B種 in the section constants.
    EXPECT_EQ(Named(all, "入力・断面杭の定数")[0].Value("杭種類", 0), "B種");
}

// ---- stability results

struct Results {
    // `rec` is declared before `calc`, so the record exists when the engine is built on its
    // pointer. Swapping the two members would hand the engine an empty pointer.
    std::unique_ptr<CDesignRecord> rec = FixtureDesign();
    std::unique_ptr<CKuiCalc> calc = std::make_unique<CKuiCalc>(rec.get());

    // Two load cases along the axis: the second a level-1 case computed with and without
    // liquefaction, so three calculated cases.
    Results() {
        CDesignRecord& r = *rec;
        CKuiCalc& e = *calc;
        r.m_nCases = 2;
        // Two load cases but three calculated cases. The second load case's level-1 check is
        // calculated twice, with spring set 2 (liquefaction considered) and spring set 3
        // (ignored).
        r.m_nCalcCases = 3;
        for (int c = 0; c < 3; ++c) {
            CheckCase& k = r.m_aCheckCases[c];
            k.nDir = 1;
            k.nKind = c == 0 ? 1 : 2;
            k.nBuoyancy = c == 2 ? 1 : 0;
            k.dV = 1000.0 * (c + 1);
            k.nSpringSet = c == 0 ? 1 : (c == 1 ? 2 : 3);
            k.nLiquefied = c == 1 ? 1 : 0;
            // Per calculated case c the fixed displacement is 1 + c and the hinged one 10 + c, so
            // a test can tell which head condition a Dx came from.
            e.m_dDisp[0][c] = 1.0 + c;
            e.m_dDispH[0][c] = 10.0 + c;
            e.m_dDisp[2][c] = 0.123456;
            e.m_dGroundDisp[c] = 0.5;
            e.m_dGroundDispH[c] = 5.5;
            for (int i = 0; i < 2; ++i) {
                PileResultCell& cell = r.m_aReactionTable[c][i];
                // Forces of calculated case c and row i: fixed N is 100(c + 1) + i and hinged N is
                // 200(c + 1) + i. For example, case 2 row 0 gives hinged N 600.
                cell.dN = 100.0 * (c + 1) + i;
                cell.dS = 10.0;
                // Head and in-ground moments are the same for all cells, so only the fixed/hinged
                // choice and the analysed row change the reported moment.
                cell.dMHead = -50.0;
                cell.dMGround = 20.0;
                cell.dNHinged = 200.0 * (c + 1) + i;
                cell.dSHinged = 11.0;
                cell.dMGroundHinged = -30.0;
                // The fixed Mmax depth is 1.5 and the hinged one 2.5, so the reported depth shows
                // which moment was taken.
                e.m_dRowMmaxDepth[c][i] = 1.5;
                e.m_dRowMmax0Depth[c][i] = 2.5;
            }
        }
        // Only the first row was analysed.
        e.m_nRowCalc[0][0] = 1;
        e.m_dBeta = 0.3123456;
        e.m_dBH = 3.456;
        e.m_dKh = 12.34;
        // For spring set s, K1..K4 are 1000, 2000, 3000, 4000 plus s, and the hinged K1 is 500 +
        // s.
        for (int s = 0; s < 3; ++s) {
            e.m_dK1[s] = 1000.0 + s;
            e.m_dK2[s] = 2000.0 + s;
            e.m_dK3[s] = 3000.0 + s;
            e.m_dK4[s] = 4000.0 + s;
            e.m_dKHinge[s] = 500.0 + s;
        }
    }
    // Passing the engine adds the stability result sections to the text.
    std::vector<TextSection> Text() { return Sections(Write(*rec, calc.get())); }
};

TEST(DesignTextResults, SpringsAndCases) {
    Results d;
    d.rec->m_nHeadFix = 1;
    const auto all = d.Text();
    const auto first = Named(all, "結果・安定１");
    ASSERT_EQ(first.size(), 1u);
    // Kv 123456.7 is written without decimals, rounded to 123457.
    EXPECT_EQ(first[0].Value("杭軸バネ定数Kv"), "123457");
    EXPECT_EQ(first[0].Value("β"), "0.31235");
    EXPECT_EQ(first[0].Value("換算載荷幅"), "3.46");
    EXPECT_EQ(first[0].Value("収束ＫH"), "12340.0"); // gravitational units: times 1000

    const auto springs = Named(all, "結果・安定２");
    // 24 sections are written: K1..K4, times three spring sets, times fixed and hinged, with the
    // head condition changing fastest. So index = 6·k + 2·set + head; index 10 is K2, set 3 (無視),
    // fixed, giving 2002. Both head conditions are written even though the design's heads are
    // fixed.
    ASSERT_EQ(springs.size(), 24u);
    struct Row {
        int index;
        const char* k;
        const char* state;
        const char* liq;
        const char* head;
        const char* value;
    } rows[] = {
        {0, "K1", "常時", "", "剛結", "1000"},        {1, "K1", "常時", "", "ヒンジ", "500"},
        {3, "K1", "地震時", "考慮", "ヒンジ", "501"}, {4, "K1", "地震時", "無視", "剛結", "1002"},
        {7, "K2", "常時", "", "ヒンジ", "0"}, // hinged heads have K1 only
        {10, "K2", "地震時", "無視", "剛結", "2002"}, {23, "K4", "地震時", "無視", "ヒンジ", "0"},
    };
    for (const Row& row : rows) {
        const TextSection& s = springs[row.index];
        EXPECT_EQ(s.Value("結果番号"), std::to_string(row.index + 1));
        EXPECT_EQ(s.Value("Ｋ"), row.k);
        EXPECT_EQ(s.Value("荷重状態"), row.state);
        EXPECT_EQ(s.Value("液状化"), row.liq) << row.index;
        EXPECT_EQ(s.Value("杭頭条件"), row.head);
        EXPECT_EQ(s.Value("杭頭剛性係数"), row.value) << row.index;
    }

    const auto cases = Named(all, "結果・安定３");
    ASSERT_EQ(cases.size(), 3u);
    // Spring set 1 is the normal case, so it carries no liquefaction text. Sets 2 and 3 give 考慮
    // and 無視.
    EXPECT_EQ(cases[0].Value("液状化"), ""); // spring set 1: no liquefaction text
    EXPECT_EQ(cases[1].Value("液状化"), "考慮");
    EXPECT_EQ(cases[2].Value("液状化"), "無視");
    EXPECT_EQ(cases[2].Value("浮力"), "考慮");
    EXPECT_EQ(cases[1].Value("荷重状態"), "地震時");
    EXPECT_EQ(cases[1].Value("Ｖ"), "2000.000");
    // Dx of calculated case 1 is its fixed displacement 2.0. The hinged design further down reads
    // 10.0 for case 0 instead.
    EXPECT_EQ(cases[1].Value("Ｄｘ"), "2.00");
    EXPECT_EQ(cases[1].Value("α"), "0.12346");
    EXPECT_EQ(cases[1].Value("設盤変位量"), "0.50");
    EXPECT_EQ(cases[1].Value("杭頭条件"), "剛結");
}

TEST(DesignTextResults, PileForcesOfEachHeadCondition) {
    Results d;
    // Fixed heads: a row whose hinged in-ground moment is larger in magnitude reports it, with
    // its depth; the row that was not analysed reports 0.0 for both.
    d.rec->m_nHeadFix = 1;
    // Six rows: three calculated cases times two rows, so row index = 2·case + row.
    auto rows = Named(d.Text(), "結果・安定４");
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].Value("結果番号"), "1");
    EXPECT_EQ(rows[0].Value("杭頭条件"), "剛結");
    EXPECT_EQ(rows[0].Value("Ｘ"), "-1.25");
    EXPECT_EQ(rows[0].Value("杭軸向力Ｎ"), "100.00");
    EXPECT_EQ(rows[0].Value("杭頭Ｍ"), "-50.00");
    // Row 0 of case 0: the fixed in-ground moment 20 is smaller in magnitude than the hinged -30,
    // so -30 is written with the hinged depth 2.5.
    EXPECT_EQ(rows[0].Value("地中Ｍｃ"), "-30.00");
    EXPECT_EQ(rows[0].Value("深さ"), "2.50");
    EXPECT_EQ(rows[1].Value("Ｘ番号"), "2");
    // Row 1 of case 0 was not analysed. Its moment and depth come out as "0.0", not in the
    // two-decimal format of the analysed row.
    EXPECT_EQ(rows[1].Value("地中Ｍｃ"), "0.0");
    EXPECT_EQ(rows[1].Value("深さ"), "0.0");
    EXPECT_EQ(rows[5].Value("結果番号"), "6");

    // Hinged heads: hinged forces, no head moment.
    d.rec->m_nHeadFix = 2;
    rows = Named(d.Text(), "結果・安定４");
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[2].Value("杭頭条件"), "ヒンジ");
    // Index 2 is case 1, row 0, with hinged N 200·2 + 0 = 400.
    EXPECT_EQ(rows[2].Value("杭軸向力Ｎ"), "400.00");
    EXPECT_EQ(rows[2].Value("杭頭Ｍ"), "0.00");
    EXPECT_EQ(rows[2].Value("地中Ｍｃ"), "-30.00");
    EXPECT_EQ(Named(d.Text(), "結果・安定３")[0].Value("Ｄｘ"), "10.00");

    // Both head conditions, the first pass with the fixed set although the hinged moment is
    // larger; then the hinged pass over the load cases' chosen calculated cases.
    d.rec->m_nHeadFix = 3;
    // Uplift type 2 changes which items the hinged pass writes: 揚圧力 appears there in place of 浮力.
    d.rec->m_nUpliftType = 2;
    // The map gives, per load case, the calculated case the hinged pass uses. Only the first two
    // entries are read because the design has two load cases.
    d.rec->m_aStabilityCaseMap[0] = 0;
    d.rec->m_aStabilityCaseMap[1] = 2;
    d.rec->m_aStabilityCaseMap[2] = 1; // stale: there are only two load cases
    rows = Named(d.Text(), "結果・安定４");
    // The first pass writes all six calculated rows. The hinged pass adds two rows for each of the
    // two load cases.
    ASSERT_EQ(rows.size(), 6u + 4u);
    EXPECT_EQ(rows[0].Value("地中Ｍｃ"), "20.00");
    EXPECT_EQ(rows[0].Value("深さ"), "1.50");
    EXPECT_EQ(rows[0].Value("浮力"), "無視");
    // Index 8 is the hinged pass's second load case, row 0, which the map sends to calculated case
    // 2: hinged N 200·3 = 600.
    const TextSection& hinged = rows[8];
    EXPECT_EQ(hinged.Value("結果番号"), "9");
    EXPECT_EQ(hinged.Value("揚圧力"), "考慮"); // calculated case 2
    EXPECT_EQ(hinged.Value("浮力"), "<missing>");
    EXPECT_EQ(hinged.Value("杭頭条件"), "ヒンジ");
    EXPECT_EQ(hinged.Value("杭軸向力Ｎ"), "600.00");
    EXPECT_EQ(hinged.Value("杭頭Ｍ"), "0.00");
    EXPECT_EQ(hinged.Value("地中Ｍｃ"), "-30.00");
    EXPECT_EQ(hinged.Value("深さ"), "2.50");
    EXPECT_EQ(rows[9].Value("地中Ｍｃ"), "0.0");

    // A map entry that names no calculated case is skipped.
    d.rec->m_aStabilityCaseMap[1] = 7;
    d.rec->m_nUpliftType = 0;
    rows = Named(d.Text(), "結果・安定４");
    ASSERT_EQ(rows.size(), 6u + 2u);
    EXPECT_EQ(rows[7].Value("浮力"), "無視");
}

// ---- the command

// ---- bearing-capacity, section and pile-head results

// The text from the first section named `first` on.
std::string From(const std::string& text, const std::string& first) {
    // Looks for the full heading block, so a section name inside an item value does not match. The
    // rest of the text is returned to its end, which makes each caller's expected text also a
    // check that nothing follows.
    const std::size_t at = text.find("[Ext]\n" + first + "\n");
    return at == std::string::npos ? std::string() : text.substr(at);
}

// A driven steel pipe with a closed tip, reduction (b) of negative skin friction, two seismic
// layers.
struct BearingResults {
    // The members declared after the constructor are initialised before its body runs, so `r`
    // already holds the fixture design here.
    BearingResults() {
        r->m_nPileKind = 1;
        r->m_nMethod = 1;
        r->m_nTipTreatment = 2;
        r->m_nBearingType = 2;
        r->m_nNegFriction = 2;
        r->m_nFrictionType = 3;
        r->m_nE0Method = 2;
        r->m_dBearingEmbed = 1.5;
        r->m_dQu = 2500.0;
        r->m_dDiameter = 0.8;
        r->m_dYoung = 2.0e8;
        r->m_dPileLength = 6.0;
        r->m_dSeismicBase = 14.0;
        r->m_dInnerSoilWeight = 55.5;
        r->m_dPushIn = 1800.0;
        r->m_dPushInL1Liq = 2700.0;
        r->m_dPullOut = 400.0;
        r->m_dPullOutL1Liq = 800.0;
        r->m_dPushInNsf = 1200.25;
        r->m_aNsfStrata[0].dGamma = 17.0;
        r->m_aStrata[0].nSoil = 5;
        r->m_aStrata[1].nSoil = 3;
        v.tipN = 50.0;
        v.tipN4D = 31.0;
        v.qd = 9000.0;
        v.kv = 654321.4;
        v.kvA = 0.5123;
        v.netArea = 246.1;
        v.plugArea = 4778.4;
        v.ws = 12.0;
        v.ws2 = 9.5;
        v.khBeta = 0.25;
        v.khBH = 4.47;
        v.khE0 = 5600.0;
        v.khNormal = 21000.0;
        v.khSeismic = 42000.0;
        for (int j = 0; j < 2; ++j) {
            v.friction[j] = 1000.0 + j;
            v.tipFriction[j] = 700.0 + j;
            v.rnf[j] = 300.0 + j;
            v.rnfi[j] = 150.0 + j;
            v.ru[j] = 5000.0 + j;
            v.ru2[j] = 4000.0 + j;
            v.pu[j] = 900.0 + j;
        }
        v.re[0] = 1.2;
        v.ao[0] = 4.52;
        v.ai[0] = 1.13;
        v.fn[0] = 10.5;
        // The level-1 seismic values are not entered, so their items are written as 0.00.
        v.re[1] = v.ao[1] = v.ai[1] = v.fn[1] = kNotEntered; // the calculation makes no seismic value
        v.seismicLayers = 2;
        // Boundaries at 0, 4 and 14 give layers of 4 and 10. Hi/Vsi is then 4 / 144.2 ≈ 0.028 and
        // 10 / 234 ≈ 0.043.
        v.layerDepth[0] = 0.0;
        v.layerDepth[1] = 4.0;
        v.layerDepth[2] = 14.0;
        v.layerN[0] = 3.0;
        v.layerN[1] = 25.5;
        v.layerVs[0] = 144.2;
        v.layerVs[1] = 234.0;
        v.groundPeriod = 0.2818;
    }
    // Only the bearing view is set; the section and pile-head views stay null.
    std::string Text() { return Write(*r, nullptr, -1, "P1.KUI6", {&v, nullptr, nullptr}); }

    std::unique_ptr<CDesignRecord> r = FixtureDesign();
    SijiResultsView v;
};

TEST(DesignTextBearingResults, WholeSectionsAsTheTablesGiveThem) {
    BearingResults d;
    // The design N of 40.5 is the mean of the tip N 50 and the 4D average 31. Areas held in cm²
    // are shown in m²: 246.1 → 0.025 and 4778.4 → 0.478. 1/β = 1 / 0.25 / 100 = 0.040.
    const std::string expected = R"(# 結果・支持支持力計算
杭先端Ｎ値=50.0
杭先端－４Ｄ平均Ｎ値=31.0
設計用Ｎ値=40.5
根入深Ｄf=1.50
極限支持力度ｑｄ=9000.00
常周面摩擦力ＵΣＩ・ｆ=1000.00
震周面摩擦力ＵΣＩ・ｆ=1001.00
常極限支持力Ｒｕ=5000.00
震極限支持力Ｒｕ=5001.00
極限支持力Ｐu=9000.00
一軸圧縮強度ｑu=2500.00
先端純断面積Ａt=0.025
先端閉塞面積Ａi=0.478
# 結果・支持支持力
補正係数γ=1.00
常安全率押込ｎ=3.0
震安全率押込ｎ=2.0
常極限支持力Ｒu=5000.00
震極限支持力Ｒu=5001.00
常押込支持力Ｒa=1800.00
震押込支持力Ｒa=2700.00
常安全率引抜ｎ=6.0
震安全率引抜ｎ=3.0
常極限引抜力Ｐu=900.00
震極限引抜力Ｐu=901.00
杭内部有効重量Ｗ=55.50
常引抜力Ｐa=400.00
震引抜力Ｐa=800.00
置換有効重量Ｗｓ=
# 結果・支持低減方法
常周面摩擦力Ｒnf=300.00
震周面摩擦力Ｒnf=301.00
常杭先端周面摩擦力ＵΣＩ・ｆ=700.00
震杭先端周面摩擦力ＵΣＩ・ｆ=701.00
常許容支持力Ｒa'=1200.25
常極限支持力Ｒu'=4000.00
震極限支持力Ｒu'=4001.00
置換有効重量Ｗｓ'=9.50
杭内部有効重量Ｗ=55.50
常円筒半径ｒe=1.20
震円筒半径ｒe=0.00
杭径Ｄ=0.80
常周面摩擦力度ｆn=10.50
震周面摩擦力度ｆn=0.00
単位重量γs=17.00
常面積Ａo=4.52
震面積Ａo=0.00
常負担面積Ａi=1.13
震負担面積Ａi=0.00
各常周面摩擦力Ｒnfi=150.00
各震周面摩擦力Ｒnfi=151.00
# 結果・支持水平方向地盤反力係数
変形係数求方=ボーリング孔内試験
常係数α=4
震係数α=8
変形係数Ｅo=5600.00
特性値β=0.25000
特性値1/β=0.040
換算載荷幅ＢＨ=4.47
常地盤反力係数ｋＨ=21000.00
震地盤反力係数ｋＨ=42000.00
# 結果・支持杭軸方向バネ定数
バネ定数=654321
純断面積=246
弾性係数=20000000
杭長ｌ=8.00
ａ=0.512
# 結果・支持耐震設計上の地盤種別
No=1
土質= 粘性土
層厚=4.000
平均Ｎ値=3.00
平均せん断弾性波速度Vsi=144.20
Hi/Vsi=0.028
ＴＧ=0.2818
# 結果・支持耐震設計上の地盤種別
No=2
土質= 砂
層厚=10.000
平均Ｎ値=25.50
平均せん断弾性波速度Vsi=234.00
Hi/Vsi=0.043
ＴＧ=0.2818
# 結果・支持計算結果一覧
常許容押込力=1800.00
震許容押込力=2700.00
常周面摩擦考慮許容押込力=1200.25
震周面摩擦考慮許容押込力=
常許容引抜力=400.00
震許容引抜力=800.00
常地盤反力=21000.00
震地盤反力=42000.00
常バネ定数=654321.40
震バネ定数=654321.40
)";
    // The bearing results come after the pile-head input and before the stability results.
    const std::string text = d.Text();
    // No stability engine is passed, so everything from the first bearing section to the end of
    // the text is the bearing results.
    const std::string bearing = From(text, "結果・支持支持力計算");
    EXPECT_EQ(bearing, Expand(expected, "P1."));
    // Bearing results must follow the last pile-head input section.
    EXPECT_LT(text.find("入力・杭頭諸寸法"), text.find("結果・支持支持力計算"));
}

TEST(DesignTextBearingResults, EdgesOfTheCalculatedValues) {
    struct Case {
        const char* what;
        // Each case changes its own fresh BearingResults, so one edge never shows through in
        // another's check.
        void (*change)(BearingResults&);
        const char* section;
        const char* key;
        const char* value;
        // `nth` picks which of the sections with that name is checked. The Vs case uses 1, the
        // second seismic layer.
        int nth = 0;
    } cases[] = {
        {"4D average not computed", [](BearingResults& d) { d.v.tipN4D = kNotEntered; },
         "結果・支持支持力計算", "杭先端－４Ｄ平均Ｎ値", "0.0"},
        {"... and half the tip N as design N", [](BearingResults& d) { d.v.tipN4D = kNotEntered; },
         "結果・支持支持力計算", "設計用Ｎ値", "25.0"},
        {"kH 0 empties the kH section", [](BearingResults& d) { d.v.khNormal = 0.0; },
         "結果・支持水平方向地盤反力係数", "特性値β", ""},
        {"... but the seismic kH has its own condition", [](BearingResults& d) { d.v.khNormal = 0.0; },
         "結果・支持水平方向地盤反力係数", "震地盤反力係数ｋＨ", "42000.00"},
        {"β 0 gives no infinite 1/β", [](BearingResults& d) { d.v.khBeta = 0.0; },
         "結果・支持水平方向地盤反力係数", "特性値1/β", "0"},
        {"Vs 0 gives no infinite Hi/Vsi", [](BearingResults& d) { d.v.layerVs[1] = 0.0; },
         "結果・支持耐震設計上の地盤種別", "Hi/Vsi", "0", 1},
        {"no seismic base: layer items empty", [](BearingResults& d) { d.r->m_dSeismicBase = 0.0; },
         "結果・支持耐震設計上の地盤種別", "土質", ""},
        {"plate test: α 1 and 2", [](BearingResults& d) { d.r->m_nE0Method = 1; },
         "結果・支持水平方向地盤反力係数", "震係数α", "2"},
        {"E0 from N", [](BearingResults& d) { d.r->m_nE0Method = 4; }, "結果・支持水平方向地盤反力係数",
         "変形係数求方", "N値より推定する"},
        {"not a driven closed tip: no qu", [](BearingResults& d) { d.r->m_nTipTreatment = 1; },
         "結果・支持支持力計算", "一軸圧縮強度ｑu", ""},
        {"closed tip on the bearing layer: no Ws'", [](BearingResults& d) { d.r->m_nBearingType = 1; },
         "結果・支持低減方法", "置換有効重量Ｗｓ'", ""},
        {"reduction (a): no re", [](BearingResults& d) { d.r->m_nFrictionType = 2; }, "結果・支持低減方法",
         "常円筒半径ｒe", ""},
        {"RC kind: Ws written", [](BearingResults& d) { d.r->m_nPileKind = 4; }, "結果・支持支持力",
         "置換有効重量Ｗｓ", "12.00"},
        {"long pile: its own length", [](BearingResults& d) { d.r->m_dPileLength = 30.0; },
         "結果・支持杭軸方向バネ定数", "杭長ｌ", "30.00"},
    };
    for (const Case& c : cases) {
        BearingResults d;
        c.change(d);
        const auto sections = Named(Sections(d.Text()), c.section);
        // Ensures the picked section exists before it is indexed.
        ASSERT_GT(sections.size(), static_cast<std::size_t>(c.nth)) << c.what;
        EXPECT_EQ(sections[c.nth].Value(c.key), c.value) << c.what;
    }
}

TEST(DesignTextBearingResults, SeismicLayerCountsFromTheCalculationAreBounded) {
    // Counts of 0 and -3 still write one layer section, and 31 and 32767 stop at 30, the size of
    // the per-layer arrays.
    for (const int layers : {0, -3, 1, 30, 31, 32767}) {
        BearingResults d;
        d.v.seismicLayers = layers;
        const auto sections = Named(Sections(d.Text()), "結果・支持耐震設計上の地盤種別");
        const std::size_t expected = std::clamp(layers, 1, 30);
        ASSERT_EQ(sections.size(), expected) << layers;
        EXPECT_EQ(sections.back().Value("No"), std::to_string(expected));
    }
}

// A stress result record: slot values by index, a position name, the kind of record (v[46]).
StressResult StressRecord(double zone, std::initializer_list<std::pair<int, double>> slots,
                          const char* position = "Mmax") {
    StressResult s{};
    // Slot 46 gives the record's kind. The stress sections skip kind 2 and number each record by
    // its place in the list.
    s.item.SetSlot(46, zone);
    // Slots 35 and 33 default to 1.0. Listed slots are set afterwards and so override them.
    s.item.SetSlot(35, 1.0);
    s.item.SetSlot(33, 1.0);
    for (const auto& [k, v] : slots)
        s.item.SetSlot(k, v);
    // The record holds its position name in CP932, like the design title.
    CopyToField(s.szPosition, ToCp932(position));
    return s;
}

struct SectionResults {
    SectionResults() {
        r->m_nLayers = 2;
        r->m_aLayers[1].dThickness = 5.0;
        r->m_aLayers[1].dE0 = 5600.0;
        // These values are set as the writer reads them, so the expected section shows them
        // unchanged, apart from 1/β = 1 / 0.4 / 100 = 0.025.
        v.e0Mean = 3500.0;
        v.beta = 0.4;
        v.bh = 2.83;
        // The view holds kH as the documentation program reads it.
        v.layerKh[0][0] = 12345.0;
        v.layerKh[1][0] = 24690.0;
        v.layerBeta[0][0] = 0.41234;
        v.layerBeta[1][0] = 0.49;
        // The view points at this object's own list. Records added to `list` later in a test are
        // seen by the writer.
        v.stress = &list;
    }
    std::vector<TextSection> Sections() { return test::Sections(Text()); }
    std::string Text() { return Write(*r, nullptr, -1, "P1.KUI6", {nullptr, &v, nullptr}); }
    // Stress sections carry the pile kind in their heading, so they are collected by the common
    // start of the name.
    std::vector<TextSection> Stress() {
        std::vector<TextSection> out;
        for (const TextSection& s : Sections())
            if (s.name.rfind("結果・断面応力度", 0) == 0)
                out.push_back(s);
        return out;
    }

    std::unique_ptr<CDesignRecord> r = FixtureDesign();
    CStressResultList list;
    DanmenResultsView v;
};

TEST(DesignTextSectionResults, SubgradeSectionsAndAnEmptyStressList) {
    SectionResults d;
    const std::string expected = R"(# 結果・断面地盤反力係数１
平均変形係数=3500.00
１／β=0.025
換算載荷幅=2.83
# 結果・断面地盤反力係数２
No=1
層厚=20.00
変形係数=2800.00
常ＫH=12345.0
常β=0.41234
震ＫH=24690.0
震β=0.49000
# 結果・断面地盤反力係数２
No=2
層厚=5.00
変形係数=5600.00
常ＫH=0.0
常β=0.00000
震ＫH=0.0
震β=0.00000
)";
    const std::string text = d.Text();
    EXPECT_EQ(From(text, "結果・断面地盤反力係数１"), Expand(expected, "P1."));
    // An empty stress list writes no stress section at all.
    EXPECT_TRUE(d.Stress().empty());
}

TEST(DesignTextSectionResults, StressRecordsByKindWithTheirRules) {
    SectionResults d;
    d.r->m_nPileKind = 3; // PHC
    d.list.Add(StressRecord(1.0, {{0, 1.25},
                                  {1, -150.0},
                                  {2, 800.0},
                                  {3, 60.0},
                                  {6, 1000.0},
                                  {7, 2000.0},
                                  {15, 1.0},
                                  {32, 3.0},
                                  {34, 1.0},
                                  {50, 12.5},
                                  {54, 2.0}}));
    // The kind-2 record is skipped but still counted, so the next record written is number 3.
    d.list.Add(StressRecord(2.0, {}, "1/2Mmax")); // passed over: a gap in the numbering
    // Out-of-range direction, buoyancy and state values, zero section values and a not-entered
    // pile number. The expectations below show each written as empty, 任意 or 0 rather than failing.
    d.list.Add(StressRecord(
        3.0, {{33, -99.0}, {34, -99.0}, {35, -1.0}, {6, 0.0}, {7, 0.0}, {15, 2.0}, {32, kNotEntered}},
        "Smax"));
    // The third record keeps the default 1.0 in slot 33 but gives 0 in slot 34 and 57 in slot 35,
    // so it shows 橋軸方向, 無視 and an empty state.
    d.list.Add(StressRecord(3.0, {{35, 57.0}, {34, 0.0}}, "Smax"));
    const auto stress = d.Stress();
    ASSERT_EQ(stress.size(), 3u);
    EXPECT_EQ(stress[0].name, "結果・断面応力度(ＰＨＣ杭)");
    EXPECT_EQ(stress[0].Value("断面応力度Ｎｏ"), "1");
    EXPECT_EQ(stress[0].Value("荷重方向"), "橋軸方向");
    EXPECT_EQ(stress[0].Value("荷重状態"), "常時");
    EXPECT_EQ(stress[0].Value("浮力"), "考慮");
    EXPECT_EQ(stress[0].Value("位置"), "Mmax");
    // The pile number comes from slot 32, here 3.0.
    EXPECT_EQ(stress[0].Value("杭Ｎｏ"), "3");
    EXPECT_EQ(stress[0].Value("杭頭条件"), "固定");
    EXPECT_EQ(stress[0].Value("杭頭－距離"), "1.250");
    EXPECT_EQ(stress[0].Value("Ｎ／Ａ"), "800.0");
    EXPECT_EQ(stress[0].Value("Ｍ／Ｚ"), "7500.0"); // a magnitude
    EXPECT_EQ(stress[0].Value("Ps"), "12.50");

    EXPECT_EQ(stress[1].Value("断面応力度Ｎｏ"), "3");
    EXPECT_EQ(stress[1].Value("荷重方向"), "任意");
    EXPECT_EQ(stress[1].Value("荷重状態"), "");
    EXPECT_EQ(stress[1].Value("浮力"), "");
    EXPECT_EQ(stress[1].Value("杭Ｎｏ"), "0");
    EXPECT_EQ(stress[1].Value("杭頭条件"), "ヒンジ");
    EXPECT_EQ(stress[1].Value("Ｎ／Ａ"), "0"); // no area: no infinite value
    EXPECT_EQ(stress[1].Value("Ｍ／Ｚ"), "0");
    EXPECT_EQ(stress[1].Value("Ps"), "");
    EXPECT_EQ(stress[2].Value("荷重方向"), "橋軸方向");
    EXPECT_EQ(stress[2].Value("荷重状態"), ""); // a state beyond the names (damaged file)
    EXPECT_EQ(stress[2].Value("浮力"), "無視");

    // Headings, the key of the pile number and the slot of the head condition follow the kind.
    struct Kind {
        int kind;
        const char* heading;
        const char* pileKey;
        int headSlot;
    } kinds[] = {
        {1, "結果・断面応力度(鋼管杭)", "杭Ｎｏ", 15},   {2, "結果・断面応力度(ＲＣ杭)", "杭Ｎｏ", 29},
        {4, "結果・断面応力度(場所打ち杭)", "杭No", 29}, {5, "結果・断面応力度(Ｈ鋼杭)", "杭No", 15},
        {6, "結果・断面応力度(ＳＣ杭)", "杭No", 20},     {7, "結果・断面応力度(鋼ソイル杭)", "杭Ｎｏ", 15},
    };
    for (const Kind& k : kinds) {
        SectionResults e;
        e.r->m_nPileKind = static_cast<int16_t>(k.kind);
        e.list.Add(StressRecord(1.0, {{k.headSlot, 2.0}, {32, 4.0}}));
        const auto s = e.Stress();
        ASSERT_EQ(s.size(), 1u) << k.kind;
        EXPECT_EQ(s[0].name, k.heading);
        EXPECT_EQ(s[0].Value(k.pileKey), "4") << k.kind;
        EXPECT_EQ(s[0].Value("杭頭条件"), "ヒンジ") << k.kind;
    }
    SectionResults none;
    // Pile kind 0 matches no stress heading, so its records write no section.
    none.r->m_nPileKind = 0;
    none.list.Add(StressRecord(1.0, {}));
    EXPECT_TRUE(none.Stress().empty());
}

TEST(DesignTextSectionResults, CastInPlaceValuesBeyondTheirLimitsAreEmpty) {
    SectionResults d;
    d.r->m_nPileKind = 4;
    // A cast-in-place record whose slots 14 and 18 hold values beyond their limits. Those items
    // are written empty while the rebar and stress items still show.
    d.list.Add(StressRecord(
        1.0,
        {{14, 100000.0}, {15, 3.2}, {18, 99999.0}, {21, 5.5}, {6, 25.0}, {7, 12.0}, {9, 22.0}, {10, 6.0}}));
    const auto s = d.Stress();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].Value("ｅ＝Ｍ／Ｎ"), "");
    EXPECT_EQ(s[0].Value("ｅ／ｒ"), "");
    EXPECT_EQ(s[0].Value("Φ"), "");
    EXPECT_EQ(s[0].Value("σｃ"), "5.5");
    EXPECT_EQ(s[0].Value("ヤング係数比ｎ"), "15");
    EXPECT_EQ(s[0].Value("鉄筋As１Ｄ"), "25");
    EXPECT_EQ(s[0].Value("鉄筋As１本数"), "12");
    EXPECT_EQ(s[0].Value("鉄筋As２Ｄ"), "22");
    EXPECT_EQ(s[0].Value("鉄筋As２本数"), "6");
}

struct PileHeadResults {
    PileHeadResults() {
        // Head dimensions for the pull-out shear check. Joint method 1 selects pull-out shear, not
        // the virtual RC section, as the fifth check.
        r->m_dDiameter = 0.6;
        r->m_dHeadEmbed = 10.0;
        r->m_dHeadToTop = 100.0;
        r->m_dFrontToSide = 25.0;
        r->m_dPullShearDepth = 80.0;
        r->m_nJointMethod = 1;
    }
    std::vector<TextSection> Sections() {
        return test::Sections(Write(*r, nullptr, -1, "P1.KUI6", {nullptr, nullptr, &v}));
    }
    std::unique_ptr<CDesignRecord> r = FixtureDesign();
    KuiHedResultsView v;
};

TEST(DesignTextPileHeadResults, RowsOfEachCheck) {
    PileHeadResults d;
    d.v.rows[0] = 1;
    // Direction 1 (non-zero) is the bridge axis and state 2 is written 地震時.
    d.v.dir[0][0] = 1;
    d.v.state[0][0] = 2;
    d.v.force[0][0] = 850.0;
    d.v.check[0][0] = 3.01;
    d.v.check[5][0] = 8.4;
    d.v.rows[1] = 2;
    // Horizontal force and moment are written as magnitudes. The binary value 45.25 is an exact
    // tie, and "%.1f" gives "45.2" for it.
    d.v.force[6][1] = -120.5; // magnitudes, whatever the sign
    d.v.force[11][1] = -45.25;
    d.v.check[1][1] = 1.5;
    d.v.rows[4] = 1;
    d.v.force[4][0] = 95.0;
    const auto all = d.Sections();
    const auto vertical = Named(all, "結果・杭頭(垂直支圧応力度)");
    ASSERT_EQ(vertical.size(), 1u);
    EXPECT_EQ(vertical[0].Value("杭頭計算Ｎｏ"), "1");
    EXPECT_EQ(vertical[0].Value("荷重方向"), "橋軸方向");
    EXPECT_EQ(vertical[0].Value("荷重状態"), "地震時");
    EXPECT_EQ(vertical[0].Value("押込力"), "850.00");
    // The pile diameter of 0.6 m is written in centimetres, 60.0.
    EXPECT_EQ(vertical[0].Value("杭径"), "60.0");
    EXPECT_EQ(vertical[0].Value("垂直支圧応力度"), "3.0");
    EXPECT_EQ(vertical[0].Value("許容支圧応力度"), "8.4");
    const auto horizontal = Named(all, "結果・杭頭(水平支圧応力度)");
    ASSERT_EQ(horizontal.size(), 2u);
    EXPECT_EQ(horizontal[1].Value("杭頭計算Ｎｏ"), "2");
    EXPECT_EQ(horizontal[1].Value("荷重方向"), "直角方向");
    EXPECT_EQ(horizontal[1].Value("水平力"), "120.50");
    EXPECT_EQ(horizontal[1].Value("ﾓｰﾒﾝﾄ"), "45.2");
    EXPECT_EQ(horizontal[1].Value("σch1"), "1.5");
    EXPECT_TRUE(Named(all, "結果・杭頭(押抜せん断応力度)").empty()); // no rows, no section
    const auto pull = Named(all, "結果・杭頭(引抜せん断応力度)");
    ASSERT_EQ(pull.size(), 1u);
    // For the PHC fixture the effective height is the head-to-top distance 100.0, not the pull
    // shear depth 80.0.
    EXPECT_EQ(pull[0].Value("引抜せん断有効高"), "100.0"); // PHC: the head-to-top distance
    EXPECT_TRUE(Named(all, "結果・杭頭(仮想鉄筋断面応力度)").empty());

    // Nothing at all without rows; row counts beyond the tables are bounded.
    PileHeadResults empty;
    // A pile-head view whose row counts are all zero writes exactly the text of no view.
    EXPECT_EQ(Write(*empty.r), Write(*empty.r, nullptr, -1, "P1.KUI6", {nullptr, nullptr, &empty.v}));
    PileHeadResults many;
    // A count far beyond the table is cut to the view's 50 rows.
    many.v.rows[2] = 5000;
    EXPECT_EQ(Named(many.Sections(), "結果・杭頭(押抜せん断応力度)").size(), 50u);
}

TEST(DesignTextPileHeadResults, JointMethodBWritesTheVirtualSection) {
    PileHeadResults d;
    d.r->m_nJointMethod = 2;
    d.v.rows[1] = 1;
    d.v.force[11][0] = 45.0;
    d.v.rows[4] = 1;
    // Rebar codes pack diameter·1000 + count: 25 * 1000 + 12 is written as D 25 and 12 bars.
    d.v.virtualRc[5][0] = 25 * 1000 + 12;
    d.v.virtualRc[7][0] = 19 * 1000 + 8;
    // σs 145.6 is written without decimals, 146.
    d.v.virtualRc[19][0] = 145.6;
    const auto all = d.Sections();
    const auto horizontal = Named(all, "結果・杭頭(水平支圧応力度)");
    ASSERT_EQ(horizontal.size(), 1u);
    EXPECT_EQ(horizontal[0].Value("ﾓｰﾒﾝﾄ"), "");
    EXPECT_EQ(horizontal[0].Value("σch1"), "");
    EXPECT_EQ(horizontal[0].Value("σch2"), "");
    const auto virtualRc = Named(all, "結果・杭頭(仮想鉄筋断面応力度)");
    ASSERT_EQ(virtualRc.size(), 1u);
    EXPECT_EQ(virtualRc[0].Value("鉄筋As１Ｄ"), "25");
    EXPECT_EQ(virtualRc[0].Value("鉄筋As１本数"), "12");
    EXPECT_EQ(virtualRc[0].Value("鉄筋As２Ｄ"), "19");
    EXPECT_EQ(virtualRc[0].Value("鉄筋As２本数"), "8");
    EXPECT_EQ(virtualRc[0].Value("σs"), "146");
    // With joint method B the fifth check's rows become the virtual RC section, so no pull-out
    // shear section is written.
    EXPECT_TRUE(Named(all, "結果・杭頭(引抜せん断応力度)").empty());
}

class DesignReportCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        // The root is named by the process id, and anything left there by an earlier run is
        // removed first.
        m_root = fs::temp_directory_path() / ("zeko_qrs_" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "config" / "zeko16");
        fs::create_directories(m_root / "work");
        // The old value is copied before setenv, because the pointer getenv returns may not stay
        // valid after the environment changes.
        const char* old = std::getenv("XDG_CONFIG_HOME");
        m_oldConfig = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("XDG_CONFIG_HOME", (m_root / "config").c_str(), 1);
        // The work folder is given with a trailing slash.
        const std::string work = (m_root / "work").string() + "/";
        SetWorkFolder(*m_rec, work);
    }
    void TearDown() override {
        // The variable is restored, or removed again if it was unset before, so later tests see
        // the original environment.
        if (m_oldConfig)
            ::setenv("XDG_CONFIG_HOME", m_oldConfig->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        fs::remove_all(m_root);
    }
    void InstallDir(const std::string& dir) {
        std::ofstream(m_root / "config" / "zeko16" / "Qrs2.INI") << "[Install]\nInstallDir=" << dir << "\n";
    }
    fs::path TextPath() const { return m_root / "work" / "Qrs004.Txt"; }

    // The headless session records message boxes and started programs instead of showing or
    // running them, unless StartForReal is set.
    HeadlessSession m_ui;
    fs::path m_root;
    std::optional<std::string> m_oldConfig;
    std::unique_ptr<CDesignRecord> m_rec = FixtureDesign();
};

TEST_F(DesignReportCommand, WritesTheTextInShiftJisAndStartsQrs2) {
    InstallDir((m_root / "qrs").string());
    const std::string path = RunDesignReport(*m_rec, "P1.KUI6", nullptr);
    EXPECT_EQ(path, TextPath().string());
    const std::string expected =
        Expand(ReadFile(fs::path(ZEKO_TEST_DATA) / "report/design_text/tests/fixture_input.txt"), "P1.");
    std::string crlf;
    // The file is expected in CP932 with CRLF line ends: each "\n" of the converted text gets a
    // "\r" before it.
    for (char ch : ToCp932(expected)) {
        if (ch == '\n')
            crlf += '\r';
        crlf += ch;
    }
    EXPECT_EQ(ReadFile(TextPath()), crlf);
    ASSERT_EQ(m_ui.services.ProgramsStarted().size(), 1u);
    EXPECT_EQ(
        m_ui.services.ProgramsStarted()[0],
        (std::vector<std::string>{(m_root / "qrs" / "Qrs2.EXE").string(), "4", "2", TextPath().string()}));
    EXPECT_TRUE(m_ui.services.Messages().empty());

    // A second run replaces the file.
    m_rec->m_dPileLength = 21.0;
    RunDesignReport(*m_rec, "P1.KUI6", nullptr);
    // A pile length of 21.0 is written as "21.000" in the new file, which shows the earlier file
    // was replaced.
    EXPECT_NE(ReadFile(TextPath()).find("21.000"), std::string::npos);
}

TEST_F(DesignReportCommand, MissingQrs2IsNamedAndTheTextStays) {
    InstallDir((m_root / "nowhere").string());
    // With real starting, a missing Qrs2.EXE gives a message naming it. The text is written first,
    // so it stays and its path is still returned.
    m_ui.services.StartForReal(true);
    EXPECT_FALSE(RunDesignReport(*m_rec, "P1.KUI6", nullptr).empty());
    EXPECT_TRUE(fs::exists(TextPath()));
    ASSERT_EQ(m_ui.services.Messages().size(), 1u);
    EXPECT_NE(m_ui.services.LastMessage().find("Qrs2.EXE"), std::string::npos) << m_ui.services.LastMessage();

    // No folder given: nothing is started, the message names the program all the same.
    fs::remove(TextPath());
    // An empty InstallDir: nothing is started, yet the path is returned and the message still
    // names Qrs2.EXE.
    InstallDir("");
    m_ui.services.ClearRecords();
    EXPECT_FALSE(RunDesignReport(*m_rec, "P1.KUI6", nullptr).empty());
    EXPECT_TRUE(fs::exists(TextPath()));
    EXPECT_TRUE(m_ui.services.ProgramsStarted().empty());
    EXPECT_NE(m_ui.services.LastMessage().find("Qrs2.EXE"), std::string::npos);
}

TEST_F(DesignReportCommand, RefusalsAndWriteErrorsStartNothing) {
    InstallDir((m_root / "qrs").string());
    // Piles of different lengths: refused before any file is written.
    m_rec->m_nLengthMode = 1;
    EXPECT_EQ(RunDesignReport(*m_rec, "P1.KUI6", nullptr), "");
    EXPECT_EQ(m_ui.services.LastMessage(), "異長杭の場合は設計調書への出力は行なえません。");
    EXPECT_FALSE(fs::exists(TextPath()));
    EXPECT_TRUE(m_ui.services.ProgramsStarted().empty());

    // A disk that fills up halfway: the message, the previous text untouched, no start.
    m_rec->m_nLengthMode = 0;
    std::ofstream(TextPath()) << "previous";
    m_ui.services.ClearRecords();
    // The wrapper cuts the writes after 100 bytes, so writing the file fails partway.
    const FileWrapper full = [](IFile& f) {
        return std::make_unique<FaultyFile>(f, FaultyFile::Fault::Cut, 100);
    };
    EXPECT_EQ(RunDesignReport(*m_rec, "P1.KUI6", nullptr, -1, {}, full), "");
    EXPECT_EQ(m_ui.services.LastMessage(),
              TextPath().string() + " を作成できません。(13)\nディスクの空きがありません");
    // Only the temporary file was cut, so the earlier Qrs004.Txt keeps its content.
    EXPECT_EQ(ReadFile(TextPath()), "previous");
    EXPECT_TRUE(m_ui.services.ProgramsStarted().empty());

    // A work folder that does not exist.
    m_ui.services.ClearRecords();
    // A work folder that does not exist: the file can't be created, a message names it, and
    // nothing is started.
    SetWorkFolder(*m_rec, (m_root / "missing").string() + "/");
    EXPECT_EQ(RunDesignReport(*m_rec, "P1.KUI6", nullptr), "");
    EXPECT_NE(m_ui.services.LastMessage().find(" を作成できません。("), std::string::npos);
    EXPECT_TRUE(m_ui.services.ProgramsStarted().empty());
}

} // namespace
} // namespace zeko
