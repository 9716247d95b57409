// Page 杭の定数 of the section input for ＳＣ杭 (a concrete pile in an outer steel pipe): the
// diameter, the pipe and wall thicknesses, the corrosion allowance, lengths, E of the concrete
// and the modulus ratio n, the section values, the allowable stresses and which section carries
// the shear, per pile-kind No.; the wall thickness of ready-made diameters comes from the SC
// catalogue. Its completeness check runs over every pile-kind No. of the design.
#pragma once

#include "input/section/cst_frame.hpp"

namespace zeko {

struct CDesignRecord;

class CIDCst6 : public CIDCstFrame {
  public:
    static constexpr int kTemplateId = 3038;

    CIDCst6(int* openPileKind = nullptr, double* keptShear = nullptr, double* keptShearHead = nullptr);

    static const MessageMap* ClassMessageMap();
    const MessageMap* GetMessageMap() const override { return ClassMessageMap(); }
    static const DialogTemplate& Template();

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    void OnShearArea();
    void OnRectConvert();
    // E, I, the wall thickness, both areas and the section modulus.
    void ShowSectionValues();

    // Bit 0x02 of m_nDanmenStatus.
    static void CheckInput(CDesignRecord* rec);

    int m_nLowerRadio = -1;
    int m_nShearAreaRadio = -1;
    int m_nRectRadio = -1;

  protected:
    void AfterRecalc() override;
    void MoveKindNo(int k, bool store) override;
    void AfterChange(int id) override;
    void AfterNoChange(int id) override;
    bool ReadIntegerEdit(int id) override;
    void BeforeEditFocus(int id) override;
    std::vector<int> Notes() const override { return {1226, 1227}; }

  private:
    void EnableShearControls();
    // The shear stresses are the design's: every kind No. holds the same.
    void CopyShearIntoKindNos();
};

} // namespace zeko
