// prindo on the hand-written sample report: it loads with its metafile figure found beside the
// report, keeps what it read when the files change afterwards, previews (screenshots into the
// build folder), and `prindo --pdf` writes a PDF whose Japanese text pdftotext finds.
#include "report/output_tool/pdf_join.hpp"
#include "report/output_tool/preview_window.hpp"
#include "report/output_tool/report_pages.hpp"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

// Under LeakSanitizer, the narrow suppressions of what Qt's font stack keeps until exit.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZEKO_LSAN_SUPPRESSIONS;
}

namespace zeko::prindo {
namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "prindo_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

const QString kSample = QStringLiteral(PRINDO_SAMPLES "/SAMPLE.PRN");
const std::string kFigure = "C:\\zeko\\work\\KUIHAICHI.EMF";
constexpr double kTextWidth = 595.276 - 2 * 56.693;

std::string RunProgram(const QStringList& args, int* exitCode,
                       const QString& program = QStringLiteral(PRINDO_EXE)) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000)) {
        *exitCode = -1;
        return {};
    }
    *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return (p.readAllStandardOutput() + p.readAllStandardError()).toStdString();
}

TEST(Prindo, LoadsTheSampleWithItsFigure) {
    App();
    QString error;
    auto report = LoadReport(kSample, &error);
    ASSERT_TRUE(report) << error.toStdString();
    EXPECT_TRUE(report->doc.unknownTags.empty());
    ASSERT_EQ(report->pages.size(), 2u);
    // The figure's folder does not exist here: it is found by its name beside the report.
    ASSERT_EQ(report->pictures.count(kFigure), 1u);
    const LoadedPicture& pic = report->pictures.at(kFigure);
    EXPECT_TRUE(pic.emf);
    ASSERT_TRUE(pic.size);
    ASSERT_EQ(report->pages[1].pictures.size(), 1u);
    const layout::Picture& placed = report->pages[1].pictures[0];
    EXPECT_NEAR(placed.w, 0.4 * kTextWidth, 1e-6);
    EXPECT_NEAR(placed.h, placed.w * 10583 / 16933, 1e-6);

    // Missing report: a message, nothing loaded.
    EXPECT_FALSE(LoadReport(QStringLiteral("/nonexistent/KUIANTEI.PRN"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("を開けません")));
}

TEST(Prindo, OpenReportDoesNotFollowLaterFiles) {
    App();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString report = dir.filePath(QStringLiteral("KUIANTEI.PRN"));
    const QString figure = dir.filePath(QStringLiteral("KUIHAICHI.EMF"));
    ASSERT_TRUE(QFile::copy(kSample, report));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PRINDO_SAMPLES "/KUIHAICHI.EMF"), figure));
    QString error;
    auto loaded = LoadReport(report, &error);
    ASSERT_TRUE(loaded);
    const std::size_t texts = loaded->pages[0].texts.size();
    const QByteArray figureBytes = loaded->pictures.at(kFigure).bytes;
    // The next report overwrites both files.
    {
        QFile f(report);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<RP>\r\n");
    }
    ASSERT_TRUE(QFile::remove(figure));
    EXPECT_EQ(loaded->pages.size(), 2u);
    EXPECT_EQ(loaded->pages[0].texts.size(), texts);
    EXPECT_EQ(loaded->pictures.at(kFigure).bytes, figureBytes);
    EXPECT_FALSE(figureBytes.isEmpty());
}

TEST(Prindo, OtherPicturesThroughQtsImageReader) {
    App();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage red(200, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir.filePath(QStringLiteral("case figure.png"))));
    const QString report = dir.filePath(QStringLiteral("R.PRN"));
    {
        QFile f(report);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<IMG SRC=\"case figure.png\",ALIGN=CENTER,SIZE=50%>\r\n<IMG "
                "SRC=\"gone.png\",ALIGN=CENTER,SIZE=50%>\r\n");
    }
    QString error;
    auto loaded = LoadReport(report, &error);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->pages.size(), 1u);
    ASSERT_EQ(loaded->pages[0].pictures.size(), 1u); // the missing one is a framed box
    const layout::Picture& p = loaded->pages[0].pictures[0];
    EXPECT_NEAR(p.h, p.w / 2, 1e-9);
    QImage page(596, 842, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    PaintPage(painter, *loaded, loaded->pages[0], 1.0);
    painter.end();
    EXPECT_EQ(page.pixelColor(static_cast<int>(p.x + p.w / 2), static_cast<int>(p.y + p.h / 2)),
              QColor(Qt::red));
}

