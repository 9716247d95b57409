// A report written into a folder of its own for the report tests: the work folder of the
// design (the figures land there), and the text written after the preamble, back in UTF-8
// with plain line ends, so tests compare it with the writers' pieces.
#pragma once

#include "platform/headless.hpp"
#include "record/work_folder.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "report/report_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>

namespace zeko::test {

class ReportFolder {
  public:
    ReportFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = std::filesystem::temp_directory_path() / ("zeko_stab_" + std::to_string(::getpid()) + "_" +
                                                          info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    ~ReportFolder() { std::filesystem::remove_all(m_dir); }

    std::string Dir() const { return m_dir.string() + "/"; }
    void UseAsWorkDir(CDesignRecord* r) const { SetWorkFolder(*r, Dir()); }
    bool Has(const std::string& name) const { return std::filesystem::exists(m_dir / name); }

    // What `write` puts into a new report, after the preamble.
    std::string Written(const std::function<void(CReportFile*)>& write) const {
        const std::string path = Dir() + "report.prn";
        {
            CReportFile f(path, 0);
            write(&f);
        }
        std::ifstream in(path, std::ios::binary);
        std::string all(std::istreambuf_iterator<char>(in), {});
        const std::string preamble =
            "<BASEFONT SIZE=10>\r\n<FOTTER>\r\n<CENTER><PAGE></CENTER>\r\n</FOTTER>\r\n";
        EXPECT_EQ(all.rfind(preamble, 0), 0u);
        std::string text = ToUtf8(all.substr(preamble.size()));
        std::string out;
        for (char c : text)
            if (c != '\r')
                out += c;
        return out;
    }

  private:
    std::filesystem::path m_dir;
};

// The stored per-layer kH of pile kind g and direction j in aligned storage (the record is
// packed: its arrays are read element by element, never through a pointer): before the
// relaxation 常時, with and without liquefaction, then the same as the springs use them.
struct KhTables {
    double v[6][30];
    KhTables(const CDesignRecord& r, int g, int j) {
        for (int i = 0; i < 30; ++i) {
            v[0][i] = r.m_aGroupKh4[g][j][i];
            v[1][i] = r.m_aGroupKh5[g][j][i];
            v[2][i] = r.m_aGroupKh6[g][j][i];
            v[3][i] = r.m_aGroupKh1[g][j][i];
            v[4][i] = r.m_aGroupKh2[g][j][i];
            v[5][i] = r.m_aGroupKh3[g][j][i];
        }
    }
};

inline int Count(const std::string& text, const std::string& piece) {
    int n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size()))
        ++n;
    return n;
}

inline bool Has(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

} // namespace zeko::test
