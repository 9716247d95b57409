// The chapters of the section report beside the stress tables: the minimum/maximum
// reinforcement (summary table and detailed chapter, the minimum judged on the pile-head bars
// when there is no section change), the rebar-cage rings (two-tier and single, signs, ties,
// two Nos.), the PHC pile-head cut-off check (head fixities and force sources, the three
// forms of Ha1, τcc by load state, the section table of a cut-off the engine computed) and
// the pile body under negative skin friction.
#include "calc/section/danmen/tests/danmen_fixture.hpp"
#include "calc/section/danmen/tests/ring_fixture.hpp"
#include "calc/section/engine/tests/cutoff_fixture.hpp"
#include "calc/stability/tests/report_capture.hpp"

#include "record/vocabulary.hpp"
#include "report/tests/golden_file.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace zeko;
using namespace zeko::test;

namespace {

// Each test gets a fresh design, headless session and report folder. The dialog is only
// constructed, never given Init or created, and has no results store (nullptr), so the chapter
// writers are called directly on whatever record fields and result arrays a test fills in.
struct Chapters : ::testing::Test {
    AnteiDesign d;
    HeadlessSession ui;
    ReportFolder folder;
    std::unique_ptr<CDanmen> dlg;
    // The cast-in-place kind and the 1.2 m diameter fix the numbers the rebar chapters print. The
    // section area is π × 600² = 1130973 mm². The 0.4 % minimum is 4523.9 mm² and the 6 % maximum
    // is 67858.4 mm². The hoop area required at a 150 mm pitch is 0.001 × 1200 × 150 = 180 mm².
    void SetUp() override {
        d->m_nPileKind = kPileCastInPlace;
        d->m_dDiameter = 1.2;
        dlg = std::make_unique<CDanmen>(d.get(), nullptr);
    }
    // Returns only what the callback wrote into the report folder, so each call sees the text of
    // one writer run.
    std::string Write(const std::function<void(CReportFile*)>& write) { return folder.Written(write); }
    static bool Has(const std::string& text, const std::string& piece) {
        return text.find(piece) != std::string::npos;
    }
    // Counts overlapping matches, because the next search starts one character past the last hit
    // rather than past its end. For example, "aa" occurs 3 times in "aaaa".
    static int Count(const std::string& text, const std::string& piece) {
        int n = 0;
        for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
            ++n;
        return n;
    }
    // The bars of No. g: pile head (layers 1 and 2) and below the section change.
    void Bars(int g, double dia1, double n1, double ctc1, double dia2 = 0, double n2 = 0,
              double changeDia = 0, double changeN = 0) {
        // Overwrites every rebar field of No. g on each call, so the table-driven tests can reuse
        // No. 0 row after row without stale values from an earlier row.
        CDesignRecord* r = d.get();
        r->m_aHeadBarDia[0][g] = dia1;
        r->m_aHeadBarCount[0][g] = n1;
        r->m_aHeadBarCtc[0][g] = ctc1;
        r->m_aHeadBarDia[1][g] = dia2;
        r->m_aHeadBarCount[1][g] = n2;
        // The second head layer takes the first layer's spacing, because the signature has only
        // one spacing argument.
        r->m_aHeadBarCtc[1][g] = ctc1;
        r->m_aChangeBarDia[0][g] = changeDia;
        r->m_aChangeBarCount[0][g] = changeN;
        // The section-change bars are spaced 30 mm wider than the head bars, so the pitch checks
        // differ between the two bar sets.
        r->m_aChangeBarCtc[0][g] = ctc1 + 30.0;
        r->m_aChangeBarDia[1][g] = 0.0;
        r->m_aChangeBarCount[1][g] = 0.0;
        // The second layer below the section change is always empty, and its spacing is left
        // unentered rather than zero.
        r->m_aChangeBarCtc[1][g] = kNotEntered;
        r->m_aMaxAggregate[g] = 25.0;
        r->m_aHoopPitch[g] = 150.0; // 180 mm2 required for D 1.2 m
        r->m_aHoopArea[g] = 200.0;
        // Without this flag the writers skip No. g, as RebarCheckLimitsAndVerdictPerNo shows with
        // No. 3.
        dlg->m_aRebarCheckDone[g] = 1;
    }
};

// ---- Minimum and maximum reinforcement, result summary.

TEST_F(Chapters, RebarSummaryTable) {
    // D22 × 20 at the head, with D22 × 16 below the section change. In the row-5 cell "6193.6 /
    // 7742.0" the minimum is taken on the change bars (16 × 387.1) and the maximum on the head
    // bars (20 × 387.1). The 16 本 against the required 6 本 on row 7 also comes from the change
    // bars.
    Bars(0, 22, 20, 150, 0, 0, 22, 16);
    const std::string text = Write([&](CReportFile* f) { dlg->WriteRebarAmountSummary(f); });
    const std::string head = "<RP>\n<PROTECT><PRE>\n<OUTLINE,LEVEL=3>　　最小最大鉄筋量</OUTLINE>\n\n</PRE>\n"
                             "<INDENT NO=4>\n<TABLE ROW=9, COL=6>\n"
                             "  <COLWIDTH=11, SCOL=0, ECOL=1>\n  <COLWIDTH=26, SCOL=2, ECOL=2>\n"
                             "  <COLWIDTH=11, SCOL=3, ECOL=3>\n  <COLWIDTH=11, SCOL=4, ECOL=4>\n"
                             "  <COLWIDTH=8, SCOL=5, ECOL=5>\n  <HEADER>\n"
                             "\t<TL= 9, SROW=0, SCOL=0, EROW=1, ECOL=1>\n"
                             "\t<TL= 9, SROW=0, SCOL=2, EROW=1, ECOL=2>\n"
                             "\t<TL= 9, SROW=0, SCOL=3, EROW=0, ECOL=4>\n"
                             "\t<TL=11, SROW=1, SCOL=3, EROW=1, ECOL=4>\n"
                             "\t<TL= 9, SROW=0, SCOL=5, EROW=1, ECOL=5>\n"
                             "\t<TD=項目, ROW=0, SCOL=0, ECOL=0, ALIGN=CENTER>\n";
    // rfind with a start of 0 can only match at position 0, so this is a starts-with check on the
    // table head.
    EXPECT_EQ(text.rfind(head, 0), 0u);
    EXPECT_TRUE(Has(text,
                    "  </HEADER>\n  <LOOP>\n\t<TL= 6, SROW=2, SCOL=0, EROW=7, ECOL=0>\n"
                    "\t<TL= 2, SROW=2, SCOL=0, EROW=7, ECOL=0>\n\t<TL= 3, SROW=2, SCOL=0, EROW=7, ECOL=0>\n"
                    "\t<TL= 9, SROW=2, SCOL=1, EROW=2, ECOL=1>\n"));
    // Header 5; row 2: 3 + 5; row 3: 2 + 3 + 4; rows 4 and 5: 2 + 2 + 4; rows 6 and 7: 2 + 5; row 8: 6.
    EXPECT_EQ(Count(text, "<TL="), 5 + 8 + 9 + 2 * 8 + 2 * 7 + 6);
    // Alignment padding differs from cell to cell, so each expected line carries the exact spaces
    // the writer uses.
    for (const char* line : {
             "\t<TD=鉄筋径,      ROW=2, SCOL=1, ECOL=1, ALIGN=CENTER>\n",
             "\t<TD=最小 / 最大, ROW=3, SCOL=2, ECOL=2, ALIGN=CENTER>\n",
             "\t<TD=2段目,  ROW=4, SCOL=5, ECOL=5, ALIGN=CENTER>\n",
             "\t<TD=D22 mm, ROW=2, SCOL=2, ECOL=2, ALIGN=CENTER>\n",
             "\t<TD=D22 mm,    ROW=2, SCOL=3, ECOL=3, ALIGN=CENTER>\n",
             "\t<TD=-,         ROW=2, SCOL=4, ECOL=4, ALIGN=CENTER>\n",
             "\t<TD=OK,         ROW=2, SCOL=5, ECOL=5, ALIGN=CENTER>\n",
             "\t<TD=D22, ROW=3, SCOL=3, ECOL=3, ALIGN=CENTER>\n",
             "\t<TD=D22, ROW=3, SCOL=4, ECOL=4, ALIGN=CENTER>\n",
             "\t<TD=6193.6 / 7742.0 mm<SUP>2</SUP>,   ROW=5, SCOL=2, ECOL=2, ALIGN=CENTER>\n",
             "\t<TD=4523.9, ROW=5, SCOL=3, ECOL=3, ALIGN=CENTER>\n",
             "\t<TD=67858.4, ROW=5, SCOL=4, ECOL=4, ALIGN=CENTER>\n",
             "\t<TD=OK,   ROW=5, SCOL=5, ECOL=5, ALIGN=CENTER>\n",
             "\t<TD=150.0 mm, ROW=6, SCOL=2, ECOL=2, ALIGN=CENTER>\n",
             "\t<TD=72.0 mm, ROW=6, SCOL=3, ECOL=3, ALIGN=CENTER>\n",
             "\t<TD=OK,      ROW=6, SCOL=5, ECOL=5, ALIGN=CENTER>\n",
             "\t<TD=16 本, ROW=7, SCOL=2, ECOL=2, ALIGN=CENTER>\n",
             "\t<TD=6 本, ROW=7, SCOL=3, ECOL=3, ALIGN=CENTER>\n",
             "\t<TD=200 mm<SUP>2</SUP>, ROW=8, SCOL=2, ECOL=2, ALIGN=CENTER>\n",
             "\t<TD=180 mm<SUP>2</SUP>, ROW=8, SCOL=3, ECOL=3, ALIGN=CENTER>\n",
         }) {
        // The failing cell is printed so one missing line is identified among the twenty.
        EXPECT_TRUE(Has(text, line)) << line;
    }
    EXPECT_FALSE(Has(text, "<TD=D22, ROW=4, SCOL=3")) << "no second layer below the section change";
    EXPECT_TRUE(text.ends_with("</LOOP>\n</TABLE>\n</PRE></PROTECT>\n<BR>\n"));
}

// Each row rewrites No. 0 and the summary again, then looks for one verdict cell. The row label is
// traced so that a failure names the case.
TEST_F(Chapters, RebarSummaryVerdicts) {
    struct Row {
        const char* why;
        double dia, count, ctc, changeDia, changeCount;
        const char* line;
    } rows[] = {
        {"D19 is below D22", 19, 20, 150, 19, 20, "\t<TD=NG,         ROW=2, SCOL=5, ECOL=5, ALIGN=CENTER>\n"},
        {"D22 is enough", 22, 20, 150, 22, 20, "\t<TD=OK,         ROW=2, SCOL=5, ECOL=5, ALIGN=CENTER>\n"},
        {"five bars are too few", 25, 5, 150, 0, 0, "\t<TD=NG,      ROW=7, SCOL=5, ECOL=5, ALIGN=CENTER>\n"},
        // 10 × 387.1 = 3871 mm2 at the head, below 0.4 % of the section and no section change: the
        // minimum is judged on the head bars, as the detailed chapter does.
        {"no section change: the head amount below the minimum", 22, 10, 150, 0, 0,
         "\t<TD=NG,   ROW=5, SCOL=5, ECOL=5, ALIGN=CENTER>\n"},
        {"no section change: the head amount above it", 22, 20, 150, 0, 0,
         "\t<TD=OK,   ROW=5, SCOL=5, ECOL=5, ALIGN=CENTER>\n"},
        {"an unset spacing reads NG", 22, 20, kNotEntered, 0, 0,
         "\t<TD=-,      ROW=6, SCOL=2, ECOL=2, ALIGN=CENTER>\n"},
        {"an unset spacing reads NG", 22, 20, kNotEntered, 0, 0,
         "\t<TD=NG,      ROW=6, SCOL=5, ECOL=5, ALIGN=CENTER>\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // The second head layer is always empty here, so only the first layer and the change bars
        // drive the verdicts.
        Bars(0, row.dia, row.count, row.ctc, 0, 0, row.changeDia, row.changeCount);
        const std::string text = Write([&](CReportFile* f) { dlg->WriteRebarAmountSummary(f); });
        EXPECT_TRUE(Has(text, row.line));
    }
    // With defaults there are no change bars. The 最小 side of the amount cell shows "－", and the 最大
    // side is 10 × 387.1 = 3871.0 mm², below the 4523.9 mm² minimum.
    Bars(0, 22, 10, 150);
    const std::string text = Write([&](CReportFile* f) { dlg->WriteRebarAmountSummary(f); });
    EXPECT_TRUE(Has(text, "\t<TD=－ / 3871.0 mm<SUP>2</SUP>,   ROW=5, SCOL=2, ECOL=2, ALIGN=CENTER>\n"));
    EXPECT_FALSE(Has(text, "<TD=D22, ROW=3, SCOL=3"))
        << "the 最小 column stays empty without a section change";
}

// ---- Minimum and maximum reinforcement, detailed chapter.

TEST_F(Chapters, RebarCheckChapter) {
    // D32 × 20 at a 96 mm spacing with no change bars. Twice the bar diameter gives 2 × 32 + 32 =
    // 96 mm, and twice the aggregate size gives 2 × 25 + 32 = 82 mm. The pitch minimum of 96 is
    // met exactly, which shows that a tie prints ≦ and OK.
    Bars(0, 32, 20, 96.0, 0, 0, 0, 0);
    d->m_aHoopArea[0] = 180.0; // exactly the required area
    const std::string text = Write([&](CReportFile* f) { dlg->WriteRebarAmountCheck(f); });
    // Computed from the nominal area, not written as a literal. It is used for both Asmax and
    // Asmin because, without section-change bars, both are judged on the head bars.
    const double headArea = CDanmen::NominalBarArea(32) * 20;
    const std::string expected =
        "<RP>\n<PROTECT><PRE>\n<OUTLINE,LEVEL=2>　最小最大鉄筋量の照査</OUTLINE>\n\n</PRE>\n<INDENT NO=3>\n"
        "<TABLE ROW=6,COL=3,ALIGN=CENTER>\n<COLWIDTH=18,SCOL=0,ECOL=0>\n<COLWIDTH=26,SCOL=1,ECOL=2>\n"
        "<COLWIDTH=26,SCOL=2,ECOL=2>\n<HEADER>\n<TL=9,SROW=0,SCOL=0,EROW=1,ECOL=0>\n"
        "<TL=9,SROW=0,SCOL=1,EROW=1,ECOL=1>\n<TL=9,SROW=0,SCOL=2,EROW=1,ECOL=2>\n"
        "<TD=項　　目,ROW=0,SCOL=0,ECOL=0,ALIGN=CENTER>\n<TD=最　　大,ROW=0,SCOL=1,ECOL=1,ALIGN=CENTER>\n"
        "<TD=最　　小,ROW=0,SCOL=2,ECOL=2,ALIGN=CENTER>\n</HEADER>\n<LOOP>\n"
        "<TL=9,SROW=1,SCOL=0,EROW=1,ECOL=0>\n<TL=9,SROW=1,SCOL=1,EROW=1,ECOL=1>\n"
        "<TL=9,SROW=1,SCOL=2,EROW=1,ECOL=2>\n"
        "<TD= 鉄筋比　　 (%),       ROW=1,SCOL=0,ECOL=0,ALIGN=LEFT>\n"
        "<TD=6.00,                   ROW=1,SCOL=1,ECOL=1,ALIGN=CENTER>\n"
        "<TD=0.40,                   ROW=1,SCOL=2,ECOL=2,ALIGN=CENTER>\n"
        "<TL=9,SROW=2,SCOL=0,EROW=2,ECOL=0>\n<TL=9,SROW=2,SCOL=1,EROW=2,ECOL=1>\n"
        "<TL=9,SROW=2,SCOL=2,EROW=2,ECOL=2>\n"
        "<TD= 鉄筋径　　 (mm),       ROW=2,SCOL=0,ECOL=0,ALIGN=LEFT>\n"
        "<TD=－,                     ROW=2,SCOL=1,ECOL=1,ALIGN=CENTER>\n"
        "<TD=D22,                    ROW=2,SCOL=2,ECOL=2,ALIGN=CENTER>\n"
        "<TL=9,SROW=3,SCOL=0,EROW=4,ECOL=0>\n<TL=9,SROW=3,SCOL=1,EROW=4,ECOL=1>\n"
        "<TL=9,SROW=3,SCOL=2,EROW=4,ECOL=2>\n"
        "<TD= 鉄筋純間隔 (mm),       ROW=3,SCOL=0,ECOL=0,ALIGN=LEFT>\n"
        "<TD=－,                     ROW=3,SCOL=1,ECOL=1,ALIGN=CENTER>\n"
        "<TD=鉄筋径の2倍以上、または,ROW=3,SCOL=2,ECOL=2,ALIGN=CENTER>\n"
        "<TD=粗骨材最大寸法の2倍以上,ROW=4,SCOL=2,ECOL=2,ALIGN=CENTER>\n"
        "<TL=9,SROW=5,SCOL=0,EROW=5,ECOL=0>\n<TL=9,SROW=5,SCOL=1,EROW=5,ECOL=1>\n"
        "<TL=9,SROW=5,SCOL=2,EROW=5,ECOL=2>\n"
        "<TD= 鉄筋本数　 (本),       ROW=5,SCOL=0,ECOL=0,ALIGN=LEFT>\n"
        "<TD=－,                     ROW=5,SCOL=1,ECOL=1,ALIGN=CENTER>\n"
        "<TD=6本,                    ROW=5,SCOL=2,ECOL=2,ALIGN=CENTER>\n"
        "</LOOP>\n</TABLE>\n<INDENT NO=0>\n<BR>\n<BR>\n"
        "<PRE>\n"
        "　　　場所打ち杭  φ :       1200 mm\n"
        "　　　　　断面積  A  :    1130973 mm<SUP>2</SUP>\n\n"
        "　　　主鉄筋\n\n" +
        Format("　  　鉄筋量照査　Asmax : %8.1f mm<SUP>2</SUP>  (1段  D32 -  20本　2段  D   -    本)\n",
               headArea) +
        Format("　　  　　　　　　Asmin : %8.1f mm<SUP>2</SUP>  (1段  D32 -  20本　2段  D   -    本)\n\n",
               headArea) +
        "　　　必要鉄筋量\n" +
        Format("　　  　　　　　　Awmax :  67858.4 mm<SUP>2</SUP>  ≧  %8.1f mm<SUP>2</SUP> (OK)\n",
               headArea) +
        Format("　　  　　　　　　Awmin :   4523.9 mm<SUP>2</SUP>  ≦  %8.1f mm<SUP>2</SUP> (OK)\n\n",
               headArea) +
        "　　　鉄筋径照査　　D32  ≧  D22 (OK)\n\n"
        "　　　鉄筋間隔照査\n\n"
        "　　　　鉄筋径の2倍            W = 2 × D + D  =   96.0 mm\n"
        "　　　　粗骨材の最大寸法の2倍  W = 2 × Dk + D =   82.0 mm\n\n"
        "　　　　ピッチmin   96.0 mm  ≦    96.0 mm (OK)\n\n"
        "　　　鉄筋本数照査　　n = 6 本  ≦   20 本 (OK)\n\n"
        "　　　帯鉄筋\n\n"
        "　　　　AS ≧ 0.001 × φ × a\n"
        "  　　　　ここに、AS : 帯鉄筋の断面積 (mm<SUP>2</SUP>)\n"
        "  　　　　　　　　φ : 杭の直径　　　 (mm)\n"
        "  　　　　　　　　a  : 帯鉄筋の間隔　 (mm)\n"
        "  　　　　　　　　      a = 150.0 (mm)\n\n"
        "　　　　AS =  180.0 mm<SUP>2</SUP> ≧  180.0 mm<SUP>2</SUP> (OK)\n\n"
        "　　　よって、杭体は規定を満足している。\n\n"
        "</PRE></PROTECT>\n<BR>\n";
    // The whole chapter is compared, so any change in spacing, rounding or wording of this
    // single-No. form fails here.
    EXPECT_EQ(text, expected);
}

TEST_F(Chapters, RebarCheckLimitsAndVerdictPerNo) {
    // Gives the design several pile kind numbers, so the chapter writes one block per No. with a
    // 杭種番号 heading.
    d.DifferentLengths();
    // No. 1 fails on the diameter and the count; No. 2 meets every limit exactly.
    Bars(0, 19, 5, 150, 0, 0, 19, 5);
    // No. 2 sits on every limit. With D22 the aggregate form governs (2 × 25 + 22 = 72 > 2 × 22 +
    // 22 = 66), so the 72 mm spacing ties the pitch minimum and 6 bars tie the required count.
    Bars(1, 22, 6, 72.0, 22, 6, 22, 12);
    // No. 3 is left out of the chapter, which leaves exactly two blocks for the check on the
    // PROTECT count below.
    dlg->m_aRebarCheckDone[2] = 0;
    const std::string text = Write([&](CReportFile* f) { dlg->WriteRebarAmountCheck(f); });
    // The text is split at No. 2's heading so that each No.'s verdicts are checked only in its own
    // block.
    const std::size_t second = text.find("杭種番号 2");
    ASSERT_NE(second, std::string::npos);
    const std::string first = text.substr(0, second);
    // The first No.'s heading either opens its own PRE or follows the blank lines of the chapter
    // heading; either layout is accepted.
    EXPECT_TRUE(Has(first, "<PRE>\n<OUTLINE,LEVEL=3>　　杭種番号 1</OUTLINE>\n\n</PRE>\n") ||
                Has(first, "\n\n<OUTLINE,LEVEL=3>　　杭種番号 1</OUTLINE>\n\n</PRE>\n"));
    EXPECT_TRUE(Has(first, "　　　鉄筋径照査　　D19  ＜   D22 (NG)\n\n"));
    EXPECT_TRUE(Has(first, "　　　鉄筋本数照査　　n = 6 本  ＞     5 本 (NG)\n\n"));
    EXPECT_TRUE(Has(first, "　　　よって、杭体は規定を満足していない。\n\n"));
    EXPECT_TRUE(Has(first, "</PRE></PROTECT>\n<BR>\n<PROTECT><PRE>\n<OUTLINE,LEVEL=3>"));
    const std::string rest = text.substr(second);
    EXPECT_TRUE(Has(rest, "　　　鉄筋径照査　　D22  ≧  D22 (OK)\n\n"));
    EXPECT_TRUE(Has(rest, "　　　鉄筋本数照査　　n = 6 本  ≦    6 本 (OK)\n\n"));
    EXPECT_TRUE(Has(rest, "　　　　ピッチmin   72.0 mm  ≦    72.0 mm (OK)\n\n"));
    // The section-change bars give Asmin with their own texts.
    EXPECT_TRUE(Has(rest, Format("Asmin : %8.1f mm<SUP>2</SUP>  (1段  D22 -  12本　2段  D   -    本)\n\n",
                                 CDanmen::NominalBarArea(22) * 12)));
    EXPECT_TRUE(Has(rest, "(1段  D22 -   6本　2段  D22 -   6本)\n"));
    EXPECT_TRUE(text.ends_with("　　　よって、杭体は規定を満足している。\n\n</PRE></PROTECT>\n<BR>\n"));
    // One block per checked No.: No. 1 and No. 2, with No. 3 skipped.
    EXPECT_EQ(Count(text, "<PROTECT><PRE>\n"), 2);

    // The single calculation has no kind headings.
    dlg->m_pCalc->m_nCase = 50;
    // Case 50 is the single calculation that the pile-head force dialog writes into, and there the
    // chapter drops the per-kind headings.
    EXPECT_FALSE(Has(Write([&](CReportFile* f) { dlg->WriteRebarAmountCheck(f); }), "杭種番号"));
}

// ---- Rebar-cage rings.

struct Rings : Chapters {
    // Fills the record's ring entry and the dialog's ring result for No. g from the ring fixture.
    // Kind 0 gives the two-tier form and kind 1 gives the single form, as the next test shows.
    void Ring(int g, int kind) {
        PutRingEntry(d->m_aRings[g], kind);
        PutRingResult(dlg->m_aRingResults[g], kind);
    }
};

TEST_F(Rings, TwoTierAgainstSingle) {
    Ring(0, 0);
    std::string text = Write([&](CReportFile* f) { dlg->WriteRingDesign(f, 0); });
    EXPECT_EQ(text.rfind("<RP>\n<PROTECT><PRE>\n<OUTLINE,LEVEL=2>　鉄筋かご補強リングの設計</OUTLINE>\n\n"
                         "<OUTLINE,LEVEL=3>　横置き時の計算</OUTLINE>\n\n",
                         0),
              0u);
    // The two-tier form has separate formulas for w1 and w2, one MATH block each. The single form
    // below has one.
    EXPECT_EQ(Count(text, "<MATH>\n"), 2);
    EXPECT_TRUE(Has(text, "　　1段目と2段目の離れ　　\t\t\t   100.0 (mm)\n"));
    EXPECT_TRUE(Has(text, "　　w  = w1 + w2\n　　   = 1.7500 (kN/m)\n\n<MATH>\n"
                          "　　w1 = <box>n1・q1・L1+(L1/L2)・(π・D3+40・d)・q2<over>2・π・R2</box>\n"));
    EXPECT_TRUE(Has(text, "　　w2 = <box>"));
    EXPECT_TRUE(Has(text, "　　補強リング(FB-75×9)　t = 9 (mm) 平鋼 直径 D2=900.0 (mm)\n"));
    // Two tiers divide the load by m·k, with k read here as 3. The single form divides by m alone.
    EXPECT_TRUE(Has(text, "　　W1 = W / (m・k)\n　　   = 60.000 / (2 * 3)\n　　   = 10.000 (kN)\n"));
    EXPECT_TRUE(Has(text, "　　    = 0.1234 / 0.00000844 - 0.5000 / 0.00067500\n"));
    EXPECT_TRUE(Has(text, "　　    = 210.0 (N/mm<sup>2</sup>)　≦　σsa = 210.0 (N/mm<sup>2</sup>)　　OK\n"));
    EXPECT_TRUE(Has(text, "　　   = 130.0 (N/mm<sup>2</sup>)　＞　τa = 120.0　　OUT\n"));
    EXPECT_TRUE(Has(text, "　　   = 5.000 (kN)　≦　5.000　　OK\n"));
    EXPECT_EQ(Count(text, "　　　　　　n1  ：軸方向鉄筋の本数"), 1);
    // The second-tier bar count is indented 70 spaces to sit under the first-tier value.
    EXPECT_TRUE(Has(text, std::string(70, ' ') + "2段目         12 (本)\n"));

    // The same No. is switched to the single form, and every two-tier line must disappear.
    Ring(0, 1);
    text = Write([&](CReportFile* f) { dlg->WriteRingDesign(f, 0); });
    EXPECT_EQ(Count(text, "<MATH>\n"), 1);
    EXPECT_FALSE(Has(text, "1段目と2段目の離れ"));
    EXPECT_FALSE(Has(text, "2段目"));
    EXPECT_TRUE(Has(text, "　　w  = <box>"));
    EXPECT_TRUE(Has(text, "　　W1 = W / m\n　　   = 60.000 / 2\n"));
    EXPECT_TRUE(Has(text, "　　軸方向鉄筋   　　              D25- 24本 ピッチ  140.0 (mm)\n"));

    // A positive No prints the plus form.
    dlg->m_aRingResults[0].m_dNo = 0.5;
    text = Write([&](CReportFile* f) { dlg->WriteRingDesign(f, 0); });
    EXPECT_TRUE(Has(text, "　　    = 0.1234 / 0.00000844 + 0.5000 / 0.00067500\n"));
}

// Mode 1 writes the summary tables. Nos. 1 and 3 are complete, and No. 2 is dropped because its τa
// was never entered.
TEST_F(Rings, SummaryTablesOfTwoNos) {
    d.DifferentLengths();
    Ring(0, 0);
    Ring(2, 1);
    // No. 2's entry is not complete: it is left out.
    Ring(1, 1);
    // A single unentered allowable is enough to leave a No. out of the summary.
    d->m_aRings[1].m_dTauA = kNotEntered;
    const std::string text = Write([&](CReportFile* f) { dlg->WriteRingDesign(f, 1); });
    EXPECT_EQ(
        text.rfind("<PROTECT><PRE>\n<OUTLINE,LEVEL=3>　  鉄筋かご補強リングの設計</OUTLINE>\n\n"
                   "<OUTLINE,LEVEL=4>　  杭種番号1</OUTLINE>\n\n</PRE>\n<INDENT NO=4>\n"
                   "<TABLE ROW=9, COL=4>\n<COLWIDTH=12, SCOL=0, ECOL=0>\n<COLWIDTH=12, SCOL=1, ECOL=1>\n"
                   "<COLWIDTH=25, SCOL=2, ECOL=2>\n<COLWIDTH= 6, SCOL=3, ECOL=3>\n<HEADER>\n"
                   "<TL= 9, SROW=0, SCOL=0, EROW=3, ECOL=0>\n<TL= 9, SROW=4, SCOL=0, EROW=7, ECOL=0>\n"
                   "<TL= 9, SROW=8, SCOL=0, EROW=8, ECOL=0>\n<TL=11, SROW=0, SCOL=1, EROW=8, ECOL=3>\n"
                   "<TD=横　置　時, ROW=1, SCOL=0, ECOL=0, ALIGN=CENTER>\n",
                   0),
        0u);
    EXPECT_FALSE(Has(text, "杭種番号2"));
    // No. 3's block opens a new PROTECT right after No. 1's table, with no block between them for
    // No. 2.
    EXPECT_TRUE(
        Has(text, "</TABLE>\n</PROTECT>\n<PROTECT><PRE>\n\n<OUTLINE,LEVEL=4>　  杭種番号3</OUTLINE>\n\n"));
    EXPECT_EQ(Count(text, "<PROTECT><PRE>\n"), 2);
    for (const char* line : {
             "<TD= w  (kN/m),              ROW=0, SCOL=1, ECOL=1, ALIGN=LEFT>\n",
             "<TD= Wk (kN),                ROW=8, SCOL=1, ECOL=1, ALIGN=LEFT>\n",
             "<TD=      1.7500,          ROW=0, SCOL=2, ECOL=2, ALIGN=CENTER>\n",
             "<TD=      1.2500,          ROW=0, SCOL=2, ECOL=2, ALIGN=CENTER>\n",
             "<TD=   210.0 ≦    210.0,  ROW=3, SCOL=2, ECOL=2, ALIGN=CENTER>\n",
             "<TD=OK,  ROW=3, SCOL=3, ECOL=3, ALIGN=CENTER>\n",
             "<TD=      0.2945,          ROW=4, SCOL=2, ECOL=2, ALIGN=CENTER>\n",
             "<TD=     10.0000,          ROW=5, SCOL=2, ECOL=2, ALIGN=CENTER>\n",
             "<TD=   130.0 ＞    120.0,  ROW=7, SCOL=2, ECOL=2, ALIGN=CENTER>\n",
             "<TD=OUT,  ROW=7, SCOL=3, ECOL=3, ALIGN=CENTER>\n",
             "<TD=   5.000 ≦    5.000,  ROW=8, SCOL=2, ECOL=2, ALIGN=CENTER>\n",
             "<TD=OK,  ROW=8, SCOL=3, ECOL=3, ALIGN=CENTER>\n",
         }) {
        EXPECT_TRUE(Has(text, line)) << line;
    }
    // The whole summary table is written inside HEADER, so it ends with </HEADER> and has no LOOP
    // part.
    EXPECT_TRUE(text.ends_with("</HEADER>\n</TABLE>\n</PROTECT>\n"));
}

// A ring result not marked valid writes nothing at all, in the summary (1) and in the detailed
// mode (0) alike.
TEST_F(Rings, NothingWithoutAValidResult) {
    Ring(0, 1);
    dlg->m_aRingResults[0].m_bValid = 0;
    EXPECT_EQ(Write([&](CReportFile* f) { dlg->WriteRingDesign(f, 1); }), "");
    EXPECT_EQ(Write([&](CReportFile* f) { dlg->WriteRingDesign(f, 0); }), "");
}

// ---- PHC pile-head cut-off.

struct Cutoff : Chapters {
    // The base setup runs first so that the cut-off design is laid over the cast-in-place
    // defaults. The spiral area and pitch feed only the Ss formula terms of the spiral shear form.
    void SetUp() override {
        Chapters::SetUp();
        CDesignRecord* r = d.get();
        PutCutoffDesign(*r);
        r->m_dCutoffSpiralArea = 71.33;
        r->m_dCutoffSpiralPitch = 100.0;
    }
    // A fixed/hinged pair of Mmax records with the cut-off block `c`.
    void AddPair(const CutoffResult& c) {
        // The record is zeroed as a whole before the few slots the cut-off chapter reads are set,
        // so every other slot and field reads 0.
        StressResult s;
        std::memset(&s, 0, sizeof s);
        s.item.SetSlot(256 / 8, 4.0);
        // Slot index = byte offset / 8. The StressItem slots are 8-byte doubles addressed by their
        // byte offsets.
        s.item.SetSlot(264 / 8, 1.0);
        // Slot 46 at 1.0 is the value the section documentation test counts as an Mmax record.
        s.item.SetSlot(368 / 8, 1.0);
        std::strcpy(s.szPosition, "Mmax");
        CopyToField(s.szCutoffCase, ToCp932("常時"));
        s.bShown = 1;
        // The cut-off block is copied raw into the record's cut-off storage, so CutoffResult must
        // fit in it.
        std::memcpy(s.cutoff, &c, sizeof c);
        // Added twice as the fixed and the hinged record. The chapter writes one block per pair.
        dlg->m_aStressResults[0].Add(s);
        dlg->m_aStressResults[0].Add(s);
    }
    // Totals are chosen to tie. Ma = 100 + 20 = 120 equals |M| = 120, and Sa = 60 + 35 = 95 equals
    // the shear 95. The printed Ha1 and Ha2 are these stored results, while the record and the
    // factor only supply the formula terms. For example, 1.2 × 0.850 × 400 × 450 would be 183.6
    // kN, yet 60.00 is printed.
    static CutoffResult Block(double source, double factor) {
        CutoffResult c{};
        c.m_dOuterRadius = 300.0;
        c.m_dInnerRadius = 210.0;
        c.m_dForceSource = source;
        c.m_dMoment = -120.0;
        c.m_dShear = 95.0;
        c.m_dFactor = factor;
        c.m_dRingMr = 100.0;
        c.m_dFillMr = 20.0;
        c.m_dRingSr = 60.0;
        c.m_dFillSr = 35.0;
        c.m_dCn = 1.2;
        c.m_dCpt = 0.9;
        c.m_dCe = 1.1;
        c.m_dRingWidth = 400.0;
        c.m_dRingDepth = 450.0;
        c.m_dFillWidth = 300.0;
        c.m_dFillDepth = 350.0;
        c.m_dRingSc = 40.0;
        c.m_dRingSs = 20.0;
        c.m_dSpiralAllow = 180.0;
        c.m_dDirection = 1.0;
        c.m_dBuoyancy = 0.0;
        c.m_dLiquefaction = -1.0;
        return c;
    }
    std::string Text() {
        return Write([&](CReportFile* f) { dlg->WriteCutoffCheck(f); });
    }
};

// Head fixity 3 takes each check's head condition from the force source. Source 10 makes the
// bending check hinged, 1 makes the shear check hinged, 11 makes both hinged and 0 neither.
// Fixities 1 and 2 print no condition line and only choose the bending check position: the pile
// head, or the 2.000 m cut-off range.
TEST_F(Cutoff, HeadFixityAndForceSource) {
    const std::string fixedBending = "　　  　杭頭条件 : 固定\n　　  　照査位置 : 杭頭\n\n";
    const std::string hingedBending =
        "　　　  杭頭条件 : ヒンジ\n　　　  照査位置 : カットオフ照査範囲 2.000 (m)\n\n";
    const std::string shearFixed = "　　　(2)せん断力に対する照査\n　　  　杭頭条件 : 固定\n";
    const std::string shearHinged = "　　　(2)せん断力に対する照査\n　　  　杭頭条件 : ヒンジ\n";
    struct Row {
        int headFix;
        double source;
        std::string bending, shear;
    } rows[] = {
        {3, 10, hingedBending, shearFixed},
        {3, 1, fixedBending, shearHinged},
        {3, 11, hingedBending, shearHinged},
        {3, 0, fixedBending, shearFixed},
        {1, 0, "　　  　照査位置 : 杭頭\n</PRE>\n",
         "　　　(2)せん断力に対する照査\n　　  　照査位置 : 杭頭\n"},
        {2, 0, "　　  　照査位置 : カットオフ照査範囲 2.000 (m)\n</PRE>\n",
         "　　　(2)せん断力に対する照査\n　　  　照査位置 : 杭頭\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Format("head %d, source %g", row.headFix, row.source));
        d->m_nHeadFix = static_cast<int16_t>(row.headFix);
        // Clears earlier rows so that each case writes exactly one fixed/hinged pair.
        dlg->m_aStressResults[0].RemoveAll();
        AddPair(Block(row.source, 1.0));
        const std::string text = Text();
        EXPECT_TRUE(Has(text, "　　　(1)軸力および曲げモーメントに対する照査\n" + row.bending));
        EXPECT_TRUE(Has(text, row.shear));
        // One block per fixed/hinged pair.
        EXPECT_EQ(Count(text, "(1)軸力"), 1);
    }
}

TEST_F(Cutoff, HeadingsTotalsAndTies) {
    d->m_nHeadFix = 2;
    CutoffResult c = Block(0, 1.0);
    AddPair(c);
    // |M| is exactly Ma = 120, and the comparison prints ＜ for a tie. The shear of −40 is compared
    // by magnitude, giving 95 ＞ 40.
    c.m_dMoment = 120.0; // |M| equal to Ma: "＜"
    c.m_dShear = -40.0;
    AddPair(c);
    const std::string text = Text();
    EXPECT_EQ(text.rfind("<RP>\n<PRE>\n<OUTLINE,LEVEL=2>　杭頭カットオフの照査</OUTLINE>\n\n</PRE>\n"
                         "<PROTECT><PRE>\n<OUTLINE,LEVEL=3>　　橋軸方向 常時 浮力無視</OUTLINE>\n\n"
                         "　　　杭 No. 4\n\n",
                         0),
              0u);
    // Both pairs share direction, load state and buoyancy, so only the first gets the case
    // heading. The second starts with <RP> and its pile No.
    EXPECT_EQ(Count(text, "<OUTLINE,LEVEL=3>　　橋軸方向"), 1) << "one heading for one case";
    EXPECT_TRUE(Has(text, "<PROTECT><PRE>\n<RP>\n　　　杭 No. 4\n\n"));
    EXPECT_TRUE(Has(text, "　　　                    = 100.00 + 20.00 = 120.00 ＜ 120.00 (kN･m)\n"));
    EXPECT_TRUE(Has(text, "　　　　　   = 60.00 + 35.00 = 95.00 ＜ 95.00 (kN)\n"));
    EXPECT_TRUE(Has(text, "　　　　　   = 60.00 + 35.00 = 95.00 ＞ 40.00 (kN)\n"));
    EXPECT_TRUE(Has(text, "<INDENT NO=4>\n<TABLE ROW=25,COL=3,ALIGN=CENTER>\n<COLWIDTH=28,SCOL=0,ECOL=0>\n"
                          "<COLWIDTH=18,SCOL=1,ECOL=2>\n<HEADER>\n<TL=9,SROW=0,SCOL=0,EROW=1,ECOL=0>\n"));
    EXPECT_TRUE(Has(text, "</LOOP>\n</TABLE>\n<BR>\n<PRE>\n　　　  抵抗モーメント Ma = Ma1 + Ma2\n"));

    // Other options or no rows: nothing at all.
    d->m_aCutoff[0] = 1;
    EXPECT_EQ(Text(), "");
}

TEST_F(Cutoff, ShearForms) {
    d->m_nHeadFix = 2;
    struct Row {
        const char* why;
        int method, rect;
        double factor;
        std::string ha1, ha2;
    } rows[] = {
        {"concrete on the rectangle", 1, 0, 1.0,
         "　　　　　Ha1 = CN・τcp・b・d = 1.200 × 0.850 × 400.0 × 450.0 = 60.00×10<SUP>3</SUP> (N)=  60.00 (kN)\n\n",
         "　　　　      = 1.100×1.000×0.900×0.500×300.0×350.0 =  35.00×10<SUP>3</SUP> (N)=  35.00 (kN)\n\n"},
        {"concrete on the areas", 1, 1, 1.65,
         Format(
             "　　　　　Ha1 = CN・τcp・Ac1 = 1.200 × %0.3f × %0.1f = 60.00×10<SUP>3</SUP> (N)=  60.00 (kN)\n\n",
             0.85 * 1.65, 3.14159265358979 * (300.0 * 300.0 - 210.0 * 210.0)),
         Format("　　　　      = 1.100×1.000×0.900×0.825×%6.1f =  35.00×10<SUP>3</SUP> (N)=  35.00 (kN)\n\n",
                3.14159265358979 * 210.0 * 210.0)},
        {"with spiral bars, seismic", 2, 0, 1.5,
         "　　　　　Ha1 = Sc + Ss = 40.000×10<SUP>3</SUP> + 20.000×10<SUP>3</SUP> = 60.00×10<SUP>3</SUP> (N)=  60.00 "
         "(kN)\n\n　　　　　　　Sc = τa・CN・b・d = 1.275 × 1.200 × 400.0 × 450.0 = 40.00×10<SUP>3</SUP> (N)\n\n"
         "<MATH>\n　　　　　　　Ss = <box>Aw・σsa・d・(sinθ+cosθ)<over>1.15・s</box> = <box>71.3 × 180.0 × 450.0 × "
         "1.0<over>1.15 × 100.0</box> = 20.00×10<SUP>3</SUP> (N)\n\n</MATH>\n",
         "　　　　      = 1.100×1.000×0.900×0.750×300.0×350.0 =  35.00×10<SUP>3</SUP> (N)=  35.00 (kN)\n\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // Method 1 is the concrete form and method 2 the form with spiral bars. A nonzero rect
        // value switches the concrete terms to areas.
        d->m_nCutoffShearMethod = static_cast<int16_t>(row.method);
        d->m_nCutoffRectConvert = static_cast<int16_t>(row.rect);
        dlg->m_aStressResults[0].RemoveAll();
        AddPair(Block(0, row.factor));
        const std::string text = Text();
        EXPECT_TRUE(Has(text, row.ha1));
        EXPECT_TRUE(Has(text, row.ha2));
        // The Ac1 legend appears only with area conversion under the concrete method, and the Ac2
        // legend whenever areas are used, because the fill term uses Ac2 in every method.
        EXPECT_EQ(Has(text, "　　　　　Ac1 :杭体の断面積 (mm<SUP>2</SUP>)\n\n"),
                  row.rect != 0 && row.method == 1);
        EXPECT_EQ(Has(text, "　　　　　Ac2 :中詰め部の断面積 (mm<SUP>2</SUP>)\n\n"), row.rect != 0);
    }
}

TEST_F(Cutoff, SectionTableFromTheEngine) {
    d->m_nHeadFix = 2;
    // A block computed by the section engine, so the table cells are checked against real engine
    // values rather than the hand-set Block.
    const CutoffResult c = ComputedCutoff();
    AddPair(c);
    const std::string text = Text();
    auto cell = [](const char* format, double v, int row, int col) {
        return Format("<TD=%s,ROW=%d,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", Format(format, v).c_str(), row, col,
                      col);
    };
    EXPECT_TRUE(Has(text, "<TD= 部材外半径    r    (mm),ROW=2,SCOL=0,ECOL=0,ALIGN=LEFT>\n" +
                              cell("%9.1f", c.m_dOuterRadius, 2, 1) + cell("%9.1f", c.m_dInnerRadius, 2, 2)));
    // The table derives row 4 of the fill column as the inner radius less 50 mm instead of reading
    // a stored field.
    EXPECT_TRUE(Has(text, cell("%9.1f", c.m_dInnerRadius - 50.0, 4, 2)));
    EXPECT_TRUE(Has(text, cell("%9.1f", c.m_dRingBarArea, 5, 1) + cell("%9.1f", c.m_dFillBarArea, 5, 2) +
                              "<TD=D 13 - 12 本,ROW=6,SCOL=1,ECOL=1,ALIGN=CENTER>\n"
                              "<TD=D 16 -  8 本,ROW=6,SCOL=2,ECOL=2,ALIGN=CENTER>\n" +
                              Format("<TD=%5.3fAc1=%7.1f,ROW=7,SCOL=1,ECOL=1,ALIGN=CENTER>\n",
                                     c.m_dSteelShareRatio, c.m_dSteelShareRatio * c.m_dRingArea)));
    EXPECT_TRUE(
        Has(text, cell("%9.5f", c.m_aSection[0][0], 10, 1) + cell("%9.5f", c.m_aSection[0][1], 10, 2)));
    // Row 15 prints the section value divided by 100000, a scaling the writer applies itself.
    EXPECT_TRUE(Has(text, cell("%9.3f", c.m_aSection[4][1] / 100000.0, 15, 2)));
    EXPECT_TRUE(
        Has(text, cell("%9.1f", c.m_aSection[8][0], 19, 1) + cell("%9.1f", c.m_aSection[8][1], 19, 2)));
    EXPECT_TRUE(
        Has(text, cell("%9.2f", c.m_dRingMr, 23, 1) + cell("%9.2f", c.m_dFillMr, 23, 2) + "</LOOP>\n"));
    EXPECT_TRUE(
        Has(text, Format("= %0.2f + %0.2f = %0.2f", c.m_dRingMr, c.m_dFillMr, c.m_dRingMr + c.m_dFillMr)));
    // Guards against a zero block, under which every cell comparison above would pass trivially.
    EXPECT_GT(c.m_dRingMr, 0.0);
}

// The whole chapter as written for the cut-off the engine computed, in the three shear forms.
TEST_F(Cutoff, ChapterAsWritten) {
    d->m_nHeadFix = 2;
    // One pair is added once and only the shear form changes between loops. Each form's full
    // chapter must match its own golden file.
    AddPair(ComputedCutoff());
    const struct {
        const char* name;
        int method, rect;
    } forms[] = {{"rectangle", 1, 0}, {"areas", 1, 1}, {"spiral", 2, 0}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        d->m_nCutoffShearMethod = static_cast<int16_t>(form.method);
        d->m_nCutoffRectConvert = static_cast<int16_t>(form.rect);
        ExpectGoldenFile(Text(), std::string("calc/section/danmen/tests/data/cutoff_") + form.name + ".txt");
    }
}

// ---- Negative skin friction.

struct Negative : Chapters {
    // Marks No. g for the negative-friction check with its record inputs, and fills its result
    // block with `count` cases. The first case's external force is 1500 and the later ones
    // 1500.01, against a resistance of 1500, so the first row prints ≦ and the second ＞.
    void Block(int g, int count, bool calculated) {
        d->m_aNfCheck[g] = 1;
        d->m_aNfEffectiveWeight[g] = 120.0;
        d->m_aNfYieldPoint[g] = 235.0;
        d->m_aNfConcreteStrength[g] = 24.0;
        d->m_aNfCorrosion[g] = 1.0;
        NegativeFrictionBlock& b = dlg->m_aNegFrictionResults[g];
        // Reset first so that no values are left over from an earlier call on the same No.
        b = NegativeFrictionBlock{};
        b.m_nCaseCount = count;
        for (int i = 0; i < count; ++i) {
            b.m_aCaseIndex[i] = i;
            b.m_aHeadForce[i] = 800.0 + i;
            b.m_aExternalForce[i] = i == 0 ? 1500.0 : 1500.01;
        }
        b.m_dFrictionForce = 300.0;
        b.m_dResistance = 1500.0;
        b.m_dSteelPipeArea = 0.01234;
        b.m_dConcreteArea = 0.2;
        b.m_dSteelArea = 0.0012;
        b.m_bCalculated = calculated ? 1 : 0;
    }
};

TEST_F(Negative, FormsSignsAndHeadings) {
    // The two cases differ in their first argument and a trailing 1, and the table shows them as
    // 橋軸方向 with 無 and 直角方向 with 有.
    d.Case(1, 1, 1000.0, 0.0, 0.0, 1, "常時");
    d.Case(2, 1, 1000.0, 0.0, 0.0, 1, "常時", 1);
    Block(0, 2, true);
    struct Row {
        const char* why;
        int kind, member;
        bool steel;
    } rows[] = {
        {"steel-pipe soil-cement: σyAp", kPileSoilCement, 1, true},
        {"SC on its SC section: σyAp", kPileSc, 0, true},
        {"SC on its PHC section: the concrete form", kPileSc, 1, false},
        {"cast-in-place: the concrete form", kPileCastInPlace, 0, false},
    };
    // The pile kind and the member chosen for No. 1 decide the bearing form: σyAp with the net
    // pipe area, or 0.85·σck·Ac + σy·As. As is given in m² and printed in mm², so 0.0012 reads
    // 1200.0.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        d->m_nPileKind = static_cast<int16_t>(row.kind);
        d->m_aNfMember[0] = row.member;
        const std::string text = Write([&](CReportFile* f) { dlg->WriteNegativeFrictionCheck(f, 0); });
        EXPECT_EQ(Has(text, "　　P = 1.2×(P0+Pnf+W') ≦ Pa = σyAp\n"), row.steel);
        EXPECT_EQ(Has(text, "　　P = 1.2×(P0+Pnf+W') ≦ Pa = 0.85･σck･Ac+σy･As\n"), !row.steel);
        EXPECT_EQ(Has(text, "　　　　　　Ap  : 杭の純断面積(腐食代1mm)　　　　   0.01234 (m<sup>2</sup>)\n"),
                  row.steel);
        EXPECT_EQ(Has(text, "　　　　　　As  : 鋼材の断面積　　　　　　　　　　   1200.0 (mm<sup>2</sup>)\n"),
                  !row.steel);
    }
    d->m_nWaterLevelType = 2;
    const std::string text = Write([&](CReportFile* f) { dlg->WriteNegativeFrictionCheck(f, 0); });
    EXPECT_EQ(
        text.rfind("<RP>\n<PROTECT><PRE>\n<OUTLINE,LEVEL=2>　負の周面摩擦による杭体照査</OUTLINE>\n\n", 0),
        0u);
    const std::string table =
        "</PRE></PROTECT>\n<PROTECT>\n<BR><INDENT NO=3>\n<TABLE ROW=4, COL=7>\n<COLWIDTH= 4, SCOL=0, ECOL=0>\n"
        "<COLWIDTH=10, SCOL=1, ECOL=1>\n<COLWIDTH= 8, SCOL=2, ECOL=2>\n<COLWIDTH=12, SCOL=3, ECOL=5>\n"
        "<COLWIDTH=15, SCOL=6, ECOL=6>\n<HEADER>\n<TL=9, SROW=0, SCOL=0, EROW=1, ECOL=0>\n";
    EXPECT_TRUE(Has(text, table));
    for (
        const char* line : {
            "<TD=No,     ROW=0, SCOL=0, ECOL=0, ALIGN=CENTER>\n<TD=方　向, ROW=0, SCOL=1, ECOL=1, ALIGN=CENTER>\n"
            "<TD=揚圧力, ROW=0, SCOL=2, ECOL=2, ALIGN=CENTER>\n<TD=P0,     ROW=0, SCOL=3, ECOL=3, ALIGN=CENTER>\n"
            "<TD=(kN),   ROW=1, SCOL=3, ECOL=3, ALIGN=CENTER>\n<TD=Pnf,    ROW=0, SCOL=4, ECOL=4, ALIGN=CENTER>\n",
            "</HEADER>\n<LOOP>\n<TL=11, SROW=2, SCOL=0, EROW=3, ECOL=6>\n",
            "<TD=1,   ROW=2, SCOL=0, ECOL=0, ALIGN=CENTER>\n<TD=橋軸方向,    ROW=2, SCOL=1, ECOL=1, ALIGN=CENTER>\n"
            "<TD=無,    ROW=2, SCOL=2, ECOL=2, ALIGN=CENTER>\n<TD=800.00, ROW=2, SCOL=3, ECOL=3, ALIGN=CENTER>\n"
            "<TD=300.00, ROW=2, SCOL=4, ECOL=4, ALIGN=CENTER>\n<TD=1500.00, ROW=2, SCOL=5, ECOL=5, ALIGN=CENTER>\n"
            "<TD=≦ 1500.00, ROW=2, SCOL=6, ECOL=6, ALIGN=CENTER>\n",
            "<TD=直角方向,    ROW=3, SCOL=1, ECOL=1, ALIGN=CENTER>\n<TD=有,    ROW=3, SCOL=2, ECOL=2, ALIGN=CENTER>\n",
            "<TD=＞  1500.00, ROW=3, SCOL=6, ECOL=6, ALIGN=CENTER>\n</LOOP>\n</TABLE>\n</PROTECT>\n",
        }) {
        EXPECT_TRUE(Has(text, line)) << line;
    }

    // The summary: its own heading level, no formula, and the retaining wall's directions.
    d->m_nStructure = 1;
    d->m_nWaterLevelType = 1;
    // Mode 1 is the summary. It has a level-3 heading, no formula, and the structure's direction
    // names 断面方向 and 延長方向 in place of the bridge directions.
    const std::string summary = Write([&](CReportFile* f) { dlg->WriteNegativeFrictionCheck(f, 1); });
    EXPECT_EQ(
        summary.rfind("<PROTECT><PRE>\n<OUTLINE,LEVEL=3>　  負の周面摩擦による杭体照査</OUTLINE>\n\n</PRE>\n"
                      "<INDENT NO=2>\n<TABLE ROW=4, COL=7>\n",
                      0),
        0u);
    EXPECT_TRUE(Has(summary, "<TD=浮　力, ROW=0, SCOL=2,"));
    EXPECT_TRUE(Has(summary, "<TD=断面方向,    ROW=2,"));
    EXPECT_TRUE(Has(summary, "<TD=延長方向,    ROW=3,"));
}

// No. 1 has cases but is not calculated, and No. 2 is calculated with no cases. Neither qualifies,
// so both modes write nothing.
TEST_F(Negative, NothingWithoutAComputedNo) {
    Block(0, 2, false);
    Block(1, 0, true);
    d->m_nPileKind = kPileSteelPipe;
    EXPECT_EQ(Write([&](CReportFile* f) { dlg->WriteNegativeFrictionCheck(f, 0); }), "");
    EXPECT_EQ(Write([&](CReportFile* f) { dlg->WriteNegativeFrictionCheck(f, 1); }), "");
}

// Under several pile kinds, a No. that was requested but not computed still gets its heading,
// formula and a header-only table. The table has 2 + case-count rows: ROW=2 for No. 1 and ROW=3
// for No. 2's single case.
TEST_F(Negative, ARequestedButUncomputedNoGetsItsBlock) {
    d.DifferentLengths();
    d->m_nPileKind = kPileSteelPipe;
    Block(0, 0, false);
    Block(1, 1, true);
    const std::string text = Write([&](CReportFile* f) { dlg->WriteNegativeFrictionCheck(f, 0); });
    EXPECT_TRUE(Has(text, "<OUTLINE,LEVEL=3>　  杭種番号1</OUTLINE>\n\n　　P = 1.2×"));
    EXPECT_TRUE(Has(text, "<TABLE ROW=2, COL=7>\n"));
    EXPECT_TRUE(Has(text, "</PROTECT>\n<PROTECT><PRE>\n\n<OUTLINE,LEVEL=3>　  杭種番号2</OUTLINE>\n\n"));
    EXPECT_TRUE(Has(text, "<TABLE ROW=3, COL=7>\n"));
}

} // namespace

namespace {

// Which chapters the summary and the details write after the tables of each pile kind.
TEST_F(Rings, WhereTheChaptersGo) {
    // One shown Mmax record for No. 0, plus rebar, ring and negative-friction data, so that every
    // chapter has something to write. The done flags and m_nNegFriction = 2 switch the dependent
    // chapters on.
    StressResult s;
    std::memset(&s, 0, sizeof s);
    s.item.SetSlot(368 / 8, 1.0);
    std::strcpy(s.szPosition, "Mmax");
    s.bShown = 1;
    dlg->m_aStressResults[0].Add(s);
    Bars(0, 22, 20, 150);
    Ring(0, 1);
    d->m_nAnteiDone = 1;
    d->m_nSijiDone = 1;
    d->m_nNegFriction = 2;
    d->m_aNfCheck[0] = 1;
    dlg->m_aNegFrictionResults[0].m_nCaseCount = 1;
    dlg->m_aNegFrictionResults[0].m_bCalculated = 1;
    auto summary = [&] { return Write([&](CReportFile* f) { dlg->WriteResultSummary(f, 5); }); };
    auto details = [&] {
        return Write([&](CReportFile* f) {
            dlg->WriteStressChapters(f);
            dlg->WriteClosingChapters(f, 0);
        });
    };
    // Returns the first piece not found at or after the previous hit, and an empty string when all
    // pieces appear in the given order.
    auto order = [](const std::string& text, std::initializer_list<const char*> pieces) {
        std::size_t at = 0;
        for (const char* p : pieces) {
            at = text.find(p, at);
            if (at == std::string::npos)
                return std::string(p);
        }
        return std::string();
    };
    EXPECT_EQ(order(summary(), {"部材半径", "最小最大鉄筋量</OUTLINE>", "負の周面摩擦による杭体照査",
                                "鉄筋かご補強リングの設計"}),
              "");
    EXPECT_EQ(order(details(), {"部材半径", "最小最大鉄筋量の照査", "負の周面摩擦による杭体照査",
                                "鉄筋かご補強リングの設計", "固定金具1個当りの計算"}),
              "");
    // With m_nNegFriction at 1 the negative-friction chapter is left out even though No. 0's block
    // is calculated.
    d->m_nNegFriction = 1;
    EXPECT_FALSE(Has(details(), "負の周面摩擦"));

    // A PHC pile: the cut-off chapter in the details only; no rings for other kinds.
    d->m_nPileKind = kPilePhc;
    // Cut-off option 2 with head fixity 2 lets the PHC cut-off chapter into the details. The
    // summary carries neither it nor the rings, which are written only for the cast-in-place kind
    // used above.
    d->m_aCutoff[0] = 2;
    d->m_nHeadFix = 2;
    EXPECT_FALSE(Has(summary(), "杭頭カットオフの照査"));
    EXPECT_FALSE(Has(summary(), "鉄筋かご"));
    EXPECT_TRUE(Has(details(), "<OUTLINE,LEVEL=2>　杭頭カットオフの照査</OUTLINE>"));

    // An SC pile with a PHC lower pile: its table in the details only.
    d->m_nPileKind = kPileSc;
    // A second shown record for No. 0, differing in slot 20, and with it the SC pile gets a PHC
    // table beside its SC one, in the details only.
    s.item.SetSlot(160 / 8, -999.0);
    dlg->m_aStressResults[0].Add(s);
    EXPECT_FALSE(Has(summary(), "<TD=PHC杭,"));
    EXPECT_TRUE(Has(details(), "<TD=PHC杭,"));
    EXPECT_TRUE(Has(details(), "<TD= SC杭,"));
}

} // namespace
