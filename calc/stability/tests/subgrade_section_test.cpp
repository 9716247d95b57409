// The subgrade-reaction section: which form a caller gets, the headings of the cases, the
// group-effect table, the load-state tables and the pile-head table of each liquefaction
// setting, thicknesses of raked piles, the figure that cannot be made, and β and K1 of a long
// pile in one layer against the hand forms.
#include "calc/stability/subgrade_section.hpp"
#include "record/work_folder.hpp"
#include "calc/stability/tests/antei_fixture.hpp"
#include "calc/stability/tests/report_capture.hpp"

#include <gtest/gtest.h>

using namespace zeko;
using namespace zeko::test;

namespace {

// Distinct values per state and entry, so each cell shows where it came from.
struct Section {
    Design d;
    ReportFolder folder;
    double unrelaxed[3][30], used[3][30], beta[3][30];
    double K[4][3] = {{1000, 1001, 1002}, {2000, 2001, 2002}, {3000, 3001, 3002}, {4000, 4001, 4002}};
    double KH[3] = {5000, 5001, 5002};
    double bh = 1.5;

    Section() {
        for (int s = 0; s < 3; ++s)
            for (int i = 0; i < 30; ++i) {
                unrelaxed[s][i] = 1000.0 * (s + 1) + i;
                used[s][i] = 1000.0 * (s + 1) + 100.0 + i;
                beta[s][i] = 0.1 * (s + 1);
            }
        d.Ground({{5.0, 10000.0, 1.0}});
        folder.UseAsWorkDir(d.get());
    }
    std::string Write(int caller, int part, short selector, double b = 0.25, double angle = 0.0) {
        return folder.Written([&](CReportFile* f) {
            WriteModulusSection(f, caller, part, d.get(), 12345.6, b, bh, 23456.7, 0.5, unrelaxed[0],
                                unrelaxed[1], unrelaxed[2], used[0], used[1], used[2], beta, K[0], K[1], K[2],
                                K[3], KH, selector, angle);
        });
    }
};

void ExpectBalanced(const std::string& text) {
    EXPECT_EQ(Count(text, "<PROTECT>"), Count(text, "</PROTECT>"));
}

TEST(SubgradeSection, CallerAndPartChooseTheSummaryOrAKhSection) {
    struct Case {
        int caller, part;
        bool summary;
    };
    const Case cases[] = {{0, 1, true}, {0, 2, false}, {0, 3, false}, {1, 1, false}, {1, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.caller) + "/" + std::to_string(c.part));
        HeadlessSession session;
        Section s;
        const std::string text = s.Write(c.caller, c.part, 0);
        const std::string name = "KUILAY" + std::to_string(c.caller) + "-0-0.EMF";
        EXPECT_EQ(Has(text, "<TABLE ROW=4,COL=4>\n"), c.summary);
        EXPECT_EQ(Has(text, "<IMG SRC=\"" + s.folder.Dir() + name +
                                "\",ALIGN=CENTER, SIZE=60%>\n<BR>\n</PROTECT>\n"),
                  !c.summary);
        EXPECT_EQ(s.folder.Has(name), !c.summary);
        EXPECT_EQ(Has(text, "　　　杭頭剛性係数\n"), !c.summary);
        EXPECT_TRUE(Has(text, "<PRE>\n　　　地盤の変形係数の求め方    平板載荷試験\n\n　　　群杭の影響       "
                              "         考慮しない\n\n"));
        ExpectBalanced(text);
    }
}

