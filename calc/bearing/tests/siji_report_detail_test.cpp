// The detailed chapter of the bearing report: tip resistance, skin friction, allowable push-in and
// pull-out capacities and negative skin friction, read back as the output tool reads them and
// checked against the engine's values and hand calculations of the fixture's design (a driven PHC
// pile, D 0.5 m, 9 m below a footing 1 m deep, through clay N 4 and sands N 10 and 30).
#include "calc/bearing/tests/siji_detail_fixture.hpp"

#include "input/framework/edit_helpers.hpp"
#include "platform/text.hpp"
#include "report/tests/golden_file.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace zeko::test {
namespace {

void SteelPipe(Bearing& b, int method) {
    b->m_nPileKind = kPileSteelPipe;
    b->m_nMethod = static_cast<int16_t>(method);
    b->m_dWallThickness = 12.0;
    b->m_dCorrosion = 1.0;
    b->m_dYoungModulus = 2.0e8;
    b->m_dTipPhi = 30.0;
}

// A cement-milk steel pipe on a thin bearing layer `thickness` m thick above weak clay.
std::function<void(DetailDesign&)> ThinLayerDesign(double thickness) {
    return [=](DetailDesign& d) {
        SteelPipe(d, 4);
        d->m_nTipTreatment = 2;
        d->m_nBearingMethod = 3;
        d->m_nThinLayerMode = 1;
        d->m_dThinLayerThickness = thickness;
        d->m_dLowerClayQu = 400.0;
        d->m_dTipStrength = 1000.0;
    };
}

// Negative skin friction of rule `type` with the neutral point `neutral` m below the head.
std::function<void(DetailDesign&)> NegativeFrictionDesign(int type, double neutral) {
    return [=](DetailDesign& s) {
        s->m_nNegFriction = 2;
        s->m_dNeutralPoint = neutral;
        s->m_nNegFrictionType = static_cast<int16_t>(type);
        s->m_nNegFrictionArrangement = 1;
        s->m_aFrictionLayers[0] = {3.0, 10.0, 18.0};
        s->m_nFrictionLayerCount = 1;
        s->m_nGroupPileCount = 4;
        s->m_dGroupPerimeter = 10.0;
        s->m_dGroupBaseArea = 20.0;
        s->m_dNegFrictionL1 = 2.0;
        s->m_dNegFrictionL2 = 2.0;
        s->m_aGroupSoilUnitWeight[0] = 18.0;
        s.FillGroups(1);
    };
}

// The lines of the tip-resistance section.
std::vector<std::string> TipLines(const DetailReport& r) {
    const int from = r.Find("杭先端の極限支持力");
    const int to = r.Find("周面摩擦力", from);
    if (from < 0 || to < 0)
        return {};
    return std::vector<std::string>(r.lines.begin() + from, r.lines.begin() + to);
}

bool HasLine(const std::vector<std::string>& lines, const std::string& piece) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(piece) != std::string::npos; });
}

// The hand-calculated design's section: N1 30, N2 from the N rows, Df 2 m into the third
// stratum, so Df/D = 4 and qd/N = 40·4 + 100 = 260.
TEST(SijiReportDetail, TipResistanceOfTheWorkedDesign) {
    DetailDesign d;
    const CSijiCalc& e = d.Engine();
    const DetailReport r = d.Write(6);
    const std::vector<std::string> tip = TipLines(r);
    ASSERT_FALSE(tip.empty());
    EXPECT_TRUE(HasLine(tip, "      杭先端位置のN値  　　　　　　　　　　　   N1 = 30.0"));
    EXPECT_TRUE(HasLine(tip, "      支持層への根入れ深さ   Df =2.00 (m)"));
    EXPECT_TRUE(HasLine(tip, "        Df / D = 4.00"));
    // qd = 260 × (30 + N2)/2, the engine's value.
    EXPECT_NEAR(e.m_dQd, 260.0 * (30.0 + e.m_dAverageN4D) / 2.0, 1e-9);
    EXPECT_TRUE(HasLine(tip, "      qd = 260.00 × N = " + FormatDouble("%0.2f", e.m_dQd) + " (kN/m2)"));
    // The chapter goes on after a page break.
    EXPECT_NE(r.bytes.find("</PROTECT>\r\n<BR>\r\n<RP>"), std::string::npos);
}

struct TipCase {
    const char* what;
    std::function<void(DetailDesign&)> setup;  // before the run
    std::function<void(DetailDesign&)> inputN; // tip N given after the run, then calculated again
    std::vector<std::string> lines;            // lines the section holds
    std::vector<std::string> absent;           // and pieces it must not hold
};

