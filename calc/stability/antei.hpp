// CAntei, the stability calculation object: it runs the pile-group engine on a design, keeps
// the per-case extremes of the results, and is the result dialog (template 2000) that the
// stability result window hosts: the subgrade-reaction grid with its KH edit, the list of
// calculated cases with their checks and the liquefaction-run ticks, and the per-pile list of
// different-length designs. The view creates one per calculation; the report reads its members.
#pragma once

#include "calc/common/result_frame.hpp"
#include "engine/kui_calc.hpp"
#include "input/framework/kui_grid.hpp"
#include "platform/dialog.hpp"
#include "platform/weak_wnd.hpp"
#include "platform/tab_ctrl.hpp"

#include <string>
#include <string_view>

namespace zeko {

class CReportFile;

// Control ids of the result dialog.
enum : int {
    IDD_ANTEI = 2000,
    IDC_ANTEI_KH_TITLE = 1019,
    IDC_ANTEI_PILENO_LABEL = 1096,
    IDC_ANTEI_PILENO = 1295,
    IDC_ANTEI_KH_GRID = 1093,
    IDC_ANTEI_KH_TABS = 1193,
    IDC_ANTEI_RESULT_TITLE = 1013,
    IDC_ANTEI_HEADCASE = 1294,
    IDC_ANTEI_NOTE = 1113,
    IDC_ANTEI_CASEROW = 1125,
    IDC_ANTEI_RESULT_GRID = 2903,
    IDC_ANTEI_PILE_GRID = 2904,
    IDC_ANTEI_RESULT_TABS = 1124,
    // Commands of the result window's bar.
    ID_ANTEI_DISPMODE = 5008,
    ID_ANTEI_CLOSE = CZekoFrameWnd::kCloseButton,
    ID_ANTEI_NOTHING = 1015,
    // Sent to the view after a KH edit: an open section result window closes.
    ID_ANTEI_CLOSE_SECTION_RESULTS = 6006,
};

// The load-state name that the report prints for a load case (UTF-8 in and out): the input
// spellings LV1地震 / LV2地震 become レベル1地震 / レベル2地震, kinds 6 and 7 get their fixed
// names, and a kind-2 case becomes レベル1地震時 unless a parent program (link codes 20-22)
// keeps its own names.
std::string NormaliseLoadStateName(std::string_view name, short kind, short linkCode);
// The same for the section report: "LV2地震" alone becomes レベル2地震時 as well, and a kind-2
// case takes the level-1 name only in a bridge substructure (structure 0).
std::string NormaliseSectionLoadStateName(std::string_view name, short kind, int structure);

// The input load cases and the calculated cases the loops may visit: the record's counts within
// the 50 cases its tables hold (only a damaged record holds more).
int InputCaseCount(const CDesignRecord* r);
// Marks the document of the main window's active frame modified; none in a program without a
// main window (tests, benchmarks).
void MarkActiveDocumentModified();
int CalcCaseCount(const CDesignRecord* r);

// Template 2000 of the result dialog.
const DialogTemplate& AnteiDialogTemplate();

class CAntei : public CDialog {
  public:
    explicit CAntei(CDesignRecord* record);
    ~CAntei() override;

    const MessageMap* GetMessageMap() const override;
    static const MessageMap* ClassMessageMap();

    // Creates the modeless dialog as a child of `parent` (the result window).
    bool Create(CWnd* parent) override;
    // Action 1 calculates, action 3 writes the report, any other does nothing (0). 0 success,
    // -1 a refused or failed calculation.
    int Run(int action, CWnd* caller, CDesignRecord* record, int flags);
    void EvaluateResults(int unused);
    // The engine's per-case extremes of case set `type` for the record's current head fixity:
    // from the per-row table (single length) or over every pile position (different lengths).
    void EvaluateExtremes(int type);
    void SetStatusText(const char* text);
    // The result window forwards the view's update here; nothing to do.
    void Refresh();
    // The stability report into the record's open report file (antei_report.cpp): 0 written,
    // -1 when the output-items dialog was cancelled.
    int WriteReport();
    // Chapters and sections of the stability report (antei_report_*.cpp).
    void WriteResultSummary(CReportFile* report, int mode);
    void WriteSummaryTable(CReportFile* report);
    // False (reason in m_KuiCalc.m_szCalcError) when the engine refused a case's member forces.
    [[nodiscard]] bool WriteResultDetails(CReportFile* report);
    // A negative `rows` asks for the chapter heading first and stands for its absolute value.
    void WriteCaseReactions(CReportFile* report, int c, int rows);
    void WritePileForceTable(CReportFile* report, int rows, int c, int direction, int fixedHead);
    void WriteVerticalForceTable(CReportFile* report, int rows, int c, int direction, int fixedHead);
    void WritePileForceTableMulti(CReportFile* report, int rows, int c, int direction, int fixedHead);
    void WriteVerticalForceTableMulti(CReportFile* report, int rows, int c, int direction, int fixedHead);
    void WritePileResultList(CReportFile* report, int c);
    void WriteVirtualCaisson(CReportFile* report);
    // Label of calculated case `caseIndex`: direction, water pressure, load state and, when both
    // liquefaction runs are made, which of them (UTF-8).
    std::string CaseLabel(int direction, int upliftType, int buoyancy, int caseIndex) const;
    // The design-conditions chapter (design_conditions*.cpp). Each pile group in turn becomes
    // current in the record and the engine; the chapter leaves the last one current.
    // False, with the reason in m_KuiCalc.m_szCalcError, when the engine refuses a value.
    [[nodiscard]] bool WriteDesignConditions(CReportFile* report, int mode);
    void SelectReportGroup(int g);
    void LoadReportVariant(int g, int v, int part, bool loadSubgradeValues);
    void WriteKvDerivation(CReportFile* report, int g);
    [[nodiscard]] bool WriteSubgradeCoefficients(CReportFile* report, int mode);
    bool RefuseStiffnessTable(int g);
    void WriteAllowables(CReportFile* report);
    void WriteLoads(CReportFile* report);
    void WritePileBodyLoads(CReportFile* report);
    void WriteArrangement(CReportFile* report);
    void WriteStandards(CReportFile* report);

