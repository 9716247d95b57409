// Page 杭の定数 of the bearing sheet in a plain property sheet, driven headless: the slots of a
// single-length design and of three pile-kind Nos., the H-steel size found by its nominal
// millimetres, the PHC walls, E kept to its whole part, the wall limit, the lower pile of SC
// piles, a design without a pile kind; and the bearing data: the flags by kind, method and
// support form, the tip-ground codes with their presets, the unit weights, the effective weight,
// the soil-cement strength in N/mm2, the groups of a second No. and the unit labels.
#include "input/bearing/is_kuicst.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/catalogue.hpp"
#include "platform/headless.hpp"
#include "record/design_record.hpp"
#include "record/steel_sections.hpp"

namespace zeko {
namespace {

// Marker for a value that was never entered. Tests compare slots against it to show that a slot
// was left alone or that an edit was emptied.
constexpr double NE = kNotEntered;

// A second page with one edit, so the sheet has a page to switch to. Leave selects it, which makes
// the bearing page deactivate and write back. The template is static so it outlives every sheet
// built from it.
const DialogTemplate& OtherTemplate() {
    static const DialogTemplate t{
        2999, "他", {0, 0, 100, 40}, "ＭＳ Ｐゴシック", 9, {dlg::Edit(1999, {5, 5, 40, 12})}};
    return t;
}

class KuiCstPageTest : public ::testing::Test {
  protected:
    // Each test starts from a reset record with a pile kind: steel pipe, method 1, bearing type 1,
    // D 0.6 m. Tests change fields before Open, because the page reads the record when it is
    // created. The catalogue folder points at the test data, which supplies values such as the PHC
    // walls.
    KuiCstPageTest() : rec(CDesignRecord::Create()) {
        ResetDesignRecord(rec.get());
        SetCatalogueFolder(std::filesystem::path(ZEKO_TEST_DATA) / "engine" / "data");
        CDesignRecord& r = *rec;
        r.m_nPileKind = kPileSteelPipe;
        r.m_nMethod = 1;
        r.m_nBearingType = 1;
        r.m_dDiameter = 0.6;
    }
    // The sheet is destroyed only if Open created it. The catalogue folder is cleared so that a
    // later test does not inherit it.
    ~KuiCstPageTest() override {
        if (sheet.IsCreated())
            sheet.DestroyWindow();
        SetCatalogueFolder({});
    }

    CDesignRecord& R() { return *rec; }
    // A different-length design of n Nos. in the bridge-axis direction, No. `current` on display.
    void DifferentLengths(int n, int current) {
        R().m_nLengthMode = 1;
        R().m_nSlopeDir = 0;
        R().m_nGroupRowsAxis = static_cast<int16_t>(n);
        R().m_nCurGroup = static_cast<int16_t>(current);
        for (int g = 0; g < n; ++g)
            R().m_aGroupBearingPileLength[g] = 10.0 + 2.0 * g;
    }
    // m_pRec must be set before Create, since the page reads it while being created. Page 0 is the
    // bearing page and page 1 is the other page. The driver is attached only after the windows
    // exist.
    void Open() {
        page.m_pRec = rec.get();
        sheet.AddPage(&page);
        sheet.AddPage(&other);
        ASSERT_TRUE(sheet.Create());
        ui.driver.SetWindow(&sheet);
    }
    // Selecting page 1 deactivates page 0. That is where the tests see the per-No. slots and the
    // completeness bit written.
    void Leave() { ASSERT_TRUE(ui.driver.SelectPage(1)); }
    // Goes away and comes back, so that the page's activation code runs a second time.
    void Reactivate() {
        Leave();
        ASSERT_TRUE(ui.driver.SelectPage(0));
    }
    // Types a value into an edit and leaves it with Tab.
    void Enter(int id, const std::string& text) {
        ASSERT_TRUE(ui.driver.Focus(id)) << id;
        ui.driver.SetText(id, text);
        ui.driver.Tab();
    }
    // These helpers read the live controls of the page, not the record. Checked counts only a
    // state of 1 as checked.
    bool On(int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }
    bool Shown(int id) { return page.GetDlgItem(id)->IsShown(); }
    std::string Text(int id) { return page.GetDlgItem(id)->GetWindowText(); }
    bool Checked(int id) { return page.IsDlgButtonChecked(id) == 1; }