// Which block each kind, method, tip treatment and bearing method selects, with the worked
// numbers of each block.
TEST(SijiReportDetail, TipResistanceBlocks) {
    auto embed = [](double Df) {
        return [Df](DetailDesign& d) {
            d->m_nBearingLayerUnclear = 1;
            d->m_dConvEmbedDepth = Df;
        };
    };
    auto drivenPipe = [&](int tip, double Df) {
        return [=](DetailDesign& d) {
            SteelPipe(d, 1);
            d->m_nDrivenTip = tip;
            embed(Df)(d);
        };
    };
    auto tipN = [](double N1, double N2) {
        return [=](DetailDesign& d) {
            d->m_dTipNInput = N1;
            d->m_dAverageNInput = N2;
        };
    };
    auto rockPipe = [](double qu) {
        return [=](DetailDesign& d) {
            SteelPipe(d, 1);
            d->m_nBearingMethod = 2;
            d->m_dTipStrength = qu;
        };
    };
    auto castRock = [](double qu) {
        return [=](DetailDesign& d) {
            d->m_nPileKind = kPileCastInPlace;
            d->m_nMethod = 3;
            d->m_nBearingMethod = 4;
            d->m_dTipStrength = qu;
        };
    };
    const TipCase cases[] = {
        {"closed steel pipe, Df/D 7: 40·7 + 100 = 380 capped",
         drivenPipe(1, 3.5),
         {},
         {"qd = 300.00 × N"},
         {}},
        {"open steel pipe, Df/D 7: 60·7 = 420 capped", drivenPipe(2, 3.5), {}, {"qd = 300.00 × N"}, {}},
        {"closed steel pipe, Df/D 4", drivenPipe(1, 2.0), {}, {"qd = 260.00 × N"}, {}},
        {"open steel pipe, Df/D 4", drivenPipe(2, 2.0), {}, {"qd = 240.00 × N"}, {}},
        // The factor is the one the engine applied: a gravitational steel pipe takes the open-tip
        // rule whatever its tip, 6·4 = 24, not (4·4 + 10) = 26.
        {"closed steel pipe in gravitational units, Df/D 4",
         [&](DetailDesign& d) {
             drivenPipe(1, 2.0)(d);
             d.Gravitational();
         },
         {},
         {"qd = 24.00 × N"},
         {"qd = 26.00 × N"}},
        {"design N above 40",
         {},
         tipN(50.0, 40.0),
         {"= (N1+N2)/2 = 45.0 ＞ 40 よって設計用N値を 40 とする"},
         {}},
        {"design N at 40", {}, tipN(50.0, 30.0), {"= (N1+N2)/2 = 40.0"}, {"よって設計用N値"}},
        {"rock under a steel pipe, qu 12000",
         rockPipe(12000.0),
         {},
         {"Pu  = 440・qu1/2・At2/5・Ai1/3= ", "(＞10000kN/m2)より  qu = 10000.00 kN/m2 とする。",
          "qu:支持岩盤の一軸圧縮強度 12000.00 (kN/m2)"},
         {"qd ="}},
        {"rock under a steel pipe, qu 10000", rockPipe(10000.0), {}, {"Pu  = 440"}, {"とする。"}},
        {"inner excavation with final driving on rock: the force form too",
         [&](DetailDesign& d) {
             rockPipe(12000.0)(d);
             d->m_nMethod = 4;
             d->m_nTipTreatment = 1;
         },
         {},
         {"Pu  = 440"},
         {"qd ="}},
        {"rotary pile, N 60, highway rule, sand, wings 1.5 D",
         [](DetailDesign& d) {
             SteelPipe(d, 7);
             d->m_nWingRatio = 0;
             d->m_nRotaryMethod = 0;
         },
         [](DetailDesign& d) { d->m_dTipNInput = 60.0; },
         {"杭先端位置のN値  60.0  砂層", "qd = 120 N = 120 ×60.0 = 7200.0 (kN/m2)",
          "qd ＞ 6000.0  よって  qd = 6000.0 (kN/m2)とする"},
         {}},
        {"thin layer under a cement-milk steel pipe, H' shorter than h",
         ThinLayerDesign(0.5), // h = max(1.75 × 0.5, 1.0) = 1.0
         {},
         {"H/D = 0.00 　よって、H/D＜1　qd' = 3qu", "qd' = 3×qu = 3×400.00 = 1200.00 (kN/m2)",
          "H :有効層厚で、H = H' - h", "1.000 (m)"},
         {"α ="}},
        {"cast-in-place on rock, min(3qu, 60N) exactly 5000",
         castRock(5000.0 / 3.0),
         [](DetailDesign& d) { d->m_dTipNInput = 100.0; },
         {"qd = min(3qu, 60N) = min(3 × 1666.67, 60 × 100.0)", "= 5000.00 (kN/m2)"},
         {"qd ＞ 5000"}},
        {"cast-in-place on rock, min 5000.01",
         castRock(5000.01 / 3.0),
         [](DetailDesign& d) { d->m_dTipNInput = 100.0; },
         {"= 5000.01 (kN/m2)", "qd ＞ 5000  よって  qd = 5000 (kN/m2)とする"},
         {}},
        {"SC pile by pre-boring on rock",
         [](DetailDesign& d) {
             d->m_nPileKind = kPileSc;
             d->m_nMethod = 5;
             d->m_nBearingMethod = 4;
             d->m_dTipStrength = 3000.0;
             d->m_dPipeThickness = 9.0;
         },
         {},
         {"qd = min(3qu, 200N) = min(3 × 3000.00, 200 × 30.0)", "= 6000.00 (kN/m2)"},
         {}},
        {"cast-in-place pile on hard clay",
         [](DetailDesign& d) {
             d->m_nPileKind = kPileCastInPlace;
             d->m_nMethod = 3;
             d->m_nTipGround = 2;
             d->m_dTipStrength = 1000.0;
         },
         {},
         {"杭先端の地盤種別   硬質粘性土層", "qd = 3qu = 3 × 1000.00 = 3000.00 (kN/m2)"},
         {}},
        {"pre-boring pile, gravel: 200N",
         [](DetailDesign& d) {
             d->m_nMethod = 5;
             d->m_nTipGround = 2;
         },
         {},
         {"杭先端位置のN値  30.0  砂れき層", "qd = 200 N = 200 ×30.0 = 6000.0 (kN/m2)"},
         {"よって"}},
    };
    for (const TipCase& c : cases) {
        SCOPED_TRACE(c.what);
        DetailDesign d(c.setup);
        if (c.inputN) {
            c.inputN(d);
            ASSERT_EQ(d.Engine().Calculate(), 0) << d.Engine().m_szCalcError;
        }
        const std::vector<std::string> tip = TipLines(d.Write(6));
        ASSERT_FALSE(tip.empty());
        for (const std::string& l : c.lines)
            EXPECT_TRUE(HasLine(tip, l)) << l;
        for (const std::string& l : c.absent)
            EXPECT_FALSE(HasLine(tip, l)) << l;
    }
}

// A gravitational design prints the factors and caps the engine used in tf units.
TEST(SijiReportDetail, TipResistanceInGravitationalUnits) {
    DetailDesign d([](DetailDesign& s) {
        SteelPipe(s, 7);
        s.Gravitational();
        s->m_nWingRatio = 0;
        s->m_nRotaryMethod = 0;
    });
    d->m_dTipNInput = 60.0;
    ASSERT_EQ(d.Engine().Calculate(), 0);
    EXPECT_DOUBLE_EQ(d.Engine().m_dQd, 600.0);
    const std::vector<std::string> tip = TipLines(d.Write(6));
    EXPECT_TRUE(HasLine(tip, "qd = 12 N = 12 ×60.0 = 720.0 (tf/m2)"));
    EXPECT_TRUE(HasLine(tip, "qd ＞ 600.0  よって  qd = 600.0 (tf/m2)とする"));
}

