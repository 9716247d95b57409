// The chapter 断面計算 of the section report: the 60-row split of the force table, its heads by
// head mode, each pile printed once per case however many check positions it has, the case
// headings of designs with and without stability results, and a figure file per No. and pair.
#include "calc/section/danmen/tests/danmen_fixture.hpp"
#include "calc/stability/tests/report_capture.hpp"

#include "record/vocabulary.hpp"

#include <gtest/gtest.h>

#include <cstring>

using namespace zeko;
using namespace zeko::test;

namespace {

// Each test builds a two-case design in the fixture, hands it to a CDanmen, fills m_aStressResults
// with pairs of identical records from Forces, and captures what WriteSectionForces writes into
// the report folder. The text is checked by substring and the figure files by name. Forces fills
// every array entry from the index alone, so each expected cell can be traced back to its row.
// AddPair stores each record twice, so the n-th pair of a list starts at index 2n, and that index
// is the one the figure name DANMS<list>-<index> carries.
StressResult Forces(int caseIndex, int pileNo, int rows) {
    StressResult r;
    // Zeroing first leaves every field the tests do not set at 0, including the text field before
    // CopyToField fills it.
    std::memset(&r, 0, sizeof r);
    r.item.dCaseIndex = caseIndex;
    r.item.dPileNo = pileNo;
    r.item.dDirection = 1.0;
    r.item.dCaseKind = 1.0;
    CopyToField(r.szLoadCase, ToCp932("常時"));
    r.nForcePoints = rows;
    // All 100 entries are filled whatever rows is, so a cell follows from its index: i = 59 gives
    // depth 29.50, and i = 60 gives hinged moment 50 − 60 = −10.00.
    for (int i = 0; i < 100; ++i) {
        r.adDepth[i] = 0.5 * i;
        r.adMomentFixed[i] = 100.0 - i;
        r.adMomentHinged[i] = 50.0 - i;
    }
    // These four values reappear with three decimals in the 地中部最大モーメント block, e.g. −42.5 as
    // -42.500.
    r.dBodyMomentFixed = -42.5;
    r.dBodyMomentHinged = -61.25;
    r.dBodyMomentDepthFixed = 3.5;
    r.dBodyMomentDepthHinged = 2.25;
    r.dMmax = 100.0;
    r.dMmaxCheck = 100.0;
    r.dHalfDepth = 6.0;
    r.nHalfPoints = 3;
    for (int s = 0; s < 2; ++s)
        for (int p = 0; p < 3; ++p) {
            // Each side gets three half-moment points: 100, 60 and 20 at depths 0, 5 and 10.
            r.afHalfMoment[s][p] = static_cast<float>(100 - 40 * p);
            r.afHalfDepth[s][p] = static_cast<float>(5 * p);
        }
    return r;
}

struct SectionForces : ::testing::Test {
    AnteiDesign d;
    HeadlessSession ui;
    ReportFolder folder;
    std::unique_ptr<CDanmen> dlg;
    void SetUp() override {
        // Figure files land in this folder, which the tests then query with Has and Dir.
        folder.UseAsWorkDir(d.get());
        d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
        d.Case(2, 1, 9000.0, 900.0, 2700.0, 1, "常時");
        // A nonzero m_nAnteiDone takes the path that reports every stability case;
        // EachPileOncePerCaseAndHeadings clears it to reach the single-calculation path.
        d->m_nAnteiDone = 1;
        d->m_nLiqIgnoredOnly = 1;
        d->m_dEmbedLength = 30.0;
        // The dialog is built only after the design fields are set; head mode 1 gives the
        // six-column table the first test expects.
        dlg = std::make_unique<CDanmen>(d.get(), nullptr);
        dlg->m_pCalc->m_nHeadMode = 1;
    }
    void AddPair(int g, const StressResult& r) {
        // The same record goes in twice, so list g grows by two and every figure index is even.
        dlg->m_aStressResults[g].Add(r);
        dlg->m_aStressResults[g].Add(r);
    }
    std::string Write() {
        return folder.Written([&](CReportFile* f) { dlg->WriteSectionForces(f); });
    }
    static int Count(const std::string& text, const std::string& piece) {
        int n = 0;
        // Searching again from at + 1 also counts overlapping matches.
        for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
            ++n;
        return n;
    }
};

TEST_F(SectionForces, HundredRowsSplitInSixtyAndForty) {
    AddPair(0, Forces(0, 2, 100));
    const std::string text = Write();
    // rfind at position 0 checks that the chapter heading opens the output.
    EXPECT_EQ(text.rfind("<PRE>\n<OUTLINE,LEVEL=2>　断面計算</OUTLINE>\n\n<PROTECT>\n<PRE>\n", 0), 0u);
    // The 100 rows split into 60 + 40, and each table adds two head rows, hence ROW=62 here and
    // ROW=42 for the second table.
    EXPECT_NE(text.find("<OUTLINE,LEVEL=3>　　橋軸方向  常時  浮力無視</OUTLINE>\n\n　　　杭 No. 2\n\n"
                        "　　　地中部断面力\n\n</PRE>\n<INDENT NO=6>\n<TABLE ROW=62,COL=6>\n"),
              std::string::npos);
    EXPECT_NE(text.find("<TL=9,SROW=2,SCOL=5,EROW=61,ECOL=5>\n"), std::string::npos);
    // The first table's last data row, 61, is i = 59 and so depth 29.50; the second table's row 41
    // is i = 99, depth 49.50.
    EXPECT_NE(text.find("<TD= 29.50,ROW=61,SCOL=0,ECOL=0,ALIGN=CENTER>\n"), std::string::npos);
    EXPECT_NE(text.find("ROW=61,SCOL=5,ECOL=5,ALIGN=CENTER>\n</LOOP>\n</TABLE>\n</PROTECT>\n<RP>\n"
                        "<INDENT NO=6>\n<TABLE ROW=42,COL=6>\n"),
              std::string::npos);
    EXPECT_NE(text.find("<TD= 49.50,ROW=41,SCOL=0,ECOL=0,ALIGN=CENTER>\n"), std::string::npos);
    EXPECT_NE(text.find("<TD=   -10.00,ROW=2,SCOL=4,ECOL=4,ALIGN=CENTER>\n"), std::string::npos)
        << "row 60's hinged moment opens the second table";
    // The figure follows the second table and is named after list 0 and pair 0.
    EXPECT_NE(text.find("</LOOP>\n</TABLE>\n</PROTECT>\n<BR>\n<IMG SRC=\"" + folder.Dir() +
                        "DANMS0-0.EMF\",ALIGN=CENTER,SIZE=30%>\n<BR>\n"),
              std::string::npos);
    EXPECT_TRUE(folder.Has("DANMS0-0.EMF"));
    // Mmax and the half-depth line print dMmax and dHalfDepth with three decimals.
    EXPECT_NE(text.find("<PROTECT><PRE>\n\n　　　地中部最大モーメント\n"
                        "　　　    杭頭剛結　　 -42.500 (kN･m)   深さ　  3.500 (m)\n"
                        "　　　    杭頭ヒンジ   -61.250 (kN･m)   深さ    2.250 (m)\n\n"
                        "　　　       Mmax =  100.000 (kN･m)\n\n"
                        "　　　    　 1/2Mmaxの位置　　　    深さ    6.000 (m)\n\n</PRE></PROTECT>\n<RP>\n"),
              std::string::npos);
}

TEST_F(SectionForces, TableHeadsByHeadMode) {
    AddPair(0, Forces(0, 1, 3));
    struct Row {
        int mode;
        const char* table;
        const char* lastCell;
        bool fixedLine;
    };
    // Three rows plus two head rows give ROW=5. The last cell, 48.00, is the hinged moment 50 − 2
    // of row i = 2, and its column moves with the mode.
    const Row rows[] = {
        {1, "<TABLE ROW=5,COL=6>\n", "<TD=    48.00,ROW=4,SCOL=4,ECOL=4,ALIGN=CENTER>\n", true},
        {2, "<TABLE ROW=5,COL=4>\n", "<TD=    48.00,ROW=4,SCOL=2,ECOL=2,ALIGN=CENTER>\n", false},
        {3, "<TABLE ROW=5,COL=7>\n", "<TD=    48.00,ROW=4,SCOL=5,ECOL=5,ALIGN=CENTER>\n", true},
        {0, nullptr, nullptr, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        dlg->m_pCalc->m_nHeadMode = row.mode;
        const std::string text = Write();
        if (row.table == nullptr) {
            EXPECT_EQ(text.find("<TABLE"), std::string::npos) << "a head mode outside 1..3 has no table";
        } else {
            EXPECT_NE(text.find(row.table), std::string::npos);
            EXPECT_NE(text.find(row.lastCell), std::string::npos);
        }
        // Mode 2 drops the 杭頭剛結 line, while mode 0 still prints it even though it writes no table.
        EXPECT_EQ(text.find("杭頭剛結　　") != std::string::npos, row.fixedLine);
    }
}

TEST_F(SectionForces, EachPileOncePerCaseAndHeadings) {
    StressResult half = Forces(0, 1, 2);
    AddPair(0, Forces(0, 1, 2));          // pair 0: case 1, pile 1, Mmax
    AddPair(0, half);                     // pair 2: the same pile at another position
    AddPair(0, Forces(0, 3, 2));          // pair 4: pile 3
    AddPair(0, Forces(1, 1, 2));          // pair 6: case 2
    for (int pile = 1; pile <= 7; ++pile) // No. 2, pairs 0 .. 12
        AddPair(1, Forces(0, pile, 2));
    AddPair(11, Forces(0, 1, 2)); // No. 12, pairs 0 and 2
    AddPair(11, Forces(0, 2, 2));
    std::string text = Write();
    // Case 1 and case 2 of No. 1, plus No. 2 and No. 12, make four headings.
    EXPECT_EQ(Count(text, "<OUTLINE,LEVEL=3>"), 4) << "once per case and No.";
    // No. 1 has three pile headings (pile 1, pile 3, pile 1 of case 2), No. 2 has seven and No. 12
    // has two, twelve in all.
    EXPECT_EQ(Count(text, "杭 No. "), 12);
    EXPECT_TRUE(folder.Has("DANMS0-0.EMF"));
    EXPECT_FALSE(folder.Has("DANMS0-2.EMF")) << "the pile's second position is not printed again";
    EXPECT_TRUE(folder.Has("DANMS0-4.EMF"));
    EXPECT_TRUE(folder.Has("DANMS0-6.EMF"));
    EXPECT_TRUE(folder.Has("DANMS1-12.EMF"));
    EXPECT_TRUE(folder.Has("DANMS11-2.EMF"));

    // Without stability results only the single calculation, a heading for every pile.
    d->m_nAnteiDone = 0;
    for (auto& list : dlg->m_aStressResults)
        list.RemoveAll();
    StressResult manual = Forces(kManualCase, 1, 2);
    AddPair(0, manual);
    manual.item.dPileNo = 2;
    AddPair(0, manual);
    AddPair(0, Forces(0, 3, 2)); // a calculated case's record is not reported
    // While m_nCase is kManualCase, the case-0 record added above stays out of the report.
    dlg->m_pCalc->m_nCase = kManualCase;
    // The second index is the pile number less one: index 1 turns pile 2's heading to 浮力考慮, while
    // pile 1 keeps 浮力無視.
    dlg->m_pCalc->m_aCasePileInfo[kManualCase][1].m_nBuoyancy = 1;
    text = Write();
    // Here there is one heading per pile rather than per case, so two piles give two headings.
    EXPECT_EQ(Count(text, "<OUTLINE,LEVEL=3>"), 2);
    EXPECT_NE(text.find("常時  浮力無視</OUTLINE>\n\n　　　杭 No. 1"), std::string::npos);
    EXPECT_NE(text.find("常時  浮力考慮</OUTLINE>\n\n　　　杭 No. 2"), std::string::npos);
    EXPECT_EQ(text.find("杭 No. 3"), std::string::npos);
}

TEST_F(SectionForces, LiquefactionInTheHeading) {
    // With m_nLiqIgnoredOnly cleared, the heading takes the check case's water and liquefaction
    // wording instead of the plain 浮力無視.
    d->m_nLiqIgnoredOnly = 0;
    d->m_aCaseEntry[0] = 0;
    d->m_aCheckCases[0].m_nKhSet = 2;
    d->m_aCheckCases[0].m_nLiquefaction = 1;
    d->m_nWaterLevelType = 2;
    AddPair(0, Forces(0, 1, 2));
    EXPECT_NE(Write().find("常時  揚圧力無視  液状化考慮</OUTLINE>"), std::string::npos);
}

TEST_F(SectionForces, DifferentLengthHeadings) {
    d->m_nLengthMode = 1;
    d->m_nSlopeDir = 0;
    d->m_aEmbedLength[1] = 25.0;
    // Listed pile 4 of direction 1 is axis row 1 (No. 2), perpendicular row 1.
    AddPair(1, Forces(0, 5, 2));
    AddPair(1, Forces(1, 5, 2));
    const std::string text = Write();
    // With different lengths the kind-number heading sits at level 3, the case headings drop to
    // level 4, and each pile is named by its axis and perpendicular rows.
    EXPECT_NE(
        text.find("<OUTLINE,LEVEL=3>　  杭種番号2</OUTLINE>\n\n<OUTLINE,LEVEL=4>　　橋軸方向  常時  浮力無視"
                  "</OUTLINE>\n\n　　　 No 軸-直 2-2\n\n"),
        std::string::npos);
    EXPECT_NE(text.find("<OUTLINE,LEVEL=4>　　直角方向  常時  浮力無視</OUTLINE>\n\n　　　 No 直-軸 2-2\n\n"),
              std::string::npos);
    // Both cases share a single kind heading.
    EXPECT_EQ(Count(text, "杭種番号"), 1);
}

} // namespace
