// What every input sheet shares: its pages edit a working copy of the design; Apply copies the
// working copy into the document's design at once, marks the document modified and tells the view
// (message 0x404); OK lets the view copy it after the sheet has closed; Cancel or the close box
// leave the document as it was, after a question unless the engineer switched it off. Help (the
// button or F1) shows the active page's topic. The sheet and its pages can be run in one font.
#pragma once

#include "platform/help_topics.hpp"
#include "platform/property_sheet.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zeko {

struct CDesignRecord;

// The view's message after input was applied.
constexpr UINT kMsgInputApplied = WM_USER + 4;

class CInputSheet : public CPropertySheet {
  public:
    // `parentView` receives kMsgInputApplied after Apply; when it is a CView on a CZekoDoc, that
    // document is marked modified on Apply and its application's CanselAlert setting decides
    // whether Cancel asks first. `working` is what the pages edit; `document` the Apply target.
    CInputSheet(const char* caption, CWnd* parentView, UINT startPage, CDesignRecord* working,
                CDesignRecord* document);

    const MessageMap* GetMessageMap() const override;

    // Runs the sheet modally with the sheet and every page in this font; IDOK after OK.
    int DoModalWithFont(const char* face, int points);
    // Runs it in the templates' own font.
    std::intptr_t DoModal() override;

    bool OnInitDialog() override;

    // Shows a help topic; the view puts the program's help display here. Until then the topic
    // goes to the services' help with the folder "help".
    std::function<void(HelpTopicId topic)> m_showHelpTopic;

    CWnd* m_pView;
    CDesignRecord* m_pWork;
    CDesignRecord* m_pDoc;
    int m_bApplyPressed = 0;

  protected:
    // Every page the sheet may show, added or not, for the font request.
    virtual std::vector<CPropertyPage*> AllPages() const = 0;
    // The topic of the active page, or none.
    virtual std::optional<HelpTopicId> ActivePageHelp() const = 0;
    // Run when OK or Apply is pressed, before the pages' Apply rules.
    virtual void OnOkPressed() {}
    virtual void OnApplyPressed() {}

    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSysCommand(UINT id, LPARAM lParam) override;
    LRESULT OnHelpKey(WPARAM wParam, LPARAM lParam);

  private:
    // False when the engineer answered No to the cancel question.
    bool ConfirmCancel();
    void CopyToDocument();
    void SetFontOfAll(const std::string& face, int points);
};

} // namespace zeko
