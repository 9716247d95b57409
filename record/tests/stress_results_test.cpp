// Check positions, settings, stress-result lists: the pair order, the reading of
// revision-3 stress records, the stored load-case names and the pile-constant test.
#include "record/stress_results.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/text.hpp"
#include "record/design_record.hpp"

namespace zeko {
namespace {

// Literals are written as UTF-8 in the source and converted to the CP932 bytes that the record
// fields hold.
std::string Cp(const char* utf8) {
    return ToCp932(utf8);
}

// Reads a field of a packed record by value: the test macros take references, which must
// never bind to a misaligned double.
double Val(double v) {
    return v;
}

// ---- check positions ----------------------------------------------------------------

TEST(CheckPosition, NameKeepsAtMost20BytesAndWholeCharacters) {
    // In every case the field's last byte stays NUL. A double-byte character that would straddle
    // the 20-byte limit is dropped whole, so 19 ASCII bytes plus a 2-byte character keep just the
    // 19.
    struct Case {
        const char* why;
        std::string in;
        std::string expected;
    } cases[] = {
        {"short ASCII is kept", "Pos A", "Pos A"},
        {"25 ASCII characters keep 20", std::string(25, 'x'), std::string(20, 'x')},
        {"11 double-byte characters (22 bytes) keep 10", Cp("現場溶接現場溶接現場溶"),
         Cp("現場溶接現場溶接現場")},
        {"19 ASCII + a double-byte character keeps only the ASCII", std::string(19, 'a') + Cp("杭"),
         std::string(19, 'a')},
    };
    for (const Case& c : cases) {
        CheckPosition p = CheckPosition::Blank();
        p.SetName(c.in);
        EXPECT_EQ(p.Name(), c.expected) << c.why;
        EXPECT_EQ(p.szName[CheckPosition::kNameBytes - 1], '\0') << c.why;
    }
}

TEST(CheckPositionList, RemoveAtOutsideTheListChangesNothing) {
    CCheckPositionList list;
    for (const char* n : {"a", "b", "c"}) {
        CheckPosition p = CheckPosition::Blank();
        p.SetName(n);
        list.Add(p);
    }
    // The cases run in sequence on the same list. -1 and 3 are outside a, b, c and change nothing;
    // removing 1 then leaves a, c, and removing 0 leaves c.
    struct Case {
        int index;
        std::vector<std::string> left;
    } cases[] = {
        {-1, {"a", "b", "c"}},
        {3, {"a", "b", "c"}}, // index == count
        {1, {"a", "c"}},
        {0, {"c"}},
    };
    for (const Case& c : cases) {
        list.RemoveAt(c.index);
        std::vector<std::string> names;
        for (int i = 0; i < list.GetSize(); ++i)
            names.emplace_back(list.GetAt(i).Name());
        EXPECT_EQ(names, c.left) << "RemoveAt(" << c.index << ")";
    }
    // With one position left, index 1 and index -1 both throw out_of_range instead of reading
    // outside the list.
    EXPECT_THROW(list.GetAt(1), std::out_of_range);
    EXPECT_THROW(list.GetAt(-1), std::out_of_range);
}

// A new settings object checks only Mmax, marks every zone value with -1e200 as not entered, and
// holds exactly one blank position.
TEST(CheckPositionSettings, NewSettingsCheckOnlyMmaxAndHoldOneBlankPosition) {
    CCheckPositionSettings s;
    EXPECT_EQ(s.m_pRecord, nullptr);
    EXPECT_EQ(s.m_pStability, nullptr);
    EXPECT_EQ(s.m_nKindIndex, 0);
    EXPECT_EQ(s.m_bMmax, 1);
    EXPECT_EQ(s.m_bHalf, 0);
    EXPECT_EQ(s.m_bSmax, 0);
    EXPECT_EQ(s.m_bNamed, 0);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(s.m_adMmax[k], -1e200);
        EXPECT_EQ(s.m_adHalf[k], -1e200);
        EXPECT_EQ(s.m_adSmax[k], -1e200);
    }
    ASSERT_EQ(s.m_Positions.GetSize(), 1);
    const CheckPosition& p = s.m_Positions.GetAt(0);
    EXPECT_EQ(p.Name(), "");
    EXPECT_EQ(Val(p.dDistance), 0.0);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Val(p.adSection[k]), -1e200);
}

