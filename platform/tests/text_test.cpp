// The text boundary: CP932 conversion of the characters the program's texts need, cuts that
// never split a double-byte character, and formatting that cannot overflow.
#include "platform/text.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <iconv.h>
#include <string>
#include <thread>
#include <vector>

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

// What iconv itself gives, a converter opened for this one conversion: the plain model.
std::string Iconv(const char* to, const char* from, const std::string& in) {
    iconv_t cd = iconv_open(to, from);
    std::string out(in.size() * 4 + 4, '\0');
    char* src = const_cast<char*>(in.data());
    char* dst = out.data();
    std::size_t srcLeft = in.size(), dstLeft = out.size();
    const std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    EXPECT_NE(r, static_cast<std::size_t>(-1));
    out.resize(out.size() - dstLeft);
    return out;
}

TEST(TextConversion, AgreesWithIconvAfterFailuresAndOnEveryThread) {
    // Text without a byte above 0x7F skips the converter: it must be what iconv makes of it.
    std::string ascii(1, '\0');
    for (int c = 1; c < 0x80; ++c)
        ascii += static_cast<char>(c);
    EXPECT_EQ(ToCp932(ascii), Iconv("CP932", "UTF-8", ascii));
    EXPECT_EQ(ToUtf8(ascii), Iconv("UTF-8", "CP932", ascii));
    // The kept converters carry nothing from a conversion that failed into the next one.
    const std::string japanese = "表示　ｱ№－kN/㎡";
    const std::string cp932 = Iconv("CP932", "UTF-8", japanese);
    EXPECT_EQ(ToUtf8("ab\x95"), "ab\xEF\xBF\xBD");
    EXPECT_EQ(ToUtf8(cp932), japanese);
    EXPECT_EQ(ToCp932("a😀"), "a?");
    EXPECT_EQ(ToCp932(japanese), cp932);
    std::string out;
    EXPECT_FALSE(TryToCp932("😀表", &out));
    EXPECT_TRUE(TryToCp932(japanese, &out));
    EXPECT_EQ(out, cp932);
    // Threads convert at the same time, each with its own converters.
    std::vector<std::thread> threads;
    std::vector<int> wrong(4, 0);
    for (std::size_t t = 0; t < wrong.size(); ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 2000; ++i)
                wrong[t] += ToUtf8(ToCp932(japanese)) != japanese;
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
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
