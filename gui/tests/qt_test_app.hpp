// The application object of the offscreen GUI tests, made once per test program in the program's
// font, and the event pump a test settles the widgets with.
#pragma once

#include "gui/fonts.hpp"
#include "gui/qt_translation.hpp"

#include <QApplication>

namespace zeko::test {

inline QApplication& App() {
    if (auto* a = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *a;
    static int argc = 1;
    static char name[] = "zeko16_gui_tests";
    static char* argv[] = {name, nullptr};
    // Qt's own dialogs show their dates as the program's do.
    JapaneseDatesAtStart dates;
    auto* a = new QApplication(argc, argv);
    dates.Restore();
    QApplication::setFont(ApplicationFont());
    return *a;
}

inline void Settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

} // namespace zeko::test
