// Page 標題 of the pile-head input sheet: the design title, the structure the piles carry and the
// design method (a different-length design needs stability results, and one that has them stays
// different-length). The design keeps the unit system it is stored in.
#pragma once

#include "platform/property_sheet.hpp"

#include <string>

namespace zeko {

struct CDesignRecord;

class CHedHyodaiPage : public CPropertyPage {
  public:
    static constexpr int kTemplateId = 3606;

    CHedHyodaiPage();

    const MessageMap* GetMessageMap() const override;
    static const DialogTemplate& Template();

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnApply() override;

    void OnKillFocusTitle();
    void OnStructure();
    void OnLengthMode();

    std::string m_strTitle; // UTF-8; the record holds it in CP932
    int m_nUnits = 0;
    int m_nStructure = 0;
    int m_nLengthMode = 0;
    CDesignRecord* m_pRec = nullptr;
};

} // namespace zeko
