// The design window and the result-window base.
#include "shell/child_frame.hpp"

#include "record/zeko_doc.hpp"
#include "shell/main_frame.hpp"
#include "shell/shell_ids.hpp"
#include "shell/zeko_view.hpp"

#include <cstring>

namespace zeko {

// Both construction and destruction are trivial here; the window itself comes from Create, so a
// constructed frame has no view and no toolbar until then.
CChildFrame::CChildFrame() = default;

// A frame whose window still exists when the object goes is destroyed first, so the window and the
// view it owns never outlive the object.
CChildFrame::~CChildFrame() {
    if (IsCreated())
        DestroyWindow();
}

const MessageMap* CChildFrame::GetMessageMap() const {
    static const MessageMap map = MessageMapBuilder<CChildFrame>(CMDIChildWnd::ClassMessageMap())
                                      .Command(ID_FILE_CLOSE, &CChildFrame::OnFileClose)
                                      .Build();
    return &map;
}

// Returns false on a second call or without a view. The view is taken over only after the toolbar
// exists; it is then made a child and the active view.
bool CChildFrame::Create(CWnd* mainFrame, std::unique_ptr<CZekoView> view, const std::string& title) {
    if (IsCreated() || !view)
        return false;
    SetWindowText(title);
    if (mainFrame)
        mainFrame->AttachChild(*this);
    else
        MarkCreated(true);
    if (!m_wndToolBar.Create(this, ID_TOOLBAR_MAIN, IDR_TOOLBAR_CHILD, {ID_ZOOM_IN, ID_ZOOM_OUT}))
        return false;
    m_view = std::move(view);
    AttachChild(*m_view);
    SetActiveView(m_view.get());
    return true;
}

void CChildFrame::OnFileClose() {
    CZekoApp* app = GetZekoApp();
    // Nothing happens without an application or a document, or when SaveModified answers false;
    // otherwise every document of the application closes, not only this frame.
    CZekoDoc* doc = m_view ? m_view->GetDocument() : nullptr;
    if (!app || !doc || !doc->SaveModified())
        return;
    app->CloseAllDocuments();
}

void CChildFrame::OnSysCommand(UINT id, LPARAM lParam) {
    if (id != SC_CLOSE)
        return CMDIChildWnd::OnSysCommand(id, lParam);
    // The close box: the document's questions (open result windows, unsaved changes), then close.
    CZekoApp* app = GetZekoApp();
    CZekoDoc* doc = m_view ? m_view->GetDocument() : nullptr;
    // A refusal returns without passing SC_CLOSE to the base, so the frame stays open; other
    // system commands went to the base above.
    if (!app || !doc || !doc->CanCloseFrame(this))
        return;
    app->CloseAllDocuments();
}

void CChildFrame::OnDestroy() {
    // The view goes first: it puts the bars back while the frame still exists.
    if (m_view && m_view->IsCreated())
        m_view->DestroyWindow();
}

// Matches by runtime class name, so only these four result windows count; any other CZekoFrameWnd,
// or a frame of another type, gives nullptr.
CZekoFrameWnd* AsResultWindow(CWnd* frame) {
    auto* wnd = dynamic_cast<CZekoFrameWnd*>(frame);
    if (!wnd)
        return nullptr;
    for (const char* name : {"CSijiWnd", "CAnteiWnd", "CDanmenWnd", "CKuiHedWnd"}) {
        if (std::strcmp(wnd->RuntimeClassName(), name) == 0)
            return wnd;
    }
    return nullptr;
}

} // namespace zeko
