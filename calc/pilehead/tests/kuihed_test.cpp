// The pile-head calculation object: the allowables of the footing concrete, the template by
// the design, the preparation from the stability results, the step machine and the take-over
// of stored results.
#include "calc/pilehead/kuihed_chosyo.hpp"
#include "calc/pilehead/kuihed_wnd.hpp"
#include "calc/pilehead/tests/kuihed_fixture.hpp"

#include "report/report_file.hpp"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

using namespace zeko;
using namespace zeko::test;

namespace {

TEST(KuiHedInit, AllowablesOfTheFootingConcrete) {
    struct Row {
        const char* what;
        int cls, connection;
        double D, h;
        double comp, shear, bond, bearingH, bearingV;
    };
    const Row rows[] = {
        // class 2: σck 24; D 0.3 m, h 10 cm: Ac/Ab = (500/300)² and 0.25 + 0.05·2.78 = 0.3889.
        {"class 2, method B", 2, 2, 0.3, 10, 8.0, 0.90, 1.6, 7.2, 24.0 * (0.25 + 0.05 * 25.0 / 9.0)},
        // class 1: bond 1.4, not 1.5; D 1.0 m, h 100 cm: Ac/Ab = 9 and the cap 0.5.
        {"class 1, method B", 1, 2, 1.0, 100, 7.0, 0.85, 1.4, 6.3, 10.5},
        {"class 4, method B", 4, 2, 1.0, 100, 10.0, 1.0, 1.8, 9.0, 15.0},
        // Method A keeps the entered bond value.
        {"class 2, method A", 2, 1, 1.0, 100, 8.0, 0.90, 99.0, 7.2, 12.0},
        // Class 5: the entered values stand.
        {"other concrete", 5, 2, 1.0, 100, 99.0, 99.0, 99.0, 99.0, 99.0},
        // No head-to-top distance: no vertical-bearing allowable rather than the cap.
        {"h not entered", 2, 2, 1.0, kNotEntered, 8.0, 0.90, 1.6, 7.2, kNotEntered},
    };
    for (const Row& row : rows) {
        HeadDesign d;
        d->m_nConcreteClass = static_cast<int16_t>(row.cls);
        d->m_nConnection = static_cast<int16_t>(row.connection);
        d->m_dDiameter = row.D;
        d->m_dKindHeadToTop[0] = row.h;
        d->m_dAllowCompression = d->m_dHeadConcShear = d->m_dAllowBondB = 99.0;
        d->m_dAllowBearingH = d->m_dAllowBearingV = 99.0;
        OpenHead o(d.r, false);
        EXPECT_NEAR(d->m_dAllowCompression, row.comp, 1e-12) << row.what;
        EXPECT_NEAR(d->m_dHeadConcShear, row.shear, 1e-12) << row.what;
        EXPECT_NEAR(d->m_dAllowBondB, row.bond, 1e-12) << row.what;
        EXPECT_NEAR(d->m_dAllowBearingH, row.bearingH, 1e-12) << row.what;
        EXPECT_NEAR(d->m_dAllowBearingV, row.bearingV, 1e-12) << row.what;
    }
    // ... and the vertical bearing is then judged NG with an empty allowable.
    HeadDesign d;
    d->m_dKindHeadToTop[0] = kNotEntered;
    OpenHead o(d.r);
    o.ui.driver.Click(IDC_KUIHED_AUTO1);
    ASSERT_EQ(o->m_nCheckRows[0], 3);
    EXPECT_EQ(o->m_dCheckValue2[0][0], kNotEntered);
    EXPECT_EQ(o.Cell(2904, 1, 7), "");
    EXPECT_EQ(o.Grid(2904).GetCell(CellProperty::ForeColor, 1, 6), 0x0000FFu);
}

TEST(KuiHedInit, TemplateByCasesAndStabilityResults) {
    struct Row {
        const char* what;
        bool results;
        bool cases;
        UINT id;
    };
    const Row rows[] = {
        {"cases and results", true, true, IDD_KUIHED},
        {"no stability results", false, true, IDD_KUIHED_MANUAL},
        {"no load cases", true, false, IDD_KUIHED_MANUAL},
    };
    for (const Row& row : rows) {
        HeadDesign d;
        if (!row.results)
            d->m_nAnteiDone = 0;
        if (!row.cases)
            d->m_nCases = 0;
        OpenHead o(d.r);
        EXPECT_EQ(o->GetTemplate()->id, row.id) << row.what;
        EXPECT_EQ(o->GetDlgItem(IDC_KUIHED_CASE_GRID) != nullptr, row.id == IDD_KUIHED) << row.what;
        EXPECT_EQ(o->GetDlgItem(IDC_KUIHED_MANUAL_GRID) != nullptr, row.id == IDD_KUIHED_MANUAL) << row.what;
    }
}

TEST(KuiHedInit, CopiesTheHeadForcesOfEveryDesignCaseAndTheirExtremes) {
    HeadDesign d;
    OpenHead o(d.r);
    for (int k = 0; k < 3; ++k) {
        const int rc = d->m_nCaseList[k];
        for (int j = 0; j < 3; ++j) {
            const double N = d->m_aReactionTable[rc][j].d[0];
            EXPECT_EQ(o->m_CaseHeadForces[k][j].d[0], N);
        }
        // The case grid shows the engine's extremes of the case.
        double maxN = -1e9;
        for (int j = 0; j < 3; ++j) {
            const double N = d->m_aReactionTable[rc][j].d[0];
            maxN = std::max(maxN, N);
        }
        EXPECT_EQ(o.Cell(IDC_KUIHED_CASE_GRID, k + 2, 7), Format("%6.2f", maxN)) << k;
    }
    // The stability calculation ordered the cases by direction.
    EXPECT_EQ(o.Cell(IDC_KUIHED_CASE_GRID, 3, 2), "橋軸");
    EXPECT_EQ(o.Cell(IDC_KUIHED_CASE_GRID, 4, 2), "直角");
    EXPECT_EQ(o.Cell(IDC_KUIHED_CASE_GRID, 4, 3), "レベル1地震");
    EXPECT_EQ(o.Cell(IDC_KUIHED_CASE_GRID, 3, 3), "温度+風");
    EXPECT_EQ(o.Cell(IDC_KUIHED_CASE_GRID, 4, 4), "有り");
    EXPECT_EQ(o.Grid(IDC_KUIHED_CASE_GRID).GetCell(CellProperty::BackColor, 5, 2), 0xC0C0C0);
    // Init selects the first case: its three piles are listed.
    EXPECT_EQ(o->m_nPileForceCount, 3);
    EXPECT_EQ(o.Cell(IDC_KUIHED_PILE_GRID, 4, 0), " 3");
    EXPECT_EQ(o.Grid(IDC_KUIHED_PILE_GRID).GetCell(CellProperty::BackColor, 5, 4), 0xC0C0C0);
    EXPECT_EQ(o->m_nStep, 0);
    EXPECT_TRUE(o->GetDlgItem(IDC_KUIHED_RESULT_GRID0)->IsShown());
}

TEST(KuiHedInit, MissingSpringsRefuseThePreparation) {
    HeadDesign d;
    HeadlessSession ui;
    auto k = std::make_unique<CKuiHed>(d.r);
    k->m_calc.m_nStatus = 1;
    EXPECT_EQ(k->Init(1, nullptr, d.r), -1);
    EXPECT_EQ(ui.services.Beeps(), 1);
    EXPECT_EQ(ui.services.GetStatusText(), "軸直角バネ定数が作成できません");
}

TEST(KuiHedSteps, MovesBetweenTheChecks) {
    {
        // Hinged head with method B: the move beyond check 3 is refused with its message.
        HeadDesign d(2, false, 2);
        OpenHead o(d.r);
        o->NextStep();
        o->NextStep();
        EXPECT_EQ(o->m_nStep, 2);
        o->NextStep();
        EXPECT_EQ(o->m_nStep, 3);
        o->NextStep();
        EXPECT_EQ(o->m_nStep, 3);
        EXPECT_EQ(o.ui.services.LastMessage(), "ヒンジ結合の場合、仮想鉄筋ｺﾝｸﾘｰﾄ断面の照査は行いません");
    }
    {
        // Method A: check 4 is reached, and a further move only beeps.
        HeadDesign d(2, false, 1);
        OpenHead o(d.r);
        for (int i = 0; i < 4; ++i)
            o->NextStep();
        EXPECT_EQ(o->m_nStep, 4);
        EXPECT_TRUE(o->GetDlgItem(2908)->IsShown());
        EXPECT_EQ(o->GetDlgItemText(IDC_KUIHED_AUTO1), "Nmin");
        const int beeps = o.ui.services.Beeps();
        o->NextStep();
        EXPECT_EQ(o->m_nStep, 4);
        EXPECT_EQ(o.ui.services.Beeps(), beeps + 1);
        for (int i = 0; i < 6; ++i)
            o->PrevStep();
        EXPECT_EQ(o->m_nStep, 0);
    }
    {
        // Hinged, method B, no footing checks: the dialog starts on check 3 and stays there.
        HeadDesign d(2, false, 2);
        d->m_bFootingChecks = 0;
        OpenHead o(d.r);
        EXPECT_EQ(o->m_nStep, 3);
        EXPECT_EQ(o.ui.services.LastMessage(), "ヒンジ結合の場合、仮想鉄筋ｺﾝｸﾘｰﾄ断面の照査は行いません");
    }
    {
        // So does it with manual loads: it never opens on the check it does not make.
        HeadDesign d(2, false, 2);
        d->m_bFootingChecks = 0;
        d->m_nAnteiDone = 0;
        OpenHead o(d.r);
        EXPECT_EQ(o->m_nStep, 3);
        EXPECT_EQ(o->GetDlgItemText(IDC_KUIHED_RESULT_CAPTION),
                  "《底版コンクリートの水平方向押抜きせん断応力度》");
        EXPECT_FALSE(o->GetDlgItem(IDC_KUIHED_BAR1_DIA)->IsShown());
        o->PrevStep();
        EXPECT_EQ(o->m_nStep, 3);
    }
    {
        // Without the footing checks the dialog works on checks 3 and 4 only.
        HeadDesign d(1, false, 2);
        d->m_bFootingChecks = 0;
        OpenHead o(d.r);
        EXPECT_EQ(o->m_nStep, 4);
        EXPECT_EQ(o->GetDlgItemText(IDC_KUIHED_AUTO4), "全破棄");
        EXPECT_TRUE(o->GetDlgItem(IDC_KUIHED_BAR1_DIA)->IsShown());
        o->PrevStep();
        o->PrevStep();
        EXPECT_EQ(o->m_nStep, 3);
        EXPECT_FALSE(o->GetDlgItem(IDC_KUIHED_BAR1_DIA)->IsShown());
    }
}

// The text of KUIHED.PRN of an open dialog (conditions, summary and details), in UTF-8.
std::string ReportOfSession(CKuiHed& k, CDesignRecord* r) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zeko_kuihed_steps_" + std::to_string(::getpid()) + ".PRN");
    {
        CReportFile f(path.string(), 0);
        ReportBinding bound(*r, f);
        r->m_nReportMode = 3;
        k.Init(3, nullptr, r);
    }
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(path);
    return ToUtf8(bytes);
}

