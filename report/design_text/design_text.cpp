// The design-documentation text: the line grammar and value rules, the sections as tables of
// key, format, value and validity, and the command that writes the file and starts Qrs2.
#include "report/design_text/design_text.hpp"

#include "engine/kui_calc.hpp"
#include "platform/file.hpp"
#include "platform/profile.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"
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
    enum Kind { Text, Int, Real } kind = Text;
    std::string text;
    int i = 0;
    double d = 0.0;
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
    return {Val::Real, {}, 0, 0.0, "%.1f"};
}

// What an item may read: the record, the engine and where the walk of a table stands.
struct Ctx {
    const CDesignRecord& r;
    const CKuiCalc* e;
    int i = 0;   // row of a record table
    int c = 0;   // calculated case
    int row = 0; // pile row of the case's direction
    int k = 0, j = 0;
    int n = 0; // running result number
    double e0 = 0.0;
    bool e0Valid = false;
    bool hingedPass = false; // the hinged-head pass of designs that calculate both head conditions
};

struct Item {
    const char* key;
    const char* format; // reals only
    Val (*value)(const Ctx&);
    bool (*valid)(const Ctx&) = nullptr; // none: always valid
    const char* (*keyOf)(const Ctx&) = nullptr;
};

// Text of code `code` in a 1-based list; any other code gives an empty text.
std::string Pick(int code, std::initializer_list<const char*> texts) {
    if (code < 1 || code > static_cast<int>(texts.size()))
        return {};
    return texts.begin()[code - 1];
}

int Clamp(int n, int most) {
    return std::clamp(n, 0, most);
}

// H-steel nominal size in millimetres from the diameter in metres.
int HSize(double diameter) {
    const double mm = std::floor(diameter * 1000.0 + 0.5);
    return std::isfinite(mm) && std::fabs(mm) < 1e9 ? static_cast<int>(mm) : 0;
}

std::string TitleOf(const CDesignRecord& r) {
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
    const int method = r.m_nMethod, tip = r.m_nTipTreatment, ground = r.m_nTipGround;
    if (method == 5 || method == 6)
        return ground == 1 ? "砂地盤" : "砂れき地盤";
    if (method == 4) {
        if (tip == 1)
            return "砂地盤";
        if (tip == 2)
            return ground == 1 ? "砂地盤" : "砂れき地盤";
        if (tip == 3)
            return Pick(ground, {"砂地盤", "砂れき地盤", "粘性土地盤"});
        return {};
    }
    if (r.m_nPileKind == kPileCastInPlace)
        return Pick(ground, {"砂地盤", "粘性土地盤", "砂れき地盤"});
    if (r.m_nPileKind == kPileHSteel)
        return {};
    return ground == 1 ? "砂層" : "砂礫層";
}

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

const Item kSijiBasic[] = {
    {"タイトル", nullptr, [](const Ctx& x) { return T(TitleOf(x.r)); }},
    {"杭支持形式", nullptr,
     [](const Ctx& x) {
         return T(Pick(x.r.m_nBearingType, {"支持杭", "摩擦杭", "支持杭と同等の摩擦杭"}));
     }},
    {"杭種類", nullptr, [](const Ctx& x) { return T(PileKindText(x.r.m_nPileKind)); }},
    {"負周面摩擦力", nullptr,
     [](const Ctx& x) {
         return T(Pick(x.r.m_nNsfType, {"考慮しない", "考慮する"}));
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
         return KindIn(x, {2, 3});
     }},
    {"地盤変形係数求方", nullptr,
     [](const Ctx& x) {
         const std::string t =
             Pick(x.r.m_nE0Method, {"平板載荷試験", "ボーリング孔内試験", "一軸・三軸圧縮試験"});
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
         const bool ref6 = r.m_nPileKind == kPileSteelPipe && r.m_nMethod == 1 && r.m_nBearingType == 1 &&
                           r.m_nTipTreatment == 2;
         return T(ref6 ? "道示参考資料6" : "道示9.4");
     }},
    {"杭先端処理方法", nullptr,
     [](const Ctx& x) {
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

bool FrictionA(const Ctx& x) {
    return x.r.m_nFrictionType == 2;
}
bool FrictionB(const Ctx& x) {
    return x.r.m_nFrictionType == 3;
}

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
    return Pick(method, {"打ち込み杭工法(打撃)", "打ち込み杭工法(バイブロハンマ)", "場所打ち杭工法",
                         "中掘り杭工法", "プレボーリング杭工法", "鋼管ソイルセメント杭工法", "回転杭工法"});
}
std::string E0MethodText(int m) {
    return Pick(m, {"平板載荷試験", "ボーリング孔内試験", "一軸・三軸圧縮試験", "N値より推定"});
}
std::string LoadStateText(const CDesignRecord& r, int kind) {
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
         const double n = std::floor(x.r.m_dDiameter / 0.05 + 0.5);
         const int size = std::isfinite(n) && n >= 3 && n <= 8 ? static_cast<int>(n) : 0;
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
         const int c = x.r.m_nFootingConcrete;
         return c == 5 ? T("その他") : I(30 * c + 180);
     }},
    {"常鉄筋許容引張応力度基準値", "%.0f", [](const Ctx& x) { return D(x.r.m_dHeadRebarNormal); }},
    {"震鉄筋許容引張応力度基準値", "%.0f", [](const Ctx& x) { return D(x.r.m_dHeadRebarSeismic); }},
};

