// Page 杭の定数 in a plain property sheet, driven headless: the kind table row by row, the
// H-steel size radios (0.30 m is ３００, not the 250 slot), E kept to its whole part, the PHC
// wall from the catalogue or typed, the protrusion switching the front resistance off, the
// pile groups of a different-length design, the L/D < 10 options and the unit labels.
#include "input/stability/ia_kuicst.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/catalogue.hpp"
#include "input/framework/edit_helpers.hpp"
#include "platform/headless.hpp"
#include "record/design_record.hpp"

namespace zeko {
namespace {

// A second page with a single edit, so the test can leave the page under test and come back to it.
const DialogTemplate& OtherTemplate() {
    static const DialogTemplate t{
        2999, "他", {0, 0, 100, 40}, "ＭＳ Ｐゴシック", 9, {dlg::Edit(1999, {5, 5, 40, 12})}};
    return t;
}

class KuicstTest : public ::testing::Test {
  protected:
    // Points the catalogue at the test data, which the PHC wall and the kind notes read. The
    // destructor clears the folder again so that later tests do not inherit it.
    KuicstTest() : rec(CDesignRecord::Create()) {
        ResetDesignRecord(rec.get());
        SetCatalogueFolder(std::filesystem::path(ZEKO_TEST_DATA) / "engine" / "data");
        rec->m_nMethod = 1;
    }
    ~KuicstTest() override {
        if (sheet.IsCreated())
            sheet.DestroyWindow();
        SetCatalogueFolder({});
    }

    void Open() {
        page.m_pRec = rec.get();
        sheet.AddPage(&page);
        sheet.AddPage(&other);
        ASSERT_TRUE(sheet.Create());
        ui.driver.SetWindow(&sheet);
    }
    // Leaves the page and comes back: the next activation.
    void Reactivate() {
        ASSERT_TRUE(ui.driver.SelectPage(1));
        ASSERT_TRUE(ui.driver.SelectPage(0));
    }
    // Types a value into an edit and leaves it, as a person does with Tab.
    void Enter(int id, const std::string& text) {
        ASSERT_TRUE(ui.driver.Focus(id)) << id;
        ui.driver.SetText(id, text);
        ui.driver.Tab();
    }
    // IsDlgButtonChecked is compared with 1, so only a plain checked state counts.
    bool On(int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }
    std::string Text(int id) { return page.GetDlgItem(id)->GetWindowText(); }
    bool Checked(int id) { return page.IsDlgButtonChecked(id) == 1; }

