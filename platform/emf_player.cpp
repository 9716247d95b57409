// The bounded metafile reader: one cursor over the file's bytes that refuses any read beyond the
// record it is in, a handle table sized by the header (at most 65535 entries, so never larger
// than the header allows), and objects kept alive while a canvas holds them selected.
#include "platform/emf_player.hpp"

#include "platform/emf_format.hpp"
#include "platform/utf16.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace zeko {

using namespace emf;

namespace {

// Assembles a little-endian 32-bit value from four bytes, lowest first, so the result does not
// depend on the host's byte order; the caller must make sure all four bytes lie inside the data.
std::uint32_t U32At(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Same bits as U32At read as a signed value, so the bytes FF FF FF FF give -1; coordinates and
// widths in the file are signed.
std::int32_t I32At(const std::uint8_t* p) {
    return static_cast<std::int32_t>(U32At(p));
}

// Builds "record at offset N: what" in a fixed buffer; snprintf cuts anything past 159 characters
// rather than overflowing.
std::string Where(const char* record, std::size_t offset, const char* what) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s at offset %zu: %s", record, offset, what);
    return buf;
}

// A coordinate from the file as the canvas takes it: bounded like every computed coordinate.
int Coord(std::int32_t v) {
    // Every coordinate read from the file passes through here before it reaches the canvas, so a
    // huge or negative value in a hostile file cannot push the canvas beyond kDeviceLimit.
    return std::clamp(v, -kDeviceLimit, kDeviceLimit);
}

// Header() must run before any record is played: it sets m_end and m_headerSize and sizes
// m_handles, which every later check relies on; Play() calls it first.
class Player {
  public:
    // Stock pens and brushes the file may name by number: the white and null pens, and the six
    // stock brushes indexed by their stock number. The black pen and the white brush come from the
    // canvas's own stock objects instead.
    Player(const std::uint8_t* data, std::size_t size, CDC& dc) : m_data(data), m_size(size), m_dc(dc) {
        m_stockPens[0] = std::make_unique<CPen>(PS_SOLID, 0, RGB(255, 255, 255));
        m_stockPens[1] = std::make_unique<CPen>(PS_NULL, 0, RGB(0, 0, 0));
        const COLORREF greys[5] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
                                   RGB(64, 64, 64), RGB(0, 0, 0)};
        for (int k = 0; k < 5; ++k)
            m_stockBrushes[k] = std::make_unique<CBrush>(greys[k]);
        m_stockBrushes[5] = std::make_unique<CBrush>(LOGBRUSH{BS_NULL, 0});
    }

    // The members holding the file's objects are destroyed after this body runs, so the stock
    // selections must come first or the canvas would point at freed pens, brushes and fonts.
    ~Player() {
        // The canvas must not keep pointers into this player's objects.
        m_dc.SelectObject(&StockBlackPen());
        m_dc.SelectObject(&StockWhiteBrush());
        m_dc.SelectObject(&StockSystemFont());
    }

    EmfPlayResult Header() {
        EmfPlayResult r;
        // Checked before any read, so the fields at offsets up to 87 are all inside the data.
        if (m_size < kHeaderMinSize) {
            r.error = Where("EMR_HEADER", 0, "the file is shorter than a metafile header");
            return r;
        }
        const std::uint32_t type = U32At(m_data);
        const std::uint32_t size = U32At(m_data + 4);
        if (type != EMR_HEADER) {
            r.error = Where("EMR_HEADER", 0, "the first record is not a header");
            return r;
        }
        // The record size must cover the minimal header, be a multiple of 4 and fit in the data;
        // 108 is the full header with its extensions, but 88 is accepted.
        if (size < kHeaderMinSize || size % 4 != 0 || size > m_size) {
            r.error = Where("EMR_HEADER", 4, "record size out of range");
            return r;
        }
        if (U32At(m_data + 40) != kSignature) {
            r.error = Where("EMR_HEADER", 40, "no EMF signature");
            return r;
        }
        // The header's file size bounds the whole play through m_end: it must cover the header
        // itself and not exceed the bytes given, and anything after it is never read.
        const std::uint32_t bytes = U32At(m_data + 48);
        if (bytes < size || bytes > m_size) {
            r.error = Where("EMR_HEADER", 48, "file size beyond the data");
            return r;
        }
        m_end = bytes;
        m_headerSize = size;
        // Handle count from the u16 at offset 56. Index 0 is never stored into, so a count of 3
        // leaves handles 1 and 2 usable.
        m_handles.resize(static_cast<std::uint16_t>(m_data[56] | (m_data[57] << 8)));
        // Bounds RectL at offsets 8 to 20, clamped like every other coordinate.
        r.bounds = CRect(Coord(I32At(m_data + 8)), Coord(I32At(m_data + 12)), Coord(I32At(m_data + 16)),
                         Coord(I32At(m_data + 20)));
        r.ok = true;
        // The header counts as the first record.
        r.records = 1;
        return r;
    }

