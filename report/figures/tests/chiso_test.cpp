// The soil figures on the recording canvas: the boring log's depth range, ticks and labels, its
// hatch patterns per soil code, N values and pile sketch, its repeatable dots and its refusal of
// degenerate depths; the embedment figure's placement, dimensions, pile geometry, clipping and
// the boundary rows it derives into the record without touching anything else.
#include "report/figures/chiso.hpp"

#include "platform/emf_player.hpp"
#include "platform/emf_writer.hpp"
#include "record/vocabulary.hpp"
#include "report/figures/pile_layout.hpp"
#include "report/figures/tests/figure_fixtures.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace zeko;
using namespace zeko::test;

namespace {

// One layer of the log: its thickness in metres and its soil code.
struct Stratum {
    double thickness;
    int soil;
};

// A boring log: strata and N rows (depth, N, corrected N); no pile, footing base at 0.
std::unique_ptr<CDesignRecord> Boring(const std::vector<Stratum>& strata,
                                      const std::vector<std::array<double, 3>>& nValues = {}) {
    auto r = CDesignRecord::Create();
    r->m_nStrataCount = static_cast<int16_t>(strata.size());
    for (std::size_t i = 0; i < strata.size(); ++i) {
        r->m_aStrata[i].dThickness = strata[i].thickness;
        r->m_aStrata[i].nSoil = static_cast<int16_t>(strata[i].soil);
    }
    r->m_nNValueCount = static_cast<int16_t>(nValues.size());
    for (std::size_t i = 0; i < nValues.size(); ++i)
        r->m_aNValues[i] = NValueRow{nValues[i][0], nValues[i][1], nValues[i][2]};
    // Footing base, projection and all 30 group pile lengths are zero, so no pile extends the
    // depth; only the strata and the N rows set the range.
    r->m_dFootingDepth = 0.0;
    r->m_dProjection = 0.0;
    for (int g = 0; g < 30; ++g)
        r->m_adGroupPileLength[g] = 0.0;
    return r;
}

// The log in 400 × 640: Xs = 120, Ys = 108, 482 units of depth, 240 / 13 units per grid unit.
struct LogDrawing {
    CRecordingDC dc;
    CChisoFigure figure;
    // Zoom 100 and not half mode; each LogDrawing records into its own canvas.
    void Draw(CDesignRecord* r, int cx = 400, int cy = 640) {
        CRect rect(0, 0, cx, cy);
        CSize size(cx, cy);
        figure.DrawBoringLog(&dc, &rect, &size, r, 100, 0);
    }
    std::vector<const DrawOp*> Ops(DrawOp::Kind kind) const { return dc.OfKind(kind); }
    // Depth ticks: horizontal lines from the log's left edge.
    std::vector<CRect> Ticks() const {
        std::vector<CRect> out;
        // Horizontal lines from x 0, below the top and shorter than 20: the 5- and 12-unit ticks,
        // without one at depth 0.
        for (const DrawOp* op : dc.OfKind(DrawOp::Line))
            if (op->rect.left == 0 && op->rect.top == op->rect.bottom && op->rect.top > 0 &&
                op->rect.right > 0 && op->rect.right < 20)
                out.push_back(op->rect);
        return out;
    }
    std::vector<std::string> DepthLabels() const {
        std::vector<std::string> out;
        // Depth labels are the texts whose left edge is at 14.
        for (const DrawOp* op : dc.OfKind(DrawOp::Text))
            if (op->rect.left == 14)
                out.push_back(op->text);
        return out;
    }
    // The log's frame (the pile box comes first).
    const DrawOp* Frame() const { return dc.OfKind(DrawOp::Rectangle).at(1); }
};

// The figure's own generator, fresh at construction: these are its first five values, whatever
// std::rand has done.
TEST(HatchRandom, ClassicSequenceSeededWithOne) {
    CChisoFigure figure;
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int v : expected)
        EXPECT_EQ(figure.m_random.Next(), v);
}

