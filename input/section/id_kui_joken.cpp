// The section sheet's 杭条件 page: template and handlers.
#include "input/section/id_kui_joken.hpp"

#include "input/framework/edit_helpers.hpp"
#include "input/stability/page_util.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"

namespace zeko {

namespace {

// DDX_Radio binds m_nSlopeRadio to the group that starts at kAxis, so 0 means the bridge-axis
// direction and 1 the perpendicular one; m_nSlopeDir is stored with the same numbering.
constexpr int kAxis = 1297, kPerp = 1298;
// kRowsAxis lies outside the 1130..1138 block that holds the other edits, so the message map needs
// separate single-id entries for it.
constexpr int kRowsAxis = 1301, kRowsPerp = 1130, kSpacingAxis = 1131, kSpacingPerp = 1132;
constexpr int kHf = 1133, kBMinus = 1135, kBPlus = 1136, kHp = 1137, kBp = 1138;
// Row counts from 0 up to this value are accepted when a rows edit is left; anything else is put
// back to the stored count.
constexpr int kMaxRows = 30;

// Pairs an edit with the record field it writes and that field's lower limit; every entry shares
// the upper limit 99.999 passed in OnKillfocusValue.
struct ValueEdit {
    int id;
    // A function rather than a stored field, so the one static table serves whichever record
    // m_pRec points at.
    DoubleField (*field)(CDesignRecord&);
    double min;
};

// Covers the spacings and figure sizes only; the row counts are integers and go through
// OnKillfocusRows instead.
const ValueEdit kValues[] = {
    {kSpacingAxis, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dGroupSpacingAxis); }, 0.0},
    {kSpacingPerp, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dGroupSpacingPerp); }, 0.0},
    {kHf, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dFigFootingThick); }, 0.0},
    {kBMinus, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dFigFootingWidthMinus); }, 0.0},
    // b(+) may lie on the other side of the axis.
    {kBPlus, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dFigFootingWidthPlus); }, -99.999},
    {kHp, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dFigColumnHeight); }, 0.0},
    {kBp, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dFigColumnWidth); }, 0.0},
};

// Lays out the page in dialog units: the slope direction, rows and spacing on the left, then three
// choice groups, and the footing-figure sizes on the right.
DialogTemplate BuildTemplate() {
    using namespace dlg;
    return DialogTemplate{
        CDanKuiJoken::kTemplateId,
        "杭条件",
        {0, 0, 379, 236},
        "ＭＳ Ｐゴシック",
        9,
        {
            GroupBox(1305, "地盤傾斜方向", {7, 4, 176, 27},
                     {Radio(kAxis, "橋軸方向", {17, 16, 70, 10}).Group().TabStop(),
                      Radio(kPerp, "直角方向", {97, 16, 70, 10})}),
            GroupBox(1306, "傾斜方向の杭列数 (1～30)", {7, 34, 176, 42},
                     {Static(1299, "橋軸方向", {17, 47, 52, 10}),
                      Edit(kRowsAxis, {72, 45, 40, 12}).Right().Border(),
                      Static(1300, "直角方向", {17, 61, 52, 10}),
                      Edit(kRowsPerp, {72, 59, 40, 12}).Right().Border()}),
            GroupBox(1307, "杭 間 隔 (m)", {7, 79, 176, 42},
                     {Static(1302, "橋軸方向", {17, 92, 52, 10}),
                      Edit(kSpacingAxis, {72, 90, 50, 12}).Right().Border(),
                      Static(1303, "直角方向", {17, 106, 52, 10}),
                      Edit(kSpacingPerp, {72, 104, 50, 12}).Right().Border()}),
            GroupBox(-1, "杭形式", {7, 124, 176, 26},
                     {Radio(1123, "鉛直杭", {17, 136, 70, 10}).Group().TabStop(),
                      Radio(1308, "斜杭", {97, 136, 70, 10})}),
            GroupBox(-1, "杭根入れ地盤の液状化の有無", {7, 153, 176, 26},
                     {Radio(1124, "する", {17, 165, 70, 10}).Group().TabStop(),
                      Radio(1309, "しない", {97, 165, 70, 10})}),
            GroupBox(-1, "", {7, 182, 176, 26},
                     {Radio(1125, "両方実行", {17, 194, 70, 10}).Group().TabStop(),
                      Radio(1310, "液状化時のみ実行", {97, 194, 80, 10})}),
            GroupBox(
                -1, "図作成用寸法 (m)", {190, 4, 182, 100},
                {Static(-1, "底 版 厚 hf", {198, 18, 60, 10}), Edit(kHf, {262, 16, 50, 12}).Right().Border(),
                 Static(-1, "底 版 幅 b(-)", {198, 34, 60, 10}),
                 Edit(kBMinus, {262, 32, 50, 12}).Right().Border(),
                 Static(-1, "底 版 幅 b(+)", {198, 50, 60, 10}),
                 Edit(kBPlus, {262, 48, 50, 12}).Right().Border(),
                 Static(-1, "柱(壁)高 hp", {198, 66, 60, 10}), Edit(kHp, {262, 64, 50, 12}).Right().Border(),
                 Static(-1, "柱(壁)幅 bp", {198, 82, 60, 10}),
                 Edit(kBp, {262, 80, 50, 12}).Right().Border()}),
        },
    };
}

} // namespace

