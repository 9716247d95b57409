// Page 杭の定数 of the section input for 鋼管ソイルセメント杭 (a steel pipe inside a soil-cement
// column): both diameters, the pipe's thickness and corrosion allowance, lengths, E, I and Z of
// the pipe, the allowable stresses and the site-weld check, per pile-kind No.; on leaving it
// stores the corroded steel area. Its completeness check runs over every pile-kind No.
#pragma once

#include "input/section/cst_frame.hpp"

namespace zeko {

struct CDesignRecord;

class CIDCst7 : public CIDCstFrame {
  public:
    static constexpr int kTemplateId = 2510;

    CIDCst7(int* openPileKind = nullptr, double* keptShear = nullptr, double* keptShearHead = nullptr);

    static const MessageMap* ClassMessageMap();
    const MessageMap* GetMessageMap() const override { return ClassMessageMap(); }
    static const DialogTemplate& Template();

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    void OnSiteWeldCheck();
    // E, I and Z of the steel pipe.
    void ShowSectionValues();

    // Bit 0x02 of m_nDanmenStatus.
    static void CheckInput(CDesignRecord* rec);

    int m_nSiteWeldRadio = -1;

  protected:
    void AfterRecalc() override;
    void MoveKindNo(int k, bool store) override;
    void AfterChange(int id) override;
    bool ReadIntegerEdit(int id) override;
    std::vector<int> Notes() const override { return {1225}; }

  private:
    void EnableSiteWeld();
};

} // namespace zeko
