// Writes the seed files of the metafile player's fuzz target into a folder: an empty picture,
// lines and boxes with pens and brushes, and horizontal and vertical text.
// Usage: emf_player_corpus <folder>
#include "platform/emf_writer.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// The stream is a temporary, so the file is flushed and closed as soon as this statement ends,
// before the next seed is written.
void Save(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

int main(int argc, char** argv) {
    // Exit code 2 marks a wrong argument count, apart from 0 for a finished run.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir(argv[1]);
    // create_directories also succeeds when the folder already exists; it throws
    // std::filesystem::filesystem_error if the folder cannot be made.
    std::filesystem::create_directories(dir);
    using namespace zeko;
    {
        // Each seed uses its own CMetaFileDC, so no selected object or origin carries over from
        // one picture into the next.
        CMetaFileDC dc;
        Save(dir / "empty.emf", dc.Finish());
    }
    {
        CMetaFileDC dc;
        CPen dots(PS_DOT, 1, RGB(0, 0, 255));
        CBrush fill(RGB(255, 207, 156));
        dc.Rectangle(0, 0, 100, 80);
        // SelectObject returns the object it replaced, and each recording puts that object back
        // before Finish.
        const CPen* oldPen = dc.SelectObject(&dots);
        dc.MoveTo(0, 40);
        dc.LineTo(100, 40);
        dc.SelectObject(oldPen);
        const CBrush* oldBrush = dc.SelectObject(&fill);
        dc.Ellipse(40, 30, 60, 50);
        dc.SelectObject(oldBrush);
        // The origin moves before the last line is drawn, so the seed also covers drawing after a
        // viewport change.
        dc.SetViewportOrg(10, 10);
        dc.LineTo(5, 5);
        Save(dir / "shapes.emf", dc.Finish());
    }
    {
        CMetaFileDC dc;
        LOGFONT log;
        log.lfHeight = -14;
        log.lfCharSet = SHIFTJIS_CHARSET;
        log.lfFaceName = "ＭＳ Ｐゴシック";
        CFont horizontal(log);
        // Both angles are in tenths of a degree, so 900 turns the second font's text by 90
        // degrees.
        log.lfEscapement = log.lfOrientation = 900;
        CFont vertical(log);
        const CFont* old = dc.SelectObject(&horizontal);
        dc.SetTextColor(RGB(0, 0, 0));
        dc.TextOut(10, 10, "行　直角方向");
        dc.SetBkMode(TRANSPARENT);
        dc.SelectObject(&vertical);
        dc.TextOut(10, 200, "列　橋軸方向");
        dc.SelectObject(old);
        Save(dir / "text.emf", dc.Finish());
    }
    return 0;
}
