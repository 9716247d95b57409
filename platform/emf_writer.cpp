// Enhanced-metafile records from the canvas operations (layouts in emf_format.hpp). Objects are
// created in the metafile when they are selected and deleted when another object replaces them,
// so the handle table stays as small as the selections, whatever the figure allocates.
#include "platform/emf_writer.hpp"

#include "platform/emf_format.hpp"
#include "platform/file.hpp"
#include "platform/utf16.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace zeko {

using namespace emf;

// One record under construction: type, a size slot, and the body in little-endian.
class CMetaFileDC::Record {
  public:
    explicit Record(std::uint32_t type) {
        U32(type);
        U32(0);
    }
    Record& U32(std::uint32_t v) {
        for (int k = 0; k < 4; ++k)
            m_bytes.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
        return *this;
    }
    Record& I32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }
    Record& U16(std::uint16_t v) {
        m_bytes.push_back(static_cast<std::uint8_t>(v));
        m_bytes.push_back(static_cast<std::uint8_t>(v >> 8));
        return *this;
    }
    Record& U8(std::uint8_t v) {
        m_bytes.push_back(v);
        return *this;
    }
    Record& F32(float v) {
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        return U32(u);
    }
    Record& Rect(const CRect& r) { return I32(r.left).I32(r.top).I32(r.right).I32(r.bottom); }
    Record& Point(CPoint p) { return I32(p.x).I32(p.y); }
    Record& Zeros(std::size_t n) {
        m_bytes.insert(m_bytes.end(), n, 0);
        return *this;
    }
    // Fixed WCHAR field of `units` units, NUL-padded; the text is cut to leave one NUL.
    Record& WideField(const std::u16string& text, std::size_t units) {
        const std::size_t n = std::min(text.size(), units - 1);
        for (std::size_t k = 0; k < n; ++k)
            U16(text[k]);
        return Zeros(2 * (units - n));
    }
    void Pad4() {
        while (m_bytes.size() % 4 != 0)
            m_bytes.push_back(0);
    }
    std::size_t Size() const { return m_bytes.size(); }
    const std::vector<std::uint8_t>& Bytes() {
        const std::uint32_t size = static_cast<std::uint32_t>(m_bytes.size());
        for (int k = 0; k < 4; ++k)
            m_bytes[4 + k] = static_cast<std::uint8_t>(size >> (8 * k));
        return m_bytes;
    }

  private:
    std::vector<std::uint8_t> m_bytes;
};

CMetaFileDC::CMetaFileDC() {
    m_selected[kPen] = kStockBit | BLACK_PEN;
    m_selected[kBrush] = kStockBit | WHITE_BRUSH;
    m_selected[kFont] = kStockBit | SYSTEM_FONT;
}

CMetaFileDC::~CMetaFileDC() = default;

BOOL CMetaFileDC::Create(const std::string& path) {
    // The file itself is written at Close(); what can fail now is making a file in its folder.
    std::filesystem::path target(path);
    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    std::string pattern = (folder / ".zeko16-emf.XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        m_problem = FileErrorText(errno, target);
        return 0;
    }
    ::close(fd);
    ::unlink(name.data());
    std::error_code ec;
    if (std::filesystem::is_directory(target, ec)) {
        m_problem = FileErrorText(EISDIR, target);
        return 0;
    }
    m_path = path;
    return 1;
}

bool CMetaFileDC::Close() {
    if (m_path.empty())
        return false;
    const std::vector<std::uint8_t> bytes = Finish();
    try {
        SaveScratchFile(m_path, [&](IFile& file) { file.Write(bytes.data(), bytes.size()); });
    } catch (const FileException& e) {
        m_problem = e.Reason();
        return false;
    }
    return true;
}

std::vector<std::uint8_t> CMetaFileDC::Finish() {
    if (!m_finished) {
        Emit(Record(EMR_EOF).U32(0).U32(16).U32(20));
        m_finished = true;
    }
    // An empty picture has the bounds (0, 0, -1, -1), as the format has it for no drawing.
    const CRect bounds = m_empty ? CRect(0, 0, -1, -1) : CRect(m_minX, m_minY, m_maxX, m_maxY);
    // The frame in 0.01 mm covers the bounds' pixels at 96 per inch.
    auto hundredths = [](int px) {
        return static_cast<std::int32_t>(static_cast<long long>(px) * 2540 / 96);
    };
    const CRect frame = m_empty ? CRect(0, 0, -1, -1)
                                : CRect(hundredths(bounds.left), hundredths(bounds.top),
                                        hundredths(bounds.right + 1), hundredths(bounds.bottom + 1));
    Record header(EMR_HEADER);
    header.Rect(bounds).Rect(frame).U32(kSignature).U32(kVersion);
    header.U32(static_cast<std::uint32_t>(kHeaderSize + m_records.size()));
    header.U32(m_recordCount + 1);
    header.U16(static_cast<std::uint16_t>(std::min<std::size_t>(m_used.size(), 0xFFFF))).U16(0);
    header.U32(0).U32(0).U32(0); // no description, no palette
    header.I32(kRefPixelsX).I32(kRefPixelsY).I32(kRefMillimetresX).I32(kRefMillimetresY);
    header.U32(0).U32(0).U32(0); // no pixel format, no OpenGL
    header.I32(kRefMicrometresX).I32(kRefMicrometresY);
    std::vector<std::uint8_t> out = header.Bytes();
    out.insert(out.end(), m_records.begin(), m_records.end());
    return out;
}

