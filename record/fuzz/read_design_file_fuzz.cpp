// libFuzzer target of the design-file reader: any bytes must either read or be refused with a
// message, never crash, hang or touch memory outside the record and its store; a refused file
// must leave the record as it was, and an accepted one must hold counts its tables can take.
//
// Build and run (clang; from the repository root):
//   cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
//         -DZEKO_FUZZ=ON -DZEKO_SANITIZE=ON -DZEKO_GUI=OFF -DZEKO_BENCH=OFF \
//         -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link
//   cmake --build build-fuzz --target read_design_file_fuzz read_design_file_corpus
//   build-fuzz/record/read_design_file_corpus build-fuzz/fuzz-corpus
//   build-fuzz/record/read_design_file_fuzz -max_total_time=30 -max_len=1500000 -rss_limit_mb=4096 \
//         build-fuzz/fuzz-corpus
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/file.hpp"
#include "record/calc_result_store.hpp"
#include "record/design_file.hpp"
#include "record/design_record.hpp"
#include "record/fuzz/same_image.hpp"

namespace {

using zeko::fuzz::SameImage;

struct Target {
    std::unique_ptr<zeko::CDesignRecord> record = zeko::CDesignRecord::Create();
    zeko::CalcResultStoreOwner results;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Target* target = new Target; // one record for every run: the reader must not need a fresh one
    // One comparison copy for every run: a fresh multi-megabyte buffer per input would cost more
    // than the read itself.
    static std::vector<std::uint8_t>* before = new std::vector<std::uint8_t>(zeko::kRecordSize);
    zeko::ResetDesignRecord(target->record.get());
    std::memcpy(before->data(), target->record->Bytes(), zeko::kRecordSize);

    zeko::MemoryFile file(std::vector<std::uint8_t>(data, data + size));
    std::string message;
    const int result = zeko::ReadDesignFile(file, *target->record, target->results, 0, &message);
    const zeko::CDesignRecord& r = *target->record;
    if (result != 0) {
        if (message.empty() || !SameImage(r.Bytes(), before->data()))
            std::abort();
        return 0;
    }
    const int cases = r.m_nAnteiDone != 0 ? r.m_nCalcCases : r.m_nCases;
    if (r.m_nRowsAxis > 30 || r.m_nRowsPerp > 30 || cases > 50 || target->results->m_nHeadRows < 0 ||
        target->results->m_nHeadRows > 30)
        std::abort();
    return 0;
}
