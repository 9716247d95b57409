// The calculation bar on the left of the main window: chooses which input and calculation the
// page bars show, runs the chosen calculation through the view, and starts two sibling programs.
// This edition enables only the stability mode and the run button.
#pragma once

#include "platform/control_bars.hpp"
#include "record/zeko_doc.hpp"

#include <functional>
#include <string>

namespace zeko {

class CZekoView;

// The face of the calculation button whose result window is active.
inline constexpr COLORREF kCalcHighlightFace = RGB(255, 240, 150);

class CCalcBar : public CDialogBar {
  public:
    CCalcBar();

    const MessageMap* GetMessageMap() const override;

    void OnLiquefaction();
    void OnBearing();
    void OnStability();
    void OnSection();
    void OnPileHead();
    void OnRun();
    void OnPileSelection();
    void OnPileComparison();
    void OnComparisonFile();
    void OnHelpButton();
    void OnUpdateCalc(CCmdUI* ui);
    void OnUpdateRun(CCmdUI* ui);

    void SelectStability() { OnStability(); }
    void RefreshChecks();
    // The calculation command the first page bar's kind stands for, 0 for none.
    UINT RunCommand() const;

    // The button of the active result window is drawn in the highlight face.
    bool GetControlFaceColor(const CWnd& control, COLORREF* color) const override;

    int m_nHighlightCalc = 0;
    int m_nSelectedCalc = 6001;

    // Writes the pile-comparison file (the stability report's writer; wired when it lands):
    // true when written.
    static std::function<bool(const std::string& path, CDesignRecord& rec, CZekoView* view)>&
    PileComparisonWriter();

  private:
    // The design the bar works on: the active frame's document, or the one a result window holds;
    // its automation mark is copied into the record first.
    CZekoDoc* ActiveDocument() const;
    bool HasDocumentFrame() const;
};

} // namespace zeko
