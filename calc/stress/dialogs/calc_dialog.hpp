// CCalcDialog, the modal base of the pile-body stress-check dialogs: the four check zones and the
// named check positions of one pile-kind No., the run of the zones through the stress engine,
// the result grid with its check and show buttons, the spreadsheet export (excel.dat), Apply,
// OK and Cancel, and the check under negative skin friction. Each pile kind derives its dialog
// and fills the virtual operations: its section inputs, its zone loaders, its grid columns and
// its export block.
//
// The section calculation creates the dialog with copies of the No.'s settings and previous
// results and takes them back when Apply sends kApplyMessage with the dialog to the parent.
#pragma once

#include "calc/section/dialogs/side_blocks.hpp"
#include "calc/stress/ouryoku_calc.hpp"
#include "input/framework/kui_grid.hpp"
#include "platform/dialog.hpp"
#include "record/stress_results.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zeko {

// The dialog's own section engine: it works on a private copy of the design, as the stress
// engines do, so selecting a pile-kind No. in it never touches the design.
class DialogSectionCalc : private StressDesignCopy, public CDanmenCalc {
  public:
    explicit DialogSectionCalc(const CDesignRecord* source);
};

class CCalcDialog : public CDialog {
  public:
    // Sent to the parent by Apply, with the dialog as wParam.
    static constexpr UINT kApplyMessage = WM_USER + 6;

    static constexpr int kKindNo = 1063, kPileLength = 1064;
    static constexpr int kMmax = 1065, kHalf = 1026, kSmax = 1027, kNamed = 1028;
    static constexpr int kPositions = 1066, kAdd = 1067, kDelete = 1068;
    static constexpr int kName = 1105, kDistance = 2606;
    static constexpr int kCalculate = 1194, kGrid = 2902;
    static constexpr int kHideUnchecked = 1093, kShowAll = 1094, kCheckAll = 1106, kUncheckAll = 1096,
                         kInvert = 1107;
    static constexpr int kExcel = 1344, kApply = 1342, kOkButton = 1341, kCancelButton = 1343;
    static constexpr int kNsfCheck = 1181, kNsfBox = 1212, kNsfNote = 1319;

    static constexpr COLORREF kOkColour = 0xFF0000;  // blue: within the allowable value
    static constexpr COLORREF kOutColour = 0x0000FF; // red: beyond it
    static constexpr int kNameBytes = 20;
    static constexpr int kSlots = 51; // load-case slots run per zone

    // `selection` is the caller's [51][900] table of selected piles per load-case slot.
    CCalcDialog(CWnd* parent, CCheckPositionSettings* settings, CStressResultList* previous,
                const int16_t (*selection)[COuryokuCalc::kSelectionPiles], NegativeFrictionBlock* nsf,
                int templateId);
    ~CCalcDialog() override;

    const MessageMap* GetMessageMap() const override;
    static const MessageMap* ClassMessageMap();
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // An OK command moves the focus like Tab: no control of these dialogs bears the OK id (Return
    // itself moves the focus before any button is pressed, SetReturnMovesFocus).
    void OnOK() override;

    // Own operations of the kinds, in the order the kinds fill them.
    virtual void UpdateZoneControls() {}
    virtual void OnSelchangePosition() {}
    virtual void OnAddPosition();
    virtual void OnDeletePosition();
    virtual void OnKillfocusPositionName();
    virtual void OnKillfocusPositionDistance();
    virtual void OnOkButton();
    virtual void OnApplyButton();
    virtual void OnCancelButton();
    virtual void OnNegativeFrictionCheck();
    virtual void OnToggleNegativeFrictionBox();
    virtual void SetupGridHeader();
    virtual void FillKindColumns(const CStressResultList& list);
    virtual void FillPositionCombo();
    // Appends the kind's export lines (UTF-8, "\n" line ends) to `out`; 0 when it has none.
    virtual int WriteExcelData(std::string& out);
    // Put the zone's section values into a new engine; 1 when the zone can be run.
    virtual int LoadMmaxSection(COuryokuCalc& engine);
    virtual int LoadHalfMmaxSection(COuryokuCalc& engine);
    virtual int LoadSmaxSection(COuryokuCalc& engine);
    virtual int LoadPositionSection(COuryokuCalc& engine, int position);

    // 計算実行: runs the checks and shows them; asks for the negative-friction check after.
    void OnCalculate();
    // Runs every zone of the set flags into m_Results. False when no engine could be made (no
    // lateral springs): the user was told and m_Results stays empty.
    bool RunChecks();

    // The result grid.
    void RefreshResultGrid(const CStressResultList& list);
    void FillResultGrid(const CStressResultList& list);
    void SetCell4Rows(long r, long col, const std::string& t0, const std::string& t1, const std::string& t2,
                      const std::string& t3, bool keep);
    void ColourRowByPosition(long r, const std::string& positionUtf8);
    void ColourRow(long row, COLORREF colour);
    void OnCheckAll();
    void OnUncheckAll();
    void OnInvertChecks();
    void OnHideUnchecked();
    void OnShowAll();
    void RestoreResults();
    void OnBeforeRowColChange(long oldRow, long oldCol, long newRow, long newCol, bool* cancel);
    // A cell the user changed. A pair shows one check box, merged over its rows: whichever of
    // them the click reached, the pair's rows take its state, so the box stays one. The kinds
    // that edit their allowables override it and call it first.
    virtual void OnAfterEdit(long row, long col);
    int PairCount() const;