    // ui is declared first, so it is built before the sheet and its pages and outlives them. rec
    // is declared before page, so the record outlives the page that holds a raw pointer to it.
    HeadlessSession ui;
    std::unique_ptr<CDesignRecord> rec;
    CISKuiCst page;
    CPropertyPage other{OtherTemplate()};
    CPropertySheet sheet{"杭の支持力計算入力"};
};

// ---- Storage per No.

TEST_F(KuiCstPageTest, ASingleLengthDesignUsesSlotZeroAndWritesTheCommonValuesEverywhere) {
    // A stale No. 4 must come back as 0, because a single length has only slot 0.
    R().m_nCurGroup = 4;
    Open();
    EXPECT_FALSE(Shown(1294));
    EXPECT_EQ(+R().m_nCurGroup, 0);
    EXPECT_EQ(Text(1225), "");
    Enter(1033, "20");
    Enter(1036, "1.5");
    Enter(1325, "200000000");
    Leave();
    EXPECT_EQ(+R().m_aGroupBearingPileLength[0], 20.0);
    EXPECT_EQ(+R().m_aGroupBearingPileLength[1], NE) << "only slot 0 belongs to a single length";
    // Unlike the length, projection and E are common values, so all 30 slots receive them.
    for (int g = 0; g < 30; ++g) {
        EXPECT_EQ(+R().m_aGroupProjection[g], 1.5) << g;
        EXPECT_EQ(+R().m_aGroupYoungModulus[g], 2e8) << g;
    }
}

TEST_F(KuiCstPageTest, ThreeNosShareTheirSectionAndSwapTheirOwnValues) {
    // No. 2 (index 1) is on display, with lengths 10, 12 and 14.
    DifferentLengths(3, 1);
    // Corrosion is set to 1.0 in each used slot, and the wall entry below must leave it unchanged
    // in all three.
    for (int g = 0; g < 3; ++g)
        R().m_aGroupCorrosion[g] = 1.0;
    Open();
    auto& combo = ui.driver.ItemAs<CComboBox>(1294);
    EXPECT_TRUE(Shown(1294));
    EXPECT_EQ(combo.GetCount(), 3);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(Text(1225), "※ 前趾(左側)より入力してください");
    EXPECT_EQ(Text(1033), "12.000");
    // What all Nos. share is edited on No. 1.
    for (int id : {1157, 1036, 1325, 1115})
        EXPECT_FALSE(On(id)) << id;
    // On a No. other than the first, only the length and the wall stay editable.
    EXPECT_TRUE(On(1024));
    EXPECT_TRUE(On(1189)) << "a steel pipe's wall belongs to its No.";

    // A wall thickness on No. 2 writes the section of every No.
    Enter(1189, "12");
    // E is copied from the common value. Inertia is computed, so it is compared with
    // EXPECT_DOUBLE_EQ and must come out positive.
    EXPECT_TRUE(page.IsModified());
    for (int g = 0; g < 3; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(+R().m_aGroupWallThickness[g], 12.0);
        EXPECT_EQ(+R().m_aGroupCorrosion[g], 1.0);
        EXPECT_EQ(+R().m_aGroupYoungModulus[g], +R().m_dYoungModulus);
        EXPECT_DOUBLE_EQ(+R().m_aGroupInertia[g], +R().m_dInertia);
        EXPECT_GT(+R().m_aGroupInertia[g], 0.0);
    }
    // With n = 3 the used slots are 0 to 2, so slot 3 is the first one outside them.
    EXPECT_EQ(+R().m_aGroupWallThickness[3], NE) << "a slot beyond the Nos. is left alone";

    // Choosing No. 3 first stores what No. 2 shows.
    Enter(1033, "13");
    // Combo index 2 is No. 3. Switching first saves the typed 13 into slot 1, then loads slot 2,
    // which holds 14.
    ASSERT_TRUE(ui.driver.ChooseItem(1294, 2));
    EXPECT_EQ(+R().m_nCurGroup, 2);
    EXPECT_EQ(+R().m_aGroupBearingPileLength[1], 13.0);
    EXPECT_EQ(Text(1033), "14.000");
    // Back on No. 1 (index 0), the shared controls become editable again.
    ASSERT_TRUE(ui.driver.ChooseItem(1294, 0));
    EXPECT_EQ(Text(1033), "10.000");
    for (int id : {1157, 1036, 1325})
        EXPECT_TRUE(On(id)) << id;
}

TEST_F(KuiCstPageTest, LeavingThePageDecidesItsCompletenessBit) {
    R().m_nBearingType = 2; // a friction pile needs no tip value
    R().m_aGroupBearingPileLength[0] = 20.0;
    R().m_aGroupCorrosion[0] = 1.0;
    R().m_aGroupWallThickness[0] = 12.0;
    R().m_aGroupEffWeight[0] = 50.0;
    R().m_aGroupKvFactorMode[0] = 0;
    // All 30 projections are zeroed, so no slot of the common value is missing.
    for (int g = 0; g < 30; ++g)
        R().m_aGroupProjection[g] = 0.0;
    Open();
    ui.driver.Click(1121); // E and I of the pile
    Leave();
    // With every value present, leaving sets bit 0x04. A side effect is that the click has also
    // computed the inertia of slot 0.
    EXPECT_NE(R().m_nSijiStatus & 0x04, 0);
    EXPECT_GT(+R().m_aGroupInertia[0], 0.0);
    ASSERT_TRUE(ui.driver.SelectPage(0));
    // An emptied effective-weight edit stores the not-entered marker, and the next departure
    // clears the bit again.
    Enter(1164, "");
    EXPECT_EQ(+R().m_dEffWeight, NE);
    Leave();
    EXPECT_EQ(R().m_nSijiStatus & 0x04, 0) << "the effective weight is missing";
}

// ---- Section inputs

TEST_F(KuiCstPageTest, HSteelSizeFollowsTheNominalMillimetres) {
    // Each row gives the stored D, the size radio expected on opening, and D after opening. The
    // size is matched in whole millimetres. So a product like 6 × 0.05, whatever its rounding
    // error, selects 300 and is written back as exactly 0.30, while a D such as 0.5 that matches
    // no size falls back to 200.
    const struct {
        const char* why;
        double D;
        int radio;
        double after;
    } rows[] = {
        {"6 x 0.05 is 300, not the 250 slot", 6 * 0.05, 2735, 0.30},
        {"a stored 0.3 stays 300", 0.3, 2735, 0.30},
        {"0.35 is 350", 0.35, 2736, 0.35},
        {"no D gives the 150 size", NE, 1170, 0.15},
        {"a D of none of the sizes becomes 200", 0.5, 1087, 0.20},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        // Each row builds its own session, record, page and sheet, because the size is chosen
        // while the page is created. The fixture's sheet is not used.
        HeadlessSession session;
        auto r = CDesignRecord::Create();
        ResetDesignRecord(r.get());
        r->m_nPileKind = kPileHSteel;
        r->m_nMethod = 3;
        r->m_dDiameter = row.D;
        CISKuiCst p;
        p.m_pRec = r.get();
        CPropertyPage o{OtherTemplate()};
        CPropertySheet s("杭の支持力計算入力");
        s.AddPage(&p);
        s.AddPage(&o);
        ASSERT_TRUE(s.Create());
        HeadlessDriver driver(&s);
        EXPECT_EQ(p.IsDlgButtonChecked(row.radio), 1);
        EXPECT_EQ(+r->m_dDiameter, row.after);
        // The stored method 3 is replaced with 1 on opening.
        EXPECT_EQ(+r->m_nMethod, 1) << "H-steel piles are driven";
        // The test goes away and back to show that the second activation does not pick the size
        // again.
        ASSERT_TRUE(driver.SelectPage(1));
        ASSERT_TRUE(driver.SelectPage(0));
        EXPECT_EQ(p.IsDlgButtonChecked(row.radio), 1) << "the next activation keeps the size";
        s.DestroyWindow();
    }
}

TEST_F(KuiCstPageTest, AnHSteelSizeRadioSetsDAndWritesTheSection) {
    R().m_nPileKind = kPileHSteel;
    R().m_aGroupCorrosion[0] = 1.0;
    R().m_dDiameter = 0.3;
    Open();
    // 2736 is the 350 radio in the table above. Clicking it sets D, then recomputes the section
    // with the corrosion of slot 0.
    ui.driver.Click(2736);
    EXPECT_EQ(+R().m_dDiameter, 0.35);
    EXPECT_DOUBLE_EQ(+R().m_dInertia, CDesignRecord::HSteelInertiaX(0.35, 1.0));
    // The slot stores the area scaled by 10000 from what HSteelArea returns.
    EXPECT_DOUBLE_EQ(+R().m_aGroupArea[0], CDesignRecord::HSteelArea(0.35, 1.0) * 10000.0);
    EXPECT_TRUE(page.IsModified());
    EXPECT_TRUE(Shown(1025)) << "H-steel shows the weak axis";
    EXPECT_FALSE(On(1157)) << "D comes from the size";
}

TEST_F(KuiCstPageTest, APhcWallIsTypedOnlyAboveOneMetre) {
    const struct {
        double D;
        bool typed;
        const char* wall;
    } rows[] = {{0.8, false, "110.0"}, {1.2, true, "150.0"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.D);
        HeadlessSession session;
        auto r = CDesignRecord::Create();
        ResetDesignRecord(r.get());
        r->m_nPileKind = kPilePhc;
        r->m_nMethod = 4;
        r->m_dDiameter = row.D;
        CISKuiCst p;
        p.m_pRec = r.get();
        CPropertySheet s("杭の支持力計算入力");
        s.AddPage(&p);
        ASSERT_TRUE(s.Create());
        EXPECT_EQ(p.GetDlgItem(1189)->IsWindowEnabled(), row.typed);
        EXPECT_EQ(p.GetDlgItemText(1189), row.wall) << "the catalogue's wall is shown";
        EXPECT_TRUE(p.GetDlgItem(1322)->IsWindowEnabled());
        s.DestroyWindow();
    }
}

TEST_F(KuiCstPageTest, YoungsModulusKeepsItsWholePartAndRefusesWhatIsOutOfRange) {
    Open();
    const struct {
        const char* typed;
        double stored;
        const char* shown;
    } rows[] = {
        {"2.05e8", 205000000.0, "2.05e+08"},
        {"12345.6", 12345.0, "1.23e+04"},
        {"0.5", 12345.0, "1.23e+04"}, // below 1: refused
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        Enter(1325, row.typed);
        EXPECT_EQ(+R().m_dYoungModulus, row.stored);
        EXPECT_EQ(Text(1325), row.shown);
    }
    // Focusing the edit replaces the short form with the full stored value.
    ASSERT_TRUE(ui.driver.Focus(1325));
    EXPECT_EQ(Text(1325), "12345") << "edited in full";
}

TEST_F(KuiCstPageTest, AWallIsAtMostHalfTheDiameter) {
    R().m_aGroupWallThickness[0] = 12.0;
    R().m_aGroupCorrosion[0] = 1.0;
    // D is 0.6 m, that is 600 mm, so the limit is 300. 301 is refused and the edit shows the
    // previous 12.0 again, while 300 is taken.
    Open();
    Enter(1189, "301");
    EXPECT_EQ(+R().m_dWallThickness, 12.0);
    EXPECT_EQ(Text(1189), "12.0");
    Enter(1189, "300");
    EXPECT_EQ(+R().m_dWallThickness, 300.0);
}

TEST_F(KuiCstPageTest, APhcLowerPileRecalculatesTheSectionButKeepsEAndI) {
    R().m_nPileKind = kPileSc;
    R().m_nMethod = 4;
    R().m_aGroupPipeThickness[0] = 9.0;
    R().m_aGroupCorrosion[0] = 1.0;
    R().m_dYoungRatio = 5.0;
    R().m_aGroupLowerPile[0] = 0;
    Open();
    ui.driver.Click(1121);
    const double young = R().m_dYoungModulus, inertia = R().m_dInertia;
    EXPECT_TRUE(On(1035)) << "an SC lower pile chooses the Kv formula";
    ui.driver.Click(1149);
    // Choosing the PHC lower pile sets mode 1 at once and disables the Kv formula choices. The
    // slot is written only when the page is left.
    EXPECT_EQ(+R().m_nLowerPile, 1);
    EXPECT_EQ(+R().m_dYoungModulus, young);
    EXPECT_EQ(+R().m_dInertia, inertia);
    EXPECT_FALSE(On(1035));
    EXPECT_FALSE(On(1037));
    EXPECT_TRUE(page.IsModified());
    Leave();
    EXPECT_EQ(+R().m_aGroupLowerPile[0], 1);
}

TEST_F(KuiCstPageTest, ADesignWithoutAPileKindAsksForTheBasicData) {
    R().m_nPileKind = 0;
    Open();
    // Without a pile kind, the page asks for the basic data in the status bar and locks every
    // section and bearing input.
    EXPECT_EQ(ui.services.GetStatusText(), "基本データを入力して下さい");
    EXPECT_EQ(Text(1008), "");
    for (int id : {1325, 1024, 1322, 1173, 1012, 1189, 1190, 1134, 1145, 1166, 1195})
        EXPECT_FALSE(On(id)) << id;
}

// ---- Bearing data

TEST_F(KuiCstPageTest, ADrivenSteelPipeChoosesBetweenTipStrengthAndTipShape) {
    // The constructor already made this a driven steel pipe with bearing type 1. The unset method
    // 0 is turned into method 2 on opening.
    R().m_nBearingMethod = 0;
    Open();
    EXPECT_TRUE(Checked(1136)) << "道示参考資料10 for driven steel pipes";
    EXPECT_EQ(+R().m_nBearingMethod, 2);
    EXPECT_FALSE(On(1146));
    EXPECT_TRUE(On(1166));
    EXPECT_EQ(Text(1217), "支持岩盤の一軸圧縮強度(kN/㎡)：");
    EXPECT_FALSE(On(1115));
    // Method 1 empties and locks the strength edit and opens the tip-shape radios instead.
    ui.driver.Click(1135);
    EXPECT_EQ(+R().m_nBearingMethod, 1);
    EXPECT_FALSE(On(1166));
    EXPECT_EQ(Text(1166), "");
    EXPECT_TRUE(On(1115));
    EXPECT_TRUE(On(1117));
    // The radio's choice is stored as the driven-tip code 2.
    ui.driver.Click(1117);
    EXPECT_EQ(+R().m_nDrivenTip, 2);
}

TEST_F(KuiCstPageTest, AFrictionSteelPipeUsesTheFirstMethodOnly) {
    // A friction pile's stored method 2 is forced back to 1, and method 2's radio is locked.
    R().m_nBearingType = 2;
    R().m_nBearingMethod = 2;
    Open();
    EXPECT_EQ(+R().m_nBearingMethod, 1);
    EXPECT_TRUE(Checked(1135));
    EXPECT_FALSE(On(1136));
    EXPECT_FALSE(On(1166));
    EXPECT_TRUE(On(1115)) << "道示 12.4 asks for the tip shape from the first opening on";
}

TEST_F(KuiCstPageTest, CastInPlaceTipGroundCodesPresetTheTipStrength) {
    R().m_nPileKind = kPileCastInPlace;
    // Method 0 becomes 3 and the tip treatment becomes 3 on opening. Tip code 1 with no strength
    // receives the 3000 preset.
    R().m_nMethod = 0;
    R().m_nTipGround = 1;
    R().m_dTipStrength = NE;
    Open();
    EXPECT_EQ(+R().m_nMethod, 3);
    EXPECT_EQ(+R().m_nTipTreatment, 3);
    EXPECT_EQ(Text(1146), "砂礫層および砂層 (N≧30)");
    EXPECT_EQ(Text(1147), "良質な砂礫層 (N≧50)");
    EXPECT_EQ(Text(1148), "硬質粘性土層 (3qu)");
    EXPECT_EQ(+R().m_dTipStrength, 3000.0) << "sand and gravel preset on opening";
    const struct {
        int radio, code;
        double strength;
        const char* label;
    } clicks[] = {
        {1147, 3, 5000.0, "杭先端地盤の極限支持力度(kN/㎡)："},
        {1148, 2, NE, "杭先端地盤の一軸圧縮強度(kN/㎡)："},
        {1146, 1, 3000.0, "杭先端地盤の極限支持力度(kN/㎡)："},
        {1148, 2, NE, "杭先端地盤の一軸圧縮強度(kN/㎡)："},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.radio);
        ui.driver.Click(c.radio);
        EXPECT_EQ(+R().m_nTipGround, c.code);
        EXPECT_EQ(+R().m_dTipStrength, c.strength);
        EXPECT_EQ(Text(1217), c.label);
    }
    // The thin-layer method has no hard-clay tip: the stored code 2 falls back to code 1.
    ui.driver.Click(1137);
    // Switching to the thin-layer method locks the code 2 radio and moves the stored code 2 to 1.
    // Leaving keeps that 1.
    EXPECT_EQ(+R().m_nBearingMethod, 3);
    EXPECT_EQ(+R().m_nTipGround, 1);
    EXPECT_TRUE(Checked(1146));
    EXPECT_FALSE(On(1148));
    EXPECT_TRUE(On(1151)) << "the thin-layer correction";
    Leave();
    EXPECT_EQ(+R().m_nTipGround, 1);
}

TEST_F(KuiCstPageTest, CastInPlaceUnitWeightsAndLabelsFollowTheUnitSystem) {
    const struct {
        int si;
        const char* pile;
        const char* water;
        const char* pileLabel;
        const char* effLabel;
        const char* youngUnit;
        const char* clayLabel;
    } rows[] = {
        {1, "24.500", "10.000", "杭の単位体積重量　(kN/m3)：", "杭及び杭内部の土砂の有効重量　(kN)：",
         "(kN/㎡)：", "下層粘性地盤の一軸圧縮強度(kN/㎡)："},
        {0, "2.500", "1.000", "杭の単位体積重量　(tf/m3)：", "杭及び杭内部の土砂の有効重量　(tf)：",
         "(tf/㎡)：", "下層粘性地盤の一軸圧縮強度(tf/㎡)："},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.si);
        HeadlessSession session;
        auto r = CDesignRecord::Create();
        ResetDesignRecord(r.get());
        r->m_nUnitSI = row.si;
        r->m_nPileKind = kPileCastInPlace;
        r->m_nBearingType = 1;
        r->m_dDiameter = 1.2;
        // Mode 0 shows the calculate radio as checked and locks the weight edit.
        r->m_aGroupEffWeightMode[0] = 0;
        r->m_dPileUnitWeight = NE;
        r->m_dWaterUnitWeight = NE;
        CISKuiCst p;
        p.m_pRec = r.get();
        CPropertySheet s("杭の支持力計算入力");
        s.AddPage(&p);
        ASSERT_TRUE(s.Create());
        EXPECT_EQ(p.GetDlgItemText(1241), row.pile);
        EXPECT_EQ(p.GetDlgItemText(1242), row.water);
        EXPECT_EQ(p.IsDlgButtonChecked(1290), 1) << "計算";
        EXPECT_FALSE(p.GetDlgItem(1164)->IsWindowEnabled());
        EXPECT_EQ(p.GetDlgItemText(1243), row.pileLabel);
        EXPECT_EQ(p.GetDlgItemText(1289), row.effLabel);
        EXPECT_EQ(p.GetDlgItemText(2952), row.youngUnit);
        EXPECT_EQ(p.GetDlgItemText(1231), row.clayLabel);
        EXPECT_EQ(p.GetDlgItemText(1215), row.si ? "湿 潤 重 量　(kN/m3)：" : "湿 潤 重 量　(tf/m3)：");
        EXPECT_EQ(p.GetDlgItemText(1217),
                  row.si ? "杭先端地盤の極限支持力度(kN/㎡)：" : "杭先端地盤の極限支持力度(tf/㎡)：");
        s.DestroyWindow();
    }
}

