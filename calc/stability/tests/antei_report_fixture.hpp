// Writing parts of the stability report into a real report file and reading it back: the text
// as written (UTF-8, "\n" line ends, without the preamble) and the mark-up reader's tables.
#pragma once

#include "calc/stability/antei_report.hpp"
#include "calc/stability/tests/antei_fixture.hpp"
#include "report/markup.hpp"
#include "report/report_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace zeko::test {

inline std::filesystem::path ReportPath() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto dir = std::filesystem::temp_directory_path() /
                     ("zeko_antei_report_" + std::to_string(::getpid()) + "_" + info->name());
    std::filesystem::create_directories(dir);
    return dir / "KUIANTEI.PRN";
}

inline std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What a report holds after `write`, in CP932 as on disk.
inline std::string WriteReportBytes(const std::function<void(CReportFile*)>& write) {
    const auto path = ReportPath();
    {
        CReportFile f(path.string(), 0);
        write(&f);
    }
    std::string bytes = FileBytes(path);
    std::filesystem::remove_all(path.parent_path());
    return bytes;
}

inline const char* const kReportPreamble =
    "<BASEFONT SIZE=10>\n<FOTTER>\n<CENTER><PAGE></CENTER>\n</FOTTER>\n";

// The report's text in UTF-8 with "\n" line ends; the preamble stays.
inline std::string TextOf(const std::string& cp932) {
    std::string utf8 = ToUtf8(cp932);
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if (!(utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n'))
            out += utf8[i];
    return out;
}

// The text a writer adds after the preamble.
inline std::string Written(const std::function<void(CReportFile*)>& write) {
    std::string text = TextOf(WriteReportBytes(write));
    EXPECT_EQ(text.rfind(kReportPreamble, 0), 0u);
    return text.substr(std::string(kReportPreamble).size());
}

inline int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

inline std::vector<markup::Table> TablesOf(const std::string& cp932) {
    std::vector<markup::Table> out;
    for (const markup::Block& b : markup::ReadMarkup(cp932).blocks)
        if (b.kind == markup::Block::Kind::Table)
            out.push_back(b.table);
    return out;
}

// The tables written after the first occurrence of `heading` (UTF-8); none when it is absent.
inline std::vector<markup::Table> TablesAfter(const std::string& cp932, const std::string& heading) {
    const auto at = cp932.find(ToCp932(heading));
    if (at == std::string::npos)
        return {};
    return TablesOf(cp932.substr(at));
}

// The text of the cell at (row, col) as the reader found it; "<none>" when there is none.
inline std::string CellAt(const markup::Table& t, int row, int col) {
    for (const markup::Cell& c : t.cells) {
        if (c.row != row || c.scol != col)
            continue;
        std::string s;
        for (const markup::Spans& line : c.lines)
            for (const markup::Span& span : line)
                s += span.text;
        return s;
    }
    return "<none>";
}

// Trimmed of ASCII blanks at both ends.
inline std::string Trim(std::string s) {
    while (!s.empty() && s.front() == ' ')
        s.erase(s.begin());
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// The calculation object of a run, with the record's report mode; writes the whole report through
// CAntei::Run(3) with `answer` given to the output-items dialog (0: none expected).
struct ReportedRun {
    int result = 0;
    std::string text; // UTF-8 after the preamble
    std::string bytes;
};

inline ReportedRun RunReport(CAntei& a, HeadlessSession& ui, int mode, int answer) {
    ReportedRun out;
    a.m_pRecord->m_nReportMode = mode;
    if (answer != 0)
        ui.services.Then([&ui, answer] { ui.driver.Click(answer); });
    out.bytes = WriteReportBytes([&](CReportFile* f) {
        ReportBinding bind(*a.m_pRecord, *f);
        out.result = a.Run(3, nullptr, a.m_pRecord, 0);
    });
    out.text = TextOf(out.bytes).substr(std::string(kReportPreamble).size());
    return out;
}

} // namespace zeko::test