TEST(BoringLog, DepthRangeSetsTicksAndLabels) {
    struct Case {
        const char* why;
        std::vector<Stratum> strata;
        double lastN;
        std::vector<std::string> labels;
        int ticks;
        std::vector<int> longTickY; // depth ticks 0.7 long (13 units), at 5, 10, …
    };
    // The range is the larger of the strata total and the last N depth, spread over 482 units. At
    // 9 m that is 53.6 per metre, so the long 5 m tick lands at 267. At 12 m it is 40.2, with long
    // ticks at 200 and 401 and labels every 5 m. At 25 m it is 19.28, with long ticks at 96, 192,
    // 289, 385 and 482.
    const Case cases[] = {
        {"strata 8 m, last N at 9 m",
         {{3, 12}, {5, 12}},
         9,
         {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
         9,
         {267}},
        {"strata 8 m, last N at 12 m", {{3, 12}, {5, 12}}, 12, {"5", "10"}, 12, {200, 401}},
        {"strata 25 m",
         {{10, 12}, {15, 12}},
         20,
         {"5", "10", "15", "20", "25"},
         25,
         {96, 192, 289, 385, 482}},
    };
    for (const Case& c : cases) {
        // Two N rows, at 1 m and at lastN, so the second decides the range whenever it lies below
        // the strata.
        auto r = Boring(c.strata, {{1, 5, 5}, {c.lastN, 10, 10}});
        LogDrawing d;
        d.Draw(r.get());
        EXPECT_EQ(d.DepthLabels(), c.labels) << c.why;
        const std::vector<CRect> ticks = d.Ticks();
        ASSERT_EQ(static_cast<int>(ticks.size()), c.ticks) << c.why;
        std::vector<int> longY;
        for (const CRect& t : ticks) {
            EXPECT_TRUE(t.right == 5 || t.right == 12) << c.why; // 0.3 or 0.7 grid units
            if (t.right == 12)
                longY.push_back(t.top);
        }
        EXPECT_EQ(longY, c.longTickY) << c.why;
        EXPECT_EQ(d.Frame()->rect, CRect(0, 0, 239, 482)) << c.why; // 13 × 240 / 13 truncates to 239
        // The frame is drawn with the log's origin at 120, 108; a fresh canvas starts at 0, 0, so
        // Draw is what set it.
        EXPECT_EQ(d.Frame()->viewportOrg, CPoint(120, 108)) << c.why;
    }
    EXPECT_EQ(LogDrawing().dc.GetViewportOrg(), CPoint(0, 0));
}

TEST(BoringLog, NValuesAboveSeventyOnTheRightEdgeCorrectedDotted) {
    // Three rows, each with a measured and a corrected N, give six circles, the three measured
    // ones first.
    auto r = Boring({{3, 12}}, {{1, 10, 8}, {2, 85, 60}, {3, 30, 90}});
    LogDrawing d;
    d.Draw(r.get());
    const auto circles = d.Ops(DrawOp::Ellipse);
    ASSERT_EQ(circles.size(), 6u);
    const int rightEdge = d.Frame()->rect.right;
    EXPECT_EQ((circles[1]->rect.left + circles[1]->rect.right) / 2, rightEdge) << "measured 85 at 70";
    EXPECT_EQ((circles[5]->rect.left + circles[5]->rect.right) / 2, rightEdge) << "corrected 90 at 70";
    EXPECT_EQ((circles[0]->rect.left + circles[0]->rect.right) / 2, 129) << "10 at x 7";
    // Only the two lines joining the three corrected values are dotted black.
    int dottedBlack = 0;
    for (const DrawOp* op : d.Ops(DrawOp::Line))
        if (op->pen.lopnStyle == PS_DOT && op->pen.lopnColor == RGB(0, 0, 0))
            ++dottedBlack;
    EXPECT_EQ(dottedBlack, 2) << "the corrected values' lines";
    // Afterwards the pen is the stock black one again and the rebuild flag is cleared.
    EXPECT_EQ(d.dc.CurrentPen(), &StockBlackPen());
    EXPECT_EQ(d.figure.m_bRebuild, 0);

    // Without N rows the strata give the depth and the chart stays empty.
    auto bare = Boring({{4, 12}, {4, 12}});
    LogDrawing e;
    e.Draw(bare.get());
    EXPECT_TRUE(e.Ops(DrawOp::Ellipse).empty());
    // 8 m of strata give one tick for each whole metre below the top: eight.
    EXPECT_EQ(e.Ticks().size(), 8u);
}

TEST(BoringLog, FilledAndWhiteLayersAndTheirBoundaries) {
    struct Case {
        const char* why;
        std::vector<Stratum> strata;
        double lastN;
        std::vector<int> boundaryY; // boundary lines from x 2.5 to 6
        int fills;
    };
    // The range is 9 m, 53.6 units per metre, so boundaries fall at 4 m → 214 and 8 m → 428; code
    // 11 fills black and code 12 stays white. In the second case the strata end exactly at the
    // range, where the frame's bottom line serves, so only 214 is drawn.
    const Case cases[] = {
        {"black fill above a white layer, both ending above the range", {{4, 11}, {4, 12}}, 9, {214, 428}, 1},
        {"the deepest boundary at the range is the frame's", {{4, 12}, {5, 12}}, 9, {214}, 0},
    };
    for (const Case& c : cases) {
        auto r = Boring(c.strata, {{c.lastN, 1, 1}});
        LogDrawing d;
        d.Draw(r.get());
        std::vector<int> ys;
        // Boundary lines run from x 46 to 110, that is 2.5 and 6 grid units of 240 / 13.
        for (const DrawOp* op : d.Ops(DrawOp::Line))
            if (op->rect.left == 46 && op->rect.right == 110)
                ys.push_back(op->rect.top);
        EXPECT_EQ(ys, c.boundaryY) << c.why;
        const auto fills = d.Ops(DrawOp::FillRect);
        ASSERT_EQ(static_cast<int>(fills.size()), c.fills) << c.why;
        if (c.fills == 1) {
            // The fill covers the soil column, 3 to 6 grid units, from the top down to the first
            // boundary.
            EXPECT_EQ(fills[0]->rect, CRect(55, 0, 110, 214)) << c.why;
            EXPECT_EQ(fills[0]->brush.lbColor, RGB(0, 0, 0)) << c.why;
        }
        // Nothing else lies inside the white column: its only marks are the boundaries.
        for (const DrawOp* op : d.Ops(DrawOp::Line))
            EXPECT_FALSE(op->rect.left > 55 && op->rect.left < 110 && op->rect.top > 214) << c.why;
    }
}

TEST(BoringLog, LongPileExtendsTheDepthRangeToItsTip) {
    struct Case {
        const char* why;
        int raked, method, lengthMode;
        double angle;
        int tipMarks;
    };
    const Case cases[] = {
        {"vertical pile", 0, 0, 0, 10, 0},
        {"raked pile, lengths along the rake", 1, 0, 0, 10, 0},
        {"raked pile, vertical lengths", 1, 1, 0, 10, 0},
        {"different lengths: a tip mark per group", 1, 1, 1, 10, 3},
    };
    for (const Case& c : cases) {
        // Footing base 2 m and projection 0.5 m; group lengths 20, 12 and 25 m, so group 2 reaches
        // deepest.
        auto r = Boring({{4, 12}, {6, 12}}, {{10, 1, 1}});
        r->m_dFootingDepth = 2.0;
        r->m_dProjection = 0.5;
        r->m_adGroupPileLength[0] = 20.0;
        r->m_adGroupPileLength[1] = 12.0;
        r->m_adGroupPileLength[2] = 25.0;
        r->m_nRakedPiles = static_cast<int16_t>(c.raked);
        r->m_nRakedLengthMethod = static_cast<int16_t>(c.method);
        r->m_nLengthMode = static_cast<int16_t>(c.lengthMode);
        r->m_nGroupRowsAxis = 3;
        for (int g = 0; g < 3; ++g)
            r->m_aGroupGeomAxis[g] = GroupGeom{1.0 * g, c.angle};
        LogDrawing d;
        d.Draw(r.get());
        const auto boxes = d.Ops(DrawOp::Rectangle);
        // The pile box comes first and the frame second, which is why Frame() takes index 1.
        ASSERT_EQ(boxes.size(), 3u) << c.why;
        const CRect& pile = boxes[0]->rect;
        // The pile sketch lies left of the log's origin, and its tip is cut at the frame's bottom.
        EXPECT_LT(pile.left, 0) << c.why;
        EXPECT_EQ(pile.bottom, d.Frame()->rect.bottom) << c.why << ": the pile ends on the bottom frame line";
        // The tip marks: 0.2 W wide across the pile.
        int marks = 0;
        for (const DrawOp* op : d.Ops(DrawOp::Line))
            if (op->rect.left == pile.left && op->rect.right == pile.right && op->rect.top == op->rect.bottom)
                ++marks;
        // Tip marks appear only in different-length mode, one for each of the three groups.
        EXPECT_EQ(marks, c.tipMarks) << c.why;
        // Ground at the piles: F + c P below the top, from −0.75 W to −0.35 W (W = 4.33).
        int ground = 0;
        for (const DrawOp* op : d.Ops(DrawOp::Line))
            if (op->rect.left == -60 && op->rect.right == -28)
                ++ground;
        EXPECT_EQ(ground, 1) << c.why;
    }
    // The depth range is 2 + 25.5 cos 10° for the longest group: the 25 m tick is the last.
    auto r = Boring({{4, 12}}, {{4, 1, 1}});
    r->m_dFootingDepth = 2.0;
    r->m_dProjection = 0.5;
    r->m_nRakedPiles = 1;
    r->m_nRakedLengthMethod = 1;
    r->m_nLengthMode = 1;
    r->m_nGroupRowsAxis = 2;
    r->m_adGroupPileLength[0] = 12.0;
    r->m_adGroupPileLength[1] = 25.0;
    r->m_aGroupGeomAxis[0] = GroupGeom{0.0, 0.0};
    // Group 0 alone would reach 2 + 12.5 = 14.5 m, so the raked group 1 decides the range.
    r->m_aGroupGeomAxis[1] = GroupGeom{1.0, 10.0};
    LogDrawing d;
    d.Draw(r.get());
    EXPECT_EQ(d.Ticks().size(), 27u); // 2 + 25.5 × 0.9848 = 27.11
}

TEST(BoringLog, HatchOfEachSoilCode) {
    // One layer of 10 m, no N rows: k = 48.2 units per metre, s = 8 / k.
    struct Case {
        int code;
        int lines; // hatch lines beyond the 26 of header, sketch, ticks and grid
        int circles;
        int fills;
    };
    // Hatch element counts for one 10 m layer; the combined codes add up their components, and
    // code 13 draws the cohesive hatch twice.
    const int clay = 60, cohesive = 78, loam = 420, silt = 480, organic = 240;
    const int cobbles = 68, gravel = 68 + 96, sand = 964, shells = 6;
    // Codes 0, 12 and 22 draw no marks; code 11 draws a single fill.
    const Case cases[] = {
        {1, 0, cobbles, 0},
        {2, 0, gravel, 0},
        {3, 0, sand, 0},
        {4, cohesive, 0, 0},
        {5, cohesive, 0, 0},
        {6, silt, 0, 0},
        {7, clay, 0, 0},
        {8, loam, 0, 0},
        {9, organic, 0, 0},
        {10, 0, shells, 0},
        {11, 0, 0, 1},
        {12, 0, 0, 0},
        {13, 2 * cohesive, 0, 0},
        {14, clay, gravel, 0},
        {15, 0, gravel + sand, 0},
        {16, loam, gravel, 0},
        {17, cohesive, gravel, 0},
        {18, clay, sand, 0},
        {19, loam, sand, 0},
        {20, organic + clay, 0, 0},
        {21, clay, shells, 0},
        {0, 0, 0, 0},
        {22, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto r = Boring({{10, c.code}});
        LogDrawing d;
        d.Draw(r.get());
        // 26 lines come from the header, pile sketch, ticks and grid, whatever the code.
        EXPECT_EQ(static_cast<int>(d.Ops(DrawOp::Line).size()), 26 + c.lines) << "code " << c.code;
        EXPECT_EQ(static_cast<int>(d.Ops(DrawOp::Ellipse).size()), c.circles) << "code " << c.code;
        EXPECT_EQ(static_cast<int>(d.Ops(DrawOp::FillRect).size()), c.fills) << "code " << c.code;
        // Every mark stays in the soil column (x 3..6 is 55..110) and the layer (0..482).
        for (const DrawOp* op : d.Ops(DrawOp::Ellipse)) {
            // Dot centres must stay in the soil column, 55..110, and in the layer, 0..482.
            const int x = (op->rect.left + op->rect.right) / 2, y = (op->rect.top + op->rect.bottom) / 2;
            EXPECT_TRUE(x >= 55 && x <= 110 && y >= 0 && y <= 482)
                << "code " << c.code << " at " << x << "," << y;
        }
        // Code 4 draws its whole hatch with a dotted black pen, and the pen is put back
        // afterwards.
        if (c.code == 4) {
            const auto lines = d.Ops(DrawOp::Line);
            int dotted = 0;
            for (const DrawOp* op : lines)
                dotted += op->pen.lopnStyle == PS_DOT && op->pen.lopnColor == RGB(0, 0, 0);
            EXPECT_EQ(dotted, cohesive) << "sandy soil hatches with a dotted pen";
            EXPECT_EQ(d.dc.CurrentPen(), &StockBlackPen());
        }
    }
}

TEST(BoringLog, DiagonalsAreClippedToTheirLayer) {
    // A 1 m layer between 2 and 3 m: every diagonal lies within the band, and the long ones that
    // cross it entirely run from its bottom to its top.
    struct Case {
        double y1, y2; // lower and upper end of the unclipped diagonal at x 3 and 6
        double x1, cy1, x2, cy2;
    };
    // Each diagonal falls one unit per unit across. From (3, 2.5) to (6, −0.5), the part above y 2
    // is cut, leaving x 3..3.5. From (3, 3.5) to (6, 0.5), both ends are cut: to y 3 at x 3.5 and
    // to y 2 at x 4.5. From (3, 5.5) to (6, 2.5), the lower end moves to y 3 at x 5.5.
    const Case cases[] = {
        {2.5, -0.5, 3, 2.5, 3.5, 2}, // upper end above the band
        {3.5, 0.5, 3.5, 3, 4.5, 2},  // crosses the band
        {4.0, 1.0, 4.0, 3, 5.0, 2},  // crosses the band further right
        {2.8, 2.1, 3, 2.8, 6, 2.1},  // inside (not a 45° case, but nothing to clip)
        {5.5, 2.5, 5.5, 3, 6, 2.5},  // lower end below the band
    };
    for (const Case& c : cases) {
        // The first point is the lower end on input; both ends are moved in place.
        double x1 = 3, y1 = c.y1, x2 = 6, y2 = c.y2;
        CChisoFigure::ClipDiagonal(x1, y1, x2, y2, 2.0, 3.0);
        EXPECT_DOUBLE_EQ(x1, c.x1) << c.y1;
        EXPECT_DOUBLE_EQ(y1, c.cy1) << c.y1;
        EXPECT_DOUBLE_EQ(x2, c.x2) << c.y1;
        EXPECT_DOUBLE_EQ(y2, c.cy2) << c.y1;
    }
}

TEST(BoringLog, SandDotsAreLargerInAMetafileThanOnScreen) {
    auto r = Boring({{2, 3}});
    // 800 wide: 480 / 13 units per grid unit, dots of 0.1 → 3 units, 0.05 → 1 unit.
    CRecordingDC screen;
    {
        // Each canvas gets a fresh figure of its own, so both draw the same dot sequence.
        CChisoFigure figure;
        CRect rect(0, 0, 800, 640);
        CSize size(800, 640);
        figure.DrawBoringLog(&screen, &rect, &size, r.get(), 100, 0);
    }
    CMetaFileDC meta;
    {
        CChisoFigure figure;
        CRect rect(0, 0, 800, 640);
        CSize size(800, 640);
        figure.DrawBoringLog(&meta, &rect, &size, r.get(), 100, 0);
    }
    // The metafile's bytes are played back into a recording canvas, so both are compared by the
    // same recorded operations.
    const std::vector<std::uint8_t> bytes = meta.Finish();
    CRecordingDC played;
    ASSERT_TRUE(PlayEmf(bytes.data(), bytes.size(), played).ok);
    struct Case {
        const char* why;
        const CRecordingDC* dc;
        int width;
    };
    // At 480 / 13 units per grid unit, a 0.05 radius truncates to 1 and a 0.1 radius to 3, giving
    // widths of 2 on screen and 6 in the metafile.
    const Case cases[] = {{"screen", &screen, 2}, {"metafile", &played, 6}};
    for (const Case& c : cases) {
        const auto dots = c.dc->OfKind(DrawOp::Ellipse);
        ASSERT_FALSE(dots.empty()) << c.why;
        // The metafile has as many dots as the screen; only their size differs.
        EXPECT_EQ(dots.size(), screen.OfKind(DrawOp::Ellipse).size()) << c.why;
        for (const DrawOp* op : dots)
            EXPECT_EQ(op->rect.Width(), c.width) << c.why;
    }
}

TEST(BoringLog, FreshFiguresDrawTheSameDotsTheViewsFigureMovesOn) {
    auto r = Boring({{3, 15}, {4, 1}}, {{7, 20, 20}});
    // Draws the log of r into a metafile with the given figure and returns the file's bytes.
    const auto dots = [&](CChisoFigure& figure) {
        CMetaFileDC meta;
        CRect rect(0, 0, 400, 640);
        CSize size(400, 640);
        figure.DrawBoringLog(&meta, &rect, &size, r.get(), 100, 0);
        return meta.Finish();
    };
    CChisoFigure first, second;
    const auto a = dots(first);
    const auto b = dots(second);
    EXPECT_EQ(a, b) << "two metafiles from fresh figures are the same file";
    // Another generator user in between cannot move them.
    std::srand(7);
    (void)std::rand();
    CChisoFigure third;
    EXPECT_EQ(dots(third), a);
    EXPECT_NE(dots(first), a) << "a figure that lives on continues its sequence";
}

TEST(BoringLog, DegenerateDepthsDrawNothingAndMarksAreCapped) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* why;
        std::vector<Stratum> strata;
        std::vector<std::array<double, 3>> nValues;
    };
    // Zero, unset or non-numeric depth ranges draw nothing at all, yet the rebuild flag is still
    // cleared.
    const Case nothing[] = {
        {"unset thicknesses", {{kNotEntered, 3}, {kNotEntered, 7}}, {}},
        {"zero thicknesses", {{0, 3}, {0, 7}}, {}},
        {"zero thickness, unset N depth", {{0, 3}}, {{kNotEntered, 10, 10}}},
        {"NaN thickness", {{nan, 3}}, {{5, 10, 10}}},
        {"no strata, no N rows", {}, {}},
    };
    for (const Case& c : nothing) {
        auto r = Boring(c.strata, c.nValues);
        LogDrawing d;
        d.Draw(r.get());
        EXPECT_TRUE(d.dc.m_ops.empty()) << c.why;
        EXPECT_EQ(d.figure.m_bRebuild, 0) << c.why;
    }
    // Huge or vanishing ranges still draw, but the recorded operations stay below 4 × kMaxMarks: a
    // 1e6 m layer cancelled down to 1 m, a 1e300 m layer and a 1e-300 m layer.
    const Case capped[] = {
        {"a thick layer cancelled by a negative one", {{1e6, 3}, {-999999, 7}}, {}},
        {"an enormous depth", {{1e300, 7}}, {}},
        {"a vanishing depth", {{1e-300, 15}}, {}},
    };
    for (const Case& c : capped) {
        auto r = Boring(c.strata, c.nValues);
        LogDrawing d;
        d.Draw(r.get());
        EXPECT_FALSE(d.dc.m_ops.empty()) << c.why;
        EXPECT_LT(d.dc.m_ops.size(), 4u * CChisoFigure::kMaxMarks) << c.why;
    }
}