    // A grid value: "%0.3f", without the minus of a negative zero.
    static std::string ValueText(double v);

    // An allowable typed into the result grid: slot `slot` of the row's record takes a number in
    // 0..9999.999, an emptied cell gives 0, anything else shows the stored value again; then the
    // kind columns are filled again so that the colours follow.
    void EditAllowableCell(long row, long col, int slot);

    // The export.
    void OnExcelExport();
    int CountCheckedRows() const;
    std::vector<std::string> ReadGridRow(long row) const;
    static void WriteCsvLine(std::string& out, const std::vector<std::string>& fields);
    std::string JudgeText(long row, long col) const;
    // What a kind's lines of excel.dat hold: the grid columns of the row (without the
    // `droppedTail` last ones, and with the texts ending in '-' of the `dashesEmptied` kind
    // columns empty), then one verdict field per entry of `verdicts`. Kind columns are given as
    // offsets from the first kind column.
    struct ExcelVerdict {
        enum When { kAlways, kWhenFilled, kNever }; // kWhenFilled: when the exported text is not empty
        When when;
        long offset;
    };
    struct ExcelLayout {
        const char* kindName;
        int droppedTail = 0;
        std::vector<long> dashesEmptied;
        std::vector<ExcelVerdict> verdicts;
    };
    // The verdicts of the three stress columns after the three allowables.
    static ExcelLayout StressVerdictLayout(const char* kindName);
    // The kind's lines: its name, the count of checked pairs, then per checked pair its two rows.
    int WriteExcelLines(std::string& out, const ExcelLayout& layout);
    // The six stress columns of the steel kinds (σca, σsa, τa, σmax, σmin, τ) from the first kind
    // column, coloured by |allowable| >= |value| (`absolute`) or by value <= allowable.
    void FillStressColumns(const CStressResultList& list, bool absolute);

    // Edit helpers of the kinds. ShowEdit shows a value and remembers the text; a validator
    // leaves the value alone when the edit still shows that text, so tabbing through an edit
    // never stores the rounding of its display.
    static int ReadEditDouble(CWnd* edit, double* out);
    void ShowEdit(int id, DoubleField value, double min, double max, const char* fmt);
    int ValidateEditRange(int id, DoubleField value, double min, double max, const char* fmt);
    int ValidateEditBarSize(int id, DoubleField value);
    int ValidateEditCount(int id, DoubleField value);
    void ShowBarPitch(int id, double count);
    void ShowBarPitch2(int id, double count);

    // A named position's name and distance into an engine (its first head-force set's depth).
    static void SetEnginePosition(COuryokuCalc& engine, const CheckPosition& position);

    // Negative skin friction.
    bool NegativeFrictionApplies() const;
    bool HasDeadLoadCase() const;
    int NegativeFrictionTest() const;

    CDesignRecord* Record() const { return m_pSettings ? m_pSettings->m_pRecord : nullptr; }
    int KindNo() const;
    double PileLength() const;
    // The selected named position, or null.
    CheckPosition* SelectedPosition() const;
    int SelectedIndex() const;
    void EnableItem(int id, bool on);

    std::unique_ptr<DialogSectionCalc> m_Calc;
    int m_nTemplate;
    CStressResultList m_Results;
    CCheckPositionSettings* m_pSettings;
    CStressResultList* m_pPrevious;
    NegativeFrictionBlock* m_pNsfBlock;
    int m_bGridReady = 0;
    int m_bRestore = 0;
    int16_t m_anSelection[kSlots][COuryokuCalc::kSelectionPiles]{};
    COLORREF m_nOkColour = kOkColour, m_nOutColour = kOutColour;
    int m_nFirstKindCol = 11;
    int m_nFirstDataRow = 2;
    int m_bMmax = 0, m_bHalf = 0, m_bSmax = 0, m_bNamed = 0;
    CKuiGrid m_grid{kGrid};

  protected:
    // A new engine before its set-up (tests put one in that cannot make its springs).
    virtual std::unique_ptr<COuryokuCalc> NewEngine();
    // An engine set up for a run; null when it could not make its springs.
    std::unique_ptr<COuryokuCalc> CreateEngine(int zone);
    // The text colours of the notes.
    virtual void OnCtlColor();

  private:
    bool IsClosingFocus() const;
    void RunSlots(COuryokuCalc& engine, const std::string& label, std::vector<std::string>* notes);

    std::map<int, std::string> m_shown; // the text each edit was last given by ShowEdit
};

// The controls of every stress-check template, with the kind's own ones put in between; the
// reverse button says "反転" or "チェックを反転". The named-position controls stand `namedShift`
// dialog units further right where the kind's zone inputs need the room, and the result grid
// `extraHeight` lower.
DialogTemplate StressDialogTemplate(int id, const char* caption, int width,
                                    std::vector<ControlTemplate> kindControls, const char* invertText,
                                    int namedShift = 0, int extraHeight = 0);

} // namespace zeko
