// The section report's frame and design conditions: the chapters of each output mode, the
// title, the pile-type text with its integer roundings, the lines of the pile kinds, the PHC
// cut-off and lower pile, the head condition without stability results, a different-length
// design's blocks, the horizontal loads on the pile body, and the No. left current.
#include "calc/section/danmen/tests/danmen_fixture.hpp"
#include "calc/stability/tests/report_capture.hpp"

#include "record/vocabulary.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace zeko;
using namespace zeko::test;

namespace {

// SetUp gives one load case, stability results present, a fixed head, and a steel pipe of 0.8 m
// with No. 1's thickness, corrosion allowance, area and modulus. The dialog is built after these
// fields are set, and its calculator's head mode is set afterwards.
struct Report : ::testing::Test {
    AnteiDesign d;
    HeadlessSession ui;
    ReportFolder folder;
    std::unique_ptr<CDanmen> dlg;
    void SetUp() override {
        folder.UseAsWorkDir(d.get());
        d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
        d->m_nAnteiDone = 1;
        d->m_nLiqIgnoredOnly = 1;
        d->m_nHeadFix = 1;
        d->m_nPileKind = kPileSteelPipe;
        d->m_dDiameter = 0.8;
        // The pile values of No. 1, which the report makes current.
        d->m_aGroupWallThickness[0] = 12.0;
        d->m_aGroupCorrosion[0] = 1.0;
        d->m_aGroupArea[0] = 297.0;
        d->m_aGroupModulusZ[0] = 5800.0;
        d->m_dEmbedLength = 30.0;
        d->m_dProjection = 0.0;
        d->m_dSteelAllow = 140.0;
        d->m_dAllowShear = 80.0;
        dlg = std::make_unique<CDanmen>(d.get(), nullptr);
        dlg->m_pCalc->m_nHeadMode = 1;
    }
    // The whole report of `mode`, through the record's bound report as the window writes it.
    std::string Whole(int mode) {
        d->m_nReportMode = mode;
        return folder.Written([&](CReportFile* f) {
            ReportBinding bind(*d.get(), *f);
            EXPECT_EQ(dlg->Init(3, nullptr, d.get(), nullptr), 0);
        });
    }
    // Only the design-conditions chapter is written, for No. 1.
    std::string Conditions() {
        return folder.Written([&](CReportFile* f) { dlg->WriteDesignConditions(f, 1); });
    }
    static bool Has(const std::string& text, const std::string& piece) {
        return text.find(piece) != std::string::npos;
    }
};

// Modes 1–3 print the title, modes 1–4 the conditions, modes 2, 3 and 5 the summary, and modes 3
// and 6 the details. rfind(piece, 0) == 0 tests that the text starts with the title block.
TEST_F(Report, ChaptersOfEachMode) {
    CopyToField(d->m_szTitle, ToCp932("A橋 P1"));
    struct Row {
        int mode;
        bool title, conditions, summary, details;
    };
    const Row rows[] = {
        {1, true, true, false, false},  {2, true, true, true, false},   {3, true, true, true, true},
        {4, false, true, false, false}, {5, false, false, true, false}, {6, false, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        const std::string text = Whole(row.mode);
        EXPECT_EQ(text.rfind("<PRE>\nA橋 P1\n\n<OUTLINE,LEVEL=1>杭の断面計算</OUTLINE>\n\n</PRE>\n", 0) == 0,
                  row.title);
        EXPECT_EQ(Has(text, "杭の断面計算"), row.title);
        EXPECT_EQ(Has(text, "<OUTLINE,LEVEL=2>　設計条件</OUTLINE>"), row.conditions);
        EXPECT_EQ(Has(text, "<OUTLINE,LEVEL=2>　計算結果一覧表</OUTLINE>"), row.summary);
        EXPECT_EQ(Has(text, "<OUTLINE,LEVEL=2>　断面計算</OUTLINE>"), row.details);
        EXPECT_EQ(Has(text, "<OUTLINE,LEVEL=2>　応力度計算</OUTLINE>"), row.details);
    }
    // The design conditions end with the subgrade subsection's figure, then the summary's page.
    EXPECT_NE(Whole(2).find("KUILAY1-0-0.EMF\",ALIGN=CENTER, SIZE=60%>\n<BR>\n</PROTECT>\n<PROTECT>\n<PRE>\n"
                            "　　　杭頭剛性係数"),
              std::string::npos);
    EXPECT_NE(Whole(2).find("</PROTECT>\n<BR>\n<RP>\n<PRE>\n<OUTLINE,LEVEL=2>　計算結果一覧表"),
              std::string::npos);
    // An empty title writes the heading alone.
    std::memset(d->m_szTitle, 0, sizeof d->m_szTitle);
    EXPECT_EQ(Whole(1).rfind("<PRE>\n<OUTLINE,LEVEL=1>杭の断面計算</OUTLINE>\n\n</PRE>\n", 0), 0u);
}

TEST_F(Report, SteelPipeConditionsLineByLine) {
    const std::string text = Conditions();
    // The 0.8 m diameter prints as φ800. The area prints as 297 × 100 = 29700 and the modulus as
    // 5800 × 1000 = 5800000. The Young's modulus and inertia are read back from the record after
    // the dialog computes them; the unary plus passes each as a plain double to the variadic
    // Format.
    const std::string expected =
        "<PROTECT><PRE>\n<OUTLINE,LEVEL=2>　設計条件</OUTLINE>\n\n"
        "<OUTLINE,LEVEL=3>　　基本条件</OUTLINE>\n\n"
        "　　　躯体形式                      橋台\n\n"
        "　　　杭の形式                      単一長杭\n\n"
        "　　　地震時の計算ケース            液状化無視時\n\n"
        "　　　杭の種類　　　鋼管杭 φ800 t=12(腐食代 1.0mm)\n\n"
        // The steel-pipe section the dialog computes for the pile.
        + Format("　　　杭の断面積　　　                   %8.0f (mm<SUP>2</SUP>)\n\n",
                 d->m_aGroupArea[0] * 100.0) +
        Format("　　　杭の断面係数　　　                 %8.0f (mm<SUP>3</SUP>)\n\n",
               d->m_aGroupModulusZ[0] * 1000.0) +
        Format("　　　杭の弾性係数　　　                %.2E (kN/m<SUP>2</SUP>)\n\n", +d->m_dYoungModulus) +
        Format("　　　杭の断面2次モーメント　　　    %.5E (m<SUP>4</SUP>)\n\n", +d->m_dInertia) +
        "　　　杭の根入れ長　　　                   30.000 (m)\n\n"
        "　　　杭の突出長　　　                      0.000 (m)\n\n"
        "　　　杭頭固定条件                   固  定\n\n"
        "　　　杭下端固定条件                 固  定\n\n"
        "　　　杭の許容曲げ応力度                140  (N/mm<SUP>2</SUP>)\n\n"
        "　　　許容せん断応力度　　　　        80.00  (N/mm<SUP>2</SUP>)\n\n"
        "</PRE></PROTECT>\n";
    // Only the pile block is compared exactly. The rest must start with a page break and the
    // subgrade heading.
    EXPECT_EQ(text.substr(0, expected.size()), expected);
    // The subgrade subsection follows the pile's block.
    EXPECT_EQ(text.substr(expected.size())
                  .rfind("<RP>\n<PRE>\n<OUTLINE,LEVEL=3>　　地盤反力係数</OUTLINE>\n\n</PRE>\n", 0),
              0u);
}

// Bars not entered print as missing rather than as a converted -1e200.
TEST_F(Report, CastInPlaceBarsNotEnteredPrintAsMissing) {
    // Indices 0 and 2 of m_adMmax supply the first bar layer's diameter and count, as
    // PileKindLines' "D 25 - 24" shows. Both are set to kNotEntered here, so each prints as
    // dashes.
    d->m_nPileKind = kPileCastInPlace;
    d->m_dDiameter = 1.2;
    dlg->m_aCheckSettings[0].m_adMmax[0] = kNotEntered;
    dlg->m_aCheckSettings[0].m_adMmax[2] = kNotEntered;
    EXPECT_TRUE(Has(Conditions(), "　　　杭体の鉄筋量　(1段目)　　            D --- - ---  (本)\n"));
}

// Each row sets a kind and a few design fields, then lists text pieces that must appear and pieces
// that must not. The RC row shows rounding to integers: 0.35 m prints φ350 and 59.96 prints t=60.
// The SC row prints a steel thickness of 8.95 as 9.0.
TEST_F(Report, PileKindLines) {
    struct Row {
        const char* why;
        int kind;
        std::function<void(CDesignRecord*)> set;
        std::vector<std::string> present, absent;
    };
    const Row rows[] = {
        {"RC class suffix, integer D and t",
         kPileRc,
         [](CDesignRecord* r) {
             r->m_dDiameter = 0.35;
             r->m_aGroupWallThickness[0] = 59.96;
             r->m_aGroupPileClass[0] = 2;
         },
         {"RC杭 φ350 t=60(B種)\n"},
         {}},
        {"PHC with cut-off and a lower pile",
         kPilePhc,
         [](CDesignRecord* r) {
             r->m_aGroupPileClass[0] = 3;
             r->m_aCutoff[0] = 2;
             r->m_dCutoffRange = 1.5;
             r->m_nHeadFix = 3;
         },
         {"PHC杭 φ800 t=12(C種)", "　　　杭頭カットオフの計算     計算する\n\n",
          "　　　　杭頭カットオフの照査範囲                  1.500  (m)\n\n", "<RP>\n",
          "　　　下杭の定数\n\n", "　　　　杭の種類　　　　　　             A種\n\n",
          "　　　　杭の肉厚　　　　　　                 90  (mm)\n\n",
          "　　　　矩形換算            　　　　　   する\n\n"},
         {}},
        {"cast-in-place: no area or modulus line",
         kPileCastInPlace,
         [](CDesignRecord* r) { r->m_dDiameter = 1.2; },
         {"場所打ち杭 φ1200", "　　　杭体の鉄筋量　(1段目)　　            D 25 -  24  (本)\n\n"},
         {"杭の断面積", "杭の断面係数", "(2段目)"}},
        {"SC writes both areas, P nudged",
         kPileSc,
         [](CDesignRecord* r) {
             r->m_aGroupSteelThickness[0] = 8.95;
             r->m_aGroupArea[0] = kNotEntered;
         },
         {"SC杭 φ800 t=12(鋼管厚  9.0mm 腐食代 1.0mm)", "コンクリート断面積", "鋼管断面積"},
         {"杭の断面積"}},
        {"H-steel strong axis whatever the structure",
         kPileHSteel,
         [](CDesignRecord* r) { r->m_nStructure = 1; },
         {"　　　強軸方向　　  軸方向、断面方向\n\n", "弱軸回りの断面2次モーメント"},
         {"杭の断面2次モーメント"}},
        {"without stability results: both head conditions, no seismic line",
         kPileSteelPipe,
         [](CDesignRecord* r) { r->m_nAnteiDone = 0; },
         {"　　　杭頭固定条件                   固定 & ヒンジ\n\n"},
         {"地震時の計算ケース"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // SetUp is run again before each row, reapplying the fixture's fields and building a fresh
        // dialog, so a row's kind and settings start from those values.
        SetUp();
        d->m_nPileKind = static_cast<int16_t>(row.kind);
        row.set(d.get());
        // The first bar layer is D25 with 24 bars, as the cast-in-place row expects.
        dlg->m_aCheckSettings[0].m_adMmax[0] = 25.0;
        dlg->m_aCheckSettings[0].m_adMmax[2] = 24.0;
        dlg->m_aCheckSettings[0].m_bHalf = 1;
        // The lower-pile block is zeroed and then filled at raw offsets. Its seventeen doubles
        // start after a two-byte class field, each at 2 + 8k, so the last ends at byte 138. Two
        // 32-bit ints follow at 138 and 142. Class 1 prints as A種, and the second double, 90,
        // prints as the lower pile's 90 mm thickness.
        PileConstantBlock& lower = dlg->m_aLowerPileConst[0];
        std::memset(&lower, 0, sizeof lower);
        lower.m_nPileClass = 1;
        // The block's seventeen doubles from byte 2 on, in their stored order.
        const double values[] = {0.8, 90.0, 8.0, 4e7,  0.01,  1000.0, 1e5,   20.0, 3.0,
                                 5.0, 0.8,  1.2, 70.0, 100.0, 180.0,  270.0, 50.0};
        for (std::size_t k = 0; k < std::size(values); ++k)
            std::memcpy(reinterpret_cast<unsigned char*>(&lower) + 2 + 8 * k, &values[k], sizeof(double));
        int32_t method = 1, rect = 0;
        std::memcpy(reinterpret_cast<unsigned char*>(&lower) + 138, &method, 4);
        std::memcpy(reinterpret_cast<unsigned char*>(&lower) + 142, &rect, 4);
        const std::string text = Conditions();
        for (const std::string& piece : row.present)
            EXPECT_TRUE(Has(text, piece)) << piece;
        for (const std::string& piece : row.absent)
            EXPECT_FALSE(Has(text, piece)) << piece;
    }
}

// Three rows along the axis give three Nos., although only Nos. 1 and 2 get groups. Each No. after
// the first starts with <RP>. Whole then checks that the No. and the Young's modulus current
// before the report are current again after it.
TEST_F(Report, DifferentLengthBlocksAndTheNoLeftCurrent) {
    d->m_nLengthMode = 1;
    d->m_nSlopeDir = 0;
    d->m_nGroupRowsAxis = 3;
    d.Group(1, 25.0, 0.0, kPileKv, 2.0e7);
    d.Group(2, 20.0, 0.0, kPileKv, 1.5e7);
    d->m_nCurGroup = 1;
    d->m_dYoung = 2.0e7;
    const std::string text = Whole(1);
    EXPECT_TRUE(Has(text, "　　(1) 杭種番号 1\n\n"));
    EXPECT_TRUE(Has(text, "</PRE></PROTECT>\n<PROTECT><PRE>\n<RP>\n　　(2) 杭種番号 2\n\n"));
    EXPECT_TRUE(Has(text, "<RP>\n　　(3) 杭種番号 3\n\n"));
    // Mended: the No. current before the report is current after it, with its own values.
    EXPECT_EQ(+d->m_nCurGroup, 1);
    EXPECT_EQ(+d->m_dYoung, 2.0e7);
}

// Case 2 carries three load pairs. The table has one header row plus one row per pair, so ROW=4.
// Row 3 shows pair 2: adH[2][1] = 2.5 in column 2 and adP[2][0] = 20 in column 3.
TEST_F(Report, HorizontalLoadsOnThePileBody) {
    d->m_aGroupProtrusion[0] = 2.0;
    d.Case(2, 1, 9000.0, 900.0, 2700.0, 1, "常時", 1);
    d->m_aCasePileLoad[1] = 1;
    d->m_aPileLoads[1].nCount = 3;
    for (int k = 0; k < 10; ++k) {
        d->m_aPileLoads[1].adH[k][0] = k;
        d->m_aPileLoads[1].adH[k][1] = k + 0.5;
        d->m_aPileLoads[1].adP[k][0] = 10.0 * k;
        d->m_aPileLoads[1].adP[k][1] = 10.0 * k + 5.0;
    }
    std::string text = Conditions();
    EXPECT_TRUE(Has(text,
                    "<PROTECT><PRE>\n\n<OUTLINE,LEVEL=3>　　杭体に作用する水平荷重</OUTLINE>\n\n</PRE>\n"
                    "<INDENT NO=3>\n直角方向 - 常時 - 浮力考慮<BR>\n<TABLE ROW=4,COL=5>\n"));
    EXPECT_TRUE(Has(text, "<TL=11,SROW=1,SCOL=0,EROW=3,ECOL=4>\n"));
    EXPECT_TRUE(
        Has(text,
            "<TD= 2.500,ROW=3,SCOL=2,ECOL=2,ALIGN=CENTER>\n<TD=20.000,ROW=3,SCOL=3,ECOL=3,ALIGN=CENTER>\n"));
    // A count from the file beyond the ten pairs prints the ten.
    d->m_aPileLoads[1].nCount = 12;
    text = Conditions();
    EXPECT_TRUE(Has(text, "<TABLE ROW=11,COL=5>\n"));
    EXPECT_TRUE(Has(text, "<TD=10,ROW=10,SCOL=0,"));
    EXPECT_FALSE(Has(text, "ROW=11,SCOL=0"));
    // No loads on any case: nothing.
    d->m_aCasePileLoad[1] = 0;
    EXPECT_FALSE(Has(Conditions(), "杭体に作用する水平荷重"));
}

} // namespace

namespace {

// The counting helper for the tests below; like Tables::Count, it also counts overlapping hits.
int Count(const std::string& text, const std::string& piece) {
    int n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++n;
    return n;
}

// A different-length design with two rows along the axis gives two Nos. The subgrade heading
// appears once, and No. 2's block starts after a page break.
TEST_F(Report, SubgradeSubsectionPerNoAndVariant) {
    d->m_nLengthMode = 1;
    d->m_nSlopeDir = 0;
    d->m_nGroupRowsAxis = 2;
    d.Group(1, 25.0, 0.0, kPileKv, 2.0e7);
    dlg = std::make_unique<CDanmen>(d.get(), nullptr);
    const CDanmenCalc& e = *dlg->m_pCalc;
    std::string text = Conditions();
    EXPECT_EQ(Count(text, "<OUTLINE,LEVEL=3>　　地盤反力係数</OUTLINE>"), 1);
    EXPECT_TRUE(Has(text, "</PROTECT>\n<BR>\n<RP>\n<PRE>\n　　(2) 杭種番号 2\n\n</PRE>\n"));
    // Each No. prints its own stored values and figure.
    const double kh[2] = {e.m_dGroupKhValues[3][0][0], e.m_dGroupKhValues[3][1][0]};
    EXPECT_NE(kh[0], kh[1]);
    // Each No.'s converged kH line must fall on its own side of No. 2's heading, and each No. has
    // a figure ending in its index.
    const std::size_t second = text.find("　　(2) 杭種番号 2", text.find("地盤反力係数"));
    for (int g = 0; g < 2; ++g) {
        const std::string line = Format("収束KH   %9.1f (kN/m<SUP>3</SUP>)", kh[g]);
        const std::size_t at = text.find(line);
        ASSERT_NE(at, std::string::npos) << g;
        EXPECT_EQ(at > second, g == 1);
        EXPECT_TRUE(Has(text, Format("KUILAY1-0-%d.EMF", g)));
    }

    // The variants, each with its figure: H-steel piles add the perpendicular base values; the
    // group effect its kH, for both directions at once when the two group-factor spacings agree.
    // The headings and the spacings printed beside μ follow those spacings too, never the
    // arrangement spacings of the pile-conditions page (here set to give the other split).
    struct Row {
        int kind, effect;
        double axis, perp;
        std::vector<int> variants;
        const char* lastHeading; // the last group-effect heading, if any
    } rows[] = {
        {kPileSteelPipe, 0, kNotEntered, kNotEntered, {0}, nullptr},
        {kPileHSteel, 0, kNotEntered, kNotEntered, {0, 1}, nullptr},
        {kPileSteelPipe, 1, 2.5, 2.5, {0, 2}, "　　　2)群杭の影響を考慮した橋軸・直角方向のKH\n"},
        {kPileSteelPipe, 1, kNotEntered, 3.0, {0, 2}, "　　　2)群杭の影響を考慮した橋軸方向のKH\n"},
        {kPileSteelPipe, 1, 2.5, 3.0, {0, 2, 3}, "　　　3)群杭の影響を考慮した直角方向のKH\n"},
        {kPileHSteel, 1, 2.5, 3.0, {0, 1, 2, 3}, "　　　4)群杭の影響を考慮した直角方向のKH\n"},
    };
    // The rows use a single-length design and rebuild the dialog after setting the kind, group
    // effect and spacings. Figures are searched from the previous hit, so the variants must appear
    // in the listed order. Group-effect headings number the variants minus the base ones: one
    // base, or two for H-steel.
    d->m_nLengthMode = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(Format("kind %d, effect %d, spacings %g %g", row.kind, row.effect, row.axis, row.perp));
        d->m_nPileKind = static_cast<int16_t>(row.kind);
        d->m_nGroupEffect = static_cast<int16_t>(row.effect);
        d->m_dGroupEffectAxis = row.axis;
        d->m_dGroupEffectPerp = row.perp;
        d->m_dGroupSpacingAxis = 9.0;
        // The arrangement spacings are chosen to split the other way from the group-factor
        // spacings: 9.0 and 9.5 when those agree, 9.0 and 9.0 when they differ. Neither 9.000 nor
        // 9.500 may appear in the output.
        d->m_dGroupSpacingPerp = row.axis == row.perp ? 9.5 : 9.0;
        dlg = std::make_unique<CDanmen>(d.get(), nullptr);
        text = folder.Written([&](CReportFile* f) { dlg->WriteSubgradeSection(f, 1); });
        std::size_t at = 0;
        for (int v : row.variants) {
            at = text.find(Format("KUILAY1-%d-0.EMF", v), at);
            EXPECT_NE(at, std::string::npos) << v;
        }
        EXPECT_EQ(Count(text, "収束KH"), static_cast<int>(row.variants.size()));
        EXPECT_EQ(Count(text, "群杭の影響を考慮した"),
                  static_cast<int>(row.variants.size()) - (row.kind == kPileHSteel ? 2 : 1));
        if (row.lastHeading != nullptr)
            EXPECT_TRUE(Has(text, row.lastHeading));
        // The perpendicular group-factor spacing prints with three decimals in row 2, column 1,
        // e.g. 3.0 as "3.000".
        if (row.effect != 0 && row.perp != kNotEntered)
            EXPECT_TRUE(Has(text, Format("<TD=%2.3f,\t\t\tROW=2,SCOL=1,ECOL=1,ALIGN=CENTER>\n", row.perp)));
        EXPECT_FALSE(Has(text, "<TD=9.000,")) << "the arrangement spacing";
        EXPECT_FALSE(Has(text, "<TD=9.500,")) << "the arrangement spacing";
    }
    // This checks the last row's text, the H-steel design with group effect, whose base values for
    // the axis are numbered 1).
    EXPECT_TRUE(Has(text, "　　　1)基本値　橋軸方向\n\n"));
}

TEST_F(Report, SubgradeVariantLoadsItsDirection) {
    d->m_nGroupEffect = 1;
    dlg = std::make_unique<CDanmen>(d.get(), nullptr);
    CDanmenCalc& e = *dlg->m_pCalc;
    // Distinct stored values per direction and distinct factors per direction.
    for (int i = 0; i < 30; ++i) {
        d->m_aGroupKh1[0][0][i] = 100.0 + i;
        d->m_aGroupKh1[0][1][i] = 200.0 + i;
        d->m_aGroupKh4[0][0][i] = 300.0 + i;
        d->m_aGroupKh4[0][1][i] = 400.0 + i;
        d->m_aPileLayers[0].dMuAxis[i] = 0.5;
        d->m_aPileLayers[0].dMuPerp[i] = 0.25;
    }
    struct Row {
        const char* why;
        int variant;
        double axis, perp;
        double kh1, kh4; // layer 0 of the used and unrelaxed arrays
        int stored;      // the spring-coefficient set
    } rows[] = {
        {"base values: bridge axis", 0, 2.5, 3.0, 100.0, 300.0, 0},
        {"base values: perpendicular", 1, 2.5, 3.0, 200.0, 400.0, 1},
        {"group effect along the axis", 2, 2.5, 3.0, 50.0, 150.0, 2},
        {"group effect, no spacing given: the axis", 2, kNotEntered, kNotEntered, 50.0, 150.0, 2},
        {"group effect, only the perpendicular spacing", 2, kNotEntered, 3.0, 50.0, 100.0, 3},
        {"group effect perpendicular", 3, 2.5, 3.0, 50.0, 100.0, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        d->m_dGroupEffectAxis = row.axis;
        d->m_dGroupEffectPerp = row.perp;
        dlg->LoadSubgradeVariant(0, row.variant);
        EXPECT_DOUBLE_EQ(e.LayerArray1()[0], row.kh1);
        EXPECT_DOUBLE_EQ(e.LayerArray4()[0], row.kh4);
        // The spring coefficients and the hinge coefficients must come from the stored set the
        // variant picks.
        EXPECT_EQ(e.m_dK1[0], e.m_dGroupK[0][0][row.stored][0]);
        EXPECT_EQ(e.m_dKHinge[2], e.m_dGroupK[4][0][row.stored][2]);
        // Sets 1 and 3 are perpendicular, so their kH is read from direction index 1; sets 0 and 2
        // read index 0.
        const int d0 = row.stored == 1 || row.stored == 3 ? 1 : 0;
        EXPECT_EQ(e.m_dKh, e.m_dGroupKhValues[3][0][d0]);
    }
}

} // namespace
