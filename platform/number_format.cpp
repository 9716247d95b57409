// Formatting without negative zero (see number_format.hpp).
#include "platform/number_format.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <sys/types.h>
#include <vector>

namespace zeko {

namespace {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
// printf of one argument into a string of any length.
template <class T> std::string Format(const char* format, T value) {
    char small[128];
    int n = std::snprintf(small, sizeof small, format, value);
    if (n < 0)
        return {};
    if (static_cast<size_t>(n) < sizeof small)
        return std::string(small, static_cast<size_t>(n));
    std::vector<char> big(static_cast<size_t>(n) + 1);
    std::snprintf(big.data(), big.size(), format, value);
    return std::string(big.data(), static_cast<size_t>(n));
}

std::string FormatWhole(const char* format, va_list args) {
    va_list measure;
    va_copy(measure, args);
    const int n = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (n <= 0)
        return {};
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<size_t>(n));
    return out;
}
#pragma GCC diagnostic pop

// Where the minus of a negative zero stands in `text` ("-0", "-0.00", "-0.0e+00", "-0x0p+0"), or
// npos.
size_t NegativeZeroMinus(const std::string& text) {
    size_t minus = text.find('-');
    if (minus == std::string::npos)
        return std::string::npos;
    // %a writes its mantissa in hexadecimal after "0x": a letter digit there is no exponent.
    size_t i = minus + 1;
    const bool hex = i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X');
    if (hex)
        i += 2;
    bool digit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        const bool nonZero = (c >= '1' && c <= '9') || (hex && std::strchr("abcdefABCDEF", c) != nullptr);
        if (nonZero)
            return std::string::npos;
        if (c == '0') {
            digit = true;
            continue;
        }
        if (c == '.')
            continue;
        // The exponent ("e+00", "p+0") says nothing about the sign of the mantissa.
        if (hex ? (c == 'p' || c == 'P') : (c == 'e' || c == 'E'))
            break;
        if (digit)
            break;
        return std::string::npos; // "-nan", "-inf"
    }
    return digit ? minus : std::string::npos;
}

// Whether printf wrote `value` (negative) with every digit zero: its magnitude then reads as zero
// does. Told from the value and not from the text, whose surrounding words may hold a minus.
template <class T> bool RoundsToNegativeZero(const char* format, T value) {
    if (!std::isfinite(value) || !std::signbit(value))
        return false;
    return Format(format, -value) == Format(format, static_cast<T>(0));
}

// One conversion of a printf format, as the format walker reads it.
struct Conversion {
    std::string spec; // "%" flags width precision length conversion, '*' already replaced
    std::string length;
    char kind = 0;
};

bool IsFlag(char c) {
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0' || c == '\'';
}

// Reads the conversion at format[i] == '%' (not "%%"), taking '*' widths from `args`; false for
// one the walker does not know, and for a '*' without `args`.
bool ReadConversion(const char* format, size_t* i, va_list* args, Conversion* c) {
    size_t p = *i + 1;
    c->spec = "%";
    while (IsFlag(format[p]))
        c->spec += format[p++];
    bool known = true;
    // A width or precision from the arguments is written into the conversion as printf reads it:
    // a negative width is the '-' flag with its magnitude, a negative precision none at all.
    auto number = [&](bool precision) {
        if (format[p] == '*') {
            known = known && args != nullptr;
            ++p;
            if (!known)
                return;
            const long long n = va_arg(*args, int);
            if (n >= 0)
                c->spec += std::to_string(n);
            else if (precision)
                c->spec.pop_back(); // the '.'
            else
                c->spec.insert(1, "-").append(std::to_string(-n));
            return;
        }
        while (format[p] >= '0' && format[p] <= '9')
            c->spec += format[p++];
    };
    number(false);
    if (format[p] == '.') {
        c->spec += format[p++];
        number(true);
    }
    if (!known)
        return false;
    c->length.clear();
    while (std::strchr("hlLqjzt", format[p]) != nullptr && format[p] != '\0')
        c->length += format[p++];
    c->spec += c->length;
    c->kind = format[p];
    if (c->kind == '\0' || std::strchr("diouxXcspfFeEgGaA", c->kind) == nullptr)
        return false;
    c->spec += c->kind;
    *i = p + 1;
    return true;
}

