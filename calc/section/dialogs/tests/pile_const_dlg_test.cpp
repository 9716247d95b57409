// The zone constants dialog run modally and headless: a PHC block filled from the record, an SC
// block from the catalogue with its defaults, the earthquake tensile stress by prestress, the
// class reloading the catalogue, and OK refused while the block is incomplete.
#include "calc/section/dialogs/pile_const_dlg.hpp"

#include <gtest/gtest.h>

#include "engine/catalogue.hpp"
#include "platform/headless.hpp"
#include "record/design_record.hpp"
#include "record/vocabulary.hpp"

#include <filesystem>
#include <functional>
#include <memory>

namespace zeko {
namespace {

// Each test gets a fresh record in SI units with a 0.6 m pile, the catalogue folder set to the
// test data, and a block with nothing entered. The destructor sets the folder back to an empty
// path, so the setting does not outlive the test.
class PileConstTest : public ::testing::Test {
  protected:
    PileConstTest() : rec(CDesignRecord::Create()) {
        ResetDesignRecord(rec.get());
        rec->m_nUnitSI = 1;
        rec->m_dDiameter = 0.6;
        SetCatalogueFolder(std::filesystem::path(ZEKO_TEST_DATA) / "engine" / "data");
        Unset(block);
    }
    ~PileConstTest() override { SetCatalogueFolder({}); }
    // Every numeric field becomes kNotEntered and both choices become -1, so any other value read
    // back afterwards came from the test or from the dialog.
    static void Unset(PileConstantBlock& b) {
        b = PileConstantBlock{};
        b.m_dDiameter = b.m_dThickness = b.m_dPrestress = b.m_dYoungModulus = b.m_dInertia = kNotEntered;
        b.m_dSectionArea = b.m_dSectionModulus = b.m_dConcAllow = b.m_dAllowTension = kNotEntered;
        b.m_dAllowTensionEq = b.m_dAllowShear = b.m_dAllowShearEq = b.m_dSpiralArea = kNotEntered;
        b.m_dSpiralPitch = b.m_dSpiralAllow = b.m_dSpiralAllowEq = b.m_dPcCover = kNotEntered;
        b.m_nShearMethod = -1;
        b.m_nRectConvert = -1;
    }
    // Runs the dialog on the block with `step` as the user, then the button `close`.
    std::intptr_t Run(std::function<void()> step, int close = IDCANCEL) {
        CPileConstDlg dlg(nullptr, &block, rec.get());
        // The step is queued before DoModal so that it runs inside the modal loop; capturing by
        // reference holds because DoModal returns before Run does.
        ui.services.Then([&] {
            step();
            ui.driver.Click(close);
            // After a refused OK the dialog is still open, so Cancel is the way out; Run then
            // returns DoModal's IDCANCEL, which is how the class test tells a refused OK from an
            // accepted one.
            if (close == IDOK && ui.services.StepsLeft() == false)
                ui.driver.Click(IDCANCEL); // OK refused: leave another way
        });
        // The dialog works on the fixture's block through the pointer it was given, so tests check
        // `block` after Run, even after a Cancel.
        return dlg.DoModal();
    }
    std::string Text(int id) { return ui.driver.Item(id).GetWindowText(); }

