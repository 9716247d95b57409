// Page 杭の定数 of the section input for Ｈ鋼杭 (H-steel piles): one of nine sizes in place of a
// diameter, from which the section values of every pile-kind No. follow (and may be
// overwritten), the lengths, E, the corrosion allowance, the strong-axis direction and the
// allowable stresses. Its completeness check runs over every pile-kind No. of the design.
#pragma once

#include "input/section/cst_frame.hpp"

namespace zeko {

struct CDesignRecord;

class CIDCst5 : public CIDCstFrame {
  public:
    static constexpr int kTemplateId = 3034;

    CIDCst5(int* openPileKind = nullptr, double* keptShear = nullptr, double* keptShearHead = nullptr);

    static const MessageMap* ClassMessageMap();
    const MessageMap* GetMessageMap() const override { return ClassMessageMap(); }
    static const DialogTemplate& Template();

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    void OnSizeSelect();
    void OnStrongAxis();
    // E, both second moments, the area and both section moduli.
    void ShowSectionValues();
    // The size button of a stored size H (m): each of the nine sizes finds its own button; a
    // value between sizes takes the button of whole(H / 0.05 + 1), or the first one.
    static int SizeIndexOf(double size);

    // Bit 0x02 of m_nDanmenStatus.
    static void CheckInput(CDesignRecord* rec);

    int m_nSizeRadio = -1;
    int m_nStrongAxis = 0;

  protected:
    void AfterRecalc() override;
    void MoveKindNo(int k, bool store) override;
    void AfterChange(int id) override;
    bool ReadIntegerEdit(int id) override;
    void BeforeEditFocus(int id) override;
    std::vector<int> Notes() const override { return {1225}; }
};

} // namespace zeko
