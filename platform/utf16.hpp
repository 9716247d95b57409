// UTF-8 <-> UTF-16 for the text of metafile records, which hold UTF-16LE. Malformed input in
// either direction becomes U+FFFD, so a damaged record still shows as text and never stops a read.
#pragma once

#include <string>
#include <string_view>

namespace zeko {

// Appends code point `c` to `out` as UTF-8.
void AppendUtf8(std::string& out, char32_t c);

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

} // namespace zeko