// The dialog opens on the check it works on and shows that check: caption, result grid and
// buttons, and the first button fills the grid that is shown. A taken-over session ends on the
// check it shows, whatever checks ran again on the way.
TEST(KuiHedSteps, EveryStartShowsItsCheck) {
    struct Start {
        int headFix, connection, footing;
        int step;
        const char* caption;
        const char* button;
        bool takeOver = false;
    };
    const char* const kHorizontalPunching = "《底版コンクリートの水平方向押抜きせん断応力度》";
    const Start starts[] = {
        {1, 1, 1, 0, "《底版コンクリートの鉛直支圧応力度》", "max"},
        {1, 2, 1, 0, "《底版コンクリートの鉛直支圧応力度》", "max"},
        {2, 1, 1, 0, "《底版コンクリートの鉛直支圧応力度》", "max"},
        {2, 2, 1, 0, "《底版コンクリートの鉛直支圧応力度》", "max"},
        {1, 1, 0, 4, "《引き抜き力に対する照査》", "Nmin"},
        {1, 2, 0, 4, "《仮想鉄筋コンクリート断面の応力度》", "Nmax"},
        {2, 1, 0, 4, "《引き抜き力に対する照査》", "Nmin"},
        {2, 2, 0, 3, kHorizontalPunching, "max"},
        {2, 2, 0, 3, kHorizontalPunching, "max", true},
    };
    for (const Start& st : starts) {
        SCOPED_TRACE(Format("fixity %d, method %d, footing checks %d%s", st.headFix, st.connection,
                            st.footing, st.takeOver ? ", taken over" : ""));
        HeadDesign d(st.headFix, false, st.connection);
        d->m_bFootingChecks = static_cast<int16_t>(st.footing);
        if (st.takeOver) {
            // A session stored by a dialog that worked on check 4 under check 3's screen: its
            // "max" and 保存 left rows of a check a hinged head never has.
            OpenHead before(d.r);
            before->m_nStep = 4;
            before.ui.driver.Click(IDC_KUIHED_AUTO1);
            before->OnSaveSelection();
            ASSERT_EQ(before->m_nSavedCount[4], 3);
            StoreKuiHedResults(*before, d->m_KuiHedResults);
        }
        OpenHead o(d.r, true, st.takeOver ? IDYES : 0);
        ASSERT_EQ(o->Restored(), st.takeOver);
        ASSERT_EQ(o->m_nStep, st.step);
        EXPECT_EQ(o->GetDlgItemText(IDC_KUIHED_RESULT_CAPTION), st.caption);
        EXPECT_EQ(o->GetDlgItemText(IDC_KUIHED_AUTO1), st.button);
        const bool virtualGrid = st.step == 4 && st.connection == 2;
        const int shown = st.step == 4 ? (virtualGrid ? 2909 : 2908) : 2904 + st.step;
        for (int id = 2904; id <= 2909; ++id)
            EXPECT_EQ(o->GetDlgItem(id)->IsShown(), id == shown) << id;
        EXPECT_EQ(o->GetDlgItem(IDC_KUIHED_BAR1_DIA)->IsShown(), virtualGrid);
        // The bar note is blue on check 4 only, however the check was reached.
        const CWnd* note = o->GetDlgItem(IDC_KUIHED_BAR_NOTE);
        EXPECT_EQ(note->HasTextColor() && note->GetTextColor() == 0xFF0000, st.step == 4);
        if (st.step == 3) {
            o.ui.driver.Click(IDC_KUIHED_AUTO1);
            EXPECT_EQ(o->m_nCheckRows[3], 3);
            EXPECT_NE(o.Cell(2907, 1, 5), "");
            // Back and forward again: the move beyond check 3 stays refused.
            o->PrevStep();
            EXPECT_EQ(o->m_nStep, 3);
        }
        if (st.takeOver) {
            // 保存 keeps check 3's rows; the report prints them, and never a check of the
            // virtual section for the hinged head, though the stored block holds rows of it.
            o->OnSaveSelection();
            EXPECT_EQ(o->m_nSavedCount[3], 3);
            EXPECT_EQ(o->m_nSavedCount[4], 3);
            const std::string report = ReportOfSession(*o, d.r);
            EXPECT_NE(report.find("水平方向押抜きせん断応力度"), std::string::npos);
            EXPECT_EQ(report.find("仮想鉄筋コンクリートの断面の応力度"), std::string::npos);
            // Nor does the design documentation.
            EXPECT_EQ(KuiHedResultsViewOf(*o).rows[4], 0);
        }
    }
    // Reached later, check 4 colours the note too.
    HeadDesign d(1, false, 2);
    OpenHead o(d.r);
    for (int i = 0; i < 4; ++i)
        o->NextStep();
    ASSERT_EQ(o->m_nStep, 4);
    EXPECT_EQ(o->GetDlgItem(IDC_KUIHED_BAR_NOTE)->GetTextColor(), 0xFF0000u);
    EXPECT_TRUE(o->GetDlgItem(IDC_KUIHED_BAR_NOTE)->HasTextColor());
    o->PrevStep();
    EXPECT_FALSE(o->GetDlgItem(IDC_KUIHED_BAR_NOTE)->HasTextColor());
}

