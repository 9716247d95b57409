// The page 杭条件: template, data exchange and handlers. The rows typed here are the pile rows
// of the slope direction; a new row count or spacing lays their heads out at once.
#include "input/bearing/siji_joken.hpp"

#include "input/framework/edit_helpers.hpp"
#include "input/framework/pile_rows_page.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"

#include <algorithm>

namespace zeko {

namespace {

constexpr int kTemplate = 1020;
// kRowsAxis lies outside the block kRowsPerp..kBp (1130..1138), so the message map routes it with
// entries of its own.
constexpr int kRowsAxis = 1301, kRowsPerp = 1130, kSpacingAxis = 1131, kSpacingPerp = 1132;
// These five figure-dimension edits all lie inside 1133..1138, which the kill-focus range of the
// message map covers.
constexpr int kHf = 1133, kB = 1135, kE = 1136, kHp = 1137, kBp = 1138;
constexpr int kSlopeBox = 1305, kRowsBox = 1306, kSpacingBox = 1307;
// Both figures share one rectangle; OnSetActive shows the different-length figure or the
// single-length one.
constexpr int kFigDifferent = 1117, kFigSingle = 1118;
constexpr int kTableRows = 30;

const DialogTemplate& JokenTemplate() {
    using namespace dlg;
    // Built once on first use. Each Group() radio starts a pair whose DDX_Radio index is 0 for the
    // first button and 1 for the second. The column-height field is hidden and disabled, yet
    // OnSetActive still fills it.
    static const DialogTemplate t{
        kTemplate,
        "杭条件",
        {0, 0, 379, 236},
        "ＭＳ Ｐゴシック",
        9,
        {
            GroupBox(kSlopeBox, "地盤傾斜方向", {7, 4, 176, 27},
                     {Radio(1297, "橋軸方向", {17, 16, 70, 10}).Group().TabStop(),
                      Radio(1298, "直角方向", {97, 16, 70, 10})}),
            GroupBox(
                kRowsBox, "橋軸方向の杭列数 (1～30)", {7, 34, 176, 42},
                {Static(1299, "橋軸方向 ：", {17, 47, 52, 10}), Edit(kRowsAxis, {72, 45, 40, 12}).Right(),
                 Static(1300, "直角方向 ：", {17, 61, 52, 10}), Edit(kRowsPerp, {72, 59, 40, 12}).Right()}),
            GroupBox(kSpacingBox, "杭 間 隔 (m)", {7, 79, 176, 42},
                     {Static(1302, "橋軸方向 ：", {17, 92, 52, 10}),
                      Edit(kSpacingAxis, {72, 90, 50, 12}).Right(),
                      Static(1303, "直角方向 ：", {17, 106, 52, 10}),
                      Edit(kSpacingPerp, {72, 104, 50, 12}).Right()}),
            GroupBox(-1, "杭形式", {7, 124, 176, 26},
                     {Radio(1123, "鉛直杭", {17, 136, 70, 10}).Group().TabStop(),
                      Radio(1308, "斜杭", {97, 136, 70, 10})}),
            GroupBox(-1, "杭根入れ地盤の液状化の有無", {7, 153, 176, 26},
                     {Radio(1124, "する", {17, 165, 70, 10}).Group().TabStop(),
                      Radio(1309, "しない", {97, 165, 70, 10})}),
            GroupBox(-1, "液状化する場合、しないとした場合の計算", {7, 182, 176, 26},
                     {Radio(1125, "両方実行", {17, 194, 70, 10}).Group().TabStop(),
                      Radio(1310, "液状化時のみ実行", {97, 194, 80, 10})}),
            Picture(kFigDifferent, 2029, {190, 6, 182, 124}),
            Picture(kFigSingle, 2030, {190, 6, 182, 124}),
            GroupBox(-1, "図作成用寸法 (m)", {190, 134, 182, 74},
                     {Static(-1, "底 版 厚 hf ：", {198, 148, 48, 10}), Edit(kHf, {246, 146, 36, 12}).Right(),
                      Static(-1, "偏 心 量 e  ：", {287, 148, 44, 10}), Edit(kE, {331, 146, 36, 12}).Right(),
                      Static(-1, "底 版 幅 b  ：", {198, 166, 48, 10}), Edit(kB, {246, 164, 36, 12}).Right(),
                      Static(-1, "柱(壁)幅 bp ：", {287, 166, 44, 10}), Edit(kBp, {331, 164, 36, 12}).Right(),
                      Static(-1, "柱(壁)高", {198, 184, 30, 10}).Hidden().Disabled(),
                      Static(-1, "hp ：", {228, 184, 18, 10}).Hidden().Disabled(),
                      Edit(kHp, {246, 182, 36, 12}).Right().Hidden().Disabled()}),
            Static(1319, "※単一長杭の場合は、軸方向で図を作成してください。", {7, 212, 365, 10}),
            Static(2825,
                   "※単一長杭の場合は、斜杭を選択するとバネ定数、\n許容支持力等は全て斜杭扱いとなります。",
                   {190, 212, 182, 20}),
        },
    };
    return t;
}

} // namespace

CSijiJoken::CSijiJoken() : CISCom(kTemplate) {
    SetTemplate(&JokenTemplate());
}

const MessageMap* CSijiJoken::GetMessageMap() const {
    // Both radios of each pair go to one handler, which reads the index through UpdateData. Focus
    // and update events share one handler for all edits, while kill focus is split into row
    // counts, spacings and figure dimensions.
    static const MessageMap map =
        MessageMapBuilder<CSijiJoken>(CISCom::ClassMessageMap())
            .CommandRange(1297, 1298, &CSijiJoken::OnSlopeDirClicked)
            .Command(1123, &CSijiJoken::OnRakedClicked)
            .Command(1308, &CSijiJoken::OnRakedClicked)
            .Command(1124, &CSijiJoken::OnLiquefactionClicked)
            .Command(1309, &CSijiJoken::OnLiquefactionClicked)
            .Command(1125, &CSijiJoken::OnLiqCalcClicked)
            .Command(1310, &CSijiJoken::OnLiqCalcClicked)
            .ControlRange(EN_SETFOCUS, kRowsPerp, kBp, &CSijiJoken::OnSetFocusEdit)
            .ControlRange(EN_SETFOCUS, kRowsAxis, kRowsAxis, &CSijiJoken::OnSetFocusEdit)
            .ControlRange(EN_UPDATE, kRowsPerp, kBp, &CSijiJoken::OnUpdateEdit)
            .ControlRange(EN_UPDATE, kRowsAxis, kRowsAxis, &CSijiJoken::OnUpdateEdit)
            .ControlRange(EN_KILLFOCUS, kRowsAxis, kRowsAxis, &CSijiJoken::OnKillFocusRows)
            .ControlRange(EN_KILLFOCUS, kRowsPerp, kRowsPerp, &CSijiJoken::OnKillFocusRows)
            .ControlRange(EN_KILLFOCUS, kSpacingAxis, kSpacingPerp, &CSijiJoken::OnKillFocusSpacing)
            .ControlRange(EN_KILLFOCUS, kHf, kBp, &CSijiJoken::OnKillFocusFigure)
            .Build();
    return &map;
}

void CSijiJoken::DoDataExchange(CDataExchange* pDX) {
    // Only the radios go through DDX; the edits are read and written on the record by the edit
    // helpers.
    DDX_Radio(pDX, 1297, m_nSlopeIdx);
    DDX_Radio(pDX, 1123, m_nRakedIdx);
    DDX_Radio(pDX, 1124, m_nLiqIdx);
    DDX_Radio(pDX, 1125, m_nLiqCalcIdx);
}

void CSijiJoken::LoadIndices() {
    // Requires m_pRec to be non-null; each caller checks this first.
    const CDesignRecord& r = *m_pRec;
    m_nSlopeIdx = r.m_nSlopeDir;
    m_nRakedIdx = r.m_nRakedPile;
    m_nLiqIdx = r.m_nLiqEmbedded;
    m_nLiqCalcIdx = r.m_nLiqCalcBoth;
}

bool CSijiJoken::SlopeIsPerpendicular() const {
    // A single-length design always counts as bridge-axis, whatever m_nSlopeDir holds.
    return m_pRec->m_nLengthMode != 0 && m_pRec->m_nSlopeDir == 1;
}

bool CSijiJoken::OnInitDialog() {
    CISCom::OnInitDialog();
    if (m_pRec == nullptr)
        return true;
    LoadIndices();
    for (int id : {1319, 2825})
        GetDlgItem(id)->SetTextColor(RGB(0, 0, 255));
    return true;
}

void CSijiJoken::ShowDirectionFields() {
    CDesignRecord& r = *m_pRec;
    // Only the slope direction's row count and spacing are shown; the other direction's edits are
    // blanked. Counts are shown in 0..30 and spacings in 0..99.999.
    if (SlopeIsPerpendicular()) {
        GetDlgItem(kRowsAxis)->SetWindowText("");
        GetDlgItem(kSpacingAxis)->SetWindowText("");
        ShowEditShort(GetDlgItem(kRowsPerp), ZEKO_FIELD(r.m_nGroupRowsPerp), 0, 30, "%d");
        // A spacing that is not positive (a NaN included) falls back to a positive friction
        // spacing. For example, a perpendicular spacing of 0 with L1 = 2.5 shows 2.5 and stores
        // it. OnKillFocusSpacing writes L1 and L2 the same way in reverse.
        if (!(r.m_dGroupSpacingPerp > 0.0) && r.m_dNegFrictionL1 > 0.0)
            r.m_dGroupSpacingPerp = r.m_dNegFrictionL1;
        ShowEditValue(GetDlgItem(kSpacingPerp), ZEKO_FIELD(r.m_dGroupSpacingPerp), 0.0, 99.999, "%3.3f");
    } else {
        ShowEditShort(GetDlgItem(kRowsAxis), ZEKO_FIELD(r.m_nGroupRowsAxis), 0, 30, "%d");
        GetDlgItem(kRowsPerp)->SetWindowText("");
        if (!(r.m_dGroupSpacingAxis > 0.0) && r.m_dNegFrictionL2 > 0.0)
            r.m_dGroupSpacingAxis = r.m_dNegFrictionL2;
        ShowEditValue(GetDlgItem(kSpacingAxis), ZEKO_FIELD(r.m_dGroupSpacingAxis), 0.0, 99.999, "%3.3f");
        GetDlgItem(kSpacingPerp)->SetWindowText("");
    }
}

void CSijiJoken::EnableDirectionFields() {
    const bool different = m_pRec->m_nLengthMode != 0;
    const bool perp = SlopeIsPerpendicular();
    // The slope radios are enabled only for different lengths, and only the edits of the slope
    // direction are enabled.
    EnableControls({kSlopeBox, 1297, 1298}, different);
    EnableControls({kRowsBox, kSpacingBox}, true);
    EnableControls({1299, kRowsAxis, 1302, kSpacingAxis}, !perp);
    EnableControls({1300, kRowsPerp, 1303, kSpacingPerp}, perp);
}

bool CSijiJoken::OnSetActive() {
    if (m_pRec == nullptr)
        return CISCom::OnSetActive();
    CDesignRecord& r = *m_pRec;
    // The record may have changed on other pages, for example the length mode on the title page,
    // so the indices and every field are reloaded on each activation.
    LoadIndices();
    UpdateData(false);

    const bool different = r.m_nLengthMode != 0;
    GetDlgItem(kRowsBox)->SetWindowText(different ? "傾斜方向の杭列数 (1～30)" : "橋軸方向の杭列数 (1～30)");
    GetDlgItem(kFigDifferent)->ShowWindow(different);
    GetDlgItem(kFigSingle)->ShowWindow(!different);
    ShowDirectionFields();

    ShowEditValue(GetDlgItem(kHf), ZEKO_FIELD(r.m_dFigFootingThick), 0.0, 99.999, "%3.3f");
    ShowEditValue(GetDlgItem(kB), ZEKO_FIELD(r.m_dFigFootingWidth), 0.0, 99.999, "%3.3f");
    ShowEditValue(GetDlgItem(kE), ZEKO_FIELD(r.m_dFigEccentricity), -99.999, 99.999, "%3.3f");
    ShowEditValue(GetDlgItem(kBp), ZEKO_FIELD(r.m_dFigColumnWidth), 0.0, 99.999, "%3.3f");
    ShowEditValue(GetDlgItem(kHp), ZEKO_FIELD(r.m_dFigColumnHeight), 0.0, 99.999, "%3.3f");

    EnableDirectionFields();

    // For a retaining wall the two directions are named section and extension instead of bridge
    // axis and perpendicular.
    const bool wall = r.m_nStructure == 1;
    SetDlgItemText(1297, wall ? "断面方向" : "橋軸方向");
    SetDlgItemText(1298, wall ? "延長方向" : "直角方向");
    for (int id : {1299, 1302})
        SetDlgItemText(id, wall ? "断面方向 ：" : "橋軸方向 ：");
    for (int id : {1300, 1303})
        SetDlgItemText(id, wall ? "延長方向 ：" : "直角方向 ：");

    // The choice of calculation applies only when the embedded ground liquefies (index 0, する).
    EnableControls({1125, 1310}, r.m_nLiqEmbedded == 0);
    return CISCom::OnSetActive();
}

void CSijiJoken::OnSlopeDirClicked() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    UpdateData(true);
    // A negative index means no radio is checked, and it is not stored.
    if (m_nSlopeIdx >= 0 && m_nSlopeIdx != r.m_nSlopeDir) {
        r.m_nSlopeDir = static_cast<int16_t>(m_nSlopeIdx);
        SetModified();
    }
    ShowDirectionFields();
    EnableDirectionFields();
}

