// CKuiHed, the pile-head calculation object: the modeless dialog that checks the connection of
// the pile heads with the footing. It takes the pile-head forces of every design case from the
// stored stability results (or manual load rows), steps through the five checks, keeps per
// check the chosen design cases and piles, the rows built from them and their results, and a
// saved copy of both that the result frame stores in the record and the report prints.
#pragma once

#include "engine/kui_calc.hpp"
#include "input/framework/kui_grid.hpp"
#include "platform/dialog.hpp"
#include "record/design_record.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zeko {

class CReportFile;

// Control ids of the two templates.
enum : int {
    IDD_KUIHED = 4000,        // design cases from the stability results
    IDD_KUIHED_MANUAL = 4003, // manual load rows
    IDC_KUIHED_CASE = 2601,
    IDC_KUIHED_PILE = 2602,
    IDC_KUIHED_BAR1_DIA = 2608,
    IDC_KUIHED_BAR1_COUNT = 2609,
    IDC_KUIHED_BAR2_DIA = 2610,
    IDC_KUIHED_BAR2_COUNT = 2616,
    IDC_KUIHED_FACTOR8 = 3621,
    IDC_KUIHED_FACTOR8_LABEL = 3622,
    IDC_KUIHED_ANCHOR = 4626,
    IDC_KUIHED_UNIT = 4628,
    IDC_KUIHED_CASE_GRID = 2902,
    IDC_KUIHED_PILE_GRID = 2903,
    IDC_KUIHED_RESULT_GRID0 = 2904, // 2904..2909: checks 0..3, 4 method A, 4 method B
    IDC_KUIHED_KIND_GRID = 2910,
    IDC_KUIHED_MANUAL_GRID = 2911,
    IDC_KUIHED_KIND_GROUP = 2826,
    IDC_KUIHED_AUTO_GROUP_B = 2827,
    IDC_KUIHED_AUTO_GROUP = 2828,
    IDC_KUIHED_AUTO1 = 2688, // 2688..2691
    IDC_KUIHED_AUTO4 = 2691,
    IDC_KUIHED_NUMBERING_NOTE = 2900,
    IDC_KUIHED_BAR_NOTE = 2901,
    IDC_KUIHED_SAVE_NOTE = 2912,
    IDC_KUIHED_FIXITY_NOTE = 1108,
    IDC_KUIHED_HINT = 1226,
    IDC_KUIHED_KIND_LABEL = 1008,
    IDC_KUIHED_KIND_COMBO = 1294,
    IDC_KUIHED_CAPTION = 3617,
    IDC_KUIHED_RESULT_CAPTION = 3618,
    IDC_KUIHED_ADD = 1027,
    IDC_KUIHED_DELETE = 1028,
    // Commands of the result frame's bar.
    ID_KUIHED_SAVE = 5000,
    ID_KUIHED_NEXT = 5007,
    ID_KUIHED_PREV = 5009,
    ID_KUIHED_DISCARD = 5012,
};

// One manual load row of template 4003.
struct ManualLoadRow {
    short nDir = 0;      // 1 or 2
    short nCaseCode = 0; // 6 shows "LV1地震+温度"
    double dN = kNotEntered;
    double dH = kNotEntered;
    double dM = kNotEntered;
    short nLoadState = -1; // 1..7, -1 until chosen
};

// The main bars of the virtual section of one pile-kind No.: numbers, counts, one bar's area
// and perimeter (cm², cm), the total area As; `entered` when layer 1 has a number and a count,
// `known` when every bar is a size of the table and every count a whole number.
struct VirtualBars {
    double d1 = 0, n1 = 0, d2 = 0, n2 = 0;
    double a1 = 0, u1 = 0, a2 = 0, u2 = 0;
    double As = 0;
    bool entered = false;
    bool known = false;
};

// A display row of one check's result grid; the checks give its values their meaning.
struct KuiHedDisplayRow {
    double v[24] = {};
};

// One row of a pile-head report table: a copy of one saved row of a check.
struct HedReportRow {
    double virt[30] = {};   // the virtual-section slots (check 4, method B)
    double value[4] = {};   // check values 1 to 4
    short dir = 0;          // 1 or 2
    char caseName[50] = {}; // CP932
    short loadState = 0;    // 1..8
    double factor = 0.0;    // allowable-stress increase factor
    double N = 0.0, H = 0.0, M = 0.0;
    short kind = 0;         // pile-kind No. index (0 in a single-length design)
    short buoyancy = 0;     // 2: buoyancy considered
    short liquefaction = 0; // -1 not applicable, 0 not considered, else considered
    short caseCode = 0;
};
using HedReportRows = std::vector<HedReportRow>;

