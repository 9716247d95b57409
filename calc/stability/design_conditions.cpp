// The design-conditions chapter of the stability report: the general conditions, then per pile
// group the basic conditions with the derivation of its axial spring and the ground summary, and
// the blocks written by the other design_conditions_*.cpp files. Every value is in SI units.
#include "calc/stability/design_conditions.hpp"
#include "engine/section_props.hpp"

#include "engine/group_analysis.hpp"
#include "platform/number_format.hpp"
#include "report/report_file.hpp"
#include "record/unit_labels.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace zeko {

namespace design_conditions {

// Pile groups the chapter walks: 1 for a single-length design, otherwise the rows along the slope
// direction (perpendicular when m_nSlopeDir is nonzero, axis otherwise), kept within 0..30.
int GroupCount(const CDesignRecord& r) {
    int n = 1;
    if (r.m_nLengthMode != 0)
        n = r.m_nSlopeDir != 0 ? r.m_nRowsPerp : r.m_nRowsAxis;
    return std::clamp(n, 0, 30);
}

const char* AxisWord(const CDesignRecord& r) {
    return r.m_nStructure != 0 ? "断面方向" : "橋軸方向";
}

const char* PerpWord(const CDesignRecord& r) {
    return r.m_nStructure != 0 ? "延長方向" : "直角方向";
}

// Rake angle of group g: 0 without raked piles or for g outside 0..29. A different-length design
// sloped perpendicular reads the perpendicular angles; every other design reads the axis ones.
double GroupAngle(const CDesignRecord& r, int g) {
    if (r.m_nRakedPiles == 0 || g < 0 || g >= 30)
        return 0.0;
    if (r.m_nLengthMode != 0 && r.m_nSlopeDir != 0)
        return r.m_adGroupAnglePerp[g];
    return r.m_adGroupAngleAxis[g];
}

// Thickness in mm with one decimal, where a zero decimal drops ".0": 12.0 gives "12", 12.5 stays
// "12.5". An unentered or non-finite value gives an empty text.
std::string ThicknessText(double mm) {
    if (!IsEnteredFinite(mm))
        return {};
    std::string text = FormatNumber("%.1f", mm);
    if (!text.empty() && text.back() == '0')
        text.resize(text.size() >= 2 ? text.size() - 2 : 0);
    return text;
}

// Metres to whole millimetres: 0.8 m becomes 8000.5, floored to 8000 tenths, then divided by 10 to
// "800". Values outside int range or not entered give an empty text.
std::string MillimetreText(double metres) {
    if (!IsEnteredFinite(metres))
        return {};
    const double scaled = std::floor(metres * 10000.0 + 0.5);
    if (!(scaled >= INT_MIN && scaled <= INT_MAX))
        return {};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%2d", static_cast<int>(scaled) / 10);
    return buf;
}

// Pile line built from the current pile fields, which SelectReportGroup fills for the group: a
// kind-specific text, then the construction method in brackets. An unknown kind leaves only the
// method text.
std::string PileDescription(const CDesignRecord& r) {
    const std::string d = MillimetreText(r.m_dDiameter);
    const std::string t = ThicknessText(r.m_dThickness);
    const std::string ts = ThicknessText(r.m_dSteelThickness);
    const std::string c = ThicknessText(r.m_dCorrosion);
    const char* cls = r.m_nPileClass == 1 ? "(A種)" : r.m_nPileClass == 2 ? "(B種)" : "(C種)";
    std::string s;
    switch (r.m_nPileKind) {
    case 1:
        s = "鋼管杭 φ" + d + " t=" + t + "(腐食代 " + c + "mm)";
        break;
    case 2:
        s = "RC杭 φ" + d + " t=" + t + cls;
        break;
    case 3:
        s = "PHC杭 φ" + d + " t=" + t + cls;
        break;
    case 4:
        s = "場所打ち杭 φ" + d;
        break;
    case 5:
        s = "H杭  H" + d + "(腐食代 " + c + "mm)";
        break;
    case 6:
        s = "SC杭 φ" + d + " t=" + t + "(鋼管厚 " + ts + "mm 腐食代 " + c + "mm)";
        break;
    case 7:
        s = "鋼管ソイルセメント杭 φS" + MillimetreText(r.m_dColumnDiameter) + " φP" +
            MillimetreText(r.m_dPipeDiameter) + "(鋼管厚 " + ts + "mm 腐食代 " + c + "mm)";
        break;
    default:
        break;
    }
    // Indexed by m_nMethod; entries 0 and 6 have no text, so those methods add nothing.
    static const char* const kMethods[8] = {nullptr,
                                            "(打込み杭工法(打撃))",
                                            "(打込み杭工法(バイブロハンマ))",
                                            "(場所打ち杭工法)",
                                            "(中掘り杭工法)",
                                            "(プレボーリング杭工法)",
                                            nullptr,
                                            "(回転杭工法)"};
    const int m = r.m_nMethod;
    if (m >= 1 && m <= 7 && kMethods[m] != nullptr)
        s += kMethods[m];
    return s;
}

// Looks the diameter up in metres by exact equality. A diameter not in the table, such as 0.55,
// returns the fallback unchanged; the caller passes the entered thickness in mm and converts the
// result to metres.
double PhcWallThickness(double diameter, double fallback) {
    static const double kRows[10][2] = {{0.3, 60}, {0.35, 60}, {0.4, 65},  {0.45, 70}, {0.5, 80},
                                        {0.6, 90}, {0.7, 100}, {0.8, 110}, {0.9, 120}, {1.0, 130}};
    for (const auto& row : kRows)
        if (diameter == row[0])
            return row[1];
    return fallback;
}

} // namespace design_conditions

