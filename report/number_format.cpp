// Formatting without negative zero (see number_format.hpp).
#include "report/number_format.hpp"

#include <cmath>
#include <cstdio>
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

} // namespace zeko
