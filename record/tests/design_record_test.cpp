// Tests of the design record: the defaults a new design gets, exactly which bytes the reset
// touches, what the working-record copy carries and leaves alone, the post-load repair and the
// small queries. Records are checked through their raw bytes at the documented offsets, so the
// layout is exercised independently of the member names.
#include "record/design_record.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "record/tests/record_bytes.hpp"

namespace zeko {
namespace {

// Short alias for the not-entered mark, so the defaults table stays readable. Rows with NE expect
// a double field to read exactly as not entered after the reset.
constexpr double NE = kNotEntered;

using test::At;
using test::Filled;
using test::Put;

// ---- defaults ------------------------------------------------------------------------------------

struct DefaultRow {
    // Label printed through SCOPED_TRACE, so a failing row names the default and its offset.
    const char* what;
    // Byte offset from the start of the record. Element rows compute it as table base + entry
    // stride × index + field offset; for example, 431 + 28 * 29 + 20 is field +20 of the 30th
    // 28-byte stratum.
    std::size_t offset;
    char type; // 's' short, 'i' int, 'd' double, 'b' byte
    // Every expected value is held as a double and cast to the field's width when compared. Values
    // such as -1, 255 and 13.0 all convert exactly.
    double value;
};

// One row per default that a new design shows; element rows pick the last entry of a table.
const DefaultRow kDefaults[] = {
    {"pile kind cast-in-place", 95, 's', 4},
    {"no construction method", 97, 's', 0},
    {"pile class A", 99, 's', 1},
    {"diameter not entered", 101, 'd', NE},
    {"projection 0.0 is an entered value", 157, 'd', 0.0},
    {"E0 method 1", 181, 's', 1},
    {"pile length not entered", 223, 'd', NE},
    {"end-bearing pile", 234, 's', 1},
    {"footing depth 0.0", 238, 'd', 0.0},
    {"negative friction not considered", 268, 's', 1},
    {"tip treatment 1", 286, 's', 1},
    {"no friction reduction", 288, 's', 1},
    {"sand at the tip", 290, 's', 1},
    {"inner soil computed (int)", 390, 'i', 0},
    {"kv rule 1 (int)", 394, 'i', 1},
    {"bearing boundary 0", 406, 's', 0},
    {"safety correction 1.0", 418, 'd', 1.0},
    {"option 426", 426, 's', 1},
    {"stratum 29 modulus", 431 + 28 * 29 + 20, 'd', NE},
    {"N row 79 corrected N", 1272 + 24 * 79 + 16, 'd', NE},
    {"head fixed", 3197, 's', 1},
    {"tip fixed", 3199, 's', 1},
    {"grid arrangement", 3247, 's', 1},
    {"subgrade layer 29 factor", 3253 + 24 * 29 + 16, 'd', NE},
    {"calculated cases copy the case count", 4135, 's', 0},
    {"load case 14 moment", 4138 + 61 * 14 + 33, 'd', NE},
    {"axis row 29 distance", 7250 + 12 * 29, 'd', NE},
    {"bar stress position", 8044, 's', 1},
    {"cut-off range 1", 8062, 's', 1},
    {"shear approach none", 8112, 's', -1},
    {"SC shear on the steel pipe", 8154, 's', 2},
    {"SC concrete shear 0.85", 8156, 'd', 0.85},
    {"modulus ratio 6.0", 8164, 'd', 6.0},
    {"connection method A", 8175, 's', 1},
    {"footing concrete class 1", 8177, 's', 1},
    {"design moment 0", 8293, 's', 0},
    {"punching shear by concrete", 8295, 's', 1},
    {"footing bar D13", 8297, 'd', 13.0},
    {"anchorage 35 D", 8321, 'd', 35.0},
    {"reduction factor of stratum 29", 93052 + 8 * 29, 'd', NE},
    {"liquefaction footing level 0.0", 93322, 'd', 0.0},
    {"regional class 1", 93330, 's', 1},
    {"liquefaction stratum 29 IP", 93338 + 76 * 29 + 68, 'd', NE},
    {"negative-friction cohesion 0.0", 95619 + 8 * 29, 'd', 0.0},
    {"No. 29 pile class", 96341 + 2 * 29, 's', 1},
    {"No. 29 projection", 97361 + 8 * 29, 'd', 0.0},
    {"unsaved table", 99282, 'd', NE},
    {"No. 29 inner-soil switch", 101022 + 2 * 29, 's', 0},
    {"No. 29 friction type", 101082 + 2 * 29, 's', 1},
    {"No. 29 lower pile", 103784 + 2 * 29, 's', 0},
    {"No. 29 stress position", 105285 + 2 * 29, 's', 1},
    {"group rows copy the row count", 105652, 's', 0},
    {"group spacing copies L1", 105656, 'd', NE},
    {"31st mu value", 106489 + 8 * 30, 'd', NE},
    {"case-pile entry (49,9) mode", 107235 + 1680 * 49 + 168 * 9 + 167, 'b', 255},
    {"case-pile entry (49,9) group mask", 107235 + 1680 * 49 + 168 * 9 + 163, 'i', 0},
    {"case-pile entry (49,9) h1", 107235 + 1680 * 49 + 168 * 9 + 11, 'd', NE},
    {"31st boundary line, last y", 191236 + 480 * 30 + 472, 'd', NE},
    {"layer entry 29 count", 206117 + 1442 * 29, 's', 0},
    {"layer entry 29 last DE", 206117 + 1442 * 29 + 1202 + 8 * 29, 'd', NE},
    {"No. 29 footing bar", 264105 + 8 * 29, 'd', 13.0},
    {"No. 29 cut-off", 265545 + 2 * 29, 's', 1},
    {"liquefaction N count", 294647, 's', 0},
    {"liquefaction N row 79", 294649 + 24 * 79 + 16, 'd', NE},
    {"level-2 limits zero", 296571 + 74, 'd', 0.0},
    {"embedment ground does not liquefy", 296676, 's', 1},
    {"relaxation 3.5 %", 296686, 'd', 3.5},
    {"SC spring none chosen", 296714, 's', -1},
    {"choice 296716", 296716, 's', 1},
    {"weak-axis inertia copies I", 296736, 'd', NE},
    {"row angle 2 of row 29", 297706 + 8 * 29, 'd', 0.0},
    {"allowable displacement with liquefaction", 297947, 'd', NE},
    {"pile-load entry 50 count", 298452 + 324 * 50, 'i', 0},
    {"pile-load entry 50 last P2", 298452 + 324 * 50 + 316, 'd', NE},
    {"rectangle conversion none", 315043, 's', -1},
    {"cut-off rectangle conversion none", 315045, 's', -1},
    {"check case 100 value", 330519 + 63 * 100 + 53, 'd', 0.0},
    {"check case 100 moment", 330519 + 63 * 100 + 33, 'd', NE},
    {"check case 100 liquefaction flag", 330519 + 63 * 100 + 61, 's', 0},
    {"check-case load 100 count", 337085 + 324 * 100, 'i', 0},
    {"NSF bar size none", 371251 + 4 * 29, 'i', -1},
    {"NSF bar count none", 371371 + 4 * 29, 'i', -1},
    {"NSF member SC", 372211 + 4 * 29, 'i', 0},
    {"reduced negative friction 0.0", 416316, 'd', 0.0},
    {"No. 29 push-in with NSF 0.0", 416564 + 8 * 29, 'd', 0.0},
    {"KHG type I", 416805, 'd', NE},
    {"level-2 type I copy", 417310, 'd', NE},
    {"1/beta option", 418323, 's', 1},
    {"site-weld rate 90 %", 418325, 'd', 90.0},
    {"virtual-section option", 418335, 's', 1},
    {"diagonal bar none", 418353, 's', -1},
    {"No. 29 diagonal bar count none", 418468 + 2 * 29, 's', -1},
    {"liquefaction judgement 1", 419488, 's', 1},
    {"report mode none", 3614101, 'i', -1},
    {"preview none", 3614105, 'i', -1},
    {"SI units", 3614255, 'i', 1},
    {"bridge substructure", 3614259, 'i', 0},
};

// The record is first filled with 0xA5, so any default the reset fails to write still shows the
// fill pattern and cannot match by chance from a zero image.
TEST(DesignRecordDefaults, NewDesignShowsEveryDocumentedDefault) {
    auto r = Filled(0xA5);
    ResetDesignRecord(r.get());
    for (const DefaultRow& row : kDefaults) {
        // Each failure message carries the row's label and offset, because one loop checks every
        // row.
        SCOPED_TRACE(std::string(row.what) + " at +" + std::to_string(row.offset));
        switch (row.type) {
        case 's':
            // At<T> reads raw bytes at the given offset. This checks the layout itself, not the
            // member that is supposed to sit there.
            EXPECT_EQ(At<int16_t>(*r, row.offset), static_cast<int16_t>(row.value));
            break;
        case 'i':
            EXPECT_EQ(At<int32_t>(*r, row.offset), static_cast<int32_t>(row.value));
            break;
        case 'b':
            EXPECT_EQ(At<uint8_t>(*r, row.offset), static_cast<uint8_t>(row.value));
            break;
        default:
            // The comparison is exact, so a double default must hold precisely the table's value.
            // NE compares equal to itself here.
            EXPECT_EQ(At<double>(*r, row.offset), row.value);
            break;
        }
    }
}

// Starts from the zero image of Create, then applies the full reset, and asks the record's own
// queries what a new design reports.
TEST(DesignRecordDefaults, QueriesOfANewDesign) {
    auto r = CDesignRecord::Create();
    ResetDesignRecord(r.get());
    // Pile kind 4 is the reset default, so the query must return the name listed for kind 4 in the
    // PileKindNames test below.
    EXPECT_STREQ(r->GetPileKindName(), "場所打ち杭");
    EXPECT_EQ(r->GetGroupCount(), 1);
    // Both directions report several rows when nothing has been entered yet.
    EXPECT_EQ(r->HasSeveralRows(1), 1); // no rows entered yet
    EXPECT_EQ(r->HasSeveralRows(2), 1);
    // A new design has one No., and its friction type defaults to 1, so exactly one No. carries
    // type 1.
    EXPECT_EQ(r->CountGroupsWithFrictionType(1), 1);
    // The default cut-off code 1 in every No. does not count as using a cut-off.
    EXPECT_EQ(r->UsesCutoff(), 0);
    // Projection is reset to 0.0, which counts as an entered value, while the diameter stays at
    // the not-entered mark.
    EXPECT_TRUE(IsEntered(r->m_dProjection));
    EXPECT_FALSE(IsEntered(r->m_dDiameter));
    // The double just above the mark, toward zero, already counts as entered. Only the mark itself
    // and lower values are refused.
    EXPECT_TRUE(IsEntered(std::nextafter(NE, 0.0)));
}

// ---- what the reset touches ----------------------------------------------------------------------

// The blocks of the input part in record order; every byte between them is spare.
const std::pair<std::size_t, std::size_t> kBlocks[] = {
    {0, 233},       {234, 196},      {431, 840},      {1272, 1920},    {3193, 944},     {4138, 3111},
    {7250, 360},    {7611, 360},     {7972, 202},     {8175, 154},     {8330, 84000},   {92331, 978},
    {93310, 2308},  {95619, 240},    {95860, 480},    {96341, 2940},   {99282, 480},    {99762, 1620},
    {101383, 720},  {102104, 1740},  {103845, 1800},  {105646, 78},    {105725, 480},   {106206, 264},
    {106471, 564},  {107036, 198},   {107235, 84000}, {191236, 14880}, {206117, 43260}, {249378, 480},
    {249859, 1321}, {251181, 7200},  {258382, 630},   {259013, 765},   {259779, 482},   {260262, 3602},
    {263865, 1980}, {265846, 14400}, {280246, 14400}, {294647, 1922},  {296571, 82},    {296654, 18},
    {296674, 310},  {296985, 480},   {297466, 480},   {297947, 504},   {298452, 16524}, {314977, 162},
    {315140, 480},  {315621, 496},   {316118, 14400}, {330519, 6363},  {336883, 32926}, {369810, 600},
    {370411, 1920}, {372333, 43200}, {415534, 300},   {415835, 480},   {416316, 488},   {416805, 504},
    {417310, 992},  {418303, 104},   {418408, 1082},  {419491, 5040},  {424532, 1540},
};

// Keeps one flag per byte of the whole record, so a byte set can be compared directly with a
// byte-by-byte scan.
struct ByteSet {
    std::vector<bool> bits = std::vector<bool>(kRecordSize, false);
    // Marks the half-open range [first, first + length).
    void Add(std::size_t first, std::size_t length) {
        for (std::size_t i = 0; i < length; ++i)
            bits[first + i] = true;
    }
    // Marks one slice in each of count equal-stride entries. For example, AddEach(431, 28, 30, 8,
    // 4) marks bytes 439–442, 467–470 and so on, up to the 30th stratum.
    void AddEach(std::size_t base, std::size_t stride, int count, std::size_t at, std::size_t length) {
        for (int k = 0; k < count; ++k)
            Add(base + stride * k + at, length);
    }
};

// Every byte that the field-by-field reset leaves as it was.
ByteSet UntouchedByReset() {
    // Starts empty; the steps below add each byte the reset must leave alone.
    ByteSet s;
    // Block membership covers only the input part. Bytes past it are handled by the explicit
    // ranges below.
    std::vector<bool> inBlock(kInputPartSize, false);
    for (auto [first, length] : kBlocks)
        for (std::size_t i = 0; i < length; ++i)
            inBlock[first + i] = true;
    // Any input-part byte that lies between two blocks is spare, so the reset must not write it.
    for (std::size_t i = 0; i < kInputPartSize; ++i)
        if (!inBlock[i])
            s.Add(i, 1);

    s.Add(1, 60);  // title after its first byte
    s.Add(62, 8);  // creation date after its first byte
    s.Add(71, 8);  // update date after its first byte
    s.Add(81, 2);  // bearing result flag
    s.Add(89, 2);  // reserved status word
    s.Add(93, 2);  // pile-head checks that ran
    s.Add(215, 8); // push-in with skin friction (a bearing result)
    s.Add(231, 2); // writer's copy of the length mode
    s.Add(236, 2); // pile count
    s.Add(264, 2); // negative-friction row count
    s.Add(292, 2); // arrangement of reduction (b)
    // Eight more bytes inside the block at 234 that the reset leaves alone.
    s.Add(398, 8);
    s.Add(428, 2);                // kv rule of the stability page
    s.AddEach(431, 28, 30, 8, 4); // soil and soil kind of each stratum
    s.Add(3249, 4);               // includes the water-pressure type
    s.Add(3973, 160);             // deleted pile positions
    // There are 51 load cases of 61 bytes, filling the block 4138 + 3111 exactly. In the first 15,
    // the reset writes only bytes 17–40, which include the moment at +33; cases 15–50 are left
    // whole.
    for (int c = 0; c < 51; ++c) {
        if (c < 15) {
            s.Add(4138 + 61 * c, 17);
            s.Add(4138 + 61 * c + 41, 20);
        } else {
            s.Add(4138 + 61 * c, 61);
        }
    }
    // Each of the 30 twelve-byte axis rows keeps bytes 8–11. The distance at byte 0 is written, as
    // the defaults table shows.
    s.AddEach(7250, 12, 30, 8, 4);
    // The second 30-row table has the same 12-byte layout and leaves the same four bytes of each
    // row alone.
    s.AddEach(7611, 12, 30, 8, 4);
    s.Add(8330, 84000); // ReactionTable
    s.Add(93051, 1);    // the two bytes of SijiBlock that belong to no field
    s.Add(93292, 1);
    s.Add(93312, 10); // short and the ground-water level
    // Bytes 40–43 of each 76-byte liquefaction stratum are left alone, while the IP at +68 is
    // written.
    s.AddEach(93338, 76, 30, 40, 4);
    s.Add(95860, 480); // RowAngles
    s.Add(100002, 1020);
    s.Add(107011, 24);
    s.Add(107232, 2);
    s.Add(249378, 10400); // PileBearingBlock .. CaseCodeTable
    s.Add(259781, 240);
    s.Add(263865, 240);
    s.Add(264585, 960);
    s.Add(265605, 240);
    s.Add(265846, 28800); // LayerTableA, LayerTableB
    s.Add(296656, 16);
    s.Add(316118, 14400);              // LayerTableC: a copy of B, so it follows the sentinel
    // Covers all 101 check cases of 63 bytes (330519 + 6363), marking bytes 5–14 of each.
    s.AddEach(330519, 63, 101, 5, 10); // check-case names after their first byte
    s.Add(372333, 43200);              // LayerTableD: copies of A, B, C
    s.Add(418313, 8);
    s.Add(418381, 24);
    s.Add(419248, 240);
    s.Add(419491, 6581); // RingTable, CaissonBlock
    s.Add(426072, 1);
    // Covers the whole result grid plus the single byte that follows it.
    s.Add(kResultGridOffset, kResultGridSize + 1);
    s.Add(2946074, 4); // results-store slot
    // The pile-head results are left alone along with one byte after them.
    s.Add(kKuiHedResultsOffset, 668018 + 1);
    s.Add(3614097, 4);   // report slot
    s.Add(3614109, 128); // work folder
    s.Add(3614247, 8);   // unit factor
    // Everything from the caisson work area to the end of the record is left alone.
    s.Add(kCaissonWorkOffset, kRecordSize - kCaissonWorkOffset);
    return s;
}

// A byte the reset writes must end up equal in two records that started out different.
TEST(DesignRecordReset, FieldResetTouchesExactlyTheDocumentedBytes) {
    // A byte the reset writes reads the same whatever the record held before; a byte it leaves
    // alone keeps the sentinel.
    auto a = Filled(0xA5);
    // The second fill is the bitwise complement of the first, so every byte differs between a and
    // b before the reset.
    auto b = Filled(0x5A);
    ResetDesignRecordFields(a.get());
    ResetDesignRecordFields(b.get());
    const ByteSet expected = UntouchedByReset();
    std::size_t mismatches = 0;
    // Scanning stops after ten mismatches, which keeps one layout slip from flooding the output.
    for (std::size_t i = 0; i < kRecordSize && mismatches < 10; ++i) {
        // Bytes that still differ are the ones the reset did not write.
        const bool untouched = a->Bytes()[i] != b->Bytes()[i];
        if (untouched != expected.bits[i]) {
            ADD_FAILURE() << "byte +" << i << (untouched ? " left alone" : " written") << " by the reset";
            ++mismatches;
        }
        // An untouched byte must also still hold a's original fill. This catches a byte that was
        // changed to something depending on its old value.
        if (untouched) {
            EXPECT_EQ(a->Bytes()[i], 0xA5) << "+" << i;
        }
    }
}

// Gives tables A and B distinct non-constant patterns, so a copy taken from the wrong source would
// not compare equal.
TEST(DesignRecordReset, LayerTableCopiesFollowTheirSources) {
    auto r = CDesignRecord::Create();
    // Offsets 265846 and 280246 are tables A and B, as listed in the untouched set. The loop bound
    // assumes B is as large as A.
    for (std::size_t i = 0; i < sizeof(r->m_aLayerTableA); ++i) {
        // The multiplications wrap when cast to unsigned char, which still gives a varying byte
        // pattern.
        r->Bytes()[265846 + i] = static_cast<unsigned char>(i * 13 + 1);
        r->Bytes()[280246 + i] = static_cast<unsigned char>(i * 7 + 5);
    }
    // Copying happens during the field reset itself, so the copies track whatever A and B held
    // beforehand.
    ResetDesignRecordFields(r.get());
    // All the copy comparisons use table A's size.
    const std::size_t n = sizeof(r->m_aLayerTableA);
    // Tables C, E and F repeat B, and D repeats A.
    EXPECT_EQ(std::memcmp(r->m_aLayerTableC, r->m_aLayerTableB, n), 0);
    EXPECT_EQ(std::memcmp(r->m_aLayerTableD, r->m_aLayerTableA, n), 0);
    EXPECT_EQ(std::memcmp(r->m_aLayerTableE, r->m_aLayerTableB, n), 0);
    EXPECT_EQ(std::memcmp(r->m_aLayerTableF, r->m_aLayerTableB, n), 0);
}

// A reused, dirty record is reset and then compared byte for byte with a fresh record given the
// same field reset.
TEST(DesignRecordReset, NewDesignStartsFromAZeroFilledImage) {
    // Whatever an earlier design left (results, tables, spare bytes), a new design holds only
    // zeros and its defaults.
    auto reused = Filled(0xA5);
    // Seventeen bytes copy the string together with its terminating zero.
    std::memcpy(reused->m_szWorkDir, "/home/user/work/", 17);
    reused->m_dUnitFactor = 9.80665;
    // The full reset, as opposed to ResetDesignRecordFields alone, is the one expected to clear
    // results and spare bytes.
    ResetDesignRecord(reused.get());
    // Create already gives zeros, so fresh holds exactly what the field reset writes on a zero
    // image.
    auto fresh = CDesignRecord::Create();
    ResetDesignRecordFields(fresh.get());
    // The document's own settings are kept; everything else is zeros and defaults.
    std::memcpy(fresh->m_szWorkDir, reused->m_szWorkDir, sizeof(fresh->m_szWorkDir));
    fresh->m_dUnitFactor = 9.80665;
    // Confirms the work folder survived the reset rather than being zeroed along with the rest.
    EXPECT_STREQ(reused->m_szWorkDir, "/home/user/work/");
    // Equality across every byte shows that ResetDesignRecord behaves as a zero fill plus the
    // field reset, keeping only these two settings.
    EXPECT_EQ(std::memcmp(reused->Bytes(), fresh->Bytes(), kRecordSize), 0);

    // The spot checks below name individual areas, so a failure points at which kind of data was
    // left behind.
    for (std::size_t i = 0; i < kResultGridSize; ++i)
        ASSERT_EQ(reused->Bytes()[kResultGridOffset + i], 0);
    // Unary plus hands EXPECT_EQ a plain value instead of a record member, and prints char-sized
    // members as numbers.
    EXPECT_EQ(+reused->m_KuiHedResults.m_bPresent, 0);
    EXPECT_EQ(+reused->m_pResults, 0u);
    EXPECT_EQ(+reused->m_pReport, 0u);
    EXPECT_EQ(+reused->m_aReactionTable[49][29].dMGroundHinged, 0.0);
    EXPECT_EQ(+reused->m_aRings[29].m_dTauA, 0.0);
    EXPECT_EQ(+reused->m_nSijiDone, 0);
    EXPECT_EQ(+reused->m_nKuiHedChecks, 0);
    // Byte 60 of the title lies in the region the field reset leaves alone, so a zero there shows
    // the whole-record clear ran.
    EXPECT_EQ(+reused->m_szTitle[60], 0);
}

// Other tests rely on Create returning all zeros, for example as the clean baseline of the reset
// comparison.
TEST(DesignRecordReset, CreateGivesAZeroFilledImage) {
    auto r = CDesignRecord::Create();
    for (std::size_t i = 0; i < kRecordSize; ++i)
        ASSERT_EQ(r->Bytes()[i], 0) << "+" << i;
}

// ---- copy ----------------------------------------------------------------------------------------

TEST(DesignRecordCopy, CarriesTheInputAndSettingsButNotTheResults) {
    // The pattern i * 7 + 3 gives neighbouring bytes different values, so a shifted or partial
    // copy shows.
    auto source = CDesignRecord::Create();
    for (std::size_t i = 0; i < kRecordSize; ++i)
        source->Bytes()[i] = static_cast<unsigned char>(i * 7 + 3);
    // The target's 0xEE fill marks every byte the copy must leave alone.
    auto target = Filled(0xEE);
    // CopyDesignRecord reports success as 1.
    ASSERT_EQ(CopyDesignRecord(target.get(), source.get()), 1);

    // Only the input part and the listed settings fields are expected to move; results, slots and
    // work areas are not.
    ByteSet copied;
    copied.Add(0, kInputPartSize);
    copied.Add(3614101, 4);   // report mode
    copied.Add(3614105, 4);   // preview
    copied.Add(3614109, 128); // work folder
    copied.Add(3614237, 4);   // linked
    copied.Add(3614245, 2);   // calculation ran
    copied.Add(3614247, 8);   // unit factor
    copied.Add(3614255, 4);   // unit switch
    copied.Add(3614259, 4);   // structure
    copied.Add(3614263, 2);   // link code
    for (std::size_t i = 0; i < kRecordSize; ++i) {
        // Every byte outside the copied set must still hold the target's fill.
        const unsigned char want = copied.bits[i] ? source->Bytes()[i] : 0xEE;
        ASSERT_EQ(target->Bytes()[i], want) << "+" << i;
    }
}

// Changes the input in a working copy and copies it back, checking that the document's own results
// and flags come through the round trip.
TEST(DesignRecordCopy, RoundTripThroughAWorkingCopyKeepsTheDocumentsResults) {
    auto doc = Filled(0x11);
    // The fill under the reset means any byte the reset skips would show 0x11.
    ResetDesignRecord(doc.get());
    doc->m_aResultGrid[3][4][5].dN = 123.5;
    doc->m_KuiHedResults.m_bPresent = 1;
    doc->m_bLinkedStarted = 1;
    doc->m_bAnteiValid = 1;
    doc->m_dCaissonNc = 5.14;

    auto work = CDesignRecord::Create();
    // The working copy receives the input and settings only.
    ASSERT_EQ(CopyDesignRecord(work.get(), doc.get()), 1);
    work->m_nPileKind = 3;
    // This result change and the flag change below are made only in the working copy. Because the
    // copy does not carry them, the document must not see them.
    work->m_aResultGrid[3][4][5].dN = -1.0;
    work->m_bAnteiValid = 0;
    // Copying back carries the changed pile kind into the document.
    ASSERT_EQ(CopyDesignRecord(doc.get(), work.get()), 1);

    EXPECT_EQ(+doc->m_nPileKind, 3);
    // The document keeps 123.5, not the working copy's -1.0, so the result grid moves in neither
    // direction.
    EXPECT_EQ(+doc->m_aResultGrid[3][4][5].dN, 123.5);
    EXPECT_EQ(+doc->m_KuiHedResults.m_bPresent, 1);
    EXPECT_EQ(+doc->m_bLinkedStarted, 1);
    // The working copy set this flag to 0, yet the document keeps 1, so this flag lies outside the
    // copied bytes.
    EXPECT_EQ(+doc->m_bAnteiValid, 1);
    EXPECT_EQ(+doc->m_dCaissonNc, 5.14);
}

// A null target or source returns 0. Copying a record onto itself is accepted and returns 1.
TEST(DesignRecordCopy, MissingRecordIsRefused) {
    auto r = CDesignRecord::Create();
    EXPECT_EQ(CopyDesignRecord(nullptr, r.get()), 0);
    EXPECT_EQ(CopyDesignRecord(r.get(), nullptr), 0);
    EXPECT_EQ(CopyDesignRecord(r.get(), r.get()), 1);
}

// ---- repair after a read -------------------------------------------------------------------------

struct FixCase {
    // Each case names a repair that FixDesignRecord must make.
    const char* what;
    // Writes a bad or borderline value into a freshly reset record.
    void (*arrange)(CDesignRecord&);
    // Checks the value that remains after the repair.
    void (*check)(const CDesignRecord&);
};

// A zero pile kind is repaired to 1, which is not the reset default of 4. Kinds above the range
// are not changed.
const FixCase kFixCases[] = {
    {"pile kind 0 becomes steel pipe, not the reset default", [](CDesignRecord& r) { r.m_nPileKind = 0; },
     [](const CDesignRecord& r) { EXPECT_EQ(+r.m_nPileKind, 1); }},
    {"pile kind above the range passes", [](CDesignRecord& r) { r.m_nPileKind = 9; },
     [](const CDesignRecord& r) { EXPECT_EQ(+r.m_nPileKind, 9); }},
    {"tip code 0 becomes 1", [](CDesignRecord& r) { r.m_nDrivenTip = 0; },
     [](const CDesignRecord& r) { EXPECT_EQ(+r.m_nDrivenTip, 1); }},
    {"tip code 3 becomes 1", [](CDesignRecord& r) { r.m_nDrivenTip = 3; },
     [](const CDesignRecord& r) { EXPECT_EQ(+r.m_nDrivenTip, 1); }},
    {"tip code 2 stays", [](CDesignRecord& r) { r.m_nDrivenTip = 2; },
     [](const CDesignRecord& r) { EXPECT_EQ(+r.m_nDrivenTip, 2); }},
    {"connection method -1 becomes 1", [](CDesignRecord& r) { r.m_nConnection = -1; },
     [](const CDesignRecord& r) { EXPECT_EQ(+r.m_nConnection, 1); }},
    {"concrete class 0 becomes 1", [](CDesignRecord& r) { r.m_nConcreteClass = 0; },
     [](const CDesignRecord& r) { EXPECT_EQ(+r.m_nConcreteClass, 1); }},
    {"concrete class 7 passes", [](CDesignRecord& r) { r.m_nConcreteClass = 7; },
     [](const CDesignRecord& r) { EXPECT_EQ(+r.m_nConcreteClass, 7); }},
    {"friction reduction 0 becomes 1", [](CDesignRecord& r) { r.m_nNsfReduction = 0; },
     [](const CDesignRecord& r) { EXPECT_EQ(+r.m_nNsfReduction, 1); }},
    {"cohesion: not entered, negative and NaN become 0.0, 12.5 stays",
     [](CDesignRecord& r) {
         // Every cohesion starts at the not-entered mark, then three strata receive special
         // values.
         for (int i = 0; i < 30; ++i)
             r.m_aStrataNsfCohesion[i] = NE;
         r.m_aStrataNsfCohesion[1] = -0.5;
         r.m_aStrataNsfCohesion[2] = std::numeric_limits<double>::quiet_NaN();
         r.m_aStrataNsfCohesion[3] = 12.5;
     },
     [](const CDesignRecord& r) {
         // Only the positive entered value survives; the mark, the negative value and NaN all read
         // 0.0.
         for (int i = 0; i < 30; ++i)
             EXPECT_EQ(+r.m_aStrataNsfCohesion[i], i == 3 ? 12.5 : 0.0) << i;
     }},
    {"per-No. friction type 0 becomes 1 for all 30 Nos.",
     [](CDesignRecord& r) {
         // All 30 Nos. are damaged, not just the design's, so the repair must reach the whole
         // table.
         for (int g = 0; g < 30; ++g)
             r.m_aGroupNsfType[g] = 0;
     },
     [](const CDesignRecord& r) {
         for (int g = 0; g < 30; ++g)
             EXPECT_EQ(+r.m_aGroupNsfType[g], 1);
     }},
    {"boundary -1 with 5 strata becomes 4",
     [](CDesignRecord& r) {
         // With 5 strata, a boundary of -1 is repaired to 4.
         r.m_nBearingBoundary = -1;
         r.m_nStrata = 5;
     },
     [](const CDesignRecord& r) { EXPECT_EQ(+r.m_nBearingBoundary, 4); }},
    {"boundary -1 with 2 strata becomes 0",
     [](CDesignRecord& r) {
         // With 2 strata, a boundary of -1 is repaired to 0, not 1.
         r.m_nBearingBoundary = -1;
         r.m_nStrata = 2;
     },
     [](const CDesignRecord& r) { EXPECT_EQ(+r.m_nBearingBoundary, 0); }},
    {"boundary -1 with 0 strata becomes 0",
     [](CDesignRecord& r) {
         r.m_nBearingBoundary = -1;
         r.m_nStrata = 0;
     },
     [](const CDesignRecord& r) { EXPECT_EQ(+r.m_nBearingBoundary, 0); }},
    {"boundary -1 with a damaged strata count stays inside the 30-row table",
     [](CDesignRecord& r) {
         // A strata count far beyond the table still yields 29, the last index of the 30-row
         // table.
         r.m_nBearingBoundary = -1;
         r.m_nStrata = 120;
     },
     [](const CDesignRecord& r) { EXPECT_EQ(+r.m_nBearingBoundary, 29); }},
    {"a valid boundary stays",
     [](CDesignRecord& r) {
         // A boundary already in range is kept as it is.
         r.m_nBearingBoundary = 3;
         r.m_nStrata = 5;
     },
     [](const CDesignRecord& r) { EXPECT_EQ(+r.m_nBearingBoundary, 3); }},
};

// Each case runs on its own fresh record, so one repair cannot hide another. FixDesignRecord
// returns 1 every time.
TEST(DesignRecordFix, RepairsOutOfRangeCodes) {
    for (const FixCase& c : kFixCases) {
        SCOPED_TRACE(c.what);
        auto r = CDesignRecord::Create();
        ResetDesignRecord(r.get());
        c.arrange(*r);
        EXPECT_EQ(FixDesignRecord(r.get()), 1);
        c.check(*r);
    }
}

TEST(DesignRecordFix, SecondRunChangesNothing) {
    // A record of pure 0x80 bytes is out of range almost everywhere, which gives the repair the
    // widest possible input.
    auto r = Filled(0x80); // every short -32640, every double a negative number
    ASSERT_EQ(FixDesignRecord(r.get()), 1);
    // Keeps the result of the first run for a byte comparison.
    std::vector<unsigned char> once(r->Bytes(), r->Bytes() + kRecordSize);
    ASSERT_EQ(FixDesignRecord(r.get()), 1);
    // The repair must be idempotent: a second run on an already repaired record changes no byte.
    EXPECT_EQ(std::memcmp(once.data(), r->Bytes(), kRecordSize), 0);
    // With the garbage strata count, the boundary repair lands on 0.
    EXPECT_EQ(+r->m_nBearingBoundary, 0);
}

// ---- queries -------------------------------------------------------------------------------------

TEST(DesignRecordQueries, GroupCount) {
    // The four shorts are set on the record; expected is what GetGroupCount should return.
    struct Row {
        int16_t lengthMode, slope, rowsAxis, rowsPerp;
        int expected;
    };
    // With length mode 1, slope 0 uses the axis rows and any other slope uses the perpendicular
    // rows. Counts of zero or below give 0, and counts above 30 are limited to 30.
    const Row rows[] = {
        {0, 1, 7, 9, 1},   // single length: always one No.
        {1, 0, 4, 9, 4},   // different lengths along the axis
        {1, 1, 4, 9, 9},   // different lengths, perpendicular slope
        {1, 2, 4, 9, 9},   // any non-zero slope takes the perpendicular rows
        {1, 0, 0, 9, 0},   // nothing entered: every per-No. loop runs zero times
        {1, 0, -3, 9, 0},  // damaged count
        {1, 1, 4, 31, 30}, // damaged count never exceeds the 30-entry tables
    };
    // Each row starts from a freshly reset record, so no field carries over from the previous row.
    for (const Row& row : rows) {
        auto r = CDesignRecord::Create();
        ResetDesignRecord(r.get());
        r->m_nLengthMode = row.lengthMode;
        r->m_nSlopeDir = row.slope;
        r->m_nGroupRowsAxis = row.rowsAxis;
        r->m_nGroupRowsPerp = row.rowsPerp;
        EXPECT_EQ(r->GetGroupCount(), row.expected)
            << row.lengthMode << "/" << row.slope << "/" << row.rowsAxis << "/" << row.rowsPerp;
    }
}

// Uses Create without a reset, so every unset field is zero.
TEST(DesignRecordQueries, SeveralRows) {
    auto r = CDesignRecord::Create();
    r->m_nRowsAxis = 1;
    r->m_nRowsPerp = 3;
    // Direction 1 looks at the axis rows; a single row is not several.
    EXPECT_EQ(r->HasSeveralRows(1), 0);
    EXPECT_EQ(r->HasSeveralRows(2), 1);
    EXPECT_EQ(r->HasSeveralRows(0), 1); // every other direction tests the perpendicular rows
    r->m_nRowsPerp = 1;
    EXPECT_EQ(r->HasSeveralRows(0), 0);
    // With both counts at 1, no direction reports several rows.
    EXPECT_EQ(r->HasSeveralRows(2), 0);
}

// Kinds 1–7 have names; kind 0 and kind 8, just outside the range, give an empty string.
TEST(DesignRecordQueries, PileKindNames) {
    const char* names[] = {
        "", "鋼管杭", "ＲＣ杭", "ＰＨＣ杭", "場所打ち杭", "Ｈ鋼杭", "ＳＣ杭", "鋼管ソイルセメント杭", ""};
    auto r = CDesignRecord::Create();
    for (int kind = 0; kind <= 8; ++kind) {
        r->m_nPileKind = static_cast<int16_t>(kind);
        EXPECT_STREQ(r->GetPileKindName(), names[kind]) << kind;
    }
}

// Length mode 1 with 4 axis rows and the reset slope gives four Nos., indexes 0–3.
TEST(DesignRecordQueries, FrictionTypesAndCutoffCountOnlyTheDesignsNos) {
    auto r = CDesignRecord::Create();
    ResetDesignRecord(r.get());
    r->m_nLengthMode = 1;
    r->m_nGroupRowsAxis = 4;
    // Entry 4 holds type 3, but it is outside the four Nos., so type 3 is counted only twice.
    const int16_t types[] = {3, 3, 7, 1, 3}; // No. 4 lies beyond the design, 7 is out of range
    for (int g = 0; g < 5; ++g)
        r->m_aGroupNsfType[g] = types[g];
    EXPECT_EQ(r->CountGroupsWithFrictionType(3), 2);
    EXPECT_EQ(r->CountGroupsWithFrictionType(1), 1);
    // Type 7 is stored in No. 2 but lies outside the range, so it counts as 0.
    EXPECT_EQ(r->CountGroupsWithFrictionType(7), 0);
    EXPECT_EQ(r->CountGroupsWithFrictionType(-1), 0);

    // The reset cut-off code 1 in every No. counts as no cut-off.
    EXPECT_EQ(r->UsesCutoff(), 0);
    r->m_aCutoff[4] = 2; // beyond the design's Nos.
    // Index 4 lies beyond the design's four Nos. and is ignored.
    EXPECT_EQ(r->UsesCutoff(), 0);
    r->m_aCutoff[3] = 2;
    // A code other than 1 in one of the design's Nos. turns the cut-off on.
    EXPECT_EQ(r->UsesCutoff(), 1);
    r->m_nGroupRowsAxis = 0;
    // With no axis rows the design has no Nos., so nothing is checked and the result is 0.
    EXPECT_EQ(r->UsesCutoff(), 0);
}

} // namespace
} // namespace zeko

