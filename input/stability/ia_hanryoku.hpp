// Page 地盤反力係数, shared by the stability sheet (mode -1) and the section sheet (mode 0): the
// soil layers along each pile group (thickness, N, E0, the two group-pile factors μ and the
// seismic factor DE) in a 32 x 8 grid, the E0 method and the two spacings μ is computed from.
// A different-length design shows one pile group at a time, chosen in the pile-number box; the
// group's count, thickness, E0 and DE are edited in the record's working layers.
#pragma once

#include "input/framework/ia_com.hpp"
#include "input/framework/kui_grid.hpp"
#include "platform/help_topics.hpp"

namespace zeko {

struct CDesignRecord;

class CIAHanryoku : public CIACom {
  public:
    static constexpr int kTemplateId = 2003;

    // Mode -1: the stability sheet (the default); 0: the section sheet.
    explicit CIAHanryoku(int mode = -1);
    ~CIAHanryoku() override;

    const MessageMap* GetMessageMap() const override { return ClassMessageMap(); }
    static const MessageMap* ClassMessageMap();
    static const DialogTemplate& Template();

    // Sets bit 0x04 of m_nAnteiStatus and bit 0x08 of m_nDanmenStatus when every layer of every
    // pile group is entered and the layers of each group add up to its embedded length within
    // 0.001 m (measured along raked piles when alongRake is not 0 or stability results exist);
    // else clears both. Returns rec.
    static CDesignRecord* CheckStrata(CDesignRecord* rec, int alongRake);

    // The embedded length of pile group `group` for the length L: L cos(angle ②) for raked
    // piles when `alongRake` is not 0 or stability results exist, else L.
    static double EmbeddedLengthOf(const CDesignRecord* rec, int group, double length, int alongRake);

    // μ of a spacing, and the embedded length by this page's mode.
    double GroupFactor(double spacing) const;
    double EmbeddedLength(int group, double length) const;
    // 1 when the working layers do not fit the embedded length of `group` (longer by more than
    // 0.001 m; or shorter, when flag is 0), else 0; the status bar tells which.
    int CheckLayerDepth(int group, int flag);
    void ShowLayerCount();
    void RefreshGroupEffect();

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    // The help topic the owning sheet opens for this page.
    HelpTopicId HelpTopic() const;

    int m_nMethodIndex = -1;
    int m_nPageMode;
    int m_bEditOnMove = 0;
    int m_bRefreshing = 0;
    CKuiGrid m_grid{1044};

  private:
    bool DifferentLength() const;
    bool IsPier() const;
    int Layers() const;
    int CurGroup() const;
    void FillPileNoBox();
    void LoadGroup(bool withLength);
    void StoreGroup();
    void FillLayerRows(bool perpOnlyForPier);
    void NumberRows();
    void GreyRowsBelowLayers();
    void ShowColumnCaption4();
    void ShowMuCell(int layer, int col, const char* fallbackText);
    void ShowStoredCell(int layer, int col);
    void CopyGroupSpacing();
    void ShowMuSpacings(bool effect);
    int SlopeRowCount() const;
    void SetRowSelection(bool on);
    bool RowSelection() const;

    // Handlers.
    void OnMethodClicked();
    void OnAddLayer();
    void OnDeleteLayer();
    void OnAdjustThickness();
    void OnPileNoSelected();
    void OnSpacingUpdate();
    void OnSpacingSetFocus(UINT id);
    void OnSpacingKillFocus(UINT id);
    void OnBeforeEditGrid(long row, long col, bool* cancel);
    void OnAfterEditGrid(long row, long col);
    void OnRowColChangeGrid();
    void OnKeyDownGrid(short* key, short shift);
    void OnBeforeRowColChangeGrid(long oldRow, long oldCol, long newRow, long newCol, bool* cancel);
    void OnKeyPressEditGrid(long row, long col, short* key);
    void OnKeyUpGrid(short* key, short shift);
    void OnMouseDownGrid(short button, short shift, float x, float y);
    void OnClickGrid();

    // A press in the number column is under way: the grid moves the current cell into the row
    // after the press, and that move must not clear the row selection the press made.
    bool m_bPressOnNumbers = false;
};

} // namespace zeko