TEST_F(KuiCstPageTest, AnRcPileTakesItsEffectiveWeightAsInput) {
    R().m_nPileKind = kPileRc;
    R().m_nMethod = 4;
    // Although slot 0 holds mode 0, an RC pile forces mode 1. The calculate radio and the
    // unit-weight edit are locked.
    R().m_aGroupEffWeightMode[0] = 0;
    Open();
    EXPECT_FALSE(On(1290));
    EXPECT_TRUE(Checked(1291));
    EXPECT_TRUE(On(1164));
    EXPECT_FALSE(On(1241));
    EXPECT_EQ(+R().m_nEffWeightMode, 1);
}

TEST_F(KuiCstPageTest, ASoilCementStrengthIsTypedInNewtonsPerSquareMillimetre) {
    R().m_nPileKind = kPileSoilCement;
    R().m_nMethod = 0;
    R().m_nTipTreatment = 3;
    R().m_dTipStrength = NE;
    R().m_nTipGround = 1;
    Open();
    // Method 0 becomes 6, and tip treatment 3 becomes 0. The empty strength is preset to 1000 and
    // shown divided by 1000 as 1.00 N/mm². A typed 2 is therefore stored as 2000.
    EXPECT_EQ(+R().m_nMethod, 6);
    EXPECT_EQ(+R().m_nTipTreatment, 0);
    EXPECT_EQ(+R().m_dTipStrength, 1000.0);
    EXPECT_EQ(Text(1166), "1.00");
    EXPECT_EQ(Text(1217), "ソイルセメントの一軸圧縮強度(N/m㎡)：");
    EXPECT_EQ(Text(2950), "杭(鋼管)の弾性係数");
    Enter(1166, "2");
    EXPECT_EQ(+R().m_dTipStrength, 2000.0);
    EXPECT_EQ(Text(1166), "2.00");
    // Another tip ground keeps the strength the engineer entered.
    ui.driver.Click(1147);
    EXPECT_EQ(+R().m_nTipGround, 2);
    EXPECT_EQ(+R().m_dTipStrength, 2000.0);
    EXPECT_EQ(Text(1166), "2.00");
    // An emptied edit leaves it not entered; the next tip ground gives the usual value again.
    Enter(1166, "");
    EXPECT_EQ(+R().m_dTipStrength, NE);
    ui.driver.Click(1146);
    EXPECT_EQ(+R().m_dTipStrength, 1000.0);
}