// The embedment figure --------------------------------------------------------------------------

// A footing 2b wide and hf thick with a column bp wide, piles of kind 1 with D = 1 m.
std::unique_ptr<CDesignRecord> Footing(double b, double hf, double e = 0.0, double bp = 1.0) {
    // The footing base is 2 m down, with no projection, no strata, uniform lengths and no raked
    // piles; every row angle is zero, so the piles stand vertical.
    auto r = CDesignRecord::Create();
    r->m_dFigHf = hf;
    r->m_dFigB = b;
    r->m_dFigE = e;
    r->m_dFigBp = bp;
    r->m_nPileKind = 1;
    r->m_dDiameter = 1.0;
    r->m_dFootingDepth = 2.0;
    r->m_dProjection = 0.0;
    r->m_nStrataCount = 0;
    r->m_nLengthMode = 0;
    r->m_nRakedPiles = 0;
    for (int i = 0; i < 30; ++i)
        r->m_aRowAngles[i][0] = r->m_aRowAngles[i][1] = 0.0;
    return r;
}

// A stability design: rows along the axis at `rows` (distances), one length, layers.
void StabilityPiles(CDesignRecord* r, const std::vector<double>& rows, double length,
                    const std::vector<double>& layers) {
    // Axis rows at the given distances, group 0's length, and the thicknesses of the stability
    // design's layers.
    r->m_nRowsAxis = static_cast<int16_t>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        r->m_aRowsAxis[i].dDistance = rows[i];
    r->m_adGroupLength[0] = length;
    r->m_nLayers = static_cast<int16_t>(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i)
        r->m_aLayers[i].dThickness = layers[i];
}

