// The program's own entries of the table: per calculation its result window and its figure, and
// the print dialog, the design report, the pile-comparison writer, the input-conditions report
// and the input pages' drawings. A calculation that comes adds its window here, one line.
#include "gui/program_table.hpp"

#include "calc/bearing/siji.hpp"
#include "calc/bearing/siji_wnd.hpp"
#include "calc/section/danmen/danmen.hpp"
#include "calc/section/danmen/danmen_wnd.hpp"
#include "calc/stability/antei.hpp"
#include "calc/stability/antei_wnd.hpp"
#include "calc/stability/input_report.hpp"
#include "calc/stability/pile_comparison.hpp"
#include "gui/bitmaps.hpp"
#include "record/zeko_doc.hpp"
#include "report/design_text/design_text.hpp"
#include "report/figures/chiso.hpp"
#include "report/print_select_dlg.hpp"
#include "shell/main_frame.hpp"
#include "shell/program_table.hpp"
#include "shell/zeko_view.hpp"

namespace zeko {

namespace {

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

void InstallProgramTable() {
    ProgramTable& table = GetProgramTable();
    table.calcs[kProgramStability].resultWindow = MakeResultWindowFactory<CAnteiWnd, CAntei>();
    table.calcs[kProgramBearing].resultWindow = MakeResultWindowFactory<CSijiWnd, CSiji>();
    table.calcs[kProgramSection].resultWindow = MakeResultWindowFactory<CDanmenWnd, CDanmen>();
    table.calcs[kProgramBearing].figure = [] { return std::unique_ptr<IDesignFigure>(new SoilFigure); };
    table.printDialog = [](IPrintView& view, int kind, short unitSI, int calcBits) {
        CPrintSelectDlg dlg(&view, kind, unitSI, calcBits);
        dlg.DoModal();
    };
    table.designReport = [](CZekoView& view) {
        CZekoDoc* doc = view.GetDocument();
        if (!doc || !doc->m_rec)
            return;
        RunDesignReport(*doc->m_rec, doc->GetTitle(), view.m_pAntei ? &view.m_pAntei->m_KuiCalc : nullptr);
    };
    table.pileComparison = [](const std::string& path, CDesignRecord& rec, CZekoView* view) {
        CAntei* antei = view ? view->m_pAntei : nullptr;
        const CCalcResultStore* stored =
            view && view->GetDocument() ? &view->GetDocument()->m_results->Get() : nullptr;
        return WritePileComparisonFile(path.c_str(), &rec, antei, stored) == 1;
    };
    table.inputReport = [](CReportFile& file, CDesignRecord* rec, double value) {
        return WriteAnteiInputReport(&file, rec, value);
    };
    table.pageDrawings = [] { RegisterPageDrawings(); };
    table.pageDrawings();
}

} // namespace zeko
