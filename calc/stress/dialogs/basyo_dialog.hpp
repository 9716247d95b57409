// The stress-check dialog of cast-in-place piles (4011): two layers of main bars per zone and
// named position with their pitches, editable Mmax bars, the cage-ring design and the check of
// the least and most reinforcement on copies of the design, the stress columns and the export.
#pragma once

#include "calc/stress/dialogs/calc_dialog.hpp"

namespace zeko {

class CCalcBasyoDialog : public CCalcDialog {
  public:
    static constexpr int kTemplateId = 4011;
    static constexpr int kRingDesign = 2531, kRebarAmount = 2530;

    // The controls of one zone's bars (the named position's for zone 3).
    struct ZoneIds {
        int bar1, count1, bar2, count2, pitch1, pitch2;
    };
    static constexpr ZoneIds kZones[4] = {{2608, 2609, 2610, 2616, 2634, 2636},
                                          {2611, 2612, 2613, 2617, 2635, 2637},
                                          {2628, 2629, 2631, 2633, 2640, 2647},
                                          {2638, 2639, 2645, 2646, 2650, 2654}};

    CCalcBasyoDialog(CWnd* parent, CCheckPositionSettings* settings, CStressResultList* previous,
                     const int16_t (*selection)[COuryokuCalc::kSelectionPiles], NegativeFrictionBlock* nsf,
                     RingDesignResult* ringBlock);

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
    void OnRingDesign();
    void OnRebarAmountCheck();

    // The bars of the reduced section handed to the reinforcement check: layer-1 count,
    // designation, layer-2 count, designation; not set where there are none.
    void SectionChangeBars(double out[4]) const;

    int m_nRebarCheckDone = 0;
    RingDesignResult* m_pRingBlock;

  protected:
    void OnCtlColor() override;

  private:
    // The four values of zone z (0 Mmax, 1 M1/2, 2 Smax, 3 the selected position): designation
    // and count of layer 1, then of layer 2; null handles without a selection.
    struct Values {
        DoubleField bar1, count1, bar2, count2;
    };
    Values ValuesOf(int zone) const;
    void ShowZone(int zone);
};

} // namespace zeko
