// Second look at the document's load: the header template byte for byte, and the edges of the
// steps that follow a read (the revision thresholds 7 and 9, the load-case test that drops old
// stability results, and the case count bounding it), where an off-by-one or a swapped condition
// would silently keep or drop a user's results.
#include "record/zeko_doc.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "record/tests/legacy_fixtures.hpp"
#include "platform/headless.hpp"

namespace zeko {
namespace {

// Readers that deliver `image` as the design, whatever the file holds.
DesignFileReaders Delivering(const CDesignRecord& image) {
    const auto deliver = [&image](CDesignRecord& rec) {
        std::memcpy(rec.Bytes(), image.Bytes(), kRecordSize);
    };
    DesignFileReaders r;
    r.dos = [deliver](IFile&, CDesignRecord& rec, std::uint32_t, std::string*) { return deliver(rec), 0; };
    r.v2 = [deliver](IFile&, CDesignRecord& rec, int, std::string*) { return deliver(rec), 0; };
    r.v3 = [deliver](IFile&, CDesignRecord& rec, int, std::string*) { return deliver(rec), 0; };
    r.current = [deliver](IFile&, CDesignRecord& rec, CalcResultStoreOwner&, int, std::string*) {
        return deliver(rec), 0;
    };
    return r;
}

// Loads `image` behind a program header of `revision`; the document's design afterwards.
std::unique_ptr<CZekoDoc> Load(const CDesignRecord& image, std::uint8_t revision) {
    auto doc = std::make_unique<CZekoDoc>();
    doc->SetReaders(Delivering(image));
    std::vector<std::uint8_t> bytes = test::ProgramHeader("ZEKO 4.00", revision);
    bytes.resize(200, 0);
    MemoryFile file(bytes);
    EXPECT_EQ(doc->LoadDesignFile(file, "x.KUI6"), 1);
    return doc;
}

TEST(ZekoDocAudit, HeaderTemplateIsExactlyTheFiftyBytes) {
    CZekoDoc doc;
    std::array<std::uint8_t, 50> expected{};
    const std::uint8_t title[] = {0x8D, 0x59, 0x8A, 0xEE, 0x91,
                                  0x62, 0x8C, 0x76, 0x8E, 0x5A}; // 杭基礎計算 in CP932
    std::memcpy(expected.data(), title, sizeof title);
    std::memcpy(expected.data() + 20, "ZEKO 4.00", 9);
    expected[30] = 14;
    expected[31] = 1;
    const std::uint8_t factor[] = {0x05, 0xA3, 0x92, 0x3A, 0x01, 0x9D, 0x23, 0x40}; // 9.80665, little-endian
    std::memcpy(expected.data() + 32, factor, sizeof factor);
    EXPECT_TRUE(doc.m_header == expected);
}

TEST(ZekoDocAudit, RevisionStepsStartBelowSevenAndBelowNine) {
    HeadlessSession ui;
    struct Row {
        std::uint8_t revision;
        bool belowSeven, belowNine;
    };
    for (const Row& row :
         std::vector<Row>{{6, true, true}, {7, false, true}, {8, false, true}, {9, false, false}}) {
        auto image = CDesignRecord::Create();
        ResetDesignRecord(image.get());
        image->m_nNoLiquefaction = 1;
        image->m_nAnteiDone = 1;
        image->m_nCases = 1;
        image->m_aCases[0].m_nKind = 1;
        image->m_aCases[0].m_nSpringCase = 2; // a normal case on earthquake springs
        image->m_nEkiRegion = 2;
        const auto doc = Load(*image, row.revision);
        EXPECT_EQ(doc->m_rec->m_nAnteiDone == 0, row.belowSeven) << int(row.revision);
        EXPECT_EQ(doc->m_rec->m_nEkiRegion == 3, row.belowNine) << int(row.revision);
    }
}

TEST(ZekoDocAudit, OldResultsDropOnlyForANonEarthquakeCaseOnEarthquakeSprings) {
    HeadlessSession ui;
    struct Row {
        const char* why;
        int kind, spring;
        int cases; // the stale entry is case 1
        bool dropped;
    };
    const std::vector<Row> rows = {
        {"normal case, normal springs", 1, 1, 2, false},
        {"earthquake case, earthquake springs", 2, 2, 2, false},
        {"earthquake case, normal springs", 2, 1, 2, false},
        {"normal case, earthquake springs", 1, 2, 2, true},
        {"another kind, springs 3", 5, 3, 2, true},
        {"the entry lies beyond the case count", 1, 2, 1, false},
    };
    for (const Row& row : rows) {
        auto image = CDesignRecord::Create();
        ResetDesignRecord(image.get());
        image->m_nNoLiquefaction = 1;
        image->m_nAnteiDone = 1;
        image->m_nCases = static_cast<int16_t>(row.cases);
        image->m_aCases[0].m_nKind = 2;
        image->m_aCases[0].m_nSpringCase = 1;
        image->m_aCases[1].m_nKind = static_cast<int16_t>(row.kind);
        image->m_aCases[1].m_nSpringCase = static_cast<int16_t>(row.spring);
        for (int c = 0; c < row.cases; ++c)
            image->m_aCalcCaseOf[c] = c;
        const auto doc = Load(*image, 6);
        EXPECT_EQ(doc->m_rec->m_nAnteiDone == 0, row.dropped) << row.why;
    }
}

} // namespace
} // namespace zeko