// A different-length design writes the formula once and a row per pile-kind No.
TEST(SijiReportDetail, TipResistanceOfThreeNos) {
    DetailDesign d([](DetailDesign& s) {
        s.DifferentLengths(9.0);
        s.FillGroups(3);
        s->m_aGroupBearingPileLength[1] = 8.0;
    });
    const DetailReport r = d.Write(6);
    EXPECT_TRUE(r.Has("杭先端の極限支持力度"));
    EXPECT_TRUE(r.Has("※設計N値は(≦40)として計算します。"));
    const auto first = TablesWith(r, 1, 1, "N1値");
    const auto second = TablesWith(r, 0, 1, "qd/N");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[0]->rows, 5);
    EXPECT_EQ(first[0]->cols, 6);
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(Cell(*first[0], g + 2, 0), std::to_string(g + 1));
        EXPECT_EQ(Cell(*first[0], g + 2, 1), FormatDouble("%6.2f", +d->m_aGroupTipN[g]));
        EXPECT_EQ(Cell(*second[0], g + 2, 2), FormatDouble("%10.3f", +d->m_aGroupQd[g]));
    }
    EXPECT_NE(+d->m_aGroupQd[0], +d->m_aGroupQd[1]);
}

// The rotary and rock lines of a different-length design are those of the rule each uses.
TEST(SijiReportDetail, TipResistanceGroupsRotaryAndRock) {
    DetailDesign rotary([](DetailDesign& s) {
        s.DifferentLengths(9.0);
        SteelPipe(s, 7);
        s->m_nRotaryMethod = 0;
        s->m_nWingRatio = 1;
        s.FillGroups(3);
    });
    DetailReport r = rotary.Write(6);
    EXPECT_TRUE(r.Has("qd = 100N (≦5000) 砂層"));
    EXPECT_TRUE(r.Has("qd = 115N (≦5750) 砂れき層"));
    EXPECT_EQ(TablesWith(r, 0, 2, "杭先端地盤種類").size(), 1u);

    DetailDesign rock([](DetailDesign& s) {
        s.DifferentLengths(9.0);
        s->m_nPileKind = kPileCastInPlace;
        s->m_nMethod = 3;
        s->m_nBearingMethod = 4;
        s->m_dTipStrength = 1000.0;
        s.FillGroups(3);
    });
    r = rock.Write(6);
    EXPECT_TRUE(r.Has("qd = min(3qu, 60N) (≦5000)"));
    EXPECT_FALSE(r.Has("150N"));
    const auto t = TablesWith(r, 0, 2, "極限支持力度");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(Cell(*t[0], 4, 2), FormatDouble("%8.2f", +rock->m_aGroupQd[2]));
}

