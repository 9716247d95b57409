// Page 基本データ(１) of the bearing-capacity input: the bearing form and kind of the pile, the
// displacement-limit relaxation, negative skin friction (which adds or removes the friction
// pages), the group effect with its spacings, the level-2 capacity, short piles in the axial
// spring, the consolidation check, and the footing depth, required embedment and seismic base.
// Its completeness check is also run by the document after every design file is read.
#pragma once

#include "input/bearing/is_com.hpp"

namespace zeko {

struct CDesignRecord;

class CISKihon1 : public CISCom {
  public:
    CISKihon1();

    const MessageMap* GetMessageMap() const override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnPileKindClicked();
    void OnBearingTypeClicked();
    void OnNegFrictionClicked();
    void OnGroupEffectClicked();
    void OnLevel2Clicked();
    void OnKvShortPileClicked();
    void OnRelaxClicked();
    void OnRelaxLayerClicked();
    void OnConsolidationClicked();
    void OnSetFocusEdit(UINT id);
    void OnUpdateEdit(UINT id);
    void OnKillFocusEdit(UINT id);

    // The correction factor μ of kH for a pile group at spacing s: 1 − 0.2 (2.5 − s/D) below
    // 2.5 D, else (and for no spacing) 1.
    double GroupFactorMu(double spacing) const;
    // The relaxation of the displacement limit applies to some structures and pile kinds only.
    void EnableRelaxControls();

    // Bit 0x01 of m_nSijiStatus.
    static void CheckInput(CDesignRecord* rec);

    int m_nPileKindIdx = -1;
    int m_nBearingTypeIdx = -1;
    int m_nNegFrictionIdx = -1;
    int m_nGroupEffectIdx = -1;
    int m_nLevel2Idx = -1;
    int m_nKvShortPileIdx = -1;
    int m_nRelaxIdx = -1;
    int m_nRelaxLayerIdx = -1;
    int m_nConsolidationIdx = -1;

  private:
    void ShowGroupEffect();
    void ShowRequiredEmbedment();
    void EnableConsolidation();
};

// Whether construction method `method` (1..7) suits pile kind `kind`; no kind allows only 打撃.
bool IsMethodOfPileKind(int kind, int method);

} // namespace zeko
