// Page 杭の定数 of the bearing-capacity input: per pile-kind No. the pile's dimensions, section
// constants, embedded length and projection, and the data the bearing engine needs at the tip,
// along the shaft and for the axial spring (bearing method, tip ground and strength, thin layer,
// soil and unit weights, effective weight, water level, rotary and H-steel options, Kv). In a
// different-length design the page edits one No. at a time and swaps its values in and out of
// the record's slot tables; which groups are usable follows the pile kind, method, support form
// and tip treatment.
#pragma once

#include "input/bearing/is_com.hpp"

namespace zeko {

struct CDesignRecord;

class CISKuiCst : public CISCom {
  public:
    static constexpr int kTemplateId = 1003;

    CISKuiCst();

    const MessageMap* GetMessageMap() const override;
    static const DialogTemplate& Template();

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    // Bit 0x04 of m_nSijiStatus. With the thin-layer bearing method it may show one of two
    // messages (OK button) that say why the thin-layer data cannot be used.
    static void CheckInput(CDesignRecord* rec);

    // E into 1325 and I into 1024 (and the weak-axis I of H-steel piles into 1025), with the
    // enabling of E and I.
    void ShowSectionConstants();
    // The texts of the three tip-ground radios, by method and tip treatment.
    void ShowTipGroundLabels();
    // The label of the tip strength, by kind, method, bearing method and tip-ground code.
    void ShowTipStrengthLabel();

    // Handlers.
    void OnPileSelected();
    void OnHSizeClicked();
    void OnPileClassClicked();
    void OnLowerPileClicked();
    void OnCalculate();
    void OnBearingMethodClicked();
    void OnDrivenTipClicked();
    void OnTipGroundClicked();
    void OnEffWeightModeClicked();
    void OnThinLayerModeClicked();
    void OnKvFactorModeClicked();
    void OnKvFormulaClicked();
    void OnWingRatioSelected();
    void OnStrongAxisSelected();
    void OnSetFocusEdit(UINT id);
    void OnNumericUpdate(UINT id);
    void OnKillFocusEdit(UINT id);

    int m_nHSizeIdx = -1;
    int m_nTipGroundIdx = -1;
    int m_nBearingMethodIdx = -1;
    int m_nEffWeightIdx = -1;
    int m_nPileClassIdx = -1;
    int m_nLowerPileIdx = 0;
    int m_nDrivenTipIdx = 0;
    int m_nWingRatioIdx = -1;
    int m_nStrongAxisIdx = -1;
    int m_nKvFormulaIdx = -1;
    int m_nThinLayerIdx = -1;
    int m_nKvFactorIdx = -1;

    // The section values a change writes into the slots of the pile-kind Nos.
    enum class SlotTrigger {
        Thickness,
        Corrosion,
        PileClass,
        YoungRatio,
        Diameter,
        ColumnDiameter,
        PipeDiameter,
        HSize
    };

  private:
    int Group() const;
    bool FirstNo() const;
    int Kind() const;
    // The current No.'s values into their slots (projection and E into all 30), and back.
    void StoreCurrentNo();
    void LoadCurrentNo();
    void WriteSlots(SlotTrigger trigger);
    // Steps of the activation.
    void ApplyKindRules();
    void ApplyBearingMethodGroup();
    void ApplyTipGround();
    void ShowTipStrength();
    void ApplySoilWeights();
    void ApplyEffWeight();
    void ApplyThinLayer();
    void ApplyKvFormulaGroup();
    void ShowThicknessGroups();
    void ApplyUnitLabels();
    // The tip-ground code of a radio index, and back, by the tip treatment.
    int TipGroundCode(int index) const;
    int TipGroundIndex(int code) const;
    // Whether the tip strength is usable after a change of the tip-ground class.
    bool TipStrengthUsable() const;
    void Recalculate(SlotTrigger trigger);
    bool ReadTipStrength(CWnd* edit);

    // The flags of the bearing-data groups, derived on every activation: K bearing method, M tip
    // ground, V tip strength, R soil weights, U water level, D driven tip (steel pipes that are
    // driven, or inner-excavated with final driving).
    bool m_bK = false, m_bM = false, m_bV = false, m_bR = false, m_bU = false, m_bD = false;
};

} // namespace zeko
