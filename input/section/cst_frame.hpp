// The frame every 杭の定数 page of the section sheet (and its カットオフ page) shares: the
// pile-kind No. selector, moving the current pile fields to and from the per-No. tables, the
// numeric edits described by a table (range, format, empty text), E and I with their own
// showing and reading, the diameter walk over every No., the kept shear stresses of the kind
// the sheet opened with, the integer bar edits and the blue notes.
#pragma once

#include "input/framework/ia_com.hpp"

#include <span>
#include <string>
#include <vector>

namespace zeko {

struct CDesignRecord;

namespace section_ids {
constexpr int kKindNoSelector = 1294;
constexpr int kRecalc = 1121;
constexpr int kYoung = 1325;
constexpr int kInertia = 1024;
constexpr int kShear = 2620;
constexpr int kShearHead = 2632;
} // namespace section_ids

// One numeric edit of a page: where its value lives, the range it is shown and read in, its
// format and the text an empty edit stands for (nullptr: none, the value becomes not entered).
struct SectionEdit {
    int id;
    DoubleField (*field)(CDesignRecord&);
    double min;
    double max;
    const char* fmt;
    const char* emptyText;
    bool filtered = true; // keystrokes filtered while typed
    // Shown and read as the stored value times this (a length kept in cm and typed in mm: 10);
    // the range and format apply to the shown number.
    double scale = 1.0;
    // A scaled edit left empty keeps the stored value (else the value becomes not entered).
    bool keepWhenEmptied = false;
};

// Rows of a page template: label, unit and edit, laid out by the page.
struct LabeledEdit {
    int labelId;
    const char* label;
    int unitId;
    const char* unit;
    int editId;
};

class CIDCstFrame : public CIACom {
  public:
    // The page shows `t` and reads its numeric edits through `edits` (a static table).
    CIDCstFrame(const DialogTemplate& t, std::span<const SectionEdit> edits, int* openPileKind,
                double* keptShear, double* keptShearHead);

    static const MessageMap* ClassMessageMap();
    const MessageMap* GetMessageMap() const override { return ClassMessageMap(); }

    bool OnInitDialog() override;

    // The current pile fields from (Load) or into (Store) the tables at kind No. k; a No. outside
    // the tables moves nothing.
    void LoadKindNo(int k);
    void StoreKindNo(int k);

    // E with "%10.1e" and I with "%10.4e"; a value not entered leaves its edit empty.
    void ShowModulusAndInertia();

    // The button 1121 計算実行: the current No.'s constants recalculated with the default E, I, Kv
    // and the catalogue section; AfterRecalc then shows them. The radios are not refreshed.
    void OnRecalc();

    int* m_pOpenPileKind;
    double* m_pKeptShear;
    double* m_pKeptShearHead;

  protected:
    // The page's per-No. values: each current field with its table entry at k (a valid No.),
    // moved by Move in the direction asked.
    virtual void MoveKindNo(int k, bool store) = 0;
    template <class T> static void Move(FieldRef<T> current, FieldRef<T> entry, bool store) {
        if (store)
            entry.Set(current.Get());
        else
            current.Set(entry.Get());
    }
    // The values every pile-constants page keeps per kind No.: the embedment length, the
    // projection, E, I and Kv.
    void MovePileValues(int k, bool store);
    // The page's numeric edits read through the table (E and I are handled by the frame).
    std::span<const SectionEdit> Edits() const { return m_edits; }
    // What the page shows again after the button 1121 recalculated its constants.
    virtual void AfterRecalc() {}
    // After an edit of the table took a new value (the page is already marked modified).
    virtual void AfterChange(int id) { (void)id; }
    // After an edit of the table was left without a new value.
    virtual void AfterNoChange(int id) { (void)id; }
    // The page's integer edits; true when `id` is one (its reading is done).
    virtual bool ReadIntegerEdit(int id) {
        (void)id;
        return false;
    }
    // Before an edit of the page's own is left-aligned for editing (a page re-shows a value in
    // its editing format here).
    virtual void BeforeEditFocus(int id) { (void)id; }
    // E (1325) or I (1024) read as the pages that keep a stored value do: an emptied edit keeps
    // it, a number outside the range is refused (with a beep when `beep`), and the edit then shows
    // the stored value in exponent form. E is read with `modulusFormat`.
    void ReadKeptModulusOrInertia(int id, const char* modulusFormat, bool beep);
    // Whether the page edits E and I itself in the edits 1325 and 1024.
    virtual bool EditsModulusAndInertia() const { return true; }
    // The notes drawn blue.
    virtual std::vector<int> Notes() const { return {}; }

    // The selector of kind Nos.: filled for a different-length design, hidden otherwise;
    // m_nCurGroup is kept inside the list.
    void FillKindNoSelector();
    // Shows every edit of the table (ShowEditValue: a value outside its range shows empty and
    // stays stored).
    void ShowEdits(std::initializer_list<int> ids);
    void ShowAllEdits();
    void ShowEdit(int id);
    // A new embedment length changes Kv only: the one recalculation of the pages that edit it
    // (the SC page, which also sets the default E, keeps its own).
    void RecalcAfterEmbedment() { RecalcPileConstants(0, 0, 1, 0, 0, 0); }
    // On leaving the page: the current No.'s values go into the tables before the page's
    // completeness check reads them.
    void StoreKindNoAndCheck(void (*check)(CDesignRecord*));
    // For every kind No.: load, reset (when given), recalculate with the flags, store; then the
    // current No. is loaded again.
    void RecalcEveryKindNo(bool resetThickness, int setDefaultE, int calcInertia, int calcKv, int lookup);
    // A bar diameter or count typed in an integer edit. Diameters take nominal bar sizes only;
    // `beep` sounds when a count outside its range is refused.
    void ReadBarDiameter(int id, FieldRef<int16_t> field);
    void ReadBarCount(int id, FieldRef<int16_t> field, bool beep);
    void ShowShort(int id, FieldRef<int16_t> field, short min, short max);
    // A radio group read (UpdateData) into `field`, which counts its buttons from `first`: when a
    // button is checked and names another value, the field takes it, the page is marked modified
    // and true is returned.
    bool ReadRadio(int& radio, ShortField field, int first = 1);
    // A radio member back into its record field on leaving the page (none checked: unchanged).
    static void StoreRadio(int radio, ShortField field, int first = 1);
    // E, I, stress and area labels by the design's unit system.
    bool IsSI() const;
    const SectionEdit* FindEdit(int id) const;

    void OnSelectKindNo();
    void OnEditSetFocus(UINT id);
    void OnEditKillFocus(UINT id);
    void OnEditUpdate(UINT id);

  private:
    std::span<const SectionEdit> m_edits;
    void ReadModulus();
    void ReadScaledEdit(CWnd* edit, const SectionEdit& e, DoubleField field);
    void ReadInertia();
};

// A page template's rows: label, unit and edit at x; the next row 14 units lower.
void AddLabeledEdits(std::vector<ControlTemplate>& c, int x, int& y, int labelWidth, int unitWidth,
                     int editWidth, std::initializer_list<LabeledEdit> rows);

} // namespace zeko
