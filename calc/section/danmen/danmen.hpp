// CDanmen, the section calculation dialog (template 3004): the load cases of the stability
// results with their extreme pile-head values, the piles of the current case with their head
// forces, the choice of the (case, pile) pairs the stress check evaluates, and the single
// calculation with pile-head forces entered by hand. The section result window hosts it; the
// stress checks receive its selection and per-No. blocks. Holds the section engine: heap only.
#pragma once

#include "calc/common/result_frame.hpp"
#include "calc/section/dialogs/side_blocks.hpp"
#include "calc/section/engine/danmen_calc.hpp"
#include "input/framework/kui_grid.hpp"
#include "platform/dialog.hpp"
#include "platform/weak_wnd.hpp"
#include "record/calc_result_store.hpp"
#include "record/stress_results.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zeko {

class CAntei;
class CCalcDialog;
class CReportFile;

// Control ids of template 3004.
enum : int {
    IDD_DANMEN = 3004,
    IDC_DANMEN_AUTO_GROUP = 2827,
    IDC_DANMEN_ALL_CASES = 2688,
    IDC_DANMEN_NMAX = 2689,
    IDC_DANMEN_NMIN = 2690,
    IDC_DANMEN_DISCARD = 2691,
    IDC_DANMEN_DISCARD_ALL = 2692,
    IDC_DANMEN_SINGLE_CALC = 2651,
    IDC_DANMEN_CASE_GRID = 2902,
    IDC_DANMEN_NOTE = 2825,
    IDC_DANMEN_KIND_GROUP = 1104,
    IDC_DANMEN_KIND_LABEL = 1103,
    IDC_DANMEN_KIND_NO = 1294,
    IDC_DANMEN_FIXED_LABEL = 1101,
    IDC_DANMEN_HINGED_LABEL = 1102,
    IDC_DANMEN_FIXED_LABEL_GROUPED = 1099,
    IDC_DANMEN_HINGED_LABEL_GROUPED = 1100,
    IDC_DANMEN_PILE_GRID = 2903,
    IDC_DANMEN_PILE_CONST = 5001,
    IDC_DANMEN_STRESS_CALC = 1194,
    // Sent by a stress-check dialog when it applies its results, with the dialog as wParam.
    WM_DANMEN_CALC_RESULT = WM_USER + 6,
    // Commands of the result window's bar.
    ID_DANMEN_SAVE = 5000,
    ID_DANMEN_CLOSE = CZekoFrameWnd::kCloseButton,
};

// The grid of the pile-head forces: 30 × 30 positions of a different-length design and the
// two heading rows.
inline constexpr int kDanmenPileGridRows = kDanmenPiles * kDanmenPiles + 2;
inline constexpr int kDanmenSelCases = 51;
inline constexpr int kDanmenSelPiles = 900;
inline constexpr int kDanmenMaxSelections = 150;
inline constexpr int kDanmenKinds = 30;

const DialogTemplate& DanmenDialogTemplate();

class CDanmen : public CDialog {
  public:
    // Offers to take back the section results saved in `store` (none when null).
    CDanmen(CDesignRecord* record, CCalcResultStore* store);
    ~CDanmen() override;
    CDanmen(const CDanmen&) = delete;
    CDanmen& operator=(const CDanmen&) = delete;

    const MessageMap* GetMessageMap() const override;
    static const MessageMap* ClassMessageMap();

    // Keeps the frame and creates the dialog as a child of it.
    bool Create(CWnd* frame) override;
    // Type 1 prepares the calculation (-1 when the engine could not make its springs), 3 writes
    // the report, 5 cancels the dialog; any other type does nothing. 0 otherwise.
    int Init(int type, CWnd* caller, CDesignRecord* record, CAntei* antei);
    void SetStatusText(const char* text);

    bool OnInitDialog() override;
    // An OK command moves on to the next control, as Tab does: no control bears the OK id
    // (Return itself moves the focus first, also from a push button, SetReturnMovesFocus).
    void OnOK() override;
    void SetupGrids();
    void SetupResultGrids();
    void LoadCasePiles(int refresh);
    void FillCaseGrid();
    void FillPileGrid();

