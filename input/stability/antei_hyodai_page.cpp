// The title page: its template, the enabling by structure and automation, the link codes of a
// parent program, and the data exchange of its four radio groups.
#include "input/stability/antei_hyodai_page.hpp"

#include "input/framework/edit_helpers.hpp"
#include "input/framework/ia_com.hpp"
#include "input/stability/page_util.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"

namespace zeko {

namespace {

constexpr int kTitleEdit = 1026;
constexpr int kPierBox = 1318;
constexpr int kNote = 1319;

const DialogTemplate& HyodaiTemplate() {
    using namespace dlg;
    static const DialogTemplate t{
        2009,
        "標題",
        {0, 0, 379, 217},
        "ＭＳ Ｐゴシック",
        9,
        {
            Static(-1, "標題　　　：", {10, 11, 50, 10}),
            Edit(kTitleEdit, {62, 9, 306, 13}),
            GroupBox(
                -1, "準拠指針", {10, 30, 358, 62},
                {Static(-1, "道路橋示方書・同解説　Ⅳ 下部構造編（平成２４年３月　社団法人日本道路協会）",
                        {18, 43, 340, 10}),
                 Static(-1, "道路橋示方書・同解説　Ⅴ 耐震設計編（平成２４年３月　社団法人日本道路協会）",
                        {18, 55, 340, 10}),
                 Static(-1, "杭基礎設計便覧（平成２７年３月　社団法人日本道路協会）", {18, 67, 340, 10}),
                 Static(-1, "杭基礎施工便覧（平成２７年３月　社団法人日本道路協会）", {18, 79, 340, 10})}),
            GroupBox(-1, "杭基礎が支持する構造", {10, 98, 112, 46},
                     {Radio(1018, "下部構造", {20, 112, 90, 10}).Group().TabStop(),
                      Radio(1019, "擁壁構造", {20, 127, 90, 10})}),
            GroupBox(kPierBox, "", {130, 98, 112, 46},
                     {Radio(1022, "橋　台", {140, 112, 90, 10}).Group().TabStop(),
                      Radio(1023, "橋　脚", {140, 127, 90, 10})}),
            GroupBox(-1, "杭の設計方法", {250, 98, 118, 46},
                     {Radio(1020, "単一長杭の計算", {260, 112, 100, 10}).Group().TabStop(),
                      Radio(1021, "異長杭の計算", {260, 127, 100, 10})}),
            Static(kNote, "※連動でご使用の場合は「橋台」のみ「異長杭」の計算が出来ます。",
                   {10, 152, 358, 10}),
            GroupBox(-1, "入出力の単位", {10, 168, 358, 40},
                     {Radio(1187, "SI単位", {20, 181, 60, 10}).Group().TabStop().Hidden().Disabled(),
                      Radio(1186, "重力単位", {90, 181, 60, 10}).Hidden().Disabled(),
                      Static(-1, "重力単位からSI単位への換算率:", {160, 181, 120, 10}).Hidden().Disabled(),
                      Edit(1188, {285, 179, 60, 12}).Hidden().Disabled()})
                .Hidden()
                .Disabled(),
        },
    };
    return t;
}

} // namespace

CAnteiHyodaiPage::CAnteiHyodaiPage() : CPropertyPage(HyodaiTemplate()) {}

const MessageMap* CAnteiHyodaiPage::GetMessageMap() const {
    static const MessageMap map = MessageMapBuilder<CAnteiHyodaiPage>(CPropertyPage::ClassMessageMap())
                                      .Control(EN_KILLFOCUS, kTitleEdit, &CAnteiHyodaiPage::OnKillFocusTitle)
                                      .CommandRange(1018, 1019, &CAnteiHyodaiPage::OnStructure)
                                      .CommandRange(1022, 1023, &CAnteiHyodaiPage::OnPier)
                                      .CommandRange(1020, 1021, &CAnteiHyodaiPage::OnLengthMode)
                                      .Build();
    return &map;
}

void CAnteiHyodaiPage::EnablePierRadios(bool enable) {
    EnableItems(this, {kPierBox, 1022, 1023}, enable);
}

bool CAnteiHyodaiPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    if (m_pRec == nullptr)
        return true;
    CDesignRecord& r = *m_pRec;
    m_strTitle = ToUtf8(FieldText(r.m_szTitle));
    // The switch shows the system the values are stored in; converting them is no business of a
    // title page, so neither the switch nor the factor is touched.
    m_nUnits = r.m_nUnitSI == 1 ? 0 : 1;

