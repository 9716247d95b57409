// CSiji, the bearing calculation object: it runs the bearing engine for every pile-kind No. of a
// design, keeps each No.'s capacities in the record, hands the layer tables to the stability
// input and to the virtual caisson, and is the result dialog (template 1000) that the bearing
// result window hosts: the friction sums, the allowable push-in and pull-out values, kH, Kv, the
// seismic ground type, the consolidation check, the tip N edits and the grid of the pull-out
// friction layers, whose N and cohesion the user may change. The view creates one per run.
#pragma once

#include "calc/bearing/siji_calc.hpp"
#include "calc/common/result_frame.hpp"
#include "input/framework/kui_grid.hpp"
#include "platform/dialog.hpp"

#include <functional>
#include <memory>
#include <string>

namespace zeko {

class CReportFile;

// Control ids of the result dialog.
enum : int {
    IDD_SIJI = 1000,
    IDC_SIJI_PILENO = 1294,
    IDC_SIJI_PILENO_LABEL = 1096,
    IDC_SIJI_TIPN = 1321,
    IDC_SIJI_TIPN_LABEL = 1320,
    IDC_SIJI_AVERAGEN = 1117,
    IDC_SIJI_AVERAGEN_LABEL = 1254,
    IDC_SIJI_GRID = 1044,
    IDC_SIJI_PERIMETER = 1204,
    IDC_SIJI_SUM_NORMAL = 1205,
    IDC_SIJI_SUM_L1 = 1208,
    IDC_SIJI_SUM_L2A = 1220,
    IDC_SIJI_SUM_L2B = 1223,
    IDC_SIJI_RA_NORMAL = 1202,
    IDC_SIJI_RA_L1 = 1203,
    IDC_SIJI_RA_L1LIQ = 1212,
    IDC_SIJI_RU_L2 = 1214,
    IDC_SIJI_RU_L2A = 1216,
    IDC_SIJI_RU_L2B = 1221,
    IDC_SIJI_RA_NSF = 1209,
    IDC_SIJI_NSF_GROUP = 1225,
    IDC_SIJI_NSF_LABEL = 1226,
    IDC_SIJI_PA_NORMAL = 1206,
    IDC_SIJI_PA_L1 = 1207,
    IDC_SIJI_PA_L1LIQ = 1217,
    IDC_SIJI_PU_L2 = 1215,
    IDC_SIJI_PU_L2A = 1218,
    IDC_SIJI_PU_L2B = 1222,
    IDC_SIJI_KH_NORMAL = 1210,
    IDC_SIJI_KH_L1 = 1211,
    IDC_SIJI_KH_L1LIQ = 1219,
    IDC_SIJI_KV = 1025,
    IDC_SIJI_GROUND = 1213,
    IDC_SIJI_GROUND_LABEL = 1237,
    IDC_SIJI_CONS_GROUP = 1227,
    IDC_SIJI_CONS_LOAD = 1026,
    IDC_SIJI_CONS_SIGN = 1028,
    IDC_SIJI_CONS_LIMIT = 1027,
    IDC_SIJI_CONS_LABEL1 = 1238,
    IDC_SIJI_CONS_LABEL2 = 1239,
    IDC_SIJI_NOTE_AVERAGEN = 1317,
    IDC_SIJI_NOTE_SOIL = 2900,
    IDC_SIJI_NOTE_E0 = 2901,
    IDC_SIJI_NOTE_FRICTION = 2902,
    IDC_SIJI_NOTE_COHESION = 2903,
    IDC_SIJI_NOTE_LIQ = 1319,
    IDC_SIJI_NOTE_KH = 2825,
    IDC_SIJI_NOTHING = 1201,
    // The close command of the window's bar, which reaches the dialog first.
    ID_SIJI_CLOSE = CZekoFrameWnd::kCloseButton,
};

// Template 1000 of the result dialog.
const DialogTemplate& SijiDialogTemplate();

// The attributes of the layers of one layer table (one entry per layer), as the engine keeps
// them for the table it built last.
struct SijiLayerAttributes {
    short soilType[30]{};
    short soilClass[30]{};
    double cohesion[30]{};
    double cohesionNsf[30]{};
    double e0[30]{};
    double de1[30]{};
    double de2a[30]{};
    double de2b[30]{};
    double stratumN[30]{};
    double muAxis[30]{};
    double muPerp[30]{};
    double unitWeight[30]{};