TEST(SubgradeSection, HeadingsAndKhOfTheCases) {
    struct Case {
        int effect, kind, structure;
        short selector;
        double axis, perp;
        const char* heading;
        bool methodLines; // E0 method and group-effect lines (selector 0 only)
        const char* kh;   // KH of the first layer, 常時: before the relaxation for the base cases
    };
    const Case cases[] = {
        {1, 4, 0, 0, 2.5, 3.0, "　　　1)基本値\n\n", true, "  1000.0"},
        {1, 5, 0, 0, 2.5, 3.0, "　　　1)基本値　橋軸方向\n\n", true, "  1000.0"},
        {1, 4, 0, 1, 2.5, 3.0, "　　　2)基本値　直角方向\n\n", false, "  1000.0"},
        {1, 4, 0, 2, 2.5, 2.5, "　　　2)群杭の影響を考慮した橋軸・直角方向のKH\n\n", false, "  1100.0"},
        {1, 4, 0, 2, 2.5, 3.0, "　　　2)群杭の影響を考慮した橋軸方向のKH\n\n", false, "  1100.0"},
        {1, 5, 0, 2, 2.5, 2.5, "　　　3)群杭の影響を考慮した橋軸方向のKH\n\n", false, "  1100.0"},
        {1, 4, 0, 3, 2.5, 3.0, "　　　3)群杭の影響を考慮した直角方向のKH\n\n", false, "  1100.0"},
        {1, 5, 0, 3, 2.5, 3.0, "　　　4)群杭の影響を考慮した直角方向のKH\n\n", false, "  1100.0"},
        {0, 5, 0, 0, 2.5, 3.0, "　　1) 橋軸方向\n\n", true, "  1000.0"},
        {0, 5, 1, 0, 2.5, 3.0, "　　1) 断面方向\n\n", true, "  1000.0"},
        {0, 5, 1, 1, 2.5, 3.0, "　　2) 延長方向\n\n", false, "  1000.0"},
        {0, 4, 0, 0, 2.5, 3.0, "\n", true, "  1000.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        HeadlessSession session;
        Section s;
        s.d->m_nGroupEffect = static_cast<int16_t>(c.effect);
        s.d->m_nPileKind = static_cast<int16_t>(c.kind);
        s.d->m_nStructure = c.structure;
        s.d->m_dMuSpacingAxis = c.axis;
        s.d->m_dMuSpacingPerp = c.perp;
        // Arrangement spacings that agree where the group-factor ones differ and the other way
        // round: the heading must follow the spacings μ came from.
        s.d->m_dGroupSpacingAxis = 2.0;
        s.d->m_dGroupSpacingPerp = c.axis == c.perp ? 4.0 : 2.0;
        const std::string text = s.Write(0, 2, c.selector);
        EXPECT_TRUE(Has(text, std::string("<PROTECT>\n<PRE>\n") + c.heading +
                                  "      1/βの範囲の平均変形係数 12345.60"));
        EXPECT_EQ(Has(text, "地盤の変形係数の求め方"), c.methodLines);
        EXPECT_EQ(Has(text, "<TABLE ROW=3,COL=3>\n"), c.methodLines && c.effect == 1);
        EXPECT_TRUE(Has(text, std::string("<TD=") + c.kh + ",ROW=2,SCOL=3,ECOL=3,ALIGN=CENTER>\n"));
    }
}

// β, 1/β and BH in the units of their labels: a gravitational design's engine holds β in 1/cm and
// BH in cm, which the section shows in 1/m and m as an SI design's.
TEST(SubgradeSection, ValuesWithAndWithoutBeta) {
    struct Case {
        int si;
        double beta, bh;
    };
    for (const Case& c : {Case{1, 0.25, 1.5}, Case{0, 0.0025, 150.0}}) {
        SCOPED_TRACE(c.si);
        HeadlessSession session;
        Section s;
        s.d->m_nUnitSI = c.si;
        s.bh = c.bh;
        std::string text = s.Write(0, 2, 0, c.beta);
        EXPECT_TRUE(
            Has(text, "        　　　　　　　　　　β 0.25000 (1/m)\n\n    　　　　　　　　　　　1/β   4.000 "
                      "(m)\n\n      　　　　　　　換算載荷幅    1.50 (m)\n\n                    収束KH"));
        text = s.Write(0, 2, 0, 0.0);
        EXPECT_TRUE(Has(text, "β 0.00000 (1/m)\n\n      　　　　　　　換算載荷幅    1.50 (m)"));
        EXPECT_FALSE(Has(text, "1/β   "));
    }
    HeadlessSession session;
    Section s;
    EXPECT_TRUE(Has(s.Write(0, 2, 0), "換算載荷幅    1.50 (m)\n\n                    収束KH     23456.7 "
                                      "(kN/m<SUP>3</SUP>)\n\n"));
}

// A gravitational design holds E0 in kgf/cm² and KH in kgf/cm³: the section labels both in those
// systems, KH in tf/m³ at 1000 times the held value as the result window shows it, and the
// springs in tf.
TEST(SubgradeSection, GravitationalDesignsAreLabelledInTheirUnits) {
    HeadlessSession session;
    Section s;
    s.d->m_nUnitSI = 0;
    const std::string summary = s.Write(0, 1, 0);
    EXPECT_TRUE(Has(summary, "<TD=(kgf/cm<SUP>2</SUP>),ROW=2,SCOL=2,ECOL=2,ALIGN=CENTER>\n"));
    const std::string text = s.Write(0, 2, 0);
    EXPECT_FALSE(Has(summary + text, "kN"));
    EXPECT_TRUE(Has(text, "1/βの範囲の平均変形係数 12345.60 (kgf/cm<SUP>2</SUP>)\n"));
    EXPECT_TRUE(Has(text, "収束KH   23456700.0 (tf/m<SUP>3</SUP>)\n"));
    EXPECT_TRUE(Has(text, "<TD=(tf/m<SUP>3</SUP>),ROW=1,SCOL=3,ECOL=3,ALIGN=CENTER>\n"));
    EXPECT_TRUE(Has(text, "<TD=1000000.0,ROW=2,SCOL=3,ECOL=3,ALIGN=CENTER>\n")); // 1000.0 held
    EXPECT_TRUE(Has(text, "<TD= K<SUB>1</SUB>(tf/m),    ROW=2,SCOL=0,ECOL=0,ALIGN=LEFT>\n"));
    EXPECT_TRUE(Has(text, "<TD= K<SUB>4</SUB>(tf･m/rad),ROW=5,SCOL=0,ECOL=0,ALIGN=LEFT>\n"));
}

// The table pairs each μ with the group-factor spacing it was computed from, never with the
// arrangement spacing of the pile-conditions page.
TEST(SubgradeSection, GroupEffectTableShowsSpacingsThatAreEntered) {
    struct Case {
        double axis, perp;
        const char* row1;
        const char* row2;
    };
    const Case cases[] = {
        {2.5, kNotEntered, "<TD=2.500,\t\t\tROW=1,SCOL=1,ECOL=1,ALIGN=CENTER>\n<TD=0.800,\t\t\tROW=1,SCOL=2",
         "<TD=-----,\t\t\tROW=2,SCOL=1,ECOL=1,ALIGN=CENTER>\n<TD=-----,\t\t\tROW=2,SCOL=2"},
        {0.0, 3.0, "<TD=-----,\t\t\tROW=1,SCOL=1,ECOL=1,ALIGN=CENTER>\n<TD=-----,\t\t\tROW=1,SCOL=2",
         "<TD=3.000,\t\t\tROW=2,SCOL=1,ECOL=1,ALIGN=CENTER>\n<TD=0.700,\t\t\tROW=2,SCOL=2"},
    };
    for (const Case& c : cases) {
        HeadlessSession session;
        Section s;
        s.d->m_nGroupEffect = 1;
        s.d->m_dMuSpacingAxis = c.axis;
        s.d->m_dMuSpacingPerp = c.perp;
        s.d->m_dGroupSpacingAxis = 9.0;
        s.d->m_dGroupSpacingPerp = 9.5;
        s.d->m_aPileLayers[0].dMuAxis[0] = 0.8;
        s.d->m_aPileLayers[0].dMuPerp[0] = 0.7;
        const std::string text = s.Write(0, 2, 0);
        EXPECT_TRUE(Has(text, c.row1));
        EXPECT_TRUE(Has(text, c.row2));
        EXPECT_FALSE(Has(text, "<TD=9.000,")) << "the arrangement spacing";
        EXPECT_FALSE(Has(text, "<TD=9.500,")) << "the arrangement spacing";
        EXPECT_TRUE(Has(text, "<TD=橋軸方向,\t\tROW=1,SCOL=0,ECOL=0,ALIGN=CENTER>\n"));
        EXPECT_TRUE(Has(text, "</HEADER>\n<TL=9,SROW=1,SCOL=0,EROW=1,ECOL=0>\n")); // no LOOP section
    }
}

TEST(SubgradeSection, LiquefactionSettingsChooseTheStateTablesAndPileHeadColumns) {
    struct Case {
        int liquefaction, liqCases;
        bool withLiq, withoutLiq;
        std::vector<const char*> cells;
    };
    const Case cases[] = {
        // Ground that does not liquefy: the without-liquefaction pair in columns 3 and 4, entry 2.
        {1,
         0,
         false,
         true,
         {"<TABLE ROW=6,COL=5>\n", "<TD=レベル1地震時 液状化無視,ROW=0,SCOL=3,ECOL=4,ALIGN=CENTER>\n",
          "<TD=      1002,ROW=2,SCOL=3,ECOL=3,ALIGN=CENTER>\n",
          "<TD=      5002,ROW=2,SCOL=4,ECOL=4,ALIGN=CENTER>\n",
          "<TD=         0,ROW=3,SCOL=4,ECOL=4,ALIGN=CENTER>\n"}},
        {0,
         1,
         true,
         false,
         {"<TABLE ROW=6,COL=5>\n", "<TD=レベル1地震時 液状化考慮,ROW=0,SCOL=3,ECOL=4,ALIGN=CENTER>\n",
          "<TD=      4001,ROW=5,SCOL=3,ECOL=3,ALIGN=CENTER>\n",
          "<TD=      5001,ROW=2,SCOL=4,ECOL=4,ALIGN=CENTER>\n"}},
        {0,
         0,
         true,
         true,
         {"<TABLE ROW=6,COL=7>\n", "<COLWIDTH=12,SCOL=3,ECOL=6>\n",
          "<TD=レベル1地震時 液状化考慮,ROW=0,SCOL=3,ECOL=4,ALIGN=CENTER>\n",
          "<TD=レベル1地震時 液状化無視,ROW=0,SCOL=5,ECOL=6,ALIGN=CENTER>\n",
          "<TD=      1002,ROW=2,SCOL=5,ECOL=5,ALIGN=CENTER>\n",
          "<TD=      5000,ROW=2,SCOL=2,ECOL=2,ALIGN=CENTER>\n",
          "<TD= K<SUB>4</SUB>(kN･m/rad),ROW=5,SCOL=0,ECOL=0,ALIGN=LEFT>\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.liquefaction) + "/" + std::to_string(c.liqCases));
        HeadlessSession session;
        Section s;
        s.d->m_nLiquefaction = static_cast<int16_t>(c.liquefaction);
        s.d->m_nLiqCases = static_cast<int16_t>(c.liqCases);
        const std::string text = s.Write(0, 2, 0);
        EXPECT_TRUE(Has(text, "<INDENT NO=5>\n常時<BR>\n"));
        EXPECT_EQ(Has(text, "レベル1地震時(液状化考慮)<BR>\n"), c.withLiq);
        EXPECT_EQ(Has(text, "レベル1地震時(液状化無視)<BR>\n"), c.withoutLiq);
        // Each state's KH and β from its own row.
        EXPECT_EQ(Has(text, "<TD=  3000.0,ROW=2,SCOL=3,ECOL=3,ALIGN=CENTER>\n<TD= 0.30000,ROW=2,SCOL=4"),
                  c.withoutLiq);
        for (const char* cell : c.cells)
            EXPECT_TRUE(Has(text, cell)) << cell;
        ExpectBalanced(text);
    }
}

TEST(SubgradeSection, RelaxationColumnsAndThicknessesOfRakedPiles) {
    HeadlessSession session;
    Section s;
    s.d->m_nPileKind = 1;
    s.d->m_nRelaxDisp = 1;
    s.d->m_nRelaxLayerType = 1;
    s.d->m_nLiquefaction = 0;
    s.d->m_dRelaxRefDisp = 1.5;
    s.d->m_nRakedPiles = 1;
    s.d->m_nRakedLengthMethod = 0; // measured along the pile
    std::string text = s.Write(0, 2, 0, 0.25, 60.0);
    EXPECT_EQ(Count(text, "<TABLE ROW=3,COL=7>\n"), 3);
    EXPECT_TRUE(Has(text, "<TD=  10.000,ROW=2,SCOL=1,ECOL=1,ALIGN=CENTER>\n"));
    EXPECT_TRUE(Has(text, "<TD= 0.500,ROW=2,SCOL=5,ECOL=5,ALIGN=CENTER>\n<TD=  1100.0,ROW=2,SCOL=6"));
    // The group-effect cases show no relaxation.
    s.d->m_nGroupEffect = 1;
    EXPECT_EQ(Count(s.Write(0, 2, 2, 0.25, 60.0), "<TABLE ROW=3,COL=7>\n"), 0);

    s.d->m_nGroupEffect = 0;
    text = s.Write(0, 1, 0, 0.25, 60.0);
    EXPECT_TRUE(Has(text, "<TD=  10.000,ROW=3,SCOL=1,ECOL=1,ALIGN=CENTER>\n"));
    EXPECT_TRUE(
        Has(text, "緩和する(軟弱粘性土層)\n　　　　　　　　　　　          基準変位量　1.50 (%)\n\n"));
    s.d->m_nLiquefaction = 1;      // ground that does not liquefy: nothing after 緩和する
    s.d->m_nRakedLengthMethod = 1; // vertical equivalent: thicknesses as stored
    text = s.Write(0, 1, 0, 0.25, 60.0);
    EXPECT_TRUE(Has(text, "緩和する\n"));
    EXPECT_TRUE(Has(text, "<TD=   5.000,ROW=3,SCOL=1,ECOL=1,ALIGN=CENTER>\n"));
}

TEST(SubgradeSection, AFigureThatCannotBeMadeEndsTheSectionBalanced) {
    HeadlessSession session;
    Section s;
    SetWorkFolder(*s.d.get(), s.folder.Dir() + "missing/");
    const std::string text = s.Write(0, 2, 0);
    ASSERT_EQ(session.services.Messages().size(), 1u);
    EXPECT_EQ(session.services.LastMessage(), s.folder.Dir() +
                                                  "missing/KUILAY0-0-0.EMF を作成できません。\nフォルダ " +
                                                  s.folder.Dir() + "missing がありません");
    EXPECT_FALSE(Has(text, "<IMG"));
    EXPECT_FALSE(Has(text, "杭頭剛性係数"));
    EXPECT_TRUE(text.ends_with("</TABLE>\n</PROTECT>\n<PROTECT>\n<BR>\n<BR>\n</PROTECT>\n"));
    ExpectBalanced(text);
}

TEST(SubgradeSection, BetaAndSpringOfALongPileInOneLayerMatchTheHandForms) {
    HeadlessSession session;
    ReportFolder folder;
    AnteiDesign d;
    d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
    folder.UseAsWorkDir(d.get());
    auto a = RunAntei(d.get());
    ASSERT_NE(a, nullptr);
    CKuiCalc& e = a->m_KuiCalc;
    // The engine's values of pile-kind No. 1, bridge axis, as the design conditions load them.
    const double beta = e.m_dGroupKhValues[1][0][0];
    const double(*layerBeta)[30] = e.m_dGroupBeta[0][0];
    const double* K[5];
    for (int k = 0; k < 5; ++k)
        K[k] = e.m_dGroupK[k][0][0];
    const KhTables kh(*d.get(), 0, 0);
    const std::string text = folder.Written([&](CReportFile* f) {
        WriteModulusSection(f, 0, 2, d.get(), e.m_dGroupKhValues[0][0][0], beta, e.m_dGroupKhValues[2][0][0],
                            e.m_dGroupKhValues[3][0][0], 1.0, kh.v[0], kh.v[1], kh.v[2], kh.v[3], kh.v[4],
                            kh.v[5], layerBeta, K[0], K[1], K[2], K[3], K[4], 0, 0.0);
    });
    const double hand = HandBeta(0);
    EXPECT_TRUE(Has(text, Format("β%8.5f (1/m)", hand)));
    EXPECT_TRUE(Has(text, Format("<TD=%10.0f,ROW=2,SCOL=1,ECOL=1,", SemiInfiniteSprings(hand).K1)));
    EXPECT_TRUE(Has(text, Format("<TD=%10.0f,ROW=2,SCOL=2,ECOL=2,", SemiInfiniteSprings(hand).KH)));
}

} // namespace