// The load-state texts of the report tables, by load state 1..7 (entry 0 unused).
extern const char* const ReportLoadStateNames[8];

const DialogTemplate& KuiHedTemplate();
const DialogTemplate& KuiHedManualTemplate();

class CKuiHed : public CDialog {
  public:
    static constexpr int kChecks = 5;
    static constexpr int kRows = 50;
    static constexpr int kCases = 50;
    static constexpr int kKinds = 30;
    static constexpr int kPositions = 900;

    // Asks whether stored results are to be taken over when the record holds some.
    explicit CKuiHed(CDesignRecord* record);
    ~CKuiHed() override;

    const MessageMap* GetMessageMap() const override;

    // Keeps the frame and creates the dialog as its child: template 4000 when the design has
    // load cases and stability results, else 4003. Init (1) must have run before.
    virtual bool CreateChild(CWnd* frame, int flag);
    // Mode 1 prepares the calculation, mode 3 writes the report: 0, or -1 without springs.
    int Init(int mode, CWnd* caller, CDesignRecord* record);
    // Rows of the current check, then the check: its result (non-zero: it produced rows).
    int RunCurrentCheck();
    void ShowStatusText(const char* text);
    bool OnInitDialog() override;
    void OnCancel() override;

    // The report into the record's open report file, for the record's output mode. It reads the
    // saved set and leaves the dialog's working state and the record's current pile-head fields
    // as they were.
    int WriteReport();
    void WriteDesignConditions(CReportFile& f, int mode);
    void WriteResultSummary(CReportFile& f);
    void WriteCheckDetails(CReportFile& f);
    // The saved rows of `check` (of pile-kind No. index `kind`, -1: all), reduced to the
    // governing row per kind unless `details` is 1.
    void PrepareReportRows(HedReportRows& rows, int details, int check, int kind) const;
    void BuildReportRows(HedReportRows& rows, int check, int kind) const;
    // Keeps one row per kind index, the one with the largest ratio; the rows left.
    int KeepGoverningRows(HedReportRows& rows, int check) const;
    // -1 when row j governs row i (its ratio is strictly larger), else 1.
    static int CompareCheck0Rows(const HedReportRow& i, const HedReportRow& j);
    static int CompareCheck1Rows(const HedReportRow& i, const HedReportRow& j);
    static int CompareCheck2Rows(const HedReportRow& i, const HedReportRow& j);
    static int CompareCheck3Rows(const HedReportRow& i, const HedReportRow& j);
    static int ComparePullOutRows(const HedReportRow& i, const HedReportRow& j);
    int CompareVirtualStressRows(const HedReportRow& i, const HedReportRow& j) const;
    static int CompareVirtualYieldRows(const HedReportRow& i, const HedReportRow& j);
    // Texts of a row (UTF-8).
    static std::string NormaliseLoadStateName(const char* cp932Name, int caseCode);
    static const char* BuoyancyText(int code);
    static const char* LiquefactionText(int code);
    const char* DirectionName(int direction) const;
    // The 割増係数 text: the load-state name, or the factor of a user factor (state 8).
    static std::string LoadStateText(const HedReportRow& row);
    // The check tables (details 0: summary, 1: details).
    void WriteVerticalBearingTable(CReportFile& f, int details);
    void WriteHorizontalBearingTable(CReportFile& f, int details);
    void WriteHorizontalBearingTableByKind(CReportFile& f, int details);
    void WritePunchingShearTable(CReportFile& f, int details);
    void WriteHorizontalPunchingTable(CReportFile& f, int details);
    void WriteHorizontalPunchingTableByKind(CReportFile& f, int details);
    void WriteFootingBarTable(CReportFile& f, int details);
    void WriteFootingBarTableByKind(CReportFile& f, int details);
    void WritePullOutTable(CReportFile& f, int details);
    void WritePullOutTableByKind(CReportFile& f, int details);
    void WriteVirtualYieldSummary(CReportFile& f, int details);
    void WriteVirtualYieldSummaryByKind(CReportFile& f, int details);
    void WriteVirtualStressTable(CReportFile& f, int details);
    void WriteVirtualStressTableByKind(CReportFile& f, int details);
    void WriteVirtualYieldDetails(CReportFile& f, int details);
    void WriteVirtualYieldDetailsByKind(CReportFile& f, int details);
    // The anchorage length of the main bars: kind 0 (single length) or every kind No.
    void WriteAnchorage(CReportFile& f, bool byKind);