bool JointB(const Ctx& x) {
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
    return x.hingedPass || x.r.m_nHeadFix == 2;
}
const CheckCase& CaseOf(const Ctx& x) {
    return x.r.m_aCheckCases[x.c];
}
bool LiquefactionValid(const Ctx& x) {
    return CaseOf(x).nSpringSet != 1;
}
// The rows of case c's direction, within the 30 rows the tables hold.
int RowsOf(const CDesignRecord& r, int direction) {
    return Clamp(direction == 1 ? r.m_nRowsAxis : r.m_nRowsPerp, 30);
}
double RowDistance(const Ctx& x) {
    return CaseOf(x).nDir == 1 ? x.r.m_aRowsAxis[x.row].dDistance : x.r.m_aRowsPerp[x.row].dDistance;
}
const PileResultCell& CellOf(const Ctx& x) {
    return x.r.m_aReactionTable[x.c][x.row];
}
bool RowAnalysed(const Ctx& x) {
    const int d = CaseOf(x).nDir == 1 ? 0 : 1;
    return x.e->m_nRowCalc[d][x.row] != 0;
}
// The in-ground moment set: the hinged one for hinged heads, or for fixed heads when its moment
// is the larger in magnitude.
bool HingedMomentSet(const Ctx& x) {
    const PileResultCell& cell = CellOf(x);
    const double mh = cell.dMGroundHinged, mf = cell.dMGround;
    return Hinged(x) || (x.r.m_nHeadFix == 1 && std::fabs(mh) > std::fabs(mf));
}

const Item kResult1[] = {
    {"杭軸バネ定数Kv", "%.0f", [](const Ctx& x) { return D(x.r.m_dKv); }},
    {"β", "%.5f", [](const Ctx& x) { return D(x.e->m_dBeta); }},
    {"換算載荷幅", "%.2f", [](const Ctx& x) { return D(x.e->m_dBH); }},
    {"収束ＫH", "%.1f",
     [](const Ctx& x) { return D(x.r.m_nUnitSI == 0 ? x.e->m_dKh * 1000.0 : x.e->m_dKh); }},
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
         if (x.j % 2 != 0)
             return D(x.k == 1 ? e.m_dKHinge[s] : 0.0);
         const double* k[] = {e.m_dK1, e.m_dK2, e.m_dK3, e.m_dK4};
         return D(k[x.k - 1][s]);
     }},
};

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
         if (!RowAnalysed(x))
             return NotAnalysed();
         return D(HingedMomentSet(x) ? CellOf(x).dMGroundHinged : CellOf(x).dMGround);
     }},
    {"深さ", "%.2f",
     [](const Ctx& x) {
         if (!RowAnalysed(x))
             return NotAnalysed();
         return D(HingedMomentSet(x) ? x.e->m_dRowMmax0Depth[x.c][x.row] : x.e->m_dRowMmaxDepth[x.c][x.row]);
     }},
};

} // namespace

const char* ChosyoLoadStateName(int kind) {
    static const char* const kLoadStateNames[] = {"常時",      "地震時",  "温度時", "風時",   "衝突時",
                                                  "地震+温度", "温度+風", "常時",   "その他", "架設時"};
    return kind >= 1 && kind <= 10 ? kLoadStateNames[kind - 1] : "";
}

std::string ChosyoRealText(const char* format, double value) {
    if (!std::isfinite(value))
        return "0";
    if (value == kNotEntered)
        value = 0.0;
    std::string text = Format(format, value);
    // The documentation program reads three exponent digits (2.00e+008); the C library writes
    // at least two.
    const std::size_t e = text.find_first_of("eE");
    if (e != std::string::npos && e + 1 < text.size() && (text[e + 1] == '+' || text[e + 1] == '-')) {
        const std::size_t digits = text.size() - (e + 2);
        if (digits < 3)
            text.insert(e + 2, 3 - digits, '0');
    }
    return text.size() > 12 ? "0" : text;
}

