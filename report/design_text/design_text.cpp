// The design-documentation text: the line grammar and value rules, the sections as tables of
// key, format, value and validity, and the command that writes the file and starts Qrs2.
#include "report/design_text/design_text.hpp"

#include "engine/kui_calc.hpp"
#include "platform/file.hpp"
#include "platform/profile.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "record/stress_results.hpp"
#include "record/work_folder.hpp"
#include "report/report_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <initializer_list>
#include <vector>

namespace zeko {
namespace {

// ---- values and items

struct Val {
    // Selects which of text, i or d the writer reads; the other two keep their defaults and are
    // ignored.
    enum Kind { Text, Int, Real } kind = Text;
    std::string text;
    int i = 0;
    double d = 0.0;
    // When set, WriteItems uses this format instead of the Item's. Only NotAnalysed sets it here.
    const char* format = nullptr; // a real written in another format than its item's
};
Val T(std::string text) {
    return {Val::Text, std::move(text), 0, 0.0};
}
Val I(int i) {
    return {Val::Int, {}, i, 0.0};
}
Val D(double d) {
    return {Val::Real, {}, 0, d};
}
// The in-ground moment and its depth of a row whose pile body was not analysed.
Val NotAnalysed() {
    // A real 0 that carries "%.1f", so an unanalysed row writes "0.0" even under an item formatted
    // "%.2f", which would give "0.00".
    return {Val::Real, {}, 0, 0.0, "%.1f"};
}

// What an item may read: the record, the engine and where the walk of a table stands.
struct Ctx {
    // The record every item reads. Each writer function builds its own Ctx on the stack, so the
    // reference lasts only for that call.
    const CDesignRecord& r;
    // The stability engine, possibly null. Only the stability-result items dereference it, and
    // ChosyoAnteiResults returns before them when it is null.
    const CKuiCalc* e;
    int i = 0;   // row of a record table
    int c = 0;   // calculated case
    int row = 0; // pile row of the case's direction
    // k and j mean different things per table: in kResult2 they are K (1..4) and a column (0..5);
    // in kAnteiRows j is the row direction; in the pile-head results k is the check index.
    int k = 0, j = 0;
    // Starts at 1 in ChosyoAnteiResults and keeps counting through the hinged pass, so those rows
    // continue the fixed-head numbering.
    int n = 0; // running result number
    // Set per stratum by ChosyoSijiInput together with e0Valid. When e0Valid is false, the modulus
    // item writes its key with an empty line.
    double e0 = 0.0;
    bool e0Valid = false;
    bool hingedPass = false; // the hinged-head pass of designs that calculate both head conditions
    // s, dv and h are each set only by their results writer, and only that writer's tables read
    // them.
    const SijiResultsView* s = nullptr;
    const DanmenResultsView* dv = nullptr;
    // Points into the stress list element of the current loop step in ChosyoDanmenResults.
    const StressItem* v = nullptr; // a stored stress result
    // Points into a string local to that loop step. It is only read during the StressSection call
    // of the same step.
    const char* position = "";     // its position name
    int seq = 0;                   // its index in the stress list
    const KuiHedResultsView* h = nullptr;
};

// An engine value of the design as the documentation program reads it.
double Read(const Ctx& x, ChosyoQuantity q, double held) {
    // The unit system is taken as SI for any nonzero m_nUnitSI.
    return ChosyoReading(q, held, x.r.m_nUnitSI != 0);
}

// One key of a section. WriteItems calls value even when valid returns false, so every value
// function runs for every row its table is written for.
struct Item {
    const char* key;
    const char* format; // reals only
    Val (*value)(const Ctx&);
    bool (*valid)(const Ctx&) = nullptr; // none: always valid
    // When set, the key is computed per row and overrides key; kResult4 and kStressHead use this.
    const char* (*keyOf)(const Ctx&) = nullptr;
};

// Text of code `code` in a 1-based list; any other code gives an empty text.
std::string Pick(int code, std::initializer_list<const char*> texts) {
    // Codes are 1-based. Pick(2, {"a", "b"}) gives "b", while 0, a negative code or 3 gives "".
    if (code < 1 || code > static_cast<int>(texts.size()))
        return {};
    return texts.begin()[code - 1];
}

// Bounds a count read from the record: Clamp(45, 30) is 30, and a negative count is 0, so loops
// over it run zero times.
int Clamp(int n, int most) {
    return std::clamp(n, 0, most);
}

// H-steel nominal size in millimetres from the diameter in metres.
int HSize(double diameter) {
    // Rounds half up to whole millimetres: 0.3 gives 300, and 0.2995 gives floor(300.0) = 300. A
    // non-finite or huge result gives 0, so the int cast stays defined.
    const double mm = std::floor(diameter * 1000.0 + 0.5);
    return std::isfinite(mm) && std::fabs(mm) < 1e9 ? static_cast<int>(mm) : 0;
}

std::string TitleOf(const CDesignRecord& r) {
    // Converts the record's fixed title field to UTF-8 before it is written.
    return ToUtf8(FieldText(r.m_szTitle));
}

std::string PileKindText(int kind) {
    return Pick(kind, {"鋼管杭", "RC杭", "PHC杭", "場所打ち杭", "H鋼杭", "SC杭", "鋼管ソイル杭"});
}
std::string ClassText(int c) {
    return Pick(c, {"A種", "B種", "C種"});
}
int Kind(const Ctx& x) {
    return x.r.m_nPileKind;
}
bool KindIn(const Ctx& x, std::initializer_list<int> kinds) {
    return std::find(kinds.begin(), kinds.end(), Kind(x)) != kinds.end();
}

// ---- bearing-capacity input

std::string TipGroundText(const CDesignRecord& r) {
    // The text depends first on the installation method, then on the pile kind.
    const int method = r.m_nMethod, tip = r.m_nTipTreatment, ground = r.m_nTipGround;
    // Methods 5 and 6 choose between two texts by ground == 1 alone; any other ground code,
    // including 0, gives the second.
    if (method == 5 || method == 6)
        return ground == 1 ? "砂地盤" : "砂れき地盤";
    // Method 4 goes by tip treatment: 1 is one fixed text, 2 is a two-way choice as above, 3 picks
    // from three ground codes, and any other treatment gives an empty text.
    if (method == 4) {
        if (tip == 1)
            return "砂地盤";
        if (tip == 2)
            return ground == 1 ? "砂地盤" : "砂れき地盤";
        if (tip == 3)
            return Pick(ground, {"砂地盤", "砂れき地盤", "粘性土地盤"});
        return {};
    }
    // This list orders codes 2 and 3 the other way from the method-4 list, so ground code 2 gives
    // a different text here.
    if (r.m_nPileKind == kPileCastInPlace)
        return Pick(ground, {"砂地盤", "粘性土地盤", "砂れき地盤"});
    if (r.m_nPileKind == kPileHSteel)
        return {};
    // All other pile kinds choose by ground == 1 alone, with their own pair of texts.
    return ground == 1 ? "砂層" : "砂礫層";
}

// Pile kind 1 needs tip treatment 3. Kinds 2 and 3 also need a method other than 1. Kind 4 is
// always valid. Kind 6 also needs ground code 2. Kinds 5, 7 and unset codes never write qu.
bool QuValid(const Ctx& x) {
    const CDesignRecord& r = x.r;
    const bool concreted = r.m_nTipTreatment == 3;
    switch (r.m_nPileKind) {
    case 1:
        return concreted;
    case 2:
    case 3:
        return r.m_nMethod != 1 && concreted;
    case 4:
        return true;
    case 6:
        return r.m_nMethod != 1 && concreted && r.m_nTipGround == 2;
    default:
        return false;
    }
}

// Each Item array is the key list of one section, written in array order by WriteItems.
const Item kSijiBasic[] = {
    {"タイトル", nullptr, [](const Ctx& x) { return T(TitleOf(x.r)); }},
    {"杭支持形式", nullptr,
     [](const Ctx& x) {
         return T(Pick(x.r.m_nBearingType, {"支持杭", "摩擦杭", "支持杭と同等の摩擦杭"}));
     }},
    {"杭種類", nullptr, [](const Ctx& x) { return T(PileKindText(x.r.m_nPileKind)); }},
    {"負周面摩擦力", nullptr,
     [](const Ctx& x) {
         // The negative-friction option (1 not considered, 2 considered), not the reduction
         // type that shares the friction-type name in the record.
         return T(Pick(x.r.m_nNegFriction, {"考慮しない", "考慮する"}));
     }},
    {"杭径", "%.3f", [](const Ctx& x) { return D(x.r.m_dDiameter); }},
    {"ソイル径", "%.3f", [](const Ctx& x) { return D(x.r.m_dColumnDiameter); }},
    {"鋼管径", "%.3f", [](const Ctx& x) { return D(x.r.m_dPipeDiameter); }},
    {"底版下面深度", "%.3f", [](const Ctx& x) { return D(x.r.m_dFootingDepth); }},
    {"杭長", "%.3f", [](const Ctx& x) { return D(x.r.m_dPileLength); }},
    {"支持層根入深", "%.3f", [](const Ctx& x) { return D(x.r.m_dBearingEmbed); }},
    {"耐震設計上基盤面", "%.3f", [](const Ctx& x) { return D(x.r.m_dSeismicBase); }},
    {"打込工法", nullptr,
     [](const Ctx& x) {
         return T(
             Pick(x.r.m_nMethod, {"打ち込み杭工法(打撃)", "打ち込み杭工法(バイブロハンマ)", "場所打ち杭工法",
                                  "中掘り杭工法", "プレボーリング工法", "鋼管ソイルセメント工法"}));
     }},
    {"杭種類Ａ", nullptr, [](const Ctx& x) { return T(ClassText(x.r.m_nPileClass)); },
     [](const Ctx& x) {
         // The class is written only for pile kinds 2 and 3; other kinds write the key with an
         // empty line.
         return KindIn(x, {2, 3});
     }},
    {"地盤変形係数求方", nullptr,
     [](const Ctx& x) {
         const std::string t =
             Pick(x.r.m_nE0Method, {"平板載荷試験", "ボーリング孔内試験", "一軸・三軸圧縮試験"});
         // An E0 method outside 1..3, such as 4 or 0, writes the N-value estimate text.
         return T(t.empty() ? "N値より推定する" : t);
     }},
    {"常許容押込支持力", "%.2f", [](const Ctx& x) { return D(x.r.m_dSafetyPushNormal); }},
    {"震許容押込支持力", "%.2f", [](const Ctx& x) { return D(x.r.m_dSafetyPushSeismic); }},
    {"常許容引抜力", "%.2f", [](const Ctx& x) { return D(x.r.m_dSafetyPullNormal); }},
    {"震許容引抜力", "%.2f", [](const Ctx& x) { return D(x.r.m_dSafetyPullSeismic); }},
};

const Item kSijiConstants[] = {
    {"杭鋼管厚", "%.1f", [](const Ctx& x) { return D(x.r.m_dSteelThickness); },
     [](const Ctx& x) { return Kind(x) == 6; }},
    {"腐食代", "%.1f", [](const Ctx& x) { return D(x.r.m_dCorrosion); },
     [](const Ctx& x) {
         return KindIn(x, {1, 6});
     }},
    {"杭肉厚", "%.0f", [](const Ctx& x) { return D(x.r.m_dThickness); }},
    {"Ｈ鋼杭サイズ", nullptr, [](const Ctx& x) { return I(Kind(x) == 5 ? HSize(x.r.m_dDiameter) : 0); }},
    {"杭弾性係数", "%.2e", [](const Ctx& x) { return D(x.r.m_dYoung); }},
    {"断面２次Ｍ", "%.4e", [](const Ctx& x) { return D(x.r.m_dInertia); }},
    {"杭内部土砂有効重量", "%.2f", [](const Ctx& x) { return D(x.r.m_dInnerSoilWeight); }},
    {"支持力計算方法", nullptr,
     [](const Ctx& x) {
         const CDesignRecord& r = x.r;
         // All four codes must match: pile kind steel pipe, method 1, bearing type 1 and tip
         // treatment 2. Any other design writes the other calculation reference.
         const bool ref6 = r.m_nPileKind == kPileSteelPipe && r.m_nMethod == 1 && r.m_nBearingType == 1 &&
                           r.m_nTipTreatment == 2;
         return T(ref6 ? "道示参考資料6" : "道示9.4");
     }},
    {"杭先端処理方法", nullptr,
     [](const Ctx& x) {
         // Only method 4 has a tip treatment text. Other methods write an empty text, but the item
         // stays valid.
         if (x.r.m_nMethod != 4)
             return T({});
         return T(Pick(x.r.m_nTipTreatment, {"最終打撃", "セメントミルク噴出攪拌", "コンクリート打設"}));
     }},
    {"杭先端位置地盤種別", nullptr, [](const Ctx& x) { return T(TipGroundText(x.r)); }},
    {"支盤一軸圧縮強度", "%.2f", [](const Ctx& x) { return D(x.r.m_dQu); }, QuValid},
    {"根入土均単重湿重", "%.2f", [](const Ctx& x) { return D(x.r.m_dEmbedGammaWet); },
     [](const Ctx& x) { return Kind(x) == 4; }},
    {"根入土均単重水重", "%.2f", [](const Ctx& x) { return D(x.r.m_dEmbedGammaSub); },
     [](const Ctx& x) { return Kind(x) == 4; }},
    {"水位", "%.2f", [](const Ctx& x) { return D(x.r.m_dWaterLevel); },
     [](const Ctx& x) { return Kind(x) == 4; }},
};

// Written once per stratum. x.i is the stratum row, and x.e0 and x.e0Valid are prepared by
// ChosyoSijiInput for that row.
const Item kSijiStrata[] = {
    {"番号", nullptr, [](const Ctx& x) { return I(x.i + 1); }},
    {"層厚", "%.3f", [](const Ctx& x) { return D(x.r.m_aStrata[x.i].dThickness); }},
    {"土質", nullptr,
     [](const Ctx& x) {
         return T(
             Pick(x.r.m_aStrata[x.i].nSoil,
                  {" 玉石転石",     " 礫",           " 砂",      " 砂質土",     " 粘性土",     " シルト",
                   " 粘土",         " ローム",       " 有機物",  " 貝殻",       " 埋土他",     " 硬岩",
                   " 軟岩、風化岩", " 礫混粘土",     " 礫混砂",  " 礫混ローム", " 礫混粘性土", " 砂混粘土",
                   " 砂混ローム",   " 有機物混粘土", " 貝混粘土"}));
     }},
    {"土質種類", nullptr,
     [](const Ctx& x) { return T(x.r.m_aStrata[x.i].nSoilType == 0 ? " 砂質土" : " 粘性土"); }},
    {"粘着力", "%.2f", [](const Ctx& x) { return D(x.r.m_aStrata[x.i].dCohesion); }},
    {"低減係数", "%.3f", [](const Ctx& x) { return D(x.r.m_aReduction[x.i]); }},
    {"変形係数", "%.2f", [](const Ctx& x) { return D(x.e0); }, [](const Ctx& x) { return x.e0Valid; }},
};

const Item kSijiNsf1[] = {
    {"中立点位置", "%.2f", [](const Ctx& x) { return D(x.r.m_dNeutralPoint); }},
    {"負周面摩擦力低減", nullptr,
     [](const Ctx& x) {
         return T(Pick(x.r.m_nFrictionType,
                       {"低減を行わない", "負の周面摩擦力の低減(a)", "負の周面摩擦力の低減(b)"}));
     }},
};

// Friction type 2 is the second entry of the reduction list above; FrictionB is the third.
bool FrictionA(const Ctx& x) {
    return x.r.m_nFrictionType == 2;
}
bool FrictionB(const Ctx& x) {
    return x.r.m_nFrictionType == 3;
}

// With another friction type, these items still write their keys, each with an empty line.
const Item kSijiNsfA[] = {
    {"杭群周長", "%.2f", [](const Ctx& x) { return D(x.r.m_dGroupPerimeter); }, FrictionA},
    {"杭本数", nullptr, [](const Ctx& x) { return I(x.r.m_nPileCount); }, FrictionA},
    {"杭群底面積", "%.2f", [](const Ctx& x) { return D(x.r.m_dGroupArea); }, FrictionA},
};

const Item kSijiNsfASoil[] = {
    {"番号", nullptr, [](const Ctx& x) { return I(x.i + 1); }},
    {"層厚", "%.2f", [](const Ctx& x) { return D(x.r.m_aNsfStrata[x.i].dThickness); }, FrictionA},
    {"τ", "%.2f", [](const Ctx& x) { return D(x.r.m_aNsfStrata[x.i].dTau); }, FrictionA},
    {"γ", "%.2f", [](const Ctx& x) { return D(x.r.m_aNsfStrata[x.i].dGamma); }, FrictionA},
};

const Item kSijiNsfB[] = {
    {"土単重", "%.2f", [](const Ctx& x) { return D(x.r.m_aNsfStrata[0].dGamma); }, FrictionB},
    {"杭配置", nullptr, [](const Ctx& x) { return T(x.r.m_nNsfPattern == 1 ? "格子" : "千鳥"); }, FrictionB},
    {"Ｌ１", "%.2f", [](const Ctx& x) { return D(x.r.m_dNsfL1); }, FrictionB},
    {"Ｌ２", "%.2f", [](const Ctx& x) { return D(x.r.m_dNsfL2); }, FrictionB},
};

const Item kSijiN[] = {
    {"番号", nullptr, [](const Ctx& x) { return I(x.i + 1); }},
    {"深度", "%.2f", [](const Ctx& x) { return D(x.r.m_aNValues[x.i].dDepth); }},
    {"Ｎ値", "%.1f", [](const Ctx& x) { return D(x.r.m_aNValues[x.i].dN); }},
    {"補正Ｎ値", "%.1f", [](const Ctx& x) { return D(x.r.m_aNValues[x.i].dNCorrected); }},
};

// ---- stability input

std::string AnteiMethodText(int method) {
    // Same codes as the bearing method list for 1..4; codes 5 and 6 have other texts, and this
    // list adds a seventh code.
    return Pick(method, {"打ち込み杭工法(打撃)", "打ち込み杭工法(バイブロハンマ)", "場所打ち杭工法",
                         "中掘り杭工法", "プレボーリング杭工法", "鋼管ソイルセメント杭工法", "回転杭工法"});
}
std::string E0MethodText(int m) {
    return Pick(m, {"平板載荷試験", "ボーリング孔内試験", "一軸・三軸圧縮試験", "N値より推定"});
}
std::string LoadStateText(const CDesignRecord& r, int kind) {
    // In a linked design, kind 8 gets its own name. Otherwise the shared list applies, which names
    // kind 8 the same as kind 1.
    if (r.m_bLinked != 0 && kind == 8)
        return "架設時";
    return ChosyoLoadStateName(kind);
}

const Item kAnteiBasic[] = {
    {"タイトル", nullptr, [](const Ctx& x) { return T(TitleOf(x.r)); }},
    {"入出力単位", nullptr, [](const Ctx& x) { return T(x.r.m_nUnitSI == 1 ? "SI" : "重力"); }},
    {"重力単位ＳＩ単位換算率", "%.7f", [](const Ctx& x) { return D(x.r.m_dUnitFactor); }},
    {"杭種類", nullptr, [](const Ctx& x) { return T(PileKindText(x.r.m_nPileKind)); }},
    {"打込工法", nullptr, [](const Ctx& x) { return T(AnteiMethodText(x.r.m_nMethod)); }},
    {"杭径", "%.3f", [](const Ctx& x) { return D(x.r.m_dDiameter); }},
    {"ソイル径", "%.3f", [](const Ctx& x) { return D(x.r.m_dColumnDiameter); }},
    {"鋼管径", "%.3f", [](const Ctx& x) { return D(x.r.m_dPipeDiameter); }},
    {"杭根入長", "%.3f", [](const Ctx& x) { return D(x.r.m_dLength); }},
    {"杭突出長", "%.3f", [](const Ctx& x) { return D(x.r.m_dProjection); }},
    {"杭列数橋軸", nullptr, [](const Ctx& x) { return I(x.r.m_nRowsAxis); }},
    {"杭列数直角", nullptr, [](const Ctx& x) { return I(x.r.m_nRowsPerp); }},
    {"杭頭固定条件", nullptr,
     [](const Ctx& x) {
         // Head code 3 is the case ChosyoAnteiResults follows with a second, hinged pass.
         return T(Pick(x.r.m_nHeadFix, {"固定", "ヒンジ", "固定ヒンジ"}));
     }},
    {"杭先端条件", nullptr,
     [](const Ctx& x) {
         return T(Pick(x.r.m_nTipCond, {"固定", "ヒンジ", "自由"}));
     }},
};

const Item kAnteiConstants[] = {
    {"杭種類Ａ", nullptr, [](const Ctx& x) { return T(ClassText(x.r.m_nPileClass)); },
     [](const Ctx& x) {
         return KindIn(x, {2, 3});
     }},
    {"サイズ", nullptr, [](const Ctx& x) { return I(HSize(x.r.m_dDiameter)); },
     [](const Ctx& x) { return Kind(x) == 5; }},
    {"杭鋼管厚", "%.1f", [](const Ctx& x) { return D(x.r.m_dSteelThickness); },
     [](const Ctx& x) { return Kind(x) == 6; }},
    {"腐食代", "%.1f", [](const Ctx& x) { return D(x.r.m_dCorrosion); },
     [](const Ctx& x) {
         return KindIn(x, {1, 6});
     }},
    {"杭肉厚", "%.1f", [](const Ctx& x) { return D(x.r.m_dThickness); },
     [](const Ctx& x) {
         // Thickness is written for every pile kind except 4 and 5, including an unset kind 0.
         return !KindIn(x, {4, 5});
     }},
    {"ソイル一軸強度", "%.2f", [](const Ctx& x) { return D(x.r.m_dQu); }},
    {"杭間隔－橋軸", "%.3f", [](const Ctx& x) { return D(x.r.m_dSpacingAxis); }},
    {"杭間隔－直角", "%.3f", [](const Ctx& x) { return D(x.r.m_dSpacingPerp); }},
    {"杭弾性係数", "%.2e", [](const Ctx& x) { return D(x.r.m_dYoung); }},
    {"杭断面２次Ｍ", "%.4e", [](const Ctx& x) { return D(x.r.m_dInertia); }},
    {"杭軸方向バネ定数", "%.0f", [](const Ctx& x) { return D(x.r.m_dKv); }},
};

const Item kAnteiSubgrade1[] = {
    {"変形係数求め", nullptr, [](const Ctx& x) { return T(E0MethodText(x.r.m_nE0Method)); }},
};

const Item kAnteiSubgrade2[] = {
    {"地層番号", nullptr, [](const Ctx& x) { return I(x.i + 1); }},
    {"層厚", "%.2f", [](const Ctx& x) { return D(x.r.m_aLayers[x.i].dThickness); }},
    {"変形係数", "%.2f", [](const Ctx& x) { return D(x.r.m_aLayers[x.i].dE0); }},
    {"地震時土質定数乗係数", "%.2f", [](const Ctx& x) { return D(x.r.m_aLayers[x.i].dSeismicFactor); }},
};

const Item kAnteiAllow[] = {
    {"常許容変位", "%.2f", [](const Ctx& x) { return D(x.r.m_dAllowDisp); }},
    {"震許容変位", "%.2f", [](const Ctx& x) { return D(x.r.m_dAllowDispL1); }},
    {"常許容押込力", "%.2f", [](const Ctx& x) { return D(x.r.m_dPushIn); }},
    {"震許容押込力", "%.2f", [](const Ctx& x) { return D(x.r.m_dPushInL1); }},
    {"常許容引抜力", "%.2f", [](const Ctx& x) { return D(x.r.m_dPullOut); }},
    {"震許容引抜力", "%.2f", [](const Ctx& x) { return D(x.r.m_dPullOutL1); }},
};

const Item kAnteiLoads[] = {
    {"荷重番号", nullptr, [](const Ctx& x) { return I(x.i + 1); }},
    {"荷重方向", nullptr,
     [](const Ctx& x) { return T(x.r.m_aCases[x.i].nDir == 1 ? "橋軸方向" : "直角方向"); }},
    {"荷重状態", nullptr, [](const Ctx& x) { return T(LoadStateText(x.r, x.r.m_aCases[x.i].nKind)); }},
    {"浮力", nullptr,
     [](const Ctx& x) { return T(x.r.m_aCases[x.i].nBuoyancy == 0 ? "浮力無視" : "浮力考慮"); }},
    {"Ｖ", "%.3f", [](const Ctx& x) { return D(x.r.m_aCases[x.i].dV); }},
    {"Ｈ", "%.3f", [](const Ctx& x) { return D(x.r.m_aCases[x.i].dH); }},
    {"Ｍ", "%.3f", [](const Ctx& x) { return D(x.r.m_aCases[x.i].dM); }},
    {"バネ扱", nullptr,
     [](const Ctx& x) { return T(x.r.m_aCases[x.i].nSpringSet == 1 ? "常時" : "地震時"); }},
    {"許容値扱", nullptr,
     [](const Ctx& x) { return T(x.r.m_aCases[x.i].nAllowSet == 1 ? "常時" : "地震時"); }},
};

const Item kAnteiPattern[] = {
    {"杭配置", nullptr,
     [](const Ctx& x) {
         return T(Pick(x.r.m_nPattern, {"格子", "千鳥"}));
     }},
};

// Entry i of the deleted piles, zeros when the design has none.
const Item kAnteiDeleted[] = {
    {"削除杭番号", nullptr, [](const Ctx& x) { return I(x.r.m_nDeleted > 0 ? x.i + 1 : 0); }},
    {"削除列", nullptr, [](const Ctx& x) { return I(x.r.m_nDeleted > 0 ? x.r.m_aDeleted[x.i].nAxis : 0); }},
    {"削除行", nullptr, [](const Ctx& x) { return I(x.r.m_nDeleted > 0 ? x.r.m_aDeleted[x.i].nPerp : 0); }},
};

// Rows of the bridge axis (x.j 0) or perpendicular (x.j 1).
const PileRow& RowOf(const Ctx& x) {
    // x.i must stay below the clamped row count of the direction x.j selects.
    return x.j == 0 ? x.r.m_aRowsAxis[x.i] : x.r.m_aRowsPerp[x.i];
}
const Item kAnteiRows[] = {
    {"配置方向", nullptr, [](const Ctx& x) { return T(x.j == 0 ? "橋軸方向" : "直角方向"); }},
    {"配置番号", nullptr, [](const Ctx& x) { return I(x.i + 1); }},
    {"杭群図心距離", "%.4f", [](const Ctx& x) { return D(RowOf(x).dDistance); }},
    {"本数", nullptr, [](const Ctx& x) { return I(RowOf(x).nPiles); }},
    {"角度", "%.3f", [](const Ctx& x) { return D(x.r.m_aRowAngles[x.i][x.j]); }},
};

// ---- section and pile-head input

std::string DanmenKindText(int kind) {
    // The section list names seven kinds with full-width letters. KuiHedKindText stops at six, so
    // kind 7 gives an empty text there.
    return Pick(kind, {"鋼管杭", "RC杭", "PHC杭", "場所打ち杭", "Ｈ鋼杭", "ＳＣ杭", "鋼管ソイル杭"});
}
std::string KuiHedKindText(int kind) {
    return Pick(kind, {"鋼管杭", "RC杭", "PHC杭", "場所打ち杭", "H鋼杭", "SC杭"});
}
bool Is(const Ctx& x, int kind) {
    return Kind(x) == kind;
}

const Item kDanmenBasic[] = {
    {"タイトル", nullptr, [](const Ctx& x) { return T(TitleOf(x.r)); }},
    {"杭種類", nullptr, [](const Ctx& x) { return T(DanmenKindText(x.r.m_nPileKind)); }},
    {"杭径", "%.3f", [](const Ctx& x) { return D(x.r.m_dDiameter); }},
    {"ソイル径", "%.3f", [](const Ctx& x) { return D(x.r.m_dColumnDiameter); }},
    {"鋼管径", "%.3f", [](const Ctx& x) { return D(x.r.m_dPipeDiameter); }},
    {"杭根入長", "%.3f", [](const Ctx& x) { return D(x.r.m_dLength); }},
    {"杭突出長", "%.3f", [](const Ctx& x) { return D(x.r.m_dProjection); }},
    {"杭先端条件", nullptr,
     [](const Ctx& x) {
         return T(Pick(x.r.m_nTipCond, {"固定", "ヒンジ", "自由"}));
     }},
};

const Item kDanmenConstants[] = {
    {"杭肉厚", "%.1f", [](const Ctx& x) { return D(x.r.m_dThickness); },
     [](const Ctx& x) {
         return !KindIn(x, {4, 5});
     }},
    {"腐食代", "%.1f", [](const Ctx& x) { return D(x.r.m_dCorrosion); },
     [](const Ctx& x) {
         // The corrosion allowance is written for kinds 1, 6 and 7 here, one more kind than the
         // stability and bearing tables.
         return KindIn(x, {1, 6, 7});
     }},
    {"杭弾性係数", "%.0f", [](const Ctx& x) { return D(x.r.m_dYoung); }},
    {"断面２次Ｍ", "%.5e", [](const Ctx& x) { return D(x.r.m_dInertia); }},
    {"常許容応力度", "%.1f", [](const Ctx& x) { return D(x.r.m_dAllowStress); }},
    {"許容せん断応力度", "%.1f", [](const Ctx& x) { return D(x.r.m_dAllowShear); }},
    {"杭種類", nullptr, [](const Ctx& x) { return T(ClassText(x.r.m_nPileClass)); }},
    {"コンク許容圧縮応力度", "%.3f", [](const Ctx& x) { return D(x.r.m_dConcAllowComp); },
     [](const Ctx& x) {
         return KindIn(x, {4, 6});
     }},
    {"一般許容せん断応力度", "%.3f", [](const Ctx& x) { return D(x.r.m_dAllowShear); },
     [](const Ctx& x) { return Is(x, 2); }},
    {"杭頭許容せん断応力度", "%.3f", [](const Ctx& x) { return D(x.r.m_dAllowShear2); },
     [](const Ctx& x) { return Is(x, 2); }},
    {"鉄筋径", nullptr, [](const Ctx& x) { return I(x.r.m_nRebarDia); },
     [](const Ctx& x) { return Is(x, 2); }},
    {"鉄筋本数", nullptr, [](const Ctx& x) { return I(x.r.m_nRebarCount); },
     [](const Ctx& x) { return Is(x, 2); }},
    {"鉄筋被", "%.3f", [](const Ctx& x) { return D(x.r.m_dRebarCover); },
     [](const Ctx& x) {
         return KindIn(x, {2, 4});
     }},
    {"常鉄筋許容引張応力度", "%.1f", [](const Ctx& x) { return D(x.r.m_dAllowTensionNormal); },
     [](const Ctx& x) { return Is(x, 2); }},
    {"震鉄筋許容引張応力度", "%.1f", [](const Ctx& x) { return D(x.r.m_dAllowTensionSeismic); },
     [](const Ctx& x) { return Is(x, 2); }},
    {"有効プレストレス", "%.3f", [](const Ctx& x) { return D(x.r.m_dPrestress); }},
    {"杭断面積", "%.3f", [](const Ctx& x) { return D(x.r.m_dArea); }, [](const Ctx& x) { return !Is(x, 4); }},
    {"断面係数", "%.3f", [](const Ctx& x) { return D(x.r.m_dModulus); },
     [](const Ctx& x) { return !Is(x, 4); }},
    {"常コンク許容引張応力度", "%.3f", [](const Ctx& x) { return D(x.r.m_dAllowTensionNormal); },
     [](const Ctx& x) { return Is(x, 3); }},
    {"震コンク許容引張応力度", "%.3f", [](const Ctx& x) { return D(x.r.m_dAllowTensionSeismic); },
     [](const Ctx& x) { return Is(x, 3); }},
    {"常コンク許容せん断応力度", "%.3f", [](const Ctx& x) { return D(x.r.m_dAllowShear); },
     [](const Ctx& x) { return Is(x, 3); }},
    {"震コンク許容せん断応力度", "%.3f", [](const Ctx& x) { return D(x.r.m_dAllowShear2); },
     [](const Ctx& x) { return Is(x, 3); }},
    {"杭頭カットオフ", nullptr,
     [](const Ctx& x) { return T(x.r.m_nCutoff == 1 ? "計算しない" : "計算する"); },
     [](const Ctx& x) { return Is(x, 3); }},
    {"せん断応力度考方", nullptr,
     [](const Ctx& x) {
         return T(x.r.m_nShearMode == 1 ? "コンクリートのみでせん断力を負担する場合"
                                        : "斜引張鉄筋と共同して負担する場合");
     },
     [](const Ctx& x) { return Is(x, 4); }},
    {"常基本鉄筋許容引張応力度", "%.1f", [](const Ctx& x) { return D(x.r.m_dAllowTensionNormal); },
     [](const Ctx& x) { return Is(x, 4); }},
    {"震基本鉄筋許容引張応力度", "%.1f", [](const Ctx& x) { return D(x.r.m_dAllowTensionSeismic); },
     [](const Ctx& x) { return Is(x, 4); }},
    {"１２離", "%.3f", [](const Ctx& x) { return D(x.r.m_dRebarGap); },
     [](const Ctx& x) { return Is(x, 4); }},
    {"鉄筋応力度計算位置", nullptr,
     [](const Ctx& x) { return T(x.r.m_nRebarPos == 1 ? "鉄筋の図心位置" : "最遠鉄筋位置"); },
     [](const Ctx& x) { return Is(x, 4); }},
    {"サイズ", nullptr,
     [](const Ctx& x) {
         // The diameter in steps of 0.05, rounded. For 0.30 m, 0.30 / 0.05 is just under 6, and
         // floor(6.4...) gives 6.
         const double n = std::floor(x.r.m_dDiameter / 0.05 + 0.5);
         // Only steps 3..8 are known sizes; anything else, or a non-finite value, becomes 0.
         const int size = std::isfinite(n) && n >= 3 && n <= 8 ? static_cast<int>(n) : 0;
         // The step is shifted to the list's 1-based codes: step 3 gives "150" and step 6 gives
         // "300". A size of 0 gives code -2 and therefore an empty text.
         return T(Pick(size - 2, {"150", "200", "250", "300", "350", "400"}));
     },
     [](const Ctx& x) { return Is(x, 5); }},
    {"断面積", "%.2f", [](const Ctx& x) { return D(x.r.m_dArea); },
     [](const Ctx& x) {
         return KindIn(x, {3, 5});
     }},
    {"断面係数", "%.2f", [](const Ctx& x) { return D(x.r.m_dModulus); },
     [](const Ctx& x) {
         return KindIn(x, {3, 5});
     }},
    {"常許容せん断応力度", "%.1f", [](const Ctx& x) { return D(x.r.m_dAllowShear); },
     [](const Ctx& x) { return Is(x, 5); }},
    {"鋼管厚", "%.1f", [](const Ctx& x) { return D(x.r.m_dSteelThickness); },
     [](const Ctx& x) {
         return KindIn(x, {1, 6, 7});
     }},
    {"鋼管断面積", "%.1f", [](const Ctx& x) { return D(x.r.m_dPipeArea); },
     [](const Ctx& x) { return Is(x, 6); }},
    {"コンク断面積", "%.1f", [](const Ctx& x) { return D(x.r.m_dArea); },
     [](const Ctx& x) { return Is(x, 6); }},
    {"鋼管許容引張応力度", "%.3f", [](const Ctx& x) { return D(x.r.m_dAllowStress); },
     [](const Ctx& x) { return Is(x, 6); }},
    {"鋼管許容せん断応力度", "%.3f", [](const Ctx& x) { return D(x.r.m_dAllowShear); },
     [](const Ctx& x) { return Is(x, 6); }},
    {"カットオフ照査範囲", "%.3f", [](const Ctx& x) { return D(x.r.m_dCutoffRange); },
     [](const Ctx& x) { return Is(x, 3) && x.r.m_nCutoff != 1; }},
};

bool CutoffCalculated(const Ctx& x) {
    // Valid only for kind 3 with cutoff code exactly 2; any other code leaves these keys empty.
    return Is(x, 3) && x.r.m_nCutoff == 2;
}
const Item kDanmenCutoff[] = {
    {"杭体内補強鉄筋径", nullptr, [](const Ctx& x) { return I(x.r.m_nRebarDia); }, CutoffCalculated},
    {"杭体内補強鉄筋本数", nullptr, [](const Ctx& x) { return I(x.r.m_nRebarCount); }, CutoffCalculated},
    {"杭体内補強鉄筋被", "%.1f", [](const Ctx& x) { return D(x.r.m_dRebarCover); }, CutoffCalculated},
    {"中詰部分鉄筋径", nullptr, [](const Ctx& x) { return I(x.r.m_nFillRebarDia); }, CutoffCalculated},
    {"中詰部分鉄筋本数", nullptr, [](const Ctx& x) { return I(x.r.m_nFillRebarCount); }, CutoffCalculated},
    {"中詰部分鉄筋杭体内面位置", nullptr,
     [](const Ctx& x) {
         // Truncates toward zero: 12.7 gives 12 and -3.9 gives -3. A non-finite or huge value
         // gives 0, so the int cast stays defined.
         const double g = std::trunc(x.r.m_dRebarGap);
         return I(std::isfinite(g) && std::fabs(g) < 1e9 ? static_cast<int>(g) : 0);
     },
     CutoffCalculated},
    {"杭体コンクせん断応力度", "%.1f", [](const Ctx& x) { return D(x.r.m_dAllowShear); }, CutoffCalculated},
    {"中詰コンク許容圧縮応力度", "%.2f", [](const Ctx& x) { return D(x.r.m_dFillConcComp); },
     CutoffCalculated},
    {"中詰コンク許容せん断応力度", "%.1f", [](const Ctx& x) { return D(x.r.m_dFillConcShear); },
     CutoffCalculated},
    {"常基本鉄筋許容引張応力度", "%.0f", [](const Ctx& x) { return D(x.r.m_dCutoffRebarNormal); },
     CutoffCalculated},
    {"震基本鉄筋許容引張応力度", "%.0f", [](const Ctx& x) { return D(x.r.m_dCutoffRebarSeismic); },
     CutoffCalculated},
};

const Item kDanmenSubgrade1[] = {
    {"変形係数求方", nullptr, [](const Ctx& x) { return T(E0MethodText(x.r.m_nE0Method)); }},
};

const Item kDanmenSubgrade2[] = {
    {"番号", nullptr, [](const Ctx& x) { return I(x.i + 1); }},
    {"層厚", "%.2f", [](const Ctx& x) { return D(x.r.m_aLayers[x.i].dThickness); }},
    {"変形係数", "%.2f", [](const Ctx& x) { return D(x.r.m_aLayers[x.i].dE0); }},
    {"地震時土質定数乗係数", "%.2f", [](const Ctx& x) { return D(x.r.m_aLayers[x.i].dSeismicFactor); }},
};

const Item kKuiHedBasic[] = {
    {"タイトル", nullptr, [](const Ctx& x) { return T(TitleOf(x.r)); }},
    {"杭種類", nullptr, [](const Ctx& x) { return T(KuiHedKindText(x.r.m_nPileKind)); }},
    {"杭径Ｈ鋼のサイズ", "%.3f",
     [](const Ctx& x) { return Is(x, 5) ? I(HSize(x.r.m_dDiameter)) : D(x.r.m_dDiameter); }},
    {"接合方法", nullptr, [](const Ctx& x) { return T(x.r.m_nJointMethod == 1 ? "方法 A" : "方法 B"); }},
    {"底版コンク設計基準強度", nullptr,
     [](const Ctx& x) {
         // Codes 1..4 give 30 × c + 180, e.g. 1 gives 210 and 4 gives 300. Code 5 gives the text,
         // and 0 would give 180.
         const int c = x.r.m_nFootingConcrete;
         // The two branches return different kinds of Val, so the writer chooses the text or int
         // form per design.
         return c == 5 ? T("その他") : I(30 * c + 180);
     }},
    {"常鉄筋許容引張応力度基準値", "%.0f", [](const Ctx& x) { return D(x.r.m_dHeadRebarNormal); }},
    {"震鉄筋許容引張応力度基準値", "%.0f", [](const Ctx& x) { return D(x.r.m_dHeadRebarSeismic); }},
};

bool JointB(const Ctx& x) {
    // Any joint method but 1, including an unset 0, counts as method B.
    return x.r.m_nJointMethod != 1;
}
bool OtherConcrete(const Ctx& x) {
    return x.r.m_nFootingConcrete == 5;
}
const Item kKuiHedSizes[] = {
    {"杭埋込長", "%.1f", [](const Ctx& x) { return D(x.r.m_dHeadEmbed); }},
    {"杭頭－底版上面距離", "%.1f", [](const Ctx& x) { return D(x.r.m_dHeadToTop); }},
    {"杭前面－底版側面距離", "%.1f", [](const Ctx& x) { return D(x.r.m_dFrontToSide); }},
    {"引抜せん断有効高", "%.1f", [](const Ctx& x) { return D(x.r.m_dPullShearDepth); },
     [](const Ctx& x) {
         return KindIn(x, {1, 6});
     }},
    {"仮想鉄筋コンク断面径", "%.1f", [](const Ctx& x) { return D(x.r.m_dVirtualDiameter); }, JointB},
    {"被", "%.1f", [](const Ctx& x) { return D(x.r.m_dVirtualCover); }, JointB},
    {"１２鉄筋離", "%.1f", [](const Ctx& x) { return D(x.r.m_dVirtualRebarGap); }, JointB},
    {"鉄筋応力度計算位置", nullptr,
     [](const Ctx& x) { return T(x.r.m_nHeadRebarPos == 1 ? "鉄筋図心位置" : "最遠鉄筋位置"); }, JointB},
    {"コンク許容圧縮応力度", "%.2f", [](const Ctx& x) { return D(x.r.m_dHeadConcComp); }, OtherConcrete},
    {"コンク許容せん断応力度", "%.2f", [](const Ctx& x) { return D(x.r.m_dHeadConcShear); }, OtherConcrete},
    {"コンク許容付着応力度", "%.2f", [](const Ctx& x) { return D(x.r.m_dHeadConcBond); }, OtherConcrete},
    {"平向コンク許容支圧応力度", "%.2f", [](const Ctx& x) { return D(x.r.m_dHeadBearingH); }, OtherConcrete},
    {"直向コンク許容支圧応力度", "%.2f", [](const Ctx& x) { return D(x.r.m_dHeadBearingV); }, OtherConcrete},
};

// ---- stability results

bool Hinged(const Ctx& x) {
    // True for every row of the hinged pass, and otherwise only for head code 2. Head code 3
    // counts as fixed in the first pass.
    return x.hingedPass || x.r.m_nHeadFix == 2;
}
const CheckCase& CaseOf(const Ctx& x) {
    // x.c must stay below the 50 cases ChosyoAnteiResults clamps to.
    return x.r.m_aCheckCases[x.c];
}
bool LiquefactionValid(const Ctx& x) {
    // Liquefaction is written only when the case's spring set is not 1.
    return CaseOf(x).nSpringSet != 1;
}
// The rows of case c's direction, within the 30 rows the tables hold.
int RowsOf(const CDesignRecord& r, int direction) {
    // A direction of 1 takes the bridge-axis rows; any other direction takes the perpendicular
    // rows.
    return Clamp(direction == 1 ? r.m_nRowsAxis : r.m_nRowsPerp, 30);
}
double RowDistance(const Ctx& x) {
    // Uses the same direction test as RowsOf, so x.row stays within the table it indexes.
    return CaseOf(x).nDir == 1 ? x.r.m_aRowsAxis[x.row].dDistance : x.r.m_aRowsPerp[x.row].dDistance;
}
const PileResultCell& CellOf(const Ctx& x) {
    return x.r.m_aReactionTable[x.c][x.row];
}
bool RowAnalysed(const Ctx& x) {
    const int d = CaseOf(x).nDir == 1 ? 0 : 1;
    // A nonzero engine flag for the row in the case's direction marks it analysed.
    return x.e->m_nRowCalc[d][x.row] != 0;
}
// The in-ground moment set: the hinged one for hinged heads, or for fixed heads when its moment
// is the larger in magnitude.
bool HingedMomentSet(const Ctx& x) {
    // Fixed head with mh = -120 and mf = 80 picks the hinged set, since 120 > 80; equal magnitudes
    // keep the fixed set.
    const PileResultCell& cell = CellOf(x);
    const double mh = cell.dMGroundHinged, mf = cell.dMGround;
    // Head code 3 outside the hinged pass fails the m_nHeadFix == 1 test, so it always takes the
    // fixed set there.
    return Hinged(x) || (x.r.m_nHeadFix == 1 && std::fabs(mh) > std::fabs(mf));
}

// Each engine value goes through Read, so the number written depends on the design's unit system.
const Item kResult1[] = {
    {"杭軸バネ定数Kv", "%.0f", [](const Ctx& x) { return D(x.r.m_dKv); }},
    {"β", "%.5f", [](const Ctx& x) { return D(Read(x, ChosyoQuantity::PileBeta, x.e->m_dBeta)); }},
    {"換算載荷幅", "%.2f", [](const Ctx& x) { return D(Read(x, ChosyoQuantity::LoadingWidth, x.e->m_dBH)); }},
    {"収束ＫH", "%.1f",
     [](const Ctx& x) { return D(Read(x, ChosyoQuantity::SubgradeCoefficient, x.e->m_dKh)); }},
};

const Item kResult2[] = {
    {"結果番号", nullptr, [](const Ctx& x) { return I(6 * (x.k - 1) + x.j + 1); }},
    {"Ｋ", nullptr, [](const Ctx& x) { return T(Format("K%d", x.k)); }},
    {"荷重状態", nullptr, [](const Ctx& x) { return T(x.j < 2 ? "常時" : "地震時"); }},
    {"液状化", nullptr, [](const Ctx& x) { return T(x.j <= 3 ? "考慮" : "無視"); },
     [](const Ctx& x) { return x.j >= 2; }},
    {"杭頭条件", nullptr, [](const Ctx& x) { return T(x.j % 2 == 0 ? "剛結" : "ヒンジ"); }},
    {"杭頭剛性係数", "%.0f",
     [](const Ctx& x) {
         const int s = x.j / 2;
         const CKuiCalc& e = *x.e;
         // A hinged column has a stiffness only for K 1; K 2..4 write 0 there.
         if (x.j % 2 != 0)
             return D(x.k == 1 ? e.m_dKHinge[s] : 0.0);
         // Even columns pick the K table by k - 1 and the pair by s: K 3, column 4 reads m_dK3[2].
         const double* k[] = {e.m_dK1, e.m_dK2, e.m_dK3, e.m_dK4};
         return D(k[x.k - 1][s]);
     }},
};

// Written once per calculated case; the result number is the case index plus 1.
const Item kResult3[] = {
    {"結果番号", nullptr, [](const Ctx& x) { return I(x.c + 1); }},
    {"荷重方向", nullptr, [](const Ctx& x) { return T(CaseOf(x).nDir == 1 ? "橋軸方向" : "直角方向"); }},
    {"荷重状態", nullptr, [](const Ctx& x) { return T(LoadStateText(x.r, CaseOf(x).nKind)); }},
    {"浮力", nullptr, [](const Ctx& x) { return T(CaseOf(x).nBuoyancy != 0 ? "考慮" : "無視"); }},
    {"液状化", nullptr, [](const Ctx& x) { return T(CaseOf(x).nLiquefied == 1 ? "考慮" : "無視"); },
     LiquefactionValid},
    {"杭頭条件", nullptr, [](const Ctx& x) { return T(Hinged(x) ? "ヒンジ" : "剛結"); }},
    {"Ｖ", "%.3f", [](const Ctx& x) { return D(CaseOf(x).dV); }},
    {"Ｈ", "%.3f", [](const Ctx& x) { return D(CaseOf(x).dH); }},
    {"Ｍ", "%.3f", [](const Ctx& x) { return D(CaseOf(x).dM); }},
    {"Ｄｘ", "%.2f",
     [](const Ctx& x) { return D(Hinged(x) ? x.e->m_dDispH[0][x.c] : x.e->m_dDisp[0][x.c]); }},
    {"Ｄｙ", "%.2f",
     [](const Ctx& x) { return D(Hinged(x) ? x.e->m_dDispH[1][x.c] : x.e->m_dDisp[1][x.c]); }},
    {"α", "%.5f", [](const Ctx& x) { return D(Hinged(x) ? x.e->m_dDispH[2][x.c] : x.e->m_dDisp[2][x.c]); }},
    {"設盤変位量", "%.2f",
     [](const Ctx& x) { return D(Hinged(x) ? x.e->m_dGroundDispH[x.c] : x.e->m_dGroundDisp[x.c]); }},
};

// Every case and row with the values of the design's head condition; the hinged pass names the
// buoyancy item after the design's uplift type.
const Item kResult4[] = {
    {"結果番号", nullptr, [](const Ctx& x) { return I(x.n); }},
    {"荷重方向", nullptr, [](const Ctx& x) { return T(CaseOf(x).nDir == 1 ? "橋軸方向" : "直角方向"); }},
    {"荷重状態", nullptr, [](const Ctx& x) { return T(LoadStateText(x.r, CaseOf(x).nKind)); }},
    {"浮力", nullptr, [](const Ctx& x) { return T(CaseOf(x).nBuoyancy != 0 ? "考慮" : "無視"); }, nullptr,
     [](const Ctx& x) { return x.hingedPass && x.r.m_nUpliftType == 2 ? "揚圧力" : "浮力"; }},
    {"液状化", nullptr, [](const Ctx& x) { return T(CaseOf(x).nLiquefied == 1 ? "考慮" : "無視"); },
     LiquefactionValid},
    {"杭頭条件", nullptr, [](const Ctx& x) { return T(Hinged(x) ? "ヒンジ" : "剛結"); }},
    {"Ｘ番号", nullptr, [](const Ctx& x) { return I(x.row + 1); }},
    {"Ｘ", "%.2f", [](const Ctx& x) { return D(RowDistance(x)); }},
    {"杭軸向力Ｎ", "%.2f", [](const Ctx& x) { return D(Hinged(x) ? CellOf(x).dNHinged : CellOf(x).dN); }},
    {"杭軸角向力Ｎ", "%.2f", [](const Ctx& x) { return D(Hinged(x) ? CellOf(x).dSHinged : CellOf(x).dS); }},
    {"杭頭Ｍ", "%.2f", [](const Ctx& x) { return D(Hinged(x) ? 0.0 : CellOf(x).dMHead); }},
    {"地中Ｍｃ", "%.2f",
     [](const Ctx& x) {
         // A row the engine did not analyse writes 0.0 through NotAnalysed, whatever its cell
         // holds.
         if (!RowAnalysed(x))
             return NotAnalysed();
         return D(HingedMomentSet(x) ? CellOf(x).dMGroundHinged : CellOf(x).dMGround);
     }},
    {"深さ", "%.2f",
     [](const Ctx& x) {
         if (!RowAnalysed(x))
             return NotAnalysed();
         // The depth follows the same set choice as the moment above, so both values always come
         // from one set.
         return D(HingedMomentSet(x) ? x.e->m_dRowMmax0Depth[x.c][x.row] : x.e->m_dRowMmaxDepth[x.c][x.row]);
     }},
};

// ---- bearing-capacity results

// The tip closed by a driven steel pipe: the tip resistance comes from qu.
bool PipeDrivenTip(const Ctx& x) {
    // Kind 1 with method 1 and tip treatment 2; the last four items of kSijiTip are written only
    // then.
    return x.r.m_nPileKind == 1 && x.r.m_nMethod == 1 && x.r.m_nTipTreatment == 2;
}
bool NsfB(const Ctx& x) {
    // Needs both negative friction considered (code 2) and reduction type 3.
    return x.r.m_nNegFriction == 2 && x.r.m_nFrictionType == 3;
}
double Or0(double v) {
    // Replaces the not-entered marker with 0; any other value passes unchanged.
    return v == kNotEntered ? 0.0 : v;
}
// The soil names of the seismic ground classification; they differ from those of the input.
std::string SijiSoilName(int code) {
    return Pick(code, {" 玉石転石",
                       " れき",
                       " 砂",
                       " 砂質土",
                       " 粘性土",
                       " シルト",
                       " 粘土",
                       " ローム",
                       " 有機物",
                       " 貝殻",
                       " 埋め土その他",
                       " 硬岩",
                       " 軟岩、風化岩",
                       " れき混じり粘土",
                       " れき混じり砂",
                       " れき混じりローム",
                       " れき混じり粘性土",
                       " 砂混じり粘土",
                       " 砂混じりローム",
                       " 有機物混じり粘土",
                       " 貝混じり粘土"});
}

const Item kSijiTip[] = {
    {"杭先端Ｎ値", "%.1f", [](const Ctx& x) { return D(x.s->tipN); }},
    {"杭先端－４Ｄ平均Ｎ値", "%.1f", [](const Ctx& x) { return D(Or0(x.s->tipN4D)); }},
    {"設計用Ｎ値", "%.1f",
     [](const Ctx& x) {
         const SijiResultsView& s = *x.s;
         // A missing 4D value halves the tip N: tipN 30 gives 15. With tipN 30 and tipN4D 20, the
         // result is 25.
         return D(s.tipN4D == kNotEntered ? s.tipN / 2.0 : (s.tipN + s.tipN4D) / 2.0);
     }},
    {"根入深Ｄf", "%.2f", [](const Ctx& x) { return D(x.r.m_dBearingEmbed); }},
    {"極限支持力度ｑｄ", "%.2f", [](const Ctx& x) { return D(x.s->qd); }},
    {"常周面摩擦力ＵΣＩ・ｆ", "%.2f", [](const Ctx& x) { return D(x.s->friction[0]); }},
    {"震周面摩擦力ＵΣＩ・ｆ", "%.2f", [](const Ctx& x) { return D(x.s->friction[1]); }},
    {"常極限支持力Ｒｕ", "%.2f", [](const Ctx& x) { return D(x.s->ru[0]); }},
    {"震極限支持力Ｒｕ", "%.2f", [](const Ctx& x) { return D(x.s->ru[1]); }},
    {"極限支持力Ｐu", "%.2f", [](const Ctx& x) { return D(x.s->qd); }, PipeDrivenTip},
    {"一軸圧縮強度ｑu", "%.2f", [](const Ctx& x) { return D(x.r.m_dQu); }, PipeDrivenTip},
    {"先端純断面積Ａt", "%.3f", [](const Ctx& x) { return D(x.s->netArea / 10000.0); }, PipeDrivenTip},
    {"先端閉塞面積Ａi", "%.3f", [](const Ctx& x) { return D(x.s->plugArea / 10000.0); }, PipeDrivenTip},
};

const Item kSijiAllow[] = {
    {"補正係数γ", "%.2f", [](const Ctx&) { return D(1.0); }},
    {"常安全率押込ｎ", "%.1f", [](const Ctx& x) { return D(x.r.m_dSafetyPushNormal); }},
    {"震安全率押込ｎ", "%.1f", [](const Ctx& x) { return D(x.r.m_dSafetyPushSeismic); }},
    {"常極限支持力Ｒu", "%.2f", [](const Ctx& x) { return D(x.s->ru[0]); }},
    {"震極限支持力Ｒu", "%.2f", [](const Ctx& x) { return D(x.s->ru[1]); }},
    {"常押込支持力Ｒa", "%.2f", [](const Ctx& x) { return D(x.r.m_dPushIn); }},
    {"震押込支持力Ｒa", "%.2f", [](const Ctx& x) { return D(x.r.m_dPushInL1Liq); }},
    {"常安全率引抜ｎ", "%.1f", [](const Ctx& x) { return D(x.r.m_dSafetyPullNormal); }},
    {"震安全率引抜ｎ", "%.1f", [](const Ctx& x) { return D(x.r.m_dSafetyPullSeismic); }},
    {"常極限引抜力Ｐu", "%.2f", [](const Ctx& x) { return D(x.s->pu[0]); }},
    {"震極限引抜力Ｐu", "%.2f", [](const Ctx& x) { return D(x.s->pu[1]); }},
    {"杭内部有効重量Ｗ", "%.2f", [](const Ctx& x) { return D(x.r.m_dInnerSoilWeight); }},
    {"常引抜力Ｐa", "%.2f", [](const Ctx& x) { return D(x.r.m_dPullOut); }},
    {"震引抜力Ｐa", "%.2f", [](const Ctx& x) { return D(x.r.m_dPullOutL1Liq); }},
    {"置換有効重量Ｗｓ", "%.2f", [](const Ctx& x) { return D(x.s->ws); },
     [](const Ctx& x) { return Kind(x) == 4; }},
};

// Ws' and W: not for a driven steel pipe with a closed tip on the bearing layer.
bool WsBelowNeutralValid(const Ctx& x) {
    const CDesignRecord& r = x.r;
    // The same four codes as the reference test in kSijiConstants, negated: any design outside
    // that one combination writes Ws' and W.
    return !(r.m_nPileKind == 1 && r.m_nMethod == 1 && r.m_nBearingType == 1 && r.m_nTipTreatment == 2);
}

const Item kSijiReduction[] = {
    {"常周面摩擦力Ｒnf", "%.2f", [](const Ctx& x) { return D(x.s->rnf[0]); }},
    {"震周面摩擦力Ｒnf", "%.2f", [](const Ctx& x) { return D(x.s->rnf[1]); }},
    {"常杭先端周面摩擦力ＵΣＩ・ｆ", "%.2f", [](const Ctx& x) { return D(x.s->tipFriction[0]); }},
    {"震杭先端周面摩擦力ＵΣＩ・ｆ", "%.2f", [](const Ctx& x) { return D(x.s->tipFriction[1]); }},
    {"常許容支持力Ｒa'", "%.2f", [](const Ctx& x) { return D(x.r.m_dPushInNsf); }},
    {"常極限支持力Ｒu'", "%.2f", [](const Ctx& x) { return D(x.s->ru2[0]); }},
    {"震極限支持力Ｒu'", "%.2f", [](const Ctx& x) { return D(x.s->ru2[1]); }},
    {"置換有効重量Ｗｓ'", "%.2f", [](const Ctx& x) { return D(x.s->ws2); }, WsBelowNeutralValid},
    {"杭内部有効重量Ｗ", "%.2f", [](const Ctx& x) { return D(x.r.m_dInnerSoilWeight); }, WsBelowNeutralValid},
    {"常円筒半径ｒe", "%.2f", [](const Ctx& x) { return D(x.s->re[0]); }, NsfB},
    {"震円筒半径ｒe", "%.2f", [](const Ctx& x) { return D(x.s->re[1]); }, NsfB},
    {"杭径Ｄ", "%.2f", [](const Ctx& x) { return D(x.r.m_dDiameter); }, NsfB},
    {"常周面摩擦力度ｆn", "%.2f", [](const Ctx& x) { return D(x.s->fn[0]); }, NsfB},
    {"震周面摩擦力度ｆn", "%.2f", [](const Ctx& x) { return D(x.s->fn[1]); }, NsfB},
    {"単位重量γs", "%.2f", [](const Ctx& x) { return D(x.r.m_aNsfStrata[0].dGamma); }, NsfB},
    {"常面積Ａo", "%.2f", [](const Ctx& x) { return D(x.s->ao[0]); }, NsfB},
    {"震面積Ａo", "%.2f", [](const Ctx& x) { return D(x.s->ao[1]); }, NsfB},
    {"常負担面積Ａi", "%.2f", [](const Ctx& x) { return D(x.s->ai[0]); }, NsfB},
    {"震負担面積Ａi", "%.2f", [](const Ctx& x) { return D(x.s->ai[1]); }, NsfB},
    {"各常周面摩擦力Ｒnfi", "%.2f", [](const Ctx& x) { return D(x.s->rnfi[0]); }},
    {"各震周面摩擦力Ｒnfi", "%.2f", [](const Ctx& x) { return D(x.s->rnfi[1]); }},
};

bool KhNormalSet(const Ctx& x) {
    // A normal kH of exactly 0 leaves all but the seismic kH item empty.
    return x.s->khNormal != 0.0;
}
bool E0FromPlateOrN(const Ctx& x) {
    // Methods 1 and 4 give α 1 and 2; every other method, including 0, gives 4 and 8.
    return x.r.m_nE0Method == 1 || x.r.m_nE0Method == 4;
}

const Item kSijiKh[] = {
    {"変形係数求方", nullptr,
     [](const Ctx& x) {
         const int m = x.r.m_nE0Method;
         // Methods 1..3 reuse the list text; any other method writes the literal here, which is
         // worded differently from code 4 of E0MethodText.
         return T(m >= 1 && m <= 3 ? E0MethodText(m) : std::string("N値より推定する"));
     },
     KhNormalSet},
    {"常係数α", nullptr, [](const Ctx& x) { return I(E0FromPlateOrN(x) ? 1 : 4); }, KhNormalSet},
    {"震係数α", nullptr, [](const Ctx& x) { return I(E0FromPlateOrN(x) ? 2 : 8); }, KhNormalSet},
    {"変形係数Ｅo", "%.2f", [](const Ctx& x) { return D(x.s->khE0); }, KhNormalSet},
    {"特性値β", "%.5f", [](const Ctx& x) { return D(x.s->khBeta); }, KhNormalSet},
    // 1/β of a β of 0 is not finite: written as 0 by the real-value rule.
    {"特性値1/β", "%.3f", [](const Ctx& x) { return D(1.0 / x.s->khBeta / 100.0); }, KhNormalSet},
    {"換算載荷幅ＢＨ", "%.2f", [](const Ctx& x) { return D(x.s->khBH); }, KhNormalSet},
    {"常地盤反力係数ｋＨ", "%.2f", [](const Ctx& x) { return D(x.s->khNormal); }, KhNormalSet},
    {"震地盤反力係数ｋＨ", "%.2f", [](const Ctx& x) { return D(x.s->khSeismic); },
     [](const Ctx& x) { return x.s->khSeismic != 0.0; }},
};

const Item kSijiSpring[] = {
    {"バネ定数", "%.f", [](const Ctx& x) { return D(x.s->kv); }},
    {"純断面積", "%.f", [](const Ctx& x) { return D(x.s->netArea); }},
    {"弾性係数", "%.f", [](const Ctx& x) { return D(x.r.m_dYoung / 10.0); }},
    {"杭長ｌ", "%.2f",
     [](const Ctx& x) {
         // The length written is the larger of ten diameters and the pile length: D 1.2 and length
         // 10 give 12.00.
         const double tenD = 10.0 * x.r.m_dDiameter;
         return D(tenD > x.r.m_dPileLength ? tenD : x.r.m_dPileLength);
     }},
    {"ａ", "%.3f", [](const Ctx& x) { return D(x.s->kvA); }},
};

// Layer x.i (from 1) of the seismic ground classification.
double SeismicThickness(const Ctx& x) {
    // The boundaries start at index 0, which is why callers count x.i from 1: boundaries 0, 3.5, 8
    // give layer 2 a thickness of 4.5.
    return x.s->layerDepth[x.i] - x.s->layerDepth[x.i - 1];
}
bool SeismicBaseSet(const Ctx& x) {
    // A seismic base of exactly 0 leaves every item after No empty.
    return x.r.m_dSeismicBase != 0.0;
}

const Item kSijiGroundType[] = {
    {"No", nullptr, [](const Ctx& x) { return I(x.i); }},
    {"土質", nullptr, [](const Ctx& x) { return T(SijiSoilName(x.r.m_aStrata[x.i - 1].nSoil)); },
     SeismicBaseSet},
    {"層厚", "%.3f", [](const Ctx& x) { return D(SeismicThickness(x)); }, SeismicBaseSet},
    {"平均Ｎ値", "%.2f", [](const Ctx& x) { return D(x.s->layerN[x.i - 1]); }, SeismicBaseSet},
    {"平均せん断弾性波速度Vsi", "%.2f", [](const Ctx& x) { return D(x.s->layerVs[x.i - 1]); },
     SeismicBaseSet},
    // A velocity of 0 gives no finite ratio: written as 0 by the real-value rule.
    {"Hi/Vsi", "%.3f", [](const Ctx& x) { return D(SeismicThickness(x) / x.s->layerVs[x.i - 1]); },
     SeismicBaseSet},
    {"ＴＧ", "%.4f", [](const Ctx& x) { return D(x.s->groundPeriod); }, SeismicBaseSet},
};

const Item kSijiList[] = {
    {"常許容押込力", "%.2f", [](const Ctx& x) { return D(x.r.m_dPushIn); }},
    {"震許容押込力", "%.2f", [](const Ctx& x) { return D(x.r.m_dPushInL1Liq); }},
    {"常周面摩擦考慮許容押込力", "%.2f", [](const Ctx& x) { return D(x.r.m_dPushInNsf); }},
    {"震周面摩擦考慮許容押込力", nullptr, [](const Ctx&) { return T(""); }, [](const Ctx&) { return false; }},
    {"常許容引抜力", "%.2f", [](const Ctx& x) { return D(x.r.m_dPullOut); }},
    {"震許容引抜力", "%.2f", [](const Ctx& x) { return D(x.r.m_dPullOutL1Liq); }},
    {"常地盤反力", "%.2f", [](const Ctx& x) { return D(x.s->khNormal); }},
    {"震地盤反力", "%.2f", [](const Ctx& x) { return D(x.s->khSeismic); }},
    {"常バネ定数", "%.2f", [](const Ctx& x) { return D(x.s->kv); }},
    {"震バネ定数", "%.2f", [](const Ctx& x) { return D(x.s->kv); }},
};

// ---- section results

const Item kDanmenSubgradeResult1[] = {
    {"平均変形係数", "%.2f", [](const Ctx& x) { return D(x.dv->e0Mean); }},
    {"１／β", "%.3f", [](const Ctx& x) { return D(1.0 / x.dv->beta / 100.0); }},
    {"換算載荷幅", "%.2f", [](const Ctx& x) { return D(x.dv->bh); }},
};

const Item kDanmenSubgradeResult2[] = {
    {"No", nullptr, [](const Ctx& x) { return I(x.i + 1); }},
    {"層厚", "%.2f", [](const Ctx& x) { return D(x.r.m_aLayers[x.i].dThickness); }},
    {"変形係数", "%.2f", [](const Ctx& x) { return D(x.r.m_aLayers[x.i].dE0); }},
    {"常ＫH", "%.1f", [](const Ctx& x) { return D(x.dv->layerKh[0][x.i]); }},
    {"常β", "%.5f", [](const Ctx& x) { return D(x.dv->layerBeta[0][x.i]); }},
    {"震ＫH", "%.1f", [](const Ctx& x) { return D(x.dv->layerKh[1][x.i]); }},
    {"震β", "%.5f", [](const Ctx& x) { return D(x.dv->layerBeta[1][x.i]); }},
};

double V(const Ctx& x, int k) {
    // Reads slot k of the stored stress item x.v, which must be set.
    return x.v->Slot(k);
}
template <int K> Val Slot(const Ctx& x) {
    return D(V(x, K));
}
template <int K> Val SlotInt(const Ctx& x) {
    const double v = V(x, K);
    // Truncates toward zero. A magnitude of 1e9 or more, or NaN (whose comparison is false), gives
    // 0.
    return I(std::fabs(v) < 1e9 ? static_cast<int>(v) : 0);
}
template <int K> bool Below99999(const Ctx& x) {
    // A slot value of 99999 or more leaves the item's key empty. In kStressCastInPlace, e/r is
    // tested on slot 14, the slot of e.
    return V(x, K) < 99999.0;
}
// N/A and M/Z of a stored result; an area or modulus of 0 gives no finite value, written as 0.
Val NOverA(const Ctx& x) {
    // Slot 2 over slot 6, times 1000: 50 over 200 gives 250.0.
    return D(V(x, 2) / V(x, 6) * 1000.0);
}
Val MOverZ(const Ctx& x) {
    // The magnitude of slot 1 over slot 7, times 100000, so a negative moment gives a positive
    // value.
    return D(std::fabs(V(x, 1) / V(x, 7) * 100000.0));
}

// The items every stress section begins with; h is the slot of the head condition.
const char* PileNoKey(const Ctx& x) {
    // Kinds 4, 5 and 6 write the key with half-width letters; every other kind uses full-width
    // letters.
    return KindIn(x, {4, 5, 6}) ? "杭No" : "杭Ｎｏ";
}
int HeadSlot(int kind) {
    // Kinds 2 and 4 keep the head condition in slot 29, kind 6 in slot 20, and every other kind in
    // slot 15.
    return kind == 2 || kind == 4 ? 29 : kind == 6 ? 20 : 15;
}

const Item kStressHead[] = {
    {"断面応力度Ｎｏ", nullptr, [](const Ctx& x) { return I(x.seq + 1); }},
    {"荷重方向", nullptr,
     [](const Ctx& x) {
         const double d = V(x, 33);
         // Slot 33 of -99 gives the first text and 1 the axis text; any other value, including 0,
         // gives the perpendicular text.
         return T(d == -99.0 ? "任意" : d == 1.0 ? "橋軸方向" : "直角方向");
     }},
    {"荷重状態", nullptr,
     [](const Ctx& x) {
         const double s = V(x, 35);
         // A state outside the names (a damaged file) gives an empty text, as -1 does.
         return T(s == -1.0 || !(std::fabs(s) < 1e6) ? "" : ChosyoLoadStateName(static_cast<int>(s)));
     }},
    {"浮力", nullptr, [](const Ctx& x) { return T(V(x, 34) == 0.0 ? "無視" : "考慮"); },
     [](const Ctx& x) { return V(x, 34) != -99.0; }},
    {"位置", nullptr, [](const Ctx& x) { return T(x.position); }},
    {"杭Ｎｏ", nullptr,
     [](const Ctx& x) {
         const double n = V(x, 32);
         // The not-entered marker, a non-finite value or a huge value writes 0.
         return I(n == kNotEntered || !(std::fabs(n) < 1e9) ? 0 : static_cast<int>(n));
     },
     nullptr, PileNoKey},
    {"杭頭条件", nullptr,
     [](const Ctx& x) {
         const double h = V(x, HeadSlot(Kind(x)));
         // Only the exact values 1 and 2 name a condition; anything else writes an empty text.
         return T(h == 1.0 ? "固定" : h == 2.0 ? "ヒンジ" : "");
     }},
    {"杭頭－距離", "%.3f", [](const Ctx& x) { return D(V(x, 0)); }},
    {"曲げＭ", "%.2f", [](const Ctx& x) { return D(V(x, 1)); }},
    {"軸力", "%.2f", [](const Ctx& x) { return D(V(x, 2)); }},
    {"せん断力", "%.2f", [](const Ctx& x) { return D(V(x, 3)); }},
};

// Slot<K> writes slot K as a real in the item's format; the table order, not the slot order, sets
// the key order.
const Item kStressSteel[] = {
    {"杭径", "%.2f", Slot<4>},       {"肉厚", "%.2f", Slot<5>},     {"断面積Ａ", "%.1f", Slot<6>},
    {"断面係数Ｚ", "%.1f", Slot<7>}, {"Ｎ／Ａ", "%.1f", NOverA},    {"Ｍ／Ｚ", "%.1f", MOverZ},
    {"σｍａｘ", "%.1f", Slot<11>},   {"σｍｉｎ", "%.1f", Slot<12>}, {"τ", "%.2f", Slot<17>},
    {"σｃａ", "%.1f", Slot<13>},     {"σｔａ", "%.1f", Slot<14>},   {"τａ", "%.2f", Slot<19>},
};

const Item kStressRc[] = {
    {"部材外半径ｒ", "%.2f", Slot<4>},
    {"部材内半径ｒ0", "%.2f", Slot<8>},
    {"鉄筋位置ｒｓ", "%.2f", Slot<5>},
    {"鉄筋量Ａｓ", "%.3f", Slot<12>},
    {"ヤング係数比ｎ", "%.f", Slot<7>},
    {"ｎｐ＝ｎＡｓ/πｒ2", "%.5f", Slot<13>},
    {"ｅ＝Ｍ／Ｎ", "%.2f", Slot<14>},
    {"ｅ／ｒ", "%.3f", Slot<15>},
    {"ｒ0／ｒ", "%.3f", Slot<9>},
    {"ｒｓ／ｒ", "%.3f", Slot<16>},
    {"Φ", "%.3f", Slot<18>},
    {"Ｍ’＝Ｍ＋Ｎ×ｒ", "%.3f", Slot<17>},
    {"Ｃ", "%.3f", Slot<19>},
    {"Ｓ", "%.3f", Slot<20>},
    {"Ｚ", "%.3f", Slot<10>},
    {"σc", "%.1f", Slot<21>},
    {"σs", "%.1f", Slot<22>},
    {"τ", "%.2f", Slot<23>},
    {"σca", "%.1f", Slot<24>},
    {"σsa", "%.1f", Slot<25>},
    {"τa1", "%.2f", Slot<26>},
    {"ＣN", "%.2f", Slot<28>},
    {"τa", "%.2f", Slot<30>},
};

const Item kStressPhc[] = {
    {"杭径", "%.2f", Slot<4>},     {"肉厚", "%.2f", Slot<5>},
    {"断面積Ａ", "%.1f", Slot<6>}, {"断面係数Ｚ", "%.1f", Slot<7>},
    {"σｐ", "%.1f", Slot<8>},      {"Ｎ／Ａ", "%.1f", NOverA},
    {"Ｍ／Ｚ", "%.1f", MOverZ},    {"σｍａｘ", "%.1f", Slot<11>},
    {"σｍｉｎ", "%.1f", Slot<12>}, {"τ", "%.2f", Slot<17>},
    {"σｃａ", "%.1f", Slot<13>},   {"σｔａ", "%.1f", Slot<14>},
    {"τa1", "%.2f", Slot<19>},     {"ＣN", "%.2f", Slot<18>},
    {"τa", "%.2f", Slot<16>},      {"Ps", "%.2f", Slot<50>, [](const Ctx& x) { return V(x, 54) == 2.0; }},
};

const Item kStressCastInPlace[] = {
    {"部材半径ｒ", "%.2f", Slot<4>},
    {"鉄筋位置ｒｓ", "%.2f", Slot<5>},
    {"鉄筋量Ａｓ", "%.2f", Slot<12>},
    {"ヤング係数比ｎ", "%.f", [](const Ctx&) { return D(15.0); }},
    {"ｎｐ＝ｎＡｓ／πｒ2", "%.5f", Slot<13>},
    {"ｅ＝Ｍ／Ｎ", "%.2f", Slot<14>, Below99999<14>},
    {"ｅ／ｒ", "%.3f", Slot<15>, Below99999<14>},
    {"ｒｓ／ｒ", "%.3f", Slot<16>},
    {"Ｍ’＝Ｍ＋Ｎ×ｒ", "%.3f", Slot<17>},
    {"Φ", "%.3f", Slot<18>, Below99999<18>},
    {"Ｃ", "%.3f", Slot<19>, Below99999<19>},
    {"Ｓ", "%.3f", Slot<20>, Below99999<20>},
    {"σｃ", "%.1f", Slot<21>, Below99999<21>},
    {"σｓ", "%.1f", Slot<22>, Below99999<22>},
    {"τ", "%.2f", Slot<23>, Below99999<23>},
    {"σｃａ", "%.1f", Slot<24>},
    {"σｓａ", "%.1f", Slot<25>},
    {"τａ1", "%.2f", Slot<26>},
    {"Ｃe", "%.2f", Slot<31>},
    {"Ｃpt", "%.2f", Slot<30>},
    {"ＣN", "%.2f", Slot<27>},
    {"τａ", "%.2f", Slot<28>},
    {"鉄筋As１Ｄ", nullptr, SlotInt<6>},
    {"鉄筋As１本数", nullptr, SlotInt<7>},
    {"鉄筋As１ｃｔｃ", "%.1f", Slot<8>},
    {"鉄筋As２Ｄ", nullptr, SlotInt<9>},
    {"鉄筋As２本数", nullptr, SlotInt<10>},
    {"鉄筋As２ｃｔｃ", "%.1f", Slot<11>},
};

const Item kStressHSteel[] = {
    {"断面積Ａ", "%.1f", Slot<6>}, {"断面係数Ｚ", "%.1f", Slot<7>}, {"Ｎ／Ａ", "%.1f", NOverA},
    {"Ｍ／Ｚ", "%.1f", MOverZ},    {"σｍａｘ", "%.1f", Slot<11>},   {"σｍｉｎ", "%.1f", Slot<12>},
    {"τ", "%.2f", Slot<17>},       {"σｃａ", "%.1f", Slot<13>},     {"σｔａ", "%.1f", Slot<14>},
    {"τa", "%.2f", Slot<19>},
};

const Item kStressSc[] = {
    {"鋼管板厚中心位置ｒｓ", "%.2f", Slot<4>},
    {"鋼材内半径ｒ0", "%.2f", Slot<5>},
    {"ＳＣ内半径ｒi", "%.2f", Slot<6>},
    {"鋼管断面積Ａｓ", "%.2f", Slot<7>},
    {"ヤング係数比ｎ", "%.f", Slot<8>},
    {"αs", "%.2f", Slot<9>},
    {"α0", "%.2f", Slot<10>},
    {"αi", "%.2f", Slot<11>},
    {"σc", "%.2f", Slot<12>},
    {"σs", "%.2f", Slot<13>},
    {"σs'", "%.2f", Slot<14>},
    {"τ", "%.2f", Slot<15>},
    {"σca", "%.1f", Slot<16>},
    {"σsa", "%.1f", Slot<17>},
    {"σsa'", "%.1f", Slot<18>},
    {"τa", "%.2f", Slot<19>},
    {"肉厚", "%.2f", Slot<25>},
};

// ---- pile-head results

const KuiHedResultsView& Hed(const Ctx& x) {
    // Callers run only in ChosyoKuiHedResults, after x.h is set.
    return *x.h;
}
// Check x.k, row x.row.
const Item kHedHead[] = {
    {"杭頭計算Ｎｏ", nullptr, [](const Ctx& x) { return I(x.row + 1); }},
    {"荷重方向", nullptr,
     [](const Ctx& x) { return T(Hed(x).dir[x.k][x.row] != 0 ? "橋軸方向" : "直角方向"); }},
    {"荷重状態", nullptr, [](const Ctx& x) { return T(ChosyoLoadStateName(Hed(x).state[x.k][x.row])); }},
};
template <int Q> Val HedForce(const Ctx& x) {
    // Reads force row Q for the check row x.row; the Size variant below writes the magnitude.
    return D(Hed(x).force[Q][x.row]);
}
template <int Q> Val HedForceSize(const Ctx& x) {
    return D(std::fabs(Hed(x).force[Q][x.row]));
}
template <int Q> Val HedCheck(const Ctx& x) {
    return D(Hed(x).check[Q][x.row]);
}
template <int Q> Val HedVirtual(const Ctx& x) {
    return D(Hed(x).virtualRc[Q][x.row]);
}
// The bar diameter and count of a rebar code (diameter × 1000 + count).
int RebarCode(const Ctx& x, int q) {
    const double v = Hed(x).virtualRc[q][x.row];
    // A magnitude of 2e9 or more, or NaN, gives code 0, so the int cast stays defined.
    return std::fabs(v) < 2e9 ? static_cast<int>(v) : 0;
}
template <int Q> Val RebarDia(const Ctx& x) {
    // Integer division by 1000: code 22008 gives diameter 22.
    return I(RebarCode(x, Q) / 1000);
}
template <int Q> Val RebarCount(const Ctx& x) {
    const int code = RebarCode(x, Q);
    // The remainder of the same division: 22008 gives 8. A negative code gives a negative
    // remainder.
    return I(code - 1000 * (code / 1000));
}
Val HedDiameter(const Ctx& x) {
    // Scales the diameter by 100, so 1.2 is written "120.0".
    return D(x.r.m_dDiameter * 100.0);
}
bool JointA(const Ctx& x) {
    // Joint method 1 writes the moment and the σch items, and also picks the pull-out table over
    // the virtual RC one.
    return x.r.m_nJointMethod == 1;
}

const Item kHedVertical[] = {
    {"押込力", "%.2f", HedForce<0>},
    {"杭径", "%.1f", HedDiameter},
    {"垂直支圧応力度", "%.1f", HedCheck<0>},
    {"許容支圧応力度", "%.1f", HedCheck<5>},
};
const Item kHedHorizontal[] = {
    {"水平力", "%.2f", HedForceSize<6>},
    {"ﾓｰﾒﾝﾄ", "%.1f", HedForceSize<11>, JointA},
    {"杭径", "%.1f", HedDiameter},
    {"埋込長", "%.1f", [](const Ctx& x) { return D(x.r.m_dHeadEmbed); }},
    {"σch1", "%.1f", HedCheck<1>, JointA},
    {"σch2", "%.1f", HedCheck<6>, JointA},
    {"水平支圧応力度", "%.1f", HedCheck<11>},
    {"許容支圧応力度", "%.1f", HedCheck<16>},
};
const Item kHedPunching[] = {
    {"押込力", "%.2f", HedForce<2>},
    {"杭径", "%.1f", HedDiameter},
    {"杭頭－底版上面距離", "%.1f", [](const Ctx& x) { return D(x.r.m_dHeadToTop); }},
    {"押抜せん断応力度", "%.1f", HedCheck<2>},
    {"許容せん断応力度", "%.1f", HedCheck<7>},
};
const Item kHedHorizontalPunching[] = {
    {"水平力", "%.2f", HedForceSize<8>},
    {"杭径", "%.1f", HedDiameter},
    {"埋込長", "%.1f", [](const Ctx& x) { return D(x.r.m_dHeadEmbed); }},
    {"杭頭－底版側面距離", "%.1f", [](const Ctx& x) { return D(x.r.m_dFrontToSide); }},
    {"押抜せん断応力度", "%.1f", HedCheck<3>},
    {"許容せん断応力度", "%.1f", HedCheck<8>},
};
const Item kHedPullOut[] = {
    {"引抜力", "%.2f", HedForce<4>},
    {"杭径", "%.1f", HedDiameter},
    {"引抜せん断有効高", "%.1f",
     [](const Ctx& x) {
         // Kinds 1 and 6 use their own pull-out shear depth; every other kind reuses the
         // head-to-top distance.
         return D(KindIn(x, {1, 6}) ? x.r.m_dPullShearDepth : x.r.m_dHeadToTop);
     }},
    {"引抜せん断応力度", "%.1f", HedCheck<4>},
    {"許容せん断応力度", "%.1f", HedCheck<9>},
};
const Item kHedVirtualRc[] = {
    {"曲げＭ", "%.2f", HedVirtual<0>},       {"軸力", "%.2f", HedVirtual<1>},
    {"部材半径ｒ", "%.2f", HedVirtual<2>},   {"鉄筋位置ｒｓ", "%.2f", HedVirtual<3>},
    {"鉄筋量As", "%.3f", HedVirtual<4>},     {"ヤング係数比n", "%.f", HedVirtual<9>},
    {"np=nAs/πｒ2", "%.5f", HedVirtual<10>}, {"ｅ=M/N", "%.2f", HedVirtual<11>},
    {"ｅ/r", "%.3f", HedVirtual<12>},        {"rs/r", "%.3f", HedVirtual<13>},
    {"M'=M+N*r", "%.3f", HedVirtual<14>},    {"φ", "%.3f", HedVirtual<15>},
    {"C", "%.3f", HedVirtual<16>},           {"S", "%.3f", HedVirtual<17>},
    {"σc", "%.1f", HedVirtual<18>},          {"σs", "%.f", HedVirtual<19>},
    {"σca", "%.1f", HedVirtual<20>},         {"σsa", "%.1f", HedVirtual<21>},
    {"鉄筋As１Ｄ", nullptr, RebarDia<5>},    {"鉄筋As１本数", nullptr, RebarCount<5>},
    {"鉄筋As２Ｄ", nullptr, RebarDia<7>},    {"鉄筋As２本数", nullptr, RebarCount<7>},
};
} // namespace

// Multiplies the held value by the factor of its unit system: PileBeta 0.25 in SI gives 0.0025,
// and SubgradeCoefficient 12 in gravitational units gives 12000.
double ChosyoReading(ChosyoQuantity q, double held, bool si) {
    struct Reading {
        ChosyoQuantity q;
        double fromSI, fromGravitational;
    };
    static constexpr Reading kReadings[] = {
        {ChosyoQuantity::Area, 10000.0, 1.0},
        {ChosyoQuantity::PileBeta, 0.01, 1.0},
        {ChosyoQuantity::LoadingWidth, 100.0, 1.0},
        {ChosyoQuantity::DeformationModulus, 1.0, 1.0},
        {ChosyoQuantity::SubgradeCoefficient, 1.0, 1000.0},
    };
    // The first entry naming q decides the factor; a quantity not in the table comes back
    // unchanged.
    for (const Reading& r : kReadings)
        if (r.q == q)
            return held * (si ? r.fromSI : r.fromGravitational);
    return held;
}

const char* ChosyoLoadStateName(int kind) {
    static const char* const kLoadStateNames[] = {"常時",      "地震時",  "温度時", "風時",   "衝突時",
                                                  "地震+温度", "温度+風", "常時",   "その他", "架設時"};
    // Kinds outside 1..10 give an empty name.
    return kind >= 1 && kind <= 10 ? kLoadStateNames[kind - 1] : "";
}

std::string ChosyoRealText(const char* format, double value) {
    // A non-finite value, such as one divided by 0, is written "0" before any formatting.
    if (!std::isfinite(value))
        return "0";
    // The marker is formatted as 0, so "%.2f" writes "0.00".
    if (value == kNotEntered)
        value = 0.0;
    std::string text = Format(format, value);
    // The documentation program reads three exponent digits (2.00e+008); the C library writes
    // at least two.
    const std::size_t e = text.find_first_of("eE");
    // The check needs a sign right after the exponent letter, so texts without one are left alone.
    if (e != std::string::npos && e + 1 < text.size() && (text[e + 1] == '+' || text[e + 1] == '-')) {
        const std::size_t digits = text.size() - (e + 2);
        // "2.00e+08" has two exponent digits, so one '0' goes after the sign, giving "2.00e+008";
        // a three-digit exponent is unchanged.
        if (digits < 3)
            text.insert(e + 2, 3 - digits, '0');
    }
    // Any text over 12 characters becomes "0": 1e12 under "%.2f" is 16 characters.
    return text.size() > 12 ? "0" : text;
}

std::string ChosyoFileNameValue(const std::string& title) {
    // Titles of four bytes or fewer give an empty value.
    if (title.size() <= 4)
        return {};
    // Drops the last four bytes, e.g. "plan.txt" gives "plan".
    std::size_t cut = title.size() - 4;
    // A cut inside a character drops that character too.
    while (cut > 0 && (static_cast<unsigned char>(title[cut]) & 0xC0) == 0x80)
        --cut;
    return title.substr(0, cut);
}

// Keeps a reference to record and the engine pointer, so both must outlive this object; antei may
// be null.
CChosyoText::CChosyoText(const CDesignRecord& record, std::string title, const CKuiCalc* antei,
                         int sijiCalcLayers, ChosyoResultViews results)
    : m_rec(record), m_title(std::move(title)), m_pAntei(antei), m_nSijiCalcLayers(sijiCalcLayers),
      m_results(results) {}

// Every output goes through here and is appended to m_text.
void CChosyoText::ChosyoPrintf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    m_text += FormatV(format, args);
    va_end(args);
}