    // The number of pile-kind Nos. of a different-length design (1 otherwise), within 30.
    int KindCount() const;
    // Direction 1 or 2 of calculated case i (its stability entry when results exist).
    int CaseDirection(int i) const;
    // Pile-kind No. and position within it of listed pile k under direction `direction`.
    void KindAndPosition(int k, int direction, int* kind, int* position) const;
    bool HasStabilityResults() const;
    bool IsGroupedLayout() const;

    // Handlers (bound in the message map; public so the window and tests can reach them).
    void OnSingleCalc();
    void OnSelchangeKindNo();
    void OnAutoSelect(UINT id);
    void OnCtlColor();
    void OnCaseGridClick();
    void OnCaseGridBeforeEdit(long row, long col, bool* cancel);
    void OnCaseGridAfterEdit(long row, long col);
    void OnCaseGridRowColChange();
    void OnCaseGridKeyDown(short* key, short shift);
    void OnCaseGridKeyPressEdit(long row, long col, short* key);
    void OnPileGridBeforeRowColChange(long oldRow, long oldCol, long newRow, long newCol, bool* cancel);
    void OnPileGridClick();
    void OnNothing() {}

    // The selection model.
    void ToggleCaseSelection();
    void SelectNmax();
    void SelectNmin();
    void SelectNmaxGrouped();
    void SelectNminGrouped();
    // Whether row `row` of the pile grid shows a pile.
    bool IsPileRow(long row) const;

    // The single calculation: the hand-entry dialog, then case 50 (1 computed, 0 not).
    int RunSingleCalc();

    // ---- The stress checks and the stored results (danmen_stress.cpp).
    // 応力度計算: the stress-check dialog of the pile kind for the current pile-kind No., run
    // modally on copies of the No.'s settings and results; they come back only through Apply.
    void OnStressCalc();
    // The stress-check dialog of pile kind `kind` (1-7) with what it gets before its run; null
    // for any other kind.
    std::unique_ptr<CCalcDialog> CreateCalcDialog(int kind, CCheckPositionSettings* settings,
                                                  CStressResultList* results, NegativeFrictionBlock* block,
                                                  RingDesignResult* ring);
    // A stress-check dialog's Apply: its settings, results, selection numbers and per-kind
    // values become the current pile-kind No.'s. 0.
    LRESULT OnCalcResult(WPARAM dialog, LPARAM);
    // The negative-skin-friction block of pile-kind No. g for the stress check: raked-steel
    // flag, the dead-load cases with their largest push-in force and in-ground moment, the
    // friction force.
    void PrepareNegativeFriction(int g);
    // 保存: everything kept per pile-kind No., the selection tables and the single
    // calculation's rows into the store; an earlier save is overwritten.
    void OnSaveResults();
    // Told after 保存 has written the store (the window marks its document modified).
    std::function<void()> m_onResultsSaved;

    // ---- The result records the report prints (danmen_report_rows.cpp). Rows point into
    // m_aStressResults and stay valid while the lists are not changed. `filter` 0 takes every
    // record, 1 the SC-section records of an SC pile, 2 its PHC-section records.
    using ReportRows = std::vector<const StressResult*>;
    // detail 1: the records ticked for output; 0: the worst Mmax record of each load case.
    ReportRows GetReportRows(int detail, int kindNo, short headFix, int filter) const;
    int CountReportRows(int detail, int kindNo, short headFix, int filter) const;
    static const StressResult* GetReportRow(int index, const ReportRows& rows);
    ReportRows CollectShownRows(int kindNo, short headFix, int filter) const;
    int CountShownRows(int kindNo, short headFix, int filter) const;
    ReportRows CollectWorstRowsPerCase(int kindNo, short headFix, int filter) const;
    int CountWorstRowsPerCase(int kindNo, short headFix, int filter) const;
    // The record with the larger stress ratio; on a tie a, the one met first.
    const StressResult* PickWorseResult(const StressResult* a, const StressResult* b, int filter) const;
    // 1 when the minimum/maximum reinforcement check was computed for some pile-kind No.
    int HasRebarAmountCheck() const;
    // "-----" for a value of 0 or below; "*****" for a value of 99999 or more.
    static void FormatPositiveOrDash(std::string& out, double value, const char* format);
    static void FormatBelowLimitOrStars(std::string& out, double value, const char* format);
    // Nominal area (mm2) of a deformed bar of this diameter (mm); 0 for any other diameter.
    static double NominalBarArea(unsigned diameter);

