// Page 土質定数 of the liquefaction input sheet: the strata from the top down with thickness,
// unit weights, soil kind and soil number, and the grain and plasticity values that decide whether
// a layer is checked for liquefaction. The depth of each layer bottom follows from the
// thicknesses. A side panel names the kind and the soil number of the current row and lets the
// engineer pick them from lists. Leaving the page decides the strata and N-data bits.
#pragma once

#include "input/framework/ia_com.hpp"
#include "input/framework/kui_grid.hpp"

namespace zeko {

class CEkiDositPage : public CIACom {
  public:
    static constexpr int kTemplate = 149;
    enum : int {
        kGrid = 1044,
        kSoilNumberGrid = 1035,
        kKindList = 1043,
        kKindText = 1030,
        kSoilNumberText = 1031,
        kAddStratum = 1191,
        kInsertStratum = 1192,
        kDeleteStratum = 1193,
        kStrataCount = 1224,
    };
    static constexpr int kMaxStrata = 30;
    static constexpr long kFirstRow = 3; // grid row of stratum 0

    CEkiDositPage();

    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool GetControlFaceColor(const CWnd& control, COLORREF* color) const override;

    void OnAddStratum();
    void OnInsertStratum();
    void OnDeleteStratum();
    void ShowStrataCount();
    void FillGrid();

    void OnKindListFocus();
    void OnKindListChange();
    void OnSoilNumberPick();

    // Whether the strata are complete for the strata bit.
    static bool StrataComplete(const CDesignRecord& r);
    // Depth of every layer bottom from the thicknesses, down to the first stratum without one;
    // that stratum and all below it have no depth.
    static void ComputeDepths(CDesignRecord& r);

    int m_bEnterEdits = 0;
    int m_bFilling = 0;
    bool m_bRowChosen = false;

  private:
    void OnGridAfterEdit(long row, long col);
    void OnGridRowColChange();
    void OnGridBeforeRowColChange(long, long, long newRow, long, bool* cancel);
    void OnGridKeyDown(short* key, short shift);
    void OnGridKeyPress(long, long col, short* key);
    void OnGridMouseDown(short, short, float x, float);
    void OnGridClick();

    int Count() const;
    void ShowStratum(int k);
    void ShowDepths();
    void ClearStratum(int k);
    void Paint(long row, long col, COLORREF color);
    bool IsWhite(long row, long col) const;
    // The last editable column of stratum k (12, 11 while IP is not asked, 8 for kind 3).
    long LastWhiteColumn(int k) const;
    void AfterIntegerEdit(long row, long col);
    void ShowSidePanel();

    CKuiGrid m_grid{kGrid};
    CKuiGrid m_soilNumbers{kSoilNumberGrid};
};

} // namespace zeko