void CChosyoText::ChosyoHeading(const char* name) {
    // Every section starts with this heading, and the file-name line is the same for every
    // section.
    ChosyoPrintf("[Ext]\n%s\n[PgmName]\nゼコ\n[FileName]\n%s\n", name, ChosyoFileNameValue(m_title).c_str());
}

void CChosyoText::ChosyoKeyText(const char* key, const std::string& text, bool valid) {
    // An invalid item still writes its key, with an empty line after it.
    ChosyoPrintf("[%s]\n%s\n", key, valid ? text.c_str() : "");
}

void CChosyoText::ChosyoKeyInt(const char* key, int value, bool valid) {
    // Ints have no format of their own; they are always written with "%d".
    ChosyoKeyText(key, Format("%d", value), valid);
}

void CChosyoText::ChosyoKeyReal(const char* key, const char* format, double value, bool valid) {
    // An invalid real is not formatted at all.
    ChosyoKeyText(key, valid ? ChosyoRealText(format, value) : std::string(), valid);
}

namespace {

template <std::size_t N> void WriteItems(CChosyoText& out, const Item (&items)[N], const Ctx& x) {
    // Each item is written in array order, and its Val kind picks the writer. A Val format
    // overrides the item's.
    for (const Item& item : items) {
        const char* key = item.keyOf ? item.keyOf(x) : item.key;
        const bool valid = item.valid == nullptr || item.valid(x);
        const Val v = item.value(x);
        if (v.kind == Val::Text)
            out.ChosyoKeyText(key, v.text, valid);
        else if (v.kind == Val::Int)
            out.ChosyoKeyInt(key, v.i, valid);
        else
            out.ChosyoKeyReal(key, v.format != nullptr ? v.format : item.format, v.d, valid);
    }
}

template <std::size_t N>
void Section(CChosyoText& out, const char* name, const Item (&items)[N], const Ctx& x) {
    // Layout of a section: its heading, its items, then one empty line.
    out.ChosyoHeading(name);
    WriteItems(out, items, x);
    out.ChosyoPrintf("\n");
}

// A stored stress result: the items every pile kind writes, then those of the kind.
template <std::size_t N>
void StressSection(CChosyoText& out, const char* name, const Item (&items)[N], const Ctx& x) {
    out.ChosyoHeading(name);
    WriteItems(out, kStressHead, x);
    WriteItems(out, items, x);
    out.ChosyoPrintf("\n");
}

} // namespace

