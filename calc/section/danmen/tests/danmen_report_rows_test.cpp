// The result records the section report prints: ticked records for the details, the worst Mmax
// record of each case for the summary (ties keep the earlier record), the hinged-head record
// of a hinged-head design never printed, the SC filters, the stress ratio of each pile kind,
// and the fillers and bar areas of the tables.
#include "calc/section/danmen/tests/danmen_fixture.hpp"

#include "record/vocabulary.hpp"

#include <gtest/gtest.h>

#include <cstring>

using namespace zeko;
using namespace zeko::test;

namespace {

StressResult Record(int caseIndex, double zone, uint8_t shown, double sigmaMax = 0.0,
                    double sigmaCa = 100.0) {
    StressResult r;
    std::memset(&r, 0, sizeof r);
    r.item.dCaseIndex = caseIndex;
    r.item.dZone = zone;
    r.bShown = shown;
    r.item.SetSlot(88 / 8, sigmaMax);
    r.item.SetSlot(104 / 8, sigmaCa);
    return r;
}

struct Rows : ::testing::Test {
    AnteiDesign d;
    HeadlessSession ui;
    std::unique_ptr<CDanmen> dlg;
    void SetUp() override {
        d->m_nPileKind = kPileSteelPipe;
        dlg = std::make_unique<CDanmen>(d.get(), nullptr);
    }
    CStressResultList& List(int g) { return dlg->m_aStressResults[g]; }
    // Indices into list g of the rows the report would print.
    std::vector<int> Indices(int detail, int g, short headFix, int filter) {
        std::vector<int> out;
        const CDanmen::ReportRows rows = dlg->GetReportRows(detail, g, headFix, filter);
        EXPECT_EQ(static_cast<int>(rows.size()), dlg->CountReportRows(detail, g, headFix, filter));
        for (int j = 0; j < static_cast<int>(rows.size()); ++j)
            for (int i = 0; i < List(g).GetSize(); ++i)
                if (&List(g).GetAt(i) == CDanmen::GetReportRow(j, rows))
                    out.push_back(i);
        return out;
    }
};

TEST_F(Rows, DetailsAndSummary) {
    CStressResultList& l = List(1);
    l.Add(Record(3, 1.0, 1, 50.0));  // 0 case 3 Mmax
    l.Add(Record(3, 1.0, 1, 90.0));  // 1 its hinged-head twin, worse
    l.Add(Record(0, 4.0, 1, 99.0));  // 2 case 0 at a named position
    l.Add(Record(0, 4.0, 2, 99.0));  // 3 not ticked
    l.Add(Record(0, 1.0, 1, 20.0));  // 4 case 0 Mmax
    l.Add(Record(0, 1.0, 2, 10.0));  // 5 not ticked
    l.Add(Record(3, 1.0, 1, 90.0));  // 6 case 3 Mmax, as bad as record 1
    l.Add(Record(3, 1.0, 1, 10.0));  // 7
    l.Add(Record(77, 1.0, 1, 99.0)); // 8 a damaged case index
    l.Add(Record(77, 1.0, 1, 99.0)); // 9
    EXPECT_EQ(Indices(1, 1, 1, 0), (std::vector<int>{0, 1, 2, 4, 6, 7, 8, 9}));
    // One row per case in case order, the first of equal ratios kept; the damaged index in none.
    EXPECT_EQ(Indices(0, 1, 1, 0), (std::vector<int>{4, 1}));
    // A hinged-head design looks at the first record of each pair only.
    EXPECT_EQ(Indices(1, 1, 2, 0), (std::vector<int>{0, 2, 4, 6, 8}));
    EXPECT_EQ(Indices(0, 1, 2, 0), (std::vector<int>{4, 6}));
    // Named positions only: rows for the details, none for the summary.
    List(2).Add(Record(0, 4.0, 1));
    List(2).Add(Record(0, 4.0, 1));
    EXPECT_EQ(Indices(1, 2, 1, 0).size(), 2u);
    EXPECT_TRUE(dlg->GetReportRows(0, 2, 1, 0).empty());
    EXPECT_TRUE(dlg->GetReportRows(1, 0, 1, 0).empty()) << "an empty list";
    EXPECT_TRUE(dlg->GetReportRows(1, 30, 1, 0).empty()) << "a No. outside the table";
    EXPECT_EQ(CDanmen::GetReportRow(5, dlg->GetReportRows(1, 2, 1, 0)), nullptr);
}

TEST_F(Rows, ScFiltersSplitTheList) {
    d->m_nPileKind = kPileSc;
    CStressResultList& l = List(0);
    for (int i = 0; i < 4; ++i) {
        StressResult r = Record(0, 1.0, 1);
        r.item.SetSlot(20, i % 2 == 0 ? 1.0 : -999.0); // the PHC part's records carry -999
        l.Add(r);
    }
    EXPECT_EQ(Indices(1, 0, 1, 0), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Indices(1, 0, 1, 1), (std::vector<int>{0, 2}));
    EXPECT_EQ(Indices(1, 0, 1, 2), (std::vector<int>{1, 3}));
}

TEST_F(Rows, WorseResultByPileKind) {
    // Record a carries a ratio of 0.5 in one check; b 0.6 in the check named (value and
    // allowable bytes).
    struct Row {
        const char* why;
        int kind, filter;
        int valueByte, allowByte;
        bool signedValue; // b's value negative
        bool bWins;
    };
    const Row rows[] = {
        {"steel pipe σmin / σta", kPileSteelPipe, 0, 96, 112, true, true},
        {"H-steel τ / τa", kPileHSteel, 0, 136, 152, false, true},
        {"soil-cement σmax / σca", kPileSoilCement, 0, 88, 104, false, true},
        {"RC σs / σsa", kPileRc, 0, 176, 200, true, true},
        {"RC τ / τa", kPileRc, 0, 184, 240, false, true},
        {"PHC σmax / σca", kPilePhc, 0, 88, 104, false, true},
        {"PHC τ / τa", kPilePhc, 0, 136, 128, false, true},
        {"PHC σmin / σca' is signed: a negative ratio never counts", kPilePhc, 0, 96, 112, true, false},
        {"cast-in-place τ / τa", kPileCastInPlace, 0, 184, 224, false, true},
        {"SC σs' / σsa'", kPileSc, 0, 112, 144, false, true},
        {"SC τ / τa", kPileSc, 1, 120, 152, false, true},
        {"SC asked for its PHC part compares as PHC", kPileSc, 2, 136, 128, false, true},
        {"SC's τ bytes mean nothing to its PHC part", kPileSc, 2, 120, 152, false, false},
        {"an unknown kind has no ratios", 9, 0, 88, 104, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        d->m_nPileKind = static_cast<int16_t>(row.kind);
        StressResult a = Record(0, 1.0, 1, 0.0, 0.0);
        StressResult b = a;
        // a: 0.5 in the first check of every kind's table (bytes 88/104 or the kind's first pair).
        for (auto [v, al] : {std::pair{88, 104}, std::pair{168, 192}, std::pair{96, 128}}) {
            a.item.SetSlot(v / 8, 50.0);
            a.item.SetSlot(al / 8, 100.0);
        }
        b.item.SetSlot(row.valueByte / 8, row.signedValue ? -60.0 : 60.0);
        b.item.SetSlot(row.allowByte / 8, 100.0);
        const StressResult* worse = dlg->PickWorseResult(&a, &b, row.filter);
        EXPECT_EQ(worse, row.bWins ? &b : &a);
    }
    // Equal ratios keep a; a null side gives the other.
    d->m_nPileKind = kPileSteelPipe;
    StressResult a = Record(0, 1.0, 1, 50.0);
    StressResult b = Record(0, 1.0, 1, -50.0);
    EXPECT_EQ(dlg->PickWorseResult(&a, &b, 0), &a);
    EXPECT_EQ(dlg->PickWorseResult(nullptr, &b, 0), &b);
    EXPECT_EQ(dlg->PickWorseResult(&a, nullptr, 0), &a);
    EXPECT_EQ(dlg->PickWorseResult(nullptr, nullptr, 0), nullptr);
    // An allowable of 0 gives no ratio.
    StressResult c = Record(0, 1.0, 1, 1e6, 0.0);
    EXPECT_EQ(dlg->PickWorseResult(&a, &c, 0), &a);
}

TEST_F(Rows, FillersBarAreasAndTheReinforcementCheck) {
    std::string out;
    struct Row {
        double value;
        const char* dash;
        const char* stars;
    };
    const Row rows[] = {
        {0.0, "-----", "      0.00"},         {-3.0, "-----", "     -3.00"},
        {12.345, "     12.35", "     12.35"}, {99998.99, "  99998.99", "  99998.99"},
        {99999.0, "  99999.00", "*****"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        CDanmen::FormatPositiveOrDash(out, row.value, "%10.2f");
        EXPECT_EQ(out, row.dash);
        CDanmen::FormatBelowLimitOrStars(out, row.value, "%10.2f");
        EXPECT_EQ(out, row.stars);
    }
    EXPECT_DOUBLE_EQ(CDanmen::NominalBarArea(22), 387.1);
    EXPECT_DOUBLE_EQ(CDanmen::NominalBarArea(51), 2027.0);
    EXPECT_EQ(CDanmen::NominalBarArea(20), 0.0);
    EXPECT_EQ(CDanmen::NominalBarArea(0), 0.0);
    EXPECT_EQ(CDanmen::NominalBarArea(4294967295u), 0.0);

    // Only the pile-kind Nos. of the design count.
    EXPECT_EQ(dlg->HasRebarAmountCheck(), 0);
    dlg->m_aRebarCheckDone[1] = 1;
    EXPECT_EQ(dlg->HasRebarAmountCheck(), 0) << "a single-length design has one No.";
    d->m_nLengthMode = 1;
    d->m_nGroupRowsAxis = 2;
    EXPECT_EQ(dlg->HasRebarAmountCheck(), 1);
}

} // namespace
