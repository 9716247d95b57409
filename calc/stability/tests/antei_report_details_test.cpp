// The stability report's details chapter (case blocks, head conditions, front resistance, pile
// force tables, the order of cases), the per-pile list of different-length designs and the
// virtual-caisson derivation, written into a real report file and read back.
#include "calc/stability/tests/antei_report_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace zeko;
using namespace zeko::test;

namespace {

// Captures what WriteResultDetails writes into a report file as one string, so the tests can
// search it or parse its tables.
std::string Details(CAntei& a) {
    return Written([&](CReportFile* f) { a.WriteResultDetails(f); });
}
// The row count is passed through unchanged. These tests pass either -3 or a positive count, and
// with a positive count no level-2 heading appears (see the last check of the head-conditions
// test).
std::string CaseBlock(CAntei& a, int c, int rows) {
    return Written([&](CReportFile* f) { a.WriteCaseReactions(f, c, rows); });
}
// The cell text is trimmed and then parsed. std::stod throws on a cell with no leading number,
// such as "---", so a dash fails the test instead of reading as zero.
double CellNumber(const markup::Table& t, int row, int col) {
    return std::stod(Trim(CellAt(t, row, col)));
}

// Hinged heads make the axial force a plain lever rule. With V = 9000 on nine piles, each pile
// takes 1000. M = 3000 over Σx² = 37.5 adds ±200 at x = ±2.5, so the outer rows should read 800
// and 1200.
TEST(AnteiReportDetails, HingedHeadsGiveTheHandAxialForcesOfTheThreeByThreeGroup) {
    HeadlessSession ui;
    AnteiDesign d;
    // Head condition 2 writes one head condition only. Neither the numbered fixed nor the numbered
    // hinged subheading is printed; both appear only when m_nHeadFix is 3.
    d->m_nHeadFix = 2;
    const double V = 9000.0, H = 900.0, M = 3000.0;
    d.Case(1, 1, V, H, M, 1, "常時");
    auto a = RunAntei(d.get());
    ASSERT_NE(a, nullptr);
    const std::string text = CaseBlock(*a, 0, -3);
    EXPECT_EQ(text.find("(1)杭頭剛結"), std::string::npos);
    EXPECT_EQ(text.find("(2)杭頭ヒンジ"), std::string::npos);
    EXPECT_NE(text.find("　　　杭群図心の変位量"), std::string::npos) << "several rows: the footing values";
    // TablesOf parses CP932 text, so the UTF-8 block is converted back before the tables are read.
    const auto tables = TablesOf(ToCp932(text));
    ASSERT_EQ(tables.size(), 2u) << "the heading's matrix and the pile-axis table";
    const markup::Table& t = tables[1];
    // Table rows 3 to 5 hold the three pile rows, and the rows above them are headings.
    EXPECT_EQ(t.rows, 6);
    // Nine piles, three per row at x = -2.5, 0, 2.5: PN = V/n ± M·x/Σx², Σx² = 6 × 2.5².
    const double sumX2 = 6 * 2.5 * 2.5;
    const double pn[3] = {CellNumber(t, 3, 2), CellNumber(t, 4, 2), CellNumber(t, 5, 2)};
    // The middle row sits at x = 0, so it takes V/9 = 1000 exactly. The tolerance only covers the
    // two-decimal printing.
    EXPECT_NEAR(pn[1], V / 9.0, 0.006);
    // Half the spread between the outer rows is M·2.5/Σx² = 3000 × 2.5 / 37.5 = 200.
    EXPECT_NEAR(std::fabs(pn[2] - pn[0]) / 2.0, M * 2.5 / sumX2, 0.006);
    // The outer rows together carry 2V/9 = 2000. The tolerance is doubled because two rounded
    // cells are added.
    EXPECT_NEAR(pn[0] + pn[2], 2.0 * V / 9.0, 0.011);
    EXPECT_EQ(Trim(CellAt(t, 3, 4)), "0.00") << "no head moment with hinged heads";
    // Column 1 is the row position, and the first pile row is the one at -2.50.
    EXPECT_EQ(Trim(CellAt(t, 3, 1)), "-2.50");
}

// The front resistance is reduced only when Pd exceeds Pp. Pd = 50 against Pp = 50 prints "≦" and
// keeps H. Pd = 50.01 prints H' = H minus the passive resistance.
TEST(AnteiReportDetails, FrontResistanceLineDependsOnPdAgainstPp) {
    struct Row {
        double Pd;
        bool reduced;
    };
    for (const Row& row : {Row{50.0, false}, Row{50.01, true}}) {
        SCOPED_TRACE(row.Pd);
        HeadlessSession ui;
        AnteiDesign d;
        d.Case(1, 2, 8000.0, 1500.0, 2000.0, 2, "LV1地震時");
        auto a = RunAntei(d.get());
        ASSERT_NE(a, nullptr);
        CKuiCalc& e = a->m_KuiCalc;
        // These fields are set after the run, so the report writes exactly these values and no
        // calculation replaces them.
        d->m_nFrontResist = 1;
        e.m_dFrontKh[0] = 20000.0;
        e.m_dFrontBe[0] = 8.0;
        e.m_dFrontLe = 2.0;
        e.m_dPp[0][1] = 50.0;
        e.m_dPp[1][1] = 10.0; // buoyancy considered: not this case
        e.m_dPd[0] = row.Pd;
        e.m_dHp[0] = 400.0;
        e.m_dMp[0] = 266.67;
        const std::string text = CaseBlock(*a, 0, -3);
        // Dx = Pd / kh in millimetres. For the first row this is 50 / 20000 × 1000 = 2.50 mm.
        EXPECT_NE(text.find(Format("　　　　Dx = %.2f (mm)\n", row.Pd / 20000.0 * 1000.0)),
                  std::string::npos);
        EXPECT_EQ(text.find("Pd = 50.00 (kN/m<sup>2</sup>) ≦ Pp = 50.00") != std::string::npos, !row.reduced);
        EXPECT_EQ(text.find("H' = H") != std::string::npos, row.reduced);
        if (row.reduced) {
            // 1500 − ½ × 50 × 8 × 2 = 1100. The empty superscript marks the first power of Le.
            EXPECT_NE(text.find("=  1500.00 - 1/2×50.00×8.000×2.000<sup> </sup> =  1100.00 (kN)"),
                      std::string::npos);
            // 2000 − ⅙ × 50 × 8 × 2² = 2000 − 266.67 = 1733.33.
            EXPECT_NE(text.find("=  2000.00 - 1/6×50.00×8.000×2.000<sup>2</sup> =  1733.33 (kN･m)"),
                      std::string::npos);
        }
    }
}

// Head condition 3 writes both parts, fixed first. With three rows the hinged part starts after a
// page break and repeats the centroid displacement of the group. A single row gets neither.
TEST(AnteiReportDetails, BothHeadConditionsAndTheHingedPartOfASingleRow) {
    struct Row {
        std::vector<double> x;
        bool severalRows;
    };
    for (const Row& row : {Row{{-2.5, 0.0, 2.5}, true}, Row{{0.0}, false}}) {
        SCOPED_TRACE(row.x.size());
        HeadlessSession ui;
        AnteiDesign d;
        d->m_nHeadFix = 3;
        // The rows of direction 0 are placed at the given positions, with three piles in each.
        d.Rows(0, row.x, std::vector<int>(row.x.size(), 3));
        d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
        auto a = RunAntei(d.get());
        ASSERT_NE(a, nullptr) << ui.services.LastMessage();
        const int n = static_cast<int>(row.x.size());
        const std::string text = CaseBlock(*a, 0, n);
        const auto fixed = text.find("<PRE>\n    (1)杭頭剛結\n\n");
        const auto hinged = text.find(row.severalRows ? "<PRE>\n<RP>\n    (2)杭頭ヒンジ\n\n"
                                                      : "<PRE>\n    (2)杭頭ヒンジ\n\n");
        ASSERT_NE(fixed, std::string::npos);
        ASSERT_NE(hinged, std::string::npos);
        EXPECT_LT(fixed, hinged);
        const std::string hingedPart = text.substr(hinged);
        EXPECT_EQ(hingedPart.find("杭群図心の変位量") != std::string::npos, row.severalRows);
        const CKuiCalc& e = a->m_KuiCalc;
        // The hinged part must compare m_dGroundDispH with the allowable of 15 mm set by the
        // fixture. The check that D differs from the fixed displacement ensures that printing the
        // wrong one would be noticed.
        const double D = e.m_dGroundDispH[0];
        EXPECT_NE(hingedPart.find(
                      Format("　　　　　Dx =%6.2f (mm) %s  15.0 (mm)", D, std::fabs(D) > 15.0 ? "＞" : "≦")),
                  std::string::npos)
            << "the hinged part compares the hinged design-ground displacement";
        EXPECT_NE(D, e.m_dGroundDisp[0]);
        // The section-force heading appears once for each head condition.
        EXPECT_EQ(Count(text, "杭一本あたり断面力　　(杭軸回り)"), 2);
        EXPECT_EQ(text.find("<OUTLINE,LEVEL=2>"), std::string::npos) << "positive rows: no heading";
    }
}

// The middle row has no piles, so its table row 4 shows dashes in columns 2 to 6. The third row
// has piles but is not analysed (m_nRowCalc is 0), so it shows the first row's moment and depth.
TEST(AnteiReportDetails, ARowWithoutPilesShowsDashesAndAnUnanalysedRowTheVerticalRowsMoment) {
    HeadlessSession ui;
    AnteiDesign d;
    d.Rows(0, {-2.5, 0.0, 2.5}, {3, 0, 3});
    d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
    auto a = RunAntei(d.get());
    ASSERT_NE(a, nullptr) << ui.services.LastMessage();
    const auto tables = TablesOf(ToCp932(CaseBlock(*a, 0, 3)));
    ASSERT_EQ(tables.size(), 1u);
    const markup::Table& t = tables[0];
    for (int col = 2; col <= 6; ++col)
        EXPECT_EQ(CellAt(t, 4, col), "---") << col;
    // These two assertions make sure the premise holds: row 0 was analysed and row 2 was not.
    ASSERT_NE(a->m_KuiCalc.m_nRowCalc[0][0], 0);
    ASSERT_EQ(a->m_KuiCalc.m_nRowCalc[0][2], 0);
    EXPECT_EQ(CellAt(t, 5, 5), CellAt(t, 3, 5));
    EXPECT_EQ(CellAt(t, 5, 6), CellAt(t, 3, 6));
    EXPECT_NE(Trim(CellAt(t, 3, 5)), "0.00");
    // A fixed-head design prints the larger in magnitude of the two in-ground moments, with its depth.
    const PileResultCell& cell = d->m_aReactionTable[0][0];
    // On equal magnitudes the fixed-head moment d[3] and its depth are chosen.
    const bool hingedLarger = std::fabs(cell.d[6]) > std::fabs(cell.d[3]);
    EXPECT_EQ(Trim(CellAt(t, 3, 5)), Format("%.2f", hingedLarger ? cell.d[6] : cell.d[3]));
    EXPECT_EQ(Trim(CellAt(t, 3, 6)), Format("%.2f", hingedLarger ? a->m_KuiCalc.m_dRowMmax0Depth[0][0]
                                                                 : a->m_KuiCalc.m_dRowMmaxDepth[0][0]));
}

// The directions are swapped after the run, so the chapter must order its blocks by the case's
// direction, not by the case index. Case 1, with V = 8000, then comes first, and the chapter
// heading precedes it once.
TEST(AnteiReportDetails, HeadingOnceBeforeTheFirstCaseWrittenAndDirectionTwoAfterDirectionOne) {
    HeadlessSession ui;
    AnteiDesign d;
    d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
    d.Case(2, 1, 8000.0, 600.0, 1800.0, 1, "常時");
    auto a = RunAntei(d.get());
    ASSERT_NE(a, nullptr);
    // Table order: case 0 in the second direction, case 1 in the first.
    d->m_aCheckCases[0].nDir = 2;
    d->m_aCheckCases[1].nDir = 1;
    // The quotes in this path come out as '?' in the IMG tag. There are two figures, one per case
    // block.
    a->m_pszCaseFigure = "/tmp/case \"1\".emf";
    const std::string text = Details(*a);
    EXPECT_EQ(Count(text, "<OUTLINE,LEVEL=2>　ゼコＳ</OUTLINE>"), 1);
    // rfind with position 0 is a starts-with test, and the expected start puts the page break
    // ahead of the heading.
    EXPECT_EQ(text.rfind("<RP>\n<PROTECT>\n<PRE>\n<OUTLINE,LEVEL=2>", 0), 0u)
        << "case 1 comes first, its page break before the heading";
    const auto first = text.find("<OUTLINE,LEVEL=3>　　橋軸方向");
    const auto second = text.find("<OUTLINE,LEVEL=3>　　直角方向");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_NE(text.find("　　　　V  =  8000.00 (kN)"), std::string::npos);
    EXPECT_EQ(Count(text, "<IMG SRC=\"/tmp/case ?1?.emf\",ALIGN=CENTER,SIZE=20%>\n"), 2);

    // The IMG size percentage follows m_nCaseFigureSize. The earlier check shows 20 when it is not
    // set.
    a->m_nCaseFigureSize = 40;
    EXPECT_EQ(Count(Details(*a), "SIZE=40%>\n"), 2);

    // A path longer than any piece limit is written whole.
    const std::string longPath = "/tmp/" + std::string(300, 'a') + ".emf";
    a->m_pszCaseFigure = longPath.c_str();
    EXPECT_EQ(Count(Details(*a), "<IMG SRC=\"" + longPath + "\",ALIGN=CENTER,SIZE=40%>\n"), 2);

    // With both output switches off, the chapter is empty, with neither a heading nor a case
    // block.
    a->m_bOutResults = 0;
    a->m_bOutGroundForces = 0;
    EXPECT_EQ(Details(*a), "") << "no heading and no case blocks";
}

// Raked rows add a second table of forces turned by each row's inclination. The rows lean at −10,
// 0 and 10 degrees, so row i uses the angle (i − 1) × 10 times the factor below.
TEST(AnteiReportDetails, RakedRowsAddTheForcesAboutTheVerticalAxis) {
    HeadlessSession ui;
    AnteiDesign d;
    d->m_nRaked = 1;
    d.Rows(0, {-2.5, 0.0, 2.5}, {3, 3, 3}, {-10.0, 0.0, 10.0});
    d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
    auto a = RunAntei(d.get());
    ASSERT_NE(a, nullptr) << ui.services.LastMessage();
    const std::string text = CaseBlock(*a, 0, 3);
    const auto tables = TablesOf(ToCp932(text));
    ASSERT_EQ(tables.size(), 2u);
    const markup::Table& v = tables[1];
    EXPECT_EQ(v.cols, 5);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const PileResultCell& c = d->m_aReactionTable[0][i];
        const double t = (i - 1) * 10.0 * 0.017453292519943278;
        // Columns 2 and 3 are d[0] and d[1] rotated through the row's angle. For the middle row
        // the angle is 0, so they equal d[0] and d[1] as they stand.
        EXPECT_EQ(Trim(CellAt(v, i + 3, 2)), Format("%.2f", std::cos(t) * c.d[0] - std::sin(t) * c.d[1]));
        EXPECT_EQ(Trim(CellAt(v, i + 3, 3)), Format("%.2f", std::sin(t) * c.d[0] + std::cos(t) * c.d[1]));
        // Column 4 carries d[2] unchanged.
        EXPECT_EQ(Trim(CellAt(v, i + 3, 4)), Format("%.2f", c.d[2]));
    }
    // The perpendicular direction has no inclination: no second table.
    d->m_aCheckCases[0].nDir = 2;
    EXPECT_EQ(TablesOf(ToCp932(CaseBlock(*a, 0, 3))).size(), 1u);
}