void CChosyoText::ChosyoSijiInput() {
    const CDesignRecord& r = m_rec;
    // Only r and e are set; the table counters start at 0 and the result views at null.
    Ctx x{r, m_pAntei};
    Section(*this, "入力・支持基本", kSijiBasic, x);
    Section(*this, "入力・支持杭の定数", kSijiConstants, x);

    // With E0 estimated from N, the bearing calculation wrote its moduli into the strata it
    // reached, each into its own row (rows 0 .. its layer count - 1, from the ground surface down):
    // the strata from the footing base down show theirs, the others an empty line.
    double depth = 0.0;
    // The record has room for 30 strata, so larger counts are cut.
    const int strata = Clamp(r.m_nStrataCount, 30);
    for (int i = 0; i < strata; ++i) {
        x.i = i;
        x.e0Valid = false;
        // Every method other than the N-value estimate writes each stratum's modulus.
        if (r.m_nE0Method != 4) {
            x.e0 = r.m_aStrata[i].dE0;
            x.e0Valid = true;
        } else if (r.m_nReportMode != 1 && m_nSijiCalcLayers >= 0) {
            // Depth is summed from the top, so a stratum shows its modulus once its bottom reaches
            // the footing depth: with footing 2.0 and thicknesses 1.5, 1.0, the first is empty and
            // the second shows.
            depth += r.m_aStrata[i].dThickness;
            if (!(r.m_dFootingDepth > depth) && i < std::min(m_nSijiCalcLayers, 30)) {
                x.e0 = r.m_aStrata[i].dE0;
                x.e0Valid = true;
            }
        }
        Section(*this, "入力・支持地層", kSijiStrata, x);
    }
    // Resets x.i so the single sections that follow read row 0.
    x.i = 0;
    Section(*this, "入力・支持負の周面摩擦力(１)", kSijiNsf1, x);
    Section(*this, "入力・支持負の周面摩擦力(２・ａ)(基本)", kSijiNsfA, x);
    // At least one soil section is written, even with no NSF strata.
    const int nsf = std::max(1, Clamp(r.m_nNsfStrataCount, 30));
    for (int i = 0; i < nsf; ++i) {
        x.i = i;
        Section(*this, "入力・支持負の周面摩擦力(２・ａ)(土質定数)", kSijiNsfASoil, x);
    }
    x.i = 0;
    Section(*this, "入力・支持負の周面摩擦力(２・ｂ)", kSijiNsfB, x);
    // N values are bounded at 80, not at the 30 of the other tables.
    const int nValues = Clamp(r.m_nNValueCount, 80);
    for (int i = 0; i < nValues; ++i) {
        x.i = i;
        Section(*this, "入力・支持Ｎ値", kSijiN, x);
    }
}

