// The page 底版の前面抵抗: template, the eight values with their ranges, and the completeness
// bit 0x100, which only this page sets (the document does not recompute it after a read).
#include "input/stability/ia_fronth.hpp"

#include "input/framework/edit_helpers.hpp"
#include "input/stability/page_util.hpp"
#include "record/design_record.hpp"
#include "record/unit_labels.hpp"

namespace zeko {

namespace {

constexpr int kTemplate = 4012;
constexpr int kFrontBit = 0x100;

// The edits in page order with their ranges and formats.
struct ValueSpec {
    int id;
    double min, max;
    const char* fmt;
};
// Table order is page order. Every edit is both shown (OnSetActive) and read (OnKillFocusEdit)
// through this table, so a value is shown and read over one range.
constexpr ValueSpec kValues[] = {
    {1154, -9.999, 9.999, "%1.3f"},  // 底版下面深度
    {1044, 0.001, 99.999, "%2.3f"},  // 底版寸法 (橋軸方向)
    {1045, 0.001, 99.999, "%2.3f"},  // 底版寸法 (直角方向)
    {1046, 0.001, 99.999, "%2.3f"},  // 底版の厚さ
    {1047, 0.1, 9999999.0, "%7.1f"}, // αE0
    {1048, 0.0, 89.999, "%2.3f"},    // φ
    {1050, 0.01, 99.99, "%2.2f"},    // γ' (浮力考慮時)
    {1052, 0.01, 99.99, "%2.2f"},    // γ (浮力無視時)
};

// Maps an edit id to its record field. An id missing from the table gives nullptr, but callers
// pass only ids taken from kValues.
DoubleField Field(CDesignRecord& r, int id) {
    switch (id) {
    case 1154:
        return ZEKO_FIELD(r.m_dFrontDepth);
    case 1044:
        return ZEKO_FIELD(r.m_dFootingSizeAxis);
    case 1045:
        return ZEKO_FIELD(r.m_dFootingSizePerp);
    case 1046:
        return ZEKO_FIELD(r.m_dFootingThickness);
    case 1047:
        return ZEKO_FIELD(r.m_dFrontAlphaE0);
    case 1048:
        return ZEKO_FIELD(r.m_dFrontPhi);
    case 1050:
        return ZEKO_FIELD(r.m_dFrontGammaSub);
    case 1052:
        return ZEKO_FIELD(r.m_dFrontGamma);
    default:
        return nullptr;
    }
}

const DialogTemplate& FrontHTemplate() {
    using namespace dlg;
    static const DialogTemplate t{
        kTemplate,
        "底版の前面抵抗",
        {0, 0, 379, 217},
        "ＭＳ Ｐゴシック",
        9,
        {
            GroupBox(-1, "底版根入れ部の水平抵抗(レベル1地震時のみ)", {7, 6, 365, 28},
                     {Radio(1152, "考慮しない", {20, 18, 70, 10}).Group().TabStop(),
                      Radio(1153, "考慮する", {110, 18, 70, 10})}),
            GroupBox(1164, "底版", {7, 40, 365, 72},
                     {Static(1155, "底版下面深度 G.L.- (m)", {17, 54, 200, 10}),
                      Edit(1154, {222, 52, 60, 12}).Right(),
                      Static(1156, "底版寸法(橋軸方向) (m)", {17, 68, 200, 10}),
                      Edit(1044, {222, 66, 60, 12}).Right(),
                      Static(1157, "　　　　(直角方向) (m)", {17, 82, 200, 10}),
                      Edit(1045, {222, 80, 60, 12}).Right(),
                      Static(1158, "底版の厚さ (m)", {17, 96, 200, 10}),
                      Edit(1046, {222, 94, 60, 12}).Right()}),
            GroupBox(1163, "前面地盤土質定数", {7, 118, 365, 72},
                     {Static(1159, "", {17, 132, 200, 10}), Edit(1047, {222, 130, 60, 12}).Right(),
                      Static(1160, "前面地盤のせん断抵抗角 φ (度)", {17, 146, 200, 10}),
                      Edit(1048, {222, 144, 60, 12}).Right(), Static(1161, "", {17, 160, 200, 10}),
                      Edit(1050, {222, 158, 60, 12}).Right(), Static(1162, "", {17, 174, 200, 10}),
                      Edit(1052, {222, 172, 60, 12}).Right()}),
        },
    };
    return t;
}

} // namespace

CIAFrontH::CIAFrontH() : CIACom(kTemplate, -1) {
    SetTemplate(&FrontHTemplate());
}

const MessageMap* CIAFrontH::GetMessageMap() const {
    // The edit ranges cover ids 1044..1052 and 1154. Ids in that span without an entry in kValues
    // are read nowhere, because OnKillFocusEdit finds no spec for them.
    static const MessageMap map = MessageMapBuilder<CIAFrontH>(CIACom::ClassMessageMap())
                                      .CommandRange(1152, 1153, &CIAFrontH::OnFrontRadio)
                                      .ControlRange(EN_SETFOCUS, 1044, 1052, &CIAFrontH::OnSetFocusEdit)
                                      .ControlRange(EN_SETFOCUS, 1154, 1154, &CIAFrontH::OnSetFocusEdit)
                                      .ControlRange(EN_KILLFOCUS, 1044, 1052, &CIAFrontH::OnKillFocusEdit)
                                      .ControlRange(EN_KILLFOCUS, 1154, 1154, &CIAFrontH::OnKillFocusEdit)
                                      .Build();
    return &map;
}

void CIAFrontH::DoDataExchange(CDataExchange* pDX) {
    // DDX_Radio maps the first radio (1152) to 0 and the second (1153) to 1.
    DDX_Radio(pDX, 1152, m_nFrontRadio);
}

bool CIAFrontH::OnInitDialog() {
    CIACom::OnInitDialog();
    SetModified(false);
    if (m_pRec == nullptr)
        return true;
    // A negative stored choice is shown as the first radio, "考慮しない".
    m_nFrontRadio = m_pRec->m_nFrontResist < 0 ? 0 : m_pRec->m_nFrontResist;
    UpdateData(false);
    return true;
}

bool CIAFrontH::OnSetActive() {
    if (m_pRec == nullptr)
        return CIACom::OnSetActive();
    CDesignRecord& r = *m_pRec;
    m_nFrontRadio = r.m_nFrontResist < 0 ? 0 : +r.m_nFrontResist;
    UpdateData(false);
    for (const ValueSpec& v : kValues)
        ShowEditValue(GetDlgItem(v.id), Field(r, v.id), v.min, v.max, v.fmt);
    // The labels name the units the values are held in.
    const bool si = r.m_nUnitSI == 1;
    SetDlgItemText(1159, si ? "前面地盤の変形係数 αE0 (kN/m2)" : "前面地盤の変形係数 αE0 (tf/m2)");
    const std::string weight = PageUnitLabel(UnitKind::UnitWeight, si);
    SetDlgItemText(1161, "前面地盤の単位体積重量 (浮力考慮時) (" + weight + ")");
    SetDlgItemText(1162, "前面地盤の単位体積重量 (浮力無視時) (" + weight + ")");
    // Runs on every activation, so the edits stay disabled whatever the radio shows.
    DisableInputs();
    return CIACom::OnSetActive();
}

void CIAFrontH::DisableInputs() {
    // Only the first radio stays enabled, so 考慮しない can be chosen but 考慮する cannot; the values are
    // shown and never typed here.
    EnableItems(this, {1153, 1154, 1044, 1045, 1046, 1047, 1048, 1050, 1052}, false);
    EnableItems(this, {1155, 1156, 1157, 1158, 1159, 1160, 1161, 1162, 1163, 1164}, false);
}

void CIAFrontH::OnFrontRadio() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    // The record changes, and the page is marked modified, only when the chosen radio differs from
    // the stored one.
    if (m_nFrontRadio != m_pRec->m_nFrontResist) {
        m_pRec->m_nFrontResist = static_cast<int16_t>(m_nFrontRadio);
        SetModified();
        DisableInputs();
    }
}

