// The text boundary: CP932 conversion of the characters the program's texts need, cuts that
// never split a double-byte character, and formatting that cannot overflow.
#include "platform/text.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace zeko;

namespace {

struct RoundTrip {
    const char* why;
    const char* utf8;
    const char* cp932;
};

const RoundTrip kRoundTrips[] = {
    {"ASCII passes through", "abc 123", "abc 123"},
    {"square metre is CP932-only", "kN/㎡", "kN/\x87\x75"},
    {"numero sign is CP932-only", "№", "\x87\x82"},
    {"full-width minus differs from Shift_JIS", "－", "\x81\x7C"},
    {"roman numeral four is an NEC extension", "Ⅳ", "\x87\x57"},
    {"trail byte 0x5C ('\\') in 表", "表示", "\x95\x5C\x8E\xA6"},
    {"half-width katakana", "ｱ", "\xB1"},
    {"pile kind name", "鋼管杭", "\x8D\x7C\x8A\xC7\x8D\x59"},
};

TEST(TextConversion, RoundTripsThroughCp932) {
    for (const RoundTrip& c : kRoundTrips) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ToCp932(c.utf8), c.cp932);
        EXPECT_EQ(ToUtf8(c.cp932), c.utf8);
    }
}

TEST(TextConversion, ReplacesWhatCannotBeConverted) {
    // A character outside CP932 becomes '?', and the strict form refuses it.
    EXPECT_EQ(ToCp932("a😀b"), "a?b");
    std::string out = "kept";
    EXPECT_FALSE(TryToCp932("a😀b", &out));
    EXPECT_EQ(out, "kept");
    EXPECT_TRUE(TryToCp932("表", &out));
    EXPECT_EQ(out, "\x95\x5C");
    // A lead byte without its trail byte (a cut file field) shows as U+FFFD, the rest survives.
    EXPECT_EQ(ToUtf8("ab\x95"), "ab\xEF\xBF\xBD");
    EXPECT_EQ(ToUtf8("\xA0x"), "\xEF\xBF\xBDx");
}

struct Cut {
    const char* why;
    const char* text;
    std::size_t max;
    std::size_t expected;
};

const Cut kCuts[] = {
    {"fits whole", "ab", 5, 2},
    {"ASCII cut anywhere", "abcdef", 3, 3},
    {"cut at a character boundary", "\x95\x5C\x8E\xA6", 2, 2},
    {"would split the second character", "\x95\x5C\x8E\xA6", 3, 2},
    {"would split the first character", "\x95\x5C", 1, 0},
    {"trail byte 0x5C is not a lead byte",
     "a\x95\x5C"
     "b",
     3, 3},
    {"lead byte cut off at the end of the text", "a\x95", 10, 1},
    {"half-width katakana is one byte", "\xB1\xB2", 1, 1},
};

TEST(TextCut, NeverSplitsADoubleByteCharacter) {
    for (const Cut& c : kCuts) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Cp932PrefixLength(c.text, c.max), c.expected);
    }
}

TEST(TextCut, CopyToFieldTerminatesAndZeroFills) {
    char field[6];
    std::memset(field, 'X', sizeof field);
    // 5 bytes of room: "表示" is 4 bytes, the next character would need 2 more.
    CopyToField(field, "\x95\x5C\x8E\xA6\x95\x5C");
    EXPECT_EQ(std::string(field), "\x95\x5C\x8E\xA6");
    EXPECT_EQ(field[4], '\0');
    EXPECT_EQ(field[5], '\0');
    EXPECT_EQ(FieldText(field), "\x95\x5C\x8E\xA6");

    // A field filled to its width without a NUL reads as its whole width, never past it.
    char full[3] = {'a', 'b', 'c'};
    EXPECT_EQ(FieldText(full), "abc");
}

TEST(TextFormat, IsBoundedWhateverTheValue) {
    // -1e200 (held as 9.99…e199) with %f is 208 characters: the string form grows, the buffer form cuts.
    std::string wide = Format("%f", -1e200);
    EXPECT_EQ(wide.size(), 208u);
    EXPECT_EQ(wide.substr(0, 3), "-99");
    EXPECT_EQ(Format("%100.0f", 1.0).size(), 100u);

    char buffer[16];
    std::memset(buffer, 'X', sizeof buffer);
    std::size_t n = FormatTo(buffer, 8, "%f", -1e200);
    EXPECT_EQ(n, 7u);
    EXPECT_EQ(std::string(buffer), "-999999");
    EXPECT_EQ(buffer[8], 'X') << "wrote past the given size";

    // A cut never leaves half a character.
    n = FormatTo(buffer, 4, "%s", "a\x95\x5C\x8E\xA6");
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(std::string(buffer), "a\x95\x5C");
    EXPECT_EQ(FormatTo(buffer, 0, "%d", 1), 0u);
}

} // namespace
