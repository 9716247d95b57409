// Second look at the stored results: the case names that go into result records checked
// against literal CP932 bytes (not through the converter that produced them), the check
// settings of a fresh store down to their zone values, and the pair sort over a larger,
// generated list where a slip in the exchange loops would leave pairs out of order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text.hpp"
#include "record/calc_result_store.hpp"
#include "record/stress_results.hpp"

namespace zeko {
namespace {

double Val(double v) {
    return v;
} // packed doubles are passed by value to the macros

TEST(ResultsAudit, StoredCaseNamesAreTheseCp932Bytes) {
    const std::string level2 = "\x83\x8C\x83\x78\x83\x8B"
                               "2\x92\x6E\x90\x6B"; // レベル2地震
    const std::string level1 = "\x83\x8C\x83\x78\x83\x8B"
                               "1\x92\x6E\x90\x6B";                       // レベル1地震
    const std::string lv1Temp = "LV1\x92\x6E\x90\x6B+\x89\xB7\x93\x78";   // LV1地震+温度
    const std::string tempWind = "\x89\xB7\x93\x78+\x95\x97";             // 温度+風
    const std::string wide2 = "\x83\x8C\x83\x78\x83\x8B\x82\x51\x8E\x9E"; // レベル２時
    const std::string narrow2 = "X\x83\x8C\x83\x78\x83\x8B"
                                "2";                      // Xレベル2
    const std::string quake = "\x92\x6E\x90\x6B\x8E\x9E"; // 地震時
    struct Case {
        const char* why;
        int kind;
        std::string own;
        std::string expected;
    } cases[] = {
        {"kind 2, full-width digit", 2, wide2, level2},
        {"kind 2, ASCII digit after other text", 2, narrow2, level2},
        {"kind 2, no level-2 text", 2, quake, level1},
        {"kind 2, level-2 text cut before its digit", 2, narrow2.substr(0, narrow2.size() - 1), level1},
        {"kind 6", 6, quake, lv1Temp},
        {"kind 7", 7, quake, tempWind},
        {"kind 1 keeps its own bytes", 1, quake, quake},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StressCaseName(c.kind, c.own), c.expected) << c.why;
}

TEST(ResultsAudit, FreshStoreSettingsHoldTheirDefaultZonesAndOneBlankPosition) {
    CalcResultStoreOwner owner;
    const CCalcResultStore& s = owner.Get();
    for (int g = 0; g < CCalcResultStore::kGroups; ++g) {
        const CCheckPositionSettings& cs = s.m_aCheckSettings[g];
        EXPECT_EQ(cs.m_pRecord, nullptr) << g;
        EXPECT_EQ(cs.m_pStability, nullptr) << g;
        EXPECT_EQ(cs.m_nKindIndex, 0) << g;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(Val(cs.m_adMmax[k]), kStressNotEntered) << g << "/" << k;
            EXPECT_EQ(Val(cs.m_adHalf[k]), kStressNotEntered) << g << "/" << k;
            EXPECT_EQ(Val(cs.m_adSmax[k]), kStressNotEntered) << g << "/" << k;
        }
        ASSERT_EQ(cs.m_Positions.GetSize(), 1) << g;
        const CheckPosition& p = cs.m_Positions.GetAt(0);
        EXPECT_EQ(p.szName[0], '\0') << g;
        EXPECT_EQ(Val(p.dDistance), 0.0) << g;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Val(p.adSection[k]), kStressNotEntered) << g << "/" << k;
    }
}

TEST(ResultsAudit, SortOrdersEveryPairOfALargerListAndKeepsTwinsTogether) {
    // 60 pairs over three case names, both directions and four position names, in an
    // order that is neither sorted nor reversed; each pair is tagged by its number.
    const char* cases[] = {"B", "A", "C"};
    const char* positions[] = {"Smax", "1/2Mmax", "Mmax", "Pos"};
    CStressResultList list;
    for (int k = 0; k < 60; ++k) {
        const int m = (k * 37) % 60;
        StressResult r{};
        CopyToField(r.szLoadCase, cases[m % 3]);
        CopyToField(r.szPosition, positions[(m / 3) % 4]);
        r.item.dDirection = (m / 12) % 2 == 0 ? 1.0 : 2.0;
        r.item.dPileNo = k;
        list.Add(r);
        r.item.dPileNo = k + 0.5; // the hinged-head twin
        list.Add(r);
    }
    list.SortPairs();
    ASSERT_EQ(list.GetSize(), 120);
    std::vector<int> tags;
    for (int k = 0; k < 60; ++k) {
        const StressResult& first = list.GetAt(2 * k);
        const StressResult& second = list.GetAt(2 * k + 1);
        EXPECT_EQ(Val(second.item.dPileNo), Val(first.item.dPileNo) + 0.5) << "pair " << k;
        tags.push_back(static_cast<int>(first.item.dPileNo));
        if (k > 0) {
            EXPECT_LE(CStressResultList::ComparePairs(list.GetAt(2 * k - 2), first), 0) << "pair " << k;
        }
    }
    std::sort(tags.begin(), tags.end());
    for (int k = 0; k < 60; ++k)
        EXPECT_EQ(tags[static_cast<std::size_t>(k)], k);
    // The first pair: case "A", perpendicular, "1/2Mmax".
    EXPECT_EQ(FieldText(list.GetAt(0).szLoadCase), "A");
    EXPECT_EQ(Val(list.GetAt(0).item.dDirection), 2.0);
    EXPECT_EQ(FieldText(list.GetAt(0).szPosition), "1/2Mmax");
}

} // namespace
} // namespace zeko