    // ---- The stress tables of the report (danmen_report_tables.cpp): detail 1 the detailed
    // calculation, 0 the result summary.
    // The printable load-state name of a case (UTF-8).
    std::string NormaliseLoadStateName(std::string_view name, short kind) const;
    void WriteKindHeading(CReportFile* report, int kindNo, int detail, int notFirst);
    void WriteHeadRuling(CReportFile* report, int column);
    void WriteHeadLabels(CReportFile* report);
    // Rows 0-10 of one result column; variant 2 marks the PHC lower pile of an SC pile.
    void WriteHeadColumn(CReportFile* report, const StressResult* record, int column, int variant);
    void WriteSteelPipeStressTable(CReportFile* report, int detail);
    void WriteHSteelStressTable(CReportFile* report, int detail);
    void WriteRcStressTable(CReportFile* report, int detail);
    void WriteSoilCementPipeStressTable(CReportFile* report, int detail);
    // PHC tables (danmen_report_phc.cpp): filter 0 a PHC design, 2 the PHC lower pile of an SC
    // design. Cast-in-place and SC tables beside them.
    void WritePhcStressTable(CReportFile* report, int detail, int filter);
    void WriteCastInPlaceStressTable(CReportFile* report, int detail);
    void WriteScStressTable(CReportFile* report, int detail);
    // The minimum/maximum reinforcement of cast-in-place piles (danmen_report_rebar.cpp): the
    // summary table of each computed No. and the detailed chapter.
    void WriteRebarAmountSummary(CReportFile* report);
    void WriteRebarAmountRows(CReportFile* report, int kindNo);
    void WriteRebarAmountCheck(CReportFile* report);
    // The rebar-cage rings (danmen_report_ring.cpp): summary 1 the result summary's tables,
    // 0 the detailed calculation; nothing when no No. has a complete entry and a valid result.
    void WriteRingDesign(CReportFile* report, int summary);
    void WriteRingDesignSummary(CReportFile* report);
    void WriteRingDesignDetails(CReportFile* report);
    // The PHC pile-head cut-off check (danmen_report_cutoff.cpp) of the Mmax rows.
    void WriteCutoffCheck(CReportFile* report);
    // The pile body under negative skin friction (danmen_report_negative.cpp).
    void WriteNegativeFrictionCheck(CReportFile* report, int summary);
    // The report into the record's bound report file, in the record's output mode (1-3 with
    // the title, 4 design conditions, 5 result summary, 6 details). Leaves the pile-kind No.
    // current as it found it. 0.
    int WriteReport();
    void WriteDesignConditions(CReportFile* report, int mode);
    // The pile-kind Nos. the design conditions describe: the rows of the slope direction.
    int DesignConditionKinds() const;
    void WritePileBodyLoads(CReportFile* report);
    // The subsection 地盤反力係数 (danmen_report_subgrade.cpp): per No. and subgrade variant the
    // engine's stored values made current (LoadSubgradeVariant) and printed by the subgrade writer.
    void WriteSubgradeSection(CReportFile* report, int mode);
    void LoadSubgradeVariant(int kindNo, int variant);
    void WriteResultSummary(CReportFile* report, int mode);
    void WriteStressDetails(CReportFile* report, int mode);
    void WriteStressChapters(CReportFile* report);
    // After the tables of the summary (1) or the details (0): the negative skin friction check
    // when it was considered, and the rebar-cage rings of a cast-in-place pile.
    void WriteClosingChapters(CReportFile* report, int summary);
    // The chapter 断面計算: forces along every pile with results and its moment figure
    // ("DANMS<No. index>-<pair index>.EMF" in the work folder).
    void WriteSectionForces(CReportFile* report);
    // "浮力考慮" and the like for the heading of case c (50 the single calculation) and a pile.
    std::string BuoyancyText(int c, int pile) const;