// ---- Per-pile list of different-length designs

struct MultiDesign : AnteiDesign {
    // This is a different-length design with one case in each direction. The per-pile lists of
    // both cases come from one run.
    MultiDesign() {
        DifferentLengths();
        Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
        Case(2, 1, 8000.0, 600.0, 1800.0, 1, "常時");
    }
};

// The axial forces are overwritten after the run to sit on each side of the allowables. Group 0
// keeps the fixture's 2000 and −500, while group 1's limits are lowered to 1800 and −400. An equal
// value passes with "≦" or "≧", and 0.01 beyond it fails with "＞" or "＜".
TEST(AnteiReportPileList, AxialForcesAgainstTheGroupAllowables) {
    HeadlessSession ui;
    MultiDesign d;
    auto a = RunAntei(d.get());
    ASSERT_NE(a, nullptr) << ui.services.LastMessage();
    d->m_adGroupPushIn[1] = 1800.0;
    d->m_adGroupPullOut[1] = 400.0;
    // Positions of direction 1: p = 3a + b, pile group a, pile b.
    const struct {
        int g, s;
        double PN;
        const char* cell;
    } rows[] = {
        {0, 0, 2000.0, "2000.00 ≦  2000.00"},   {0, 1, -500.0, "-500.00 ≧   -500.00"},
        {0, 2, 0.0, "0.00 ≦  2000.00"},         {1, 0, 1800.01, "1800.01 ＞   1800.00"},
        {1, 1, -400.01, "-400.01 ＜  -400.00"},
    };
    for (const auto& r : rows)
        d->m_aResultGrid[0][r.g][r.s].d[0] = r.PN;
    const std::string text = Written([&](CReportFile* f) { a->WritePileResultList(f, 0); });
    const auto tables = TablesOf(ToCp932(text));
    ASSERT_EQ(tables.size(), 1u) << "fixed heads: one table";
    for (const auto& r : rows) {
        SCOPED_TRACE(r.cell);
        // Position g-s is table row 3g + s + 2, so pile 2-2 is row 6. Two heading rows plus nine
        // piles give 11 rows.
        const int row = 3 * r.g + r.s + 2;
        EXPECT_EQ(Trim(CellAt(tables[0], row, 5)), r.cell);
        EXPECT_EQ(Trim(CellAt(tables[0], row, 0)), Format("%d-%d", r.g + 1, r.s + 1));
        EXPECT_EQ(Trim(CellAt(tables[0], row, 1)), Format("%d", r.g + 1));
    }
    EXPECT_EQ(tables[0].rows, 11);

    // A hinged design whose case direction has one row writes no list.
    d->m_nHeadFix = 2;
    d->m_nRowsAxis = 1;
    EXPECT_EQ(Written([&](CReportFile* f) { a->WritePileResultList(f, 0); }), "");
}

