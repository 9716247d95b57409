// The whole work folder beside the record's fixed field, and the check of a folder to be set.
#include "record/work_folder.hpp"

#include "platform/text.hpp"
#include "record/design_record.hpp"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <unistd.h>

namespace zeko {

namespace {

// The whole folders by what their records' fields hold. The program has one work folder at a
// time, so a field names one folder; the last one set wins should two share a cut field.
std::mutex g_mutex;
std::map<std::string, std::string>& WholeFolders() {
    static std::map<std::string, std::string> folders;
    return folders;
}

// The longest prefix of UTF-8 `text` within `maxBytes` that ends on a character boundary.
std::size_t Utf8Prefix(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text.size();
    std::size_t n = maxBytes;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return n;
}

} // namespace

void SetWorkFolder(CDesignRecord& rec, std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    const std::string field = folder.substr(0, Utf8Prefix(folder, sizeof rec.m_szWorkDir - 1));
    std::memset(rec.m_szWorkDir, 0, sizeof rec.m_szWorkDir);
    std::memcpy(rec.m_szWorkDir, field.data(), field.size());
    if (field.size() != folder.size()) {
        std::lock_guard<std::mutex> lock(g_mutex);
        WholeFolders()[field] = folder;
    }
}

std::string WorkFolder(const CDesignRecord& rec) {
    std::string field(FieldText(rec.m_szWorkDir));
    std::lock_guard<std::mutex> lock(g_mutex);
    const auto it = WholeFolders().find(field);
    return it != WholeFolders().end() ? it->second : field;
}

std::string WorkFolderProblem(const std::string& folder) {
    if (folder.empty())
        return "ワークフォルダが指定されていません。";
    std::error_code ec;
    const std::filesystem::path path(folder);
    if (!std::filesystem::exists(path, ec))
        return folder + " が見つかりません。";
    if (!std::filesystem::is_directory(path, ec))
        return folder + " はフォルダではありません。";
    if (::access(path.c_str(), W_OK | X_OK) != 0)
        return folder + " にはファイルを作成できません。";
    return {};
}

std::string NoWorkFolderText(const std::string& what) {
    return "ワークフォルダが設定されていないため、" + what + " を作成できません。";
}

} // namespace zeko
