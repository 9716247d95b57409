// The case-code table, the displacement-limit relaxation and defaults, and the ring-data check:
// each as a table of cases, plus the counts and indices from damaged files that must not take
// the routines past their tables.
#include "record/case_table.hpp"

#include "record/design_record.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace zeko {
namespace {

std::unique_ptr<CDesignRecord> NewRecord() {
    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    return rec;
}

// Writes one load-case entry. The name field is zeroed before the copy, so every byte after the
// terminator is zero. The copy takes the name's bytes plus its terminator. The spring case
// defaults to 1, the value that gives kind 9 the 常時 code.
void SetCase(CDesignRecord& r, int i, int16_t kind, const char* name, int16_t spring = 1) {
    r.m_aCases[i].m_nKind = kind;
    std::memset(r.m_aCases[i].m_szName, 0, sizeof(r.m_aCases[i].m_szName));
    std::memcpy(r.m_aCases[i].m_szName, name, std::strlen(name) + 1);
    r.m_aCases[i].m_nSpringCase = spring;
}

// Each row says which code a kind gets. Kind 9 alone depends on its spring case: spring 1 gives
// code 1 and spring 2 gives code 6, the same code as LV1地震時. Kinds outside 1..9 fall back to code
// 1 whatever their springs.
TEST(BuildCaseTable, EachKindGetsItsLoadStateCode) {
    struct Row {
        int16_t kind, spring, code;
        const char* why;
    };
    const Row rows[] = {
        {1, 1, 1, "常時"},
        {2, 1, 6, "LV1地震時"},
        {3, 1, 2, "温度時"},
        {4, 1, 3, "風時"},
        {5, 1, 5, "衝突時"},
        {6, 1, 7, "LV1地震+温度"},
        {7, 1, 4, "温度+風"},
        {8, 1, 1, "死荷重時 is 常時"},
        {9, 1, 1, "その他 with normal springs"},
        {9, 2, 6, "その他 with LV1 springs"},
        {0, 1, 1, "a kind outside 1..9 gets 常時"},
        {10, 2, 1, "likewise, whatever its springs"},
    };
    auto rec = NewRecord();
    const int n = static_cast<int>(std::size(rows));
    // Each row gets its own case slot i, so one BuildCaseTable call checks all twelve rows, with
    // m_nCases set to the row count.
    for (int i = 0; i < n; ++i)
        SetCase(*rec, i, rows[i].kind, "CASE", rows[i].spring);
    rec->m_nCases = static_cast<int16_t>(n);
    // Argument 0 computes every code afresh from kind and spring. The next test shows that 1 keeps
    // the stored codes.
    rec->BuildCaseTable(0);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(rows[i].why);
        // Unary + promotes int16_t to int, so gtest prints a failing value as a number rather than
        // as a character.
        EXPECT_EQ(+rec->m_aCaseCodes[i].m_nKind, rows[i].kind);
        EXPECT_EQ(+rec->m_aCaseCodes[i].m_nCode, rows[i].code);
        EXPECT_STREQ(rec->m_aCaseCodes[i].m_szName, "CASE");
    }
}

TEST(BuildCaseTable, KeepingCodesStillTakesTheCurrentKindsAndNames) {
    auto rec = NewRecord();
    SetCase(*rec, 0, 1, "OLD");
    rec->m_nCases = 1;
    rec->BuildCaseTable(0);
    // Confirms that the first build stored code 1. The later check of 1 then proves the code was
    // kept and not recomputed.
    ASSERT_EQ(+rec->m_aCaseCodes[0].m_nCode, 1);

    SetCase(*rec, 0, 2, "NEW");
    // With argument 1, kind and name are still refreshed from m_aCases. m_nCode keeps the value
    // from the earlier build.
    rec->BuildCaseTable(1);
    EXPECT_EQ(+rec->m_aCaseCodes[0].m_nKind, 2);
    EXPECT_STREQ(rec->m_aCaseCodes[0].m_szName, "NEW");
    EXPECT_EQ(+rec->m_aCaseCodes[0].m_nCode, 1); // the stored code, not 6
}

