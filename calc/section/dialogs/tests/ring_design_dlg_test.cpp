// The ring design dialog run modally and headless on a working record: what it takes from the
// zone data and the record when it opens, the edits' rules, the steel sizes and thickness, the
// lying, hanging and U-bolt checks against hand values, and Cancel.
#include "calc/section/dialogs/ring_design_dlg.hpp"

#include <gtest/gtest.h>

#include "platform/headless.hpp"
#include "record/design_record.hpp"
#include "record/stress_results.hpp"
#include "record/vocabulary.hpp"

#include <cmath>
#include <functional>
#include <memory>

namespace zeko {
namespace {

// Used both as the index into m_aRings that Entry() reads and as the dialog's constructor
// argument, so the assertions look at the entry the dialog edits.
constexpr int kNo = 2; // the pile-kind No. under test

class RingDesignTest : public ::testing::Test {
  protected:
    // Every test starts from a reset record with diameter 1.2, cover 15 cm and layer gap 8 cm; the
    // expected numbers below, such as cover "150.0" and R1 = 433 mm, rest on these values.
    RingDesignTest() : rec(CDesignRecord::Create()) {
        ResetDesignRecord(rec.get());
        rec->m_dDiameter = 1.2;
        rec->m_dBarCover = 15.0;     // cm
        rec->m_dRebarLayerGap = 8.0; // cm
        // All ring entries are reset, not only kNo, so each test starts from the same state.
        for (RingEntry& e : rec->m_aRings)
            ResetRingEntry(e);
        // The zone data the dialog takes when it opens: the fresh-entry test expects 25 and 22
        // back as m_nMainBarDia and 20 as m_dMainBarCount[0].
        settings.m_adMmax[0] = 25; // layer 1 diameter
        settings.m_adMmax[1] = 22; // layer 2 diameter
        settings.m_adMmax[2] = 20; // layer 1 count
        settings.m_adMmax[3] = 10; // layer 2 count
    }
    // Returns a reference into the record, and the tests rely on it: changes made inside a running
    // step reach the entry that Calculate reads.
    RingEntry& Entry() { return rec->m_aRings[kNo]; }
    // A complete two-tier entry: flat bar FB-75x9, hoops D13 at 150 mm.
    void CompleteEntry() {
        RingEntry& e = Entry();
        e.m_dHoopDia = 13;
        e.m_dHoopPitch[0] = 150;
        e.m_dHoopPitch[1] = 150;
        e.m_nSteelType = 0;
        e.m_nSteelSize = 4;
        e.m_dRingThickness = 9;
        // Load lengths of 3.0 become the 3·1000 bar factor and the 1000·3/150 hoop count in the
        // hand value of w1.
        e.m_dLoadLength[0] = 3.0;
        e.m_dLoadLength[1] = 3.0;
        // Four hang points are the divisor 4 in the hand value of the hanging stress; 0 counts as
        // missing input.
        e.m_dHangPoints = 4;
        e.m_nRingHangPoints = 2;
        e.m_dCageWeight = 120;
        e.m_dSigmaSaLying = 140;
        e.m_dSigmaSaLifting = 140;
        e.m_dTauA = 80;
    }
    // Runs the dialog; `step` acts as the user, then `close` (OK unless given).
    std::intptr_t Run(std::function<void()> step, int close = IDOK) {
        CRingDesignDlg dlg(nullptr, &settings, kNo, rec.get(), &result);
        ui.services.Then([&] {
            step();
            ui.driver.Click(close);
        });
        return dlg.DoModal();
    }
    std::string Text(int id) { return ui.driver.Item(id).GetWindowText(); }