    // The five checks; each returns non-zero when it produced rows.
    int CheckVerticalBearing();
    int CheckHorizontalBearing();
    int CheckPunchingShear();
    int CheckHorizontalPunchingShear();
    int CheckPullOut();
    int CheckVirtualSectionStress();
    int CheckVirtualSectionYield();

    // ---- Steps, edits and rows.
    void NextStep();
    void PrevStep();
    void SetCheckCaptions();
    bool CollectCaseForces(bool fill, int designCase);
    bool CollectSelectedPiles();
    void ApplyManualLoads();
    void OnAddManualRow();
    void OnDeleteManualRow();
    void OnKillFocusCase();
    void OnKillFocusPile();
    void OnKillFocusFactor8();
    void OnKillFocusBar(UINT id);
    void OnKindComboChange();

    // ---- Grids.
    void BuildGrids();
    void RefreshGrids();
    void FillCaseRows(int refill);
    void FillCaseGrid();
    void FillPileGrid();
    void FillManualGrid();

    // ---- Selections.
    void OnAutoSelect(UINT id);
    void SelectMaxNPerCase();
    void SelectMinNPerCase(bool pullOut);
    void SelectMaxHPerCase();
    void SelectMaxNPerKind();
    void SelectMinNPerKind(bool pullOut);
    void SelectMaxHPerKind();
    void DiscardCase();
    void DiscardAll();
    void SetDesignCase();
    void OnPileGridClick();
    void OnPileGridBeforeMove(long oldRow, long oldCol, long newRow, long newCol, bool* cancel);
    void OnKindGridClick();
    void OnKindGridBeforeMove(long oldRow, long oldCol, long newRow, long newCol, bool* cancel);
    void OnKindGridBeforeEdit(long row, long col, bool* cancel);
    void PruneUnusedKindMarks();
    void OnSaveSelection();
    void OnDiscardSelection();

    // ---- Grid editing.
    void OnCaseGridBeforeEdit(long row, long col, bool* cancel);
    void OnCaseGridAfterEdit(long row, long col);
    void OnCaseGridCellChanged();
    void OnCaseGridKeyDown(short* key, short shift);
    void OnCaseGridKeyPress(long row, long col, short* key);
    void OnManualGridBeforeEdit(long row, long col, bool* cancel);
    void OnManualGridAfterEdit(long row, long col);
    void OnManualGridCellChanged();
    void OnManualGridKeyDown(short* key, short shift);
    void OnManualGridBeforeMove(long oldRow, long oldCol, long newRow, long newCol, bool* cancel);
    void OnManualGridKeyPress(long row, long col, short* key);
    void OnManualGridMouseDown(short button, short shift, float x, float y);
    void OnResultGridBeforeMove(long oldRow, long oldCol, long newRow, long newCol, bool* cancel);
    bool GetEditDouble(int controlId, double* out);
    void OnNumericEditUpdate(UINT id);
    void OnCtlColor();

    // ---- What the view, the print dialog and the design documentation read.
    int ResultRows(int check) const;
    // 1 for the bridge axis (or a wall's section direction), 0 for the other direction.
    int ResultDirection(int check, int row) const;
    int ResultLoadState(int check, int row) const;
    // The forces of a row by quantity: 0 push-in (check 0), 2 push-in (check 2), 4 vertical
    // force (check 4), 6 horizontal force (check 1), 8 horizontal force (check 3), 11 moment
    // (check 1).
    double ResultForce(int quantity, int row) const;
    // The stresses of a row by quantity: 0 σcv, 1 σch1, 2 τ, 3 τ or σs (check 3), 4 pull-out τ,
    // 5 σcva, 6 σch2, 7 τa, 8 τa or σsa (check 3), 9 pull-out τa, 11 σch, 16 σcha.
    double ResultCheck(int quantity, int row) const;
    bool Restored() const { return m_bRestored != 0; }

