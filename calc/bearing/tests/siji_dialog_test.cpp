// The bearing result dialog on the hand-calculated design: the value forms, the labels in the
// design's units, the tip N edits by pile case, the pull-out grid's N and cohesion edits that
// recalculate, store and redisplay, and the pile-kind combo of a different-length design.
#include "calc/bearing/siji.hpp"
#include "calc/bearing/tests/bearing_fixture.hpp"
#include "input/framework/edit_helpers.hpp"
#include "platform/headless.hpp"
#include "platform/tests/return_key.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace zeko::test {
namespace {

struct OpenSiji : Bearing {
    HeadlessSession session;
    std::unique_ptr<CSiji> siji;
    int edits = 0;

    explicit OpenSiji(const std::function<void(OpenSiji&)>& setup = {}) {
        rec->m_nSijiStatus = 0x08;
        FillGroups(1);
        if (setup)
            setup(*this);
        siji = std::make_unique<CSiji>(rec.get());
        if (siji->Run(1, nullptr, rec.get()) != 0)
            throw std::runtime_error(session.services.LastMessage());
        siji->Create(nullptr);
        siji->m_onDesignEdited = [this] { ++edits; };
        session.driver.SetWindow(siji.get());
    }
    std::string Text(int id) const { return siji->GetDlgItemText(id); }
    std::string Cell(long row, long col) const { return siji->m_grid.GetTextMatrix(row, col); }
    bool Edit(long row, long col, std::string_view text) {
        return session.driver.EditCell(IDC_SIJI_GRID, row, col, text);
    }
    bool Shown(int id) const { return siji->GetDlgItem(id)->IsShown(); }
};

TEST(SijiDialog, ValueFormsAndGroundType) {
    OpenSiji d;
    CSiji& s = *d.siji;
    s.ShowValue(IDC_SIJI_RA_NORMAL, 123456.7, 99999.9, "%5.1f");
    EXPECT_EQ(d.Text(IDC_SIJI_RA_NORMAL), "   1.2E+05");
    s.ShowValue(IDC_SIJI_RA_NORMAL, 604.594, 99999.9, "%5.1f");
    EXPECT_EQ(d.Text(IDC_SIJI_RA_NORMAL), "604.6");
    s.ShowValue(IDC_SIJI_RA_NORMAL, kNotEntered, 99999.9, "%5.1f");
    EXPECT_EQ(d.Text(IDC_SIJI_RA_NORMAL), "604.6");

    const struct {
        double tg;
        const char* type;
    } grounds[] = {{0.19, "Ⅰ種地盤"}, {0.2, "Ⅱ種地盤"}, {0.59, "Ⅱ種地盤"}, {0.6, "Ⅲ種地盤"}};
    for (const auto& g : grounds) {
        d->m_dGroundPeriod = g.tg;
        s.ShowResults();
        EXPECT_EQ(d.Text(IDC_SIJI_GROUND), g.type) << g.tg;
    }
    d->m_dSeismicBaseDepth = 0.0;
    s.ShowResults();
    EXPECT_EQ(d.Text(IDC_SIJI_GROUND), "");
    EXPECT_FALSE(s.GetDlgItem(IDC_SIJI_GROUND_LABEL)->IsWindowEnabled());
}

// The hand design's values, and the labels in the units the engine computes in.
TEST(SijiDialog, HandDesignInBothUnitSystems) {
    OpenSiji si;
    EXPECT_EQ(si.Text(IDC_SIJI_RA_NORMAL), "604.6");
    EXPECT_EQ(si.Text(IDC_SIJI_PA_NORMAL), " 72.4");
    EXPECT_EQ(si.Text(IDC_SIJI_PERIMETER), "1.571");
    EXPECT_EQ(si.Text(IDC_SIJI_SUM_NORMAL), "314.16");
    EXPECT_EQ(si.Text(IDC_SIJI_KV), "   456008");
    EXPECT_EQ(si.Text(IDC_SIJI_GROUND), "Ⅱ種地盤");
    EXPECT_NEAR(+si->m_dKv, si.siji->m_pCalc->m_dSpringKv, 1e-9);
    EXPECT_EQ(si.Text(2952), "常時　(kN)：");
    EXPECT_EQ(si.Text(2956), "常時　(kN/m3)：");
    EXPECT_EQ(si.Text(2958), "軸方向バネ定数　(kN/m)：");
    EXPECT_EQ(si.Cell(0, 4), "粘着力\n(kN/㎡)");
    // The pull-out layers 1-4 m (clay), 4-8 and 8-10 m (sand); grey rows below.
    EXPECT_EQ(si.Cell(1, 1), "3.000");
    EXPECT_EQ(si.Cell(2, 3), "10.00");
    EXPECT_EQ(si.Cell(1, 4), "0.00");
    EXPECT_EQ(si.Cell(2, 4), "---");
    EXPECT_EQ(si.Cell(2, 6), "125.66"); // π·0.5·4 m·20 kN/㎡
    EXPECT_EQ(si.Cell(4, 1), "");
    EXPECT_EQ(si.siji->m_grid.GetCell(CellProperty::BackColor, 4, 3), 0xC0C0C0);

    OpenSiji grav([](OpenSiji& d) { d.Gravitational(); });
    EXPECT_EQ(grav.Text(2952), "常時　(tf)：");
    EXPECT_EQ(grav.Text(1226), "死荷重時　(tf)：");
    EXPECT_EQ(grav.Text(2956), "常時　(kgf/cm3)：");
    EXPECT_EQ(grav.Text(2958), "軸方向バネ定数　(kgf/cm)：");
    EXPECT_EQ(grav.Cell(0, 5), "周面摩擦力度\nｆi(tf/㎡)");
    EXPECT_EQ(grav.Cell(0, 6), "常  時\n(tf)");
    // The stability input's Kv in tf/m from the engine's kgf/cm.
    EXPECT_NEAR(+grav->m_dKv, grav.siji->m_pCalc->m_dSpringKv / 10.0, 1e-9);
}

// Which tip N edits a pile shows follows how its tip resistance is found.
TEST(SijiDialog, TipNEditsByPileCase) {
    OpenSiji d;
    const struct {
        const char* what;
        int bearingType, method, treatment;
        bool tip, average;
    } cases[] = {
        {"(a) driven end-bearing", 1, 1, 1, true, true},
        {"(a) inner excavation, treatment 1", 1, 4, 1, true, true},
        {"(b) inner excavation, treatment 2", 1, 4, 2, true, false},
        {"(b) pre-boring", 1, 5, 1, true, false},
        {"(c) friction pile", 2, 1, 1, false, false},
        {"(c) treatment 3", 1, 4, 3, false, false},
    };
    const double tipN = d.siji->m_pCalc->m_dTipN;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        d->m_nBearingType = static_cast<int16_t>(c.bearingType);
        d->m_nMethod = static_cast<int16_t>(c.method);
        d->m_nTipTreatment = static_cast<int16_t>(c.treatment);
        d.siji->ShowResults();
        EXPECT_EQ(d.Shown(IDC_SIJI_TIPN), c.tip);
        EXPECT_EQ(d.Shown(IDC_SIJI_TIPN_LABEL), c.tip);
        EXPECT_EQ(d.Shown(IDC_SIJI_AVERAGEN), c.average);
        EXPECT_EQ(+d->m_dTipNInput, c.tip ? tipN : kNotEntered);
        EXPECT_EQ(d.Text(IDC_SIJI_TIPN), c.tip ? "30.00" : "");
        EXPECT_EQ(+d->m_dAverageNInput, c.average ? 28.75 : kNotEntered);
    }
}

