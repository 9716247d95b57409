// The bearing page base on its own: the pile kind and the pile-No. selector a page shows, and
// the section constants it recomputes by pile kind, against hand calculations and the shipped
// catalogues (a diameter they do not list falls back to the dimensions).
#include "input/bearing/is_com.hpp"

#include "engine/catalogue.hpp"
#include "engine/section_props.hpp"
#include "platform/headless.hpp"
#include "record/design_record.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace zeko {
namespace {

const DialogTemplate& SelectorTemplate() {
    static const DialogTemplate t{
        7001,
        "杭の定数",
        {0, 0, 200, 60},
        "ＭＳ Ｐゴシック",
        9,
        {dlg::Static(1008, "", {5, 5, 100, 10}), dlg::ComboBox(1294, {5, 20, 60, 60})}};
    return t;
}

class SelectorPage : public CISCom {
  public:
    SelectorPage() : CISCom(7001) { SetTemplate(&SelectorTemplate()); }
};

class IsComTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetCatalogueFolder(std::filesystem::path(ZEKO_TEST_DATA) / "engine" / "data");
        rec = CDesignRecord::Create();
        ResetDesignRecord(rec.get());
        page.m_pRec = rec.get();
    }
    void TearDown() override { SetCatalogueFolder({}); }

    HeadlessSession ui;
    std::unique_ptr<CDesignRecord> rec;
    SelectorPage page;
};

TEST_F(IsComTest, ThePageShowsThePileKindAndTheNosOfTheSlopeDirection) {
    CPropertySheet sheet("支持力");
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create());
    const struct {
        const char* why;
        int16_t kind, lengthMode, slope, rowsAxis, rowsPerp, current;
        const char* text;
        bool shown;
        int items, selected, currentAfter;
    } rows[] = {
        {"single length: hidden, No. 0", 5, 0, 0, 4, 3, 2, " Ｈ鋼杭", false, 0, -1, 0},
        {"different lengths along the axis; a negative No. becomes 0", 7, 1, 0, 4, 3, -1,
         " 鋼管ソイルセメント杭", true, 4, 0, 0},
        {"different lengths across; its No. stays", 1, 1, 1, 4, 3, 2, " 鋼管杭", true, 3, 2, 2},
        {"no pile kind: no text", 0, 0, 0, 1, 1, 0, "", false, 0, -1, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        rec->m_nPileKind = row.kind;
        rec->m_nLengthMode = row.lengthMode;
        rec->m_nSlopeDir = row.slope;
        rec->m_nGroupRowsAxis = row.rowsAxis;
        rec->m_nGroupRowsPerp = row.rowsPerp;
        rec->m_nCurGroup = row.current;
        EXPECT_EQ(page.ShowPileKind(), 1);
        EXPECT_EQ(page.FillPileSelector(), 1);
        auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(1294));
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(page.GetDlgItem(1008)->GetWindowText(), row.text);
        EXPECT_EQ(combo->IsWindowVisible(), row.shown);
        EXPECT_EQ(combo->GetCount(), row.items);
        EXPECT_EQ(combo->GetCurSel(), row.selected);
        EXPECT_EQ(+rec->m_nCurGroup, row.currentAfter);
    }
    sheet.DestroyWindow();
}

TEST_F(IsComTest, AnHSteelPileTakesItsSectionAndKvFromTheSizeTable) {
    CDesignRecord& r = *rec;
    r.m_nPileKind = kPileHSteel;
    r.m_dCorrosion = 1.0;
    r.m_nKvFactorMode = 0;
    // 0.30 m with L = 2.0 m: λ = 6.67 is raised to 10, a = 0.86.
    r.m_dDiameter = 0.30;
    r.m_dEmbedLength = 2.0;
    page.RecalcPileConstants();
    const double area = CDesignRecord::HSteelArea(0.30, 1.0) * 10000.0;
    EXPECT_EQ(+r.m_dSectionArea, area);
    EXPECT_EQ(+r.m_dInertia, CDesignRecord::HSteelInertiaX(0.30, 1.0));
    EXPECT_EQ(+r.m_dYoungModulus, 2.0e8);
    EXPECT_NEAR(+r.m_dKv, area / 10000.0 * 0.86 * 2.0e8 / 10.0 / 0.30, 1e-6);
    // The factor a as entered, with λ as it is.
    r.m_nKvFactorMode = 1;
    r.m_dKvFactor = 1.2;
    page.RecalcPileConstants();
    EXPECT_NEAR(+r.m_dKv, area / 10000.0 * 1.2 * 2.0e8 / (2.0 / 0.30) / 0.30, 1e-6);
    // A size the table does not hold takes the 150 mm section.
    r.m_dDiameter = 0.5;
    page.RecalcPileConstants();
    EXPECT_EQ(+r.m_dSectionArea, CDesignRecord::HSteelArea(0.15, 1.0) * 10000.0);
    EXPECT_EQ(+r.m_dModulusZWeak, CDesignRecord::HSteelModulusY(0.15, 1.0) * 1000000.0);
}

TEST_F(IsComTest, ReadyMadePilesUseTheCatalogueOrTheirDimensions) {
    CDesignRecord& r = *rec;
    // An RC pile the catalogue does not list: I from the dimensions, t as it was.
    r.m_nPileKind = kPileRc;
    r.m_nPileClass = 1;
    r.m_dDiameter = 0.33;
    r.m_dWallThickness = 60.0;
    page.RecalcPileConstants();
    EXPECT_EQ(+r.m_dWallThickness, 60.0);
    EXPECT_EQ(+r.m_dInertia,
              PileMomentOfInertia(kPileRc, 0.33, r.m_dCorrosion, 60.0, r.m_dPipeThickness, 0.0));
    // A listed one takes its wall and I.
    r.m_dDiameter = 0.35;
    r.m_dWallThickness = kNotEntered;
    page.RecalcPileConstants();
    EXPECT_EQ(+r.m_dWallThickness, 65.0);
    EXPECT_NEAR(+r.m_dInertia, 62162.7 / 1e8, 1e-12);

    // An SC pile keeps the wall the engineer entered; its section is the composite one.
    r.m_nPileKind = kPileSc;
    r.m_dDiameter = 0.3185;
    r.m_dPipeThickness = 6.0;
    r.m_dCorrosion = 1.0;
    r.m_dYoungRatio = 6.0;
    r.m_dWallThickness = 12.0;
    page.RecalcPileConstants();
    EXPECT_EQ(+r.m_dWallThickness, 12.0);
    const double D = 0.3185, dt = D - 0.024, ds = D - 0.012, dc = D - 0.002;
    EXPECT_NEAR(+r.m_dSectionArea, (ds * ds - dt * dt) * kPi / 4.0 * 10000.0, 1e-9);
    EXPECT_NEAR(+r.m_dSteelArea, (dc * dc - ds * ds) * kPi / 4.0 * 10000.0, 1e-9);
    const double zc = (std::pow(ds, 4) - std::pow(dt, 4)) * kPi / (32.0 * dc) * 1e6;
    const double zs = (std::pow(dc, 4) - std::pow(ds, 4)) * kPi / (32.0 * dc) * 1e6;
    EXPECT_NEAR(+r.m_dSectionModulus, zs * 6.0 + zc, 1e-6);
    EXPECT_EQ(+r.m_dInertia, PileMomentOfInertia(kPileSc, D, 1.0, 12.0, 6.0, 6.0));
}

} // namespace
} // namespace zeko
