// The negative-skin-friction pages of the bearing sheet: the neutral point within the pile tip,
// reduction (a) closed to different lengths, the neutral point for every No., the pile count as
// a whole number, the layer grid of reduction (a), the Nos. of reduction (b) and the soil unit
// weight handed to the first friction layer.
#include "input/bearing/tests/siji_fixture.hpp"

namespace zeko::siji_testing {
namespace {

// A single-length design of 10 m piles under a footing 2 m deep: the tip at 12 m.
void FrictionDesign(CDesignRecord& r, int16_t type) {
    // The type and the neutral point are set both as common values and in slot 0. This way the
    // page sees the same value whichever of them it reads.
    r.m_nNegFriction = 2;
    r.m_nNegFrictionType = type;
    r.m_aGroupNegFrictionType[0] = type;
    r.m_dFootingDepth = 2.0;
    r.m_dBearingPileLength = 10.0;
    r.m_dProjection = 0.0;
    r.m_dNeutralPoint = 6.0;
    r.m_aGroupNeutralPoint[0] = 6.0;
}

TEST_F(SijiSheetTest, TheNeutralPointStaysAboveThePileTip) {
    FrictionDesign(W(), 1);
    auto sheet = MakeSheet();
    std::string shown;
    // Then queues the driver steps to run inside DoModal's loop, while the sheet is open. Results
    // are captured into locals and checked after DoModal returns.
    ui.services.Then([&] {
        ui.driver.SelectPage(sheet->GetPageIndex(&sheet->m_pageSyuhen1));
        // 12.5 lies beyond the 12 m tip and is refused, so the edit shows the previous 6.000
        // again. 11.5 is taken into both the common value and slot 0, and the page's completeness
        // bit is set on OK.
        ui.driver.SetText(1179, "12.5");
        ui.driver.Tab();
        shown = ui.driver.Item(1179).GetWindowText();
        ui.driver.SetText(1179, "11.5");
        ui.driver.Tab();
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(shown, "6.000");
    EXPECT_EQ(+W().m_dNeutralPoint, 11.5);
    EXPECT_EQ(+W().m_aGroupNeutralPoint[0], 11.5);
    EXPECT_EQ(W().m_nSijiStatus & kSijiFriction1, kSijiFriction1);
}

TEST_F(SijiSheetTest, DifferentLengthsOfferNoReductionAAndShareTheNeutralPointOnRequest) {
    W().m_nLengthMode = 1;
    W().m_nSlopeDir = 0;
    W().m_nGroupRowsAxis = 3;
    W().m_nNegFriction = 2;
    W().m_nCurGroup = 0;
    // Three Nos.: No. 1 stores type 2, the others type 3, and the neutral points are 1, 2 and 3.
    for (int g = 0; g < 3; ++g) {
        W().m_aGroupNegFrictionType[g] = static_cast<int16_t>(g == 0 ? 2 : 3);
        W().m_aGroupNeutralPoint[g] = 1.0 + g;
        W().m_aGroupBearingPileLength[g] = 10.0;
        W().m_aGroupProjection[g] = 0.0;
    }
    W().m_dFootingDepth = 2.0;
    auto sheet = MakeSheet();
    bool radioA = true, applyAll = false;
    int checkedNone = -1;
    ui.services.Then([&] {
        ui.driver.SelectPage(sheet->GetPageIndex(&sheet->m_pageSyuhen1));
        radioA = ui.driver.Item(1175).IsWindowEnabled();
        applyAll = ui.driver.Item(1061).IsWindowEnabled();
        checkedNone = ui.driver.Item(1174).GetCheck();
        ui.driver.SetText(1179, "5");
        ui.driver.Tab();
        // Reduction (a) is locked for different lengths, and the stored type 2 shows as no
        // reduction. The apply-all button copies the typed 5 to all three Nos. but leaves each
        // No.'s type unchanged.
        ui.driver.Click(1061); // 全ての杭に適用
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_FALSE(radioA);
    EXPECT_TRUE(applyAll);
    EXPECT_EQ(checkedNone, 1) << "a stored type 2 shows as no reduction";
    for (int g = 0; g < 3; ++g)
        EXPECT_EQ(+W().m_aGroupNeutralPoint[g], 5.0) << g;
    EXPECT_EQ(+W().m_aGroupNegFrictionType[1], 3) << "the types stay";
    EXPECT_EQ(+W().m_aGroupNegFrictionType[2], 3);
}

TEST_F(SijiSheetTest, ReductionAKeepsAWholePileCountAndEditsOnlyTauAndGamma) {
    FrictionDesign(W(), 2);
    W().m_nGroupPileCount = 9;
    W().m_nFrictionLayerCount = 4;
    for (int j = 0; j < 4; ++j)
        W().m_aFrictionLayers[j] = {1.0, 10.0, 18.0};
    auto sheet = MakeSheet();
    std::vector<std::string> counts;
    std::string greyRow;
    bool thicknessEdited = true, beyondEdited = true;
    ui.services.Then([&] {
        ui.driver.SelectPage(sheet->GetPageIndex(&sheet->m_pageSyuhen2));
        // The pile count refuses 0 and 1000, each time restoring 9. It keeps only the whole part
        // of 12.7, which gives 12.
        for (const char* typed : {"0", "1000", "12.7"}) {
            ui.driver.SetText(1149, typed);
            ui.driver.Tab();
            counts.push_back(ui.driver.Item(1149).GetWindowText());
        }
        const CGridCtrl& grid = ui.driver.Grid(CISyuhen2::kGrid);
        // Layers start at grid row 2, so the four layers fill rows 2 to 5. Row 6 is painted grey
        // and refuses edits, while row 5 keeps background 0.
        greyRow = std::to_string(grid.GetCell(CellProperty::BackColor, 6, 3)) + "/" +
                  std::to_string(grid.GetCell(CellProperty::BackColor, 5, 3));
        // The thickness column refuses edits. Row 3 is layer index 1, whose τ takes 25.5, while a
        // γ of 120 is refused, leaving 18.
        thicknessEdited = ui.driver.EditCell(CISyuhen2::kGrid, 2, 2, "3");
        beyondEdited = ui.driver.EditCell(CISyuhen2::kGrid, 6, 3, "3");
        EXPECT_TRUE(ui.driver.EditCell(CISyuhen2::kGrid, 3, 3, "25.5"));
        ui.driver.EditCell(CISyuhen2::kGrid, 3, 4, "120"); // γ beyond 99: refused
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(counts, (std::vector<std::string>{"9", "9", "12"}));
    EXPECT_EQ(+W().m_nGroupPileCount, 12);
    EXPECT_EQ(greyRow, std::to_string(CKuiGrid::kGrey) + "/0");
    EXPECT_FALSE(thicknessEdited);
    EXPECT_FALSE(beyondEdited);
    EXPECT_EQ(+W().m_aFrictionLayers[0].dThickness, 1.0);
    EXPECT_EQ(+W().m_aFrictionLayers[1].dTau, 25.5);
    EXPECT_EQ(+W().m_aFrictionLayers[1].dGamma, 18.0);
}

TEST_F(SijiSheetTest, ReductionBListsItsNosAndHandsTheUnitWeightToTheFirstLayer) {
    W().m_nLengthMode = 1;
    W().m_nSlopeDir = 0;
    W().m_nGroupRowsAxis = 4;
    W().m_nNegFriction = 2;
    W().m_nCurGroup = 2;
    // Nos. 2 and 3 use type 3, so the combo lists only them. With No. 3 current (index 2), the
    // combo selects its second item.
    for (int g = 0; g < 4; ++g) {
        W().m_aGroupNegFrictionType[g] = static_cast<int16_t>(g == 1 || g == 2 ? 3 : 1);
        W().m_aGroupSoilUnitWeight[g] = 15.0 + g;
    }
    W().m_aFrictionLayers[0].dGamma = 1.0;
    auto sheet = MakeSheet();
    std::vector<std::string> items;
    int selected = -1;
    bool modified = false;
    ui.services.Then([&] {
        ui.driver.SelectPage(sheet->GetPageIndex(&sheet->m_pageSyuhen3));
        auto& combo = ui.driver.ItemAs<CComboBox>(1294);
        for (int i = 0; i < combo.GetCount(); ++i)
            items.push_back(combo.GetLBText(i));
        selected = combo.GetCurSel();
        // Leaving the page copies No. 3's soil unit weight, 15 + 2 = 17, into γ of the first
        // friction layer, and marks the page as modified.
        ui.driver.SelectPage(0);
        modified = sheet->m_pageSyuhen3.IsModified();
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(items, (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(+W().m_aFrictionLayers[0].dGamma, 17.0);
    EXPECT_TRUE(modified) << "leaving counts as a change";
}

TEST_F(SijiSheetTest, AReductionBWithoutAnArrangementStaysCompleteAsStoredDesignsDo) {
    FrictionDesign(W(), 3);
    // Arrangement 0 shows an empty edit, yet the page's completeness bit is still set on OK.
    W().m_nNegFrictionArrangement = 0;
    W().m_dNegFrictionL1 = 2.0;
    W().m_dNegFrictionL2 = 2.0;
    W().m_aGroupSoilUnitWeight[0] = 18.0;
    auto sheet = MakeSheet();
    std::string arrangement = "?";
    ui.services.Then([&] {
        ui.driver.SelectPage(sheet->GetPageIndex(&sheet->m_pageSyuhen3));
        arrangement = ui.driver.Item(1139).GetWindowText();
        ui.driver.SelectPage(0);
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(arrangement, "");
    EXPECT_EQ(W().m_nSijiStatus & kSijiFriction2, kSijiFriction2);
}

} // namespace
} // namespace zeko::siji_testing
