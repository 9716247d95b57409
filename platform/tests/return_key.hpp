// Return on the push buttons of a dialog that turns Return into Tab, for the tests of such
// dialogs, headless or on screen: from each button that can take the focus now, Return moves the
// focus where Tab from it does and presses nothing.
#pragma once

#include "platform/headless.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zeko::test {

// Tries every push button of the driver's window that can take the focus; `state` tells what a
// pressed button would change (results, selections, messages shown, dialogs opened), and must
// read the same after Return as before. `pressReturn` types Return on the focused button (a
// window on screen passes it on); the driver's Enter when none is given. Returns how many
// buttons were tried.
inline int ExpectReturnMovesOnFromEachButton(HeadlessDriver& d, const std::function<std::string()>& state,
                                             const std::function<void(CWnd&)>& pressReturn = {}) {
    int tried = 0;
    for (CWnd* button : ControlsInOrder(d.Window())) {
        if (button->Kind() != ControlKind::Button || !button->CanTakeFocus())
            continue;
        const int id = button->GetDlgCtrlID();
        SCOPED_TRACE(button->GetWindowText());
        EXPECT_TRUE(d.Focus(id));
        d.Tab();
        CWnd* next = CWnd::GetFocus();
        EXPECT_NE(next, button);
        EXPECT_TRUE(d.Focus(id));
        const std::string before = state();
        if (pressReturn)
            pressReturn(*button);
        else
            d.Enter();
        EXPECT_EQ(CWnd::GetFocus(), next);
        EXPECT_EQ(state(), before);
        ++tried;
    }
    return tried;
}

} // namespace zeko::test
