// The shared title page: its two layouts, the title, unit and radio exchange, and Enter and
// Apply as the sheets' title pages answer them.
#include "input/framework/hyodai_page.hpp"

#include "input/framework/edit_helpers.hpp"
#include "input/framework/ia_com.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"

namespace zeko {

using namespace hyodai_ids;

// One template serves both layouts. With the pier box, the structure box narrows from 170 to 112,
// the abutment/pier box sits at x 130, and the method box moves from x 188 to 250 and narrows from
// 180 to 118. In both layouts the method box ends at 368, the right edge of the guideline box (10
// + 358): 250 + 118 = 188 + 180 = 368.
DialogTemplate BuildHyodaiTemplate(const HyodaiLayout& layout) {
    using namespace dlg;
    const bool pier = layout.withPierBox;
    // The pier layout is 217 units high and the narrow one 236.
    DialogTemplate t{layout.templateId, "標題", {0, 0, 379, pier ? 217 : 236}, "ＭＳ Ｐゴシック", 9, {}};
    auto& c = t.controls;
    c.push_back(Static(-1, "標題　　　：", {10, 11, 50, 10}));
    ControlTemplate title = Edit(layout.titleEditId, {62, 9, 306, 13});
    // Only the narrow layout's title edit gets the extra Border; the pier layout takes the edit as
    // Edit builds it.
    c.push_back(pier ? title : title.Border());
    c.push_back(
        GroupBox(-1, "準拠指針", {10, 30, 358, 62},
                 {Static(-1, "道路橋示方書・同解説　Ⅳ 下部構造編（平成２４年３月　社団法人日本道路協会）",
                         {18, 43, 340, 10}),
                  Static(-1, "道路橋示方書・同解説　Ⅴ 耐震設計編（平成２４年３月　社団法人日本道路協会）",
                         {18, 55, 340, 10}),
                  Static(-1, "杭基礎設計便覧（平成２７年３月　社団法人日本道路協会）", {18, 67, 340, 10}),
                  Static(-1, "杭基礎施工便覧（平成２７年３月　社団法人日本道路協会）", {18, 79, 340, 10})}));
    c.push_back(GroupBox(-1, "杭基礎が支持する構造", {10, 98, pier ? 112 : 170, 46},
                         {Radio(kStructureFirst, "下部構造", {20, 112, 90, 10}).Group().TabStop(),
                          Radio(kStructureLast, "擁壁構造", {20, 127, 90, 10})}));
    if (pier)
        c.push_back(GroupBox(kPierBox, "", {130, 98, 112, 46},
                             {Radio(kPierFirst, "橋　台", {140, 112, 90, 10}).Group().TabStop(),
                              Radio(kPierLast, "橋　脚", {140, 127, 90, 10})}));
    // The gap to the box on the left is 8 units in both layouts: 130 + 112 + 8 = 250 and 10 + 170
    // + 8 = 188.
    const int methodX = pier ? 250 : 188;
    c.push_back(
        GroupBox(-1, layout.methodCaption, {methodX, 98, pier ? 118 : 180, 46},
                 {Radio(kLengthFirst, "単一長杭の計算", {methodX + 10, 112, 100, 10}).Group().TabStop(),
                  Radio(kLengthLast, "異長杭の計算", {methodX + 10, 127, 100, 10})}));
    c.push_back(Static(layout.noteId,
                       pier ? "※連動でご使用の場合は「橋台」のみ「異長杭」の計算が出来ます。"
                            : "※ 安定計算を行っていない場合は「異長杭の設計」は選択できません。",
                       {10, 152, 358, 10}));
    // The switch only shows the stored system; it is never shown on the page.
    std::vector<ControlTemplate> units = {
        Radio(kUnitsFirst, "SI単位", {20, 181, 60, 10}).Group().TabStop().Hidden().Disabled(),
        Radio(1186, "重力単位", {90, 181, 60, 10}).Hidden().Disabled()};
    // Only the pier layout carries the conversion-factor label; edit 1188 is added in both
    // layouts.
    if (pier)
        units.push_back(Static(-1, "重力単位からSI単位への換算率:", {160, 181, 120, 10}).Hidden().Disabled());
    units.push_back(Edit(1188, {285, 179, 60, 12}).Hidden().Disabled());
    c.push_back(GroupBox(-1, "入出力の単位", {10, 168, 358, 40}, std::move(units)).Hidden().Disabled());
    return t;
}

// WM_NEXTDLGCTL with wParam 0 moves the focus to the next control, so the edit that had it gets
// its kill-focus reading. Without any focused window the page applies at once.
bool ApplyTitlePage(CPropertyPage& page) {
    if (CWnd* focus = page.GetFocus()) {
        const int id = focus->GetDlgCtrlID();
        if (id != IDOK && id != ID_APPLY_NOW) {
            page.SendMessage(WM_NEXTDLGCTL, 0, 0);
            return false;
        }
        // The Apply button itself is the sender of the page's notice.
        if (id == ID_APPLY_NOW) {
            if (CWnd* sheet = page.GetSheet())
                focus->SendNotify(sheet, ID_APPLY_NOW, kNotifyApply);
        }
    }
    // The call is qualified so that it reaches the base directly. A virtual page.OnApply() would
    // land in CHyodaiPage::OnApply, which calls this function again without end.
    return page.CPropertyPage::OnApply();
}

// Any other link code leaves both fields as they are.
void TakeLinkedStructure(CDesignRecord& r) {
    if (r.m_nLinkCode == 2) {
        r.m_nStructure = 0;
        r.m_nPier = 0;
    } else if (r.m_nLinkCode == 10) {
        r.m_nStructure = 0;
        r.m_nPier = 1;
    }
}

CHyodaiPage::CHyodaiPage(const DialogTemplate& t, int titleEditId)
    : CPropertyPage(t), m_nTitleEdit(titleEditId) {}

// Both structure buttons go to OnStructure and both length buttons to OnLengthMode; the other
// messages come from the base map. The map is built once, on the first call.
const MessageMap* CHyodaiPage::ClassMessageMap() {
    static const MessageMap map =
        MessageMapBuilder<CHyodaiPage>(CPropertyPage::ClassMessageMap())
            .CommandRange(kStructureFirst, kStructureLast, &CHyodaiPage::OnStructure)
            .CommandRange(kLengthFirst, kLengthLast, &CHyodaiPage::OnLengthMode)
            .Build();
    return &map;
}

bool CHyodaiPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // Without a record, the radios and the title keep their defaults and UpdateData is not called.
    if (m_pRec == nullptr)
        return true;
    CDesignRecord& r = *m_pRec;
    m_strTitle = ToUtf8(FieldText(r.m_szTitle));
    // The switch shows the system the values are stored in; converting them is no business of a
    // title page, so neither the switch nor the factor is touched.
    m_nUnits = r.m_nUnitSI == 1 ? 0 : 1;
    // InitFromRecord runs before the structure and length members are copied, so whatever it
    // corrects in the record (for example, TakeLinkedStructure) is what the radios then show.
    InitFromRecord(r);
    m_nStructure = r.m_nStructure;
    m_nLengthMode = r.m_nLengthMode;
    if (CWnd* note = GetDlgItem(kNote))
        note->SetTextColor(RGB(0, 0, 255));
    UpdateData(false);
    return true;
}

void CHyodaiPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, m_nTitleEdit, m_strTitle);
    DDV_MaxChars(pDX, m_strTitle, 60);
    // DDX_Radio names the first button of each group; reading yields -1 when none of its buttons
    // is checked.
    DDX_Radio(pDX, kUnitsFirst, m_nUnits);
    DDX_Radio(pDX, kStructureFirst, m_nStructure);
    DDX_Radio(pDX, kLengthFirst, m_nLengthMode);
}

bool CHyodaiPage::OnApply() {
    return ApplyTitlePage(*this);
}

void CHyodaiPage::OnKillFocusTitle() {
    // The page is marked modified only when a different title was taken.
    if (ReadTitleEdit(GetDlgItem(m_nTitleEdit), m_pRec))
        SetModified();
}

void CHyodaiPage::OnStructure() {
    if (m_pRec == nullptr)
        return;
    // UpdateData(true) refreshes every exchanged member, but only the structure is written back
    // here.
    UpdateData(true);
    // -1 (no button checked) and an unchanged index write nothing and leave the modified flag
    // alone.
    if (m_nStructure >= 0 && m_nStructure != m_pRec->m_nStructure) {
        m_pRec->m_nStructure = static_cast<int16_t>(m_nStructure);
        SetModified();
    }
}

bool CHyodaiPage::TakeLengthMode() {
    // m_pRec is used without a null test, so callers must already hold a record.
    if (m_nLengthMode < 0 || m_nLengthMode == m_pRec->m_nLengthMode)
        return false;
    m_pRec->m_nLengthMode = static_cast<int16_t>(m_nLengthMode);
    SetModified();
    return true;
}

void CHyodaiPage::RebuildSheet() {
    // The notice carries this page's template id as idFrom; without a sheet nothing is sent.
    if (CWnd* sheet = GetSheet())
        SendNotify(sheet, GetTemplate()->id, kNotifyRebuildPages);
}

} // namespace zeko
