// The design-documentation text (Qrs004.Txt) that the documentation program Qrs2 builds the
// design documents from: bracketed keys and value lines, section by section, for the inputs of
// all four checks and the results of the calculations the view holds. The writer builds the whole text in
// memory; the design-report command then writes it through a temporary file, so Qrs2 never starts on a
// half-written text, and starts Qrs2 on it.
#pragma once

#include "platform/file.hpp"

#include <string>

namespace zeko {

class CKuiCalc;
class CStressResultList;
struct CDesignRecord;

// The unit the documentation program reads each engine value of the result sections in, whatever
// the design's unit system: the lengths of the gravitational text, which its 1/β items show (they
// write 1 / β / 100, metres from a β in 1/cm), and the design's own force units, which the
// stability input names.
//   quantity             read as            SI engine holds  gravitational engine holds
//   Area                 cm²                m²               cm²
//   PileBeta             1/cm (1/β in m)    1/m              1/cm
//   LoadingWidth (BH)    cm                 m                cm
//   DeformationModulus   kN/m² | kgf/cm²    kN/m²            kgf/cm²
//   SubgradeCoefficient  kN/m³ | tf/m³      kN/m³            kgf/cm³
// kH is read as the stability results have always written it, in tf/m³ in gravitational designs.
enum class ChosyoQuantity { Area, PileBeta, LoadingWidth, DeformationModulus, SubgradeCoefficient };

// `held`, in the unit the engine holds `q` in for the unit system `si`, as the documentation
// program reads it.
double ChosyoReading(ChosyoQuantity q, double held, bool si);

// The values the bearing-capacity results read of the view's bearing calculation: the pile it
// computed last. Pairs are (normal, level-1 seismic); a value the calculation does not make is
// kNotEntered. Areas, β, BH and E0 are as the documentation program reads them (ChosyoReading);
// kH as the engine holds it.
struct SijiResultsView {
    double tipN = 0.0, tipN4D = 0.0, qd = 0.0, kv = 0.0, kvA = 0.0, netArea = 0.0, plugArea = 0.0;
    double ws = 0.0, ws2 = 0.0;
    double khBeta = 0.0, khBH = 0.0, khE0 = 0.0, khNormal = 0.0, khSeismic = 0.0;
    double friction[2] = {}, tipFriction[2] = {}, rnf[2] = {}, rnfi[2] = {}, ru[2] = {}, ru2[2] = {};
    double re[2] = {}, ao[2] = {}, ai[2] = {}, fn[2] = {}, pu[2] = {};
    // The seismic ground classification: layer i (from 0) lies between boundaries i and i + 1.
    int seismicLayers = 0;
    double layerDepth[31] = {};
    double layerN[30] = {};
    double layerVs[30] = {};
    double groundPeriod = 0.0; // TG
};

// The subgrade values of the view's section calculation and the stress results it stored. E0, β,
// BH and kH as the documentation program reads them (ChosyoReading); β per layer in 1/m, as the
// engine holds it in both unit systems.
struct DanmenResultsView {
    double e0Mean = 0.0, beta = 0.0, bh = 0.0;
    double layerKh[2][30] = {};                // normal, level-1 seismic
    double layerBeta[2][30] = {};              // the same sets
    const CStressResultList* stress = nullptr; // the first stress list of the results store
};

// The result rows of the view's pile-head calculation per check (0 vertical bearing,
// 1 horizontal bearing, 2 punching shear, 3 horizontal punching shear, 4 pull-out shear or the
// virtual RC section).
struct KuiHedResultsView {
    static constexpr int kChecks = 5, kRows = 50;
    int rows[kChecks] = {};
    short dir[kChecks][kRows] = {};   // not 0 bridge axis, 0 perpendicular
    int state[kChecks][kRows] = {};   // load-state kind
    double force[12][kRows] = {};     // [0] push-in (0), [2] push-in (2), [4] pull-out (4),
                                      // [6] horizontal (1), [8] horizontal (3), [11] moment (1)
    double check[17][kRows] = {};     // stresses and allowables per check
    double virtualRc[22][kRows] = {}; // virtual RC section values; rebar codes at 5 and 7
};

// The calculations whose result objects the view holds (null: none).
struct ChosyoResultViews {
    const SijiResultsView* siji = nullptr;
    const DanmenResultsView* danmen = nullptr;
    const KuiHedResultsView* kuihed = nullptr;
};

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
    // `results` the other calculations' values, each written when set.
    CChosyoText(const CDesignRecord& record, std::string title, const CKuiCalc* antei = nullptr,
                int sijiCalcLayers = -1, ChosyoResultViews results = {});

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
    void ChosyoSijiResults();
    void ChosyoAnteiResults();
    void ChosyoDanmenResults();
    void ChosyoKuiHedResults();

  private:
    const CDesignRecord& m_rec;
    std::string m_title;
    const CKuiCalc* m_pAntei;
    int m_nSijiCalcLayers;
    ChosyoResultViews m_results;
    std::string m_text;
};

// The design-report command of the main view (toolbar 32791): refuses different-length designs,
// writes "Qrs004.Txt" in the work folder from the text above and starts Qrs2 from the folder
// that [Install] InstallDir of "Qrs2.INI" (in zeko16's configuration folder) names, with the
// arguments 4, 2 and the text's path. Nothing starts when the text could not be written.
// Returns the text's path when it was written, else an empty text.
// `antei`, `sijiCalcLayers` and `results` as for CChosyoText; `wrap` puts a test double in front
// of the file.
std::string RunDesignReport(const CDesignRecord& record, const std::string& title, const CKuiCalc* antei,
                            int sijiCalcLayers = -1, const ChosyoResultViews& results = {},
                            const FileWrapper& wrap = {});

} // namespace zeko
