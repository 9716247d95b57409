// The design-documentation text (Qrs004.Txt) that the documentation program Qrs2 builds the
// design documents from: bracketed keys and value lines, section by section, for the inputs of
// all four checks and the stability results. The writer builds the whole text in memory; the
// design-report command then writes it through a temporary file, so Qrs2 never starts on a
// half-written text, and starts Qrs2 on it.
#pragma once

#include "platform/file.hpp"

#include <string>

namespace zeko {

class CKuiCalc;
struct CDesignRecord;

// The load-state name of a load-case kind 1..10; any other kind gives an empty text.
const char* ChosyoLoadStateName(int kind);

// One value line of a real item: the not-entered value is written as 0 in the item's format,
// exponents carry three digits, and a text longer than 12 characters (or a NaN or infinity)
// becomes "0".
std::string ChosyoRealText(const char* format, double value);

// The file-name value of the heading blocks: the document title less its last four bytes, cut
// at a character boundary (UTF-8).
std::string ChosyoFileNameValue(const std::string& title);

class CChosyoText {
  public:
    // `title` is the document's title (UTF-8, "sample.KUI6"); `antei` the engine of the view's
    // stability calculation object, or null when the view holds none (no result sections);
    // `sijiCalcLayers` the layer count of the view's bearing-capacity calculation, or -1 when it
    // holds none.
    CChosyoText(const CDesignRecord& record, std::string title, const CKuiCalc* antei = nullptr,
                int sijiCalcLayers = -1);

    // The whole text, sections in their order; returns 1.
    int WriteChosyoText();
    // The text written so far: UTF-8, each line ending in "\n".
    const std::string& Text() const { return m_text; }

    void ChosyoHeading(const char* name);
    void ChosyoKeyText(const char* key, const std::string& text, bool valid);
    void ChosyoKeyInt(const char* key, int value, bool valid);
    void ChosyoKeyReal(const char* key, const char* format, double value, bool valid);
    void ChosyoPrintf(const char* format, ...) __attribute__((format(printf, 2, 3)));

    void ChosyoSijiInput();
    void ChosyoAnteiInput();
    void ChosyoDanmenInput();
    void ChosyoKuiHedInput();
    void ChosyoAnteiResults();

  private:
    const CDesignRecord& m_rec;
    std::string m_title;
    const CKuiCalc* m_pAntei;
    int m_nSijiCalcLayers;
    std::string m_text;
};

// The design-report command of the main view (toolbar 32791): refuses different-length designs,
// writes "Qrs004.Txt" in the work folder from the text above and starts Qrs2 from the folder
// that [Install] InstallDir of "Qrs2.INI" (in zeko16's configuration folder) names, with the
// arguments 4, 2 and the text's path. Nothing starts when the text could not be written.
// Returns the text's path when it was written, else an empty text.
// `wrap` puts a test double in front of the file.
std::string RunDesignReport(const CDesignRecord& record, const std::string& title, const CKuiCalc* antei,
                            int sijiCalcLayers = -1, const FileWrapper& wrap = {});

} // namespace zeko