    bool OnInitDialog() override;
    void FillResultGrids();
    void FillPileKindGrid(short caseRow);
    void FillKhGrid();

    // Handlers (bound in the message map; public so the window and tests can reach them).
    void OnDispMode();
    void OnHeadCaseChange();
    void OnPileNoChange();
    void OnCaseRowChange();
    void OnResultTabChange(NMHDR* hdr, LRESULT* result);
    void OnKhTabChange(NMHDR* hdr, LRESULT* result);
    void OnCtlColor();
    void OnResultBeforeRowColChange(long oldRow, long oldCol, long newRow, long newCol, bool* cancel);
    void OnResultRowColChange();
    void OnSelectionEdited(long row, long col);
    void OnKhEdited(long row, long col);
    void OnKhClick();
    void OnKhBeforeRowColChange(long oldRow, long oldCol, long newRow, long newCol, bool* cancel);
    void OnKhRowColChange();
    void OnKhKeyDown(short* key, short shift);
    void OnKhKeyPressEdit(long row, long col, short* key);

    CKuiCalc m_KuiCalc;
    int m_nDispMode = 0;
    int m_nAction = 0;
    CDesignRecord* m_pRecord;
    // The windows the object was created under, run for and writes its report for: handles that
    // know when their window is gone.
    WeakWnd<CWnd> m_pParent;
    WeakWnd<CWnd> m_pView;
    WeakWnd<CWnd> m_pReportFrame;
    int m_nDepthPoints = 0;
    double m_dDepth[100] = {};
    double m_dDispFixed[100] = {}, m_dMomentFixed[100] = {}, m_dShearFixed[100] = {};
    double m_dDispHinged[100] = {}, m_dMomentHinged[100] = {}, m_dShearHinged[100] = {};
    const char* m_pszCaseFigure = nullptr;
    short m_nCaseFigureSize = 0;
    int m_bOutResults = 1;
    int m_bOutGroundForces = 1;
    double* m_pKh[3];
    double* m_pKhUnrelaxed[3];
    int m_bFilling = 0;
    int m_nHeadCase = -1;
    short m_nCaseRow = 0;

    // ---- In-ground member forces of the report's details (ground_forces.cpp). Before each
    // writer call the details chapter makes the pile group current (SelectGroundForceGroup
    // does nothing where the design needs no selection). Figures go to "KUIMS…" files.
    // Each is false, with the reason in m_KuiCalc.m_szCalcError, when the engine refuses the
    // pile's layers or member forces: the report is then refused rather than given zeros.
    [[nodiscard]] bool SelectGroundForceGroup(int c, int m);
    [[nodiscard]] bool WriteGroundForces(class CReportFile* report, int c, int row, int numbered);
    [[nodiscard]] bool WriteGroundForcesMulti(class CReportFile* report, int c, int g);
    // The depth walk of the current pile for case c under the result entry `entry` (seven
    // values), with `headLoad` the pair added at the head; no points when the engine refuses one.
    [[nodiscard]] bool ComputeDepthWalk(int c, const double entry[7], const double headLoad[2], bool multi);
    // Writes the refusal of case c's member forces into m_KuiCalc.m_szCalcError; false.
    bool RefuseGroundForces(int c);
    void DrawMemberForceDiagram(class CDC* dc, double Mmax);

    // The dialog's grids, bound to its template controls when the window is created.
    CKuiGrid m_gridKh{IDC_ANTEI_KH_GRID};
    CKuiGrid m_gridResult{IDC_ANTEI_RESULT_GRID};
    CKuiGrid m_gridPiles{IDC_ANTEI_PILE_GRID};

  private:
    void OnNothing() {}
    // Size, fixed cells, heights and merging of the KH grid.
    void SetupKhGrid();
    CTabCtrl* ResultTabs() const;
    CTabCtrl* KhTabs() const;
    CComboBox* Combo(int id) const;
    bool BothLiquefactionRuns() const;
    // The direction index of the KH grid: 1 for H-steel piles on the second direction tab.
    int KhDirection() const;
    // Shows the result list (tab 0) or the pile-kind list and its case combo (tab 1).
    void ShowResultTab(int tab);
    // Both spring directions of pile-kind No. g from the KH tables, then the analysis; false
    // (nothing stored) when a spring set cannot be made.
    bool RecalculateGroupSprings(int g);
};

} // namespace zeko
