// The page Ｎ値データ of the liquefaction input: the bearing N-value grid over the liquefaction
// rows, and the N-data bit.
#include "input/liquefaction/eki_n_page.hpp"

#include "platform/services.hpp"
#include "record/design_record.hpp"
#include "record/vocabulary.hpp"

#include <algorithm>

namespace zeko {

namespace {

// Ids of the four note statics that ColourNotes paints blue.
enum : int { kNoteColumns = 1246, kNoteCorrected = 1247, kNoteSurface = 1248, kNoteOrder = 1249 };

const DialogTemplate& EkiNTemplate() {
    using namespace dlg;
    static const DialogTemplate t{
        CEkiNPage::kTemplate,
        "Ｎ値データ",
        {0, 0, 379, 260},
        "ＭＳ Ｐゴシック",
        9,
        {
            Static(kNoteColumns, "柱状図の作成にはN値を使用し、計算には補正N値を使用します。",
                   {7, 4, 365, 10}),
            Grid(CISN::kGrid, {7, 18, 190, 228}),
            Button(CISN::kAddRow, "Ｎ値追加", {210, 18, 70, 16}),
            Button(CISN::kInsertRow, "Ｎ値挿入", {210, 40, 70, 16}),
            Button(CISN::kDeleteRow, "Ｎ値削除", {210, 62, 70, 16}),
            Static(-1, "Ｎ値の総数：", {210, 88, 60, 10}),
            Static(CISN::kRowCount, "0", {272, 88, 18, 10}),
            Static(-1, "（MAX80)", {292, 88, 40, 10}),
            Static(kNoteOrder, "※Ｎ値は深度の浅いものから順に入力してください。", {210, 106, 160, 20}),
            Static(kNoteSurface, "完成時または貫入試験時の地表面のどちらか高い方から入力してください。",
                   {210, 128, 160, 20}),
            Static(
                kNoteCorrected,
                "ここで、補正Ｎ値とはボーリング調査の生データを礫当り等の条件に対してＮ値を補正する事を意味します。",
                {210, 150, 160, 40}),
            GroupBox(-1, "", {206, 196, 168, 44}).Hidden(),
            Static(-1, "※最終深度（ｍ）の入力値は「地層", {210, 204, 160, 10}).Hidden(),
            Static(-1, "　データ」の層厚（ｍ）欄の合計値と", {210, 215, 160, 10}).Hidden(),
            Static(-1, "　同じにしてください。", {210, 226, 160, 10}).Hidden(),
        },
    };
    return t;
}

// A row counts as complete only when its depth, N value and corrected N value are all entered.
bool RowComplete(const CDesignRecord& r, int k) {
    return IsEntered(r.m_aEkiNValues[k].dDepth) && IsEntered(r.m_aEkiNValues[k].dN) &&
           IsEntered(r.m_aEkiNValues[k].dNCorrected);
}

} // namespace

CEkiNPage::CEkiNPage() : CISN(kTemplate, &EkiNTemplate()) {}

// Dereferences m_pRec without a check, so the record must be attached before this is called.
ShortField CEkiNPage::CountField() {
    return ZEKO_FIELD(m_pRec->m_nEkiNCount);
}

// Column 0 is depth and column 1 is N; every other column maps to the corrected N value.
DoubleField CEkiNPage::CellField(int k, int col) {
    CDesignRecord& r = *m_pRec;
    return col == 0   ? ZEKO_FIELD(r.m_aEkiNValues[k].dDepth)
           : col == 1 ? ZEKO_FIELD(r.m_aEkiNValues[k].dN)
                      : ZEKO_FIELD(r.m_aEkiNValues[k].dNCorrected);
}

const std::array<const char*, 5>& CEkiNPage::HeaderTexts() const {
    static const std::array<const char*, 5> headers{"No\n", "", "深度(ｍ)", "Ｎ値", "補正Ｎ値"};
    return headers;
}

void CEkiNPage::ColourNotes() {
    for (int id : {kNoteColumns, kNoteCorrected, kNoteSurface, kNoteOrder})
        GetDlgItem(id)->SetTextColor(RGB(0, 0, 255));
}

// On this page the hook does nothing, so a refused row operation shows no message.
void CEkiNPage::RefuseRowOperation() {}

// An added row keeps its depth only within 0.15 to 999.999 m.
bool CEkiNPage::KeepsAddedDepth(double depth) const {
    return depth >= 0.15 && depth <= 999.999;
}

// N is copied into the corrected cell only while that cell is empty, so a corrected value the user
// entered is never overwritten.
bool CEkiNPage::CopiesNToCorrected(int k) {
    return !IsEntered(CellField(k, 2).Get());
}

bool CEkiNPage::KeepsCellAfterDelete() const {
    return false;
}

// Calls CISCom's OnSetActive directly instead of CISN's.
bool CEkiNPage::OnSetActive() {
    return CISCom::OnSetActive();
}

// The count is clamped to 0 to kMaxRows before indexing. With zero rows the result is false, so an
// empty grid never sets the N-data bit.
bool CEkiNPage::RowsComplete(const CDesignRecord& r) {
    const int n = std::clamp<int>(r.m_nEkiNCount, 0, kMaxRows);
    bool complete = n > 0;
    for (int k = 0; k < n; ++k)
        complete = complete && RowComplete(r, k);
    return complete;
}

// If the footing depth or embedded length is missing, the check passes. Otherwise the deepest row
// must reach the tip: for example, 2.0 + 10.0 gives a tip of 12.0; a deepest row at 11.5 fails and
// one at 12.0 passes. With no rows, deepest stays -1e8 and the check fails.
bool CEkiNPage::ReachesPileTip(const CDesignRecord& r) {
    if (!IsEntered(r.m_dFootingDepth) || !IsEntered(r.m_dEmbedLength))
        return true;
    const double tip = r.m_dFootingDepth + r.m_dEmbedLength;
    double deepest = -1e8;
    const int n = std::clamp<int>(r.m_nEkiNCount, 0, kMaxRows);
    for (int k = 0; k < n; ++k)
        deepest = std::max(deepest, +r.m_aEkiNValues[k].dDepth);
    return tip - deepest <= 0.001;
}

// Only the last row's depth is compared, which relies on rows being entered shallowest first. For
// example, thicknesses 3.0 and 5.0 total 8.0, so a last depth of 8.5 fails.
bool CEkiNPage::WithinStrata(const CDesignRecord& r) {
    const int n = std::clamp<int>(r.m_nEkiNCount, 0, kMaxRows);
    if (n == 0)
        return true;
    // A thickness not entered adds nothing rather than pulling the sum to -1e200.
    double total = 0.0;
    const int strata = std::clamp<int>(r.m_nEkiStrataCount, 0, 30);
    for (int i = 0; i < strata; ++i) {
        if (IsEntered(r.m_aEkiStrata[i].dThickness))
            total += r.m_aEkiStrata[i].dThickness;
    }
    return total - r.m_aEkiNValues[n - 1].dDepth >= 0.0;
}

// Returns 1 and writes the reason to the status bar when the rows stop above the pile tip, and 0
// otherwise.
int CEkiNPage::CheckPileTip() {
    if (ReachesPileTip(*m_pRec))
        return 0;
    SetStatusText("入力された深度の下端が杭先端より上です。");
    return 1;
}

bool CEkiNPage::OnKillActive() {
    if (m_pRec != nullptr) {
        CDesignRecord& r = *m_pRec;
        // Short-circuit evaluation means the pile-tip status text appears only when all rows are
        // complete, and the strata message box only when the pile-tip check also passes.
        bool set = RowsComplete(r) && CheckPileTip() == 0;
        if (set && !WithinStrata(r)) {
            set = false;
            AfxMessageBox(
                "土質定数の最下層より下の位置にN値データがあります。地層を追加するか、N値データを削除してください。",
                MB_OK);
        }
        r.m_nEkiStatus =
            static_cast<int16_t>(set ? r.m_nEkiStatus | kEkiBitNData : r.m_nEkiStatus & ~kEkiBitNData);
    }
    return CISCom::OnKillActive();
}

} // namespace zeko