// One pass for piles whose push-in and pull-out friction are the same; two (push-in, then
// pull-out) where the friction within 1 D above the tip is left out, and for rotary piles.
TEST(SijiReportDetail, SkinFrictionPasses) {
    auto cast = [](int bearingType, int tip1D) {
        return [=](DetailDesign& d) {
            d->m_nPileKind = kPileCastInPlace;
            d->m_nMethod = 3;
            d->m_dTipStrength = 3000.0;
            d->m_nBearingType = static_cast<int16_t>(bearingType);
            d->m_nTipFriction1D = static_cast<int16_t>(tip1D);
        };
    };
    auto rotary = [](int rule) {
        return [=](DetailDesign& d) {
            SteelPipe(d, 7);
            d->m_nRotaryMethod = static_cast<int16_t>(rule);
        };
    };
    const struct {
        const char* what;
        std::function<void(DetailDesign&)> setup;
        bool twoPasses;
        int frictionTables; // tables headed 最大周面摩擦 in column 5 (A1, C1)
        const char* sandy;
        const char* clayey;
    } cases[] = {
        {"driven", {}, false, 1, "2N           (≦100)", "Cまたは10N   (≦150)"},
        {"cast-in-place, end-bearing, 1 D left out", cast(1, 0), true, 2, "5N           (≦200)",
         "Cまたは10N   (≦150)"},
        {"cast-in-place, end-bearing, 1 D counted", cast(1, 1), false, 1, "5N", "Cまたは10N"},
        {"cast-in-place friction pile", cast(2, 0), false, 1, "5N", "Cまたは10N"},
        {"rotary, highway rule", rotary(0), true, 1, "3N           (≦150)", "Cまたは10N   (≦100)"},
        {"rotary, handbook rule", rotary(1), true, 1, "2N           (≦100)", "Cまたは10N   (≦80)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DetailDesign d(c.setup);
        const CSijiCalc& e = d.Engine();
        const DetailReport r = d.Write(6);
        EXPECT_EQ(r.Count("周面摩擦力　UΣLi・fi"), c.twoPasses ? 2 : 1);
        EXPECT_EQ(r.Has("押込み支持力算出用の周面摩擦力"), c.twoPasses);
        EXPECT_EQ(r.Has("引抜き支持力算出用の周面摩擦力"), c.twoPasses);
        EXPECT_EQ(r.Count("fi = " + std::string(c.sandy)), c.twoPasses ? 2 : 1);
        EXPECT_EQ(r.Count("fi = " + std::string(c.clayey)), c.twoPasses ? 2 : 1);
        const auto maxTables = TablesWith(r, 0, 5, "最大周面摩擦");
        ASSERT_EQ(static_cast<int>(maxTables.size()), c.frictionTables);
        // The push-in table lists the push-in layers, with the engine's sums below.
        EXPECT_EQ(maxTables[0]->rows, e.m_PushLayers.m_nCount + 2);
        const auto sums = TablesWith(r, 1, 3, "常　時");
        ASSERT_GE(sums.size(), 1u);
        const markup::Table& A2 = *sums[0];
        EXPECT_EQ(Cell(A2, A2.rows - 1, 3), FormatDouble("%7.2f", e.m_aFrictionSum[0]));
        if (c.twoPasses) {
            ASSERT_EQ(sums.size(), 2u);
            const markup::Table& pull = *sums[1];
            EXPECT_EQ(Cell(pull, pull.rows - 1, 3), FormatDouble("%7.2f", e.m_aPullSum[0]));
        }
        if (std::string(c.what).find("rotary") != std::string::npos) {
            const auto B1 = TablesWith(r, 0, 7, "γi・Li");
            ASSERT_EQ(B1.size(), 1u);
            EXPECT_EQ(B1[0]->rows, e.m_PullLayers.m_nCount + 3);
            EXPECT_EQ(Cell(*B1[0], B1[0]->rows - 1, 7), FormatDouble("%7.2f", e.m_dOverburden));
            EXPECT_EQ(sums[1]->rows, e.m_PullLayers.m_nCount + 4);
        }
        if (std::string(c.what) == "cast-in-place, end-bearing, 1 D left out") {
            // The push-in layers stop 1 D above the tip: the last is 0.5 m shorter.
            EXPECT_EQ(Cell(*maxTables[0], 4, 2), " 1.500");
            EXPECT_EQ(Cell(*maxTables[1], 4, 2), " 2.000");
        }
    }
}

// Table A2 in the four combinations of the load states: its columns, header rows and notes, and
// which state's values each column shows.
TEST(SijiReportDetail, SkinFrictionStateColumns) {
    DetailDesign d([](DetailDesign& s) {
        for (int i = 0; i < 3; ++i) {
            s->m_aStrataDE1[i] = 0.5;
            s->m_aStrataDE2a[i] = 0.25;
            s->m_aStrataDE2b[i] = 0.75;
        }
        s->m_nLevel2Ultimate = 1;
    });
    const CSijiCalc& e = d.Engine();
    const struct {
        const char* what;
        int embedded, both, level2;
        int cols, headerRows;
        std::vector<std::string> notes;
        std::vector<double> sums; // the footer from column 3
    } cases[] = {
        {"both cases",
         0,
         0,
         0,
         5,
         2,
         {"※Lv1地震時は液状化考慮の値です。", "　液状化無視は常時と同等です。"},
         {e.m_aFrictionSum[0], e.m_aFrictionSum[1]}},
        {"both cases, level 2",
         0,
         0,
         1,
         7,
         3,
         {"※Lv1地震時、Lv2地震時は液状化考慮の値です。", "　液状化無視は常時と同等です。"},
         {e.m_aFrictionSum[0], e.m_aFrictionSum[1], e.m_aFrictionSum[2], e.m_aFrictionSum[3]}},
        {"no liquefaction, level 2",
         1,
         0,
         1,
         6,
         2,
         {"※Lv1地震時、Lv2地震時は液状化無視の値です。"},
         {e.m_aFrictionSum[0], e.m_aFrictionSum[0], e.m_aFrictionSum[0]}},
        {"liquefied case only",
         0,
         1,
         0,
         5,
         2,
         {"※Lv1地震時は液状化考慮の値です。"},
         {e.m_aFrictionSum[0], e.m_aFrictionSum[1]}},
    };
    ASSERT_NEAR(e.m_aFrictionSum[1], 0.5 * e.m_aFrictionSum[0], 1e-9);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        d->m_nLiqEmbedded = static_cast<int16_t>(c.embedded);
        d->m_nLiqCalcBoth = static_cast<int16_t>(c.both);
        d->m_nLevel2Ultimate = static_cast<int16_t>(c.level2);
        const DetailReport r = d.Write(6);
        const auto tables = TablesWith(r, 0, 3, "周面摩擦力(kN)");
        ASSERT_EQ(tables.size(), 1u);
        const markup::Table& t = *tables[0];
        const int n = e.m_PushLayers.m_nCount;
        EXPECT_EQ(t.cols, c.cols);
        EXPECT_EQ(t.rows, n + c.headerRows + 1);
        ASSERT_EQ(t.notes.size(), c.notes.size());
        for (std::size_t k = 0; k < c.notes.size(); ++k)
            EXPECT_EQ(JoinedSpans(t.notes[k].spans), c.notes[k]);
        EXPECT_EQ(Cell(t, 1, 4), "Lv1地震時");
        if (c.cols == 7) {
            EXPECT_EQ(Cell(t, 2, 5), "タイプI");
            EXPECT_EQ(Cell(t, 2, 6), "タイプII");
        }
        if (c.cols == 6) {
            EXPECT_EQ(Cell(t, 1, 5), "Lv2地震時");
        }
        for (std::size_t k = 0; k < c.sums.size(); ++k)
            EXPECT_EQ(Cell(t, t.rows - 1, 3 + static_cast<int>(k)), FormatDouble("%7.2f", c.sums[k])) << k;
        // The last layer's row shows the same states as the footer.
        const int last = t.rows - 2;
        EXPECT_EQ(Cell(t, last, 4), FormatDouble("%7.2f", e.m_aFrictionRows[n - 1][c.embedded == 0 ? 1 : 0]));
    }
}