void CMetaFileDC::Emit(const Record& record) {
    if (m_finished)
        return;
    Record copy = record;
    const std::vector<std::uint8_t>& bytes = copy.Bytes();
    m_records.insert(m_records.end(), bytes.begin(), bytes.end());
    ++m_recordCount;
}

std::uint32_t CMetaFileDC::NewHandle() {
    for (std::size_t k = 1; k < m_used.size(); ++k) {
        if (!m_used[k]) {
            m_used[k] = true;
            return static_cast<std::uint32_t>(k);
        }
    }
    m_used.push_back(true);
    return static_cast<std::uint32_t>(m_used.size() - 1);
}

void CMetaFileDC::FreeHandle(std::uint32_t handle) {
    if ((handle & kStockBit) != 0 || handle >= m_used.size())
        return;
    Emit(Record(EMR_DELETEOBJECT).U32(handle));
    m_used[handle] = false;
}

std::uint32_t CMetaFileDC::CreatePen(const LOGPEN& pen) {
    const std::uint32_t h = NewHandle();
    Emit(Record(EMR_CREATEPEN).U32(h).U32(pen.lopnStyle).I32(pen.lopnWidth).I32(0).U32(pen.lopnColor));
    return h;
}

std::uint32_t CMetaFileDC::CreateBrush(const LOGBRUSH& brush) {
    const std::uint32_t h = NewHandle();
    Emit(Record(EMR_CREATEBRUSHINDIRECT).U32(h).U32(brush.lbStyle).U32(brush.lbColor).U32(0));
    return h;
}

std::uint32_t CMetaFileDC::CreateFont(const LOGFONT& font) {
    const std::uint32_t h = NewHandle();
    Record r(EMR_EXTCREATEFONTINDIRECTW);
    r.U32(h);
    r.I32(font.lfHeight).I32(font.lfWidth).I32(font.lfEscapement).I32(font.lfOrientation).I32(font.lfWeight);
    r.U8(font.lfItalic).U8(font.lfUnderline).U8(font.lfStrikeOut).U8(font.lfCharSet);
    r.U8(font.lfOutPrecision).U8(font.lfClipPrecision).U8(font.lfQuality).U8(font.lfPitchAndFamily);
    r.WideField(Utf8ToUtf16(font.lfFaceName), 32);
    // LogFontPanose after the LogFont: full name, style, then version .. culture and panose, all
    // unused (zero) — the reader takes the LogFont.
    r.Zeros(kLogFontPanoseSize - kLogFontSize);
    Emit(r);
    return h;
}

void CMetaFileDC::Select(Slot slot, std::uint32_t handle) {
    Emit(Record(EMR_SELECTOBJECT).U32(handle));
    const std::uint32_t previous = m_selected[slot];
    m_selected[slot] = handle;
    FreeHandle(previous);
}

void CMetaFileDC::OnSelectPen() {
    if (CurrentPen() == &StockBlackPen())
        Select(kPen, kStockBit | BLACK_PEN);
    else
        Select(kPen, CreatePen(CurrentPen()->Log()));
}

void CMetaFileDC::OnSelectBrush() {
    if (CurrentBrush() == &StockWhiteBrush())
        Select(kBrush, kStockBit | WHITE_BRUSH);
    else
        Select(kBrush, CreateBrush(CurrentBrush()->Log()));
}

void CMetaFileDC::OnSelectFont() {
    if (CurrentFont() == &StockSystemFont())
        Select(kFont, kStockBit | SYSTEM_FONT);
    else
        Select(kFont, CreateFont(CurrentFont()->Log()));
}

void CMetaFileDC::OnTextColor() {
    Emit(Record(EMR_SETTEXTCOLOR).U32(GetTextColor()));
}
void CMetaFileDC::OnBkColor() {
    Emit(Record(EMR_SETBKCOLOR).U32(GetBkColor()));
}
void CMetaFileDC::OnBkMode() {
    Emit(Record(EMR_SETBKMODE).U32(static_cast<std::uint32_t>(GetBkMode())));
}
void CMetaFileDC::OnViewportOrg() {
    Emit(Record(EMR_SETVIEWPORTORGEX).Point(GetViewportOrg()));
}

