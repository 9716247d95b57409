// The metafile road of the reports: the image line in each writer's form, the notice and the
// missing line when the file cannot be made, the previous picture intact for a reader holding
// it, and each figure's file read without error by libemf2svg, a reader that is not our own.
#include "report/figures/metafile.hpp"
#include "record/work_folder.hpp"

#include "platform/emf_player.hpp"
#include "platform/emf_writer.hpp"
#include "platform/headless.hpp"
#include "platform/text.hpp"
#include "report/figures/chiso.hpp"
#include "report/figures/moment.hpp"
#include "report/figures/pile_layout.hpp"
#include "report/figures/tests/figure_fixtures.hpp"

#include <emf2svg.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

// Under LeakSanitizer: what libemf2svg itself never frees.
extern "C" const char* __lsan_default_options() {
    // The suppression file path comes from a build macro that must expand to a string literal,
    // because it is joined to the option text at compile time.
    return "suppressions=" ZEKO_LSAN_SUPPRESSIONS;
}

using namespace zeko;
using namespace zeko::test;
namespace fs = std::filesystem;

namespace {

// The three forms differ only in spacing: kNone has no spaces, kAfterEach puts a space after each
// comma, and kBeforeSize puts one only before SIZE. Non-ASCII paths are passed through unchanged,
// and each double quote in a path becomes '?'.
TEST(FigureMetafile, ImageLinesInEachWritersForm) {
    struct Case {
        const char* path;
        ImgForm form;
        const char* line;
    };
    const Case cases[] = {
        {"/w/KUIHAICHI.EMF", {40, ImgForm::kNone}, "<IMG SRC=\"/w/KUIHAICHI.EMF\",ALIGN=CENTER,SIZE=40%>\n"},
        {"/w/ANTEI_KUINEIRE.EMF",
         {30, ImgForm::kAfterEach},
         "<IMG SRC=\"/w/ANTEI_KUINEIRE.EMF\", ALIGN=CENTER, SIZE=30%>\n"},
        {"/w/KUILAY1-2-0.EMF",
         {60, ImgForm::kBeforeSize},
         "<IMG SRC=\"/w/KUILAY1-2-0.EMF\",ALIGN=CENTER, SIZE=60%>\n"},
        {"/w/作業/DANMS12.EMF",
         {30, ImgForm::kNone},
         "<IMG SRC=\"/w/作業/DANMS12.EMF\",ALIGN=CENTER,SIZE=30%>\n"},
        {"/w/a\"b\".EMF", {40, ImgForm::kNone}, "<IMG SRC=\"/w/a?b?.EMF\",ALIGN=CENTER,SIZE=40%>\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImgLine(c.path, c.form), c.line) << c.path;
}

class FigureFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process ID in the folder name keeps concurrent test processes from sharing or
        // deleting each other's files.
        m_dir = fs::temp_directory_path() / ("zeko-figures-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        // A 3 × 4 grid at 2.0 m with pile (2, 2) deleted.
        m_record = Arrangement(3, 4, 2.0, 1, {{2, 2}});
        // The folder keeps its trailing slash because the file name is appended directly to it, as
        // the failure messages below show.
        SetWorkFolder(*m_record, (m_dir.string() + "/"));
        SetServices(&m_services);
    }
    void TearDown() override {
        // The services are uninstalled before the fixture member they point at is destroyed.
        SetServices(nullptr);
        fs::remove_all(m_dir);
    }
    // Draws the pile layout at zoom 100 into a 640 × 400 area through the callback; the result is
    // the image line, or nothing when the file could not be made.
    std::optional<std::string> DrawLayout(const std::string& name) {
        return DrawFigureMetafile(*m_record, name, ImgForm{40, ImgForm::kNone}, [&](CDC& dc) {
            CPileLayoutFigure figure;
            CRect rect(0, 0, 640, 400);
            CSize size(640, 400);
            figure.Draw(&dc, &rect, &size, m_record.get(), 100, 0);
        });
    }
    // Reads the whole file as bytes; a file that cannot be opened gives an empty vector.
    static std::vector<std::uint8_t> Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    }

    fs::path m_dir;
    std::unique_ptr<CDesignRecord> m_record;
    HeadlessServices m_services;
};

TEST_F(FigureFiles, WritesTheFigureAndReturnsItsLine) {
    const auto line = DrawLayout("KUIHAICHI.EMF");
    const std::string path = (m_dir / "KUIHAICHI.EMF").string();
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(*line, "<IMG SRC=\"" + path + "\",ALIGN=CENTER,SIZE=40%>\n");
    EXPECT_TRUE(m_services.Messages().empty());
    const std::vector<std::uint8_t> bytes = Read(path);
    CRecordingDC dc;
    const EmfPlayResult played = PlayEmf(bytes.data(), bytes.size(), dc);
    ASSERT_TRUE(played.ok) << played.error;
    // 3 × 4 = 12 pile positions minus the one deleted pile gives 11 circles.
    EXPECT_EQ(dc.OfKind(DrawOp::Ellipse).size(), 11u);
    EXPECT_GT(played.bounds.Width(), 300) << "the picture is its drawn bounds";
    EXPECT_LT(played.bounds.right, 640);
}

// A figure that cannot be made: no picture line, and a message that names the real cause.
TEST_F(FigureFiles, FailedCreationShowsItsCauseAndGivesNoLine) {
    // Four ways creation can fail: a folder that does not exist, a folder without write
    // permission, a folder already sitting at the file's name, and an existing read-only file.
    fs::create_directories(m_dir / "locked");
    fs::permissions(m_dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    fs::create_directories(m_dir / "taken" / "KUIHAICHI.EMF");
    std::ofstream(m_dir / "plan.emf") << "old";
    fs::permissions(m_dir / "plan.emf", fs::perms::owner_read);
    const struct {
        std::string folder;
        const char* file;
        std::string cause;
    } rows[] = {
        {m_dir.string() + "/missing/", "KUIHAICHI.EMF",
         "フォルダ " + m_dir.string() + "/missing がありません"},
        {m_dir.string() + "/locked/", "KUIHAICHI.EMF", "アクセス権がありません"},
        {m_dir.string() + "/taken/", "KUIHAICHI.EMF", "フォルダです"},
        {m_dir.string() + "/", "plan.emf", "読み取り専用のファイルです"},
    };
    for (const auto& r : rows) {
        // Permission bits do not stop the superuser, so that row would not fail when run as root.
        if (r.folder.ends_with("/locked/") && ::geteuid() == 0)
            continue; // the administrator writes into any folder
        SCOPED_TRACE(r.cause);
        // Clearing earlier records lets each row check that it produced exactly one message.
        m_services.ClearRecords();
        SetWorkFolder(*m_record, r.folder);
        bool drawn = false;
        const auto line = DrawFigureMetafile(*m_record, r.file, ImgForm{}, [&](CDC&) { drawn = true; });
        EXPECT_FALSE(line.has_value());
        ASSERT_EQ(m_services.Messages().size(), 1u);
        // The message is the full path, the fixed "cannot create" text, a line break, and then the
        // specific cause, shown in a box of type MB_OK.
        EXPECT_EQ(m_services.Messages()[0].text, r.folder + r.file + " を作成できません。\n" + r.cause);
        EXPECT_EQ(m_services.Messages()[0].flags & MB_TYPEMASK, static_cast<UINT>(MB_OK));
    }
    std::ifstream kept(m_dir / "plan.emf");
    // The failed attempt must leave the read-only file's earlier contents untouched.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old");
    // Write permission is restored so that TearDown's remove_all can delete the folder's contents.
    fs::permissions(m_dir / "locked", fs::perms::owner_all);
}

TEST_F(FigureFiles, AReaderHoldingThePreviousFigureReadsItWhole) {
    ASSERT_TRUE(DrawLayout("KUIHAICHI.EMF").has_value());
    const fs::path path = m_dir / "KUIHAICHI.EMF";
    const std::vector<std::uint8_t> before = Read(path);
    // The stream is opened before the redraw but not read yet, so it holds the old file rather
    // than a copy of its bytes.
    std::ifstream reader(path, std::ios::binary); // the output tool has the picture open
    m_record->m_nDeleted = 0;
    m_record->m_nRowsAxis = 6;
    for (int i = 0; i < 6; ++i)
        m_record->m_aRowsAxis[i].dDistance = (i - 2.5) * 2.0;
    ASSERT_TRUE(DrawLayout("KUIHAICHI.EMF").has_value());
    const std::vector<std::uint8_t> held((std::istreambuf_iterator<char>(reader)),
                                         std::istreambuf_iterator<char>());
    // The held stream still reads the complete old picture while the path now holds the new one,
    // so the old file's bytes are never overwritten in place.
    EXPECT_EQ(held, before);
    EXPECT_NE(Read(path), before);
}

// libemf2svg: the SVG text of a metafile, or nothing when the reader refuses it.
std::optional<std::string> ToSvg(std::vector<std::uint8_t> bytes) {
    // With the "svg" namespace the output elements carry an "svg:" prefix, which the searches
    // below rely on.
    generatorOptions options{};
    options.nameSpace = const_cast<char*>("svg");
    options.svgDelimiter = true;
    options.imgWidth = 0;
    options.imgHeight = 0;
    char* out = nullptr;
    std::size_t outLength = 0;
    // In this call a nonzero return means success, and only then is the output kept.
    const int ok = emf2svg(reinterpret_cast<char*>(bytes.data()), bytes.size(), &out, &outLength, &options);
    std::optional<std::string> svg;
    if (ok != 0 && out != nullptr)
        svg = std::string(out, outLength);
    // free on a null pointer does nothing, so this runs whether or not the conversion produced
    // output.
    std::free(out);
    return svg;
}

TEST(FigureMetafileReaders, EachFigureConvertsWithAnIndependentReader) {
    struct Case {
        const char* why;
        std::unique_ptr<CDesignRecord> record;
    };
    auto staggered = Arrangement(5, 4, 2.0, 2, {{1, 1}, {4, 2}});
    staggered->m_nLengthMode = 1;
    Case cases[] = {{"grid with a deletion", Arrangement(3, 4, 2.5, 1, {{2, 2}})},
                    {"staggered with deletions, pile numbers", std::move(staggered)}};
    for (Case& c : cases) {
        CMetaFileDC dc;
        CPileLayoutFigure figure;
        CRect rect(0, 0, 640, 400);
        CSize size(640, 400);
        figure.Draw(&dc, &rect, &size, c.record.get(), 100, 0);
        const auto svg = ToSvg(dc.Finish());
        ASSERT_TRUE(svg.has_value()) << c.why;
        // Pile circles must come through as ellipse elements, and the Japanese axis label as text.
        EXPECT_NE(svg->find("<svg:ellipse"), std::string::npos) << c.why;
        EXPECT_NE(svg->find("直角方向"), std::string::npos) << c.why;
    }
    CMetaFileDC dc;
    CMomentFigure figure;
    auto table = std::make_unique<MomentTable>();
    // Two decaying curves over 50 points at 0.25 m depth steps, 0 to 12.25 m; the first curve
    // starts at −430, which matches the stated maximum.
    table->dMaxMoment = -430;
    table->nPoints = 50;
    for (int p = 0; p < 50; ++p) {
        table->adDepth[0][p] = table->adDepth[1][p] = p * 0.25;
        table->adMoment[0][p] = -430 * std::exp(-p * 0.1) * std::cos(p * 0.2);
        table->adMoment[1][p] = 300 * std::exp(-p * 0.1) * std::sin(p * 0.2);
    }
    CRect rect(0, 0, 400, 540);
    CSize size(400, 540);
    figure.Draw(&dc, &rect, &size, 1, 12.5, table.get(), 100);
    const auto svg = ToSvg(dc.Finish());
    ASSERT_TRUE(svg.has_value());
    // The moment scale's labels must come out as SVG text content, not as drawn outlines.
    EXPECT_NE(svg->find("CDATA[400]"), std::string::npos) << "the scale's labels are text";

    // The soil figures: a hatched boring log and the embedment figure of raked piles.
    auto soil = CDesignRecord::Create();
    // Three strata, each 4.0 m thick, for 12 m in total, with two N-value rows placed within that
    // depth.
    soil->m_nStrataCount = 3;
    const int codes[] = {15, 13, 21};
    for (int i = 0; i < 3; ++i) {
        soil->m_aStrata[i].dThickness = 4.0;
        soil->m_aStrata[i].nSoil = static_cast<int16_t>(codes[i]);
    }
    soil->m_nNValueCount = 2;
    soil->m_aNValues[0] = NValueRow{1, 5, 4};
    soil->m_aNValues[1] = NValueRow{12, 40, 35};
    soil->m_dFigHf = 1.5;
    soil->m_dFigB = 3.0;
    soil->m_dFigE = 0.0;
    soil->m_dFigBp = 1.0;
    soil->m_nRakedPiles = 1;
    soil->m_nGroupRowsAxis = 2;
    soil->m_aGroupGeomAxis[0] = GroupGeom{1.5, 10.0};
    soil->m_aGroupGeomAxis[1] = GroupGeom{-1.5, 0.0};
    soil->m_adGroupPileLength[0] = 10.0;
    // The same record is drawn twice, first as a boring log and then as the strata figure, and
    // each result goes through the reader separately.
    for (int drawing = 0; drawing < 2; ++drawing) {
        CMetaFileDC soilDc;
        CChisoFigure chiso;
        CRect soilRect(0, 0, 400, 640);
        CSize soilSize(400, 640);
        if (drawing == 0)
            chiso.DrawBoringLog(&soilDc, &soilRect, &soilSize, soil.get(), 100, 0);
        else
            chiso.DrawStrata(&soilDc, &soilRect, &soilSize, soil.get(), 100, 0);
        const auto soilSvg = ToSvg(soilDc.Finish());
        ASSERT_TRUE(soilSvg.has_value()) << drawing;
        // Each drawing must carry its own Japanese label through as text: the boring log its
        // title, and the strata figure the name of its second layer.
        EXPECT_NE(soilSvg->find(drawing == 0 ? "柱状図" : "第2層"), std::string::npos) << drawing;
    }
}

} // namespace
