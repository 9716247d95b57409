// The subgrade-reaction figure on the recording canvas: its scale, the pile without projection,
// without β and with layers below its tip, the dimension chain's short segments, crowded and
// clamped labels, and designs without layers or with a huge modulus.
#include "calc/stability/plot_helpers.hpp"
#include "calc/stability/subgrade_section.hpp"

#include "engine/tests/design_fixture.hpp"
#include "platform/dc.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zeko;
using namespace zeko::test;

namespace {

struct Figure {
    Design d;
    CRecordingDC dc;
    const CRect frame{0, 0, 640, 400};

    void Draw(double L, double h, const std::vector<double>& thicknesses, double betaPer100 = 0.0025) {
        d->m_dLength = L;
        d->m_dProjection = h;
        d->m_dDiameter = 1.0;
        d->m_nLayers = static_cast<int16_t>(thicknesses.size());
        for (std::size_t i = 0; i < thicknesses.size(); ++i) {
            d->m_aLayers[i].dThickness = thicknesses[i];
            d->m_aLayers[i].dE0 = 10000.0;
        }
        DrawModulusFigure(&dc, &frame, d.get(), betaPer100);
    }
    bool HasLine(int x1, int y1, int x2, int y2) const {
        for (const DrawOp* op : dc.OfKind(DrawOp::Line))
            if (op->rect == CRect(x1, y1, x2, y2))
                return true;
        return false;
    }
    // Vertical texts (chain labels) whose line stands at x.
    std::vector<const DrawOp*> Labels(int x) const {
        std::vector<const DrawOp*> out;
        for (const DrawOp* op : dc.OfKind(DrawOp::Text))
            if (op->font.lfEscapement == 900 && op->rect.left == x)
                out.push_back(op);
        return out;
    }
};

TEST(SubgradeFigure, ScaleIsTheLargerOfRoomForLabelsAndRoomForThePile) {
    struct Case {
        double L;
        int tip, radius;
    };
    // "E0 =10000.00" is 96 units wide: a = 300 / 212 = 1; 20 m gives b = 16.5, 500 m b = 0.66.
    const Case cases[] = {{20.0, 25 + 330, 8}, {500.0, 25 + 500, 1}};
    for (const Case& c : cases) {
        Figure f;
        f.Draw(c.L, 0.0, {c.L});
        const auto boxes = f.dc.OfKind(DrawOp::Rectangle);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0]->rect, CRect(320 - c.radius, 25, 320 + c.radius, c.tip)) << c.L;
    }
}

TEST(SubgradeFigure, ProjectionBetaAndLayersBelowTheTip) {
    {
        // No projection: the whole-length chain starts at x 475, the layer chain at the first layer.
        Figure f;
        f.Draw(20.0, 0.0, {10.0, 30.0, 5.0});
        EXPECT_TRUE(f.HasLine(480, 25, 635, 25));
        const auto labels = f.Labels(590 - 17);
        ASSERT_EQ(labels.size(), 3u);
        EXPECT_EQ(labels[0]->text, "10.000");
        // The second layer ends at the tip; the third is a segment of length 0 there, its label
        // below the tip.
        EXPECT_EQ(labels[2]->text, "5.000");
        EXPECT_EQ(labels[2]->rect.top, 355 + 3);
        int boundaries = 0, moduli = 0;
        for (const DrawOp* op : f.dc.OfKind(DrawOp::Line))
            boundaries += op->rect.left == 320 + 8 + 5 && op->rect.right == 470;
        for (const DrawOp* op : f.dc.OfKind(DrawOp::Text))
            moduli += op->text.rfind("E0 =", 0) == 0;
        EXPECT_EQ(boundaries, 2);
        EXPECT_EQ(moduli, 2);
        // 1/β = 4 m below the ground: the line left of the pile and its chain at x 50.
        EXPECT_TRUE(f.HasLine(320 - 8 - 5, 25 + 66, 170, 25 + 66));
        EXPECT_EQ(f.Labels(50 - 17).size(), 1u);
        EXPECT_EQ(f.Labels(50 - 17)[0]->text, "4.000(1/β)");
    }
    {
        // A projection adds its point to the layer chain; β 0 leaves out the 1/β line and chain.
        Figure f;
        f.Draw(18.0, 2.0, {10.0, 8.0}, 0.0);
        const auto labels = f.Labels(590 - 17);
        ASSERT_EQ(labels.size(), 3u);
        EXPECT_EQ(labels[0]->text, "2.000");
        EXPECT_TRUE(f.Labels(50 - 17).empty());
        for (const DrawOp* op : f.dc.OfKind(DrawOp::Line))
            EXPECT_NE(op->rect.right, 170) << "no 1/β line";
    }
}