void CSijiJoken::OnRakedClicked() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nRakedIdx != m_pRec->m_nRakedPile) {
        m_pRec->m_nRakedPile = static_cast<int16_t>(m_nRakedIdx);
        SetModified();
    }
}

void CSijiJoken::OnLiquefactionClicked() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    UpdateData(true);
    if (m_nLiqIdx != r.m_nLiqEmbedded) {
        r.m_nLiqEmbedded = static_cast<int16_t>(m_nLiqIdx);
        // Switching back to liquefying ground restores none of the factors reset here; they stay
        // at 1.0.
        if (m_nLiqIdx == 1) {
            // A ground that does not liquefy keeps its soil constants whole. The counts come from
            // files: each loop stays inside its 30-entry table.
            const int strata = std::clamp<int>(r.m_nStrataCount, 0, kTableRows);
            for (int i = 0; i < strata; ++i) {
                r.m_aStrataDE1[i] = 1.0;
                r.m_aStrataDE2a[i] = 1.0;
                r.m_aStrataDE2b[i] = 1.0;
            }
            const int layers = std::clamp<int>(r.m_nKhLayerCount, 0, kTableRows);
            const int groups = std::clamp(r.GetGroupCount(), 0, kTableRows);
            for (int g = 0; g < groups; ++g) {
                for (int j = 0; j < layers; ++j)
                    r.m_aPileLayers[g].dSeismicFactor[j] = 1.0;
            }
            for (int j = 0; j < layers; ++j)
                r.m_aKhLayers[j].dDE = 1.0;
        }
        SetModified();
    }
    EnableControls({1125, 1310}, r.m_nLiqEmbedded == 0);
}

