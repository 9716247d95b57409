// Load-state names and case labels: the spellings the report prints, on text converted from the
// record's CP932 names, so a replacement can never match across a double-byte character.
#include "calc/stability/tests/antei_fixture.hpp"

#include <gtest/gtest.h>

using namespace zeko;
using namespace zeko::test;

namespace {

TEST(AnteiLabels, LoadStateNames) {
    struct Row {
        const char* name;
        short kind;
        short link;
        const char* expected;
    };
    const Row rows[] = {
        {"LV1地震時", 1, 0, "レベル1地震時"},
        {"LV1地震", 1, 0, "レベル1地震時"}, // the short spelling gets its 時
        {"LV2地震時", 1, 0, "レベル2地震時"},
        {"レベル1地震時", 1, 0, "レベル1地震時"},
        {"LV1地震LV2地震", 9, 0, "レベル1地震レベル2地震"}, // every occurrence
        {"温度時", 6, 0, "LV1地震+温度"},                   // kinds 6 and 7 whatever their names
        {"風", 7, 0, "温度+風"},
        {"常時", 2, 0, "レベル1地震時"},         // kind 2 whatever its name ...
        {"LV1地震(A)", 2, 20, "レベル1地震(A)"}, // ... except under link codes 20-22
        {"LV1地震", 2, 22, "レベル1地震時"},
        {"地震B", 2, 21, "地震B"},
        {"lv1地震", 1, 0, "lv1地震"},   // exact and case-sensitive
        {"キV1地震", 1, 0, "キV1地震"}, // キ ends in the byte 'L' in CP932
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NormaliseLoadStateName(row.name, row.kind, row.link), row.expected);
    }
}

TEST(AnteiLabels, CaseLabels) {
    struct Row {
        int structure;
        int dir, uplift, buoyancy;
        short kind, springSet, liquefied;
        bool bothRuns;
        const char* name;
        const char* expected;
    };
    const Row rows[] = {
        {0, 1, 1, 0, 1, 1, 0, false, "常  時", "橋軸方向  浮力  無視 常時"},
        {1, 2, 2, 1, 1, 1, 0, false, "常時", "延長方向  揚圧力  考慮 常時"},
        {1, 1, 1, 0, 1, 1, 0, false, "常時", "断面方向  浮力  無視 常時"},
        {0, 2, 1, 1, 3, 1, 0, false, "温　度", "直角方向  浮力  考慮 温　度"}, // full-width blank stays
        {0, 1, 1, 0, 2, 2, 1, true, "LV1地震", "橋軸方向  浮力  無視 レベル1地震時 液状化考慮"},
        {0, 1, 1, 0, 2, 3, 0, true, "LV1地震", "橋軸方向  浮力  無視 レベル1地震時 液状化無視"},
        {0, 1, 1, 0, 2, 2, 1, false, "LV1地震", "橋軸方向  浮力  無視 レベル1地震時"}, // one run only
        {0, 1, 1, 0, 1, 1, 0, true, "常時", "橋軸方向  浮力  無視 常時"}, // ordinary springs never
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        AnteiDesign d;
        d->m_nStructure = row.structure;
        CheckCase& c = d->m_aCheckCases[3];
        CopyToField(c.szName, ToCp932(row.name));
        c.nKind = row.kind;
        c.nSpringSet = row.springSet;
        c.nLiquefied = row.liquefied;
        auto a = std::make_unique<CAntei>(d.get());
        a->m_KuiCalc.m_bLiqOccurs = 1;
        a->m_KuiCalc.m_bRunNoLiq = row.bothRuns ? 1 : 0;
        EXPECT_EQ(a->CaseLabel(row.dir, row.uplift, row.buoyancy, 3), row.expected);
    }
}

} // namespace