void CChosyoText::ChosyoAnteiInput() {
    const CDesignRecord& r = m_rec;
    Ctx x{r, m_pAntei};
    Section(*this, "入力・安定基本", kAnteiBasic, x);
    Section(*this, "入力・安定杭定数", kAnteiConstants, x);
    Section(*this, "入力・安定地反係数１", kAnteiSubgrade1, x);
    // Writes one section per subgrade layer, up to 30.
    for (x.i = 0; x.i < Clamp(r.m_nLayers, 30); ++x.i)
        Section(*this, "入力・安定地反係数２", kAnteiSubgrade2, x);
    x.i = 0;
    Section(*this, "入力・安定許容値", kAnteiAllow, x);
    // Input load cases are bounded at 51; the result tables hold 50.
    for (x.i = 0; x.i < Clamp(r.m_nCases, 51); ++x.i)
        Section(*this, "入力・安定作用力", kAnteiLoads, x);
    x.i = 0;
    Section(*this, "入力・安定杭配置１", kAnteiPattern, x);
    // At least one section, so a design without deleted piles writes a row of zeros.
    const int deleted = std::max(1, Clamp(r.m_nDeleted, 40));
    for (x.i = 0; x.i < deleted; ++x.i)
        Section(*this, "入力・安定杭配置２", kAnteiDeleted, x);
    // Axis rows come before perpendicular rows.
    for (x.j = 0; x.j < 2; ++x.j) {
        const int rows = Clamp(x.j == 0 ? r.m_nRowsAxis : r.m_nRowsPerp, 30);
        for (x.i = 0; x.i < rows; ++x.i)
            Section(*this, "入力・安定杭配置３", kAnteiRows, x);
    }
}