// A tip N typed into its edit recalculates the No. with it and stores the result.
TEST(SijiDialog, TipNEditRecalculatesAndStores) {
    OpenSiji d;
    HeadlessDriver& ui = d.session.driver;
    ASSERT_TRUE(ui.Focus(IDC_SIJI_TIPN));
    ASSERT_TRUE(ui.SetText(IDC_SIJI_TIPN, "35"));
    ASSERT_TRUE(ui.Focus(IDC_SIJI_AVERAGEN));
    // N1 35 and N2 28.75: design N 31.875, qd = 260 × 31.875.
    EXPECT_DOUBLE_EQ(+d->m_aGroupTipN[0], 35.0);
    EXPECT_NEAR(+d->m_aGroupQd[0], 8287.5, 1e-9);
    EXPECT_EQ(d.Text(IDC_SIJI_TIPN), "35.00");
    EXPECT_EQ(d.Text(IDC_SIJI_RA_NORMAL), FormatDouble("%5.1f", +d->m_aGroupRaNormal[0]));
    EXPECT_GT(+d->m_aGroupRaNormal[0], 604.6);
    EXPECT_EQ(d.edits, 1);
}

// An N typed into the grid goes to the push-in layer at the same depth and the stability layers;
// with E0 from N also to the stratum. The capacities are recalculated, stored and shown.
TEST(SijiDialog, GridNEditRecalculatesStoresAndRedisplays) {
    OpenSiji d([](OpenSiji& s) { s->m_nE0Method = 4; });
    const double A = kPi * 0.25 / 4.0;
    ASSERT_TRUE(d.Edit(2, 3, "20"));
    EXPECT_EQ(d.Cell(2, 3), "20.00");
    EXPECT_EQ(d.Cell(2, 5), "40.00");
    EXPECT_EQ(d.Cell(2, 6), "251.33");
    // Push-in friction π·0.5·(3·0 + 4·40 + 2·60): Ra = (qd·A + 439.82)/3.
    const double ra = (7637.5 * A + kPi * 0.5 * 280.0) / 3.0;
    EXPECT_NEAR(+d->m_dRaNormal, ra, 1e-6);
    EXPECT_NEAR(+d->m_aGroupRaNormal[0], ra, 1e-6);
    EXPECT_EQ(d.Text(IDC_SIJI_RA_NORMAL), FormatDouble("%5.1f", ra));
    EXPECT_EQ(d.Text(IDC_SIJI_SUM_NORMAL), "439.82");
    EXPECT_DOUBLE_EQ(+d->m_aGroupPaNormal[0], +d->m_dPaNormal);
    EXPECT_DOUBLE_EQ(+d->m_aStrata[1].dE0, 56000.0);
    EXPECT_DOUBLE_EQ(+d->m_aPileLayers[0].dN[1], 20.0);
    EXPECT_DOUBLE_EQ(+d->m_aKhLayers[1].dE0, 56000.0);
    EXPECT_EQ(d.edits, 1);

    // An emptied cell keeps the layer's N, with a beep.
    const int beeps = d.session.services.Beeps();
    ASSERT_TRUE(d.Edit(2, 3, ""));
    EXPECT_EQ(d.Cell(2, 3), "20.00");
    EXPECT_DOUBLE_EQ(d.siji->m_pCalc->m_PullLayers.m_aN[1], 20.0);
    EXPECT_EQ(d.session.services.Beeps(), beeps + 1);
    EXPECT_NEAR(+d->m_dRaNormal, ra, 1e-6);
}

