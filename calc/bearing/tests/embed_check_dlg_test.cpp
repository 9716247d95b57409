// The embedment-length check dialog, driven headless on the hand-calculated design: the check
// against the engine's embedment rule and its two tolerances (grid and print), friction piles,
// a pile row that misses the bearing line, the figure on a recording canvas, and NEIREZU.PRN
// read back as the output tool reads it, with the start of the tool.
#include "calc/bearing/embed_check_dlg.hpp"
#include "calc/bearing/tests/bearing_fixture.hpp"
#include "platform/headless.hpp"
#include "record/work_folder.hpp"
#include "report/markup.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <unistd.h>

namespace zeko::test {
namespace {

namespace fs = std::filesystem;

// The hand-calculated design with the figure's footing: 2 m of embedment into the third stratum.
struct EmbedDesign : Bearing {
    HeadlessSession ui;
    fs::path dir = fs::temp_directory_path() / ("zeko_embed_check_" + std::to_string(::getpid()));
    std::optional<std::string> oldConfig;

    EmbedDesign() {
        CDesignRecord* r = rec.get();
        r->m_dRequiredEmbedment = 2.0;
        r->m_dFigFootingThick = 1.5;
        r->m_dFigFootingWidth = 3.0;
        r->m_dFigEccentricity = 0.0;
        r->m_dFigColumnWidth = 1.5;
        for (int g = 0; g < kMaxGroups; ++g)
            r->m_aGroupProjection[g] = 0.0;
        fs::remove_all(dir);
        fs::create_directories(dir / "config" / "zeko16");
        SetWorkFolder(*r, dir.string() + "/");
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            oldConfig = old;
        ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    }
    ~EmbedDesign() {
        if (oldConfig)
            ::setenv("XDG_CONFIG_HOME", oldConfig->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Our output tool as an executable stand-in that the program finds through prindo.ini.
    void InstallTool() {
        const fs::path folder = dir / "tool";
        fs::create_directories(folder);
        std::ofstream(folder / "prindo") << "#!/bin/sh\nexit 0\n";
        fs::permissions(folder / "prindo", fs::perms::owner_all);
        std::ofstream(dir / "config" / "zeko16" / "prindo.ini")
            << "[Setup]\nInstallPath=" << folder.string() << "\n";
    }

    // Runs the dialog modally with the user's steps, then "戻る".
    void Run(CEmbedCheckDlg& dlg, const std::vector<int>& clicks) {
        ui.driver.SetWindow(nullptr);
        ui.services.Then([&, clicks] {
            for (int id : clicks)
                ui.driver.Click(id);
            ui.driver.Click(CEmbedCheckDlg::kBack);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_TRUE(ui.services.Problems().empty());
    }
};

std::string Joined(const markup::Spans& spans) {
    std::string text;
    for (const markup::Span& s : spans)
        text += s.text;
    return text;
}

std::string CellText(const markup::Table& t, int row, int col) {
    for (const markup::Cell& c : t.cells)
        if (c.row == row && c.scol == col && !c.lines.empty())
            return Joined(c.lines[0]);
    return "<none>";
}

struct GridRow {
    std::string required, embedment, judgement;
    COLORREF colour;
};

GridRow RowOf(CEmbedCheckDlg& dlg, long row) {
    CGridCtrl& g = dlg.m_grid;
    g.SetRow(row);
    g.SetCol(3);
    const COLORREF colour = g.GetCellForeColor();
    return {g.GetTextMatrix(row, 1), g.GetTextMatrix(row, 2), g.GetTextMatrix(row, 3), colour};
}

TEST(EmbedCheckDlg, ChecksByTheEnginesRuleWithTheGridsTolerance) {
    // Required embedment against the actual 2 m: the grid judges to 0.00001 m.
    const struct {
        double required;
        const char* judgement;
        COLORREF colour;
    } cases[] = {
        {2.0, "OK", RGB(0, 0, 255)},
        {2.000009, "OK", RGB(0, 0, 255)}, // within the tolerance
        {2.00005, "NG", RGB(255, 0, 0)},  // beyond it, though the print says OK
        {1.5, "OK", RGB(0, 0, 255)},
        {12345.0, "NG", RGB(255, 0, 0)}, // shown as 0.000: out of the grid's range
    };
    for (const auto& c : cases) {
        EmbedDesign d;
        d->m_dRequiredEmbedment = c.required;
        CEmbedCheckDlg dlg(d.rec.get());
        d.ui.services.Then([&] {
            EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 2), ""); // nothing is computed at opening
            d.ui.driver.Click(CEmbedCheckDlg::kCheck);
            const GridRow row = RowOf(dlg, 1);
            EXPECT_EQ(row.embedment, "2.000") << c.required;
            EXPECT_EQ(row.judgement, c.judgement) << c.required;
            EXPECT_EQ(row.colour, c.colour) << c.required;
            EXPECT_EQ(RowOf(dlg, 2).judgement, "") << "one row only";
            if (c.required > 9999.0) {
                EXPECT_EQ(row.required, "0.000");
            }
            d.ui.driver.Click(CEmbedCheckDlg::kBack);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_NEAR(+d->m_aGroupBearingEmbed[0], 2.0, 1e-12);
    }
}

TEST(EmbedCheckDlg, StoresWhatTheEngineComputes) {
    // Raked rows (with and without vertical equivalents) and a different-length design: the
    // dialog and the engine give the same embedments.
    const struct {
        const char* what;
        bool multi;
        int lengthMode;
    } cases[] = {
        {"raked, along the pile", false, 0}, {"raked, vertical", false, 1}, {"different lengths", true, 0}};
    for (const auto& c : cases) {
        EmbedDesign d;
        if (c.multi) {
            d.DifferentLengths(9.0);
            d->m_aPileHeadsAxis[0].dAngle = 5.0;
        } else {
            d->m_nGroupRowsAxis = 2;
            d->m_aPileHeadsAxis[1].dPos = -1.5;
            d->m_aPileHeadsAxis[0].dAngle = 10.0;
            d->m_aPileHeadsAxis[1].dAngle = 10.0;
        }
        d->m_nRakedPile = 1;
        d->m_nRakedLengthMode = static_cast<int16_t>(c.lengthMode);
        ASSERT_EQ(d.calc->PileLevelGeometry(), 0) << c.what;
        double engine[kMaxGroups];
        for (int g = 0; g < kMaxGroups; ++g) {
            engine[g] = d->m_aGroupBearingEmbed[g];
            d->m_aGroupBearingEmbed[g] = 0.0;
        }
        CEmbedCheckDlg dlg(d.rec.get());
        d.Run(dlg, {CEmbedCheckDlg::kCheck});
        const int rows = c.multi ? 3 : 2;
        EXPECT_EQ(dlg.m_nRows, rows) << c.what;
        for (int i = 0; i < rows; ++i) {
            EXPECT_EQ(+d->m_aGroupBearingEmbed[i], engine[i]) << c.what << " row " << i;
            EXPECT_NE(engine[i], 2.0) << c.what << ": the angle counts";
        }
    }
}

TEST(EmbedCheckDlg, ARowMissingTheBearingLineIsNotComputable) {
    // The bearing line stops at x = 1: the row at x = 2 misses it with both edges. The engine
    // refuses the design naming the row; the dialog shows it NG and stores no embedment.
    EmbedDesign d;
    d.DifferentLengths(9.0);
    d->m_aStrataBoundary[1][1] = 1.0;
    ASSERT_NE(d.calc->PileLevelGeometry(), 0);
    EXPECT_STREQ(d.calc->m_szCalcError, "杭列3の杭が支持層の上面と交わりません。");

    CEmbedCheckDlg dlg(d.rec.get());
    d.ui.services.Then([&] {
        d.ui.driver.Click(CEmbedCheckDlg::kCheck);
        EXPECT_EQ(RowOf(dlg, 1).judgement, "OK");
        EXPECT_EQ(RowOf(dlg, 2).judgement, "OK");
        const GridRow missed = RowOf(dlg, 3);
        EXPECT_EQ(missed.embedment, "計算不可");
        EXPECT_EQ(missed.judgement, "NG");
        EXPECT_EQ(missed.colour, RGB(255, 0, 0));
        d.ui.driver.Click(CEmbedCheckDlg::kBack);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_NEAR(+d->m_aGroupBearingEmbed[0], 2.0, 1e-12);
    EXPECT_FALSE(IsEntered(d->m_aGroupBearingEmbed[2]));

    // A bearing boundary beyond the strata: every row is not computable.
    d->m_nBearingBoundary = 7;
    CEmbedCheckDlg again(d.rec.get());
    d.ui.services.Then([&] {
        d.ui.driver.Click(CEmbedCheckDlg::kCheck);
        for (long row = 1; row <= 3; ++row)
            EXPECT_EQ(RowOf(again, row).judgement, "NG") << row;
        d.ui.driver.Click(CEmbedCheckDlg::kBack);
    });
    EXPECT_EQ(again.DoModal(), IDOK);
}

std::vector<std::string> Texts(const CRecordingDC& dc) {
    std::vector<std::string> out;
    for (const DrawOp* op : dc.OfKind(DrawOp::Text))
        out.push_back(op->text);
    return out;
}

int RedLines(const CRecordingDC& dc) {
    int n = 0;
    for (const DrawOp* op : dc.OfKind(DrawOp::Line))
        n += op->pen.lopnColor == RGB(255, 0, 0);
    return n;
}

TEST(EmbedCheckDlg, FigureOnARecordingCanvas) {
    EmbedDesign d;
    CEmbedCheckDlg dlg(d.rec.get());
    const CRect client(0, 0, 400, 360);
    CRecordingDC dc;
    dlg.DrawFigure(dc, client);
    ASSERT_FALSE(dc.m_ops.empty());
    EXPECT_EQ(dc.m_ops[0].kind, DrawOp::FillRect);
    EXPECT_EQ(dc.m_ops[0].rect, client);
    // A single-length design: level two-node boundary lines at the bottoms of its strata.
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(+d->m_aStrataBoundary[j][0], -100.0);
        EXPECT_EQ(+d->m_aStrataBoundary[j][1], 100.0);
        EXPECT_EQ(+d->m_aStrataBoundary[j][30], 1.0 - 4.0 * (j + 1));
        EXPECT_EQ(+d->m_aStrataBoundary[j][31], 1.0 - 4.0 * (j + 1));
        EXPECT_FALSE(IsEntered(d->m_aStrataBoundary[j][2]));
    }
    const std::vector<std::string> texts = Texts(dc);
    for (const char* t : {"前趾", "後趾", "1", "第1層", "第2層"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "第3層"), texts.end())
        << "the last stratum's bottom is not drawn";
    // The box: x -6 .. 6 (the footing's ±3 m and 3 m beyond), y -11 (the lowest node) .. 1.5 (the
    // footing top): 25.6 pixels per metre about the centre (0, -4.75). The ground at y 1 runs across it.
    CRect ground(46, 32, 353, 32);
    const auto lines = dc.OfKind(DrawOp::Line);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const DrawOp* op) {
        return op->rect == ground && op->pen.lopnColor == RGB(0, 0, 0);
    }));
    EXPECT_GT(RedLines(dc), 20) << "the pile's part in the bearing stratum is red";

    // A friction pile: the check button is disabled and nothing is red.
    d->m_nBearingType = 2;
    CRecordingDC friction;
    dlg.DrawFigure(friction, client);
    EXPECT_EQ(RedLines(friction), 0);
    CEmbedCheckDlg frictionDlg(d.rec.get());
    d.ui.services.Then([&] {
        EXPECT_FALSE(frictionDlg.GetDlgItem(CEmbedCheckDlg::kCheck)->IsWindowEnabled());
        EXPECT_FALSE(d.ui.driver.Click(CEmbedCheckDlg::kCheck));
        EXPECT_EQ(frictionDlg.m_grid.GetTextMatrix(1, 3), "");
        d.ui.driver.Click(CEmbedCheckDlg::kBack);
    });
    EXPECT_EQ(frictionDlg.DoModal(), IDOK);

    // Sloping across: the sides are named left and right.
    d.DifferentLengths(9.0);
    d->m_nSlopeDir = 1;
    d->m_nGroupRowsPerp = 2;
    d->m_aPileHeadsPerp[0].dPos = 1.0;
    d->m_aPileHeadsPerp[1].dPos = -1.0;
    CRecordingDC across;
    dlg.DrawFigure(across, client);
    const std::vector<std::string> acrossTexts = Texts(across);
    for (const char* t : {"左側", "右側", "1", "2"})
        EXPECT_NE(std::find(acrossTexts.begin(), acrossTexts.end(), t), acrossTexts.end()) << t;
    EXPECT_EQ(std::find(acrossTexts.begin(), acrossTexts.end(), "3"), acrossTexts.end());

    // A row without a length is not drawn; the piles after it keep their rows' numbers.
    d->m_nSlopeDir = 0;
    d->m_aGroupBearingPileLength[1] = kNotEntered;
    CRecordingDC skipped;
    dlg.DrawFigure(skipped, client);
    const std::vector<std::string> skippedTexts = Texts(skipped);
    for (const char* t : {"1", "3"})
        EXPECT_NE(std::find(skippedTexts.begin(), skippedTexts.end(), t), skippedTexts.end()) << t;
    EXPECT_EQ(std::find(skippedTexts.begin(), skippedTexts.end(), "2"), skippedTexts.end());
}

struct PrintedReport {
    std::vector<std::string> lines;
    std::vector<markup::Table> tables;
    std::vector<markup::Image> images;
};

PrintedReport ReadReport(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    PrintedReport r;
    for (const markup::Block& b : markup::ReadMarkup(bytes).blocks) {
        if (b.kind == markup::Block::Kind::Line)
            r.lines.push_back(Joined(b.line.spans));
        else if (b.kind == markup::Block::Kind::Table)
            r.tables.push_back(b.table);
        else if (b.kind == markup::Block::Kind::Image)
            r.images.push_back(b.image);
    }
    return r;
}

TEST(EmbedCheckDlg, PrintsNeirezuAndStartsTheOutputTool) {
    EmbedDesign d;
    d.DifferentLengths(9.0);
    d->m_aStrataBoundary[1][1] = 1.0; // row 3 misses the bearing line
    d->m_dRequiredEmbedment = 2.00005;
    d->m_nRakedPile = 1;
    d->m_aPileHeadsAxis[1].dAngle = 0.0;
    d->m_aRakeAngleAxis[0] = 3.0;
    d.InstallTool();
    CEmbedCheckDlg dlg(d.rec.get());
    d.Run(dlg, {CEmbedCheckDlg::kPrint});

    const fs::path prn = d.dir / "NEIREZU.PRN";
    ASSERT_EQ(d.ui.services.ProgramsStarted().size(), 1u) << d.ui.services.LastMessage();
    const std::vector<std::string>& args = d.ui.services.ProgramsStarted()[0];
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(fs::path(args[0]).filename(), "prindo");
    EXPECT_EQ(args[1], "1");
    EXPECT_EQ(args[2], prn.string());

    const PrintedReport r = ReadReport(prn);
    EXPECT_NE(std::find(r.lines.begin(), r.lines.end(), "杭根入図"), r.lines.end());
    ASSERT_EQ(r.images.size(), 1u);
    EXPECT_EQ(r.images[0].src, (d.dir / "KUINEIRE.EMF").string());
    EXPECT_EQ(r.images[0].sizePercent, 40);
    EXPECT_TRUE(fs::exists(d.dir / "KUINEIRE.EMF"));
    EXPECT_NE(std::find(r.lines.begin(), r.lines.end(), "                              杭配置　【橋軸方向】"),
              r.lines.end());
    ASSERT_EQ(r.tables.size(), 2u);

    const markup::Table& arrangement = r.tables[0];
    EXPECT_EQ(arrangement.rows, 4);
    EXPECT_EQ(arrangement.indent, 17);
    EXPECT_EQ(arrangement.widths, (std::vector<int>{4, 10, 12, 12}));
    EXPECT_EQ(CellText(arrangement, 0, 1), "距離 (m)");
    EXPECT_EQ(CellText(arrangement, 1, 1), "  2.000");
    EXPECT_EQ(CellText(arrangement, 1, 3), "  3.000"); // angle ② of every row of a different-length design
    EXPECT_EQ(CellText(arrangement, 3, 0), " 3");

    // The print judges to 0.0001 m: 2.00005 against 2 is OK here.
    const markup::Table& check = r.tables[1];
    EXPECT_EQ(check.rows, 4);
    EXPECT_EQ(check.indent, 14);
    EXPECT_EQ(check.align, markup::Align::Center);
    EXPECT_EQ(CellText(check, 0, 1), "必要根入長");
    EXPECT_EQ(CellText(check, 0, 3), "判定");
    EXPECT_EQ(CellText(check, 1, 1), "    2.000");
    EXPECT_EQ(CellText(check, 1, 2), "    2.000");
    EXPECT_EQ(CellText(check, 1, 3), "OK");
    EXPECT_EQ(CellText(check, 3, 2), "計算不可");
    EXPECT_EQ(CellText(check, 3, 3), "NG");
    EXPECT_FALSE(IsEntered(d->m_aGroupBearingEmbed[2]));
}

// A required embedment never entered is missing in the grid and the print, and judges nothing.
TEST(EmbedCheckDlg, RequiredEmbedmentNotEnteredIsNotJudged) {
    EmbedDesign d;
    d->m_dRequiredEmbedment = kNotEntered;
    CEmbedCheckDlg dlg(d.rec.get());
    d.ui.services.Then([&] {
        d.ui.driver.Click(CEmbedCheckDlg::kCheck);
        const GridRow row = RowOf(dlg, 1);
        EXPECT_EQ(row.required, "---");
        EXPECT_EQ(row.embedment, "2.000");
        EXPECT_EQ(row.judgement, "");
        d.ui.driver.Click(CEmbedCheckDlg::kPrint);
        d.ui.driver.Click(CEmbedCheckDlg::kBack);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    const PrintedReport r = ReadReport(d.dir / "NEIREZU.PRN");
    ASSERT_EQ(r.tables.size(), 2u);
    const markup::Table& check = r.tables[1];
    EXPECT_EQ(CellText(check, 1, 1), "---");
    EXPECT_EQ(CellText(check, 1, 2), "    2.000");
    EXPECT_EQ(CellText(check, 1, 3), "<none>");
}

TEST(EmbedCheckDlg, PrintWithoutTheToolOrAFileSaysSo) {
    EmbedDesign d;
    {
        // No output tool: the report is written and the user told.
        CEmbedCheckDlg dlg(d.rec.get());
        d.Run(dlg, {CEmbedCheckDlg::kPrint});
        EXPECT_TRUE(fs::exists(d.dir / "NEIREZU.PRN"));
        EXPECT_TRUE(d.ui.services.ProgramsStarted().empty());
        EXPECT_EQ(d.ui.services.LastMessage(), "出力ツールがインストールされていません。");
    }
    {
        // The report file cannot be made (a folder stands in its place): its message, and no
        // output tool started on an old or missing report.
        d.InstallTool();
        d.ui.services.ClearRecords();
        fs::remove(d.dir / "NEIREZU.PRN");
        fs::create_directories(d.dir / "NEIREZU.PRN");
        CEmbedCheckDlg dlg(d.rec.get());
        d.Run(dlg, {CEmbedCheckDlg::kPrint});
        EXPECT_TRUE(d.ui.services.ProgramsStarted().empty());
        ASSERT_FALSE(d.ui.services.Messages().empty());
        EXPECT_NE(d.ui.services.Messages()[0].text.find("NEIREZU.PRN を作成できません。"), std::string::npos)
            << d.ui.services.Messages()[0].text;
    }
}

} // namespace
} // namespace zeko::test