TEST(Prindo, MissingAndOversizedPicturesAreNamedAndTheRestIsDrawn) {
    App();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage red(200, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir.filePath(QStringLiteral("good.png"))));
    {
        // One byte over the limit; sparse, so it costs no disk.
        QFile big(dir.filePath(QStringLiteral("big.png")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(kMaxPictureBytes + 1));
    }
    const QString report = dir.filePath(QStringLiteral("R.PRN"));
    {
        QFile f(report);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            "<IMG SRC=\"gone.EMF\",ALIGN=CENTER,SIZE=30%>\r\n<IMG SRC=\"big.png\",ALIGN=CENTER,SIZE=30%>\r\n"
            "<IMG SRC=\"good.png\",ALIGN=CENTER,SIZE=30%>\r\n");
    }
    QString error;
    auto loaded = LoadReport(report, &error);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->pictures.at("big.png").bytes.isEmpty()) << "the big file is never read";
    const QStringList missing = MissingPictures(*loaded);
    EXPECT_EQ(
        missing,
        (QStringList{QStringLiteral("gone.EMF: 見つかりません"),
                     QStringLiteral("big.png: 67108865 バイトで、上限の 67108864 バイトを超えています")}));
    // The places are marked plainly; the good picture is drawn.
    std::string texts;
    for (const layout::Page& page : loaded->pages)
        for (const layout::TextRun& t : page.texts)
            texts += t.text + "\n";
    EXPECT_NE(texts.find("図がありません：gone.EMF"), std::string::npos) << texts;
    EXPECT_NE(texts.find("図がありません：big.png"), std::string::npos) << texts;
    EXPECT_EQ(loaded->pages[0].pictures.size(), 1u);

    // Export writes the rest and says which pictures are missing, with a non-zero exit.
    int code = 0;
    const QString pdf = dir.filePath(QStringLiteral("R.pdf"));
    const std::string out = RunProgram({QStringLiteral("--pdf"), pdf, report}, &code);
    EXPECT_EQ(code, 3) << out;
    EXPECT_NE(out.find("picture gone.EMF: 見つかりません"), std::string::npos) << out;
    EXPECT_NE(out.find("picture big.png: 67108865"), std::string::npos) << out;
    EXPECT_TRUE(QFile::exists(pdf));

    // The preview says so in its status line; a screenshot to look at.
    PreviewWindow window;
    ASSERT_TRUE(window.Open(report));
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(
        window.grab().toImage().save(QStringLiteral(ZEKO_SCREENSHOT_DIR "/prindo_missing_pictures.png")));
}

TEST(Prindo, PreviewScreenshot) {
    App();
    PreviewWindow window;
    ASSERT_TRUE(window.Open(kSample));
    window.show();
    QApplication::processEvents();
    const QImage shot = window.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QStringLiteral(ZEKO_SCREENSHOT_DIR "/prindo_preview.png")));

    // Each page whole at twice the screen size, for a closer look.
    const LoadedReport& r = *window.Report();
    for (std::size_t i = 0; i < r.pages.size(); ++i) {
        const double scale = 2.0;
        QImage page(static_cast<int>(595.276 * scale), static_cast<int>(841.89 * scale),
                    QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        PaintPage(painter, r, r.pages[i], scale);
        painter.end();
        EXPECT_TRUE(page.save(QStringLiteral(ZEKO_SCREENSHOT_DIR "/prindo_page%1.png").arg(i + 1)));
    }
}