void CMetaFileDC::Include(int x, int y) {
    const CPoint org = GetViewportOrg();
    const int dx = x + org.x;
    const int dy = y + org.y;
    if (m_empty) {
        m_minX = m_maxX = dx;
        m_minY = m_maxY = dy;
        m_empty = false;
        return;
    }
    m_minX = std::min(m_minX, dx);
    m_maxX = std::max(m_maxX, dx);
    m_minY = std::min(m_minY, dy);
    m_maxY = std::max(m_maxY, dy);
}

// A box drawn from (left, top) up to but not including (right, bottom).
void CMetaFileDC::IncludeBox(const CRect& r) {
    const int l = std::min(r.left, r.right), rr = std::max(r.left, r.right);
    const int t = std::min(r.top, r.bottom), b = std::max(r.top, r.bottom);
    Include(l, t);
    Include(rr > l ? rr - 1 : rr, b > t ? b - 1 : b);
}

void CMetaFileDC::OnMoveTo(CPoint to) {
    Emit(Record(EMR_MOVETOEX).Point(to));
}

void CMetaFileDC::OnLineTo(CPoint from, CPoint to) {
    Emit(Record(EMR_LINETO).Point(to));
    if (CurrentPen()->Log().lopnStyle == PS_NULL)
        return;
    const int half = std::max(CurrentPen()->Log().lopnWidth, 1) / 2;
    Include(std::min(from.x, to.x) - half, std::min(from.y, to.y) - half);
    Include(std::max(from.x, to.x) + half, std::max(from.y, to.y) + half);
}

void CMetaFileDC::OnRectangle(const CRect& r) {
    Emit(Record(EMR_RECTANGLE).Rect(r));
    IncludeBox(r);
}

void CMetaFileDC::OnEllipse(const CRect& r) {
    Emit(Record(EMR_ELLIPSE).Rect(r));
    IncludeBox(r);
}

// The format has no record of its own for a filled rectangle: the brush is selected for a
// rectangle without an outline (which GDI draws one unit smaller), then the selection returns.
void CMetaFileDC::OnFillRect(const CRect& r, const LOGBRUSH& brush) {
    const std::uint32_t pen = m_selected[kPen];
    const std::uint32_t previousBrush = m_selected[kBrush];
    const std::uint32_t temp = CreateBrush(brush);
    Emit(Record(EMR_SELECTOBJECT).U32(temp));
    Emit(Record(EMR_SELECTOBJECT).U32(kStockBit | NULL_PEN));
    Emit(Record(EMR_RECTANGLE).Rect(CRect(r.left, r.top, r.right + 1, r.bottom + 1)));
    Emit(Record(EMR_SELECTOBJECT).U32(pen));
    Emit(Record(EMR_SELECTOBJECT).U32(previousBrush));
    FreeHandle(temp);
    IncludeBox(r);
}

void CMetaFileDC::OnTextOut(CPoint at, std::string_view utf8, CSize extent) {
    const std::u16string text = Utf8ToUtf16(utf8);
    const LOGFONT& font = CurrentFont()->Log();
    const CRect box = TextBox(at, extent, font);
    const CPoint org = GetViewportOrg();
    const std::uint32_t chars = static_cast<std::uint32_t>(text.size());
    const std::uint32_t offString = kTextHeaderSize;
    const std::uint32_t offDx = offString + ((2 * chars + 3) / 4) * 4;

    Record r(EMR_EXTTEXTOUTW);
    if (chars == 0 || box.Width() == 0)
        r.Rect(CRect(0, 0, -1, -1));
    else
        r.Rect(CRect(box.left + org.x, box.top + org.y, box.right + org.x - 1, box.bottom + org.y - 1));
    r.U32(1);                                    // compatible graphics mode
    r.F32(2540.0f / 96.0f).F32(2540.0f / 96.0f); // page units to 0.01 mm at the reference
    r.Point(at).U32(chars).U32(offString).U32(0).Rect(CRect()).U32(offDx);
    for (char16_t u : text)
        r.U16(static_cast<std::uint16_t>(u));
    r.Pad4();
    // Advances along the base line: each character's share of the measured width, so that the
    // advances add up to the extent (a half-width character is half a full-width one).
    const int h = FontCharHeight(font);
    LOGFONT unit;
    unit.lfHeight = 2; // width in CP932 bytes
    long long bytesSoFar = 0;
    long long placed = 0;
    for (char16_t u : text) {
        const std::u16string one(1, u);
        bytesSoFar += static_cast<long long>(TextExtentOf(unit, Utf16ToUtf8(one)).cx);
        const long long end = bytesSoFar * h / 2;
        r.U32(static_cast<std::uint32_t>(end - placed));
        placed = end;
    }
    Emit(r);
    if (chars != 0)
        IncludeBox(box);
}

} // namespace zeko
