// Return in a dialog that turns Return into Tab, for the tests of such dialogs, headless or on
// screen: from a control, and from each push button that can take the focus now, Return moves
// the focus where Tab from it does and presses nothing.
#pragma once

#include "platform/headless.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zeko::test {

// Return on the control `id` of the driver's window lands the focus where Tab from it does.
// `state` (when given) tells what a pressed button would change (results, selections, messages
// shown, dialogs opened), and must read the same after Return as before. `pressReturn` types
// Return on the focused control (a window on screen passes it on); the driver's Enter when none
// is given.
inline void ExpectReturnMovesOnLikeTab(HeadlessDriver& d, int id,
                                       const std::function<std::string()>& state = {},
                                       const std::function<void(CWnd&)>& pressReturn = {}) {
    CWnd& control = d.Item(id);
    SCOPED_TRACE(control.GetWindowText().empty() ? std::to_string(id) : control.GetWindowText());
    EXPECT_TRUE(d.Focus(id));
    d.Tab();
    CWnd* next = CWnd::GetFocus();
    EXPECT_NE(next, &control);
    EXPECT_TRUE(d.Focus(id));
    const std::string before = state ? state() : std::string();
    if (pressReturn)
        pressReturn(control);
    else
        d.Enter();
    EXPECT_EQ(CWnd::GetFocus(), next);
    if (state)
        EXPECT_EQ(state(), before);
}

// The same on every push button of the driver's window that can take the focus but OK, which
// keeps Return; returns how many were tried.
inline int ExpectReturnMovesOnFromEachButton(HeadlessDriver& d, const std::function<std::string()>& state,
                                             const std::function<void(CWnd&)>& pressReturn = {}) {
    int tried = 0;
    for (CWnd* button : ControlsInOrder(d.Window())) {
        if (button->Kind() != ControlKind::Button || !button->CanTakeFocus() ||
            button->GetDlgCtrlID() == IDOK)
            continue;
        ExpectReturnMovesOnLikeTab(d, button->GetDlgCtrlID(), state, pressReturn);
        ++tried;
    }
    return tried;
}

} // namespace zeko::test
