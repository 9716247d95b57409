// The enhanced-metafile records the figures use, as the public EMF format lays them out: every
// record starts with its type and its size in bytes (a multiple of 4), all numbers little-endian.
// The writer (emf_writer.hpp) and the player (emf_player.hpp) share these numbers.
//
//   record                    type  size  body after type and size
//   EMR_HEADER                  1   108   bounds RectL (device, inclusive), frame RectL (0.01 mm),
//                                         signature " EMF", version 0x10000, file bytes, record count,
//                                         handles u16, reserved u16, description count and offset,
//                                         palette entries, reference device in pixels and in mm,
//                                         pixel-format size and offset, OpenGL flag, reference in µm
//   EMR_SETVIEWPORTORGEX       12    16   PointL
//   EMR_EOF                    14    20   palette count 0, palette offset 16, size again (20)
//   EMR_SETBKMODE              18    12   mode (1 transparent, 2 opaque)
//   EMR_SETTEXTCOLOR           24    12   ColorRef
//   EMR_SETBKCOLOR             25    12   ColorRef
//   EMR_MOVETOEX               27    16   PointL
//   EMR_SELECTOBJECT           37    12   handle index, or a stock object (high bit set)
//   EMR_CREATEPEN              38    28   handle index, style, width PointL (x used), ColorRef
//   EMR_CREATEBRUSHINDIRECT    39    24   handle index, style, ColorRef, hatch
//   EMR_DELETEOBJECT           40    12   handle index
//   EMR_ELLIPSE                42    24   box RectL
//   EMR_RECTANGLE              43    24   box RectL
//   EMR_LINETO                 54    16   PointL
//   EMR_EXTCREATEFONTINDIRECTW 82   332   handle index, LogFont (92 bytes: height, width, escapement,
//                                         orientation, weight, 8 bytes of flags and charset, face
//                                         WCHAR[32]), then the full name, style, version, match,
//                                         vendor, culture and panose of LogFontPanose (228 bytes)
//   EMR_EXTTEXTOUTW            84   76+   bounds RectL, graphics mode, x and y scale (float), then the
//                                         text: reference PointL, character count, string offset,
//                                         options, clip RectL, spacing offset; the UTF-16 string
//                                         (padded to 4 bytes) and one u32 advance per character
#pragma once

#include <cstdint>

namespace zeko::emf {

enum : std::uint32_t {
    EMR_HEADER = 1,
    EMR_SETVIEWPORTORGEX = 12,
    EMR_EOF = 14,
    EMR_SETBKMODE = 18,
    EMR_SETTEXTCOLOR = 24,
    EMR_SETBKCOLOR = 25,
    EMR_MOVETOEX = 27,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_ELLIPSE = 42,
    EMR_RECTANGLE = 43,
    EMR_LINETO = 54,
    EMR_EXTCREATEFONTINDIRECTW = 82,
    EMR_EXTTEXTOUTW = 84,
};

constexpr std::uint32_t kSignature = 0x464D4520; // " EMF"
constexpr std::uint32_t kVersion = 0x00010000;
constexpr std::uint32_t kHeaderSize = 108;
constexpr std::uint32_t kHeaderMinSize = 88; // without the two header extensions
constexpr std::uint32_t kLogFontSize = 92;
constexpr std::uint32_t kLogFontPanoseSize = 320;
constexpr std::uint32_t kTextHeaderSize = 76; // EMR_EXTTEXTOUTW up to its string

// Stock objects: the high bit and the stock number.
constexpr std::uint32_t kStockBit = 0x80000000;
enum : std::uint32_t {
    WHITE_BRUSH = 0,
    LTGRAY_BRUSH = 1,
    GRAY_BRUSH = 2,
    DKGRAY_BRUSH = 3,
    BLACK_BRUSH = 4,
    NULL_BRUSH = 5,
    WHITE_PEN = 6,
    BLACK_PEN = 7,
    NULL_PEN = 8,
    SYSTEM_FONT = 13,
    DEFAULT_GUI_FONT = 17,
};

// The reference device: a screen of 1920 × 1080 pixels at 96 per inch.
constexpr std::int32_t kRefPixelsX = 1920;
constexpr std::int32_t kRefPixelsY = 1080;
constexpr std::int32_t kRefMillimetresX = 508; // 1920 / 96 × 25.4
constexpr std::int32_t kRefMillimetresY = 286; // 1080 / 96 × 25.4 = 285.75
constexpr std::int32_t kRefMicrometresX = 508000;
constexpr std::int32_t kRefMicrometresY = 285750;

} // namespace zeko::emf