struct StrataDrawing {
    CRecordingDC dc;
    CChisoFigure figure;
    void Draw(CDesignRecord* r, int cx = 400, int cy = 640) {
        CRect rect(0, 0, cx, cy);
        CSize size(cx, cy);
        // Zoom 100 and half mode 1.
        figure.DrawStrata(&dc, &rect, &size, r, 100, 1);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const DrawOp* op : dc.OfKind(DrawOp::Text))
            out.push_back(op->text);
        return out;
    }
    const DrawOp* Text(const std::string& text) const {
        for (const DrawOp* op : dc.OfKind(DrawOp::Text))
            if (op->text == text)
                return op;
        return nullptr;
    }
    // Lines drawn with the given pen colour and style, in drawing order.
    std::vector<const DrawOp*> LinesIn(COLORREF colour, unsigned style) const {
        std::vector<const DrawOp*> out;
        for (const DrawOp* op : dc.OfKind(DrawOp::Line))
            if (op->pen.lopnColor == colour && op->pen.lopnStyle == style)
                out.push_back(op);
        return out;
    }
};

TEST(Strata, SymmetricDesignIsCentredWithItsDimensions) {
    // b = 5, hf = 1.5, piles at ±1.5 m of 10 m, layers 3, 4, 5: x −10..10, y −10..1.5, 18 units
    // per metre; X(x) = 200 + 18 x, Y(y) = 243.5 − 18 y.
    auto r = Footing(5.0, 1.5);
    StabilityPiles(r.get(), {1.5, -1.5}, 10.0, {3, 4, 5});
    StrataDrawing d;
    d.Draw(r.get());
    // Texts in drawing order: the two footing sides; the pile length, footing thickness and depth
    // in millimetres; the pile numbers; then the layer labels.
    EXPECT_EQ(d.Texts(), (std::vector<std::string>{"前趾", "後趾", "10000", "1500", "2000", "1", "2", "第1層",
                                                   "第2層"}));
    const auto solid = d.LinesIn(RGB(0, 0, 0), PS_SOLID);
    ASSERT_GE(solid.size(), 4u);
    // 243.5 truncates to 243. b = 5 puts the sides at 200 ∓ 90, and the footing top at 243.5 − 27
    // = 216.5 → 216.
    EXPECT_EQ(solid[0]->rect, CRect(20, 243, 380, 243)) << "the ground at the footing base";
    EXPECT_EQ(solid[1]->rect, CRect(110, 216, 110, 243)) << "left side";
    EXPECT_EQ(solid[2]->rect, CRect(110, 243, 290, 243)) << "base, centred on 200";
    EXPECT_EQ(solid[3]->rect, CRect(290, 243, 290, 216)) << "right side";
    EXPECT_EQ(d.Text("前趾")->rect.left, 80);
    EXPECT_EQ(d.Text("後趾")->rect.left, 296);
    EXPECT_EQ(d.Text("前趾")->font.lfHeight, 12);
    EXPECT_EQ(d.Text("前趾")->font.lfFaceName, "ＭＳ　Ｐゴシック");
    EXPECT_EQ(d.Text("10000")->rect, CRect(183, 176, 218, 190));
    EXPECT_EQ(d.Text("1500")->rect, CRect(43, 216, 57, 244));
    // An escapement of 900 means the thickness is written vertically.
    EXPECT_EQ(d.Text("1500")->font.lfEscapement, 900);
    EXPECT_EQ(d.Text("2000")->rect, CRect(328, 229, 342, 257)) << "the depth's number on a zero-length line";
    const auto blue = d.LinesIn(RGB(0, 0, 255), PS_SOLID);
    bool zeroLength = false;
    for (const DrawOp* op : blue)
        zeroLength |= op->rect == CRect(345, 243, 345, 243);
    EXPECT_TRUE(zeroLength);
    // X(−1.5) = 173; the tip lies at Y(−10) = 423.5, and the number sits just below it at 428.
    EXPECT_EQ(d.Text("1")->rect.left, 173) << "the pile number below the tip of the pile at −1.5 m";
    EXPECT_EQ(d.Text("1")->rect.top, 428);
    // The boundaries at 3 and 7 m lie at Y = 297.5 and 369.5, truncated to 297 and 369.
    const auto boundaries = d.LinesIn(RGB(128, 0, 0), PS_DOT);
    ASSERT_EQ(boundaries.size(), 2u);
    EXPECT_EQ(boundaries[0]->rect, CRect(20, 297, 380, 297));
    EXPECT_EQ(boundaries[1]->rect, CRect(20, 369, 380, 369));
    // The layer labels start 5 units right of the boundary line's end at 380.
    EXPECT_EQ(d.Text("第1層")->rect.left, 385);
    EXPECT_EQ(d.dc.CurrentPen(), &StockBlackPen());
    EXPECT_EQ(d.dc.CurrentFont(), &StockSystemFont());
    // Pen and font are restored; the flag stays set, unlike after the boring log.
    EXPECT_EQ(d.figure.m_bRebuild, 1) << "the embedment figure leaves the flag";
    EXPECT_TRUE(d.LinesIn(RGB(100, 200, 100), PS_DASHDOT).empty()) << "no projection";
}

