// Editing in the pile-head dialog: case kinds and names in the design-case grid, the manual
// load rows of template 4003 with their values, keys and delete, the bar and factor edits, and
// case names cut on a character boundary; Return on the push buttons and in an edit.
#include "calc/pilehead/tests/kuihed_fixture.hpp"
#include "platform/tests/return_key.hpp"
#include "platform/text.hpp"

#include <cstring>

using namespace zeko;
using namespace zeko::test;

namespace {

TEST(KuiHedEdit, CaseGridStoresKindAndNameInTheRecord) {
    struct Row {
        const char* typed;
        int kind;
        const char* stored; // the name bytes kept, shown in UTF-8
        const char* shown;
    };
    const Row rows[] = {
        {"自由名", 9, "自由名", "自由名"},
        {"LV1地震+温度", 6, "LV1地震+温", "LV1地震+温度"},
        {"死荷重時", 8, "死荷重時", "死荷重時"},
        // 12 bytes: cut to 10 on a character boundary.
        {"あいうえおか", 9, "あいうえお", "あいうえお"},
        {"aあいうえお", 9, "aあいうえ", "aあいうえ"},
    };
    for (const Row& row : rows) {
        HeadDesign d;
        OpenHead o(d.r);
        ASSERT_TRUE(o.ui.driver.EditCell(IDC_KUIHED_CASE_GRID, 3, 3, row.typed)) << row.typed;
        const CaseCode& code = d->m_aCaseCodes[1];
        const int kind = code.m_nKind;
        EXPECT_EQ(kind, row.kind) << row.typed;
        EXPECT_EQ(ToUtf8(FieldText(code.m_szName)), row.stored) << row.typed;
        EXPECT_EQ(code.m_szName[10], 0) << row.typed;
        EXPECT_EQ(o.Cell(IDC_KUIHED_CASE_GRID, 3, 3), row.shown) << row.typed;
    }
    // The load state column takes a list entry; other columns swallow what is typed.
    HeadDesign d;
    OpenHead o(d.r);
    ASSERT_TRUE(o.ui.driver.ChooseCellItem(IDC_KUIHED_CASE_GRID, 2, 6, 6));
    const int state = d->m_aCaseCodes[0].m_nCode;
    EXPECT_EQ(state, 7);
    o.ui.driver.EditCell(IDC_KUIHED_CASE_GRID, 2, 4, "x");
    EXPECT_EQ(o.Cell(IDC_KUIHED_CASE_GRID, 2, 4), "無し");
}

TEST(KuiHedEdit, CaseNamesInTheGridsAreCutOnACharacterBoundary) {
    HeadDesign d;
    OpenHead o(d.r);
    // An 11-byte name without its terminator: the tenth byte starts a character.
    const std::string name = ToCp932("aあいうえお");
    ASSERT_EQ(name.size(), 11u);
    std::memcpy(d->m_aCases[1].m_szName, name.data(), 11);
    d->m_aCases[1].m_nKind = 1;
    o->FillCaseGrid();
    EXPECT_EQ(o.Cell(IDC_KUIHED_CASE_GRID, 3, 3), "aあいうえ");
}

struct Manual {
    HeadDesign d;
    std::unique_ptr<OpenHead> o;
    Manual() {
        d->m_nAnteiDone = 0;
        o = std::make_unique<OpenHead>(d.r);
    }
    CKuiHed& k() { return *o->k; }
    HeadlessDriver& ui() { return o->ui.driver; }
    // A complete row: direction, name, N, H, M and load state.
    void Row(int i, const char* N, int state) {
        ui().Click(IDC_KUIHED_ADD);
        const long row = i + 2;
        ui().ChooseCellItem(IDC_KUIHED_MANUAL_GRID, row, 2, 0);
        ui().EditCell(IDC_KUIHED_MANUAL_GRID, row, 3, "常時");
        ui().EditCell(IDC_KUIHED_MANUAL_GRID, row, 4, N);
        ui().EditCell(IDC_KUIHED_MANUAL_GRID, row, 5, "100");
        ui().EditCell(IDC_KUIHED_MANUAL_GRID, row, 6, "-20.5");
        if (state > 0)
            ui().ChooseCellItem(IDC_KUIHED_MANUAL_GRID, row, 7, state - 1);
    }
};

TEST(KuiHedEdit, ManualRowsValuesAndCodes) {
    Manual m;
    EXPECT_EQ(m.k().GetTemplate()->id, IDD_KUIHED_MANUAL);
    m.Row(0, "1500", 6);
    const ManualLoadRow& row = m.k().m_pManualRows[0];
    EXPECT_EQ(row.nDir, 1);
    EXPECT_EQ(row.nCaseCode, 1);
    EXPECT_EQ(row.dN, 1500.0);
    EXPECT_EQ(row.dM, -20.5);
    EXPECT_EQ(row.nLoadState, 6);
    EXPECT_EQ(m.o->Cell(IDC_KUIHED_MANUAL_GRID, 2, 4), "1500.00");
    // The complete row is the check's row; the saved count is left to 保存.
    EXPECT_EQ(m.k().m_nCheckRows[0], 1);
    EXPECT_EQ(m.k().m_dRowFactor[0][0], 1.50);
    EXPECT_EQ(m.k().m_nSavedCount[0], 0);
    m.k().OnSaveSelection();
    EXPECT_EQ(m.k().m_nSavedCount[0], 1);

    struct Edit {
        long col;
        const char* typed;
        double N;
        const char* shown;
    };
    const Edit edits[] = {
        {4, "100000", 1500.0, "1500.00"}, // beyond the range: the old value comes back
        {4, "1a2", 12.0, " 12.00"},       // letters are swallowed
        {4, "-1e2", -100.0, "-100.00"},   // the marks of a number pass
        {4, "", kNotEntered, ""},         // an emptied cell is not entered
    };
    for (const Edit& e : edits) {
        m.ui().EditCell(IDC_KUIHED_MANUAL_GRID, 2, e.col, e.typed);
        EXPECT_EQ(row.dN, e.N) << e.typed;
        EXPECT_EQ(m.o->Cell(IDC_KUIHED_MANUAL_GRID, 2, e.col), e.shown) << e.typed;
    }
    // A free case name stores code 8.
    m.ui().EditCell(IDC_KUIHED_MANUAL_GRID, 2, 3, "自由");
    EXPECT_EQ(row.nCaseCode, 8);
    EXPECT_EQ(ToUtf8(FieldText(m.k().m_szManualCase[0])), "自由");
}

TEST(KuiHedEdit, AnIncompleteManualRowStopsTheCheck) {
    Manual m;
    m.Row(0, "1000", 1);
    m.Row(1, "2000", 1);
    EXPECT_EQ(m.k().m_nCheckRows[0], 2);
    m.Row(2, "3000", 0); // no load state yet
    EXPECT_EQ(m.k().m_nCheckRows[0], 2);
    m.ui().ChooseCellItem(IDC_KUIHED_MANUAL_GRID, 4, 7, 1);
    EXPECT_EQ(m.k().m_nCheckRows[0], 3);
    EXPECT_EQ(m.k().m_dRowFactor[0][2], 1.15);

    // A press in the number column selects the row; 削除 removes it and moves the rest up.
    CGridCtrl& g = m.ui().Grid(IDC_KUIHED_MANUAL_GRID);
    g.UserClickCell(3, 0, 1, 0, 10.0f);
    ASSERT_EQ(g.GetSelectionMode(), flexSelectionByRow);
    m.ui().Click(IDC_KUIHED_DELETE);
    EXPECT_EQ(m.k().m_nRowCount, 2);
    EXPECT_EQ(m.k().m_pManualRows[1].dN, 3000.0);
    EXPECT_EQ(m.o->Cell(IDC_KUIHED_MANUAL_GRID, 3, 4), "3000.00");
    EXPECT_EQ(m.o->Cell(IDC_KUIHED_MANUAL_GRID, 4, 4), "");
    EXPECT_EQ(g.GetSelectionMode(), flexSelectionFree);
    EXPECT_EQ(m.k().m_nCheckRows[0], 2);
}

TEST(KuiHedEdit, EnterMovesRightWithoutOpeningTheEditor) {
    Manual m;
    m.Row(0, "1000", 1);
    CGridCtrl& g = m.ui().Grid(IDC_KUIHED_MANUAL_GRID);
    m.ui().ClickCell(IDC_KUIHED_MANUAL_GRID, 2, 4);
    m.ui().GridKey(IDC_KUIHED_MANUAL_GRID, VK_RETURN);
    EXPECT_EQ(g.GetCol(), 5);
    EXPECT_FALSE(g.IsEditing());
    EXPECT_EQ(g.GetEditable(), flexEDNone);
    EXPECT_FALSE(g.UserBeginEdit());
    // The next key opens it again.
    m.ui().GridKey(IDC_KUIHED_MANUAL_GRID, VK_F2);
    EXPECT_EQ(g.GetEditable(), flexEDKbdMouse);
    // The cursor stays above the row after the last manual row.
    m.ui().ClickCell(IDC_KUIHED_MANUAL_GRID, 5, 4);
    EXPECT_EQ(g.GetRow(), 2);
}

// Return on a push button moves on like Tab and presses nothing: the selection buttons of the
// first check (piles already chosen, so that 破棄 would show), and 追加 and 削除 of the manual
// rows (a row selected whole, so that 削除 would remove it). From an edit it moves on as well,
// and the dialog stays.
TEST(KuiHedEdit, ReturnOnAPushButtonMovesOnAndPressesNothing) {
    const auto state = [](OpenHead& o) {
        const CKuiHed& k = *o;
        const HeadlessServices& sv = o.ui.services;
        return Format("%d %d %.17g %zu %zu %zu %d", k.m_nRowCount, k.m_nCheckRows[0],
                      k.m_nRowCount > 0 ? k.m_dRowN[0][0] : 0.0, sv.Messages().size(), sv.Problems().size(),
                      sv.HelpShown().size(), k.IsWindowVisible() ? 1 : 0);
    };
    {
        HeadDesign d;
        OpenHead o(d.r);
        HeadlessDriver& ui = o.ui.driver;
        ui.Click(IDC_KUIHED_AUTO1);
        ASSERT_GT(o->m_nRowCount, 0);
        EXPECT_EQ(ExpectReturnMovesOnFromEachButton(ui, [&] { return state(o); }), 3) << "max, 破棄, 全破棄";
        ExpectReturnMovesOnLikeTab(ui, IDC_KUIHED_CASE);
        EXPECT_FALSE(o->IsEnding());
        EXPECT_TRUE(o->IsWindowVisible());
    }
    Manual m;
    m.Row(0, "1000", 1);
    CGridCtrl& g = m.ui().Grid(IDC_KUIHED_MANUAL_GRID);
    g.UserClickCell(2, 0, 1, 0, 10.0f);
    ASSERT_EQ(g.GetSelectionMode(), flexSelectionByRow);
    EXPECT_EQ(ExpectReturnMovesOnFromEachButton(m.ui(), [&] { return state(*m.o); }), 2) << "追加, 削除";
    EXPECT_EQ(m.k().m_nRowCount, 1);
}

TEST(KuiHedEdit, BarAndFactorEditsKeepTheirRanges) {
    HeadDesign d(1, false, 2);
    OpenHead o(d.r);
    while (o->m_nStep < 4)
        o->NextStep();
    struct Row {
        int id;
        const char* typed;
        double CKuiHed::*value;
        double expected;
        bool beep;
    };
    const Row rows[] = {
        {IDC_KUIHED_BAR1_DIA, "20", &CKuiHed::m_dBar1Dia, kNotEntered, true}, // no such bar
        {IDC_KUIHED_BAR1_DIA, "22", &CKuiHed::m_dBar1Dia, 22.0, false},
        {IDC_KUIHED_BAR1_DIA, "0", &CKuiHed::m_dBar1Dia, 22.0, true},
        {IDC_KUIHED_BAR1_DIA, "1e10", &CKuiHed::m_dBar1Dia, 22.0, true}, // beyond any number
        {IDC_KUIHED_BAR1_DIA, "22.5", &CKuiHed::m_dBar1Dia, 22.0, true},
        {IDC_KUIHED_BAR1_COUNT, "0", &CKuiHed::m_dBar1Count, kNotEntered, true},
        {IDC_KUIHED_BAR1_COUNT, "24", &CKuiHed::m_dBar1Count, 24.0, false},
        {IDC_KUIHED_BAR2_COUNT, "12", &CKuiHed::m_dBar2Count, 12.0, false},
        {IDC_KUIHED_BAR2_DIA, "0", &CKuiHed::m_dBar2Dia, 0.0, false}, // and the 2nd count becomes 0
        {IDC_KUIHED_BAR2_DIA, "-1e10", &CKuiHed::m_dBar2Dia, 0.0, true},
    };
    for (const Row& row : rows) {
        const int beeps = o.ui.services.Beeps();
        o.Enter(row.id, row.typed, IDC_KUIHED_CASE_GRID);
        EXPECT_EQ((*o).*row.value, row.expected) << row.id << " " << row.typed;
        EXPECT_EQ(o.ui.services.Beeps(), beeps + (row.beep ? 1 : 0)) << row.id << " " << row.typed;
    }
    EXPECT_EQ(o->m_dBar2Count, 0.0);
    EXPECT_EQ(o->GetDlgItemText(IDC_KUIHED_BAR2_COUNT), "0");
    EXPECT_EQ(o->m_dKindBar1Dia[0], 22.0);
    EXPECT_EQ(o->m_dKindBar2Count[0], 0.0);
}

TEST(KuiHedEdit, ResultGridsAreReadOnly) {
    HeadDesign d;
    OpenHead o(d.r);
    CGridCtrl& g = o.ui.driver.Grid(IDC_KUIHED_RESULT_GRID0);
    const long row = g.GetRow();
    o.ui.driver.ClickCell(IDC_KUIHED_RESULT_GRID0, 3, 4);
    EXPECT_EQ(g.GetRow(), row);
}

} // namespace
