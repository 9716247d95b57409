// The Qt canvas: GDI's box rules and text boxes in pixels, and the report figures written as
// metafiles, played back through the Qt canvas into PNG files in the build folder (for a look)
// with the same pixels as drawing the figure on Qt directly.
#include "gui/qt_dc.hpp"
#include "platform/emf_player.hpp"
#include "platform/emf_writer.hpp"
#include "record/design_record.hpp"
#include "platform/file.hpp"
#include "record/calc_result_store.hpp"
#include "record/design_file.hpp"
#include "report/figures/chiso.hpp"
#include "report/figures/moment.hpp"
#include "report/figures/pile_layout.hpp"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZEKO_LSAN_SUPPRESSIONS;
}

namespace zeko {
namespace {

QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "gui_figure_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    return *app;
}

QImage Canvas(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The box holding every non-white pixel, or an empty rectangle.
QRect Ink(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST(QtCanvas, BoxesStopBeforeTheirRightAndBottomEdges) {
    App();
    QImage image = Canvas(40, 40);
    {
        QPainter painter(&image);
        CQtDC dc(painter);
        CBrush fill(RGB(255, 0, 0));
        dc.SelectObject(&fill);
        dc.Rectangle(10, 10, 20, 20);
        dc.SelectObject(&StockWhiteBrush());
    }
    EXPECT_EQ(Ink(image), QRect(10, 10, 10, 10));
    EXPECT_EQ(image.pixel(15, 15), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(10, 15), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(19, 15), qRgb(0, 0, 0));
}

TEST(QtCanvas, TextStaysInItsMeasuredBoxEitherWay) {
    App();
    ASSERT_TRUE(QFontDatabase::families().contains("IPAGothic")) << "fonts-ipafont-gothic is needed";
    struct Case {
        int escapement;
        const char* text;
        QPoint at;
        QRect box; // the canvas's text box at height 20: 15 bytes, 150 long
    };
    const Case cases[] = {
        {0, "列　橋軸方向 12", QPoint(40, 120), QRect(40, 120, 150, 20)},
        {900, "列　橋軸方向 12", QPoint(40, 180), QRect(40, 180 - 150, 20, 150)},
    };
    for (const Case& c : cases) {
        QImage image = Canvas(240, 200);
        {
            QPainter painter(&image);
            CQtDC dc(painter);
            LOGFONT log;
            log.lfHeight = -20;
            log.lfEscapement = log.lfOrientation = c.escapement;
            log.lfFaceName = "ＭＳ Ｐゴシック";
            CFont font(log);
            dc.SelectObject(&font);
            dc.SetBkMode(TRANSPARENT);
            dc.TextOut(c.at.x(), c.at.y(), c.text);
            dc.SelectObject(&StockSystemFont());
        }
        const QRect ink = Ink(image);
        ASSERT_FALSE(ink.isEmpty()) << c.escapement;
        EXPECT_TRUE(c.box.adjusted(-1, -1, 1, 1).contains(ink))
            << c.escapement << ": ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x"
            << ink.height();
        // The text fills most of its box along the base line.
        const int along = c.escapement == 0 ? ink.width() : ink.height();
        EXPECT_GT(along, 140) << c.escapement;
    }
}

// Draws `figure` on Qt directly and through a metafile file; writes the played one as PNG. A
// figure that draws differently into metafiles (the boring log's sand dots) is not compared. A
// figure with texts on its right or bottom edge leaves `edgeSlack` pixels there uninked: a text's
// box reaches beyond its glyphs.
void CompareAndSave(const std::function<void(CDC&)>& draw, const std::string& name, bool sameOnScreen = true,
                    int edgeSlack = 1) {
    App();
    const std::string emfPath = std::string(ZEKO_SCREENSHOT_DIR) + "/" + name + ".emf";
    CMetaFileDC meta;
    ASSERT_TRUE(meta.Create(emfPath));
    draw(meta);
    ASSERT_TRUE(meta.Close());
    std::ifstream in(emfPath, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    const EmfPlayResult header = ReadEmfHeader(bytes.data(), bytes.size());
    ASSERT_TRUE(header.ok) << header.error;

    // The picture at its bounds with a margin of 10, as the output tool places it.
    const CRect& b = header.bounds;
    QImage played = Canvas(b.Width() + 21, b.Height() + 21);
    QImage direct = played;
    {
        QPainter painter(&played);
        painter.translate(10 - b.left, 10 - b.top);
        CQtDC dc(painter);
        const EmfPlayResult r = PlayEmf(bytes.data(), bytes.size(), dc);
        ASSERT_TRUE(r.ok) << r.error;
    }
    {
        QPainter painter(&direct);
        painter.translate(10 - b.left, 10 - b.top);
        CQtDC dc(painter);
        draw(dc);
    }
    ASSERT_TRUE(played.save(QString::fromStdString(std::string(ZEKO_SCREENSHOT_DIR) + "/" + name + ".png")));
    if (sameOnScreen) {
        EXPECT_TRUE(played == direct) << name << ": the metafile draws what the figure drew";
    }
    // The bounds hold the picture; text may shade one pixel beyond its box.
    const QRect ink = Ink(played);
    const QRect bounds(10, 10, b.Width() + 1, b.Height() + 1);
    EXPECT_TRUE(bounds.adjusted(-1, -1, 1, 1).contains(ink)) << name;
    EXPECT_TRUE(ink.contains(bounds.adjusted(1, 1, -edgeSlack, -edgeSlack))) << name;
}

// A pier on 4 × 5 cast-in-place piles of 1.2 m at 3.0 m, one pile left out.
std::unique_ptr<CDesignRecord> PierDesign() {
    auto r = CDesignRecord::Create();
    r->m_nPileKind = 4;
    r->m_dDiameter = 1.2;
    r->m_nRowsAxis = 4;
    r->m_nRowsPerp = 5;
    r->m_nPattern = 1;
    for (int i = 0; i < 4; ++i)
        r->m_aRowsAxis[i] = PileRow{{(1.5 - i) * 3.0}, {5}, 0};
    for (int j = 0; j < 5; ++j)
        r->m_aRowsPerp[j] = PileRow{{(2.0 - j) * 3.0}, {4}, 0};
    r->m_nDeleted = 1;
    r->m_aDeleted[0] = DeletedPile{4, 3};
    return r;
}

// An abutment on a staggered 6 × 7 pattern of steel pipe piles of 0.8 m, two piles deleted
// (one in the first column), a different-length design whose pile numbers follow the rows.
std::unique_ptr<CDesignRecord> StaggeredDesign() {
    auto r = CDesignRecord::Create();
    r->m_nPileKind = 1;
    r->m_dDiameter = 0.8;
    r->m_nRowsAxis = 6;
    r->m_nRowsPerp = 7;
    r->m_nPattern = 2;
    r->m_nLengthMode = 1;
    for (int i = 0; i < 6; ++i)
        r->m_aRowsAxis[i] = PileRow{{(2.5 - i) * 1.6}, {static_cast<int16_t>(i % 2 == 0 ? 4 : 3)}, 0};
    for (int j = 0; j < 7; ++j)
        r->m_aRowsPerp[j] = PileRow{{(3.0 - j) * 1.6}, {3}, 0};
    r->m_nDeleted = 2;
    r->m_aDeleted[0] = DeletedPile{3, 1};
    r->m_aDeleted[1] = DeletedPile{2, 4};
    return r;
}

TEST(FigurePictures, PileLayoutThroughTheMetafile) {
    struct Case {
        const char* name;
        std::unique_ptr<CDesignRecord> record;
    };
    Case cases[] = {{"figure_pile_layout_pier", PierDesign()},
                    {"figure_pile_layout_staggered", StaggeredDesign()}};
    for (Case& c : cases) {
        CompareAndSave(
            [&](CDC& dc) {
                CPileLayoutFigure figure;
                CRect rect(0, 0, 640, 400);
                CSize size(640, 400);
                figure.Draw(&dc, &rect, &size, c.record.get(), 100, 0);
            },
            c.name);
    }
}

TEST(FigurePictures, MomentDistributionThroughTheMetafile) {
    // A fixed-head pile of 12.5 m: the head moment and the moment with the head free to turn
    // die away with depth (βz), as a section report hands them over.
    auto table = std::make_unique<MomentTable>();
    table->dMaxMoment = -430;
    table->nPoints = 126;
    const double beta = 0.35;
    for (int p = 0; p < table->nPoints; ++p) {
        const double z = p * 0.1;
        const double e = std::exp(-beta * z);
        table->adDepth[0][p] = table->adDepth[1][p] = z;
        table->adMoment[0][p] = -430 * e * (std::cos(beta * z) - std::sin(beta * z));
        table->adMoment[1][p] = 310 * e * std::sin(beta * z) * 1.8;
    }
    CompareAndSave(
        [&](CDC& dc) {
            CMomentFigure figure;
            CRect rect(0, 0, 400, 540);
            CSize size(400, 540);
            figure.Draw(&dc, &rect, &size, 1, 12.5, table.get(), 100);
        },
        "figure_moment");
}

// A sample design as the build wrote it into the program's folder.
std::unique_ptr<CDesignRecord> Sample(const std::string& name) {
    std::ifstream in(std::string(ZEKO_SAMPLE_DIR) + "/" + name, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto r = CDesignRecord::Create();
    CalcResultStoreOwner results;
    MemoryFile file(std::move(bytes));
    std::string message;
    EXPECT_EQ(ReadDesignFile(file, *r, results, 0, &message), 0) << name << ": " << message;
    return r;
}

struct SoilLayer {
    double thickness;
    int soil;
};

// The bearing-capacity input of a boring: strata by soil code, an N value every metre (N rising
// with depth within each layer, the corrected value a little below it), footing depth and pile.
void AddBoring(CDesignRecord* r, const std::vector<SoilLayer>& strata, const std::vector<double>& nOfLayer,
               double footingDepth, double projection) {
    r->m_nStrataCount = static_cast<int16_t>(strata.size());
    double bottom = 0.0;
    for (std::size_t i = 0; i < strata.size(); ++i) {
        r->m_aStrata[i].dThickness = strata[i].thickness;
        r->m_aStrata[i].nSoil = static_cast<int16_t>(strata[i].soil);
        bottom += strata[i].thickness;
    }
    int rows = 0;
    for (int depth = 1; depth <= bottom && rows < 80; ++depth, ++rows) {
        double top = 0.0;
        std::size_t layer = 0;
        while (layer + 1 < strata.size() && depth > top + strata[layer].thickness) {
            top += strata[layer].thickness;
            ++layer;
        }
        const double n = nOfLayer[layer] * (0.8 + 0.4 * (depth - top) / strata[layer].thickness);
        r->m_aNValues[rows] = NValueRow{static_cast<double>(depth), n, n * 0.85};
    }
    r->m_nNValueCount = static_cast<int16_t>(rows);
    r->m_dFootingDepth = footingDepth;
    r->m_dProjection = projection;
}

// A different-length abutment on three groups of steel pipes φ800 (14, 17 and 20 m) with the
// bearing strata's boundary lines entered as the site's cross-section shows them.
std::unique_ptr<CDesignRecord> DifferentLengthDesign() {
    auto r = CDesignRecord::Create();
    r->m_nPileKind = 1;
    r->m_dDiameter = 0.8;
    r->m_nLengthMode = 1;
    r->m_nSlopeDir = 0;
    r->m_dFigHf = 2.0;
    r->m_dFigB = 4.0;
    r->m_dFigE = 0.3;
    r->m_dFigBp = 2.0;
    AddBoring(r.get(), {{2, 5}, {3, 8}, {2, 10}, {4, 14}, {3, 17}, {4, 19}, {3, 20}, {4, 21}},
              {3, 5, 4, 15, 20, 12, 8, 45}, 2.5, 0.5);
    r->m_nGroupRowsAxis = 3;
    const double lengths[] = {14, 17, 20};
    for (int g = 0; g < 3; ++g) {
        r->m_aGroupGeomAxis[g] = GroupGeom{2.5 - 2.5 * g, 0.0};
        r->m_adGroupPileLength[g] = lengths[g];
    }
    // Boundaries dip from the front toe to the heel; y upward from the footing base.
    double y = r->m_dFootingDepth;
    for (int i = 0; i < r->m_nStrataCount; ++i) {
        y -= r->m_aStrata[i].dThickness;
        const double xs[] = {-100, -2.5, 0, 2.5, 100};
        const double dip[] = {0.6, 0.3, 0.0, -0.4, -0.7};
        for (int j = 0; j < 5; ++j) {
            r->m_aBoundaryLines[i].x[j] = xs[j];
            r->m_aBoundaryLines[i].y[j] = y + dip[j];
        }
        r->m_aBoundaryLines[i].x[5] = kNotEntered;
        r->m_aBoundaryLines[i].y[5] = kNotEntered;
    }
    return r;
}

// The same abutment in the stability input: the boundaries follow each group's own layers.
std::unique_ptr<CDesignRecord> DifferentLengthStability() {
    auto r = DifferentLengthDesign();
    r->m_nStrataCount = 0;
    r->m_nRowsAxis = 3;
    r->m_nLayers = 4;
    const double layers[3][4] = {{3, 4, 5, 6}, {3.5, 4.5, 5, 6}, {4, 5, 5.5, 6}};
    for (int g = 0; g < 3; ++g) {
        r->m_aRowsAxis[g].dDistance = 2.5 - 2.5 * g;
        r->m_adGroupLength[g] = r->m_adGroupPileLength[g];
        for (int j = 0; j < 4; ++j)
            r->m_aPileLayers[g].dThickness[j] = layers[g][j];
    }
    return r;
}

void SaveBoringLog(CDesignRecord* r, const std::string& name) {
    CompareAndSave(
        [&](CDC& dc) {
            CChisoFigure figure;
            CRect rect(0, 0, 400, 640);
            CSize size(400, 640);
            figure.DrawBoringLog(&dc, &rect, &size, r, 100, 0);
        },
        name, false, 4);
}

void SaveEmbedment(CDesignRecord* r, const std::string& name) {
    CompareAndSave(
        [&](CDC& dc) {
            CChisoFigure figure;
            CRect rect(0, 0, 400, 640);
            CSize size(400, 640);
            figure.DrawStrata(&dc, &rect, &size, r, 100, 0);
        },
        name, true, 4);
}

TEST(FigurePictures, SoilFiguresOfThePierSample) {
    auto pier = Sample("橋脚_場所打ち杭.KUI6");
    SaveEmbedment(pier.get(), "figure_embedment_pier");
    AddBoring(pier.get(), {{3, 7}, {5, 3}, {4, 18}, {6, 15}, {2, 2}, {4, 13}}, {4, 12, 8, 30, 50, 60}, 2.0,
              0.0);
    pier->m_adGroupPileLength[0] = 20.0;
    SaveBoringLog(pier.get(), "figure_boring_pier");
}

TEST(FigurePictures, SoilFiguresOfTheRakedAbutmentSample) {
    auto abutment = Sample("橋台_鋼管杭_斜杭.KUI6");
    SaveEmbedment(abutment.get(), "figure_embedment_raked");
    AddBoring(abutment.get(), {{2, 11}, {2, 9}, {6, 6}, {5, 4}, {6, 16}, {3, 1}, {3, 12}},
              {2, 1, 3, 10, 25, 50, 80}, 1.5, 0.0);
    abutment->m_nRakedLengthMethod = 1;
    abutment->m_aGroupGeomAxis[0] = GroupGeom{0.0, 10.0};
    abutment->m_adGroupPileLength[0] = 24.0;
    SaveBoringLog(abutment.get(), "figure_boring_raked");
}

TEST(FigurePictures, SoilFiguresOfADifferentLengthDesign) {
    auto design = DifferentLengthDesign();
    SaveBoringLog(design.get(), "figure_boring_different");
    SaveEmbedment(design.get(), "figure_embedment_different");
    auto stability = DifferentLengthStability();
    SaveEmbedment(stability.get(), "figure_embedment_different_layers");
}

} // namespace
} // namespace zeko