using namespace design_conditions;

namespace {

const char* OnOff(int value) {
    return value != 0 ? "考慮する" : "考慮しない";
}

} // namespace

// Makes group g current in the record: its pile, its α flag and value, and its layer count clamped
// to 0..30. A g outside 0..29 changes nothing. Later steps of the chapter read these current
// fields.
void CAntei::SelectReportGroup(int g) {
    CDesignRecord* r = m_pRecord;
    if (g < 0 || g >= 30)
        return;
    r->m_nCurGroup = static_cast<int16_t>(g);
    CopyGroupPileToCurrent(r, g);
    r->m_bAlphaInput = r->m_anGroupAlphaInput[g];
    r->m_dAlpha = r->m_adGroupAlpha[g];
    r->m_nLayers = static_cast<int16_t>(std::clamp<int>(r->m_aPileLayers[g].nLayers, 0, 30));
}

// Fills the engine's current layer arrays for group g from the stored per-group data for the
// modulus section. A v outside 0..3 is ignored, and part matters only when v is 2.
void CAntei::LoadReportVariant(int g, int v, int part, bool loadSubgradeValues) {
    CDesignRecord* r = m_pRecord;
    CKuiCalc& e = m_KuiCalc;
    if (g < 0 || g >= 30 || v < 0 || v > 3)
        return;
    const int layers = std::clamp<int>(r->m_nLayers, 0, 30);
    // Direction slot of the base data: 1 for variants 1 and 3, 0 for variants 0 and 2.
    const int j = v == 1 || v == 3 ? 1 : 0;
    // Which stored data the variant reads: the base ground of direction j, or the group effect
    // of the perpendicular direction (variant 2 part 0, variant 3) or of the bridge axis.
    const bool gePerp = v == 3 || (v == 2 && part == 0);
    const bool geAxis = v == 2 && part != 0;
    // Example: v = 2 with part = 0 reads the depths and tables of direction 1, scales the tables
    // by each layer's dMuPerp, and uses spring slot 3 and the perpendicular group-effect betas. v
    // = 0 reads direction 0 unscaled with spring slot 0.
    const int boundsDir = geAxis ? 0 : gePerp ? 1 : j;
    // Layers + 1 boundary depths, so the loop runs up to i == layers.
    for (int i = 0; i <= layers; ++i)
        e.m_dLayerDepth[i] = e.m_dGroupDepth[g][boundsDir][i];
    // When false, E0, β, BH and Kh keep whatever the engine already holds.
    if (loadSubgradeValues) {
        e.m_dE0Avg = e.m_dGroupKhValues[0][g][j];
        e.m_dBeta = e.m_dGroupKhValues[1][g][j];
        e.m_dBH = e.m_dGroupKhValues[2][g][j];
        e.m_dKh = e.m_dGroupKhValues[3][g][j];
    }
    // m_pKh receives tables A to C and m_pKhUnrelaxed receives tables D to F, each scaled by the
    // same factor f.
    double* arrays[6] = {m_pKh[0],          m_pKh[1],          m_pKh[2],
                         m_pKhUnrelaxed[0], m_pKhUnrelaxed[1], m_pKhUnrelaxed[2]};
    const PileLayerEntry& t = r->m_aPileLayers[g];
    const int d = gePerp ? 1 : geAxis ? 0 : j;
    for (int i = 0; i < layers; ++i) {
        const double f = gePerp ? t.dMuPerp[i] : geAxis ? t.dMuAxis[i] : 1.0;
        arrays[0][i] = r->m_aLayerTableA[g][d][i] * f;
        arrays[1][i] = r->m_aLayerTableB[g][d][i] * f;
        arrays[2][i] = r->m_aLayerTableC[g][d][i] * f;
        arrays[3][i] = r->m_aLayerTableD[g][d][i] * f;
        arrays[4][i] = r->m_aLayerTableE[g][d][i] * f;
        arrays[5][i] = r->m_aLayerTableF[g][d][i] * f;
    }
    // Spring slots 0 and 1 hold the base directions, 2 the axis group effect and 3 the
    // perpendicular one, each with three entries m.
    const int s = gePerp ? 3 : geAxis ? 2 : j;
    for (int m = 0; m < 3; ++m) {
        e.m_dK1[m] = e.m_dGroupK[0][g][s][m];
        e.m_dK2[m] = e.m_dGroupK[1][g][s][m];
        e.m_dK3[m] = e.m_dGroupK[2][g][s][m];
        e.m_dK4[m] = e.m_dGroupK[3][g][s][m];
        e.m_dKHinge[m] = e.m_dGroupK[4][g][s][m];
        for (int i = 0; i < layers; ++i) {
            if (gePerp || geAxis) {
                e.m_dLayerBeta[m][i] = e.m_dGroupBetaGE[gePerp ? 1 : 0][g][m][i];
                e.m_dLayerBetaL[m][i] = e.m_dGroupBetaLGE[gePerp ? 1 : 0][g][m][i];
            } else {
                e.m_dLayerBeta[m][i] = e.m_dGroupBeta[g][j][m][i];
                e.m_dLayerBetaL[m][i] = e.m_dGroupBetaL[g][j][m][i];
            }
        }
    }
}

