// prindo's preview window and its page view.
#include "report/output_tool/preview_window.hpp"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>

namespace zeko::prindo {
namespace {

constexpr int kGap = 16; // pixels around and between pages
constexpr double kZooms[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0};
// Index into kZooms, so the window opens at 1.0 (100%), which matches the view's initial m_zoom.
constexpr int kDefaultZoom = 2;

// A default layout::Options is used only for its page width and height in points; the view draws
// every page at that one size.
const layout::Options& PageSize() {
    static const layout::Options o;
    return o;
}

} // namespace

PagesView::PagesView(QWidget* parent) : QWidget(parent) {
    // paintEvent fills the whole exposed rectangle itself, so Qt does not have to erase the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    UpdateSize();
}

// Only the pointer is kept. The caller must keep the report alive while it is set; PreviewWindow
// clears it before replacing its report.
void PagesView::SetReport(const LoadedReport* report) {
    m_report = report;
    UpdateSize();
    update();
}

void PagesView::SetZoom(double zoom) {
    m_zoom = zoom;
    UpdateSize();
    update();
}

// Points are 1/72 inch. For example, zoom 1.0 on a 96 dpi screen gives 96 / 72 ≈ 1.33 pixels per
// point, and zoom 2.0 gives about 2.67.
double PagesView::Scale() const {
    return m_zoom * logicalDpiX() / 72.0;
}

// The height stacks each page plus one gap, then adds the top gap. For example, 3 pages 800 px
// high give 3 × 816 + 16 = 2464. With no report, h is 16, and the max keeps the view at least 32
// pixels high.
void PagesView::UpdateSize() {
    const int pages = m_report ? static_cast<int>(m_report->pages.size()) : 0;
    const int w = static_cast<int>(PageSize().pageWidth * Scale()) + 2 * kGap;
    const int h = pages * (static_cast<int>(PageSize().pageHeight * Scale()) + kGap) + kGap;
    setFixedSize(w, std::max(h, 2 * kGap));
}

void PagesView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(0x80, 0x80, 0x80));
    if (!m_report)
        return;
    const double scale = Scale();
    const int pageW = static_cast<int>(PageSize().pageWidth * scale);
    const int pageH = static_cast<int>(PageSize().pageHeight * scale);
    for (std::size_t i = 0; i < m_report->pages.size(); ++i) {
        // Page i's top is kGap + i × (pageH + kGap), which is the same stacking that UpdateSize
        // sized the widget for.
        const QRect rect(kGap, kGap + static_cast<int>(i) * (pageH + kGap), pageW, pageH);
        // Only pages that touch the exposed area are painted, so scrolling a long report repaints
        // a page or two.
        if (!rect.intersects(event->rect()))
            continue;
        painter.fillRect(rect, Qt::white);
        // save/restore keeps one page's translation and clip from carrying over to the next. The
        // clip keeps overflowing content out of the grey gaps.
        painter.save();
        painter.translate(rect.topLeft());
        painter.setClipRect(QRect(0, 0, pageW, pageH));
        PaintPage(painter, *m_report, m_report->pages[i], scale);
        painter.restore();
    }
}

PreviewWindow::PreviewWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("prindo"));
    QToolBar* bar = addToolBar(QStringLiteral("操作"));
    bar->setMovable(false);
    QAction* open = bar->addAction(QStringLiteral("開く"));
    open->setShortcut(QKeySequence::Open);
    connect(open, &QAction::triggered, this, &PreviewWindow::OnOpen);
    m_print = bar->addAction(QStringLiteral("印刷"));
    m_print->setShortcut(QKeySequence::Print);
    connect(m_print, &QAction::triggered, this, [this] { PrintWithDialog(); });
    m_pdf = bar->addAction(QStringLiteral("PDF保存"));
    connect(m_pdf, &QAction::triggered, this, &PreviewWindow::OnSavePdf);
    bar->addSeparator();
    m_zoom = new QComboBox(bar);
    for (double z : kZooms)
        m_zoom->addItem(QStringLiteral("%1%").arg(static_cast<int>(z * 100)));
    // This is set before the signal is connected, so construction does not call SetZoomIndex.
    m_zoom->setCurrentIndex(kDefaultZoom);
    bar->addWidget(m_zoom);
    connect(m_zoom, &QComboBox::currentIndexChanged, this, &PreviewWindow::SetZoomIndex);

    // There is no parent here; setWidget below reparents the view into the scroll area.
    m_view = new PagesView;
    auto* scroll = new QScrollArea(this);
    scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll->setBackgroundRole(QPalette::Dark);
    scroll->setWidget(m_view);
    setCentralWidget(scroll);
    m_pages = new QLabel(this);
    statusBar()->addWidget(m_pages);
    resize(860, 1000);
    // With no report loaded, this disables 印刷, PDF保存 and zoom.
    UpdateActions();
}