TEST(Prindo, PdfExportHasSearchableJapaneseText) {
    App();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = QStringLiteral(ZEKO_SCREENSHOT_DIR "/SAMPLE.pdf");
    QFile::remove(pdf);
    int code = 0;
    const std::string out = RunProgram({QStringLiteral("--pdf"), pdf, kSample}, &code);
    ASSERT_EQ(code, 0) << out;
    const std::string text = RunProgram({pdf, QStringLiteral("-")}, &code, QStringLiteral("pdftotext"));
    ASSERT_EQ(code, 0) << "pdftotext failed";
    for (const char* expected :
         {"ゼコＳ", "杭反力及び変位の計算", "常時", "橋軸方向", "4520.00 (kN)", "荷重状態", "液状化考慮",
          "※群杭考慮で仮想ケーソン計算を行った場合はここに反映されます。", "杭配置",
          "報告書のフォルダーから同じ名前"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    // The metafile figure is drawn by the player, not left as a framed box with its name.
    EXPECT_EQ(text.find("KUIHAICHI.EMF"), std::string::npos);
    // One page number per page, the pages separated by form feeds.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2);

    // Failures end with a message and a non-zero exit.
    RunProgram({QStringLiteral("--pdf"), dir.filePath(QStringLiteral("x.pdf")),
                QStringLiteral("/nonexistent/A.PRN")},
               &code);
    EXPECT_EQ(code, 1);
    RunProgram({QStringLiteral("--pdf"), QStringLiteral("/nonexistent/dir/x.pdf"), kSample}, &code);
    EXPECT_EQ(code, 1);
}

// Every export that cannot be written ends with exit 1 and the reason, and leaves no file behind:
// neither a partial PDF nor a temporary one, and whatever stood at the target stays as it was.
// The reports cover the PDF written in one piece and the one written in parts and joined.
TEST(Prindo, PdfThatCannotBeWrittenFailsWithItsReasonAndLeavesNothing) {
    App();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A report long enough to be painted in parts on this machine.
    const QString longReport = dir.filePath(QStringLiteral("LONG.PRN"));
    {
        QFile in(QStringLiteral(PRINDO_SAMPLES "/abutment/KUIANTEI.PRN"));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray once = in.readAll();
        QFile out(longReport);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        for (int i = 0; i < 3; ++i)
            out.write(once);
    }
    const bool inParts = PdfParts(LoadReport(longReport, nullptr)->pages.size()) > 1;

    const QString fifo = dir.filePath(QStringLiteral("pipe.pdf"));
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0644), 0);
    const QString readOnly = dir.filePath(QStringLiteral("kept.pdf"));
    {
        QFile f(readOnly);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const QString lockedFolder = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    ASSERT_TRUE(QFile::setPermissions(lockedFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const bool root = ::geteuid() == 0; // the administrator writes into any folder
    // Links that another user put in a shared sticky folder, to a file and a folder that are the
    // administrator's alone: the administrator's PDF does not follow them.
    const QString shared = dir.filePath(QStringLiteral("shared"));
    const QString closed = dir.filePath(QStringLiteral("closed"));
    if (root) {
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("shared")));
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("closed")));
        ASSERT_EQ(::chmod(shared.toLocal8Bit().constData(), 01777), 0);
        ASSERT_EQ(::chmod(closed.toLocal8Bit().constData(), 0700), 0);
        QFile secret(closed + QStringLiteral("/secret.pdf"));
        ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
        secret.write("root's");
        secret.close();
        for (const char* name : {"secret.pdf", "new.pdf"}) {
            const QByteArray link = (shared + QStringLiteral("/") + QString::fromUtf8(name)).toLocal8Bit();
            ASSERT_EQ(
                ::symlink((QStringLiteral("../closed/") + QString::fromUtf8(name)).toLocal8Bit().constData(),
                          link.constData()),
                0);
            ASSERT_EQ(::lchown(link.constData(), 2001, 3000), 0);
        }
    }
    {
        // A pipe given as the report is refused at once, never waited on for a writer.
        int code = 0;
        const std::string out =
            RunProgram({QStringLiteral("--pdf"), dir.filePath(QStringLiteral("in.pdf")), fifo}, &code);
        EXPECT_EQ(code, 1) << out;
        EXPECT_NE(out.find("通常のファイルではありません"), std::string::npos) << out;
    }

    const struct {
        QString target;
        const char* reason;
        bool rootOnly = false;
    } cases[] = {
        {QStringLiteral("/dev/full"), "通常のファイルではありません"},
        {fifo, "通常のファイルではありません"},
        {readOnly, "読み取り専用のファイルです"},
        {dir.filePath(QStringLiteral("gone/x.pdf")), "フォルダ"},
        {lockedFolder + QStringLiteral("/x.pdf"), "アクセス権がありません"},
        {shared + QStringLiteral("/secret.pdf"), "共有フォルダにある他のユーザーのリンク", true},
        {shared + QStringLiteral("/new.pdf"), "共有フォルダにある他のユーザーのリンク", true},
    };
    for (const auto& c : cases) {
        if ((c.target.startsWith(lockedFolder) && root) || (c.rootOnly && !root))
            continue;
        SCOPED_TRACE(c.target.toStdString());
        int code = 0;
        const std::string out = RunProgram({QStringLiteral("--pdf"), c.target, kSample}, &code);
        EXPECT_EQ(code, 1) << out;
        EXPECT_NE(out.find(c.reason), std::string::npos) << out;
        // The same refusal in parts.
        QString error;
        EXPECT_FALSE(SavePdf(*LoadReport(kSample, nullptr), c.target, &error, 2));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << error.toStdString();
    }
    QFileInfo pipe(fifo);
    EXPECT_FALSE(pipe.isFile()) << "the pipe was replaced by a file";
    QFile kept(readOnly);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 3)
        << QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).join(' ').toStdString();
    EXPECT_TRUE(
        QDir(lockedFolder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    if (!root)
        return;
    QFile secret(closed + QStringLiteral("/secret.pdf"));
    ASSERT_TRUE(secret.open(QIODevice::ReadOnly));
    EXPECT_EQ(secret.readAll(), QByteArray("root's"));
    EXPECT_EQ(QDir(closed).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("secret.pdf")});

    // A full disk: a small file system of its own, mounted where only the child process sees it.
    if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
        GTEST_SKIP() << "no unshare to mount a small file system";
    const QString disk = dir.filePath(QStringLiteral("disk"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("disk")));
    for (const QString& report : {kSample, longReport}) {
        SCOPED_TRACE(report.toStdString() + (inParts && report == longReport ? " in parts" : ""));
        const QString script = QStringLiteral("mount -t tmpfs -o size=16k tmpfs \"$1\" || exit 99; "
                                              "\"$2\" --pdf \"$1/x.pdf\" \"$3\"; code=$?; "
                                              "echo; echo \"exit=$code files=$(ls -A \"$1\" | wc -l)\"");
        int code = 0;
        const std::string out =
            RunProgram({QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                        QStringLiteral("sh"), disk, QStringLiteral(PRINDO_EXE), report},
                       &code, QStringLiteral("unshare"));
        if (code == 99)
            GTEST_SKIP() << "no small file system can be mounted here: " << out;
        EXPECT_NE(out.find("ディスクの空きがありません"), std::string::npos) << out;
        EXPECT_NE(out.find("exit=1 files=0"), std::string::npos) << out;
    }
}

