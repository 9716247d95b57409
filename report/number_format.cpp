// Numbers that may be left empty (see number_format.hpp).
#include "report/number_format.hpp"

#include "record/vocabulary.hpp"

namespace zeko {

std::string FormatEnteredNumber(const char* format, double value) {
    return IsEnteredFinite(value) ? FormatNumber(format, value) : FormatTextInPlace(format, "---");
}

} // namespace zeko
