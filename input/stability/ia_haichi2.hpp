// Page 杭配置２ of the stability input: the pile rows along the bridge axis (grid 2902) and across
// it (grid 2903), each with its distance from the load origin, its pile count and the two rake
// angles (angle ① for the coupled springs and the embedment length, angle ② for Kv, KH and the
// allowable bearing capacity), and a yellow, never editable column with the row's embedment
// length taken from the pile constants.
//
// It sets no completeness bit: its check is empty, and the arrangement bits belong to the page
// 杭配置.
#pragma once

#include "input/framework/ia_com.hpp"
#include "input/framework/kui_grid.hpp"

namespace zeko {

struct CDesignRecord;

class CIAHaichi2 : public CIACom {
  public:
    enum : int {
        kTemplateId = 2007,
        kTitleAxis = 1041,
        kTitlePerp = 1042,
        kGridAxis = 2902,
        kGridPerp = 2903,
        kNoteCounts = 2950,
        kNoteSlopeOnly = 2951,
        kNoteAngle1 = 1319,
        kNoteAngle2 = 2825,
        kNoteSameAngles = 2828,
        kNotePositive = 2829,
        kNoteLocked = 1117,
        kNoteExample = 1118,
        kNoteDepth = 1119,
        kNoteLengthColumn = 1120,
    };
    static constexpr long kGridRows = 32;
    static constexpr long kGridCols = 7;
    // Grid columns.
    enum : long {
        kColNumber = 0,
        kColDistance = 2,
        kColCount = 3,
        kColAngle1 = 4,
        kColAngle2 = 5,
        kColLength = 6
    };

    CIAHaichi2();

    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    // Empty on purpose: see above.
    static void CheckInput(CDesignRecord*) {}

    int m_bEditAfterMoveAxis = 0;
    int m_bEditAfterMovePerp = 0;
    int m_bFilling = 0;
    int m_bAngle1Axis = 1;
    int m_bAngle2Axis = 1;
    int m_bAngle1Perp = 1;
    int m_bAngle2Perp = 1;

  private:
    // The two grids behave alike; `axis` picks the grid, its row count, flags and fields.
    void OnBeforeEditAxis(long row, long col, bool* cancel) { BeforeEdit(true, row, col, cancel); }
    void OnBeforeEditPerp(long row, long col, bool* cancel) { BeforeEdit(false, row, col, cancel); }
    void OnAfterEditAxis(long row, long col) { AfterEdit(true, row, col); }
    void OnAfterEditPerp(long row, long col) { AfterEdit(false, row, col); }
    void OnRowColChangeAxis() { RowColChange(true); }
    void OnRowColChangePerp() { RowColChange(false); }
    void OnKeyDownAxis(short* key, short shift) { KeyDown(true, key, shift); }
    void OnKeyDownPerp(short* key, short shift) { KeyDown(false, key, shift); }
    void OnBeforeRowColChangeAxis(long, long, long newRow, long newCol, bool* cancel) {
        BeforeRowColChange(true, newRow, newCol, cancel);
    }
    void OnBeforeRowColChangePerp(long, long, long newRow, long newCol, bool* cancel) {
        BeforeRowColChange(false, newRow, newCol, cancel);
    }
    void OnKeyPressEditAxis(long row, long col, short* key) { KeyPressEdit(true, row, col, key); }
    void OnKeyPressEditPerp(long row, long col, short* key) { KeyPressEdit(false, row, col, key); }
    void OnKeyUpGrid(short*, short) {}
    void OnClickAxis() { Click(true); }
    void OnClickPerp() { Click(false); }

    void BeforeEdit(bool axis, long row, long col, bool* cancel);
    void AfterEdit(bool axis, long row, long col);
    void RowColChange(bool axis);
    void KeyDown(bool axis, short* key, short shift);
    void BeforeRowColChange(bool axis, long newRow, long newCol, bool* cancel);
    void KeyPressEdit(bool axis, long row, long col, short* key);
    void Click(bool axis);

    CKuiGrid& GridOf(bool axis) { return axis ? m_gridAxis : m_gridPerp; }
    // The row count of a direction as the loops may use it (0..30).
    int RowCount(bool axis) const;
    bool Angle1Editable(bool axis) const { return (axis ? m_bAngle1Axis : m_bAngle1Perp) != 0; }
    bool Angle2Editable(bool axis) const { return (axis ? m_bAngle2Axis : m_bAngle2Perp) != 0; }
    int& EnterFlag(bool axis) { return axis ? m_bEditAfterMoveAxis : m_bEditAfterMovePerp; }
    bool IsUsedRow(bool axis, long row) const { return row >= 2 && row - 2 < RowCount(axis); }
    // Whether column 5 of a grid shows "---" (angle ② does not apply there).
    bool Angle2Hidden(bool axis) const;

    void FillGrid(bool axis, double minLength, double maxLength);
    void ShowAngle(bool axis, long row, long col, double value);
    void PlaceNotes(bool singleLength);

    CKuiGrid m_gridAxis{kGridAxis};
    CKuiGrid m_gridPerp{kGridPerp};
};

} // namespace zeko