// A PDF written again keeps who owns it, its mode and its links: a team's PDF regenerated by
// another member of its group (the program run as that user), a PDF with a second name, one
// reached through a link, and a link to a PDF not made yet. Rows of a second user need root.
TEST(Prindo, PdfWrittenAgainKeepsItsOwnerModeAndLinks) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(::chmod(dir.path().toLocal8Bit().constData(), 0755), 0); // the member enters it
    enum class Name { Plain, SecondName, Link, DanglingLink };
    const bool root = ::geteuid() == 0;
    const uid_t owner = root ? 2001 : ::geteuid();
    const gid_t group = root ? 3000 : ::getegid();
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const struct {
        const char* why;
        Name name;
        bool byMember; // regenerated by uid 2002, a member of group 3000
        mode_t mode;
    } rows[] = {
        {"another member's PDF in a shared group", Name::Plain, true, 0660},
        {"a PDF with a second name", Name::SecondName, false, 0640},
        {"a link to the PDF", Name::Link, false, 0640},
        {"a link to a PDF not made yet", Name::DanglingLink, false, 0666 & ~mask},
    };
    int index = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        if (r.byMember && !root) {
            std::cout << "[ SKIPPED  ] " << r.why << ": a second user needs root\n";
            continue;
        }
        const std::string folder = dir.filePath(QStringLiteral("row%1").arg(++index)).toStdString();
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
        if (r.byMember) {
            // The team's folder: its members write in it, and new files take its group.
            ASSERT_EQ(::chown(folder.c_str(), owner, group), 0);
            ASSERT_EQ(::chmod(folder.c_str(), 02770), 0);
        }
        const std::string path = folder + "/report.pdf";
        const bool linked = r.name == Name::Link || r.name == Name::DanglingLink;
        const std::string file = linked ? folder + "/real.pdf" : path;
        if (linked) {
            ASSERT_EQ(::symlink("real.pdf", path.c_str()), 0);
        }
        if (r.name != Name::DanglingLink) {
            QFile old(QString::fromStdString(file));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
            old.close();
            ASSERT_EQ(::chown(file.c_str(), owner, group), 0);
            ASSERT_EQ(::chmod(file.c_str(), r.mode), 0);
        }
        if (r.name == Name::SecondName) {
            ASSERT_EQ(::link(file.c_str(), (folder + "/second.pdf").c_str()), 0);
        }
        const int entries =
            QDir(QString::fromStdString(folder))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .size();

        const QStringList pdfArgs = {QStringLiteral("--pdf"), QString::fromStdString(path), kSample};
        int code = 0;
        const std::string out =
            r.byMember
                ? RunProgram(QStringList{QStringLiteral("--reuid=2002"), QStringLiteral("--regid=2002"),
                                         QStringLiteral("--groups=3000"), QStringLiteral(PRINDO_EXE)} +
                                 pdfArgs,
                             &code, QStringLiteral("setpriv"))
                : RunProgram(pdfArgs, &code);
        ASSERT_EQ(code, 0) << out;

        QFile written(QString::fromStdString(path));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(written.readAll().startsWith("%PDF-"));
        struct stat st {};
        ASSERT_EQ(::lstat(file.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_uid, r.name == Name::DanglingLink ? ::geteuid() : owner);
        EXPECT_EQ(st.st_gid, r.name == Name::DanglingLink ? ::getegid() : group);
        EXPECT_EQ(st.st_mode & 07777, r.mode);
        EXPECT_EQ(st.st_nlink, r.name == Name::SecondName ? 2u : 1u);
        if (linked) {
            char target[64] = {};
            EXPECT_EQ(::readlink(path.c_str(), target, sizeof target - 1), 8) << "the link must stay a link";
            EXPECT_STREQ(target, "real.pdf");
        }
        const QStringList left =
            QDir(QString::fromStdString(folder))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        EXPECT_EQ(left.size(), entries + (r.name == Name::DanglingLink ? 1 : 0))
            << left.join(' ').toStdString();
    }
}

