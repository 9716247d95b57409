// The choice of (case, pile) pairs on the 3 × 3 design with stability results: clicks and the
// renumbering after a deselection, the limit of 150, Nmax and Nmin (ties, a pile already
// chosen), discarding one case and all, and the automatic choice whatever holds the focus.
#include "calc/section/danmen/tests/danmen_fixture.hpp"

#include <gtest/gtest.h>

using namespace zeko;
using namespace zeko::test;

namespace {

struct SelectDesign : AnteiDesign {
    SelectDesign() {
        Case(1, 1, 9000.0, 900.0, 27000.0, 1, "常　時");
        Case(2, 1, 8000.0, 600.0, -9000.0, 1, "常　時");
    }
};

struct Selecting : ::testing::Test {
    SelectDesign d;
    DanmenSession s;
    void SetUp() override { ASSERT_EQ(s.Open(d.get()), 0); }
    CDanmen& dlg() { return *s.dlg; }
    void ClickPile(long row) { s.ui.driver.ClickCell(IDC_DANMEN_PILE_GRID, row, 4); }
    void ClickCase(long row) { s.ui.driver.ClickCell(IDC_DANMEN_CASE_GRID, row, 3); }
    bool Highlighted(long row) {
        return s.PileBack(row, 4) == static_cast<long>(s.Piles().GetHighlightColor());
    }
    void Press(int id) {
        dlg().SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED),
                          reinterpret_cast<LPARAM>(&s.ui.driver.Item(id)));
    }
};

TEST_F(Selecting, DeselectionRenumbersAndMovesTheCurrentPile) {
    ClickPile(2);
    ClickPile(3);
    ClickPile(4);
    EXPECT_EQ(dlg().m_aSelOrder[0][2], 3);
    EXPECT_TRUE(Highlighted(3));
    ClickPile(2);
    EXPECT_EQ(dlg().m_aSelState[0][0], -1);
    EXPECT_EQ(dlg().m_aSelOrder[0][0], 0);
    EXPECT_EQ(dlg().m_aSelOrder[0][1], 1);
    EXPECT_EQ(dlg().m_aSelOrder[0][2], 2);
    EXPECT_EQ(dlg().m_nSelCount, 2);
    EXPECT_EQ(dlg().m_pCalc->m_nPile, 2);
    EXPECT_EQ(dlg().m_dCurPileNo, 3.0);
    EXPECT_EQ(s.ui.services.GetStatusText(), "現在 2 個選択しています。");
    EXPECT_FALSE(Highlighted(2));
    EXPECT_EQ(s.Piles().GetRow(), 0);

    // Rows that hold no pile select nothing.
    ClickPile(5);
    ClickPile(1);
    EXPECT_EQ(dlg().m_nSelCount, 2);
    EXPECT_EQ(s.Piles().GetRow(), 0);

    // Numbers beyond the current case's pile count are renumbered too (mended).
    dlg().m_aSelState[1][20] = 21;
    dlg().m_aSelOrder[1][20] = 3;
    dlg().m_nSelCount = 3;
    ClickPile(3); // pile 1, number 1
    EXPECT_EQ(dlg().m_aSelOrder[0][2], 1);
    EXPECT_EQ(dlg().m_aSelOrder[1][20], 2);
    EXPECT_EQ(dlg().m_nSelCount, 2);
}

TEST_F(Selecting, The151stSelectionIsRefused) {
    for (int c = 10; c < 15; ++c)
        for (int p = 0; p < 30; ++p) {
            dlg().m_aSelState[c][p] = static_cast<short>(p + 1);
            dlg().m_aSelOrder[c][p] = static_cast<short>((c - 10) * 30 + p + 1);
        }
    dlg().m_nSelCount = 150;
    ClickPile(2);
    ASSERT_EQ(s.ui.services.Messages().size(), 1u);
    EXPECT_EQ(s.ui.services.LastMessage(),
              "計算結果を保存できる数を超えました。\nこれ以上は登録できません。\n");
    EXPECT_EQ(s.ui.services.GetStatusText(), "これ以上登録できません。");
    EXPECT_EQ(dlg().m_aSelState[0][0], 0);
    EXPECT_EQ(dlg().m_aSelOrder[0][0], 0);
    EXPECT_EQ(dlg().m_nSelCount, 150);
    EXPECT_FALSE(Highlighted(2));
}