TEST(CheckPositionSettings, AssignmentCopiesFieldsAndReplacesPositions) {
    CCheckPositionSettings src;
    src.m_nKindIndex = 7;
    src.m_bHalf = 1;
    src.m_adSmax[2] = 3.5;
    src.m_bNamed = 1;
    CheckPosition weld = CheckPosition::Blank();
    weld.SetName(Cp("現場溶接"));
    weld.dDistance = 4.25;
    // src already holds its own blank position, so it now has two.
    src.m_Positions.Add(weld); // blank + weld

    CCheckPositionSettings dst;
    dst.m_Positions.AddBlank();
    dst.m_Positions.AddBlank(); // three blanks to be replaced
    // dst held three positions. The result must be exactly src's two, so assignment replaces the
    // list rather than appending to it.
    dst = src;
    EXPECT_EQ(dst.m_nKindIndex, 7);
    EXPECT_EQ(dst.m_bHalf, 1);
    EXPECT_EQ(dst.m_adSmax[2], 3.5);
    EXPECT_EQ(dst.m_bNamed, 1);
    ASSERT_EQ(dst.m_Positions.GetSize(), 2);
    EXPECT_EQ(dst.m_Positions.GetAt(1).Name(), Cp("現場溶接"));

    // The copy is deep: changing it leaves the source alone.
    dst.m_Positions.GetAt(1).dDistance = 9.0;
    EXPECT_EQ(Val(src.m_Positions.GetAt(1).dDistance), 4.25);

    CCheckPositionSettings copied(src);
    EXPECT_EQ(copied.m_Positions.GetSize(), 2);
    EXPECT_EQ(copied.m_nKindIndex, 7);

    // This is self-assignment through a reference. An assignment that clears the list before
    // copying would leave it empty.
    CCheckPositionSettings& self = src;
    src = self; // must not empty the list on the way
    EXPECT_EQ(src.m_Positions.GetSize(), 2);
}

// ---- stress results -----------------------------------------------------------------

StressResult Record(const std::string& caseName, double direction, const std::string& position,
                    double marker) {
    // This builds one record. dMoment carries a marker so that the test can tell where each record
    // ends up after sorting.
    StressResult r{};
    CopyToField(r.szLoadCase, caseName);
    CopyToField(r.szPosition, position);
    r.item.dDirection = direction;
    r.item.dMoment = marker;
    return r;
}

void AddPair(CStressResultList& list, const std::string& caseName, double direction,
             const std::string& position, int id) {
    list.Add(Record(caseName, direction, position, id));
    // The twin's marker is id + 0.5, so both halves of a pair can be traced after the sort.
    list.Add(Record(caseName, direction, position, id + 0.5)); // the hinged-head twin
}

// These are the three fields the pair sort compares, in the order it compares them.
struct PairKey {
    std::string caseName;
    double direction;
    std::string position;
};

