// The KH grid and its edit: the accepted range in both unit systems, edits that start nothing,
// one or both directions by pile kind, the springs of a different-length design's No. 2 made
// with No. 2's own pile (against the closed form of a semi-infinite pile with a protrusion),
// the current fields and the document left alone, and a full run that undoes the edit.
#include "calc/stability/tests/antei_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace zeko;
using namespace zeko::test;

namespace {

struct KhDialog {
    HeadlessSession session;
    std::unique_ptr<CAntei> antei;
    CKuiGrid& grid() { return antei->m_gridKh; }
    bool Edit(long row, long col, std::string_view text) {
        return session.driver.EditCell(IDC_ANTEI_KH_GRID, row, col, text);
    }

    // Runs the design; `prepare` may change the record between the run and the dialog.
    template <class F> KhDialog(CDesignRecord* r, F prepare) {
        antei = RunAntei(r);
        if (antei == nullptr)
            return;
        prepare(r);
        antei->Create(nullptr);
        session.driver.SetWindow(antei.get());
    }
    explicit KhDialog(CDesignRecord* r) : KhDialog(r, [](CDesignRecord*) {}) {}
};

// Springs of a semi-infinite pile with a protrusion h: K1 and the hinged-head spring.
struct Closed {
    double K1, KH;
};
Closed SemiInfiniteWithProtrusion(double kh, double E, double h) {
    const double EI = E * kPileI;
    const double b = std::pow(kh * kPileD / (4.0 * EI), 0.25);
    const double u = std::pow(1.0 + b * h, 3);
    return {12.0 * EI * b * b * b / (u + 2.0), 3.0 * EI * b * b * b / (u + 0.5)};
}

void ExpectRel(double got, double want, const char* what) {
    EXPECT_NEAR(got, want, 1e-9 * std::fabs(want)) << what;
}

TEST(AnteiKh, AcceptedRangeFollowsTheUnitSystem) {
    struct Row {
        int si;
        const char* typed;
        bool taken;
        double stored; // engine units when taken
    };
    const Row rows[] = {
        {1, "9", false, 0},
        {1, "10", true, 10.0},
        {1, "999990", true, 999990.0},
        {1, "999991", false, 0},
        // A gravitational design shows tf/m3, a thousand times the engine's kgf/cm3.
        {0, "0.9", false, 0},
        {0, "1", true, 0.001},
        {0, "99999", true, 99.999},
        {0, "99999.1", false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        AnteiDesign d;
        d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
        KhDialog k(d.get(), [&](CDesignRecord* r) { r->m_nUnitSI = row.si; });
        ASSERT_NE(k.antei, nullptr);
        const double before = d->m_aLayerTableA[0][0][0];
        const std::string shown = k.grid().GetTextMatrix(2, 3);
        ASSERT_TRUE(k.Edit(2, 3, row.typed));
        if (row.taken) {
            ExpectRel(d->m_aLayerTableA[0][0][0], row.stored, "table");
            ExpectRel(k.antei->m_pKh[0][0], row.stored, "work array");
            EXPECT_EQ(k.grid().GetTextMatrix(2, 3),
                      Format("%9.1f", row.si ? row.stored : row.stored * 1000.0));
        } else {
            EXPECT_EQ(+d->m_aLayerTableA[0][0][0], before);
            EXPECT_EQ(k.grid().GetTextMatrix(2, 3), shown) << "the previous value comes back";
        }
    }
}

// The headers name the units the columns show: E0 as held (kgf/cm² in gravitational designs),
// KH in kN/m³ or tf/m³.
TEST(AnteiKh, HeadersFollowTheUnitSystem) {
    struct Row {
        int si;
        const char *e0, *kh;
    };
    for (const Row& row :
         {Row{1, "変形係数\n(kN/㎡)", "KH\n(kN/ｍ3)"}, Row{0, "変形係数\n(kgf/c㎡)", "KH\n(tf/ｍ3)"}}) {
        SCOPED_TRACE(row.si);
        AnteiDesign d;
        d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
        KhDialog k(d.get(), [&](CDesignRecord* r) { r->m_nUnitSI = row.si; });
        ASSERT_NE(k.antei, nullptr);
        EXPECT_EQ(k.grid().GetTextMatrix(0, 2), row.e0);
        EXPECT_EQ(k.grid().GetTextMatrix(1, 3), row.kh);
        EXPECT_EQ(k.grid().GetTextMatrix(1, 7), row.kh);
    }
}

TEST(AnteiKh, TheShownValueOrNoNumberStartsNothing) {
    for (const char* typed : {"same", "abc", "e5", "-"}) {
        SCOPED_TRACE(typed);
        AnteiDesign d;
        d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
        KhDialog k(d.get());
        ASSERT_NE(k.antei, nullptr);
        const std::string shown = k.grid().GetTextMatrix(2, 3);
        const double before = d->m_aLayerTableA[0][0][0];
        // A recalculation would refill the extremes over this mark.
        k.antei->m_KuiCalc.m_dMaxPN[0] = 12345.0;
        const std::string text =
            std::string(typed) == "same" ? shown.substr(shown.find_first_not_of(' ')) : typed;
        ASSERT_TRUE(k.Edit(2, 3, text));
        EXPECT_EQ(+d->m_aLayerTableA[0][0][0], before);
        EXPECT_EQ(k.grid().GetTextMatrix(2, 3), shown);
        EXPECT_EQ(k.antei->m_KuiCalc.m_dMaxPN[0], 12345.0);
    }
}

TEST(AnteiKh, SpringsThatCannotBeMadeUndoTheEdit) {
    AnteiDesign d;
    d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
    KhDialog k(d.get());
    ASSERT_NE(k.antei, nullptr);
    // A layer table no calculation could use (βℓ beyond the range of exp).
    d->m_aPileLayers[0].dThickness[0] = 5000.0;
    const double before = d->m_aLayerTableA[0][0][0];
    const std::string shown = k.grid().GetTextMatrix(2, 3);
    const double k1 = k.antei->m_KuiCalc.m_dGroupK[0][0][0][0];
    k.antei->m_KuiCalc.m_dMaxPN[0] = 12345.0;
    ASSERT_TRUE(k.Edit(2, 3, "900000"));
    EXPECT_EQ(+d->m_aLayerTableA[0][0][0], before);
    EXPECT_EQ(+d->m_aLayerTableA[0][1][0], before);
    EXPECT_EQ(k.antei->m_pKh[0][0], before);
    EXPECT_EQ(k.grid().GetTextMatrix(2, 3), shown);
    EXPECT_EQ(k.antei->m_KuiCalc.m_dGroupK[0][0][0][0], k1) << "no spring of the failed set is kept";
    EXPECT_EQ(k.antei->m_KuiCalc.m_dMaxPN[0], 12345.0) << "no analysis";
    ASSERT_FALSE(k.session.services.StatusTexts().empty());
    EXPECT_EQ(k.session.services.StatusTexts().back(), "軸直角バネ定数が作成できません");
}

TEST(AnteiKh, HSteelPilesEditOneDirectionOthersBoth) {
    for (int kind : {kPileHSteel, kPileCastInPlace}) {
        SCOPED_TRACE(kind);
        AnteiDesign d;
        d->m_nPileKind = static_cast<int16_t>(kind);
        d->m_dInertiaWeak = kPileI;
        d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
        KhDialog k(d.get());
        ASSERT_NE(k.antei, nullptr);
        CTabCtrl& tabs = k.session.driver.ItemAs<CTabCtrl>(IDC_ANTEI_KH_TABS);
        EXPECT_EQ(tabs.IsShown(), kind == kPileHSteel);
        const double axis = d->m_aLayerTableA[0][0][0];
        if (kind == kPileHSteel) {
            EXPECT_EQ(tabs.GetItemText(1), "直角方向");
            ASSERT_TRUE(user::ChooseTab(tabs, 1));
        }
        ASSERT_TRUE(k.Edit(2, 3, "30000"));
        EXPECT_EQ(+d->m_aLayerTableA[0][1][0], 30000.0);
        EXPECT_EQ(+d->m_aLayerTableA[0][0][0], kind == kPileHSteel ? axis : 30000.0);
    }
}

TEST(AnteiKh, OnlyKhCellsOfExistingLayersTakeTheCursorAndDigitsPass) {
    AnteiDesign d;
    d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
    KhDialog k(d.get());
    ASSERT_NE(k.antei, nullptr);
    CKuiGrid& g = k.grid();
    // Without liquefaction the grid shows sets 1 and 3 (columns 5 and 6 are hidden).
    EXPECT_TRUE(g.GetColHidden(5));
    EXPECT_FALSE(g.GetColHidden(7));
    ASSERT_TRUE(k.session.driver.ClickCell(IDC_ANTEI_KH_GRID, 2, 7));
    EXPECT_EQ(g.GetCol(), 7);
    EXPECT_EQ(g.GetEditable(), +flexEDKbdMouse);
    k.session.driver.ClickCell(IDC_ANTEI_KH_GRID, 2, 8);
    EXPECT_EQ(g.GetCol(), 7) << "a β column cannot become current";
    k.session.driver.ClickCell(IDC_ANTEI_KH_GRID, 3, 3);
    EXPECT_EQ(g.GetRow(), 2) << "one layer: row 3 lies below it";
    ASSERT_TRUE(g.UserBeginEdit());
    g.SetEditText({});
    for (char32_t c : {U'1', U'x', U'2', U'.', U'5', U'+', U'E', U'-', U'3'})
        g.UserEditChar(c);
    EXPECT_EQ(g.GetEditText(), "12.5E-3");
    g.UserCancelEdit();
    k.session.driver.GridKey(IDC_ANTEI_KH_GRID, VK_DOWN);
    EXPECT_EQ(g.GetEditable(), +flexEDNone);
}

TEST(AnteiKh, EditOfNoTwoUsesNoTwosPileAndLeavesTheCurrentFields) {
    OpenDocument document;
    AnteiDesign d;
    d.DifferentLengths();
    d->m_nGroupEffect = 1;
    d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
    d.Case(1, 2, 8000.0, 1800.0, -4000.0, 2, "LV1地震時");
    KhDialog k(d.get());
    ASSERT_NE(k.antei, nullptr) << k.session.services.LastMessage();
    CKuiCalc& e = k.antei->m_KuiCalc;
    std::vector<unsigned char> unedited(sizeof d->m_aResultGrid);
    std::memcpy(unedited.data(), d->m_aResultGrid, unedited.size());
    const double originalKh = d->m_aLayerTableA[1][0][0];
    const double no1K1 = e.m_dGroupK[0][0][0][0];

    ASSERT_TRUE(k.session.driver.ChooseItem(IDC_ANTEI_PILENO, 1));
    ASSERT_EQ(+d->m_nCurGroup, 1);
    EXPECT_EQ(k.grid().GetTextMatrix(2, 3), Format("%9.1f", originalKh)) << "the grid shows No. 2";
    const auto current = [&] {
        return std::vector<double>{d->m_dProtrusion,
                                   d->m_dYoung,
                                   d->m_dInertia,
                                   d->m_dLength,
                                   d->m_dKv,
                                   static_cast<double>(d->m_nLayers),
                                   d->m_aLayers[0].dThickness,
                                   d->m_aLayers[0].dE0,
                                   static_cast<double>(d->m_nCurGroup)};
    };
    const std::vector<double> before = current();
    ASSERT_EQ(before[0], 0.0) << "No. 1's pile is current";
    const std::string resultBefore = k.antei->m_gridResult.GetTextMatrix(1, 5);
    document.doc.SetModifiedFlag(false);
    struct View : CWnd {
        int closeSection = 0;
        LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
            if (msg == WM_COMMAND && LOWORD(w) == ID_ANTEI_CLOSE_SECTION_RESULTS)
                ++closeSection;
            return CWnd::WindowProc(msg, w, l);
        }
    } view;
    k.antei->m_pView = &view;

    ASSERT_TRUE(k.Edit(2, 3, "20000"));
    EXPECT_EQ(+d->m_aLayerTableA[1][0][0], 20000.0);
    EXPECT_EQ(+d->m_aLayerTableA[1][1][0], 20000.0) << "a pile that is not H steel keeps one KH";
    EXPECT_EQ(k.grid().GetTextMatrix(2, 3), "  20000.0");

    // Set 0 (常時) of No. 2 in both directions, plain and with the group factor μ = 1.
    const Closed hand = SemiInfiniteWithProtrusion(20000.0, 3.0e7, 1.0);
    for (int v = 0; v < 4; ++v) {
        SCOPED_TRACE(v);
        ExpectRel(e.m_dGroupK[0][1][v][0], hand.K1, "K1");
        ExpectRel(e.m_dGroupK[4][1][v][0], hand.KH, "hinged-head spring");
    }
    EXPECT_EQ(e.m_dGroupK[0][0][0][0], no1K1) << "No. 1 keeps its springs";

    EXPECT_EQ(current(), before) << "the current fields are as before the edit";
    EXPECT_FALSE(document.doc.IsModified());
    EXPECT_EQ(view.closeSection, 1) << "an open section result window is closed";
    EXPECT_NE(k.antei->m_gridResult.GetTextMatrix(1, 5), resultBefore) << "the results are refilled";
    EXPECT_NE(std::memcmp(unedited.data(), d->m_aResultGrid, unedited.size()), 0);

    // A full calculation rebuilds the KH from the input.
    auto again = RunAntei(d.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(+d->m_aLayerTableA[1][0][0], originalKh);
    EXPECT_EQ(std::memcmp(unedited.data(), d->m_aResultGrid, unedited.size()), 0);
}

TEST(AnteiKh, ARakedGroupKeepsItsOneInclinationInBothDirections) {
    // A pile's inclination does not change with the direction of the load: both directions take
    // the angle of the group's rows in the slope direction. The other direction's table is not
    // the group's in a different-length design (its page shows "---") and here holds an angle
    // left from an earlier slope direction; springs made with it would differ.
    AnteiDesign d;
    d.DifferentLengths();
    d->m_nRaked = 1;
    d->m_nRakedLengthMode = 0;
    d->m_nGroupEffect = 1;
    for (int g = 0; g < 3; ++g) {
        d->m_aAngle2Axis[g] = 10.0;
        d->m_aAngle2Perp[g] = 25.0;
    }
    d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
    d.Case(2, 2, 8000.0, 1800.0, -4000.0, 2, "LV1地震時");
    KhDialog k(d.get());
    ASSERT_NE(k.antei, nullptr) << k.session.services.LastMessage();
    CKuiCalc& e = k.antei->m_KuiCalc;
    const auto springs = [&] {
        std::vector<double> out;
        for (int s = 0; s < 5; ++s)
            for (int v = 0; v < 4; ++v)
                for (int set = 0; set < 3; ++set)
                    out.push_back(e.m_dGroupK[s][0][v][set]);
        return out;
    };
    const std::vector<double> calculated = springs();
    const double original = d->m_aLayerTableA[0][0][0];

    ASSERT_TRUE(k.Edit(2, 3, "20000"));
    ASSERT_EQ(+d->m_aLayerTableA[0][0][0], 20000.0);
    ASSERT_NE(springs(), calculated);
    // The calculated KH typed back gives the full calculation's springs in both directions,
    // plain and with the group factor.
    ASSERT_TRUE(k.Edit(2, 3, Format("%.17g", original)));
    ASSERT_EQ(+d->m_aLayerTableA[0][0][0], original);
    const std::vector<double> again = springs();
    for (std::size_t i = 0; i < again.size(); ++i)
        EXPECT_NEAR(again[i], calculated[i], 1e-9 * std::fabs(calculated[i]))
            << "spring " << i / 12 << ", variant " << i / 3 % 4 << ", set " << i % 3;
}

} // namespace
