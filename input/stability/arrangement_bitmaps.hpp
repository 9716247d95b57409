// Our drawings for the page 杭配置, kept as SVG text so that no layer below gui/ needs a picture
// library: the faces of the two pattern buttons (格子, a full grid of piles, and 千鳥, staggered)
// in the three states of a bitmap button (released "U", pressed "D", focused "F"; the name is the
// button's caption plus the state letter, as bitmap buttons load their faces), and the picture
// beside the deleted-pile grid (bitmap resource 2023) that shows how a pile position is named by
// its row numbers in the two directions.
#pragma once

#include <span>
#include <string_view>

namespace zeko {

struct PageBitmap {
    int id;               // bitmap resource id
    const char* name;     // resource name ("KOUSHIU" ...); the picture has its id only
    int width, height;    // natural size in pixels
    std::string_view svg; // the drawing
};

enum : int {
    kBitmapKoushiUp = 2101,
    kBitmapKoushiDown = 2102,
    kBitmapKoushiFocus = 2103,
    kBitmapChidoriUp = 2104,
    kBitmapChidoriDown = 2105,
    kBitmapChidoriFocus = 2106,
    kBitmapDeletedPiles = 2023,
};

std::span<const PageBitmap> ArrangementBitmaps();
// The drawing with this id or name, or nullptr.
const PageBitmap* FindArrangementBitmap(int id);
const PageBitmap* FindArrangementBitmap(std::string_view name);

} // namespace zeko