bool PreviewWindow::Open(const QString& path) {
    QString error;
    std::unique_ptr<LoadedReport> report = LoadReport(path, &error);
    if (!report) {
        QMessageBox::warning(this, QStringLiteral("prindo"), error);
        return false;
    }
    // The view is cleared before the move assignment destroys the old report, so it never holds a
    // pointer to freed memory. On a failed load, the previous report stays shown.
    m_view->SetReport(nullptr);
    m_report = std::move(report);
    m_view->SetReport(m_report.get());
    setWindowTitle(QStringLiteral("%1 - prindo").arg(QFileInfo(path).fileName()));
    UpdateActions();
    return true;
}

void PreviewWindow::UpdateActions() {
    const bool loaded = m_report != nullptr;
    m_print->setEnabled(loaded);
    m_pdf->setEnabled(loaded);
    m_zoom->setEnabled(loaded);
    QString status = loaded ? QStringLiteral("%1 ページ").arg(m_report->pages.size()) : QString();
    if (loaded) {
        const QStringList missing = MissingPictures(*m_report);
        if (!missing.isEmpty())
            status += QStringLiteral("　図がありません: %1").arg(missing.join(QStringLiteral("、")));
    }
    m_pages->setText(status);
}

void PreviewWindow::SetZoomIndex(int index) {
    // Indexes outside kZooms, such as -1 from an emptied combo box, are ignored.
    if (index >= 0 && index < static_cast<int>(std::size(kZooms)))
        m_view->SetZoom(kZooms[index]);
}

void PreviewWindow::OnOpen() {
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("開く"), QString(),
                                     QStringLiteral("レポート (*.prn *.PRN);;すべてのファイル (*)"));
    if (!path.isEmpty())
        Open(path);
}

bool PreviewWindow::PrintWithDialog() {
    if (!m_report)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    // Full page with zero margins makes page coordinates start at the paper's corner, as PaintAll
    // expects.
    printer.setFullPage(true);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.setDocName(QFileInfo(m_report->path).fileName());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (!PaintAll(printer, *m_report)) {
        QMessageBox::warning(this, QStringLiteral("prindo"), QStringLiteral("印刷できません。"));
        return false;
    }
    return true;
}

QString ProposedPdfPath(const QString& reportPath, const QString& designPath, const QString& lastFolder,
                        const QString& documentsFolder, const QString& homeFolder) {
    const QString workFolder = QFileInfo(reportPath).absolutePath();
    // A folder is rejected when it is empty, is not an existing directory, or is the report's own
    // folder. Comparing canonical paths catches the same folder reached through a symbolic link.
    auto usable = [&](const QString& folder) {
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            return false;
        return QDir(folder).canonicalPath() != QDir(workFolder).canonicalPath();
    };
    QString folder;
    const QString designFolder = designPath.isEmpty() ? QString() : QFileInfo(designPath).absolutePath();
    // For example, with design "/d/a.des", "/d" is proposed. If "/d" is gone and lastFolder is
    // empty, the documents folder is proposed next.
    for (const QString& candidate : {designFolder, lastFolder, documentsFolder, homeFolder}) {
        if (usable(candidate)) {
            folder = candidate;
            break;
        }
    }
    if (folder.isEmpty())
        folder = homeFolder;
    // completeBaseName drops only the last suffix, so "a.b.des" gives "a.b.pdf".
    const QString name = designPath.isEmpty() ? QFileInfo(reportPath).completeBaseName()
                                              : QFileInfo(designPath).completeBaseName();
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

QString PdfFolderSettingsPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("zeko16/prindo_pdf.ini"));
}

void PreviewWindow::OnSavePdf() {
    if (!m_report)
        return;
    QSettings settings(PdfFolderSettingsPath(), QSettings::IniFormat);
    const QString proposed = ProposedPdfPath(
        m_report->path, m_design, settings.value(QStringLiteral("Pdf/LastFolder")).toString(),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath());
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("PDF保存"), proposed,
                                                      QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    // The folder is remembered as soon as it is chosen, even if the save below then fails.
    settings.setValue(QStringLiteral("Pdf/LastFolder"), QFileInfo(path).absolutePath());
    QString error;
    if (!SavePdf(*m_report, path, &error))
        QMessageBox::warning(this, QStringLiteral("prindo"), error);
}

} // namespace zeko::prindo
