// The negative-skin-friction check dialog run modally and headless: a steel-pipe pile against its
// hand value, a tie as NG, a PHC pile's defaults and missing input, an SC pile switched to its PHC
// member, and OK before a calculation.
#include "calc/section/dialogs/masatu_dlg.hpp"

#include <gtest/gtest.h>

#include "platform/headless.hpp"
#include "record/design_record.hpp"
#include "record/vocabulary.hpp"

#include <functional>
#include <memory>

namespace zeko {
namespace {

// Pile-kind No. 0, the index into the record's per-No. arrays.
constexpr int kNo = 0;
constexpr int kGrid = CMasatuDlg::kGrid;

// A 1.0 m steel pipe with three load cases. The block lists cases 0 and 2 as dead-load cases, with
// P of 3000 and 4000 kN and PNF of 1500 kN.
class MasatuTest : public ::testing::Test {
  protected:
    MasatuTest() : rec(CDesignRecord::Create()) {
        ResetDesignRecord(rec.get());
        rec->m_nPileKind = kPileSteelPipe;
        rec->m_dDiameter = 1.0;
        rec->m_nCases = 3;
        // Case 0 is direction 1 without buoyancy, and case 2 is direction 2 with buoyancy. The
        // first test expects 橋軸方向/無 and 直角方向/有 for them.
        rec->m_aCases[0].m_nDirection = 1;
        rec->m_aCases[2].m_nDirection = 2;
        rec->m_aCases[2].m_nBuoyancy = 1;
        rec->m_aNfCheck[kNo] = 1;
        block.m_nCaseCount = 2;
        block.m_aCaseIndex[0] = 0;
        block.m_aCaseIndex[1] = 2;
        block.m_aHeadForce[0] = 3000;
        block.m_aHeadForce[1] = 4000;
        block.m_dFrictionForce = 1500;
    }
    // Wall 12 mm, corrosion 1 mm and W' 100 kN are the steel pipe's inputs.
    void SteelPipe() {
        rec->m_aNfWallThickness[kNo] = 12;
        rec->m_aNfCorrosion[kNo] = 1;
        rec->m_aNfEffectiveWeight[kNo] = 100;
    }
    // Runs the dialog with `step` as the user, then OK.
    void Run(std::function<void()> step) {
        // The step runs inside the modal loop, and OK then closes the dialog, so the values read
        // in the step show the dialog's state.
        CMasatuDlg dlg(nullptr, kNo, rec.get(), &block);
        ui.services.Then([&] {
            step();
            ui.driver.Click(IDOK);
        });
        dlg.DoModal();
    }
    std::string Cell(long row, long col) { return ui.driver.Grid(kGrid).GetTextMatrix(row, col); }
    std::string Text(int id) { return ui.driver.Item(id).GetWindowText(); }