// Two runs of `prindo --pdf` write one PDF at the same moment, each from its own report, a few
// times: the PDF is always one run's whole, never a mix, and both runs succeed (the second waits
// for the first; the file layer's own tests hold two slow saves against each other many times).
// A PDF with a second name (written into itself), and, as root, a team's PDF that its owner and
// another member of its group regenerate at once.
TEST(Prindo, TwoRunsWritingOnePdfAtOnceLeaveOneWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(::chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
    const QString reports[2] = {kSample, QStringLiteral(PRINDO_SAMPLES "/abutment/KUIANTEI.PRN")};
    auto read = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // What each run writes alone: the same bytes but for the moment of writing.
    QByteArray alone[2];
    for (int k = 0; k < 2; ++k) {
        int code = 0;
        const QString path = dir.filePath(QStringLiteral("alone%1.pdf").arg(k));
        RunProgram({QStringLiteral("--pdf"), path, reports[k]}, &code);
        ASSERT_EQ(code, 0);
        alone[k] = read(path);
    }
    ASSERT_NE(alone[0].size(), alone[1].size());
    auto oneRun = [&](const QByteArray& pdf) {
        for (const QByteArray& run : alone) {
            if (pdf.size() != run.size())
                continue;
            int differing = 0;
            for (qsizetype i = 0; i < pdf.size(); ++i)
                differing += pdf[i] != run[i];
            if (differing < 128)
                return true;
        }
        return false;
    };
    const bool root = ::geteuid() == 0;
    const struct {
        const char* why;
        bool team;
    } rows[] = {{"a PDF with a second name", false},
                {"a team's PDF regenerated by its owner and a member", true}};
    int index = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        if (r.team && !root) {
            std::cout << "[ SKIPPED  ] " << r.why << ": a second user needs root\n";
            continue;
        }
        const QString folder = dir.filePath(QStringLiteral("row%1").arg(++index));
        ASSERT_TRUE(QDir().mkdir(folder));
        const QString pdf = folder + QStringLiteral("/report.pdf");
        {
            QFile old(pdf);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        if (r.team) {
            ASSERT_EQ(::chown(folder.toLocal8Bit().constData(), 2001, 3000), 0);
            ASSERT_EQ(::chmod(folder.toLocal8Bit().constData(), 02770), 0);
            ASSERT_EQ(::chown(pdf.toLocal8Bit().constData(), 2001, 3000), 0);
            ASSERT_EQ(::chmod(pdf.toLocal8Bit().constData(), 0660), 0);
        } else {
            ASSERT_EQ(::link(pdf.toLocal8Bit().constData(),
                             (folder + QStringLiteral("/second.pdf")).toLocal8Bit().constData()),
                      0);
        }
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(round);
            QProcess runs[2];
            for (int k = 0; k < 2; ++k) {
                const QStringList args = {QStringLiteral("--pdf"), pdf, reports[k]};
                if (r.team)
                    runs[k].start(QStringLiteral("setpriv"),
                                  QStringList{QStringLiteral("--reuid=%1").arg(2001 + k),
                                              QStringLiteral("--regid=%1").arg(2001 + k),
                                              QStringLiteral("--groups=3000"), QStringLiteral(PRINDO_EXE)} +
                                      args);
                else
                    runs[k].start(QStringLiteral(PRINDO_EXE), args);
            }
            for (QProcess& run : runs) {
                ASSERT_TRUE(run.waitForFinished(60000));
                EXPECT_EQ(run.exitCode(), 0)
                    << (run.readAllStandardOutput() + run.readAllStandardError()).toStdString();
            }
            const QByteArray written = read(pdf);
            EXPECT_TRUE(oneRun(written)) << "a PDF of two runs, " << written.size() << " bytes";
            if (!r.team) {
                EXPECT_EQ(read(folder + QStringLiteral("/second.pdf")), written) << "the names parted";
            }
        }
        EXPECT_EQ(QDir(folder)
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                      .size(),
                  r.team ? 1 : 2);
    }
}