// Built on first use and kept for the program's life, so the pointer each constructor hands to
// SetTemplate stays valid.
const DialogTemplate& CDanKuiJoken::Template() {
    static const DialogTemplate t = BuildTemplate();
    return t;
}

CDanKuiJoken::CDanKuiJoken() : CIACom(kTemplateId, -1) {
    SetTemplate(&Template());
}

// Kill-focus on kRowsPerp (1130) goes only to OnKillfocusRows, because the value range starts at
// 1131; kRowsAxis gets its focus, update and kill-focus entries one by one.
const MessageMap* CDanKuiJoken::ClassMessageMap() {
    static const MessageMap map =
        MessageMapBuilder<CDanKuiJoken>(CIACom::ClassMessageMap())
            .CommandRange(kAxis, kPerp, &CDanKuiJoken::OnSlopeDir)
            .ControlRange(EN_SETFOCUS, 1130, 1138, &CDanKuiJoken::OnSetFocusEdit)
            .ControlRange(EN_SETFOCUS, kRowsAxis, kRowsAxis, &CDanKuiJoken::OnSetFocusEdit)
            .ControlRange(EN_UPDATE, 1130, 1138, &CDanKuiJoken::OnNumericUpdate)
            .ControlRange(EN_UPDATE, kRowsAxis, kRowsAxis, &CDanKuiJoken::OnNumericUpdate)
            .ControlRange(EN_KILLFOCUS, kRowsPerp, kRowsPerp, &CDanKuiJoken::OnKillfocusRows)
            .ControlRange(EN_KILLFOCUS, kRowsAxis, kRowsAxis, &CDanKuiJoken::OnKillfocusRows)
            .ControlRange(EN_KILLFOCUS, 1131, 1138, &CDanKuiJoken::OnKillfocusValue)
            .Build();
    return &map;
}

// Only the slope radio goes through data exchange; the edits are read and written against the
// record by the focus handlers.
void CDanKuiJoken::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, kAxis, m_nSlopeRadio);
}

// Without a record the radio keeps -1, so no direction is shown selected.
bool CDanKuiJoken::OnInitDialog() {
    CIACom::OnInitDialog();
    if (m_pRec != nullptr) {
        m_nSlopeRadio = m_pRec->m_nSlopeDir;
        UpdateData(false);
    }
    return true;
}

// Requires m_pRec to be non-null; both callers check it first. All four edits are blanked first,
// so the direction not in use shows nothing. For example, with m_nLengthMode 1 and m_nSlopeDir 1,
// only the perpendicular rows and spacing are filled (spacing as "%3.3f") and enabled, while the
// axis pair stays empty and disabled.
void CDanKuiJoken::ShowSlopeControls() {
    CDesignRecord& r = *m_pRec;
    const std::initializer_list<int> axis = {1299, kRowsAxis, 1302, kSpacingAxis};
    const std::initializer_list<int> perp = {1300, kRowsPerp, 1303, kSpacingPerp};
    for (int id : {kRowsAxis, kRowsPerp, kSpacingAxis, kSpacingPerp})
        SetDlgItemText(id, "");
    // A design that is not of different lengths has no slope direction: every slope control is
    // disabled and left blank.
    if (r.m_nLengthMode == 0) {
        EnableItems(this, {1305, kAxis, kPerp, 1306, 1307}, false);
        EnableItems(this, axis, false);
        EnableItems(this, perp, false);
        return;
    }
    EnableItems(this, {1305, kAxis, kPerp, 1306, 1307}, true);
    // Any nonzero stored direction counts as perpendicular.
    const bool isPerp = r.m_nSlopeDir != 0;
    if (isPerp) {
        ShowEditShort(GetDlgItem(kRowsPerp), ZEKO_FIELD(r.m_nGroupRowsPerp), 0, kMaxRows, "%d");
        ShowEditValue(GetDlgItem(kSpacingPerp), ZEKO_FIELD(r.m_dGroupSpacingPerp), 0.0, 99.999, "%3.3f");
    } else {
        ShowEditShort(GetDlgItem(kRowsAxis), ZEKO_FIELD(r.m_nGroupRowsAxis), 0, kMaxRows, "%d");
        ShowEditValue(GetDlgItem(kSpacingAxis), ZEKO_FIELD(r.m_dGroupSpacingAxis), 0.0, 99.999, "%3.3f");
    }
    EnableItems(this, axis, !isPerp);
    EnableItems(this, perp, isPerp);
}

