// The stability input sheet (an input sheet: working copy, Apply, OK, Cancel question, help): its
// page set changes with the 仮想ケーソン page, and on OK the bearing-capacity arrangement is
// brought into line with the stability arrangement.
#pragma once

#include "input/stability/antei_hyodai_page.hpp"
#include "input/stability/ia_cason.hpp"
#include "input/stability/ia_fronth.hpp"
#include "input/stability/ia_haichi1.hpp"
#include "input/stability/ia_haichi2.hpp"
#include "input/stability/ia_hanryoku.hpp"
#include "input/stability/ia_kihon.hpp"
#include "input/stability/ia_kuicst.hpp"
#include "input/stability/ia_kuijoken.hpp"
#include "input/stability/ia_kyoyo.hpp"
#include "input/stability/ia_sayo.hpp"
#include "input/stability/ia_sayo1.hpp"
#include "input/framework/input_sheet.hpp"

namespace zeko {

struct CDesignRecord;

class CAnteiIn : public CInputSheet {
  public:
    CAnteiIn(const char* caption, CWnd* parentView, UINT startPage, CDesignRecord* working,
             CDesignRecord* document);
    ~CAnteiIn() override;

    // The arrangement hand-over to the bearing-capacity input, run on OK.
    void CheckOnClose();

    CIAKihon m_pageKihon;
    CIAKuicst m_pageKuicst;
    CIAHanryoku m_pageHanryoku;
    CIAKyoyo m_pageKyoyo;
    CIASayo m_pageSayo;
    CIAHaichi1 m_pageHaichi1;
    CIAHaichi2 m_pageHaichi2;
    CAnteiHyodaiPage m_pageHyodai;
    CIASayo1 m_pageSayo1;
    CIAKuiJoken m_pageKuiJoken;
    CIAFrontH m_pageFrontH;
    CIACason m_pageCason;
    int m_bCasonAdded = 0;

  protected:
    std::vector<CPropertyPage*> AllPages() const override;
    std::optional<HelpTopicId> ActivePageHelp() const override;
    void OnOkPressed() override;
    void OnApplyPressed() override;
    bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  private:
    // Whether the working copy asks for the 仮想ケーソン page.
    bool WantsCason() const;
    void RebuildTrailingPages();
};

} // namespace zeko
