// The 標題 page each input sheet opens with: the design title, the design guidelines, the structure
// the piles carry, single or different pile lengths, and the hidden unit switch that shows the
// system the design is stored in (a title page converts nothing). CHyodaiPage holds what the
// sheets' title pages share; a title page on another page base (the bearing sheet's) builds its
// template from the same pieces and answers Enter and Apply with ApplyTitlePage.
#pragma once

#include "platform/property_sheet.hpp"

#include <string>
#include <vector>

namespace zeko {

struct CDesignRecord;

namespace hyodai_ids {
constexpr int kStructureFirst = 1018, kStructureLast = 1019;        // 下部構造, 擁壁構造
constexpr int kLengthFirst = 1020, kLengthLast = 1021;              // 単一長杭, 異長杭
constexpr int kPierFirst = 1022, kPierLast = 1023, kPierBox = 1318; // 橋台, 橋脚
constexpr int kUnitsFirst = 1187;                                   // SI単位, 重力単位 (1186)
constexpr int kNote = 1319;
} // namespace hyodai_ids

// The layout of a title page: the narrow one (structure and method) of the section and pile-head
// sheets, or the one with the abutment/pier box of the stability and bearing sheets.
struct HyodaiLayout {
    int templateId;
    int titleEditId;
    bool withPierBox;
    const char* methodCaption; // "杭の設計方法" or "杭の計算方法"
    int noteId;                // the note under the boxes, -1 for none to colour
};

DialogTemplate BuildHyodaiTemplate(const HyodaiLayout& layout);

// Enter moves the focus to the next control unless OK or Apply has it (the sheet stays open:
// false); Apply tells the sheet from the button itself (kNotifyApply); then the page applies.
bool ApplyTitlePage(CPropertyPage& page);

// A parent program that names the structure has the last word: link code 2 makes the design an
// abutment, 10 a pier, both of a bridge substructure.
void TakeLinkedStructure(CDesignRecord& r);

class CHyodaiPage : public CPropertyPage {
  public:
    CHyodaiPage(const DialogTemplate& t, int titleEditId);

    static const MessageMap* ClassMessageMap();
    const MessageMap* GetMessageMap() const override { return ClassMessageMap(); }

    // The title and the unit switch from the record, the page's own setup (InitFromRecord), the
    // structure and length radios, the note in blue.
    bool OnInitDialog() override;
    // The title (60 characters at most), the unit switch, the structure and the length radios.
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnApply() override;

    // The title edit into the record: an emptied edit keeps the stored title.
    void OnKillFocusTitle();
    // The structure radio into the record.
    virtual void OnStructure();
    virtual void OnLengthMode() = 0;

    std::string m_strTitle; // UTF-8; the record holds it in CP932
    int m_nUnits = 0;
    int m_nStructure = 0;
    int m_nLengthMode = 0;
    CDesignRecord* m_pRec = nullptr;

  protected:
    // Before the radios are set from the record: what the page enables or corrects.
    virtual void InitFromRecord(CDesignRecord& r) { (void)r; }
    // m_nLengthMode (after UpdateData) into the record when it names a button and differs; the
    // page is then marked modified and true returned.
    bool TakeLengthMode();
    // Tells the sheet to rebuild its pages (the length mode decides which it holds).
    void RebuildSheet();

  private:
    int m_nTitleEdit;
};

} // namespace zeko
