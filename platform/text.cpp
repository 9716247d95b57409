// CP932 <-> UTF-8 through iconv's "CP932" (plain "SHIFT_JIS" lacks ㎡ № － Ⅳ, which the
// program's texts use), and the bounded copies and formatting used at the text boundary.
#include "platform/text.hpp"

#include "platform/number_format.hpp"

#include <clocale>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iconv.h>
#include <stdexcept>

namespace zeko {
namespace {

// Opening a converter costs more than converting a report line, so each thread keeps one per
// direction, reset to its initial state before every use.
class Converter {
  public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {
        if (m_cd == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    iconv_t Reset() {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        return m_cd;
    }

  private:
    iconv_t m_cd;
};

iconv_t ConverterFor(const char* to, const char* from) {
    if (std::strcmp(from, "UTF-8") == 0) {
        thread_local Converter toCp932(to, from);
        return toCp932.Reset();
    }
    thread_local Converter toUtf8(to, from);
    return toUtf8.Reset();
}

// ASCII is the same bytes in CP932 and UTF-8: most report pieces and lines need no converter.
bool IsAscii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

// One conversion with a replacement for what cannot be converted. `strict` makes the first
// failure end the conversion and report false instead.
bool Convert(const char* to, const char* from, std::string_view in, std::string* out, const char* replacement,
             bool strict) {
    if (IsAscii(in)) {
        out->assign(in);
        return true;
    }
    iconv_t cd = ConverterFor(to, from);
    std::string result;
    result.reserve(in.size() * 3 / 2 + 4);
    char buffer[1024];
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    bool ok = true;
    while (srcLeft > 0) {
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        result.append(buffer, static_cast<std::size_t>(dst - buffer));
        if (r != static_cast<std::size_t>(-1)) {
            continue;
        }
        if (errno == E2BIG) {
            continue;
        }
        // EILSEQ (not a character of the source, or none in the target) or EINVAL (cut short).
        if (strict) {
            ok = false;
            break;
        }
        result += replacement;
        std::size_t skip = 1;
        if (std::strcmp(from, "UTF-8") == 0) {
            // Skip the whole UTF-8 sequence so one character gives one replacement.
            unsigned char c = static_cast<unsigned char>(*src);
            skip = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            std::size_t i = 1;
            while (i < skip && i < srcLeft && (static_cast<unsigned char>(src[i]) & 0xC0) == 0x80) {
                ++i;
            }
            skip = i;
        } else if (IsCp932LeadByte(static_cast<unsigned char>(*src)) && srcLeft >= 2) {
            unsigned char t = static_cast<unsigned char>(src[1]);
            bool trail = (t >= 0x40 && t <= 0x7E) || (t >= 0x80 && t <= 0xFC);
            skip = trail ? 2 : 1;
        }
        if (skip > srcLeft) {
            skip = srcLeft;
        }
        src += skip;
        srcLeft -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    if (ok) {
        *out = std::move(result);
    }
    return ok;
}

} // namespace

std::string ToUtf8(std::string_view cp932) {
    std::string out;
    Convert("UTF-8", "CP932", cp932, &out, "\xEF\xBF\xBD", false);
    return out;
}

std::string WithCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    AppendWithCrLf(out, text);
    return out;
}

void AppendWithCrLf(std::string& out, std::string_view text) {
    std::size_t from = 0;
    for (std::size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n', from)) {
        out.append(text.data() + from, lf - from);
        out += "\r\n";
        from = lf + 1;
    }
    out.append(text.data() + from, text.size() - from);
}

std::string ToCp932(std::string_view utf8) {
    std::string out;
    Convert("CP932", "UTF-8", utf8, &out, "?", false);
    return out;
}

bool TryToCp932(std::string_view utf8, std::string* out) {
    return Convert("CP932", "UTF-8", utf8, out, "", true);
}

std::size_t Cp932PrefixLength(std::string_view text, std::size_t maxBytes) {
    // Trail bytes overlap ASCII (0x5C is '\'), so boundaries are only known scanning from the start.
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t width = IsCp932LeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
        if (i + width > text.size() || i + width > maxBytes) {
            break;
        }
        i += width;
    }
    return i;
}

void CopyToField(char* field, std::size_t fieldSize, std::string_view cp932) {
    if (fieldSize == 0) {
        return;
    }
    std::string_view text = FieldText(cp932.data(), cp932.size());
    std::size_t n = Cp932PrefixLength(text, fieldSize - 1);
    std::memcpy(field, text.data(), n);
    std::memset(field + n, 0, fieldSize - n);
}

std::string_view FieldText(const char* field, std::size_t fieldSize) {
    const void* nul = std::memchr(field, 0, fieldSize);
    std::size_t n = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - field) : fieldSize;
    return std::string_view(field, n);
}

std::string FormatV(const char* fmt, va_list args) {
    return FormatNumbersV(fmt, args);
}

std::string Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string out = FormatV(fmt, args);
    va_end(args);
    return out;
}

std::size_t FormatTo(char* buffer, std::size_t size, const char* fmt, ...) {
    if (size == 0) {
        return 0;
    }
    va_list args;
    va_start(args, fmt);
    std::string text = FormatV(fmt, args);
    va_end(args);
    std::size_t n = Cp932PrefixLength(text, size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return n;
}

void KeepCNumericLocale() {
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace zeko
