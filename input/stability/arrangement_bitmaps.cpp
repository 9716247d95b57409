// The drawings of the page 杭配置, written as SVG once on first use.
#include "input/stability/arrangement_bitmaps.hpp"

#include <array>
#include <string>

namespace zeko {

namespace {

enum class Face { Up, Down, Focus };

// A button face of 80 x 64 pixels: raised (released, focused) or sunken (pressed), with the
// footing outline and its piles, four rows along the bridge axis and three across. A staggered
// pattern keeps the positions whose two row indices are both even or both odd.
std::string PatternFace(bool staggered, Face face) {
    // A pressed face uses a darker fill and swaps the light and dark edge colours, so the bevel
    // looks sunken instead of raised.
    const bool down = face == Face::Down;
    std::string s = "<svg xmlns='http://www.w3.org/2000/svg' width='80' height='64' viewBox='0 0 80 64'>"
                    "<rect x='0' y='0' width='80' height='64' fill='";
    s += down ? "#d4d4d4" : "#f0f0f0";
    s += "'/>";
    const char* light = down ? "#808080" : "#ffffff";
    const char* dark = down ? "#ffffff" : "#808080";
    // The first path draws the left and top edges and the second draws the bottom and right. The
    // .5 offsets put each one-pixel stroke on pixel centres so it stays sharp.
    s += std::string("<path d='M0.5 63.5 V0.5 H79.5' fill='none' stroke='") + light + "'/>";
    s += std::string("<path d='M0.5 63.5 H79.5 V0.5' fill='none' stroke='") + dark + "'/>";
    const int shift = down ? 1 : 0; // a pressed face moves down and right by one pixel
    s += "<g transform='translate(" + std::to_string(shift) + "," + std::to_string(shift) + ")'>";
    s += "<rect x='12' y='10' width='56' height='44' fill='#fffbe6' stroke='#404040' stroke-width='1.5'/>";
    // Pile centres step by 13: cx is 21, 34, 47 or 60 and cy is 19, 32 or 45. The staggered face
    // keeps (i, j) pairs of equal parity, such as (0,0), (1,1), (2,0), (3,1), which is 6 of the 12
    // positions.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (staggered && i % 2 != j % 2)
                continue;
            const int cx = 21 + 13 * i;
            const int cy = 19 + 13 * j;
            s += "<circle cx='" + std::to_string(cx) + "' cy='" + std::to_string(cy) +
                 "' r='4.5' fill='#303030'/>";
        }
    }
    s += "</g>";
    // The dotted focus rectangle is drawn after the translated group is closed, so it does not
    // shift, and it appears only on the Focus face.
    if (face == Face::Focus)
        s +=
            "<rect x='4.5' y='4.5' width='71' height='55' fill='none' stroke='#000000' stroke-dasharray='1,2'/>";
    s += "</svg>";
    return s;
}

