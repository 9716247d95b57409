// Page 杭の定数 of the section input for ＲＣ杭 (RC piles): the class, diameter, wall thickness,
// main bars and their cover, lengths, E and I, the allowable stresses of concrete and bars, and
// the shear check with its spiral bars, per pile-kind No.; standard sections come from the RC
// catalogue. Its completeness check runs over every pile-kind No. of the design.
#pragma once

#include "input/section/cst_frame.hpp"

namespace zeko {

struct CDesignRecord;

class CIDCst2 : public CIDCstFrame {
  public:
    static constexpr int kTemplateId = 3033;

    CIDCst2(int* openPileKind = nullptr, double* keptShear = nullptr, double* keptShearHead = nullptr);

    static const MessageMap* ClassMessageMap();
    const MessageMap* GetMessageMap() const override { return ClassMessageMap(); }
    static const DialogTemplate& Template();

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    void OnPileClass();
    void OnShearMethod();
    void OnRectConvert();
    // E and I, the wall thickness, the cover (in mm), the bar diameter and count.
    void ShowSectionValues();

    // Bit 0x02 of m_nDanmenStatus.
    static void CheckInput(CDesignRecord* rec);

    int m_nClassRadio = -1;
    int m_nShearRadio = -1;
    int m_nRectRadio = -1;

  protected:
    void AfterRecalc() override;
    void MoveKindNo(int k, bool store) override;
    void AfterChange(int id) override;
    void AfterNoChange(int id) override;
    bool ReadIntegerEdit(int id) override;
    std::vector<int> Notes() const override { return {1226, 1227, 1233}; }

  private:
    void EnableShearGroups();
};

} // namespace zeko
