// Page 標題 of the pile-head input sheet: the design title, the structure the piles carry and the
// design method (a different-length design needs stability results, and one that has them stays
// different-length). The design keeps the unit system it is stored in.
#pragma once

#include "input/framework/hyodai_page.hpp"

namespace zeko {

class CHedHyodaiPage : public CHyodaiPage {
  public:
    static constexpr int kTemplateId = 3606;

    CHedHyodaiPage();

    const MessageMap* GetMessageMap() const override;
    static const DialogTemplate& Template();

    void OnLengthMode() override;

  protected:
    void InitFromRecord(CDesignRecord& r) override;
};

} // namespace zeko
