// Page 標題 of the bearing-capacity input: the design title, the structure the piles carry
// (bridge substructure or retaining wall), abutment or pier, and one length or different lengths
// of the piles. The design keeps the unit system it is stored in: the hidden switch shows it and
// nothing here changes it. Choosing different lengths makes the sheet rebuild its pages.
#pragma once

#include "input/bearing/is_com.hpp"

#include <string>

namespace zeko {

class CSijiHyodaiPage : public CISCom {
  public:
    CSijiHyodaiPage();

    const MessageMap* GetMessageMap() const override;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnApply() override;

    void OnKillFocusTitle();
    void OnStructure();
    void OnLengthMode();
    void OnPier();

    std::string m_strTitle; // UTF-8; the record holds it in CP932
    int m_nStructureIdx = 0;
    int m_nUnitIdx = 0;
    int m_nLengthIdx = 0;
    int m_nPierIdx = 0;

  private:
    void EnablePierRadios(bool enable);
};

} // namespace zeko
