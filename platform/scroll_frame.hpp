// A top-level frame window whose client is a child window that may be larger than the frame: the
// frame keeps its size in pixels, its two scroll bars (range, position, shown) and how far each
// child has been scrolled, and it hears sizing, showing, focus and scrolling as messages. The
// renderer reports what the person does as those messages and draws what the model decides;
// sizes only the renderer can measure (pixels of a dialog unit, a dialog font's height, the
// scroll bars) come from FrameMetrics, which headless tests leave at fixed values.
#pragma once

#include "platform/commands.hpp"
#include "platform/dialog.hpp"

#include <functional>
#include <map>

namespace zeko {

// Messages of a frame's size, showing, focus and scroll bars.
enum : UINT {
    WM_CREATE = 0x0001,
    WM_SIZE = 0x0005,
    WM_SETFOCUS = 0x0007,
    WM_SHOWWINDOW = 0x0018,
    WM_HSCROLL = 0x0114,
    WM_VSCROLL = 0x0115,
};

// Scroll bars, scroll requests (low word of wParam; the high word is the thumb position) and
// size types.
enum : int { SB_HORZ = 0, SB_VERT = 1 };
enum : int {
    SB_LINEUP = 0,
    SB_LINELEFT = 0,
    SB_LINEDOWN = 1,
    SB_LINERIGHT = 1,
    SB_PAGEUP = 2,
    SB_PAGELEFT = 2,
    SB_PAGEDOWN = 3,
    SB_PAGERIGHT = 3,
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
    SB_TOP = 6,
    SB_BOTTOM = 7,
    SB_ENDSCROLL = 8,
};
enum : int { SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2 };

// What the renderer measures. The defaults stand for the headless driver.
struct FrameMetrics {
    double dialogUnitX = 1.5; // pixels of one horizontal dialog unit in a dialog's font
    double dialogUnitY = 1.5;
    int fontHeight = 12; // a dialog font's character height
    int vScrollWidth = 16;
    int hScrollHeight = 16;
    int captionHeight = 0; // the renderer sizes the client area, so no caption counts
};
const FrameMetrics& GetFrameMetrics();
void SetFrameMetrics(const FrameMetrics& metrics);
// A dialog's window in pixels: its template size in dialog units, converted.
Rect DialogWindowRect(const CDialog& dialog);

struct ScrollBarState {
    int min = 0;
    int max = 0;
    int pos = 0;
    bool shown = false;
};

class CScrollFrameWnd;

// The renderer's side of a frame: it follows sizes, scroll bars and scrolled children.
class IFrameSite {
  public:
    virtual ~IFrameSite() = default;
    virtual void FrameResized(CScrollFrameWnd& frame) = 0;
    virtual void FrameScrolled(CScrollFrameWnd& frame) = 0;
    // The window is to come in front of the others and take the input.
    virtual void FrameToFront(CScrollFrameWnd& frame) { (void)frame; }
    // A child was made anew in the window (destroyed and created again, or another in its
    // place), whole: what showed the one before shows the new one now.
    virtual void FrameChildRemade(CScrollFrameWnd& frame) { (void)frame; }
};

class CScrollFrameWnd : public CFrameWnd {
  public:
    CScrollFrameWnd() = default;
    ~CScrollFrameWnd() override;

    // Creates the window: caption, owner, OnCreate (its -1 fails the creation and destroys the
    // window), the renderer's notice, the first size message and, when `visible`, showing.
    bool CreateFrame(CWnd* owner, std::string_view caption, bool visible);
    CWnd* GetOwner() const { return m_owner; }

    // Shows or hides the window; WM_SHOWWINDOW tells it first.
    void ShowFrame(bool show);
    // Shows the window in front of the others, with the input.
    void BringToFront();

    // Size of the window in pixels. SetWindowSize is the program resizing it: the size message
    // follows, with the size type the window has (restored after creation).
    int Width() const { return m_cx; }
    int Height() const { return m_cy; }
    void SetWindowSize(int cx, int cy);
    int SizeType() const { return m_sizeType; }
    // The person (or the renderer) sized the window: the size message with this type.
    void Resized(int type, int cx, int cy);

    void SetScrollRange(int bar, int min, int max);
    void SetScrollPos(int bar, int pos);
    int GetScrollPos(int bar) const { return Bar(bar).pos; }
    void GetScrollRange(int bar, int* min, int* max) const;
    void ShowScrollBar(int bar, bool show);
    const ScrollBarState& ScrollBar(int bar) const { return Bar(bar); }
    // Scrolls a child's contents by dx, dy pixels (negative: the contents move up or left); the
    // child's offset is the sum of its scrolls.
    void ScrollChild(CWnd& child, int dx, int dy);
    struct Offset {
        int x = 0, y = 0;
    };
    Offset ChildOffset(const CWnd& child) const;
    // Forgets a child's scrolling (a child that goes away, or is replaced).
    void ForgetChild(const CWnd& child);

    // The idle step of the frame's own bars; the renderer calls it when nothing else runs.
    virtual void OnIdleUpdateCmdUI() {}

    void SetSite(IFrameSite* site) { m_site = site; }
    IFrameSite* GetSite() const { return m_site; }

    void DestroyWindow() override;

  protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // The close box destroys the window.
    void OnSysCommand(UINT id, LPARAM lParam) override;
    virtual int OnCreate() { return 0; }
    virtual void OnSize(int type, int cx, int cy);
    virtual void OnShowWindow(bool show) { (void)show; }
    virtual void OnSetFocus() {}
    virtual void OnHScroll(int code, int pos) { (void)code, (void)pos; }
    virtual void OnVScroll(int code, int pos) { (void)code, (void)pos; }

  private:
    ScrollBarState& Bar(int bar) { return bar == SB_VERT ? m_vert : m_horz; }
    const ScrollBarState& Bar(int bar) const { return bar == SB_VERT ? m_vert : m_horz; }

    CWnd* m_owner = nullptr;
    int m_cx = 0, m_cy = 0;
    int m_sizeType = SIZE_RESTORED;
    ScrollBarState m_horz, m_vert;
    std::map<const CWnd*, Offset> m_offsets;
    IFrameSite* m_site = nullptr;
};

// The renderer's hook for a frame that has just been created (its controls exist); empty for
// headless runs.
void SetFrameOpenedHook(std::function<void(CScrollFrameWnd&)> hook);

} // namespace zeko
