// The base of the result windows (stability, bearing capacity, section, pile head) and what a
// result window asks of the main view that shows it. The windows live here, below the shell, so
// that each calculation's window sits beside its calculation; the view implements
// IResultWindowView and hands itself to the window it creates.
#pragma once

#include "platform/control_bars.hpp"
#include "platform/help_topics.hpp"
#include "platform/scroll_frame.hpp"
#include "platform/weak_wnd.hpp"
#include "report/print_select_dlg.hpp"

#include <memory>
#include <string>

namespace zeko {

class CReportFile;
class CZekoDoc;
struct CDesignRecord;

enum : UINT {
    // The buttons of a result window's bar (a window may have more).
    ID_RESULT_BAR_FIRST = 5000,
    ID_RESULT_BAR_LAST = 5011,
    // The print commands of a result window's pop-up menu ...
    ID_PRINT_INPUT = 1165,
    ID_PRINT_RESULT_LIST = 1166,
    ID_PRINT_RESULTS = 1167,
    ID_PREVIEW_INPUT = 1168,
    ID_PREVIEW_RESULT_LIST = 1169,
    ID_PREVIEW_RESULTS = 1170,
    // ... the two tool buttons that print in gravitational units ...
    ID_TOOL_PRINT_FIRST = 32793,
    ID_TOOL_PRINT_LAST = 32794,
    // ... and what the print dialog asks each chosen window to write for the joined file.
    ID_JOINED_INPUT = 32906,
    ID_JOINED_RESULT_LIST = 32907,
    ID_JOINED_RESULTS = 32908,
    // Sent to the view while a result window is destroyed, with the calculation's command id.
    WM_RESULT_WINDOW_CLOSED = WM_USER + 3,
};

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

// What sets one result window apart from the others.
struct ResultWindowKind {
    const char* name;        // the caption before "(<document title>)"
    UINT barId;              // the bar's control id
    UINT calcId;             // the calculation's command: marked in the view, sent with the closing notice
    UINT inputSheet;         // the view's command that opens the calculation's input sheet
    const char* reportFile;  // the report the print commands write in the work folder
    int printCalcBits;       // the calculation the print dialog offers
    HelpTopicId helpTopic;   // the help page of the window
    int hPageStep;           // units of a horizontal page (kWholeRange: the whole range)
    bool hEnds;              // SB_TOP and SB_BOTTOM reach the two ends of the horizontal bar
    bool refitAfterMaximize; // restored after being maximised, the window takes the dialog's size again
    bool focusDialog;        // the window's focus goes on to the hosted dialog
};

// A page step of the whole scroll range.
inline constexpr int kWholeRange = -1;

// A result window hosts its calculation's dialog above a bar of buttons: it takes the dialog's
// size until it is first shown, scrolls the dialog when it is smaller, marks its calculation in
// the view while it has the focus, passes the input and calculation commands to the view, writes
// the calculation's report for a print command and tells the view when it closes. What differs
// from window to window is its ResultWindowKind and the hooks below. A frame made without a kind
// (the shell's stand-ins) is a bare scroll frame.
class CZekoFrameWnd : public CScrollFrameWnd {
  public:
    // The bar's buttons every result window has, at the same ids in each: the print dialog
    // closes the windows it made hidden with the same close command.
    static constexpr UINT kPrintButton = 5006;
    static constexpr UINT kCloseButton = ID_RESULT_WINDOW_CLOSE;
    static constexpr UINT kHelpButton = 5011;

    CZekoFrameWnd();
    ~CZekoFrameWnd() override;

    // The run-time class name of the derived window ("CAnteiWnd" ...).
    virtual const char* RuntimeClassName() const { return "CZekoFrameWnd"; }

    // The view while its window exists, else null.
    CView* LiveView() const;
    // The view's side for result windows, while its window exists, else null.
    IResultWindowView* ViewSite() const;

    // Creates the window (caption "<name>(<document title>)", owned by the main frame), the bar
    // and the hosted dialog; false when one of them cannot be made.
    bool Create(CWnd* mainFrame, CView* view, CDocument* doc, bool visible);
    // The hosted dialog, or null when there is none or it has been deleted under the window.
    CDialog* HostedDialog() const { return m_hostedAlive.expired() ? nullptr : m_pHosted; }

