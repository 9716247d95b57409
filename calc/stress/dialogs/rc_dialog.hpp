// The stress-check dialog of RC piles (4006): one ring of main bars per zone and named position
// (designation and count) with the bar pitch beside each count, the RC stress columns of the
// result grid by the design's shear approach, and the RC block of the export.
#pragma once

#include "calc/stress/dialogs/calc_dialog.hpp"

namespace zeko {

class CCalcRCDialog : public CCalcDialog {
  public:
    static constexpr int kTemplateId = 4006;
    static constexpr int kMmaxBar = 2608, kMmaxCount = 2609, kMmaxPitch = 2634;
    static constexpr int kHalfBar = 2611, kHalfCount = 2612, kHalfPitch = 2635;
    static constexpr int kSmaxBar = 2628, kSmaxCount = 2629, kSmaxPitch = 2640;
    static constexpr int kPositionBar = 2638, kPositionCount = 2639, kPositionPitch = 2650;
    static constexpr int kBarNote = 2950, kHelp = 1109;

    CCalcRCDialog(CWnd* parent, CCheckPositionSettings* settings, CStressResultList* previous,
                  const int16_t (*selection)[COuryokuCalc::kSelectionPiles], NegativeFrictionBlock* nsf);

    const MessageMap* GetMessageMap() const override;
    static const MessageMap* ClassMessageMap();
    bool OnInitDialog() override;

    void UpdateZoneControls() override;
    void OnSelchangePosition() override;
    void SetupGridHeader() override;
    void FillKindColumns(const CStressResultList& list) override;
    int WriteExcelData(std::string& out) override;
    int LoadMmaxSection(COuryokuCalc& engine) override;
    int LoadHalfMmaxSection(COuryokuCalc& engine) override;
    int LoadSmaxSection(COuryokuCalc& engine) override;
    int LoadPositionSection(COuryokuCalc& engine, int position) override;

    void OnKillfocusBar(UINT id);
    void OnKillfocusCount(UINT id);
    void OnHelp();

    // The design's shear approach: 1 the concrete carries the shear (τ), 2 with bars (Ps).
    int ShearApproach() const;

  protected:
    void OnCtlColor() override;

  private:
    // The designation and count of the zone behind an edit (null handles without a selection).
    struct Bars {
        DoubleField bar, count;
        int pitch;
    };
    Bars BarsOf(UINT id) const;
};

} // namespace zeko
