// Page 標題 of the liquefaction input sheet: the design title, and the design standards the
// liquefaction program follows. The design keeps the unit system it is stored in.
#pragma once

#include "input/framework/ia_com.hpp"

#include <string>

namespace zeko {

class CEkiHyodaiPage : public CIACom {
  public:
    static constexpr int kTemplate = 147;
    static constexpr int kTitleEdit = 1203;

    CEkiHyodaiPage();

    const MessageMap* GetMessageMap() const override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnTitleKillFocus();

    std::string m_strTitle; // UTF-8; the record holds it in CP932
    int m_nUnits = 0;
    int m_nStructure = 0;
};

} // namespace zeko