// Recomputes the current pile's axial spring Kv. The formula, the α legend and the symbols are
// written only when the recomputed Ep and Kv match the record's m_dYoung and m_dKv within 0.001;
// otherwise nothing is written.
void CAntei::WriteKvDerivation(CReportFile* report, int g) {
    const CDesignRecord& r = *m_pRecord;
    const double pi = 3.14159265358979;
    // q is π/4, so q·D² is the area of a circle of diameter D.
    const double q = 0.7853981633974475;
    const int kind = r.m_nPileKind;
    if (!IsPileKind(kind))
        return;
    double Lc = r.m_dLength;
    // With the vertical-equivalent length method, a raked pile's length is multiplied by cos θ: 10
    // m at 10° becomes about 9.85 m.
    if (r.m_nRakedPiles == 1 && r.m_nRakedLengthMethod == 1 && g >= 0 && g < 30) {
        const double theta =
            r.m_nLengthMode != 0 && r.m_nSlopeDir != 0 ? r.m_adGroupAnglePerp[g] : r.m_adGroupAngleAxis[g];
        Lc *= std::cos(theta * pi / 180.0);
    }
    const double D = r.m_dDiameter;
    // Thicknesses are entered in mm and turned into metres here, to match D and Lc.
    const double t = r.m_dThickness / 1000.0;
    const double ts = r.m_dSteelThickness / 1000.0;
    const double c = r.m_dCorrosion / 1000.0;
    const double Ds = r.m_dColumnDiameter;
    const double Dp = r.m_dPipeDiameter;
    double Ep = 0.0, A = 0.0, As = 0.0, Asp = 0.0, Asc = 0.0, Esc = 0.0;
    // Reference diameter for L/D; the soil-cement pile uses its column diameter instead.
    double ref = D;
    switch (kind) {
    case 1:
        Ep = 2.0e8;
        A = q * ((D - 2 * c) * (D - 2 * c) - (D - 2 * t) * (D - 2 * t));
        break;
    case 2:
        Ep = 3.1e7;
        A = q * (D * D - (D - 2 * t) * (D - 2 * t));
        break;
    case 3:
        Ep = 4.0e7;
        A = q * (D * D - (D - 2 * t) * (D - 2 * t));
        break;
    case 4:
        Ep = 2.5e7;
        A = D * q * D;
        break;
    case 5:
        Ep = 2.0e8;
        A = CDesignRecord::HSteelArea(D, r.m_dCorrosion);
        break;
    case 6:
        Ep = 3.5e7;
        As = pi * 0.25 * ((D - 2 * c) * (D - 2 * c) - (D - 2 * ts) * (D - 2 * ts));
        A = pi * 0.25 * ((D - 2 * c) * (D - 2 * c) - (D - 2 * t) * (D - 2 * t));
        break;
    case 7:
        Ep = 2.0e8;
        Asp = (ts - c) * pi * (Dp - (ts + c));
        Asc = Ds * pi * Ds * 0.25 - ts * pi * (Dp - ts);
        Esc = 500.0 * r.m_dQu;
        ref = Ds;
        break;
    default:
        break;
    }
    double ratio = Lc / ref;
    double Lf = Lc;
    double alpha = 0.0;
    const int method = r.m_nMethod;
    if (r.m_bAlphaInput != 0) {
        alpha = r.m_dAlpha;
    } else {
        // An L/D of at most 10 is raised to 10 for α, and unless m_nShortPileKv is set the
        // formula's length becomes 10·D. For example, D = 1.0 and L = 8 give a ratio of 10 and Lf
        // = 10.
        if (ratio <= 10.0) {
            ratio = 10.0;
            if (r.m_nShortPileKv == 0)
                Lf = 10.0 * ref;
        }
        alpha = KvCorrectionFactor(kind, method, r.m_nRotaryWing2D, ratio);
    }
    // An SC pile with a PHC lower pile uses the PHC wall thickness and the modulus 4.0e7. A
    // composite SC pile adds its steel area weighted by the Young's ratio n to the concrete area A
    // - As.
    const bool phcLower = kind == kPileSc && r.m_nLowerPilePHC != 0;
    const bool composite = kind == kPileSc && !phcLower && r.m_nScComposite != 0;
    const double n = r.m_dYoungRatio;
    double Kc = 0.0, Ac = 0.0;
    if (kind == kPileSoilCement) {
        Kc = alpha * (Asp * Ep + Asc * Esc) / Lf;
    } else if (phcLower) {
        const double tP = PhcWallThickness(D, r.m_dThickness) / 1000.0;
        Ac = pi * 0.25 * (D * D - (D - 2 * tP) * (D - 2 * tP));
        Kc = alpha * Ac * 4.0e7 / Lf;
    } else if (composite) {
        Kc = (A - As + As * n) * alpha * Ep / Lf;
    } else {
        Kc = alpha * A * Ep / Lf;
    }
    // A mismatch leaves the chapter without a Kv derivation for this group.
    if (!(std::fabs(r.m_dYoung - Ep) < 0.001 && std::fabs(Kc - r.m_dKv) < 0.001))
        return;

    CReportFile* f = report;
    f->Printf("<MATH>\n");
    // The printed formula follows the same case split as Kc. It shows the stored m_dYoung, except
    // for the PHC lower pile, whose constant modulus is printed.
    if (kind <= 5)
        f->Printf("　　　     Kv = α<BOX>ApEp<OVER>L</BOX> = %5.3f <BOX>%7.3f × %.2E<OVER>%6.3f</BOX>\n",
                  alpha, A, r.m_dYoung, Lf);
    else if (kind == kPileSoilCement)
        f->Printf("　　　     Kv = α<BOX>AspEsp+AscEsc<OVER>l</BOX> = %5.3f <BOX>%7.3f × %.2E +%7.3f × "
                  "%.2E<OVER>%6.3f</BOX>\n",
                  alpha, Asp, r.m_dYoung, Asc, Esc, Lf);
    else if (phcLower)
        f->Printf("　　　     Kv = α<BOX>ApEp<OVER>L</BOX> = %5.3f <BOX>%7.3f × %.2E<OVER>%6.3f</BOX>\n",
                  alpha, Ac, 4.0e7, Lf);
    else if (composite)
        f->Printf("　　　     Kv = α<BOX>(Ac + As・n)・Ep<OVER>L</BOX> = %5.3f <BOX>(%9.4f + %9.4f × "
                  "%3.3f)×%9.0f<OVER>%6.3f</BOX>\n",
                  alpha, A - As, As, n, r.m_dYoung, Lf);
    else
        f->Printf("　　　     Kv = α<BOX>ApEp<OVER>L</BOX> = %5.3f <BOX>%9.4f×%9.0f<OVER>%6.3f</BOX>\n",
                  alpha, A, r.m_dYoung, Lf);
    f->Printf("</MATH>\n");

    // An entered α gets a general legend. Otherwise the legend gives the method's α line, method 7
    // prints one only for kinds up to 5, and method 6 prints none.
    if (r.m_bAlphaInput != 0) {
        f->Printf("　　　        ここで、α :杭の根入れ比(L/D)から決まる係数\n");
    } else if (kind == kPileSoilCement) {
        f->Printf("　　　        ここで、α :0.040(l/D) + 0.15\n");
    } else {
        switch (method) {
        case 1:
            f->Printf("　　　        ここで、α :0.014(L/D) + 0.72\n");
            break;
        case 2:
            f->Printf("　　　        ここで、α :0.017(L/D) - 0.014\n");
            break;
        case 3:
            f->Printf("　　　        ここで、α :0.031(L/D) - 0.15\n");
            break;
        case 4:
            f->Printf("　　　        ここで、α :0.010(L/D) + 0.36\n");
            break;
        case 5:
            f->Printf("　　　        ここで、α :0.013(L/D) + 0.53\n");
            break;
        case 7:
            if (kind <= 5) {
                if (r.m_nRotaryWing2D != 0)
                    f->Printf("　　　        ここで、α :0.010(L/D) + 0.36\n");
                else
                    f->Printf("　　　        ここで、α :0.013(L/D) + 0.54\n");
            }
            break;
        default:
            break;
        }
    }

    // Symbol list: the single-area list for kinds up to 5 and the PHC lower pile, the two-material
    // list for soil-cement, and the SC list with Ac, As and n for composite piles.
    if (kind <= 5 || phcLower) {
        f->Printf("　　　                L  :杭長\n");
        f->Printf("　　　　　　　　　　　D  :杭径\n");
        f->Printf("　　　　　　　　　　　Ap :杭の純断面積\n");
        f->Printf(phcLower ? "　　　　　　　　　　　Ep :杭の弾性係数(PHC杭)\n\n"
                           : "　　　　　　　　　　　Ep :杭の弾性係数\n\n");
    } else if (kind == kPileSoilCement) {
        f->Printf("　　　               L  :杭長\n");
        f->Printf("　　　　　　　　　　　D  :ソイルセメント柱径\n");
        f->Printf("　　　　　　　　　　　Asp:鋼管の純断面積\n");
        f->Printf("　　　　　　　　　　　Esp:鋼管の弾性係数\n");
        f->Printf("　　　　　　　　　　　Asc:ソイルセメント柱の純断面積\n");
        f->Printf("　　　　　　　　　　　Esc:ソイルセメントの変形係数\n");
    } else {
        f->Printf("　　　                L  :杭長\n");
        f->Printf("　　　　　　　　　　　D  :杭径\n");
        if (composite) {
            f->Printf("　　　　　　　　　　　Ac :コンクリートの断面積\n");
            f->Printf("　　　　　　　　　　　As :鋼管の断面積\n");
        } else {
            f->Printf("　　　　　　　　　　　Ap :杭の純断面積\n");
        }
        f->Printf("　　　　　　　　　　　Ep :杭の弾性係数\n");
        if (composite)
            f->Printf("　　　　　　　　　　　n  :ヤング係数比\n");
    }
}