    EmfPlayResult Play() {
        EmfPlayResult r = Header();
        if (!r.ok)
            return r;
        // Reset so every early return below reports failure; only reaching EMR_EOF sets it again.
        r.ok = false;
        std::size_t at = m_headerSize;
        while (true) {
            // Each record needs at least its type and size; the loop keeps at at or below m_end,
            // so this addition stays small.
            if (at + 8 > m_end) {
                r.error = Where("record", at, "the file ends before EMR_EOF");
                return r;
            }
            const std::uint32_t type = U32At(m_data + at);
            const std::uint32_t size = U32At(m_data + at + 4);
            // The size is compared with m_end - at rather than at + size, which cannot wrap; since
            // size is at least 8, each pass moves forward and the loop ends.
            if (size < 8 || size % 4 != 0 || size > m_end - at) {
                r.error = Where("record", at + 4, "record size out of range");
                return r;
            }
            // Counted before the EOF test, so EMR_EOF is included; its body is not checked.
            ++r.records;
            if (type == EMR_EOF) {
                r.ok = true;
                return r;
            }
            const std::string error = PlayRecord(type, m_data + at, size, at);
            if (!error.empty()) {
                r.error = error;
                return r;
            }
            at += size;
        }
    }

  private:
    // Plays one record; an error names it. `p` holds `size` checked bytes.
    std::string PlayRecord(std::uint32_t type, const std::uint8_t* p, std::uint32_t size, std::size_t at) {
        // Each case checks its record holds its fixed fields before reading them; the error points
        // at the size field, at + 4.
        auto need = [&](std::uint32_t bytes, const char* name) -> std::string {
            return size < bytes ? Where(name, at + 4, "record too short for its fields") : std::string();
        };
        std::string e;
        switch (type) {
        case EMR_MOVETOEX:
            if (!(e = need(16, "EMR_MOVETOEX")).empty())
                return e;
            // A PointL follows the 8 bytes of type and size, so x is at 8 and y at 12.
            m_dc.MoveTo(Coord(I32At(p + 8)), Coord(I32At(p + 12)));
            return {};
        case EMR_LINETO:
            if (!(e = need(16, "EMR_LINETO")).empty())
                return e;
            m_dc.LineTo(Coord(I32At(p + 8)), Coord(I32At(p + 12)));
            return {};
        case EMR_RECTANGLE:
        case EMR_ELLIPSE: {
            if (!(e = need(24, type == EMR_RECTANGLE ? "EMR_RECTANGLE" : "EMR_ELLIPSE")).empty())
                return e;
            const int l = Coord(I32At(p + 8)), t = Coord(I32At(p + 12));
            const int rr = Coord(I32At(p + 16)), b = Coord(I32At(p + 20));
            if (type == EMR_RECTANGLE)
                m_dc.Rectangle(l, t, rr, b);
            else
                m_dc.Ellipse(l, t, rr, b);
            return {};
        }
        case EMR_SETVIEWPORTORGEX:
            if (!(e = need(16, "EMR_SETVIEWPORTORGEX")).empty())
                return e;
            m_dc.SetViewportOrg(Coord(I32At(p + 8)), Coord(I32At(p + 12)));
            return {};
        case EMR_SETTEXTCOLOR:
        case EMR_SETBKCOLOR:
            if (!(e = need(12, type == EMR_SETTEXTCOLOR ? "EMR_SETTEXTCOLOR" : "EMR_SETBKCOLOR")).empty())
                return e;
            // The top byte of the ColorRef is masked off, keeping only the red, green and blue
            // bytes.
            if (type == EMR_SETTEXTCOLOR)
                m_dc.SetTextColor(U32At(p + 8) & 0xFFFFFF);
            else
                m_dc.SetBkColor(U32At(p + 8) & 0xFFFFFF);
            return {};
        case EMR_SETBKMODE:
            if (!(e = need(12, "EMR_SETBKMODE")).empty())
                return e;
            m_dc.SetBkMode(static_cast<int>(U32At(p + 8) & 0xFF)); // other modes are ignored
            return {};
        case EMR_CREATEPEN: {
            if (!(e = need(28, "EMR_CREATEPEN")).empty())
                return e;
            // Style keeps its low byte, width is the x of the width PointL at 16 clamped to
            // 0..1000 (its y at 20 is skipped), colour is at 24.
            const LOGPEN pen{U32At(p + 12) & 0xFF, std::clamp(I32At(p + 16), 0, 1000),
                             U32At(p + 24) & 0xFFFFFF};
            return Store(U32At(p + 8), std::make_unique<CPen>(pen), "EMR_CREATEPEN", at);
        }
        case EMR_CREATEBRUSHINDIRECT: {
            if (!(e = need(24, "EMR_CREATEBRUSHINDIRECT")).empty())
                return e;
            // Hatched and pattern brushes are shown solid in their colour.
            const LOGBRUSH brush{U32At(p + 12) == BS_NULL ? BS_NULL : BS_SOLID, U32At(p + 16) & 0xFFFFFF};
            return Store(U32At(p + 8), std::make_unique<CBrush>(brush), "EMR_CREATEBRUSHINDIRECT", at);
        }
        case EMR_EXTCREATEFONTINDIRECTW:
            return CreateFont(p, size, at);
        case EMR_SELECTOBJECT:
            if (!(e = need(12, "EMR_SELECTOBJECT")).empty())
                return e;
            return Select(U32At(p + 8), at);
        case EMR_DELETEOBJECT:
            if (!(e = need(12, "EMR_DELETEOBJECT")).empty())
                return e;
            return Delete(U32At(p + 8), at);
        case EMR_EXTTEXTOUTW:
            return Text(p, size, at);
        default:
            return {}; // a record this player does not draw
        }
    }