// The cohesion of a sandy layer counts below N 5 only, and so it is shown; a different-length
// design shows every given cohesion. A negative friction prints 0.00 while the sums stay.
TEST(SijiReportDetail, SkinFrictionCohesionAndNegativeRows) {
    auto sandy = [](double N, bool multi) {
        return [=](DetailDesign& s) {
            if (multi) {
                s.DifferentLengths(9.0);
                s.FillGroups(3);
                for (int j = 0; j < 3; ++j)
                    s->m_aNValues[j].dN = N;
            } else {
                for (int k = 0; k < s->m_nNValueCount; ++k)
                    s->m_aNValues[k].dN = s->m_aNValues[k].dNCorrected = N;
            }
            s->m_aStrata[1].dCohesion = 20.0;
            s->m_aStrata[2].dCohesion = -1.0;
        };
    };
    const struct {
        double N;
        bool multi;
        const char* cohesion; // of the sandy layer with c 20
    } cases[] = {
        {4.9, false, "  20.00"}, {5.0, false, "<none>"}, {4.9, true, "  20.00"}, {5.0, true, "  20.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.N) + (c.multi ? " different lengths" : " single length"));
        DetailDesign d(sandy(c.N, c.multi));
        ASSERT_NEAR(d.Engine().m_PushLayers.m_aN[1], c.N, 1e-9);
        const DetailReport r = d.Write(6);
        const auto A1 = TablesWith(r, 0, 5, "最大周面摩擦");
        ASSERT_GE(A1.size(), 1u);
        EXPECT_EQ(Cell(*A1[0], 3, 4), c.cohesion);
        EXPECT_EQ(Cell(*A1[0], 4, 4), "<none>"); // a negative cohesion is not given
        EXPECT_EQ(Cell(*A1[0], 3, 1), " ローム");
        EXPECT_EQ(Cell(*A1[0], 2, 0), "1");
    }

    DetailDesign d;
    CSijiCalc& e = d.Engine();
    e.m_aMaxFriction[1] = -4.0;
    e.m_aFrictionRows[1][0] = -25.0;
    const DetailReport r = d.Write(6);
    const markup::Table& A1 = *TablesWith(r, 0, 5, "最大周面摩擦").at(0);
    const markup::Table& A2 = *TablesWith(r, 0, 3, "周面摩擦力(kN)").at(0);
    EXPECT_EQ(Cell(A1, 3, 5), "  0.00");
    EXPECT_EQ(Cell(A2, 3, 3), "   0.00");
    EXPECT_EQ(Cell(A2, A2.rows - 1, 3), FormatDouble("%7.2f", e.m_aFrictionSum[0]));
    EXPECT_EQ(Cell(A2, A2.rows - 1, 1), "UΣLi・fi");
}

// The lines of the push-in and pull-out sections in the combinations of the load states: a line
// without liquefaction stands bare below the line with liquefaction of its level and labelled
// alone; the level-2 values are named as the ultimate values they are.
TEST(SijiReportDetail, CapacityLinesByLoadStates) {
    DetailDesign d([](DetailDesign& s) {
        for (int i = 0; i < 3; ++i)
            s->m_aStrataDE1[i] = 0.5;
        s->m_nLevel2Ultimate = 1;
    });
    const CSijiCalc& e = d.Engine();
    const std::string ru0 = FormatDouble("%8.2f", e.m_aRu[0]);
    const std::string l1Labelled = "　　　    レベル1地震時 Ru =";
    const std::string l1Bare = "　　　    　　　　　　  Ru =";
    const std::string l2Labelled = "　　　    レベル2地震時 Ru =";
    const struct {
        const char* what;
        int embedded, both;
        std::vector<std::string> present, absent;
    } cases[] = {
        {"no liquefaction",
         1,
         0,
         {l1Labelled + FormatDouble("%8.2f", e.m_dQd), l2Labelled,
          "レベル2地震時   Ru =" + ru0 + " (kN)　(液状化無視)",
          "レベル1地震時   Pa =", "レベル2地震時   Pu+W ="},
         {"(液状化考慮)", "タイプI", l1Bare}},
        {"both cases",
         0,
         0,
         {l1Bare, "(液状化考慮 タイプI)", "(液状化考慮 タイプII)", "　　　    　　　　　　    Ru =" + ru0,
          "　　　  　　　 　　　   Pu+W =", "　　　  　　　 　　　   Pa ="},
         {"レベル2地震時   Ru =" + ru0 + " (kN)　(液状化無視)"}},
        {"liquefied case only",
         0,
         1,
         {"レベル2地震時   Ru =" + ru0 + " (kN)　(液状化無視)", "レベル2地震時 Ru =",
          "レベル1地震時   Ra =" + FormatDouble("%8.2f", +d->m_dRaSeismic) +
              " (kN)  ただし　安全率 : 2.0　(液状化無視)",
          "レベル1地震時   Pa =" + FormatDouble("%8.2f", +d->m_dPaSeismic)},
         {"(液状化無視)\n", l1Bare,
          "レベル1地震時 Ru =" + FormatDouble("%8.2f", e.m_dQd) + " ×  0.196 + " +
              FormatDouble("%7.2f", e.m_aFrictionSum[0]),
          "Pu+W =" + FormatDouble("%8.2f", +d->m_dPuLevel2) + " (kN)　　　　　　　　(液状化無視)",
          "液状化無視)　(レベル", "(レベル1地震時 液状化無視)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        d->m_nLiqEmbedded = static_cast<int16_t>(c.embedded);
        d->m_nLiqCalcBoth = static_cast<int16_t>(c.both);
        const DetailReport r = d.Write(6);
        for (const std::string& p : c.present)
            EXPECT_TRUE(r.Has(p)) << p;
        for (const std::string& p : c.absent)
            EXPECT_FALSE(r.Has(p)) << p;
        // Level-2 values are never called allowable.
        EXPECT_FALSE(r.Has("Ra =" + FormatDouble("%8.2f", +d->m_dRuLevel2TypeI) + " (kN)　(液状化考慮"));
        EXPECT_FALSE(r.Has("Pa =" + FormatDouble("%8.2f", +d->m_dPuLevel2)));
        // The worked normal line: qd·A + ΣU·Li·fi.
        EXPECT_TRUE(r.Has("常         時 Ru =" + FormatDouble("%8.2f", e.m_dQd) +
                          " ×  0.196 +  314.16 =" + ru0 + " (kN)"));
    }

    // A rotary pile keeps its labelled level-1 line without liquefaction in the liquefied case.
    DetailDesign rotary([](DetailDesign& s) {
        SteelPipe(s, 7);
        s->m_nLiqEmbedded = 0;
        s->m_nLiqCalcBoth = 1;
    });
    const DetailReport r = rotary.Write(6);
    EXPECT_TRUE(r.Has("　　　    レベル1地震時  Ru =" + FormatDouble("%8.2f", rotary.Engine().m_dQd) + " × " +
                      FormatDouble("%6.3f", rotary.Engine().m_dWingArea)));
    EXPECT_EQ(r.Count("(液状化無視)"), 3); // the level-1 lines of Ru, Ra and Pa
    EXPECT_TRUE(r.Has("Pu= π・Dw・(Σγi・Li + γ"));
    EXPECT_TRUE(r.Has("γ:支持層の土の有効単位体積重量　       8.00 (kN/m3)"));
}

// A cast-in-place pile prints both formula lines of Ra, the level-1 one with the liquefied Ru
// even where the ground does not liquefy.
TEST(SijiReportDetail, CastInPlaceRaFormula) {
    DetailDesign d([](DetailDesign& s) {
        s->m_nPileKind = kPileCastInPlace;
        s->m_nMethod = 3;
        s->m_dTipStrength = 3000.0;
        s->m_nLiqEmbedded = 1;
    });
    const CSijiCalc& e = d.Engine();
    const DetailReport r = d.Write(6);
    const std::string rest =
        "(" + FormatDouble("%8.2f", e.m_dWs) + ")+" + FormatDouble("%8.2f", e.m_dWs) + "-   20.00";
    EXPECT_TRUE(r.Has("常         時  Ra = (" + FormatDouble("%8.2f", e.m_aRu[0]) + "-" + rest.substr(1)))
        << rest;
    EXPECT_TRUE(r.Has("レベル1地震時  Ra = (" + FormatDouble("%8.2f", e.m_aRu[1]) + "-" + rest.substr(1)));
    // Ra = Ws + (Ru − Ws)·γ/n − W by hand.
    const double ra = e.m_dWs + (e.m_aRu[0] - e.m_dWs) * 1.0 / 3.0 - 20.0;
    EXPECT_TRUE(r.Has("常         時   Ra =" + FormatDouble("%8.2f", ra) + " (kN)  ただし　安全率 : 3.0"));
    EXPECT_FALSE(r.Has("(液状化考慮)"));
}

struct NsfCase {
    const char* what;
    int type;
    double neutral;
    bool T1;
    int aboveRows, belowRows;
};

// Negative skin friction: the friction above the neutral point (T1), its reduction, the friction
// below (T2) and Ra'.
TEST(SijiReportDetail, NegativeFriction) {
    const NsfCase cases[] = {
        {"no reduction, neutral point at 6 m", 1, 6.0, true, 2, 2},
        {"reduction (a): no table above the neutral point", 2, 6.0, false, 0, 2},
        {"reduction (b)", 3, 6.0, true, 2, 2},
        {"neutral point below the tip", 1, 12.0, true, 3, 0},
    };
    for (const NsfCase& c : cases) {
        SCOPED_TRACE(c.what);
        DetailDesign d(NegativeFrictionDesign(c.type, c.neutral));
        const CSijiCalc& e = d.Engine();
        const DetailReport r = d.Write(6);
        EXPECT_EQ(r.Count("負の周面摩擦力を考慮した杭の許容支持力"), 2); // heading and caption
        const auto layers = TablesWith(r, 1, 6, "常　時");
        ASSERT_EQ(layers.size(), c.T1 ? 2u : 1u);
        const markup::Table& T2 = *layers.back();
        EXPECT_EQ(T2.rows, c.belowRows + 3);
        EXPECT_EQ(Cell(T2, T2.rows - 1, 6), FormatDouble("%7.2f", e.m_aFrictionSumNsfBelowNeutral[0]));
        if (c.T1) {
            const markup::Table& T1 = *layers.front();
            EXPECT_EQ(T1.rows, c.aboveRows + 3);
            EXPECT_EQ(Cell(T1, T1.rows - 1, 6), FormatDouble("%7.2f", e.m_aNegFriction[0]));
            // The clay layer's negative friction counts: 10·N = 40 over 3 m.
            EXPECT_EQ(Cell(T1, 2, 5), " 40.00");
            EXPECT_EQ(Cell(T1, 2, 6), FormatDouble("%7.2f", kPi * 0.5 * 40.0 * 3.0));
        }
        EXPECT_EQ(TablesWith(r, 0, 2, "τi").size(), c.type == 2 ? 1u : 0u);
        EXPECT_EQ(r.Has("円筒半径"), c.type == 3);
        // (L·Σli·τi + A·Σγi·li)/n = (10·3·10 + 20·18·3)/4 = 345.
        if (c.type == 2) {
            EXPECT_TRUE(r.Has(" = 345.00 (kN)"));
        }
        if (c.type == 3) {
            EXPECT_TRUE(r.Has("常　時　Rnfi = " + FormatDouble("%7.2f", e.m_aRnfReduced[0]) + " (kN)"));
        }
        // Ra' = Ws' + (Ru' − Ws')/1.5 − (Rnf + W).
        const double ra = e.m_dWsBelowNeutral + (e.m_dRuBelowNeutral - e.m_dWsBelowNeutral) / 1.5 -
                          (e.m_aRnfReduced[0] + 20.0);
        EXPECT_NEAR(+d->m_dRaNegFriction, ra, 1e-9);
        EXPECT_TRUE(r.Has("　　　　　  = " + FormatDouble("%7.2f", ra) + " (kN)"));
        EXPECT_TRUE(r.Has("常　時　Ru' = " + FormatDouble("%0.2f", e.m_dQd) + " × 0.196 + " +
                          FormatDouble("%0.2f", e.m_aFrictionSumNsfBelowNeutral[0]) + " = " +
                          FormatDouble("%0.2f", e.m_dRuBelowNeutral) + " (kN)"));
    }
}

// Writing the chapter of a different-length design recalculates each No. and leaves the engine,
// the result dialog and the record as they were, with No. 2 current.
TEST(SijiReportDetail, DifferentLengthsLeaveTheDesignAsItWas) {
    DetailDesign d([](DetailDesign& s) {
        s.DifferentLengths(9.0);
        s.FillGroups(3);
        s->m_aGroupBearingPileLength[1] = 8.0;
        s->m_aGroupBearingPileLength[2] = 7.0;
    });
    CSiji& siji = *d.siji;
    siji.Create(nullptr);
    siji.SelectPile(1, 0);
    siji.Recalculate();
    const CSijiCalc& e = d.Engine();
    d->m_nReportMode = 3; // as the writer sets it
    const std::vector<unsigned char> before = d.Snapshot();
    const double qd = e.m_dQd, sum = e.m_aFrictionSum[0], ru = e.m_aRu[0], pull = e.m_aPullSum[0];
    const std::string shown = siji.GetDlgItemText(IDC_SIJI_RA_NORMAL);
    const std::string shownSum = siji.GetDlgItemText(IDC_SIJI_SUM_NORMAL);

    const DetailReport r = d.Write(3);
    // The conditions, the friction, Ra and Pa of each No.
    for (int g = 1; g <= 3; ++g)
        EXPECT_EQ(r.Count("　　　(" + std::to_string(g) + ") 杭種番号 " + std::to_string(g)), 4) << g;
    EXPECT_EQ(r.Count("軸方向許容押し込み力"), 1);
    EXPECT_TRUE(r.Has("　　　  1) 地盤から決まる杭の極限支持力"));

    EXPECT_TRUE(d.Unchanged(before));

    EXPECT_EQ(e.m_dQd, qd);
    EXPECT_EQ(e.m_aFrictionSum[0], sum);
    EXPECT_EQ(e.m_aRu[0], ru);
    EXPECT_EQ(e.m_aPullSum[0], pull);
    siji.ShowResults();
    EXPECT_EQ(siji.GetDlgItemText(IDC_SIJI_RA_NORMAL), shown);
    EXPECT_EQ(siji.GetDlgItemText(IDC_SIJI_SUM_NORMAL), shownSum);
}

// Excerpts of the file as written for the hand-calculated design: U = π·0.5 = 1.571 m; sand N 10
// over 4 m: fi = 2·10 = 20, U·4·20 = 125.66; sand N 30 over the last 2 m: fi = 60, U·2·60 =
// 188.50; the weak clay adds nothing; Ru = qd·A + 314.16 with A = π·0.5²/4.
TEST(SijiReportDetail, GoldenExcerpts) {
    DetailDesign d;
    const DetailReport r = d.Write(6);
    auto cp932 = [](std::string text) {
        std::string out;
        for (char ch : text) {
            if (ch == '\n')
                out += '\r';
            out += ch;
        }
        return ToCp932(out);
    };
    const char* const excerpts[] = {
        R"(<TD=2,ROW=3,SCOL=0,ECOL=0,ALIGN=CENTER>
<TD= ローム,ROW=3,SCOL=1,ECOL=1,ALIGN=LEFT>
<TD= 4.000,ROW=3,SCOL=2,ECOL=2,ALIGN=CENTER>
<TD= 125.66,ROW=3,SCOL=3,ECOL=3,ALIGN=CENTER>
<TD= 125.66,ROW=3,SCOL=4,ECOL=4,ALIGN=CENTER>
<TD=3,ROW=4,SCOL=0,ECOL=0,ALIGN=CENTER>
<TD= ローム,ROW=4,SCOL=1,ECOL=1,ALIGN=LEFT>
<TD= 2.000,ROW=4,SCOL=2,ECOL=2,ALIGN=CENTER>
<TD= 188.50,ROW=4,SCOL=3,ECOL=3,ALIGN=CENTER>
<TD= 188.50,ROW=4,SCOL=4,ECOL=4,ALIGN=CENTER>
</LOOP>
<FOTTER>
<TL=9,SROW=5,SCOL=0,EROW=5,ECOL=2>
<TL=9,SROW=5,SCOL=3,EROW=5,ECOL=3>
<TL=9,SROW=5,SCOL=4,EROW=5,ECOL=4>
<TD=UΣLi・fi,ROW=5,SCOL=1,ECOL=2,ALIGN=RIGHT>
<TD= 314.16,ROW=5,SCOL=3,ECOL=3,ALIGN=CENTER>
<TD= 314.16,ROW=5,SCOL=4,ECOL=4,ALIGN=CENTER>
</FOTTER>
</TABLE>
<BR>
<PRE>
        U :杭の周長    1.571 (m)
)",
        R"(　　　    Ru　= qd・A　+　UΣLi・fi

　　　    常         時 Ru = 7637.50 ×  0.196 +  314.16 = 1813.78 (kN)
　　　    レベル1地震時 Ru = 7637.50 ×  0.196 +  314.16 = 1813.78 (kN) (液状化考慮)
　　　    　　　　　　  Ru = 7637.50 ×  0.196 +  314.16 = 1813.78 (kN) (液状化無視)

</PRE>
)",
        R"(　　　    常         時   Ra =  604.59 (kN)  ただし　安全率 : 3.0
　　　    レベル1地震時   Ra =  906.89 (kN)  ただし　安全率 : 2.0　(液状化考慮)
　　　    　　　　　      Ra =  906.89 (kN)  ただし　安全率 : 2.0　(液状化無視)
)",
        R"(　　　  常         時   Pa =   72.36 (kN)  ただし　安全率 : 6.0
　　　  レベル1地震時   Pa =  124.72 (kN)  ただし　安全率 : 3.0　(液状化考慮)
)",
    };
    for (const char* excerpt : excerpts)
        EXPECT_NE(r.bytes.find(cp932(excerpt)), std::string::npos) << excerpt;
    // 1813.78 / 3 + ... : the engine's Ra of the normal state.
    EXPECT_NEAR(d.Engine().m_dRaNormalCopy, 1813.78 / 3.0, 0.005);
}