// A stored block as a result frame leaves it: one saved row of check 0, state 7 without factor.
void StoreResults(CDesignRecord* r) {
    KuiHedResults& s = r->m_KuiHedResults;
    std::memset(&s, 0, sizeof s);
    s.m_bPresent = 1;
    s.m_nCheckRows[0] = 1;
    s.m_nRowLoadState[0][0] = 7;
    s.m_dRowFactor[0][0] = 0.0;
    s.m_nPileMark[0][0][1] = 2;
    for (int c = 0; c < 5; ++c)
        for (int k = 0; k < 50; ++k)
            for (int i = 0; i < 50; ++i)
                s.m_nSavedPile[c][k][i] = -1;
    s.m_dIncreaseFactor[0] = 1.0;
    s.m_nKindInUse[0] = 1;
}

TEST(KuiHedTakeOver, StoredResultsComeBackMendedOrNotAtAll) {
    struct Row {
        const char* what;
        void (*damage)(KuiHedResults&);
        int answer;
        bool takenOver;
    };
    const Row rows[] = {
        {"a sound block", [](KuiHedResults&) {}, IDYES, true},
        {"answered No", [](KuiHedResults&) {}, IDNO, false},
        {"rows beyond 50", [](KuiHedResults& s) { s.m_nCheckRows[2] = 51; }, IDYES, false},
        {"a saved count below 0", [](KuiHedResults& s) { s.m_nSavedCount[1] = -1; }, IDYES, false},
        {"positions beyond 900", [](KuiHedResults& s) { s.m_nPosCount = 901; }, IDYES, false},
        {"a kind beyond 29", [](KuiHedResults& s) { s.m_nKind = 30; }, IDYES, false},
        {"a pile index beyond 49", [](KuiHedResults& s) { s.m_nRowPileJ[0][0] = 50; }, IDYES, false},
        {"a load state 9", [](KuiHedResults& s) { s.m_nRowLoadState[0][0] = 9; }, IDYES, false},
        {"a saved position 900", [](KuiHedResults& s) { s.m_nSavedPile[0][3][0] = 900; }, IDYES, false},
        {"an unterminated name", [](KuiHedResults& s) { std::memset(s.m_szSavedCase[4][49], 'A', 50); },
         IDYES, false},
    };
    for (const Row& row : rows) {
        HeadDesign d;
        StoreResults(d.r);
        row.damage(d->m_KuiHedResults);
        HeadlessSession ui;
        ui.services.AnswerNext(row.answer);
        auto owner = std::make_unique<CKuiHed>(d.r);
        CKuiHed& k = *owner;
        EXPECT_EQ(k.Restored(), row.takenOver) << row.what;
        ASSERT_FALSE(ui.services.Messages().empty()) << row.what;
        EXPECT_EQ(ui.services.Messages()[0].caption, "結果反映") << row.what;
        if (row.takenOver) {
            // An older file's missing 7th factor and the rows that used it read 1.65.
            EXPECT_EQ(k.m_dIncreaseFactor[6], 1.65);
            EXPECT_EQ(k.m_dRowFactor[0][0], 1.65);
            EXPECT_EQ(k.m_nPileMark[0][0][1], 2);
        } else {
            EXPECT_EQ(k.m_dIncreaseFactor[6], 1.65) << row.what; // the default
            EXPECT_EQ(k.m_nPileMark[0][0][1], 0) << row.what;
            EXPECT_EQ(k.m_nCheckRows[2], 0) << row.what;
            EXPECT_EQ(ui.services.Messages().size(), row.answer == IDYES ? 2u : 1u) << row.what;
        }
    }
}