TEST(StressResultList, SortPairsOrdersByCaseThenDirectionDescendingThenPosition) {
    // Real CP932 case names, so the byte comparison is exercised with lead bytes above 0x7F.
    const std::string b = Cp("常時"), a = Cp("レベル1地震"), c = Cp("温度+風");
    struct Case {
        const char* why;
        std::vector<PairKey> in;
        std::vector<int> order; // indices of `in` after sorting
    } cases[] = {
        {"case name first, by bytes", {{"B", 1, "Mmax"}, {"A", 1, "Smax"}, {"C", 2, "Mmax"}}, {1, 0, 2}},
        {"perpendicular (2) before bridge axis (1) within a case",
         {{"A", 1, "Mmax"}, {"A", 2, "Smax"}},
         {1, 0}},
        {"position name last; 1/2Mmax before Mmax and Smax",
         {{"A", 1, "Smax"}, {"A", 1, "Mmax"}, {"A", 1, "1/2Mmax"}},
         {2, 1, 0}},
        {"CP932 names compare as unsigned bytes",
         {{b, 1, "Mmax"}, {c, 1, "Mmax"}, {a, 1, "Mmax"}},
         {2, 1, 0}}, // 0x83.. < 0x89.. < 0x8F..
        {"already ordered stays", {{"A", 2, "Mmax"}, {"A", 1, "Mmax"}, {"B", 2, "Mmax"}}, {0, 1, 2}},
        {"one pair", {{"A", 1, "Mmax"}}, {0}},
        {"no pairs", {}, {}},
    };
    // Input i becomes a pair with markers i and i + 0.5. After sorting, pair k must carry order[k]
    // in its first record and order[k] + 0.5 in its second.
    for (const Case& tc : cases) {
        CStressResultList list;
        for (std::size_t i = 0; i < tc.in.size(); ++i)
            AddPair(list, tc.in[i].caseName, tc.in[i].direction, tc.in[i].position, static_cast<int>(i));
        list.SortPairs();
        ASSERT_EQ(list.GetSize(), static_cast<int>(2 * tc.in.size())) << tc.why;
        for (std::size_t k = 0; k < tc.order.size(); ++k) {
            // Both records of a pair travel together.
            EXPECT_EQ(Val(list.GetAt(static_cast<int>(2 * k)).item.dMoment), tc.order[k])
                << tc.why << " pair " << k;
            EXPECT_EQ(Val(list.GetAt(static_cast<int>(2 * k + 1)).item.dMoment), tc.order[k] + 0.5)
                << tc.why << " pair " << k;
        }
    }
}

// The list holds two pairs and one lone record. The "A" pair (marker 1) moves to index 0 and the
// "B" pair to 2. The fifth record stays at index 4 even though its case name "0" sorts before
// both.
TEST(StressResultList, SortLeavesALoneLastRecordInPlace) {
    CStressResultList list;
    AddPair(list, "B", 1, "Mmax", 0);
    AddPair(list, "A", 1, "Mmax", 1);
    list.Add(Record("0", 1, "Mmax", 99)); // odd count, as from a damaged file
    list.SortPairs();
    ASSERT_EQ(list.GetSize(), 5);
    EXPECT_EQ(Val(list.GetAt(0).item.dMoment), 1);
    EXPECT_EQ(Val(list.GetAt(2).item.dMoment), 0);
    EXPECT_EQ(Val(list.GetAt(4).item.dMoment), 99);
}

TEST(StressResultList, ComparePairsStopsAtTheFieldEndOfUnterminatedNames) {
    StressResult a = Record("", 1, "Mmax", 0);
    StressResult b = a;
    // Both case fields are filled with 'Q' and have no terminator. The comparison must stop at the
    // field's end instead of reading on into the next field.
    std::memset(a.szLoadCase, 'Q', sizeof a.szLoadCase); // no NUL within 30 bytes
    std::memset(b.szLoadCase, 'Q', sizeof b.szLoadCase);
    EXPECT_EQ(CStressResultList::ComparePairs(a, b), 0);
    // Changing only the last byte, index 29, makes b larger. This shows the comparison reaches the
    // final byte but stops there.
    b.szLoadCase[29] = 'R';
    EXPECT_LT(CStressResultList::ComparePairs(a, b), 0);
    EXPECT_GT(CStressResultList::ComparePairs(b, a), 0);
}

// Only a bShown of 1 in the first record of a pair counts. For {1,0}, {1,2}, {2,1} the first
// records are 1, 1 and 2, giving 2. Second records and the values 0 and 2 are ignored.
TEST(StressResultList, CountShownLooksAtTheFirstRecordOfEachPair) {
    struct Case {
        const char* why;
        std::vector<std::pair<int, int>> shown; // bShown of the first and second record
        int expected;
    } cases[] = {
        {"empty list", {}, 0},
        {"first records 1", {{1, 0}, {1, 2}, {2, 1}}, 2},
        {"second record alone does not count", {{0, 1}, {2, 1}}, 0},
        {"0 and 2 are not shown", {{0, 0}, {2, 2}}, 0},
    };
    for (const Case& c : cases) {
        CStressResultList list;
        for (auto [first, second] : c.shown) {
            StressResult r{};
            r.bShown = static_cast<uint8_t>(first);
            list.Add(r);
            r.bShown = static_cast<uint8_t>(second);
            list.Add(r);
        }
        EXPECT_EQ(list.CountShown(), c.expected) << c.why;
    }
}

