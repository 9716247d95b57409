// The program's own choices behind the main view's seams: the stability result window and the
// soil figure of the bearing mode. Tests give the view stand-ins instead.
#include "gui/program_seams.hpp"

#include "calc/stability/antei.hpp"
#include "calc/stability/antei_wnd.hpp"
#include "calc/stability/input_report.hpp"
#include "calc/stability/pile_comparison.hpp"
#include "report/design_text/design_text.hpp"
#include "report/print_select_dlg.hpp"
#include "shell/automation/automation.hpp"
#include "shell/calc_bar.hpp"
#include "report/figures/chiso.hpp"
#include "record/zeko_doc.hpp"
#include "shell/main_frame.hpp"
#include "shell/view_seams.hpp"
#include "shell/zeko_view.hpp"

namespace zeko {

namespace {

// Adapts the soil figure to the view's interface. Each instance owns its own CChisoFigure: drawing
// is passed straight to it, and SetRebuild raises its rebuild flag.
class SoilFigure final : public ISoilFigure {
  public:
    void DrawBoringLog(CDC* dc, CRect* rect, CSize* size, CDesignRecord* rec, int zoom, BOOL half) override {
        m_figure.DrawBoringLog(dc, rect, size, rec, zoom, half);
    }
    void SetRebuild() override { m_figure.m_bRebuild = 1; }

  private:
    CChisoFigure m_figure;
};

} // namespace

// Assigns each of the view's seams and the calc bar's pile-comparison writer, replacing whatever
// was installed there before.
void InstallProgramSeams() {
    ViewSeams& seams = GetViewSeams();
    seams.anteiWindow = MakeAnteiWindowFactory<CAnteiWnd>();
    seams.soilFigure = [] { return std::unique_ptr<ISoilFigure>(new SoilFigure); };
    // The dialog lives on the stack and runs modally, so the call returns only after the dialog
    // closes.
    seams.printDialog = [](IPrintView& view, int kind, short unitSI, int calcBits) {
        CPrintSelectDlg dlg(&view, kind, unitSI, calcBits);
        dlg.DoModal();
    };
    seams.designReport = [](CZekoView& view) {
        CZekoDoc* doc = view.GetDocument();
        // Without a document, or a record in it, no report is written.
        if (!doc || !doc->m_rec)
            return;
        RunDesignReport(*doc->m_rec, doc->GetTitle(), view.m_pAntei ? &view.m_pAntei->m_KuiCalc : nullptr);
    };
    CCalcBar::PileComparisonWriter() = [](const std::string& path, CDesignRecord& rec, CZekoView* view) {
        // A null view passes null for both the calculation and the stored results. Success means
        // the writer returned exactly 1.
        CAntei* antei = view ? view->m_pAntei : nullptr;
        const CCalcResultStore* stored =
            view && view->GetDocument() ? &view->GetDocument()->m_results->Get() : nullptr;
        return WritePileComparisonFile(path.c_str(), &rec, antei, stored) == 1;
    };
}

void InstallAutomationWriters(CZekoAutomation& automation) {
    // The value goes to the writer unchanged, and the writer's result is returned as is.
    automation.m_writeInputReport = [](CReportFile& file, CDesignRecord* rec, double value) {
        return WriteAnteiInputReport(&file, rec, value);
    };
}

} // namespace zeko
