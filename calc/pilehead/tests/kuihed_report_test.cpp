// The pile-head report: golden KUIHED.PRN files (CP932 bytes, in tests/data; ZEKO_UPDATE_GOLDEN=1
// writes them anew) of a single-length method-A design in every output mode, of a
// different-length method-B stress check with seven rows, and of the yield details; the
// governing row of the summary, the row texts, the pile diameters, the edge formula of the
// punching shear, "---" for values that could not be computed, and a report that leaves the
// dialog's working state and the record's current fields as they were.
#include "calc/pilehead/kuihed.hpp"
#include "calc/pilehead/kuihed_wnd.hpp"

#include "engine/tests/design_fixture.hpp"
#include "platform/headless.hpp"
#include "platform/text.hpp"
#include "record/work_folder.hpp"
#include "report/report_file.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace zeko::test {
namespace {

namespace fs = std::filesystem;

// A saved row of a check with its values 1 to 4.
struct SavedRow {
    int dir;
    const char* caseName;
    int loadState;
    double factor, N, H, M;
    double v1, v2, v3, v4;
    int kind = 0;
    int buoyancy = 1;
    int liquefaction = -1;
    int caseCode = 0;
};

void Save(CKuiHed& k, int c, const SavedRow& s) {
    const int i = k.m_nSavedCount[c]++;
    k.m_nSavedDir[c][i] = static_cast<short>(s.dir);
    CopyToField(k.m_szSavedCase[c][i], ToCp932(s.caseName));
    k.m_nSavedLoadState[c][i] = static_cast<short>(s.loadState);
    k.m_dSavedFactor[c][i] = s.factor;
    k.m_dSavedN[c][i] = s.N;
    k.m_dSavedH[c][i] = s.H;
    k.m_dSavedM[c][i] = s.M;
    k.m_dSavedValue1[c][i] = s.v1;
    k.m_dSavedValue2[c][i] = s.v2;
    k.m_dSavedValue3[c][i] = s.v3;
    k.m_dSavedValue4[c][i] = s.v4;
    k.m_nSavedPileI[c][i] = static_cast<short>(s.kind);
    k.m_nSavedBuoyancy[c][i] = static_cast<short>(s.buoyancy);
    k.m_nSavedLiquefaction[c][i] = static_cast<short>(s.liquefaction);
    k.m_nSavedCaseCode[c][i] = s.caseCode;
}

std::string Plain(const std::string& bytes);

// A design of the report tests: a steel-pipe pile φ600 with the pile-head input of one kind
// (or `kinds` kinds), stability results done.
struct ReportDesign {
    Design design;
    CDesignRecord* r = design.get();
    std::unique_ptr<CKuiHed> k;
    fs::path dir;

    explicit ReportDesign(int kinds = 1) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("zeko_kuihed_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        SetWorkFolder(*r, dir.string() + "/");
        CopyToField(r->m_szTitle, ToCp932("A1橋台 <杭頭>"));
        r->m_nStructure = 0;
        r->m_nPier = 0;
        r->m_nPileKind = kPileSteelPipe;
        r->m_dDiameter = 0.6;
        r->m_nAnteiDone = 1;
        r->m_bFootingChecks = 1;
        r->m_nConnection = 1;
        r->m_nConcreteClass = 2;
        r->m_dAllowBondA = 0.85;
        r->m_dBarAllowNormal = 180.0;
        r->m_dBarAllowSeismic = kNotEntered;
        r->m_nPunchOption = 1;
        r->m_dAnchorFactor = 35.0;
        r->m_dAllowBondB = 1.6;
        r->m_nLengthMode = kinds > 1 ? 1 : 0;
        r->m_nSlopeDir = 0;
        r->m_nRowsAxis = static_cast<int16_t>(kinds > 1 ? kinds : 3);
        r->m_nGroupRowsAxis = static_cast<int16_t>(kinds);
        for (int g = 0; g < 30; ++g) {
            r->m_dKindEmbedLength[g] = 10.0 + g;
            r->m_dKindHeadToTop[g] = 40.0 + g;
            r->m_dKindFrontToSide[g] = 50.0;
            r->m_dKindVirtualDiameter[g] = 100.0;
            r->m_dKindVirtualCover[g] = 15.0;
            r->m_dKindLayerDistance[g] = 10.0;
            r->m_nKindBarStressPos[g] = 2;
            r->m_dKindPullOutDepth[g] = 30.0 + g;
            r->m_nKindDesignMoment[g] = 1;
        }
        r->m_dHeadEmbed = 10.0;
        r->m_dHeadToTop = 40.0;
        r->m_dFrontToSide = 50.0;
        r->m_dPullOutDepth = 30.0;
        r->m_nBarStressPos = 2;
        k = std::make_unique<CKuiHed>(r);
        k->m_dPileArea = 282743.3;
    }
    ~ReportDesign() { fs::remove_all(dir); }
    CDesignRecord* operator->() { return r; }