std::string ChosyoFileNameValue(const std::string& title) {
    if (title.size() <= 4)
        return {};
    std::size_t cut = title.size() - 4;
    // A cut inside a character drops that character too.
    while (cut > 0 && (static_cast<unsigned char>(title[cut]) & 0xC0) == 0x80)
        --cut;
    return title.substr(0, cut);
}

CChosyoText::CChosyoText(const CDesignRecord& record, std::string title, const CKuiCalc* antei,
                         int sijiCalcLayers)
    : m_rec(record), m_title(std::move(title)), m_pAntei(antei), m_nSijiCalcLayers(sijiCalcLayers) {}

void CChosyoText::ChosyoPrintf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    m_text += FormatV(format, args);
    va_end(args);
}

void CChosyoText::ChosyoHeading(const char* name) {
    ChosyoPrintf("[Ext]\n%s\n[PgmName]\nゼコ\n[FileName]\n%s\n", name, ChosyoFileNameValue(m_title).c_str());
}

void CChosyoText::ChosyoKeyText(const char* key, const std::string& text, bool valid) {
    ChosyoPrintf("[%s]\n%s\n", key, valid ? text.c_str() : "");
}

void CChosyoText::ChosyoKeyInt(const char* key, int value, bool valid) {
    ChosyoKeyText(key, Format("%d", value), valid);
}

void CChosyoText::ChosyoKeyReal(const char* key, const char* format, double value, bool valid) {
    ChosyoKeyText(key, valid ? ChosyoRealText(format, value) : std::string(), valid);
}

namespace {

template <std::size_t N> void WriteItems(CChosyoText& out, const Item (&items)[N], const Ctx& x) {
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
    out.ChosyoHeading(name);
    WriteItems(out, items, x);
    out.ChosyoPrintf("\n");
}

} // namespace

void CChosyoText::ChosyoSijiInput() {
    const CDesignRecord& r = m_rec;
    Ctx x{r, m_pAntei};
    Section(*this, "入力・支持基本", kSijiBasic, x);
    Section(*this, "入力・支持杭の定数", kSijiConstants, x);

    // With E0 estimated from N, the bearing calculation wrote its moduli into the rows from 0 on,
    // one per layer below the footing base: the strata from the footing base down pick them up
    // in order, until the calculation's layer count is used up.
    double depth = 0.0;
    int pick = 0;
    const int strata = Clamp(r.m_nStrataCount, 30);
    for (int i = 0; i < strata; ++i) {
        x.i = i;
        x.e0Valid = false;
        if (r.m_nE0Method != 4) {
            x.e0 = r.m_aStrata[i].dE0;
            x.e0Valid = true;
        } else if (r.m_nReportMode != 1 && m_nSijiCalcLayers >= 0) {
            depth += r.m_aStrata[i].dThickness;
            if (!(r.m_dFootingDepth > depth) && pick < std::min(m_nSijiCalcLayers, 30)) {
                x.e0 = r.m_aStrata[pick].dE0;
                x.e0Valid = true;
                ++pick;
            }
        }
        Section(*this, "入力・支持地層", kSijiStrata, x);
    }
    x.i = 0;
    Section(*this, "入力・支持負の周面摩擦力(１)", kSijiNsf1, x);
    Section(*this, "入力・支持負の周面摩擦力(２・ａ)(基本)", kSijiNsfA, x);
    const int nsf = std::max(1, Clamp(r.m_nNsfStrataCount, 30));
    for (int i = 0; i < nsf; ++i) {
        x.i = i;
        Section(*this, "入力・支持負の周面摩擦力(２・ａ)(土質定数)", kSijiNsfASoil, x);
    }
    x.i = 0;
    Section(*this, "入力・支持負の周面摩擦力(２・ｂ)", kSijiNsfB, x);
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
    for (x.i = 0; x.i < Clamp(r.m_nLayers, 30); ++x.i)
        Section(*this, "入力・安定地反係数２", kAnteiSubgrade2, x);
    x.i = 0;
    Section(*this, "入力・安定許容値", kAnteiAllow, x);
    for (x.i = 0; x.i < Clamp(r.m_nCases, 51); ++x.i)
        Section(*this, "入力・安定作用力", kAnteiLoads, x);
    x.i = 0;
    Section(*this, "入力・安定杭配置１", kAnteiPattern, x);
    const int deleted = std::max(1, Clamp(r.m_nDeleted, 40));
    for (x.i = 0; x.i < deleted; ++x.i)
        Section(*this, "入力・安定杭配置２", kAnteiDeleted, x);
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
    if (m_pAntei == nullptr)
        return;
    const CDesignRecord& r = m_rec;
    Ctx x{r, m_pAntei};
    Section(*this, "結果・安定１", kResult1, x);
    for (x.k = 1; x.k <= 4; ++x.k)
        for (x.j = 0; x.j < 6; ++x.j)
            Section(*this, "結果・安定２", kResult2, x);

    // The result tables hold 50 calculated cases.
    const int cases = Clamp(r.m_nCalcCases, 50);
    for (x.c = 0; x.c < cases; ++x.c)
        Section(*this, "結果・安定３", kResult3, x);

    x.n = 1;
    for (x.c = 0; x.c < cases; ++x.c) {
        const int rows = RowsOf(r, CaseOf(x).nDir);
        for (x.row = 0; x.row < rows; ++x.row, ++x.n)
            Section(*this, "結果・安定４", kResult4, x);
    }
    if (r.m_nHeadFix != 3)
        return;
    // The case map has one entry per load case: with split level-1 cases there are more
    // calculated cases than load cases, so walk the load cases and skip entries that name no
    // calculated case.
    const int loadCases = Clamp(r.m_nCases, 50);
    x.hingedPass = true;
    for (int a = 0; a < loadCases; ++a) {
        const int c = r.m_aStabilityCaseMap[a];
        if (c < 0 || c >= cases)
            continue;
        x.c = c;
        const int rows = RowsOf(r, CaseOf(x).nDir);
        for (x.row = 0; x.row < rows; ++x.row, ++x.n)
            Section(*this, "結果・安定４", kResult4, x);
    }
}

