// The input-page bar: up to six page buttons, each with a check mark to its left. Two of them
// under the main window's toolbar list the pages of the chosen calculation's input sheet, show
// which pages are complete and open the sheet at a page. The marks only show completeness: a
// click on one leaves it as it was.
#pragma once

#include "platform/control_bars.hpp"
#include "record/design_record.hpp"

namespace zeko {

class CZekoView;

// Page-set kinds.
enum : unsigned {
    kPagesNone = 0,
    kPagesLiquefaction = 2,
    kPagesBearing = 3,
    kPagesStability = 4,
    kPagesSection = 5,
    kPagesPileHead = 6,
};

class CInputPageBar : public CDialogBar {
  public:
    CInputPageBar();

    const MessageMap* GetMessageMap() const override;

    static constexpr int kSlots = 6;
    static int ButtonId(int slot) { return 1024 + 2 * slot; }
    static int CheckId(int slot) { return 1025 + 2 * slot; }

    // Clears the bar and shows the page set of `kind` for `rec` (may be null); a kind above 6
    // only clears and keeps the old kind.
    void SetPages(unsigned kind, const CDesignRecord* rec);
    void Refill() { SetPages(static_cast<unsigned>(m_nKind), nullptr); }
    // Clears the six marks, then sets those of `type` (150, 151, 152, 153, 165), or of the bar's
    // kind for any other type.
    void ResetChecks(const CDesignRecord* rec, int type);
    // False when a visible mark is clear; the first bar also asks the second.
    bool AllPagesChecked() const;
    void SetCheck(int slot, int state);
    void ShowPage(int slot, bool enable, const char* text);
    void HidePage(int slot);

    void OnPageButton();
    void OnCheckBox();
    void OnUpdatePageButton(CCmdUI* ui) { (void)ui; }

    int m_nKind = 0;
    int m_nBarNo = 1;

  private:
    // The other bar of the main window (the second for the first), or nullptr.
    CInputPageBar* SecondBar() const;
    void StabilityMarks(const CDesignRecord& rec);
    void BearingMarks(const CDesignRecord& rec);
};

// The view that sheets open in: the active frame's view, or the view a result window holds.
CZekoView* GetActiveCalcView();

} // namespace zeko
