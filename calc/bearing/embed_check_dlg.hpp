// The embedment-length check dialog "支持層根入長確認" (template 1042), opened from the bearing
// strata pages on the sheet's working copy before any calculation: it draws the ground section
// with the footing and the piles, checks the embedment of every pile row into the bearing stratum
// by the rule the bearing engine uses, and prints the figure with the arrangement and the check
// into NEIREZU.PRN (figure KUINEIRE.EMF) for the output tool. It lives beside the engine because
// it shares the engine's embedment rule and writes a report, which the input pages may not.
#pragma once

#include "input/framework/kui_grid.hpp"
#include "platform/canvas_ctrl.hpp"
#include "platform/dialog.hpp"

namespace zeko {

class CReportFile;
struct CDesignRecord;

class CEmbedCheckDlg : public CDialog {
  public:
    enum : int {
        IDD = 1042,
        kFigure = 1314,
        kGrid = 1044,
        kCheck = 1312,
        kBack = 1313,
        kPrint = 5006,
        kNote = 1319,
    };
    static constexpr const char* kReportFile = "NEIREZU.PRN";
    static constexpr const char* kFigureFile = "KUINEIRE.EMF";

    // The dialog on `record`, the strata page's working copy, which it reads and writes into.
    explicit CEmbedCheckDlg(CDesignRecord* record);

    const MessageMap* GetMessageMap() const override;
    static const MessageMap* ClassMessageMap();
    bool OnInitDialog() override;

    // Button 1312: the check, then the figure again.
    void OnCheck();
    // The embedment of every pile row, stored in the record (a row whose pile misses the bearing
    // stratum gets none: not entered); with showInGrid the grid shows it with OK or NG.
    void CheckEmbedment(int showInGrid);
    // Asks for the figure to be drawn again.
    void DrawFigure();
    // Draws the ground section into `client` of `dc`. A single-length design first rewrites its
    // boundary lines as level lines from the strata table.
    void DrawFigure(CDC& dc, const CRect& client);
    // Button 5006: NEIREZU.PRN in the work folder, then the output tool's preview of it.
    void OnPrintFigure();
    void WriteReport(CReportFile* file);

    // Rows of the last check and their embedments (not entered: not computable).
    int m_nRows = 0;
    double m_aEmbed[30]{};

    CDesignRecord* m_pRecord;
    CKuiGrid m_grid{kGrid};
    CCanvasCtrl m_figure{kFigure};

  private:
    void OnBack() { OnOK(); }
};

// Template 1042.
const DialogTemplate& EmbedCheckDialogTemplate();

} // namespace zeko
