// The negative-skin-friction pages of the bearing-capacity input: 負の周面摩擦力(１) (the neutral
// point and the reduction type of each pile-kind No.; a type change makes the sheet rebuild its
// pages), 負の周面摩擦力(２) of reduction (a) (the pile group and the τ and γ of each friction
// layer) and 負の周面摩擦力(２) of reduction (b) (the soil unit weight per No., the arrangement
// and the spacings). Leaving any of them runs the negative-skin-friction check.
#pragma once

#include "input/bearing/is_com.hpp"
#include "input/framework/kui_grid.hpp"

namespace zeko {

class CISyuhen1 : public CISCom {
  public:
    CISyuhen1();

    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    void ReadNeutralPoint();
    void OnReductionRadio();
    void OnPictureA();
    void OnPictureB();
    void OnPileSelected();
    void OnApplyToAllPiles();

    int m_nReduction = -1;

  private:
    void OnSetFocusEdit(UINT id);
    void OnUpdateEdit(UINT id);
    void OnKillFocusNeutral();
    // The current No.'s slot (0 for a negative No.).
    int Slot() const;
    void StoreSlots();
    void ChooseType(int type, int radio);
};

// Reduction (a): the pile group as a whole.
class CISyuhen2 : public CISCom {
  public:
    enum : int { kGrid = 1044 };

    CISyuhen2();

    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    int m_bEnterEdits = 0;
    int m_bFilling = 0;

  private:
    void OnSetFocusEdit(UINT id);
    void OnUpdateEdit(UINT id);
    void OnKillFocusEdit(UINT id);
    void OnAfterEdit(long row, long col);
    void OnCellChanged();
    void OnBeforeCellChange(long, long, long newRow, long newCol, bool* cancel);
    void OnKeyDown(short* key, short shift);
    void OnKeyPressEdit(long, long, short* key);
    void OnClick();
    int Rows() const;
    void ShowPileCount();

    CKuiGrid m_grid{kGrid};
};

// Reduction (b): the spacing of the piles.
class CISyuhen3 : public CISCom {
  public:
    CISyuhen3();

    const MessageMap* GetMessageMap() const override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    // The Nos. with reduction (b) of a different-length design; hidden in a single-length one.
    int FillPileSelector() override;
    void ReadUnitWeight();
    void OnArrangementPicture(UINT id);
    void OnPileSelected();

  private:
    void OnSetFocusEdit(UINT id);
    void OnUpdateEdit(UINT id);
    void OnKillFocusEdit(UINT id);
    int Slot() const;
    void ShowArrangement();
};

} // namespace zeko