void CSijiJoken::OnLiqCalcClicked() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nLiqCalcIdx != m_pRec->m_nLiqCalcBoth) {
        m_pRec->m_nLiqCalcBoth = static_cast<int16_t>(m_nLiqCalcIdx);
        SetModified();
    }
}

void CSijiJoken::OnSetFocusEdit(UINT id) {
    // While an edit has the focus its text is left-aligned; each kill-focus handler that reads a
    // value aligns its edit right again.
    SetEditLeftAligned(GetDlgItem(static_cast<int>(id)));
}

void CSijiJoken::OnUpdateEdit(UINT id) {
    // The eccentricity may be negative: it is not filtered while typed.
    if (id == kE)
        return;
    CWnd* focus = GetFocus();
    // Only the edit that has the focus on this page is filtered; updates of any other edit pass
    // through unfiltered.
    if (focus != nullptr && focus->GetDlgCtrlID() == static_cast<int>(id) && focus->GetParent() == this)
        FilterNumericEdit(dynamic_cast<CEdit*>(focus));
}

void CSijiJoken::LayoutPileHeadsAxis() {
    CDesignRecord& r = *m_pRec;
    const double s = r.m_dGroupSpacingAxis;
    const int n = std::min<int>(r.m_nGroupRowsAxis, kTableRows);
    // Nothing is laid out without an entered spacing and a positive count; counts above 30 are cut
    // to 30.
    if (!IsEntered(s) || n <= 0)
        return;
    // Each laid-out row's angles ① and ② are reset to 0, so a new layout discards angles entered
    // on the arrangement page.
    LayOutRowsSymmetrically(s, n, [&r](int i, double x) {
        r.m_aPileHeadsAxis[i].dPos = x;
        r.m_aPileHeadsAxis[i].dAngle = 0.0;
        r.m_aRakeAngleAxis[i] = 0.0;
    });
}

