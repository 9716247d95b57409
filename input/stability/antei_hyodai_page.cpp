// The stability sheet's title page: the layout with the abutment/pier box, the enabling by
// structure and automation, the link codes of a parent program, and the one-way change to
// different pile lengths.
#include "input/stability/antei_hyodai_page.hpp"

#include "input/stability/page_util.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"

namespace zeko {

using namespace hyodai_ids;

namespace {

constexpr int kTemplateId = 2009;
constexpr int kTitleEdit = 1026;

// The template is built on the first call and kept in a function-local static, so every
// CAnteiHyodaiPage hands the same DialogTemplate object to CHyodaiPage together with the title
// edit id.
const DialogTemplate& HyodaiTemplate() {
    static const DialogTemplate t =
        BuildHyodaiTemplate({kTemplateId, kTitleEdit, true, "杭の設計方法", kNote});
    return t;
}

} // namespace

CAnteiHyodaiPage::CAnteiHyodaiPage() : CHyodaiPage(HyodaiTemplate(), kTitleEdit) {}

const MessageMap* CAnteiHyodaiPage::GetMessageMap() const {
    static const MessageMap map = MessageMapBuilder<CAnteiHyodaiPage>(CHyodaiPage::ClassMessageMap())
                                      .Control(EN_KILLFOCUS, kTitleEdit, &CAnteiHyodaiPage::OnKillFocusTitle)
                                      .CommandRange(kPierFirst, kPierLast, &CAnteiHyodaiPage::OnPier)
                                      .Build();
    return &map;
}

void CAnteiHyodaiPage::EnablePierRadios(bool enable) {
    EnableItems(this, {kPierBox, kPierFirst, kPierLast}, enable);
}

// A linked design (m_bLinked == 1) locks the pier radios and both structure radios. Otherwise the
// pier radios are enabled only for structure 0, and any other structure value disables them.
void CAnteiHyodaiPage::InitFromRecord(CDesignRecord& r) {
    TakeLinkedStructure(r);
    if (r.m_bLinked == 1) {
        EnablePierRadios(false);
        for (int id : {kStructureFirst, kStructureLast})
            GetDlgItem(id)->EnableWindow(false);
    } else {
        EnablePierRadios(r.m_nStructure == 0);
    }
    // A design's method is fixed once it exists.
    for (int id : {kLengthFirst, kLengthLast})
        GetDlgItem(id)->EnableWindow(false);

    // The pier choice comes from the record here and reaches the radios through DoDataExchange. A
    // length mode of 0 also clears m_nSlopeDir in the record itself, not just on the page.
    m_nPier = r.m_nPier;
    if (r.m_nLengthMode == 0)
        r.m_nSlopeDir = 0;
}

void CAnteiHyodaiPage::DoDataExchange(CDataExchange* pDX) {
    CHyodaiPage::DoDataExchange(pDX);
    DDX_Radio(pDX, kPierFirst, m_nPier);
}

void CAnteiHyodaiPage::OnStructure() {
    CHyodaiPage::OnStructure();
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    // Structure 1 clears the two footing fields in the record directly, without SetModified.
    // Structure 0 enables the pier radios again. Any other value leaves them as they are.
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
    // UpdateData(true) has just read the radio index into m_nPier. The record is written and the
    // page marked modified only when the index changed, so clicking the selected radio again
    // changes nothing.
    if (m_nPier != m_pRec->m_nPier) {
        m_pRec->m_nPier = static_cast<int16_t>(m_nPier);
        SetModified();
    }
}

void CAnteiHyodaiPage::OnLengthMode() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    // Choosing mode 1 asks first. No puts 0 back and pushes it to the radios with
    // UpdateData(false). Yes disables both length radios, so the page gives no way back.
    // TakeLengthMode runs in either case, and its result decides whether the sheet's pages are
    // rebuilt.
    if (m_nLengthMode == 1) {
        if (AfxMessageBox("異長杭から単一長杭への変更は行えません。\r\n杭の計算方法を変更しますか？",
                          MB_YESNO, "確認") == IDNO) {
            m_nLengthMode = 0;
            UpdateData(false);
        } else {
            for (int id : {kLengthFirst, kLengthLast})
                GetDlgItem(id)->EnableWindow(false);
        }
    }
    if (TakeLengthMode())
        RebuildSheet();
}

} // namespace zeko