    void Take(const CSijiCalc& e);
    void Put(CSijiCalc& e) const;
};

class CSiji : public CDialog {
  public:
    explicit CSiji(CDesignRecord* record);
    ~CSiji() override;

    const MessageMap* GetMessageMap() const override;
    static const MessageMap* ClassMessageMap();

    // Creates the modeless dialog as a child of `parent` (the result window).
    bool Create(CWnd* parent) override;
    // Mode 1 calculates every pile-kind No., mode 3 writes the bearing report into the record's
    // open report file, any other does nothing. 0 done; 1 when the engine refused the design,
    // with its reason shown (the record then keeps what it held before the refused No.).
    int Run(int mode, CWnd* caller, CDesignRecord* record);
    // Makes pile-kind No. g current in the record; keepInputN 0 also takes its stored tip N.
    void SelectPile(int g, int keepInputN);
    // Copies the current results into entry m_nCurGroup of the per-No. arrays.
    void StoreGroupResults();
    // Hands the layers along the pile to the stability input: `pile` -1 the common rows, the
    // block of No. 1 and the virtual-caisson rows; a No. its own block. keepTable keeps the
    // stability layer table the caller has filled.
    void TransferLayersToStability(int pile, int keepTable);
    // The bearing report into the record's open report file, in the sections its report mode
    // asks for: 1 input data, 2 with the result list, 3 with the details; 4, 5 and 6 one of
    // them each, for the print dialog's joined file.
    void WriteBearingReport();
    void WriteBearingConditions(CReportFile* report, int mode);
    // One table per pile-kind No.; a different-length design recalculates each and is left as
    // it was.
    void WriteBearingResultList(CReportFile* report);
    // The detailed chapter: the boring log at the footing centre, the piles in the ground
    // (figure files KUIboing.EMF and KUINEIRE.EMF in the work folder), the pile arrangement.
    void WriteDetailChapter(CReportFile* report);
    void WriteBoringLogFigure(CReportFile* report);
    void WriteEmbedmentFigure(CReportFile* report);
    void WriteArrangementTable(CReportFile* report);
    // The chapter's sections of the tip resistance, the skin friction, the allowable push-in and
    // pull-out capacities and the negative skin friction.
    void WriteTipResistance(CReportFile* report);
    void WriteTipResistanceGroups(CReportFile* report);
    void WriteSkinFriction(CReportFile* report);
    void WriteAllowablePushIn(CReportFile* report);
    void WriteAllowablePullOut(CReportFile* report);
    void WriteNegativeFriction(CReportFile* report);
    // Runs `body` for every pile-kind No. of the chapter's sections (0 for a single-length
    // design). A different-length design makes each No. current and calculates it first, and is
    // left afterwards as it was, with the No. that was current calculated again.
    void ForEachReportGroup(const std::function<void(int g)>& body);
    // The tables that close the design conditions: strata (split in two when it has more than
    // eight columns), N values in two halves, the boundary nodes of a different-length design.
    void WriteStrataTable(CReportFile* report, int mode);
    void WriteNValueTable(CReportFile* report);
    void WriteGroundCoordinates(CReportFile* report);

