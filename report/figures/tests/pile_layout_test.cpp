// The pile plan on the recording canvas against hand-computed coordinates: one pile each way,
// the pile-number heights of larger groups, deleted piles, staggered patterns as the engine
// lists them, the labels of retaining walls and the fill colour of each pile kind.
#include "report/figures/pile_layout.hpp"

#include "engine/kui_calc.hpp"
#include "record/vocabulary.hpp"
#include "report/figures/tests/figure_fixtures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace zeko;
using namespace zeko::test;

namespace {

// Keeps one recording canvas and one figure for the life of the fixture, so a second Draw on the
// same Plan appends to the same canvas and reuses the figure's kept objects; the redraw test
// depends on this.
struct Plan {
    CRecordingDC dc;
    CPileLayoutFigure figure;
    // 640 × 456 makes the frame's height 300 units: one pile of D = 1 m draws at 100 per metre.
    void Draw(CDesignRecord* r, int cx = 640, int cy = 456, int zoom = 100) {
        CRect rect(0, 0, cx, cy);
        CSize size(cx, cy);
        figure.Draw(&dc, &rect, &size, r, zoom, 0);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const DrawOp* op : dc.OfKind(DrawOp::Text))
            out.push_back(op->text);
        return out;
    }
    // Returns the first text op with exactly this text, or nullptr; callers check it with
    // ASSERT_NE before reading its font.
    const DrawOp* Text(const std::string& text) const {
        for (const DrawOp* op : dc.OfKind(DrawOp::Text))
            if (op->text == text)
                return op;
        return nullptr;
    }
    // Reads the figure's objects in the order it keeps them, so comparisons check the order of the
    // piles as well as which piles are there.
    std::vector<int> PileIds() const {
        std::vector<int> ids;
        for (const auto& o : figure.m_objects)
            ids.push_back(o->m_nID);
        return ids;
    }
};

TEST(PileLayout, OnePileEachWaySitsInTheCentreOfAFrameOfThreeDiameters) {
    auto r = Arrangement(1, 1);
    Plan p;
    p.Draw(r.get());
    // L = 64, T = 80, scale min(491, 300) / 3 = 100, X0 = 214, Y0 = 230, frame side 300.
    ASSERT_EQ(p.dc.OfKind(DrawOp::Rectangle).size(), 1u);
    EXPECT_EQ(Describe(*p.dc.OfKind(DrawOp::Rectangle)[0]),
              "rect 64,80-364,380 pen 0/0/000000 brush 0/ffffff");
    ASSERT_EQ(p.dc.OfKind(DrawOp::Ellipse).size(), 1u);
    EXPECT_EQ(Describe(*p.dc.OfKind(DrawOp::Ellipse)[0]),
              "ellipse 164,180-264,280 pen 0/0/000000 brush 0/9ccfff");
    // The two red centre lines overshoot the frame by 7 units at each end: 64 − 7 = 57 and 364 + 7
    // = 371 across, 80 − 7 = 73 and 380 + 7 = 387 down, crossing at X0 = 214, Y0 = 230.
    const auto lines = p.dc.OfKind(DrawOp::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Describe(*lines[0]), "line 57,230-371,230 pen 0/0/ff0000");
    EXPECT_EQ(Describe(*lines[1]), "line 214,73-214,387 pen 0/0/ff0000");
    // The texts come in this order: row numbers, then column numbers, then the two direction
    // labels.
    EXPECT_EQ(p.Texts(), (std::vector<std::string>{"1", "1", "行　直角方向", "列　橋軸方向"}));
    const auto texts = p.dc.OfKind(DrawOp::Text);
    EXPECT_EQ(texts[0]->rect, CRect(50, 223, 57, 237)) << "row number left of the frame";
    EXPECT_EQ(texts[1]->rect, CRect(211, 59, 218, 73)) << "column number above the frame";
    EXPECT_EQ(texts[2]->rect, CRect(172, 45, 256, 59)) << "centred above the plan";
    EXPECT_EQ(texts[3]->rect, CRect(29, 188, 43, 272)) << "vertical, centred beside the plan";
    // An escapement of 900 is in tenths of a degree, so the label runs upward at 90°.
    EXPECT_EQ(texts[3]->font.lfEscapement, 900);
    EXPECT_EQ(p.PileIds(), std::vector<int>{CPileLayoutFigure::PileId(0, 0)});
    // After drawing, the stock black pen is the canvas's current pen again.
    EXPECT_EQ(p.dc.CurrentPen(), &StockBlackPen());
    EXPECT_EQ(p.figure.m_bRebuild, 0);
}