TEST(Strata, BearingStrataDrawTheirUpperBoundariesAndStoreTheRows) {
    auto r = Footing(3.0, 1.5);
    r->m_nStrataCount = 3;
    // Bearing strata of 4, 5 and 10 m, and no layers of the stability design.
    const double thickness[] = {4, 5, 10};
    for (int i = 0; i < 3; ++i)
        r->m_aStrata[i].dThickness = thickness[i];
    r->m_dProjection = 0.5;
    r->m_nGroupRowsAxis = 2;
    r->m_aGroupGeomAxis[0] = GroupGeom{1.5, 0.0};
    r->m_aGroupGeomAxis[1] = GroupGeom{-1.5, 0.0};
    r->m_adGroupPileLength[0] = 12.0;
    // Row 3 is filled in to show that the derivation writes only rows 0..2.
    r->m_aBoundaryLines[3].x[0] = 7.0; // a row the drawing does not derive
    StrataDrawing d;
    d.Draw(r.get());
    // Only two of the three stratum boundaries are drawn, each with its label.
    EXPECT_EQ(d.LinesIn(RGB(128, 0, 0), PS_DOT).size(), 2u);
    EXPECT_NE(d.Text("第1層"), nullptr);
    EXPECT_NE(d.Text("第2層"), nullptr);
    EXPECT_EQ(d.Text("第3層"), nullptr);
    EXPECT_EQ(d.LinesIn(RGB(100, 200, 100), PS_DASHDOT).size(), 1u) << "ground at the piles";
    // The strata bottoms at 4, 9 and 19 m, measured from the footing base 2 m down, give −2, −7
    // and −17; each is a two-point row from x −100 to 100, with the third point left unset.
    const double y[] = {-2, -7, -17};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(+r->m_aBoundaryLines[i].x[0], -100.0) << i;
        EXPECT_EQ(+r->m_aBoundaryLines[i].y[0], y[i]) << i;
        EXPECT_EQ(+r->m_aBoundaryLines[i].x[1], 100.0) << i;
        EXPECT_EQ(+r->m_aBoundaryLines[i].y[1], y[i]) << i;
        EXPECT_FALSE(IsEntered(r->m_aBoundaryLines[i].x[2])) << i;
    }
    EXPECT_EQ(+r->m_aBoundaryLines[3].x[0], 7.0);
    // The ground line lies F above the footing base, and the column starts there.
    const auto solid = d.LinesIn(RGB(0, 0, 0), PS_SOLID);
    // The solid lines come in the order ground, left side, base, right side, as in the symmetric
    // test.
    const auto base = solid[2]->rect; // footing base
    EXPECT_LT(solid[0]->rect.top, base.top);
}