// Writes the whole chapter; a null report writes nothing and returns true. It returns false only
// when the subgrade coefficients block fails, and the blocks after it are then not written.
bool CAntei::WriteDesignConditions(CReportFile* report, int mode) {
    CDesignRecord& r = *m_pRecord;
    CKuiCalc& e = m_KuiCalc;
    CReportFile* f = report;
    if (f == nullptr)
        return true;
    f->Printf("<PRE>\n");
    f->Printf("<OUTLINE,LEVEL=2>　設計条件</OUTLINE>\n\n");
    f->Printf("<OUTLINE,LEVEL=3>　　基本条件</OUTLINE>\n\n");
    // Structure 1 is a retaining wall; otherwise a nonzero m_nPier gives a pier, else an abutment.
    f->Printf("　　　躯体形式                      %s\n\n", r.m_nStructure == 1 ? "擁壁"
                                                            : r.m_nPier != 0    ? "橋脚"
                                                                                : "橋台");
    f->Printf("　　　杭の形式                      %s\n\n", r.m_nLengthMode != 0 ? "異長杭" : "単一長杭");
    // A nonzero liquefaction flag gives the ignored case alone; otherwise m_nLiqCases chooses the
    // considered case alone or both cases.
    f->Printf("　　　地震時の計算ケース        　　%s\n\n", r.m_nLiquefaction != 0 ? "液状化無視時"
                                                            : r.m_nLiqCases != 0
                                                                ? "液状化考慮時"
                                                                : "液状化考慮時および液状化無視時");
    if (r.m_nRakedPiles == 1)
        f->Printf("　　　斜杭計算方法　  　　　　　　　%s\n\n",
                  r.m_nRakedLengthMethod != 0 ? "鉛直杭換算長を使用" : "斜杭長を使用");

    const int n = GroupCount(r);
    // Each group gets one block. Every block after the first reopens <PRE>, because each block
    // closes it before its modulus section.
    for (int g = 0; g < n; ++g) {
        if (g >= 1)
            f->Printf("<PRE>\n");
        if (r.m_nLengthMode != 0)
            f->Printf("　　　(%d) 杭種番号 %d\n\n", g + 1, g + 1);
        // Has to come before the description and values below, which read the group's pile from
        // the current fields.
        SelectReportGroup(g);
        const std::string desc = PileDescription(r);
        const int kind = r.m_nPileKind;
        if (kind == kPileSc) {
            f->Printf("　　　杭の種類    %s\n", desc.c_str());
            f->Printf("　　　　          下杭条件　　%s\n\n", r.m_nLowerPilePHC != 0 ? "PHC杭" : "SC杭");
        } else if (kind == kPileSteelPipe) {
            f->Printf("　　　杭の種類    %s\n\n", desc.c_str());
            if (r.m_nMethod == 7) {
                // For the rotary method, the wing diameter Dw is 2.0 or 1.5 times D; D = 0.8 with
                // the 2D wing prints Dw = 1.60.
                const double wing = r.m_nRotaryWing2D != 0 ? 2.0 : 1.5;
                f->Printf("　　　　　　　　　%1.1f倍径　: Dw = %2.2f\n\n", wing, r.m_dDiameter * wing);
            }
        } else if (kind == kPileSoilCement) {
            f->Printf("　　　杭の種類    %s\n", desc.c_str());
            f->Printf(
                "　　　                φS:ソイルセメント柱径,φP:鋼管径  (鋼管ソイルセメント杭工法)\n\n");
        } else {
            f->Printf("　　　杭の種類    %s\n\n", desc.c_str());
        }
        if (kind == kPileSc)
            f->Printf("　　　杭のヤング係数比 n　　            %3.3f \n\n",
                      static_cast<double>(r.m_dYoungRatio));
        const bool si = r.m_nUnitSI != 0;
        f->Printf("　　　杭の弾性係数　　　                %.2E (%s)\n\n", static_cast<double>(r.m_dYoung),
                  ReportUnitLabel(UnitKind::Stress, si, SupCase::Upper).c_str());
        if (kind == kPileHSteel) {
            f->Printf("　　　強軸回りの断面2次モーメント    %.5E (m<SUP>4</SUP>)\n\n",
                      static_cast<double>(r.m_dInertia));
            f->Printf("　　　弱軸回りの断面2次モーメント    %.5E (m<SUP>4</SUP>)\n\n",
                      static_cast<double>(r.m_dInertiaWeak));
        } else {
            f->Printf("　　　杭の断面2次モーメント　　　    %.5E (m<SUP>4</SUP>)\n\n",
                      static_cast<double>(r.m_dInertia));
        }
        f->Printf("　　　杭軸方向バネ定数　　　       %s (%s)\n\n",
                  FormatNumber("%10.0f", static_cast<double>(r.m_dKv)).c_str(),
                  ReportUnitLabel(UnitKind::ForcePerLength, si));
        // The strength is kept in kN/m² and shown in N/mm² in SI designs; kept and shown in tf/m²
        // otherwise, as the pile page takes it.
        if (kind == kPileSoilCement)
            f->Printf("　　　ソイルセメントの一軸圧縮強度  %s (%s)\n\n",
                      FormatNumber("%7.2f", si ? r.m_dQu / 1000.0 : +r.m_dQu).c_str(),
                      si ? "N/mm<SUP>2</SUP>"
                         : ReportUnitLabel(UnitKind::Stress, false, SupCase::Upper).c_str());
        // Writes nothing unless the stored Kv matches its recomputation.
        WriteKvDerivation(f, g);
        f->Printf("　　　杭の根入れ長                   %6.3f (m)\n\n", static_cast<double>(r.m_dLength));
        f->Printf("　　　杭の突出長                     %6.3f (m)\n\n", static_cast<double>(r.m_dProjection));
        f->Printf("　　　杭の列数   %s   %3d           %s   %3d\n\n", AxisWord(r),
                  static_cast<int>(r.m_nRowsAxis), PerpWord(r), static_cast<int>(r.m_nRowsPerp));
        f->Printf("　　　杭頭固定条件              %s\n\n", r.m_nHeadFix == 1   ? "固定"
                                                            : r.m_nHeadFix == 2 ? "ヒンジ"
                                                                                : "固定 & ヒンジ");
        f->Printf("　　　杭下端固定条件            %s\n\n", r.m_nTipCond == 1   ? "固定"
                                                            : r.m_nTipCond == 2 ? "ヒンジ"
                                                                                : "自由");
        if (r.m_bLinked != 0)
            f->Printf("　　　杭頭拘束モーメント        %s\n\n", OnOff(r.m_nHeadMoment));
        f->Printf("　　　杭間隔     %s   %6.3f (m)    %s   %6.3f (m)\n\n", AxisWord(r),
                  static_cast<double>(r.m_dSpacingAxis), PerpWord(r), static_cast<double>(r.m_dSpacingPerp));
        f->Printf("　　　地層数                    %d\n\n", static_cast<int>(r.m_nLayers));
        f->Printf("　　　計算ケース数              %d\n\n", static_cast<int>(r.m_nCases));
        if (r.m_nMethod == 5)
            f->Printf("　　　1/βの範囲の地盤反力係数  %s\n\n", OnOff(r.m_nOneOverBeta));
        f->Printf("</PRE>\n");
        // Copies the group's layers into the current ones, then loads variant 0 (base ground,
        // direction 0) without reloading E0, β, BH and Kh, which the modulus section prints as
        // they stand.
        CopyGroupLayersToCurrent(&r, g, std::clamp<int>(r.m_nLayers, 0, 30));
        LoadReportVariant(g, 0, 0, false);
        WriteModulusSection(f, 0, 1, &r, e.m_dE0Avg, e.m_dBeta, e.m_dBH, e.m_dKh, e.m_dRelaxFactor,
                            m_pKhUnrelaxed[0], m_pKhUnrelaxed[1], m_pKhUnrelaxed[2], m_pKh[0], m_pKh[1],
                            m_pKh[2], e.m_dLayerBeta, e.m_dK1, e.m_dK2, e.m_dK3, e.m_dK4, e.m_dKHinge, 0,
                            GroupAngle(r, g));
        // Page break after each group's block.
        f->Printf("<RP>\n");
    }
    // In mode 1 the subgrade coefficients block is skipped, and the remaining blocks follow
    // directly.
    if (mode != 1 && !WriteSubgradeCoefficients(f, mode))
        return false;
    WriteAllowables(f);
    WriteLoads(f);
    WritePileBodyLoads(f);
    WriteArrangement(f);
    WriteStandards(f);
    return true;
}

} // namespace zeko