void CIAFrontH::OnSetFocusEdit(UINT id) {
    // An edit is left-aligned while it has the focus and right-aligned again when it loses it.
    SetEditLeftAligned(GetDlgItem(static_cast<int>(id)));
}

void CIAFrontH::OnKillFocusEdit(UINT id) {
    CWnd* edit = GetDlgItem(static_cast<int>(id));
    if (m_pRec == nullptr || edit == nullptr)
        return;
    // A value is not read while focus leaves because the page is closing; the edit is still
    // right-aligned.
    if (!IsClosingFocus()) {
        for (const ValueSpec& v : kValues) {
            if (v.id != static_cast<int>(id))
                continue;
            if (ReadEditValue(edit, Field(*m_pRec, v.id), v.max, v.min, v.fmt, ""))
                SetModified();
        }
    }
    SetEditRightAligned(edit);
}

bool CIAFrontH::OnKillActive() {
    if (m_pRec != nullptr) {
        CDesignRecord& r = *m_pRec;
        UpdateData(true);
        r.m_nFrontResist = static_cast<int16_t>(m_nFrontRadio);
        // The page is complete when the resistance is not considered. Otherwise every one of the
        // eight values must exceed -1e200.
        bool complete = r.m_nFrontResist != 1;
        if (!complete) {
            complete = true;
            for (const ValueSpec& v : kValues)
                complete = complete && Field(r, v.id).Get() > -1e200;
        }
        // The bit is set or cleared on each deactivation, so it always reflects the last state of
        // the page.
        SetAnteiStatusBits(m_pRec, kFrontBit, complete);
    }
    return CIACom::OnKillActive();
}

} // namespace zeko
