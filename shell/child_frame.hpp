// The document window of a design (holding its view and a zoom toolbar), and which frames are
// result windows (their base lies with the calculations; the renderer shows them as top-level
// windows owned by the main window).
#pragma once

#include "calc/common/result_frame.hpp"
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

// Whether `frame` is one of the result windows CSijiWnd, CAnteiWnd, CDanmenWnd, CKuiHedWnd.
CZekoFrameWnd* AsResultWindow(CWnd* frame);

} // namespace zeko