// With negative skin friction the push-in layers are split at the neutral point; the stability
// layers rebuilt after a grid edit are split there too, each with the N of its push-in layer.
TEST(SijiDialog, GridEditSplitsTheStabilityLayersAtTheNeutralPoint) {
    OpenSiji d([](OpenSiji& s) {
        s->m_nNegFriction = 2;
        s->m_nNegFrictionType = 1;
        s->m_dNeutralPoint = 6.0;
        s->m_aGroupNegFrictionType[0] = 1;
        s->m_aGroupNeutralPoint[0] = 6.0;
    });
    ASSERT_TRUE(d.Edit(2, 3, "12"));
    // 1-4 m clay, 4-6 and 6-8 m of the first sand, 8-10 m of the second. The pull-out layer 4-8 m
    // gives its new N to the push-in layer with its top, 4-6 m; the one below the neutral point
    // keeps its own.
    const double thick[4] = {3.0, 2.0, 2.0, 2.0};
    const double N[4] = {4.0, 12.0, 10.0, 30.0};
    ASSERT_EQ(+d->m_nKhLayerCount, 4);
    ASSERT_EQ(+d->m_aPileLayers[0].nLayers, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(+d->m_aKhLayers[i].dThickness, thick[i]) << i;
        EXPECT_DOUBLE_EQ(+d->m_aPileLayers[0].dN[i], N[i]) << i;
    }
}

