// Page 諸寸法 of the pile-head input: per pile-kind No. the embedment, distances, the virtual RC
// section of method B, the footing bars of the horizontal punching shear, the footing concrete's
// own allowable stresses (grade その他) and the diagonal-tension bars. Lengths are typed in mm and
// kept in cm in both unit systems; values common to all Nos. are edited on No. 1. Its
// completeness check reaches one verdict for the design.
#pragma once

#include "input/framework/ia_com.hpp"

namespace zeko {

struct CDesignRecord;

class CIHSunpo : public CIACom {
  public:
    static constexpr int kTemplateId = 4002;

    CIHSunpo();

    static const MessageMap* ClassMessageMap();
    const MessageMap* GetMessageMap() const override { return ClassMessageMap(); }
    static const DialogTemplate& Template();

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    // The current No.'s values from (Load) or into (Store) the per-No. tables; No. 1 also writes
    // the common values into every No.
    void LoadKindNo(int k);
    void StoreKindNo();

    void OnStressPos();
    void OnHeadMoment();
    void OnPunchingMethod();
    void OnSelectKindNo();

    // The virtual RC diameter (cm) that method B takes for a pile of diameter `d` (m): the pile in
    // whole mm plus a margin of a quarter of it and 100 mm, at most 400 mm.
    static double DefaultVirtualDiameter(double d);

    // Bit 0x02 of m_nKuiHedStatus.
    static void CheckInput(CDesignRecord* rec);

    int m_nStressPosRadio = -1;
    int m_nMomentRadio = -1;
    int m_nPunchingRadio = 0;

  private:
    void OnEditSetFocus(UINT id);
    void OnEditKillFocus(UINT id);
    void OnEditUpdate(UINT id);
    void ShowEdit(int id);
    void ReadDiagonalBar(int id);
    void ApplyEnabling();
};

} // namespace zeko
