// The section report "杭の断面計算": which chapters each output mode writes, the chapter of the
// design conditions (basic conditions, the pile of each pile-kind No. with the lines of its kind,
// the PHC lower pile, the horizontal loads on the pile body), and the result chapters' choice of
// stress tables by pile kind.
#include "calc/section/danmen/danmen.hpp"

#include "engine/group_analysis.hpp"
#include "platform/text.hpp"
#include "record/stress_results.hpp"
#include "record/vocabulary.hpp"
#include "report/report_file.hpp"
#include "report/report_text.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zeko {

namespace {

// Compares exactly against the kNotEntered marker, so any other value, zero and negatives
// included, counts as entered.
bool IsSet(double v) {
    return v != kNotEntered;
}

// The diameter (or thickness) as the pile-type text prints it: whole mm from metres (or tenths).
// static_cast<int>(tenths) / 10 as "%2d": whole millimetres from tenths of a millimetre, or "---"
// for a value not entered (its tenths beyond any integer).
std::string WholeMmText(double tenths) {
    // Converting a double outside the int range is undefined behaviour, so NaN, infinities and
    // magnitudes of 2e9 or more print "---" and never reach the cast.
    if (!(std::isfinite(tenths) && std::fabs(tenths) < 2e9))
        return "---";
    // The cast truncates and the division drops the tenths digit: 1234.9 tenths becomes 1234, then
    // 123, printed as "123".
    return Format("%2d", static_cast<int>(tenths) / 10);
}

// A length in metres as whole millimetres.
std::string WholeMm(double v) {
    // Metres become tenths of a millimetre, plus 0.5 so that a binary value just under a whole
    // tenth still counts as that tenth. For example, 0.6 m held as 0.59999999 gives 6000.49, then
    // 6000, then "600", not "599".
    return WholeMmText(v * 10000.0 + 0.5);
}

const char* ShearMethodText(int method) {
    // Only method 1 means concrete alone; every other value, 0 included, prints the text for shear
    // shared with diagonal tension bars.
    return method == 1 ? "コンクリートのみでせん断力を負担する場合" : "斜引張鉄筋と共同して負担する場合";
}

const char* ClassText(int c) {
    // 1 prints A種 and 2 prints B種; any other value, 0 included, prints C種.
    return c == 1 ? "A種" : (c == 2 ? "B種" : "C種");
}

// Fields of the lower pile's constant block, read at their place in the stored block.
double BlockDouble(const PileConstantBlock& b, std::size_t at) {
    // Reads 8 bytes at byte offset `at` of the block's stored layout through memcpy, so the
    // unaligned offsets used below (10, 18, 58 and so on) need no alignment. The offset plus 8
    // must lie within the block.
    double v = 0.0;
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(&b) + at, sizeof v);
    return v;
}

// The same memcpy read as BlockDouble, for a 4-byte integer; at + 4 must lie within the block.
int32_t BlockInt(const PileConstantBlock& b, std::size_t at) {
    int32_t v = 0;
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(&b) + at, sizeof v);
    return v;
}