    // Declared first, the session outlives the record, the pages and the sheet built after it.
    HeadlessSession ui;
    std::unique_ptr<CDesignRecord> rec;
    CIAKuicst page;
    CPropertyPage other{OtherTemplate()};
    CPropertySheet sheet{"安定計算入力"};
};

// One row per pile kind: the name, the catalogue note and which value controls are usable.
struct KindRow {
    int kind;
    const char* name;
    const char* note;
    // Each flag says whether the matching control is enabled for that kind.
    bool classes, hSizes, steel, wall, corrosion, ratio, strength, diameter, pipe;
};

// Every row uses the same record: D 0.8 m, column 0.9 m, pipe 0.8 m, steel 12 and corrosion 1.0 in
// group 0. Only the kind changes, so any difference comes from the kind alone.
TEST(KuicstKindTable, EachKindEnablesItsControls) {
    const KindRow rows[] = {
        {1, "鋼管杭", "", false, false, false, true, true, false, false, true, false},
        {2, "ＲＣ杭", "※φ300～φ600までは、デフォルト値を表示します。", true, false, false, true, false, false,
         false, true, false},
        // PHC at D = 0.8 m: the wall comes from the catalogue and is not typed.
        {3, "ＰＨＣ杭", "※φ300～φ1000までは、デフォルト値を表示します。", true, false, false, false, false,
         false, false, true, false},
        {4, "場所打ち杭", "", false, false, false, false, false, false, false, true, false},
        {5, "Ｈ鋼杭", "", false, true, false, false, true, false, false, false, false},
        {6, "ＳＣ杭", "※φ318.5～φ1000までは、デフォルト値を表示します。", false, false, true, true, true,
         true, false, true, false},
        {7, "鋼管ソイルセメント杭", "", false, false, true, false, true, false, true, true, true},
        // A kind from a damaged file: nothing is usable.
        {9, "", "", false, false, false, false, false, false, false, false, false},
    };
    for (const KindRow& row : rows) {
        SCOPED_TRACE(row.kind);
        HeadlessSession ui;
        auto rec = CDesignRecord::Create();
        ResetDesignRecord(rec.get());
        rec->m_nPileKind = static_cast<int16_t>(row.kind);
        rec->m_nMethod = 1;
        rec->m_dDiameter = 0.8;
        rec->m_dColumnDiameter = 0.9;
        rec->m_dPipeDiameter = 0.8;
        rec->m_aGroupSteelThickness[0] = 12.0;
        rec->m_aGroupCorrosion[0] = 1.0;
        CIAKuicst page;
        page.m_pRec = rec.get();
        CPropertySheet sheet("安定計算入力");
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.Create());
        auto on = [&](int id) { return page.GetDlgItem(id)->IsWindowEnabled(); };
        EXPECT_EQ(page.GetDlgItemText(1008), row.name);
        EXPECT_EQ(page.GetDlgItemText(1226), row.note);
        EXPECT_EQ(on(1322), row.classes);
        EXPECT_EQ(on(8005), row.hSizes);
        EXPECT_EQ(on(1012), row.steel);
        EXPECT_EQ(on(1189), row.wall);
        EXPECT_EQ(on(1190), row.corrosion);
        EXPECT_EQ(on(1195), row.ratio);
        EXPECT_EQ(on(1166), row.strength);
        EXPECT_EQ(on(1031), row.diameter);
        EXPECT_EQ(on(1070), row.pipe);
        // Control 1325 is enabled for kinds 1 to 7 and disabled for the damaged kind 9.
        EXPECT_EQ(on(1325), row.kind <= 7) << "E, I and Kv for every known kind";
        // Off edits of 鋼管厚 and 腐食代 are emptied; the stored values stay.
        if (!row.steel) {
            EXPECT_EQ(page.GetDlgItemText(1012), "");
        }
        if (!row.corrosion) {
            EXPECT_EQ(page.GetDlgItemText(1190), "");
        }
        // Group 0's corrosion of 1.0 reaches the working m_dCorrosion for every kind, including
        // kinds that disable the edit.
        EXPECT_EQ(+rec->m_dCorrosion, 1.0);
        EXPECT_EQ(page.GetDlgItemText(1030), row.kind == 7 ? "ソイルセメント柱径" : "杭径");
        EXPECT_EQ(page.GetDlgItemText(2952),
                  row.kind == 5 ? "断面２次モーメント(強軸)" : "断面２次モーメント");
        if (row.kind == 7) {
            EXPECT_EQ(page.GetDlgItemText(1031), "0.9000") << "kind 7 edits the column diameter";
        }
        sheet.DestroyWindow();
    }
}

// The radio ids run 8001 to 8009, and m_nHSizeIndex is the radio id minus 8001. A D that matches
// none of the nine sizes checks 8005.
TEST_F(KuicstTest, HSteelSizeRadioFollowsTheNominalSize) {
    struct Case {
        double D;
        int radio;
        const char* why;
    };
    const Case cases[] = {
        {0.30, 8007, "0.30 / 0.05 truncates to 5 (the 250 slot); the size is 300"},
        {0.35, 8008, "0.35 / 0.05 truncates to 6; the size is 350"},
        {0.125, 8002, "below 0.2 m by millimetres"},
        {0.40, 8009, "the largest size"},
        {kNotEntered, 8005, "not entered: ２００ is shown"},
        {0.32, 8005, "none of the nine sizes: ２００ is shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HeadlessSession session;
        auto r = CDesignRecord::Create();
        ResetDesignRecord(r.get());
        r->m_nPileKind = 5;
        r->m_nMethod = 1;
        r->m_dDiameter = c.D;
        CIAKuicst p;
        p.m_pRec = r.get();
        CPropertySheet s("安定計算入力");
        s.AddPage(&p);
        ASSERT_TRUE(s.Create());
        EXPECT_EQ(p.GetCheckedRadioButton(8001, 8009), c.radio);
        EXPECT_EQ(p.m_nHSizeIndex, c.radio - 8001);
        EXPECT_EQ(+r->m_dDiameter, c.D) << "showing the size never changes D";
        s.DestroyWindow();
    }
}

TEST_F(KuicstTest, HSteelOfThreeHundredKeepsItsSizeOnTheNextActivation) {
    // Without a corrosion allowance Kv stays empty, so every activation takes D from the radios.
    rec->m_nPileKind = 5;
    rec->m_dDiameter = 0.30;
    rec->m_aGroupLength[0] = 12.0;
    Open();
    EXPECT_TRUE(Checked(8007));
    Reactivate();
    EXPECT_EQ(+rec->m_dDiameter, 0.30);
    EXPECT_TRUE(Checked(8007));

    // Choosing a size sets D and computes the section.
    Enter(1190, "1");
    ui.driver.Click(8008);
    EXPECT_EQ(+rec->m_dDiameter, 0.35);
    EXPECT_DOUBLE_EQ(+rec->m_dInertia, CDesignRecord::HSteelInertiaX(0.35, 1.0));
    EXPECT_TRUE(page.IsModified());
}

// E keeps only its whole part (12345.6 becomes 12345). Out of focus it is shown in exponent form.
TEST_F(KuicstTest, YoungsModulusKeepsItsWholePart) {
    rec->m_nPileKind = 4;
    Open();
    Enter(1325, "12345.6");
    EXPECT_EQ(+rec->m_dYoung, 12345.0);
    EXPECT_EQ(Text(1325), "1.2e+04");
    // Editing shows the whole number again.
    ASSERT_TRUE(ui.driver.Focus(1325));
    EXPECT_EQ(Text(1325), "12345");
    ui.driver.SetText(1325, "");
    ui.driver.Tab();
    EXPECT_FALSE(IsEntered(rec->m_dYoung)) << "an emptied edit clears E";
}

// Class 1 PHC at D 1.2 m has no catalogue row. At 0.6 m the catalogue gives a wall above zero, and
// the edit shows it in "%3.1f" form.
TEST_F(KuicstTest, PhcWallIsTypedAboveOneMetreAndTakenFromTheCatalogueBelow) {
    rec->m_nPileKind = 3;
    rec->m_nPileClass = 1;
    rec->m_dDiameter = 1.2;
    Open();
    EXPECT_TRUE(On(1189)) << "D 1.2 m: no catalogue row, the wall is typed";

    Enter(1031, "0.6");
    EXPECT_EQ(+rec->m_dDiameter, 0.6);
    EXPECT_FALSE(On(1189)) << "D 0.6 m: the catalogue gives the wall";
    EXPECT_GT(+rec->m_dWallThickness, 0.0);
    EXPECT_EQ(Text(1189), FormatEditValue(rec->m_dWallThickness, "%3.1f"));
}

// Typing a protrusion of 0.5 turns the front resistance off and raises exactly one message.
TEST_F(KuicstTest, ProtrusionSwitchesTheFrontResistanceOffAndTellsTheBearingInput) {
    rec->m_nFrontResist = 1;
    rec->m_nSijiStatus = 0x04;
    Open();
    Enter(1036, "0.5");
    EXPECT_EQ(+rec->m_dProtrusion, 0.5);
    EXPECT_EQ(+rec->m_nFrontResist, 0);
    ASSERT_EQ(ui.services.Messages().size(), 1u);
    EXPECT_EQ(ui.services.LastMessage(),
              "突出長が変更されています。再度、支持力計算の突出長を確認し再計算してください。");

    // Emptying the protrusion stores 0, which leaves the switch alone.
    rec->m_nFrontResist = 1;
    Enter(1036, "");
    EXPECT_EQ(+rec->m_dProtrusion, 0.0);
    EXPECT_EQ(Text(1036), "0.000");
    EXPECT_EQ(+rec->m_nFrontResist, 1);
}

TEST_F(KuicstTest, DifferentLengthGroupsKeepTheirOwnValues) {
    rec->m_nPileKind = 1;
    rec->m_nLengthMode = 1;
    rec->m_nSlopeDir = 0;
    rec->m_nGroupRowsAxis = 3;
    rec->m_nRowsAxis = 3;
    rec->m_dDiameter = 0.8;
    for (int g = 0; g < 3; ++g) {
        rec->m_aGroupLength[g] = 10.0 + g;
        rec->m_aGroupProtrusion[g] = 0.0;
        rec->m_aGroupWallThickness[g] = 12.0;
        rec->m_aGroupCorrosion[g] = 1.0;
        rec->m_aGroupKvCoefMode[g] = 0;
    }
    Open();
    auto& combo = ui.driver.ItemAs<CComboBox>(1294);
    ASSERT_TRUE(combo.IsWindowVisible());
    ASSERT_EQ(combo.GetCount(), 3);
    EXPECT_EQ(Text(1033), "10.000");

    ASSERT_TRUE(ui.driver.ChooseItem(1294, 1));
    EXPECT_EQ(+rec->m_nCurGroup, 1);
    EXPECT_EQ(Text(1033), "11.000") << "the edits show the group now on display";
    EXPECT_FALSE(On(1031)) << "only the first group edits the diameter";
    EXPECT_FALSE(On(1036)) << "nor the protrusion";
    EXPECT_TRUE(On(1189)) << "a steel pipe group keeps its own wall";
    Enter(1033, "14.5");
    Enter(1025, "150000");

    ASSERT_TRUE(ui.driver.ChooseItem(1294, 0));
    EXPECT_EQ(Text(1033), "10.000");
    EXPECT_NE(Text(1025), "150000.0000");
    EXPECT_TRUE(On(1031));
    ASSERT_TRUE(ui.driver.ChooseItem(1294, 1));
    EXPECT_EQ(Text(1033), "14.500");
    EXPECT_EQ(Text(1025), "150000.0000");
    EXPECT_EQ(+rec->m_aGroupLength[1], 14.5);
    EXPECT_EQ(+rec->m_aGroupLength[0], 10.0);
}

// With m_nSlopeDir 1 the group count comes from m_nGroupRowsPerp. 99 is limited to 30 groups,
// group 45 is reset to 0, and index 29 is still selectable.
TEST_F(KuicstTest, GroupCountFromADamagedFileStaysInsideTheTables) {
    rec->m_nLengthMode = 1;
    rec->m_nSlopeDir = 1;
    rec->m_nGroupRowsPerp = 99;
    rec->m_nCurGroup = 45;
    Open();
    EXPECT_EQ(ui.driver.ItemAs<CComboBox>(1294).GetCount(), 30);
    EXPECT_EQ(+rec->m_nCurGroup, 0);
    ASSERT_TRUE(ui.driver.ChooseItem(1294, 29));
    EXPECT_EQ(+rec->m_nCurGroup, 29);
    ASSERT_TRUE(ui.driver.SelectPage(1));
}

// In group 1 of two, the 300 size stays checked but the radios are disabled. 1127 belongs to group
// 0, while 1029 stays open in every group.
TEST_F(KuicstTest, DifferentLengthHSteelGroupsShowTheSizesDisabled) {
    rec->m_nPileKind = 5;
    rec->m_nLengthMode = 1;
    rec->m_nGroupRowsAxis = 2;
    rec->m_nRowsAxis = 2;
    rec->m_nCurGroup = 1;
    rec->m_dDiameter = 0.30;
    Open();
    EXPECT_TRUE(Checked(8007));
    EXPECT_FALSE(On(8007));
    EXPECT_FALSE(On(1127)) << "the strong axis belongs to the first group";
    EXPECT_TRUE(On(1029)) << "every group has its own weak-axis I";
}

// L 12 at D 1 gives L/D 12, so 1141 is disabled. At L 8 the ratio is 8 < 10, and 1141 and 1142
// open.
TEST_F(KuicstTest, ShortPileOptionsFollowLOverD) {
    rec->m_nPileKind = 4;
    rec->m_dDiameter = 1.0;
    rec->m_aGroupLength[0] = 12.0;
    rec->m_aGroupYoung[0] = 2.5e7;
    Open();
    EXPECT_FALSE(On(1141)) << "L = 12 m is at least 10 D";
    Enter(1033, "8");
    EXPECT_TRUE(On(1141));
    EXPECT_TRUE(On(1142));
    // Clicking 1046 sets m_nKvCoefMode to 1, which closes the L/D choice and opens 1134. Clicking
    // 1032 reopens the choice.
    ui.driver.Click(1046);
    EXPECT_EQ(+rec->m_nKvCoefMode, 1);
    EXPECT_FALSE(On(1141)) << "an entered a needs no L/D choice";
    EXPECT_TRUE(On(1134));
    ui.driver.Click(1032);
    EXPECT_TRUE(On(1141));
    ui.driver.Click(1142);
    EXPECT_EQ(+rec->m_nShortPileOption, 1);
}

// Kind 7 with method 6 is used so that the E, Kv and strength labels are all on show. Only the
// unit flag changes between the two cases.
TEST_F(KuicstTest, LabelsNameTheUnitsTheValuesAreKeptIn) {
    struct Case {
        int si;
        const char* young;
        const char* kv;
        const char* strength;
    };
    const Case cases[] = {{1, "（kN/㎡)：", "（kN/m)：", "(N/m㎡)："},
                          {0, "（tf/㎡)：", "（tf/m)：", "(tf/㎡)："}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.si);
        HeadlessSession session;
        auto r = CDesignRecord::Create();
        ResetDesignRecord(r.get());
        r->m_nUnitSI = c.si;
        r->m_nPileKind = 7;
        r->m_nMethod = 6;
        CIAKuicst p;
        p.m_pRec = r.get();
        CPropertySheet s("安定計算入力");
        s.AddPage(&p);
        ASSERT_TRUE(s.Create());
        EXPECT_EQ(p.GetDlgItemText(1090), c.young);
        EXPECT_EQ(p.GetDlgItemText(1092), c.kv);
        EXPECT_EQ(p.GetDlgItemText(1091), c.strength);
        // The strength default: 1 N/mm² shown as typed, 100 tf/m² as kept.
        EXPECT_EQ(p.GetDlgItemText(1166), c.si ? "1.00" : "100.00");
        EXPECT_EQ(+r->m_dQu, c.si ? 1000.0 : 100.0);
        s.DestroyWindow();
    }
}

// Typing L computes Kv at once, but kAnteiKuicst is set only when the page is left. Leaving also
// copies L and Kv into group 0's tables.
TEST_F(KuicstTest, LeavingWritesTheGroupBackAndChecksThePage) {
    rec->m_nPileKind = 4;
    rec->m_dDiameter = 1.0;
    rec->m_dSpacingAxis = 2.5;
    rec->m_dSpacingPerp = 2.5;
    rec->m_nShortPileOption = 0;
    rec->m_aGroupYoung[0] = 2.5e7;
    rec->m_aGroupInertia[0] = 0.049;
    rec->m_aGroupProtrusion[0] = 0.0;
    rec->m_aGroupKvCoefMode[0] = 0;
    Open();
    Enter(1033, "12");
    EXPECT_FALSE(rec->m_nAnteiStatus & kAnteiKuicst);
    EXPECT_TRUE(IsEntered(rec->m_dKv)) << "L gives Kv";
    ASSERT_TRUE(ui.driver.SelectPage(1));
    EXPECT_EQ(+rec->m_aGroupLength[0], 12.0);
    EXPECT_EQ(+rec->m_aGroupKv[0], +rec->m_dKv);
    EXPECT_TRUE(rec->m_nAnteiStatus & kAnteiKuicst);
}

} // namespace
} // namespace zeko
