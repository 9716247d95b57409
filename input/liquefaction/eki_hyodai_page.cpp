// The liquefaction title page: its template and the title edit.
#include "input/liquefaction/eki_hyodai_page.hpp"

#include "platform/text.hpp"
#include "record/design_record.hpp"

namespace zeko {

namespace {

// Builds the dialog template once as a function-local static and returns that same object on every
// call, so the pointer the constructor passes to SetTemplate stays valid for the page's lifetime.
const DialogTemplate& HyodaiTemplate() {
    using namespace dlg;
    static const DialogTemplate t{
        CEkiHyodaiPage::kTemplate,
        "標題",
        {0, 0, 379, 217},
        "ＭＳ Ｐゴシック",
        9,
        {
            Static(-1, "標題　　　：", {10, 11, 50, 10}),
            Edit(CEkiHyodaiPage::kTitleEdit, {62, 9, 306, 13}),
            GroupBox(
                -1, "準拠指針", {10, 30, 358, 62},
                {Static(-1, "・道路橋示方書・同解説 Ⅳ 下部構造編 社団法人日本道路協会（平成24年3月）",
                        {18, 43, 340, 10}),
                 Static(-1, "・道路橋示方書・同解説 Ⅴ 耐震設計編 社団法人日本道路協会（平成24年3月）",
                        {18, 55, 340, 10}),
                 Static(-1,
                        "・杭基礎設計便覧                             社団法人日本道路協会（平成27年3月）",
                        {18, 67, 340, 10}),
                 Static(-1,
                        "・杭基礎施工便覧                             社団法人日本道路協会（平成27年3月）",
                        {18, 79, 340, 10})}),
            // Kept from the template for the radio groups' data exchange; never shown.
            GroupBox(-1, "入出力の単位", {10, 100, 358, 40},
                     {Radio(1049, "SI単位", {20, 113, 60, 10}).Group().TabStop().Hidden().Disabled(),
                      Radio(1186, "重力単位", {90, 113, 60, 10}).Hidden().Disabled(),
                      Static(-1, "重力単位からSI単位への換算率:", {160, 113, 120, 10}).Hidden().Disabled(),
                      Edit(1047, {285, 111, 60, 12}).Hidden().Disabled()})
                .Hidden()
                .Disabled(),
            GroupBox(-1, "杭基礎が支持する構造", {10, 146, 112, 46},
                     {Radio(1018, "下部構造", {20, 160, 90, 10}).Group().TabStop().Hidden().Disabled(),
                      Radio(1019, "擁壁構造", {20, 175, 90, 10}).Hidden().Disabled()})
                .Hidden()
                .Disabled(),
        },
    };
    return t;
}

} // namespace

CEkiHyodaiPage::CEkiHyodaiPage() : CIACom(kTemplate) {
    SetTemplate(&HyodaiTemplate());
}

// Only the title edit's kill-focus is routed here; the map is built on first use and the same one
// is returned for every later call.
const MessageMap* CEkiHyodaiPage::GetMessageMap() const {
    static const MessageMap map = MessageMapBuilder<CEkiHyodaiPage>(CIACom::ClassMessageMap())
                                      .Control(EN_KILLFOCUS, kTitleEdit, &CEkiHyodaiPage::OnTitleKillFocus)
                                      .Build();
    return &map;
}

// With no record, the page returns before loading anything, so the edit keeps its empty text.
bool CEkiHyodaiPage::OnInitDialog() {
    CIACom::OnInitDialog();
    if (m_pRec == nullptr)
        return true;
    // The record stores the title in CP932; it is converted to UTF-8 for the edit control.
    m_strTitle = ToUtf8(FieldText(m_pRec->m_szTitle));
    // The liquefaction program is told the unit system in its exchange file: the design keeps
    // the system its values are stored in, and this page converts nothing.
    UpdateData(false);
    return true;
}

void CEkiHyodaiPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, kTitleEdit, m_strTitle);
    // Validation happens only when UpdateData(true) runs; it caps the edit at 60 characters.
    DDV_MaxChars(pDX, m_strTitle, 60);
    DDX_Radio(pDX, 1049, m_nUnits);
    DDX_Radio(pDX, 1018, m_nStructure);
}

// Writes the title to the record when the edit loses focus, which is separate from the data
// exchange.
void CEkiHyodaiPage::OnTitleKillFocus() {
    if (m_pRec == nullptr)
        return;
    const std::string text = GetDlgItemText(kTitleEdit);
    if (text.empty())
        return; // an emptied title keeps the stored one
    const std::string cp932 = ToCp932(text);
    // The comparison is made after conversion to CP932, so text that encodes to the stored bytes
    // leaves the page unmodified.
    if (cp932 == FieldText(m_pRec->m_szTitle))
        return;
    CopyToField(m_pRec->m_szTitle, cp932);
    SetModified();
}

} // namespace zeko
