// Page 基本データ of the pile-head input: pile kind and diameters, the connection method (旧方法Ａ or
// 方法Ｂ, each also chosen by its picture), the footing concrete grade, whether bearing and
// punching-shear stresses are computed, how the virtual RC section is checked, the allowable and
// yield stresses of the bars and the allowable bond stress of method A. Its completeness check
// reaches one verdict for the design.
#pragma once

#include "input/framework/ia_com.hpp"

namespace zeko {

struct CDesignRecord;

class CIHKihon : public CIACom {
  public:
    static constexpr int kTemplateId = 4001;
    // The two connection pictures (bitmap ids).
    static constexpr int kBitmapA = 160;
    static constexpr int kBitmapB = 161;

    CIHKihon();

    static const MessageMap* ClassMessageMap();
    const MessageMap* GetMessageMap() const override { return ClassMessageMap(); }
    static const DialogTemplate& Template();

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    void OnPileKind();
    void OnFootingGrade();
    void OnJointMethod();
    void OnJointPictureA();
    void OnJointPictureB();
    // Method B by the picture, and for cast-in-place piles, which have no method A.
    void SetJointB();
    void OnPunchingPiles();
    void OnBearingCalc();
    void OnVirtualRcCheck();
    void OnCompression();
    // The bond-stress group's title and the default allowable bond stress of the pile kind.
    void SetBondDefault();
    // Enables the groups that the connection method, the bearing calculation and the virtual-RC
    // check leave usable.
    void UpdateHeadControls();

    // Bit 0x01 of m_nKuiHedStatus.
    static void CheckInput(CDesignRecord* rec);

    int m_nKindRadio = -1;
    int m_nGradeRadio = -1;
    int m_nJointRadio = -1;
    int m_nPunchingRadio = -1;
    int m_nBearingRadio = 0;
    int m_nVirtualRadio = 0;
    int m_nCompressionRadio = 0;

  private:
    void OnEditSetFocus(UINT id);
    void OnEditKillFocus(UINT id);
    void OnEditUpdate(UINT id);
    void ShowEdit(int id);
    void ShowDiameterControls();
    void ShowBondControls();
    void EnableJointA(bool enable);
    void EnableBondControls(bool enable);
};

} // namespace zeko