// A gravitational design's chapter is labelled in tf units throughout, its friction legend in
// the engine's tf rule.
TEST(SijiReportDetail, GravitationalChapter) {
    DetailDesign d([](DetailDesign& s) {
        s->m_nPileKind = kPileCastInPlace;
        s->m_nMethod = 3;
        s->m_dTipStrength = 3000.0;
        s->m_nNegFriction = 2;
        s->m_dNeutralPoint = 6.0;
        s->m_nNegFrictionType = 2;
        s->m_aFrictionLayers[0] = {3.0, 10.0, 18.0};
        s->m_nFrictionLayerCount = 1;
        s->m_nGroupPileCount = 4;
        s->m_dGroupPerimeter = 10.0;
        s->m_dGroupBaseArea = 20.0;
        s->m_nLevel2Ultimate = 1;
        s.Gravitational();
        s.FillGroups(1);
    });
    const DetailReport r = d.Write(6);
    ASSERT_TRUE(r.Has("引抜き支持力算出用の周面摩擦力"));
    EXPECT_TRUE(r.Has("砂質土 : fi = 0.5N         (≦20)"));
    EXPECT_TRUE(r.Has("粘性土 : fi = Cまたは1N    (≦15)"));
    EXPECT_TRUE(r.Has("qd = 300.000 (tf/m2)"));
    EXPECT_TRUE(r.Has("(tf)"));
    for (const std::string& l : r.lines)
        EXPECT_EQ(l.find("kN"), std::string::npos) << l;
    for (const markup::Table& t : r.tables)
        for (const markup::Cell& c : t.cells)
            for (const auto& line : c.lines)
                EXPECT_EQ(JoinedSpans(line).find("kN"), std::string::npos) << JoinedSpans(line);
}