// The grid's columns of the seismic states follow the liquefaction and level-2 choices.
TEST(SijiDialog, SeismicColumnsFollowLiquefactionAndLevel2) {
    const struct {
        int liqEmbedded, level2;
        bool col7, col8and9;
    } cases[] = {
        {1, 1, false, false}, // liquefaction embedded in the stability input: normal state only
        {0, 0, true, false},  // level 1 with liquefaction, no level 2
        {0, 1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.liqEmbedded * 10 + c.level2);
        OpenSiji d([&](OpenSiji& s) {
            s->m_nLiqEmbedded = static_cast<int16_t>(c.liqEmbedded);
            s->m_nLevel2Ultimate = static_cast<int16_t>(c.level2);
        });
        const CGridCtrl& g = d.siji->m_grid;
        EXPECT_FALSE(g.GetColHidden(6));
        EXPECT_EQ(!g.GetColHidden(7), c.col7);
        EXPECT_EQ(!g.GetColHidden(8), c.col8and9);
        EXPECT_EQ(!g.GetColHidden(9), c.col8and9);
    }
}

// Pre-boring piles whose friction ignores the 1/β range keep the layers' N as calculated.
TEST(SijiDialog, PreBoringWithoutBetaRangeRefusesNEdits) {
    OpenSiji d;
    d->m_nMethod = 5;
    d->m_nBetaFriction = 0;
    EXPECT_FALSE(d.Edit(2, 3, "12"));
    EXPECT_TRUE(d.Edit(1, 4, "5")) << "the cohesion stays editable";
    d->m_nBetaFriction = 1;
    EXPECT_TRUE(d.Edit(2, 3, "12"));
    EXPECT_EQ(d.Cell(2, 3), "12.00");
}

// Keys on the grid: Enter goes down one data row (and stops at the last), keys on a cell that is
// not editable are dropped; Enter while editing commits and goes from N to c, and from c to the
// next row, each move still subject to the rule of which cells may be current.
TEST(SijiDialog, GridKeysAndEnterRouting) {
    OpenSiji d;
    HeadlessDriver& ui = d.session.driver;
    CGridCtrl& g = d.siji->m_grid;
    auto at = [&](long row, long col) { return g.GetRow() == row && g.GetCol() == col; };

    ASSERT_TRUE(ui.ClickCell(IDC_SIJI_GRID, 1, 3));
    ASSERT_TRUE(ui.GridKey(IDC_SIJI_GRID, VK_RETURN));
    EXPECT_TRUE(at(2, 3));
    ASSERT_TRUE(ui.GridKey(IDC_SIJI_GRID, VK_RETURN));
    ASSERT_TRUE(ui.GridKey(IDC_SIJI_GRID, VK_RETURN));
    EXPECT_TRUE(at(3, 3)) << "Enter on the last data row is dropped";
    ASSERT_TRUE(ui.GridKey(IDC_SIJI_GRID, VK_DOWN));
    EXPECT_TRUE(at(3, 3)) << "no move below the data rows";
    // Column 1 is not a cell the rule lets become current; a click there leaves the cell as it is.
    EXPECT_FALSE(ui.ClickCell(IDC_SIJI_GRID, 2, 1));

    // Enter typed while editing: N of the clay layer (N < 5) → its cohesion.
    auto typeAndEnter = [&](long row, long col, std::string_view text) {
        ASSERT_TRUE(ui.ClickCell(IDC_SIJI_GRID, row, col));
        ASSERT_TRUE(g.UserBeginEdit());
        g.SetEditText({});
        for (char ch : text)
            g.UserEditChar(static_cast<unsigned char>(ch));
        g.UserEditChar(VK_RETURN);
    };
    typeAndEnter(1, 3, "3");
    EXPECT_DOUBLE_EQ(d.siji->m_pCalc->m_PullLayers.m_aN[0], 3.0);
    EXPECT_TRUE(at(1, 4));
    // From c the move goes to the next row; column 2 is never current, so it ends on that row's c
    // when its N lets c be edited, else stays.
    typeAndEnter(1, 4, "7");
    EXPECT_DOUBLE_EQ(d.siji->m_aPullCohesion[0], 7.0);
    EXPECT_TRUE(at(1, 4)) << "the sand below has N 10: its c is not editable";
    ASSERT_TRUE(d.Edit(2, 3, "4"));
    typeAndEnter(1, 4, "8");
    EXPECT_TRUE(at(2, 4));
    // N ≥ 5 in a sandy layer: Enter commits but c is not reachable.
    typeAndEnter(2, 3, "10");
    EXPECT_TRUE(at(2, 3));
    EXPECT_EQ(d.Cell(2, 4), "---");
    // Characters other than digits, '.', 'e', 'E' and Backspace are dropped.
    ASSERT_TRUE(d.Edit(2, 3, "1x2"));
    EXPECT_EQ(d.Cell(2, 3), "12.00");
}