    // ---- the dialog
    bool OnInitDialog() override;
    // The text of `id`: unchanged for a value not given, "%10.1e" with a capital E above the
    // limit, else the value in `fmt`.
    void ShowValue(int id, double value, double limit, const char* fmt);
    void ShowResults();
    // The labels and grid headers in the design's unit system.
    void Refresh();
    // Calculates the current pile-kind No. again and shows it (tip N from its stored values).
    void Recalculate();
    void FillGrid();
    void OnCtlColor();
    bool GetControlFaceColor(const CWnd& control, COLORREF* color) const override;

    // Handlers (bound in the message map; public for the window and the tests).
    void OnPileKindChange();
    void OnTipNKillFocus();
    void OnAverageNKillFocus();
    void OnEditSetFocus();
    void OnNumericUpdate();
    void OnGridBeforeEdit(long row, long col, bool* cancel);
    void OnGridAfterEdit(long row, long col);
    void OnGridCellChanged();
    void OnGridKeyDown(short* key, short shift);
    void OnGridKeyPress(long row, long col, short* key);
    void OnGridClick();
    void OnGridBeforeCellChange(long oldRow, long oldCol, long newRow, long newCol, bool* cancel);
    // An OK command moves on to the next control, as Tab does: no control bears the OK id
    // (Return itself moves the focus first, SetReturnMovesFocus).
    void OnOK() override;

    // ---- the detailed chapter's closing sections, for every pile-kind No.
    // kH per direction with a layer table per load state, the group factor μ and the corrected kH.
    void WriteSubgradeReaction(CReportFile* report);
    // One load state's layer table of direction 0 or 1 of No. `group`; kh and khRelaxed are that
    // state's engine arrays before and after the displacement relaxation.
    void WriteSubgradeLayerTable(CReportFile* report, int group, int direction, bool relaxed, short alpha,
                                 const double (*kh)[30], const double (*khRelaxed)[30]);
    void WriteAxialSpring(CReportFile* report);
    // The ground type from TG at the footing centre (No. 1 of a different-length design).
    void WriteGroundType(CReportFile* report);
    // End-bearing piles: the required against the engine's embedment of every row or No.
    void WriteEmbedmentCheck(CReportFile* report);
    void WriteConsolidation(CReportFile* report);

    // Called after an edit in the dialog has changed the design (the window marks its document).
    std::function<void()> m_onDesignEdited;

    std::unique_ptr<CSijiCalc> m_pCalc; // the engine, several megabytes
    CDesignRecord* m_pRecord;
    // The stability layer table's attributes, apart from the engine's (whose arrays belong to the
    // table it built last).
    SijiLayerAttributes m_stability;
    // The attributes of the push-in and pull-out layers of the last calculation, taken while
    // the pile's own strata were in the record.
    SijiLayerAttributes m_push;
    SijiLayerAttributes m_pull;
    // The cohesion of every pull-out layer as shown and edited in the grid.
    double m_aPullCohesion[30]{};
    int m_bEditArmed = 0;
    int m_bFilling = 0;
    CKuiGrid m_grid{IDC_SIJI_GRID};

  private:
    void OnNothing() {}
    CDesignRecord* R() const { return m_pRecord; }
    bool LiqFreeShown() const;
    bool LiqShown() const;
    bool Level2() const;
    int DataRows() const;
    bool EditableCell(long row, long col) const;
    // Fills the engine's attribute arrays for `t` from the strata that hold its layers.
    void AttributesFor(const LayerTable& t, SijiLayerAttributes* out) const;
    void ShowGridRow(long row);
    void ShowGridFriction(long row);
    void ShowPullCohesion(long row);
    // The whole recalculation after the N or cohesion of pull-out layer `layer` changed.
    void RecalculateAfterGridEdit(int layer, bool nChanged);
    void DesignEdited();
    // The pile input of No. g in the working fields, the current No. and its tip N kept.
    void CopyGroupToCurrent(int g, bool soilWeights);
    // Keeps the attributes of the tables the engine has just calculated with.
    void TakeTables();
};

// Soil name of a soil code (UTF-8); empty for 0 and unknown codes.
const char* SijiSoilName(int code);

} // namespace zeko
