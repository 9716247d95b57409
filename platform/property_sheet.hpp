// Property sheets and their pages: page tabs, the OK (1), Cancel (2), Apply (12321) and Help (9)
// buttons, and the page lifecycle the input sheets rely on (OnInitDialog once per creation,
// OnSetActive/OnKillActive on every switch, OnApply for every created page on OK and Apply,
// OnQueryCancel and OnReset on Cancel, SetModified enabling Apply), with pages added and
// removed while the sheet is open.
#pragma once

#include "platform/dialog.hpp"

#include <string>
#include <vector>

namespace zeko {

class CPropertySheet;

class CPropertyPage : public CDialog {
  public:
    explicit CPropertyPage(UINT idTemplate = 0);
    explicit CPropertyPage(const DialogTemplate& tmpl);
    ~CPropertyPage() override;

    // The tab text: the template's caption unless set.
    void SetCaption(std::string caption) { m_caption = std::move(caption); }
    std::string GetCaption() const;

    // Marks the page changed (the sheet's Apply button is enabled while any page is) or not.
    void SetModified(bool changed = true);
    bool IsModified() const { return m_modified; }

    // The sheet that holds the page, or nullptr.
    CPropertySheet* GetSheet() const { return m_sheet; }

    // Lifecycle. The defaults: OnSetActive reloads the controls from the members (except on the
    // first activation, which OnInitDialog did); OnKillActive saves them (false keeps the page);
    // OnApply calls OnOK and returns true; OnReset calls OnCancel; OnQueryCancel allows.
    virtual bool OnSetActive();
    virtual bool OnKillActive();
    virtual bool OnApply();
    virtual void OnReset();
    virtual bool OnQueryCancel();
    void OnOK() override {}
    void OnCancel() override {}

    void DestroyWindow() override;

  private:
    friend class CPropertySheet;
    CPropertySheet* m_sheet = nullptr;
    std::string m_caption;
    bool m_modified = false;
    bool m_firstSetActive = true;
};

class CPropertySheet : public CDialog {
  public:
    explicit CPropertySheet(std::string caption = {}, CWnd* parent = nullptr, UINT startPage = 0);
    ~CPropertySheet() override;

    const MessageMap* GetMessageMap() const override { return ClassMessageMap(); }
    static const MessageMap* ClassMessageMap();

    // Pages are owned by the caller (as a rule members of the derived sheet). Added to an open
    // sheet, a page gets its tab at the end and is created when first shown.
    void AddPage(CPropertyPage* page);
    // Removing a created page destroys its window; removing the active page shows a neighbour.
    void RemovePage(CPropertyPage* page);
    void RemovePage(int index);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(const CPropertyPage* page) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return m_active; }
    // Shows another page: the current page's OnKillActive may refuse (false), then the new page
    // is created if needed and gets OnSetActive. Indices out of range are refused.
    bool SetActivePage(int index);
    bool SetActivePage(CPropertyPage* page);
    void SetTitle(std::string_view caption) { SetWindowText(caption); }
    // The start page before the sheet opens; out-of-range values open the first page.
    void SetStartPage(UINT index) { m_startPage = index; }

    bool OnInitDialog() override;
    void DestroyWindow() override;

    // The button presses a sheet carries out itself when no handler of the derived sheet took
    // the command. Apply and OK return false when a page refused.
    bool ApplyPages();
    void PressOK();
    void PressCancel();

  protected:
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSysCommand(UINT id, LPARAM lParam) override;

  private:
    bool ActivatePage(int index);
    void CreatePageWindow(CPropertyPage* page);
    void UpdateApplyButton();
    friend class CPropertyPage;

    std::vector<CPropertyPage*> m_pages;
    int m_active = -1;
    UINT m_startPage;
};

namespace user {
// Clicks the tab of page `index`: the focus moves to the tabs (so an edit's kill-focus notice
// runs), then the sheet switches pages unless the current page refuses.
bool SelectPage(CPropertySheet& sheet, int index);
} // namespace user

} // namespace zeko
