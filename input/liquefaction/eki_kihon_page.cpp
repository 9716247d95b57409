// The liquefaction basic-data page: template, radio groups, the numeric edits and the
// basic-data bit.
#include "input/liquefaction/eki_kihon_page.hpp"

#include "input/framework/edit_helpers.hpp"
#include "record/design_record.hpp"
#include "record/vocabulary.hpp"

#include <array>

namespace zeko {

namespace {

constexpr int kPicture = 158;

// Binds one edit control to a record field, with the range and printf-style format used both to
// show and to read its value.
struct NumericEdit {
    int id;
    // A captureless function that returns a field view into whichever record it is given, so one
    // static table serves any record.
    DoubleField (*field)(CDesignRecord&);
    double min, max;
    const char* format;
};

// Wraps ZEKO_FIELD in a lambda without captures, which converts implicitly to the plain function
// pointer NumericEdit::field expects.
#define ZEKO_EKI_FIELD(member) [](CDesignRecord& r) { return ZEKO_FIELD(r.member); }

// Every numeric edit of the page with its range and format; the three khg edits come last.
const std::array<NumericEdit, 8>& Edits() {
    // IsComplete reads entries 0 to 4 by index as the five levels and distances, so these must
    // stay first and in this order.
    static const std::array<NumericEdit, 8> edits{{
        {1040, ZEKO_EKI_FIELD(m_dEkiWaterLevel), 0.0, 999.999, "%3.3f"},
        {1041, ZEKO_EKI_FIELD(m_dEkiFootingDepth), -999.999, 999.999, "%3.3f"},
        {1042, ZEKO_EKI_FIELD(m_dEkiShoreDistance), 0.0, 999.999, "%3.3f"},
        {1043, ZEKO_EKI_FIELD(m_dEkiWaterBottomDiff), 0.0, 999.999, "%3.3f"},
        {1044, ZEKO_EKI_FIELD(m_dEkiTestSurface), -999.999, 999.999, "%3.3f"},
        {1095, ZEKO_EKI_FIELD(m_dEkiKhgLevel1), 0.01, 9.99, "%2.2f"},
        {1094, ZEKO_EKI_FIELD(m_dEkiKhgLevel2Type1), 0.01, 9.99, "%2.2f"},
        {1045, ZEKO_EKI_FIELD(m_dEkiKhgLevel2Type2), 0.01, 9.99, "%2.2f"},
    }};
    return edits;
}

#undef ZEKO_EKI_FIELD

// The three khg edits, enabled only while the 入力値使用 radio (value 1) is chosen.
constexpr std::array<int, 3> kKhgEdits{1095, 1094, 1045};

// Linear search over the table; an id not in it yields nullptr, which OnKillFocusEdit treats as
// nothing to read.
const NumericEdit* FindEdit(int id) {
    for (const NumericEdit& e : Edits())
        if (e.id == id)
            return &e;
    return nullptr;
}

// The hidden khg lower-limit group shares its rectangle with the 液状化判定 group; it stays in the
// template so its radios still take part in the data exchange.
const DialogTemplate& KihonTemplate() {
    using namespace dlg;
    static const DialogTemplate t{
        CEkiKihonPage::kTemplate,
        "基本データ",
        {0, 0, 379, 232},
        "ＭＳ Ｐゴシック",
        9,
        {
            Static(-1, "地下水位 (H1)", {10, 10, 120, 10}),
            Static(-1, "G.L. -", {132, 10, 24, 10}),
            Edit(1040, {158, 8, 44, 12}).Right(),
            Static(-1, "底版下面の深度 (H2)", {10, 26, 120, 10}),
            Static(-1, "G.L. -", {132, 26, 24, 10}),
            Edit(1041, {158, 24, 44, 12}).Right(),
            Static(-1, "水際線からの距離 (L1)", {10, 42, 146, 10}),
            Edit(1042, {158, 40, 44, 12}).Right(),
            Static(-1, "背後地盤と全面の水底との高低差 (H3)", {10, 58, 120, 18}),
            Static(-1, "G.L. -", {132, 58, 24, 10}),
            Edit(1043, {158, 56, 44, 12}).Right(),
            Static(-1, "貫入試験時の地表面(H4)", {10, 78, 120, 10}),
            Static(-1, "G.L. -", {132, 78, 24, 10}),
            Edit(1044, {158, 76, 44, 12}).Right(),
            Picture(kPicture, kPicture, {210, 6, 162, 88}),
            GroupBox(-1, "地域区分", {10, 96, 175, 38},
                     {Radio(1501, "A1区分", {18, 107, 50, 10}).Group().TabStop(),
                      Radio(1502, "A2区分", {70, 107, 50, 10}), Radio(1503, "B1区分", {122, 107, 50, 10}),
                      Radio(1504, "B2区分", {18, 120, 50, 10}), Radio(1505, "C区分", {70, 120, 50, 10})}),
            GroupBox(-1, "地盤種別", {192, 96, 180, 24},
                     {Radio(1035, "Ⅰ種地盤", {200, 107, 52, 10}).Group().TabStop(),
                      Radio(1036, "Ⅱ種地盤", {256, 107, 52, 10}),
                      Radio(1037, "Ⅲ種地盤", {312, 107, 52, 10})}),
            GroupBox(-1, "地盤面における震度khg", {10, 136, 362, 36},
                     {Radio(1122, "計算値使用", {18, 147, 60, 10}).Group().TabStop(),
                      Radio(1123, "入力値使用", {18, 159, 60, 10}),
                      Static(-1, "レベル1地震動", {84, 147, 56, 10}), Edit(1095, {140, 145, 30, 12}).Right(),
                      Static(-1, "レベル2地震動", {178, 147, 56, 10}),
                      Static(-1, "タイプⅠ", {236, 147, 30, 10}), Edit(1094, {266, 145, 30, 12}).Right(),
                      Static(-1, "タイプⅡ", {302, 147, 30, 10}), Edit(1045, {332, 145, 30, 12}).Right()}),
            GroupBox(
                -1, "液状化判定", {10, 174, 362, 26},
                {Radio(1046, "土層にFLが1.0を下回る個所が含まれる場合", {18, 185, 170, 10}).Group().TabStop(),
                 Radio(1047, "土層の平均FLが1.0を下回る場合", {192, 185, 170, 10})}),
            GroupBox(-1, "地盤面の設計水平震度khgの扱い", {10, 174, 362, 26},
                     {Radio(1038, "下限値無視で算出", {18, 185, 100, 10}).Group().TabStop().Hidden(),
                      Radio(1039, "下限値考慮で算出", {122, 185, 100, 10}).Hidden()})
                .Hidden(),
            Static(
                1109,
                "※ 貫入試験時の地表面は、完成時の地表面より低い場合　　は正の値を、高い場合は負の値を入力して下さい。",
                {10, 204, 362, 10}),
            Static(
                1110,
                "※流動化の判定において、流動化と判定される土層は水際線から　 水平方向に連続的に存在する地盤のある事が条件です。",
                {10, 216, 362, 10}),
        },
    };
    return t;
}

// Sets a short radio value in the record when it changed; true when it did.
bool StoreChoice(ShortField stored, int value) {
    // Comparing first means an unchanged choice returns false, so clicking the already-selected
    // radio does not mark the page modified.
    if (stored.Get() == value)
        return false;
    stored.Set(static_cast<int16_t>(value));
    return true;
}

} // namespace

CEkiKihonPage::CEkiKihonPage() : CIACom(kTemplate) {
    SetTemplate(&KihonTemplate());
}

const MessageMap* CEkiKihonPage::GetMessageMap() const {
    // Each edit range covers the ids 1040 to 1045 and 1094 to 1095, which are exactly the eight
    // edits in Edits().
    static const MessageMap map = MessageMapBuilder<CEkiKihonPage>(CIACom::ClassMessageMap())
                                      .CommandRange(1501, 1505, &CEkiKihonPage::OnRegionRadio)
                                      .CommandRange(1035, 1037, &CEkiKihonPage::OnGroundTypeRadio)
                                      .CommandRange(1046, 1047, &CEkiKihonPage::OnJudgeRuleRadio)
                                      .CommandRange(1038, 1039, &CEkiKihonPage::OnKhgLimitRadio)
                                      .CommandRange(1122, 1123, &CEkiKihonPage::OnKhgInputRadio)
                                      .ControlRange(EN_UPDATE, 1040, 1045, &CEkiKihonPage::OnUpdateEdit)
                                      .ControlRange(EN_UPDATE, 1094, 1095, &CEkiKihonPage::OnUpdateEdit)
                                      .ControlRange(EN_KILLFOCUS, 1040, 1045, &CEkiKihonPage::OnKillFocusEdit)
                                      .ControlRange(EN_KILLFOCUS, 1094, 1095, &CEkiKihonPage::OnKillFocusEdit)
                                      .Build();
    return &map;
}

// Each radio group is bound by its first id, and the bound value is the zero-based position within
// the group.
void CEkiKihonPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, 1501, m_nRegion);
    DDX_Radio(pDX, 1035, m_nGroundType);
    DDX_Radio(pDX, 1122, m_nKhgInput);
    DDX_Radio(pDX, 1046, m_nJudgeRule);
    DDX_Radio(pDX, 1038, m_nKhgLimit);
}