TEST(BuildCaseTable, CaseCountsFromDamagedFilesStayInsideTheTables) {
    struct Row {
        int16_t cases;
        int written;
        const char* why;
    };
    // 51 is the number of entries these tests treat as the table's length. The rows cover empty,
    // negative, exact and oversized counts.
    const Row rows[] = {
        {0, 0, "no load cases: nothing written"},
        {-3, 0, "a negative count writes nothing"},
        {51, 51, "a full table"},
        {200, 51, "a count beyond the table stops at its end"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        auto rec = NewRecord();
        // Every slot holds kind 3, which maps to code 2, so any slot the build writes reads 2.
        for (int i = 0; i < 51; ++i)
            SetCase(*rec, i, 3, "X");
        // Fills the table with 0x5A as a marker. An int16_t made of two 0x5A bytes reads 0x5A5A,
        // the value expected in every slot at or beyond row.written.
        std::memset(rec->m_aCaseCodes, 0x5A, sizeof(rec->m_aCaseCodes));
        // Snapshot of the whole record, taken before the count is set. Only the bytes after the
        // case-code table are compared with it later.
        std::vector<unsigned char> before(rec->Bytes(), rec->Bytes() + kRecordSize);
        rec->m_nCases = row.cases;
        rec->BuildCaseTable(0);
        for (int i = 0; i < 51; ++i)
            EXPECT_EQ(+rec->m_aCaseCodes[i].m_nCode, i < row.written ? 2 : 0x5A5A) << i;
        // Nothing beyond the case-code table changes.
        const std::size_t end = offsetof(CDesignRecord, m_aCaseCodes) + sizeof(rec->m_aCaseCodes);
        // The comparison starts at the end of m_aCaseCodes, so bytes before the table are not
        // checked here; m_nCases lies among them.
        EXPECT_EQ(std::memcmp(before.data() + end, rec->Bytes() + end, kRecordSize - end), 0);
    }
}

TEST(BuildCaseTable, NamesCopyAsTextsAndAnUnterminatedNameIsCutAtACharacter) {
    auto rec = NewRecord();
    // Both destination names are filled with 'z' first, so the comparisons below show exactly
    // which bytes the copy wrote.
    std::memset(rec->m_aCaseCodes[0].m_szName, 'z', sizeof(rec->m_aCaseCodes[0].m_szName));
    std::memset(rec->m_aCaseCodes[1].m_szName, 'z', sizeof(rec->m_aCaseCodes[1].m_szName));
    SetCase(*rec, 0, 1, "AB");
    // Nine single bytes and one double-byte character (あ), with no terminator in the field.
    std::memcpy(rec->m_aCases[1].m_szName, "ABCDEFGHI\x82\xA0", 11);
    // Kind 1 with the default spring gives code 1, which the last check expects even though the
    // name had to be cut.
    rec->m_aCases[1].m_nKind = 1;
    rec->m_nCases = 2;
    rec->BuildCaseTable(0);

    // A terminated name: its bytes and the terminator; the rest of the field is left alone.
    EXPECT_EQ(std::memcmp(rec->m_aCaseCodes[0].m_szName, "AB\0zzzzzzzz", 11), 0);
    // An unterminated name: cut before the character that would not fit, then terminated.
    EXPECT_EQ(std::memcmp(rec->m_aCaseCodes[1].m_szName, "ABCDEFGHI\0z", 11), 0);
    // A name that had to be cut does not stop its entry from getting a code.
    EXPECT_EQ(+rec->m_aCaseCodes[1].m_nCode, 1);
}

TEST(RelaxDisplacementLimit, OnlyBridgePiersOfFourPileKinds) {
    struct Row {
        int32_t structure;
        int16_t pier, kind;
        int expected;
        const char* why;
    };
    // Only the first four rows expect 1: structure 0, pier 1 and pile kind 1, 3, 6 or 7. Each
    // later row differs from a passing row in exactly one of these values.
    const Row rows[] = {
        {0, 1, 3, 1, "pier, bridge substructure, PHC"},
        {0, 1, 1, 1, "steel pipe"},
        {0, 1, 6, 1, "SC"},
        {0, 1, 7, 1, "steel-pipe soil-cement"},
        {1, 1, 3, 0, "retaining wall"},
        {0, 0, 3, 0, "abutment"},
        {0, 1, 2, 0, "RC"},
        {0, 1, 4, 0, "cast-in-place"},
        {0, 1, 5, 0, "H-steel"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        auto rec = NewRecord();
        rec->m_nStructure = row.structure;
        rec->m_nPier = row.pier;
        rec->m_nPileKind = row.kind;
        EXPECT_EQ(rec->CanRelaxDisplacementLimit(), row.expected);
    }
}

TEST(DiameterDefaults, AllowableDisplacementsFromTheDiameter) {
    struct Row {
        int16_t kind, pier;
        double diameter, soilDiameter;
        int16_t relax, layer;
        double percent;
        double normal, seismic, seismicLiq;
        const char* why;
    };
    // A short alias, so that each row fits on one line.
    const double NE = kNotEntered;
    // Worked rows: 3.5 % of 1.0 m is 35 mm, and 3.5 % of 2.0 m is 70 mm, capped at 50. Layer 0
    // relaxes only the liquefaction limit, while layer 1 relaxes all three. Without relaxation the
    // limit is 1 % of the diameter with a floor of 15 mm, as in the first row (12 mm raised to
    // 15). Kind 7 uses m_dSoilDiameter: 1 % of 2.0 m is 20 mm.
    const Row rows[] = {
        {4, 1, 1.2, NE, 0, 0, 3.5, 15, 15, 15, "1 % of 1.2 m is 12 mm, raised to 15"},
        {4, 1, 2.0, NE, 0, 0, 3.5, 20, 20, 20, "1 % of 2.0 m"},
        {1, 1, 1.0, NE, 1, 0, 3.5, 15, 15, 35, "sandy liquefiable layer relaxes the liquefaction state only"},
        {1, 1, 1.0, NE, 1, 1, 3.5, 35, 35, 35, "soft cohesive layer relaxes all three"},
        {1, 1, 2.0, NE, 1, 0, 3.5, 20, 20, 50, "70 mm is capped at 50"},
        {1, 0, 1.0, NE, 1, 1, 3.5, 15, 15, 15, "an abutment cannot relax"},
        {1, 1, 1.0, NE, 1, 1, 0.0, 15, 15, 15, "a zero percentage does not relax"},
        {5, 1, 0.3, NE, 1, 1, 3.5, 15, 15, 15, "H-steel always gets 15"},
        {4, 1, NE, NE, 0, 0, 3.5, 15, 15, 15, "an unset diameter gets 15"},
        {7, 1, 0.5, 2.0, 0, 0, 3.5, 20, 20, 20, "soil-cement piles take the column diameter"},
        {4, 1, NAN, NE, 0, 0, 3.5, 15, 15, 15, "a damaged diameter gets 15, not NaN"},
        {1, 1, 0.0, NE, 1, 1, INFINITY, 15, 15, 15, "0 m x an infinite percentage gets 15, not NaN"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        auto rec = NewRecord();
        // Structure 0 is held fixed, so whether relaxation applies depends only on pier, kind and
        // the relax fields, as the previous test's table shows.
        rec->m_nStructure = 0;
        rec->m_nPier = row.pier;
        rec->m_nPileKind = row.kind;
        rec->m_dDiameter = row.diameter;
        rec->m_dSoilDiameter = row.soilDiameter;
        rec->m_nRelaxDisp = row.relax;
        rec->m_nRelaxLayer = row.layer;
        rec->m_dRelaxPercent = row.percent;
        rec->CalcDiameterDefaults();
        // EXPECT_DOUBLE_EQ fails on NaN, so the NaN and infinity rows prove that a finite 15 comes
        // out.
        EXPECT_DOUBLE_EQ(rec->m_dAllowDispNormal, row.normal);
        EXPECT_DOUBLE_EQ(rec->m_dAllowDispSeismic, row.seismic);
        EXPECT_DOUBLE_EQ(rec->m_dAllowDispSeismicLiq, row.seismicLiq);
    }
}

// A two-stage ring entry with every value set.
RingEntry CompleteTwoStageRing() {
    // Value-initialised, so the fields not set below, such as m_nReserved and m_dMainBarPitch,
    // start at zero.
    RingEntry e{};
    // Kind 0 is the two-stage arrangement checked in every stage-2 field. Kind 1 is the single
    // ring, and 2 is refused.
    e.m_nRingKind = 0;
    e.m_nMainBarDia[0] = 25;
    e.m_nMainBarDia[1] = 22;
    e.m_dMainBarCount[0] = 20;
    e.m_dMainBarCount[1] = 20;
    e.m_dMainBarCover = 150;
    e.m_dLayerGap = 100;
    e.m_dHoopDia = 13;
    e.m_dHoopPitch[0] = 150;
    e.m_dHoopPitch[1] = 300;
    e.m_dAnchorFactor = 35;
    e.m_nSteelType = 0;
    e.m_nSteelSize = 0;
    // Ring bar diameter 0 is accepted with steel type 0. Type 1 needs a set diameter, as the
    // EachMissingValue test shows.
    e.m_nRingBarDia = 0;
    e.m_dRingThickness = 9;
    e.m_dLoadLength[0] = 6;
    e.m_dLoadLength[1] = 6;
    // The three hanging values may be zero and still count as complete. Unset or negative values
    // make the entry incomplete.
    e.m_dHangPoints = 0;
    e.m_dCageWeight = 0;
    e.m_dBoltLoad = 0;
    e.m_nRingHangPoints = 2;
    e.m_dSigmaSaLying = 140;
    e.m_dSigmaSaLifting = 140;
    e.m_dTauA = 80;
    return e;
}

TEST(RingData, CompleteEntriesPass) {
    auto rec = NewRecord();
    rec->m_aRings[3] = CompleteTwoStageRing();
    EXPECT_EQ(rec->IsRingDataComplete(3), 1);

    // A single ring needs none of the stage-2 values.
    RingEntry single = CompleteTwoStageRing();
    // With kind 1, the stage-2 bar, count, gap, pitch, length and ring hanging points all carry
    // unset markers, and the entry still passes.
    single.m_nRingKind = 1;
    single.m_nMainBarDia[1] = -1;
    single.m_dMainBarCount[1] = kNotEntered;
    single.m_dLayerGap = kNotEntered;
    single.m_dHoopPitch[1] = kNotEntered;
    single.m_dLoadLength[1] = kNotEntered;
    single.m_nRingHangPoints = -1;
    rec->m_aRings[4] = single;
    EXPECT_EQ(rec->IsRingDataComplete(4), 1);

    // Fields +0, +24 and +32 take no part.
    RingEntry ignored = CompleteTwoStageRing();
    // Values that would fail elsewhere in these three fields show that the check never reads them.
    ignored.m_nReserved = -7;
    ignored.m_dMainBarPitch[0] = kNotEntered;
    ignored.m_dMainBarPitch[1] = kNotEntered;
    rec->m_aRings[5] = ignored;
    EXPECT_EQ(rec->IsRingDataComplete(5), 1);
}

TEST(RingData, EachMissingValueMakesTheEntryIncomplete) {
    struct Row {
        const char* why;
        // std::function lets the capture-free lambdas sit in one array of rows, each spoiling a
        // single field.
        std::function<void(RingEntry&)> spoil;
    };
    const Row rows[] = {
        {"arrangement 2", [](RingEntry& e) { e.m_nRingKind = 2; }},
        {"stage-1 bar size", [](RingEntry& e) { e.m_nMainBarDia[0] = 0; }},
        {"stage-1 bar count unset", [](RingEntry& e) { e.m_dMainBarCount[0] = kNotEntered; }},
        {"cover 0", [](RingEntry& e) { e.m_dMainBarCover = 0; }},
        {"stage-2 bar size", [](RingEntry& e) { e.m_nMainBarDia[1] = -1; }},
        {"stage-2 bar count", [](RingEntry& e) { e.m_dMainBarCount[1] = 0; }},
        {"stage gap", [](RingEntry& e) { e.m_dLayerGap = kNotEntered; }},
        {"hoop bar", [](RingEntry& e) { e.m_dHoopDia = 0; }},
        {"anchorage factor NaN", [](RingEntry& e) { e.m_dAnchorFactor = NAN; }},
        {"stage-1 pitch", [](RingEntry& e) { e.m_dHoopPitch[0] = 0; }},
        {"stage-2 pitch", [](RingEntry& e) { e.m_dHoopPitch[1] = kNotEntered; }},
        {"ring type 3", [](RingEntry& e) { e.m_nSteelType = 3; }},
        {"ring type -1", [](RingEntry& e) { e.m_nSteelType = -1; }},
        {"steel size index", [](RingEntry& e) { e.m_nSteelSize = -1; }},
        {"ring type 1 without its bar", [](RingEntry& e) { e.m_nSteelType = 1; }},
        {"ring thickness", [](RingEntry& e) { e.m_dRingThickness = 0; }},
        {"stage-1 length", [](RingEntry& e) { e.m_dLoadLength[0] = 0; }},
        {"stage-2 length", [](RingEntry& e) { e.m_dLoadLength[1] = kNotEntered; }},
        {"hanging points unset", [](RingEntry& e) { e.m_dHangPoints = kNotEntered; }},
        {"hanging load negative", [](RingEntry& e) { e.m_dCageWeight = -1; }},
        {"U-bolt load unset", [](RingEntry& e) { e.m_dBoltLoad = kNotEntered; }},
        {"ring hanging points", [](RingEntry& e) { e.m_nRingHangPoints = 0; }},
        {"sigma lying", [](RingEntry& e) { e.m_dSigmaSaLying = 0; }},
        {"sigma hoisting", [](RingEntry& e) { e.m_dSigmaSaLifting = kNotEntered; }},
        {"tau", [](RingEntry& e) { e.m_dTauA = 0; }},
    };
    auto rec = NewRecord();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        RingEntry e = CompleteTwoStageRing();
        row.spoil(e);
        // Every row starts from a fresh complete entry in slot 0, so the spoiled field is the only
        // difference the check can see.
        rec->m_aRings[0] = e;
        EXPECT_EQ(rec->IsRingDataComplete(0), 0);
    }
    // Ring type 1 with its bar diameter is complete.
    RingEntry withBar = CompleteTwoStageRing();
    // The passing counterpart of the row "ring type 1 without its bar": setting m_nRingBarDia
    // makes type 1 complete.
    withBar.m_nSteelType = 1;
    withBar.m_nRingBarDia = 13;
    rec->m_aRings[0] = withBar;
    EXPECT_EQ(rec->IsRingDataComplete(0), 1);
}

TEST(RingData, NosOutsideTheTableAreNeverComplete) {
    auto rec = NewRecord();
    // Every slot holds a complete entry, so a refused number is refused for its range and not for
    // its content.
    for (auto& ring : rec->m_aRings)
        ring = CompleteTwoStageRing();
    EXPECT_EQ(rec->IsRingDataComplete(29), 1);
    // Numbers just outside 0..29 and the int16_t extremes must all be refused.
    for (int16_t no : {-1, 30, 31, 32767, -32768}) {
        SCOPED_TRACE(no);
        EXPECT_EQ(rec->IsRingDataComplete(no), 0);
    }
}

} // namespace
} // namespace zeko