// A different-length design with two passes numbers each No. in both and closes each pass with a
// page break.
TEST(SijiReportDetail, TwoPassesOfThreeNos) {
    DetailDesign d([](DetailDesign& s) {
        s.DifferentLengths(9.0);
        s->m_nPileKind = kPileCastInPlace;
        s->m_nMethod = 3;
        s->m_dTipStrength = 3000.0;
        s.FillGroups(3);
    });
    const DetailReport r = d.Write(6);
    EXPECT_EQ(r.Count("押込み支持力算出用の周面摩擦力"), 1);
    EXPECT_EQ(r.Count("引抜き支持力算出用の周面摩擦力"), 1);
    EXPECT_EQ(TablesWith(r, 0, 5, "最大周面摩擦").size(), 6u);
    EXPECT_EQ(r.Count("砂質土 : fi = 5N"), 2); // the legend once a pass
    const std::string pullPass =
        ToCp932("</PROTECT>\r\n<RP><PROTECT>\r\n<PRE>\r\n\r\n<OUTLINE,LEVEL=3>　　引抜き");
    const std::string pushIn =
        ToCp932("</PROTECT>\r\n<RP><PROTECT>\r\n<PRE>\r\n<OUTLINE,LEVEL=3>　　軸方向許容押し込み力");
    EXPECT_NE(r.bytes.find(pullPass), std::string::npos);
    EXPECT_NE(r.bytes.find(pushIn), std::string::npos);
}

