// The Qt canvas: GDI's box rules and text boxes in pixels, and the report figures written as
// metafiles, played back through the Qt canvas into PNG files in the build folder (for a look)
// with the same pixels as drawing the figure on Qt directly.
#include "gui/qt_dc.hpp"
#include "platform/emf_player.hpp"
#include "platform/emf_writer.hpp"
#include "record/design_record.hpp"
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

extern "C" const char* __lsan_default_options() { return "suppressions=" ZEKO_LSAN_SUPPRESSIONS; }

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
        QRect box;  // the canvas's text box at height 20: 15 bytes, 150 long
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
        EXPECT_TRUE(c.box.adjusted(-1, -1, 1, 1).contains(ink)) << c.escapement << ": ink " << ink.x() << ","
                                                                << ink.y() << " " << ink.width() << "x" << ink.height();
        // The text fills most of its box along the base line.
        const int along = c.escapement == 0 ? ink.width() : ink.height();
        EXPECT_GT(along, 140) << c.escapement;
    }
}

// Draws `figure` on Qt directly and through a metafile file; writes the played one as PNG.
void CompareAndSave(const std::function<void(CDC&)>& draw, const std::string& name) {
    App();
    const std::string emfPath = std::string(ZEKO_SCREENSHOT_DIR) + "/" + name + ".emf";
    CMetaFileDC meta;
    ASSERT_TRUE(meta.Create(emfPath));
    draw(meta);
    ASSERT_TRUE(meta.Close());
    std::ifstream in(emfPath, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
    EXPECT_TRUE(played == direct) << name << ": the metafile draws what the figure drew";
    // The bounds hold the picture; text may shade one pixel beyond its box.
    const QRect ink = Ink(played);
    const QRect bounds(10, 10, b.Width() + 1, b.Height() + 1);
    EXPECT_TRUE(bounds.adjusted(-1, -1, 1, 1).contains(ink)) << name;
    EXPECT_TRUE(ink.contains(bounds.adjusted(1, 1, -1, -1))) << name;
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
    Case cases[] = {{"figure_pile_layout_pier", PierDesign()}, {"figure_pile_layout_staggered", StaggeredDesign()}};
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

} // namespace
} // namespace zeko
