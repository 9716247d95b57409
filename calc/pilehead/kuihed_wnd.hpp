// CKuiHedWnd, the frame in which the user works through the pile-head checks: it hosts the
// modeless CKuiHed above a bar of seven buttons (previous and next check, save, discard, print,
// close, help), scrolls the dialog when the frame is smaller than it, forwards the input and
// calculation commands to the main view, writes KUIHED.PRN when a print command reaches it, and
// keeps the session in the record's KuiHedResults block when it closes.
//
// The hosted CKuiHed belongs to whoever opened the frame (the view, or OpenKuiHedSession's
// caller); the frame notices when it goes and leaves it alone.
#pragma once

#include "calc/common/result_frame.hpp"
#include "calc/pilehead/kuihed.hpp"
#include "platform/control_bars.hpp"

#include <memory>

namespace zeko {

enum : UINT {
    IDD_KUIHED_BAR = 104,
    ID_KUIHED_BAR = 114,
    ID_KUIHED_PRINT = CZekoFrameWnd::kPrintButton,
    ID_KUIHED_CLOSE = CZekoFrameWnd::kCloseButton,
    ID_KUIHED_HELP = CZekoFrameWnd::kHelpButton,
    ID_KUIHED_BAR_FIRST = 5000,
    ID_KUIHED_BAR_LAST = 5012,
    ID_KUIHED_PRINT_FIRST = 1165,
    ID_KUIHED_PRINT_LAST = 1170,
    ID_KUIHED_TOOL_FIRST = 32793,
    ID_KUIHED_TOOL_LAST = 32794,
    ID_KUIHED_JOINED_FIRST = 32906,
    ID_KUIHED_JOINED_LAST = 32908,
    // Commands forwarded to the view.
    ID_KUIHED_INPUT_FIRST = 150,
    ID_KUIHED_INPUT_LAST = 163,
    ID_KUIHED_INPUT_BASIC = 154,      // 基本データ(&F)
    ID_KUIHED_INPUT_DIMENSIONS = 163, // 諸寸法
    ID_KUIHED_INPUT_SHEET = 153,      // 杭頭入力(&H)
    ID_KUIHED_CALC_FIRST = 6000,
    ID_KUIHED_CALC_LAST = 6003,
    ID_KUIHED_CALC = 6003,
    ID_KUIHED_CLOSE_ALL = 49,
    ID_KUIHED_VIEW_EXTRA = 210,
    // Sent to the view while the frame is destroyed, with 6003.
    WM_KUIHED_WINDOW_CLOSED = WM_RESULT_WINDOW_CLOSED,
};

// Template 104 of the bar.
const DialogTemplate& KuiHedBarTemplate();

// The report file the print commands write, in the work folder.
inline constexpr const char* kKuiHedReportFile = "KUIHED.PRN";

// Copies the session of `calc` into `block` (present flag 1, every stored part). The saved
// virtual values 23 to 29, which have no area of their own, go into the second reserved area
// (double [7][50], value-major); the first reserved area is left as it is.
void StoreKuiHedResults(const CKuiHed& calc, KuiHedResults& block);
// Whether closing the session of `calc` stores it: it took the stored results over or ran a
// check that produced rows. An untouched session leaves the stored block as it was.
bool KuiHedSessionWorked(const CKuiHed& calc);

class CKuiHedWnd : public CZekoFrameWnd {
  public:
    CKuiHedWnd() : CKuiHedWnd(nullptr, nullptr) {}
    CKuiHedWnd(CKuiHed* calc, CDesignRecord* record);
    ~CKuiHedWnd() override;

    const char* RuntimeClassName() const override { return "CKuiHedWnd"; }
    const MessageMap* GetMessageMap() const override;

    // Create (CZekoFrameWnd) makes the frame with the caption "杭頭処理(<document title>)",
    // which the renderer centres on the main window. Attach hosts another calculation object
    // (the previous object's dialog goes first); false when its dialog cannot be created.
    bool Attach(CKuiHed* calc, CDesignRecord* record);
    // The view's update: the hosted dialog's grids.
    void Refresh();

    CKuiHed* Hosted() const { return static_cast<CKuiHed*>(HostedDialog()); }

    void OnUpdateBarCommand(CCmdUI* ui) override;

    CDialogBar m_wndBar{KuiHedBarTemplate()};

  protected:
    bool HostDialog(CDialog& dialog) override;
    // The session is kept in the record when the frame closes.
    void OnClosing() override;
    bool RunPrint(CReportFile& report) override;
    int InputStartPage(UINT id) const override;

  private:
    // The hosted dialog was already a window when the frame was made (another frame hosts it):
    // the bar stays disabled while that window lives.
    bool m_bDialogWasOpen = false;
};

// What the pile-head command opens: the calculation object and its frame, both the caller's.
struct KuiHedSession {
    std::unique_ptr<CKuiHed> calc;
    std::unique_ptr<CKuiHedWnd> frame;
};

// The road of the pile-head command: a new CKuiHed on the document's record (which asks whether
// stored results are to be taken over), prepared by Init (1), and its frame created under
// `mainFrame` for `view`. Nothing opens (both empty) when the preparation refuses or the frame
// cannot be made; the dialog has then told the user why.
KuiHedSession OpenKuiHedSession(CWnd* mainFrame, CView* view, CDocument* doc, CDesignRecord* record,
                                bool visible = true);

} // namespace zeko
