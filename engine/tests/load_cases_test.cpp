// The input cases sorted by direction into computed cases: the order and what travels with a
// case, the caller's old case index, the level-1 seismic split with its case lists, and the
// designs refused before the record is touched (too many computed cases, codes out of range).
#include "engine/tests/design_fixture.hpp"

#include "platform/commands.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace zeko;
using namespace zeko::test;

namespace {

std::string Name(const CheckCase& c) {
    // strnlen stops at the field size, so a name with no terminator still gives a bounded string.
    return std::string(c.m_szName, strnlen(c.m_szName, sizeof c.m_szName));
}
std::string Name(const LoadCase& c) {
    return std::string(c.m_szName, strnlen(c.m_szName, sizeof c.m_szName));
}

} // namespace

TEST(LoadCases, SortByDirectionKeepsOrderAndMovesEverythingOfACase) {
    Design d;
    d.Group(0, kPileL, 1.0, kPileKv); // pile-body loads count only with a protrusion
    const char* names[] = {"A", "B", "C", "D"};
    // Directions are entered interleaved (2, 1, 2, 1) so that sorting has to move every case.
    const int dirs[] = {2, 1, 2, 1};
    for (int i = 0; i < 4; ++i) {
        d.AddCase(dirs[i], 1, 1000.0 * (i + 1), 10.0 * (i + 1), 0.0, 1, 1, 0, names[i]);
        // Only case C carries the body-load flag; the check below follows that flag to its new
        // slot.
        d->m_nCaseBodyLoad[i] = static_cast<int16_t>(i == 2);
        d->m_aPileLoads[i].nCount = i + 1;
        d->m_aPileLoads[i].adP[0][0] = 5.0 * (i + 1);
        d->m_aCasePileTable[i][3].dH1 = 100.0 + i;
    }
    auto e_ = std::make_unique<CKuiCalc>(d.get());
    CKuiCalc& e = *e_;
    // Argument 1 rebuilds the case lists; a later test passes 0, which keeps the stored lists.
    ASSERT_EQ(e.CalcPileGroup(1), 0) << e.m_szCalcError;

    // Direction 1 first; within a direction the entered order stays (B before D, A before C).
    const char* sorted[] = {"B", "D", "A", "C"};
    // from[s] is the input index expected at computed slot s, so direction 1 (inputs 1 and 3)
    // fills slots 0 and 1.
    const int from[] = {1, 3, 0, 2};
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(sorted[s]);
        const int i = from[s];
        EXPECT_EQ(Name(d->m_aCases[s]), sorted[s]);
        EXPECT_EQ(+d->m_aCases[s].m_dV, 1000.0 * (i + 1));
        EXPECT_EQ(+d->m_nCaseBodyLoad[s], i == 2 ? 1 : 0);
        EXPECT_EQ(+d->m_aPileLoads[s].nCount, i + 1);
        EXPECT_EQ(+d->m_aPileLoads[s].adP[0][0], 5.0 * (i + 1));
        EXPECT_EQ(+d->m_aCasePileTable[s][3].dH1, 100.0 + i);
        EXPECT_EQ(Name(d->m_aCheckCases[s]), sorted[s]);
        EXPECT_EQ(+d->m_nCheckCaseBodyLoad[s], i == 2 ? 1 : 0);
        EXPECT_EQ(+d->m_aCasePileLoads[s].nCount, i + 1);
        // The caller's case i still finds its own results.
        EXPECT_EQ(e.m_aInputCaseAt[i], s);
        EXPECT_EQ(e.ComputedCaseOfInput(i), s);
    }
    // Indices outside the four entered cases, on either side, map to −1.
    EXPECT_EQ(e.ComputedCaseOfInput(4), -1);
    EXPECT_EQ(e.ComputedCaseOfInput(-1), -1);
}

