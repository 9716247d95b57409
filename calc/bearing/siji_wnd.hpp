// CSijiWnd, the window in which the user sees the bearing results: it hosts the result dialog of
// a CSiji above a bar of three buttons (print, close, help), scrolls the dialog when the window is
// smaller than it, forwards the input and calculation commands to the main view and writes the
// bearing report when a print command reaches it.
//
// The hosted CSiji belongs to the view, which keeps it alive while a window hosts it; should an
// object go all the same, the window notices and leaves it alone.
#pragma once

#include "calc/bearing/siji.hpp"
#include "calc/common/result_frame.hpp"
#include "platform/control_bars.hpp"

namespace zeko {

enum : UINT {
    IDD_SIJI_BAR = 101,
    ID_SIJI_BAR = 111,
    ID_SIJI_PRINT = CZekoFrameWnd::kPrintButton,
    ID_SIJI_HELP = CZekoFrameWnd::kHelpButton,
    ID_SIJI_BAR_FIRST = 5000,
    ID_SIJI_BAR_LAST = 5011,
    // The print commands of the pop-up menu, the tool buttons and the print dialog's joined file.
    ID_SIJI_PRINT_FIRST = 1165,
    ID_SIJI_PRINT_LAST = 1170,
    ID_SIJI_TOOL_FIRST = 32793,
    ID_SIJI_TOOL_LAST = 32794,
    ID_SIJI_JOINED_FIRST = 32906,
    ID_SIJI_JOINED_LAST = 32908,
    // Commands forwarded to the view.
    ID_SIJI_INPUT_FIRST = 150,
    ID_SIJI_INPUT_LAST = 163,
    ID_SIJI_INPUT_SHEET = 150,
    ID_SIJI_CALC_FIRST = 6000,
    ID_SIJI_CALC_LAST = 6003,
    ID_SIJI_CALC_EXTRA = 6005,
    ID_SIJI_CALC = 6000,
    ID_SIJI_CLOSE_ALL = 49,
    ID_SIJI_VIEW_EXTRA = 210,
    // Sent to the view while the window is destroyed, with the calculation's command id.
    WM_SIJI_WINDOW_CLOSED = WM_RESULT_WINDOW_CLOSED,
};

// Template 101 of the bar.
const DialogTemplate& SijiBarTemplate();

// The report file the print commands write, in the work folder.
inline constexpr const char* kSijiReportFile = "KUISIJI.PRN";

// The start page of the bearing input sheet that input command `id` opens (-1: unchanged), with
// the negative-friction choice and reduction type of the design.
int SijiInputStartPage(UINT id, int negFriction, int negFrictionType);

class CSijiWnd : public CZekoFrameWnd {
  public:
    CSijiWnd(CSiji* calc, CDesignRecord* record);
    ~CSijiWnd() override;

    const char* RuntimeClassName() const override { return "CSijiWnd"; }
    const MessageMap* GetMessageMap() const override;

    // Create (CZekoFrameWnd) makes the window with the caption "杭の支持力計算(<document
    // title>)". Attach hosts a new calculation object in the open window (the previous object's
    // dialog goes first); false when the new dialog cannot be created.
    bool Attach(CSiji* calc, CDesignRecord* record) { return Rehost(calc, record); }
    void Refresh();

    // The hosted object, or null when there is none or it has been deleted under the window.
    CSiji* Hosted() const { return static_cast<CSiji*>(HostedDialog()); }

    void OnUpdateBarCommand(CCmdUI* ui) override;
    // 負の周面摩擦力 opens only when the design has negative friction.
    void OnUpdateInputCommand(CCmdUI* ui) override;

    CDialogBar m_wndBar{SijiBarTemplate()};

  protected:
    // An edit in the hosted dialog marks the document modified.
    bool HostDialog(CDialog& dialog) override;
    void ReleaseDialog(CDialog& dialog) override;
    bool RunPrint(CReportFile& report) override;
    int InputStartPage(UINT id) const override;
};

} // namespace zeko
