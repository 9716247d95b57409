// The Qt renderer of the window model: one binding per control kind keeps a widget in step with
// its model control and turns what the person does into the model's user actions, so pages
// behave on screen exactly as under the headless driver. Dialogs are placed from their
// dialog-unit rectangles, or laid out in declaration order inside their group boxes when the
// template gives none; property sheets become tabs over stacked pages with their buttons.
#pragma once

#include "platform/property_sheet.hpp"

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace zeko {

// Keeps one widget and one model window in step. It lives as a child object of its widget and
// detaches from the model when either side goes away.
class Binding : public QObject, public WindowObserver {
    Q_OBJECT
  public:
    Binding(CWnd& wnd, QWidget* widget);
    ~Binding() override;

    CWnd* Model() const { return m_alive.expired() ? nullptr : m_wnd; }
    QWidget* Widget() const { return m_widget; }
    void OnModelChanged(CWnd& wnd, Change what) override;
    // Brings the whole widget up to the model's state.
    void SyncAll();

    // The binding of a widget, or of its nearest ancestor that has one.
    static Binding* Of(QWidget* widget);
    // The widget rendering `wnd`, or nullptr.
    static QWidget* WidgetOf(const CWnd& wnd);

  protected:
    virtual void Sync(Change what);
    bool m_syncing = false; // set while the binding writes to the widget

  private:
    CWnd* m_wnd;
    QWidget* m_widget;
    std::weak_ptr<bool> m_alive;
};

// Builds the widget of a dialog or property page (controls and their bindings) inside `parent`.
QWidget* RenderDialog(CDialog& dialog, QWidget* parent);
// Builds a property sheet: page tabs, the active page, OK, Cancel, Apply and Help.
QWidget* RenderSheet(CPropertySheet& sheet, QWidget* parent);
// Builds whichever of the two `dialog` is.
QWidget* Render(CDialog& dialog, QWidget* parent);

// The window around a model dialog run modally: Enter, Esc, F1 and the close box go to the
// model, and the window closes when the model ends the dialog.
class ModalHost : public QDialog {
    Q_OBJECT
  public:
    explicit ModalHost(CDialog& dialog, QWidget* parent = nullptr);
    ~ModalHost() override;
    CDialog& Dialog() const { return m_dialog; }
    // Closes the window if the model has ended the dialog.
    void CheckEnded();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  public slots:
    void reject() override;

  private:
    CDialog& m_dialog;
    std::weak_ptr<bool> m_alive;
    bool m_closing = false;
};

// Runs `dialog` modally on screen; returns when the model has ended it.
void RunModalOnScreen(CDialog& dialog);

// Connects Qt's focus changes to the model (once per application).
void InstallFocusTracking();

} // namespace zeko
