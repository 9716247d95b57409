// Making user texts safe for the report mark-up.
#include "report/report_text.hpp"

namespace zeko {
namespace {

// Works byte by byte. UTF-8 multibyte bytes are all 0x80 or above, so they pass through unchanged.
// Control bytes, tab and line ends included, become a blank, so a text cannot break its line.
std::string Replace(std::string_view utf8, bool cell, bool path) {
    std::string out;
    out.reserve(utf8.size() + 8);
    for (char ch : utf8) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) {
            out += ' ';
        } else if (path) {
            out += c == '"' ? '?' : ch;
        } else if (c == '<') {
            out += "＜";
        } else if (c == '>') {
            out += "＞";
        } else if (cell && c == ',') {
            out += "，";
        } else {
            out += ch;
        }
    }
    return out;
}

} // namespace

std::string ReportText(std::string_view utf8) {
    return Replace(utf8, false, false);
}
std::string ReportCellText(std::string_view utf8) {
    return Replace(utf8, true, false);
}
std::string ReportPathText(std::string_view utf8) {
    return Replace(utf8, false, true);
}

} // namespace zeko