TEST(StressResultList, CopiesAreDeepAndSelfCopyKeepsRecords) {
    CStressResultList src;
    for (int i = 0; i < 3; ++i)
        AddPair(src, "A", 1, "Mmax", i);
    EXPECT_EQ(src.GetSize(), 6);

    CStressResultList dst;
    AddPair(dst, "Z", 1, "Smax", 42);
    // dst's own Z pair is replaced, not kept. Index 5 is the third pair's twin, marker 2 + 0.5 =
    // 2.5.
    dst.Copy(src);
    ASSERT_EQ(dst.GetSize(), 6);
    EXPECT_EQ(Val(dst.GetAt(5).item.dMoment), 2.5);
    dst.GetAt(0).item.dMoment = -1;
    EXPECT_EQ(Val(src.GetAt(0).item.dMoment), 0);

    CStressResultList copied(src);
    EXPECT_EQ(copied.GetSize(), 6);

    // Copying a list onto itself must keep all six records. Index 6 still throws, so nothing was
    // appended.
    src.Copy(src);
    EXPECT_EQ(src.GetSize(), 6);
    EXPECT_THROW(src.GetAt(6), std::out_of_range);
}

// The force count is clipped to 0..100 and the half count to 0..600, as the cases show: 101 gives
// 100, 601 gives 600, and negatives give 0.
TEST(StressResult, PointCountsAreClippedToTheirTables) {
    struct Case {
        int32_t force, half;
        int expectForce, expectHalf;
    } cases[] = {
        {0, 0, 0, 0}, {100, 600, 100, 600}, {101, 601, 100, 600}, {-5, -1, 0, 0}, {37, 250, 37, 250},
    };
    for (const Case& c : cases) {
        StressResult r{};
        r.nForcePoints = c.force;
        r.nHalfPoints = c.half;
        EXPECT_EQ(r.ForcePointCount(), c.expectForce) << c.force;
        EXPECT_EQ(r.HalfPointCount(), c.expectHalf) << c.half;
    }
}

// Slot numbers run from 0 to 56. Slot 20 is dKind4_31[16], 33 is dDirection and 56 is
// dLiquefaction. Writes to 57 or -1 are ignored, and reads from them give 0.
TEST(StressItem, SlotsAddressTheDoublesByNumber) {
    StressItem item{};
    item.SetSlot(20, -999);
    item.SetSlot(33, 2);
    item.SetSlot(56, -1);
    item.SetSlot(57, 5); // outside: ignored
    item.SetSlot(-1, 5);
    EXPECT_EQ(Val(item.dKind4_31[16]), -999);
    EXPECT_EQ(Val(item.dDirection), 2);
    EXPECT_EQ(Val(item.dLiquefaction), -1);
    EXPECT_EQ(item.Slot(33), 2);
    EXPECT_EQ(item.Slot(57), 0);
    EXPECT_EQ(item.Slot(-1), 0);
}

// ---- revision-3 stress records -------------------------------------------------------