int CChosyoText::WriteChosyoText() {
    for (const char* name : {"ゼコ", "入力１", "入力２", "入力３", "出力１", "出力２", "出力３"}) {
        ChosyoHeading(name);
        ChosyoPrintf("\n");
    }
    ChosyoSijiInput();
    ChosyoAnteiInput();
    ChosyoDanmenInput();
    ChosyoKuiHedInput();
    // Bearing, section and pile-head results need calculation objects this edition never makes.
    ChosyoAnteiResults();
    return 1;
}

std::string RunDesignReport(const CDesignRecord& record, const std::string& title, const CKuiCalc* antei,
                            int sijiCalcLayers, const FileWrapper& wrap) {
    // Qrs2's folder comes from its INI beside zeko16's own profile; the process's current folder
    // is left alone, so nothing here depends on it.
    const Profile ini(Profile::DefaultPath().parent_path() / "Qrs2.INI");
    const std::string installDir = ini.GetString("Install", "InstallDir");
    const std::string name = Format("Qrs%03d.Txt", 4);
    const std::string folder = WorkFolder(record);
    const std::string path = folder + name;
    if (record.m_nLengthMode == 1) {
        AfxMessageBox("異長杭の場合は設計調書への出力は行なえません。", MB_OK);
        return {};
    }
    if (folder.empty()) {
        AfxMessageBox(NoWorkFolderText(name), MB_OK | MB_ICONWARNING);
        return {};
    }

    CChosyoText text(record, title, antei, sijiCalcLayers);
    const int written = text.WriteChosyoText();
    const std::string bytes = WithCrLf(ToCp932(text.Text()));
    const auto cannotCreate = [&](FileErrorCause cause) {
        AfxMessageBox(Format("%s を作成できません。(%d)", path.c_str(), FileCauseNumber(cause)),
                      MB_OK | MB_ICONWARNING);
        return std::string();
    };
    // Written whole through a temporary file: Qrs2 never starts on a broken text, and a failed
    // write keeps the previous one.
    try {
        SaveFileAtomically(
            path, [&](IFile& f) { f.Write(bytes.data(), bytes.size()); }, wrap);
    } catch (const FileException& e) {
        return cannotCreate(e.Cause());
    } catch (const std::exception&) {
        return cannotCreate(FileErrorCause::Generic);
    }
    if (written == 0)
        return path;
    if (installDir.empty()) {
        // No folder is known: there is no program to start (the text stays for a later start).
        AfxMessageBox(ProgramNotFoundMessage("Qrs2.EXE"), MB_OK | MB_ICONWARNING);
        return path;
    }
    GetServices().StartProgram({(std::filesystem::path(installDir) / "Qrs2.EXE").string(), "4", "2", path});
    return path;
}

} // namespace zeko