namespace zeko {
namespace {

// What counts as entered: the not-entered mark and everything below it do not, nor does NaN; any
// larger number does, +∞ included (a calculation asks IsEnteredFinite, which refuses it).
TEST(Vocabulary, EnteredValues) {
    // Here entered reflects IsEntered and usable reflects IsEnteredFinite.
    const struct {
        double value;
        bool entered, usable;
    } rows[] = {
        {kNotEntered, false, false},  {-1e250, false, false},  {-1e199, true, true},      {0.0, true, true},
        {std::nan(""), false, false}, {HUGE_VAL, true, false}, {-HUGE_VAL, false, false},
    };
    // The streamed value names the failing row.
    for (const auto& r : rows) {
        EXPECT_EQ(IsEntered(r.value), r.entered) << r.value;
        EXPECT_EQ(IsEnteredFinite(r.value), r.usable) << r.value;
    }
}

TEST(Vocabulary, PileKindsAndTheirDiameter) {
    // Zero is not a pile kind, and neither is 8, just past the last kind.
    EXPECT_FALSE(IsPileKind(0));
    EXPECT_TRUE(IsPileKind(kPileSteelPipe));
    EXPECT_TRUE(IsPileKind(kPileSoilCement));
    EXPECT_FALSE(IsPileKind(8));
    // For the soil-cement kind the third argument is returned; for a steel pipe the second is.
    EXPECT_EQ(EffectiveDiameter(kPileSoilCement, 0.8, 1.0), 1.0);
    EXPECT_EQ(EffectiveDiameter(kPileSteelPipe, 0.8, 1.0), 0.8);
}

} // namespace
} // namespace zeko
