// CISCom, the common base of the bearing-capacity input pages: on the input-page base (the
// working copy, Enter as Tab, the notices to the sheet, the closing-focus test) it adds the pile
// kind shown on a page, the pile-No. selector of a different-length design and the bearing's own
// recalculation of the pile's section constants. The static completeness check of the
// negative-skin-friction pages and the rebuild of their layer table live here too, because the
// document runs them after every design file is read.
#pragma once

#include "input/framework/ia_com.hpp"

#include <functional>
#include <initializer_list>

namespace zeko {

struct CDesignRecord;

class CISCom : public CIACom {
  public:
    explicit CISCom(UINT templateId = 0);
    ~CISCom() override;

    // The pile kind (" 鋼管杭" ...) into static 1008, when the page has one; always 1.
    virtual int ShowPileKind();
    // The pile-No. combo 1294: Nos. 1..n of the slope direction in a different-length design,
    // hidden in a single-length design (which uses No. 0); always 1.
    virtual int FillPileSelector();

    // E, I and the section values of the current pile by its kind: the ready-made catalogues,
    // the H-steel sections with their Kv, the SC composite section.
    void RecalcPileConstants();

    // Switches the page's controls of these ids on or off (missing ids are skipped).
    void EnableControls(std::initializer_list<int> ids, bool enable);

    // Bits 0x10 (page 1) and 0x100 (page 2) of m_nSijiStatus: the negative-skin-friction input.
    static void CheckFrictionInput(CDesignRecord* rec);
    // Rebuilds the thickness column and the count of m_aFrictionLayers: the pieces of the strata
    // between the depth where the pile enters the ground and the neutral point.
    static void BuildFrictionLayers(CDesignRecord* rec);

  private:
    void RecalcHSteelSection();
    void RecalcScSection();
};

// The embedment-length check dialog that the strata pages' プレビュー opens on the sheet's
// working copy. The dialog lives beside the bearing engine, a layer above the input pages, so
// the program installs how to run it; until then the button does nothing.
using EmbedCheckRunner = std::function<void(CDesignRecord* working)>;
void SetEmbedCheckRunner(EmbedCheckRunner run);
void RunEmbedCheck(CDesignRecord* working);

// The text of a pile kind as the bearing pages show it; empty for a kind outside 1..7.
const char* BearingPileKindText(int kind);

} // namespace zeko