// Return in a tip N edit moves on like Tab: the dialog turns every Return into Tab (it has no
// push button), while the grid keeps its own Enter (above).
TEST(SijiDialog, ReturnInAnEditMovesOnLikeTab) {
    OpenSiji d;
    HeadlessDriver& ui = d.session.driver;
    EXPECT_TRUE(d.siji->GetReturnMovesFocus());
    for (int id : {IDC_SIJI_TIPN, IDC_SIJI_AVERAGEN})
        ExpectReturnMovesOnLikeTab(ui, id);
    EXPECT_TRUE(d.siji->IsWindowVisible());
}

// A sandy layer shows its cohesion, and lets it be edited, only while its N is below 5.
TEST(SijiDialog, SandyLayerCohesionFollowsN) {
    OpenSiji d;
    ASSERT_TRUE(d.Edit(2, 3, "6"));
    EXPECT_EQ(d.Cell(2, 4), "---");
    EXPECT_FALSE(d.Edit(2, 4, "20"));
    ASSERT_TRUE(d.Edit(2, 3, "4"));
    EXPECT_EQ(d.Cell(2, 4), "0.00");
    ASSERT_TRUE(d.Edit(2, 4, "20"));
    EXPECT_DOUBLE_EQ(d.siji->m_aPullCohesion[1], 20.0);
    EXPECT_EQ(d.Cell(2, 4), "20.00");
    // N 6 again clears it.
    ASSERT_TRUE(d.Edit(2, 3, "6"));
    EXPECT_DOUBLE_EQ(d.siji->m_aPullCohesion[1], 0.0);
    EXPECT_EQ(d.Cell(2, 4), "---");
    // Cells outside N and c, and rows below the layers, are not editable.
    EXPECT_FALSE(d.Edit(2, 5, "1"));
    EXPECT_FALSE(d.Edit(4, 3, "1"));
}

// A different-length design: the combo lists its Nos.; a new No. is calculated with its stored
// N values; the grid is not editable, the tip N edits are.
TEST(SijiDialog, PileKindComboShowsTheNewNoWithItsStoredN) {
    OpenSiji d([](OpenSiji& s) {
        s.DifferentLengths(9.0);
        s.FillGroups(3);
        s->m_aGroupBearingPileLength[1] = 3.5;
    });
    auto* combo = d.siji->GetDlgItemAs<CComboBox>(IDC_SIJI_PILENO);
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->IsShown());
    EXPECT_EQ(combo->GetCount(), 3);
    EXPECT_EQ(combo->GetCurSel(), 0);
    EXPECT_FALSE(d.Edit(1, 3, "5"));

    d->m_aGroupTipN[1] = 20.0;
    d->m_aGroupAverageN[1] = 20.0;
    ASSERT_TRUE(d.session.driver.ChooseItem(IDC_SIJI_PILENO, 1));
    EXPECT_EQ(+d->m_nCurGroup, 1);
    EXPECT_DOUBLE_EQ(+d->m_dBearingPileLength, 3.5);
    EXPECT_DOUBLE_EQ(d.siji->m_pCalc->m_dTipN, 20.0);
    EXPECT_EQ(d.Text(IDC_SIJI_TIPN), "20.00");
    EXPECT_EQ(d.Text(IDC_SIJI_RA_NORMAL), FormatDouble("%5.1f", d.siji->m_pCalc->m_dRaNormalCopy));
    // The common strata are back in the record.
    EXPECT_DOUBLE_EQ(+d->m_aStrata[0].dThickness, 4.0);
}

} // namespace
} // namespace zeko::test