// The picture beside the deleted-pile grid: a footing of 4 x 3 piles, the row numbers along the
// bridge axis (橋軸方向) and across it (直角方向), and one position struck out with its pair.
std::string DeletedPilesPicture() {
    std::string s =
        "<svg xmlns='http://www.w3.org/2000/svg' width='150' height='190' viewBox='0 0 150 190' "
        "font-family='IPAGothic, Noto Sans CJK JP, sans-serif'>"
        "<rect x='0' y='0' width='150' height='190' fill='#ffffff'/>"
        "<rect x='30' y='30' width='100' height='80' fill='#fffbe6' stroke='#404040' stroke-width='1.5'/>";
    // The columns sit at cx 45, 68, 91 and 114 with their numbers above at y 27. The rows sit at
    // cy 45, 70 and 95. The struck position i == 1, j == 2 is column 2, row 3, which matches the
    // caption 橋軸 2 ・ 直角 3.
    for (int i = 0; i < 4; ++i) {
        const int cx = 45 + 23 * i;
        s += "<text x='" + std::to_string(cx) + "' y='27' font-size='10' text-anchor='middle'>" +
             std::to_string(i + 1) + "</text>";
        for (int j = 0; j < 3; ++j) {
            const int cy = 45 + 25 * j;
            if (i == 1 && j == 2) {
                s += "<circle cx='" + std::to_string(cx) + "' cy='" + std::to_string(cy) +
                     "' r='6' fill='none' stroke='#a0a0a0' stroke-dasharray='2,2'/>";
                s += "<path d='M" + std::to_string(cx - 6) + " " + std::to_string(cy - 6) + " l12 12 M" +
                     std::to_string(cx + 6) + " " + std::to_string(cy - 6) +
                     " l-12 12' stroke='#d00000' stroke-width='2'/>";
            } else {
                s += "<circle cx='" + std::to_string(cx) + "' cy='" + std::to_string(cy) +
                     "' r='6' fill='#303030'/>";
            }
        }
    }
    // Each row number is placed 4 pixels below its pile centre (49, 74, 99) so the text lines up
    // with the circle.
    for (int j = 0; j < 3; ++j) {
        s += "<text x='23' y='" + std::to_string(49 + 25 * j) + "' font-size='10' text-anchor='middle'>" +
             std::to_string(j + 1) + "</text>";
    }
    s += "<path d='M30 14 H126' stroke='#0000c0' stroke-width='1.2'/>"
         "<path d='M126 10 L132 14 L126 18 Z' fill='#0000c0'/>"
         "<text x='80' y='10' font-size='9' text-anchor='middle' fill='#0000c0'>橋軸方向</text>"
         "<path d='M11 30 V104' stroke='#0000c0' stroke-width='1.2'/>"
         "<path d='M7 104 L11 110 L15 104 Z' fill='#0000c0'/>"
         "<text x='11' y='122' font-size='9' text-anchor='middle' fill='#0000c0'>直角</text>"
         "<text x='11' y='133' font-size='9' text-anchor='middle' fill='#0000c0'>方向</text>"
         "<text x='75' y='150' font-size='10' text-anchor='middle'>削除する杭の例</text>"
         "<text x='75' y='166' font-size='10' text-anchor='middle'>橋軸 2 ・ 直角 3</text>"
         "</svg>";
    return s;
}

// The table's string_views point into this object's own texts, so texts must be filled first and a
// Store must not be copied or moved. TheStore keeps its single instance for the life of the
// program.
struct Store {
    std::array<std::string, 7> texts;
    std::array<PageBitmap, 7> table;
    Store() {
        texts = {
            PatternFace(false, Face::Up), PatternFace(false, Face::Down), PatternFace(false, Face::Focus),
            PatternFace(true, Face::Up),  PatternFace(true, Face::Down),  PatternFace(true, Face::Focus),
            DeletedPilesPicture()};
        // Entries follow the order of texts. The picture has an empty name, so only its id can
        // find it.
        table = {PageBitmap{kBitmapKoushiUp, "KOUSHIU", 80, 64, texts[0]},
                 PageBitmap{kBitmapKoushiDown, "KOUSHID", 80, 64, texts[1]},
                 PageBitmap{kBitmapKoushiFocus, "KOUSHIF", 80, 64, texts[2]},
                 PageBitmap{kBitmapChidoriUp, "CHIDORIU", 80, 64, texts[3]},
                 PageBitmap{kBitmapChidoriDown, "CHIDORID", 80, 64, texts[4]},
                 PageBitmap{kBitmapChidoriFocus, "CHIDORIF", 80, 64, texts[5]},
                 PageBitmap{kBitmapDeletedPiles, "", 150, 190, texts[6]}};
    }
};

// The function-local static builds all seven SVG strings once, on the first lookup.
const Store& TheStore() {
    static const Store store;
    return store;
}

} // namespace

std::span<const PageBitmap> ArrangementBitmaps() {
    return TheStore().table;
}

// This is a linear search over the seven entries, and the first entry with a matching id is
// returned.
const PageBitmap* FindArrangementBitmap(int id) {
    for (const PageBitmap& b : ArrangementBitmaps()) {
        if (b.id == id)
            return &b;
    }
    return nullptr;
}

const PageBitmap* FindArrangementBitmap(std::string_view name) {
    // An empty name is rejected before the search, so the unnamed picture can never match by name.
    // The comparison is between a string_view and a C string.
    if (name.empty())
        return nullptr;
    for (const PageBitmap& b : ArrangementBitmaps()) {
        if (name == b.name)
            return &b;
    }
    return nullptr;
}

} // namespace zeko