    HeadlessSession ui;
    std::unique_ptr<CDesignRecord> rec;
    NegativeFrictionBlock block;
};

TEST_F(MasatuTest, SteelPipeAgainstItsHandValue) {
    SteelPipe();
    std::vector<std::string> row2, row3;
    std::string yield;
    Run([&] {
        yield = Text(1049);
        ui.driver.Click(CMasatuDlg::kCalculate);
        for (long c = 0; c < 5; ++c) {
            row2.push_back(Cell(2, c));
            row3.push_back(Cell(3, c));
        }
    });
    EXPECT_EQ(yield, "235.0") << "the steel default";
    // The hand value: the outer diameter 1.0 − 2·0.001 = 0.998 m, and the inner one 0.998 −
    // 2·(0.012 − 0.001) = 0.976 m.
    const double As = kPi / 4 * (0.998 * 0.998 - 0.976 * 0.976);
    EXPECT_NEAR(block.m_dSteelPipeArea, As, 1e-15);
    // R = σy·As, with 235 N/mm2 taken as 235000 kN/m2, which gives about 8015.4 kN.
    EXPECT_NEAR(block.m_dResistance, 235000 * As, 1e-9);
    EXPECT_NEAR(block.m_dResistance, 8015.4, 0.05);
    // Pi = 1.2·(P + PNF + W'): 1.2·4600 = 5520 for the first row, and 1.2·5600 = 6720 for the
    // second.
    EXPECT_DOUBLE_EQ(block.m_aExternalForce[0], (3000 + 1500 + 100) * 1.2);
    EXPECT_EQ(block.m_bCalculated, 1);
    const std::vector<std::string> expected2 = {"橋軸方向", "無", "5520.00", "8015.44", "OK"};
    const std::vector<std::string> expected3 = {"直角方向", "有", "6720.00", "8015.44", "OK"};
    EXPECT_EQ(row2, expected2);
    EXPECT_EQ(row3, expected3);
}

TEST_F(MasatuTest, AForceEqualToTheResistanceIsNg) {
    SteelPipe();
    const double As = kPi / 4 * (0.998 * 0.998 - 0.976 * 0.976);
    // P chosen so that 1.2·(P + PNF + W') equals R.
    block.m_aHeadForce[0] = 235000 * As / 1.2 - 1500 - 100;
    std::string verdict;
    Run([&] {
        ui.driver.Click(CMasatuDlg::kCalculate);
        verdict = Cell(2, 4);
    });
    EXPECT_EQ(block.m_aExternalForce[0], block.m_dResistance);
    EXPECT_EQ(verdict, "NG");
}

TEST_F(MasatuTest, APhcPileTakesItsConcreteDefaultAndAsksForTheRest) {
    rec->m_nPileKind = kPilePhc;
    rec->m_dDiameter = 0.6;
    rec->m_aThickness[kNo] = 90;
    std::string sigmaCk, sigmaY, message;
    Run([&] {
        sigmaCk = Text(1048);
        sigmaY = Text(1049);
        ui.driver.Click(CMasatuDlg::kCalculate);
        message = ui.services.LastMessage();
        // Each edit gets focus before its text changes.
        for (auto [id, text] : {std::pair{1049, "1100"}, {1050, "1500"}, {1178, "50"}}) {
            ui.driver.Focus(id);
            ui.driver.SetText(id, text);
        }
        // Focus then leaves the last edit before 計算実行.
        ui.driver.Focus(1048);
        ui.driver.Click(CMasatuDlg::kCalculate);
    });
    EXPECT_EQ(sigmaCk, "80.0");
    EXPECT_EQ(sigmaY, "");
    EXPECT_EQ(message, "未入力の項目があります。");
    // The outer diameter squared is 0.36, and the inner diameter is 0.6 − 2·0.09 = 0.42 m.
    const double Ac = kPi / 4 * (0.36 - 0.42 * 0.42);
    // R = 0.85·σck·Ac + σy·As. The factor 1000 turns N/mm2 into kN/m2, and 1500e-6 turns 1500 mm2
    // into m2.
    EXPECT_NEAR(block.m_dResistance, 0.85 * 1000 * 80 * Ac + 1000 * 1100 * 1500e-6, 1e-9);
}

TEST_F(MasatuTest, AnScPileSwitchedToItsPhcMember) {
    rec->m_nPileKind = kPileSc;
    rec->m_dDiameter = 0.8;
    rec->m_aThickness[kNo] = 120;
    rec->m_aNfYieldPoint[kNo] = 1200;
    rec->m_aNfSteelArea[kNo] = 2000;
    rec->m_aNfEffectiveWeight[kNo] = 0;
    std::string labelBefore, labelAfter, sigmaCk;
    Run([&] {
        labelBefore = Text(1175);
        ui.driver.Click(CMasatuDlg::kMemberPhc);
        labelAfter = Text(1175);
        sigmaCk = Text(1048);
        ui.driver.Click(CMasatuDlg::kCalculate);
    });
    EXPECT_EQ(labelBefore, "照査断面の杭の肉厚 (mm):");
    EXPECT_EQ(labelAfter, "照査断面のPC鋼材断面積 (mm2):");
    EXPECT_EQ(sigmaCk, "80.0");
    EXPECT_EQ(+rec->m_aNfMember[kNo], 1);
    // The outer diameter squared is 0.64, and the inner diameter is 0.8 − 2·0.12 = 0.56 m.
    const double Ac = kPi / 4 * (0.64 - 0.56 * 0.56);
    EXPECT_NEAR(block.m_dConcreteArea, Ac, 1e-15);
    // The steel area of 2000 mm2 is 0.002 m2.
    EXPECT_NEAR(block.m_dSteelArea, 0.002, 1e-15);
}

TEST_F(MasatuTest, OkBeforeACalculationAsksFirst) {
    SteelPipe();
    int asked = 0;
    // The first OK asks and is answered Yes, which calculates and keeps the dialog open. The
    // second OK then closes it.
    ui.services.AnswerNext(IDYES);
    CMasatuDlg dlg(nullptr, kNo, rec.get(), &block);
    ui.services.Then([&] {
        ui.driver.Click(IDOK);
        asked = static_cast<int>(ui.services.Messages().size());
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(asked, 1);
    EXPECT_EQ(ui.services.Messages()[0].text, "計算を実行していません。\n計算しますか？");
    EXPECT_EQ(block.m_bCalculated, 1) << "Yes calculated and kept the dialog open";
}

} // namespace
} // namespace zeko
