// Lines of the bearing report's detailed chapter (see siji_report_text.hpp).
#include "calc/bearing/siji_report_text.hpp"

#include "record/design_record.hpp"
#include "record/unit_labels.hpp"
#include "platform/number_format.hpp"
#include "report/report_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace zeko {

// liq is set only when m_nLiqEmbedded is 0. free is set when it is 1, or when it is 0 and
// m_nLiqCalcBoth is 0, so with 0 both can hold. Any other value of m_nLiqEmbedded leaves all four
// flags false. Each level-2 flag also needs m_nLevel2Ultimate to be 1.
SijiLoadStates::SijiLoadStates(const CDesignRecord& r) {
    liq = r.m_nLiqEmbedded == 0;
    free = r.m_nLiqEmbedded == 1 || (r.m_nLiqEmbedded == 0 && r.m_nLiqCalcBoth == 0);
    liq2 = liq && r.m_nLevel2Ultimate == 1;
    free2 = free && r.m_nLevel2Ultimate == 1;
}

// Walks the format one character at a time and copies plain text as it is. Each conversion takes
// the next argument. Only the flags, width and precision are kept as `spec`; the length modifiers
// are dropped because each branch appends its own. For example, "%8.2lf" gives spec "%8.2" and
// letter 'f'.
std::string SijiFormat(const char* format, std::initializer_list<SijiArg> args) {
    std::string out;
    const SijiArg* next = args.begin();
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        if (p[1] == '%') {
            out += '%';
            ++p;
            continue;
        }
        // The conversion: flags, width and precision, length modifiers, its letter.
        const char* q = p + 1;
        while (*q != '\0' && std::strchr("-+ #0123456789.", *q) != nullptr)
            ++q;
        const std::string spec(p, q);
        while (*q != '\0' && std::strchr("hlLqjzt", *q) != nullptr)
            ++q;
        const char conv = *q;
        // A '%' at the very end, with no conversion letter after it, ends the output there.
        if (conv == '\0')
            break;
        p = q;
        // With no argument left, the conversion is still stepped over, so nothing is written for
        // it.
        if (next == args.end())
            continue;
        const SijiArg& a = *next++;
        char buffer[128];
        switch (conv) {
        case 'd':
        case 'i': {
            // A real given to %d is rounded to the nearest whole number, halves away from zero, so
            // 2.5 prints 3. The spec gets "lld" appended to match the long long.
            const long long v = a.kind == SijiArg::Kind::Int ? a.whole : std::llround(a.real);
            std::snprintf(buffer, sizeof buffer, (spec + "lld").c_str(), v);
            out += buffer;
            break;
        }
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
            // Every real conversion goes through the shared number formatter with the kept spec
            // and its letter; an integer argument is widened to double first.
            out += FormatNumber((spec + conv).c_str(),
                                a.kind == SijiArg::Kind::Int ? static_cast<double>(a.whole) : a.real);
            break;
        case 's':
        default:
            if (a.kind == SijiArg::Kind::Text) {
                // Formatting an empty string with the spec measures the width it asks for, e.g.
                // "%10" yields 10. The text itself is never cut by a precision, and the 128-byte
                // buffer caps the width measured.
                std::snprintf(buffer, sizeof buffer, (spec + "s").c_str(), "");
                // The width pads with blanks; a text is written whole.
                const std::size_t width = std::strlen(buffer);
                if (a.text.size() < width && spec.find('-') == std::string::npos)
                    out += std::string(width - a.text.size(), ' ');
                out += a.text;
                if (a.text.size() < width && spec.find('-') != std::string::npos)
                    out += std::string(width - a.text.size(), ' ');
            } else {
                // A number given to %s or to an unknown letter prints as a factor, so 7500.0
                // becomes "7500".
                out += SijiFactor(a.kind == SijiArg::Kind::Int ? static_cast<double>(a.whole) : a.real);
            }
            break;
        }
    }
    return out;
}

// Returns the text unchanged in SI. Otherwise the stress and unit-weight labels, in both
// superscript cases, are swapped before the force label. Per the header, those labels begin with
// the force label, which if swapped first would break them.
std::string SijiUnits(std::string text, bool si) {
    if (si)
        return text;
    auto swap = [&](const std::string& from, const std::string& to) {
        // The search resumes after the inserted text, so a replacement that contains `from` is not
        // replaced again.
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    };
    for (UnitKind kind : {UnitKind::Stress, UnitKind::UnitWeight})
        for (SupCase sup : {SupCase::Lower, SupCase::Upper})
            swap(ReportUnitLabel(kind, true, sup), ReportUnitLabel(kind, false, sup));
    swap(ReportUnitLabel(UnitKind::Force, true), ReportUnitLabel(UnitKind::Force, false));
    return text;
}

std::string SijiFactor(double value) {
    const double rounded = std::round(value);
    // Counts as whole within a relative tolerance of 1e-9, so 7499.9999999999 prints "7500".
    if (std::fabs(value - rounded) < 1e-9 * std::max(1.0, std::fabs(value)))
        return FormatNumber("%.0f", rounded);
    // Otherwise it prints four decimals and trims trailing zeros and a bare point, e.g. 11.5 →
    // "11.5000" → "11.5".
    std::string s = FormatNumber("%.4f", value);
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

void SijiLines::operator()(const char* format, std::initializer_list<SijiArg> args) const {
    // The finished line is passed as an argument to "%s", so a per-cent sign it holds is not read
    // again as a conversion. With a null report nothing is written.
    if (m_report != nullptr)
        m_report->Printf("%s", Format(format, args).c_str());
}

} // namespace zeko