// Reloads the radio and edits from the record on each activation, so they match the record as it
// stands at that moment.
bool CDanKuiJoken::OnSetActive() {
    if (m_pRec != nullptr) {
        m_nSlopeRadio = m_pRec->m_nSlopeDir;
        UpdateData(false);
        ShowSlopeControls();
    }
    return CIACom::OnSetActive();
}

// The radio is written back only for a different-length design and only when a button is chosen;
// -1 leaves m_nSlopeDir as it was.
bool CDanKuiJoken::OnKillActive() {
    if (m_pRec != nullptr) {
        UpdateData(true);
        if (m_pRec->m_nLengthMode != 0 && m_nSlopeRadio >= 0)
            m_pRec->m_nSlopeDir = static_cast<int16_t>(m_nSlopeRadio);
    }
    return CIACom::OnKillActive();
}

void CDanKuiJoken::OnSlopeDir() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    // The page is marked modified only on a real change; clicking the already chosen direction
    // only redraws the controls.
    if (m_nSlopeRadio >= 0 && m_nSlopeRadio != m_pRec->m_nSlopeDir) {
        m_pRec->m_nSlopeDir = static_cast<int16_t>(m_nSlopeRadio);
        SetModified();
    }
    ShowSlopeControls();
}

void CDanKuiJoken::OnSetFocusEdit(UINT id) {
    SetEditLeftAligned(GetDlgItem(static_cast<int>(id)));
}

void CDanKuiJoken::OnNumericUpdate(UINT id) {
    // b(+) accepts any text while typed; its range is tested when it is left.
    if (id == kBPlus)
        return;
    // Only the focused edit of this page is filtered, so text set from code while focus is
    // elsewhere passes untouched.
    CWnd* focus = GetFocus();
    if (focus != nullptr && focus->GetDlgCtrlID() == static_cast<int>(id) && focus->GetParent() == this)
        FilterNumericEdit(dynamic_cast<CEdit*>(focus));
}

// While focus leaves because the sheet is closing, the text is neither read nor stored, but the
// edit is still realigned.
void CDanKuiJoken::OnKillfocusRows(UINT id) {
    CWnd* edit = GetDlgItem(static_cast<int>(id));
    if (m_pRec != nullptr && edit != nullptr && !IsClosingFocus()) {
        CDesignRecord& r = *m_pRec;
        const bool axis = id == kRowsAxis;
        // The unary + promotes the int16_t fields to int for the comparison with the parsed count.
        const int stored = axis ? +r.m_nGroupRowsAxis : +r.m_nGroupRowsPerp;
        const int n = ReadCount(edit->GetWindowText());
        // For example, stored 2: typing 5 stores 5 and marks the page modified, while typing 31
        // puts "2" back and beeps.
        if (n >= 0 && n <= kMaxRows) {
            if (n != stored) {
                if (axis)
                    r.m_nGroupRowsAxis = static_cast<int16_t>(n);
                else
                    r.m_nGroupRowsPerp = static_cast<int16_t>(n);
                SetModified();
            }
            ShowEditShort(edit, axis ? ZEKO_FIELD(r.m_nGroupRowsAxis) : ZEKO_FIELD(r.m_nGroupRowsPerp), 0,
                          kMaxRows, "%d");
        } else {
            // A stored count of 0 is shown as an empty edit.
            edit->SetWindowText(stored == 0 ? std::string() : std::to_string(stored));
            MessageBeep(MB_OK);
        }
    }
    SetEditRightAligned(edit);
}

// Looks up the edit's table entry and passes 99.999 as the upper limit with the entry's own lower
// limit, so b(+) accepts -5.0 while hf does not; an id that has no entry is only realigned.
void CDanKuiJoken::OnKillfocusValue(UINT id) {
    CWnd* edit = GetDlgItem(static_cast<int>(id));
    if (m_pRec == nullptr || edit == nullptr)
        return;
    if (!IsClosingFocus()) {
        for (const ValueEdit& v : kValues) {
            if (v.id == static_cast<int>(id) &&
                ReadEditValue(edit, v.field(*m_pRec), 99.999, v.min, "%3.3f", ""))
                SetModified();
        }
    }
    SetEditRightAligned(edit);
}

} // namespace zeko
