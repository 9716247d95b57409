// The liquefaction input sheet: its pages and their help topics.
#include "input/liquefaction/in_eki_sheet.hpp"

namespace zeko {

// Every page is given the working copy, so edits reach the document only through the base sheet.
// Pages are added in the order title, basic data, soil constants, N data, which gives them
// start-page indices 0 to 3.
CInEkiSheet::CInEkiSheet(const char* caption, CWnd* parentView, UINT startPage, CDesignRecord* working,
                         CDesignRecord* document)
    : CInputSheet(caption, parentView, startPage, working, document) {
    m_pageHyodai.m_pRec = working;
    m_pageKihon.m_pRec = working;
    m_pageDosit.m_pRec = working;
    m_pageN.m_pRec = working;
    AddPage(&m_pageHyodai);
    AddPage(&m_pageKihon);
    AddPage(&m_pageDosit);
    AddPage(&m_pageN);
}

std::vector<CPropertyPage*> CInEkiSheet::AllPages() const {
    // The const_cast lets a const method hand out non-const pointers. The pages are members, so
    // the pointers stay valid as long as the sheet lives.
    auto* self = const_cast<CInEkiSheet*>(this);
    return {&self->m_pageHyodai, &self->m_pageKihon, &self->m_pageDosit, &self->m_pageN};
}

std::optional<HelpTopicId> CInEkiSheet::ActivePageHelp() const {
    // The active page is matched by address against the four members. Any other page, or none,
    // yields no help topic.
    const CPropertyPage* page = GetActivePage();
    if (page == &m_pageHyodai)
        return HelpTopicId::LiquefactionTitle;
    if (page == &m_pageKihon)
        return HelpTopicId::LiquefactionBasicData;
    if (page == &m_pageDosit)
        return HelpTopicId::LiquefactionSoilConstants;
    if (page == &m_pageN)
        return HelpTopicId::LiquefactionNData;
    return std::nullopt;
}

} // namespace zeko
