// libFuzzer target of the output tool's reading: any bytes through the mark-up reader and the
// page layout (and the metafile header reader), which must neither crash nor grow without bound.
//   build: -DZEKO_FUZZ=ON with clang (see scripts/fuzz); seeds: report/output_tool/tests/data
//   run:   build-fuzz/report/read_markup_fuzz -max_total_time=30 report/output_tool/tests/data
#include "report/markup.hpp"
#include "report/page_layout.hpp"
#include "report/picture_file.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const zeko::markup::Document doc = zeko::markup::ReadMarkup(bytes);
    zeko::layout::Options options;
    options.pictureSize = [](const std::string& src) -> std::optional<std::pair<double, double>> {
        if (src.size() % 3 == 0)
            return std::nullopt;
        return std::make_pair(static_cast<double>(src.size()), 3.0);
    };
    (void)zeko::layout::Layout(doc, options);
    (void)zeko::EmfFrameSize(bytes);
    return 0;
}