TEST(KuiHedTakeOver, TakenOverManualRowsReturnToTheGrid) {
    HeadDesign d;
    d->m_nAnteiDone = 0;
    StoreResults(d.r);
    KuiHedResults& s = d->m_KuiHedResults;
    s.m_nCheckRows[0] = 1;
    s.m_nCheckRows[2] = 2; // the check with the most rows gives the manual rows
    for (int r = 0; r < 2; ++r) {
        s.m_nRowDir[2][r] = static_cast<int16_t>(r + 1);
        s.m_nRowLoadState[2][r] = 6;
        s.m_nRowCaseCode[2][r] = 6;
        s.m_dRowN[2][r] = 100.0 * (r + 1);
        s.m_dRowH[2][r] = 10.0;
        s.m_dRowM[2][r] = -5.0;
        CopyToField(s.m_szRowCase[2][r], ToCp932("LV1地震+温"));
        s.m_nSavedLoadState[2][r] = 6;
    }
    s.m_nSavedCount[2] = 2;
    HeadlessSession ui;
    ui.services.AnswerNext(IDYES);
    auto k = std::make_unique<CKuiHed>(d.r);
    ASSERT_EQ(k->Init(1, nullptr, d.r), 0);
    ASSERT_TRUE(k->CreateChild(nullptr, 0));
    EXPECT_EQ(k->m_nRowCount, 2);
    EXPECT_EQ(k->m_pManualRows[1].dN, 200.0);
    EXPECT_EQ(k->m_nSavedCount[2], 2);
    HeadlessDriver driver(k.get());
    EXPECT_EQ(driver.Grid(IDC_KUIHED_MANUAL_GRID).GetTextMatrix(3, 2), "直角方向");
    EXPECT_EQ(driver.Grid(IDC_KUIHED_MANUAL_GRID).GetTextMatrix(3, 3), "LV1地震+温度");
    EXPECT_EQ(driver.Grid(IDC_KUIHED_MANUAL_GRID).GetTextMatrix(3, 4), "200.00");
    // Every check ran again from its rows; the dialog ends on check 0.
    EXPECT_EQ(k->m_nStep, 0);
}

