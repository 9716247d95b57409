// The table of the stored codes and counts and its check.
#include "record/stored_codes.hpp"

#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "record/vocabulary.hpp"

#include <algorithm>
#include <functional>

namespace zeko {

namespace {

constexpr int kMaxCases = 50;   // rows of the load-case table
constexpr int kMaxRows = 30;    // pile rows in each direction, subgrade layers
constexpr int kMaxDeleted = 40; // removed piles

struct CodeRule {
    int bits; // the page's completeness bits in the stability status word
    const char* page;
    const char* field;
    int lo, hi;
    // Checked for each load case of the count. A case's codes may be 0 (not entered yet): the
    // load-case page's own check already counts such a case as incomplete.
    bool perCase;
    std::function<int(const CDesignRecord&, int)> read; // the value (of case i when perCase)
};

// The record is packed: fields are read by name, never through references or member pointers.
const std::vector<CodeRule>& Rules() {
    static const std::vector<CodeRule> rules = {
        {kAnteiKihon, "基本データ", "杭種", kFirstPileKind, kLastPileKind, false,
         [](const CDesignRecord& r, int) { return +r.m_nPileKind; }},
        {kAnteiKihon, "基本データ", "施工工法", 0, 7, false,
         [](const CDesignRecord& r, int) { return +r.m_nMethod; }},
        {kAnteiKihon, "基本データ", "杭頭固定条件", 1, 3, false,
         [](const CDesignRecord& r, int) { return +r.m_nHeadFix; }},
        {kAnteiKihon, "基本データ", "杭先端条件", 1, 3, false,
         [](const CDesignRecord& r, int) { return +r.m_nTipCond; }},
        {kAnteiKihon, "基本データ", "橋軸方向の杭列数", 0, kMaxRows, false,
         [](const CDesignRecord& r, int) { return +r.m_nRowsAxis; }},
        {kAnteiKihon, "基本データ", "橋軸直角方向の杭列数", 0, kMaxRows, false,
         [](const CDesignRecord& r, int) { return +r.m_nRowsPerp; }},
        {kAnteiHanryoku, "地盤反力係数", "層数", 0, kMaxRows, false,
         [](const CDesignRecord& r, int) { return +r.m_nLayers; }},
        {kAnteiHaichi, "杭配置", "杭の配置", 1, 2, false,
         [](const CDesignRecord& r, int) { return +r.m_nPattern; }},
        {kAnteiHaichi, "杭配置", "削除する杭の数", 0, kMaxDeleted, false,
         [](const CDesignRecord& r, int) { return +r.m_nDeleted; }},
        {kAnteiSayo, "作用力", "荷重ケース数", 0, kMaxCases, false,
         [](const CDesignRecord& r, int) { return +r.m_nCases; }},
        {kAnteiSayo, "作用力", "載荷方向", 0, 2, true,
         [](const CDesignRecord& r, int i) { return +r.m_aCases[i].m_nDirection; }},
        {kAnteiSayo, "作用力", "荷重状態", 0, 9, true,
         [](const CDesignRecord& r, int i) { return +r.m_aCases[i].m_nKind; }},
        {kAnteiSayo, "作用力", "浮力の扱い", 0, 1, true,
         [](const CDesignRecord& r, int i) { return +r.m_aCases[i].m_nBuoyancy; }},
        {kAnteiSayo, "作用力", "バネ定数の扱い", 0, 2, true,
         [](const CDesignRecord& r, int i) { return +r.m_aCases[i].m_nSpringCase; }},
        {kAnteiSayo, "作用力", "許容値の扱い", 0, 2, true,
         [](const CDesignRecord& r, int i) { return +r.m_aCases[i].m_nAllowCase; }},
    };
    return rules;
}

} // namespace

std::vector<BadStoredCode> CheckStoredCodes(CDesignRecord* record) {
    std::vector<BadStoredCode> bad;
    if (record == nullptr)
        return bad;
    CDesignRecord& r = *record;
    // The cases counted: the count itself is one of the rules, so a bad one checks none.
    const int cases = std::clamp<int>(r.m_nCases, 0, kMaxCases);
    int clear = 0;
    for (const CodeRule& rule : Rules()) {
        const int n = rule.perCase ? cases : 1;
        for (int i = 0; i < n; ++i) {
            const int v = rule.read(r, i);
            if (v >= rule.lo && v <= rule.hi)
                continue;
            bad.push_back(
                {rule.page, rule.perCase ? Format("荷重ケース%dの%s", i + 1, rule.field) : rule.field, v});
            clear |= rule.bits;
        }
    }
    r.m_nAnteiStatus = static_cast<int16_t>(r.m_nAnteiStatus & ~clear);
    return bad;
}

std::string StoredCodesMessage(const std::vector<BadStoredCode>& bad) {
    std::string text = "ファイルに範囲外の値があります。次のページを入力し直してください。";
    for (const BadStoredCode& b : bad)
        text += Format("\n%s：%s (%d)", b.page, b.field.c_str(), b.value);
    return text;
}

} // namespace zeko
