// The pile-head results of the design-documentation text after a real pile-head calculation:
// every check run by its automatic selection (the 3 × 3 design with stability results), the view
// filled from the calculation object as the program fills it, and the text read back.
#include "calc/pilehead/kuihed_chosyo.hpp"

#include "calc/pilehead/tests/kuihed_fixture.hpp"
#include "report/design_text/tests/text_sections.hpp"

#include <cmath>
#include <string>

namespace zeko::test {
namespace {

// Runs every check the dialog offers with its first automatic selection.
void RunEveryCheck(OpenHead& o) {
    // Starts at the dialog's current step and advances with NextStep until each later step is
    // reached, then presses the first automatic selection; once NextStep moves past a step, the
    // loop stops and no later check is run.
    for (int step = o->m_nStep; step < CKuiHed::kChecks; ++step) {
        while (o->m_nStep < step)
            o->NextStep();
        if (o->m_nStep != step)
            break;
        o.ui.driver.Click(IDC_KUIHED_AUTO1);
    }
}

TEST(PileHeadDesignText, TheChecksOfACalculationReachTheText) {
    for (int method : {1, 2}) {
        // Both connection methods run the same design; SCOPED_TRACE names the method in every
        // failure.
        SCOPED_TRACE(method == 1 ? "joint method A" : "joint method B");
        HeadDesign d(1, false, method);
        d->m_dHeadEmbed = 10.0;
        d->m_dHeadToTop = 40.0;
        d->m_dFrontToSide = 50.0;
        // All 30 kinds get the same geometry, so whichever kind a pile uses has usable values.
        for (int g = 0; g < 30; ++g) {
            d->m_dKindHeadToTop[g] = 40.0;
            d->m_dKindEmbedLength[g] = 10.0;
            d->m_dKindFrontToSide[g] = 50.0;
            d->m_dKindVirtualDiameter[g] = 140.0;
            d->m_dKindVirtualCover[g] = 15.0;
            d->m_dKindLayerDistance[g] = 10.0;
        }
        d->m_dBarAllowNormal = 180.0;
        d->m_dBarAllowSeismic = 300.0;
        d->m_dAnchorFactor = 35.0;
        d->m_dAllowBondB = 1.6;
        OpenHead o(d.r);
        // The bar values belong to the dialog, so they are set after it opens, both per kind and
        // as the current values.
        for (int g = 0; g < 30; ++g) {
            o->m_dKindBar1Dia[g] = 25;
            o->m_dKindBar1Count[g] = 24;
            o->m_dKindBar2Dia[g] = 19;
            o->m_dKindBar2Count[g] = 8;
        }
        o->m_dBar1Dia = 25;
        o->m_dBar1Count = 24;
        o->m_dBar2Dia = 19;
        o->m_dBar2Count = 8;
        RunEveryCheck(o);
        const CKuiHed& k = *o;
        // Only the first four checks must have rows; the fifth is compared through its section
        // count below.
        for (int c = 0; c < 4; ++c)
            EXPECT_GT(k.m_nCheckRows[c], 0) << "check " << c << " ran no rows";

        // The view is taken from the calculation object and passed as the third view of the text;
        // Sections splits the written text and Named picks the sections under one heading.
        const KuiHedResultsView view = KuiHedResultsViewOf(k);
        CChosyoText text(*d.r, "P1.KUI6", nullptr, -1, {nullptr, nullptr, &view});
        text.WriteChosyoText();
        const auto all = Sections(text.Text());
        // The fifth section is the pull-out check for method 1 and the virtual section check for
        // method 2.
        const char* headings[5] = {"結果・杭頭(垂直支圧応力度)", "結果・杭頭(水平支圧応力度)",
                                   "結果・杭頭(押抜せん断応力度)", "結果・杭頭(平向押抜せん断応力度)",
                                   method == 1 ? "結果・杭頭(引抜せん断応力度)"
                                               : "結果・杭頭(仮想鉄筋断面応力度)"};
        for (int c = 0; c < 5; ++c) {
            const auto s = Named(all, headings[c]);
            // One section per check row is required, and ASSERT stops before s[r] could be read
            // past the end.
            ASSERT_EQ(s.size(), static_cast<std::size_t>(k.m_nCheckRows[c])) << headings[c];
            for (int r = 0; r < k.m_nCheckRows[c]; ++r) {
                // Calculation numbers are one-based; any nonzero direction reads 橋軸方向, zero reads
                // 直角方向.
                EXPECT_EQ(s[r].Value("杭頭計算Ｎｏ"), std::to_string(r + 1));
                EXPECT_EQ(s[r].Value("荷重方向"), k.m_nRowDir[c][r] != 0 ? "橋軸方向" : "直角方向");
                EXPECT_EQ(s[r].Value("荷重状態"), ChosyoLoadStateName(k.m_nRowLoadState[c][r]));
            }
        }
        const auto vertical = Named(all, headings[0]);
        // Forces are written with two places and stresses with one; σs below is written with none.
        EXPECT_EQ(vertical[0].Value("押込力"), Formatted("%.2f", k.m_dRowN[0][0]));
        EXPECT_EQ(vertical[0].Value("垂直支圧応力度"), Formatted("%.1f", k.m_dCheckValue1[0][0]));
        EXPECT_EQ(vertical[0].Value("許容支圧応力度"), Formatted("%.1f", k.m_dCheckValue2[0][0]));
        const auto horizontal = Named(all, headings[1]);
        // Horizontal forces are written without their sign.
        EXPECT_EQ(horizontal[0].Value("水平力"), Formatted("%.2f", std::fabs(k.m_dRowH[1][0])));
        EXPECT_EQ(horizontal[0].Value("水平支圧応力度"), Formatted("%.1f", k.m_dCheckValue3[1][0]));
        EXPECT_EQ(horizontal[0].Value("許容支圧応力度"), Formatted("%.1f", k.m_dCheckValue4[1][0]));
        // The moment is written only for method 1 and left empty for method 2.
        EXPECT_EQ(horizontal[0].Value("ﾓｰﾒﾝﾄ"),
                  method == 1 ? Formatted("%.1f", std::fabs(k.m_dRowM[1][0])) : "");
        const auto punching = Named(all, headings[2]);
        EXPECT_EQ(punching[0].Value("押抜せん断応力度"), Formatted("%.1f", k.m_dCheckValue1[2][0]));
        EXPECT_EQ(punching[0].Value("許容せん断応力度"), Formatted("%.1f", k.m_dCheckValue2[2][0]));
        const auto sideways = Named(all, headings[3]);
        EXPECT_EQ(sideways[0].Value("水平力"), Formatted("%.2f", std::fabs(k.m_dRowH[3][0])));
        if (method == 2) {
            const auto virtualRc = Named(all, headings[4]);
            ASSERT_FALSE(virtualRc.empty());
            EXPECT_EQ(virtualRc[0].Value("鉄筋As１Ｄ"), "25");
            EXPECT_EQ(virtualRc[0].Value("鉄筋As１本数"), "24");
            EXPECT_EQ(virtualRc[0].Value("σc"), Formatted("%.1f", k.m_dVirtualValues[18][0]));
            EXPECT_EQ(virtualRc[0].Value("σs"), Formatted("%.f", k.m_dVirtualValues[19][0]));
        }
    }
}

} // namespace
} // namespace zeko::test