TEST(PileLayout, PileNumbersShrinkWithTheRowCountsRowNumbersDoNot) {
    struct Case {
        int axis, perp, slopeDir;
        int pileFont;
        const char* firstPileNumber; // of the pile in row 1 along the axis, column 2
    };
    const Case cases[] = {
        {3, 3, 0, 14, "1"},
        {10, 5, 0, 9, "1"}, // 100 × 14 / 150
        {20, 5, 0, 7, "1"}, // 100 × 14 / 200
        {10, 5, 1, 9, "2"}, // slope direction 1: the perpendicular row number
    };
    for (const Case& c : cases) {
        auto r = Arrangement(c.axis, c.perp);
        r->m_nLengthMode = 1;
        r->m_nSlopeDir = static_cast<int16_t>(c.slopeDir);
        Plan p;
        p.Draw(r.get());
        const auto texts = p.dc.OfKind(DrawOp::Text);
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[1]->text, c.firstPileNumber) << c.axis;
        EXPECT_EQ(texts[1]->font.lfHeight, -c.pileFont) << c.axis;
        // Counts the texts drawn at height h; LOGFONT heights are negative here, so a 14-unit font
        // appears as −14.
        const auto height = [&](int h) {
            return std::count_if(texts.begin(), texts.end(),
                                 [&](const DrawOp* t) { return t->font.lfHeight == -h; });
        };
        // For 10 × 5 this gives 50 pile numbers at 9 and 10 + 5 + 2 = 17 texts at 14. At the full
        // size every text is 14: for 3 × 3 that is 9 + 3 + 3 + 2 = 23.
        if (c.pileFont != 14) {
            EXPECT_EQ(height(c.pileFont), c.axis * c.perp) << c.axis;
            EXPECT_EQ(height(14), c.axis + c.perp + 2) << "row and column numbers and the labels";
        } else {
            EXPECT_EQ(height(14), c.axis * c.perp + c.axis + c.perp + 2);
        }
        EXPECT_EQ(p.figure.m_nFontSize, 14) << "fonts end at the normal height";
    }
}

TEST(PileLayout, DeletedPileLeavesItsPlaceButNotItsLines) {
    // Deleted piles are given 1-based, so (2, 2) is the centre pile, PileId(1, 1); the other 8 of
    // the 9 piles are still drawn.
    auto r = Arrangement(3, 3, 2.5, 1, {{2, 2}});
    Plan p;
    p.Draw(r.get());
    EXPECT_EQ(p.dc.OfKind(DrawOp::Ellipse).size(), 8u);
    const std::vector<int> ids = p.PileIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), CPileLayoutFigure::PileId(1, 1)), 0);
    // Three rows plus three columns give 6 lines, and all row and column numbers stay even though
    // the centre pile is gone.
    EXPECT_EQ(p.dc.OfKind(DrawOp::Line).size(), 6u);
    EXPECT_EQ(p.Texts(),
              (std::vector<std::string>{"1", "2", "3", "1", "2", "3", "行　直角方向", "列　橋軸方向"}));
}

TEST(PileLayout, StaggeredPlanShowsExactlyThePilesTheEngineLists) {
    struct Case {
        const char* why;
        int axis, perp;
        std::vector<std::pair<int, int>> deleted;
        std::vector<int> expected; // PileId(i, j)
    };
    const Case cases[] = {
        // The first perpendicular row holds fewer piles than the second: the engine still
        // starts row 1 at column 1 and deletes (3, 1).
        {"deletion in the first column",
         4,
         3,
         {{3, 1}},
         {CPileLayoutFigure::PileId(0, 0), CPileLayoutFigure::PileId(0, 2), CPileLayoutFigure::PileId(1, 1),
          CPileLayoutFigure::PileId(2, 2), CPileLayoutFigure::PileId(3, 1)}},
        {"perpendicular rows of 2 and 3 piles",
         4,
         2,
         {},
         {CPileLayoutFigure::PileId(0, 0), CPileLayoutFigure::PileId(1, 1), CPileLayoutFigure::PileId(2, 0),
          CPileLayoutFigure::PileId(3, 1)}},
    };
    for (const Case& c : cases) {
        auto r = Arrangement(c.axis, c.perp, 2.0, 2, c.deleted);
        // Overrides the perpendicular row sizes after Arrangement, so the two rows alternate
        // between 2 and 3 piles.
        r->m_aRowsPerp[0].nPiles = 2;
        r->m_aRowsPerp[1].nPiles = 3;
        Plan p;
        p.Draw(r.get());
        EXPECT_EQ(p.PileIds(), c.expected) << c.why;

        // Cross-checks the plan against the engine's own pile list: the same ids must appear in
        // the same order, with exactly one ellipse for each listed pile.
        const auto engine = std::make_unique<CKuiCalc>(r.get());
        short rows[900], cols[900], n = 0;
        // A return of 0 is the success case; n receives how many entries were filled in rows and
        // cols.
        ASSERT_EQ(engine->ListPilePositions(0, 1, rows, cols, &n), 0);
        std::vector<int> listed;
        for (int k = 0; k < n; ++k)
            listed.push_back(CPileLayoutFigure::PileId(rows[k], cols[k]));
        EXPECT_EQ(p.PileIds(), listed) << c.why;
        EXPECT_EQ(p.dc.OfKind(DrawOp::Ellipse).size(), listed.size()) << c.why;
    }
}

