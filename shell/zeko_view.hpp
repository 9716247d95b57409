// The main view of a design: it draws the design's figure (the pile layout in the stability
// mode) at the document's zoom, and it is the hub through which the input sheets and the
// calculations start. It opens the stability sheet on a working copy of the design, runs the
// stability calculation into the result window, re-runs or closes that window when the input
// changes, owns the result windows and the calculation objects, and keeps the calculation bar
// and the two page bars in step. The greyed commands of this edition stay grey here.
#pragma once

#include "calc/common/result_frame.hpp"

#include "platform/commands.hpp"
#include "record/zeko_doc.hpp"
#include "report/figures/moment.hpp"
#include "report/figures/pile_layout.hpp"
#include "shell/program_table.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zeko {

class CAntei;
class CAnteiIn;
class CPropertySheet;
class CZekoFrameWnd;

// Messages and texts of the view.
inline constexpr const char* kCannotCalculate = "このプログラムでは計算できません。";
inline constexpr const char* kCalcError = "計算エラーが発生しました。\n処理を中止します。";
inline constexpr const char* kNoLiquefyingLayer =
    "変位制限緩和を考慮するとしていますが、液状化が生じる地層が存在しません。\nデータを修正してください。";
inline constexpr const char* kOutOfMemory = "メモリ不足エラー";

// The print message (paper), as the print command.
inline constexpr UINT kMsgPrint = 0x8041;

// Update hints the view answers besides the document's zoom (1) and Save As (2).
enum : int {
    kHintCloseAll = 3, // automation closes the document: windows, calculations and sheets end
    kHintRefresh = 5,  // the result windows reload
};

class CZekoView : public CView, public IZekoDocView, public IPrintView, public IResultWindowView {
  public:
    CZekoView();
    ~CZekoView() override;

    const MessageMap* GetMessageMap() const override;

    CZekoDoc* GetDocument() const;

    // Opens the input sheet of command `id` at m_nStartPage.
    virtual void OnInput(UINT id);
    // Runs calculation `id`.
    virtual void OnCalc(UINT id);
    void SetStartPage(int page) override { m_nStartPage = page; }
    // Whether calculation `id` may run: only the stability calculation, and only while the low
    // seven bits of the stability status word are all set.
    bool IsCalcEnabled(UINT id) const;
    void OnUpdateCalc(CCmdUI* ui) override;
    void OnUpdateInput(CCmdUI* ui);
    // Refills the first page bar's marks from the active document's record.
    void RefreshPageBar(void* unused = nullptr) override;
    // Marks the calculation-bar button of the active result window (0: none).
    void HighlightCalcButton(UINT id) override;
    // The bars follow the design once it is shown; the scroll sizes and the frame fit it.
    virtual void OnInitialUpdate();
    void OnUpdate(CView* sender, LPARAM hint, void* hintObject) override;
    // The view gained the focus.
    void OnSetFocus();

    // Messages.
    LRESULT OnSetDrawMode(WPARAM mode, LPARAM);
    LRESULT OnResultWindowClosed(WPARAM id, LPARAM);
    LRESULT OnInputSheetClosed(WPARAM sender, LPARAM);
    LRESULT OnPrintMessage(WPARAM, LPARAM);
    LRESULT OnReleaseClosed(WPARAM, LPARAM);
    // The liquefaction program left its results: after a question they go into the bearing input.
    LRESULT OnLiquefactionResults(WPARAM, LPARAM);
    // Commands.
    void OnCloseResultWindows();
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnOutputTool();
    void OnDesignReport();
    void OnUpdateDesignReport(CCmdUI* ui);
    void OnUpdatePrint(CCmdUI* ui);
    void OnSettings();
    void OnUpdateToolbarCmds(CCmdUI* ui) override;
    void OnToolCommand(UINT id) { (void)id; }

    // Drawing: the figure of the draw mode into `client` on `dc`.
    void OnDraw(CDC* dc, const CRect& client);
    // The scroll area in device pixels: the document's page extent at the screen's dots per inch.
    CSize GetScrollSize() const { return m_sizeScroll; }
    // The screen's dots per inch (the renderer sets them; 96 until then).
    void SetScreenDpi(int x, int y);
    // The renderer's part: scroll sizes changed, the frame should fit the view.
    std::function<void(bool fitFrame)> m_onScrollSizes;

