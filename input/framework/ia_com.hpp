// CIACom, the common base of the input pages of the stability, section and pile-head sheets: the
// design record the page edits (the sheet's working copy), its template id and page mode, Enter
// acting as Tab until OK or Apply has the focus, notices to the sheet, the test that lets a
// kill-focus handler skip its reading while the user leaves the sheet, and the pile-constant
// recalculation (defaults by pile kind, section look-up, Kv, default spacings and row layout).
#pragma once

#include "input/framework/field_ref.hpp"
#include "record/vocabulary.hpp"
#include "platform/property_sheet.hpp"

#include <cstdint>

namespace zeko {

struct CDesignRecord;

// Sets (on) or clears `bits` of the stability status word; no other bit changes.
void SetAnteiStatusBits(CDesignRecord* rec, int bits, bool on);
// Whether every bit of kAnteiCalcMask is set.
bool IsAnteiInputComplete(const CDesignRecord* rec);

// Notice codes from a page to its sheet (WM_NOTIFY).
enum : int {
    kNotifyApply = 12321,     // the Apply button was pressed (idFrom: the page's template id)
    kNotifyRebuildPages = -2, // the set of pages must change (idFrom: the asking page)
};

class CIACom : public CPropertyPage {
  public:
    explicit CIACom(UINT templateId = 0, int mode = -1);
    ~CIACom() override;

    // Enter presses the sheet's default button; unless OK or Apply has the focus the page moves
    // the focus to its next control instead (the kill-focus reading runs on the way) and the
    // sheet stays open. Apply tells the sheet first (kNotifyApply).
    bool OnApply() override;

    void NotifySheet(int idFrom, int code);
    // True while the focus is going to the sheet itself or to its Cancel button: kill-focus
    // handlers then neither read nor check, so leaving by Cancel raises nothing.
    bool IsClosingFocus() const;
    void SetStatusText(const char* text);

    // ---- Pile-constant recalculation of the current pile of m_pRec.
    // Flags: 1 default E and allowable stresses, 2 moment of inertia, 3 Kv, 4 default spacing
    // along the bridge axis, 5 perpendicular, 6 catalogue look-up.
    void RecalcPileConstants(int setDefaultE, int calcInertia, int calcKv, int spacingX, int spacingY,
                             int lookupSection);
    void RecalcSteelPipe();
    void RecalcConcretePile();
    void RecalcCastInPlace();
    void RecalcHSteel();
    void RecalcSCPile();
    void RecalcSoilCementPile();
    void DefaultPileSpacing();
    void LayoutRowsBridgeAxis();
    void LayoutRowsPerpendicular();
    void CountPilesPerRow();

    CDesignRecord* m_pRec = nullptr;
    int m_nTemplateId;
    int m_bSetDefaultE = 0;
    int m_bCalcInertia = 0;
    int m_bCalcKv = 0;
    int m_bSpacingX = 0;
    int m_bSpacingY = 0;
    int m_bLookupSection = 0;
    double m_dPileLength = 0.0;
    int m_nMode;

  private:
    // Kv of the current pile from its diameter term Dk, its area Ap and its modulus Ek (a kind
    // whose product is not Ap·Ek passes the product as Ap and 1 as Ek).
    void CalcKv(double Dk, double Ap, double Ek);
};

} // namespace zeko
