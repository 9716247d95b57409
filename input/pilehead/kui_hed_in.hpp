// The pile-head input sheet (an input sheet: working copy, Apply, OK, Cancel question, help) with
// its fixed pages 標題, 基本データ and 諸寸法. OK and Apply run both pages' completeness checks
// first; an incomplete design still closes, and only the status bits tell.
#pragma once

#include "input/framework/input_sheet.hpp"
#include "input/pilehead/hed_hyodai_page.hpp"
#include "input/pilehead/ih_kihon.hpp"
#include "input/pilehead/ih_sunpo.hpp"

namespace zeko {

struct CDesignRecord;

class CKuiHedIn : public CInputSheet {
  public:
    CKuiHedIn(const char* caption, CWnd* parentView, UINT startPage, CDesignRecord* working,
              CDesignRecord* document);
    ~CKuiHedIn() override;

    // The sheet without a modal loop, with the sheet and every page in this font (nullptr or 0:
    // the templates' own font).
    bool CreateWithFont(const char* face, int points, CWnd* parent);
    bool Create(CWnd* parent = nullptr) override;

    CHedHyodaiPage m_pageHyodai;
    CIHKihon m_pageKihon;
    CIHSunpo m_pageSunpo;

  protected:
    std::vector<CPropertyPage*> AllPages() const override;
    std::optional<HelpTopicId> ActivePageHelp() const override;
    void OnOkPressed() override;
    void OnApplyPressed() override;

  private:
    void SetFontOfPages(const std::string& face, int points);
};

} // namespace zeko
