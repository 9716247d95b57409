// The stability report's driver (chapters per output mode, the output-items dialog, the top of
// the report) and its result summary (pages, head conditions, marks and verdicts, allowable
// values, user texts in cells), written into a real report file and read back.
#include "calc/stability/tests/antei_report_fixture.hpp"

#include <gtest/gtest.h>

#include <cstring>

using namespace zeko;
using namespace zeko::test;

namespace {

// Clears the whole title field first, then copies the CP932 bytes, at most one byte fewer than the
// field holds, so the field always ends in a zero byte.
void SetTitle(CDesignRecord* r, const char* utf8) {
    std::memset(r->m_szTitle, 0, sizeof r->m_szTitle);
    const std::string cp = ToCp932(utf8);
    std::memcpy(r->m_szTitle, cp.data(), std::min(cp.size(), sizeof r->m_szTitle - 1));
}

// Two cases on the same first three arguments; the third argument (9000.0) is the one the summary
// later shows as "V=".
struct TwoCaseDesign : AnteiDesign {
    TwoCaseDesign() {
        Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
        Case(2, 1, 9000.0, 600.0, 1800.0, 1, "常時");
    }
};

// The report's opening block when the design title is empty: no title line, only the level-1
// outline inside <PRE>, followed by a blank line.
const char* const kTop = "<PRE>\n<OUTLINE,LEVEL=1>ゼコＳ</OUTLINE>\n\n</PRE>\n";
const char* const kConditionsHeading = "<OUTLINE,LEVEL=2>　設計条件</OUTLINE>";
const char* const kSummaryHeading = "<OUTLINE,LEVEL=2>　計算結果一覧表</OUTLINE>";
// Plain text rather than an outline tag: this heading belongs to the details chapter.
const char* const kDetailsHeading = "　　杭反力及び変位の計算";

// Modes 1 to 3 add chapters in turn below the top block; modes 4 to 6 each write one chapter
// without the top block. Each row lists the chapters its mode must write.
TEST(AnteiReportDriver, EachModeWritesItsChaptersInOrder) {
    struct Row {
        int mode;
        bool top, conditions, summary, details;
    };
    const Row rows[] = {
        {1, true, true, false, false},  {2, true, true, true, false},   {3, true, true, true, true},
        {4, false, true, false, false}, {5, false, false, true, false}, {6, false, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        HeadlessSession ui;
        TwoCaseDesign d;
        auto a = RunAntei(d.get());
        ASSERT_NE(a, nullptr);
        // The output-items dialog opens only when the details are written, so a click is queued
        // only then. With an answer of 0, a dialog that does open has no step to consume, and it
        // surfaces in Problems().
        const bool dialog = row.details;
        const ReportedRun out = RunReport(*a, ui, row.mode, dialog ? IDOK : 0);
        EXPECT_EQ(out.result, 0);
        EXPECT_TRUE(ui.services.Problems().empty()) << "a dialog nobody expected";
        EXPECT_FALSE(ui.services.StepsLeft()) << "the output-items dialog did not open";
        // TwoCaseDesign sets no title, so a report that has the top block opens with exactly kTop.
        EXPECT_EQ(out.text.rfind(kTop, 0) == 0, row.top) << "an empty title writes no title line";
        const auto conditions = out.text.find(kConditionsHeading);
        const auto summary = out.text.find(kSummaryHeading);
        const auto details = out.text.find(kDetailsHeading);
        EXPECT_EQ(conditions != std::string::npos, row.conditions);
        if (row.conditions && row.summary) {
            EXPECT_LT(conditions, summary);
        }
        EXPECT_EQ(summary != std::string::npos, row.summary);
        EXPECT_EQ(details != std::string::npos, row.details);
        if (row.summary && row.details) {
            EXPECT_LT(summary, details);
        }
        // Without the top block, the conditions chapter's own <PRE> block is the first thing
        // written after the preamble.
        if (!row.top && row.conditions) {
            EXPECT_EQ(out.text.rfind("<PRE>\n<OUTLINE,LEVEL=2>", 0), 0u) << "no title block";
        }
    }
}

// In mode 3, cancelling comes after the top block and summary are written. They stay in the file,
// the details are left out, and Run returns -1.
TEST(AnteiReportDriver, CancellingTheOutputItemsKeepsWhatWasWrittenAndReturnsMinusOne) {
    HeadlessSession ui;
    TwoCaseDesign d;
    auto a = RunAntei(d.get());
    ASSERT_NE(a, nullptr);
    ReportedRun out = RunReport(*a, ui, 3, IDCANCEL);
    EXPECT_EQ(out.result, -1);
    EXPECT_EQ(out.text.rfind(kTop, 0), 0u);
    EXPECT_NE(out.text.find(kSummaryHeading), std::string::npos);
    EXPECT_EQ(out.text.find(kDetailsHeading), std::string::npos);

    // Mode 6 writes only the details, so cancelling leaves nothing behind the preamble.
    out = RunReport(*a, ui, 6, IDCANCEL);
    EXPECT_EQ(out.result, -1);
    EXPECT_EQ(out.text, "") << "only the preamble";

    // No report bound: nothing is asked and the action succeeds.
    d->m_nReportMode = 3;
    // Here Run is called outside RunReport, with no ReportBinding in scope.
    EXPECT_EQ(a->Run(3, nullptr, d.get(), 0), 0);
    EXPECT_TRUE(ui.services.Problems().empty());
}

// `look` records the check boxes as the dialog opens, which shows what the calculation will offer
// next. The first round cancels, the second confirms both items off, and the third checks that the
// confirmed values are the ones now shown.
TEST(AnteiReportDriver, ConfirmedOutputItemsAreKeptForTheNextReportCancelledOnesAreNot) {
    HeadlessSession ui;
    TwoCaseDesign d;
    auto a = RunAntei(d.get());
    ASSERT_NE(a, nullptr);
    int shownResults = -1, shownForces = -1;
    auto look = [&] {
        shownResults = ui.driver.Item(IDC_OUTPUT_RESULTS_ON).GetCheck();
        shownForces = ui.driver.Item(IDC_OUTPUT_FORCES_ON).GetCheck();
    };

    // Changed and cancelled: the calculation keeps 出力する for both.
    ui.services.Then([&] {
        look();
        ui.driver.Click(IDC_OUTPUT_RESULTS_OFF);
        ui.driver.Click(IDC_OUTPUT_FORCES_OFF);
        ui.driver.Click(IDCANCEL);
    });
    // The answer here is 0 because the dialog's steps were already queued by Then above.
    RunReport(*a, ui, 6, 0);
    EXPECT_EQ(shownResults, 1);
    EXPECT_EQ(shownForces, 1);
    EXPECT_EQ(a->m_bOutResults, 1);
    EXPECT_EQ(a->m_bOutGroundForces, 1);

    ui.services.Then([&] {
        ui.driver.Click(IDC_OUTPUT_RESULTS_OFF);
        ui.driver.Click(IDC_OUTPUT_FORCES_OFF);
        ui.driver.Click(IDOK);
    });
    // Confirming with IDOK stores both items off in m_bOutResults and m_bOutGroundForces.
    ReportedRun out = RunReport(*a, ui, 6, 0);
    EXPECT_EQ(out.result, 0);
    EXPECT_EQ(a->m_bOutResults, 0);
    EXPECT_EQ(a->m_bOutGroundForces, 0);
    EXPECT_EQ(out.text, "") << "a single-length design with both items off has no details";

    ui.services.Then([&] {
        look();
        ui.driver.Click(IDCANCEL);
    });
    RunReport(*a, ui, 6, 0);
    EXPECT_EQ(shownResults, 0);
    EXPECT_EQ(shownForces, 0);
}

// The '<' and '>' in the title are written as full-width ＜＞, so the reader finds no tag. The comma
// stays ASCII, and the title line comes before the level-1 outline.
TEST(AnteiReportDriver, TheTitleIsWrittenAsTextThatOpensNoTag) {
    HeadlessSession ui;
    TwoCaseDesign d;
    SetTitle(d.get(), "橋脚<P1>,A");
    auto a = RunAntei(d.get());
    ASSERT_NE(a, nullptr);
    const ReportedRun out = RunReport(*a, ui, 2, 0);
    EXPECT_EQ(out.text.rfind("<PRE>\n橋脚＜P1＞,A\n\n<OUTLINE,LEVEL=1>ゼコＳ</OUTLINE>\n\n</PRE>\n", 0), 0u);
    const markup::Document doc = markup::ReadMarkup(out.bytes);
    EXPECT_TRUE(doc.unknownTags.empty());
}

// ---- Summary

std::string Summary(CAntei& a) {
    // Writes only the result summary into its own report file and returns the text after the
    // preamble.
    return Written([&](CReportFile* f) { a.WriteResultSummary(f, 3); });
}

// Each case takes five table rows below three heading rows. One case gives 3+5=8 rows, 13 cases
// give 3+65=68, and 14 cases spill one case onto a second page of 8 rows.
TEST(AnteiReportSummary, ThirteenCasesAPageEachPageEndingInAPageBreakWithoutLineEnd) {
    struct Row {
        int cases;
        std::vector<int> tableRows;
    };
    const Row rows[] = {{1, {8}}, {13, {68}}, {14, {68, 8}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cases);
        HeadlessSession ui;
        AnteiDesign d;
        for (int i = 0; i < row.cases; ++i)
            d.Case(1, 1, 9000.0 + 100.0 * i, 900.0, 2700.0, 1, "常時");
        auto a = RunAntei(d.get());
        ASSERT_NE(a, nullptr);
        const std::string text = Summary(*a);
        const auto tables = TablesOf(ToCp932(text));
        ASSERT_EQ(tables.size(), row.tableRows.size());
        for (std::size_t p = 0; p < tables.size(); ++p) {
            EXPECT_EQ(tables[p].rows, row.tableRows[p]);
            // The first case of each page in its first row.
            const int c = static_cast<int>(p) * 13;
            EXPECT_EQ(CellAt(tables[p], 3, 4), Format("V=%9.2f", 9000.0 + 100.0 * c));
        }
        // Every table is followed by a page break, and the text ends on "<RP>" with no line end
        // after it.
        EXPECT_EQ(Count(text, "</TABLE>\n<RP>"), static_cast<int>(row.tableRows.size()));
        EXPECT_EQ(text.substr(text.size() - 4), "<RP>");
        if (row.tableRows.size() == 2) {
            // A following page begins right after the break with its indent tag.
            EXPECT_NE(text.find("</TABLE>\n<RP><INDENT NO=2>\n"), std::string::npos);
        }
        EXPECT_EQ(Count(text, "・杭頭"), 0) << "one head condition: no subtitle";
    }
}

// With m_nHeadFix 3, the summary writes a fixed-head table first and then a hinged-head table.
// They take m_dDisp and m_dGroundDisp, then m_dDispH and m_dGroundDispH. Both fields read the same
// before and after the write.
TEST(AnteiReportSummary, FixedAndHingedHeadsGetATableEachAndTheFieldsComeBack) {
    HeadlessSession ui;
    TwoCaseDesign d;
    d->m_nHeadFix = 3;
    auto a = RunAntei(d.get());
    ASSERT_NE(a, nullptr);
    a->m_nHeadCase = 1; // as the result dialog may leave it
    const std::string text = Summary(*a);
    // The unary plus promotes the field to int before the comparison.
    EXPECT_EQ(+d->m_nHeadFix, 3);
    EXPECT_EQ(a->m_nHeadCase, 1);
    const auto fixed = text.find("    ・杭頭固定\n");
    const auto hinged = text.find("    ・杭頭ヒンジ\n");
    ASSERT_NE(fixed, std::string::npos);
    ASSERT_NE(hinged, std::string::npos);
    EXPECT_LT(fixed, hinged);
    const auto tables = TablesOf(ToCp932(text));
    ASSERT_EQ(tables.size(), 2u);
    const CKuiCalc& e = a->m_KuiCalc;
    EXPECT_EQ(CellAt(tables[0], 3, 5), Format("杭頭%7.2f", e.m_dDisp[0][0]));
    EXPECT_EQ(CellAt(tables[1], 3, 5), Format("杭頭%7.2f", e.m_dDispH[0][0]));
    EXPECT_EQ(CellAt(tables[0], 4, 5), Format("地表%7.2f", e.m_dGroundDisp[0]));
    EXPECT_EQ(CellAt(tables[1], 4, 5), Format("地表%7.2f", e.m_dGroundDispH[0]));
    // The heads must differ, or the two tables could not show which arrays they came from.
    EXPECT_NE(e.m_dDisp[0][0], e.m_dDispH[0][0]);
}

// Row 3 is case 0's first row. The rows below it, 4 to 7, hold the displacement mark, the min
// reaction, push-in, pull-out and the verdicts. Each row of the table states the cells expected in
// them.
TEST(AnteiReportSummary, MarksVerdictsAndAllowableValues) {
    struct Row {
        const char* why;
        double groundDisp; // of case 0 (allowable 15 mm)
        double pn[3];      // axial forces of the three rows
        double caisson;    // caisson limit of direction 1, 常時 (0: no caisson)
        const char* dispMark;
        const char* dispVerdict;
        const char* pmin;    // cell (4, 6)
        const char* pullRow; // cell (6, 6)
        const char* push;    // cell (5, 6)
        const char* verdict; // cell (7, 6)
    };
    const Row rows[] = {
        {"displacement equal to its allowable",
         15.0,
         {100, 200, 300},
         0,
         "≦",
         "OK",
         "min   100.0",
         "＞   -500.0",
         "≦   2000.0",
         "OK"},
        {"displacement just above, negative",
         -15.01,
         {100, 200, 300},
         0,
         "＞",
         "OUT",
         "min   100.0",
         "＞   -500.0",
         "≦   2000.0",
         "OK"},
        {"smallest reaction exactly 0: push-in alone decides",
         1.0,
         {0, 200, 2100},
         0,
         "≦",
         "OK",
         "min    ---",
         "-----",
         "＞   2000.0",
         "OUT"},
        {"pull-out exceeded",
         1.0,
         {-600, 200, 300},
         0,
         "≦",
         "OK",
         "min  -600.0",
         "≦   -500.0",
         "≦   2000.0",
         "OUT"},
        {"caisson limit below the pile's value is printed",
         1.0,
         {100, 200, 1900},
         1800.0,
         "≦",
         "OK",
         "min   100.0",
         "＞   -500.0",
         "＞   1800.0",
         "OUT"},
        {"caisson limit above the pile's value is not",
         1.0,
         {100, 200, 1900},
         2200.0,
         "≦",
         "OK",
         "min   100.0",
         "＞   -500.0",
         "≦   2000.0",
         "OK"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        HeadlessSession ui;
        TwoCaseDesign d;
        auto a = RunAntei(d.get());
        ASSERT_NE(a, nullptr);
        // These values are set after RunAntei, so the summary prints them as given rather than
        // recomputing them. A ground displacement of -15.01 is judged by its size against 15 and
        // prints ＞ and OUT.
        a->m_KuiCalc.m_dGroundDisp[0] = row.groundDisp;
        for (int i = 0; i < 3; ++i)
            d->m_aReactionTable[0][i].d[0] = row.pn[i];
        if (row.caisson > 0.0) {
            d->m_nGroupEffect = 1;
            d->m_nCaissonMode = 1;
            d->m_adCaissonPushIn[0][0] = row.caisson;
            // The other direction's limit, lower still, must not reach case 0.
            d->m_adCaissonPushIn[1][0] = 100.0;
            d->m_dPushIn = 100.0;
        }
        const auto tables = TablesOf(ToCp932(Summary(*a)));
        ASSERT_EQ(tables.size(), 1u);
        const markup::Table& t = tables[0];
        // The displacement cell shows the mark, then the allowable of 15.00.
        EXPECT_EQ(CellAt(t, 5, 5), Format("%s   %6.2f", row.dispMark, 15.0));
        EXPECT_EQ(Trim(CellAt(t, 7, 5)), row.dispVerdict);
        EXPECT_EQ(Trim(CellAt(t, 4, 6)), row.pmin);
        EXPECT_EQ(Trim(CellAt(t, 6, 6)), row.pullRow);
        EXPECT_EQ(Trim(CellAt(t, 5, 6)), row.push);
        EXPECT_EQ(CellAt(t, 7, 6), row.verdict);
    }
}

// A comma is turned full-width inside the cell (L1，常時＜) but stays ASCII in the outline, while '<'
// becomes ＜ in both. The table must keep exactly eight columns, with none past column 7.
TEST(AnteiReportSummary, ACaseNamedWithCommaAndBracketKeepsEveryCellInPlace) {
    HeadlessSession ui;
    AnteiDesign d;
    SetTitle(d.get(), "A,<B>");
    d.Case(1, 9, 9000.0, 900.0, 2700.0, 1, "L1,常時<");
    auto a = RunAntei(d.get());
    ASSERT_NE(a, nullptr);
    const ReportedRun out = RunReport(*a, ui, 3, IDOK);
    EXPECT_NE(out.text.find("<OUTLINE,LEVEL=3>　　橋軸方向  浮力  無視 L1,常時＜</OUTLINE>"),
              std::string::npos);
    auto tables = TablesAfter(out.bytes, kSummaryHeading);
    ASSERT_GE(tables.size(), 1u);
    // Only the summary's first table is checked; any later tables belong to other chapters.
    tables.resize(1);
    const markup::Table& t = tables[0];
    EXPECT_EQ(t.cols, 8);
    EXPECT_EQ(CellAt(t, 3, 0), "橋軸方向");
    EXPECT_EQ(Trim(CellAt(t, 3, 1)), "L1，常時＜");
    EXPECT_EQ(Trim(CellAt(t, 3, 2)), "無視");
    EXPECT_EQ(Trim(CellAt(t, 3, 3)), "----");
    EXPECT_EQ(Trim(CellAt(t, 3, 4)), Format("V=%9.2f", 9000.0));
    for (int col = 5; col < 8; ++col)
        EXPECT_NE(CellAt(t, 3, col), "<none>") << col;
    for (const markup::Cell& c : t.cells)
        EXPECT_LT(c.scol, 8);
}

// The count is clipped at 50 cases. Both 120 and 50 give three full pages of 13 cases and an
// 11-case page of 3+55=58 rows, and a negative count gives no table at all.
TEST(AnteiReportSummary, ACaseCountBeyondTheResultTablesIsClipped) {
    struct Row {
        int count;
        std::vector<int> tableRows;
    };
    const Row rows[] = {{120, {68, 68, 68, 58}}, {50, {68, 68, 68, 58}}, {-3, {}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.count);
        HeadlessSession ui;
        TwoCaseDesign d;
        auto a = RunAntei(d.get());
        ASSERT_NE(a, nullptr);
        // The cast matches the record field's 16-bit type.
        d->m_nCalcCases = static_cast<int16_t>(row.count); // as only a damaged record holds it
        const auto tables = TablesOf(ToCp932(Summary(*a)));
        ASSERT_EQ(tables.size(), row.tableRows.size());
        for (std::size_t p = 0; p < tables.size(); ++p)
            EXPECT_EQ(tables[p].rows, row.tableRows[p]);
        // Even with the count out of range, the details write successfully and hold at most 50
        // case blocks.
        const std::string details = Written([&](CReportFile* f) { EXPECT_TRUE(a->WriteResultDetails(f)); });
        EXPECT_LE(Count(details, "<OUTLINE,LEVEL=3>"), 50);
    }
}

// With differing lengths, the head cell shows m_dMaxPileDisp instead of the displacement from
// m_dDisp. Groups 1 to 29 get a push-in limit of 1500, and that value shows up as the case's
// m_dPushAllow.
TEST(AnteiReportSummary, DifferentLengthsTakeThePileHeadDisplacementAndAllowablesOfTheGoverningPile) {
    HeadlessSession ui;
    AnteiDesign d;
    d.DifferentLengths();
    for (int g = 1; g < 30; ++g)
        d->m_adGroupPushIn[g] = 1500.0; // below No. 1's, so the governing pile's value shows
    d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
    auto a = RunAntei(d.get());
    ASSERT_NE(a, nullptr) << ui.services.LastMessage();
    CKuiCalc& e = a->m_KuiCalc;
    e.m_dMaxPileDisp[0] = 12.34; // the largest pile-head displacement, not the centroid's
    const auto tables = TablesOf(ToCp932(Summary(*a)));
    ASSERT_EQ(tables.size(), 1u);
    // With %7.2f, 12.34 is padded to seven characters behind "杭頭".
    EXPECT_EQ(CellAt(tables[0], 3, 5), "杭頭  12.34");
    EXPECT_EQ(e.m_dPushAllow[0], 1500.0);
    EXPECT_EQ(Trim(CellAt(tables[0], 5, 6)), Format("≦  %7.1f", e.m_dPushAllow[0]));
}

} // namespace
