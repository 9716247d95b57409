// Plain types and numbers shared by the window model, the grid, the services and the renderer:
// message and notification codes, command ids of dialogs and sheets, message-box flags and
// answers, colours and alignments. Page and shell code speaks in these; gui/ maps them to Qt.
#pragma once

#include <cstdint>

namespace zeko {

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using UINT = unsigned int;

// 0x00BBGGRR, as the design code writes its colours (blue is 0xFF0000, grey 0xC0C0C0).
using COLORREF = std::uint32_t;
constexpr COLORREF RGB(unsigned r, unsigned g, unsigned b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr unsigned GetRValue(COLORREF c) {
    return c & 0xFF;
}
constexpr unsigned GetGValue(COLORREF c) {
    return (c >> 8) & 0xFF;
}
constexpr unsigned GetBValue(COLORREF c) {
    return (c >> 16) & 0xFF;
}

// A command message carries the control id in the low word and the notification code in the
// high word of wParam; lParam is the sending control, 0 for menus, accelerators and posts.
constexpr WPARAM MAKEWPARAM(unsigned low, unsigned high) {
    return static_cast<WPARAM>((low & 0xFFFF) | ((high & 0xFFFF) << 16));
}
constexpr unsigned LOWORD(WPARAM w) {
    return static_cast<unsigned>(w & 0xFFFF);
}
constexpr unsigned HIWORD(WPARAM w) {
    return static_cast<unsigned>((w >> 16) & 0xFFFF);
}

// Messages the model dispatches. WM_USER + n are the program's own messages.
enum : UINT {
    WM_DESTROY = 0x0002,
    WM_CLOSE = 0x0010,
    WM_HELP = 0x0053,
    WM_NOTIFY = 0x004E,
    WM_COMMAND = 0x0111,
    WM_SYSCOMMAND = 0x0112,
    WM_NEXTDLGCTL = 0x0028,
    WM_MDIACTIVATE = 0x0222,
    WM_USER = 0x0400,
};

// System commands (wParam of WM_SYSCOMMAND).
enum : UINT { SC_CLOSE = 0xF060 };

// Standard command ids of dialogs and property sheets.
enum : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDABORT = 3,
    IDRETRY = 4,
    IDIGNORE = 5,
    IDYES = 6,
    IDNO = 7,
    IDHELP = 9,
    ID_APPLY_NOW = 12321,
    // The sheet's page tabs; clicking one moves the focus there.
    ID_SHEET_TABS = 12320,
};

// Control notification codes (high word of a WM_COMMAND's wParam). A button click is code 0,
// so a click and a command with the button's id are the same message.
enum : int {
    BN_CLICKED = 0,
    BN_DOUBLECLICKED = 5,
    EN_SETFOCUS = 0x0100,
    EN_KILLFOCUS = 0x0200,
    EN_CHANGE = 0x0300,
    EN_UPDATE = 0x0400,
    CBN_SELCHANGE = 1,
    CBN_DBLCLK = 2,
    CBN_SETFOCUS = 3,
    CBN_KILLFOCUS = 4,
    CBN_EDITCHANGE = 5,
    CBN_EDITUPDATE = 6,
    CBN_SELENDOK = 9,
    CBN_SELENDCANCEL = 10,
    LBN_SELCHANGE = 1,
    LBN_DBLCLK = 2,
    LBN_SETFOCUS = 4,
    LBN_KILLFOCUS = 5,
};

// A notice sent with WM_NOTIFY: the sending window, its id and a code. Pages tell their sheet
// of the Apply press (code 12321) and of a page set to rebuild (code -2) this way.
class CWnd;
struct NMHDR {
    CWnd* hwndFrom = nullptr;
    UINT idFrom = 0;
    int code = 0;
};

// Message-box buttons, icons and the default button; combine one of each.
enum : UINT {
    MB_OK = 0x0000,
    MB_OKCANCEL = 0x0001,
    MB_ABORTRETRYIGNORE = 0x0002,
    MB_YESNOCANCEL = 0x0003,
    MB_YESNO = 0x0004,
    MB_RETRYCANCEL = 0x0005,
    MB_TYPEMASK = 0x000F,
    MB_ICONHAND = 0x0010,
    MB_ICONSTOP = MB_ICONHAND,
    MB_ICONERROR = MB_ICONHAND,
    MB_ICONQUESTION = 0x0020,
    MB_ICONEXCLAMATION = 0x0030,
    MB_ICONWARNING = MB_ICONEXCLAMATION,
    MB_ICONASTERISK = 0x0040,
    MB_ICONINFORMATION = MB_ICONASTERISK,
    MB_ICONMASK = 0x00F0,
    MB_DEFBUTTON1 = 0x0000,
    MB_DEFBUTTON2 = 0x0100,
    MB_DEFBUTTON3 = 0x0200,
    MB_DEFMASK = 0x0F00,
};

// Text alignment of a control or a grid cell. The grid's own codes are in grid.hpp.
enum class Align { Left, Center, Right };

} // namespace zeko