TEST(LoadCases, ComputedCasesAndTheLevel1Split) {
    struct Row {
        const char* why;
        bool liquefies, both;
        int kind, spring;
        int computed;               // computed cases of [the case, a normal case after it]
        int set0, liq0, set1, liq1; // +41 and +61 of the first two computed cases
    };
    // Reading the first row: a liquefying level-1 case with both runs gives three computed cases;
    // the first is set 2 with liquefaction 1, the second set 3 with liquefaction 0, and "N" comes
    // third.
    const Row rows[] = {
        {"LV1 case, liquefying ground, both runs: 液状化考慮 then 液状化無視", true, true, 2, 2, 3, 2, 1, 3,
         0},
        {"only the run with liquefaction", true, false, 2, 2, 2, 2, 1, 1, 0},
        {"ground that does not liquefy: seismic springs ignoring liquefaction", false, true, 2, 2, 2, 3, 0, 1,
         0},
        {"a normal-kind case with seismic springs ignores liquefaction", true, true, 1, 2, 2, 3, 0, 1, 0},
        {"normal springs stay normal", true, true, 2, 1, 2, 1, 0, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Design d;
        if (row.liquefies)
            d.Liquefying(row.both);
        d.AddCase(1, row.kind, 5000.0, 500.0, 0.0, row.spring, 0, 1, "X");
        // A normal case after the tested one shows where the following cases land once the split
        // has happened.
        d.AddCase(1, 1, 5000.0, 300.0, 0.0, 1, 1, 0, "N");
        auto e_ = std::make_unique<CKuiCalc>(d.get());
        CKuiCalc& e = *e_;
        ASSERT_EQ(e.CalcPileGroup(1), 0) << e.m_szCalcError;
        ASSERT_EQ(+d->m_nCalcCases, row.computed);
        EXPECT_EQ(+d->m_aCheckCases[0].m_nKhSet, row.set0);
        EXPECT_EQ(+d->m_aCheckCases[0].m_nLiquefaction, row.liq0);
        EXPECT_EQ(+d->m_aCheckCases[1].m_nKhSet, row.set1);
        EXPECT_EQ(+d->m_aCheckCases[1].m_nLiquefaction, row.liq1);
        // Whatever the split, the normal case "N" is always the last computed case.
        EXPECT_EQ(Name(d->m_aCheckCases[row.computed - 1]), "N");
        // The case lists: each input case points at its (first) computed case; unused entries
        // hold their own index.
        EXPECT_EQ(+d->m_aCalcCaseOf[0], 0);
        // Input case 1 points at the last computed index, since the tested case takes all the
        // slots before it.
        EXPECT_EQ(+d->m_aCalcCaseOf[1], row.computed - 1);
        EXPECT_EQ(+d->m_aSectionCaseMap[1], row.computed - 1);
        EXPECT_EQ(+d->m_aHeadCaseMap[1], row.computed - 1);
        // Entry 7 belongs to no entered case, so it holds its own index.
        EXPECT_EQ(+d->m_aCalcCaseOf[7], 7);
        EXPECT_EQ(e.ComputedCaseOfInput(1), row.computed - 1);
    }
}

TEST(LoadCases, SplitWithoutRebuildKeepsTheStoredCaseLists) {
    Design d;
    d.Liquefying(true);
    d.AddCase(1, 2, 5000.0, 500.0, 0.0, 2);
    d.AddCase(1, 1, 5000.0, 300.0, 0.0, 1);
    for (int i = 0; i < 50; ++i)
        d->m_aCalcCaseOf[i] = d->m_aSectionCaseMap[i] = d->m_aHeadCaseMap[i] = 40 - i;
    auto e_ = std::make_unique<CKuiCalc>(d.get());
    CKuiCalc& e = *e_;
    // Argument 0 still splits the level-1 case into two runs, but it leaves the prefilled lists
    // untouched.
    ASSERT_EQ(e.CalcPileGroup(0), 0) << e.m_szCalcError;
    EXPECT_EQ(+d->m_nCalcCases, 3);
    EXPECT_EQ(+d->m_aCalcCaseOf[1], 39);
    EXPECT_EQ(+d->m_aHeadCaseMap[20], 20);
}

TEST(LoadCases, ASplitTellsTheCallerOnlyWhenTheListsAreRebuilt) {
    // The engine reaches no document: it says that it changed the record, the caller marks.
    for (int rebuild : {0, 1}) {
        SCOPED_TRACE(rebuild);
        Design d;
        d.Liquefying(true);
        d.AddCase(1, 2, 5000.0, 500.0, 0.0, 2);
        auto e_ = std::make_unique<CKuiCalc>(d.get());
        CKuiCalc& e = *e_;
        // The flag is preset to 1 so that the check shows the engine clearing it when it does not
        // rebuild.
        e.m_bRecordChanged = 1;
        ASSERT_EQ(e.CalcPileGroup(rebuild), 0) << e.m_szCalcError;
        EXPECT_EQ(e.m_bRecordChanged, rebuild == 1 ? 1 : 0);
    }
}

TEST(LoadCases, PileBodyLoadsOnlyWithAProtrusion) {
    Design d;
    d.AddCase(1, 1, 5000.0, 300.0, 0.0, 1);
    d->m_nCaseBodyLoad[0] = 1;
    d->m_aPileLoads[0].nCount = 1;
    auto e_ = std::make_unique<CKuiCalc>(d.get());
    CKuiCalc& e = *e_;
    ASSERT_EQ(e.CalcPileGroup(1), 0) << e.m_szCalcError;
    // The design has no protruding group, so the body-load flag is dropped, while the case's
    // pile-load count is still carried into the check case.
    EXPECT_EQ(+d->m_nCheckCaseBodyLoad[0], 0);
    EXPECT_EQ(+d->m_aCasePileLoads[0].nCount, 1);
}

TEST(LoadCases, FiftyComputedCasesAreTheLimit) {
    // 25 level-1 cases computed twice fill the result tables exactly; 26 would overrun them.
    for (int cases : {25, 26}) {
        SCOPED_TRACE(cases);
        Design d;
        d.Liquefying(true);
        for (int i = 0; i < cases; ++i)
            d.AddCase(2 - i % 2, 2, 5000.0, 100.0 + i, 0.0, 2);
        // A preset of 7 shows that a successful run replaces the count and a refused run leaves it
        // alone.
        d->m_nCalcCases = 7;
        const auto before = d.Snapshot();
        auto e_ = std::make_unique<CKuiCalc>(d.get());
        CKuiCalc& e = *e_;
        const int result = e.CalcPileGroup(1);
        if (cases == 25) {
            EXPECT_EQ(result, 0) << e.m_szCalcError;
            EXPECT_EQ(+d->m_nCalcCases, 50);
            EXPECT_EQ(+d->m_aCheckCases[49].m_nKhSet, 3);
            // The 12 odd inputs fill slots 0..23; the 13 even ones follow in pairs from 24, so
            // input 24, the thirteenth of them, starts at 24 + 2·12 = 48.
            EXPECT_EQ(e.ComputedCaseOfInput(24), 48);
            continue;
        }
        EXPECT_EQ(result, 1);
        EXPECT_EQ(e.m_nStatus, 0);
        // 26 cases computed twice would make 52 computed cases, and the error text must name that
        // count.
        EXPECT_NE(std::string(e.m_szCalcError).find("52"), std::string::npos) << e.m_szCalcError;
        // Refused before anything was written: not even sorted.
        EXPECT_TRUE(d.Unchanged(before));
        EXPECT_EQ(e.ComputedCaseOfInput(0), -1);
    }
}

TEST(LoadCases, CodesAndCountsOutsideTheirTablesAreRefused) {
    struct Row {
        const char* why;
        void (*damage)(Design&);
    };
    const Row rows[] = {
        {"direction 3", [](Design& d) { d->m_aCases[1].m_nDirection = 3; }},
        {"direction not chosen", [](Design& d) { d->m_aCases[0].m_nDirection = 0; }},
        {"buoyancy 2", [](Design& d) { d->m_aCases[1].m_nBuoyancy = 2; }},
        {"buoyancy not chosen", [](Design& d) { d->m_aCases[0].m_nBuoyancy = -1; }},
        {"spring case not chosen", [](Design& d) { d->m_aCases[0].m_nSpringCase = 0; }},
        {"spring case 3", [](Design& d) { d->m_aCases[1].m_nSpringCase = 3; }},
        {"V not entered", [](Design& d) { d->m_aCases[1].m_dV = kNotEntered; }},
        {"M not a number", [](Design& d) { d->m_aCases[0].m_dM = std::nan(""); }},
        {"51 cases", [](Design& d) { d->m_nCases = 51; }},
        {"negative case count", [](Design& d) { d->m_nCases = -1; }},
        {"31 rows", [](Design& d) { d->m_nRowsPerp = 31; }},
        {"no layers", [](Design& d) { d->m_aPileLayers[0].nLayers = 0; }},
        {"31 layers", [](Design& d) { d->m_aPileLayers[0].nLayers = 31; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Design d;
        // The two valid cases below pass on their own; each row of the table then damages one
        // field.
        d.AddCase(2, 1, 5000.0, 300.0, 0.0, 1);
        d.AddCase(1, 2, 5000.0, 600.0, 0.0, 2);
        row.damage(d);
        const auto before = d.Snapshot();
        auto e_ = std::make_unique<CKuiCalc>(d.get());
        CKuiCalc& e = *e_;
        EXPECT_EQ(e.CalcPileGroup(1), 1);
        EXPECT_EQ(e.m_nStatus, 0);
        EXPECT_NE(e.m_szCalcError[0], '\0');
        EXPECT_TRUE(d.Unchanged(before));
    }
}

TEST(LoadCases, AnalysisRefusesComputedCasesOutsideItsTables) {
    // The analysis also runs on its own (after a kH edit), on cases it did not build.
    struct Row {
        const char* why;
        void (*damage)(CDesignRecord*);
    };
    const Row rows[] = {
        {"51 computed cases", [](CDesignRecord* r) { r->m_nCalcCases = 51; }},
        {"kH set 4", [](CDesignRecord* r) { r->m_aCheckCases[1].m_nKhSet = 4; }},
        {"kH set 0", [](CDesignRecord* r) { r->m_aCheckCases[0].m_nKhSet = 0; }},
        {"direction 0", [](CDesignRecord* r) { r->m_aCheckCases[1].m_nDirection = 0; }},
        {"buoyancy 5", [](CDesignRecord* r) { r->m_aCheckCases[0].m_nBuoyancy = 5; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Design d;
        d.AddCase(1, 1, 5000.0, 300.0, 0.0, 1);
        d.AddCase(2, 2, 5000.0, 600.0, 0.0, 2);
        auto e_ = std::make_unique<CKuiCalc>(d.get());
        CKuiCalc& e = *e_;
        // The analysis checks below run on computed cases that a successful build has already
        // written.
        ASSERT_EQ(e.CalcPileGroup(1), 0) << e.m_szCalcError;
        row.damage(d.get());
        const auto before = d.Snapshot();
        // AnalysePileGroup returns 1, sets an error text and leaves the record as it was.
        EXPECT_EQ(e.AnalysePileGroup(), 1);
        EXPECT_NE(e.m_szCalcError[0], '\0');
        EXPECT_TRUE(d.Unchanged(before));
    }
}
