// The shared number formatter: printf's text, except that nothing rounds to a negative zero.
#include "report/number_format.hpp"

#include <gtest/gtest.h>

#include <cmath>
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
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.format, c.value), c.expected) << c.format << " " << c.value;
}

// A value not entered is never a number: "---" in the conversion's width, the text around kept.
TEST(NumberFormatTest, NotEnteredIsDashes) {
    const Case cases[] = {
        {"%6.3f", -1e200, "   ---"},
        {"%-8.2f|", -1e200, "---     |"},
        {"G.L.- %6.3f (m)", -1e200, "G.L.-    --- (m)"},
        {"%.1f", -1e200, "---"},                                          // no width: just the dashes
        {"%9.3f", -std::numeric_limits<double>::infinity(), "      ---"}, // not finite either
        {"%2.0f%%", -1e200, "---%"},
        {"%6.3f", 1.5, " 1.500"},     // an entered value: the number
        {"%6.3f", -0.0001, " 0.000"}, // still without a negative zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatEnteredNumber(c.format, c.value), c.expected) << c.format << " " << c.value;
}

TEST(NumberFormatTest, LongTextIsWhole) {
    EXPECT_EQ(FormatNumber("%.1f", 1e200).size(), 202u);
}

} // namespace
} // namespace zeko
