// The main view of a design: the hub through which input sheets and calculations start. Declared
// here with what the bars and the application call; the input sheets, calculations and result
// windows come behind OnInput and OnCalc.
#pragma once

#include "platform/commands.hpp"
#include "record/zeko_doc.hpp"

namespace zeko {

class CZekoFrameWnd;

class CZekoView : public CView, public IZekoDocView {
  public:
    CZekoView();
    ~CZekoView() override;

    const MessageMap* GetMessageMap() const override;

    CZekoDoc* GetDocument() const;

    // Opens the input sheet of command `id` at m_nStartPage.
    virtual void OnInput(UINT id);
    // Runs calculation `id`.
    virtual void OnCalc(UINT id);
    void SetStartPage(int page) { m_nStartPage = page; }
    // Whether calculation `id` may run: only the stability calculation, and only while the low
    // seven bits of the stability status word are all set.
    bool IsCalcEnabled(UINT id) const;
    void OnUpdateCalc(CCmdUI* ui);
    void OnUpdateInput(CCmdUI* ui);
    // Refills the first page bar's marks from the active document's record.
    void RefreshPageBar(void* unused = nullptr);
    // The bars follow the design once it is shown.
    virtual void OnInitialUpdate();

    // IZekoDocView.
    bool HasResultWindows() const override;
    void ShowInFrames(PageSize page, long mainShow, long childShow) override;

    int m_nDrawMode = 0;
    int m_nStartPage = 0;
    CZekoFrameWnd* m_pSijiWnd = nullptr;
    CZekoFrameWnd* m_pAnteiWnd = nullptr;
    CZekoFrameWnd* m_pDanmenWnd = nullptr;
    CZekoFrameWnd* m_pKuiHedWnd = nullptr;

  protected:
    void OnDestroy() override;
};

} // namespace zeko
