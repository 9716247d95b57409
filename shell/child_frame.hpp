// The document window of a design (holding its view and a zoom toolbar) and the common base of
// the result windows, which the renderer shows as top-level windows owned by the main window.
#pragma once

#include "platform/control_bars.hpp"

#include <memory>

namespace zeko {

class CZekoView;
class CZekoDoc;
class CDesignRecord;

class CChildFrame : public CMDIChildWnd {
  public:
    CChildFrame();
    ~CChildFrame() override;

    const MessageMap* GetMessageMap() const override;

    // Creates the window under the main frame with its toolbar 143 and takes `view` in.
    bool Create(CWnd* mainFrame, std::unique_ptr<CZekoView> view, const std::string& title);
    CZekoView* View() const { return m_view.get(); }

    // Close (57602) and the close box: the document's questions, then the design closes.
    void OnFileClose();

    CToolBar m_wndToolBar;

  protected:
    void OnSysCommand(UINT id, LPARAM lParam) override;
    void OnDestroy() override;

  private:
    std::unique_ptr<CZekoView> m_view;
};

// The base of the four result windows.
class CZekoFrameWnd : public CFrameWnd {
  public:
    CZekoFrameWnd();
    ~CZekoFrameWnd() override;

    // The run-time class name of the derived window ("CAnteiWnd" ...).
    virtual const char* RuntimeClassName() const { return "CZekoFrameWnd"; }

    CWnd* m_pOwnerWnd = nullptr;
    CZekoView* m_pView = nullptr;
    std::weak_ptr<bool> m_hViewWnd; // checked before the window talks to the view
    CZekoDoc* m_pDoc = nullptr;
    CDesignRecord* m_pRecord = nullptr;
    Rect m_rcDialog;
    int m_bFirstShow = 1;
};

// Whether `frame` is one of the result windows CSijiWnd, CAnteiWnd, CDanmenWnd, CKuiHedWnd.
CZekoFrameWnd* AsResultWindow(CWnd* frame);

} // namespace zeko