struct Chain {
    CRecordingDC dc;
    CFont horizontal, vertical;
    Chain() {
        PlotSetDC(&dc);
        PlotCreateFont(0, &horizontal, 16);
        PlotCreateFont(1, &vertical, 16);
        dc.SelectObject(&horizontal);
    }
    ~Chain() { PlotSetDC(nullptr); }
    void Draw(std::vector<int> y, const char* side) {
        std::vector<int> x(y.size(), 475);
        std::vector<std::string> labels(y.size(), "1.000"); // 40 units long
        DrawDimensionChain(&dc, static_cast<int>(y.size()) - 1, x.data(), y.data(), 590, side, labels.data());
    }
    bool HasLine(int x1, int y1, int x2, int y2) const {
        for (const DrawOp* op : dc.OfKind(DrawOp::Line))
            if (op->rect == CRect(x1, y1, x2, y2))
                return true;
        return false;
    }
    std::vector<CRect> Texts() const {
        std::vector<CRect> out;
        for (const DrawOp* op : dc.OfKind(DrawOp::Text))
            out.push_back(op->rect);
        return out;
    }
};

TEST(DimensionChain, AShortSegmentGetsLeadsAndItsLabelMovesBeyondTheEnd) {
    Chain c;
    c.Draw({100, 105}, "LL");
    EXPECT_FALSE(c.HasLine(590, 100, 590, 105));
    EXPECT_TRUE(c.HasLine(590, 90, 590, 100));
    EXPECT_TRUE(c.HasLine(589, 100, 589, 97));
    EXPECT_TRUE(c.HasLine(590, 115, 590, 105));
    EXPECT_TRUE(c.HasLine(589, 105, 589, 108));
    // One segment: the rule of the last segment wins, the label stands below the end.
    ASSERT_EQ(c.Texts().size(), 1u);
    EXPECT_EQ(c.Texts()[0], CRect(573, 108, 589, 148));
    for (const DrawOp* op : c.dc.OfKind(DrawOp::Line))
        EXPECT_EQ(op->pen, (LOGPEN{PS_SOLID, 1, RGB(0, 0, 255)}));
    EXPECT_EQ(c.dc.OfKind(DrawOp::Text)[0]->textColour, RGB(0, 0, 128));
}

TEST(DimensionChain, CrowdedLabelsStepAsideAndLabelsStayOnThePage) {
    struct Case {
        std::vector<int> y;
        const char* side;
        std::vector<int> x;      // left of each label
        std::vector<int> bottom; // where each label ends
    };
    const Case cases[] = {
        // Three short segments in a row stand in three columns; the long one after is back.
        {{100, 103, 106, 109, 200}, "LL", {573, 553, 533, 573}, {97, 124, 127, 174}},
        {{100, 103, 106, 109, 200}, "RR", {610, 630, 650, 610}, {97, 124, 127, 174}},
        // Pushed down from the top edge, pulled up from the bottom one.
        {{5, 15}, "LL", {573}, {40}},
        {{620, 630}, "LL", {573}, {639}},
        // A last segment shorter than its label (a thin bottom layer): the label stands below
        // the end instead of over the end's extension line; a longer one, or the label of a
        // single dimension, stays centred.
        {{100, 200, 232}, "LL", {573, 573}, {170, 275}},
        {{100, 200, 240}, "LL", {573, 573}, {170, 240}},
        {{200, 232}, "LL", {573}, {236}},
    };
    for (const Case& k : cases) {
        Chain c;
        c.Draw(k.y, k.side);
        const auto texts = c.Texts();
        ASSERT_EQ(texts.size(), k.x.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].left, k.x[i]) << k.side << " " << i;
            EXPECT_EQ(texts[i].bottom, k.bottom[i]) << k.side << " " << i;
        }
    }
}

TEST(SubgradeFigure, NoLayersNoLengthAndAHugeModulusDrawWithoutFault) {
    {
        Figure f;
        f.Draw(20.0, 0.0, {});
        EXPECT_EQ(f.dc.OfKind(DrawOp::Rectangle).size(), 1u);
    }
    {
        Figure f;
        f.d->m_aLayers[0].dE0 = 1e300;
        f.d->m_nLayers = 1;
        f.d->m_aLayers[0].dThickness = 20.0;
        f.d->m_dLength = 20.0;
        f.d->m_dProjection = 0.0;
        DrawModulusFigure(&f.dc, &f.frame, f.d.get(), 0.0025);
        // Too wide for the labels' room (a = 0): the pile's room decides.
        EXPECT_EQ(f.dc.OfKind(DrawOp::Rectangle)[0]->rect.bottom, 25 + 330);
    }
    {
        // No length: the frame marks alone.
        Figure f;
        f.Draw(0.0, 0.0, {5.0});
        EXPECT_EQ(f.dc.m_ops.size(), 2u);
        EXPECT_EQ(f.dc.m_ops[1].rect.left, 640);
    }
}

} // namespace
