// The section input sheet (an input sheet: working copy, Apply, OK, Cancel question, help): its
// 杭の定数 page follows the pile kind chosen on 基本データ, and the カットオフ page follows the
// cut-off choice of the PHC page.
#pragma once

#include "input/section/danmen_hyodai_page.hpp"
#include "input/section/id_cst1.hpp"
#include "input/section/id_cst2.hpp"
#include "input/section/id_cst3.hpp"
#include "input/section/id_cst4.hpp"
#include "input/section/id_cst5.hpp"
#include "input/section/id_cst6.hpp"
#include "input/section/id_cst7.hpp"
#include "input/section/id_cutoff.hpp"
#include "input/section/id_kihon.hpp"
#include "input/section/id_kui_joken.hpp"
#include "input/stability/ia_hanryoku.hpp"
#include "input/framework/input_sheet.hpp"

#include <memory>
#include <string>

namespace zeko {

struct CDesignRecord;

class CDanmnIn : public CInputSheet {
  public:
    CDanmnIn(const char* caption, CWnd* parentView, UINT startPage, CDesignRecord* working,
             CDesignRecord* document);
    ~CDanmnIn() override;

    // The sheet without a modal loop, with the sheet and every page in this font (nullptr or 0:
    // the templates' own font).
    bool CreateWithFont(const char* face, int points, CWnd* parent);
    bool Create(CWnd* parent = nullptr) override;

    // The 杭の定数 page of a pile kind (0 counts as 1); nullptr for a kind without one.
    CIDCstFrame* PileConstantsPage(int kind) const;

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
    std::unique_ptr<CIDCst4> m_pCst4;
    std::unique_ptr<CIDCst5> m_pCst5;
    std::unique_ptr<CIDCst6> m_pCst6;
    std::unique_ptr<CIDCst7> m_pCst7;

    int m_nPageKind = 0;
    int m_bCutoffPage = 0;

  protected:
    std::vector<CPropertyPage*> AllPages() const override;
    std::optional<HelpTopicId> ActivePageHelp() const override;
    void OnOkPressed() override;
    void OnApplyPressed() override;
    bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  private:
    void SwapPileConstantsPage();
    void ToggleCutoffPage();
    void SetFontOfPages(const std::string& face, int points);
};

} // namespace zeko
