// The command road: application, documents, views and frames.
#include "platform/commands.hpp"

#include "platform/services.hpp"

#include <algorithm>

namespace zeko {

// The constructor registers this object as the current application. The name goes to the services
// only when it is non-empty.
CWinApp::CWinApp(std::string name) : m_name(std::move(name)) {
    Ui().app = this;
    if (!m_name.empty())
        GetServices().SetAppName(m_name);
}

// The slot is cleared only if it still points here, so another application registered later is not
// dropped.
CWinApp::~CWinApp() {
    if (Ui().app == this)
        Ui().app = nullptr;
}

CWinApp* AfxGetApp() {
    return Ui().app;
}

CWnd* AfxGetMainWnd() {
    CWinApp* app = AfxGetApp();
    return app ? app->m_pMainWnd : nullptr;
}

// ---- Documents and views

CDocument::~CDocument() {
    for (CView* v : m_views)
        v->SetDocument(nullptr);
}

// Null and duplicate views are ignored. The duplicate check also ends the mutual recursion with
// SetDocument, because the second call finds the view already listed.
void CDocument::AddView(CView* view) {
    if (!view || std::find(m_views.begin(), m_views.end(), view) != m_views.end())
        return;
    m_views.push_back(view);
    if (view->GetDocument() != this)
        view->SetDocument(this);
}

// The view is erased first. When SetDocument(nullptr) then calls back into RemoveView, nothing is
// left to erase and the view's document is already null, so the recursion stops.
void CDocument::RemoveView(CView* view) {
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
    if (view && view->GetDocument() == this)
        view->SetDocument(nullptr);
}

// Views are iterated over a copy so an OnUpdate may add or remove views. A view removed during the
// loop is skipped by checking the live list.
void CDocument::UpdateAllViews(CView* sender, LPARAM hint, void* hintObject) {
    std::vector<CView*> views = m_views;
    for (CView* v : views) {
        if (v != sender && std::find(m_views.begin(), m_views.end(), v) != m_views.end())
            v->OnUpdate(sender, hint, hintObject);
    }
}

CView::~CView() {
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

// The field is set before the old document and the new one are told. That way their reciprocal
// RemoveView/AddView calls see the new value and return at once.
void CView::SetDocument(CDocument* doc) {
    if (m_pDocument == doc)
        return;
    CDocument* old = m_pDocument;
    m_pDocument = doc;
    if (old)
        old->RemoveView(this);
    if (doc)
        doc->AddView(this);
}

bool CView::OnCmdMsg(UINT id, int code, CCmdUI* ui) {
    if (CWnd::OnCmdMsg(id, code, ui))
        return true;
    return m_pDocument && m_pDocument->OnCmdMsg(id, code, ui);
}

void CView::OnUpdate(CView*, LPARAM, void*) {
    Invalidate(true);
}

// Each call counts one invalidation and signals a text change. The erase flag has no effect here.
void CView::Invalidate(bool) {
    ++m_invalidated;
    Changed(Change::Text);
}

// ---- Frames

bool CFrameWnd::RouteWithoutApp(UINT id, int code, CCmdUI* ui) {
    if (m_activeView && m_activeView->OnCmdMsg(id, code, ui))
        return true;
    return CWnd::OnCmdMsg(id, code, ui);
}

bool CFrameWnd::OnCmdMsg(UINT id, int code, CCmdUI* ui) {
    if (RouteWithoutApp(id, code, ui))
        return true;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(id, code, ui);
}

void CFrameWnd::SetMessageText(std::string_view text) {
    GetServices().SetStatusText(text);
}

// Code 0 with a CCmdUI is an update request. If no handler answers, the command counts as enabled.
bool CFrameWnd::IsCommandEnabled(UINT id) {
    CCmdUI state(id);
    if (!OnCmdMsg(id, 0, &state))
        return true;
    return state.m_bEnabled;
}

// The child runs its road without the application, then this frame's own road reaches the
// application. So the application is asked once.
bool CMDIFrameWnd::OnCmdMsg(UINT id, int code, CCmdUI* ui) {
    if (m_activeChild && m_activeChild->RouteWithoutApp(id, code, ui))
        return true;
    return CFrameWnd::OnCmdMsg(id, code, ui);
}

} // namespace zeko
