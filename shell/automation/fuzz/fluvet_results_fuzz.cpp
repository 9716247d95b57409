// libFuzzer target of the liquefaction results parser: any bytes either parse into at most 30
// rows of finite numbers with codes in range, or are refused with a reason; never a crash.
//   scripts/fuzz builds and runs it on seeds written by the test fixtures' shapes.
#include "shell/automation/fluvet_exchange.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<zeko::FluvetRow> rows;
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (zeko::ParseFluvetResults(text, &rows, &error)) {
        if (rows.size() > static_cast<std::size_t>(zeko::kFluvetMaxRows))
            std::abort();
        for (const zeko::FluvetRow& r : rows) {
            if (r.soilCode < 1 || r.soilCode > 21 || (r.flag != 0 && r.flag != 1))
                std::abort();
            if (!std::isfinite(r.thickness) || !std::isfinite(r.de) || !std::isfinite(r.de2) ||
                !std::isfinite(r.de3))
                std::abort();
        }
    } else if (error.empty()) {
        std::abort();
    }
    return 0;
}
