// The layers of the program, checked on every #include of the tree: a lower layer never includes a
// higher one (gui → shell → calc → input/report → engine → record → platform; cross stands beside
// and includes only itself), every include of the tree names its file from the tree's root, and
// no Qt header reaches code outside the two Qt programs' folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Rank of a layer; an include may go to the same rank or lower. cross is its own island.
struct Layer {
    const char* prefix;
    int rank;
};
constexpr int kQtRank = 6;
constexpr Layer kLayers[] = {
    {"report/output_tool/", kQtRank}, // the output tool is a Qt program of its own, like gui/
    {"gui/", kQtRank},
    {"shell/", 5},
    {"calc/", 4}, // the calculations write reports and read the input pages' helpers
    {"input/", 3},
    {"report/", 3},
    {"engine/", 2},
    {"record/", 1},
    {"platform/", 0},
    {"cross/", -1},
};

const Layer* LayerOf(const std::string& path) {
    // Benchmarks time the program as a whole: they sit with the code they time but may use it all.
    if (path.find("/bench/") != std::string::npos)
        return nullptr;
    for (const Layer& l : kLayers)
        if (path.rfind(l.prefix, 0) == 0)
            return &l;
    return nullptr; // outside the layers (top-level tests, tools)
}

int RankOf(const std::string& path) {
    const Layer* l = LayerOf(path);
    return l ? l->rank : -2;
}

bool MayInclude(const std::string& from, const std::string& to) {
    const int a = RankOf(from), b = RankOf(to);
    if (a == -2 || b == -2)
        return true;
    if (a == -1 || b == -1) // cross includes only itself; everyone may use cross
        return a == b || b == -1;
    // Layers of one rank stand side by side (input and report) and do not include each other;
    // the two Qt programs share their Qt helpers.
    if (a == b)
        return LayerOf(from) == LayerOf(to) || a == kQtRank;
    return b < a;
}

bool MayUseQt(const std::string& from) {
    // A benchmark of the output tool drives its Qt code as the tool does.
    return RankOf(from) == kQtRank || from.find("/bench/") != std::string::npos;
}

std::vector<std::string> Sources(const fs::path& root) {
    std::vector<std::string> out;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory() && (name.rfind("build", 0) == 0 || name[0] == '.')) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (it->is_regular_file() && (ext == ".cpp" || ext == ".hpp" || ext == ".h"))
            out.push_back(fs::relative(it->path(), root).generic_string());
    }
    return out;
}

} // namespace

TEST(Layers, TheTableOrdersTheLayers) {
    const struct {
        const char* from;
        const char* to;
        bool allowed;
    } cases[] = {
        {"engine/pile_body.cpp", "record/design_record.hpp", true},
        {"record/zeko_doc.cpp", "engine/kui_calc.hpp", false},
        {"platform/grid.cpp", "record/design_record.hpp", false},
        {"calc/stability/antei.cpp", "input/framework/edit_helpers.hpp", true},
        {"input/stability/ia_kuih.cpp", "calc/stability/antei.hpp", false},
        {"calc/stability/antei_report.cpp", "report/report_file.hpp", true},
        {"report/report_file.cpp", "calc/stability/antei.hpp", false},
        {"report/report_file.cpp", "input/framework/kui_grid.hpp", false},
        {"report/figures/figure.cpp", "shell/zeko_view.hpp", false},
        {"shell/zeko_app.cpp", "gui/renderer.hpp", false},
        {"gui/main.cpp", "shell/zeko_app.hpp", true},
        {"cross/cross.cpp", "platform/text.hpp", false},
        {"input/bearing/bearing_checks.cpp", "cross/cross.hpp", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MayInclude(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
}

TEST(Layers, NoIncludeGoesUpward) {
    const fs::path root = ZEKO_TEST_DATA;
    const std::regex include(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
    std::vector<std::string> faults;
    for (const std::string& file : Sources(root)) {
        std::ifstream in(root / file);
        std::string line;
        int n = 0;
        while (std::getline(in, line)) {
            ++n;
            std::smatch m;
            if (!std::regex_search(line, m, include))
                continue;
            const std::string target = m[2];
            const std::string where = file + ":" + std::to_string(n) + ": " + target;
            // A file of the tree is named from the root, so one name means one file everywhere
            // and the layer of every include can be told.
            if (m[1] == "\"" && !fs::exists(root / target))
                faults.push_back(where + " (not named from the tree's root)");
            else if (m[1] == "\"" && !MayInclude(file, target))
                faults.push_back(where);
            if (m[1] == "<" && target.rfind("Q", 0) == 0 && !MayUseQt(file))
                faults.push_back(where + " (Qt outside the Qt programs)");
        }
    }
    EXPECT_TRUE(faults.empty()) << [&] {
        std::string s;
        for (const auto& f : faults)
            s += f + "\n";
        return s;
    }();
}