bool CEkiKihonPage::OnInitDialog() {
    CIACom::OnInitDialog();
    // The modified flag is cleared before loading, so the corrections to out-of-range values below
    // are written to the record without marking the page modified.
    SetModified(false);
    if (m_pRec == nullptr)
        return true;
    CDesignRecord& r = *m_pRec;
    // The record stores these choices one-based and the radios are zero-based; for example, a
    // stored region 3 gives index 2, the B1区分 radio. A value outside the group resets both the
    // radio and the record to a default.
    m_nRegion = r.m_nEkiRegion - 1;
    if (m_nRegion < 0 || m_nRegion > 4) {
        m_nRegion = 0;
        r.m_nEkiRegion = 1;
    }
    m_nGroundType = r.m_nEkiGroundType - 1;
    if (m_nGroundType < 0 || m_nGroundType > 2) {
        m_nGroundType = 0;
        r.m_nEkiGroundType = 1;
    }
    m_nJudgeRule = r.m_nEkiJudgeRule - 1;
    if (m_nJudgeRule < 0 || m_nJudgeRule > 2) {
        m_nJudgeRule = 1;
        // The judge-rule default is the second radio (stored 2), not the first as for region and
        // ground type.
        r.m_nEkiJudgeRule = 2;
    }
    // An out-of-range lower-limit value is corrected only on screen; the record keeps its value
    // until the radio is clicked.
    m_nKhgLimit = r.m_nEkiKhgLowerLimit;
    if (m_nKhgLimit < 0 || m_nKhgLimit > 1)
        m_nKhgLimit = 0;
    m_nKhgInput = r.m_nEkiKhgInput;
    UpdateData(false);

    // A value outside its range shows empty and stays as it is: a level never entered must not
    // reach the liquefaction program as 0, and the basic-data bit asks for it.
    for (const NumericEdit& e : Edits())
        ShowEditValue(GetDlgItem(e.id), e.field(r), e.min, e.max, e.format);
    for (int id : {1109, 1110})
        GetDlgItem(id)->SetTextColor(RGB(0, 0, 255));
    return true;
}