    std::string CreateFont(const std::uint8_t* p, std::uint32_t size, std::size_t at) {
        // 12 bytes of type, size and handle plus the 92-byte LogFont must be present: 104 bytes;
        // the LogFontPanose rest is never read.
        if (size < 12 + kLogFontSize)
            return Where("EMR_EXTCREATEFONTINDIRECTW", at + 4, "record too short for its LogFont");
        const std::uint8_t* f = p + 12;
        LOGFONT log;
        log.lfHeight = I32At(f);
        log.lfWidth = I32At(f + 4);
        log.lfEscapement = I32At(f + 8);
        log.lfOrientation = I32At(f + 12);
        log.lfWeight = I32At(f + 16);
        log.lfItalic = f[20];
        log.lfUnderline = f[21];
        log.lfStrikeOut = f[22];
        log.lfCharSet = f[23];
        log.lfOutPrecision = f[24];
        log.lfClipPrecision = f[25];
        log.lfQuality = f[26];
        log.lfPitchAndFamily = f[27];
        std::u16string face;
        // The face name is at most 32 UTF-16 units at LogFont offsets 28 to 91, all inside the
        // checked 92 bytes; it ends at the first NUL or after 32 units.
        for (int k = 0; k < 32; ++k) {
            const char16_t u = static_cast<char16_t>(f[28 + 2 * k] | (f[29 + 2 * k] << 8));
            if (u == 0)
                break;
            face += u;
        }
        log.lfFaceName = Utf16ToUtf8(face);
        return Store(U32At(p + 8), std::make_unique<CFont>(log), "EMR_EXTCREATEFONTINDIRECTW", at);
    }

    std::string Text(const std::uint8_t* p, std::uint32_t size, std::size_t at) {
        if (size < kTextHeaderSize)
            return Where("EMR_EXTTEXTOUTW", at + 4, "record too short for its text header");
        // The reference point sits after type and size (8), bounds (16), graphics mode (4) and two
        // scale floats (8): offset 36.
        const int x = Coord(I32At(p + 36));
        const int y = Coord(I32At(p + 40));
        const std::uint32_t chars = U32At(p + 44);
        const std::uint32_t offString = U32At(p + 48);
        const std::uint32_t offDx = U32At(p + 72);
        // offString > size is tested first so size - offString cannot wrap; then the string must
        // fit, for example a 84-byte record with its string at 76 holds at most 4 characters.
        if (offString > size || chars > (size - offString) / 2)
            return Where("EMR_EXTTEXTOUTW", at + 44, "string beyond the record");
        // A spacing offset of 0 means no advance array; otherwise one u32 per character must fit
        // after it.
        if (offDx != 0 && (offDx > size || chars > (size - offDx) / 4))
            return Where("EMR_EXTTEXTOUTW", at + 72, "spacing array beyond the record");
        std::u16string text;
        // The count is bounded by the record size above, so this reservation cannot be larger than
        // the record.
        text.reserve(chars);
        for (std::uint32_t k = 0; k < chars; ++k)
            text += static_cast<char16_t>(p[offString + 2 * k] | (p[offString + 2 * k + 1] << 8));
        m_dc.TextOut(x, y, Utf16ToUtf8(text));
        return {};
    }

    std::string Store(std::uint32_t handle, std::unique_ptr<CGdiObject> object, const char* name,
                      std::size_t at) {
        // Handle 0 and indexes beyond the header's count are refused. A handle reused without a
        // delete first releases its old object.
        if (handle == 0 || handle >= m_handles.size())
            return Where(name, at + 8, "handle outside the header's table");
        Release(std::move(m_handles[handle]));
        m_handles[handle] = std::move(object);
        return {};
    }

