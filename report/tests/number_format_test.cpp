// Values that may be left empty in reports: a value not entered is written as dashes.
#include "report/number_format.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace zeko {
namespace {

struct Case {
    const char* format;
    double value;
    const char* expected;
};

// A value not entered is never a number: "---" in the conversion's width, the text around kept.
TEST(EnteredNumberFormatTest, NotEnteredIsDashes) {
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

} // namespace
} // namespace zeko
