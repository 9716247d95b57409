// The design's vocabulary: the values every layer compares against (pile kinds, input status
// bits, the not-entered mark, the program's π and g). One home for each rule, so that a page, a
// calculation and a report can never disagree about what a kind number or a status bit means.
#pragma once

#include <cmath>

namespace zeko {

// The program's π and the gravitational acceleration (kN per tf); results are computed with
// these exact values, so they must not be replaced by library constants.
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kGravity = 9.80665;

// A double that may be left empty holds kNotEntered. A value counts as entered when it is greater
// than the mark; NaN compares false, so a NaN never counts as entered.
inline constexpr double kNotEntered = -1e200;
inline constexpr bool IsEntered(double value) {
    return value > kNotEntered;
}
// Entered and a finite number: what a calculation can use (+∞ counts as entered, not as usable).
inline bool IsEnteredFinite(double value) {
    return IsEntered(value) && std::isfinite(value);
}

// The ground's deformation modulus estimated from N: 2800·N kN/m² in SI designs, 28·N kgf/cm² in
// gravitational ones (the unit their E0 is held in).
inline constexpr double E0FromN(double n, bool si) {
    return (si ? 2800.0 : 28.0) * n;
}

// Pile kinds (CDesignRecord::m_nPileKind).
enum PileKind : int {
    kPileSteelPipe = 1,   // 鋼管杭
    kPileRc = 2,          // ＲＣ杭
    kPilePhc = 3,         // ＰＨＣ杭
    kPileCastInPlace = 4, // 場所打ち杭
    kPileHSteel = 5,      // Ｈ鋼杭
    kPileSc = 6,          // ＳＣ杭
    kPileSoilCement = 7,  // 鋼管ソイルセメント杭
};
inline constexpr int kFirstPileKind = kPileSteelPipe;
inline constexpr int kLastPileKind = kPileSoilCement;
inline constexpr bool IsPileKind(int kind) {
    return kind >= kFirstPileKind && kind <= kLastPileKind;
}

// The diameter a pile acts with in the ground: the soil-cement column for kind 7, the pile's own
// diameter for every other kind.
inline constexpr double EffectiveDiameter(int kind, double diameter, double columnDiameter) {
    return kind == kPileSoilCement ? columnDiameter : diameter;
}

// Bits of the stability input status word (CDesignRecord::m_nAnteiStatus), one per page.
enum AnteiStatusBits : int {
    kAnteiKihon = 0x01,    // 基本データ
    kAnteiKuicst = 0x02,   // 杭の定数
    kAnteiHanryoku = 0x04, // 地盤反力係数
    kAnteiKyoyo = 0x08,    // 許容値
    kAnteiSayo = 0x10,     // 作用力
    kAnteiHaichi = 0x60,   // 杭配置 (both bits, set and cleared together)
    kAnteiKuiJoken = 0x80, // 杭条件
    kAnteiFront = 0x100,   // 底版の前面抵抗
    kAnteiCaisson = 0x200, // 仮想ケーソン
    kAnteiCalcMask = 0x7F, // all of these enable the stability calculation
};

// Bits of the bearing input status word (CDesignRecord::m_nSijiStatus), one per page.
enum SijiStatusBits : int {
    kSijiKihon1 = 0x01,     // 基本データ(１)
    kSijiKihon2 = 0x02,     // 基本データ(２)
    kSijiKuicst = 0x04,     // 杭の定数
    kSijiChiso = 0x08,      // 地層データ
    kSijiFriction1 = 0x10,  // 負の周面摩擦力(１)
    kSijiNValues = 0x20,    // Ｎ値データ
    kSijiJoken = 0x40,      // 杭条件
    kSijiHaichi = 0x80,     // 杭配置
    kSijiFriction2 = 0x100, // 負の周面摩擦力(２)
};

// Bits of the liquefaction input status word (CDesignRecord::m_nEkiStatus), read by the page bar.
enum EkiStatusBits : int {
    kEkiBitBasicData = 0x01, // 基本データ
    kEkiBitStrata = 0x02,    // 土質定数
    kEkiBitNData = 0x04,     // N値データ
};

// The soil names of a stratum's soil code 1..21 (StrataRow::nSoil), as the bearing strata page
// lists them and the bearing results and reports name the layers; other codes have no name.
inline constexpr const char* kStrataSoilNames[21] = {
    "玉石転石",
    "れき",
    "砂",
    "砂質土",
    "粘性土",
    "シルト",
    "粘土",
    "ローム",
    "有機物",
    "貝殻",
    "埋め土その他",
    "硬岩",
    "軟岩、風化岩",
    "れき混じり粘土",
    "れき混じり砂",
    "れき混じりローム",
    "れき混じり粘性土",
    "砂混じり粘土",
    "砂混じりローム",
    "有機物混じり粘土",
    "貝混じり粘土",
};
inline constexpr const char* StrataSoilName(int code) {
    return code >= 1 && code <= 21 ? kStrataSoilNames[code - 1] : "";
}

} // namespace zeko