TEST_F(KuiCstPageTest, AGravitationalSoilCementStrengthIsShownAsHeld) {
    // In the gravitational unit system the strength is shown as held, without the factor of 1000:
    // 100 is shown as 100.00, and a typed 150 is stored as 150.
    R().m_nUnitSI = 0;
    R().m_nPileKind = kPileSoilCement;
    R().m_dTipStrength = NE;
    Open();
    EXPECT_EQ(+R().m_dTipStrength, 100.0);
    EXPECT_EQ(Text(1166), "100.00");
    EXPECT_EQ(Text(1217), "ソイルセメントの一軸圧縮強度(tf/㎡)：");
    Enter(1166, "150");
    EXPECT_EQ(+R().m_dTipStrength, 150.0);
}

TEST_F(KuiCstPageTest, ASecondNoKeepsOnlyTheThinLayerOfTheBearingGroups) {
    R().m_nPileKind = kPileCastInPlace;
    R().m_nBearingMethod = 3;
    // No. 2 (index 1) is on display with method 3 stored. The method and tip choices are locked
    // but still show the stored state, while the thin-layer inputs stay open.
    DifferentLengths(3, 1);
    Open();
    for (int id : {1134, 1135, 1137, 1146, 1147, 1166})
        EXPECT_FALSE(On(id)) << id;
    EXPECT_TRUE(Checked(1137)) << "the stored method is shown";
    EXPECT_TRUE(On(1151));
    EXPECT_TRUE(On(1032));
}

