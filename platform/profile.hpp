// The application's profile: an INI file of sections and "key=value" lines, kept under the
// user's configuration folder ($XDG_CONFIG_HOME or ~/.config, then "zeko16/zeko16.ini"), with
// the program's settings in section "Settings". Saving replaces the file through a temporary
// file, so a failed save keeps the previous settings. The sibling programs' INI files are read
// with the same class.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zeko {

// Whether two names are equal without regard to ASCII case, as profile names are compared.
bool SameName(std::string_view a, std::string_view b);

class Profile {
  public:
    Profile() = default;
    // Reads `path`; a missing or unreadable file gives an empty profile (defaults everywhere).
    explicit Profile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return m_path; }

    std::string GetString(std::string_view section, std::string_view key, std::string_view def = {}) const;
    // A whole number; the default when the key is missing or holds no number.
    int GetInt(std::string_view section, std::string_view key, int def = 0) const;
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInt(std::string_view section, std::string_view key, int value);
    bool HasKey(std::string_view section, std::string_view key) const;

    // Writes the file (creating its folder); throws FileException or filesystem_error on failure.
    void Save() const;

    // The parsed text, and its text form, for tests.
    void Parse(std::string_view text);
    std::string Text() const;

    // The application profile's path.
    static std::filesystem::path DefaultPath();

  private:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };
    const Entry* Find(std::string_view section, std::string_view key) const;

    std::filesystem::path m_path;
    std::vector<Section> m_sections;
};

} // namespace zeko
