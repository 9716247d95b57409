// Page 基本データ of the section input: the pile kind, the pile-tip condition and, where the design
// can relax it, the horizontal-displacement limit. A new pile kind recalculates the pile
// constants, sets the kind's allowable shear stresses (or brings back those the design opened
// with), copies the constants into every pile-kind No. and asks the sheet for the kind's page.
// Its completeness check asks only for the relaxation where the design can relax it.
#pragma once

#include "input/framework/ia_com.hpp"

namespace zeko {

struct CDesignRecord;

class CIDKihon : public CIACom {
  public:
    static constexpr int kTemplateId = 3037;

    // The five values the sheet keeps for the kind it opened with (any may be nullptr).
    CIDKihon(int* openPileKind = nullptr, double* keptShear = nullptr, double* keptShearEq = nullptr,
             double* keptShearHead = nullptr, double* keptShearEqHead = nullptr);

    static const MessageMap* ClassMessageMap();
    const MessageMap* GetMessageMap() const override { return ClassMessageMap(); }
    static const DialogTemplate& Template();

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    void OnPileKind();
    void OnTipCondition();
    void OnRelaxChoice();
    void OnRelaxLayer();
    void OnSetfocusRefDisp();
    void OnKillfocusRefDisp();
    // Enables the relaxation choice where the pile kind and the structure allow it, and the layer
    // and reference displacement when the relaxation is chosen.
    void UpdateRelaxControls();

    // Bit 0x01 of m_nDanmenStatus.
    static void CheckInput(CDesignRecord* rec);

    int m_nKindRadio = -1;
    int m_nTipRadio = -1;
    int m_nRelaxRadio = -1;
    int m_nLayerRadio = -1;
    int* m_pOpenPileKind;
    double* m_pKeptShear;
    double* m_pKeptShearEq;
    double* m_pKeptShearHead;
    double* m_pKeptShearEqHead;

  private:
    void SetShearDefaults(int kind);
    void CopyIntoKindNos(int kind);
};

} // namespace zeko