    // IZekoDocView.
    bool HasResultWindows() const override;
    void ShowInFrames(PageSize page, long mainShow, long childShow) override;

    // IPrintView.
    CWnd* PrintViewWindow() override { return this; }
    CDocument* PrintDocument() override { return GetDocument(); }
    CDesignRecord* PrintRecord() override;
    CAntei* PrintStabilityCalc() override { return m_pAntei; }
    CWnd* PrintResultWindow(PrintCalc calc) override;
    CWnd* PrintCreateResultWindow(PrintCalc calc) override;
    int PrintFluvetStarted() const override { return m_bFluvetStarted; }
    bool PrintCalcEnabled(UINT id) const override { return IsCalcEnabled(id); }

    int m_nDrawMode = 0;
    int m_nStartPage = 0;
    std::unique_ptr<IDesignFigure> m_chisoFigure; // the bearing mode's figure, from the program's table
    CPileLayoutFigure m_layoutFigure;
    CMomentFigure m_momentFigure;
    // The result windows (owned; only the stability window exists in this edition).
    CZekoFrameWnd* m_pSijiWnd = nullptr;
    IResultWindow* m_pAnteiWnd = nullptr;
    CZekoFrameWnd* m_pDanmenWnd = nullptr;
    CZekoFrameWnd* m_pKuiHedWnd = nullptr;
    // The stability calculation object the result window shows (owned).
    CAntei* m_pAntei = nullptr;
    // The pile-head calculation object, which lives in its frame (owned; kept after the frame
    // closes until the next one opens).
    std::unique_ptr<CWnd> m_pKuiHed;
    // The input sheets while they run (markers only).
    CPropertySheet* m_pSijiIn = nullptr;
    CAnteiIn* m_pAnteiIn = nullptr;
    CPropertySheet* m_pDanmnIn = nullptr;
    CPropertySheet* m_pKuiHedIn = nullptr;
    CPropertySheet* m_pInEkiSheet = nullptr;
    int m_bFluvetStarted = 0;

  protected:
    void OnDestroy() override;

  private:
    CDesignRecord* Record() const;
    bool AnySheetOpen() const;
    // Runs the stability sheet on `work`; its modal result.
    int RunStabilitySheet(CDesignRecord* work, const std::string& caption);
    int RunBearingSheet(CDesignRecord* work, const std::string& caption);
    // Runs the section sheet on `work`; its modal result.
    int RunSectionSheet(CDesignRecord* work, const std::string& caption);
    int RunPileHeadSheet(CDesignRecord* work, const std::string& caption);
    int RunLiquefactionSheet(CDesignRecord* work, const std::string& caption);
    void PrepareLinkedStart(CDesignRecord& rec);
    // The displacement-relaxation check: false (after its message) when no layer liquefies.
    bool RelaxationCheckPasses(const CDesignRecord& rec) const;
    void CalcStability(CZekoDoc& doc);
    // The pile-head command: the open frame comes forward, else a new session opens.
    void OpenPileHead(CZekoDoc& doc);
    // Where the liquefaction exchange files live.
    std::filesystem::path LiquefactionFolder(const CZekoDoc& doc) const;
    void DestroyResultWindows();
    // Result windows closed by their own notice wait here until no call is inside them.
    void ReleaseClosedWindows();
    void ForgetActiveFrame(CWnd& wnd);
    void SetScrollSizes(bool fitFrame);
    void RunPrintDialog(int kind);
    // What a result window asks of the view: the print dialog with its own choices, the
    // calculation whose window has the focus, a help page.
    void RunPrintDialog(int outputKind, int unitSI, int calcBits) override;
    void SetCurrentCalc(int id) override { m_nCurrentCalc = id; }
    void ShowHelpTopic(HelpTopicId topic) override;
    int m_nCurrentCalc = 0;

    std::vector<std::unique_ptr<IResultWindow>> m_closedWindows;
    std::vector<std::unique_ptr<CZekoFrameWnd>> m_closedFrames;
    int m_dpiX = 96;
    int m_dpiY = 96;
    CSize m_sizeScroll;
};

} // namespace zeko
