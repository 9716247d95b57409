// The section results of the design-documentation text after a real section calculation: a
// steel-pipe design, a stress check run from 応力度計算 and kept by 保存 in the document's results
// store, the view filled from the section object and the store as the program fills it.
#include "calc/section/danmen/danmen_chosyo.hpp"

#include "calc/section/danmen/danmen_wnd.hpp"
#include "calc/section/engine/danmen_calc.hpp"
#include "calc/stress/dialogs/tests/stress_dialog_fixture.hpp"
#include "platform/headless.hpp"
#include "record/zeko_doc.hpp"
#include "report/design_text/tests/text_sections.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zeko::test {
namespace {

std::vector<TextSection> Named(const std::string& text, const std::string& name) {
    return Named(Sections(text), name);
}

TEST(SectionDesignText, ACalculatedSectionAndItsSavedStressCheckReachTheText) {
    HeadlessSession ui;
    StressDesign design(kPileSteelPipe);
    CZekoDoc doc;
    std::swap(doc.m_rec, design.design.rec);
    CDesignRecord* r = doc.m_rec.get();
    auto dlg = std::make_unique<CDanmen>(r, &doc.m_results->Get());
    ASSERT_EQ(dlg->Init(1, nullptr, r, nullptr), 0);
    CDanmenWnd wnd(dlg.get(), r);
    ASSERT_TRUE(wnd.Create(nullptr, nullptr, &doc, true));
    dlg->SelectNmax();
    ui.services.Then([&ui] {
        ui.driver.Click(CCalcDialog::kHalf);
        ui.driver.Click(CCalcDialog::kCalculate);
        ui.driver.Click(CCalcDialog::kApply);
        ui.driver.Click(CCalcDialog::kCancelButton);
    });
    ui.driver.SetWindow(dlg.get());
    ui.driver.Click(IDC_DANMEN_STRESS_CALC);
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(ID_DANMEN_SAVE, 0), 0);
    const CStressResultList& stored = doc.m_results->Get().m_aStressResults[0];
    ASSERT_GT(stored.GetSize(), 0) << ui.services.LastMessage();

    const DanmenResultsView view = DanmenResultsViewOf(*dlg, &doc.m_results->Get());
    CChosyoText text(*r, "P1.KUI6", nullptr, -1, {nullptr, &view, nullptr});
    text.WriteChosyoText();
    const std::string& t = text.Text();

    // The subgrade values are the section engine's, in SI units as the documentation program
    // reads them: 1/β in m, BH in cm, kH in kN/m³.
    const CDanmenCalc& e = *dlg->m_pCalc;
    const int si = r->m_nUnitSI; // a value: the record's fields are packed
    ASSERT_EQ(si, 1);
    ASSERT_GT(e.m_dBeta, 0.0);
    const auto subgrade = Named(t, "結果・断面地盤反力係数１");
    ASSERT_EQ(subgrade.size(), 1u);
    EXPECT_EQ(subgrade[0].Value("平均変形係数"), Formatted("%.2f", e.m_dE0Avg));
    EXPECT_EQ(subgrade[0].Value("１／β"), Formatted("%.3f", 1.0 / e.m_dBeta));
    EXPECT_EQ(subgrade[0].Value("換算載荷幅"), Formatted("%.2f", e.m_dBH * 100.0));
    const auto layers = Named(t, "結果・断面地盤反力係数２");
    ASSERT_EQ(layers.size(), static_cast<std::size_t>(std::max<int>(1, r->m_nLayers)));
    for (std::size_t i = 0; i < layers.size(); ++i) {
        EXPECT_EQ(layers[i].Value("No"), std::to_string(i + 1));
        EXPECT_EQ(layers[i].Value("常ＫH"), Formatted("%.1f", e.m_apLayerKh[0][i])) << i;
        EXPECT_EQ(layers[i].Value("震β"), Formatted("%.5f", e.m_dLayerBeta[1][i])) << i;
    }
    EXPECT_NE(layers[0].Value("常ＫH"), "0.0") << "the engine's kH of the first layer";

    // One section per stored Mmax or Smax record, numbered by its place in the list.
    std::vector<int> taken;
    for (int i = 0; i < stored.GetSize(); ++i) {
        const double zone = stored.GetAt(i).item.Slot(46);
        if (zone == 1.0 || zone == 3.0)
            taken.push_back(i);
    }
    ASSERT_FALSE(taken.empty());
    const auto stress = Named(t, "結果・断面応力度(鋼管杭)");
    ASSERT_EQ(stress.size(), taken.size());
    for (std::size_t s = 0; s < taken.size(); ++s) {
        const StressItem& v = stored.GetAt(taken[s]).item;
        EXPECT_EQ(stress[s].Value("断面応力度Ｎｏ"), std::to_string(taken[s] + 1));
        EXPECT_EQ(stress[s].Value("曲げＭ"), Formatted("%.2f", v.Slot(1)));
        EXPECT_EQ(stress[s].Value("軸力"), Formatted("%.2f", v.Slot(2)));
        EXPECT_EQ(stress[s].Value("Ｎ／Ａ"), Formatted("%.1f", v.Slot(2) / v.Slot(6) * 1000.0));
        EXPECT_EQ(stress[s].Value("Ｍ／Ｚ"), Formatted("%.1f", std::fabs(v.Slot(1) / v.Slot(7) * 100000.0)));
        EXPECT_EQ(stress[s].Value("σｍａｘ"), Formatted("%.1f", v.Slot(11)));
        EXPECT_EQ(stress[s].Value("σｃａ"), Formatted("%.1f", v.Slot(13)));
    }
    wnd.DestroyWindow();
}

} // namespace
} // namespace zeko::test
