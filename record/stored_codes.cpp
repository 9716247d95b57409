// The table of the stored codes, counts and reals, and its check.
#include "record/stored_codes.hpp"

#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "record/vocabulary.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

namespace zeko {

namespace {

constexpr int kMaxCases = 50;     // rows of the load-case table
constexpr int kMaxRows = 30;      // pile rows in each direction, subgrade layers, strata
constexpr int kMaxDeleted = 40;   // removed piles
constexpr int kMaxNValues = 80;   // rows of the N-value table
constexpr int kLastSoilCode = 21; // soil names of the strata table; 0 is a row not named yet

// The status word a page's completeness bit lives in.
enum class Sheet { Stability, Bearing, Section, PileHead };

// The pages of the other sheets are named with their sheet: several sheets have a 基本データ.
constexpr const char* kBearing = "杭の支持力計算入力の";
constexpr const char* kSection = "杭の断面計算入力の";
constexpr const char* kPileHead = "杭頭処理入力の";

// What a value may be: a code within [lo, hi]; a stored real, a number not below the not-entered
// mark (a cleared cell holds the mark itself); a factor, a positive number.
enum class Kind { Code, Real, Factor };

struct CodeRule {
    Sheet sheet;
    int bits; // the page's completeness bits in its sheet's status word
    const char* sheetName;
    const char* page;
    const char* field;
    double lo, hi;
    // Rows checked: none for a single value (one row), else the count of rows in use, bounded by
    // the table. A row's field is named with its number.
    std::function<int(const CDesignRecord&)> rows;
    const char* rowFormat; // "荷重ケース%dの%s": the row number and the field
    Kind kind;
    std::function<double(const CDesignRecord&, int)> read; // the value (of row i for a table)
};

int Bounded(int count, int most) {
    return std::clamp(count, 0, most);
}

// The record is packed: fields are read by name, never through references or member pointers.
const std::vector<CodeRule>& Rules() {
    using R = const CDesignRecord&;
    const auto cases = [](R r) { return Bounded(r.m_nCases, kMaxCases); };
    const auto strata = [](R r) { return Bounded(r.m_nStrata, kMaxRows); };
    const auto nValues = [](R r) { return Bounded(r.m_nNValues, kMaxNValues); };
    constexpr const char* kCase = "荷重ケース%dの%s";
    constexpr const char* kLayer = "第%d層の%s";
    constexpr const char* kNRow = "%d行目の%s";
    const Sheet S = Sheet::Stability;
    const Sheet B = Sheet::Bearing;
    const Sheet D = Sheet::Section;
    const Sheet H = Sheet::PileHead;
    static const std::vector<CodeRule> rules = {
        // The file header: the unit system and the structure decide every label and formula.
        {S, kAnteiKihon, "", "標題", "単位系", 0, 1, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nUnitSI); }},
        {S, kAnteiKihon, "", "標題", "構造物の種類", 0, 1, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nStructure); }},
        {S, kAnteiKihon, "", "標題", "重力単位ＳＩ単位換算率", 0, 0, nullptr, nullptr, Kind::Factor,
         [](R r, int) { return r.m_dUnitFactor; }},

        // The stability sheet.
        {S, kAnteiKihon, "", "基本データ", "杭種", 0, kLastPileKind, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nPileKind); }},
        {S, kAnteiKihon, "", "基本データ", "施工工法", 0, 7, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nMethod); }},
        {S, kAnteiKihon, "", "基本データ", "杭頭固定条件", 1, 3, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nHeadFix); }},
        {S, kAnteiKihon, "", "基本データ", "杭先端条件", 1, 3, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nTipCond); }},
        {S, kAnteiKihon, "", "基本データ", "橋軸方向の杭列数", 0, kMaxRows, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nRowsAxis); }},
        {S, kAnteiKihon, "", "基本データ", "橋軸直角方向の杭列数", 0, kMaxRows, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nRowsPerp); }},
        {S, kAnteiKyoyo, "", "許容値", "群杭の影響", 0, 1, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nGroupEffect); }},
        {S, kAnteiHanryoku, "", "地盤反力係数", "層数", 0, kMaxRows, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nLayers); }},
        {S, kAnteiHanryoku, "", "地盤反力係数", "地盤変形係数の求め方", 1, 4, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nE0Method); }},
        {S, kAnteiHaichi, "", "杭配置", "杭の配置", 1, 2, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nPattern); }},
        {S, kAnteiHaichi, "", "杭配置", "削除する杭の数", 0, kMaxDeleted, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nDeleted); }},
        {S, kAnteiSayo, "", "作用力", "荷重ケース数", 0, kMaxCases, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nCases); }},
        // A case's codes may be 0 (not entered yet; the buoyancy -1): the load-case page's own
        // check already counts such a case as incomplete.
        {S, kAnteiSayo, "", "作用力", "載荷方向", 0, 2, cases, kCase, Kind::Code,
         [](R r, int i) { return double(r.m_aCases[i].m_nDirection); }},
        {S, kAnteiSayo, "", "作用力", "荷重状態", 0, 9, cases, kCase, Kind::Code,
         [](R r, int i) { return double(r.m_aCases[i].m_nKind); }},
        {S, kAnteiSayo, "", "作用力", "浮力の扱い", -1, 1, cases, kCase, Kind::Code,
         [](R r, int i) { return double(r.m_aCases[i].m_nBuoyancy); }},
        {S, kAnteiSayo, "", "作用力", "バネ定数の扱い", 0, 2, cases, kCase, Kind::Code,
         [](R r, int i) { return double(r.m_aCases[i].m_nSpringCase); }},
        {S, kAnteiSayo, "", "作用力", "許容値の扱い", 0, 2, cases, kCase, Kind::Code,
         [](R r, int i) { return double(r.m_aCases[i].m_nAllowCase); }},
        {S, kAnteiFront, "", "底版の前面抵抗", "底版根入れ部の水平抵抗", 0, 1, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nFrontResist); }},

        // The bearing-capacity sheet.
        {B, kSijiKihon1, kBearing, "基本データ(１)", "支持形式", 0, 3, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nBearingType); }},
        {B, kSijiKihon1, kBearing, "基本データ(１)", "負の周面摩擦力", 0, 2, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nNegFriction); }},
        {B, kSijiKihon2, kBearing, "基本データ(２)", "回転杭の準拠基準", 0, 1, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nRotaryMethod); }},
        {B, kSijiKuicst, kBearing, "杭の定数", "先端処理方法", 0, 3, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nTipTreatment); }},
        {B, kSijiKuicst, kBearing, "杭の定数", "杭先端位置の地盤種別", 0, 3, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nTipGround); }},
        {B, kSijiKuicst, kBearing, "杭の定数", "支持力の計算方法", 0, 4, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nBearingMethod); }},
        {B, kSijiKuicst, kBearing, "杭の定数", "薄層支持による補正", 0, 1, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nThinLayerMode); }},
        {B, kSijiChiso, kBearing, "地層データ", "層数", 0, kMaxRows, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nStrata); }},
        {B, kSijiChiso, kBearing, "地層データ", "土質名", 0, kLastSoilCode, strata, kLayer, Kind::Code,
         [](R r, int i) { return double(r.m_aStrata[i].nSoil); }},
        {B, kSijiChiso, kBearing, "地層データ", "層厚", 0, 0, strata, kLayer, Kind::Real,
         [](R r, int i) { return r.m_aStrata[i].dThickness; }},
        {B, kSijiNValues, kBearing, "Ｎ値データ", "データ数", 0, kMaxNValues, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nNValues); }},
        {B, kSijiNValues, kBearing, "Ｎ値データ", "深さ", 0, 0, nValues, kNRow, Kind::Real,
         [](R r, int i) { return r.m_aNValues[i].dDepth; }},
        {B, kSijiNValues, kBearing, "Ｎ値データ", "Ｎ値", 0, 0, nValues, kNRow, Kind::Real,
         [](R r, int i) { return r.m_aNValues[i].dN; }},
        {B, kSijiFriction1, kBearing, "負の周面摩擦力(１)", "層数", 0, kMaxRows, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nFrictionLayerCount); }},

        // The section sheet.
        {D, 0x02, kSection, "杭の定数", "矩形換算", -1, 1, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nRectConvert); }},

        // The pile-head sheet.
        {H, 0x01, kPileHead, "基本データ", "結合方法", 0, 2, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nHeadJoint); }},
        {H, 0x01, kPileHead, "基本データ", "底版コンクリートの設計基準強度", 0, 5, nullptr, nullptr,
         Kind::Code, [](R r, int) { return double(r.m_nFootingGrade); }},
        {H, 0x01, kPileHead, "基本データ", "支圧応力度および押抜きせん断応力度の計算", 0, 1, nullptr, nullptr,
         Kind::Code, [](R r, int) { return double(r.m_nBearingCalc); }},
        {H, 0x01, kPileHead, "基本データ", "仮想鉄筋コンクリートの照査方法", 0, 1, nullptr, nullptr,
         Kind::Code, [](R r, int) { return double(r.m_nVirtualRcCheck); }},
        {H, 0x02, kPileHead, "諸寸法", "水平方向押抜きせん断", 0, 2, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nPunchingMethod); }},
        {H, 0x02, kPileHead, "諸寸法", "設計曲げモーメント", 0, 2, nullptr, nullptr, Kind::Code,
         [](R r, int) { return double(r.m_nHeadMoment); }},
    };
    return rules;
}

