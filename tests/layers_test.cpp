// The layers of the program, checked on every #include of the tree: a lower layer never includes a
// higher one (gui → shell → calc/input/report → engine → record → platform; cross stands beside
// and includes only itself), and no Qt header reaches code outside the two Qt programs' folders.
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
constexpr Layer kLayers[] = {
    {"report/output_tool/", 5}, // the output tool is a Qt program of its own, like gui/
    {"gui/", 5},
    {"shell/", 4},
    {"calc/", 3},
    {"input/", 3},
    {"report/", 3},
    {"engine/", 2},
    {"record/", 1},
    {"platform/", 0},
    {"cross/", -1},
};

int RankOf(const std::string& path) {
    // Benchmarks time the program as a whole: they sit with the code they time but may use it all.
    if (path.find("/bench/") != std::string::npos)
        return -2;
    for (const Layer& l : kLayers)
        if (path.rfind(l.prefix, 0) == 0)
            return l.rank;
    return -2; // outside the layers (top-level tests, tools)
}

bool MayInclude(const std::string& from, const std::string& to) {
    const int a = RankOf(from), b = RankOf(to);
    if (a == -2 || b == -2)
        return true;
    if (a == -1 || b == -1) // cross includes only itself; everyone may use cross
        return a == b || b == -1;
    return b <= a;
}

bool MayUseQt(const std::string& from) {
    // A benchmark of the output tool drives its Qt code as the tool does.
    return RankOf(from) == 5 || from.find("/bench/") != std::string::npos;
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
            if (m[1] == "\"" && !MayInclude(file, target))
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