void CChosyoText::ChosyoDanmenInput() {
    const CDesignRecord& r = m_rec;
    Ctx x{r, m_pAntei};
    Section(*this, "入力・断面基本", kDanmenBasic, x);
    Section(*this, "入力・断面杭の定数", kDanmenConstants, x);
    Section(*this, "入力・断面カットオフ", kDanmenCutoff, x);
    Section(*this, "入力・断面地盤反力係数１", kDanmenSubgrade1, x);
    for (x.i = 0; x.i < Clamp(r.m_nLayers, 30); ++x.i)
        Section(*this, "入力・断面地盤反力係数２", kDanmenSubgrade2, x);
}

void CChosyoText::ChosyoKuiHedInput() {
    Ctx x{m_rec, m_pAntei};
    Section(*this, "入力・杭頭基本", kKuiHedBasic, x);
    Section(*this, "入力・杭頭諸寸法", kKuiHedSizes, x);
}

void CChosyoText::ChosyoAnteiResults() {
    // With no engine, no stability result section is written at all.
    if (m_pAntei == nullptr)
        return;
    const CDesignRecord& r = m_rec;
    Ctx x{r, m_pAntei};
    Section(*this, "結果・安定１", kResult1, x);
    // Writes 4 × 6 = 24 sections, numbered by kResult2 from 1 to 24.
    for (x.k = 1; x.k <= 4; ++x.k)
        for (x.j = 0; x.j < 6; ++x.j)
            Section(*this, "結果・安定２", kResult2, x);

    // The result tables hold 50 calculated cases.
    const int cases = Clamp(r.m_nCalcCases, 50);
    for (x.c = 0; x.c < cases; ++x.c)
        Section(*this, "結果・安定３", kResult3, x);

    // The running number starts at 1 and is never reset, so hinged-pass rows continue after the
    // fixed ones.
    x.n = 1;
    for (x.c = 0; x.c < cases; ++x.c) {
        // The row count follows each case's direction, so cases in different directions may write
        // different numbers of rows.
        const int rows = RowsOf(r, CaseOf(x).nDir);
        for (x.row = 0; x.row < rows; ++x.row, ++x.n)
            Section(*this, "結果・安定４", kResult4, x);
    }
    // Only head code 3 gets a hinged pass.
    if (r.m_nHeadFix != 3)
        return;
    // The case map has one entry per load case: with split level-1 cases there are more
    // calculated cases than load cases, so walk the load cases and skip entries that name no
    // calculated case.
    const int loadCases = Clamp(r.m_nCases, 50);
    // From here on, Hinged is true for every row, and kResult4's buoyancy key depends on the
    // uplift type.
    x.hingedPass = true;
    for (int a = 0; a < loadCases; ++a) {
        const int c = r.m_aStabilityCaseMap[a];
        // A map entry below 0 or at or past the clamped case count names no calculated case and
        // writes no rows.
        if (c < 0 || c >= cases)
            continue;
        x.c = c;
        const int rows = RowsOf(r, CaseOf(x).nDir);
        for (x.row = 0; x.row < rows; ++x.row, ++x.n)
            Section(*this, "結果・安定４", kResult4, x);
    }
}

