// The section sheet's title page: the narrow layout, whose method is shown and fixed, and a
// change of the length mode that rebuilds the sheet.
#include "input/section/danmen_hyodai_page.hpp"

#include "record/design_record.hpp"

namespace zeko {

namespace {

constexpr int kTitleEdit = 1203;

} // namespace

const DialogTemplate& CDanmenHyodaiPage::Template() {
    static const DialogTemplate t =
        BuildHyodaiTemplate({kTemplateId, kTitleEdit, false, "杭の設計方法", hyodai_ids::kNote});
    return t;
}

CDanmenHyodaiPage::CDanmenHyodaiPage() : CHyodaiPage(Template(), kTitleEdit) {}

const MessageMap* CDanmenHyodaiPage::GetMessageMap() const {
    static const MessageMap map = MessageMapBuilder<CDanmenHyodaiPage>(CHyodaiPage::ClassMessageMap())
                                      .Control(EN_KILLFOCUS, kTitleEdit, &CDanmenHyodaiPage::OnKillFocusTitle)
                                      .Build();
    return &map;
}

void CDanmenHyodaiPage::InitFromRecord(CDesignRecord& r) {
    (void)r;
    for (int id : {hyodai_ids::kLengthFirst, hyodai_ids::kLengthLast})
        GetDlgItem(id)->EnableWindow(false);
}

void CDanmenHyodaiPage::OnLengthMode() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (TakeLengthMode())
        RebuildSheet();
}

} // namespace zeko
