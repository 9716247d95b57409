// The stress-check dialog of PHC piles (4007): the pile constants of the M1/2 and Smax zones and
// of every named position (edited in the pile-constants dialog, with indicators of completeness),
// the PHC stress and shear columns, the cut-off resistance of the pile head, and the export.
#pragma once

#include "calc/stress/dialogs/calc_dialog.hpp"

#include <vector>

namespace zeko {

class CCalcPHCDialog : public CCalcDialog {
  public:
    static constexpr int kTemplateId = 4007;
    static constexpr int kClass = 1112, kNote = 2950;
    static constexpr int kHalfConst = 1334, kSmaxConst = 1335, kPositionConst = 1336;
    static constexpr int kHalfSet = 1098, kSmaxSet = 1099, kPositionSet = 1100;

    CCalcPHCDialog(CWnd* parent, CCheckPositionSettings* settings, CStressResultList* previous,
                   const int16_t (*selection)[COuryokuCalc::kSelectionPiles], NegativeFrictionBlock* nsf);

    const MessageMap* GetMessageMap() const override;
    static const MessageMap* ClassMessageMap();
    bool OnInitDialog() override;

    void UpdateZoneControls() override;
    void OnSelchangePosition() override;
    void OnAddPosition() override;
    void OnDeletePosition() override;
    void SetupGridHeader() override;
    void FillKindColumns(const CStressResultList& list) override;
    int WriteExcelData(std::string& out) override;
    int LoadMmaxSection(COuryokuCalc& engine) override;
    int LoadHalfMmaxSection(COuryokuCalc& engine) override;
    int LoadSmaxSection(COuryokuCalc& engine) override;
    int LoadPositionSection(COuryokuCalc& engine, int position) override;

    void OnPileConstButton(UINT id);
    void OnIndicatorClicked(UINT id);

    // Position i's block; null when the lists differ in length (such a position is not run).
    PileConstantBlock* PositionBlock(int i);

    PileConstantBlock m_MmaxConst{};
    PileConstantBlock m_HalfConst{};
    PileConstantBlock m_SmaxConst{};
    std::vector<PileConstantBlock> m_PositionConst;

  protected:
    CCalcPHCDialog(CWnd* parent, CCheckPositionSettings* settings, CStressResultList* previous,
                   const int16_t (*selection)[COuryokuCalc::kSelectionPiles], NegativeFrictionBlock* nsf,
                   int templateId);
    void OnCtlColor() override;
    static int LoadBlock(COuryokuCalc& engine, const PileConstantBlock* block);
};

} // namespace zeko
