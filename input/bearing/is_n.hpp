// Page Ｎ値データ of the bearing-capacity input (single-length designs): the N values by depth,
// of which the N draws the boring log and the corrected N enters the bearing calculation. Rows
// are added at the end (with the depth carried on from the two above), inserted before a chosen
// row and deleted. The table is reached through two overridable accessors, so a page of the same
// shape over another 80-row table of depth, N and corrected N can reuse the grid.
#pragma once

#include "input/bearing/is_com.hpp"
#include "input/framework/kui_grid.hpp"

#include <array>

namespace zeko {

struct CDesignRecord;

class CISN : public CISCom {
  public:
    enum : int { kGrid = 1044, kAddRow = 1191, kInsertRow = 1192, kDeleteRow = 1193, kRowCount = 1224 };
    static constexpr int kMaxRows = 80;

    CISN();

    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    void OnAddRow();
    void OnInsertRow();
    void OnDeleteRow();
    void ShowRowCount();

    // Bit 0x20 of m_nSijiStatus.
    static void CheckInput(CDesignRecord* rec);

    int m_bEnterEdits = 0;
    int m_bFilling = 0;
    bool m_bRowChosen = false;

  protected:
    // A page of the same grid on its own template.
    CISN(UINT templateId, const DialogTemplate* tmpl);

    // The table: its row count and cell `col` (0 depth, 1 N, 2 corrected N) of row k.
    virtual ShortField CountField();
    virtual DoubleField CellField(int k, int col);

    // Where another page of this grid behaves otherwise; the defaults are this page's.
    virtual const std::array<const char*, 5>& HeaderTexts() const;
    virtual void ColourNotes();
    // A row operation that cannot be done (81st row, no chosen row).
    virtual void RefuseRowOperation();
    // Whether a depth carried on for an added row is kept.
    virtual bool KeepsAddedDepth(double depth) const;
    // Whether a changed N of row k is copied into its corrected N.
    virtual bool CopiesNToCorrected(int k);
    // Whether a row stays current after a delete.
    virtual bool KeepsCellAfterDelete() const;

  private:
    void OnAfterEdit(long row, long col);
    void OnCellChanged();
    void OnBeforeCellChange(long, long, long newRow, long, bool* cancel);
    void OnKeyDown(short* key, short shift);
    void OnKeyPressEdit(long, long, short* key);
    void OnMouseDown(short, short, float x, float);
    void OnClick();
    int Rows();
    void ShowRow(int k);
    void ShowRows();
    // The depth of row k carried on from rows k − 2 and k − 1, when both are entered.
    void ExtrapolateDepth(int k, bool added);
    void ClearRow(int k);

    CKuiGrid m_grid{kGrid};
};

} // namespace zeko