    // The report of `mode` as the frame writes it, in CP932 bytes.
    std::string Report(int mode) {
        const std::string path = (dir / "KUIHED.PRN").string();
        {
            CReportFile f(path, 0);
            ReportBinding bound(*r, f);
            r->m_nReportMode = mode;
            k->Init(3, nullptr, r);
        }
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The report in UTF-8 with plain line ends.
    std::string Text(int mode) { return Plain(Report(mode)); }
};

std::string Plain(const std::string& bytes) {
    std::string t = ToUtf8(bytes);
    std::erase(t, '\r');
    return t;
}

void ExpectGolden(const std::string& bytes, const std::string& name) {
    const fs::path file = fs::path(ZEKO_PILEHEAD_DATA) / name;
    if (const char* update = std::getenv("ZEKO_UPDATE_GOLDEN"); update != nullptr && update[0] == '1') {
        std::ofstream(file, std::ios::binary) << bytes;
        return;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in.good()) << "no golden file " << file;
    const std::string golden(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(bytes, golden) << name << " differs; written:\n" << ToUtf8(bytes);
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Two rows of every check, the pull-out check of method A last.
void FillMethodA(CKuiHed& k) {
    Save(k, 0, {1, "常時", 1, 1.0, 1303.27, 100.0, -205.45, 4.61, 7.2, 0, 0});
    Save(k, 0, {2, "LV1地震", 6, 1.5, 897.96, 200.0, -429.32, 3.18, 10.8, 0, 0, 0, 2, 0});
    Save(k, 1, {1, "常時", 1, 1.0, 1303.27, 100.0, -205.45, 1.67, 3.42, 5.09, 6.75});
    Save(k, 1, {2, "温風", 4, 1.35, 1303.14, -166.67, -357.08, 2.78, 5.95, 8.73, 9.11});
    Save(k, 2, {1, "常時", 1, 1.0, 1303.27, 100.0, -205.45, 0.62, 0.85, 0, 0});
    Save(k, 3, {2, "温風", 4, 1.35, 1303.14, -166.67, -357.08, 0.21, 0.85, 0, 0});
    Save(k, 4, {1, "常時", 1, 1.0, -696.73, 100.0, -205.45, 0.41, 0.85, 0, 0});
    Save(k, 4, {2, "ユーザー", 8, 1.25, -879.81, 200.0, -429.32, 0.52, 1.06, 0, 0});
}

TEST(KuiHedReport, SingleLengthMethodAInEveryMode) {
    ReportDesign d;
    FillMethodA(*d.k);
    for (int mode = 1; mode <= 6; ++mode) {
        SCOPED_TRACE(mode);
        ExpectGolden(d.Report(mode), "kuihed_single_a_mode" + std::to_string(mode) + ".PRN");
    }
    // What each mode holds.
    const std::string m4 = d.Text(4), m5 = d.Text(5), m6 = d.Text(6), m2 = d.Text(2);
    EXPECT_EQ(Count(m4, "設計条件"), 1);
    EXPECT_EQ(Count(m4, "杭頭処理</OUTLINE>"), 0);
    EXPECT_EQ(Count(m5, "計算結果一覧"), 1);
    EXPECT_EQ(Count(m5, "設計条件"), 0);
    EXPECT_EQ(Count(m6, "杭頭結合部の計算"), 1);
    EXPECT_EQ(Count(m6, "計算結果一覧"), 0);
    EXPECT_EQ(Count(m2, "A1橋台 ＜杭頭＞\n"), 1); // the user's title cannot open a tag
    EXPECT_EQ(Count(m2, "杭頭結合部の計算"), 0);
    // The summary prints the governing row per check, the details every row.
    EXPECT_EQ(Count(m5, "<TABLE ROW=3"), 5);
    EXPECT_EQ(Count(m6, "<TABLE ROW=4"), 3);
    // The level-1 case name and the user factor.
    EXPECT_EQ(Count(m6, "<TD=レベル1地震時,   ROW=3, SCOL=2"), 1);
    EXPECT_EQ(Count(m6, "<TD=1.25,    ROW=3, SCOL=5"), 1);
}

// The tables the other layouts select, in the summary and the details: by pile-kind No. (the
// kind's own embedment, bars and pull-out depth in columns of their own), the footing bars of a
// cast-in-place pile, the bond of a pile that is not a steel pipe, and the yield summary.
TEST(KuiHedReport, TablesOfTheOtherLayouts) {
    const struct {
        const char* name;
        int kinds, pileKind, connection, mode;
    } layouts[] = {
        {"kinds_a", 2, kPileSteelPipe, 1, 3},
        {"cast_in_place_a", 1, kPileCastInPlace, 1, 3},
        {"kinds_cast_in_place_a", 2, kPileCastInPlace, 1, 3},
        {"kinds_b_yield", 2, kPileSteelPipe, 2, 5},
        {"single_b_summary", 1, kPileSteelPipe, 2, 5},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.name);
        ReportDesign d(l.kinds);
        d->m_nPileKind = static_cast<int16_t>(l.pileKind);
        d->m_nConnection = static_cast<int16_t>(l.connection);
        d->m_nVirtualMethod = 0;
        d->m_nPunchOption = 0;
        for (int g = 0; g < 30; ++g) {
            d->m_dKindFootingBarCount[g] = 6.0 + g;
            d->m_dKindFootingBarDia[g] = 19.0 + 3.0 * g;
        }
        FillMethodA(*d.k);
        for (int c = 0; c < CKuiHed::kChecks; ++c)
            for (int i = 0; i < d.k->m_nSavedCount[c]; ++i)
                d.k->m_nSavedPileI[c][i] = static_cast<short>(l.kinds > 1 ? i % 2 : 0);
        ExpectGolden(d.Report(l.mode), std::string("kuihed_") + l.name + ".PRN");
    }
}

TEST(KuiHedReport, TheFootingChecksOffStartAtTheHorizontalPunchingShear) {
    ReportDesign d;
    FillMethodA(*d.k);
    d->m_bFootingChecks = 0;
    const std::string t = d.Text(5);
    EXPECT_EQ(Count(t, "鉛直支圧応力度"), 0);
    EXPECT_EQ(Count(t, "水平方向押抜きせん断応力度"), 1);
    EXPECT_EQ(Count(t, "底版コンクリートの引抜きせん断応力度"), 1);
}

// Seven rows of the stress check: two pages of five and two, the note on the outermost bar under
// the first only; "-----" for the concrete without its check.
TEST(KuiHedReport, DifferentLengthMethodBStressOnTwoPages) {
    ReportDesign d(2);
    d->m_nConnection = 2;
    d->m_nVirtualMethod = 1;
    d->m_nConcreteCompression = 0;
    d->m_bFootingChecks = 0;
    CKuiHed& k = *d.k;
    for (int i = 0; i < 7; ++i) {
        Save(k, 4,
             {1 + i % 2, i == 3 ? "LV1地震" : "常時", i == 3 ? 6 : 1, i == 3 ? 1.5 : 1.0, 1000.0 + i, 100.0,
              -300.0 - i, 0, 0, 0, 0, 0, 2, i % 2 == 0 ? 0 : -1});
        double* v = nullptr;
        for (int s = 0; s < 30; ++s) {
            v = &k.m_dSavedVirtualValues[s][i];
            *v = s + 0.5 * i;
        }
        k.m_dSavedVirtualValues[5][i] = 25012.0;
        k.m_dSavedVirtualValues[7][i] = i == 0 ? 0.0 : 22010.0;
        k.m_dSavedVirtualValues[6][i] = 125.7;
        k.m_dSavedVirtualValues[10][i] = 0.012345;
        k.m_dSavedVirtualValues[19][i] = 120.0 + i;
        k.m_dSavedVirtualValues[21][i] = 180.0;
    }
    k.m_dSavedVirtualValues[19][2] = kNotEntered; // not computed: "---"
    for (int g = 0; g < 2; ++g) {
        k.m_dAnchorLength[g] = 412.5;
        k.m_dAnchorMinLength[g] = g == 0 ? 500.0 : 412.5;
        k.m_dAnchorBarArea[g] = 5.067;
        k.m_dAnchorBarPerimeter[g] = 8.0;
    }
    const std::string bytes = d.Report(6);
    ExpectGolden(bytes, "kuihed_different_b_stress.PRN");
    const std::string t = Plain(bytes);
    EXPECT_EQ(Count(t, "<TABLE ROW=28,COL=6>"), 2);
    EXPECT_EQ(Count(t, "鉄筋応力度は最遠鉄筋の応力度である。"), 1);
    EXPECT_LT(t.find("鉄筋応力度は最遠鉄筋"),
              t.find("<TABLE ROW=28,COL=6>", t.find("<TABLE ROW=28,COL=6>") + 1));
    EXPECT_EQ(Count(t, "<TD=-----,"), 14);
    EXPECT_EQ(Count(t, "<TD=D25- 12本,"), 7);
    EXPECT_EQ(Count(t, "<TD=---,ROW=24"), 1);
    EXPECT_EQ(Count(t, "杭種番号 1</OUTLINE>"), 2); // the pages and the anchorage
    EXPECT_EQ(Count(t, "412.5 (mm)  ＜"), 1);
    EXPECT_EQ(Count(t, "412.5 (mm)  ="), 1);
}

TEST(KuiHedReport, YieldDetailsFromTheFirstRow) {
    ReportDesign d;
    d->m_nConnection = 2;
    d->m_nVirtualMethod = 0;
    d->m_nConcreteClass = 5;
    d->m_dUserSigmaCk = 24.0;
    d->m_dUserEc = 25000.0;
    d->m_dYieldMain = 345.0;
    d->m_dYieldLateral = 295.0;
    CKuiHed& k = *d.k;
    Save(k, 0, {1, "常時", 1, 1.0, 1303.27, 100.0, -205.45, 4.61, 7.2, 0, 0});
    const double slots[30] = {420.5,   1200.0, 1000.0,   150.0,   100.0,  345.0,   295.0, 24.0,
                              25000.0, 1.91,   200000.0, 25024.0, 5.067,  22012.0, 3.871, 126.7,
                              150.0,   700.0,  0,        0,       0,      0,       0,     0,
                              0,       812.25, 0.004321, 13002.0, 1200.0, 160.1};
    for (int row = 0; row < 2; ++row) {
        Save(k, 4, {1 + row, "常時", 1, 1.0, 1200.0 - 100.0 * row, 100.0, -420.5, 0, 0, 0, 0});
        for (int s = 0; s < 30; ++s)
            k.m_dSavedVirtualValues[s][row] = row == 0 ? slots[s] : slots[s] * 2.0;
    }
    k.m_dSavedVirtualValues[9][1] = kNotEntered;
    k.m_dAnchorLength[0] = 500.0;
    k.m_dAnchorMinLength[0] = 500.0;
    k.m_dAnchorBarArea[0] = 5.067;
    k.m_dAnchorBarPerimeter[0] = 8.0;
    const std::string bytes = d.Report(3);
    ExpectGolden(bytes, "kuihed_single_b_yield.PRN");
    const std::string t = Plain(bytes);
    // The property block is the first row's; ρs = 4·126.7/(150·700).
    EXPECT_EQ(Count(t, "<OVER>s・d</BOX>= 0.00483\n"), 1);
    EXPECT_EQ(Count(t, "As      16010.0000 (mm<sup>2</sup>)"), 1);
    EXPECT_EQ(Count(t, "1段目　　　  D25- 24本"), 1);
    EXPECT_EQ(Count(t, "<TD=PN=1200.00, ROW=0, SCOL=1, ECOL=2, ARRANG=2, ALIGN=CENTER>"), 1);
    EXPECT_EQ(Count(t, "<RP>"), 1);
    EXPECT_EQ(Count(t, "L0 = <BOX>σsa･Ast<OVER>τ0a･u</BOX> =  500.0 (mm)  =  35.00･D =  500.0 (mm)"), 1);
    // Without lateral bars the confined concrete's slope cannot be worked out: "---".
    k.m_dSavedVirtualValues[15][0] = 0.0;
    const std::string none = d.Text(6);
    EXPECT_EQ(Count(none, "<OVER>s・d</BOX>= 0.00000\n"), 1);
    EXPECT_EQ(Count(none, "<OVER>ρs・σsy</BOX>= --- (N/mm<sup>2</sup>)"), 1);
}

// The summary keeps, per kind No., the row with the largest ratio; the first of equal ones.
TEST(KuiHedReport, GoverningRows) {
    ReportDesign d;
    CKuiHed& k = *d.k;
    auto row = [](double v1, double v2, int kind) {
        HedReportRow r;
        r.value[0] = v1;
        r.value[1] = v2;
        r.kind = static_cast<short>(kind);
        return r;
    };
    const struct {
        const char* why;
        HedReportRows rows;
        std::vector<double> kept; // value 1 of the rows kept
    } cases[] = {
        {"ratios 0.5, 0.8, 0.8: the second", {row(0.5, 1, 0), row(0.8, 1, 0), row(-0.8, 1, 0)}, {0.8}},
        {"rows of two kinds both stay", {row(0.5, 1, 0), row(0.2, 1, 1), row(0.9, 1, 1)}, {0.5, 0.9}},
        {"a value not computed governs", {row(0.9, 1, 0), row(kNotEntered, 1, 0)}, {kNotEntered}},
        {"an allowable of zero governs", {row(0.9, 1, 0), row(0.1, 0.0, 0)}, {0.1}},
        {"a value that is not finite governs", {row(0.9, 1, 0), row(std::nan(""), 1, 0)}, {std::nan("")}},
    };
    for (auto c : cases) {
        k.KeepGoverningRows(c.rows, 0);
        ASSERT_EQ(c.rows.size(), c.kept.size()) << c.why;
        for (std::size_t i = 0; i < c.kept.size(); ++i) {
            if (std::isnan(c.kept[i]))
                EXPECT_TRUE(std::isnan(c.rows[i].value[0])) << c.why;
            else
                EXPECT_EQ(c.rows[i].value[0], c.kept[i]) << c.why;
        }
    }
    // The summary of a row that could not be computed prints "---" for it and keeps it.
    Save(k, 2, {1, "常時", 1, 1.0, 1303.27, 100.0, -205.45, 0.62, 0.85, 0, 0});
    Save(k, 2, {1, "常時", 1, 1.0, 1403.27, 100.0, -205.45, kNotEntered, 0.85, 0, 0});
    const std::string t = d.Text(5);
    EXPECT_EQ(Count(t, "<TD=---, ROW=2, SCOL=7"), 1);
    EXPECT_EQ(Count(t, "<TD= 1403.27, ROW=2, SCOL=6"), 1);
}

TEST(KuiHedReport, RowTexts) {
    const struct {
        const char* name;
        int code;
        const char* text;
    } names[] = {
        {"LV1地震", 0, "レベル1地震時"},
        {"レベル1地震時", 0, "レベル1地震時"},
        {"LV1地震(液状化)", 0, "レベル1地震(液状化)"},
        {"常時", 7, "温度+風"},
        {"常時", 6, "LV1地震+温度"},
        {"温風", 0, "温風"},
    };
    for (const auto& n : names) {
        char field[50] = {};
        CopyToField(field, ToCp932(n.name));
        EXPECT_EQ(CKuiHed::NormaliseLoadStateName(field, n.code), n.text) << n.name;
    }
    EXPECT_STREQ(CKuiHed::BuoyancyText(2), "有");
    EXPECT_STREQ(CKuiHed::BuoyancyText(1), "無");
    EXPECT_STREQ(CKuiHed::LiquefactionText(-1), "---");
    EXPECT_STREQ(CKuiHed::LiquefactionText(0), "無");
    EXPECT_STREQ(CKuiHed::LiquefactionText(3), "有");
    ReportDesign d;
    EXPECT_STREQ(d.k->DirectionName(1), "橋軸方向");
    EXPECT_STREQ(d.k->DirectionName(2), "直角方向");
    d->m_nStructure = 1;
    EXPECT_STREQ(d.k->DirectionName(1), "断面方向");
    EXPECT_STREQ(d.k->DirectionName(2), "延長方向");
    HedReportRow row;
    row.loadState = 8;
    row.factor = 1.8;
    EXPECT_EQ(CKuiHed::LoadStateText(row), "1.80");
    row.loadState = 6;
    EXPECT_EQ(CKuiHed::LoadStateText(row), "LV1地震時");
}

TEST(KuiHedReport, PileDiametersInWholeMillimetres) {
    for (const auto& [m, text] : {std::pair{0.6, "鋼管杭 φ600"}, std::pair{1.2, "鋼管杭 φ1200"}}) {
        ReportDesign d;
        d->m_dDiameter = m;
        EXPECT_EQ(Count(d.Text(4), std::string("杭の種類    ") + text + "\n"), 1) << text;
    }
}

// The edge pile at the 3π/4 limit prints the area as the product it is.
TEST(KuiHedReport, PunchingShearEdgeFormulas) {
    const struct {
        double h2cm;
        const char* numeric;
    } cases[] = {
        {30.0, "　　　　 = <BOX>4P<OVER>(3×3.14-4×cos<sup>-1</sup>[(600.0+2×300.0)/(600.0+1000.0)])"},
        {55.0, "　　　　 = <BOX>P<OVER>3×3.14/4×(600.0+1000.0)×1000.0</BOX>\n"},
        {70.0, "　　　　 = <BOX>P<OVER>(3.14-cos<sup>-1</sup>[(600.0+2×700.0)/(600.0+2×1000.0)])"},
    };
    for (const auto& c : cases) {
        ReportDesign d;
        d->m_nEdgePile = 1;
        d->m_dHeadToTop = 100.0; // h1/2 = 500 mm, the 3π/4 limit 619 mm
        d->m_dFrontToSide = c.h2cm;
        Save(*d.k, 2, {1, "常時", 1, 1.0, 1303.27, 100.0, -205.45, 0.62, 0.85, 0, 0});
        const std::string t = d.Text(6);
        EXPECT_EQ(Count(t, c.numeric), 1) << c.h2cm;
        EXPECT_EQ(Count(t, "h2 :杭頭から底版側面までの距離"), 1);
    }
}

// The report reads the saved set: the working rows and marks, the counts and the record's
// current fields are what they were, whatever kind No. the conditions printed last.
TEST(KuiHedReport, LeavesTheDialogAndTheRecordAsTheyWere) {
    ReportDesign d(3);
    CKuiHed& k = *d.k;
    FillMethodA(k);
    k.m_nCheckRows[0] = 1;
    k.m_dRowN[0][0] = 55.0;
    k.m_nPileMark[0][0][3] = 1;
    d->m_dHeadToTop = kNotEntered;
    auto before = std::make_unique<KuiHedResults>();
    StoreKuiHedResults(k, *before);
    const double embed = d->m_dHeadEmbed, depth = d->m_dPullOutDepth;
    const int moment = d->m_nDesignMoment;
    const std::string t = d.Text(3);
    EXPECT_EQ(Count(t, "杭種番号 3\n"), 1);
    auto after = std::make_unique<KuiHedResults>();
    StoreKuiHedResults(k, *after);
    EXPECT_EQ(std::memcmp(before.get(), after.get(), sizeof *before), 0);
    EXPECT_EQ(double{d->m_dHeadEmbed}, embed);
    EXPECT_EQ(double{d->m_dHeadToTop}, kNotEntered);
    EXPECT_EQ(double{d->m_dPullOutDepth}, depth);
    EXPECT_EQ(int{d->m_nDesignMoment}, moment);
}

} // namespace
} // namespace zeko::test
