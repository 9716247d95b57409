// A bearing design calculated by the bearing calculation object, and its report read back as the
// output tool reads it: the lines of text, the tables and the images, with small finders for the
// tests of the report's sections.
#pragma once

#include "calc/bearing/siji.hpp"
#include "calc/bearing/tests/bearing_fixture.hpp"
#include "platform/headless.hpp"
#include "record/work_folder.hpp"
#include "report/markup.hpp"
#include "report/report_file.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace zeko::test {

inline std::string JoinedSpans(const markup::Spans& spans) {
    std::string text;
    for (const markup::Span& s : spans)
        text += s.text;
    return text;
}

struct DetailReport {
    std::vector<std::string> lines;
    std::vector<markup::Table> tables;
    std::vector<markup::Image> images;
    std::string bytes; // the file as written (CP932)

    bool Has(const std::string& piece) const { return Count(piece) > 0; }
    int Count(const std::string& piece) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(piece) != std::string::npos;
        }));
    }
    // The index of the first line holding `piece` at or after `from`, or -1.
    int Find(const std::string& piece, int from = 0) const {
        for (int i = std::max(from, 0); i < static_cast<int>(lines.size()); ++i)
            if (lines[i].find(piece) != std::string::npos)
                return i;
        return -1;
    }
};

inline std::string Cell(const markup::Table& t, int row, int col) {
    for (const markup::Cell& c : t.cells)
        if (c.row == row && c.scol == col && !c.lines.empty()) {
            std::string text;
            for (std::size_t k = 0; k < c.lines.size(); ++k)
                text += (k > 0 ? " " : "") + JoinedSpans(c.lines[k]);
            return text;
        }
    return "<none>";
}

// The tables of the report whose header cell (row, col) reads `text`, in order.
inline std::vector<const markup::Table*> TablesWith(const DetailReport& r, int row, int col,
                                                    const std::string& text) {
    std::vector<const markup::Table*> out;
    for (const markup::Table& t : r.tables)
        if (Cell(t, row, col) == text)
            out.push_back(&t);
    return out;
}

struct DetailDesign : Bearing {
    HeadlessSession session;
    std::unique_ptr<CSiji> siji;
    std::filesystem::path dir;

    explicit DetailDesign(const std::function<void(DetailDesign&)>& setup = {}) {
        static int serial = 0;
        dir = std::filesystem::temp_directory_path() /
              ("zeko_siji_detail_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        rec->m_nSijiStatus = 0x08;
        FillGroups(1);
        if (setup)
            setup(*this);
        siji = std::make_unique<CSiji>(rec.get());
        Run();
        std::filesystem::create_directories(dir);
        SetWorkFolder(*rec, dir.string() + "/");
    }
    ~DetailDesign() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Calculates the design again after a test changed it.
    void Run() {
        if (siji->Run(1, nullptr, rec.get()) != 0)
            throw std::runtime_error(session.services.LastMessage());
    }
    CSijiCalc& Engine() { return *siji->m_pCalc; }

    DetailReport Write(int mode) {
        const std::string path = (dir / "KUISIJI.PRN").string();
        {
            CReportFile file(path, 0);
            ReportBinding bound(*rec, file);
            rec->m_nReportMode = mode;
            siji->WriteBearingReport();
        }
        std::ifstream in(path, std::ios::binary);
        DetailReport r;
        r.bytes.assign(std::istreambuf_iterator<char>(in), {});
        const markup::Document doc = markup::ReadMarkup(r.bytes);
        for (const markup::Block& b : doc.blocks) {
            if (b.kind == markup::Block::Kind::Line)
                r.lines.push_back(JoinedSpans(b.line.spans));
            else if (b.kind == markup::Block::Kind::Table)
                r.tables.push_back(b.table);
            else if (b.kind == markup::Block::Kind::Image)
                r.images.push_back(b.image);
        }
        return r;
    }
};

} // namespace zeko::test