TEST(PileLayout, RetainingWallLabels) {
    auto r = Arrangement(2, 2);
    // Structure 1 switches both direction labels to the wall's wording, and the bridge label must
    // no longer appear.
    r->m_nStructure = 1;
    Plan p;
    p.Draw(r.get());
    ASSERT_NE(p.Text("行　延長方向"), nullptr);
    ASSERT_NE(p.Text("列　断面方向"), nullptr);
    EXPECT_EQ(p.Text("列　断面方向")->font.lfEscapement, 900);
    EXPECT_EQ(p.Text("行　直角方向"), nullptr);
}

TEST(PileLayout, FillColourAndDiameterPerKind) {
    struct Case {
        int kind;
        COLORREF fill;
        int radius; // D = 1 m (column 2 m for kind 7), 100 units per metre for one pile
    };
    const Case cases[] = {
        {1, RGB(255, 207, 156), 50}, {2, RGB(206, 255, 206), 50}, {3, RGB(206, 255, 255), 50},
        {4, RGB(255, 154, 206), 50}, {5, RGB(255, 255, 156), 50}, {6, RGB(206, 154, 255), 50},
        {7, RGB(198, 195, 198), 50}, {0, RGB(192, 192, 192), 50}, {12, RGB(192, 192, 192), 50},
    };
    for (const Case& c : cases) {
        auto r = Arrangement(1, 1);
        r->m_nPileKind = static_cast<int16_t>(c.kind);
        // This is set for every kind, yet the radius stays 50 in each case, so only the pile
        // diameter of 1 m sets the circle's size.
        r->m_dColumnDiameter = 2.0; // the plan of kind 7 is three column diameters wide
        Plan p;
        p.Draw(r.get());
        const auto e = p.dc.OfKind(DrawOp::Ellipse);
        ASSERT_EQ(e.size(), 1u) << c.kind;
        EXPECT_EQ(e[0]->brush.lbColor, c.fill) << c.kind;
        EXPECT_EQ(e[0]->rect.Width(), 2 * c.radius) << c.kind;
    }
}

TEST(PileLayout, RedrawKeepsObjectsUntilRebuildAndPickFindsAPile) {
    auto r = Arrangement(1, 1);
    Plan p;
    p.Draw(r.get());
    ASSERT_EQ(p.figure.m_objects.size(), 1u);
    p.Draw(r.get());
    EXPECT_EQ(p.figure.m_objects.size(), 1u) << "no identifiers while nothing changed";
    // The pick rectangle around (200, 220) falls inside the pile's ellipse 164,180-264,280, so it
    // hits; 2 is the result for a pile hit, and m_pPicked then points at that pile's object.
    EXPECT_EQ(p.figure.Pick(0, r.get(), 0, CPoint(200, 220), CSize(14, 10), 0), 2);
    EXPECT_EQ(p.figure.m_pPicked, p.figure.m_objects[0].get());
    // A miss returns 0 and leaves the previous pick in place.
    EXPECT_EQ(p.figure.Pick(0, r.get(), 0, CPoint(0, 0), CSize(0, 0), 0), 0);
    EXPECT_NE(p.figure.m_pPicked, nullptr) << "a miss changes nothing";
    // Setting the rebuild flag makes the next Draw discard the objects and the pick, then build
    // the single pile object again.
    p.figure.m_bRebuild = 1;
    p.Draw(r.get());
    EXPECT_EQ(p.figure.m_pPicked, nullptr);
    EXPECT_EQ(p.figure.m_objects.size(), 1u);
}

TEST(PileLayout, UnusableRecordsDrawNothingAndNeverOverflow) {
    struct Case {
        const char* why;
        int axis, perp;
        double diameter;
    };
    const Case cases[] = {
        {"row count beyond the tables", 31, 2, 1.0},
        {"negative row count", -1, 2, 1.0},
        {"no rows", 0, 0, 1.0},
    };
    for (const Case& c : cases) {
        // Starts from a valid 2 × 2 record and overwrites only the counts and the diameter, so
        // each case tests one bad value.
        auto r = Arrangement(2, 2);
        r->m_nRowsAxis = static_cast<int16_t>(c.axis);
        r->m_nRowsPerp = static_cast<int16_t>(c.perp);
        r->m_dDiameter = c.diameter;
        Plan p;
        p.Draw(r.get());
        // Any of these counts must stop the figure before it draws anything, frame included.
        EXPECT_TRUE(p.dc.m_ops.empty()) << c.why;
    }
    // Unset values and a zero extent still draw, at bounded coordinates.
    auto r = Arrangement(1, 1);
    r->m_dDiameter = kNotEntered;
    Plan unset;
    unset.Draw(r.get());
    r->m_dDiameter = 0.0;
    Plan zero;
    zero.Draw(r.get());
    for (const Plan* p : {&unset, &zero}) {
        ASSERT_FALSE(p->dc.m_ops.empty());
        for (const DrawOp& op : p->dc.m_ops) {
            EXPECT_LE(std::abs(op.rect.left), 3 * kDeviceLimit);
            EXPECT_LE(std::abs(op.rect.right), 3 * kDeviceLimit);
        }
    }
}

} // namespace
