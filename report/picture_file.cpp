// Locating report pictures and reading a metafile's frame.
#include "report/picture_file.hpp"

#include "report/page_layout.hpp"

#include <cstdint>
#include <cstring>

namespace zeko {
namespace {

// Builds the value from the four bytes at `at` lowest byte first, so the result is the same on any
// host byte order; e.g. bytes 01 00 00 00 give 1. The caller keeps at + 3 inside `b`.
std::int32_t Int32At(std::string_view b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(v);
}

// The error_code overload does not throw, so a path that cannot be queried counts as no file, as
// does an empty one.
bool IsFile(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

} // namespace

std::filesystem::path ResolvePicture(std::string_view src, const std::filesystem::path& reportFolder) {
    if (src.empty())
        return {};
    std::filesystem::path asWritten(src);
    // A relative SRC is taken from the report's folder, not from the process's current directory.
    if (asWritten.is_relative())
        asWritten = reportFolder / asWritten;
    if (IsFile(asWritten))
        return asWritten;
    // The fallback is the bare file name beside the report; e.g. "C:\figs\a.emf", not found here,
    // gives reportFolder / "a.emf".
    const std::string name = layout::PictureFileName(src);
    if (name.empty())
        return {};
    const std::filesystem::path beside = reportFolder / name;
    return IsFile(beside) ? beside : std::filesystem::path();
}

bool IsEmf(std::string_view bytes) {
    // EMR_HEADER (type 1) first, its size at least the 88-byte header, signature " EMF" at 40.
    return bytes.size() >= 88 && Int32At(bytes, 0) == 1 && Int32At(bytes, 4) >= 88 &&
           std::memcmp(bytes.data() + 40, " EMF", 4) == 0;
}

std::optional<std::pair<double, double>> EmfFrameSize(std::string_view bytes) {
    if (!IsEmf(bytes))
        return std::nullopt;
    // rclBounds at 8 (device units), rclFrame at 24 (0.01 mm): left, top, right, bottom.
    for (std::size_t at : {std::size_t{24}, std::size_t{8}}) {
        // Converting to double before subtracting keeps right − left from overflowing 32 bits.
        // E.g. a frame of 0, 0, 21000, 29700 gives (21000, 29700); a frame with a width or height
        // of zero or less falls through to the bounds.
        const double w = static_cast<double>(Int32At(bytes, at + 8)) - Int32At(bytes, at);
        const double h = static_cast<double>(Int32At(bytes, at + 12)) - Int32At(bytes, at + 4);
        if (w > 0 && h > 0)
            return std::make_pair(w, h);
    }
    return std::nullopt;
}

} // namespace zeko
