// The liquefaction input sheet: the data the liquefaction program evaluates (title, basic data,
// soil constants, N values), edited on a working copy of the design as every input sheet is.
#pragma once

#include "input/framework/input_sheet.hpp"
#include "input/liquefaction/eki_dosit_page.hpp"
#include "input/liquefaction/eki_hyodai_page.hpp"
#include "input/liquefaction/eki_kihon_page.hpp"
#include "input/liquefaction/eki_n_page.hpp"

namespace zeko {

class CInEkiSheet : public CInputSheet {
  public:
    CInEkiSheet(const char* caption, CWnd* parentView, UINT startPage, CDesignRecord* working,
                CDesignRecord* document);

    CEkiHyodaiPage m_pageHyodai;
    CEkiKihonPage m_pageKihon;
    CEkiDositPage m_pageDosit;
    CEkiNPage m_pageN;

  protected:
    std::vector<CPropertyPage*> AllPages() const override;
    std::optional<HelpTopicId> ActivePageHelp() const override;
};

} // namespace zeko
