// The dialog 杭体水平荷重: up to ten distributed horizontal loads on the protruding part of the
// piles in one load case (depths h1, h2 below the footing and intensities P1, P2). It edits the
// case's entry of the pile-load table in place; the caller keeps a copy, puts it back on Cancel
// and decides the case's flag on OK.
#pragma once

#include "input/framework/kui_grid.hpp"
#include "platform/dialog.hpp"

namespace zeko {

struct CDesignRecord;

class CIAKuiH : public CDialog {
  public:
    static constexpr int kTemplateId = 173;
    static constexpr int kGrid = 1044;
    static constexpr int kAddLoad = 1191;
    static constexpr int kDeleteLoad = 1193;
    static constexpr int kBitmap = 2020;
    static constexpr int kMaxLoads = 10;
    static constexpr double kMaxP = 9999.999;

    // A default-created dialog has no parent, case index -1 and no record: it shows an empty grid.
    CIAKuiH();
    CIAKuiH(CWnd* parent, int caseIndex, CDesignRecord* record);

    const MessageMap* GetMessageMap() const override;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnAddLoad();
    void OnDeleteLoad();
    void OnBeforeEditGrid(long row, long col, bool* cancel);
    void OnAfterEditGrid(long row, long col);
    void OnRowColChangeGrid();
    void OnClickGrid();
    void OnMouseDownGrid(short button, short shift, float x, float y);
    void OnBeforeRowColChangeGrid(long oldRow, long oldCol, long newRow, long newCol, bool* cancel);
    void OnKeyPressEditGrid(long row, long col, short* key);
    void OnKeyDownGrid(short* key, short shift);
    void OnKeyUpGrid(short* key, short shift);

    CKuiGrid m_grid{kGrid};
    int m_nCase = -1;
    CDesignRecord* m_pRec = nullptr;
    int m_bRowsOpen = 0;
    int m_bBusy = 0;

  private:
    // The edited entry's load count (clamped to 0..10 when the dialog opened); 0 without an entry.
    int Count() const;
    bool HasEntry() const;
    double Protrusion() const;
    void FillRows();
};

} // namespace zeko