    // A parent program that names the structure has the last word.
    if (r.m_nLinkCode == 2) {
        r.m_nStructure = 0;
        r.m_nPier = 0;
    } else if (r.m_nLinkCode == 10) {
        r.m_nStructure = 0;
        r.m_nPier = 1;
    }
    m_nStructure = r.m_nStructure;

    if (r.m_bLinked == 1) {
        EnablePierRadios(false);
        for (int id : {1018, 1019})
            GetDlgItem(id)->EnableWindow(false);
    } else {
        EnablePierRadios(r.m_nStructure == 0);
    }
    // A design's method is fixed once it exists.
    for (int id : {1020, 1021})
        GetDlgItem(id)->EnableWindow(false);

    m_nPier = r.m_nPier;
    m_nLengthMode = r.m_nLengthMode;
    if (r.m_nLengthMode == 0)
        r.m_nSlopeDir = 0;

    GetDlgItem(kNote)->SetTextColor(RGB(0, 0, 255));
    UpdateData(false);
    return true;
}

void CAnteiHyodaiPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, kTitleEdit, m_strTitle);
    DDV_MaxChars(pDX, m_strTitle, 60);
    DDX_Radio(pDX, 1018, m_nStructure);
    DDX_Radio(pDX, 1187, m_nUnits);
    DDX_Radio(pDX, 1020, m_nLengthMode);
    DDX_Radio(pDX, 1022, m_nPier);
}

bool CAnteiHyodaiPage::OnSetActive() {
    return CPropertyPage::OnSetActive();
}

bool CAnteiHyodaiPage::OnKillActive() {
    return CPropertyPage::OnKillActive();
}

void CAnteiHyodaiPage::OnKillFocusTitle() {
    if (ReadTitleEdit(GetDlgItem(kTitleEdit), m_pRec))
        SetModified();
}

void CAnteiHyodaiPage::OnStructure() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    CDesignRecord& r = *m_pRec;
    if (m_nStructure != r.m_nStructure) {
        r.m_nStructure = m_nStructure;
        SetModified();
    }
    if (m_nStructure == 1) {
        // A retaining wall has no abutment or pier, and no footing-design options.
        EnablePierRadios(false);
        r.m_nHeadForceFooting = 0;
        r.m_nHeadMomentFooting = 0;
    } else if (m_nStructure == 0) {
        EnablePierRadios(true);
    }
}

void CAnteiHyodaiPage::OnPier() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nPier != m_pRec->m_nPier) {
        m_pRec->m_nPier = static_cast<int16_t>(m_nPier);
        SetModified();
    }
}

void CAnteiHyodaiPage::OnLengthMode() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nLengthMode == 1) {
        if (AfxMessageBox("異長杭から単一長杭への変更は行えません。\r\n杭の計算方法を変更しますか？",
                          MB_YESNO, "確認") == IDNO) {
            m_nLengthMode = 0;
            UpdateData(false);
        } else {
            for (int id : {1020, 1021})
                GetDlgItem(id)->EnableWindow(false);
        }
    }
    if (m_nLengthMode != m_pRec->m_nLengthMode) {
        m_pRec->m_nLengthMode = static_cast<int16_t>(m_nLengthMode);
        SetModified();
        if (CWnd* sheet = GetSheet())
            SendNotify(sheet, 2009, kNotifyRebuildPages);
    }
}

bool CAnteiHyodaiPage::OnApply() {
    if (CWnd* focus = GetFocus()) {
        const int id = focus->GetDlgCtrlID();
        if (id != IDOK && id != ID_APPLY_NOW) {
            SendMessage(WM_NEXTDLGCTL, 0, 0);
            return false;
        }
        if (id == ID_APPLY_NOW) {
            if (CWnd* sheet = GetSheet())
                focus->SendNotify(sheet, ID_APPLY_NOW, kNotifyApply);
        }
    }
    return CPropertyPage::OnApply();
}

} // namespace zeko
