// The base of the result windows (stability, bearing capacity, section, pile head) and what a
// result window asks of the main view that shows it. The windows live here, below the shell, so
// that each calculation's window sits beside its calculation; the view implements
// IResultWindowView and hands itself to the window it creates.
#pragma once

#include "platform/help_topics.hpp"
#include "platform/scroll_frame.hpp"
#include "platform/weak_wnd.hpp"

#include <memory>

namespace zeko {

class CZekoDoc;
struct CDesignRecord;

// What a result window needs of the main view.
class IResultWindowView {
  public:
    virtual ~IResultWindowView() = default;
    // The page on which the next input sheet opens.
    virtual void SetStartPage(int page) = 0;
    // Enabling of the calculation commands 6000-6003 and of the tool buttons 32793-32794.
    virtual void OnUpdateCalc(CCmdUI* ui) = 0;
    virtual void OnUpdateToolbarCmds(CCmdUI* ui) = 0;
    // Marks calculation button `id` (0: none) on the calculation bar.
    virtual void HighlightCalcButton(UINT id) = 0;
    // Refills the input-page bar's marks for the active design.
    virtual void RefreshPageBar(void* frame) = 0;
    // The calculation whose result window has the focus.
    virtual void SetCurrentCalc(int id) = 0;
    // Runs the print dialog modally: output kind (0 paper, 1 preview), the unit switch and the
    // calculation bits it offers.
    virtual void RunPrintDialog(int outputKind, int unitSI, int calcBits) = 0;
    // Shows a page of the help.
    virtual void ShowHelpTopic(HelpTopicId topic) = 0;
};

class CZekoFrameWnd : public CScrollFrameWnd {
  public:
    CZekoFrameWnd();
    ~CZekoFrameWnd() override;

    // The run-time class name of the derived window ("CAnteiWnd" ...).
    virtual const char* RuntimeClassName() const { return "CZekoFrameWnd"; }

    // The view while its window exists, else null.
    CView* LiveView() const;
    // The view's side for result windows, while its window exists, else null.
    IResultWindowView* ViewSite() const;

    WeakWnd<CWnd> m_pOwnerWnd;
    CView* m_pView = nullptr;
    std::weak_ptr<bool> m_hViewWnd; // checked before the window talks to the view
    CZekoDoc* m_pDoc = nullptr;
    CDesignRecord* m_pRecord = nullptr;
    Rect m_rcDialog;
    int m_bFirstShow = 1;
};

} // namespace zeko