    // ---- Members, in their order.
    CKuiCalc m_calc;
    int m_nStep = 0;
    int m_nCheckRows[kChecks] = {};
    double m_dBar1Dia = kNotEntered;
    double m_dBar2Dia = kNotEntered;
    double m_dBar1Count = kNotEntered;
    double m_dBar2Count = kNotEntered;
    int m_nMode = 0;
    CDesignRecord* m_pRecord;
    double (*m_pPileForces)[3] = nullptr; // 900 entries of N, H, M
    KuiHedDisplayRow* m_pRowsCheck0 = nullptr;
    KuiHedDisplayRow* m_pRowsCheck1 = nullptr;
    KuiHedDisplayRow* m_pRowsCheck2 = nullptr;
    KuiHedDisplayRow* m_pRowsCheck3 = nullptr;
    KuiHedDisplayRow* m_pRowsPullOut = nullptr;
    KuiHedDisplayRow* m_pRowsVirtualStress = nullptr;
    KuiHedDisplayRow* m_pRowsVirtualYield = nullptr;
    ManualLoadRow* m_pManualRows = nullptr;
    char m_szManualCase[kRows][11] = {};
    CWnd* m_pFrame = nullptr;
    double m_dCaseNo = kNotEntered;
    int m_nCaseOfCheck[kChecks] = {};
    double m_dPileNo = kNotEntered;
    int m_nPileOfCheck[kChecks] = {};
    int m_nRowCount = 0;
    double m_dPileArea = 0.0;
    int m_bRestored = 0;
    int m_nPileForceCount = 0;
    PileResultCell m_CaseHeadForces[51][30] = {};
    short m_nRowFlag[30] = {};
    short m_nColFlag[30] = {};
    short m_nPileMark[kChecks][kCases][kPositions] = {};
    short m_nRowDir[kChecks][kRows] = {};
    char m_szRowCase[kChecks][kRows][50] = {};
    short m_nRowLoadState[kChecks][kRows] = {};
    short m_nRowBuoyancy[kChecks][kRows] = {};
    short m_nRowLiquefaction[kChecks][kRows] = {};
    int m_nRowCaseCode[kChecks][kRows] = {};
    double m_dRowFactor[kChecks][kRows] = {};
    double m_dRowN[kChecks][kRows] = {};
    double m_dRowH[kChecks][kRows] = {};
    double m_dRowM[kChecks][kRows] = {};
    short m_nRowPileI[kChecks][kRows] = {};
    short m_nRowPileJ[kChecks][kRows] = {};
    short m_nRowCase[kRows] = {};
    double m_dIncreaseFactor[8] = {};
    double m_dAnchorLength[kKinds] = {};
    double m_dAnchorBarPerimeter[kKinds] = {};
    double m_dAnchorBarArea[kKinds] = {};
    double m_dAnchorMinLength[kKinds] = {};
    PileResultCell m_CaseGrid[kCases][30][30] = {};
    short m_nKindInUse[kKinds] = {};
    short m_nKind = 0;
    double m_dCheckValue1[kChecks][kRows] = {};
    double m_dCheckValue2[kChecks][kRows] = {};
    double m_dCheckValue3[kChecks][kRows] = {};
    double m_dCheckValue4[kChecks][kRows] = {};
    double m_dVirtualValues[30][kRows] = {};
    // The positions the pile grid lists (different-length designs: those of the shown case's
    // direction). Every other reader lists the positions of its own case's direction.
    short m_nPosRow[kPositions] = {};
    short m_nPosCol[kPositions] = {};
    short m_nPosCount = 0;
    short m_nSavedPile[kChecks][kCases][kRows] = {};
    short m_nSavedCount[kChecks] = {};
    double m_dSavedValue1[kChecks][kRows] = {};
    double m_dSavedValue2[kChecks][kRows] = {};
    double m_dSavedValue3[kChecks][kRows] = {};
    double m_dSavedValue4[kChecks][kRows] = {};
    double m_dSavedVirtualValues[30][kRows] = {};
    short m_nSavedDir[kChecks][kRows] = {};
    char m_szSavedCase[kChecks][kRows][50] = {};
    short m_nSavedLoadState[kChecks][kRows] = {};
    short m_nSavedBuoyancy[kChecks][kRows] = {};
    short m_nSavedLiquefaction[kChecks][kRows] = {};
    int m_nSavedCaseCode[kChecks][kRows] = {};
    double m_dSavedFactor[kChecks][kRows] = {};
    double m_dSavedN[kChecks][kRows] = {};
    double m_dSavedH[kChecks][kRows] = {};
    double m_dSavedM[kChecks][kRows] = {};
    short m_nSavedPileI[kChecks][kRows] = {};
    double m_dKindBar1Dia[kKinds] = {};
    double m_dKindBar2Dia[kKinds] = {};
    double m_dKindBar1Count[kKinds] = {};
    double m_dKindBar2Count[kKinds] = {};
    int m_bFillingGrid = 0;
    int m_nEditFlag = 0;
    // A check of this session produced rows: closing the frame then keeps the session.
    int m_bWorked = 0;