    // Command handlers (public for the bar and the tests). The bar's print button opens the print
    // dialog and its help button the help page; any other button goes to the hosted dialog, and
    // the close button then ends the window (which the view may delete: nothing may follow).
    void OnBarCommand(UINT id);
    // The bar's enabling is each window's.
    virtual void OnUpdateBarCommand(CCmdUI* ui);
    void OnPrintCommand(UINT id);
    // The tool buttons' enabling is the view's.
    void OnUpdateToolbarCmds(CCmdUI* ui);
    // An input command sets the start page of its sheet (when it has one), then opens the sheet.
    void OnInputCommand(UINT id);
    // Enabled when the command has a start page.
    virtual void OnUpdateInputCommand(CCmdUI* ui);
    // The calculations' enabling is the view's.
    virtual void OnUpdateCalcCommand(CCmdUI* ui);
    // A command that is the view's (a calculation, closing all result windows ...): posted to it.
    void OnViewCommand(UINT id);

    void OnIdleUpdateCmdUI() override;
    // Destroys the window and then, unless it is being deleted or the view has gone, tells the
    // view; the view may delete the window while it handles the notice.
    void DestroyWindow() override;

    WeakWnd<CWnd> m_pOwnerWnd;
    CView* m_pView = nullptr;
    std::weak_ptr<bool> m_hViewWnd; // checked before the window talks to the view
    CZekoDoc* m_pDoc = nullptr;
    CDesignRecord* m_pRecord = nullptr;
    Rect m_rcDialog;
    int m_bFirstShow = 1;
    int m_nLastSizeType = 0;

  protected:
    // A result window of `kind` with `bar`, a member of the derived window (not touched here
    // before the window is created), that is to host `dialog` for `record`.
    CZekoFrameWnd(const ResultWindowKind& kind, CDialogBar& bar, CDialog* dialog, CDesignRecord* record);
    // The derived window's destructor: a window deleted while it exists goes without telling the
    // view, which is the one deleting it.
    void DestroyForDeletion();

    // The window's map: the bar's buttons, the print commands, the tool buttons, the
    // input and calculation commands and closing all result windows. A window adds what else is
    // its own.
    static const MessageMap* ResultMessageMap();

    int OnCreate() override;
    void OnSize(int type, int cx, int cy) override;
    // The first show ends the sizing to the dialog at every size message.
    void OnShowWindow(bool show) override;
    void OnSetFocus() override;
    void OnHScroll(int code, int pos) override;
    void OnVScroll(int code, int pos) override;
    // The close box clears the view's calculation mark first, then destroys the window.
    void OnSysCommand(UINT id, LPARAM lParam) override;

    // ---- What each window does its own way
    // The bar has been created; the dialog is not hosted yet.
    virtual void OnBarCreated() {}
    // Creates `dialog` in the window and shows it; false when it cannot be created.
    virtual bool HostDialog(CDialog& dialog);
    // The window stops listening to `dialog`, which goes (another is hosted, or the window closes).
    virtual void ReleaseDialog(CDialog& dialog) { (void)dialog; }
    // The window is about to be destroyed (it is still whole).
    virtual void OnClosing() {}
    // After a bar button other than print, help and close went to the dialog.
    virtual void AfterBarCommand(UINT id) { (void)id; }
    // The help page the help button opens.
    virtual HelpTopicId HelpTopic() const;
    // The start page of the input sheet for input command `id`; -1 when it has none.
    virtual int InputStartPage(UINT id) const;
    // Writes the report while the file is the record's report (the record holds the report mode
    // and preview); false when the output tool is not to show it.
    virtual bool RunPrint(CReportFile& report);

    // Hosts `dialog` (null: none); the window notices when it is deleted.
    void SetHosted(CDialog* dialog);
    // Hosts another dialog in the open window: the previous dialog's window goes first. False
    // when the new dialog cannot be created (the window then hosts nothing).
    bool Rehost(CDialog* dialog, CDesignRecord* record);
    // A dialog font's character height, at least 1: the unit of the vertical scroll bar.
    static int FontHeight();

    CDocument* m_pDocument = nullptr; // the document the window was created for
    bool m_bDeleting = false;         // deleted while its window exists: the view is the one deleting it

  private:
    int BarHeight() const;
    // The change in units that scroll request `code` makes on `bar` within its range.
    int ScrollMove(int bar, int code, int pos, int pageStep, bool ends) const;

    const ResultWindowKind* m_kind = nullptr;
    CDialogBar* m_pBar = nullptr;
    CDialog* m_pHosted = nullptr;
    std::weak_ptr<bool> m_hostedAlive; // a window never reaches through a freed dialog
};

} // namespace zeko