TEST(Strata, RakedPileTipLiesAsideAndBelowItsHead) {
    // One 10° pile of 10 m in a different-length design; its layer boundary at 10 cos 10° m
    // crosses the pile line at the tip.
    auto r = Footing(1.0, 1.0);
    r->m_nLengthMode = 1;
    r->m_nSlopeDir = 0;
    r->m_nRakedPiles = 1;
    r->m_nGroupRowsAxis = 1;
    // The pile's first layer ends at the tip's depth, 10 cos 10° = 9.848 m.
    StabilityPiles(r.get(), {0.0}, 10.0, {10 * std::cos(10 * kPi / 180), 5});
    r->m_aRowAngles[0][0] = 10.0;
    r->m_aPileLayers[0].dThickness[0] = 10 * std::cos(10 * kPi / 180);
    r->m_aPileLayers[0].dThickness[1] = 5.0;
    StrataDrawing d;
    d.Draw(r.get());
    // The row's second point is where it crosses the pile line, at x = −10 sin 10° = −1.736 and y
    // = −9.848.
    EXPECT_NEAR(+r->m_aBoundaryLines[0].x[1], -1.736, 5e-4);
    EXPECT_NEAR(+r->m_aBoundaryLines[0].y[1], -9.848, 5e-4);
    // The drawing widens to the left to hold the tip.
    const auto ground = d.LinesIn(RGB(0, 0, 0), PS_SOLID)[0]->rect;
    const int left = d.LinesIn(RGB(0, 0, 0), PS_SOLID)[1]->rect.left;  // X(−b)
    const int right = d.LinesIn(RGB(0, 0, 0), PS_SOLID)[3]->rect.left; // X(b)
    // The ground line reaches further past the footing's left side than past its right side.
    EXPECT_GT(left - ground.left, ground.right - right);
    // The axis runs from five units beyond the head to five beyond the tip, leaning left.
    const auto axis = d.LinesIn(RGB(0, 0, 255), PS_DASHDOT);
    ASSERT_EQ(axis.size(), 1u);
    // The pile axis runs from upper right to lower left.
    EXPECT_GT(axis[0]->rect.left, axis[0]->rect.right);
    EXPECT_LT(axis[0]->rect.top, axis[0]->rect.bottom);
}

