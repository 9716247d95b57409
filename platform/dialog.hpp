// Dialogs of the window model: built from a template, modal (a loop that keeps running posted
// messages until EndDialog) or modeless, with data exchange between controls and members,
// Enter/Esc/Tab handling and the radio and check-box helpers the pages use.
#pragma once

#include "platform/window.hpp"

#include <string>

namespace zeko {

class CDialog;

// Data exchange between controls and members: saving (controls -> members) or loading.
class CDataExchange {
  public:
    CDataExchange(CDialog* dlg, bool save) : m_pDlgWnd(dlg), m_bSaveAndValidate(save) {}
    // Ends a failed exchange: UpdateData returns false and the focus goes to the last control.
    void Fail() { m_failed = true; }
    bool Failed() const { return m_failed; }

    CDialog* m_pDlgWnd;
    bool m_bSaveAndValidate;
    CWnd* m_lastControl = nullptr;

  private:
    bool m_failed = false;
};

// The exchange helpers. A control that does not exist is skipped.
void DDX_Text(CDataExchange* pDX, int id, std::string& value);
// Integers: a text that is not a whole number fails the exchange with a message.
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, short& value);
// Saving: the index of the checked radio of the group that starts at `id` (-1 when none is);
// loading: checks the radio at that index and clears the others (-1 clears them all).
void DDX_Radio(CDataExchange* pDX, int id, int& index);
void DDX_Check(CDataExchange* pDX, int id, int& value);
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
void DDX_CBString(CDataExchange* pDX, int id, std::string& value);
void DDX_LBIndex(CDataExchange* pDX, int id, int& index);
// Binds a member control object to the dialog's control with this id (once).
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
// Saving: at most `maxChars` characters, else a message and a failed exchange. Loading: sets
// the edit's text limit.
void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int maxChars);

class CDialog : public CWnd {
  public:
    explicit CDialog(UINT idTemplate = 0, CWnd* parent = nullptr);
    CDialog(const DialogTemplate& tmpl, CWnd* parent = nullptr);
    ~CDialog() override;

    const MessageMap* GetMessageMap() const override { return ClassMessageMap(); }
    static const MessageMap* ClassMessageMap();

    // The template is static data of the caller and must outlive the dialog.
    void SetTemplate(const DialogTemplate* tmpl);
    const DialogTemplate* GetTemplate() const { return m_template; }
    UINT GetTemplateId() const { return m_idTemplate; }
    void SetParentWindow(CWnd* parent) { m_parentWnd = parent; }
    CWnd* GetParentWindow() const { return m_parentWnd; }

    // The dialog's font (from the template unless set); the renderer uses it.
    void SetDialogFont(std::string face, int points);
    const std::string& GetFontFace() const { return m_fontFace; }
    int GetFontPoints() const { return m_fontPoints; }

    // Runs the dialog modally and returns the value given to EndDialog (IDOK, IDCANCEL ...),
    // or -1 when it could not be created.
    virtual std::intptr_t DoModal();
    // Creates the dialog modeless, as a child of `parent` when given (a result dialog inside
    // its window). Runs OnInitDialog.
    virtual bool Create(CWnd* parent = nullptr);
    // Ends a modal run with `result`; a modeless dialog is hidden.
    void EndDialog(int result);
    bool IsModal() const { return m_modal; }
    bool IsEnding() const { return m_ending; }
    int GetModalResult() const { return m_result; }

    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX) { (void)pDX; }
    // Saving (true) reads the controls into the members; loading writes them. False when a
    // saving exchange failed.
    bool UpdateData(bool save = true);

    // Moves the focus to the next (previous) tab stop of the dialog that holds the focus.
    void NextDlgCtrl();
    void PrevDlgCtrl();
    void GotoDlgCtrl(CWnd* control);

    void CheckRadioButton(int first, int last, int check);
    // The id of the checked radio among first..last, 0 when none is checked.
    int GetCheckedRadioButton(int first, int last) const;
    void CheckDlgButton(int id, int check);
    int IsDlgButtonChecked(int id) const;
    void SetDlgItemText(int id, std::string_view text);
    std::string GetDlgItemText(int id) const;
    void SetDlgItemInt(int id, int value);
    // The control's text as a whole number; `ok` (when given) is false when it is none.
    int GetDlgItemInt(int id, bool* ok = nullptr) const;

    // The button Enter presses: a visible, enabled button marked default, else IDOK.
    int GetDefaultButtonId() const;
    // Dialogs whose keys turn Return into Tab opt in: Return then moves the focus to the next
    // control, also from a focused push button, which it does not press; only a control with
    // the standard OK id keeps Return. Off by default.
    void SetReturnMovesFocus(bool on) { m_returnMovesFocus = on; }
    bool GetReturnMovesFocus() const { return m_returnMovesFocus; }

    void DestroyWindow() override;

  protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnSysCommand(UINT id, LPARAM lParam) override;
    // Builds the controls of the template under this window.
    void BuildControls();
    // Creates the window: controls, OnInitDialog, first focus. `parent` becomes the model parent.
    bool CreateWindowTree(CWnd* parent, bool focusFirst);
    // The modal loop itself (through the services); returns when EndDialog ran.
    std::intptr_t RunModal();

    UINT m_idTemplate = 0;
    const DialogTemplate* m_template = nullptr;
    CWnd* m_parentWnd = nullptr;
    std::string m_fontFace;
    int m_fontPoints = 0;
    bool m_modal = false;
    bool m_ending = false;
    int m_result = 0;
    bool m_returnMovesFocus = false;
    std::vector<CWnd*> m_bound; // member controls bound by DDX_Control

    friend void DDX_Control(CDataExchange*, int, CWnd&);
};

} // namespace zeko