void CChosyoText::ChosyoSijiResults() {
    // Without bearing results, none of these sections is written.
    if (m_results.siji == nullptr)
        return;
    Ctx x{m_rec, m_pAntei};
    x.s = m_results.siji;
    Section(*this, "結果・支持支持力計算", kSijiTip, x);
    Section(*this, "結果・支持支持力", kSijiAllow, x);
    Section(*this, "結果・支持低減方法", kSijiReduction, x);
    Section(*this, "結果・支持水平方向地盤反力係数", kSijiKh, x);
    Section(*this, "結果・支持杭軸方向バネ定数", kSijiSpring, x);
    // Always one layer at least; the layer tables hold 30.
    const int layers = std::max(1, Clamp(x.s->seismicLayers, 30));
    // x.i runs from 1 so that kSijiGroundType can read layer boundary x.i - 1.
    for (x.i = 1; x.i <= layers; ++x.i)
        Section(*this, "結果・支持耐震設計上の地盤種別", kSijiGroundType, x);
    x.i = 0;
    Section(*this, "結果・支持計算結果一覧", kSijiList, x);
}

void CChosyoText::ChosyoDanmenResults() {
    if (m_results.danmen == nullptr)
        return;
    const CDesignRecord& r = m_rec;
    Ctx x{r, m_pAntei};
    x.dv = m_results.danmen;
    Section(*this, "結果・断面地盤反力係数１", kDanmenSubgradeResult1, x);
    // At least one subgrade section is written, even with no layers.
    const int layers = std::max(1, Clamp(r.m_nLayers, 30));
    for (x.i = 0; x.i < layers; ++x.i)
        Section(*this, "結果・断面地盤反力係数２", kDanmenSubgradeResult2, x);
    x.i = 0;
    const CStressResultList* list = x.dv->stress;
    // The subgrade sections are written even when the list is null; only the stress sections are
    // skipped.
    if (list == nullptr)
        return;
    for (int i = 0; i < list->GetSize(); ++i) {
        const StressResult& result = list->GetAt(i);
        const double zone = result.item.Slot(46);
        // Only zones 1 and 3 are written. seq stays the list index, so section numbers have gaps
        // where results are skipped.
        if (zone != 1.0 && zone != 3.0)
            continue;
        x.v = &result.item;
        x.seq = i;
        // position lives until the end of this loop step, long enough for the StressSection call
        // that reads it.
        const std::string position = ToUtf8(FieldText(result.szPosition));
        x.position = position.c_str();
        // Kinds 1 and 7 share the steel table but write different headings.
        switch (r.m_nPileKind) {
        case 1:
            StressSection(*this, "結果・断面応力度(鋼管杭)", kStressSteel, x);
            break;
        case 2:
            StressSection(*this, "結果・断面応力度(ＲＣ杭)", kStressRc, x);
            break;
        case 3:
            StressSection(*this, "結果・断面応力度(ＰＨＣ杭)", kStressPhc, x);
            break;
        case 4:
            StressSection(*this, "結果・断面応力度(場所打ち杭)", kStressCastInPlace, x);
            break;
        case 5:
            StressSection(*this, "結果・断面応力度(Ｈ鋼杭)", kStressHSteel, x);
            break;
        case 6:
            StressSection(*this, "結果・断面応力度(ＳＣ杭)", kStressSc, x);
            break;
        case 7:
            StressSection(*this, "結果・断面応力度(鋼ソイル杭)", kStressSteel, x);
            break;
        default: // no pile kind: no stress section at all
            return;
        }
    }
}