// PDF保存's proposal: never the work folder the report lies in (it is emptied when the program
// ends); the design's folder first, then the folder chosen last, the documents folder and home;
// named after the design, else the report.
TEST(Prindo, PdfIsProposedOutsideTheWorkFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    for (const char* d : {"work", "設計 A", "last", "documents", "home"})
        ASSERT_TRUE(QDir(root).mkpath(QString::fromUtf8(d)));
    const QString report = root + "/work/KUIANTEI.PRN";
    const QString design = root + QString::fromUtf8("/設計 A/橋脚_場所打ち杭.KUI6");
    const QString docs = root + "/documents", home = root + "/home", last = root + "/last";
    struct Row {
        const char* why;
        QString design, last, documents;
        QString expected;
    };
    const Row rows[] = {
        {"a design's report: the design's folder and name", design, last, docs,
         root + QString::fromUtf8("/設計 A/橋脚_場所打ち杭.pdf")},
        {"no design: the folder chosen last, the report's name", {}, last, docs, last + "/KUIANTEI.pdf"},
        {"nothing chosen yet: documents", {}, {}, docs, docs + "/KUIANTEI.pdf"},
        {"a design folder since removed: the next", root + "/gone/x.KUI6", {}, docs, docs + "/x.pdf"},
        {"the work folder chosen last is passed over", {}, root + "/work", {}, home + "/KUIANTEI.pdf"},
        {"no documents folder: home", {}, {}, {}, home + "/KUIANTEI.pdf"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ProposedPdfPath(report, row.design, row.last, row.documents, home), row.expected)
            << row.why;
}

// The PDF of the hand-written sample and of a whole sample report (an abutment on raked steel
// piles, with its figures) keeps the pages and the text it had before the output tool was made
// faster: the expected texts are pdftotext's of the PDFs written then. Painted in one piece or
// in runs of pages joined afterwards, the pages look the same (compared as pdftoppm draws them).
TEST(Prindo, PdfKeepsItsPagesAndText) {
    App();
    // The figures drawn as the program draws them; the other tests see framed names.
    InstallEmfDrawer();
    struct Uninstall {
        ~Uninstall() { SetEmfDrawer({}); }
    } uninstall;
    const struct {
        const char* report;
        const char* text;
        int pages;
    } cases[] = {
        {"SAMPLE.PRN", "SAMPLE.txt", 2},
        {"abutment/KUIANTEI.PRN", "abutment/KUIANTEI.txt", 30},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& c : cases) {
        auto report = LoadReport(QStringLiteral(PRINDO_SAMPLES "/") + QString::fromUtf8(c.report), nullptr);
        ASSERT_TRUE(report) << c.report;
        std::vector<QByteArray> drawn; // each way's pages as pdftoppm draws them
        for (std::size_t parts : {std::size_t{1}, std::size_t{3}}) {
            SCOPED_TRACE(std::string(c.report) + " in " + std::to_string(parts) + " part(s)");
            const QString pdf = dir.filePath(QStringLiteral("out%1.pdf").arg(parts));
            QString error;
            ASSERT_TRUE(SavePdf(*report, pdf, &error, parts)) << error.toStdString();
            int code = 0;
            const std::string info = RunProgram({pdf}, &code, QStringLiteral("pdfinfo"));
            ASSERT_EQ(code, 0) << "pdfinfo failed";
            EXPECT_NE(info.find("Pages:           " + std::to_string(c.pages) + "\n"), std::string::npos)
                << info;
            const std::string text =
                RunProgram({pdf, QStringLiteral("-")}, &code, QStringLiteral("pdftotext"));
            ASSERT_EQ(code, 0) << "pdftotext failed";
            QFile expected(QStringLiteral(PRINDO_SAMPLES "/") + QString::fromUtf8(c.text));
            ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
            EXPECT_EQ(text, expected.readAll().toStdString());

            const QString prefix = dir.filePath(QStringLiteral("page%1").arg(parts));
            const std::string complaints =
                RunProgram({QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-gray"), pdf, prefix},
                           &code, QStringLiteral("pdftoppm"));
            ASSERT_EQ(code, 0) << "pdftoppm failed";
            EXPECT_EQ(complaints, "") << "the PDF is damaged";
            QByteArray pages;
            QStringList files = QDir(dir.path()).entryList({QStringLiteral("page%1-*.pgm").arg(parts)});
            files.sort();
            EXPECT_EQ(files.size(), c.pages);
            for (const QString& f : files) {
                QFile page(dir.filePath(f));
                ASSERT_TRUE(page.open(QIODevice::ReadOnly));
                pages += page.readAll();
                page.remove();
            }
            drawn.push_back(pages);
        }
        EXPECT_TRUE(drawn.front() == drawn.back()) << c.report << ": the pages in parts differ";
        // A PDF in parts that cannot be saved says so, as one in one piece does.
        QString error;
        EXPECT_FALSE(SavePdf(*report, QStringLiteral("/nonexistent/dir/x.pdf"), &error, 3));
        EXPECT_TRUE(error.contains(QStringLiteral("を作成できません"))) << error.toStdString();
    }
}

// A PDF that is not laid out as the Qt writer lays it out is not joined (SavePdf then writes
// in one piece): the join never guesses at object numbers.
TEST(Prindo, PdfJoinRefusesPartsItDoesNotKnow) {
    App();
    auto report = LoadReport(kSample, nullptr);
    ASSERT_TRUE(report);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        ASSERT_TRUE(PaintAll(writer, *report));
    }
    const std::string good = bytes.toStdString();
    ASSERT_TRUE(JoinPdfParts({good, good}));
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        const std::size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? s : s.replace(at, from.size(), to);
    };
    const struct {
        const char* why;
        std::string part;
    } cases[] = {
        {"empty", ""},
        {"not a PDF", "hello"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"no cross reference at its place", replaced("startxref\n", "startxref\n1")},
        {"an object where the table says none is", replaced("\n2 0 obj", "\n9 0 obj")},
        {"a catalog with more than the page tree",
         replaced("/Type /Catalog", "/Type /Catalog /Outlines 4 0 R")},
        {"another root", replaced("/Root 2 0 R", "/Root 5 0 R")},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(JoinPdfParts({good, c.part})) << c.why;
}

} // namespace
} // namespace zeko::prindo
