// Page 杭の定数 of the stability input: the pile's diameters, embedment length, protrusion and
// thicknesses, the class or H-steel size, E, I and Kv with its coefficient a. Which controls
// are usable follows the pile kind and method of page 杭条件. In a different-length design the
// page shows one pile group at a time (combo 1294) and swaps its values in and out of the
// current-pile fields; most changes rerun the pile-constant recalculation of CIACom.
#pragma once

#include "input/framework/ia_com.hpp"
#include "platform/help_topics.hpp"

namespace zeko {

struct CDesignRecord;

class CIAKuicst : public CIACom {
  public:
    static constexpr int kTemplateId = 2002;
    // The help topic the owning sheet opens for this page.
    static constexpr HelpTopicId kHelpTopic = HelpTopicId::StabilityPileConstants;

    CIAKuicst();
    ~CIAKuicst() override;

    const MessageMap* GetMessageMap() const override { return ClassMessageMap(); }
    static const MessageMap* ClassMessageMap();
    static const DialogTemplate& Template();

    // Bit 0x02 of m_nAnteiStatus; it reads the per-group tables, so a typed value counts only
    // after the page wrote it back.
    static void CheckInput(CDesignRecord* rec);

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    // Spacings, E, I (and the weak-axis I of H-steel), Kv and the soil-cement strength.
    void ShowValues();

    int m_nClassIndex = -1;
    int m_nHSizeIndex = -1;
    int m_nLowerPileIndex = -1;
    int m_nWingIndex = -1;
    int m_nStrongAxisIndex = -1;
    int m_nShortPileIndex = -1;
    int m_nKvFormulaIndex = -1;
    int m_nKvCoefIndex = -1;

  private:
    int GroupIndex() const;
    bool DifferentLength() const;
    void FillGroupCombo();
    void ShowEdits();
    void ShowThickness();
    void ApplyKindRules();
    void EnableShortPileGroup();
    void EnableKvFormulaGroup();
    void Enable(int id, bool on);
    void EnableAndEmpty(int id, bool on);
    bool Read(int id, DoubleField field, double max, double min, const char* fmt, const char* emptyText = "");
    int CheckedIndex(int first, int last) const;

    // Handlers.
    void OnEditUpdate();
    void OnEditSetFocus(UINT id);
    void OnEditKillFocus(UINT id);
    void OnEditChanged(int id);
    void OnClassClicked();
    void OnHSizeClicked();
    void OnLowerPileClicked();
    void OnShortPileClicked();
    void OnKvFormulaClicked();
    void OnKvCoefClicked();
    void OnWingSelected();
    void OnStrongAxisSelected();
    void OnRecalcClicked();
    void OnGroupSelected();
};

} // namespace zeko