TEST_F(Selecting, NmaxTakesTheFirstOfEqualForcesAndKeepsNumbers) {
    // Case 1: piles 2 and 3 carry the same largest force; case 2: its pile 1 is chosen already.
    PileHeadForces* c0 = dlg().m_pCalc->m_aHeadForces[0];
    PileHeadForces* c1 = dlg().m_pCalc->m_aHeadForces[1];
    c0[0].d[0] = 100.0;
    c0[1].d[0] = c0[2].d[0] = 500.0;
    c1[0].d[0] = 50.0;
    c1[1].d[0] = 900.0;
    c1[2].d[0] = 10.0;
    ClickCase(3);
    ClickPile(3);
    ASSERT_EQ(dlg().m_aSelOrder[1][1], 1);

    // The focus stays on the case grid: the clicked button still decides (mended).
    ASSERT_TRUE(s.ui.driver.Focus(IDC_DANMEN_CASE_GRID));
    Press(IDC_DANMEN_NMAX);
    EXPECT_EQ(dlg().m_aSelState[0][1], 2);
    EXPECT_EQ(dlg().m_aSelOrder[0][1], 2);
    EXPECT_EQ(dlg().m_aSelState[0][2], 0);
    EXPECT_EQ(dlg().m_aSelOrder[1][1], 1) << "a chosen pile keeps its number";
    EXPECT_EQ(dlg().m_nSelCount, 2);
    // Case No. 1 is current again, with its chosen pile highlighted.
    EXPECT_EQ(dlg().m_pCalc->m_nCase, 0);
    EXPECT_TRUE(Highlighted(3));
    EXPECT_FALSE(Highlighted(4));

    Press(IDC_DANMEN_NMIN);
    EXPECT_EQ(dlg().m_aSelOrder[0][0], 3);
    EXPECT_EQ(dlg().m_aSelOrder[1][2], 4);
    EXPECT_EQ(dlg().m_nSelCount, 4);
    // The hidden button does nothing.
    Press(IDC_DANMEN_ALL_CASES);
    EXPECT_EQ(dlg().m_nSelCount, 4);
}

TEST_F(Selecting, DiscardKeepsCountAndNumbersContiguous) {
    ClickPile(2); // case 1 pile 0: 1
    ClickPile(3); // case 1 pile 1: 2
    ClickCase(3);
    ClickPile(4); // case 2 pile 2: 3
    ClickCase(2);
    Press(IDC_DANMEN_DISCARD);
    EXPECT_EQ(dlg().m_aSelState[0][0], 0);
    EXPECT_EQ(dlg().m_aSelOrder[0][1], 0);
    EXPECT_FALSE(Highlighted(2));
    // Mended: the remaining selection is No. 1 and the count follows.
    EXPECT_EQ(dlg().m_aSelOrder[1][2], 1);
    EXPECT_EQ(dlg().m_nSelCount, 1);
    ClickPile(4);
    EXPECT_EQ(dlg().m_aSelOrder[0][2], 2);
    EXPECT_EQ(dlg().m_nSelCount, 2);

    Press(IDC_DANMEN_DISCARD_ALL);
    EXPECT_EQ(dlg().m_nSelCount, 0);
    EXPECT_EQ(dlg().m_aSelOrder[1][2], 0);
    for (long row = 2; row <= 4; ++row)
        EXPECT_FALSE(Highlighted(row));
    ClickCase(3);
    for (long row = 2; row <= 4; ++row)
        EXPECT_FALSE(Highlighted(row));
    ClickPile(2);
    EXPECT_EQ(dlg().m_aSelOrder[1][0], 1);
}

} // namespace
