// Frames with scroll bars and a scrolled child.
#include "platform/scroll_frame.hpp"

#include <algorithm>
#include <cmath>

namespace zeko {

namespace {

FrameMetrics& Metrics() {
    // One set of metrics is shared by every frame and dialog. SetFrameMetrics replaces it whole.
    static FrameMetrics metrics;
    return metrics;
}

std::function<void(CScrollFrameWnd&)>& OpenedHook() {
    // Empty until a renderer sets it. CreateFrame checks it before calling.
    static std::function<void(CScrollFrameWnd&)> hook;
    return hook;
}

// The platform's default size of a new top-level window.
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

} // namespace

const FrameMetrics& GetFrameMetrics() {
    return Metrics();
}

void SetFrameMetrics(const FrameMetrics& metrics) {
    Metrics() = metrics;
}

Rect DialogWindowRect(const CDialog& dialog) {
    const FrameMetrics& m = Metrics();
    const Rect& r = dialog.GetRect();
    // Template units times pixels per unit, rounded, with the origin at 0,0. A width of 101 at 1.5
    // gives 151.5, which rounds to 152.
    return {0, 0, static_cast<int>(std::lround(r.w * m.dialogUnitX)),
            static_cast<int>(std::lround(r.h * m.dialogUnitY))};
}

void SetFrameOpenedHook(std::function<void(CScrollFrameWnd&)> hook) {
    OpenedHook() = std::move(hook);
}

CScrollFrameWnd::~CScrollFrameWnd() = default;

bool CScrollFrameWnd::CreateFrame(CWnd* owner, std::string_view caption, bool visible) {
    // A frame already created is not created again.
    if (IsCreated())
        return false;
    m_owner = owner;
    SetWindowText(caption);
    // The frame stays hidden with the default size until OnCreate has run.
    m_visible = false;
    m_cx = kDefaultWidth;
    m_cy = kDefaultHeight;
    MarkCreated(true);
    std::weak_ptr<bool> alive = AliveToken();
    // OnCreate may destroy the frame itself. DestroyWindow runs only if the frame still exists,
    // and the creation fails either way.
    if (OnCreate() == -1) {
        if (!alive.expired())
            DestroyWindow();
        return false;
    }
    if (alive.expired() || !IsCreated())
        return false;
    // The renderer is told before the first WM_SIZE, so it already follows the frame when OnSize
    // runs.
    if (OpenedHook())
        OpenedHook()(*this);
    Resized(SIZE_RESTORED, m_cx, m_cy);
    if (visible && !alive.expired() && IsCreated())
        ShowFrame(true);
    return !alive.expired() && IsCreated();
}

void CScrollFrameWnd::ShowFrame(bool show) {
    if (!IsCreated())
        return;
    std::weak_ptr<bool> alive = AliveToken();
    // A WM_SHOWWINDOW handler may destroy the frame. The visible state changes only if the frame
    // survives.
    SendMessage(WM_SHOWWINDOW, show ? 1 : 0, 0);
    if (!alive.expired())
        ShowWindow(show);
}

void CScrollFrameWnd::BringToFront() {
    std::weak_ptr<bool> alive = AliveToken();
    ShowFrame(true);
    if (!alive.expired() && IsCreated() && m_site)
        m_site->FrameToFront(*this);
}

void CScrollFrameWnd::SetWindowSize(int cx, int cy) {
    // Negative sizes become 0. This stores the size and tells the site; it sends no WM_SIZE
    // itself.
    m_cx = std::max(cx, 0);
    m_cy = std::max(cy, 0);
    if (m_site)
        m_site->FrameResized(*this);
}

void CScrollFrameWnd::Resized(int type, int cx, int cy) {
    if (!IsCreated())
        return;
    m_sizeType = type;
    m_cx = std::max(cx, 0);
    m_cy = std::max(cy, 0);
    // The width goes in the low word and the height in the high word. WindowProc takes them apart
    // again for OnSize.
    SendMessage(WM_SIZE, static_cast<WPARAM>(type),
                static_cast<LPARAM>(MAKEWPARAM(static_cast<unsigned>(m_cx), static_cast<unsigned>(m_cy))));
}

void CScrollFrameWnd::OnSize(int type, int cx, int cy) {
    m_sizeType = type;
    // OnSize stores the values it receives without clamping them.
    m_cx = cx;
    m_cy = cy;
}

void CScrollFrameWnd::SetScrollRange(int bar, int min, int max) {
    ScrollBarState& b = Bar(bar);
    b.min = min;
    // A max below min is raised to min, and the position is clamped into the new range. A range of
    // 0 to -5 becomes 0 to 0. A position of 50 with a range of 0 to 20 becomes 20.
    b.max = std::max(min, max);
    b.pos = std::clamp(b.pos, b.min, b.max);
    if (m_site)
        m_site->FrameScrolled(*this);
}

void CScrollFrameWnd::SetScrollPos(int bar, int pos) {
    ScrollBarState& b = Bar(bar);
    b.pos = std::clamp(pos, b.min, b.max);
    if (m_site)
        m_site->FrameScrolled(*this);
}

void CScrollFrameWnd::GetScrollRange(int bar, int* min, int* max) const {
    const ScrollBarState& b = Bar(bar);
    if (min)
        *min = b.min;
    if (max)
        *max = b.max;
}

void CScrollFrameWnd::ShowScrollBar(int bar, bool show) {
    ScrollBarState& b = Bar(bar);
    // An unchanged state does not notify the site.
    if (b.shown == show)
        return;
    b.shown = show;
    if (m_site)
        m_site->FrameScrolled(*this);
}

void CScrollFrameWnd::ScrollChild(CWnd& child, int dx, int dy) {
    // operator[] starts a new child at 0,0. Scrolls add up, so -10 and then -5 give an offset of
    // -15.
    Offset& o = m_offsets[&child];
    o.x += dx;
    o.y += dy;
    if (m_site)
        m_site->FrameScrolled(*this);
}

CScrollFrameWnd::Offset CScrollFrameWnd::ChildOffset(const CWnd& child) const {
    // An unknown child reads as 0,0 and is not added to the map.
    auto it = m_offsets.find(&child);
    return it != m_offsets.end() ? it->second : Offset{};
}

void CScrollFrameWnd::ForgetChild(const CWnd& child) {
    // The site hears only when an offset was actually dropped.
    if (m_offsets.erase(&child) != 0 && m_site)
        m_site->FrameScrolled(*this);
}

void CScrollFrameWnd::DestroyWindow() {
    if (!IsCreated())
        return;
    CFrameWnd::DestroyWindow();
    // Offsets are kept through the base destroy and cleared after it. A second call does nothing.
    m_offsets.clear();
}

LRESULT CScrollFrameWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    // Both words are read for every message, but only WM_SIZE uses them. The scroll messages take
    // the request code and thumb position from wParam.
    const int low = static_cast<int>(LOWORD(static_cast<WPARAM>(lParam)));
    const int high = static_cast<int>(HIWORD(static_cast<WPARAM>(lParam)));
    switch (msg) {
    case WM_SIZE:
        OnSize(static_cast<int>(wParam), low, high);
        return 0;
    case WM_SHOWWINDOW:
        OnShowWindow(wParam != 0);
        return 0;
    case WM_SETFOCUS:
        OnSetFocus();
        return 0;
    case WM_HSCROLL:
        OnHScroll(static_cast<int>(LOWORD(wParam)), static_cast<int>(HIWORD(wParam)));
        return 0;
    case WM_VSCROLL:
        OnVScroll(static_cast<int>(LOWORD(wParam)), static_cast<int>(HIWORD(wParam)));
        return 0;
    default:
        return CFrameWnd::WindowProc(msg, wParam, lParam);
    }
}

void CScrollFrameWnd::OnSysCommand(UINT id, LPARAM lParam) {
    // The close box destroys the frame directly, while a property sheet treats closing as Cancel.
    if (id == SC_CLOSE) {
        DestroyWindow();
        return;
    }
    CFrameWnd::OnSysCommand(id, lParam);
}

} // namespace zeko
