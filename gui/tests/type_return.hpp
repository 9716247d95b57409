// Return typed by a person on the widget of a control of a rendered dialog, the event pump run
// after it: the on-screen counterpart of the headless driver's Enter.
#pragma once

#include "gui/renderer.hpp"
#include "gui/tests/qt_test_app.hpp"

#include <QTest>
#include <gtest/gtest.h>

namespace zeko::test {

inline void TypeReturn(CWnd& control) {
    QWidget* w = Binding::WidgetOf(control);
    if (w == nullptr) {
        ADD_FAILURE() << "control " << control.GetDlgCtrlID() << " is not on screen";
        return;
    }
    QTest::keyClick(w, Qt::Key_Return);
    Settle();
}

} // namespace zeko::test
