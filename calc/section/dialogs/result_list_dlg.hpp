// CResultListDlg, the dialog 結果一覧 (template 2045): pile-body stress results of the section
// calculation, two grid rows per result (fixed and hinged pile head) with the case, pile, check
// position, forces and the three governing stresses coloured by their verdict. The list can be
// sorted by a column, results marked as deleted (削　除) and every mark taken back (保　存).
// The dialog works on entries its opener passes and changes only their deletion marks.
#pragma once

#include "calc/section/dialogs/sortable_row_table.hpp"
#include "input/framework/kui_grid.hpp"
#include "platform/dialog.hpp"

#include <string>
#include <vector>

namespace zeko {

struct CDesignRecord;

// The sort-key list: a combo box with nothing of its own.
class CSortComboBox : public CComboBox {
  public:
    using CComboBox::CComboBox;
};

class CResultListDlg : public CDialog {
  public:
    static constexpr int kTemplateId = 2045;
    static constexpr int kDelete = 6006; // 削　除 (its own id: Escape and the close box only close)
    static constexpr int kRestore = 6005, kSort = 6004, kSortKey = 2674;
    static constexpr int kFixed = 2675, kHinged = 2676, kUnits = 2673, kGrid = 2902;
    static constexpr int kKindLabel = 2827, kKindNo = 1294;
    static constexpr long kGridRows = 302, kGridCols = 14;
    // Flag bits of an entry's value 42.
    static constexpr int kFlagPositionIndex = 1, kFlagDeleted = 2;

    using Entry = double[ResultListRow::kEntryValues];
    using Name = char[30];

    // `entries` and the names (CP932) hold `*count` results; `scPart` (2: the zone has a PHC part)
    // and `boundaryDepth` (where the PHC part starts, m) are given for SC piles; the stress
    // columns are filled only with a boundary depth.
    CResultListDlg(CDesignRecord* record, Entry* entries, int* count, const Name* caseNames,
                   const Name* positionNames, CWnd* parent, int* scPart = nullptr,
                   double* boundaryDepth = nullptr);

    const MessageMap* GetMessageMap() const override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Escape and the close box close the list like 閉じる: the marks are its only result.
    void OnCancel() override;

    void OnSort();
    void OnDelete();
    void OnRestore();
    void OnSelendokPileKind();
    void OnBeforeRowColChange(long oldRow, long oldCol, long newRow, long newCol, bool* cancel);
    void OnGridClick() {}

    // The rows of the entries into the table, then the grid.
    void BuildRows();
    void FillGrid();
    // Row of entry i for the fixed (or hinged) head, masked or not.
    ResultListRow FormatRow(int i, bool fixed, bool masked) const;
    // A case name (UTF-8) split into the state text and the suffix of the hinged-head row.
    static void SplitCaseName(const std::string& name, std::string* state, std::string* suffix);

    CSortableRowTable m_table;
    CSortComboBox m_comboSort{kSortKey};
    CKuiGrid m_grid{kGrid};
    int m_nFixity = 0; // 0 固定, 1 ヒンジ: the rows that give the numeric sort keys
    int m_aSortDirection[CSortableRowTable::kColumns];
    std::vector<short> m_aGridRowMap; // the table position shown in each grid row
    std::string m_strUnits;

  private:
    int HeadCode(const Entry& e) const;
    bool Grouped() const;
    void ListPilePositions();

    CDesignRecord* m_pRecord;
    Entry* m_pEntries;
    int* m_pCount;
    const Name* m_pCaseNames;
    const Name* m_pPositionNames; // kept for the opener; the list does not show them
    int* m_pScPart;
    double* m_pBoundaryDepth;
    int m_bFilling = 0;
    long m_nShownRows = 0;                        // grid rows filled from row 2 on
    std::vector<std::pair<int, int>> m_positions; // row and column number of each listed position
};

const DialogTemplate& ResultListTemplate();

} // namespace zeko
