// The one number formatter for the screen, reports and texts: a value that rounds to zero is
// written without its sign, so no grid or table shows "-0.0" or "-0.00" beside "0.00", whatever
// the width, padding or flags of the format. Everything else is exactly what printf writes for
// the same format, NaN and infinities included.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace zeko {

// Formats `value` through `format`, a printf format with one double conversion (%f, %e, %E,
// %g or %G, with any flags, width and precision, and any text around it). A result whose
// digits are all zero is formatted again from +0.0, so its width and text stay the same.
std::string FormatNumber(const char* format, double value);

// A whole printf format with its arguments: each floating conversion goes through FormatNumber,
// every other conversion is printf's. A format this cannot follow is printf's as it is.
std::string FormatNumbersV(const char* format, va_list args);

// `format` with `text` standing in place of its first conversion, aligned in that conversion's
// width as the number would be ('-' to the left), the text around it as printf writes it: a value
// that is not a number ("---") where the number would stand.
std::string FormatTextInPlace(const char* format, std::string_view text);

// `text`, an already formatted number, without the minus of a negative zero wherever it stands:
// a minus after blanks becomes a blank (the width stays), a leading one goes ("-0.00" -> "0.00",
// "   -0.0" -> "    0.0"); a lone "-" becomes empty. Any other text is returned as it is.
std::string WithoutNegativeZero(std::string text);

} // namespace zeko
