// The pile-head sheet's title page: template and handlers.
#include "input/pilehead/hed_hyodai_page.hpp"

#include "input/framework/edit_helpers.hpp"
#include "input/framework/ia_com.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"

namespace zeko {

namespace {

constexpr int kTitleEdit = 4605;
constexpr int kSingle = 1020, kDifferent = 1021;
constexpr int kNote = 1319;

DialogTemplate BuildTemplate() {
    using namespace dlg;
    return DialogTemplate{
        CHedHyodaiPage::kTemplateId,
        "標題",
        {0, 0, 379, 236},
        "ＭＳ Ｐゴシック",
        9,
        {
            Static(-1, "標題　　　：", {10, 11, 50, 10}),
            Edit(kTitleEdit, {62, 9, 306, 13}).Border(),
            GroupBox(
                -1, "準拠指針", {10, 30, 358, 62},
                {Static(-1, "道路橋示方書・同解説　Ⅳ 下部構造編（平成２４年３月　社団法人日本道路協会）",
                        {18, 43, 340, 10}),
                 Static(-1, "道路橋示方書・同解説　Ⅴ 耐震設計編（平成２４年３月　社団法人日本道路協会）",
                        {18, 55, 340, 10}),
                 Static(-1, "杭基礎設計便覧（平成２７年３月　社団法人日本道路協会）", {18, 67, 340, 10}),
                 Static(-1, "杭基礎施工便覧（平成２７年３月　社団法人日本道路協会）", {18, 79, 340, 10})}),
            GroupBox(-1, "杭基礎が支持する構造", {10, 98, 170, 46},
                     {Radio(1018, "下部構造", {20, 112, 90, 10}).Group().TabStop(),
                      Radio(1019, "擁壁構造", {20, 127, 90, 10})}),
            GroupBox(-1, "杭の設計方法", {188, 98, 180, 46},
                     {Radio(kSingle, "単一長杭の計算", {198, 112, 100, 10}).Group().TabStop(),
                      Radio(kDifferent, "異長杭の計算", {198, 127, 100, 10})}),
            Static(kNote, "※ 安定計算を行っていない場合は「異長杭の設計」は選択できません。",
                   {10, 152, 358, 10}),
            GroupBox(-1, "入出力の単位", {10, 168, 358, 40},
                     {Radio(1187, "SI単位", {20, 181, 60, 10}).Group().TabStop().Hidden().Disabled(),
                      Radio(1186, "重力単位", {90, 181, 60, 10}).Hidden().Disabled(),
                      Edit(1188, {285, 179, 60, 12}).Hidden().Disabled()})
                .Hidden()
                .Disabled(),
        },
    };
}

} // namespace

const DialogTemplate& CHedHyodaiPage::Template() {
    static const DialogTemplate t = BuildTemplate();
    return t;
}

CHedHyodaiPage::CHedHyodaiPage() : CPropertyPage(Template()) {}

const MessageMap* CHedHyodaiPage::GetMessageMap() const {
    static const MessageMap map = MessageMapBuilder<CHedHyodaiPage>(CPropertyPage::ClassMessageMap())
                                      .Control(EN_KILLFOCUS, kTitleEdit, &CHedHyodaiPage::OnKillFocusTitle)
                                      .CommandRange(1018, 1019, &CHedHyodaiPage::OnStructure)
                                      .CommandRange(kSingle, kDifferent, &CHedHyodaiPage::OnLengthMode)
                                      .Build();
    return &map;
}

bool CHedHyodaiPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    if (m_pRec == nullptr)
        return true;
    const CDesignRecord& r = *m_pRec;
    m_strTitle = ToUtf8(FieldText(r.m_szTitle));
    // A different-length design needs the stability results of its pile groups; with them, a
    // different-length design cannot go back to single length here.
    GetDlgItem(kDifferent)->EnableWindow(r.m_nAnteiDone != 0);
    GetDlgItem(kSingle)->EnableWindow(!(r.m_nLengthMode == 1 && r.m_nAnteiDone != 0));
    // The design stays in the unit system it is stored in: converting its values is no business
    // of a title page, so neither the switch nor the factor is touched.
    m_nUnits = r.m_nUnitSI == 1 ? 0 : 1;
    m_nStructure = r.m_nStructure;
    m_nLengthMode = r.m_nLengthMode;
    GetDlgItem(kNote)->SetTextColor(RGB(0, 0, 255));
    UpdateData(false);
    return true;
}

void CHedHyodaiPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, kTitleEdit, m_strTitle);
    DDV_MaxChars(pDX, m_strTitle, 60);
    DDX_Radio(pDX, 1187, m_nUnits);
    DDX_Radio(pDX, 1018, m_nStructure);
    DDX_Radio(pDX, kSingle, m_nLengthMode);
}

void CHedHyodaiPage::OnKillFocusTitle() {
    if (m_pRec != nullptr && ReadTitleEdit(GetDlgItem(kTitleEdit), m_pRec))
        SetModified();
}

void CHedHyodaiPage::OnStructure() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nStructure >= 0 && m_nStructure != m_pRec->m_nStructure) {
        m_pRec->m_nStructure = static_cast<int16_t>(m_nStructure);
        SetModified();
    }
}

void CHedHyodaiPage::OnLengthMode() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nLengthMode >= 0 && m_nLengthMode != m_pRec->m_nLengthMode) {
        m_pRec->m_nLengthMode = static_cast<int16_t>(m_nLengthMode);
        SetModified();
    }
}

bool CHedHyodaiPage::OnApply() {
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