// The lower pile's constants: the PHC table (kind 3) or the SC one, whose lines are wider.
void WriteLowerPile(CReportFile* f, const PileConstantBlock& b, bool sc) {
    // The pile class is the block's first two bytes, read the same way as the other fields.
    int16_t cls = 0;
    std::memcpy(&cls, &b, sizeof cls);
    // The shear method sits at offset 138 and the rectangular-conversion flag at 142; as in the
    // record, a flag of 0 means the conversion is done (する).
    const int method = BlockInt(b, 138);
    const int rect = BlockInt(b, 142);
    f->Printf("　　　下杭の定数\n\n");
    // The SC layout only widens the value column and prefixes the kind line with PHC杭; both
    // branches print the same fields from the same offsets.
    if (sc) {
        f->Printf("　　　　杭の種類　　　　　　             PHC杭(%s)\n\n", ClassText(cls));
        f->Printf("　　　　杭の肉厚　　　　　　                     %6.0f  (mm)\n\n", BlockDouble(b, 10));
        f->Printf("　　　　杭の有効プレストレス                     %6.2f  (N/mm<SUP>2</SUP>)\n\n",
                  BlockDouble(b, 18));
        f->Printf("　　　　杭の許容曲げ圧縮応力度　(常　時)         %6.1f  (N/mm<SUP>2</SUP>)\n\n",
                  BlockDouble(b, 58));
        f->Printf("　　　　杭の許容曲げ引張応力度　(常　時)         %6.1f  (N/mm<SUP>2</SUP>)\n",
                  BlockDouble(b, 66));
        f->Printf("　　　　　　　　　　　　 (レベル1地震時)         %6.1f  (N/mm<SUP>2</SUP>)\n\n",
                  BlockDouble(b, 74));
        f->Printf("　　　　杭の許容せん断応力度    (常　時)         %6.2f  (N/mm<SUP>2</SUP>)\n",
                  BlockDouble(b, 82));
        f->Printf("　　　　　　　　　　　　 (レベル1地震時)         %6.2f  (N/mm<SUP>2</SUP>)\n\n",
                  BlockDouble(b, 90));
    } else {
        f->Printf("　　　　杭の種類　　　　　　             %s\n\n", ClassText(cls));
        f->Printf("　　　　杭の肉厚　　　　　　             %6.0f  (mm)\n\n", BlockDouble(b, 10));
        f->Printf("　　　　杭の有効プレストレス             %6.2f  (N/mm<SUP>2</SUP>)\n\n",
                  BlockDouble(b, 18));
        f->Printf("　　　　杭の許容曲げ圧縮応力度　(常　時) %6.1f  (N/mm<SUP>2</SUP>)\n\n",
                  BlockDouble(b, 58));
        f->Printf("　　　　杭の許容曲げ引張応力度　(常　時) %6.1f  (N/mm<SUP>2</SUP>)\n", BlockDouble(b, 66));
        f->Printf("　　　　　　　　　　　　 (レベル1地震時) %6.1f  (N/mm<SUP>2</SUP>)\n\n",
                  BlockDouble(b, 74));
        f->Printf("　　　　杭の許容せん断応力度    (常　時) %6.2f  (N/mm<SUP>2</SUP>)\n", BlockDouble(b, 82));
        f->Printf("　　　　　　　　　　　　 (レベル1地震時) %6.2f  (N/mm<SUP>2</SUP>)\n\n",
                  BlockDouble(b, 90));
    }
    // Method 2 adds the spiral-bar lines, and any other method prints the rectangular-conversion
    // line in their place.
    f->Printf("　　　　せん断応力度の考え方　　　　　   %s\n\n", ShearMethodText(method));
    if (method == 2) {
        if (sc) {
            f->Printf("　　　　スパイラル鉄筋の断面積　　　　       %6.2f  (mm<SUP>2</SUP>)\n\n",
                      BlockDouble(b, 98));
            f->Printf("　　　　スパイラル鉄筋の間隔　　　　　       %6.1f  (mm)\n\n", BlockDouble(b, 106));
            f->Printf("　　　　スパイラル鉄筋の許容引張応力度の基本値\n");
            f->Printf("　　　　　　　　　　　　　　　　(常　時)     %6.2f  (N/mm<SUP>2</SUP>)\n",
                      BlockDouble(b, 114));
            f->Printf("　　　　　　　　　　　　 (レベル1地震時)     %6.2f  (N/mm<SUP>2</SUP>)\n\n",
                      BlockDouble(b, 122));
        } else {
            f->Printf("　　　　スパイラル鉄筋の断面積　　　　   %6.2f  (mm<SUP>2</SUP>)\n\n",
                      BlockDouble(b, 98));
            f->Printf("　　　　スパイラル鉄筋の間隔　　　　　   %6.1f  (mm)\n\n", BlockDouble(b, 106));
            f->Printf("　　　　スパイラル鉄筋の許容引張応力度の基本値\n");
            f->Printf("　　　　　　　　　　　　　　　　(常　時) %6.2f  (N/mm<SUP>2</SUP>)\n",
                      BlockDouble(b, 114));
            f->Printf("　　　　　　　　　　　　 (レベル1地震時) %6.2f  (N/mm<SUP>2</SUP>)\n\n",
                      BlockDouble(b, 122));
        }
    } else if (sc) {
        f->Printf("　　　　矩形換算            　　　　 %s\n\n", rect == 0 ? "する" : "しない");
    } else {
        f->Printf("　　　　矩形換算            　　　　　   %s\n\n", rect == 0 ? "する" : "しない");
    }
    // The PC-steel cover is printed whenever spiral bars carry shear or the rectangular conversion
    // is used. The record's PHC lines below test the same condition.
    if (method == 2 || rect == 0) {
        if (sc)
            f->Printf("　　　　PC鋼材のかぶり      　　　　         %6.1f  (mm)\n\n", BlockDouble(b, 130));
        else
            f->Printf("　　　　PC鋼材のかぶり      　　　　　   %6.1f  (mm)\n\n", BlockDouble(b, 130));
    }
}

} // namespace

// With no record or no bound report file, the function returns 0 without writing anything and
// without touching the current pile-kind No.
int CDanmen::WriteReport() {
    CDesignRecord* r = m_pRecord;
    if (r == nullptr)
        return 0;
    CReportFile* f = ReportOf(*r);
    if (f == nullptr)
        return 0;
    const int mode = r->m_nReportMode;
    // The design conditions make every pile-kind No. current in turn: the No. current before
    // the report (the one the dialog shows) is current again afterwards, with its values.
    const int current = r->m_nCurGroup;
    // The modes select chapters as follows. Mode 1 writes the title and the conditions. Mode 2
    // adds a page break and the summary. Mode 3 writes all of these plus another break and the
    // details. Mode 4 writes only the conditions, 5 only the summary and 6 only the details. Mode
    // 0 or below writes only the title.
    if (mode <= 3) {
        f->Printf("<PRE>\n");
        const std::string title = ToUtf8(FieldText(r->m_szTitle));
        if (!title.empty())
            f->Printf("%s\n\n", ReportText(title).c_str());
        f->Printf("<OUTLINE,LEVEL=1>杭の断面計算</OUTLINE>\n\n");
        f->Printf("</PRE>\n");
    }
    if (mode >= 1 && mode <= 4) {
        WriteDesignConditions(f, mode);
        if (mode == 2 || mode == 3)
            f->Printf("<RP>\n");
    }
    if (mode == 2 || mode == 3 || mode == 5) {
        WriteResultSummary(f, mode);
        if (mode == 3)
            f->Printf("<RP>\n");
    }
    if (mode == 3 || mode == 6)
        WriteStressDetails(f, mode);
    // This runs for every mode, so the No. that was current on entry is made current again even
    // when the conditions chapter did not run.
    SelectReportKind(current);
    return 0;
}

// MakeKindCurrent runs only when SelectPileGroup returns nonzero; a zero return leaves the
// record's current fields as they were. m_pCalc must be set before any report call.
void CDanmen::SelectReportKind(int g) {
    // The engine's choice copies every per-No. value the report prints; a No. whose layer count
    // it refuses still gets its pile values.
    if (m_pCalc->SelectPileGroup(g, 0) != 0)
        MakeKindCurrent(g);
}

