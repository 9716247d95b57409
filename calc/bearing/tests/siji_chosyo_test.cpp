// The bearing results of the design-documentation text from a calculation done by hand (the
// design of siji_calc_test.cpp): the engine's values reach their items in the text's units.
#include "calc/bearing/siji_chosyo.hpp"
#include "calc/bearing/tests/bearing_fixture.hpp"
#include "report/design_text/tests/text_sections.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeko::test {
namespace {

// The value of `key` in the first section named `section`.
std::string ValueOf(const std::string& text, const std::string& section, const std::string& key) {
    const auto all = Named(Sections(text), section);
    return all.empty() ? "<no section>" : all[0].Value(key);
}

TEST(BearingDesignText, HandCalculationReachesTheText) {
    Bearing b;
    ASSERT_EQ(b.Calculate(), 0) << b.calc->m_szCalcError;
    const SijiResultsView view = SijiResultsViewOf(*b.calc, *b.rec);
    CChosyoText text(*b.rec, "P1.KUI6", nullptr, -1, {&view, nullptr, nullptr});
    text.WriteChosyoText();
    const std::string& t = text.Text();
    struct Item {
        const char* section;
        const char* key;
        const char* value;
    } items[] = {
        {"結果・支持支持力計算", "杭先端Ｎ値", "30.0"},
        {"結果・支持支持力計算", "杭先端－４Ｄ平均Ｎ値", "28.8"}, // 28.75
        {"結果・支持支持力計算", "設計用Ｎ値", "29.4"},           // 29.375
        {"結果・支持支持力計算", "極限支持力度ｑｄ", "7637.50"},
        {"結果・支持支持力計算", "常周面摩擦力ＵΣＩ・ｆ", "314.16"},
        {"結果・支持支持力計算", "常極限支持力Ｒｕ", "1813.78"},
        {"結果・支持支持力", "常押込支持力Ｒa", "604.59"},
        {"結果・支持杭軸方向バネ定数", "バネ定数", "456008"},
        {"結果・支持杭軸方向バネ定数", "純断面積", "1056"}, // 0.1055575 m² in cm²
        {"結果・支持杭軸方向バネ定数", "ａ", "0.972"},
        {"結果・支持耐震設計上の地盤種別", "ＴＧ", "0.2580"},
        {"結果・支持計算結果一覧", "常許容押込力", "604.59"},
    };
    for (const Item& i : items)
        EXPECT_EQ(ValueOf(t, i.section, i.key), i.value) << i.key;
    // One ground-type section per layer of the engine's seismic table.
    EXPECT_EQ(view.seismicLayers, b.calc->m_SeismicLayers.m_nCount);
    const std::size_t sections = Named(Sections(t), "結果・支持耐震設計上の地盤種別").size();
    EXPECT_EQ(sections, static_cast<std::size_t>(std::max<int>(1, view.seismicLayers)));
}

// One design in SI and as its gravitational twin (forces a tenth, E0 in kgf/cm², kH per cm³, β
// per cm, BH in cm): the documentation program reads β in 1/cm, 1/β in m and BH in cm from
// either, and E0 and kH as the engine holds them, kN/m² and kN/m³ or kgf/cm² (a hundredth of the
// SI number) and kgf/cm³ (a ten-thousandth).
TEST(BearingDesignText, TheSubgradeValuesOfAGravitationalTwinAreReadInTheSameUnits) {
    std::vector<TextSection> kh[2];
    for (int si = 0; si < 2; ++si) {
        Bearing b;
        if (si == 0)
            b.Gravitational();
        ASSERT_EQ(b.Calculate(), 0) << b.calc->m_szCalcError;
        ASSERT_GT(b.calc->m_aKh[0], 0.0);
        const SijiResultsView view = SijiResultsViewOf(*b.calc, *b.rec);
        CChosyoText text(*b.rec, "P1.KUI6", nullptr, -1, {&view, nullptr, nullptr});
        text.WriteChosyoText();
        kh[si] = Named(Sections(text.Text()), "結果・支持水平方向地盤反力係数");
        ASSERT_EQ(kh[si].size(), 1u);
    }
    struct Item {
        const char* key;
        double gravitationalPerSI;
        double step; // of the item's format
    };
    const Item items[] = {{"特性値β", 1.0, 1e-5},
                          {"特性値1/β", 1.0, 1e-3},
                          {"換算載荷幅ＢＨ", 1.0, 1e-2},
                          {"変形係数Ｅo", 0.01, 1e-2},
                          {"常地盤反力係数ｋＨ", 1e-4, 1e-2}};
    for (const Item& i : items) {
        const double g = std::stod(kh[0][0].Value(i.key)), s = std::stod(kh[1][0].Value(i.key));
        EXPECT_GT(s, 0.0) << i.key;
        EXPECT_NEAR(g, s * i.gravitationalPerSI, i.step + 1e-4 * g) << i.key;
    }
    // 1/β in metres is the reciprocal of β per centimetre over 100.
    const double beta = std::stod(kh[1][0].Value("特性値β"));
    EXPECT_NEAR(std::stod(kh[1][0].Value("特性値1/β")), 1.0 / beta / 100.0, 1e-3 + 1e-4 / beta);
}

// With E0 estimated from N the calculation writes each stratum's modulus into its own row; the
// strata from the footing base down show theirs, not the rows of the strata above the base.
TEST(BearingDesignText, EstimatedModuliOfTheStrataBelowTheFootingBase) {
    Bearing b;
    b->m_nE0Method = 4;
    b->m_dFootingDepth = 4.5; // the clay (0-4 m) lies wholly above the base
    b->m_dBearingPileLength = 4.5;
    b->m_aGroupBearingPileLength[0] = 4.5;
    for (int i = 0; i < 3; ++i)
        b->m_aStrata[i].dE0 = i + 1.0; // whatever was entered before
    ASSERT_EQ(b.Calculate(), 0) << b.calc->m_szCalcError;
    EXPECT_EQ(b.calc->m_nCalcLayers, 3);
    CChosyoText text(*b.rec, "P1.KUI6", nullptr, b.calc->m_nCalcLayers);
    text.WriteChosyoText();
    std::vector<std::string> e0;
    for (const TextSection& stratum : Named(Sections(text.Text()), "入力・支持地層"))
        e0.push_back(stratum.Value("変形係数"));
    EXPECT_EQ(e0, (std::vector<std::string>{"", "28000.00", "84000.00"}));
}

} // namespace
} // namespace zeko::test