void CSijiJoken::LayoutPileHeadsPerp() {
    CDesignRecord& r = *m_pRec;
    const double s = r.m_dGroupSpacingPerp;
    const int n = std::min<int>(r.m_nGroupRowsPerp, kTableRows);
    if (!IsEntered(s) || n <= 0)
        return;
    LayOutRowsSymmetrically(s, n, [&r](int i, double x) {
        r.m_aPileHeadsPerp[i].dPos = x;
        r.m_aPileHeadsPerp[i].dAngle = 0.0;
        r.m_aRakeAngleCross[i] = 0.0;
    });
}

void CSijiJoken::OnKillFocusRows(UINT id) {
    CWnd* edit = GetDlgItem(static_cast<int>(id));
    // Nothing is read while focus leaves because the page is closing, but the edit is still
    // right-aligned.
    if (m_pRec != nullptr && edit != nullptr && !IsClosingFocus()) {
        CDesignRecord& r = *m_pRec;
        const bool axis = id == kRowsAxis;
        const int n = ReadRowCountEdit(edit, axis ? +r.m_nGroupRowsAxis : +r.m_nGroupRowsPerp, kTableRows);
        // A negative result means the text was rejected, and the stored count stays unchanged.
        if (n >= 0) {
            if (axis)
                r.m_nGroupRowsAxis = static_cast<int16_t>(n);
            else
                r.m_nGroupRowsPerp = static_cast<int16_t>(n);
            // The heads are laid out again only when the direction already has a positive spacing.
            if (axis && r.m_dGroupSpacingAxis > 0.0)
                LayoutPileHeadsAxis();
            if (!axis && r.m_dGroupSpacingPerp > 0.0)
                LayoutPileHeadsPerp();
            SetModified();
        }
    }
    SetEditRightAligned(edit);
}