// A single-length design has one No. A different-length design uses the row count along the slope
// direction (direction 0 takes the axis rows), clamped to 0..30 because it indexes per-No. arrays.
// For example, direction 1 with 4 perpendicular rows gives 4, and 40 rows would give 30.
int CDanmen::DesignConditionKinds() const {
    const CDesignRecord* r = m_pRecord;
    if (r->m_nLengthMode == 0)
        return 1;
    return std::clamp<int>(r->m_nSlopeDir == 0 ? +r->m_nRowsAxis : +r->m_nRowsPerp, 0, kDanmenKinds);
}

void CDanmen::WriteDesignConditions(CReportFile* f, int mode) {
    CDesignRecord* r = m_pRecord;
    const int n = DesignConditionKinds();
    f->Printf("<PROTECT><PRE>\n");
    f->Printf("<OUTLINE,LEVEL=2>　設計条件</OUTLINE>\n\n");
    f->Printf("<OUTLINE,LEVEL=3>　　基本条件</OUTLINE>\n\n");
    // Structure 1 is a retaining wall; otherwise the pier flag chooses between pier and abutment.
    f->Printf("　　　躯体形式                      %s\n\n",
              r->m_nStructure == 1 ? "擁壁" : (r->m_nPier != 0 ? "橋脚" : "橋台"));
    f->Printf("　　　杭の形式                      %s\n\n", r->m_nLengthMode != 0 ? "異長杭" : "単一長杭");
    // This line appears only after the stability calculation. "Liquefaction ignored only" takes
    // precedence over "considered only", and neither flag set prints both cases.
    if (r->m_nAnteiDone != 0)
        f->Printf("　　　地震時の計算ケース            %s\n\n",
                  r->m_nLiqIgnoredOnly != 0
                      ? "液状化無視時"
                      : (r->m_nLiqConsideredOnly != 0 ? "液状化考慮時" : "液状化考慮時および液状化無視時"));
    // This line needs the stability and bearing calculations done and negative friction option 2.
    // It says 行う when any of the n Nos. has its check flag at 1 and a friction result with at
    // least one case.
    if (r->m_nAnteiDone == 1 && r->m_nSijiDone == 1 && r->m_nNegFriction == 2) {
        bool check = false;
        for (int g = 0; g < n; ++g)
            check = check || (r->m_aNfCheck[g] == 1 && m_aNegFrictionResults[g].m_nCaseCount > 0);
        f->Printf("　　　負の周面摩擦力による杭体照査  %s\n\n", check ? "行う" : "行わない");
    }
    // Each No. closes its PROTECT/PRE block. The first block was opened above and later ones
    // reopen it. Different-length designs also get a page break and the heading "(g+1) 杭種番号 g+1".
    for (int g = 0; g < n; ++g) {
        if (g > 0)
            f->Printf("<PROTECT><PRE>\n");
        if (r->m_nLengthMode != 0) {
            if (g > 0)
                f->Printf("<RP>\n");
            f->Printf("　　(%d) 杭種番号 %d\n\n", g + 1, g + 1);
        }
        // This must run before WritePileLines, which reads the record's current fields. Without
        // it, every No. would print the values of whichever No. was current.
        SelectReportKind(g);
        WritePileLines(f, g);
        f->Printf("</PRE></PROTECT>\n");
    }
    // These run after the loop, so the last No. of the loop is still current; WriteReport restores
    // the original No. afterwards.
    WriteSubgradeSection(f, mode);
    WritePileBodyLoads(f);
}