TEST_F(KuiCstPageTest, TheEffectiveWeightModeBelongsToItsNo) {
    R().m_nPileKind = kPileCastInPlace;
    // All three Nos. start in mode 0, with No. 1 on display.
    DifferentLengths(3, 0);
    for (int g = 0; g < 3; ++g)
        R().m_aGroupEffWeightMode[g] = 0;
    Open();
    EXPECT_TRUE(Checked(1290));
    ui.driver.Click(1291);
    EXPECT_TRUE(On(1164));
    // The switch stores No. 1's new mode 1 in slot 0, then loads No. 2's own mode 0.
    ASSERT_TRUE(ui.driver.ChooseItem(1294, 1));
    EXPECT_EQ(+R().m_aGroupEffWeightMode[0], 1);
    EXPECT_TRUE(Checked(1290)) << "No. 2 keeps its own mode";
    ASSERT_TRUE(ui.driver.ChooseItem(1294, 0));
    EXPECT_TRUE(Checked(1291));
}

TEST_F(KuiCstPageTest, AnScPileWithAPhcLowerPileHasNoKvFormula) {
    R().m_nPileKind = kPileSc;
    R().m_nMethod = 4;
    // With the PHC lower pile stored, the Kv formula is locked, while the lower-pile inputs and
    // the n of SC piles stay open.
    R().m_aGroupLowerPile[0] = 1;
    Open();
    EXPECT_TRUE(Checked(1149));
    EXPECT_TRUE(On(1139));
    EXPECT_FALSE(On(1035));
    EXPECT_TRUE(On(1195)) << "n of SC piles";
}

} // namespace
} // namespace zeko
