// The bearing-capacity input sheet: its pages edit a working copy of the design; Apply copies the
// working copy into the document's design at once and tells the view (message 0x404), OK lets the
// view copy it after the sheet has closed, and Cancel or the close box leave the document as it
// was, after a question unless the engineer switched it off. OK and Apply bring the stability
// arrangement into line with the bearing arrangement. The pages of the strata, the negative skin
// friction and the N values come and go with the length mode and the friction choices.
#pragma once

#include "input/bearing/is_chiso.hpp"
#include "input/bearing/is_chiso1.hpp"
#include "input/bearing/is_kihon1.hpp"
#include "input/bearing/is_kihon2.hpp"
#include "input/bearing/is_kuicst.hpp"
#include "input/bearing/is_n.hpp"
#include "input/bearing/is_yuhen.hpp"
#include "input/bearing/siji_haichi.hpp"
#include "input/bearing/siji_hyodai_page.hpp"
#include "input/bearing/siji_joken.hpp"
#include "input/framework/input_sheet.hpp"

#include <functional>

namespace zeko {

struct CDesignRecord;

class CSijiIn : public CInputSheet {
  public:
    // The view passes the caption "杭の支持力計算入力(%s)", itself, its start page, the working
    // copy and the document's design (see CInputSheet).
    CSijiIn(const char* caption, CWnd* parentView, UINT startPage, CDesignRecord* working,
            CDesignRecord* document);
    ~CSijiIn() override;

    // Copies the bearing arrangement of the slope direction into the stability input, telling
    // the engineer when a complete stability arrangement changes.
    void TransferArrangementToStability();

    // Page-set helpers; each keeps the N-value page last.
    void AddFrictionPages();
    void AddFrictionPageA();
    void AddFrictionPageB();

    CSijiHyodaiPage m_pageHyodai;
    CSijiJoken m_pageJoken;
    CSijiHaichi m_pageHaichi;
    CISKihon1 m_pageKihon1;
    CISKihon2 m_pageKihon2;
    CISKuiCst m_pageKuiCst;
    CISChiso m_pageChiso;
    CISChiso1 m_pageChiso1;
    CISyuhen1 m_pageSyuhen1;
    CISyuhen2 m_pageSyuhen2;
    CISyuhen3 m_pageSyuhen3;
    CISN m_pageN;
    int m_bFrictionPage = 0;
    int m_nFrictionPageA = 0;
    int m_nFrictionPageB = 0;

  protected:
    std::vector<CPropertyPage*> AllPages() const override;
    std::optional<HelpTopicId> ActivePageHelp() const override;
    // OK and Apply check the basic data and the constants again and hand the arrangement over.
    void OnOkPressed() override;
    void OnApplyPressed() override;
    bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  private:
    bool Has(const CPropertyPage& page) const { return GetPageIndex(&page) >= 0; }
    void Remove(CPropertyPage& page);
    // The N-value page leaves before a page is added behind it and comes back after.
    void WithNValuePageLast(const std::function<void()>& add);
    void RemoveFrictionPages();
    void RebuildForLengthMode();
    void OnFrictionTypeChanged();
    void DropUserOfPageB();
    void CheckAndHandOver();
};

} // namespace zeko