// A manual row keeps its own index as its pile index: a session of more rows than a pile row
// holds is stored, taken over and worked on again.
TEST(KuiHedTakeOver, ALongManualSessionComesBack) {
    constexpr int kManual = 35;
    HeadDesign d;
    d->m_nAnteiDone = 0;
    {
        OpenHead o(d.r);
        CKuiHed& k = *o;
        ASSERT_EQ(k.GetTemplate()->id, IDD_KUIHED_MANUAL);
        for (int i = 0; i < kManual; ++i) {
            k.OnAddManualRow();
            ManualLoadRow& m = k.m_pManualRows[i];
            m.nDir = static_cast<short>(1 + i % 2);
            m.nCaseCode = 1;
            m.dN = 100.0 + i;
            m.dH = 10.0;
            m.dM = 5.0;
            m.nLoadState = 1;
            CopyToField(k.m_szManualCase[i], ToCp932("常時"));
        }
        k.ApplyManualLoads();
        ASSERT_EQ(k.m_nCheckRows[0], kManual);
        EXPECT_EQ(k.m_nRowPileJ[0][kManual - 1], kManual - 1);
        k.OnSaveSelection();
        ASSERT_EQ(k.m_nSavedCount[0], kManual);
        StoreKuiHedResults(k, d->m_KuiHedResults);
    }
    const char* fault = nullptr;
    EXPECT_TRUE(CKuiHed::StoredResultsValid(d->m_KuiHedResults, &fault)) << fault;

    HeadlessSession ui;
    ui.services.AnswerNext(IDYES);
    auto k = std::make_unique<CKuiHed>(d.r);
    ASSERT_TRUE(k->Restored());
    ASSERT_EQ(k->Init(1, nullptr, d.r), 0);
    ASSERT_TRUE(k->CreateChild(nullptr, 0));
    EXPECT_EQ(k->m_nRowCount, kManual);
    EXPECT_EQ(k->m_nCheckRows[0], kManual);
    EXPECT_EQ(k->m_nSavedCount[0], kManual);
    EXPECT_EQ(k->m_dSavedN[0][kManual - 1], 100.0 + kManual - 1);
    HeadlessDriver driver(k.get());
    EXPECT_EQ(driver.Grid(IDC_KUIHED_MANUAL_GRID).GetTextMatrix(kManual + 1, 4), "134.00");
    // The taken-over rows go on: a 36th row joins the check.
    k->OnAddManualRow();
    ManualLoadRow& m = k->m_pManualRows[kManual];
    m = k->m_pManualRows[0];
    m.dN = 500.0;
    CopyToField(k->m_szManualCase[kManual], ToCp932("常時"));
    k->ApplyManualLoads();
    EXPECT_EQ(k->m_nCheckRows[0], kManual + 1);
    EXPECT_EQ(k->m_dRowN[0][kManual], 500.0);
}

TEST(KuiHedTakeOver, TheCheckBitsStartClearedAndFollowTheChecks) {
    HeadDesign d;
    d->m_nKuiHedChecks = 0x1F;
    OpenHead o(d.r);
    // Nothing chosen: no check produced rows.
    int bits = d->m_nKuiHedChecks;
    EXPECT_EQ(bits, 0);
    o.ui.driver.Click(IDC_KUIHED_AUTO1);
    bits = d->m_nKuiHedChecks;
    EXPECT_EQ(bits, 0x01);
    o->NextStep();
    o.ui.driver.Click(IDC_KUIHED_AUTO1);
    bits = d->m_nKuiHedChecks;
    EXPECT_EQ(bits, 0x03);
    o.ui.driver.Click(IDC_KUIHED_AUTO1 + 2); // 全破棄: check 1 runs again without rows
    bits = d->m_nKuiHedChecks;
    EXPECT_EQ(bits, 0x01);
}

} // namespace