// The whole detailed chapter, byte for byte, in the combinations its writers branch on: the load
// states with and without level 2, the pile kinds and rules of the tip, the two passes of the
// skin friction, the thin-layer forms, negative friction, different lengths and tf units.
TEST(SijiReportDetail, ChapterAsWritten) {
    auto level2 = [](int embedded, int both) {
        return [=](DetailDesign& s) {
            for (int i = 0; i < 3; ++i)
                s->m_aStrataDE1[i] = 0.5;
            s->m_nLevel2Ultimate = 1;
            s->m_nLiqEmbedded = static_cast<int16_t>(embedded);
            s->m_nLiqCalcBoth = static_cast<int16_t>(both);
        };
    };
    // A steel-pipe soil-cement pile on the thin layer.
    auto column = [](double thickness) {
        return [=](DetailDesign& s) {
            ThinLayerDesign(thickness)(s);
            s->m_nPileKind = kPileSoilCement;
            s->m_nMethod = 6;
            s->m_dColumnDiameter = 0.8;
            s->m_dPipeDiameter = 0.6;
            s->m_dPipeThickness = 12.0;
            s->m_nEffWeightMode = 0;
        };
    };
    auto cast = [](DetailDesign& s) {
        s->m_nPileKind = kPileCastInPlace;
        s->m_nMethod = 3;
        s->m_dTipStrength = 3000.0;
    };
    const struct {
        const char* name;
        std::function<void(DetailDesign&)> setup;
    } cases[] = {
        {"worked", {}},
        {"level2_both", level2(0, 0)},
        {"level2_liquefied", level2(0, 1)},
        {"level2_no_liquefaction", level2(1, 0)},
        {"rotary_level2",
         [&](DetailDesign& s) {
             level2(0, 0)(s);
             SteelPipe(s, 7);
         }},
        {"rotary_liquefied",
         [](DetailDesign& s) {
             SteelPipe(s, 7);
             s->m_nLiqEmbedded = 0;
             s->m_nLiqCalcBoth = 1;
         }},
        {"cast_in_place_level2",
         [&](DetailDesign& s) {
             level2(0, 0)(s);
             cast(s);
         }},
        {"rock_force",
         [](DetailDesign& s) {
             SteelPipe(s, 1);
             s->m_nBearingMethod = 2;
             s->m_dTipStrength = 12000.0;
         }},
        {"thin_layer_short", ThinLayerDesign(0.5)},
        {"thin_layer_alpha", ThinLayerDesign(3.0)},
        {"thin_layer_column_short", column(0.5)},
        {"thin_layer_column_alpha", column(3.0)},
        {"negative_friction_a", NegativeFrictionDesign(2, 6.0)},
        {"negative_friction_b", NegativeFrictionDesign(3, 6.0)},
        {"three_nos",
         [](DetailDesign& s) {
             s.DifferentLengths(9.0);
             s.FillGroups(3);
             s->m_aGroupBearingPileLength[1] = 8.0;
         }},
        {"three_nos_cast_in_place",
         [&](DetailDesign& s) {
             s.DifferentLengths(9.0);
             cast(s);
             s.FillGroups(3);
         }},
        {"gravitational",
         [&](DetailDesign& s) {
             cast(s);
             NegativeFrictionDesign(2, 6.0)(s);
             s->m_nLevel2Ultimate = 1;
             s.Gravitational();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DetailDesign d(c.setup);
        ExpectGoldenFile(d.Write(6).bytes,
                         std::string("calc/bearing/tests/data/siji_detail_") + c.name + ".PRN",
                         d.dir.string());
    }
}

} // namespace
} // namespace zeko::test
