// What the automation members need of the design's view beyond its window: the stability
// calculation object it owns, the result window hosting it, the input sheets' markers and the
// release of all of them (update hint 3). The main view implements this; until it does, the
// automation object keeps the calculation object itself (ViewSideState).
#pragma once

namespace zeko {

class CAntei;

class IAutomationView {
  public:
    virtual ~IAutomationView() = default;

    // The view's m_pAntei, or nullptr.
    virtual CAntei* AnteiObject() const = 0;
    // Gives the view a new calculation object (it deletes the one it had, and will delete this
    // one); nullptr leaves it without one.
    virtual void SetAnteiObject(CAntei* antei) = 0;
    // Destroys the stability result window when it hosts `antei` (before `antei` is deleted).
    virtual void CloseResultWindowOf(CAntei* antei) = 0;
    // Any input sheet's modal run is on the stack; the stability sheet's in particular.
    virtual bool IsInputSheetOpen() const = 0;
    virtual bool IsAnteiSheetOpen() const = 0;
    // Update hint 3: result windows destroyed, calculation objects deleted, open input sheets
    // ended with IDCANCEL.
    virtual void ReleaseAll() = 0;
};

} // namespace zeko