    std::unique_ptr<CDanmenCalc> m_pCalc; // the section engine
    short m_nCurKind = 0;
    short m_aKindActive[kDanmenKinds] = {};
    CDesignRecord* m_pRecord = nullptr;
    CAntei* m_pAntei = nullptr;
    WeakWnd<CWnd> m_pFrame;
    double m_dCurCaseNo = kNotEntered;
    double m_dCurPileNo = kNotEntered;
    short m_aRowPile[kDanmenPileGridRows] = {};
    short m_aSelState[kDanmenSelCases][kDanmenSelPiles] = {};
    short m_aSelOrder[kDanmenSelCases][kDanmenSelPiles] = {};
    short m_aSelOrderSent[kDanmenSelCases][kDanmenSelPiles] = {};
    short m_nSelCount = 0;
    int m_bFilling = 0;
    int m_bRestored = 0;
    CCheckPositionSettings m_aCheckSettings[kDanmenKinds];
    PileConstantBlock m_aPileConst[kDanmenKinds] = {};
    PileConstantBlock m_aLowerPileConst[kDanmenKinds] = {};
    PileConstantBlock m_aThirdPileConst[kDanmenKinds] = {};
    std::vector<PileConstantBlock> m_aCutoffRows[kDanmenKinds];
    int m_aScFlag1[kDanmenKinds] = {};
    int m_aScLowerIsPhc[kDanmenKinds] = {};
    int m_aScFlag3[kDanmenKinds] = {};
    int m_aScFlag4[kDanmenKinds] = {};
    int m_aRebarCheckDone[kDanmenKinds] = {};
    CStressResultList m_aStressResults[kDanmenKinds];
    NegativeFrictionBlock m_aNegFrictionResults[kDanmenKinds];
    RingDesignResult m_aRingResults[kDanmenKinds];

    CKuiGrid m_gridCases{IDC_DANMEN_CASE_GRID};
    CKuiGrid m_gridPiles{IDC_DANMEN_PILE_GRID};

  private:
    // The steel tables: steel pipe, H-steel (without diameter and thickness) and steel-pipe
    // soil-cement (its own labels) share their rows.
    void WriteSteelTable(CReportFile* report, int detail, int pileKind);
    // The stress tables of the design's pile kind (detail 0 summary, 1 details).
    void WriteKindTables(CReportFile* report, int detail);
    void WritePileLines(CReportFile* report, int kindNo);
    // Makes pile-kind No. g current with every value the report prints.
    void SelectReportKind(int g);
    void WriteRcLines(CReportFile* report, const CCheckPositionSettings& settings);
    void WritePhcLines(CReportFile* report, int kindNo);
    void WriteCastInPlaceLines(CReportFile* report, const CCheckPositionSettings& settings);
    void TakeBackResults(const CCalcResultStore& store);
    // Makes pile-kind No. g current in the record: its number and its values in the current
    // fields, so that nothing computes with another No.'s pile.
    void MakeKindCurrent(int g);
    // The number of numbered selections of the calculated cases.
    short CountSelections() const;
    // Numbers the remaining selections 1..count in their old order and counts them.
    void CompactSelections();
    // Nmax (largest) or Nmin of every case, single-length or grouped.
    void SelectExtreme(bool largest);
    void SelectExtremeGrouped(bool largest);
    // Selects (case, pile) unless it is selected already (it then keeps its number).
    void SelectIfNotSelected(int c, int p);
    void FillPileRow(long row, const PileHeadForces& c);
    void ShowKindChoice();
    CComboBox* KindCombo() const;

    CCalcResultStore* m_pStore = nullptr;
};

} // namespace zeko
