// Numbers that may be left empty, for reports: a value not entered is written as dashes, never as
// a number (the plain formatter is platform/number_format.hpp).
#pragma once

#include "platform/number_format.hpp"

#include <string>

namespace zeko {

// As FormatNumber, but a value still at its not-entered mark (or not finite) is written as "---",
// right-aligned in the conversion's field width (left-aligned with the '-' flag), with the text
// around the conversion kept: a missing value is never printed as a number.
std::string FormatEnteredNumber(const char* format, double value);

} // namespace zeko
