// The section input sheet: its pages edit a working copy of the design; Apply copies the working
// copy into the document's design at once (the document marked modified) and tells the view
// (message 0x404), OK lets the view copy it after the sheet has closed, and Cancel or the close
// box leave the document as it was, after a question unless the engineer switched it off. The
// 杭の定数 page follows the pile kind chosen on 基本データ, and the カットオフ page follows the
// cut-off choice of the PHC page.
#pragma once

#include "input/section/danmen_hyodai_page.hpp"
#include "input/section/id_cst1.hpp"
#include "input/section/id_cst2.hpp"
#include "input/section/id_cst3.hpp"
#include "input/section/id_cst5.hpp"
#include "input/section/id_cst7.hpp"
#include "input/section/id_cutoff.hpp"
#include "input/section/id_kihon.hpp"
#include "input/section/id_kui_joken.hpp"
#include "input/stability/ia_hanryoku.hpp"
#include "platform/help_topics.hpp"
#include "platform/property_sheet.hpp"

#include <functional>
#include <memory>
#include <string>

namespace zeko {

struct CDesignRecord;

class CDanmnIn : public CPropertySheet {
  public:
    // `parentView` receives WM_USER+4 after Apply; when it is a CView on a CZekoDoc, that
    // document is marked modified on Apply and its application's CanselAlert setting decides
    // whether Cancel asks first. `working` is what the pages edit; `document` the Apply target.
    CDanmnIn(const char* caption, CWnd* parentView, UINT startPage, CDesignRecord* working,
             CDesignRecord* document);
    ~CDanmnIn() override;

    const MessageMap* GetMessageMap() const override;

    // Runs the sheet modally with the sheet and every page in this font (nullptr or 0: the
    // templates' own font); IDOK after OK.
    int DoModalWithFont(const char* face, int points);
    std::intptr_t DoModal() override;
    // The same for a sheet that runs without a modal loop.
    bool CreateWithFont(const char* face, int points, CWnd* parent);
    bool Create(CWnd* parent = nullptr) override;

    bool OnInitDialog() override;

    // The 杭の定数 page of a pile kind (0 counts as 1); nullptr for a kind without one.
    CIDCstFrame* PileConstantsPage(int kind) const;

    // Shows a help topic; the view puts the program's help display here.
    std::function<void(HelpTopicId topic)> m_showHelpTopic;

    CWnd* m_pView;
    CDesignRecord* m_pWork;
    CDesignRecord* m_pDoc;

    int m_nOpenPileKind = 0;
    double m_dKeptShear = 0.0;
    double m_dKeptShearEq = 0.0;
    double m_dKeptShearHead = 0.0;
    double m_dKeptShearEqHead = 0.0;

    CDanmenHyodaiPage m_pageHyodai;
    CIDCutoff m_pageCutoff;
    // Held but never added: nothing opens it.
    CDanKuiJoken m_pageKuiJoken;
    std::unique_ptr<CIDKihon> m_pKihon;
    std::unique_ptr<CIAHanryoku> m_pHanryoku;
    std::unique_ptr<CIDCst1> m_pCst1;
    std::unique_ptr<CIDCst2> m_pCst2;
    std::unique_ptr<CIDCst3> m_pCst3;
    std::unique_ptr<CIDCst5> m_pCst5;
    std::unique_ptr<CIDCst7> m_pCst7;

    int m_nPageKind = 0;
    int m_bCutoffPage = 0;
    int m_bApplyPending = 0;

  protected:
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSysCommand(UINT id, LPARAM lParam) override;
    LRESULT OnHelpKey(WPARAM wParam, LPARAM lParam);

  private:
    // False when the engineer answered No to the cancel question.
    bool ConfirmCancel();
    void ShowActivePageHelp();
    void CopyToDocument();
    void SwapPileConstantsPage();
    void ToggleCutoffPage();
    void SetFontOfAll(const std::string& face, int points);
};

} // namespace zeko
