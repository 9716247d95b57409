// Lines of the bearing report's detailed chapter: printf-like formats whose numbers go through
// the one number formatter (no negative zero), and whose SI unit labels become the labels of the
// design's unit system through the one table of unit labels. Shared by the chapter's writers.
#pragma once

#include <initializer_list>
#include <string>

namespace zeko {

class CReportFile;
struct CDesignRecord;

// Which seismic lines and columns the chapter writes: the liquefied case (the embedded ground
// liquefies), the case without liquefaction (the ground does not liquefy, or both cases are
// calculated), and each of them at level 2 when the level-2 values are calculated.
struct SijiLoadStates {
    bool liq = false, free = false, liq2 = false, free2 = false;
    explicit SijiLoadStates(const CDesignRecord& r);
};

// One argument of a line: a real, an integer or a text.
struct SijiArg {
    enum class Kind { Real, Int, Text };
    Kind kind;
    double real = 0.0;
    long long whole = 0;
    std::string text;
    SijiArg(double v) : kind(Kind::Real), real(v) {}
    SijiArg(int v) : kind(Kind::Int), whole(v) {}
    SijiArg(const char* v) : kind(Kind::Text), text(v != nullptr ? v : "") {}
    SijiArg(std::string v) : kind(Kind::Text), text(std::move(v)) {}
};

// `format` with its conversions (%d, %f, %e, %g, %s with flags, width and precision; %% a per-cent
// sign) filled from `args` in order; a missing argument writes nothing.
std::string SijiFormat(const char* format, std::initializer_list<SijiArg> args);

// `text` with its SI labels (kN, kN/m², kN/m³, either superscript case) in the gravitational
// labels when `si` is false.
std::string SijiUnits(std::string text, bool si);

// A factor or a limit that the engine scales with the unit system, as the formula lines print
// it: a whole number without decimals, else with the digits it has ("12", "11.5", "7500").
std::string SijiFactor(double value);

// A legend line that two forms of a section lay out each with blanks of its own: the term, the
// number's format with what follows it, and by form the blanks before and after the term.
struct SijiAlignedLine {
    const char* term;
    const char* value;
    const char* blanks[2][2];
    // The line's format in form 0 or 1.
    std::string Format(int form) const {
        return std::string(blanks[form][0]) + term + blanks[form][1] + value;
    }
};

// Writes the chapter's lines into a report in the design's unit system.
class SijiLines {
  public:
    SijiLines(CReportFile* report, bool si) : m_report(report), m_si(si) {}
    void operator()(const char* format, std::initializer_list<SijiArg> args = {}) const;
    std::string Format(const char* format, std::initializer_list<SijiArg> args = {}) const {
        return SijiUnits(SijiFormat(format, args), m_si);
    }
    bool SI() const { return m_si; }

  private:
    CReportFile* m_report;
    bool m_si;
};

} // namespace zeko
