// Page 杭配置 of the stability input: the arrangement pattern (格子 or 千鳥, two bitmap push buttons
// with a pressed state), the list of deleted piles (at most 40 pairs of row numbers), the two pile
// spacings (a change lays the rows of that direction out again) and, for raked piles, whether the
// calculation uses the raked length or the vertical-equivalent length. After a pattern change
// and when the page is left the piles of every row are counted again. Leaving the page sets or
// clears the arrangement bits 0x20 and 0x40 together.
//
// Its completeness check is empty: after a design file is read the arrangement bits keep the
// values stored in the file; only leaving the page recomputes them.
#pragma once

#include "input/framework/ia_com.hpp"
#include "input/framework/kui_grid.hpp"

namespace zeko {

struct CDesignRecord;

class CIAHaichi1 : public CIACom {
  public:
    enum : int {
        kTemplateId = 2006,
        kPatternBox = 1066,
        kPatternGrid = 1067,      // 格子 (pattern 1)
        kPatternStaggered = 1068, // 千鳥 (pattern 2)
        kGrid = 1044,
        kDeletedCount = 1031,
        kAddDeleted = 1191,
        kRemoveDeleted = 1193,
        kRakedBox = 1125,
        kRakedLength = 1032,    // 斜杭長を使用 (first of its group)
        kVerticalLength = 1033, // 鉛直杭換算長を使用
        kSpacingBox = 2953,
        kLabelAxis = 1039,
        kLabelPerp = 1040,
        kUnitAxis = 1042,
        kUnitPerp = 1043,
        kSpacingAxis = 1021,
        kSpacingPerp = 1022,
    };
    static constexpr int kMaxDeleted = 40;
    static constexpr long kGridRows = 42;
    static constexpr long kGridCols = 4;

    CIAHaichi1();

    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    // Empty on purpose: see above.
    static void CheckInput(CDesignRecord*) {}

    void ShowDeletedCount();

    int m_nRakedLengthIndex = -1;
    CWnd* m_pParentView = nullptr; // set by the sheet; the page does not use it
    int m_bEditAfterMove = 0;
    int m_bFilling = 0;

  private:
    void OnPatternClicked(UINT id);
    void OnAddDeleted();
    void OnRemoveDeleted();
    void OnRakedLengthClicked();
    void OnSetFocusSpacing(UINT id);
    void OnUpdateSpacing(UINT id);
    void OnKillFocusSpacing(UINT id);

    void OnBeforeEditGrid(long row, long col, bool* cancel);
    void OnAfterEditGrid(long row, long col);
    void OnRowColChangeGrid();
    void OnKeyDownGrid(short* key, short shift);
    void OnBeforeRowColChangeGrid(long oldRow, long oldCol, long newRow, long newCol, bool* cancel);
    void OnKeyPressEditGrid(long row, long col, short* key);
    void OnKeyUpGrid(short* key, short shift);
    void OnMouseDownGrid(short button, short shift, float x, float y);
    void OnClickGrid();

    // The deleted count as the loops may use it (0..40, whatever a file or automation stored).
    int DeletedCount() const;
    void ShowEntry(int k);
    void ShowSpacings();
    void SetColumnCaptions(bool byStructure);

    CKuiGrid m_grid{kGrid};
};

} // namespace zeko