// The list's title depends on the two output switches. When any details are written, the title is
// numbered "(4)" whenever forces are included and is written once per case. With both switches
// off, one unnumbered title opens the chapter, followed by the first case's label.
TEST(AnteiReportPileList, TitlesFollowTheOutputItems) {
    HeadlessSession ui;
    MultiDesign d;
    auto a = RunAntei(d.get());
    ASSERT_NE(a, nullptr) << ui.services.LastMessage();
    struct Row {
        int results, forces;
        const char* title;
        int count;
    };
    const Row rows[] = {
        {1, 0, "<PROTECT><PRE>\n　　　杭別計算結果一覧表\n</PRE>\n", 2},
        {1, 1, "<PROTECT><PRE>\n　　　(4) 杭別計算結果一覧表\n</PRE>\n", 2},
        {0, 1, "<PROTECT><PRE>\n　　　(4) 杭別計算結果一覧表\n</PRE>\n", 2},
        {0, 0, "　　　杭別計算結果一覧表\n\n", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        a->m_bOutResults = row.results;
        a->m_bOutGroundForces = row.forces;
        const std::string text = Details(*a);
        EXPECT_EQ(Count(text, row.title), row.count);
        // The two per-pile lists always appear. Two further tables of the same shape appear only
        // when results are written.
        EXPECT_EQ(Count(text, "<TABLE ROW=11,COL=8>"), 2 + (row.results ? 2 : 0));
        if (row.results == 0 && row.forces == 0) {
            EXPECT_EQ(text.rfind("<BR>\n<PROTECT><PRE>\n　　　杭別計算結果一覧表\n\n　　　  (1) 橋軸方向  "
                                 "浮力  無視 常時\n",
                                 0),
                      0u);
            EXPECT_NE(text.find("<PROTECT><PRE>\n　　　  (2) 直角方向  浮力  無視 常時\n</PRE>\n"),
                      std::string::npos);
        }
    }
}

// Head condition 3 writes a fixed table and then a hinged table. Each table takes its own
// displacement and axial force (d[0] or d[4]) and its own moment (d[3] or d[6]). The hinged table
// shows dashes in place of the head moment d[2].
TEST(AnteiReportPileList, BothHeadConditionsTakeTheirOwnDisplacementsAndForces) {
    HeadlessSession ui;
    MultiDesign d;
    d->m_nHeadFix = 3;
    auto a = RunAntei(d.get());
    ASSERT_NE(a, nullptr) << ui.services.LastMessage();
    const std::string text = Written([&](CReportFile* f) { a->WritePileResultList(f, 0); });
    const auto fixed = text.find("　　　  杭頭剛結\n");
    const auto hinged = text.find("　　　  杭頭ヒンジ\n");
    ASSERT_NE(fixed, std::string::npos);
    ASSERT_NE(hinged, std::string::npos);
    EXPECT_LT(fixed, hinged);
    const auto tables = TablesOf(ToCp932(text));
    ASSERT_EQ(tables.size(), 2u);
    const CKuiCalc& e = a->m_KuiCalc;
    const PileResultCell& cell = d->m_aResultGrid[0][2][1]; // position 3-2
    const double disp[2] = {e.m_dPileGroundDisp[0][2][1], e.m_dPileGroundDispH[0][2][1]};
    ASSERT_NE(disp[0], disp[1]);
    for (int t = 0; t < 2; ++t) {
        SCOPED_TRACE(t);
        // Position 3-2 is table row 3 × 2 + 1 + 2 = 9. The sign after the displacement compares it
        // with the 15 mm allowable.
        EXPECT_EQ(Trim(CellAt(tables[t], 9, 4)),
                  Trim(Format("%6.2f %s %6.2f", disp[t], std::fabs(disp[t]) > 15.0 ? "＞ " : "≦", 15.0)));
        // Only the leading number is compared, because the cell may go on with a comparison after
        // it.
        EXPECT_EQ(Trim(CellAt(tables[t], 9, 5)).substr(0, Format("%.2f", cell.d[t == 0 ? 0 : 4]).size()),
                  Format("%.2f", cell.d[t == 0 ? 0 : 4]));
        EXPECT_EQ(Trim(CellAt(tables[t], 9, 6)), t == 0 ? Format("%.2f", cell.d[2]) : "-----");
        EXPECT_EQ(Trim(CellAt(tables[t], 9, 7)), Format("%.2f", cell.d[t == 0 ? 3 : 6]))
            << "固定ヒンジ: the fixed-head moment";
    }
}

// ---- Virtual caisson

struct CaissonDesign : AnteiDesign {
    // This setup has two rows of three piles at ±1.25 under a 4 × 6 m virtual caisson of area 20,
    // with three strata. m_nLiquefaction 1 is the run without the liquefied layer table (0 adds
    // it, as the worked-example test shows).
    explicit CaissonDesign(double L = 10.0) {
        CDesignRecord* r = rec.get();
        Rows(0, {-1.25, 1.25}, {3, 3});
        r->m_dEmbedLength = L;
        r->m_nBearingType = 1;
        r->m_nGroupEffect = 1;
        r->m_nCaissonMode = 1;
        r->m_dCaissonWidthAxis = 4.0;
        r->m_dCaissonWidthCross = 6.0;
        r->m_dCaissonArea = 20.0;
        r->m_dCaissonWaterDepth = 2.0;
        r->m_dCaissonBaseDepth = 1.5;
        r->m_dCaissonGamma2Df = 27.0;
        r->m_nCaissonStrata = 3;
        const CaissonStratum strata[3] = {{3.0, 0.0, 30.0, 18.0, 9.0, 1.0},
                                          {5.0, 20.0, 0.0, 16.0, 7.0, 0.5},
                                          {10.0, 0.0, 35.0, 19.0, 10.0, 1.0}};
        for (int i = 0; i < 3; ++i)
            r->m_aCaissonStrata[i] = strata[i];
        r->m_nLiquefaction = 1;
    }
};

// The virtual-caisson derivation only, captured as text.
std::string Caisson(CAntei& a) {
    return Written([&](CReportFile* f) { a.WriteVirtualCaisson(f); });
}

// The same derivation in a gravitational design: every label in tf, none in kN.
TEST(AnteiReportCaisson, GravitationalDesignsAreLabelledInTonnes) {
    HeadlessSession ui;
    CaissonDesign d;
    d->m_nLiquefaction = 0;
    d->m_nUnitSI = 0;
    auto a = std::make_unique<CAntei>(d.get());
    const std::string text = Caisson(*a);
    EXPECT_EQ(text.find("kN"), std::string::npos);
    for (const char* piece : {"　　　　　 = 7428.436 (tf)\n", "　　　        = 1416.291 (tf/m<sup>2</sup>)\n",
                              "<TD=(tf/m<sup>3</sup>),", "<TD=(tf/m),", "<TD=(tf),"})
        EXPECT_NE(text.find(piece), std::string::npos) << piece;
}

// Qf = 20 × 371.422 = 7428.436. The weight is 20 × 88 = 1760. With liquefaction (m_nLiquefaction
// 0), ΣLi·τi falls to 321.422, giving 6428.436. That case also adds a layer table and a third load
// state per direction.
TEST(AnteiReportCaisson, TheWorkedExampleWithoutAndWithLiquefaction) {
    struct Row {
        int liquefaction;
        int layerTables, rowsC, rowsD;
    };
    for (const Row& row : {Row{1, 1, 6, 7}, Row{0, 2, 8, 9}}) {
        SCOPED_TRACE(row.liquefaction);
        HeadlessSession ui;
        CaissonDesign d;
        d->m_nLiquefaction = static_cast<int16_t>(row.liquefaction);
        auto a = std::make_unique<CAntei>(d.get()); // the engine is megabytes: on the heap
        const std::string text = Caisson(*a);
        const bool liq = row.liquefaction == 0;
        for (const char* line : {
                 "　　　　仮想ケーソンの寸法　橋軸方向幅　　　     4.000 (m)\n",
                 "　　　　　　　　　　　　　　直角方向幅　　　     6.000 (m)\n",
                 "　　　　極限支持力度　　　　地下水位   G.L.-     2.000 (m)\n",
                 "　　　　Qf = U<sub>G</sub>・ΣLi・τi = 20.000 × 371.422\n",
                 "　　　　　 = 7428.436 (kN)\n",
                 "　　　　W = A<sub>G</sub>・(Σγ・h) = 20.000 × 88.000\n",
                 "　　　    = 1760.000 (kN)\n",
                 "　　　        = 1416.291 (kN/m<sup>2</sup>)\n",
                 "　　　        = 1533.858 (kN/m<sup>2</sup>)\n",
                 "　　　        = 26565.811 (kN)\n",
                 "　　　        = 28917.156 (kN)\n",
             })
            EXPECT_NE(text.find(line), std::string::npos) << line;
        EXPECT_EQ(text.find("　　　　　 = 6428.436 (kN)\n") != std::string::npos, liq);

        const auto tables = TablesOf(ToCp932(text));
        ASSERT_EQ(tables.size(), static_cast<std::size_t>(row.layerTables + 3));
        const markup::Table& A = tables[0];
        EXPECT_EQ(A.rows, 2 * 6 + 2);
        EXPECT_EQ(CellAt(A, 3, 7), "<none>") << "the layer above the footing base carries no friction";
        EXPECT_EQ(Trim(CellAt(A, 5, 7)), "15.588");
        EXPECT_EQ(Trim(CellAt(A, 6, 7)), "20.785");
        EXPECT_EQ(Trim(CellAt(A, 13, 8)), "371.422");
        if (liq) {
            EXPECT_EQ(Trim(CellAt(tables[1], 13, 9)), "321.422");
        }
        const markup::Table& W = tables[row.layerTables];
        EXPECT_EQ(W.rows, 4 + 4);
        EXPECT_EQ(Trim(CellAt(W, 7, 3)), "88.000");

        const markup::Table& C = tables[row.layerTables + 1];
        const markup::Table& D = tables[row.layerTables + 2];
        // Table C has 2 + 2S rows and table D has 3 + 2S rows, where S is the number of load
        // states per direction: 6 and 7 rows with two states, 8 and 9 with three.
        EXPECT_EQ(C.rows, row.rowsC);
        EXPECT_EQ(D.rows, row.rowsD);
        const int S = liq ? 3 : 2;
        const double perPile[2][3] = {{1888.569, 2832.854, 2749.521}, {2019.200, 3028.799, 2945.466}};
        for (int dir = 0; dir < 2; ++dir) {
            for (int s = 0; s < S; ++s) {
                SCOPED_TRACE(dir * 10 + s);
                EXPECT_NEAR(CellNumber(D, 3 + dir * S + s, 4), perPile[dir][s], 0.0015);
                // Column 6 of C is six times the per-pile value, one share for each of the
                // design's six piles.
                EXPECT_NEAR(CellNumber(C, 2 + dir * S + s, 6), 6.0 * perPile[dir][s], 0.01);
                EXPECT_EQ(Trim(CellAt(C, 2 + dir * S + s, 3)), s == 0 ? "3" : "2");
            }
        }
        EXPECT_EQ(Trim(CellAt(D, liq ? 5 : 4, 3)), "6");
    }
}

// A water depth of −1.0 is printed as G.L.+ 1.000. The adopted push-in per pile is the lower of
// the single pile's value and the caisson's share. The value of 1000 is below the caisson's share,
// so it is adopted. The L1 value of 5000 is above it, so the caisson's share is adopted.
TEST(AnteiReportCaisson, LevelsAboveGroundFrictionPilesAndTheAdoptedValue) {
    HeadlessSession ui;
    CaissonDesign d;
    d->m_dCaissonWaterDepth = -1.0;
    d->m_nBearingType = 2;
    d->m_adGroupPushIn[0] = 1000.0; // below the caisson's value per pile
    d->m_adGroupPushInL1[0] = 5000.0;
    auto a = std::make_unique<CAntei>(d.get());
    const std::string text = Caisson(*a);
    EXPECT_NE(text.find("　　　　極限支持力度　　　　地下水位   G.L.+     1.000 (m)\n"), std::string::npos);
    const auto tables = TablesOf(ToCp932(text));
    ASSERT_EQ(tables.size(), 4u);
    const markup::Table& C = tables[2];
    const markup::Table& D = tables[3];
    EXPECT_EQ(Trim(CellAt(C, 2, 3)), "4");
    EXPECT_EQ(Trim(CellAt(C, 3, 3)), "3");
    const double caisson = d->m_adCaissonPushIn[0][0];
    EXPECT_LT(caisson, 5000.0);
    EXPECT_EQ(Trim(CellAt(D, 3, 6)), "1000.000") << "the single pile's lower value";
    EXPECT_EQ(Trim(CellAt(D, 4, 6)), Format("%.3f", d->m_adCaissonPushIn[0][1]))
        << "the caisson's lower value";

    // Data the calculation refuses: nothing is written.
    d->m_nCaissonStrata = 0;
    EXPECT_EQ(Caisson(*a), "");
}

} // namespace
