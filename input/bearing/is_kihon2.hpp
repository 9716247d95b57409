// Page 基本データ(２) of the bearing-capacity input: the construction method (the methods the
// pile kind and bearing form allow), the way E0 is obtained, the four safety factors and their
// correction γ, the converted embedment depth, the rotary-pile basis, two skin-friction options
// and the tip treatment of inner-excavation piles. A new method or tip treatment sets the default
// bearing-capacity method. Its completeness check is also run after every design file is read.
#pragma once

#include "input/bearing/is_com.hpp"

namespace zeko {

struct CDesignRecord;

class CISKihon2 : public CISCom {
  public:
    CISKihon2();

    const MessageMap* GetMessageMap() const override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnMethodClicked();
    void OnTipTreatmentClicked();
    void OnE0MethodClicked();
    void OnBearingLayerClicked();
    void OnRotaryMethodClicked();
    void OnBetaFrictionClicked();
    void OnTipFrictionClicked();
    void OnSetFocusEdit(UINT id);
    void OnNumericUpdate(UINT id);
    void OnKillFocusEdit(UINT id);

    // The bearing-capacity method that suits the pile kind, the method and the tip treatment:
    // 2 for driven steel pipes (also inner excavation with 最終打撃方式), 3 for cast-in-place
    // piles, else 1.
    static int DefaultBearingMethod(const CDesignRecord& r);

    // Bit 0x02 of m_nSijiStatus: the four safety factors and a construction method.
    static void CheckInput(CDesignRecord* rec);

    int m_nMethodIdx = -1;
    int m_nE0MethodIdx = -1;
    int m_nBearingLayerIdx = 0;
    int m_nRotaryIdx = -1;
    int m_nBetaFrictionIdx = -1;
    int m_nTipFrictionIdx = -1;
    int m_nTipTreatmentIdx = -1;

  private:
    // The method radios allowed by the pile kind and the bearing form.
    void ApplyMethodAvailability();
    // The groups that depend on the method, the pile kind, the bearing form and the tip treatment.
    void EnableConvertedEmbedment(bool enable);
    void RefreshDependentGroups();
};

} // namespace zeko