void CDanmen::WritePileLines(CReportFile* f, int g) {
    const CDesignRecord* r = m_pRecord;
    const int kind = r->m_nPileKind;
    const CCheckPositionSettings& settings = m_aCheckSettings[g];
    const bool half = settings.m_bHalf != 0;
    // The first half-setting slot is read here as the lower pile's steel thickness. For RC and
    // cast-in-place piles the same slot holds a bar diameter instead.
    const double lowerT = settings.m_adHalf[0];
    const std::string Dt = WholeMm(r->m_dDiameter);
    // For soil-cement piles, t is the steel pipe's diameter converted from metres. Otherwise it is
    // the thickness held in millimetres, turned into rounded tenths: 12 gives 120.5, then 120,
    // then "12".
    const std::string tt = kind == kPileSoilCement ? WholeMm(r->m_dSteelPipeDiameter)
                                                   : WholeMmText(r->m_dThickness * 10.0 + 0.5);
    const char* D = Dt.c_str();
    const char* t = tt.c_str();
    // Adding 0.0005 rounds a value held just below a half correctly at one decimal. For example,
    // 8.95 held as 8.94999 becomes 8.9505 and prints "9.0" rather than "8.9".
    const double P = (r->m_dPipeThickness * 100.0 + 0.05) / 100.0;
    std::string type;
    // A pile kind outside the seven cases leaves the text empty, so the label is printed with
    // nothing after it.
    switch (kind) {
    case kPileSteelPipe:
        type = Format("鋼管杭 φ%s t=%s(腐食代 %3.1fmm)", D, t, +r->m_dCorrosion);
        break;
    case kPileRc:
        type = Format("RC杭 φ%s t=%s", D, t) + "(" + ClassText(r->m_nPileClass) + ")";
        break;
    case kPilePhc:
        type = Format("PHC杭 φ%s t=%s", D, t) + "(" + ClassText(r->m_nPileClass) + ")";
        break;
    case kPileCastInPlace:
        type = Format("場所打ち杭 φ%s", D);
        break;
    case kPileHSteel:
        type = Format("H杭  H%s(腐食代 %3.1fmm)", D, +r->m_dCorrosion);
        break;
    case kPileSc:
        type = Format("SC杭 φ%s t=%s(鋼管厚 %4.1fmm 腐食代 %3.1fmm)", D, t, P, +r->m_dCorrosion);
        break;
    case kPileSoilCement:
        type = Format("鋼管ソイルセメント杭 φS%s φP%s(鋼管厚 %4.1fmm 腐食代 %3.1fmm)",
                      WholeMm(r->m_dSoilCementDiameter).c_str(), t, P, +r->m_dCorrosion);
        break;
    default:
        break;
    }
    f->Printf("　　　杭の種類　　　%s\n\n", type.c_str());
    // The SC lower pile is printed only when the half setting is on, the lower pile is not PHC and
    // its thickness is positive. It reuses the upper pile's diameter and wall thickness with the
    // lower steel thickness, rounded like P.
    if (kind == kPileSc && half && m_aScLowerIsPhc[g] == 0 && lowerT > 0.0)
        f->Printf("　　　下杭の種類    SC杭 φ%s t=%s(鋼管厚 %4.1fmm 腐食代 %3.1fmm)\n\n", D, t,
                  (lowerT * 100.0 + 0.05) / 100.0, +r->m_dCorrosion);
    // Steel-pipe and soil-cement designs print only the lower pipe's thickness, in whole
    // millimetres through %.0f.
    if ((kind == kPileSteelPipe || kind == kPileSoilCement) && half && lowerT > 0.0)
        f->Printf("　　　下杭の鋼管厚  t = %.0fmm\n\n", lowerT);
    if (kind == kPileHSteel)
        f->Printf("　　　強軸方向　　  %s\n\n",
                  r->m_nHStrongAxis == 0 ? "軸方向、断面方向" : "直角方向、延長方向");
    if (kind == kPileSc) {
        // Areas are held in cm² and multiplied by 100 to give mm²; for example, 150 cm² prints as
        // 15000.
        f->Printf("　　　コンクリート断面積 　　　          %8.0f (mm<SUP>2</SUP>)\n\n",
                  r->m_dSectionArea * 100.0);
        f->Printf("　　　鋼管断面積   　　　                %8.0f (mm<SUP>2</SUP>)\n\n",
                  r->m_dPipeArea * 100.0);
    }
    const bool areaKind = kind == kPileSteelPipe || kind == kPileRc || kind == kPilePhc ||
                          kind == kPileHSteel || kind == kPileSoilCement;
    // These five kinds print their area only when it is entered. SC has its concrete and pipe
    // areas above, and cast-in-place piles print no area.
    if (areaKind && IsSet(r->m_dSectionArea))
        f->Printf("　　　杭の断面積　　　                   %8.0f (mm<SUP>2</SUP>)\n\n",
                  r->m_dSectionArea * 100.0);
    const bool modulusKind = kind == kPileSteelPipe || kind == kPileRc || kind == kPilePhc ||
                             kind == kPileSc || kind == kPileSoilCement;
    // H-steel is left out here because it prints a strong-axis and weak-axis pair below. Section
    // moduli are held in cm³, and ×1000 gives mm³.
    if (modulusKind && IsSet(r->m_dSectionModulus))
        f->Printf("　　　杭の断面係数　　　                 %8.0f (mm<SUP>3</SUP>)\n\n",
                  r->m_dSectionModulus * 1000.0);
    if (kind == kPileHSteel && IsSet(r->m_dSectionModulus)) {
        f->Printf("　　　強軸回りの断面係数　　　           %8.0f (mm<SUP>3</SUP>)\n",
                  r->m_dSectionModulus * 1000.0);
        f->Printf("　　　弱軸回りの断面係数　　　           %8.0f (mm<SUP>3</SUP>)\n",
                  r->m_dModulusWeak * 1000.0);
    }
    if (kind == kPileSc)
        f->Printf("　　　杭のヤング係数比 n　　　               %3.3f \n\n", +r->m_dModulusRatio);
    f->Printf("　　　杭の弾性係数　　　                %.2E (kN/m<SUP>2</SUP>)\n\n", +r->m_dYoungModulus);
    if (kind != kPileHSteel) {
        f->Printf("　　　杭の断面2次モーメント　　　    %.5E (m<SUP>4</SUP>)\n\n", +r->m_dInertia);
    } else {
        f->Printf("　　　強軸回りの断面2次モーメント    %.5E (m<SUP>4</SUP>)\n\n", +r->m_dInertia);
        f->Printf("　　　弱軸回りの断面2次モーメント    %.5E (m<SUP>4</SUP>)\n\n", +r->m_dInertiaWeak);
    }
    f->Printf("　　　杭の根入れ長　　　                   %6.3f (m)\n\n", +r->m_dEmbedLength);
    f->Printf("　　　杭の突出長　　　                     %6.3f (m)\n\n", +r->m_dProjection);
    // Before the stability calculation both head conditions are shown. After it, 1 is fixed, 2 is
    // hinged and any other value shows both.
    const char* head = "固定 & ヒンジ";
    if (r->m_nAnteiDone == 1)
        head = r->m_nHeadFix == 1 ? "固  定" : (r->m_nHeadFix == 2 ? "ヒンジ" : "固定 & ヒンジ");
    f->Printf("　　　杭頭固定条件                   %s\n\n", head);
    f->Printf("　　　杭下端固定条件                 %s\n\n",
              r->m_nTipCond == 1 ? "固  定" : (r->m_nTipCond == 2 ? "ヒンジ" : "自由"));

    // RC, PHC and cast-in-place piles have their own writers, and SC is written inline. Steel
    // pipe, H-steel, soil cement and any other kind get only the bending and shear allowables.
    switch (kind) {
    case kPileRc:
        WriteRcLines(f, settings);
        break;
    case kPilePhc:
        WritePhcLines(f, g);
        break;
    case kPileCastInPlace:
        WriteCastInPlaceLines(f, settings);
        break;
    case kPileSc:
        f->Printf("　　　コンクリート許容圧縮応力度　　             %6.1f  (N/mm<SUP>2</SUP>)\n\n",
                  +r->m_dConcAllow);
        f->Printf("　　　鋼管許容引張り応力度                       %6.0f  (N/mm<SUP>2</SUP>)\n\n",
                  +r->m_dSteelAllow);
        f->Printf("　　　鋼管許容せん断応力度                       %6.2f  (N/mm<SUP>2</SUP>)\n\n",
                  +r->m_dAllowShear);
        if (r->m_nScShearArea == 1)
            f->Printf("　　　矩形換算            　　　　　 　　　　    %s\n\n",
                      r->m_nRectConvert == 0 ? "する" : "しない");
        // The PHC lower pile of an SC pile is written from its stored constant block, in the wider
        // SC layout. This happens only when that block has been set and the SC flag marks the
        // lower pile as PHC.
        if (half && m_aScLowerIsPhc[g] != 0 && IsPileConstantBlockSet(&m_aLowerPileConst[g]))
            WriteLowerPile(f, m_aLowerPileConst[g], true);
        break;
    default:
        f->Printf("　　　杭の許容曲げ応力度             %6.0f  (N/mm<SUP>2</SUP>)\n\n", +r->m_dSteelAllow);
        f->Printf("　　　許容せん断応力度　　　　       %6.2f  (N/mm<SUP>2</SUP>)\n\n", +r->m_dAllowShear);
        break;
    }
}

