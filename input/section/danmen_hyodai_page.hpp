// Page 標題 of the section input sheet: the design title and the structure the piles carry; the
// design method is shown and fixed. The design keeps the unit system it is stored in.
#pragma once

#include "input/framework/hyodai_page.hpp"

namespace zeko {

class CDanmenHyodaiPage : public CHyodaiPage {
  public:
    static constexpr int kTemplateId = 2511;

    CDanmenHyodaiPage();

    const MessageMap* GetMessageMap() const override;
    static const DialogTemplate& Template();

    void OnLengthMode() override;

  protected:
    void InitFromRecord(CDesignRecord& r) override;
};

} // namespace zeko
