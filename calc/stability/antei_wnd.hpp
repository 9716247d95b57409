// CAnteiWnd, the window in which the user sees the stability results: it hosts the result dialog
// of a CAntei above a bar of four buttons (print, displacement, close, help), scrolls the dialog
// when the window is smaller than it, forwards the input and calculation commands to the main
// view and writes the stability report when a print command reaches it.
//
// The hosted CAntei belongs to the view. The view keeps the previous object alive until a new
// one has run and Attach hosts it, and deletes an object only when no window hosts it; should an
// object go all the same, the window notices and leaves it alone.
#pragma once

#include "calc/common/result_frame.hpp"
#include "calc/stability/antei.hpp"
#include "platform/control_bars.hpp"

namespace zeko {

enum : UINT {
    IDD_ANTEI_BAR = 102,
    ID_ANTEI_BAR = 112,
    ID_ANTEI_PRINT = CZekoFrameWnd::kPrintButton,
    ID_ANTEI_HELP = CZekoFrameWnd::kHelpButton,
    ID_ANTEI_BAR_FIRST = 5000,
    ID_ANTEI_BAR_LAST = 5011,
    // The print commands (ID_PRINT_INPUT ...) and the closing notice to the view
    // (WM_RESULT_WINDOW_CLOSED) are every result window's.
    // Commands forwarded to the view.
    ID_ANTEI_INPUT_FIRST = 150,
    ID_ANTEI_INPUT_LAST = 163,
    ID_ANTEI_INPUT_SHEET = 151,
    ID_ANTEI_CALC_FIRST = 6000,
    ID_ANTEI_CALC_LAST = 6003,
    ID_ANTEI_CALC = 6001,
    ID_CLOSE_ALL_RESULTS = 49,
};

// Template 102 of the bar.
const DialogTemplate& AnteiBarTemplate();

// The report file the print commands write, in the work folder.
inline constexpr const char* kAnteiReportFile = "KUIANTEI.PRN";

class CAnteiWnd : public CZekoFrameWnd {
  public:
    CAnteiWnd(CAntei* calc, CDesignRecord* record);
    ~CAnteiWnd() override;

    const char* RuntimeClassName() const override { return "CAnteiWnd"; }
    const MessageMap* GetMessageMap() const override { return ResultMessageMap(); }

    // Create (CZekoFrameWnd) makes the window with the caption "杭の安定計算(<document title>)".
    // Attach hosts a new calculation object in the open window: the dialog of the previous object
    // is destroyed first. False when the new dialog cannot be created (the window then hosts
    // nothing). The bar keeps its texts.
    bool Attach(CAntei* calc, CDesignRecord* record) { return Rehost(calc, record); }
    // The view's update: passed on to the hosted object.
    void Refresh();

    // The hosted object, or null when there is none or it has been deleted under the window.
    CAntei* Hosted() const { return static_cast<CAntei*>(HostedDialog()); }

    void OnUpdateBarCommand(CCmdUI* ui) override;
    // Without the view nothing is enabled.
    void OnUpdateCalcCommand(CCmdUI* ui) override;

    CDialogBar m_wndBar{AnteiBarTemplate()};

  protected:
    // The report action of the hosted object: 0 written, negative when nothing was (the output
    // items were cancelled).
    virtual int RunReport();
    bool RunPrint(CReportFile& report) override;
    int InputStartPage(UINT id) const override;
    // The displacement button names the displacement that is not shown, from the start and
    // after each press.
    void OnBarCreated() override;
    void AfterBarCommand(UINT id) override;

  private:
    // Button 5008 names the displacement that is not shown.
    void SetDispButtonText();
    // The pile projects above the ground (single length: the projection; different lengths:
    // any No.'s projection), so that the two displacements differ.
    bool HasProjection() const;
};

} // namespace zeko
