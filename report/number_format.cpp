// Numbers that may be left empty (see number_format.hpp).
#include "report/number_format.hpp"

#include "record/vocabulary.hpp"

#include <algorithm>
#include <cstring>

namespace zeko {

std::string FormatEnteredNumber(const char* format, double value) {
    if (IsEnteredFinite(value))
        return FormatNumber(format, value);
    const std::string f(format);
    std::size_t start = f.find('%');
    while (start != std::string::npos && start + 1 < f.size() && f[start + 1] == '%')
        start = f.find('%', start + 2);
    if (start == std::string::npos)
        return f;
    std::size_t p = start + 1;
    bool left = false;
    while (p < f.size() && std::strchr("-+ #0", f[p]) != nullptr)
        left = left || f[p++] == '-';
    int width = 0;
    while (p < f.size() && f[p] >= '0' && f[p] <= '9' && width < 1000)
        width = width * 10 + (f[p++] - '0');
    while (p < f.size() && (f[p] == '.' || (f[p] >= '0' && f[p] <= '9')))
        ++p;
    while (p < f.size() && (f[p] == 'l' || f[p] == 'L'))
        ++p;
    const std::size_t end = std::min(p + 1, f.size());
    std::string dash = "---";
    if (width > 3)
        dash.insert(left ? dash.size() : 0, static_cast<std::size_t>(width - 3), ' ');
    // The text around the conversion as printf writes it ("%%" is one per-cent sign).
    auto plain = [](std::string text) {
        for (std::size_t at = text.find("%%"); at != std::string::npos; at = text.find("%%", at + 1))
            text.erase(at, 1);
        return text;
    };
    return plain(f.substr(0, start)) + dash + plain(f.substr(end));
}

} // namespace zeko
