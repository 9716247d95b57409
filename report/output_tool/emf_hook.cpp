// Where prindo gets its EMF player: our own bounded player draws each metafile figure through the
// Qt canvas, its bounds scaled into the picture's place on the page. A file the player refuses
// keeps the framed box with its name.
#include "report/output_tool/report_pages.hpp"

#include "gui/qt_dc.hpp"
#include "platform/emf_player.hpp"

#include <QPainter>

namespace zeko::prindo {

void InstallEmfDrawer() {
    SetEmfDrawer([](QPainter& painter, const QRectF& target, const QByteArray& emf) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(emf.constData());
        const auto size = static_cast<std::size_t>(emf.size());
        const EmfPlayResult header = ReadEmfHeader(data, size);
        if (!header.ok)
            return false;
        const CRect& b = header.bounds;
        const double w = b.Width() + 1.0, h = b.Height() + 1.0;
        if (!(w > 0.0 && h > 0.0))
            return false;
        painter.save();
        painter.translate(target.topLeft());
        painter.scale(target.width() / w, target.height() / h);
        painter.translate(-b.left, -b.top);
        CQtDC dc(painter);
        const EmfPlayResult played = PlayEmf(data, size, dc);
        painter.restore();
        return played.records > 0;
    });
}

} // namespace zeko::prindo
