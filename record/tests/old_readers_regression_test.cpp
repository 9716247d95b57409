// Regression tests of the readers of older design files. The files here are built
// byte by byte in this file, not by the shared fixture builders, so that a slip repeated in a
// builder cannot hide a slip in a reader.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/file.hpp"
#include "record/calc_result_store.hpp"
#include "record/design_file.hpp"
#include "record/design_record.hpp"

namespace zeko {
namespace {

// An earlier revision of the current layout whose results part breaks off: revisions 9 to 13 keep
// their result grid at block offset 0x6E800, and a design without load cases has no grid cells, so
// the results part begins right there.
constexpr std::uint8_t kRevision = 13;
constexpr std::size_t kResultsStart = 50 + 0x6E800;
constexpr std::size_t kSelectTable = 91800;
constexpr std::size_t kSettingsBytes = 116; // 17 fields of a check-position setting

template <class T> void Append(std::vector<std::uint8_t>& bytes, T value) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
    bytes.insert(bytes.end(), p, p + sizeof value);
}

// Header and zero-filled blocks of a revision-13 file, then the results marker.
std::vector<std::uint8_t> BlocksAndMarker() {
    std::vector<std::uint8_t> bytes(kResultsStart, 0);
    const char title[] = "\x8D\x59\x8A\xEE\x91\x62\x8C\x76\x8E\x5A"; // 杭基礎計算
    std::memcpy(bytes.data(), title, sizeof title - 1);
    std::memcpy(bytes.data() + 20, "ZEKO 4.00", 9);
    bytes[30] = kRevision;
    const char marker[] = "\x92\x66\x96\xCA\x8C\x76\x8E\x5A\x8C\x8B\x89\xCA"; // 断面計算結果
    bytes.insert(bytes.end(), marker, marker + sizeof marker);                // with its NUL
    return bytes;
}

// The results part up to and including the first group's check-position settings.
std::vector<std::uint8_t> UpToFirstSettings() {
    std::vector<std::uint8_t> bytes = BlocksAndMarker();
    Append<std::int32_t>(bytes, 1);                 // saved flag
    bytes.insert(bytes.end(), 2 * kSelectTable, 0); // the two selection tables
    Append<std::int32_t>(bytes, 1);                 // one group
    bytes.insert(bytes.end(), kSettingsBytes, 0);
    return bytes;
}

// Bytes that no reader should ever place into the pile-head results.
void AppendForeignBytes(std::vector<std::uint8_t>& bytes, std::size_t n) {
    bytes.insert(bytes.end(), n, 0x5A);
}

struct BrokenResults {
    const char* name;
    std::vector<std::uint8_t> file;
};

std::vector<BrokenResults> BrokenResultsParts() {
    std::vector<BrokenResults> cases;

    // A count of check positions that the rest of the file cannot hold.
    {
        auto f = UpToFirstSettings();
        Append<std::int32_t>(f, 1000);
        AppendForeignBytes(f, 300);
        cases.push_back({"position count beyond the file", f});
    }
    // The positions arrive, the three pile-constant tables too, then a cut-off count too large.
    {
        auto f = UpToFirstSettings();
        Append<std::int32_t>(f, 0);
        f.insert(f.end(), 3 * 4380, 0);
        Append<std::int32_t>(f, 500);
        AppendForeignBytes(f, 300);
        cases.push_back({"cut-off count beyond the file", f});
    }
    // A stress-record count too large.
    {
        auto f = UpToFirstSettings();
        Append<std::int32_t>(f, 0);
        f.insert(f.end(), 3 * 4380, 0);
        Append<std::int32_t>(f, 0);                     // no cut-off rows
        f.insert(f.end(), 4 * sizeof(std::int32_t), 0); // the four per-No. ints
        Append<std::int32_t>(f, 3);                     // three stress records of 16,312 bytes
        AppendForeignBytes(f, 300);
        cases.push_back({"stress-record count beyond the file", f});
    }
    // The file ends inside an item: the read itself falls short.
    {
        auto f = UpToFirstSettings();
        Append<std::int32_t>(f, 0);
        AppendForeignBytes(f, 300); // a third of the first pile-constant table
        cases.push_back({"file ends inside a table", f});
    }
    return cases;
}

// A results part that breaks off leaves the design with an empty store; the pile-head results
// are then read from where the file stands, which is its end, so nothing of the broken part may
// land in them: they keep what the record held.
TEST(LegacyAudit, BrokenResultsPartLeavesPileHeadResultsAlone) {
    for (const BrokenResults& c : BrokenResultsParts()) {
        SCOPED_TRACE(c.name);
        auto rec = CDesignRecord::Create();
        ResetDesignRecord(rec.get());
        std::uint8_t* head = rec->Bytes() + kKuiHedResultsOffset;
        for (std::size_t i = 0; i < 600; ++i)
            head[i] = static_cast<std::uint8_t>(i % 7 + 1);
        const std::vector<std::uint8_t> before(head, head + 600);

        CalcResultStoreOwner results;
        results->m_bSaved = 1; // what an earlier design left in the store
        MemoryFile file(c.file);
        std::string message;
        ASSERT_EQ(ReadDesignFile(file, *rec, results, 0, &message), 0) << message;

        EXPECT_EQ(results->m_bSaved, 0) << "the store must be replaced by an empty one";
        EXPECT_EQ(std::memcmp(rec->Bytes() + kKuiHedResultsOffset, before.data(), before.size()), 0)
            << "the pile-head results took bytes of the broken results part";
    }
}

} // namespace
} // namespace zeko