    HeadlessSession ui;
    std::unique_ptr<CDesignRecord> rec;
    PileConstantBlock block;
};

// The constants are set on the record, not on the block; the test expects them in the block, with
// the thickness shown in edit 2644 to three decimals as "90.000".
TEST_F(PileConstTest, APhcBlockStartsFromThePilesConstants) {
    rec->m_nPileKind = kPilePhc;
    rec->m_nPileClass = 2;
    rec->m_dThickness = 90;
    rec->m_dPrestress = 8.0;
    rec->m_dConcAllow = 32;
    rec->m_nShearMethod = 1;
    rec->m_nRectConvert = 1;
    std::string thickness;
    bool thicknessEnabled = true, coverEnabled = true;
    Run([&] {
        thickness = Text(2644);
        thicknessEnabled = ui.driver.Item(2644).IsWindowEnabled();
        coverEnabled = ui.driver.Item(2624).IsWindowEnabled();
    });
    EXPECT_EQ(+block.m_nPileClass, 2);
    EXPECT_EQ(+block.m_dDiameter, 0.6);
    EXPECT_EQ(thickness, "90.000");
    EXPECT_EQ(+block.m_dConcAllow, 32.0);
    EXPECT_FALSE(thicknessEnabled) << "a PHC pile's wall is the pile's own";
    EXPECT_FALSE(coverEnabled) << "method 1 without rectangular conversion needs no cover";
}

// Only the class is on the block; with the 0.6 m pile, the five edits show catalogue and default
// values. The catalogue's prestress of 80 kgf/cm2 appears as 8.00, a tenth of the figure, in this
// SI record.
TEST_F(PileConstTest, AnScBlockTakesTheCatalogueAndTheDefaults) {
    rec->m_nPileKind = kPileSc;
    block.m_nPileClass = 2;
    std::string texts[5];
    Run([&] {
        const int ids[5] = {1058, 2645, 2646, 1023, 1046};
        for (int i = 0; i < 5; ++i)
            texts[i] = Text(ids[i]);
    });
    EXPECT_EQ(texts[0], "27.00");
    EXPECT_EQ(texts[1], "0.850");
    EXPECT_EQ(texts[2], "1.275");
    EXPECT_EQ(texts[3], "8.00") << "80 kgf/cm2 of the catalogue";
    EXPECT_EQ(texts[4], "5.00");
    EXPECT_EQ(+block.m_dYoungModulus, 4.0e7);
    EXPECT_EQ(+block.m_nShearMethod, 2);
    EXPECT_EQ(+block.m_nRectConvert, 0) << "する";
    EXPECT_GT(+block.m_dThickness, 0.0);
}

// A prestress of 8.0 gives 5.0, 3.9 gives 3.0 and 3.8 gives 0.0. Each case is its own run closed
// with Cancel, and the value is still expected in the block.
TEST_F(PileConstTest, TheEarthquakeTensileStressFollowsThePrestress) {
    rec->m_nPileKind = kPileSc;
    rec->m_dDiameter = 0.55; // no catalogue row: the block's own prestress stays
    for (auto [p, expected] : {std::pair{8.0, 5.0}, {3.9, 3.0}, {3.8, 0.0}}) {
        // The block outlives each run, so it is reset before the next prestress; otherwise it
        // would still hold the last run's values.
        Unset(block);
        block.m_dDiameter = 0.55;
        block.m_dPrestress = p;
        Run([] {});
        EXPECT_EQ(+block.m_dAllowTensionEq, expected) << p;
    }
}

// Class 1 shows 4.00, and the class C button reloads 10.00 from the catalogue. The final OK is
// expected to be refused.
TEST_F(PileConstTest, AClassReloadsTheCatalogueAndOkWaitsForACompleteBlock) {
    rec->m_nPileKind = kPileSc;
    block.m_nPileClass = 1;
    std::string prestressA, prestressC;
    const auto answer = Run(
        [&] {
            prestressA = Text(1023);
            ui.driver.Click(CPileConstDlg::kClassC);
            prestressC = Text(1023);
        },
        IDOK);
    EXPECT_EQ(prestressA, "4.00");
    EXPECT_EQ(prestressC, "10.00");
    EXPECT_EQ(answer, IDCANCEL) << "no spiral bars nor cover yet: OK did nothing";
}

// The check is triggered by typing -1 and then moving the focus to 2645; the dialog is expected to
// beep once and keep the focus on 1045.
TEST_F(PileConstTest, AnOutOfRangeDiameterBeepsAndKeepsTheFocus) {
    rec->m_nPileKind = kPileSc;
    block.m_nPileClass = 1;
    int focus = 0;
    Run([&] {
        ui.driver.Focus(1045);
        ui.driver.SetText(1045, "-1");
        ui.driver.Focus(2645);
        focus = CWnd::GetFocus()->GetDlgCtrlID();
    });
    EXPECT_EQ(focus, 1045);
    EXPECT_EQ(ui.services.Beeps(), 1);
    EXPECT_EQ(+block.m_dAllowTension, 0.0);
}

} // namespace
} // namespace zeko
