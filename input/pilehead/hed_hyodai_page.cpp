// The pile-head sheet's title page: the narrow layout, with the design method open to change
// as far as the stability results allow.
#include "input/pilehead/hed_hyodai_page.hpp"

#include "record/design_record.hpp"

namespace zeko {

using namespace hyodai_ids;

namespace {

constexpr int kTitleEdit = 4605;

} // namespace

const DialogTemplate& CHedHyodaiPage::Template() {
    static const DialogTemplate t =
        BuildHyodaiTemplate({kTemplateId, kTitleEdit, false, "杭の設計方法", kNote});
    return t;
}

CHedHyodaiPage::CHedHyodaiPage() : CHyodaiPage(Template(), kTitleEdit) {}

const MessageMap* CHedHyodaiPage::GetMessageMap() const {
    static const MessageMap map = MessageMapBuilder<CHedHyodaiPage>(CHyodaiPage::ClassMessageMap())
                                      .Control(EN_KILLFOCUS, kTitleEdit, &CHedHyodaiPage::OnKillFocusTitle)
                                      .Build();
    return &map;
}

void CHedHyodaiPage::InitFromRecord(CDesignRecord& r) {
    // A different-length design needs the stability results of its pile groups; with them, a
    // different-length design cannot go back to single length here.
    GetDlgItem(kLengthLast)->EnableWindow(r.m_nAnteiDone != 0);
    GetDlgItem(kLengthFirst)->EnableWindow(!(r.m_nLengthMode == 1 && r.m_nAnteiDone != 0));
}

void CHedHyodaiPage::OnLengthMode() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    TakeLengthMode();
}

} // namespace zeko
