// The program's own entries of the table: per calculation its result window and its figure, and
// the print dialog, the design report, the pile-comparison writer, the input-conditions report
// and the input pages' drawings. A calculation that comes adds its window here, one line.
#include "gui/program_table.hpp"

#include "calc/bearing/embed_check_dlg.hpp"
#include "calc/bearing/siji.hpp"
#include "calc/bearing/siji_calc.hpp"
#include "calc/bearing/siji_chosyo.hpp"
#include "calc/bearing/siji_wnd.hpp"
#include "calc/pilehead/kuihed.hpp"
#include "calc/pilehead/kuihed_chosyo.hpp"
#include "calc/pilehead/kuihed_wnd.hpp"
#include "calc/section/danmen/danmen.hpp"
#include "calc/section/danmen/danmen_chosyo.hpp"
#include "calc/section/danmen/danmen_wnd.hpp"
#include "calc/stability/antei.hpp"
#include "calc/stability/antei_wnd.hpp"
#include "calc/stability/input_report.hpp"
#include "calc/stability/pile_comparison.hpp"
#include "gui/bitmaps.hpp"
#include "input/bearing/is_com.hpp"
#include "record/zeko_doc.hpp"
#include "report/design_text/design_text.hpp"
#include "report/figures/chiso.hpp"
#include "report/print_select_dlg.hpp"
#include "shell/main_frame.hpp"
#include "shell/program_table.hpp"
#include "shell/zeko_view.hpp"

namespace zeko {

namespace {

// Adapts the soil figure to the table's figure interface. Draw forwards to the boring-log drawing
// of a CChisoFigure owned by this instance.
class SoilFigure final : public IDesignFigure {
  public:
    void Draw(CDC* dc, CRect* rect, CSize* size, CDesignRecord* rec, int zoom, BOOL half) override {
        m_figure.DrawBoringLog(dc, rect, size, rec, zoom, half);
    }
    void SetRebuild() override { m_figure.m_bRebuild = 1; }

  private:
    CChisoFigure m_figure;
};

} // namespace

// Fills the shared table entry by entry, keyed by program index. Its last step runs the
// page-drawing entry just set, so the pages are registered as soon as the table is filled.
void InstallProgramTable() {
    ProgramTable& table = GetProgramTable();
    table.calcs[kProgramStability].resultWindow = MakeResultWindowFactory<CAnteiWnd, CAntei>();
    table.calcs[kProgramBearing].resultWindow = MakeResultWindowFactory<CSijiWnd, CSiji>();
    table.calcs[kProgramPileHead].resultWindow = MakeResultWindowFactory<CKuiHedWnd, CKuiHed>();
    // Opens the pile-head session on the document's record, or on null when there is no document.
    // A session without a frame counts as failure and leaves both out parameters untouched;
    // otherwise both owned objects are moved into them.
    table.calcs[kProgramPileHead].openSession = [](CMainFrame* main, CZekoView* view, CZekoDoc* doc,
                                                   bool visible, std::unique_ptr<CWnd>* calc,
                                                   std::unique_ptr<CZekoFrameWnd>* frame) {
        KuiHedSession s =
            OpenKuiHedSession(main, view, doc, doc != nullptr ? doc->m_rec.get() : nullptr, visible);
        if (s.frame == nullptr)
            return false;
        *calc = std::move(s.calc);
        *frame = std::move(s.frame);
        return true;
    };
    table.calcs[kProgramSection].resultWindow = MakeResultWindowFactory<CDanmenWnd, CDanmen>();
    // Only the bearing calculation gets a figure, and each call creates a new figure with state of
    // its own.
    table.calcs[kProgramBearing].figure = [] { return std::unique_ptr<IDesignFigure>(new SoilFigure); };
    table.printDialog = [](IPrintView& view, int kind, short unitSI, int calcBits) {
        CPrintSelectDlg dlg(&view, kind, unitSI, calcBits);
        dlg.DoModal();
    };
    table.designReport = [](CZekoView& view) {
        CZekoDoc* doc = view.GetDocument();
        if (!doc || !doc->m_rec)
            return;
        // The results of every calculation whose window is open go into the text.
        ChosyoResultViews results;
        SijiResultsView siji;
        // A value of -1 means no bearing calculation is available. Otherwise this carries the
        // hosted calculation's layer count into the report.
        int sijiCalcLayers = -1;
        // dynamic_cast yields null when the view holds no such window or a window of another type,
        // and that calculation then stays out of results.
        if (auto* wnd = dynamic_cast<CSijiWnd*>(view.m_pSijiWnd)) {
            if (const CSiji* calc = wnd->Hosted(); calc != nullptr && calc->m_pCalc != nullptr) {
                siji = SijiResultsViewOf(*calc->m_pCalc, *doc->m_rec);
                // results points at these locals, which stay alive until RunDesignReport returns.
                results.siji = &siji;
                sijiCalcLayers = calc->m_pCalc->m_nCalcLayers;
            }
        }
        DanmenResultsView danmen;
        if (auto* wnd = dynamic_cast<CDanmenWnd*>(view.m_pDanmenWnd)) {
            if (const CDanmen* calc = wnd->Hosted()) {
                // Stored results are passed only when the document has a result store; otherwise
                // null is passed.
                danmen = DanmenResultsViewOf(*calc, doc->m_results ? &doc->m_results->Get() : nullptr);
                results.danmen = &danmen;
            }
        }
        KuiHedResultsView kuihed;
        // The pile-head calculation is read from the view's own object rather than from a window,
        // so it is included whenever that object exists.
        if (const auto* calc = dynamic_cast<const CKuiHed*>(view.m_pKuiHed.get())) {
            kuihed = KuiHedResultsViewOf(*calc);
            results.kuihed = &kuihed;
        }
        RunDesignReport(*doc->m_rec, doc->GetTitle(), view.m_pAntei ? &view.m_pAntei->m_KuiCalc : nullptr,
                        sijiCalcLayers, results);
    };
    table.pileComparison = [](const std::string& path, CDesignRecord& rec, CZekoView* view) {
        CAntei* antei = view ? view->m_pAntei : nullptr;
        // Without a view, or without a document, the writer gets a null store.
        const CCalcResultStore* stored =
            view && view->GetDocument() ? &view->GetDocument()->m_results->Get() : nullptr;
        return WritePileComparisonFile(path.c_str(), &rec, antei, stored) == 1;
    };
    table.inputReport = [](CReportFile& file, CDesignRecord* rec, double value) {
        return WriteAnteiInputReport(&file, rec, value);
    };
    table.pageDrawings = [] { RegisterPageDrawings(); };
    // The strata pages' プレビュー opens the embedment check on the sheet's working copy.
    SetEmbedCheckRunner([](CDesignRecord* working) {
        // The dialog is modal and edits only the record pointer it is handed.
        CEmbedCheckDlg dlg(working);
        dlg.DoModal();
    });
    table.pageDrawings();
}

} // namespace zeko