void CDanmen::WriteRcLines(CReportFile* f, const CCheckPositionSettings& s) {
    const CDesignRecord* r = m_pRecord;
    f->Printf("　　　杭の許容曲げ圧縮応力度　      (常　時)   %6.1f  (N/mm<SUP>2</SUP>)\n\n",
              +r->m_dConcAllow);
    f->Printf("　　　杭の許容せん断応力度　　      (一般部)   %6.2f  (N/mm<SUP>2</SUP>)\n\n",
              +r->m_dAllowShear);
    f->Printf("　　　　　　　　　　　　　　      (杭頭部)   %6.2f  (N/mm<SUP>2</SUP>)\n\n",
              +r->m_dAllowShearHead);
    f->Printf("　　　杭体の鉄筋量　　　　                   D %2d - %3d  (本)\n\n", +r->m_nBarDia,
              +r->m_nBarCount);
    // In the RC half setting, slot 0 holds the lower bar diameter and slot 2 the bar count. Both
    // are doubles, so they print through %2.0f and %3.0f.
    if (s.m_bHalf != 0 && s.m_adHalf[0] > 0.0 && s.m_adHalf[2] > 0.0)
        f->Printf("　　　下杭の鉄筋量                           D %2.0f - %3.0f (本)\n\n", s.m_adHalf[0],
                  s.m_adHalf[2]);
    f->Printf("　　　鉄筋のかぶり　　　　　                   %6.1f  (cm)\n\n", +r->m_dBarCover);
    f->Printf("　　　鉄筋の許容引張応力度の基本値　(常　時)   %6.0f  (N/mm<SUP>2</SUP>)\n\n",
              +r->m_dAllowTension);
    f->Printf("　　　　　　　　　　　　　　 (レベル1地震時)   %6.0f  (N/mm<SUP>2</SUP>)\n\n",
              +r->m_dAllowTensionEq);
    f->Printf("　　　せん断応力度の考え方　　　　　     　　　%s\n\n", ShearMethodText(r->m_nShearMethod));
    // The spiral-bar lines belong only to method 2, where diagonal tension bars share the shear.
    if (r->m_nShearMethod == 2) {
        f->Printf("　　　スパイラル鉄筋の断面積　　　　     　　　%6.2f  (mm<SUP>2</SUP>)\n\n",
                  +r->m_dSpiralArea);
        f->Printf("　　　スパイラル鉄筋の間隔　　　　　    　　　 %6.1f  (mm)\n\n", +r->m_dSpiralPitch);
        f->Printf("　　　スパイラル鉄筋の許容引張応力度の基本値\n");
        f->Printf("　　　　　　　　　　　　　　　　　　(常　時)　 %6.2f  (N/mm<SUP>2</SUP>)\n",
                  +r->m_dSpiralAllow);
        f->Printf("　　　　　　　　　　　　　　 (レベル1地震時)　 %6.2f  (N/mm<SUP>2</SUP>)\n\n",
                  +r->m_dSpiralAllowEq);
    }
    f->Printf("　　　矩形換算            　　　　　     　　　%s\n\n",
              r->m_nRectConvert == 0 ? "する" : "しない");
}

