// The text boundary: program texts are UTF-8, the design record, design files, reports and
// catalogue files hold CP932 (Shift-JIS as Windows writes it). Conversion happens here and
// nowhere else; byte-bounded copies never split a double-byte character, and formatting is
// bounded whatever the value.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>

namespace zeko {

// CP932 -> UTF-8. Bytes that are no CP932 character become U+FFFD, so damaged text from a
// file still shows and never stops a read.
std::string ToUtf8(std::string_view cp932);

// UTF-8 -> CP932. Characters CP932 cannot hold (and malformed UTF-8) become '?'.
std::string ToCp932(std::string_view utf8);

// The text with every LF preceded by a CR: the line ends of report, print and exchange files. (In
// CP932 a LF byte is always a line end: no second byte of a character is that low.)
std::string WithCrLf(std::string_view text);
// The same, appended to `out`.
void AppendWithCrLf(std::string& out, std::string_view text);

// Strict UTF-8 -> CP932: false (and *out untouched) when any character cannot be held.
bool TryToCp932(std::string_view utf8, std::string* out);

// True for a byte that starts a two-byte CP932 character.
constexpr bool IsCp932LeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// The longest prefix of `text` that fits in `maxBytes` bytes without splitting a double-byte
// character. A lead byte at the very end of `text` (a cut character) is left out as well.
std::size_t Cp932PrefixLength(std::string_view text, std::size_t maxBytes);

// Copies CP932 text into a fixed char field of `fieldSize` bytes: at most fieldSize-1 bytes,
// cut at a character boundary, NUL-terminated, the rest of the field zero-filled.
void CopyToField(char* field, std::size_t fieldSize, std::string_view cp932);

template <std::size_t N> void CopyToField(char (&field)[N], std::string_view cp932) {
    CopyToField(field, N, cp932);
}

// The text held in a fixed char field: up to its first NUL or its whole width.
std::string_view FieldText(const char* field, std::size_t fieldSize);

template <std::size_t N> std::string_view FieldText(const char (&field)[N]) {
    return FieldText(field, N);
}

// printf-style formatting into a string of whatever length the value needs; no number is
// written as a negative zero (see number_format.hpp).
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* fmt, va_list args);

// printf-style formatting into a fixed buffer: never writes past `size`, cuts at a CP932
// character boundary and always NUL-terminates (when size > 0). Returns the bytes written.
std::size_t FormatTo(char* buffer, std::size_t size, const char* fmt, ...)
    __attribute__((format(printf, 3, 4)));

// Numbers in reports, texts and exchange files are written, and edits read, with a decimal
// point whatever the user's locale. The toolkit takes the user's locale at start-up, so the
// program sets the numeric category back to "C" once the toolkit's application exists.
void KeepCNumericLocale();

} // namespace zeko
