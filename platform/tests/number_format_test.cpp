// The shared number formatter: printf's text, except that nothing rounds to a negative zero.
#include "platform/number_format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <utility>
#include <limits>

namespace zeko {
namespace {

struct Case {
    const char* format;
    double value;
    const char* expected;
};

TEST(NumberFormatTest, WritesPrintfTextWithoutNegativeZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"%.1f", -0.0, "0.0"},            // a true negative zero
        {"%.2f", -0.004, "0.00"},         // rounds to zero
        {"%8.2f", -0.004, "    0.00"},    // the width is kept
        {"%-8.2f|", -0.004, "0.00    |"}, // left-aligned, text after
        {"M=%7.1f kN", -0.01, "M=    0.0 kN"},
        {"%.0f", -0.4, "0"},
        {"%10.1e", -1e-300, " -1.0e-300"}, // not zero: printf's text
        {"%.1E", -0.0, "0.0E+00"},
        {"%.2f", -0.005001, "-0.01"}, // rounds away from zero
        {"%.3f", 12.5, "12.500"},
        {"%g", -0.0, "0"},
        {"%f", nan, "nan"}, // as printf writes it
        {"%f", -std::numeric_limits<double>::infinity(), "-inf"},
        {"%a", -1.0, "-0x1p+0"},                // hexadecimal: not zero
        {"%A", -10.0, "-0X1.4P+3"},             // letter digits are no exponent
        {"%a", -0.0, "0x0p+0"},                 // a true negative zero
        {"No.1-0 %.2f", -1.5, "No.1-0 -1.50"},  // a minus in the text before is not the number's
        {"No.1-0 %.2f", -0.001, "No.1-0 0.00"}, // and does not keep a negative zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.format, c.value), c.expected) << c.format << " " << c.value;
}

// Whole formats with several arguments, as the reports and texts write them: every floating
// conversion loses the minus of a negative zero, every other one is printf's.
std::string Fmt(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = FormatNumbersV(format, args);
    va_end(args);
    return text;
}

TEST(NumberFormatTest, WholeFormatsWriteNoNegativeZero) {
    EXPECT_EQ(Fmt("<TD=%10.2f,ROW=%d,SCOL=%d>", -0.001, 11, 3), "<TD=      0.00,ROW=11,SCOL=3>");
    EXPECT_EQ(
        Fmt("%s %5.1f%% %-6.1f|%c %ld %lld %zu %x", "M", -0.04, -0.0, 'k', -7L, 1LL << 40, size_t{9}, 255u),
        "M   0.0% 0.0   |k -7 1099511627776 9 ff");
    EXPECT_EQ(Fmt("%*.*f|%.*e|%8.2f", 7, 2, -0.001, 1, -0.0, -1.5), "   0.00|0.0e+00|   -1.50");
    // A negative '*' precision counts as none, a negative '*' width as '-' with its magnitude.
    EXPECT_EQ(Fmt("%.*f|%*.1f|%-*.1f|", -1, 1.5, -6, -0.01, -6, 2.0), "1.500000|0.0   |2.0   |");
    EXPECT_EQ(Fmt("%*.*f|%d", 5, -3, -0.0000001, 7), "0.000000|7") << "the arguments after stay in step";
    EXPECT_EQ(Fmt("%.1a|%.2f", -1.0, -0.001), "-0x1.0p+0|0.00");
    EXPECT_EQ(Fmt("D%2.0f -%3.0f本", 22.0, 0.0), "D22 -  0本"); // a minus of the text stays
    EXPECT_EQ(Fmt("%Lf", -0.0L), "0.000000");
    EXPECT_EQ(Fmt("no numbers %d %s", 3, "x"), "no numbers 3 x");
    EXPECT_EQ(Fmt("%1$.1f", -0.01), "-0.0") << "a format it does not follow is printf's";
}

TEST(NumberFormatTest, FormattedTextLosesTheMinusOfANegativeZeroWhateverThePadding) {
    const std::pair<const char*, const char*> cases[] = {
        {"-0.000", "0.000"},
        {"    -0.00", "     0.00"},
        {"-", ""},
        {"-0.010", "-0.010"},
        {"  -12.0", "  -12.0"},
        {"x -0.0", "x -0.0"},
        {"-0.0e+00", "0.0e+00"},
        {"-0x1p+0", "-0x1p+0"}, // hexadecimal digits after "0x"
        {"-0x0p+0", "0x0p+0"},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(WithoutNegativeZero(in), out) << in;
}

TEST(NumberFormatTest, LongTextIsWhole) {
    EXPECT_EQ(FormatNumber("%.1f", 1e200).size(), 202u);
}

} // namespace
} // namespace zeko