void CDanmen::WritePhcLines(CReportFile* f, int g) {
    const CDesignRecord* r = m_pRecord;
    f->Printf("　　　杭の有効プレストレス               %6.2f  (N/mm<SUP>2</SUP>)\n\n", +r->m_dPrestress);
    f->Printf("　　　杭の許容曲げ圧縮応力度　(常　時)   %6.1f  (N/mm<SUP>2</SUP>)\n\n", +r->m_dConcAllow);
    f->Printf("　　　杭の許容曲げ引張応力度　(常　時)   %6.1f  (N/mm<SUP>2</SUP>)\n\n", +r->m_dAllowTension);
    f->Printf("　　　　　　　　　　　 (レベル1地震時)   %6.1f  (N/mm<SUP>2</SUP>)\n\n",
              +r->m_dAllowTensionEq);
    f->Printf("　　　杭の許容せん断応力度    (常　時)   %6.2f  (N/mm<SUP>2</SUP>)\n\n", +r->m_dAllowShear);
    f->Printf("　　　　　　　　　　　 (レベル1地震時)   %6.2f  (N/mm<SUP>2</SUP>)\n\n",
              +r->m_dAllowShearHead);
    f->Printf("　　　せん断応力度の考え方　　　　　     %s\n\n", ShearMethodText(r->m_nShearMethod));
    if (r->m_nShearMethod == 2) {
        f->Printf("　　　スパイラル鉄筋の断面積　　　　     %6.2f  (mm<SUP>2</SUP>)\n\n", +r->m_dSpiralArea);
        f->Printf("　　　スパイラル鉄筋の間隔　　　　　     %6.1f  (mm)\n\n", +r->m_dSpiralPitch);
        f->Printf("　　　スパイラル鉄筋の許容引張応力度の基本値\n");
        f->Printf("　　　　　　　　　　　　　　　(常　時)　 %6.2f  (N/mm<SUP>2</SUP>)\n", +r->m_dSpiralAllow);
        f->Printf("　　　　　　　　　　　 (レベル1地震時)　 %6.2f  (N/mm<SUP>2</SUP>)\n\n",
                  +r->m_dSpiralAllowEq);
    }
    f->Printf("　　　矩形換算            　　　　　     %s\n\n", r->m_nRectConvert == 0 ? "する" : "しない");
    // The PC-steel cover is held in millimetres and printed as it stands, under the same condition
    // the lower-pile block uses.
    if (r->m_nShearMethod == 2 || r->m_nRectConvert == 0)
        f->Printf("　　　PC鋼材のかぶり      　　　　　     %6.1f  (mm)\n\n", +r->m_dPcCover);
    // A value of 1 prints しない and any other value prints する. The details below need exactly 2, so
    // an unexpected value prints する with no details.
    f->Printf("　　　杭頭カットオフの計算     計算%s\n\n", r->m_nCutoff == 1 ? "しない" : "する");
    if (r->m_nCutoff == 2) {
        // The check range is left out only when the stability calculation is done and the head is
        // fixed.
        if (!(r->m_nAnteiDone != 0 && r->m_nHeadFix == 1))
            f->Printf("　　　　杭頭カットオフの照査範囲                  %5.3f  (m)\n\n", +r->m_dCutoffRange);
        f->Printf("　　　　杭頭カットオフ計算時の矩形換算　     %s\n\n",
                  r->m_nCutoffRectConvert == 0 ? "する" : "しない");
        f->Printf("　　　　杭体内補強鉄筋　　                   D %2d - %3d  (本)\n\n", +r->m_nBarDia,
                  +r->m_nBarCount);
        f->Printf("　　　　杭体内補強鉄筋のかぶり及び\n\n");
        // Cover and layer gap are held in centimetres; ×10 gives millimetres, so 7.5 cm prints
        // 75.0.
        f->Printf("　　　　　　　　スパイラル鉄筋のかぶり            %5.1f  (mm)\n\n", r->m_dBarCover * 10.0);
        f->Printf("　　　　中詰め部分の鉄筋　                   D %2d - %3d  (本)\n\n", +r->m_nFillBarDia,
                  +r->m_nFillBarCount);
        f->Printf("　　　　中詰め部分の鉄筋位置(杭体内面より)        %5.1f  (mm)\n\n",
                  r->m_dRebarLayerGap * 10.0);
        f->Printf("　　　　杭の許容せん断応力度　　　　　　　　     %6.2f  (N/mm<SUP>2</SUP>)\n\n",
                  +r->m_dAllowShear);
        f->Printf("　　　　中詰めコンクリートの許容圧縮応力度     %8.2f  (N/mm<SUP>2</SUP>)\n\n",
                  +r->m_dFillConcreteAllow);
        f->Printf("　　　　中詰めコンクリートの許容せん断応力度     %6.2f  (N/mm<SUP>2</SUP>)\n\n",
                  +r->m_dFillShearAllow);
        f->Printf("　　　　鉄筋の許容引張応力度の基本値　(常　時)   %6.0f  (N/mm<SUP>2</SUP>)\n\n",
                  +r->m_dCutoffBarAllow);
        f->Printf("　　　　　　　　　　　　　　　 (レベル1地震時)   %6.0f  (N/mm<SUP>2</SUP>)\n\n",
                  +r->m_dCutoffBarAllowEq);
        f->Printf("<RP>\n");
    }
    // The PHC design's own lower pile uses the narrower non-SC layout and depends only on the half
    // flag and the stored block.
    if (m_aCheckSettings[g].m_bHalf != 0 && IsPileConstantBlockSet(&m_aLowerPileConst[g]))
        WriteLowerPile(f, m_aLowerPileConst[g], false);
    f->Printf("<BR>\n");
}

