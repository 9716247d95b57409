// libFuzzer target of the readers of older design files: the same bytes go to the 2.00 reader (with
// and without SijiBlock part 2), the 3.00 reader and the DOS-program import. Each must read or
// refuse with a message, never crash, hang or touch memory outside the record; a refused file must
// leave the record as it was, and an accepted one must hold counts its tables can take. Earlier
// revisions of the current layout go through ReadDesignFile and its own target.
//
// Build and run as read_design_file_fuzz (see its source), with the targets
// read_old_design_files_fuzz and read_old_design_files_corpus.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/file.hpp"
#include "record/design_file_legacy.hpp"
#include "record/design_record.hpp"
#include "record/dos_import.hpp"
#include "record/fuzz/same_image.hpp"
#include "record/tests/record_bytes.hpp"

namespace {

using zeko::fuzz::SameImage;

using zeko::test::I16;

// Every read starts on the reset record. A refused read must leave it so (that is checked), so the
// record is reset again only after a read that was accepted: resetting megabytes for every reader
// of every input would cost more than the reads.
template <class Read>
void Check(zeko::CDesignRecord& record, const std::vector<std::uint8_t>& before, Read read) {
    std::string message;
    if (read(record, &message) != 0) {
        if (message.empty() || !SameImage(record.Bytes(), before.data()))
            std::abort();
        return;
    }
    struct ResetAfter {
        zeko::CDesignRecord& r;
        ~ResetAfter() { zeko::ResetDesignRecord(&r); }
    } reset{record};
    const int cases = I16(record, 85) != 0 ? I16(record, 4135) : I16(record, 3203);
    if (I16(record, 3193) > 30 || I16(record, 3195) > 30 || cases > 50 || I16(record, 266) > 80 ||
        I16(record, 294647) > 80)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static zeko::CDesignRecord* record = zeko::CDesignRecord::Create().release();
    static std::vector<std::uint8_t>* before = [] {
        zeko::ResetDesignRecord(record);
        return new std::vector<std::uint8_t>(record->Bytes(), record->Bytes() + zeko::kRecordSize);
    }();
    const std::vector<std::uint8_t> bytes(data, data + size);

    for (int third : {0, 1})
        Check(*record, *before, [&](zeko::CDesignRecord& r, std::string* m) {
            zeko::MemoryFile file(bytes);
            return zeko::ReadDesignFileV2(file, r, third, m);
        });
    Check(*record, *before, [&](zeko::CDesignRecord& r, std::string* m) {
        zeko::MemoryFile file(bytes);
        return zeko::ReadDesignFileV3(file, r, 0, m);
    });
    Check(*record, *before, [&](zeko::CDesignRecord& r, std::string* m) {
        zeko::MemoryFile file(bytes);
        return zeko::ImportDosDesignFile(file, r, static_cast<std::uint32_t>(size), m);
    });
    return 0;
}