TEST(OldStressResult, RangesLandWhereTheCurrentLayoutKeepsThem) {
    // Every old byte gets a value that tells where it came from.
    std::vector<uint8_t> old(kOldStressResultSize);
    // Each byte becomes 1 to 251 and is never 0, so a copied byte cannot be mistaken for a
    // zero-filled gap.
    for (std::size_t i = 0; i < old.size(); ++i)
        old[i] = static_cast<uint8_t>(1 + i % 251);
    const StressResult r = ConvertOldStressResult(std::span<const uint8_t, kOldStressResultSize>(old));
    const auto* now = reinterpret_cast<const uint8_t*>(&r);

    // Each range gives an old offset, a width and a new offset. Items grow from 48 to 57 doubles,
    // so the position name moves from 384 to 57 × 8 = 456. The cut-off slots grow from 51 to 59,
    // so the cut-off name lands at 486 + 59 × 8 = 958.
    struct Range {
        const char* what;
        std::size_t from, width, to;
    } moved[] = {
        {"item slots 0-47", 0, 384, 0},
        {"position name", 384, 30, 456},
        {"cut-off slots 0-50", 414, 408, 486},
        {"cut-off case name", 822, 51, 958},
        {"shown flag", 873, 1, 1017},
        {"load-case name", 874, 30, 1018},
        {"point count and curves", 904, 4 + 5600, 1048},
        {"governing values", 6508, 56, 6652},
        {"search count and curves", 6564, 4 + 9600, 6708},
    };
    for (const Range& m : moved)
        EXPECT_EQ(std::memcmp(now + m.to, old.data() + m.from, m.width), 0) << m.what;

    // The gaps are the new parts: item slots 48 to 56 are 9 × 8 = 72 bytes at 384. Cut-off slots
    // 51 to 58 start at 486 + 51 × 8 = 894. Name bytes 51 to 58 start at 958 + 51 = 1009.
    struct Gap {
        const char* what;
        std::size_t at, width;
    } zero[] = {
        {"item slots 48-56", 384, 72},
        {"cut-off slots 51-58", 894, 64},
        {"cut-off name bytes 51-58", 1009, 8},
    };
    for (const Gap& g : zero)
        for (std::size_t i = 0; i < g.width; ++i)
            ASSERT_EQ(now[g.at + i], 0) << g.what << " byte " << i;
    // dLiquefaction is item slot 56, inside the zero-filled item gap, so an old record reads as
    // 0.0 there.
    EXPECT_EQ(Val(r.item.dLiquefaction), 0.0);
}

// The position name and case name are placed at their old offsets, 384 and 874, with the shown
// flag at 873. Each must come out in its new field.
TEST(OldStressResult, NamesOfAnOldRecordAreReadAtTheirNewPlaces) {
    std::vector<uint8_t> old(kOldStressResultSize, 0);
    std::memcpy(old.data() + 384, "Mmax", 4);
    const std::string caseName = Cp("常時");
    std::memcpy(old.data() + 874, caseName.data(), caseName.size());
    old[873] = 1;
    const StressResult r = ConvertOldStressResult(std::span<const uint8_t, kOldStressResultSize>(old));
    EXPECT_EQ(FieldText(r.szPosition), "Mmax");
    EXPECT_EQ(FieldText(r.szLoadCase), caseName);
    EXPECT_EQ(r.bShown, 1);
}

// ---- pairs and stored case names -------------------------------------------------------

TEST(StressPairs, ItemOfEachRecordByHeadFixityAndZone) {
    struct Case {
        int headFix, zone, first, second;
    } cases[] = {
        {1, 1, 0, 1}, {3, 3, 0, 1},               // fixed or both: fixed head first, hinged second
        {2, 1, 0, 0}, {2, 2, 0, 0}, {2, 4, 0, 0}, // hinged only: the first item twice
        {2, 3, 1, 1},                             // hinged only, Smax: the second item twice
    };
    // PairItemIndex(headFix, zone, n) picks the item used by record n of a pair. With head fixity
    // 2 both records share one item, chosen by zone.
    for (const Case& c : cases) {
        EXPECT_EQ(PairItemIndex(c.headFix, c.zone, 0), c.first) << c.headFix << "/" << c.zone;
        EXPECT_EQ(PairItemIndex(c.headFix, c.zone, 1), c.second) << c.headFix << "/" << c.zone;
    }
}

TEST(StressPairs, CaseNameIsReplacedByKind) {
    struct Case {
        const char* why;
        int kind;
        std::string own;
        std::string expected;
    } cases[] = {
        {"ordinary case keeps its name", 1, Cp("常時"), Cp("常時")},
        {"kind 2 with レベル２", 2, Cp("レベル２地震時"), Cp("レベル2地震")},
        {"kind 2 with レベル2", 2, Cp("Lレベル2"), Cp("レベル2地震")},
        {"kind 2 without either", 2, Cp("地震時"), Cp("レベル1地震")},
        // ャ (83 83), 懐 (8C 83), 'x', ル (83 8B), '2': the bytes 83 8C 83 78 83 8B 32 of
        // "レベル2" occur from the trail byte of ャ on, but not as characters.
        {"kind 2, a byte match that is no character match", 2,
         std::string("\x83\x83\x8C\x83x\x83\x8B"
                     "2"),
         Cp("レベル1地震")},
        {"kind 6", 6, Cp("地震+温度"), Cp("LV1地震+温度")},
        {"kind 7", 7, Cp("風"), Cp("温度+風")},
        {"dead load keeps its name", 8, Cp("死荷重時"), Cp("死荷重時")},
    };
    // Kind 2 picks the level-2 name only when that text is found as whole characters, and
    // otherwise the level-1 name. Kinds 6 and 7 get fixed names, and the other kinds shown keep
    // their own bytes.
    for (const Case& c : cases)
        EXPECT_EQ(StressCaseName(c.kind, c.own), c.expected) << c.why;
}

