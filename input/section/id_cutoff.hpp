// Page カットオフ of the section input (the PHC pile-head cut-off, where the pile is cut and its
// hollow filled with concrete): the bars in the pile body and in the filling per pile-kind No.,
// the strengths of the pile-body and filling concrete and of the bars, and the shear check with
// its own spiral bars. Its completeness check runs over every pile-kind No. that computes the
// cut-off.
#pragma once

#include "input/section/cst_frame.hpp"

namespace zeko {

struct CDesignRecord;

class CIDCutoff : public CIDCstFrame {
  public:
    static constexpr int kTemplateId = 3031;

    CIDCutoff();

    static const MessageMap* ClassMessageMap();
    const MessageMap* GetMessageMap() const override { return ClassMessageMap(); }
    static const DialogTemplate& Template();

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    void OnShearMethod();
    void OnRectConvert();

    // Bit 0x04 of m_nDanmenStatus.
    static void CheckInput(CDesignRecord* rec);

    int m_nShearRadio = -1;
    int m_nRectRadio = -1;
    double m_dMm = 0.0; // a cover or position in mm while it is edited

  protected:
    void MoveKindNo(int k, bool store) override;
    void AfterChange(int id) override;
    bool ReadIntegerEdit(int id) override;
    bool EditsModulusAndInertia() const override { return false; }
    std::vector<int> Notes() const override { return {1319}; }

  private:
    void EnableGroups();
    void ShowMm(int id, double cm);
};

} // namespace zeko
