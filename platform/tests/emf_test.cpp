// The metafile canvas and the player: a drawing survives the round trip through the file, the
// header and records sit where the format puts them, the file replaces its target only when
// complete, and damaged files stop the player with a message instead of a wild read.
#include "platform/emf_format.hpp"
#include "platform/emf_player.hpp"
#include "platform/emf_writer.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

using namespace zeko;
namespace fs = std::filesystem;

namespace {

// Reads a little-endian 32-bit value at `at` without a bounds check, so callers keep `at + 4`
// within the buffer.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Writes `v` little-endian over four existing bytes, which lets the damage cases patch fields in
// place.
void PutU32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k)
        b[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

// Unlike the canvas test's helper, this one negates `height`, so Font(14, …) stores lfHeight −14,
// a character height.
LOGFONT Font(int height, int escapement) {
    LOGFONT f;
    f.lfHeight = -height;
    f.lfEscapement = escapement;
    f.lfOrientation = escapement;
    f.lfCharSet = SHIFTJIS_CHARSET;
    f.lfFaceName = "ＭＳ Ｐゴシック";
    return f;
}

// Every operation and state the figures use, twice over for the object handles.
void DrawSample(CDC& dc) {
    CPen blue(PS_SOLID, 0, RGB(0, 0, 255));
    CPen dots(PS_DOT, 1, RGB(0, 0, 255));
    CPen dashDot(PS_DASHDOT, 3, RGB(10, 20, 30));
    CBrush fill(RGB(255, 207, 156));
    CFont horizontal(Font(14, 0));
    CFont vertical(Font(14, 900));

    // Drawn first with the stock pen and brush, before anything is selected.
    dc.Rectangle(10, 10, 200, 120);
    const CPen* oldPen = dc.SelectObject(&blue);
    dc.MoveTo(5, 60);
    dc.LineTo(205, 60);
    dc.SelectObject(&dots);
    dc.MoveTo(100, 5);
    dc.LineTo(100, 125);
    dc.SelectObject(&dashDot);
    dc.LineTo(120, 130);
    // Restoring the previous objects before the next steps checks that the metafile reselects
    // stock objects correctly.
    dc.SelectObject(oldPen);
    const CBrush* oldBrush = dc.SelectObject(&fill);
    dc.Ellipse(90, 50, 110, 70);
    dc.SelectObject(oldBrush);
    dc.Ellipse(40, 50, 60, 70);
    const CFont* oldFont = dc.SelectObject(&horizontal);
    dc.SetTextColor(RGB(255, 0, 0));
    dc.TextOut(30, 0, "行　直角方向");
    dc.SetBkMode(TRANSPARENT);
    dc.SelectObject(&vertical);
    dc.TextOut(0, 90, "列　橋軸方向 12");
    dc.SetBkColor(RGB(1, 2, 3));
    dc.SetBkMode(OPAQUE);
    dc.SelectObject(oldFont);
    dc.SetTextColor(RGB(0, 0, 0));
    // Empty text still goes through the file and comes back as a text operation.
    dc.TextOut(150, 100, "");
    // Every operation after this carries origin 7,-3, which is why the replaced expectation in the
    // round trip ends in "org 7,-3".
    dc.SetViewportOrg(7, -3);
    dc.MoveTo(0, 0);
    dc.LineTo(1, 1);
    CBrush face(RGB(240, 240, 240));
    const CRect r(20, 20, 30, 30);
    dc.FillRect(&r, &face);
    dc.Rectangle(0, 0, 4, 4);
}

// Turns each recorded operation into its `Describe` string, so whole drawings compare as string
// vectors.
std::vector<std::string> Described(const CRecordingDC& dc) {
    std::vector<std::string> out;
    for (const DrawOp& op : dc.m_ops)
        out.push_back(Describe(op));
    return out;
}

TEST(Metafile, RoundTripReplaysTheSameOperations) {
    CRecordingDC direct;
    DrawSample(direct);
    CMetaFileDC meta;
    DrawSample(meta);
    // `Finish` returns the complete file bytes in memory without touching the disk.
    const std::vector<std::uint8_t> bytes = meta.Finish();

    CRecordingDC played;
    const EmfPlayResult r = PlayEmf(bytes.data(), bytes.size(), played);
    ASSERT_TRUE(r.ok) << r.error;
    std::vector<std::string> expected = Described(direct);
    // A filled rectangle travels as a rectangle of that brush without an outline, one unit larger.
    ASSERT_EQ(expected[expected.size() - 2], "fill 20,20-30,30 brush 0/f0f0f0 org 7,-3");
    // Replayed, the fill is a rectangle with pen style 5 and no width, and its right and bottom
    // edges are one larger: 30 becomes 31.
    expected[expected.size() - 2] = "rect 20,20-31,31 pen 5/0/000000 brush 0/f0f0f0 org 7,-3";
    EXPECT_EQ(Described(played), expected);
    // Once playback ends, the player has put the stock objects back.
    EXPECT_EQ(played.CurrentPen(), &StockBlackPen()) << "nothing of the file stays selected";
}

TEST(Metafile, HeaderAndRecordsSitWhereTheFormatPutsThem) {
    CMetaFileDC meta;
    EXPECT_TRUE(meta.IsMetafile());
    meta.MoveTo(10, 20);
    meta.LineTo(30, 40);
    CFont font(Font(10, 0));
    meta.SelectObject(&font);
    meta.TextOut(50, 60, "Aあ"); // width 15, height 10
    const std::vector<std::uint8_t> b = meta.Finish();

    // The header record comes first and is 108 bytes long.
    EXPECT_EQ(U32(b, 0), emf::EMR_HEADER);
    EXPECT_EQ(U32(b, 4), 108u);
    // Bounds: the drawn extent in inclusive device units.
    EXPECT_EQ(U32(b, 8), 10u);
    EXPECT_EQ(U32(b, 12), 20u);
    EXPECT_EQ(U32(b, 16), 64u);
    EXPECT_EQ(U32(b, 20), 69u);
    // The signature sits at offset 40, the total byte count at 48, the record count at 52, and the
    // handle count in the low 16 bits at 56.
    EXPECT_EQ(U32(b, 40), 0x464D4520u);
    EXPECT_EQ(U32(b, 48), b.size());
    EXPECT_EQ(U32(b, 52), 7u) << "header, move, line, font, select, text and end";
    EXPECT_EQ(U32(b, 56) & 0xFFFF, 2u) << "handle table: reserved 0 and the font";

    // Records start right after the header, and each one's size at +4 steps to the next.
    std::size_t at = 108;
    EXPECT_EQ(U32(b, at), emf::EMR_MOVETOEX);
    EXPECT_EQ(U32(b, at + 8), 10u);
    at += U32(b, at + 4);
    EXPECT_EQ(U32(b, at), emf::EMR_LINETO);
    at += U32(b, at + 4);
    EXPECT_EQ(U32(b, at), emf::EMR_EXTCREATEFONTINDIRECTW);
    // The LOGFONT starts at +12, after type, size and handle index. Its height is first, lfCharSet
    // is byte 23, and the face name starts at byte 28 in UTF-16LE.
    EXPECT_EQ(U32(b, at + 4), 332u);
    EXPECT_EQ(static_cast<std::int32_t>(U32(b, at + 12)), -10);
    EXPECT_EQ(b[at + 12 + 23], SHIFTJIS_CHARSET);
    EXPECT_EQ(b[at + 12 + 28], 0x2D); // "Ｍ" U+FF2D, little-endian
    EXPECT_EQ(b[at + 12 + 29], 0xFF);
    at += U32(b, at + 4);
    EXPECT_EQ(U32(b, at), emf::EMR_SELECTOBJECT);
    // The font created above is handle 1, since handle 0 is reserved.
    EXPECT_EQ(U32(b, at + 8), 1u);
    at += U32(b, at + 4);
    EXPECT_EQ(U32(b, at), emf::EMR_EXTTEXTOUTW);
    // In this record the reference point's x is at +36, the character count at +44, the string
    // offset at +48 and the spacing offset at +72, all relative to the record's start.
    EXPECT_EQ(U32(b, at + 36), 50u);
    EXPECT_EQ(U32(b, at + 44), 2u) << "characters";
    const std::uint32_t offString = U32(b, at + 48), offDx = U32(b, at + 72);
    EXPECT_EQ(b[at + offString], 'A');
    EXPECT_EQ(U32(b, at + offDx), 5u) << "a half-width advance";
    EXPECT_EQ(U32(b, at + offDx + 4), 10u) << "a full-width advance";
    // The record ends right after its two 4-byte advances.
    EXPECT_EQ(U32(b, at + 4), offDx + 8);
    at += U32(b, at + 4);
    EXPECT_EQ(U32(b, at), emf::EMR_EOF);
    // The EMR_EOF record is 20 bytes long and is the last thing in the file.
    EXPECT_EQ(U32(b, at + 4), 20u);
    EXPECT_EQ(at + 20, b.size());
}

// An empty picture is only the header and EOF, 128 bytes, with a right bound of −1 marking no
// extent; it plays without recording anything.
TEST(Metafile, EmptyPictureHasNoBounds) {
    CMetaFileDC meta;
    const std::vector<std::uint8_t> b = meta.Finish();
    EXPECT_EQ(b.size(), 108u + 20u);
    EXPECT_EQ(static_cast<std::int32_t>(U32(b, 16)), -1);
    CRecordingDC played;
    EXPECT_TRUE(PlayEmf(b.data(), b.size(), played).ok);
    EXPECT_TRUE(played.m_ops.empty());
}

class MetafileFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder is named by process id, so parallel test runs don't share it, and TearDown
        // removes it with everything in it.
        m_dir = fs::temp_directory_path() / ("zeko-emf-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path m_dir;
};

TEST_F(MetafileFiles, CreateFailsWhereNoFileCanBeMade) {
    CMetaFileDC missing;
    EXPECT_FALSE(missing.Create((m_dir / "no-such-folder" / "A.EMF").string()));
    // `Close` after a failed `Create` also reports failure.
    EXPECT_FALSE(missing.Close());
    // A folder that occupies the target name must also make `Create` fail.
    fs::create_directories(m_dir / "A.EMF");
    CMetaFileDC onFolder;
    EXPECT_FALSE(onFolder.Create((m_dir / "A.EMF").string()));
}

TEST_F(MetafileFiles, AReaderOfTheOldFileKeepsItWholeAndNoTemporaryFileStays) {
    const fs::path target = m_dir / "FIG.EMF";
    CMetaFileDC first;
    ASSERT_TRUE(first.Create(target.string()));
    first.Rectangle(0, 0, 10, 10);
    ASSERT_TRUE(first.Close());
    const std::uintmax_t oldSize = fs::file_size(target);

    // The stream is opened on the first file before the second save starts and is read only after
    // `Close`.
    std::ifstream reader(target, std::ios::binary);
    CMetaFileDC second;
    ASSERT_TRUE(second.Create(target.string()));
    for (int k = 0; k < 100; ++k)
        second.Ellipse(k, k, k + 20, k + 20);
    ASSERT_TRUE(second.Close());

    const std::vector<char> old((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
    // The earlier reader still gets exactly the old size, while the new file at the path is
    // larger. The folder holds one entry, so no temporary file stays behind.
    EXPECT_EQ(old.size(), oldSize);
    EXPECT_GT(fs::file_size(target), oldSize);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

std::vector<std::uint8_t> SampleFile() {
    CMetaFileDC meta;
    DrawSample(meta);
    return meta.Finish();
}

// The offset of the first record of `type` after the header.
std::size_t Find(const std::vector<std::uint8_t>& b, std::uint32_t type) {
    // Walks the records by their size fields and returns 0 when no record of `type` exists. Since
    // 0 is the header's offset, it is never a valid answer.
    for (std::size_t at = 108; at + 8 <= b.size(); at += U32(b, at + 4))
        if (U32(b, at) == type)
            return at;
    return 0;
}

TEST(MetafilePlayer, DamagedFilesStopWithTheirReason) {
    struct Case {
        const char* why;
        void (*damage)(std::vector<std::uint8_t>&);
        const char* error; // empty: plays to the end
    };
    // Each case damages a fresh sample file and names the substring the error must contain. Offset
    // 112 is the size field of the first record after the header.
    const Case cases[] = {
        {"shorter than a header", [](auto& b) { b.resize(40); },
         "EMR_HEADER at offset 0: the file is shorter than a metafile header"},
        {"not a header first", [](auto& b) { PutU32(b, 0, 2); },
         "EMR_HEADER at offset 0: the first record is not a header"},
        {"no signature", [](auto& b) { PutU32(b, 40, 0); }, "EMR_HEADER at offset 40: no EMF signature"},
        {"header larger than the file", [](auto& b) { PutU32(b, 4, 0x7FFFFFF0); },
         "EMR_HEADER at offset 4: record size out of range"},
        {"file size beyond the data",
         [](auto& b) { PutU32(b, 48, static_cast<std::uint32_t>(b.size() + 4)); },
         "EMR_HEADER at offset 48: file size beyond the data"},
        {"cut before the end",
         [](auto& b) {
             // This drops the 20-byte EOF record and fixes the header's byte count to match, so
             // the header checks pass and the record walk runs off the end.
             b.resize(b.size() - 20);
             PutU32(b, 48, static_cast<std::uint32_t>(b.size()));
         },
         "the file ends before EMR_EOF"},
        {"record size zero", [](auto& b) { PutU32(b, 108 + 4, 0); },
         "record at offset 112: record size out of range"},
        {"record size past the end", [](auto& b) { PutU32(b, 108 + 4, 0xFFFFFFF0); },
         "record at offset 112: record size out of range"},
        {"odd record size", [](auto& b) { PutU32(b, 108 + 4, 26); },
         "record at offset 112: record size out of range"},
        {"pen handle outside the table", [](auto& b) { PutU32(b, Find(b, emf::EMR_CREATEPEN) + 8, 500); },
         "handle outside the header's table"},
        {"select of a deleted handle", [](auto& b) { PutU32(b, Find(b, emf::EMR_SELECTOBJECT) + 8, 9); },
         "EMR_SELECTOBJECT"},
        {"string beyond its record",
         [](auto& b) { PutU32(b, Find(b, emf::EMR_EXTTEXTOUTW) + 44, 0x40000000); },
         "string beyond the record"},
        {"spacing beyond its record",
         [](auto& b) { PutU32(b, Find(b, emf::EMR_EXTTEXTOUTW) + 72, 0xFFFFFFF0); }, "spacing array beyond"},
        {"font record without its LogFont",
         [](auto& b) {
             // The unknown type is skipped by the player; the short record put in front of it is
             // what must fail.
             const std::size_t at = Find(b, emf::EMR_EXTCREATEFONTINDIRECTW);
             PutU32(b, at, 0x7777); // keep the record, make it unknown, then build a short font record
             std::vector<std::uint8_t> tail(b.begin() + at, b.end());
             b.resize(at);
             const std::uint8_t shortFont[16] = {82, 0, 0, 0, 16, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
             b.insert(b.end(), shortFont, shortFont + 16);
             b.insert(b.end(), tail.begin(), tail.end());
             // The header's byte count is kept equal to the new size, so only the short record can
             // trigger the failure.
             PutU32(b, 48, static_cast<std::uint32_t>(b.size()));
         },
         "record too short for its LogFont"},
        {"an unknown record is skipped",
         [](auto& b) {
             // A 12-byte record of a type the player doesn't handle, placed first among the
             // records; it must be stepped over by its size.
             const std::uint8_t unknown[12] = {0x99, 0, 0, 0, 12, 0, 0, 0, 1, 2, 3, 4};
             b.insert(b.begin() + 108, unknown, unknown + 12);
             PutU32(b, 48, static_cast<std::uint32_t>(b.size()));
         },
         ""},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> b = SampleFile();
        c.damage(b);
        CRecordingDC dc;
        const EmfPlayResult r = PlayEmf(b.data(), b.size(), dc);
        // An empty expected error means the file must play through.
        if (*c.error == '\0') {
            EXPECT_TRUE(r.ok) << c.why << ": " << r.error;
        } else {
            EXPECT_FALSE(r.ok) << c.why;
            EXPECT_NE(r.error.find(c.error), std::string::npos) << c.why << ": " << r.error;
        }
        // After a success or any failure, the player leaves the stock font selected.
        EXPECT_EQ(dc.CurrentFont(), &StockSystemFont()) << c.why;
    }
}

TEST(MetafilePlayer, AnObjectDeletedWhileSelectedStaysUsable) {
    // Written by another program: the selected pen is deleted before the line is drawn.
    CMetaFileDC meta;
    CPen red(PS_SOLID, 2, RGB(255, 0, 0));
    meta.SelectObject(&red);
    std::vector<std::uint8_t> b = meta.Finish();
    // Removes the 20-byte EOF so that more records can be appended and a new end written after
    // them.
    b.resize(b.size() - 20);
    const std::uint8_t more[] = {40, 0, 0, 0, 12, 0, 0, 0, 1, 0, 0, 0,              // delete handle 1
                                 54, 0, 0, 0, 16, 0, 0, 0, 9, 0, 0, 0, 9,  0, 0, 0, // line to 9,9
                                 14, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 16, 0, 0, 0, 20, 0, 0, 0};
    b.insert(b.end(), std::begin(more), std::end(more));
    // The header's byte count must cover the appended records.
    PutU32(b, 48, static_cast<std::uint32_t>(b.size()));
    CRecordingDC dc;
    const EmfPlayResult r = PlayEmf(b.data(), b.size(), dc);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(dc.m_ops.size(), 1u);
    // The line starts at 0,0 because nothing moved the pen. It is drawn with the deleted pen,
    // width 2 and colour 0000ff, which is red as a COLORREF.
    EXPECT_EQ(Describe(dc.m_ops[0]), "line 0,0-9,9 pen 0/2/0000ff");
}

} // namespace