    // The grids, bound to the template's controls when the window is created.
    CKuiGrid m_gridCases{IDC_KUIHED_CASE_GRID};
    CKuiGrid m_gridPiles{IDC_KUIHED_PILE_GRID};
    CKuiGrid m_gridKinds{IDC_KUIHED_KIND_GRID};
    CKuiGrid m_gridManual{IDC_KUIHED_MANUAL_GRID};
    CKuiGrid m_gridResults[6] = {CKuiGrid{2904}, CKuiGrid{2905}, CKuiGrid{2906},
                                 CKuiGrid{2907}, CKuiGrid{2908}, CKuiGrid{2909}};
    // The highest check the dialog makes: 4, or 3 for a hinged head joined by method B, whose
    // virtual section is not checked (rows a session stored for it are no results).
    int HighestCheck() const;

    // Checks whether a stored block may be taken over: every count and index within the
    // tables it is copied into, every case name terminated. False names the first fault.
    static bool StoredResultsValid(const KuiHedResults& s, const char** fault = nullptr);
    // Lists the positions of direction `dir` into `rows`/`cols` (kPositions each), leaving the
    // pile grid's list alone; returns their number.
    short ListPositionsInto(int dir, short* rows, short* cols) const;

  private:
    // Takes the stored block over (after StoredResultsValid) and mends older data.
    void TakeOverStoredResults(const KuiHedResults& s);
    // Copies kind No. g's pile-head data into the record's current fields.
    void LoadKindHeadData(int g);
    // The lowest check the step machine reaches: 0, or 3 when the footing checks are off.
    int LowestCheck() const;
    bool ManualMode() const;
    bool HasResults() const;
    bool DifferentLength() const;
    int SlopeRows() const;
    int DirectionOfCase(int c) const;
    int PilesOfDirection(int dir) const;
    // The positions of one direction of a different-length design, as the engine lists them.
    struct PositionList {
        short rows[kPositions];
        short cols[kPositions];
        int count = 0;
    };
    PositionList PositionsOf(int dir) const;
    // The number of piles design case c chooses from: the pile rows of its direction, or the
    // positions of its direction in a different-length design.
    int PilesOfCase(int c) const;
    // Slope row e and position d of listed position k of the pile grid for a case of direction
    // `dir`.
    void PositionOf(int k, int dir, int* e, int* d) const;
    // The same for another list of positions.
    void PositionIn(const short* rows, const short* cols, int k, int dir, int* e, int* d) const;
    // The collected row of check c that holds pile (e, d) of design case k, or -1.
    int CollectedRowOf(int c, int k, int e, int d) const;
    // The N and H a row of this design takes from a force cell (hinged heads: values 4 and 5).
    double CellN(const PileResultCell& cell) const;
    double CellH(const PileResultCell& cell) const;
    double CellM(const PileResultCell& cell) const;
    // Lists the positions of direction `dir` for the pile grid.
    void ListPositions(int dir);
    void CommonReload(bool forward);
    void AppendRow(int c, int designCase, int pileI, int pileJ, const PileResultCell& cell);
    void ShowValue(int id, double value, double min, double max, const char* fmt);
    bool FocusLeavingDialog() const;
    void SelectCaseRow(long row);
    void CopyRowToSaved(int c, int row, int slot);
    void WriteManualGridRow(int row);
    // The case name shown in a grid: cut to 10 bytes on a character boundary (UTF-8 out).
    static std::string GridCaseName(const char* cp932, std::size_t size);
    CKuiGrid* ResultGrid(int index);
    bool HasGrid(int id) const;
    void RunVirtualCheck();
    // ---- The checks' shared frame.
    int KindOfRow(int check, int row) const;
    // The pile diameter and a kind No.'s length (cm) in the checks' unit (mm, or cm); not
    // entered when missing.
    double PileDiameter() const;
    double KindLength(double cm) const;
    double PunchingShear(double P, double D, double h1, double h2) const;
    CKuiGrid* BeginResultGrid(int index, int lastCol);
    void WriteRowHead(CKuiGrid& g, int check, int row);
    void WriteJudged(CKuiGrid& g, long row, long col, double value, double allow);
    int EndResultGrid(CKuiGrid* g, int lastCol);
    // ---- The virtual section.
    bool BarsOfKind(int g, VirtualBars* bars) const;
    void UndergroundMoments(double (*fixed)[30], double (*hinged)[30]) const;
    double DesignMoment(int row, const double (*fixed)[30], const double (*hinged)[30]) const;
    void WorkOutAnchorage();
};

} // namespace zeko
