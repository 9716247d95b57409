// Page 作用力 of the stability input: the load cases (direction, load state, buoyancy, V, H, M
// and the spring and allowable treatments), adding and deleting cases together with their
// pile-body loads, and the dialog 杭体水平荷重 behind each case's ellipsis cell. After a design
// file is read bit 0x10 of m_nAnteiStatus keeps the value stored in the file; only leaving the
// page recomputes it, through the same predicate the automation interface uses.
#pragma once

#include "input/framework/ia_com.hpp"
#include "input/framework/kui_grid.hpp"

#include <cstdint>
#include <string>

namespace zeko {

struct CDesignRecord;
struct LoadCase;

class CIASayo : public CIACom {
  public:
    static constexpr int kTemplateId = 2005;
    static constexpr int kGrid = 1044;
    static constexpr int kCountLabel = 1030;
    static constexpr int kAddCase = 1191;
    static constexpr int kDeleteCase = 1193;
    // Cases the page shows and edits; the record's table holds one more.
    static constexpr int kMaxCases = 50;
    static constexpr long kGridRows = 52;
    static constexpr long kGridCols = 12;
    static constexpr long kColBodyCheck = 10;
    static constexpr long kColBodyButton = 11;

    CIASayo();

    const MessageMap* GetMessageMap() const override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnAddCase();
    void OnDeleteCase();
    void OnMouseDownGrid(short button, short shift, float x, float y);
    void OnClickGrid();
    void OnRowColChangeGrid();
    void OnBeforeRowColChangeGrid(long oldRow, long oldCol, long newRow, long newCol, bool* cancel);
    void OnChangeEditGrid();
    void OnBeforeEditGrid(long row, long col, bool* cancel);
    void OnAfterEditGrid(long row, long col);
    void OnKeyPressEditGrid(long row, long col, short* key);
    void OnKeyDownGrid(short* key, short shift);
    void OnKeyUpGrid(short* key, short shift);
    void OnCellButtonGrid(long row, long col);

    // Empty on purpose: a loaded design keeps the bit its file holds.
    static void CheckInput(CDesignRecord*) {}

    // A case the stability calculation accepts: direction 1 or 2, kind 1..9, buoyancy 0 or 1,
    // V, H and M entered finite numbers, spring and allowable treatments 1 or 2. Pages and
    // automation may write any code, so this is the one test of a case.
    static bool IsCaseComplete(const LoadCase& c);
    // Bit 0x10: at least one case, no more than the page's 50, and every case complete.
    static bool IsInputComplete(const CDesignRecord* rec);

    // The load-state names of kinds 1..9.
    static const char* KindName(int kind);

    CKuiGrid m_grid{kGrid};
    int m_bCellEntered = 0;
    int m_bActivating = 0;
    short m_nCurCase = 0;
    uint8_t m_bBusy = 0;

  private:
    // The case count bounded to the rows the page has.
    int ShownCases() const;
    void SetUpGrid();
    // Columns 2..10 of case k's row from the record.
    void FillCaseRow(int k);
    std::string DirectionList() const;
    std::string DirectionWord(int code) const;
    void ShowCount();
    void PrepareList(long col);
};

} // namespace zeko