void CDanmen::WriteCastInPlaceLines(CReportFile* f, const CCheckPositionSettings& s) {
    const CDesignRecord* r = m_pRecord;
    f->Printf("　　　せん断応力度の考え方    %s\n\n", ShearMethodText(r->m_nShearMethod));
    f->Printf("　　　コンクリートの許容圧縮応力度　(常　時)   %6.1f  (N/mm<SUP>2</SUP>)\n\n",
              +r->m_dConcAllow);
    f->Printf("　　　主鉄筋の許容引張応力度の基本値(常　時) 　%6.0f  (N/mm<SUP>2</SUP>)\n\n",
              +r->m_dAllowTension);
    f->Printf("　　　　　　　　　　　　　　 (レベル1地震時)   %6.0f  (N/mm<SUP>2</SUP>)\n\n",
              +r->m_dAllowTensionEq);
    f->Printf("　　　斜引張鉄筋の許容引張応力度の基本値\n");
    f->Printf("　　　　　　　　　　　　　　　　　　(常　時)　 %6.2f  (N/mm<SUP>2</SUP>)\n",
              +r->m_dSpiralAllow);
    f->Printf("　　　　　　　　　　　　　　 (レベル1地震時)　 %6.2f  (N/mm<SUP>2</SUP>)\n\n",
              +r->m_dSpiralAllowEq);
    f->Printf("　　　許容せん断応力度　　　　　　　           %6.2f  (N/mm<SUP>2</SUP>)\n\n",
              +r->m_dAllowShear);
    // A bar number or count not entered prints as missing: it is never converted to an integer.
    auto whole = [](double v, int width) {
        // The conversion truncates, so 25.7 prints "25" at width 2. Values not entered, or too
        // large for an int, print "---" instead of reaching the cast.
        return IsEnteredFinite(v) && std::fabs(v) < 2e9 ? Format("%*d", width, static_cast<int>(v))
                                                        : std::string("---");
    };
    f->Printf("　　　杭体の鉄筋量　(1段目)　　            D %s - %s  (本)\n", whole(s.m_adMmax[0], 2).c_str(),
              whole(s.m_adMmax[2], 3).c_str());
    // A second layer is printed only when both its diameter (slot 1) and its count (slot 3) are
    // positive. The lower pile's rows below follow the same rule.
    if (s.m_adMmax[1] > 0.0 && s.m_adMmax[3] > 0.0)
        f->Printf("　　　　　　　　　　(2段目)                D %s - %s  (本)\n",
                  whole(s.m_adMmax[1], 2).c_str(), whole(s.m_adMmax[3], 3).c_str());
    f->Printf("\n");
    if (s.m_bHalf != 0 && s.m_adHalf[0] > 0.0 && s.m_adHalf[2] > 0.0) {
        f->Printf("　　　下杭の鉄筋量  (1段目)                D %s - %s  (本)\n",
                  whole(s.m_adHalf[0], 2).c_str(), whole(s.m_adHalf[2], 3).c_str());
        if (s.m_adHalf[1] > 0.0 && s.m_adHalf[3] > 0.0)
            f->Printf("　　　　　　　　　  (2段目)                D %s - %s  (本)\n",
                      whole(s.m_adHalf[1], 2).c_str(), whole(s.m_adHalf[3], 3).c_str());
        f->Printf("\n");
    }
    f->Printf("　　　鉄筋のかぶり　　　　　　　　　           %6.1f  (mm)\n\n", r->m_dBarCover * 10.0);
    f->Printf("　　　1段目鉄筋と2段目鉄筋のはなれ             %6.1f  (mm)\n\n", r->m_dRebarLayerGap * 10.0);
    // Position 1 computes the rebar stress at the bars' centroid; any other value uses the
    // farthest bar.
    f->Printf("　　　鉄筋応力度の計算位置　　　%s\n\n",
              r->m_nStressPosition == 1 ? "鉄筋の図心位置" : "最遠鉄筋位置");
}

