// Pictures named by a report: where the file is, and the proportions of an enhanced metafile
// read from its header (the frame the figure was drawn in), without drawing it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zeko {

// The file a picture's SRC names: the path as written when it exists, else the file of that
// name in the report's folder (a report moved with its figures, or a path written on another
// system). Empty when neither exists.
std::filesystem::path ResolvePicture(std::string_view src, const std::filesystem::path& reportFolder);

// Width and height of an enhanced metafile's frame (hundredths of a millimetre), or of its
// bounds when the frame is empty; nothing when the bytes are no metafile.
std::optional<std::pair<double, double>> EmfFrameSize(std::string_view bytes);

// True when the bytes begin with a metafile header.
bool IsEmf(std::string_view bytes);

} // namespace zeko