    std::string Select(std::uint32_t handle, std::size_t at) {
        // Stock handles: brushes 0 to 5, the white, black and null pens, and fonts 10 to 17 except
        // 15; any other stock number selects nothing and still succeeds.
        if ((handle & kStockBit) != 0) {
            const std::uint32_t stock = handle & ~kStockBit;
            if (stock <= NULL_BRUSH)
                m_dc.SelectObject(stock == WHITE_BRUSH ? &StockWhiteBrush() : m_stockBrushes[stock].get());
            else if (stock == WHITE_PEN || stock == NULL_PEN)
                m_dc.SelectObject(m_stockPens[stock == WHITE_PEN ? 0 : 1].get());
            else if (stock == BLACK_PEN)
                m_dc.SelectObject(&StockBlackPen());
            else if (stock >= 10 && stock <= 17 && stock != 15)
                m_dc.SelectObject(&StockSystemFont()); // every stock font stands for the system font
            // A selection may have just replaced a retired object in the canvas, so retired
            // objects are checked again after every select.
            SweepRetired();
            return {};
        }
        // A null entry is a handle deleted or never created.
        if (handle == 0 || handle >= m_handles.size() || m_handles[handle] == nullptr)
            return Where("EMR_SELECTOBJECT", at + 8, "no object with this handle");
        CGdiObject* object = m_handles[handle].get();
        // The object's dynamic type picks the canvas slot it replaces.
        if (auto* pen = dynamic_cast<CPen*>(object))
            m_dc.SelectObject(pen);
        else if (auto* brush = dynamic_cast<CBrush*>(object))
            m_dc.SelectObject(brush);
        else if (auto* font = dynamic_cast<CFont*>(object))
            m_dc.SelectObject(font);
        SweepRetired();
        return {};
    }

    std::string Delete(std::uint32_t handle, std::size_t at) {
        if ((handle & kStockBit) != 0)
            return {}; // stock objects are never deleted
        if (handle == 0 || handle >= m_handles.size() || m_handles[handle] == nullptr)
            return Where("EMR_DELETEOBJECT", at + 8, "no object with this handle");
        // The entry is left null, so a later select or delete of the same handle is an error.
        Release(std::move(m_handles[handle]));
        return {};
    }

    bool Selected(const CGdiObject* object) const {
        return object == m_dc.CurrentPen() || object == m_dc.CurrentBrush() || object == m_dc.CurrentFont();
    }

    // An object leaves the table; it lives on while the canvas still has it selected.
    void Release(std::unique_ptr<CGdiObject> object) {
        // An object not selected is destroyed when the parameter goes out of scope; a null one,
        // from an empty table slot, is ignored.
        if (object != nullptr && Selected(object.get()))
            m_retired.push_back(std::move(object));
    }

    void SweepRetired() {
        // Destroys each retired object the canvas no longer has selected.
        std::erase_if(m_retired, [&](const std::unique_ptr<CGdiObject>& o) { return !Selected(o.get()); });
    }

    const std::uint8_t* m_data;
    std::size_t m_size;
    CDC& m_dc;
    // End of the data the header allows, zero until Header() runs.
    std::size_t m_end = 0;
    std::size_t m_headerSize = 0;
    // Indexed by the file's handle number; entry 0 stays empty.
    std::vector<std::unique_ptr<CGdiObject>> m_handles;
    // Objects deleted or replaced by the file while still selected, kept until deselected or the
    // player ends.
    std::vector<std::unique_ptr<CGdiObject>> m_retired;
    std::unique_ptr<CPen> m_stockPens[2];
    // Indexed by stock brush number; entry 0 (white) is built but the canvas's own white brush is
    // selected instead.
    std::unique_ptr<CBrush> m_stockBrushes[6];
};

// The header reader needs a canvas to construct a player; this one draws nothing.
class NullDC : public CDC {
  protected:
    // Every drawing hook does nothing, so a player on this canvas can run without output.
    void OnLineTo(CPoint, CPoint) override {}
    void OnRectangle(const CRect&) override {}
    void OnEllipse(const CRect&) override {}
    void OnFillRect(const CRect&, const LOGBRUSH&) override {}
    void OnTextOut(CPoint, std::string_view, CSize) override {}
};

} // namespace

EmfPlayResult ReadEmfHeader(const std::uint8_t* data, std::size_t size) {
    NullDC dc;
    // The player's stock objects are still built, and its destructor selects stock objects into
    // this canvas.
    return Player(data, size, dc).Header();
}

EmfPlayResult PlayEmf(const std::uint8_t* data, std::size_t size, CDC& dc) {
    // A null pointer is treated as no data, so Header() fails its length check before any byte is
    // read.
    if (data == nullptr)
        size = 0;
    return Player(data, size, dc).Play();
}

} // namespace zeko
