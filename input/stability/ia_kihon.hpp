// Page 基本データ of the stability input: pile kind and method, the row counts, head fixity,
// tip condition, the footing-design options of a parent program, the subgrade reaction within
// 1/β and the displacement-limit relaxation. Its completeness check is also run by the sheet and
// by the document after every design file is read.
#pragma once

#include "input/framework/ia_com.hpp"

#include <string>

namespace zeko {

struct CDesignRecord;

class CIAKihon : public CIACom {
  public:
    CIAKihon();

    const MessageMap* GetMessageMap() const override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void ShowMethods();
    void DisableRelaxation();

    void OnKind();
    void OnMethod();
    void OnHeadFix();
    void OnTip();
    void OnHeadMoment();
    void OnHeadShear();
    void OnFriction1B();
    void OnRelax();
    void OnRelaxLayer();
    void OnSetFocusEdit(UINT id);
    void OnUpdateEdit(UINT id);
    void OnKillFocusRows(UINT id);
    void OnKillFocusRatio();

    // Bit 0x01 of m_nAnteiStatus.
    static void CheckInput(CDesignRecord* rec);

    int m_nKindRadio = -1;
    int m_nHeadFixRadio = -1;
    int m_nTipRadio = -1;
    int m_nMethodRadio = -1;
    int m_nHeadMomentRadio = -1;
    int m_nFriction1BRadio = 0;
    std::string m_strTitle;
    int m_nHeadShearRadio = -1;
    int m_nRelaxRadio = -1;
    int m_nRelaxLayerRadio = -1;

  private:
    // The groups whose constants follow the current pile: 1 for a single-length design, else
    // the group rows in the slope direction (0..30).
    int GroupCount() const;
};

} // namespace zeko