TEST(Strata, FootingSidesNamedBySlopeDirection) {
    struct Case {
        int lengthMode, slopeDir;
        const char* left;
        const char* right;
    };
    const Case cases[] = {
        {0, 0, "前趾", "後趾"}, {0, 1, "前趾", "後趾"}, {1, 0, "前趾", "後趾"}, {1, 1, "左側", "右側"}};
    for (const Case& c : cases) {
        auto r = Footing(3.0, 1.0);
        StabilityPiles(r.get(), {0.0}, 8.0, {4});
        r->m_nLengthMode = static_cast<int16_t>(c.lengthMode);
        r->m_nSlopeDir = static_cast<int16_t>(c.slopeDir);
        r->m_nRowsPerp = 1;
        r->m_aRowsPerp[0].dDistance = 0.0;
        r->m_nGroupRowsAxis = r->m_nGroupRowsPerp = 1;
        r->m_aPileLayers[0].dThickness[0] = 4.0;
        r->m_adGroupLength[0] = 8.0;
        StrataDrawing d;
        d.Draw(r.get());
        const auto texts = d.Texts();
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[0], c.left) << c.lengthMode << c.slopeDir;
        EXPECT_EQ(texts[1], c.right) << c.lengthMode << c.slopeDir;
    }
}

TEST(Strata, BoundarySegmentsClippedToTheBand) {
    // Band x −5..5, sides from y −20 to 2.
    struct Case {
        const char* why;
        double ax, ay, bx, by;
        bool drawn;
        double x1, y1, x2, y2;
    };
    // Crossing points are interpolated along the segment: (−10, −2) to (0, −4) falls 0.2 per unit,
    // so it enters at (−5, −3), and (0, −4) to (10, −6) leaves at (5, −5). Segments wholly beside
    // or below the band are not drawn, and a leftward segment keeps its direction.
    const Case cases[] = {
        {"inside", -2, -3, 3, -4, true, -2, -3, 3, -4},
        {"ends on the sides are inside", -5, -3, 5, -3, true, -5, -3, 5, -3},
        {"across the band", -10, -3, 10, -3, true, -5, -3, 5, -3},
        {"left of the band", -10, -3, -6, -3, false, 0, 0, 0, 0},
        {"right of the band", 6, -3, 9, -3, false, 0, 0, 0, 0},
        {"into the band from the left", -10, -2, 0, -4, true, -5, -3, 0, -4},
        {"out of the band to the right", 0, -4, 10, -6, true, 0, -4, 5, -5},
        {"leftward out of the band", 0, -3, -10, -5, true, 0, -3, -5, -4},
        {"leftward across the band", 10, -3, -10, -3, true, 5, -3, -5, -3},
        {"below the sides", -10, -25, 10, -25, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        const bool drawn =
            CChisoFigure::ClipBoundary(c.ax, c.ay, c.bx, c.by, -5, 5, -20, 2, &x1, &y1, &x2, &y2);
        EXPECT_EQ(drawn, c.drawn) << c.why;
        if (!c.drawn)
            continue;
        EXPECT_NEAR(x1, c.x1, 1e-12) << c.why;
        EXPECT_NEAR(y1, c.y1, 1e-12) << c.why;
        EXPECT_NEAR(x2, c.x2, 1e-12) << c.why;
        EXPECT_NEAR(y2, c.y2, 1e-12) << c.why;
    }
}

TEST(Strata, EnteredRowsOfADifferentLengthDesignAreDrawnAndLeftAsTheyAre) {
    auto r = Footing(3.0, 1.0);
    r->m_nLengthMode = 1;
    r->m_nStrataCount = 2;
    r->m_aStrata[0].dThickness = 5;
    r->m_aStrata[1].dThickness = 10;
    r->m_nGroupRowsAxis = 2;
    r->m_aGroupGeomAxis[0] = GroupGeom{1.0, 0.0};
    r->m_aGroupGeomAxis[1] = GroupGeom{-1.0, 0.0};
    r->m_adGroupPileLength[0] = 8.0;
    r->m_adGroupPileLength[1] = 10.0;
    // An entered four-point row, ended by the unset fifth x.
    const double xs[] = {-100, -1, 1, 100}, ys[] = {-3, -3.5, -4, -4};
    for (int j = 0; j < 4; ++j) {
        r->m_aBoundaryLines[0].x[j] = xs[j];
        r->m_aBoundaryLines[0].y[j] = ys[j];
    }
    r->m_aBoundaryLines[0].x[4] = kNotEntered;
    // The whole record is copied first, to show that the drawing writes nothing when the rows are
    // already entered.
    const std::vector<unsigned char> before(r->Bytes(), r->Bytes() + kRecordSize);
    StrataDrawing d;
    d.Draw(r.get());
    EXPECT_TRUE(std::memcmp(before.data(), r->Bytes(), kRecordSize) == 0);
    EXPECT_EQ(d.LinesIn(RGB(128, 0, 0), PS_DOT).size(), 3u) << "the row's three segments";
    EXPECT_NE(d.Text("第1層"), nullptr);
}

TEST(Strata, DerivedRowsStayInsideTheirRowsForAnyGroupCount) {
    struct Case {
        int groups, rows;
        int points; // of each derived row
        bool endMark;
    };
    // Each derived row runs from −100, through one crossing for each group that has a pile row, to
    // 100, capped at 30 points. 30 groups need 32 points and get 30, 28 groups need exactly 30,
    // and 27 need 29, leaving the next point unset. 5 groups over 3 rows give 5 points.
    const Case cases[] = {
        {30, 30, 30, false}, {29, 30, 30, false}, {28, 28, 30, false},
        {27, 27, 29, true},  {5, 3, 5, true}, // groups without a pile line get no crossing
    };
    for (const Case& c : cases) {
        auto r = Footing(20.0, 1.5);
        r->m_nLengthMode = 1;
        r->m_nSlopeDir = 0;
        r->m_nGroupRowsAxis = static_cast<int16_t>(c.groups);
        r->m_nRowsAxis = static_cast<int16_t>(c.rows);
        r->m_nLayers = 2;
        for (int i = 0; i < c.rows; ++i)
            r->m_aRowsAxis[i].dDistance = 14.5 - i;
        for (int g = 0; g < 30; ++g) {
            // Every group's layers are 2, 3 and 4 m thick, which puts the rows at −2, −5 and −9.
            r->m_adGroupLength[g] = 10.0 + g % 3;
            r->m_aPileLayers[g].dThickness[0] = 2.0;
            r->m_aPileLayers[g].dThickness[1] = 3.0;
            r->m_aPileLayers[g].dThickness[2] = 4.0;
        }
        const std::vector<unsigned char> before(r->Bytes(), r->Bytes() + kRecordSize);
        StrataDrawing d;
        d.Draw(r.get());
        // Rows 0..2 are derived (one beyond the two layers); every other byte is as it was.
        const std::size_t from = offsetof(CDesignRecord, m_aBoundaryLines);
        const std::size_t to = from + 3 * sizeof(BoundaryLine);
        EXPECT_TRUE(std::memcmp(before.data(), r->Bytes(), from) == 0) << c.groups;
        EXPECT_TRUE(std::memcmp(before.data() + to, r->Bytes() + to, kRecordSize - to) == 0) << c.groups;
        const double depth[] = {-2, -5, -9};
        for (int t = 0; t < 3; ++t) {
            int n = 0;
            while (n < 30 && IsEntered(r->m_aBoundaryLines[t].x[n]))
                ++n;
            EXPECT_EQ(n, c.points) << c.groups << " row " << t;
            EXPECT_EQ(+r->m_aBoundaryLines[t].x[0], -100.0);
            // The last point is the right end at x 100, at the row's depth.
            EXPECT_EQ(+r->m_aBoundaryLines[t].x[n - 1], 100.0) << c.groups;
            EXPECT_EQ(+r->m_aBoundaryLines[t].y[n - 1], depth[t]) << c.groups;
            EXPECT_EQ(+r->m_aBoundaryLines[t].x[1], -14.5) << "the first pile line";
        }
        EXPECT_EQ(d.LinesIn(RGB(128, 0, 0), PS_DOT).empty(), false);
    }
}

TEST(Strata, UnsetDimensionsDrawAtBoundedCoordinates) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* why;
        double b, hf, length;
    };
    // Unset, zero and NaN dimensions still draw, with every coordinate within twice kDeviceLimit.
    const Case cases[] = {
        {"footing not entered", kNotEntered, kNotEntered, 10.0},
        {"pile length not entered", 3.0, 1.5, kNotEntered},
        {"zero pile length", 3.0, 1.5, 0.0},
        {"zero footing and pile", 0.0, 0.0, 0.0},
        {"NaN width", nan, 1.5, 10.0},
    };
    for (const Case& c : cases) {
        auto r = Footing(c.b, c.hf);
        StabilityPiles(r.get(), {1.0, -1.0}, c.length, {3, 4});
        StrataDrawing d;
        d.Draw(r.get());
        ASSERT_FALSE(d.dc.m_ops.empty()) << c.why;
        for (const DrawOp& op : d.dc.m_ops) {
            EXPECT_LE(std::abs(op.rect.left), 2 * kDeviceLimit) << c.why;
            EXPECT_LE(std::abs(op.rect.bottom), 2 * kDeviceLimit) << c.why;
        }
    }
}

