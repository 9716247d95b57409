// Check positions and pile-body stress results: the settings and result lists that the
// stress checks keep per pile-kind No. and that the stored section results carry into the
// design file. CheckPosition, StressItem and StressResult are file images (packed,
// little-endian); their offsets are proven below. Also: the pair order of the result
// lists, the reading of stress records of design files older than revision 4, and the
// completeness test of a pile-constant block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace zeko {

// An allocator whose elements made without arguments are left unset, for records that are filled
// whole right after: a reader of thousands of 16 KB records would otherwise zero each one first.
template <class T> struct DefaultInitAllocator : std::allocator<T> {
    template <class U> struct rebind { using other = DefaultInitAllocator<U>; };
    DefaultInitAllocator() = default;
    template <class U> DefaultInitAllocator(const DefaultInitAllocator<U>&) noexcept {}
    template <class U> void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

struct CDesignRecord;
struct PileConstantBlock;
class CAntei;

// A section value or zone double that was never entered.
inline constexpr double kStressNotEntered = -1e200;

#pragma pack(push, 1)

// One named check position of the pile body (61 bytes).
//
// byte  width  field
// 0     21     szName        CP932, NUL-terminated, at most 20 bytes of text
// 21    8      dDistance     from the pile head (m)
// 29    32     adSection[4]  section values of the position, meaning by pile kind:
//                            [0] steel-pipe wall thickness (steel pipe, steel-pipe
//                            soil-cement, SC) or layer-1 bar diameter (RC, cast-in-place);
//                            [1] layer-2 bar diameter; [2] layer-1 bar count;
//                            [3] layer-2 bar count. -1e200 = not entered.
struct CheckPosition {
    static constexpr std::size_t kNameBytes = 21;

    char szName[kNameBytes];
    double dDistance;
    double adSection[4];

    // A position with an empty name, distance 0 and no section values.
    static CheckPosition Blank();
    // Stores the first 20 bytes of a CP932 name, never splitting a double-byte character.
    void SetName(std::string_view cp932);
    std::string_view Name() const;
};

// The 456-byte result block of one check (57 doubles; slot k is the double at byte 8k).
// The slots that only some pile kinds use are kept as plain arrays named by their slot
// range; Slot()/SetSlot() address any slot by its number, as the stress routines do.
//
// slot   byte     field
// 0      0        dDistance          check position from the pile head (m)
// 1      8        dMoment            bending moment M
// 2      16       dAxial             axial force N
// 3      24       dShear             shear force S
// 4-31   32-255   dKind4_31[28]      section values, stresses and allowables by pile kind
// 32     256      dPileNo            pile row number, 1-based
// 33     264      dDirection         1 = bridge axis, anything else = perpendicular
// 34     272      dBuoyancy          nonzero = buoyancy considered
// 35     280      dCaseKind          load-case kind 1..9
// 36-41  288-335  dKind36_41[6]      further values by pile kind
// 42     336      dDifferentLength   1.0 for a different-length design (not the single calculation)
// 43     344      dCaseIndex         load-case slot 0..50 (50 = single calculation)
// 44     352      dGroupI            first pile group of the pair (different-length designs)
// 45     360      dGroupJ            second pile group of the pair
// 46     368      dZone              1 Mmax, 2 M1/2, 3 Smax, 4 named position
// 47     376      dLoadState         load state 1..7
// 48-55  384-447  dKind48_55[8]      further values by pile kind
// 56     448      dLiquefaction      -1 not applicable, 0 ignored, other = considered
struct StressItem {
    static constexpr int kSlots = 57;

    double dDistance;
    double dMoment;
    double dAxial;
    double dShear;
    double dKind4_31[28];
    double dPileNo;
    double dDirection;
    double dBuoyancy;
    double dCaseKind;
    double dKind36_41[6];
    double dDifferentLength;
    double dCaseIndex;
    double dGroupI;
    double dGroupJ;
    double dZone;
    double dLoadState;
    double dKind48_55[8];
    double dLiquefaction;

    // Slot k (0..56); an index outside the block reads 0 and writes nothing.
    double Slot(int k) const;
    void SetSlot(int k, double value);
};

// One stored stress result (16,312 bytes). Records 2k and 2k+1 of a list form result
// pair k: the first for the fixed pile head, the second for the hinged pile head.
//
// byte   width  field
// 0      456    item                   StressItem
// 456    30     szPosition             "Mmax", "1/2Mmax", "Smax" or the named position
// 486    472    cutoff[59]             PHC pile-head cut-off block (zeros when none); the
//                                      engine sets slot 45 key, 46 direction, 47 buoyancy,
//                                      58 liquefaction
// 958    59     szCutoffCase           load-case name of the cut-off block (first 30 significant)
// 1017   1      bShown                 grid check state: 1 checked, 2 not checked, 0 not set
// 1018   30     szLoadCase             load-case name
// 1048   4      nForcePoints           tabulated depths, at most 100
// 1052   800    adDepth[100]           depth below the ground surface (m); first point at the head
// 1852   800    adDispFixed[100]       displacement x 1000, first head-force set
// 2652   800    adMomentFixed[100]
// 3452   800    adShearFixed[100]
// 4252   800    adDispHinged[100]      second head-force set
// 5052   800    adMomentHinged[100]
// 5852   800    adShearHinged[100]
// 6652   8      dBodyMomentFixed       maximum pile-body moment, fixed head
// 6660   8      dBodyMomentHinged      maximum pile-body moment, hinged head
// 6668   8      dMmax                  largest magnitude of the head and body moments
// 6676   8      dBodyMomentDepthFixed
// 6684   8      dBodyMomentDepthHinged
// 6692   8      dHalfDepth             depth of the M1/2 position (0 when none was found)
// 6700   8      dMmaxCheck             the same value as dMmax
// 6708   4      nHalfPoints            points of the M1/2 search, at most 600
// 6712   4800   afHalfMoment[2][600]   moment at each search point, first set then second
// 11512  4800   afHalfDepth[2][600]    depth of each search point, same order
struct StressResult {
    static constexpr int kMaxForcePoints = 100;
    static constexpr int kMaxHalfPoints = 600;
    static constexpr int kCutoffSlots = 59;

    StressItem item;
    char szPosition[30];
    double cutoff[kCutoffSlots];
    char szCutoffCase[59];
    uint8_t bShown;
    char szLoadCase[30];
    int32_t nForcePoints;
    double adDepth[kMaxForcePoints];
    double adDispFixed[kMaxForcePoints];
    double adMomentFixed[kMaxForcePoints];
    double adShearFixed[kMaxForcePoints];
    double adDispHinged[kMaxForcePoints];
    double adMomentHinged[kMaxForcePoints];
    double adShearHinged[kMaxForcePoints];
    double dBodyMomentFixed;
    double dBodyMomentHinged;
    double dMmax;
    double dBodyMomentDepthFixed;
    double dBodyMomentDepthHinged;
    double dHalfDepth;
    double dMmaxCheck;
    int32_t nHalfPoints;
    float afHalfMoment[2][kMaxHalfPoints];
    float afHalfDepth[2][kMaxHalfPoints];

    // The two counts come from files: these give them clipped to the room of their arrays
    // (negative counts as 0), which is what every loop over the tables must use.
    int ForcePointCount() const;
    int HalfPointCount() const;
};

#pragma pack(pop)

// Files carry these records as raw bytes.
static_assert(std::is_trivially_copyable_v<CheckPosition>);
static_assert(std::is_trivially_copyable_v<StressResult>);

static_assert(sizeof(CheckPosition) == 61);
static_assert(offsetof(CheckPosition, szName) == 0);
static_assert(offsetof(CheckPosition, dDistance) == 21);
static_assert(offsetof(CheckPosition, adSection) == 29);

static_assert(sizeof(StressItem) == 456);
static_assert(offsetof(StressItem, dDistance) == 0);
static_assert(offsetof(StressItem, dMoment) == 8);
static_assert(offsetof(StressItem, dAxial) == 16);
static_assert(offsetof(StressItem, dShear) == 24);
static_assert(offsetof(StressItem, dKind4_31) == 32);
static_assert(offsetof(StressItem, dPileNo) == 256);
static_assert(offsetof(StressItem, dDirection) == 264);
static_assert(offsetof(StressItem, dBuoyancy) == 272);
static_assert(offsetof(StressItem, dCaseKind) == 280);
static_assert(offsetof(StressItem, dKind36_41) == 288);
static_assert(offsetof(StressItem, dDifferentLength) == 336);
static_assert(offsetof(StressItem, dCaseIndex) == 344);
static_assert(offsetof(StressItem, dGroupI) == 352);
static_assert(offsetof(StressItem, dGroupJ) == 360);
static_assert(offsetof(StressItem, dZone) == 368);
static_assert(offsetof(StressItem, dLoadState) == 376);
static_assert(offsetof(StressItem, dKind48_55) == 384);
static_assert(offsetof(StressItem, dLiquefaction) == 448);

static_assert(sizeof(StressResult) == 16312);
static_assert(offsetof(StressResult, item) == 0);
static_assert(offsetof(StressResult, szPosition) == 456);
static_assert(offsetof(StressResult, cutoff) == 486);
static_assert(offsetof(StressResult, szCutoffCase) == 958);
static_assert(offsetof(StressResult, bShown) == 1017);
static_assert(offsetof(StressResult, szLoadCase) == 1018);
static_assert(offsetof(StressResult, nForcePoints) == 1048);
static_assert(offsetof(StressResult, adDepth) == 1052);
static_assert(offsetof(StressResult, adDispFixed) == 1852);
static_assert(offsetof(StressResult, adMomentFixed) == 2652);
static_assert(offsetof(StressResult, adShearFixed) == 3452);
static_assert(offsetof(StressResult, adDispHinged) == 4252);
static_assert(offsetof(StressResult, adMomentHinged) == 5052);
static_assert(offsetof(StressResult, adShearHinged) == 5852);
static_assert(offsetof(StressResult, dBodyMomentFixed) == 6652);
static_assert(offsetof(StressResult, dBodyMomentHinged) == 6660);
static_assert(offsetof(StressResult, dMmax) == 6668);
static_assert(offsetof(StressResult, dBodyMomentDepthFixed) == 6676);
static_assert(offsetof(StressResult, dBodyMomentDepthHinged) == 6684);
static_assert(offsetof(StressResult, dHalfDepth) == 6692);
static_assert(offsetof(StressResult, dMmaxCheck) == 6700);
static_assert(offsetof(StressResult, nHalfPoints) == 6708);
static_assert(offsetof(StressResult, afHalfMoment) == 6712);
static_assert(offsetof(StressResult, afHalfDepth) == 11512);

// Size of a stress record in design files older than revision 4.
inline constexpr std::size_t kOldStressResultSize = 16168;

// Places a revision-below-4 stress record in the current layout. The parts the older
// layout lacks (slots 48-56 of the item, cut-off slots 51-58, cut-off name bytes 51-58)
// are zero.
StressResult ConvertOldStressResult(std::span<const uint8_t, kOldStressResultSize> old);

// The named check positions of one pile-kind No., in the order the user added them.
class CCheckPositionList {
  public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    // Index outside the list: std::out_of_range.
    const CheckPosition& GetAt(int i) const;
    CheckPosition& GetAt(int i);
    void Add(const CheckPosition& position) { m_items.push_back(position); }
    // Appends a position with an empty name, distance 0 and no section values.
    void AddBlank() { m_items.push_back(CheckPosition::Blank()); }
    // Removes position i; an index outside the list changes nothing.
    void RemoveAt(int i);
    void RemoveAll() { m_items.clear(); }

  private:
    std::vector<CheckPosition> m_items;
};

// The check zones and named positions of one pile-kind No. The two pointers are set by
// the section calculation before it hands a copy to a stress-check dialog; they are not
// stored in files.
class CCheckPositionSettings {
  public:
    CCheckPositionSettings();
    CCheckPositionSettings(const CCheckPositionSettings& other);
    CCheckPositionSettings& operator=(const CCheckPositionSettings& other);
    ~CCheckPositionSettings() = default;

    CDesignRecord* m_pRecord = nullptr;
    CAntei* m_pStability = nullptr;
    int32_t m_nKindIndex = 0;
    int32_t m_bMmax = 1;
    double m_adMmax[4];
    int32_t m_bHalf = 0;
    double m_adHalf[4];
    int32_t m_bSmax = 0;
    double m_adSmax[4];
    int32_t m_bNamed = 0;
    CCheckPositionList m_Positions;
};

// Bytes of the settings' own fields in a design file (kind index .. named flag), before
// the position count and the 61-byte positions.
inline constexpr std::size_t kCheckSettingsFileBytes = 116;

// The stress results of one pile-kind No., kept in pairs (fixed head, hinged head).
class CStressResultList {
  public:
    CStressResultList() = default;
    CStressResultList(const CStressResultList& other);
    CStressResultList& operator=(const CStressResultList& other);
    ~CStressResultList() = default;

    // Replaces this list's records by copies of other's, in order.
    void Copy(const CStressResultList& other);
    // Number of records (twice the number of pairs).
    int GetSize() const { return static_cast<int>(m_items.size()); }
    // Index outside the list: std::out_of_range.
    const StressResult& GetAt(int i) const;
    StressResult& GetAt(int i);
    void Add(const StressResult& record) { m_items.push_back(record); }
    // Room for `n` records, and a new empty record at the end to fill in place (a reader fills
    // thousands of 16 KB records: copying each one in would cost more than reading it).
    void Reserve(std::size_t n) { m_items.reserve(n); }
    StressResult& AddEmpty() {
        StressResult& record = m_items.emplace_back();
        std::memset(&record, 0, sizeof record);
        return record;
    }
    // `n` new records at the end whose bytes are not set: the caller fills every byte of them.
    StressResult* AddUnfilled(std::size_t n) {
        const std::size_t at = m_items.size();
        m_items.resize(at + n);
        return m_items.data() + at;
    }
    void RemoveAll() { m_items.clear(); }

    // Pairs whose first record has bShown = 1.
    int CountShown() const;
    // Orders the pairs by load-case name, then perpendicular direction before the bridge
    // axis, then position name. A lone last record (an odd count from a damaged file)
    // takes no part and stays last.
    void SortPairs();
    // < 0 when a's pair goes before b's, > 0 after, 0 equal.
    static int ComparePairs(const StressResult& a, const StressResult& b);
    static void SwapRecords(StressResult& a, StressResult& b);

  private:
    std::vector<StressResult, DefaultInitAllocator<StressResult>> m_items;
};
static_assert(std::is_trivially_default_constructible_v<StressResult> &&
              std::is_trivially_copyable_v<StressResult>);

// Which of the engine's two result items (0 first head-force set, 1 second) a record of a
// pair takes: record 0 the first, record 1 the second; with a hinged-only pile head
// (headFix 2) both take the first, except in the Smax zone (3), where both take the second.
int PairItemIndex(int headFix, int zone, int recordInPair);

// The load-case name stored with a result (CP932): the case's own name, except kind 2
// "レベル2地震" when the own name contains "レベル2" or "レベル２" (else "レベル1地震"),
// kind 6 "LV1地震+温度" and kind 7 "温度+風".
std::string StressCaseName(int caseKind, std::string_view ownNameCp932);

// 1 when the PHC/SC section constants of the block are complete, else 0 (also for null).
int IsPileConstantBlockSet(const PileConstantBlock* block);

} // namespace zeko
