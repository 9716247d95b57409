// Page 許容値 of the stability input: the allowable displacements (常時, レベル１地震時 with and
// without liquefaction) and, per pile group, the allowable push-in and pull-out forces, with the
// two choices that steer other pages: the group-pile effect and whether the push-in capacity is
// that of the single pile or of a virtual caisson (the sheet then shows the page 仮想ケーソン).
// Unentered forces are filled from the bearing-capacity results held in the current pile fields,
// unentered displacements from the pile diameter. Leaving the page sets or clears bit 0x08.
//
// Its completeness check is empty: after a design file is read bit 0x08 of m_nAnteiStatus keeps
// the value stored in the file; only leaving the page recomputes it.
#pragma once

#include "input/framework/ia_com.hpp"
#include "input/framework/kui_grid.hpp"

namespace zeko {

struct CDesignRecord;

class CIAKyoyo : public CIACom {
  public:
    enum : int {
        kTemplateId = 2004,
        kGroupEffectBox = 1063,
        kGroupEffectOff = 1064, // 考慮しない (first of its group)
        kGroupEffectOn = 1065,  // 考慮する
        kPushInSingle = 1033,   // 単杭 (first of its group)
        kPushInCaisson = 1032,  // 仮想ケーソン
        kGrid = 1044,
        kNoteRelaxed = 1214,
        kNoteSinglePile = 1215,
    };
    // Grid rows: captions 0 and 1, row 2 of height 0, the displacements in row 3, then per
    // group g the push-in force in row 4 + 2g and the pull-out force in row 5 + 2g.
    static constexpr long kGridRows = 64;
    static constexpr long kGridCols = 5;
    static constexpr long kDispRow = 3;

    CIAKyoyo();

    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    // Empty on purpose: see above.
    static void CheckInput(CDesignRecord*) {}

    // Keeps the push-in choice valid: the virtual caisson exists only for a single-length
    // design with the group-pile effect considered.
    void UpdateCaissonChoice();

    int m_nGroupEffectIndex = -1;
    int m_nPushInIndex = 0;
    int m_bEditOnMove = 0;
    int m_nGroups = 0;

  private:
    void OnGroupEffectClicked();
    void OnPushInModeClicked();
    void OnBeforeEditGrid(long row, long col, bool* cancel);
    void OnAfterEditGrid(long row, long col);
    void OnRowColChangeGrid();
    void OnKeyDownGrid(short* key, short shift);
    void OnBeforeRowColChangeGrid(long oldRow, long oldCol, long newRow, long newCol, bool* cancel);
    void OnKeyPressEditGrid(long row, long col, short* key);
    void OnKeyUpGrid(short* key, short shift);
    void OnClickGrid();
    void OnBeforeScrollGrid(long oldTop, long oldLeft, long newTop, long newLeft, bool* cancel);

    void SetUpGrid(bool activation);
    void ShowValues();
    // The record field behind a value cell; a null field for any other cell.
    DoubleField ValueField(long row, long col) const;

    CKuiGrid m_grid{kGrid};
};

} // namespace zeko
