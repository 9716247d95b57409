// Formatting without negative zero (see number_format.hpp).
#include "report/number_format.hpp"

#include "record/vocabulary.hpp"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <vector>

namespace zeko {

namespace {

std::string Format(const char* format, double value) {
    char small[128];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    int n = std::snprintf(small, sizeof small, format, value);
    if (n < 0)
        return {};
    if (static_cast<size_t>(n) < sizeof small)
        return std::string(small, static_cast<size_t>(n));
    std::vector<char> big(static_cast<size_t>(n) + 1);
    std::snprintf(big.data(), big.size(), format, value);
#pragma GCC diagnostic pop
    return std::string(big.data(), static_cast<size_t>(n));
}

// A minus sign followed by digits that are all zero: "-0", "-0.00", "-0.0e+00".
bool IsNegativeZeroText(const std::string& text) {
    size_t minus = text.find('-');
    if (minus == std::string::npos)
        return false;
    bool digit = false;
    for (size_t i = minus + 1; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '1' && c <= '9')
            return false;
        if (c == '0') {
            digit = true;
            continue;
        }
        if (c == '.')
            continue;
        // The exponent of %e ("e+00") says nothing about the sign of the mantissa.
        if (c == 'e' || c == 'E')
            break;
        if (digit)
            break;
        return false; // "-nan", "-inf"
    }
    return digit;
}

} // namespace

std::string FormatNumber(const char* format, double value) {
    std::string text = Format(format, value);
    if (std::isfinite(value) && std::signbit(value) && IsNegativeZeroText(text))
        return Format(format, 0.0);
    return text;
}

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
