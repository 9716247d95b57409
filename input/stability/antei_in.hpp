// The stability input sheet: its pages edit a working copy of the design; Apply copies the
// working copy into the document's design at once and tells the view (message 0x404), OK lets the
// view copy it after the sheet has closed, and Cancel or the close box leave the document as it
// was, after a question unless the engineer switched it off. On OK the bearing-capacity
// arrangement is brought into line with the stability arrangement.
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
#include "platform/help_topics.hpp"
#include "platform/property_sheet.hpp"

#include <functional>
#include <string_view>

namespace zeko {

struct CDesignRecord;

// The view's message after input was applied.
constexpr UINT kMsgInputApplied = WM_USER + 4;

class CAnteiIn : public CPropertySheet {
  public:
    // `parentView` receives kMsgInputApplied after Apply; when it is a CView on a CZekoDoc, that
    // document is marked modified on Apply and its application's CanselAlert setting decides
    // whether Cancel asks first. `working` is what the pages edit; `document` the Apply target.
    CAnteiIn(const char* caption, CWnd* parentView, UINT startPage, CDesignRecord* working,
             CDesignRecord* document);
    ~CAnteiIn() override;

    const MessageMap* GetMessageMap() const override;

    // Runs the sheet modally with the sheet and every page in this font; IDOK after OK.
    int DoModalWithFont(const char* face, int points);
    // Runs it in the templates' own font.
    std::intptr_t DoModal() override;

    bool OnInitDialog() override;

    // The arrangement hand-over to the bearing-capacity input, run on OK.
    void CheckOnClose();

    // Shows a help topic; the view puts the program's help display here. Until then the topic
    // goes to the services' help with the folder "help".
    std::function<void(HelpTopicId topic)> m_showHelpTopic;

    CWnd* m_pView;
    CDesignRecord* m_pWork;
    CDesignRecord* m_pDoc;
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
    int m_bApplyPressed = 0;

  protected:
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSysCommand(UINT id, LPARAM lParam) override;
    LRESULT OnHelpKey(WPARAM wParam, LPARAM lParam);

  private:
    // Whether the working copy asks for the 仮想ケーソン page.
    bool WantsCason() const;
    void RebuildTrailingPages();
    // False when the engineer answered No to the cancel question.
    bool ConfirmCancel();
    void ShowActivePageHelp();
    void CopyToDocument();
};

} // namespace zeko
