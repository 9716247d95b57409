// The design-conditions chapter of the stability report: the basic conditions and their texts,
// the axial spring derivation against hand values, the subgrade variants and the pile-group
// matrices, the allowables, loads and pile-body loads, and the arrangement with its figures.
#include "calc/stability/design_conditions.hpp"
#include "record/work_folder.hpp"
#include "calc/stability/tests/antei_report_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

using namespace zeko;
using namespace zeko::test;
using namespace zeko::design_conditions;

namespace {

namespace fs = std::filesystem;

// A calculated 3 × 3 design whose figures go into a folder of its own.
struct Calculated {
    // Declared first, so by member order the session is built before the design and the engine and
    // is destroyed after them.
    HeadlessSession ui;
    AnteiDesign d;
    // Null when the calculation gives no engine; every test asserts on it before use.
    std::unique_ptr<CAntei> a;
    // A per-test folder that the destructor deletes with all its contents, figures included.
    fs::path dir;

    // `input` completes the design before it is calculated.
    explicit Calculated(bool differentLengths = false,
                        const std::function<void(CDesignRecord&)>& input = {}) {
        // The design is calculated in the constructor. Only this flag and `input` can change what
        // the calculation sees. Fields a test sets after construction change only what the report
        // writes.
        if (differentLengths)
            d.DifferentLengths();
        if (input)
            input(*d.get());
        // Two cases, case 1 named 常時 and case 2 named LV1地震時. The loads table prints these names,
        // and the level-1 seismic state feeds the allowables and matrix blocks.
        d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
        d.Case(2, 2, 9000.0, 1200.0, 3000.0, 2, "LV1地震時");
        a = RunAntei(d.get());
        // The current test's name and the process id keep folders of tests running in parallel
        // processes apart. A loop that builds a Calculated per row reuses the name only after the
        // previous destructor has removed it.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("zeko_conditions_" + std::to_string(::getpid()) + "_" + info->name());
        // The folder must exist before a figure is written into it; the arrangement test shows a
        // missing folder makes the figure fail with a message.
        fs::create_directories(dir);
        // The work folder is used as a prefix that file names are appended to; the report test
        // uses "multi_" and gets multi_KUIHAICHI.EMF. The trailing slash puts the figures inside
        // dir.
        SetWorkFolder(*d.get(), dir.string() + "/");
    }
    ~Calculated() { fs::remove_all(dir); }
    CDesignRecord& r() { return *d.get(); }
    // The calculation engine inside the result, whose group springs and front-resistance values
    // the tests read and overwrite.
    CKuiCalc& e() { return a->m_KuiCalc; }
    // Writes the whole design-conditions chapter in the given mode, checks that the writer reports
    // success, and returns the captured text.
    std::string Chapter(int mode) {
        return Written([&](CReportFile* f) { EXPECT_TRUE(a->WriteDesignConditions(f, mode)); });
    }
    std::string Write(const std::function<void(CReportFile*)>& write) { return Written(write); }
};

bool Has(const std::string& text, const std::string& what) {
    return text.find(what) != std::string::npos;
}

// The matrix row "│<labels>│　 │a  b  c│" of the given values.
std::string MatrixRow(const char* labels, const char* eq, double a, double b, double c) {
    // Values are printed %13.1f, so a stored spring like 9·K1 must match the report to one decimal
    // after rounding.
    return Format("                 │%s│%s│%13.1f  %13.1f  %13.1f│\n", labels, eq, a, b, c);
}

TEST(DesignConditionsTexts, ThicknessDiameterAndDescription) {
    // Whole thicknesses drop the decimal part, while 12.5 keeps one decimal. The not-entered
    // marker and NaN both give an empty text rather than a number.
    EXPECT_EQ(ThicknessText(12.0), "12");
    EXPECT_EQ(ThicknessText(12.5), "12.5");
    EXPECT_EQ(ThicknessText(0.0), "0");
    EXPECT_EQ(ThicknessText(kNotEntered), "");
    EXPECT_EQ(ThicknessText(std::numeric_limits<double>::quiet_NaN()), "");
    // A value far wider than any field is written whole.
    const std::string wide = ThicknessText(1.0e20);
    EXPECT_EQ(wide, "100000000000000000000");
    // Metres become whole millimetres, 1.2 → 1200. A value that would not fit an int, or infinity
    // or the not-entered marker, gives an empty text.
    EXPECT_EQ(MillimetreText(1.2), "1200");
    EXPECT_EQ(MillimetreText(0.6), "600");
    EXPECT_EQ(MillimetreText(1.0e12), "") << "outside the int range";
    EXPECT_EQ(MillimetreText(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(MillimetreText(kNotEntered), "");
    // For a 0.6 m PHC pile the wall comes from a diameter table (90 mm), ignoring the entered 12.
    // For 0.55 no table row exists and the entered 12 stays.
    EXPECT_EQ(PhcWallThickness(0.6, 12.0), 90.0);
    EXPECT_EQ(PhcWallThickness(0.55, 12.0), 12.0);

    // One record is reused for three kinds, so the 1 mm corrosion allowance set here also appears
    // in the third description.
    auto r = CDesignRecord::Create();
    r->m_nPileKind = 1;
    r->m_dDiameter = 0.6;
    r->m_dThickness = 12.0;
    r->m_dCorrosion = 1.0;
    r->m_nMethod = 1;
    // Steel pipe: diameter in mm, thickness, corrosion in parentheses, then the method text.
    EXPECT_EQ(PileDescription(*r), "鋼管杭 φ600 t=12(腐食代 1mm)(打込み杭工法(打撃))");
    r->m_nPileKind = 3;
    r->m_nPileClass = 2;
    r->m_dThickness = 12.5;
    r->m_nMethod = 6;
    // A PHC pile prints its class (B種) and, with method 6, no method text.
    EXPECT_EQ(PileDescription(*r), "PHC杭 φ600 t=12.5(B種)");
    r->m_nPileKind = 7;
    r->m_dColumnDiameter = 1.2;
    r->m_dPipeDiameter = 0.8;
    r->m_dSteelThickness = kNotEntered;
    r->m_nMethod = 7;
    // A steel-pipe soil-cement pile prints the column and pipe diameters separately. The
    // not-entered steel thickness leaves a blank before "mm".
    EXPECT_EQ(PileDescription(*r), "鋼管ソイルセメント杭 φS1200 φP800(鋼管厚 mm 腐食代 1mm)(回転杭工法)");
}

TEST(DesignConditionsBasic, GeneralLinesAndGroupBlocksFollowTheRecord) {
    struct Row {
        const char* what;
        std::function<void(CDesignRecord&)> set;
        std::vector<const char*> present, absent;
    };
    // Each row changes the record after the calculation and lists texts that must and must not
    // appear in the mode-1 chapter.
    const Row rows[] = {
        {"bridge abutment",
         [](CDesignRecord&) {},
         {"躯体形式                      橋台", "杭の列数   橋軸方向     3           直角方向     3",
          "杭の種類    場所打ち杭 φ1000(打込み杭工法(打撃))"},
         {"斜杭計算方法", "杭頭拘束モーメント", "杭種番号", "1/βの範囲"}},
        {"retaining wall",
         [](CDesignRecord& r) { r.m_nStructure = 1; },
         {"躯体形式                      擁壁", "杭の列数   断面方向     3           延長方向     3",
          "杭間隔     断面方向"},
         {"橋軸方向   "}},
        {"raked 1 and linked",
         [](CDesignRecord& r) {
             r.m_nRakedPiles = 1;
             r.m_nRakedLengthMethod = 1;
             r.m_bLinked = 1;
             r.m_nHeadMoment = 0;
             r.m_nMethod = 5;
             r.m_nOneOverBeta = 1;
         },
         {"斜杭計算方法　  　　　　　　　鉛直杭換算長を使用", "杭頭拘束モーメント        考慮しない",
          "1/βの範囲の地盤反力係数  考慮する"},
         {}},
        {"raked 2", [](CDesignRecord& r) { r.m_nRakedPiles = 2; }, {}, {"斜杭計算方法"}},
        {"pier, liquefaction cases",
         [](CDesignRecord& r) {
             r.m_nPier = 1;
             r.m_nLiquefaction = 0;
             r.m_nLiqCases = 0;
         },
         {"橋脚", "液状化考慮時および液状化無視時"},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Calculated c;
        ASSERT_NE(c.a, nullptr);
        // Applied after the calculation, so only the written chapter reflects the change.
        row.set(c.r());
        const std::string text = c.Chapter(1);
        for (const char* p : row.present)
            EXPECT_TRUE(Has(text, p)) << p;
        for (const char* p : row.absent)
            EXPECT_FALSE(Has(text, p)) << p;
        // Mode 1 has no subgrade-coefficient block; the allowables start on a new page after the
        // single group.
        EXPECT_FALSE(Has(text, "杭の地盤反力係数"));
        // A single-length design has one group, hence exactly one page break.
        EXPECT_EQ(Count(text, "<RP>\n"), 1);
        // The group's ground summary ends the page.
        EXPECT_TRUE(Has(text, "</PROTECT>\n<BR>\n<RP>\n<BR>\n<PROTECT><PRE>\n<OUTLINE,LEVEL=3>　　許容値"));
    }
}

TEST(DesignConditionsBasic, DifferentLengthGroupsFollowTheSlopeDirection) {
    for (int slope : {0, 1}) {
        SCOPED_TRACE(slope);
        Calculated c(true);
        ASSERT_NE(c.a, nullptr);
        // Slope 0 groups the piles by the three bridge-axis rows. A non-zero slope groups them by
        // the perpendicular rows, of which only two are set here.
        c.r().m_nSlopeDir = static_cast<int16_t>(slope);
        c.r().m_nRowsPerp = 2; // fewer perpendicular rows than bridge-axis rows
        const std::string text = c.Chapter(1);
        const int groups = slope != 0 ? 2 : 3;
        EXPECT_EQ(Count(text, "杭種番号"), groups);
        EXPECT_EQ(Count(text, "<RP>\n"), groups);
        // The last group's heading carries its own number twice, e.g. "(2) 杭種番号 2" when the slope
        // is set.
        EXPECT_TRUE(Has(text, Format("(%d) 杭種番号 %d\n", groups, groups)));
        // Packed record fields, read by value.
        const int current = c.r().m_nCurGroup;
        // Writing walks the groups and leaves the record on the last one, with that group's length
        // loaded as the current length.
        const double length = c.r().m_dLength, groupLength = c.r().m_aGroupLength[groups - 1];
        EXPECT_EQ(current, groups - 1) << "the last group stays current";
        EXPECT_EQ(length, groupLength);
    }
}

// The derivation block of the current pile; empty when it is not written.
std::string KvBlock(CAntei& a, int g = 0) {
    // Returns the text written for group g, which is empty when the block is suppressed.
    return Written([&](CReportFile* f) { a.WriteKvDerivation(f, g); });
}

TEST(DesignConditionsKv, SteelPipeDrivenEqualsTheHandValue) {
    HeadlessSession ui;
    auto r = CDesignRecord::Create();
    r->m_nPileKind = 1;
    r->m_nMethod = 1;
    r->m_dDiameter = 0.6;
    r->m_dThickness = 12.0;
    r->m_dCorrosion = 1.0;
    r->m_dLength = 20.0;
    r->m_dYoung = 2.0e8;
    // By hand: Ap = π/4·(0.598² − 0.576²) = 0.0202853 m², α = 0.014·20/0.6 + 0.72 = 1.186667.
    const double Ap = 0.7853981633974475 * (0.598 * 0.598 - 0.576 * 0.576);
    const double alpha = 0.014 * (20.0 / 0.6) + 0.72;
    // Kv = α·Ap·E/L = 1.186667 · 0.0202853 · 2.0e8 / 20 ≈ 240718.46.
    const double kv = alpha * Ap * 2.0e8 / 20.0;
    EXPECT_NEAR(Ap, 0.0202853, 1e-7);
    EXPECT_NEAR(alpha, 1.186667, 1e-6);
    EXPECT_NEAR(kv, 240718.46, 0.01);
    auto a = std::make_unique<CAntei>(r.get()); // the engine is megabytes: on the heap
    // The block is written only when the entered Kv matches the recomputed one to within 0.001. So
    // ±0.0009 still prints, while 0.0011 and −0.002 give an empty block.
    for (double delta : {0.0, 0.0009, -0.0009, 0.0011, -0.002}) {
        SCOPED_TRACE(delta);
        r->m_dKv = kv + delta;
        const std::string block = KvBlock(*a);
        if (std::fabs(delta) < 0.001) {
            // rfind from position 0 is a starts-with test: the block must begin with the formula
            // line, printed α 1.187, Ap 0.020, E 2.00E+08 and L 20.000.
            EXPECT_EQ(block.rfind("<MATH>\n　　　     Kv = α<BOX>ApEp<OVER>L</BOX> = 1.187 <BOX>  0.020 × "
                                  "2.00E+08<OVER>20.000</BOX>\n"
                                  "</MATH>\n　　　        ここで、α :0.014(L/D) + 0.72\n",
                                  0),
                      0u)
                << block;
            EXPECT_TRUE(Has(block, "Ap :杭の純断面積\n　　　　　　　　　　　Ep :杭の弾性係数\n\n"));
        } else {
            EXPECT_EQ(block, "");
        }
    }
    r->m_dKv = kv;
    // A modulus off the one the pile kind uses also suppresses the block, even with the matching
    // Kv.
    r->m_dYoung = 2.0e8 + 0.0011;
    EXPECT_EQ(KvBlock(*a), "") << "an E off the kind's modulus";
}

TEST(DesignConditionsKv, ShortPilesScPilesEnteredAlphaAndTheMethodLine) {
    HeadlessSession ui;
    auto r = CDesignRecord::Create();
    auto a = std::make_unique<CAntei>(r.get());
    const double q = 0.7853981633974475;
    const double pi = 3.14159265358979;
    struct Row {
        const char* what;
        int kind, method;
        double D, L, E, t;
        int shortRule, lowerPhc, alphaInput;
        double kv;               // the value that must be entered for the block
        const char* formula;     // part of the formula line
        const char* coefficient; // the coefficient line, "" for none
    };
    // Net area of a cast pile of D = 1 m: π/4 · 1².
    const double castA = q; // D = 1
    // In both short-pile rows the expected α is 0.16 at r = L/D = 8. With the rule off the block's
    // length becomes 10.000; with it on L stays 8.000 in the denominator.
    const Row rows[] = {
        {"L/D 8 short rule off", 4, 1, 1.0, 8.0, 2.5e7, 0, 0, 0, 0, 0.16 * castA * 2.5e7 / 10.0,
         "<OVER>10.000</BOX>", "ここで、α :0.014(L/D) + 0.72"},
        {"L/D 8 short rule on", 4, 3, 1.0, 8.0, 2.5e7, 0, 1, 0, 0, 0.16 * castA * 2.5e7 / 8.0,
         "<OVER> 8.000</BOX>", "ここで、α :0.031(L/D) - 0.15"},
        {"L/D exactly 10", 4, 3, 1.0, 10.0, 2.5e7, 0, 0, 0, 0, 0.16 * castA * 2.5e7 / 10.0, "= 0.160 ", ""},
        {"H steel by method 4 line", 5, 4, 0.3, 15.0, 2.0e8, 0, 0, 0, 0, 0.0, "",
         "ここで、α :0.010(L/D) + 0.36"},
        {"SC with PHC lower pile", 6, 1, 0.6, 20.0, 3.5e7, 100.0, 0, 1, 0,
         (0.014 * (20.0 / 0.6) + 0.72) * pi * 0.25 * (0.36 - 0.42 * 0.42) * 4.0e7 / 20.0, "× 4.00E+07<OVER>",
         ""},
        {"SC with PHC lower pile of no table row", 6, 1, 0.55, 20.0, 3.5e7, 100.0, 0, 1, 0,
         (0.014 * (20.0 / 0.55) + 0.72) * pi * 0.25 * (0.55 * 0.55 - 0.35 * 0.35) * 4.0e7 / 20.0,
         "× 4.00E+07<OVER>", ""},
        {"entered alpha", 4, 1, 1.0, 8.0, 2.5e7, 0, 0, 0, 1, 0.5 * castA * 2.5e7 / 8.0, "= 0.500 ",
         "ここで、α :杭の根入れ比(L/D)から決まる係数"},
    };
    // One record and one engine serve every row, so each row sets every field the derivation
    // reads.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        r->m_nPileKind = static_cast<int16_t>(row.kind);
        r->m_nMethod = static_cast<int16_t>(row.method);
        r->m_dDiameter = row.D;
        r->m_dLength = row.L;
        r->m_dYoung = row.E;
        r->m_dThickness = row.t;
        r->m_dCorrosion = 1.0;
        r->m_dSteelThickness = 12.0;
        r->m_nShortPileKv = static_cast<int16_t>(row.shortRule);
        r->m_nLowerPilePHC = static_cast<int16_t>(row.lowerPhc);
        r->m_bAlphaInput = static_cast<int16_t>(row.alphaInput);
        // Read only when the row switches on the entered-α flag.
        r->m_dAlpha = 0.5;
        double kv = row.kv;
        if (row.kind == 5) // an H-steel pile computes 0.014 r + 0.72 whatever the method
            kv = (0.014 * (15.0 / 0.3) + 0.72) * CDesignRecord::HSteelArea(0.3, 1.0) * 2.0e8 / 15.0;
        r->m_dKv = kv;
        const std::string block = KvBlock(*a);
        ASSERT_NE(block, "") << "the recomputed Kv differs from " << kv;
        EXPECT_TRUE(Has(block, row.formula)) << block;
        // Rows with no coefficient line to check instead check, for the SC pile, that the modulus
        // is labelled as the PHC pile's.
        if (row.coefficient[0] != '\0') {
            EXPECT_TRUE(Has(block, row.coefficient)) << block;
        } else if (row.kind == 6) {
            EXPECT_TRUE(Has(block, "Ep :杭の弾性係数(PHC杭)"));
        }
        // A Kv off by 0.01, beyond the 0.001 tolerance, must suppress the block for every row.
        r->m_dKv = kv + 0.01;
        EXPECT_EQ(KvBlock(*a), "");
    }
}

TEST(DesignConditionsKv, RakedPilesShortenTheLengthOnlyByTheVerticalMethod) {
    HeadlessSession ui;
    auto r = CDesignRecord::Create();
    auto a = std::make_unique<CAntei>(r.get());
    r->m_nPileKind = 4;
    r->m_nMethod = 3;
    r->m_dDiameter = 1.0;
    r->m_dLength = 20.0;
    r->m_dYoung = 2.5e7;
    r->m_nRakedPiles = 1;
    // Group 0 leans 60° in the bridge-axis plane, which the vertical-length method uses to shorten
    // L.
    r->m_adGroupAngleAxis[0] = 60.0;
    const double A = 0.7853981633974475;
    struct Row {
        int method;
        double kv;
        const char* over;
    };
    // Vertical length 20·cos 60° = 10: r = 10, α = 0.16; the raked length: r = 20, α = 0.47.
    for (const Row& row :
         {Row{1, 0.16 * A * 2.5e7 / (20.0 * std::cos(60.0 * 3.14159265358979 / 180.0)), "<OVER>10.000"},
          Row{0, 0.47 * A * 2.5e7 / 20.0, "<OVER>20.000"}}) {
        SCOPED_TRACE(row.method);
        r->m_nRakedLengthMethod = static_cast<int16_t>(row.method);
        r->m_dKv = row.kv;
        // Method 1 divides by the vertical length 10.000; method 0 keeps the raked 20.000.
        EXPECT_TRUE(Has(KvBlock(*a), row.over)) << KvBlock(*a);
    }
}

TEST(DesignConditionsSubgrade, VariantsByKindGroupEffectAndSpacings) {
    struct Row {
        int kind, effect;
        double axis, perp;
        std::vector<int> variants;
    };
    // Expected variants: 0 always, 1 for kind 5, and 2 with the group effect. 3 is added only when
    // the two group-factor spacings differ. A not-entered spacing, or 2.0 against 2.00005, counts
    // as equal.
    const Row rows[] = {
        {4, 0, 2.0, 3.0, {0}},
        {5, 0, 2.0, 3.0, {0, 1}},
        {4, 1, 2.0, 2.0, {0, 2}},
        {4, 1, 2.0, kNotEntered, {0, 2}},
        {4, 1, kNotEntered, kNotEntered, {0, 2}},
        {4, 1, 2.0, 3.0, {0, 2, 3}},
        {5, 1, 2.0, 3.0, {0, 1, 2, 3}},
        {5, 1, 2.0, 2.00005, {0, 1, 2}},
    };
    auto r = CDesignRecord::Create();
    for (const Row& row : rows) {
        r->m_nPileKind = static_cast<int16_t>(row.kind);
        r->m_nGroupEffect = static_cast<int16_t>(row.effect);
        r->m_dMuSpacingAxis = row.axis;
        r->m_dMuSpacingPerp = row.perp;
        // Arrangement spacings that would give the other count: only the group-factor ones count.
        r->m_dGroupSpacingAxis = 2.0;
        // The arrangement spacings are set opposite to the μ spacings: different where those are
        // equal, equal where those differ. A result that followed them would show the wrong count.
        r->m_dGroupSpacingPerp = row.axis == row.perp ? 3.0 : 2.0;
        // At most four variants exist, and n says how many of the four slots were filled.
        int v[4];
        const int n = SubgradeVariants(*r, v);
        EXPECT_EQ(std::vector<int>(v, v + n), row.variants)
            << row.kind << " " << row.effect << " " << row.perp;
    }
}

// The pile spacing of the pile-conditions page and the spacing μ was computed from are entered
// apart and may differ: the block must print and split by the latter, so that the printed μ
// stands beside its own spacing and the kH sections are those the calculation made.
TEST(DesignConditionsSubgrade, GroupEffectFollowsTheSpacingsOfMu) {
    struct Row {
        const char* what;
        double muAxis, muPerp;     // group-factor spacings (m), D = 1 m
        double pageAxis, pagePerp; // spacings of the pile-conditions page (m)
        std::vector<const char*> headings;
        const char* perpRow;
    };
    const Row rows[] = {
        {"one group-factor spacing, arrangement spacings apart",
         2.0,
         2.0,
         2.5,
         3.0,
         {"　　　1)基本値\n\n", "　　　2)群杭の影響を考慮した橋軸・直角方向のKH\n\n"},
         "<TD=2.000,\t\t\tROW=2,SCOL=1,ECOL=1,ALIGN=CENTER>\n<TD=0.900,"},
        {"group-factor spacings apart, one arrangement spacing",
         2.0,
         2.25,
         3.0,
         3.0,
         {"　　　1)基本値\n\n", "　　　2)群杭の影響を考慮した橋軸方向のKH\n\n",
          "　　　3)群杭の影響を考慮した直角方向のKH\n\n"},
         "<TD=2.250,\t\t\tROW=2,SCOL=1,ECOL=1,ALIGN=CENTER>\n<TD=0.950,"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // μ = 1 - 0.2 (2.5 - L/D), as the subgrade page stores it for every layer.
        const double muAxis = 1.0 - 0.2 * (2.5 - row.muAxis), muPerp = 1.0 - 0.2 * (2.5 - row.muPerp);
        // The group-factor data goes in through `input` so the calculation itself runs with it.
        Calculated c(false, [&](CDesignRecord& r) {
            r.m_nGroupEffect = 1;
            r.m_dMuSpacingAxis = row.muAxis;
            r.m_dMuSpacingPerp = row.muPerp;
            r.m_dGroupSpacingAxis = row.pageAxis;
            r.m_dGroupSpacingPerp = row.pagePerp;
            for (PileLayerEntry& t : r.m_aPileLayers)
                for (int i = 0; i < t.nLayers; ++i) {
                    t.dMuAxis[i] = muAxis;
                    t.dMuPerp[i] = muPerp;
                }
        });
        ASSERT_NE(c.a, nullptr);
        const std::string text =
            c.Write([&](CReportFile* f) { EXPECT_TRUE(c.a->WriteSubgradeCoefficients(f, 3)); });
        EXPECT_TRUE(Has(text, "<TD=2.000,\t\t\tROW=1,SCOL=1,ECOL=1,ALIGN=CENTER>\n<TD=0.900,"));
        EXPECT_TRUE(Has(text, row.perpRow));
        // The page spacings 2.5 and 3.0 must not appear as table cells: the printed spacing is the
        // μ spacing.
        EXPECT_FALSE(Has(text, Format("<TD=%2.3f,", row.pageAxis))) << "the arrangement spacing";
        EXPECT_FALSE(Has(text, Format("<TD=%2.3f,", row.pagePerp))) << "the arrangement spacing";
        // One converged-KH heading per section: two when a single μ spacing gives one combined
        // section, three when they differ.
        EXPECT_EQ(Count(text, "収束KH"), static_cast<int>(row.headings.size()));
        std::size_t at = 0;
        for (const char* heading : row.headings) {
            // Each search starts where the previous heading was found, so the headings must appear
            // in this order.
            at = text.find(heading, at);
            EXPECT_NE(at, std::string::npos) << heading;
        }
    }
}

TEST(DesignConditionsSubgrade, ThreeByThreeVerticalGroupMatricesByHand) {
    Calculated c;
    ASSERT_NE(c.a, nullptr);
    const std::string text =
        c.Write([&](CReportFile* f) { EXPECT_TRUE(c.a->WriteSubgradeCoefficients(f, 3)); });
    const CKuiCalc& e = c.e();
    // A fixture constant: the axial spring each of the nine piles contributes.
    const double kv = kPileKv;
    // Six piles sit 2.5 m off the centre (two outer rows of three) and three on it: Σx² = 6 · 6.25
    // = 37.5.
    const double sumX2 = 6 * 2.5 * 2.5;
    // Variants 0 and 2, the basic value and the group-effect one; with equal spacings no variant 3
    // is written.
    for (int s : {0, 2}) {
        SCOPED_TRACE(s);
        // Index order as read here: spring kind, group, direction, variant. Kind 4 is the one the
        // hinged-head matrix uses.
        const double K1 = e.m_dGroupK[0][0][0][s], K2 = e.m_dGroupK[1][0][0][s], K4 = e.m_dGroupK[3][0][0][s];
        const double KH = e.m_dGroupK[4][0][0][s];
        // For nine identical vertical piles every term is nine times the single-pile spring. The
        // rotation term adds kv·Σx² to 9·K4, and the vertical term is 9·kv.
        EXPECT_TRUE(Has(text, MatrixRow("Axx  Axa  Axy", "　 ", 9 * K1, -9 * K2, 0.0)));
        EXPECT_TRUE(Has(text, MatrixRow("Aax  Aaa  Aay", " = ", -9 * K2, kv * sumX2 + 9 * K4, 0.0)));
        EXPECT_TRUE(Has(text, MatrixRow("Ayx  Aya  Ayy", "　 ", 0.0, 0.0, 9 * kv)));
        EXPECT_TRUE(Has(text, MatrixRow("Axx  Axa  Axy", "　 ", 9 * KH, 0.0, 0.0))) << "hinged heads";
    }
    // Only the load states present: no liquefying ground, so 常時 and the run ignoring it.
    EXPECT_EQ(Count(text, "         常時\n<BR SIZE=2>"), 4);
    EXPECT_EQ(Count(text, "レベル1地震時(液状化無視)\n<BR SIZE=2>"), 4);
    EXPECT_EQ(Count(text, "レベル1地震時(液状化考慮)"), 0);
    // A single group, so one page break.
    EXPECT_EQ(Count(text, "<RP>\n"), 1);
    EXPECT_FALSE(Has(text, "GH")) << "no loads on the pile body";
    EXPECT_FALSE(Has(text, "前面抵抗"));
}

TEST(DesignConditionsSubgrade, DifferentLengthGroupsAreSummed) {
    Calculated c(true);
    ASSERT_NE(c.a, nullptr);
    const std::string text =
        c.Write([&](CReportFile* f) { EXPECT_TRUE(c.a->WriteSubgradeCoefficients(f, 2)); });
    const CKuiCalc& e = c.e();
    // Each group is one bridge-axis row of three piles.
    double axx = 0.0;
    // Three groups of three piles each, so each group's spring is counted three times in the
    // summed Axx.
    for (int g = 0; g < 3; ++g)
        axx += 3 * e.m_dGroupK[0][g][0][0];
    // Guards that the summation test is not passing with identical groups.
    EXPECT_NE(e.m_dGroupK[0][0][0][0], e.m_dGroupK[0][1][0][0]) << "the groups' springs differ";
    EXPECT_TRUE(Has(text, Format("│%13.1f  ", axx))) << text;
    EXPECT_EQ(Count(text, "杭種番号"), 3);
    EXPECT_EQ(Count(text, "<RP>\n"), 3);
}

TEST(DesignConditionsSubgrade, HSteelKeepsTheBridgeAxisSpringsForTheBridgeAxis) {
    Calculated c;
    ASSERT_NE(c.a, nullptr);
    CKuiCalc& e = c.e();
    // Changed after the calculation, so only the writer treats the design as H-steel without the
    // group effect.
    c.r().m_nPileKind = 5;
    c.r().m_nGroupEffect = 0;
    // Weak-axis springs of the perpendicular direction: twice the strong-axis ones.
    for (int k = 0; k < 5; ++k)
        for (int s = 0; s < 3; ++s)
            e.m_dGroupK[k][0][1][s] = 2.0 * e.m_dGroupK[k][0][0][s];
    const std::string text =
        c.Write([&](CReportFile* f) { EXPECT_TRUE(c.a->WriteSubgradeCoefficients(f, 3)); });
    const std::size_t perp = text.find("     直角方向\n");
    ASSERT_NE(perp, std::string::npos);
    const double K1 = e.m_dGroupK[0][0][0][0], K2 = e.m_dGroupK[1][0][0][0];
    const std::string axisRow = MatrixRow("Axx  Axa  Axy", "　 ", 9 * K1, -9 * K2, 0.0);
    const std::string perpRow = MatrixRow("Axx  Axa  Axy", "　 ", 18 * K1, -18 * K2, 0.0);
    // The bridge-axis matrix must come before the perpendicular heading, built from the
    // direction-0 springs.
    EXPECT_LT(text.find(axisRow), perp) << "bridge axis from variant 0";
    EXPECT_GT(text.find(perpRow), perp) << "perpendicular from variant 1";
    // The first occurrence of the perpendicular row is already past the heading, so it is not
    // printed in the bridge-axis part too.
    EXPECT_EQ(text.find(perpRow, 0), text.find(perpRow, perp));
}

TEST(DesignConditionsSubgrade, FrontResistanceFormAndBodyLoadTerms) {
    struct Row {
        const char* what;
        bool multi;
        int front; // the stored code
        double projection;
        int bodyLoad;
        bool gh;
        bool si = true;
    };
    const Row rows[] = {
        {"plain", false, 0, 0.0, 1, false},
        {"projection and body loads", false, 0, 1.5, 1, true},
        {"projection without body loads", false, 0, 1.5, 0, false},
        {"front resistance", false, 1, 0.0, 0, false},
        {"front resistance, gravitational units", false, 1, 0.0, 0, false, false},
        {"different lengths", true, 0, 1.5, 1, false},
        // The report says what the calculation applied, by the calculation's own rule.
        {"a damaged code: no front resistance applied, none printed", false, 32767, 0.0, 0, false},
        {"front resistance asked with a projection: not applied, not printed", false, 1, 1.5, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Front resistance is applied only for code 1 with no projection. Both the damaged code
        // 32767 and code 1 with a 1.5 m projection fall outside this.
        const bool front = row.front == 1 && row.projection == 0.0;
        Calculated c(row.multi);
        ASSERT_NE(c.a, nullptr);
        CKuiCalc& e = c.e();
        // Every group's protrusion is set, not just the single value, so the different-length case
        // sees the same projection.
        for (int g = 0; g < 30; ++g)
            c.r().m_aGroupProtrusion[g] = row.projection;
        c.r().m_dProjection = row.projection;
        // The body-load flag at index 1. With a projection on a single-length design it makes the
        // GH term appear.
        c.r().m_abPileLoad[1] = static_cast<int16_t>(row.bodyLoad);
        c.r().m_nFrontResist = static_cast<int16_t>(row.front);
        // The engine's front-resistance results are overwritten after the calculation, so the
        // tables show these known values.
        e.m_dFrontBe[0] = 8.0;
        e.m_dFrontBe[1] = 6.5;
        e.m_dFrontLe = 2.0;
        e.m_dFrontBH[0] = 4.0;
        e.m_dFrontBH[1] = 3.6056;
        e.m_dFrontKh[0] = 12345.6;
        e.m_dFrontKh[1] = 13000.0;
        e.m_dKep = 3.1234;
        e.m_dPp[0][1] = 50.0;
        e.m_dPp[1][1] = 30.0;
        c.r().m_dFrontDepth = 2.5;
        // The unit system chooses kN or tf in every label of the form.
        c.r().m_nUnitSI = row.si ? 1 : 0;
        c.r().m_dFrontAlphaE0 = 280.0;
        const std::string text =
            c.Write([&](CReportFile* f) { EXPECT_TRUE(c.a->WriteSubgradeCoefficients(f, 3)); });
        if (front) {
            // Every label in the design's units; αE0 is a modulus (force per area).
            EXPECT_EQ(Has(text, "kN"), row.si);
            const std::string perArea = row.si ? "(kN/m<sup>2</sup>)" : "(tf/m<sup>2</sup>)";
            const std::string perVolume = row.si ? "(kN/m<sup>3</sup>)" : "(tf/m<sup>3</sup>)";
            EXPECT_TRUE(Has(text, "　      αE0 = 280.00 " + perArea + "\n"));
            EXPECT_TRUE(Has(text, "<TD=kH " + perVolume + ",  ROW=1,SCOL=4,ECOL=4,ALIGN=CENTER>\n"));
            EXPECT_TRUE(
                Has(text, "<TD=地盤反力度の上限値 Pp " + perArea + ",  ROW=0,SCOL=2,ECOL=3,ALIGN=CENTER>\n"));
        }
        EXPECT_EQ(Has(text, "Axx･δx+Axy･δy+Axa･α = H0 + GH\n"), row.gh);
        EXPECT_EQ(Has(text, "Axx･δx+Axy･δy+Axa･α = H0\n"), !row.gh);
        EXPECT_EQ(Has(text, "レベル1地震時のみ底版の前面抵抗を考慮"), front);
        const auto all = TablesOf(ToCp932(text));
        // The front-resistance form's two tables (the subgrade sections add tables of their own).
        std::vector<markup::Table> tables;
        // Finds the 4×5 table whose third row starts with 橋軸方向 and whose next table starts its
        // third row with the Kep value 3.1234. Other subgrade tables are skipped this way.
        for (std::size_t i = 0; i + 1 < all.size(); ++i)
            if (all[i].rows == 4 && all[i].cols == 5 && Trim(CellAt(all[i], 2, 0)) == "橋軸方向" &&
                Trim(CellAt(all[i + 1], 2, 0)) == "3.1234") {
                tables = {all[i], all[i + 1]};
                break;
            }
        if (front) {
            ASSERT_EQ(tables.size(), 2u);
            EXPECT_EQ(tables[0].rows, 4);
            EXPECT_EQ(tables[0].cols, 5);
            EXPECT_EQ(Trim(CellAt(tables[0], 2, 0)), "橋軸方向");
            // The perpendicular row shows Be[1] and the shared Le.
            EXPECT_EQ(Trim(CellAt(tables[0], 3, 1)), "6.500");
            EXPECT_EQ(Trim(CellAt(tables[0], 3, 2)), "2.000");
            EXPECT_EQ(Trim(CellAt(tables[0], 2, 4)), "12345.6");
            EXPECT_EQ(Trim(CellAt(tables[1], 2, 0)), "3.1234");
            EXPECT_EQ(Trim(CellAt(tables[1], 2, 1)), "2.500");
            // Pp[0][1] and Pp[1][1] fill the buoyancy-ignored and buoyancy-considered columns.
            EXPECT_EQ(Trim(CellAt(tables[1], 2, 2)), "50.000") << "buoyancy ignored";
            EXPECT_EQ(Trim(CellAt(tables[1], 2, 3)), "30.000") << "buoyancy considered";
        } else {
            EXPECT_TRUE(tables.empty());
        }
    }
}

TEST(DesignConditionsAllowables, RowsAndColumnsByTheLevelOneFlags) {
    struct Row {
        int f1, f2;
    };
    for (const Row& row : {Row{0, 0}, Row{1, 0}, Row{0, 1}, Row{1, 1}}) {
        SCOPED_TRACE(row.f1 * 10 + row.f2);
        for (bool multi : {false, true}) {
            SCOPED_TRACE(multi);
            Calculated c(multi);
            ASSERT_NE(c.a, nullptr);
            // Set after the calculation: the flags say whether liquefaction occurs and whether a
            // run ignoring it was made. Each adds one state column.
            c.e().m_bLiqOccurs = row.f1;
            c.e().m_bRunNoLiq = row.f2;
            const std::string text = c.Write([&](CReportFile* f) { c.a->WriteAllowables(f); });
            const auto tables = TablesOf(ToCp932(text));
            ASSERT_EQ(tables.size(), 1u);
            const markup::Table& t = tables[0];
            if (!multi) {
                EXPECT_EQ(t.rows, 5);
                // Two fixed columns plus one per flag.
                EXPECT_EQ(t.cols, 2 + row.f1 + row.f2);
                EXPECT_EQ(Trim(CellAt(t, 3, 1)), "2000.0");
                if (row.f1 != 0) {
                    EXPECT_EQ(Trim(CellAt(t, 3, 2)), "2500.0") << "with liquefaction";
                }
                if (row.f2 != 0) {
                    EXPECT_EQ(Trim(CellAt(t, 3, 1 + row.f1 + row.f2)), "3000.0") << "ignoring it";
                }
            } else {
                // Per group, one row for 常時 plus one per set flag; two header rows, then three
                // groups.
                const int per = 1 + row.f1 + row.f2;
                EXPECT_EQ(t.rows, 2 + 3 * per);
                for (int g = 0; g < 3; ++g) {
                    EXPECT_EQ(Trim(CellAt(t, 2 + g * per, 0)), std::to_string(g + 1));
                    if (per > 1) {
                        EXPECT_EQ(CellAt(t, 3 + g * per, 0), "<none>") << "a number in the first row only";
                    }
                }
                EXPECT_EQ(Trim(CellAt(t, 2, 3)), "2000.00");
            }
        }
    }
}

TEST(DesignConditionsAllowables, CaissonTableMinimaAndItsSection) {
    for (int caissonMode : {1, 2}) {
        SCOPED_TRACE(caissonMode);
        Calculated c;
        ASSERT_NE(c.a, nullptr);
        CDesignRecord& r = c.r();
        r.m_nStructure = 1;
        r.m_nGroupEffect = 1;
        // Mode 1 prints the virtual-caisson derivation section; mode 2 only limits the values.
        r.m_nCaissonMode = static_cast<int16_t>(caissonMode);
        // A caisson whose derivation can be written.
        r.m_dEmbedLength = 10.0;
        r.m_nBearingType = 1;
        r.m_dCaissonWidthAxis = 4.0;
        r.m_dCaissonWidthCross = 6.0;
        r.m_dCaissonArea = 20.0;
        r.m_dCaissonWaterDepth = 2.0;
        r.m_dCaissonBaseDepth = 1.5;
        r.m_dCaissonGamma2Df = 27.0;
        r.m_nCaissonStrata = 1;
        r.m_aCaissonStrata[0] = CaissonStratum{20.0, 0.0, 30.0, 18.0, 9.0, 1.0};
        r.m_nLiquefaction = 1;
        r.m_dPushIn = 2000.0;
        r.m_dPushInL1 = 3000.0;
        r.m_dPullOut = 500.0;
        // First index is the direction, second the state.
        r.m_adCaissonPushIn[0][0] = 1500.0;
        r.m_adCaissonPushIn[1][0] = 2500.0;
        r.m_adCaissonPushIn[0][1] = 3500.0;
        r.m_adCaissonPushIn[1][1] = 2800.0;
        const std::string text = c.Write([&](CReportFile* f) { c.a->WriteAllowables(f); });
        const auto tables = TablesOf(ToCp932(text));
        ASSERT_GE(tables.size(), 1u);
        const markup::Table& t = tables[0];
        EXPECT_EQ(t.rows, 6);
        EXPECT_EQ(t.cols, 4) << "常時 and the run ignoring liquefaction";
        EXPECT_EQ(Trim(CellAt(t, 3, 1)), "橋軸方向") << "fixed words for a retaining wall too";
        EXPECT_EQ(Trim(CellAt(t, 4, 1)), "直角方向");
        // Each push-in cell is the smaller of the caisson value and the entered allowable. Bridge
        // axis 常時: min(1500, 2000) = 1500. Perpendicular: min(2500, 2000) = 2000. Level 1:
        // min(3500, 3000) = 3000 and min(2800, 3000) = 2800.
        EXPECT_EQ(Trim(CellAt(t, 3, 2)), "1500.0");
        EXPECT_EQ(Trim(CellAt(t, 4, 2)), "2000.0");
        EXPECT_EQ(Trim(CellAt(t, 3, 3)), "3000.0");
        EXPECT_EQ(Trim(CellAt(t, 4, 3)), "2800.0");
        EXPECT_EQ(Trim(CellAt(t, 5, 2)), "500.0") << "pull-out not limited";
        EXPECT_EQ(Has(text, "仮想ケーソンによる許容押し込み支持力"), caissonMode == 1);
    }
}

TEST(DesignConditionsLoads, CaseNamesAreEscapedAndBodyLoadsNeedAProjection) {
    struct Row {
        const char* what;
        bool multi;
        double projection;
        bool block;
    };
    const Row rows[] = {
        {"single with projection", false, 1.5, true},
        {"single without projection", false, 0.0, false},
        {"different lengths", true, 1.5, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Calculated c(row.multi);
        ASSERT_NE(c.a, nullptr);
        CDesignRecord& r = c.r();
        // Adds a ninth case whose name holds an ASCII comma and '<', and returns the index its
        // body loads are stored under.
        const int k = c.d.Case(1, 9, 100.0, 10.0, 5.0, 1, "L1,常時<");
        r.m_dProjection = row.projection;
        for (int g = 0; g < 30; ++g)
            r.m_aGroupProtrusion[g] = row.projection;
        // Two body-load entries, of which the second carries H 0.5 and P 12.25.
        r.m_abPileLoad[k] = 1;
        r.m_aPileLoads[k].nCount = 2;
        r.m_aPileLoads[k].adH[1][0] = 0.5;
        r.m_aPileLoads[k].adP[1][1] = 12.25;
        const std::string text = c.Write([&](CReportFile* f) {
            c.a->WriteLoads(f);
            c.a->WritePileBodyLoads(f);
        });
        const auto tables = TablesOf(ToCp932(text));
        // The body-load table appears only for a single-length design with a projection.
        ASSERT_EQ(tables.size(), row.block ? 2u : 1u);
        const markup::Table& loads = tables[0];
        EXPECT_EQ(loads.rows, 4);
        // In the table both the comma and '<' become full-width.
        EXPECT_EQ(Trim(CellAt(loads, 3, 2)), "L1，常時＜");
        EXPECT_EQ(Trim(CellAt(loads, 3, 4)), "100.00");
        EXPECT_EQ(Trim(CellAt(loads, 2, 7)), "LV1地震時");
        EXPECT_EQ(Has(text, "杭体に作用する水平荷重"), row.block);
        if (row.block) {
            // In the heading the comma stays ASCII and only '<' is widened.
            EXPECT_TRUE(Has(text, "橋軸方向 - L1,常時＜ - 浮力無視<BR>\n"));
            EXPECT_EQ(tables[1].rows, 3);
            EXPECT_EQ(Trim(CellAt(tables[1], 2, 1)), "0.500");
            EXPECT_EQ(Trim(CellAt(tables[1], 2, 4)), "12.250");
        }
    }
}

TEST(DesignConditionsArrangement, StaggeredPileTableSkipsRemovedAndOutOfRangeEntries) {
    struct Row {
        const char* what;
        int slope, raked, deleted;
        int listed;
    };
    const Row rows[] = {
        {"axis groups", 0, 0, 4, 4},
        {"perpendicular groups, raked", 1, 1, 4, 4},
        {"a removed count beyond its table", 0, 0, 99, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Calculated c(true);
        ASSERT_NE(c.a, nullptr);
        CDesignRecord& r = c.r();
        // Four perpendicular rows at −3, −1, 1 and 3 m for group 1; the staggered pattern then
        // decides which positions hold piles.
        c.d.Rows(1, {-3.0, -1.0, 1.0, 3.0}, {2, 2, 2, 2});
        r.m_nPattern = 2;
        r.m_nSlopeDir = static_cast<int16_t>(row.slope);
        r.m_nRakedPiles = static_cast<int16_t>(row.raked);
        for (int b = 0; b < 4; ++b) {
            r.m_adGroupAnglePerp[b] = 10.0 + b;
            // Distinct angles per perpendicular row, so the raked row shows which row an entry
            // came from.
            r.m_aRowAngles[b][1] = 1.0 + b;
        }
        r.m_nDeleted = static_cast<int16_t>(row.deleted);
        // (1,1) and (2,2) are real positions. (0,5) and (31,1) lie outside the grid and are
        // skipped.
        const int16_t removed[4][2] = {{1, 1}, {2, 2}, {0, 5}, {31, 1}};
        for (int i = 0; i < 4; ++i) {
            r.m_aDeleted[i].nAxis = removed[i][0];
            r.m_aDeleted[i].nPerp = removed[i][1];
        }
        const std::string text = c.Write([&](CReportFile* f) { c.a->WriteArrangement(f); });
        EXPECT_EQ(Count(text, "<IMG SRC="), 2);
        // Both figures are written into the test's own work folder.
        EXPECT_TRUE(fs::exists(c.dir / "KUIHAICHI.EMF"));
        EXPECT_TRUE(fs::exists(c.dir / "ANTEI_KUINEIRE.EMF"));
        const auto tables = TablesOf(ToCp932(text));
        ASSERT_EQ(tables.size(), 2u);
        const markup::Table& t = tables[1];
        // Two header rows, then one row per listed pile; the row after the last must not exist.
        EXPECT_EQ(t.rows, row.listed + 2);
        EXPECT_EQ(CellAt(t, row.listed + 2, 0), "<none>");
        // Listed positions (axis-perp): staggered (1,3), (2,4), (3,1), (3,3) and, without the
        // removed flags, also (1,1) and (2,2).
        if (row.slope == 0 && row.listed == 4) {
            EXPECT_EQ(Trim(CellAt(t, 2, 0)), "1- 3");
            EXPECT_EQ(Trim(CellAt(t, 2, 1)), "1");
            EXPECT_EQ(Trim(CellAt(t, 5, 0)), "3- 3");
            EXPECT_EQ(Trim(CellAt(t, 5, 1)), "3");
            // Without raked piles the angle column shows dashes.
            EXPECT_EQ(Trim(CellAt(t, 2, 4)), "---");
        }
        if (row.slope == 1) {
            // Perpendicular rows outer: (3,1) first, its kind number its perpendicular row.
            EXPECT_EQ(Trim(CellAt(t, 2, 0)), "3- 1");
            EXPECT_EQ(Trim(CellAt(t, 2, 1)), "1");
            // Perpendicular row 1's angle, 1.0 + 0, then the group angle 10.0 + 0.
            EXPECT_EQ(Trim(CellAt(t, 2, 4)), "1.000");
            EXPECT_EQ(Trim(CellAt(t, 2, 6)), "10.000");
            EXPECT_EQ(Trim(CellAt(t, 2, 7)), "---");
            EXPECT_EQ(Trim(CellAt(t, 5, 1)), "4");
        }
    }
}

TEST(DesignConditionsArrangement, AFigureThatCannotBeMadeIsLeftOutWithTheMessage) {
    Calculated c;
    ASSERT_NE(c.a, nullptr);
    // A folder that does not exist: each figure fails and is left out, with a message.
    const std::string missing = (c.dir / "missing").string() + "/";
    SetWorkFolder(c.r(), missing);
    const std::string text = c.Write([&](CReportFile* f) {
        c.a->WriteArrangement(f);
        c.a->WriteStandards(f);
    });
    EXPECT_EQ(Count(text, "<IMG"), 0);
    // One message per figure, in the order they are written.
    ASSERT_EQ(c.ui.services.Messages().size(), 2u);
    const std::string cause =
        " を作成できません。\nフォルダ " + (c.dir / "missing").string() + " がありません";
    EXPECT_EQ(c.ui.services.Messages()[0].text, missing + "KUIHAICHI.EMF" + cause);
    EXPECT_EQ(c.ui.services.Messages()[1].text, missing + "ANTEI_KUINEIRE.EMF" + cause);
    // WriteStandards runs after the failed figures and is still written in full; the removed-pile
    // count prints as 0.
    EXPECT_TRUE(Has(text, "中抜き杭の本数          0\n"));
    EXPECT_FALSE(Has(text, "削除する杭"));
    EXPECT_TRUE(Has(text, "杭基礎施工便覧"));
    // Single length: a table of rows per direction.
    const auto tables = TablesOf(ToCp932(text));
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].rows, 4);
    // The bridge-axis row table lists the outer row at −2.500 m first.
    EXPECT_EQ(Trim(CellAt(tables[0], 1, 1)), "-2.500");
}

} // namespace

namespace {

// A different-length design's design-conditions report (mode 4) with its figures, left in the
// build folder for a look in the output tool; the mark-up reader knows every tag of it.
TEST(DesignConditionsReport, DifferentLengthFixtureReadsBackWhole) {
    Calculated c(true);
    ASSERT_NE(c.a, nullptr);
    // A build-defined folder; the report and its figures stay there after the test.
    const fs::path out = fs::path(ZEKO_REPORT_DIR);
    fs::create_directories(out);
    // Copied into the record's fixed-size work-folder field, so every figure gets the "multi_"
    // prefix.
    CopyToField(c.r().m_szWorkDir, out.string() + "/multi_");
    c.r().m_nReportMode = 4;
    const fs::path path = out / "multi_conditions.prn";
    {
        CReportFile f(path.string(), 0);
        ReportBinding bind(c.r(), f);
        // A full run in mode 3 with the record's report mode 4; 0 means it finished.
        EXPECT_EQ(c.a->Run(3, nullptr, c.d.get(), 0), 0);
    }
    const markup::Document doc = markup::ReadMarkup(FileBytes(path));
    // Every tag written must be one the mark-up reader knows.
    EXPECT_TRUE(doc.unknownTags.empty());
    const std::string text = TextOf(FileBytes(path));
    EXPECT_EQ(Count(text, "杭種番号"), 6)
        << "three groups, each in the basic conditions and the coefficients";
    // The arrangement's two figures, beside the subgrade sections' own.
    EXPECT_EQ(Count(text, "KUIHAICHI.EMF\""), 1);
    EXPECT_EQ(Count(text, "KUINEIRE.EMF\""), 1);
    EXPECT_TRUE(fs::exists(out / "multi_KUIHAICHI.EMF"));
    // No problem was reported, so no figure or block failed during the run.
    EXPECT_TRUE(c.ui.services.Problems().empty());
}

} // namespace