void CSijiJoken::OnKillFocusSpacing(UINT id) {
    CWnd* edit = GetDlgItem(static_cast<int>(id));
    if (m_pRec == nullptr || edit == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    if (id == kSpacingAxis) {
        // An accepted spacing, in 0..99.999, is copied into the μ spacing and the friction spacing
        // L2. The perpendicular branch copies it into L1.
        if (ReadEditValue(edit, ZEKO_FIELD(r.m_dGroupSpacingAxis), 99.999, 0.0, "%3.3f", "")) {
            // The heads are laid out again only for a positive row count.
            if (r.m_nGroupRowsAxis > 0)
                LayoutPileHeadsAxis();
            r.m_dMuSpacingAxis = r.m_dGroupSpacingAxis;
            r.m_dNegFrictionL2 = r.m_dGroupSpacingAxis;
            SetModified();
        }
    } else {
        if (ReadEditValue(edit, ZEKO_FIELD(r.m_dGroupSpacingPerp), 99.999, 0.0, "%3.3f", "")) {
            if (r.m_nGroupRowsPerp > 0)
                LayoutPileHeadsPerp();
            r.m_dMuSpacingPerp = r.m_dGroupSpacingPerp;
            r.m_dNegFrictionL1 = r.m_dGroupSpacingPerp;
            SetModified();
        }
    }
    SetEditRightAligned(edit);
}

void CSijiJoken::OnKillFocusFigure(UINT id) {
    if (m_pRec != nullptr)
        ReadFigureDimensionEdit(*this, *m_pRec, static_cast<int>(id));
}

bool CSijiJoken::OnKillActive() {
    if (m_pRec != nullptr) {
        CDesignRecord& r = *m_pRec;
        UpdateData(true);
        // The slope direction is stored only for different lengths; a single-length design keeps
        // the value already in the record.
        if (r.m_nLengthMode != 0)
            r.m_nSlopeDir = static_cast<int16_t>(m_nSlopeIdx);
        r.m_nRakedPile = static_cast<int16_t>(m_nRakedIdx);
        r.m_nLiqEmbedded = static_cast<int16_t>(m_nLiqIdx);
        r.m_nLiqCalcBoth = static_cast<int16_t>(m_nLiqCalcIdx);
        // The checks run after the radios are written back, so they see this page's last choices.
        CheckInput(m_pRec);
    }
    return CISCom::OnKillActive();
}

} // namespace zeko