void CDanmen::WritePileBodyLoads(CReportFile* f) {
    const CDesignRecord* r = m_pRecord;
    // The horizontal loads are written only for a single-length design after the stability
    // calculation, with a projecting pile. Writing !(x > 0) also turns away a NaN projection.
    if (r->m_nLengthMode != 0 || r->m_nAnteiDone == 0 || !(r->m_dProjection > 0.0))
        return;
    // The case count comes from the record and indexes the case arrays, so it is clamped to
    // 0..kManualCase.
    const int cases = std::clamp<int>(r->m_nCases, 0, kManualCase);
    bool any = false;
    for (int i = 0; i < cases; ++i)
        any = any || r->m_aCasePileLoad[i] != 0;
    if (!any)
        return;
    f->Printf("<PROTECT><PRE>\n\n");
    f->Printf("<OUTLINE,LEVEL=3>　　杭体に作用する水平荷重</OUTLINE>\n\n");
    f->Printf("</PRE>\n");
    const bool wall = r->m_nStructure == 1;
    bool first = true;
    for (int i = 0; i < cases; ++i) {
        if (r->m_aCasePileLoad[i] == 0)
            continue;
        // The first block sits in the PROTECT opened above for the chapter heading. Each later
        // block opens its own PROTECT with a line break, and every block closes one at its end.
        if (!first) {
            f->Printf("<PROTECT>\n");
            f->Printf("<BR>\n");
        }
        first = false;
        const LoadCase& c = r->m_aCases[i];
        f->Printf("<INDENT NO=3>\n");
        // Direction 1 prints the axis (bridge) or section (wall) wording; any other direction
        // prints the perpendicular or extension wording.
        const char* dir =
            c.m_nDirection == 1 ? (wall ? "断面方向" : "橋軸方向") : (wall ? "延長方向" : "直角方向");
        const std::string name = NormaliseLoadStateName(ToUtf8(FieldText(c.m_szName)), c.m_nKind);
        // The heading reads direction, load-state name and then 揚圧力 for water-level type 2 (浮力
        // otherwise), followed by 考慮 or 無視 from the case's buoyancy flag.
        f->Printf("%s - %s - %s%s<BR>\n", dir, ReportText(name).c_str(),
                  r->m_nWaterLevelType == 2 ? "揚圧力" : "浮力", c.m_nBuoyancy != 0 ? "考慮" : "無視");
        const PileLoadEntry& loads = r->m_aPileLoads[i];
        // The count comes from the file and indexes ten pairs.
        const int rows = std::clamp<int>(loads.nCount, 0, 10);
        // The table has one header row plus the data rows: 3 pairs give ROW=4, and the loop's
        // ruling then spans rows 1 to 3.
        f->Printf("<TABLE ROW=%d,COL=5>\n", rows + 1);
        f->Printf("<COLWIDTH= 3,SCOL=0,ECOL=0>\n");
        f->Printf("<COLWIDTH=12,SCOL=1,ECOL=4>\n");
        f->Printf("<HEADER>\n");
        f->Printf("<TL=11,SROW=0,SCOL=0,EROW=0,ECOL=4>\n");
        f->Printf("<TD=h1 (m),    ROW=0,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
        f->Printf("<TD=h2 (m),    ROW=0,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
        f->Printf("<TD=p1 (kN/m), ROW=0,SCOL=3,ECOL=3,ALIGN=CENTER>\n");
        f->Printf("<TD=p2 (kN/m), ROW=0,SCOL=4,ECOL=4,ALIGN=CENTER>\n");
        f->Printf("</HEADER>\n");
        f->Printf("<LOOP>\n");
        f->Printf("<TL=11,SROW=1,SCOL=0,EROW=%d,ECOL=4>\n", rows);
        for (int k = 0; k < rows; ++k) {
            f->Printf("<TD=%d,ROW=%d,SCOL=0,ECOL=0,ALIGN=CENTER>\n", k + 1, k + 1);
            f->Printf("<TD=%6.3f,ROW=%d,SCOL=1,ECOL=1,ALIGN=CENTER>\n", +loads.adH[k][0], k + 1);
            f->Printf("<TD=%6.3f,ROW=%d,SCOL=2,ECOL=2,ALIGN=CENTER>\n", +loads.adH[k][1], k + 1);
            f->Printf("<TD=%6.3f,ROW=%d,SCOL=3,ECOL=3,ALIGN=CENTER>\n", +loads.adP[k][0], k + 1);
            f->Printf("<TD=%6.3f,ROW=%d,SCOL=4,ECOL=4,ALIGN=CENTER>\n", +loads.adP[k][1], k + 1);
        }
        f->Printf("</LOOP>\n");
        f->Printf("</TABLE>\n");
        f->Printf("</PROTECT>\n");
    }
}

void CDanmen::WriteResultSummary(CReportFile* f, int mode) {
    (void)mode;
    f->Printf("<PRE>\n");
    f->Printf("<OUTLINE,LEVEL=2>　計算結果一覧表</OUTLINE>\n\n");
    f->Printf("</PRE>\n");
    // The summary chapter writes the tables with detail 0, then the closing chapters in their
    // summary form (1).
    WriteKindTables(f, 0);
    WriteClosingChapters(f, 1);
}

void CDanmen::WriteStressDetails(CReportFile* f, int mode) {
    (void)mode;
    // The section forces come before the stress heading, and the tables here use detail 1 with
    // closing chapters in their detailed form (0).
    WriteSectionForces(f);
    f->Printf("<RP>\n");
    f->Printf("<PRE>\n");
    f->Printf("<OUTLINE,LEVEL=2>　応力度計算</OUTLINE>\n\n");
    f->Printf("</PRE>\n");
    WriteStressChapters(f);
    WriteClosingChapters(f, 0);
}

void CDanmen::WriteClosingChapters(CReportFile* f, int summary) {
    const CDesignRecord* r = m_pRecord;
    // These are the same three conditions as the negative-friction line of the design conditions.
    // The per-No. check flags and case counts are not tested here.
    if (r->m_nAnteiDone == 1 && r->m_nSijiDone == 1 && r->m_nNegFriction == 2)
        WriteNegativeFrictionCheck(f, summary);
    if (r->m_nPileKind == kPileCastInPlace)
        WriteRingDesign(f, summary);
}

void CDanmen::WriteStressChapters(CReportFile* f) {
    WriteKindTables(f, 1);
}

void CDanmen::WriteKindTables(CReportFile* f, int detail) {
    // The pile kind is read from the record as it stands at this call, that is, from the No. made
    // current last.
    switch (m_pRecord->m_nPileKind) {
    case kPileSteelPipe:
        WriteSteelPipeStressTable(f, detail);
        break;
    case kPileRc:
        WriteRcStressTable(f, detail);
        break;
    case kPileHSteel:
        WriteHSteelStressTable(f, detail);
        break;
    case kPileSoilCement:
        WriteSoilCementPipeStressTable(f, detail);
        break;
    case kPilePhc:
        // Filter 0 selects the PHC design's own records; the cut-off check is written only in the
        // details.
        WritePhcStressTable(f, detail, 0);
        if (detail == 1)
            WriteCutoffCheck(f);
        break;
    case kPileCastInPlace:
        WriteCastInPlaceStressTable(f, detail);
        // The rebar-amount chapters appear only when HasRebarAmountCheck returns exactly 1: the
        // detailed check in the details, the summary table in the summary.
        if (HasRebarAmountCheck() == 1) {
            if (detail == 1)
                WriteRebarAmountCheck(f);
            else
                WriteRebarAmountSummary(f);
        }
        break;
    case kPileSc:
        WriteScStressTable(f, detail);
        // The PHC lower pile has its table in the details only.
        if (detail == 1)
            WritePhcStressTable(f, detail, 2);
        break;
    // A pile kind outside these cases writes no stress tables at all.
    default:
        break;
    }
}

} // namespace zeko
