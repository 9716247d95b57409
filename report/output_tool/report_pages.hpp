// prindo's report in memory: on opening, the report file and every picture it names are read
// whole into memory and laid out into pages, so a report written later over the same files
// cannot change what an open preview shows. PaintPage draws one laid-out page on any paint
// device (screen, printer, PDF) in IPAGothic, whose fixed pitch matches the layout's metrics
// and whose PDF text extracts as written.
#pragma once

#include "report/markup.hpp"
#include "report/page_layout.hpp"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QPainter;
class QPagedPaintDevice;
class QRectF;

namespace zeko::prindo {

// The largest picture file read: a larger one is refused (the report shows its place marked).
inline constexpr qint64 kMaxPictureBytes = 64 * 1024 * 1024;

struct LoadedPicture {
    QByteArray bytes; // the whole file
    bool emf = false;
    QImage image;                                  // pictures other than metafiles, decoded
    std::optional<std::pair<double, double>> size; // width and height; none: missing
    QString problem;                               // why it is missing; empty when read
};

struct LoadedReport {
    QString path;
    markup::Document doc;
    std::map<std::string, LoadedPicture> pictures; // by SRC as written
    std::vector<layout::Page> pages;
};

// Reads the report and its pictures; nothing and a message in `error` when the report cannot
// be read. Unknown tags are listed on stderr.
std::unique_ptr<LoadedReport> LoadReport(const QString& path, QString* error);

// The pictures that could not be read, in the order the report names them, each as
// "NAME: why" (not found, too large, unreadable).
QStringList MissingPictures(const LoadedReport& report);

// The font family of reports.
QString ReportFontFamily();

// Draws `page` with `scale` device pixels per point, the page's top left at the origin.
void PaintPage(QPainter& painter, const LoadedReport& report, const layout::Page& page, double scale);

// Paints every page onto a printer or PDF writer set to A4 without margins; false when the
// device could not be painted on.
bool PaintAll(QPagedPaintDevice& device, const LoadedReport& report);

// Paints pages [first, last) the same way onto a fresh device.
bool PaintPages(QPagedPaintDevice& device, const LoadedReport& report, std::size_t first, std::size_t last);

// A long report's PDF is painted in runs of pages on several cores and joined: at least this
// many pages a run, at most this many runs.
inline constexpr std::size_t kPagesPerPdfPart = 32;
inline constexpr std::size_t kMaxPdfParts = 8;

// How many runs SavePdf paints a report of `pages` pages in on this machine.
std::size_t PdfParts(std::size_t pages);

// Saves the report as PDF at `pdfPath`; false with a message in `error` on failure. `parts`
// runs of pages are painted at once (0: PdfParts); the PDF shows the same pages either way.
bool SavePdf(const LoadedReport& report, const QString& pdfPath, QString* error, std::size_t parts = 0);

// Draws an enhanced metafile into `target`; false when it cannot (the picture then shows as a
// framed box with its name). Until an EMF player is installed, metafiles show that box.
using EmfDrawer = std::function<bool(QPainter& painter, const QRectF& target, const QByteArray& emf)>;
void SetEmfDrawer(EmfDrawer drawer);

// Installs the program's EMF player (emf_hook.cpp).
void InstallEmfDrawer();

} // namespace zeko::prindo
