// Page Ｎ値データ of the liquefaction input sheet: the N values by depth, of which the N draws
// the boring log and the corrected N enters the liquefaction check. The grid and its row
// operations are those of the bearing N-value page, over the liquefaction table. Leaving the
// page decides the N-data bit of the liquefaction status.
#pragma once

#include "input/bearing/is_n.hpp"

namespace zeko {

class CEkiNPage : public CISN {
  public:
    static constexpr int kTemplate = 152;

    CEkiNPage();

    bool OnSetActive() override;
    bool OnKillActive() override;

    // 1, with a status text, when the pile tip (footing depth + pile length) lies more than
    // 1 mm below the deepest N row; 0 otherwise or when the tip is not entered.
    int CheckPileTip();

    // The rules of the N-data bit, which the strata page applies too: every row has its depth,
    // N and corrected N; the rows reach the pile tip (true when the tip is not entered); the
    // deepest row lies within the strata.
    static bool RowsComplete(const CDesignRecord& r);
    static bool ReachesPileTip(const CDesignRecord& r);
    static bool WithinStrata(const CDesignRecord& r);

  protected:
    ShortField CountField() override;
    DoubleField CellField(int k, int col) override;
    const std::array<const char*, 5>& HeaderTexts() const override;
    void ColourNotes() override;
    void RefuseRowOperation() override;
    bool KeepsAddedDepth(double depth) const override;
    bool CopiesNToCorrected(int k) override;
    bool KeepsCellAfterDelete() const override;
};

} // namespace zeko
