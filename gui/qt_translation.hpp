// Qt's own windows (file dialogs, the print dialog, standard buttons, context menus of edits)
// speak Japanese like the rest of the program: Qt's Japanese translation, installed with Qt, is
// loaded by zeko16 and by the output tool at their start.
#pragma once

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zeko {

// Loads Qt's Japanese translation into `app`; false when it is not installed (Qt then speaks
// English, and nothing else changes).
inline bool InstallQtJapanese(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace zeko
