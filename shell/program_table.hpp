// The one table of what the program provides and the main view, the calculation bar and the
// automation start but do not build: per calculation its result window (which also writes its
// report for the print dialog), its print bit and its figure; per service the print dialog, the
// design report, the pile-comparison writer, the input-conditions report and the page drawings.
// The program fills it once at start-up (gui/program_table.cpp); tests fill stand-ins. Whoever
// asks for an empty entry refuses the step with a message that names it, never skips silently.
#pragma once

#include "platform/dc.hpp"
#include "platform/weak_wnd.hpp"
#include "platform/window.hpp"
#include "report/print_view.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zeko {

class CMainFrame;
class CReportFile;
class CZekoDoc;
class CZekoFrameWnd;
class CZekoView;
struct CDesignRecord;

// A result window as the view drives it, whatever its calculation. The view owns it. While the
// window is being destroyed it sends the view WM_USER + 3 with its calculation command; after
// that it must no longer touch the calculation object it hosted, which the view may delete.
// Calculation objects are the result dialogs they fill, so the window receives one as a CWnd.
class IResultWindow {
  public:
    virtual ~IResultWindow() = default;
    // Creates the window under the main frame for the calculation object it was made for;
    // shown when `visible`. False when it could not be created.
    virtual bool Create(CMainFrame* mainFrame, CZekoView* view, CZekoDoc* doc, bool visible) = 0;
    // Shows `calc` (a new, successful run on `rec`) in place of the object it hosted.
    virtual void Attach(CWnd* calc, CDesignRecord* rec) = 0;
    // Reloads what it shows from its calculation object.
    virtual void Refresh() = 0;
    // The window itself: its text is the caption; DestroyWindow closes it.
    virtual CWnd& Window() = 0;
    // Brings the window to the front.
    virtual void Activate() = 0;
};

// Makes the result window for calculation object `calc` on `rec` (not yet created).
using ResultWindowFactory = std::function<std::unique_ptr<IResultWindow>(CWnd* calc, CDesignRecord* rec)>;

// Sends the main frame WM_MDIACTIVATE with `wnd`, which brings it to the front.
void ActivateResultWindow(CMainFrame* mainFrame, CWnd& wnd);

