// Page 基本データ of the liquefaction input sheet: the site's levels and distances, the region
// class, the ground type, the design horizontal seismic coefficient at the ground surface (khg,
// computed by the liquefaction program or entered) and the rule by which a layer liquefies.
// Leaving the page decides the basic-data bit of the liquefaction status.
#pragma once

#include "input/framework/ia_com.hpp"

namespace zeko {

class CEkiKihonPage : public CIACom {
  public:
    static constexpr int kTemplate = 148;

    CEkiKihonPage();

    const MessageMap* GetMessageMap() const override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    void OnRegionRadio();
    void OnGroundTypeRadio();
    void OnJudgeRuleRadio();
    void OnKhgLimitRadio();
    void OnKhgInputRadio();
    void OnUpdateEdit(UINT id);
    void OnKillFocusEdit(UINT id);

    // Whether everything the basic-data bit asks for is entered.
    static bool IsComplete(const CDesignRecord& r);

    int m_nRegion = -1;
    int m_nGroundType = -1;
    int m_nKhgInput = -1;
    int m_nJudgeRule = -1;
    int m_nKhgLimit = -1;

  private:
    void EnableKhgEdits(bool enable);
};

} // namespace zeko
