// The sister page 作用力 of spatial load cases (template 2024), which the stability sheet builds
// but never shows. It shows an empty case grid with its headers, edits nothing, and its
// completeness check is empty.
#pragma once

#include "input/framework/ia_com.hpp"
#include "input/framework/kui_grid.hpp"

namespace zeko {

struct CDesignRecord;

class CIASayo1 : public CIACom {
  public:
    static constexpr int kTemplateId = 2024;
    static constexpr int kGrid = 1044;
    static constexpr int kCountLabel = 1030;

    CIASayo1();

    bool OnInitDialog() override;
    bool OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // Empty on purpose: see above.
    static void CheckInput(CDesignRecord*) {}

    CKuiGrid m_grid{kGrid};

  private:
    void WriteForceHeaders();
};

} // namespace zeko
