// Page 地層データ of the bearing-capacity input for a different-length design: the strata grid of
// the single-length page without thicknesses and with the N of each stratum, and a coordinate
// grid holding the boundary line under each stratum as a polyline in the section through the
// footing (origin at the centre of its bottom face, x to the right, y upwards). Lines may share
// nodes but not cross. Before the embedment check opens, the thicknesses and N depths at the
// footing centre and the level where every pile row crosses every line are derived.
#pragma once

#include "input/bearing/is_chiso.hpp"

namespace zeko {

struct CDesignRecord;

class CISChiso1 : public CISChiso {
  public:
    enum : int { kCoordinates = 1275, kDeleteNode = 1295, kInsertNode = 1296, kNoteOrigin = 1319 };
    static constexpr int kNodes = 30;

    CISChiso1();

    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnKillActive() override;

    void OnPreview() override;
    void OnDeleteNode();
    void OnInsertNode();

    // Thicknesses, N rows and pile levels from the boundary lines. False, with a status text and
    // a message naming the stratum, when a line does not reach x = 0; nothing is derived then.
    bool DeriveStrataFromBoundaries();
    // The status text when the strata at the footing centre end above the pile tip.
    void ShowStrataDepthStatus();

    // Bit 0x08 of m_nSijiStatus for a different-length design; rebuilds the negative-skin-friction
    // layers when complete and the reduction type is 2.
    static void CheckInput(CDesignRecord* rec);
    // 1 when the lowest boundary line does not reach the tip of some pile along either edge.
    static int StrataTooShortForPiles(const CDesignRecord* rec);

    int m_bCoordFilling = 0;

  protected:
    void StrataChanged() override;
    void WriteNotes() override;
    void ShowStatus() override;

  private:
    void OnBeforeCellChangeCoordinates(long oldRow, long oldCol, long newRow, long newCol, bool* cancel);
    void OnAfterEditCoordinates(long row, long col);
    void LayOutCoordinates();
    void FillCoordinates();
    void ShowLine(int j);
    // The first line i < n, i ≠ j, that the segment crosses (0-based), or -1.
    int CrossedLine(int j, double x1, double y1, double x2, double y2) const;
    void DerivePileLevels();

    CKuiGrid m_coords{kCoordinates};
};

} // namespace zeko
