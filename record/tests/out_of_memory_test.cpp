// Running out of memory while a design file is read refuses the read in every generation of the
// format: the earlier revisions' lenient reads treat a missing or failed block as "keep the reset
// values", and memory exhaustion must never pass for that (a partial design would open as whole).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "record/tests/legacy_fixtures.hpp"
#include "platform/file.hpp"
#include "record/calc_result_store.hpp"
#include "record/design_file.hpp"
#include "record/design_file_legacy.hpp"
#include "record/design_record.hpp"

namespace zeko {
namespace {

using namespace test;

struct Kind {
    const char* name;
    std::function<std::vector<std::uint8_t>(const CDesignRecord&)> build;
    std::function<int(IFile&, CDesignRecord&, std::string*)> read;
};

int ReadCurrent(IFile& f, CDesignRecord& r, std::string* m) {
    CalcResultStoreOwner results;
    return ReadDesignFile(f, r, results, 0, m);
}

std::function<std::vector<std::uint8_t>(const CDesignRecord&)> Revision(std::uint8_t revision) {
    return [revision](const CDesignRecord& src) {
        RevisionFileOptions o;
        o.revision = revision;
        o.results = true;
        return BuildRevisionFile(src, o);
    };
}

TEST(OutOfMemory, RefusesTheReadAndLeavesTheRecord) {
    const Kind kinds[] = {
        {"revision 14", Revision(14), ReadCurrent},
        {"revision 13 (lenient reads)", Revision(13), ReadCurrent},
        {"revision 8", Revision(8), ReadCurrent},
        {"revision 3", Revision(3), ReadCurrent},
        {"version 3.00", BuildV3File,
         [](IFile& f, CDesignRecord& r, std::string* m) { return ReadDesignFileV3(f, r, 0, m); }},
        {"version 2.00", BuildV2File,
         [](IFile& f, CDesignRecord& r, std::string* m) { return ReadDesignFileV2(f, r, 0, m); }},
    };
    for (const Kind& k : kinds) {
        const auto source = PatternRecord(7);
        const std::vector<std::uint8_t> bytes = k.build(*source);
        // Early, in the middle and near the end: the last reaches the lenient tail reads.
        for (const double where : {0.02, 0.5, 0.97}) {
            const std::uint64_t at = static_cast<std::uint64_t>(where * static_cast<double>(bytes.size()));
            SCOPED_TRACE(std::string(k.name) + " at byte " + std::to_string(at));
            auto rec = ResetRecord();
            auto before = ResetRecord();
            std::memcpy(before->Bytes(), rec->Bytes(), sizeof(CDesignRecord));
            MemoryFile inner(bytes);
            FaultyFile file(inner, FaultyFile::Fault::OutOfMemory, at);
            std::string message;
            ASSERT_EQ(k.read(file, *rec, &message), 1);
            EXPECT_EQ(message, kOutOfMemoryMessage);
            EXPECT_EQ(std::memcmp(before->Bytes(), rec->Bytes(), sizeof(CDesignRecord)), 0);
        }
    }
}

} // namespace
} // namespace zeko