void CChosyoText::ChosyoKuiHedResults() {
    if (m_results.kuihed == nullptr)
        return;
    Ctx x{m_rec, m_pAntei};
    x.h = m_results.kuihed;
    for (x.k = 0; x.k < KuiHedResultsView::kChecks; ++x.k) {
        const int rows = Clamp(x.h->rows[x.k], KuiHedResultsView::kRows);
        for (x.row = 0; x.row < rows; ++x.row) {
            // Writes the same layout as StressSection, with kHedHead in place of kStressHead.
            const auto section = [&](const char* name, const auto& items) {
                ChosyoHeading(name);
                WriteItems(*this, kHedHead, x);
                WriteItems(*this, items, x);
                ChosyoPrintf("\n");
            };
            switch (x.k) {
            case 0:
                section("結果・杭頭(垂直支圧応力度)", kHedVertical);
                break;
            case 1:
                section("結果・杭頭(水平支圧応力度)", kHedHorizontal);
                break;
            case 2:
                section("結果・杭頭(押抜せん断応力度)", kHedPunching);
                break;
            case 3:
                section("結果・杭頭(平向押抜せん断応力度)", kHedHorizontalPunching);
                break;
            // Every check index from 4 up writes one table: the pull-out table for joint method 1,
            // and the virtual RC table for any other method.
            default:
                if (JointA(x))
                    section("結果・杭頭(引抜せん断応力度)", kHedPullOut);
                else
                    section("結果・杭頭(仮想鉄筋断面応力度)", kHedVirtualRc);
                break;
            }
        }
    }
}