TEST(HalfModes, LogAndPlanShareTheirWidthWithTheEmbedmentFigure) {
    auto r = Boring({{4, 7}, {6, 3}}, {{10, 10, 10}});
    auto withFooting = Footing(3.0, 1.5);
    // Copies the boring record's two strata rows into the footing record.
    std::memcpy(withFooting->Bytes() + offsetof(CDesignRecord, m_aStrata),
                r->Bytes() + offsetof(CDesignRecord, m_aStrata), sizeof(StrataRow) * 2);
    withFooting->m_nStrataCount = 2;
    withFooting->m_nNValueCount = 1;
    withFooting->m_aNValues[0] = NValueRow{10, 10, 10};
    // No pile length, so the log's depth comes from the strata and the N row.
    withFooting->m_adGroupPileLength[0] = 0.0;
    {
        CRecordingDC dc;
        CChisoFigure figure;
        CRect rect(0, 0, 800, 640);
        CSize size(800, 640);
        // In half mode the log takes the left half and the embedment figure the right half.
        figure.DrawBoringLog(&dc, &rect, &size, withFooting.get(), 100, 1);
        EXPECT_EQ(size.cx, 400) << "halved in place";
        const DrawOp* side = nullptr;
        for (const DrawOp* op : dc.OfKind(DrawOp::Text))
            if (op->text == "前趾")
                side = op;
        ASSERT_NE(side, nullptr);
        EXPECT_GE(side->rect.left, 400);
        EXPECT_EQ(side->viewportOrg, CPoint(0, 0)) << "drawn after the log's origin was set back";
    }
    // A 2 × 2 arrangement from the fixtures, given footing and pile dimensions for the embedment
    // half.
    auto plan = Arrangement(2, 2);
    plan->m_dFigHf = 1.5;
    plan->m_dFigB = 3.0;
    plan->m_dFigE = 0.0;
    plan->m_dFigBp = 1.0;
    plan->m_adGroupLength[0] = 10.0;
    {
        CRecordingDC dc;
        CPileLayoutFigure figure;
        CRect rect(0, 0, 640, 400);
        CSize size(640, 400);
        figure.Draw(&dc, &rect, &size, plan.get(), 100, 1);
        // The plan halves 640 to 320 in place, and the embedment figure's side label lies right of
        // that.
        EXPECT_EQ(size.cx, 320);
        const DrawOp* side = nullptr;
        for (const DrawOp* op : dc.OfKind(DrawOp::Text))
            if (op->text == "後趾")
                side = op;
        ASSERT_NE(side, nullptr);
        EXPECT_GT(side->rect.left, 320);
    }
}

} // namespace