// The text of conversion `c`, its argument taken from `args`.
std::string FormatOne(const Conversion& c, va_list* args) {
    const std::string& l = c.length;
    const char* spec = c.spec.c_str();
    switch (c.kind) {
    case 'd':
    case 'i':
        if (l == "l")
            return Format(spec, va_arg(*args, long));
        if (l == "ll" || l == "q")
            return Format(spec, va_arg(*args, long long));
        if (l == "z")
            return Format(spec, va_arg(*args, ssize_t));
        if (l == "j")
            return Format(spec, va_arg(*args, intmax_t));
        if (l == "t")
            return Format(spec, va_arg(*args, ptrdiff_t));
        return Format(spec, va_arg(*args, int));
    case 'o':
    case 'u':
    case 'x':
    case 'X':
        if (l == "l")
            return Format(spec, va_arg(*args, unsigned long));
        if (l == "ll" || l == "q")
            return Format(spec, va_arg(*args, unsigned long long));
        if (l == "z")
            return Format(spec, va_arg(*args, size_t));
        if (l == "j")
            return Format(spec, va_arg(*args, uintmax_t));
        if (l == "t")
            return Format(spec, va_arg(*args, ptrdiff_t));
        return Format(spec, va_arg(*args, unsigned));
    case 'c':
        if (l == "l")
            return Format(spec, va_arg(*args, wint_t));
        return Format(spec, va_arg(*args, int));
    case 's':
        if (l == "l")
            return Format(spec, va_arg(*args, const wchar_t*));
        return Format(spec, va_arg(*args, const char*));
    case 'p':
        return Format(spec, va_arg(*args, void*));
    default: {
        if (l == "L") {
            const long double v = va_arg(*args, long double);
            const std::string text = Format(spec, v);
            return RoundsToNegativeZero(spec, v) ? Format(spec, static_cast<long double>(0)) : text;
        }
        return FormatNumber(spec, va_arg(*args, double));
    }
    }
}

} // namespace

std::string FormatNumber(const char* format, double value) {
    const std::string text = Format(format, value);
    return RoundsToNegativeZero(format, value) ? Format(format, 0.0) : text;
}

std::string FormatNumbersV(const char* format, va_list args) {
    if (format == nullptr)
        return {};
    // A format with no floating conversion is printf's in one go.
    bool floating = false;
    for (const char* f = std::strchr(format, '%'); f != nullptr && !floating; f = std::strchr(f + 1, '%')) {
        const char* e = f + 1;
        while (*e != '\0' && std::strchr("-+ #0'123456789.*hlLqjzt", *e) != nullptr)
            ++e;
        floating = *e != '\0' && std::strchr("fFeEgGaA", *e) != nullptr;
        if (*e == '%')
            f = e;
    }
    va_list walk;
    va_copy(walk, args);
    std::string out;
    bool known = floating;
    for (size_t i = 0; known && format[i] != '\0';) {
        if (format[i] != '%') {
            const char* next = std::strchr(format + i, '%');
            const size_t end = next != nullptr ? static_cast<size_t>(next - format) : std::strlen(format);
            out.append(format + i, end - i);
            i = end;
            continue;
        }
        if (format[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        Conversion c;
        known = ReadConversion(format, &i, &walk, &c);
        if (known)
            out += FormatOne(c, &walk);
    }
    va_end(walk);
    if (known)
        return out;
    return FormatWhole(format, args);
}

std::string FormatTextInPlace(const char* format, std::string_view text) {
    std::string out;
    bool placed = false;
    for (size_t i = 0; format[i] != '\0';) {
        if (format[i] != '%') {
            out += format[i++];
            continue;
        }
        if (format[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        const size_t at = i;
        Conversion c;
        if (placed || !ReadConversion(format, &i, nullptr, &c)) {
            out += format[at]; // left as it stands
            i = at + 1;
            continue;
        }
        placed = true;
        // The flags and width of the conversion: '-' aligns left, the width pads.
        size_t q = 1;
        bool left = false;
        while (IsFlag(c.spec[q]))
            left = c.spec[q++] == '-' || left;
        const size_t width = std::min<size_t>(std::strtoul(c.spec.c_str() + q, nullptr, 10), 1000);
        const size_t pad = width > text.size() ? width - text.size() : 0;
        if (!left)
            out.append(pad, ' ');
        out += text;
        if (left)
            out.append(pad, ' ');
    }
    return out;
}

std::string WithoutNegativeZero(std::string text) {
    if (text == "-")
        return {};
    const size_t minus = NegativeZeroMinus(text);
    if (minus == std::string::npos || text.find_first_not_of(" \t") != minus)
        return text;
    if (minus == 0)
        text.erase(0, 1);
    else
        text[minus] = ' ';
    return text;
}

} // namespace zeko
