// The base of the result windows (stability, bearing capacity, section, pile head) and what a
// result window asks of the main view that shows it. The windows live here, below the shell, so
// that each calculation's window sits beside its calculation; the view implements
// IResultWindowView and hands itself to the window it creates.
//
// Every result window hosts its calculation's dialog above a bar of buttons, takes the dialog's
// size when it is first shown, scrolls the dialog when it is smaller, marks its calculation in the
// view when it has the focus, and writes its calculation's report for a print command. The base
// keeps what they do alike as protected helpers; each window passes what is its own (its ids, its
// report file, its paging, how its report is written).
#pragma once

#include "platform/control_bars.hpp"
#include "platform/help_topics.hpp"
#include "platform/scroll_frame.hpp"
#include "platform/weak_wnd.hpp"

#include <functional>
#include <memory>
#include <string>

namespace zeko {

class CReportFile;
class CZekoDoc;
struct CDesignRecord;

enum : UINT {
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

    // The tool buttons' enabling is the view's.
    void OnUpdateToolbarCmds(CCmdUI* ui);
    // A command that is the view's (a calculation, closing all result windows ...): posted to it.
    void OnViewCommand(UINT id);

    WeakWnd<CWnd> m_pOwnerWnd;
    CView* m_pView = nullptr;
    std::weak_ptr<bool> m_hViewWnd; // checked before the window talks to the view
    CZekoDoc* m_pDoc = nullptr;
    CDesignRecord* m_pRecord = nullptr;
    Rect m_rcDialog;
    int m_bFirstShow = 1;

  protected:
    // The first show ends the sizing to the dialog at every size message.
    void OnShowWindow(bool show) override;

    // A page step of the whole scroll range.
    static constexpr int kWholeRange = -1;
    // The buttons every result window's bar has, and what print and help open.
    struct ResultBarButtons {
        UINT print;
        UINT close;
        UINT help;
        int printCalcBits; // the calculation the print dialog offers
        HelpTopicId helpTopic;
    };

    // Keeps the main frame (the owner), the view and the document, and creates the window with
    // the caption "<name>(<document title>)".
    bool CreateResultFrame(CWnd* mainFrame, CView* view, CDocument* doc, const std::string& name,
                           bool visible);
    // A dialog font's character height, at least 1: the unit of the vertical scroll bar.
    static int FontHeight();
    // The bar's height while it is shown, else 0.
    static int BarHeight(const CDialogBar& bar);
    // Takes the hosted dialog's size and sets both scroll ranges from it, in font heights.
    void MeasureDialog(const CDialog& dialog);
    // Before `dialog` is hosted (again): its scrolling is forgotten, both scroll bars go back to
    // their start, and a window it still has goes.
    void PrepareToHost(CWnd& dialog);
    // The size message: until the first show, or when `refit`, the window takes the size of the
    // dialog with the bar (`barHeight`) and the scroll bars; each scroll bar shows while the
    // dialog does not fit.
    void SizeToDialog(int type, int cx, int cy, int barHeight, bool refit = false);
    // The vertical scroll bar moves `dialog` (null: none hosted) by font heights; a page is the
    // whole range.
    void ScrollDialogVertically(CWnd* dialog, int code, int pos);
    // The horizontal scroll bar moves `dialog` and the bar under it sideways; a page is
    // `pageStep` units (kWholeRange: the whole range), and with `ends` SB_TOP and SB_BOTTOM
    // reach the bar's two ends.
    void ScrollDialogHorizontally(CWnd* dialog, CWnd& bar, int code, int pos, int pageStep, bool ends);
    // The focus: the view marks calculation `calcId` and refreshes its page bar and drawing.
    void MarkCalcInView(UINT calcId);
    // The bar's common buttons: print opens the print dialog, help the help page; any other button
    // goes to `hosted` (null: none) while it has a window, and close then ends the window. True
    // when the window was closed: the view may have deleted it, so nothing may follow.
    bool OnResultBarCommand(UINT id, const ResultBarButtons& buttons, CWnd* hosted);
    // The system menu: the close box clears the view's calculation mark first, then destroys the
    // window (and the view may delete it then: nothing may follow).
    void OnResultSysCommand(UINT id, LPARAM lParam);
    // Print command `id`: sets the record's report mode and preview for it (the tool buttons keep
    // what the record holds), writes `fileName` in the work folder through `write` while the file
    // is the record's report, and then, unless `write` said the report is not to be shown or the
    // command asks for the joined file, starts the output tool on it. Without a record nothing
    // happens; without a work folder the user is told and nothing is written.
    void WriteReport(UINT id, const char* fileName, const std::function<bool(CReportFile&)>& write);
    // Destroys the window and, unless it is being deleted or the view has gone, tells the view
    // with `calcId`. The view may delete the window when it hears of it: the caller's last step.
    void DestroyAndTellView(UINT calcId);

    bool m_bDeleting = false; // deleted while its window exists: the view is the one deleting it

  private:
    // The change in units that scroll request `code` makes on `bar` within its range.
    int ScrollMove(int bar, int code, int pos, int pageStep, bool ends) const;
};

} // namespace zeko
