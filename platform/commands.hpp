// The command path of the program: the application, documents, views and frames, and how a
// command travels. A command that reaches a frame goes to its active view first (the view's
// table, then its document's), then to the frame's own table, then to the application; an MDI
// main frame offers it to the active child frame before itself. Update-UI requests travel the
// same road, and a command whose handler disables it is not carried out, also when sent.
#pragma once

#include "platform/window.hpp"

#include <string>
#include <vector>

namespace zeko {

class CDocument;
class CView;
class CFrameWnd;

class CWinApp : public CCmdTarget {
  public:
    explicit CWinApp(std::string name = {});
    ~CWinApp() override;

    const std::string& AppName() const { return m_name; }
    // The main window; commands that reach no window go to the application.
    CWnd* m_pMainWnd = nullptr;

  private:
    std::string m_name;
};

// The application object in use, or nullptr.
CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

class CDocument : public CCmdTarget {
  public:
    CDocument() = default;
    ~CDocument() override;

    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& Views() const { return m_views; }
    // Runs OnUpdate of every view except `sender`.
    void UpdateAllViews(CView* sender, LPARAM hint = 0, void* hintObject = nullptr);

    void SetModifiedFlag(bool modified = true) { m_modified = modified; }
    bool IsModified() const { return m_modified; }
    const std::string& GetTitle() const { return m_title; }
    void SetTitle(std::string title) { m_title = std::move(title); }
    const std::string& GetPathName() const { return m_path; }
    void SetPathName(std::string path) { m_path = std::move(path); }

  private:
    std::vector<CView*> m_views;
    bool m_modified = false;
    std::string m_title;
    std::string m_path;
};

class CView : public CWnd {
  public:
    CView() : CWnd(ControlKind::Window) {}
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CDocument* doc);
    // The view's table, then its document's.
    bool OnCmdMsg(UINT id, int code, CCmdUI* ui) override;
    virtual void OnUpdate(CView* sender, LPARAM hint, void* hintObject);
    // Asks for a repaint of the whole view; `erase` also clears the background first.
    void Invalidate(bool erase = true) override;

  private:
    CDocument* m_pDocument = nullptr;
};

class CFrameWnd : public CWnd {
  public:
    CFrameWnd() : CWnd(ControlKind::Window) {}

    void SetActiveView(CView* view) { m_activeView = view; }
    CView* GetActiveView() const { return m_activeView; }
    CDocument* GetActiveDocument() const { return m_activeView ? m_activeView->GetDocument() : nullptr; }
    // The active view (and its document), this frame's table, then the application.
    bool OnCmdMsg(UINT id, int code, CCmdUI* ui) override;
    // The same road without the application (an MDI main frame asks it once, at the end).
    virtual bool RouteWithoutApp(UINT id, int code, CCmdUI* ui);
    // The status bar's message text (through the services).
    void SetMessageText(std::string_view text);

    // Asks the handlers whether command `id` is enabled; true when none answers.
    bool IsCommandEnabled(UINT id);

  private:
    CView* m_activeView = nullptr;
};

class CMDIChildWnd : public CFrameWnd {};

class CMDIFrameWnd : public CFrameWnd {
  public:
    void MDIActivate(CMDIChildWnd* child) { m_activeChild = child; }
    CMDIChildWnd* MDIGetActive() const { return m_activeChild; }
    // The active child frame first (its view, document, itself), then this frame as above.
    bool OnCmdMsg(UINT id, int code, CCmdUI* ui) override;

  private:
    CMDIChildWnd* m_activeChild = nullptr;
};

} // namespace zeko
