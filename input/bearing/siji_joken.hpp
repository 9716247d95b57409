// Page 杭条件 of the bearing-capacity input: the slope direction of a different-length design, the
// pile rows and spacing in that direction (a change lays the pile heads out again), the figure
// sizes, vertical or raked piles and the liquefaction options. Its completeness check is also run
// by the document after every design file is read.
#pragma once

#include "input/bearing/is_com.hpp"

#include <string_view>

namespace zeko {

struct CDesignRecord;

class CSijiJoken : public CISCom {
  public:
    CSijiJoken();

    const MessageMap* GetMessageMap() const override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnSlopeDirClicked();
    void OnRakedClicked();
    void OnLiquefactionClicked();
    void OnLiqCalcClicked();
    void OnSetFocusEdit(UINT id);
    void OnUpdateEdit(UINT id);
    void OnKillFocusRows(UINT id);
    void OnKillFocusSpacing(UINT id);
    void OnKillFocusFigure(UINT id);

    // The rows of each direction placed symmetrically about the origin at the spacing, the
    // first on the positive side, their angles ① and ② cleared; rows beyond the count keep theirs.
    void LayoutPileHeadsAxis();
    void LayoutPileHeadsPerp();

    // Bit 0x40 of m_nSijiStatus. When complete, the empty stability row count, row spacing,
    // group-factor spacing and negative-friction spacing of the slope direction take the
    // bearing values.
    static void CheckInput(CDesignRecord* rec);

    int m_nSlopeIdx = -1;
    int m_nRakedIdx = -1;
    int m_nLiqIdx = -1;
    int m_nLiqCalcIdx = -1;

  private:
    void LoadIndices();
    bool SlopeIsPerpendicular() const;
    // Shows the rows and spacing of the direction in use (an empty spacing takes the
    // negative-friction spacing of that direction) and empties the other direction's edits.
    void ShowDirectionFields();
    void EnableDirectionFields();
};

// A typed row count as atoi reads it (blanks, a sign, the digits; a text without digits is 0),
// saturating instead of overflowing.
int ReadRowCount(std::string_view text);

} // namespace zeko
