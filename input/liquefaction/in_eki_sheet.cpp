// The liquefaction input sheet: its pages and their help topics.
#include "input/liquefaction/in_eki_sheet.hpp"

namespace zeko {

CInEkiSheet::CInEkiSheet(const char* caption, CWnd* parentView, UINT startPage, CDesignRecord* working,
                         CDesignRecord* document)
    : CInputSheet(caption, parentView, startPage, working, document) {
    m_pageHyodai.m_pRec = working;
    m_pageKihon.m_pRec = working;
    AddPage(&m_pageHyodai);
    AddPage(&m_pageKihon);
}

std::vector<CPropertyPage*> CInEkiSheet::AllPages() const {
    auto* self = const_cast<CInEkiSheet*>(this);
    return {&self->m_pageHyodai, &self->m_pageKihon};
}

std::optional<HelpTopicId> CInEkiSheet::ActivePageHelp() const {
    const CPropertyPage* page = GetActivePage();
    if (page == &m_pageHyodai)
        return HelpTopicId::LiquefactionTitle;
    if (page == &m_pageKihon)
        return HelpTopicId::LiquefactionBasicData;
    return std::nullopt;
}

} // namespace zeko