bool InTable(const CodeRule& rule, double v) {
    switch (rule.kind) {
    case Kind::Real:
        return std::isfinite(v) && v >= kNotEntered;
    case Kind::Factor:
        return std::isfinite(v) && v > 0.0;
    case Kind::Code:
        break;
    }
    return v >= rule.lo && v <= rule.hi;
}

// The value as the file held it: a code as its integer, a real in its shortest exact form.
std::string ValueText(const CodeRule& rule, double v) {
    if (rule.kind == Kind::Code && std::isfinite(v))
        return Format("%lld", static_cast<long long>(v));
    if (std::isnan(v))
        return "NaN";
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : Format("%g", v);
}

int16_t Without(int16_t word, int bits) {
    return static_cast<int16_t>(word & ~bits);
}

} // namespace

std::vector<BadStoredCode> FindBadStoredCodes(const CDesignRecord& r) {
    std::vector<BadStoredCode> bad;
    for (const CodeRule& rule : Rules()) {
        const int n = rule.rows ? rule.rows(r) : 1;
        for (int i = 0; i < n; ++i) {
            const double v = rule.read(r, i);
            if (InTable(rule, v))
                continue;
            std::string field = rule.rows ? Format(rule.rowFormat, i + 1, rule.field) : rule.field;
            bad.push_back({std::string(rule.sheetName) + rule.page, std::move(field), ValueText(rule, v),
                           static_cast<int>(rule.sheet), rule.bits});
        }
    }
    return bad;
}

void ClearBadCodePages(CDesignRecord* record, const std::vector<BadStoredCode>& bad) {
    if (record == nullptr)
        return;
    CDesignRecord& r = *record;
    for (const BadStoredCode& b : bad) {
        switch (static_cast<Sheet>(b.sheet)) {
        case Sheet::Stability:
            r.m_nAnteiStatus = Without(r.m_nAnteiStatus, b.bits);
            break;
        case Sheet::Bearing:
            r.m_nSijiStatus = Without(r.m_nSijiStatus, b.bits);
            break;
        case Sheet::Section:
            r.m_nDanmenStatus = Without(r.m_nDanmenStatus, b.bits);
            break;
        case Sheet::PileHead:
            r.m_nKuiHedStatus = Without(r.m_nKuiHedStatus, b.bits);
            break;
        }
    }
}

std::string StoredCodesMessage(const std::vector<BadStoredCode>& bad) {
    std::string text = "ファイルに範囲外の値があります。次のページを入力し直してください。";
    for (const BadStoredCode& b : bad)
        text += Format("\n%s：%s (%s)", b.page.c_str(), b.field.c_str(), b.value.c_str());
    return text;
}

} // namespace zeko
