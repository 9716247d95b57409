// Page 標題 of the stability input sheet: the design title, the structure the piles carry
// (bridge substructure or retaining wall), abutment or pier, and the design method. The design
// keeps the unit system it is stored in: the page shows the switch and never changes it.
#pragma once

#include "platform/property_sheet.hpp"

#include <string>

namespace zeko {

struct CDesignRecord;

class CAnteiHyodaiPage : public CPropertyPage {
  public:
    CAnteiHyodaiPage();

    const MessageMap* GetMessageMap() const override;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnApply() override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    void OnKillFocusTitle();
    void OnStructure();
    void OnPier();
    void OnLengthMode();

    std::string m_strTitle; // UTF-8; the record holds it in CP932
    int m_nStructure = 0;
    int m_nUnits = 0;
    int m_nLengthMode = 0;
    int m_nPier = 0;
    CDesignRecord* m_pRec = nullptr;

  private:
    void EnablePierRadios(bool enable);
};

} // namespace zeko
