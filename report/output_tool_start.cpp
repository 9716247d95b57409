// Finding and starting the output tool.
#include "report/output_tool_start.hpp"

#include "platform/profile.hpp"
#include "platform/services.hpp"

#include <optional>
#include <unistd.h>
#include <vector>

namespace zeko {
namespace {

constexpr const char* kToolName = "prindo";

// Counts as a program only if it is a regular file this process may execute; the error_code
// overload turns filesystem errors into false instead of throwing.
bool IsProgram(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0;
}

std::filesystem::path RunningProgramFolder() {
    std::error_code ec;
    // The /proc/self/exe link names the running executable; if it cannot be read, the empty path
    // makes FindOutputTool skip this folder.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

void Start(std::vector<std::string> args) {
    const std::filesystem::path tool = FindOutputTool();
    if (tool.empty()) {
        AfxMessageBox("出力ツールがインストールされていません。", MB_OK);
        return;
    }
    // The tool's own path goes first, so StartProgram receives a full argument vector.
    args.insert(args.begin(), tool.string());
    GetServices().StartProgram(args);
}

} // namespace

std::filesystem::path FindOutputTool() {
    const Profile ini(Profile::DefaultPath().parent_path() / "prindo.ini");
    const std::string installPath = ini.GetString("Setup", "InstallPath");
    if (!installPath.empty()) {
        const std::filesystem::path p = std::filesystem::path(installPath) / kToolName;
        if (IsProgram(p))
            return p;
    }
    // Reached when InstallPath is empty or names no executable tool.
    const std::filesystem::path folder = RunningProgramFolder();
    if (!folder.empty() && IsProgram(folder / kToolName))
        return folder / kToolName;
    return {};
}

void StartOutputTool(int preview, const std::string& reportPath) {
    // Any nonzero preview becomes "1".
    std::vector<std::string> args{preview != 0 ? "1" : "0", reportPath};
    if (OutputToolDesignSource()) {
        // The source is called once; an empty result adds nothing, leaving the tool two arguments.
        std::string design = OutputToolDesignSource()();
        if (!design.empty())
            args.push_back(std::move(design));
    }
    Start(std::move(args));
}

std::function<std::string()>& OutputToolDesignSource() {
    // One function-local static shared by every caller; it stays empty until the program assigns
    // it.
    static std::function<std::string()> source;
    return source;
}

void StartOutputTool() {
    Start({});
}

} // namespace zeko
