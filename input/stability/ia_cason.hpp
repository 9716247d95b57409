// Page 仮想ケーソン of the stability input: the push-in check of the pile group as one virtual
// caisson. The widths and the effective area come from the pile arrangement at every activation,
// the depths default from the bearing-capacity input, the strata are edited in a grid, and
// 計算実行 runs the record's virtual-caisson calculation once the input is complete (bit 0x200).
// The sheet shows the page only for single-length piles with the group effect and the
// virtual-caisson mode chosen on 許容値.
#pragma once

#include "input/framework/ia_com.hpp"
#include "input/framework/kui_grid.hpp"

namespace zeko {

struct CDesignRecord;

class CIACason : public CIACom {
  public:
    static constexpr int kTemplateId = 196;
    static constexpr int kWidthX = 1297, kWidthY = 1298, kArea = 1299;
    static constexpr int kWaterLevel = 1300, kBottom = 1301, kSoilWeight = 1302;
    static constexpr int kLabelX = 1315, kLabelY = 1316;
    static constexpr int kStrataGrid = 1044, kResultGrid = 1045;
    static constexpr int kAddStratum = 1191, kDeleteStratum = 1193, kCalculate = 1321;
    static constexpr int kMaxStrata = 30;
    static constexpr long kStrataRows = 32;
    static constexpr long kStrataCols = 8;

    CIACason();

    const MessageMap* GetMessageMap() const override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // AG := B1 × B2 less the piles' cross-sections (nothing for H-steel piles) when both widths
    // are at least 0.001 m; shown in 1299.
    void UpdateArea();
    void ShowResults();

    void OnAddStratum();
    void OnDeleteStratum();
    void OnCalculate();
    void OnUpdateEdit(UINT id);
    void OnKillFocusEdit(UINT id);
    void OnMouseDownGrid(short button, short shift, float x, float y);
    void OnRowColChangeGrid();
    void OnBeforeRowColChangeGrid(long oldRow, long oldCol, long newRow, long newCol, bool* cancel);
    void OnBeforeEditGrid(long row, long col, bool* cancel);
    void OnAfterEditGrid(long row, long col);
    void OnKeyPressEditGrid(long row, long col, short* key);
    void OnKeyDownGrid(short* key, short shift);
    void OnKeyUpGrid(short* key, short shift);

    // Whether the calculation can run: both widths, both depths, γ2·Df, 1..30 strata, each of
    // them complete (AreStrataComplete).
    static bool IsComplete(const CDesignRecord* rec);
    static bool AreStrataComplete(const CDesignRecord* rec);
    // Sets bit 0x200 when IsComplete, else clears it.
    static void CheckInput(CDesignRecord* rec);

    // The caisson widths from the piles the engine lists (deleted and staggered positions left
    // out), widened by the pile diameter (the soil-cement column for kind 7, nothing for
    // H-steel); -20000 plus that when no pile stands.
    static void ArrangementWidths(const CDesignRecord* rec, double* b1, double* b2);

    CKuiGrid m_grid{kStrataGrid};
    CKuiGrid m_result{kResultGrid};
    int m_bCellEntered = 0;
    int m_bInit = 0;

  private:
    int StrataCount() const;
    void FillStrata();
    void ShowEdits();
    // The press on the number column that selects a whole stratum row.
    bool m_bRowPress = false;
};

} // namespace zeko
