// One number formatter for reports and result grids: a value that rounds to zero is written
// without its sign, so no table shows "-0.0" or "-0.00" beside "0.00". Everything else is
// exactly what printf writes for the same format, NaN and infinities included.
#pragma once

#include <string>

namespace zeko {

// Formats `value` through `format`, a printf format with one double conversion (%f, %e, %E,
// %g or %G, with any flags, width and precision, and any text around it). A result whose
// digits are all zero is formatted again from +0.0, so its width and text stay the same.
std::string FormatNumber(const char* format, double value);

// As FormatNumber, but a value still at its not-entered mark (or not finite) is written as "---",
// right-aligned in the conversion's field width (left-aligned with the '-' flag), with the text
// around the conversion kept: a missing value is never printed as a number.
std::string FormatEnteredNumber(const char* format, double value);

} // namespace zeko