// The khg edits are re-enabled or disabled on every activation from the stored choice, because the
// record may have changed while another page was showing.
bool CEkiKihonPage::OnSetActive() {
    if (m_pRec != nullptr)
        EnableKhgEdits(m_pRec->m_nEkiKhgInput == 1);
    return CIACom::OnSetActive();
}

// The first five edits must all be entered and each choice must be set (one-based choices at least
// 1, khg input at least 0). The three khg values are required only when khg is entered rather than
// computed.
bool CEkiKihonPage::IsComplete(const CDesignRecord& r) {
    for (std::size_t i = 0; i < 5; ++i) {
        // The field accessor takes a non-const record; only Get is called here, so the record is
        // read and not changed.
        if (!IsEntered(Edits()[i].field(const_cast<CDesignRecord&>(r)).Get()))
            return false;
    }
    if (r.m_nEkiRegion < 1 || r.m_nEkiGroundType < 1 || r.m_nEkiKhgInput < 0 || r.m_nEkiJudgeRule < 1)
        return false;
    if (r.m_nEkiKhgInput == 0)
        return true;
    return IsEntered(r.m_dEkiKhgLevel1) && IsEntered(r.m_dEkiKhgLevel2Type1) &&
           IsEntered(r.m_dEkiKhgLevel2Type2);
}

