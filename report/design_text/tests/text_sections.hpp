// Reading the design-documentation text back in tests: its sections with their items, checking
// the layout of every heading block and value line on the way.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zeko::test {

// One section of the text: its name and its items in order.
struct TextSection {
    std::string name;
    std::vector<std::pair<std::string, std::string>> items;
    std::string Value(const std::string& key, int nth = 0) const {
        for (const auto& [k, v] : items)
            if (k == key && nth-- == 0)
                return v;
        return "<missing>";
    }
};

// Sections of the text: heading block, "[key]" / value pairs, empty line.
inline std::vector<TextSection> Sections(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::vector<TextSection> out;
    std::size_t i = 0;
    while (i + 6 <= lines.size()) {
        EXPECT_EQ(lines[i], "[Ext]");
        TextSection s{lines[i + 1], {}};
        i += 6;
        while (i < lines.size() && !lines[i].empty()) {
            const std::string& key = lines[i];
            EXPECT_TRUE(key.size() > 2 && key.front() == '[' && key.back() == ']') << key;
            s.items.emplace_back(key.substr(1, key.size() - 2), i + 1 < lines.size() ? lines[i + 1] : "");
            i += 2;
        }
        ++i;
        out.push_back(std::move(s));
    }
    EXPECT_EQ(i, lines.size());
    return out;
}

inline std::vector<TextSection> Named(const std::vector<TextSection>& all, const std::string& name) {
    std::vector<TextSection> out;
    for (const TextSection& s : all)
        if (s.name == name)
            out.push_back(s);
    return out;
}

// A value as the text writes it with `format`, for comparing with a calculation's own values.
inline std::string Formatted(const char* format, double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

} // namespace zeko::test
