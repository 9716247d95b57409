// CPileHeadForceDlg (template 3039, 杭頭における作用力): up to 30 rows of pile-head forces typed
// in by hand, each with its load direction, load state, buoyancy, member-increase state and
// spring treatment, for the single calculation of the section dialog when there are no
// stability results. OK writes the rows into case 50 of the section engine.
#pragma once

#include "calc/section/engine/danmen_calc.hpp"
#include "input/framework/kui_grid.hpp"
#include "platform/dialog.hpp"

#include <cstddef>
#include <cstdint>

namespace zeko {

class CDanmen;

#pragma pack(push, 1)
// One row (61 bytes): the single calculation's case attributes, then the five forces.
struct PileHeadForceRow {
    CasePileInfo m_Info;   // +0  direction, kind, name, buoyancy, state code, spring treatment
    double m_dAxialFixed;  // +21 N with a fixed head
    double m_dShearFixed;  // +29 H with a fixed head
    double m_dMomentFixed; // +37 M with a fixed head
    double m_dAxialHinged; // +45 N with a hinged head
    double m_dShearHinged; // +53 H with a hinged head
};
#pragma pack(pop)
static_assert(sizeof(PileHeadForceRow) == 61);
static_assert(offsetof(PileHeadForceRow, m_dAxialFixed) == 21);
static_assert(offsetof(PileHeadForceRow, m_dShearHinged) == 53);

class CPileHeadForceDlg : public CDialog {
  public:
    static constexpr int kTemplateId = 3039;
    static constexpr int kGrid = 2902;
    static constexpr int kRowCount = 1030;
    static constexpr int kAddRow = 1191;
    static constexpr int kDeleteRow = 1193;
    static constexpr int kSpringNormal = 2649, kSpringSeismic = 2650;
    static constexpr int kMaxRows = 30;

    // Reads the rows of case 50 from the opener's engine.
    explicit CPileHeadForceDlg(CDanmen* opener);

    const MessageMap* GetMessageMap() const override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    void ShowRowCount(short n);
    void OnAddRow();
    void OnDeleteRow();
    void OnSpringChoice();
    void OnGridBeforeEdit(long row, long col, bool* cancel);
    void OnGridAfterEdit(long row, long col);
    void OnGridRowColChange();
    void OnGridKeyDown(short* key, short shift);
    void OnGridBeforeRowColChange(long oldRow, long oldCol, long newRow, long newCol, bool* cancel);
    void OnGridKeyPressEdit(long row, long col, short* key);
    void OnGridMouseDown(short button, short shift, float x, float y);

    int m_nSpring = -1;
    int m_nRows = 0;
    CDesignRecord* m_pRecord = nullptr;
    CDanmen* m_pOpener = nullptr;
    PileHeadForceRow m_aRows[kMaxRows] = {};
    int m_bFilling = 0;
    int m_bEditLatch = 0;
    CKuiGrid m_grid{kGrid};

    // Force k (0 N, 1 H, 2 M with a fixed head; 3 N, 4 H with a hinged head) of a row.
    static double GetForce(const PileHeadForceRow& row, int k);
    static void SetForce(PileHeadForceRow& row, int k, double v);

  private:
    // Shows row i (grid row i + 2).
    void ShowRow(int i, bool spaceBeforeLastForce);
    static void ClearRow(PileHeadForceRow& row);
};

} // namespace zeko
