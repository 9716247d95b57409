// The pile-head input sheet: its pages, the checks on OK and Apply, and help by active page.
#include "input/pilehead/kui_hed_in.hpp"

#include "record/design_record.hpp"

namespace zeko {

CKuiHedIn::CKuiHedIn(const char* caption, CWnd* parentView, UINT startPage, CDesignRecord* working,
                     CDesignRecord* document)
    : CInputSheet(caption, parentView, startPage, working, document) {
    // All three pages get the working record rather than the document, so edits on any page touch
    // only the working copy.
    m_pageHyodai.m_pRec = working;
    m_pageKihon.m_pRec = working;
    m_pageSunpo.m_pRec = working;
    // The order of AddPage fixes the page indices 0, 1 and 2 (標題, 基本データ, 諸寸法) that startPage and
    // SelectPage refer to.
    AddPage(&m_pageHyodai);
    AddPage(&m_pageKihon);
    AddPage(&m_pageSunpo);
}

CKuiHedIn::~CKuiHedIn() {
    // Only a sheet whose window exists is destroyed, so a sheet that was never created can be
    // deleted.
    if (IsCreated())
        DestroyWindow();
}

std::vector<CPropertyPage*> CKuiHedIn::AllPages() const {
    // The const_cast lets this const method hand out mutable page pointers, listed in the same
    // order as AddPage.
    return {const_cast<CHedHyodaiPage*>(&m_pageHyodai), const_cast<CIHKihon*>(&m_pageKihon),
            const_cast<CIHSunpo*>(&m_pageSunpo)};
}

void CKuiHedIn::SetFontOfPages(const std::string& face, int points) {
    SetDialogFont(face, points);
    for (CPropertyPage* page : AllPages())
        page->SetDialogFont(face, points);
}

bool CKuiHedIn::CreateWithFont(const char* face, int points, CWnd* parent) {
    // An empty face or a points value of zero or less, for example ("", 9), falls back to the
    // templates' own font.
    if (face != nullptr && face[0] != '\0' && points > 0)
        SetFontOfPages(face, points);
    else
        SetFontOfPages({}, 0);
    return CPropertySheet::Create(parent);
}

bool CKuiHedIn::Create(CWnd* parent) {
    SetFontOfPages({}, 0);
    return CPropertySheet::Create(parent);
}

std::optional<HelpTopicId> CKuiHedIn::ActivePageHelp() const {
    const CPropertyPage* page = GetActivePage();
    if (page == &m_pageKihon)
        return HelpTopicId::PileHeadBasicData;
    if (page == &m_pageSunpo)
        return HelpTopicId::PileHeadDimensions;
    // Any page other than the two above, 標題 included, gets the title topic.
    return HelpTopicId::PileHeadTitle;
}

void CKuiHedIn::OnOkPressed() {
    // Each check sets only its own bit of m_nKuiHedStatus and returns nothing, so an incomplete
    // design never stops OK.
    CIHKihon::CheckInput(m_pWork);
    CIHSunpo::CheckInput(m_pWork);
}

void CKuiHedIn::OnApplyPressed() {
    CIHKihon::CheckInput(m_pWork);
    CIHSunpo::CheckInput(m_pWork);
}

} // namespace zeko
