// An input sheet rendered into a window of its own on the offscreen Qt, for the screenshot tests of
// the sheets' pages: the window grows to the active page before each picture, which is written
// into the test's screenshot folder (ZEKO_SCREENSHOT_DIR) for a look.
#pragma once

#include "gui/renderer.hpp"
#include "gui/tests/qt_test_app.hpp"

#include <QSize>
#include <QString>
#include <QTest>
#include <QWidget>

#include <memory>

#include "platform/property_sheet.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"

namespace zeko::test {

// The control `id` of a rendered window, as the renderer names it.
template <class T> T* FindControl(QWidget* root, int id) {
    return root->findChild<T*>(QString("ctl%1").arg(id));
}

// A fresh design under the title the sheets' 標題 pages show in the pictures.
inline std::unique_ptr<CDesignRecord> TitledDesign() {
    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    CopyToField(rec->m_szTitle, ToCp932("Ａ橋　Ｐ１橋脚"));
    return rec;
}

class SheetShot {
  public:
    // Renders the created sheet and shows it; Shown() tells whether the window came up.
    explicit SheetShot(CPropertySheet& sheet) {
        m_window.setWindowTitle(QString::fromUtf8(sheet.GetWindowText().c_str()));
        m_content = Render(sheet, &m_window);
        m_content->move(6, 6);
        Fit();
        m_window.show();
        m_shown = QTest::qWaitForWindowExposed(&m_window);
        Settle();
    }

    bool Shown() const { return m_shown; }
    QWidget* Content() const { return m_content; }

    // The window fitted to what the sheet shows now, written as `name`.png.
    void Shoot(const QString& name) {
        Settle();
        Fit();
        Settle();
        m_window.grab().save(QString(ZEKO_SCREENSHOT_DIR "/%1.png").arg(name));
    }

  private:
    void Fit() { m_window.resize(m_content->sizeHint() + QSize(12, 12)); }

    QWidget m_window;
    QWidget* m_content = nullptr;
    bool m_shown = false;
};

} // namespace zeko::test