    HeadlessSession ui;
    std::unique_ptr<CDesignRecord> rec;
    CCheckPositionSettings settings;
    RingDesignResult result;
};

TEST_F(RingDesignTest, AFreshEntryShowsZoneBarsRecordCoverAndTheDefaults) {
    Entry().m_nRingKind = 1; // the zone has a second layer: two-tier wins
    std::string cover, gap, n, bolt, hoop, spacing1, combo0;
    int steelRadio = -1, sizes = 0;
    Run([&] {
        cover = Text(1259);
        gap = Text(1260);
        n = Text(1262);
        bolt = Text(1270);
        hoop = Text(1261);
        spacing1 = Text(CRingDesignDlg::kSpacing1);
        auto& combo = ui.driver.ItemAs<CComboBox>(CRingDesignDlg::kSizeCombo);
        sizes = combo.GetCount();
        combo0 = combo.GetLBText(0);
        for (int id : {CRingDesignDlg::kFlatBar, CRingDesignDlg::kFlatBarWithBar, CRingDesignDlg::kAngle})
            if (ui.driver.Item(id).GetCheck())
                steelRadio = id;
    });
    // These are read after OK has closed the dialog, so they are the values the dialog left in the
    // record.
    EXPECT_EQ(+Entry().m_nRingKind, 0);
    EXPECT_EQ(+Entry().m_nMainBarDia[0], 25);
    EXPECT_EQ(+Entry().m_nMainBarDia[1], 22);
    EXPECT_EQ(+Entry().m_dMainBarCount[0], 20.0);
    // Cover and gap are held in cm on the record and shown in mm: 15.0 becomes "150.0" and 8.0
    // becomes "80.0".
    EXPECT_EQ(cover, "150.0");
    EXPECT_EQ(gap, "80.0");
    EXPECT_EQ(n, "40");
    EXPECT_EQ(bolt, "30.000");
    EXPECT_EQ(hoop, "") << "nothing entered shows empty";
    // ctc = (1200 - 2·150)·π / 20
    EXPECT_EQ(spacing1, " 141.4");
    // The pitch is stored unrounded: 900·π/20 ≈ 141.37, which the edit shows as " 141.4" with a
    // leading blank.
    EXPECT_NEAR(+Entry().m_dMainBarPitch[0], 900 * kPi / 20, 1e-9);
    EXPECT_EQ(steelRadio, -1) << "no steel type chosen";
    EXPECT_EQ(sizes, 6);
    EXPECT_EQ(combo0, "L-50x50x6") << "an unset type lists the angles";
}

TEST_F(RingDesignTest, EditsStoreWholeSizesAndRefuseWhatTheBarTablesLack) {
    struct Case {
        int id;
        const char* typed;
        const char* shown;
        const char* why;
    };
    const Case cases[] = {
        {1255, "25.7", "25", "a diameter keeps its whole part"},
        {1257, "12", "22", "12 is no nominal size: the zone's 22 comes back"},
        {1261, "24", "", "a hoop of no nominal size is refused"},
        {1268, "3.9", "3", "the number of fixtures is whole"},
        {1269, "abc", "", "no number changes nothing"},
    };
    std::vector<std::string> shown;
    Run([&] {
        // Each edit is committed by moving the focus to 1262 after typing, and only then read
        // back, so what is checked is the stored value and not the typed text.
        for (const Case& c : cases) {
            ui.driver.Focus(c.id);
            ui.driver.SetText(c.id, c.typed);
            ui.driver.Focus(1262);
            shown.push_back(Text(c.id));
        }
    });
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(shown[i], cases[i].shown) << cases[i].why;
    // 25.7 is stored as 25 and 12 is refused, so both zone diameters stay as they were.
    EXPECT_EQ(+Entry().m_nMainBarDia[0], 25);
    EXPECT_EQ(+Entry().m_nMainBarDia[1], 22);
    // "3.9" typed in 1268 is truncated to 3 hang points.
    EXPECT_EQ(+Entry().m_dHangPoints, 3.0);
}

TEST_F(RingDesignTest, ZeroInTheSecondLayerClearsItsSpacing) {
    std::string before, after;
    Run([&] {
        before = Text(CRingDesignDlg::kSpacing2);
        // A 0 for the layer-2 diameter is accepted, unlike 12, and it blanks the layer-2 spacing.
        ui.driver.Focus(1257);
        ui.driver.SetText(1257, "0");
        ui.driver.Focus(1262);
        after = Text(CRingDesignDlg::kSpacing2);
    });
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(after, "");
    EXPECT_EQ(+Entry().m_nMainBarDia[1], 0);
}

TEST_F(RingDesignTest, SteelTypeSizeAndThickness) {
    std::vector<std::string> thickness;
    int sizeAfterAngle = 0;
    bool calcRefused = false;
    Run([&] {
        // Choosing index 1 (FB-50x9) shows thickness 9.0, and adding a bar keeps it; typing 13 in
        // 1265 then makes 1266 show 22.0.
        ui.driver.Click(CRingDesignDlg::kFlatBar);
        ui.driver.ChooseItem(CRingDesignDlg::kSizeCombo, 1); // FB-50x9
        thickness.push_back(Text(1266));
        ui.driver.Click(CRingDesignDlg::kFlatBarWithBar);
        thickness.push_back(Text(1266)) /* kept when a bar is added */;
        ui.driver.Focus(1265);
        ui.driver.SetText(1265, "13");
        ui.driver.Focus(1262);
        thickness.push_back(Text(1266));
        // Choosing the angle type resets the size to -1. The entry is then completed with type 2
        // and size -1, so Calculate must refuse with the missing-input message and leave the
        // result invalid.
        ui.driver.Click(CRingDesignDlg::kAngle);
        sizeAfterAngle = Entry().m_nSteelSize;
        CompleteEntry();
        Entry().m_nSteelType = 2;
        Entry().m_nSteelSize = -1;
        ui.driver.Click(CRingDesignDlg::kCalculate);
        calcRefused = ui.services.LastMessage() == "未入力の項目があります。";
        // Choosing L-65x65x8 from the angle list shows 65.0.
        ui.driver.ChooseItem(CRingDesignDlg::kSizeCombo, 2); // L-65x65x8
        thickness.push_back(Text(1266));
    });
    const std::vector<std::string> expected = {"9.0", "9.0", "22.0", "65.0"};
    EXPECT_EQ(thickness, expected);
    EXPECT_EQ(sizeAfterAngle, -1) << "the angle list needs a size of its own";
    EXPECT_TRUE(calcRefused);
    EXPECT_EQ(result.m_bValid, 0);
}

TEST_F(RingDesignTest, TwoTierAndSingleRingsAgainstHandValues) {
    CompleteEntry();
    struct Case {
        int kind;
        double W1, Wk;
    };
    // Kind 0 is two-tier and kind 1 a single ring; for the single ring W1 and Wk double, from
    // 15000 to 30000 and from 7.5 to 15.
    for (const Case c : {Case{0, 15000, 7.5}, Case{1, 30000, 15}}) {
        result = {};
        Entry().m_nRingKind = static_cast<int16_t>(c.kind);
        // Only the two-tier case gives a layer-2 zone diameter; kNotEntered leaves the single ring
        // without one.
        settings.m_adMmax[1] = c.kind == 0 ? 22 : kNotEntered;
        std::string wText, mark;
        Run([&] {
            ui.driver.Click(CRingDesignDlg::kCalculate);
            wText = Text(1280);
            mark = Text(1284);
        });
        EXPECT_EQ(result.m_bValid, 1);
        EXPECT_DOUBLE_EQ(result.m_dHangW1, c.W1);
        EXPECT_DOUBLE_EQ(result.m_dWk, c.Wk);

        // The lying ring by hand: R1 = (1200 - 2·(12.5 + 150 + 4.5)) / 2 = 433 mm.
        const double R1 = 433.0, R2 = 437.5;
        EXPECT_DOUBLE_EQ(result.m_dR1, R1);
        // D3 = 1200 − 2·(150 − 12.5 − 6.5) = 1200 − 262 = 938 mm.
        const double D3 = 1200 - 2 * (150 - 12.5 - 6.5);
        // The bar term is 20 bars of 39.8 over 3·1000, and the hoop term is 20 hoops (1000·3/150)
        // of length π·D3 + 40·13 at 9.95; the sum is spread over 2π·R2 and divided by 1000.
        const double w1 = (20 * 39.8 * 3 * 1000 + (1000 * 3 / 150.0) * (kPi * D3 + 40 * 13) * 9.95) /
                          (6.28318530717958 * R2) / 1000;
        EXPECT_NEAR(result.m_dW1, w1, 1e-12);
        if (c.kind == 1) {
            EXPECT_EQ(result.m_dW2, 0.0) << "a single ring ignores layer 2";
            EXPECT_EQ(result.m_dN1[1], 0.0);
            EXPECT_EQ(result.m_dD3[1], 0.0);
        } else {
            EXPECT_GT(result.m_dW2, 0.0);
        }
        const double w = result.m_dW1 + result.m_dW2;
        const double phi = kPi / 20, s = std::sin(phi);
        const double Mo = w * 0.433 * 0.433 * (0.5 + std::cos(phi) + phi * s - kPi * s + s * s);
        EXPECT_NEAR(result.m_dMo, Mo, 1e-12);
        // The FB-75x9 section gives these numbers: area 75·9 = 675 and modulus 75·9²/6 = 1012.5;
        // the hanging check uses 9·75²/6 = 8437.5.
        EXPECT_NEAR(result.m_dSigmaS, Mo * 1e6 / 1012.5 + result.m_dNo * 1e3 / 675, 1e-9);
        EXPECT_NEAR(result.m_dHangSigma, c.W1 * (kPi * 2 * R1 / 20) / 4 / 8437.5, 1e-9);
        // The mark reads "≦" when σs does not exceed 210, and "＞" otherwise.
        EXPECT_EQ(mark, result.m_dSigmaS <= 210 ? "≦" : "＞");
        EXPECT_FALSE(wText.empty());
    }
}

TEST_F(RingDesignTest, CancelPutsTheResultBlockBackAndEscapeDoesNotClose) {
    CompleteEntry();
    result.m_dSigmaS = 12.5; // an earlier, valid result
    result.m_bValid = 1;
    CRingDesignDlg dlg(nullptr, &settings, kNo, rec.get(), &result);
    bool endedByEscape = true;
    double sigmaAfterCalc = 0;
    ui.services.Then([&] {
        ui.driver.Click(CRingDesignDlg::kCalculate);
        sigmaAfterCalc = result.m_dSigmaS;
        // Escape with the focus on an edit does not end the dialog. Cancel then puts the result
        // block back as it was before opening, so σs returns to 12.5 although Calculate changed
        // it.
        ui.driver.Focus(1262);
        ui.driver.Escape();
        endedByEscape = dlg.IsEnding();
        ui.driver.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_FALSE(endedByEscape);
    EXPECT_NE(sigmaAfterCalc, 12.5);
    EXPECT_EQ(result.m_bValid, 1);
    EXPECT_EQ(result.m_dSigmaS, 12.5) << "the results of the discarded entry are gone";
}

TEST_F(RingDesignTest, DiametersTheTablesLackAndNoFixtureAreMissingInput) {
    struct Case {
        std::function<void(RingEntry&)> spoil;
        const char* why;
    };
    const Case cases[] = {
        {[](RingEntry& e) { e.m_nMainBarDia[0] = 24; }, "a zone diameter of no nominal size"},
        {[](RingEntry& e) { e.m_dHoopDia = 14; }, "a hoop of no nominal size"},
        {[](RingEntry& e) { e.m_dHangPoints = 0; }, "no lifting fixture"},
        {[](RingEntry& e) { e.m_nSteelSize = 9; }, "a size index beyond the list"},
    };
    for (const Case& c : cases) {
        CompleteEntry();
        settings.m_adMmax[0] = kNotEntered; // the entry's own bars stay
        // CompleteEntry leaves m_nMainBarDia[0] alone, so it is restored here after the first case
        // spoiled it.
        Entry().m_nMainBarDia[0] = 25;
        result = {};
        std::string message;
        Run([&] {
            // Each spoil is made after the dialog has opened, so the refusal comes from Calculate
            // and not from the opening.
            c.spoil(Entry());
            ui.driver.Click(CRingDesignDlg::kCalculate);
            message = ui.services.LastMessage();
        });
        EXPECT_EQ(message, "未入力の項目があります。") << c.why;
        EXPECT_EQ(result.m_bValid, 0) << c.why;
    }
}

} // namespace
} // namespace zeko
