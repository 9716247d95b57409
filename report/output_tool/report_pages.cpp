// Loading a report with its pictures, and painting laid-out pages with QPainter.
#include "report/output_tool/report_pages.hpp"

#include "platform/file.hpp"
#include "report/output_tool/pdf_join.hpp"
#include "report/picture_file.hpp"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QThread>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <cstdio>
#include <set>
#include <string_view>
#include <thread>

namespace zeko::prindo {
namespace {

EmfDrawer& Drawer() {
    static EmfDrawer drawer;
    return drawer;
}

QFont ReportFont(double points, double scale, const QPaintDevice* device, bool bold) {
    QFont font(ReportFontFamily());
    font.setStyleHint(QFont::Monospace);
    // The layout's pitch must hold on every device: no hinting that would round advances.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    const double dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 72.0;
    font.setPointSizeF(std::max(0.5, points * scale * 72.0 / dpi));
    font.setBold(bold);
    return font;
}

void FramedName(QPainter& painter, const QRectF& r, const QString& name, double scale) {
    painter.save();
    painter.setPen(QPen(Qt::black, std::max(1.0, 0.5 * scale)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
    painter.setFont(ReportFont(10, scale, painter.device(), false));
    painter.drawText(r, Qt::AlignCenter, name);
    painter.restore();
}

// Draws `text` as the glyphs of `raw` at their own advances, which is what shaping gives for the
// fixed-pitch report font, without shaping each of a long report's runs anew; false (nothing
// drawn) when the font lacks a character, which shaping then finds in another font.
bool DrawGlyphs(QPainter& painter, const QRawFont& raw, const QPointF& at, const QString& text) {
    if (!raw.isValid() || text.isEmpty())
        return false;
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    if (glyphs.isEmpty() || glyphs.contains(0u))
        return false;
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    QPointF pen;
    for (const QPointF& advance : advances) {
        positions.append(pen);
        pen += advance;
    }
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(at, run);
    return true;
}

// The bytes of the regular file `path`, at most `limit` + 1 of them (so that a file that grew
// past the limit shows as larger), with its length on opening in `length`; none are read when
// that passes the limit. Nothing and the reason in `why` when it is no regular file or cannot be
// read: a named pipe or a device is refused without waiting for a writer, so prindo never hangs.
std::optional<QByteArray> ReadRegularFile(const std::string& path, std::uint64_t limit, QString* why,
                                          std::uint64_t* length) {
    try {
        File file(path, File::Mode::Read);
        *length = file.Length();
        if (*length > limit)
            return QByteArray();
        // The size the file has now (it may grow meanwhile), never the whole limit: reading up
        // to the limit would reserve 64 MB for every figure.
        const std::uint64_t want = *length + 1;
        QByteArray bytes;
        bytes.resize(static_cast<qsizetype>(want));
        std::size_t got = 0;
        while (got < want) {
            const std::size_t n = file.Read(bytes.data() + got, want - got);
            if (n == 0)
                break;
            got += n;
        }
        bytes.resize(static_cast<qsizetype>(got));
        return bytes;
    } catch (const FileException& e) {
        *why = QString::fromStdString(e.Reason());
        return std::nullopt;
    }
}

} // namespace

QString ReportFontFamily() {
    return QStringLiteral("IPAGothic");
}

void SetEmfDrawer(EmfDrawer drawer) {
    Drawer() = std::move(drawer);
}

std::unique_ptr<LoadedReport> LoadReport(const QString& path, QString* error) {
    QString why;
    std::uint64_t length = 0;
    const std::optional<QByteArray> read =
        ReadRegularFile(path.toStdString(), std::numeric_limits<std::uint64_t>::max() - 1, &why, &length);
    if (!read) {
        if (error)
            *error = QStringLiteral("%1 を開けません。(%2)").arg(path, why);
        return nullptr;
    }
    const QByteArray& bytes = *read;
    auto report = std::make_unique<LoadedReport>();
    report->path = path;
    report->doc =
        markup::ReadMarkup(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    for (const std::string& tag : report->doc.unknownTags)
        std::fprintf(stderr, "prindo: %s: unknown tag <%s> ignored\n", path.toLocal8Bit().constData(),
                     tag.c_str());

    const std::filesystem::path folder = QFileInfo(path).absolutePath().toStdString();
    for (const markup::Block& b : report->doc.blocks) {
        if (b.kind != markup::Block::Kind::Image || report->pictures.count(b.image.src))
            continue;
        LoadedPicture pic;
        const std::filesystem::path found = ResolvePicture(b.image.src, folder);
        QString why;
        std::uint64_t length = 0;
        std::optional<QByteArray> read;
        if (!found.empty())
            read =
                ReadRegularFile(found.string(), static_cast<std::uint64_t>(kMaxPictureBytes), &why, &length);
        if (found.empty()) {
            pic.problem = QStringLiteral("見つかりません");
        } else if (!read) {
            pic.problem = QStringLiteral("読み込めません (%1)").arg(why);
        } else if (length > static_cast<std::uint64_t>(kMaxPictureBytes)) {
            // Read whole, a huge file would take as much memory; the rest of the report is drawn.
            pic.problem = QStringLiteral("%1 バイトで、上限の %2 バイトを超えています")
                              .arg(length)
                              .arg(kMaxPictureBytes);
        } else if (read->size() > kMaxPictureBytes) {
            pic.problem = QStringLiteral("上限の %1 バイトを超えています").arg(kMaxPictureBytes);
        } else {
            pic.bytes = *read;
            const std::string_view data(pic.bytes.constData(), static_cast<std::size_t>(pic.bytes.size()));
            if (IsEmf(data)) {
                pic.emf = true;
                pic.size = EmfFrameSize(data);
            } else if (pic.image.loadFromData(pic.bytes) && !pic.image.isNull()) {
                pic.size = std::make_pair(double(pic.image.width()), double(pic.image.height()));
            }
            if (!pic.size && pic.problem.isEmpty())
                pic.problem = QStringLiteral("図として読めません");
        }
        report->pictures.emplace(b.image.src, std::move(pic));
    }

    layout::Options options;
    const LoadedReport* r = report.get();
    options.pictureSize = [r](const std::string& src) -> std::optional<std::pair<double, double>> {
        auto it = r->pictures.find(src);
        return it == r->pictures.end() ? std::nullopt : it->second.size;
    };
    // A missing picture's place says so plainly (why: the status line and standard error).
    options.missingPictureText = [](const std::string& src) {
        return "図がありません：" + layout::PictureFileName(src);
    };
    report->pages = layout::Layout(report->doc, options);
    return report;
}

QStringList MissingPictures(const LoadedReport& report) {
    QStringList missing;
    std::set<std::string> seen;
    for (const markup::Block& b : report.doc.blocks) {
        if (b.kind != markup::Block::Kind::Image || !seen.insert(b.image.src).second)
            continue;
        auto it = report.pictures.find(b.image.src);
        if (it != report.pictures.end() && !it->second.problem.isEmpty())
            missing << QStringLiteral("%1: %2").arg(QString::fromStdString(b.image.src), it->second.problem);
    }
    return missing;
}

void PaintPage(QPainter& painter, const LoadedReport& report, const layout::Page& page, double scale) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const layout::Rule& r : page.rules) {
        painter.setPen(QPen(Qt::black, std::max(1.0, r.width * scale), Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(QPointF(r.x1 * scale, r.y1 * scale), QPointF(r.x2 * scale, r.y2 * scale));
    }
    painter.setPen(Qt::black);
    // Runs mostly share one size and weight: the font is made and set only when they change.
    // Bold (drawn emboldened, the face has no bold) is left to shaping.
    std::optional<std::pair<double, bool>> current;
    QRawFont raw;
    for (const layout::TextRun& t : page.texts) {
        if (!current || current->first != t.size || current->second != t.bold) {
            const QFont font = ReportFont(t.size, scale, painter.device(), t.bold);
            painter.setFont(font);
            // The glyphs at the device's resolution, as the painter's font resolves there.
            raw = t.bold ? QRawFont() : QRawFont::fromFont(QFont(font, painter.device()));
            current = std::make_pair(t.size, t.bold);
        }
        const QPointF at(t.x * scale, t.y * scale);
        const QString text = QString::fromStdString(t.text);
        if (!DrawGlyphs(painter, raw, at, text))
            painter.drawText(at, text);
    }
    for (const layout::Picture& p : page.pictures) {
        const QRectF target(p.x * scale, p.y * scale, p.w * scale, p.h * scale);
        auto it = report.pictures.find(p.src);
        const QString name = QString::fromStdString(layout::PictureFileName(p.src));
        if (it == report.pictures.end()) {
            FramedName(painter, target, name, scale);
        } else if (it->second.emf) {
            bool drawn = false;
            if (Drawer()) {
                painter.save();
                drawn = Drawer()(painter, target, it->second.bytes);
                painter.restore();
            }
            if (!drawn)
                FramedName(painter, target, name, scale);
        } else {
            painter.drawImage(target, it->second.image);
        }
    }
    painter.restore();
}

bool PaintAll(QPagedPaintDevice& device, const LoadedReport& report) {
    return PaintPages(device, report, 0, report.pages.size());
}

namespace {

void SetUpPdf(QPdfWriter& writer, const LoadedReport& report) {
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setResolution(1200);
    writer.setTitle(QFileInfo(report.path).fileName());
    writer.setCreator(QStringLiteral("prindo"));
}

// The pages split into `parts` runs, each written as a PDF of its own on a core of its own and
// the runs joined; nothing when a run could not be written or joined.
std::optional<std::string> PdfInParts(const LoadedReport& report, std::size_t parts) {
    const std::size_t n = report.pages.size();
    std::vector<QByteArray> bytes(parts);
    std::vector<char> painted(parts, 0);
    std::vector<std::thread> threads;
    threads.reserve(parts);
    for (std::size_t k = 0; k < parts; ++k) {
        threads.emplace_back([&, k] {
            QBuffer buffer(&bytes[k]);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            SetUpPdf(writer, report);
            painted[k] = PaintPages(writer, report, n * k / parts, n * (k + 1) / parts);
        });
    }
    for (std::thread& t : threads)
        t.join();
    std::vector<std::string_view> views;
    for (std::size_t k = 0; k < parts; ++k) {
        if (!painted[k])
            return std::nullopt;
        views.emplace_back(bytes[k].constData(), static_cast<std::size_t>(bytes[k].size()));
    }
    return JoinPdfParts(views);
}

} // namespace

bool PaintPages(QPagedPaintDevice& device, const LoadedReport& report, std::size_t first, std::size_t last) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double scale = device.logicalDpiX() / 72.0;
    for (std::size_t i = first; i < std::min(last, report.pages.size()); ++i) {
        if (i > first)
            device.newPage();
        PaintPage(painter, report, report.pages[i], scale);
    }
    return painter.end();
}

std::size_t PdfParts(std::size_t pages) {
    // The cores this process may run on (a process held to one core paints in one piece).
    const std::size_t cores = std::clamp<std::size_t>(
        static_cast<std::size_t>(std::max(QThread::idealThreadCount(), 1)), 1, kMaxPdfParts);
    return std::clamp<std::size_t>(pages / kPagesPerPdfPart, 1, cores);
}

bool SavePdf(const LoadedReport& report, const QString& pdfPath, QString* error, std::size_t parts) {
    auto failed = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("%1 を作成できません。(%2)").arg(pdfPath, why);
        return false;
    };
    if (parts == 0)
        parts = PdfParts(report.pages.size());
    parts = std::min(parts, report.pages.size());
    // The whole PDF is made in memory first: the writer does not report a failed write, so the
    // file is written here, every write checked, by the save that leaves the previous file whole
    // on a failure and keeps a replaced PDF's owner, group, mode and links (a team's PDF
    // regenerated by another member stays its owner's). A failure leaves no part of a PDF behind.
    std::optional<std::string> pdf;
    // A join that fails (a writer whose layout it does not know) leaves the one-piece way.
    if (parts > 1)
        pdf = PdfInParts(report, parts);
    if (!pdf) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            SetUpPdf(writer, report);
            if (!PaintAll(writer, report))
                return failed(QStringLiteral("ページを描けません"));
        }
        pdf = bytes.toStdString();
    }
    try {
        SaveFileAtomically(pdfPath.toStdString(), [&](IFile& file) { file.Write(pdf->data(), pdf->size()); });
    } catch (const FileException& e) {
        return failed(QString::fromStdString(e.Reason()));
    }
    return true;
}

} // namespace zeko::prindo