// ---- pile-constant blocks ---------------------------------------------------------------

PileConstantBlock CompleteBlock() {
    // Every field the completeness test reads holds an entered, nonzero value. The spiral and
    // PC-cover fields are set to the -1e200 marker to show they are not required.
    PileConstantBlock b{};
    b.m_nPileClass = 1;
    b.m_dDiameter = 0.6;
    b.m_dThickness = 90;
    b.m_dPrestress = 4.9;
    b.m_dYoungModulus = 4.0e7;
    b.m_dInertia = 0.005;
    b.m_dSectionArea = 1442;
    b.m_dSectionModulus = 16800;
    b.m_dConcAllow = 14;
    b.m_dAllowTension = 0;
    b.m_dAllowTensionEq = 3;
    b.m_dAllowShear = 0.8;
    b.m_dAllowShearEq = 1.2;
    b.m_dSpiralArea = -1e200;
    b.m_dSpiralPitch = -1e200;
    b.m_dSpiralAllow = -1e200;
    b.m_dSpiralAllowEq = -1e200;
    b.m_dPcCover = -1e200;
    return b;
}

// Most fields fail at 0. The normal tensile allowable alone may be 0 or even -1, and fails only at
// the -1e200 marker. A null block also gives 0.
TEST(PileConstantBlock, CompletenessTest) {
    struct Case {
        const char* why;
        void (*change)(PileConstantBlock&);
        int expected;
    } cases[] = {
        {"complete (normal tensile allowable 0, spiral bars not entered)", [](PileConstantBlock&) {}, 1},
        {"normal tensile allowable not entered", [](PileConstantBlock& b) { b.m_dAllowTension = -1e200; }, 0},
        {"normal tensile allowable negative is still entered",
         [](PileConstantBlock& b) { b.m_dAllowTension = -1; }, 1},
        {"diameter 0", [](PileConstantBlock& b) { b.m_dDiameter = 0; }, 0},
        {"thickness not entered", [](PileConstantBlock& b) { b.m_dThickness = -1e200; }, 0},
        {"prestress 0", [](PileConstantBlock& b) { b.m_dPrestress = 0; }, 0},
        {"Young's modulus 0", [](PileConstantBlock& b) { b.m_dYoungModulus = 0; }, 0},
        {"inertia 0", [](PileConstantBlock& b) { b.m_dInertia = 0; }, 0},
        {"area 0", [](PileConstantBlock& b) { b.m_dSectionArea = 0; }, 0},
        {"modulus 0", [](PileConstantBlock& b) { b.m_dSectionModulus = 0; }, 0},
        {"compressive allowable 0", [](PileConstantBlock& b) { b.m_dConcAllow = 0; }, 0},
        {"seismic tensile allowable 0", [](PileConstantBlock& b) { b.m_dAllowTensionEq = 0; }, 0},
        {"shear allowable 0", [](PileConstantBlock& b) { b.m_dAllowShear = 0; }, 0},
        {"seismic shear allowable 0", [](PileConstantBlock& b) { b.m_dAllowShearEq = 0; }, 0},
        {"class and modes are not tested",
         [](PileConstantBlock& b) {
             b.m_nPileClass = 0;
             b.m_nShearMethod = -7;
             b.m_nRectConvert = 9;
         },
         1},
    };
    for (const Case& c : cases) {
        PileConstantBlock b = CompleteBlock();
        c.change(b);
        EXPECT_EQ(IsPileConstantBlockSet(&b), c.expected) << c.why;
    }
    EXPECT_EQ(IsPileConstantBlockSet(nullptr), 0);
}

} // namespace
} // namespace zeko
