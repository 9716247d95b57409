// prindo, our output tool for report files:
//   prindo               a window with 開く
//   prindo 1 FILE        the paged preview of FILE (zoom, 印刷, PDF保存)
//   prindo 1 FILE DESIGN the same for a report written from the design file DESIGN
//   prindo 0 FILE        the print dialog, then printing, without a preview
//   prindo --pdf OUT FILE  FILE saved as the PDF OUT, without a window; exit 1 when it could
//                          not be saved, 3 when pictures were missing (each named on stderr)
#include "report/output_tool/preview_window.hpp"

#include "gui/qt_translation.hpp"
#include "platform/text.hpp"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

int main(int argc, char** argv) {
    zeko::JapaneseDatesAtStart dates;
    QApplication app(argc, argv);
    dates.Restore();
    zeko::KeepCNumericLocale(); // the mark-up's numbers are read with a decimal point
    QApplication::setApplicationName(QStringLiteral("prindo"));
    zeko::InstallQtJapanese(app);
    zeko::prindo::InstallEmfDrawer();
    const QStringList args = QApplication::arguments().mid(1);

    if (!args.isEmpty() && args[0] == QStringLiteral("--pdf")) {
        if (args.size() != 3) {
            std::fprintf(stderr, "usage: prindo --pdf OUT.pdf REPORT\n");
            return 2;
        }
        QString error;
        auto report = zeko::prindo::LoadReport(args[2], &error);
        if (!report || !zeko::prindo::SavePdf(*report, args[1], &error)) {
            std::fprintf(stderr, "prindo: %s\n", error.toLocal8Bit().constData());
            return 1;
        }
        // The PDF holds the rest of the report; a figure that is not in it is no success.
        const QStringList missing = zeko::prindo::MissingPictures(*report);
        for (const QString& m : missing)
            std::fprintf(stderr, "prindo: %s: picture %s\n", args[2].toLocal8Bit().constData(),
                         m.toLocal8Bit().constData());
        return missing.isEmpty() ? 0 : 3;
    }

    zeko::prindo::PreviewWindow window;
    if (args.isEmpty()) {
        window.show();
        return QApplication::exec();
    }
    if (args.size() < 2 || args.size() > 3 ||
        (args[0] != QStringLiteral("0") && args[0] != QStringLiteral("1"))) {
        std::fprintf(stderr, "usage: prindo [0|1 REPORT [DESIGN]] | prindo --pdf OUT.pdf REPORT\n");
        return 2;
    }
    if (args.size() == 3)
        window.SetDesign(args[2]);
    if (!window.Open(args[1]))
        return 1;
    if (args[0] == QStringLiteral("0"))
        return window.PrintWithDialog() ? 0 : 1;
    window.show();
    return QApplication::exec();
}
