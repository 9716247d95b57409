// The windows and programs the main view starts but does not build itself: the stability result
// window, the soil figure it draws in the bearing mode, the print dialog and the design-report
// command. Each is a small interface or hook that the program fills when it starts (tests give
// stand-ins), so the view's roads run the same with either.
#pragma once

#include "platform/dc.hpp"
#include "platform/weak_wnd.hpp"
#include "platform/window.hpp"
#include "report/print_view.hpp"

#include <functional>
#include <memory>
#include <string>

namespace zeko {

class CAntei;
class CMainFrame;
class CZekoDoc;
class CZekoView;
struct CDesignRecord;

// The stability result window as the view drives it. The view owns it. While the window is being
// destroyed it sends the view WM_USER + 3 with wParam 6001; after that it must no longer touch the
// calculation object it hosted, which the view may delete.
class IAnteiResultWindow {
  public:
    virtual ~IAnteiResultWindow() = default;
    // Creates the window under the main frame for the calculation object it was made for;
    // shown when `visible`. False when it could not be created.
    virtual bool Create(CMainFrame* mainFrame, CZekoView* view, CZekoDoc* doc, bool visible) = 0;
    // Shows `antei` (a new, successful run on `rec`) in place of the object it hosted.
    virtual void Attach(CAntei* antei, CDesignRecord* rec) = 0;
    // Reloads what it shows from its calculation object.
    virtual void Refresh() = 0;
    // The window itself: its text is the caption; DestroyWindow closes it.
    virtual CWnd& Window() = 0;
    // Brings the window to the front.
    virtual void Activate() = 0;
};

// Makes the stability result window for `antei` on `rec` (not yet created).
using AnteiWindowFactory =
    std::function<std::unique_ptr<IAnteiResultWindow>(CAntei* antei, CDesignRecord* rec)>;

// Sends the main frame WM_MDIACTIVATE with `wnd`, which brings it forward.
void ActivateResultWindow(CMainFrame* mainFrame, CWnd& wnd);

// The stability result window class behind the seam: `Wnd` is constructed on (calculation object,
// record), is a window (CWnd), and has Create(main frame, view, document, visible) -> bool-like,
// Attach(calculation object, record) and Refresh(). Bringing it forward is the main frame's
// WM_MDIACTIVATE with the window.
template <class Wnd> class AnteiWindowAdapter final : public IAnteiResultWindow {
  public:
    AnteiWindowAdapter(CAntei* antei, CDesignRecord* rec) : m_wnd(antei, rec) {}
    bool Create(CMainFrame* mainFrame, CZekoView* view, CZekoDoc* doc, bool visible) override {
        m_main = mainFrame;
        return m_wnd.Create(mainFrame, view, doc, visible);
    }
    void Attach(CAntei* antei, CDesignRecord* rec) override { m_wnd.Attach(antei, rec); }
    void Refresh() override { m_wnd.Refresh(); }
    CWnd& Window() override { return m_wnd; }
    void Activate() override {
        if (CMainFrame* main = m_main.Get())
            ActivateResultWindow(main, m_wnd);
    }

  private:
    Wnd m_wnd;
    WeakWnd<CMainFrame> m_main;
};

// The factory of the seam for window class `Wnd`.
template <class Wnd> AnteiWindowFactory MakeAnteiWindowFactory() {
    return [](CAntei* antei, CDesignRecord* rec) -> std::unique_ptr<IAnteiResultWindow> {
        return std::make_unique<AnteiWindowAdapter<Wnd>>(antei, rec);
    };
}

// The soil figure (boring log) of the bearing mode.
class ISoilFigure {
  public:
    virtual ~ISoilFigure() = default;
    virtual void DrawBoringLog(CDC* dc, CRect* rect, CSize* size, CDesignRecord* rec, int zoom,
                               BOOL half) = 0;
    // The next drawing rebuilds the figure from the design.
    virtual void SetRebuild() = 0;
};

using SoilFigureFactory = std::function<std::unique_ptr<ISoilFigure>()>;

// Runs the print dialog modally: kind 0 paper, 1 preview; the design's unit switch; the bits of the
// calculations that may run (1 bearing, 2 stability, 4 section, 8 pile head).
using PrintDialogRunner = std::function<void(IPrintView& view, int kind, short unitSI, int calcBits)>;

// The body of the design-report command (the text for the documentation program and its start).
using DesignReportCommand = std::function<void(CZekoView& view)>;

// The hooks in use; empty ones leave their step out.
struct ViewSeams {
    AnteiWindowFactory anteiWindow;
    SoilFigureFactory soilFigure;
    PrintDialogRunner printDialog;
    DesignReportCommand designReport;
};
ViewSeams& GetViewSeams();

} // namespace zeko
