// Page 杭の定数 of the section input for ＰＨＣ杭 (PHC piles): the class, diameter, wall thickness,
// effective prestress, area and section modulus, lengths, E and I, the allowable stresses of the
// concrete, the shear check with its spiral bars and the cover of the prestressing steel, and
// whether the pile-head cut-off is checked (the sheet then adds page カットオフ), per pile-kind
// No.; standard sections come from the PHC catalogue. Its completeness check runs over every
// pile-kind No. of the design.
#pragma once

#include "input/section/cst_frame.hpp"

namespace zeko {

struct CDesignRecord;

class CIDCst3 : public CIDCstFrame {
  public:
    static constexpr int kTemplateId = 3036;

    CIDCst3(int* openPileKind = nullptr, double* keptShear = nullptr, double* keptShearHead = nullptr);

    static const MessageMap* ClassMessageMap();
    const MessageMap* GetMessageMap() const override { return ClassMessageMap(); }
    static const DialogTemplate& Template();

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    void OnPileClass();
    void OnCutoff();
    void OnShearMethod();
    void OnRectConvert();
    // E and I, t, σe, A and Z, the level-1 tensile stress and the cut-off range, with their
    // enabling.
    void ShowSectionValues();
    // The level-1 tensile stress of the concrete from the effective prestress.
    static double TensionEqFromPrestress(double prestress, bool si);

    // Bit 0x02 of m_nDanmenStatus.
    static void CheckInput(CDesignRecord* rec);

    int m_nClassRadio = -1;
    int m_nCutoffRadio = -1;
    int m_nShearRadio = -1;
    int m_nRectRadio = -1;

  protected:
    void AfterRecalc() override;
    void MoveKindNo(int k, bool store) override;
    void AfterChange(int id) override;
    void AfterNoChange(int id) override;
    std::vector<int> Notes() const override { return {1226, 1227, 1228}; }

  private:
    void EnableShearGroups();
    // The body-bar cover (edited on page カットオフ) := t/2.
    void CoverFromThickness();
    // After a diameter was left: the cover follows a thickness the diameter brought, or fills
    // an empty cover; a cover the engineer typed is kept otherwise.
    void CoverAfterDiameter(double thicknessBefore);
};

} // namespace zeko
