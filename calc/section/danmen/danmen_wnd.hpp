// CDanmenWnd, the window of the section calculation: it hosts the section dialog CDanmen above a
// bar of buttons (print, save, close, help), scrolls the dialog when the window is smaller than
// it, forwards the input and calculation commands to the main view and writes the section
// report when a print command reaches it.
//
// The hosted CDanmen belongs to the view. The view keeps the previous object alive until a new
// one has passed Init and the window hosts it, and deletes an object only when no window hosts
// it (RunSectionCalculation is that road); should an object go all the same, the window notices
// and leaves it alone.
#pragma once

#include "calc/common/result_frame.hpp"
#include "calc/section/danmen/danmen.hpp"
#include "platform/control_bars.hpp"

namespace zeko {

enum : UINT {
    IDD_DANMEN_BAR = 103,
    ID_DANMEN_BAR = 113,
    ID_DANMEN_PRINT = CZekoFrameWnd::kPrintButton,
    ID_DANMEN_HELP = CZekoFrameWnd::kHelpButton,
    ID_DANMEN_BAR_FIRST = 5000,
    ID_DANMEN_BAR_LAST = 5011,
    // The print commands of the pop-up menu, the tool buttons and the print dialog's joined file.
    ID_DANMEN_PRINT_FIRST = 1165,
    ID_DANMEN_PRINT_LAST = 1170,
    ID_DANMEN_TOOL_FIRST = 32793,
    ID_DANMEN_TOOL_LAST = 32794,
    ID_DANMEN_JOINED_FIRST = 32906,
    ID_DANMEN_JOINED_LAST = 32908,
    // Commands forwarded to the view.
    ID_DANMEN_INPUT_FIRST = 150,
    ID_DANMEN_INPUT_LAST = 163,
    ID_DANMEN_INPUT_SHEET = 152,
    ID_DANMEN_CALC_FIRST = 6000,
    ID_DANMEN_CALC_LAST = 6003,
    ID_DANMEN_CALC = 6002,
    ID_DANMEN_CLOSE_ALL = 49,
    ID_DANMEN_VIEW_EXTRA = 210,
    // Sent to the view while the window is destroyed, with the calculation's command id.
    WM_DANMEN_WINDOW_CLOSED = WM_RESULT_WINDOW_CLOSED,
};

// Template 103 of the bar.
const DialogTemplate& DanmenBarTemplate();

// The report file the print commands write, in the work folder.
inline constexpr const char* kDanmenReportFile = "KUIDANMN.PRN";

// The message of a section calculation that could not be prepared.
inline constexpr const char* kDanmenCalcError = "計算エラーが発生しました。\n処理を中止します。";
// The message of a prepared section calculation that no window could show.
inline constexpr const char* kDanmenWindowError =
    "杭の断面計算のウィンドウを作成できません。\n処理を中止します。";

class CDanmenWnd : public CZekoFrameWnd {
  public:
    CDanmenWnd(CDanmen* dialog, CDesignRecord* record);
    ~CDanmenWnd() override;

    const char* RuntimeClassName() const override { return "CDanmenWnd"; }
    const MessageMap* GetMessageMap() const override;

    // Create (CZekoFrameWnd) makes the window with the caption "杭の断面計算(<document title>)",
    // which the renderer centres. Reattach hosts a new section dialog in the open window: the
    // previous dialog's window is destroyed first. False when the new dialog cannot be created
    // (the window then hosts nothing).
    bool Reattach(CDanmen* dialog, CDesignRecord* record) { return Rehost(dialog, record); }
    // The name the program's table calls it by.
    bool Attach(CDanmen* dialog, CDesignRecord* record) { return Reattach(dialog, record); }
    // The view's update: the hosted dialog's grids are filled again.
    void Refresh();

    // The hosted dialog, or null when there is none or it has been deleted under the window.
    CDanmen* Hosted() const { return static_cast<CDanmen*>(HostedDialog()); }

    void OnUpdateBarCommand(CCmdUI* ui) override;

    CDialogBar m_wndBar{DanmenBarTemplate()};

  protected:
    // 保存 in the hosted dialog marks the document modified.
    bool HostDialog(CDialog& dialog) override;
    void ReleaseDialog(CDialog& dialog) override;
    // The help page follows the design's lengths.
    HelpTopicId HelpTopic() const override;
    bool RunPrint(CReportFile& report) override;
    int InputStartPage(UINT id) const override;
};

// What the view keeps of the section calculation: its dialog object and its window (either may
// be null). The window is the view's CZekoFrameWnd slot; the road makes a CDanmenWnd in it.
struct DanmenViewSlots {
    CDanmen*& dialog;
    CZekoFrameWnd*& window;
};

// The road behind the view's command 6002 after its checks: a new CDanmen on the document's
// design and stored results, Init(1) with the view and the stability object; when that fails
// the new object goes, "計算エラーが発生しました。\n処理を中止します。" is shown, and an open
// window keeps the object it hosts. Otherwise the new object is shown in a new window (visible)
// or re-hosted in the open one, which is brought forward; the previous object is deleted only
// then, when no window hosts it any more. A window that cannot be made or cannot host the new
// object: the new object goes, the message kDanmenWindowError is shown, and the view keeps its
// previous object and window. True when the new object was kept.
bool RunSectionCalculation(DanmenViewSlots slots, CWnd* mainFrame, CView* view, CZekoDoc* doc, CAntei* antei);

} // namespace zeko
