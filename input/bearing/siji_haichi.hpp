// Page 杭配置 of the bearing-capacity input: per pile row of each direction its distance from the
// load origin, angle ① (coupled springs, embedment length) and angle ② (Kv, kH, allowable
// capacities), in one grid per direction, and how raked piles are calculated. A single-length
// design shows the bridge-axis grid with one angle ② for all rows; a different-length design
// shows both grids and edits the one of the slope direction.
#pragma once

#include "input/bearing/is_com.hpp"
#include "input/framework/kui_grid.hpp"

namespace zeko {

struct CDesignRecord;

class CSijiHaichi : public CISCom {
  public:
    enum : int {
        kGridAxis = 2902,
        kGridPerp = 2903,
        kLabelAxis = 1041,
        kLabelPerp = 1042,
        kRakedBox = 1125,
        kRakedLength = 1032,
        kVerticalLength = 1033,
    };

    CSijiHaichi();

    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    // Sets bit 0x80 of m_nSijiStatus: the arrangement page always counts as complete.
    static void CheckInput(CDesignRecord* rec);

    int m_nRakedLengthIdx = -1;
    int m_bEditAfterMove = 0;
    int m_bFilling = 0;

  private:
    void OnRakedLengthRadio();
    // The events of the two grids, each bound to its direction.
    void OnClickAxis() { OnClick(true); }
    void OnClickPerp() { OnClick(false); }
    void OnKeyDownAxis(short* key, short shift) { OnKeyDown(true, key, shift); }
    void OnKeyDownPerp(short* key, short shift) { OnKeyDown(false, key, shift); }
    void OnCellChangedAxis() { OnCellChanged(true); }
    void OnCellChangedPerp() { OnCellChanged(false); }
    void OnBeforeCellChangeAxis(long, long, long newRow, long newCol, bool* cancel) {
        OnBeforeCellChange(true, newRow, newCol, cancel);
    }
    void OnBeforeCellChangePerp(long, long, long newRow, long newCol, bool* cancel) {
        OnBeforeCellChange(false, newRow, newCol, cancel);
    }
    void OnBeforeEditAxis(long row, long col, bool* cancel) { OnBeforeEdit(true, row, col, cancel); }
    void OnBeforeEditPerp(long row, long col, bool* cancel) { OnBeforeEdit(false, row, col, cancel); }
    void OnAfterEditAxis(long row, long col) { OnAfterEdit(true, row, col); }
    void OnAfterEditPerp(long row, long col) { OnAfterEdit(false, row, col); }
    void OnKeyPressEdit(long, long, short* key);

    void OnClick(bool axis);
    void OnKeyDown(bool axis, short* key, short shift);
    void OnCellChanged(bool axis);
    void OnBeforeCellChange(bool axis, long newRow, long newCol, bool* cancel);
    void OnBeforeEdit(bool axis, long row, long col, bool* cancel);
    void OnAfterEdit(bool axis, long row, long col);

    CKuiGrid& Grid(bool axis) { return axis ? m_gridAxis : m_gridPerp; }
    // Rows of a direction (0..30, whatever a file stored).
    int Rows(bool axis) const;
    bool IsEditable(bool axis, long row, long col) const;
    void LayOut(CKuiGrid& grid);
    // The rows of a direction by the row rule, the rest grey and empty; `active` false greys all.
    void FillGrid(bool axis, bool active);

    CKuiGrid m_gridAxis{kGridAxis};
    CKuiGrid m_gridPerp{kGridPerp};
};

} // namespace zeko
