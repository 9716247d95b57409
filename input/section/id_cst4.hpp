// Page 杭の定数 of the section input for 場所打ち杭 (cast-in-place piles): the diameter, lengths, E
// and I, the allowable stresses of concrete, main bars, diagonal-tension bars and shear, the bar
// cover and layer distance (typed in mm, kept in cm), the stirrup spacing, how the shear is
// carried and where bar stresses are computed, per pile-kind No. The allowable shear stresses
// follow the concrete strength and the shear method. Its completeness check runs over every
// pile-kind No. of the design.
#pragma once

#include "input/section/cst_frame.hpp"

namespace zeko {

struct CDesignRecord;

class CIDCst4 : public CIDCstFrame {
  public:
    static constexpr int kTemplateId = 3035;

    // The sheet keeps both allowable shear stresses (normal and level 1) and their copies for the
    // kind it opened with.
    CIDCst4(int* openPileKind = nullptr, double* keptShear = nullptr, double* keptShearEq = nullptr,
            double* keptShearHead = nullptr, double* keptShearEqHead = nullptr);

    static const MessageMap* ClassMessageMap();
    const MessageMap* GetMessageMap() const override { return ClassMessageMap(); }
    static const DialogTemplate& Template();

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    void OnShearMethod();
    void OnStressPosition();
    // Both allowable shear stresses from the concrete strength and the shear method (a strength
    // outside the table keeps them); their copies follow.
    void ApplyShearDefaults();

    // Bit 0x02 of m_nDanmenStatus, from the per-No. tables (never from the current fields, which
    // may still hold another No.'s values); it writes nothing but the bit.
    static void CheckInput(CDesignRecord* rec);

    int m_nShearRadio = -1;
    int m_nPositionRadio = -1;
    double* m_pKeptShearEq;
    double* m_pKeptShearEqHead;

  protected:
    void AfterRecalc() override;
    void MoveKindNo(int k, bool store) override;
    void AfterChange(int id) override;
    void AfterNoChange(int id) override;
    bool ReadIntegerEdit(int id) override;
    void BeforeEditFocus(int id) override;
    std::vector<int> Notes() const override { return {1225}; }

  private:
    void EnableLevel1Shear();
};

} // namespace zeko
