// Qt services and the posted-message pump.
#include "gui/qt_services.hpp"

#include "gui/qt_convert.hpp"
#include "gui/renderer.hpp"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace zeko {

namespace {
// The parent for message boxes and file dialogs. An open modal window is preferred, so a box
// opened from inside a modal dialog stacks above it. Otherwise the active window is used, which
// may be null and then gives a parentless box.
QWidget* Owner() {
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                             : QApplication::activeWindow();
}
} // namespace

void ConnectMessageQueueToQt() {
    // The message queue calls wake when something is posted. Queueing PumpMessages on qApp makes
    // it run from Qt's event loop, including the nested loop of a modal exec(). If the application
    // object does not exist yet, the wake does nothing.
    Ui().wake = [] {
        if (qApp)
            QMetaObject::invokeMethod(
                qApp, [] { PumpMessages(); }, Qt::QueuedConnection);
    };
}

QtServices::QtServices() {
    ConnectMessageQueueToQt();
}

// It unregisters only while it is still the registered services, so destroying a replaced instance
// leaves the current one in place.
QtServices::~QtServices() {
    if (Ui().services == this)
        SetServices(nullptr);
}

int QtServices::MessageBox(std::string_view text, std::string_view caption, UINT flags) {
    QMessageBox box(Owner());
    // An empty caption falls back to the application's name.
    box.setWindowTitle(Q(caption.empty() ? std::string_view(AppName()) : caption));
    box.setText(Q(text));
    // Only the icon bits of flags choose the icon. Any other value leaves the box without one.
    switch (flags & MB_ICONMASK) {
    case MB_ICONHAND:
        box.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONEXCLAMATION:
        box.setIcon(QMessageBox::Warning);
        break;
    case MB_ICONASTERISK:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    struct Button {
        int id;
        const char* text;
    };
    std::vector<Button> buttons;
    // The type bits choose the buttons and the answer each gives. A type not listed here, plain OK
    // included, gets a single OK button.
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
        buttons = {{IDOK, "OK"}, {IDCANCEL, "キャンセル"}};
        break;
    case MB_ABORTRETRYIGNORE:
        buttons = {{IDABORT, "中止(&A)"}, {IDRETRY, "再試行(&R)"}, {IDIGNORE, "無視(&I)"}};
        break;
    case MB_YESNOCANCEL:
        buttons = {{IDYES, "はい(&Y)"}, {IDNO, "いいえ(&N)"}, {IDCANCEL, "キャンセル"}};
        break;
    case MB_YESNO:
        buttons = {{IDYES, "はい(&Y)"}, {IDNO, "いいえ(&N)"}};
        break;
    case MB_RETRYCANCEL:
        buttons = {{IDRETRY, "再試行(&R)"}, {IDCANCEL, "キャンセル"}};
        break;
    default:
        buttons = {{IDOK, "OK"}};
        break;
    }
    // The button whose answer matches DefaultButtonAnswer becomes the one Enter presses. If no
    // button matches, Qt's own default choice stands.
    int def = DefaultButtonAnswer(flags);
    std::vector<std::pair<QAbstractButton*, int>> made;
    for (const Button& b : buttons) {
        // Every button shares AcceptRole. The answer comes from matching the clicked button
        // against made, not from the role or from exec's return value.
        QPushButton* w = box.addButton(Q(b.text), QMessageBox::AcceptRole);
        made.emplace_back(w, b.id);
        if (b.id == def)
            box.setDefaultButton(w);
        // Escape goes to Cancel, or to No in a two-button Yes/No box. In Yes/No/Cancel the size
        // check leaves Cancel as the escape button.
        if (b.id == IDCANCEL || (b.id == IDNO && buttons.size() == 2))
            box.setEscapeButton(w);
    }
    box.exec();
    for (auto& [w, id] : made) {
        if (box.clickedButton() == w)
            return id;
    }
    // If no button was clicked (the box was closed another way), a single-button box answers IDOK
    // and any other box answers IDCANCEL. For example, closing an OK/Cancel box by its window
    // gives IDCANCEL.
    return buttons.size() == 1 ? IDOK : IDCANCEL;
}

void QtServices::Beep(UINT) {
    QApplication::beep();
}

void QtServices::SetStatusText(std::string_view text) {
    // The text is kept even when no sink is set, so GetStatusText still returns it. Each later set
    // hands it to the sink as well.
    m_status = std::string(text);
    if (m_sink)
        m_sink(m_status);
}

std::optional<std::string> QtServices::FileDialog(const FileDialogRequest& request) {
    QStringList filters;
    for (const FileFilter& f : request.filters) {
        QString patterns = Q(f.pattern);
        patterns.replace(';', ' ');
        // Windows file systems ignore case; offer both spellings of each pattern.
        QStringList both;
        // Each pattern is offered as written plus its lower and upper spellings when they differ.
        // For example, "*.txt" gives "*.txt *.TXT". Separators have already become spaces for Qt's
        // filter syntax.
        for (const QString& p : patterns.split(' ', Qt::SkipEmptyParts)) {
            both << p;
            if (p.toLower() != p)
                both << p.toLower();
            if (p.toUpper() != p)
                both << p.toUpper();
        }
        filters << QString("%1 (%2)").arg(Q(f.name), both.join(' '));
    }
    // The dialog starts in the folder of the proposed name.
    QFileDialog dialog(Owner(), Q(request.title), QFileInfo(Q(request.proposedName)).path());
    dialog.setNameFilters(filters);
    // An initialFilter outside the list keeps Qt's default, which is the first filter.
    if (request.initialFilter >= 0 && request.initialFilter < filters.size())
        dialog.selectNameFilter(filters[request.initialFilter]);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Only an open dialog that requires an existing file restricts the choice. Saving accepts any
    // name.
    dialog.setFileMode(request.open && request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!request.overwritePrompt)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(Q(request.defaultExtension));
    if (!request.proposedName.empty())
        dialog.selectFile(Q(request.proposedName));
    // Cancel, or acceptance with nothing selected, gives nullopt. Otherwise the first selected
    // path is returned as a UTF-8 string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

std::optional<std::string> QtServices::BrowseFolder(std::string_view title, std::string_view initialFolder) {
    // A title of several lines (the work folder's warning) would be cut in the title bar: its
    // first line is the title, and the whole text stands in the dialog above its buttons.
    const QString text = Q(title);
    // section(0, 0) is the text before the first newline. A one-line title is used whole.
    QFileDialog dialog(Owner(), text.section(QLatin1Char('\n'), 0, 0), Q(initialFolder));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // Qt's own dialog is requested so that it has a widget layout for the extra label below to
    // join.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (text.contains(QLatin1Char('\n'))) {
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
            auto* label = new QLabel(text, &dialog);
            label->setObjectName(QStringLiteral("browseText"));
            label->setTextFormat(Qt::PlainText);
            // The label goes in a new row below every existing one and spans all columns.
            grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString dir = dialog.selectedFiles().first();
    // An empty path counts as no choice.
    if (dir.isEmpty())
        return std::nullopt;
    return dir.toStdString();
}

void QtServices::ShowHelp(std::string_view helpRoot, HelpTopicId topic) {
    ShowHelpPageWithOpener(helpRoot, topic);
}

// Runs the dialog as a Qt modal window. RunModalOnScreen returns at once if pending messages end
// the dialog before it opens.
void QtServices::RunModalLoop(CDialog& dialog) {
    RunModalOnScreen(dialog);
}

StartResult QtServices::Launch(const std::vector<std::string>& argv, std::string* message) {
    return SpawnDetached(argv, message);
}

} // namespace zeko