int CChosyoText::WriteChosyoText() {
    // Seven empty sections come before any data.
    for (const char* name : {"ゼコ", "入力１", "入力２", "入力３", "出力１", "出力２", "出力３"}) {
        ChosyoHeading(name);
        ChosyoPrintf("\n");
    }
    // Inputs are written before results. Each results writer returns early when its source is
    // absent, so those sections are left out.
    ChosyoSijiInput();
    ChosyoAnteiInput();
    ChosyoDanmenInput();
    ChosyoKuiHedInput();
    ChosyoSijiResults();
    ChosyoAnteiResults();
    ChosyoDanmenResults();
    ChosyoKuiHedResults();
    // Always reports 1 after the whole text is built.
    return 1;
}

std::string RunDesignReport(const CDesignRecord& record, const std::string& title, const CKuiCalc* antei,
                            int sijiCalcLayers, const ChosyoResultViews& results, const FileWrapper& wrap) {
    // Qrs2's folder comes from its INI beside zeko16's own profile; the process's current folder
    // is left alone, so nothing here depends on it.
    const Profile ini(Profile::DefaultPath().parent_path() / "Qrs2.INI");
    const std::string installDir = ini.GetString("Install", "InstallDir");
    // Gives "Qrs004.Txt".
    const std::string name = Format("Qrs%03d.Txt", 4);
    const std::string folder = WorkFolder(record);
    // The folder text is used as a prefix exactly as given.
    const std::string path = folder + name;
    // Designs with length mode 1 stop here, before any file is written or program started.
    if (record.m_nLengthMode == 1) {
        AfxMessageBox("異長杭の場合は設計調書への出力は行なえません。", MB_OK);
        return {};
    }
    if (folder.empty()) {
        AfxMessageBox(NoWorkFolderText(name), MB_OK | MB_ICONWARNING);
        return {};
    }

    CChosyoText text(record, title, antei, sijiCalcLayers, results);
    const int written = text.WriteChosyoText();
    // The UTF-8 text is converted to CP932 with CRLF line ends before it is written.
    const std::string bytes = WithCrLf(ToCp932(text.Text()));
    // Shows the path, cause number and reason, then gives the empty path every failure returns.
    const auto cannotCreate = [&](FileErrorCause cause, const std::string& reason) {
        AfxMessageBox(
            Format("%s を作成できません。(%d)\n%s", path.c_str(), FileCauseNumber(cause), reason.c_str()),
            MB_OK | MB_ICONWARNING);
        return std::string();
    };
    // Written whole through a temporary file: Qrs2 never starts on a broken text, and a failed
    // write keeps the previous one.
    try {
        SaveFileAtomically(
            path, [&](IFile& f) { f.Write(bytes.data(), bytes.size()); }, wrap);
    } catch (const FileException& e) {
        // FileException is handled first so that its own cause reaches the message; any other
        // std::exception reports the generic cause.
        return cannotCreate(e.Cause(), e.Reason());
    } catch (const std::exception& e) {
        return cannotCreate(FileErrorCause::Generic, e.what());
    }
    // A writer count of 0 returns the written path without starting the program.
    if (written == 0)
        return path;
    if (installDir.empty()) {
        // No folder is known: there is no program to start (the text stays for a later start).
        AfxMessageBox(ProgramNotFoundMessage("Qrs2.EXE"), MB_OK | MB_ICONWARNING);
        return path;
    }
    // The "4" passed here matches the number in the file name built above.
    GetServices().StartProgram({(std::filesystem::path(installDir) / "Qrs2.EXE").string(), "4", "2", path});
    return path;
}

} // namespace zeko
