// Page 杭の定数 of the section input for 鋼管杭 (steel pipe piles; also shown while no pile kind
// is chosen): the pipe's diameter, wall thickness and corrosion allowance, lengths, E and I, the
// allowable stresses and the site-weld check, per pile-kind No. Its completeness check runs over
// every pile-kind No. of the design.
#pragma once

#include "input/section/cst_frame.hpp"

namespace zeko {

struct CDesignRecord;

class CIDCst1 : public CIDCstFrame {
  public:
    static constexpr int kTemplateId = 3030;

    CIDCst1(int* openPileKind = nullptr, double* keptShear = nullptr, double* keptShearHead = nullptr);

    static const MessageMap* ClassMessageMap();
    const MessageMap* GetMessageMap() const override { return ClassMessageMap(); }
    static const DialogTemplate& Template();

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    void OnSiteWeldCheck();

    // Bit 0x02 of m_nDanmenStatus.
    static void CheckInput(CDesignRecord* rec);

    int m_nSiteWeldRadio = -1;

  protected:
    void AfterRecalc() override;
    void MoveKindNo(int k, bool store) override;
    void AfterChange(int id) override;
    void AfterNoChange(int id) override;
    std::vector<int> Notes() const override { return {1225}; }
};

} // namespace zeko
