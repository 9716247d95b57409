// The program's own choices behind the main view's seams: the stability result window and the
// soil figure of the bearing mode. Tests give the view stand-ins instead.
#include "gui/program_seams.hpp"

#include "calc/stability/antei_wnd.hpp"
#include "report/figures/chiso.hpp"
#include "record/zeko_doc.hpp"
#include "shell/main_frame.hpp"
#include "shell/view_seams.hpp"
#include "shell/zeko_view.hpp"

namespace zeko {

namespace {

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

void InstallProgramSeams() {
    ViewSeams& seams = GetViewSeams();
    seams.anteiWindow = MakeAnteiWindowFactory<CAnteiWnd>();
    seams.soilFigure = [] { return std::unique_ptr<ISoilFigure>(new SoilFigure); };
}

} // namespace zeko