// The basic-data bit is set or cleared on each exit. The method returns true whatever the base
// returns, so an incomplete page never keeps the user on it.
bool CEkiKihonPage::OnKillActive() {
    UpdateData(true);
    if (m_pRec != nullptr) {
        if (IsComplete(*m_pRec))
            m_pRec->m_nEkiStatus = static_cast<int16_t>(m_pRec->m_nEkiStatus | kEkiBitBasicData);
        else
            m_pRec->m_nEkiStatus = static_cast<int16_t>(m_pRec->m_nEkiStatus & ~kEkiBitBasicData);
    }
    CIACom::OnKillActive();
    return true;
}

void CEkiKihonPage::EnableKhgEdits(bool enable) {
    for (int id : kKhgEdits)
        GetDlgItem(id)->EnableWindow(enable);
}

void CEkiKihonPage::OnRegionRadio() {
    UpdateData(true);
    if (m_pRec != nullptr && StoreChoice(ZEKO_FIELD(m_pRec->m_nEkiRegion), m_nRegion + 1))
        SetModified();
}

void CEkiKihonPage::OnGroundTypeRadio() {
    UpdateData(true);
    if (m_pRec != nullptr && StoreChoice(ZEKO_FIELD(m_pRec->m_nEkiGroundType), m_nGroundType + 1))
        SetModified();
}

void CEkiKihonPage::OnJudgeRuleRadio() {
    UpdateData(true);
    if (m_pRec != nullptr && StoreChoice(ZEKO_FIELD(m_pRec->m_nEkiJudgeRule), m_nJudgeRule + 1))
        SetModified();
}

// The lower-limit and khg-input choices are stored as the zero-based radio index itself, unlike
// region, ground type and judge rule, which are stored with 1 added.
void CEkiKihonPage::OnKhgLimitRadio() {
    UpdateData(true);
    if (m_pRec != nullptr && StoreChoice(ZEKO_FIELD(m_pRec->m_nEkiKhgLowerLimit), m_nKhgLimit))
        SetModified();
}

void CEkiKihonPage::OnKhgInputRadio() {
    UpdateData(true);
    if (m_pRec == nullptr)
        return;
    if (StoreChoice(ZEKO_FIELD(m_pRec->m_nEkiKhgInput), m_nKhgInput))
        SetModified();
    // This runs even when the choice did not change, so the edits always follow the radio that is
    // selected.
    EnableKhgEdits(m_pRec->m_nEkiKhgInput == 1);
}

// Filtering runs only when the edit being updated is the focused control on this page, so text set
// while focus is elsewhere is not filtered.
void CEkiKihonPage::OnUpdateEdit(UINT id) {
    CWnd* focus = GetFocus();
    if (focus != nullptr && focus->GetDlgCtrlID() == static_cast<int>(id) && focus->GetParentDialog() == this)
        FilterNumericEdit(dynamic_cast<CEdit*>(focus));
}

void CEkiKihonPage::OnKillFocusEdit(UINT id) {
    const NumericEdit* e = FindEdit(static_cast<int>(id));
    // While focus is leaving because the sheet is closing, the edit is not read back.
    if (e == nullptr || m_pRec == nullptr || IsClosingFocus())
        return;
    if (ReadEditValue(GetDlgItem(e->id), e->field(*m_pRec), e->max, e->min, e->format, ""))
        SetModified();
}

} // namespace zeko
