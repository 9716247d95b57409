// Page 地層データ of the bearing-capacity input for a single-length design: one grid row per
// stratum from the ground surface down, with the soil values the bearing calculation reads, and
// the bearing-layer boundary number. The columns shown follow the design (unit weight for rotated
// piles, the negative-skin-friction cohesion, the group factors μ, the level-2 DE factors); the
// modulus and the DE factors lock when the design asks for them otherwise.
#pragma once

#include "input/bearing/is_com.hpp"
#include "input/framework/kui_grid.hpp"

namespace zeko {

struct CDesignRecord;

class CISChiso : public CISCom {
  public:
    enum : int {
        kGrid = 1044,
        kAddStratum = 1191,
        kInsertStratum = 1192,
        kDeleteStratum = 1193,
        kStrataCount = 1223,
        kPreview = 1297,
        kBoundary = 1115,
    };
    static constexpr int kMaxStrata = 30;
    static constexpr long kFirstRow = 2; // grid row of stratum 0

    CISChiso();

    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    void OnAddStratum();
    void OnInsertStratum();
    void OnDeleteStratum();
    virtual void OnPreview();
    void OnKillFocusBoundary();

    // The group-pile factor μ of a pile spacing (m): 1 − 0.2 (2.5 − s/D) below 2.5 D, else 1.
    double GroupReductionFactor(double spacing) const;

    // Bit 0x08 of m_nSijiStatus for a single-length design; rebuilds the negative-skin-friction
    // layers when complete.
    static void CheckInput(CDesignRecord* rec);
    // 1 when the strata end above the pile tip (by more than 0.001 m), else 0.
    static int StrataTooShort(const CDesignRecord* rec);

    // The bearing-layer boundary (0-based, negative: none) after the strata went from oldCount
    // to newCount, a stratum having been inserted (shift 1) or deleted (shift -1) at `at`, or
    // added at the end (shift 0): an entered boundary moves with its stratum; the default, the
    // bottom of the last stratum but one, replaces it only when it was none, was that default
    // before, or no longer lies above the last stratum.
    static int MoveBoundary(int boundary, int oldCount, int newCount, int at, int shift);

    int m_bFilling = 0;

  protected:
    // The page of a different-length design on its own template: the same strata grid without
    // the thickness column (thicknesses come from the boundary lines) and with the N of each
    // stratum.
    CISChiso(UINT templateId, const DialogTemplate* tmpl, bool coordinates);
    // Grid column of a column of the single-length layout (the N has its own number), and back;
    // -1 for a column the layout does not have.
    long Col(long logical) const;
    long Logical(long col) const;
    // After Add, Insert and Delete.
    virtual void StrataChanged() {}
    virtual void WriteNotes();
    virtual void ShowStatus();
    int Count() const;

    const bool m_bCoords;
    CKuiGrid m_grid{kGrid};

  private:
    void OnBeforeEditGrid(long row, long col, bool* cancel);
    void OnAfterEditGrid(long row, long col);
    void OnKeyPressEditGrid(long, long, short* key);
    void OnKeyDownGrid(short* key, short shift);
    void OnBeforeCellChangeGrid(long, long, long newRow, long newCol, bool* cancel);
    void OnCellChangedGrid();
    void OnMouseDownGrid(short, short, float x, float);
    void OnClickGrid();

    void LayOut();
    void ShowStratum(int i, bool withNames);
    void ShowAll(bool withNames);
    void GreyRowsBelow();
    void ShowBoundary();
    void ApplyBoundaryRule(int oldCount, int at, int shift);
    bool IsGrey(long row, long col) const;
    bool Locked(long col) const;
    long LastOpenColumn() const;
    void MoveStrata(int from, int to);
    void ResetStratum(int i, bool inserted);
};

} // namespace zeko
