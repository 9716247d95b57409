// Page 標題 of the stability input sheet: the design title, the structure the piles carry
// (bridge substructure or retaining wall), abutment or pier, and the design method. The design
// keeps the unit system it is stored in: the page shows the switch and never changes it.
#pragma once

#include "input/framework/hyodai_page.hpp"

namespace zeko {

class CAnteiHyodaiPage : public CHyodaiPage {
  public:
    CAnteiHyodaiPage();

    const MessageMap* GetMessageMap() const override;

    void DoDataExchange(CDataExchange* pDX) override;

    void OnStructure() override;
    void OnPier();
    void OnLengthMode() override;

    int m_nPier = 0;

  protected:
    void InitFromRecord(CDesignRecord& r) override;

  private:
    void EnablePierRadios(bool enable);
};

} // namespace zeko
