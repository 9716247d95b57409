// The footing-concrete checks and the pull-out check against hand values (SI, concrete class
// 2, factor 1.0 unless said), their colours, and values that cannot be computed.
#include "calc/pilehead/tests/kuihed_fixture.hpp"

#include <cmath>

using namespace zeko;
using namespace zeko::test;

namespace {

// COLORREF stores bytes as 0x00BBGGRR, so 0x0000FF is red and 0xFF0000 blue; the tests expect red
// for NG and blue for OK.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;
// The hand values below are computed with this value of π.
constexpr double kPi = 3.1415926536;

// A dialog on the fixture's design (D 1.0 m) with one row per call put into a check.
struct Checks {
    // Each Checks opens its own dialog on a fresh design; kind 0 gets head-to-top 10 and embedment
    // 100 before the dialog is made, and tests may change d afterwards because each check reads
    // the record when it runs.
    HeadDesign d;
    std::unique_ptr<OpenHead> o;

    explicit Checks(int connection = 1) : d(1, false, connection) {
        d->m_dKindHeadToTop[0] = 10.0;
        d->m_dKindEmbedLength[0] = 100.0;
        o = std::make_unique<OpenHead>(d.r);
    }
    CKuiHed& k() { return **o; }
    // Runs check c on the given rows (N, H, M, factor).
    struct Row {
        double N, H, M, factor;
    };
    // Run writes the rows into column c of the row arrays with direction 1, pile 0 and their
    // factor, sets the step and row count, and calls check c; any c above 3 runs the pull-out
    // check.
    int Run(int c, std::initializer_list<Row> rows) {
        CKuiHed& h = k();
        h.m_nStep = c;
        h.m_nRowCount = 0;
        for (const Row& row : rows) {
            // Post-increment: r is the count before this row, so rows land at 0, 1, … and
            // m_nRowCount ends equal to the number of rows given.
            const int r = h.m_nRowCount++;
            h.m_nRowDir[c][r] = 1;
            h.m_dRowN[c][r] = row.N;
            h.m_dRowH[c][r] = row.H;
            h.m_dRowM[c][r] = row.M;
            h.m_dRowFactor[c][r] = row.factor;
            h.m_nRowPileI[c][r] = 0;
        }
        switch (c) {
        case 0:
            return h.CheckVerticalBearing();
        case 1:
            return h.CheckHorizontalBearing();
        case 2:
            return h.CheckPunchingShear();
        case 3:
            return h.CheckHorizontalPunchingShear();
        default:
            return h.CheckPullOut();
        }
    }
    double V1(int c, int r = 0) { return k().m_dCheckValue1[c][r]; }
    double V2(int c, int r = 0) { return k().m_dCheckValue2[c][r]; }
    // Result grids have consecutive ids from IDC_KUIHED_RESULT_GRID0; grid row 1 holds check row
    // 0, so grid row = check row + 1.
    CGridCtrl& Grid(int c) { return o->ui.driver.Grid(IDC_KUIHED_RESULT_GRID0 + c); }
    COLORREF Fore(int c, long row, long col) {
        return static_cast<COLORREF>(Grid(c).GetCell(CellProperty::ForeColor, row, col));
    }
};

TEST(KuiHedChecks, VerticalAndHorizontalBearing) {
    Checks t;
    EXPECT_EQ(t.Run(0, {{1500, 0, 0, 1.0}, {-300, 0, 0, 1.0}}), 1);
    // 1500 kN over the area π/4·10⁶ mm² gives 1 500 000 / 785 398 ≈ 1.9099, shown rounded to two
    // places in a field of nine.
    EXPECT_NEAR(t.V1(0), 1.9099, 5e-5);
    EXPECT_NEAR(t.V2(0), 7.728, 1e-12);
    EXPECT_NEAR(t.k().m_dPileArea, kPi / 4.0 * 1e6, 1e-6);
    EXPECT_EQ(t.Grid(0).GetTextMatrix(1, 6), "     1.91");
    EXPECT_EQ(t.Fore(0, 1, 6), kBlue);
    // A pulled pile's negative stress is OK; rows after the last are grey.
    EXPECT_LT(t.V1(0, 1), 0.0);
    // With two rows, grid rows 1 and 2 keep a white back colour and row 3 turns grey.
    EXPECT_EQ(t.Fore(0, 2, 6), kBlue);
    EXPECT_EQ(t.Grid(0).GetCell(CellProperty::BackColor, 3, 0), 0xC0C0C0);
    EXPECT_EQ(t.Grid(0).GetCell(CellProperty::BackColor, 2, 0), 0xFFFFFF);
    // A stress equal to its allowable value is OK; a greater one NG.
    const double equal = 7.728 * kPi / 4.0 * 1e6 / 1000.0;
    t.Run(0, {{equal, 0, 0, 1.0}, {equal * 1.001, 0, 0, 1.0}});
    EXPECT_EQ(t.Fore(0, 2, 6), kRed);

    t.Run(1, {{0, 200, 300, 1.0}});
    EXPECT_NEAR(t.V1(1), 0.2, 1e-12);
    EXPECT_NEAR(t.V2(1), 1.8, 1e-12);
    EXPECT_NEAR(t.k().m_dCheckValue3[1][0], 2.0, 1e-12);
    EXPECT_NEAR(t.k().m_dCheckValue4[1][0], 7.2, 1e-12);
    // Column 6 shows M for connection 1.
    EXPECT_EQ(t.Grid(1).GetTextMatrix(1, 6), "   300.00");

    // With connection 2, column 6 shows *** instead of M, column 5 shows H without its sign, and
    // value 3 falls from 2.0 to 0.2 for the same H and M.
    Checks b(2);
    b.Run(1, {{0, -200, 300, 1.0}});
    EXPECT_EQ(b.Grid(1).GetTextMatrix(1, 6), "***");
    EXPECT_EQ(b.Grid(1).GetTextMatrix(1, 5), "200.00");
    EXPECT_NEAR(b.k().m_dCheckValue3[1][0], 0.2, 1e-12);
}

TEST(KuiHedChecks, PunchingShearOverTheFullSurfaceAndAtTheEdge) {
    Checks t;
    // h1 is raised to 60; full is the value over the whole surface, 1 500 000 / (π·1600·600) ≈
    // 0.49736, and limit is what the edge value approaches as h2 nears h1/2.
    t.d->m_dKindHeadToTop[0] = 60.0;
    const double P = 1500.0;
    const double full = P * 1000.0 / (kPi * 1600.0 * 600.0);
    const double limit = P * 1000.0 / (2.3561944902 * 1600.0 * 600.0);
    struct Row {
        const char* what;
        int edge;
        double h2;
        double tau;
        double tol;
    };
    // At h2 = 30 the value drops from about 0.6632 (limit) to 1 500 000 / (960 000 × (π −
    // acos(1600/2200))) ≈ 0.6552, so the rule changes exactly at h1/2; the 29.9999999 row needs
    // the wider tolerance 5e-5.
    const Row rows[] = {
        {"full surface", 0, 25.0, 0.49736, 5e-6},
        {"edge, h2 25 cm", 1, 25.0, 0.78095, 5e-6},
        {"edge, towards h1/2", 1, 29.9999999, limit, 5e-5},
        {"edge, h2 = h1/2 leaves the first line", 1, 30.0,
         P * 1000.0 / (600.0 * 1600.0 * (kPi - std::acos(1600.0 / 2200.0))), 1e-12},
        {"edge, h2 = h1: full surface", 1, 60.0, full, 1e-12},
    };
    for (const Row& row : rows) {
        // The edge flag and h2 change on the same dialog between runs, and each Run picks up the
        // new values.
        t.d->m_nEdgePile = static_cast<int16_t>(row.edge);
        t.d->m_dKindFrontToSide[0] = row.h2;
        t.Run(2, {{P, 0, 0, 1.5}});
        EXPECT_NEAR(t.V1(2), row.tau, row.tol) << row.what;
        EXPECT_NEAR(t.V2(2), 0.90, 1e-12) << row.what; // no increase factor
    }
}

TEST(KuiHedChecks, HorizontalPunchingShearByConcreteOrBars) {
    struct Row {
        const char* what;
        int si;
        int option;
        double factor;
        double value, allow;
    };
    // For bars the allowable is m_dBarAllowNormal (180) times a factor of 1.0 or 1.35, and
    // m_dBarAllowSeismic (300) times 1.5; concrete alone gives 0.1 against 0.90.
    const Row rows[] = {
        {"concrete only", 1, 1, 1.0, 0.1, 0.90},
        {"bars", 1, 2, 1.0, 69.8080279232112, 180.0},
        {"bars, factor 1.35: the normal base", 1, 2, 1.35, 69.8080279232112, 1.35 * 180.0},
        {"bars, factor 1.5: the level-1 base", 1, 2, 1.5, 69.8080279232112, 1.5 * 300.0},
        // In kgf/cm² no factor 100: 200 tf on 10 × D19.
        {"bars, gravitational units", 0, 2, 1.0, 6980.80279232112, 180.0},
    };
    for (const Row& row : rows) {
        Checks t;
        // m_nUnitSI 1 is SI, 0 gravitational; only the value changes while the allowable 180
        // stays, so the gravitational row (6980.8 > 180) is the one shown red.
        t.d->m_nUnitSI = row.si;
        t.d->m_nPunchOption = static_cast<int16_t>(row.option);
        t.d->m_dKindFrontToSide[0] = 50.0;
        t.d->m_dKindFootingBarDia[0] = 19;
        t.d->m_dKindFootingBarCount[0] = 10;
        t.d->m_dBarAllowNormal = 180.0;
        t.d->m_dBarAllowSeismic = 300.0;
        t.Run(3, {{0, -200, 0, row.factor}});
        EXPECT_NEAR(t.V1(3), row.value, 1e-9) << row.what;
        EXPECT_NEAR(t.V2(3), row.allow, 1e-9) << row.what;
        // Column 5 shows H with its sign here, unlike connection 2 of the horizontal bearing
        // check; column 7's heading names a tensile stress only for the bar option.
        EXPECT_EQ(t.Grid(3).GetTextMatrix(1, 5), "  -200.00") << row.what;
        EXPECT_EQ(t.Grid(3).GetTextMatrix(0, 7) == "許容引張応力度\n(N/m㎡)", row.option == 2) << row.what;
        EXPECT_EQ(t.Fore(3, 1, 6), row.value > row.allow ? kRed : kBlue) << row.what;
    }
}

TEST(KuiHedChecks, PullOutByPileKind) {
    struct Row {
        const char* what;
        int kind;
        double tau;
        double allow;
    };
    // N −500 kN, l 100 cm, ht 50 cm, bond 1.0, factor 1.65.
    const Row rows[] = {
        {"cast in place: π·D·l", 4, 500000.0 / (kPi * 1000.0 * 1000.0), 1.65},
        {"steel pipe: π·(D + ht)·ht", 1, 500000.0 / (kPi * 1500.0 * 500.0), 1.0},
        {"H-steel: 4·D·l", 5, 500000.0 / (4.0 * 1000.0 * 1000.0), 1.65},
    };
    for (const Row& row : rows) {
        Checks t;
        t.d->m_nPileKind = static_cast<int16_t>(row.kind);
        t.d->m_dKindPullOutDepth[0] = 50.0;
        t.d->m_dAllowBondA = 1.0;
        // Only the pulled row (negative N) gives a positive stress; the second row pushes.
        t.Run(4, {{-500, 0, 0, 1.65}, {500, 0, 0, 1.65}});
        EXPECT_NEAR(t.V1(4), row.tau, 1e-12) << row.what;
        EXPECT_NEAR(t.V2(4), row.allow, 1e-12) << row.what;
        // A pushed pile gives a negative stress, shown blue.
        EXPECT_LT(t.V1(4, 1), 0.0) << row.what;
        EXPECT_EQ(t.Fore(4, 2, 6), kBlue) << row.what;
    }
    // Checks the hand arithmetic of the cast-in-place row, not the dialog.
    EXPECT_NEAR(500000.0 / (kPi * 1e6), 0.15915, 5e-6);
}

// Each row spoils one record value after the dialog opens; the check's value must become
// kNotEntered, its cell empty and its colour red.
TEST(KuiHedChecks, ValuesThatCannotBeComputedAreEmptyAndNg) {
    struct Row {
        const char* what;
        int c;
        void (*spoil)(CDesignRecord&);
    };
    const Row rows[] = {
        {"no diameter", 0, [](CDesignRecord& r) { r.m_dDiameter = kNotEntered; }},
        {"zero embedment", 1, [](CDesignRecord& r) { r.m_dKindEmbedLength[0] = 0.0; }},
        {"unset h1", 2, [](CDesignRecord& r) { r.m_dKindHeadToTop[0] = kNotEntered; }},
        {"zero h2", 3, [](CDesignRecord& r) { r.m_dKindFrontToSide[0] = 0.0; }},
        {"unknown bar", 3,
         [](CDesignRecord& r) {
             r.m_nPunchOption = 2;
             r.m_dKindFootingBarDia[0] = 20;
         }},
        {"unset bar", 3,
         [](CDesignRecord& r) {
             r.m_nPunchOption = 2;
             r.m_dKindFootingBarDia[0] = kNotEntered;
         }},
        {"no bars", 3,
         [](CDesignRecord& r) {
             r.m_nPunchOption = 2;
             r.m_dKindFootingBarCount[0] = 0;
         }},
        {"negative embedment", 4, [](CDesignRecord& r) { r.m_dKindEmbedLength[0] = -10.0; }},
    };
    for (const Row& row : rows) {
        Checks t;
        // Option 1 with valid bars is the base, so rows that test the bar option set option 2
        // themselves.
        t.d->m_nPunchOption = 1;
        t.d->m_dKindFrontToSide[0] = 50.0;
        t.d->m_dKindFootingBarDia[0] = 19;
        t.d->m_dKindFootingBarCount[0] = 10;
        t.d->m_dAllowBondA = 1.0;
        row.spoil(*t.d.r);
        t.Run(row.c, {{-500, 200, 300, 1.0}});
        // For check 1 the tested value is value 3 in column 7; the others use value 1 in column 6.
        const double value = row.c == 1 ? t.k().m_dCheckValue3[1][0] : t.V1(row.c);
        EXPECT_EQ(value, kNotEntered) << row.what;
        const long col = row.c == 1 ? 7 : 6;
        EXPECT_EQ(t.Grid(row.c).GetTextMatrix(1, col), "") << row.what;
        EXPECT_EQ(t.Fore(row.c, 1, col), kRed) << row.what;
    }
}

TEST(KuiHedChecks, RowHeadsOfTheResultGrids) {
    HeadDesign d(1, true);
    d->m_nStructure = 1;
    d->m_dKindEmbedLength[1] = 100.0;
    OpenHead o(d.r);
    CKuiHed& k = *o;
    k.m_nStep = 1;
    k.m_nRowCount = 2;
    for (int r = 0; r < 2; ++r) {
        k.m_nRowDir[1][r] = static_cast<short>(r + 1);
        k.m_nRowPileI[1][r] = 1;
        k.m_nRowPileJ[1][r] = 2;
        k.m_dRowFactor[1][r] = 1.0;
        // CopyToField copies the CP932 bytes into the fixed-size name field.
        CopyToField(k.m_szRowCase[1][r], ToCp932(r == 0 ? "LV1地震+温" : "常時"));
    }
    k.CheckHorizontalBearing();
    CGridCtrl& g = o.ui.driver.Grid(2905);
    // Piles are shown one-based, in I-J order for direction 1 and J-I for direction 2.
    EXPECT_EQ(g.GetTextMatrix(1, 1), "2-3");
    EXPECT_EQ(g.GetTextMatrix(2, 1), "3-2");
    EXPECT_EQ(g.GetTextMatrix(1, 2), "2");
    EXPECT_EQ(g.GetTextMatrix(1, 3), "断面方向");
    EXPECT_EQ(g.GetTextMatrix(2, 3), "延長方向");
    // The case name stored cut to ten bytes, LV1地震+温, is shown whole.
    EXPECT_EQ(g.GetTextMatrix(1, 4), "LV1地震+温度");
}

} // namespace