// A result window class behind the table: `Wnd` is constructed on (Calc*, record), is a window
// (CWnd), and has Create(main frame, view, document, visible) -> bool-like, Attach(Calc*, record)
// and Refresh(). Bringing it forward is the main frame's WM_MDIACTIVATE with the window.
template <class Wnd, class Calc> class ResultWindowAdapter final : public IResultWindow {
  public:
    ResultWindowAdapter(Calc* calc, CDesignRecord* rec) : m_wnd(calc, rec) {}
    bool Create(CMainFrame* mainFrame, CZekoView* view, CZekoDoc* doc, bool visible) override {
        m_main = mainFrame;
        return m_wnd.Create(mainFrame, view, doc, visible);
    }
    void Attach(CWnd* calc, CDesignRecord* rec) override { m_wnd.Attach(dynamic_cast<Calc*>(calc), rec); }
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

// The factory of the table for window class `Wnd` of calculation class `Calc`.
template <class Wnd, class Calc> ResultWindowFactory MakeResultWindowFactory() {
    return [](CWnd* calc, CDesignRecord* rec) -> std::unique_ptr<IResultWindow> {
        Calc* object = dynamic_cast<Calc*>(calc);
        if (object == nullptr)
            return nullptr;
        return std::make_unique<ResultWindowAdapter<Wnd, Calc>>(object, rec);
    };
}

// The figure a calculation draws in the main view (the boring log of the bearing mode).
class IDesignFigure {
  public:
    virtual ~IDesignFigure() = default;
    virtual void Draw(CDC* dc, CRect* rect, CSize* size, CDesignRecord* rec, int zoom, BOOL half) = 0;
    // The next drawing rebuilds the figure from the design.
    virtual void SetRebuild() = 0;
};

using DesignFigureFactory = std::function<std::unique_ptr<IDesignFigure>()>;

// Opens a calculation whose object lives in its window (the pile head) in one step: a new object
// on the document's record, prepared, and its window created for the view (shown when
// `visible`). True when both were made and handed to the caller; false when nothing opened (the
// calculation has told the user why).
using CalcSessionOpener =
    std::function<bool(CMainFrame* mainFrame, CZekoView* view, CZekoDoc* doc, bool visible,
                       std::unique_ptr<CWnd>* calc, std::unique_ptr<CZekoFrameWnd>* frame)>;

// The calculations by their place on the calculation bar.
enum ProgramCalc : int {
    kProgramBearing = 0,   // 杭の支持力計算, ID_CALC_SIJI
    kProgramStability = 1, // 杭の安定計算, ID_CALC_ANTEI
    kProgramSection = 2,   // 杭の断面計算, ID_CALC_DANMEN
    kProgramPileHead = 3,  // 杭頭処理, ID_CALC_KUIHED
    kProgramCalcs = 4,
};

struct ProgramCalcEntry {
    const char* name = ""; // as in the window captions: "杭の安定計算"
    int printBit = 0;      // its bit among the print dialog's calculations
    ResultWindowFactory resultWindow;
    DesignFigureFactory figure;    // drawn by the view in the calculation's draw mode
    CalcSessionOpener openSession; // the pile head's command: object and window together
};

// Runs the print dialog modally: kind 0 paper, 1 preview; the design's unit switch; the bits of the
// calculations that may run (1 bearing, 2 stability, 4 section, 8 pile head).
using PrintDialogRunner = std::function<void(IPrintView& view, int kind, short unitSI, int calcBits)>;
// The body of the design-report command (the text for the documentation program and its start).
using DesignReportCommand = std::function<void(CZekoView& view)>;
// Writes the pile-comparison file: true when written (a failure has told the user).
using PileComparisonWriter =
    std::function<bool(const std::string& path, CDesignRecord& rec, CZekoView* view)>;
// Writes the input-conditions report of the stability input into an open report file: non-zero
// when written.
using InputReportWriter = std::function<int(CReportFile& file, CDesignRecord* record, double value)>;
// Registers the drawings of the input pages with the renderer.
using PageDrawingsRegistrar = std::function<void()>;

// What the services are called in the refusals and in the completeness check.
inline constexpr const char* kPrintDialogEntry = "印刷ダイアログ";
inline constexpr const char* kDesignReportEntry = "設計計算書の作成";
inline constexpr const char* kPileComparisonEntry = "杭比較ファイルの出力";
inline constexpr const char* kInputReportEntry = "入力条件の出力";
inline constexpr const char* kPageDrawingsEntry = "入力画面の図";

struct ProgramTable {
    ProgramCalcEntry calcs[kProgramCalcs] = {
        {"杭の支持力計算", 1, {}, {}, {}},
        {"杭の安定計算", 2, {}, {}, {}},
        {"杭の断面計算", 4, {}, {}, {}},
        {"杭頭処理", 8, {}, {}, {}},
    };
    PrintDialogRunner printDialog;
    DesignReportCommand designReport;
    PileComparisonWriter pileComparison;
    InputReportWriter inputReport;
    PageDrawingsRegistrar pageDrawings;

    // The names of the entries this edition asks for that are empty: the stability result
    // window, the bearing mode's figure and every service. A calculation that comes adds its
    // window here and in the program's table.
    std::vector<std::string> MissingEntries() const;
};

ProgramTable& GetProgramTable();

// The message that refuses a step whose entry `what` is empty.
std::string MissingEntryText(const std::string& what);
// Shows that message; false, for the caller to return.
bool RefuseMissingEntry(const std::string& what);

// The names MissingEntries gives for the result window and the figure of calculation `calc`.
std::string ResultWindowEntryName(ProgramCalc calc);
std::string FigureEntryName(ProgramCalc calc);

} // namespace zeko
