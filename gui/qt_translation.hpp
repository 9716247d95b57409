// Qt's own windows (file dialogs, the print dialog, standard buttons, context menus of edits)
// speak Japanese like the rest of the program: Qt's Japanese translations, installed with Qt
// (Debian's qt6-translations-l10n), are loaded by zeko16 and by the output tool at their start,
// and the file dialog's dates and file types are Japanese too.
#pragma once

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <optional>
#include <string>

namespace zeko {

// The Qt modules whose texts the program's windows show: widgets, dialogs, printing (all in
// qtbase; the SVG module has no texts of its own).
inline constexpr const char* kQtTranslationModules[] = {"qtbase"};

// The texts Qt's Japanese catalogue lacks that its file dialog shows (the 種類 of folders).
class MissingQtTexts : public QTranslator {
  public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override {
        (void)disambiguation, (void)n;
        if (context == nullptr || sourceText == nullptr ||
            std::strcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        static const std::pair<const char*, const char*> kTexts[] = {{"Folder", "フォルダー"},
                                                                     {"Drive", "ドライブ"},
                                                                     {"Shortcut", "ショートカット"},
                                                                     {"Unknown", "不明"}};
        for (const auto& [english, japanese] : kTexts)
            if (std::strcmp(sourceText, english) == 0)
                return QString::fromUtf8(japanese);
        return {};
    }
};

// Loads Qt's Japanese translations into `app` and makes Japanese the default locale (the file
// types of the file dialog follow it); false when a translation is not installed (Qt then speaks
// English there, and nothing else changes).
inline bool InstallQtJapanese(QCoreApplication& app) {
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    bool all = true;
    for (const char* module : kQtTranslationModules) {
        auto* translator = new QTranslator(&app);
        if (!translator->load(japanese, QString::fromLatin1(module), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
            !QCoreApplication::installTranslator(translator)) {
            delete translator;
            all = false;
        }
    }
    QCoreApplication::installTranslator(new MissingQtTexts(&app));
    return all;
}

// Qt takes the dates of its own windows (the file dialog's 更新日時 column) from the time locale
// of the environment, once, while the application object is made. Made before the application
// object, this asks for Japanese dates for that moment; Restore(), right after, gives the
// environment back to the user (programs started later inherit it) and the C library its
// character type, which the unknown time locale made it drop.
class JapaneseDatesAtStart {
  public:
    JapaneseDatesAtStart() {
        for (Saved* s : {&m_all, &m_lang, &m_time})
            if (const char* v = std::getenv(s->name))
                s->value = v;
        // A user's LC_ALL would override the time locale: it stands in LANG for the moment.
        if (m_all.value && !m_all.value->empty()) {
            ::setenv("LANG", m_all.value->c_str(), 1);
            ::unsetenv("LC_ALL");
        }
        ::setenv("LC_TIME", "ja_JP.UTF-8", 1);
    }
    ~JapaneseDatesAtStart() { Restore(); }
    JapaneseDatesAtStart(const JapaneseDatesAtStart&) = delete;
    JapaneseDatesAtStart& operator=(const JapaneseDatesAtStart&) = delete;

    void Restore() {
        if (m_restored)
            return;
        m_restored = true;
        for (Saved* s : {&m_all, &m_lang, &m_time}) {
            if (s->value)
                ::setenv(s->name, s->value->c_str(), 1);
            else
                ::unsetenv(s->name);
        }
        std::setlocale(LC_CTYPE, "");
    }

  private:
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    Saved m_all{"LC_ALL", {}};
    Saved m_lang{"LANG", {}};
    Saved m_time{"LC_TIME", {}};
    bool m_restored = false;
};

} // namespace zeko
