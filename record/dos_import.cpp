// The DOS-program import: which sections are read under which status word or count, the field map
// of each section, and the completeness bits derived afterwards. Every count that sizes a loop is
// checked against the room of its section and of the record's table before it is used; the import
// runs on a working copy that replaces the caller's record only when the whole import succeeded.
#include "record/dos_import.hpp"

#include <array>
#include <cstring>
#include <string_view>

#include "platform/text.hpp"
#include "record/design_file.hpp"
#include "record/design_record.hpp"
#include "record/legacy_image.hpp"
#include "record/record_offsets.hpp"

namespace zeko {
namespace {

using legacy::WorkImage;
using namespace record_offset;

// The widths of the record's fields that the import fills, and the reduction table under the
// name the import uses (the section tables below name the rest by offset).
static_assert(sizeof(CDesignRecord::m_szTitle) == 61);
static_assert(sizeof(CDesignRecord::m_szCreated) == 9);
static_assert(sizeof(CDesignRecord::m_szUpdated) == 9);
static_assert(offsetof(CDesignRecord, m_aReduction) == kReduction);
// m_aDeleted has room for 40 four-byte entries. The import fills at most kMaxDeleted (20) of them,
// each as two 16-bit shorts.
static_assert(sizeof(CDesignRecord::m_aDeleted) == 40 * 4);

// Every section starts at a multiple of this size, so section n begins at byte 256 * n. Section
// 80, for example, begins at 0x5000.
constexpr std::size_t kSectionSize = 256;

// The room of the DOS format, and of the record's tables where that is smaller.
constexpr int kMaxStrata = 30;
// NValues caps its count at kDosNValues, so rows 50 to 79 are never filled from the file, even
// though a count up to 80 passes the check.
constexpr int kMaxNValues = 80; // the record's rows; the DOS file holds at most 50
constexpr int kDosNValues = 50;
constexpr int kMaxLayers = 10;
constexpr int kMaxDeleted = 20;
constexpr int kMaxCases = 15;
constexpr int kMaxRows = 30;
constexpr int kMaxNsfLayers = 30;

// The bytes of one section that the import uses, read from the section's start.
class Section {
  public:
    // Reads only the first `length` bytes of section `index`. A short read throws DesignFileError
    // with the position and both byte counts. A length above 256 is a logic_error rather than a
    // file fault.
    Section(IFile& file, int index, std::size_t length) : m_index(index), m_length(length) {
        if (length > m_bytes.size())
            throw std::logic_error("a DOS section is 256 bytes");
        file.Seek(Start());
        const std::size_t got = file.Read(m_bytes.data(), length);
        if (got < length)
            throw DesignFileError(
                Format("DOS版の設計ファイルが途中で切れています: セクション %d (ファイル位置 %llu, "
                       "%zu バイト) のうち %zu バイトしか読めません。",
                       index, static_cast<unsigned long long>(Start()), length, got));
    }

    // Each float is 4 bytes widened to double. Load copies bytes in host order with no byte swap.
    double F(std::size_t off) const { return static_cast<double>(Load<float>(off)); }
    std::int16_t S(std::size_t off) const { return Load<std::int16_t>(off); }
    // The view points into m_bytes, so it lives only as long as this Section, and callers copy it
    // out at once.
    std::string_view Text(std::size_t off, std::size_t width) const {
        Check(off, width);
        return {reinterpret_cast<const char*>(m_bytes.data() + off), width};
    }
    // Computed in 64 bits so the product cannot overflow int; index 80 gives 20480.
    std::uint64_t Start() const { return std::uint64_t{kSectionSize} * static_cast<std::uint64_t>(m_index); }
    int Index() const { return m_index; }

  private:
    // The bound is the bytes read, not the 256-byte buffer. A field map that reaches past a
    // section's declared length therefore throws instead of reading the zero-filled tail.
    void Check(std::size_t off, std::size_t n) const {
        if (off + n > m_length)
            throw std::logic_error("a field beyond the bytes read of its DOS section");
    }
    // memcpy rather than a cast keeps unaligned offsets such as 0x26 or 0x2A valid.
    template <class T> T Load(std::size_t off) const {
        Check(off, sizeof(T));
        T v;
        std::memcpy(&v, m_bytes.data() + off, sizeof v);
        return v;
    }

    int m_index;
    std::size_t m_length;
    std::array<std::uint8_t, kSectionSize> m_bytes{};
};

// A count that sizes later loops, checked against the room of its section and of the record's table
// whether the file gave it or the reset did.
struct Count {
    // Offset of the count in the working image, which is what gets checked.
    std::size_t field;
    int section;
    std::size_t offset; // in its section
    const char* name;
    // The largest accepted value. Only an upper bound is tested, so a negative count passes and
    // the loops it sizes run zero times.
    int room;
};

// Reads each count from the working image, not the file, so it also catches values left over when
// a section was skipped. The reported position is section * 256 + offset; m_nDeleted in section 7
// at 0x20 reports 1824.
void CheckCounts(const WorkImage& img, std::initializer_list<Count> counts) {
    for (const Count& c : counts) {
        const int value = img.I16(c.field);
        if (value > c.room)
            throw DesignFileError(
                Format("DOS版の設計ファイルが壊れています: セクション %d (ファイル位置 %llu) の %s "
                       "が %d で、上限 %d を超えています。",
                       c.section, static_cast<unsigned long long>(c.section * kSectionSize + c.offset),
                       c.name, value, c.room));
    }
}

void CheckGroundCounts(const WorkImage& img) {
    // Strata, NValues, NsfLayers and ReductionFactors size their loops from these three counts, so
    // Import runs this check whether or not Ground ran.
    CheckCounts(img, {{kStrataCount, 1, 0x10, "m_nStrata", kMaxStrata},
                      {kNsfLayerCount, 1, 0x12, "m_nFrictionLayerCount", kMaxNsfLayers},
                      {kNValueCount, 1, 0x14, "m_nNValues", kMaxNValues}});
}

void CheckArrangementCounts(const WorkImage& img) {
    // Rows uses the two row counts and PileResults the case count. kMaxRows 30 times 8 bytes
    // matches the 240 bytes Rows reads per direction.
    CheckCounts(img, {{kRowsAxis, 7, 0x00, "m_nRowsAxis", kMaxRows},
                      {kRowsPerp, 7, 0x02, "m_nRowsPerp", kMaxRows},
                      {kLayerCount, 7, 0x08, "m_nLayers", kMaxLayers},
                      {kCases, 7, 0x0A, "m_nCases", kMaxCases},
                      {kDeletedCount, 7, 0x20, "m_nDeleted", kMaxDeleted}});
}

// A blank-padded text of the DOS file into a record text field: at most `width` bytes and a NUL,
// without its trailing blanks.
void StoreText(WorkImage& img, std::size_t field, std::string_view text) {
    // Asks At for width + 1 bytes: the title gives 60 + 1 = 61 and each date 8 + 1 = 9, matching
    // the static_asserts above.
    char* target = reinterpret_cast<char*>(img.At(field, text.size() + 1));
    std::memcpy(target, text.data(), text.size());
    target[text.size()] = '\0';
    // Only spaces are trimmed, so a title of 60 blanks becomes the empty string.
    TrimTrailingBlanks(target);
}

// Maps a 4-byte float at `from` in the section to an 8-byte double at `to` in the image.
struct FloatField {
    std::size_t from;
    std::size_t to;
};
// Maps a 16-bit short at `from` in the section to a 16-bit short at `to` in the image, unchanged.
struct ShortField {
    std::size_t from;
    std::size_t to;
};

void StoreFloats(WorkImage& img, const Section& s, std::initializer_list<FloatField> fields) {
    for (const FloatField& f : fields)
        img.SetF64(f.to, s.F(f.from));
}
void StoreShorts(WorkImage& img, const Section& s, std::initializer_list<ShortField> fields) {
    for (const ShortField& f : fields)
        img.SetI16(f.to, s.S(f.from));
}

// A read-modify-write on one 16-bit status word. Bits already set are kept, so a step can only add
// to what the file or earlier steps set.
void SetBits(WorkImage& img, std::size_t word, int bits) {
    img.SetI16(word, static_cast<std::int16_t>(img.I16(word) | bits));
}
void ClearBits(WorkImage& img, std::size_t word, int bits) {
    img.SetI16(word, static_cast<std::int16_t>(img.I16(word) & ~bits));
}

// ---- sections ----------------------------------------------------------------------------------

void Header(IFile& file, WorkImage& img) {
    // 200 bytes covers the last field, which ends at 0xC4 + 4. The ten multipliers run from 0x9C
    // to 0x9C + 36 + 4 = 0xC4.
    const Section s(file, 0, 200);
    StoreText(img, kTitle, s.Text(0x00, 60));
    StoreText(img, kCreated, s.Text(0x3C, 8));
    StoreText(img, kUpdated, s.Text(0x44, 8));
    // These status words decide which later sections Import reads, so Header must run first.
    StoreShorts(img, s,
                {{0x50, kSijiStatus},
                 {0x52, 81},
                 {0x54, kAnteiStatus},
                 {0x56, kAnteiDone},
                 {0x58, kDanmenStatus},
                 {0x5A, ZEKO_AT(m_nDosCaseFlag)},
                 {0x5C, kKuiHedStatus},
                 {0x5E, ZEKO_AT(m_nKuiHedChecks)},
                 {0x64, kPileKind},
                 {0x68, kMethod},
                 {0x6A, ZEKO_AT(m_nPileClass)},
                 {0x88, ZEKO_AT(m_nE0Method)}});
    // The float at 0x78 is written to both 149 and 223.
    StoreFloats(img, s,
                {{0x4C, 125},
                 {0x6C, 101},
                 {0x70, 133},
                 {0x74, 141},
                 {0x78, 149},
                 {0x78, 223},
                 {0x7C, 157},
                 {0x80, ZEKO_AT(m_dYoung)},
                 {0x84, ZEKO_AT(m_dInertia)},
                 {0x8C, ZEKO_AT(m_dPushNormal)},
                 {0x90, ZEKO_AT(m_dPushSeismic)},
                 {0x94, ZEKO_AT(m_dPullNormal)},
                 {0x98, ZEKO_AT(m_dPullSeismic)},
                 {0xC4, ZEKO_AT(m_dAllowPushDeadNsf)}});
    for (std::size_t i = 0; i < 10; ++i) // earthquake multipliers of the ten subgrade layers
        img.SetF64(kLayers + 24 * i + 16, s.F(0x9C + 4 * i));

    // The kind is checked after storing, so it has already reached the working image when this
    // throws. The working copy is then discarded, and every later switch on kPileKind sees 1 to 6.
    const int kind = img.I16(kPileKind);
    if (kind < 1 || kind > 6)
        throw DesignFileError(
            Format("DOS版の設計ファイルとして読み込めません: 杭種 (ファイル位置 %d) が %d で、1〜6 の"
                   "いずれでもありません。",
                   0x64, kind));
}

void Ground(IFile& file, WorkImage& img) {
    // Runs only when the siji status word from the header is nonzero. Otherwise the counts it
    // would set keep their values in the working image.
    const Section s(file, 1, 96);
    StoreShorts(img, s,
                {{0x00, 234},
                 {0x02, kPileCount},
                 {0x10, kStrataCount},
                 {0x12, kNsfLayerCount},
                 {0x14, kNValueCount},
                 {0x16, kNsf},
                 {0x20, kTipTreatment},
                 {0x24, kTipSoilClass},
                 {0x26, kNsfPattern}});
    StoreFloats(img, s,
                {{0x04, 238},
                 {0x08, 246},
                 {0x0C, 254},
                 {0x18, 270},
                 {0x1C, 278},
                 {0x28, kQu},
                 {0x2C, 302},
                 {0x30, ZEKO_AT(m_dWaterLevel)},
                 {0x3C, ZEKO_AT(m_dSijiL1)},
                 {0x40, ZEKO_AT(m_dSijiL2)},
                 {0x44, ZEKO_AT(m_dNeutralPoint)},
                 {0x48, ZEKO_AT(m_dSafetyPushNormal)},
                 {0x4C, ZEKO_AT(m_dSafetyPushSeismic)},
                 {0x50, ZEKO_AT(m_dSafetyPullNormal)},
                 {0x54, ZEKO_AT(m_dSafetyPullSeismic)}});
    // The reduction method and the two areas are read only when kNsf is 2; otherwise they keep
    // their earlier values.
    if (img.I16(kNsf) == 2) {
        img.SetI16(kNsfReduction, s.S(0x22));
        // A perimeter or base area of 0 was the DOS program's empty field.
        for (const FloatField f : {FloatField{0x34, 318}, FloatField{0x38, 326}}) {
            const double v = s.F(f.from);
            // A stored 0.0 becomes kNotEntered, while 0.5 is kept as 0.5.
            img.SetF64(f.to, v == 0.0 ? kNotEntered : v);
        }
    }
    // Both unit weights are zeroed whenever this section is read.
    img.SetF64(kUnitWeightPile, 0.0);
    img.SetF64(kUnitWeightWater, 0.0);
}

void Strata(IFile& file, WorkImage& img) {
    // The count has passed CheckGroundCounts, so there are at most 30 strata. Each of sections 2
    // and 3 holds 15 of them in 15 * 16 = 240 bytes.
    const int count = img.I16(kStrataCount);
    SetBits(img, kSijiStatus, 0x08);
    for (int part = 0; part < 2; ++part) {
        const int first = 15 * part;
        // Section 3 is read only for more than 15 strata. For example, 12 strata read section 2
        // alone, while 20 read rows 0 to 14 from section 2 and rows 15 to 19 from section 3.
        if (part == 1 && count <= 15)
            break;
        const Section s(file, 2 + part, 240);
        for (int i = first; i < std::min(count, first + 15); ++i) {
            const std::size_t e = 16 * static_cast<std::size_t>(i - first);
            // Each stratum is 16 file bytes (float, two shorts, two floats) and 28 image bytes
            // (double, two shorts, two doubles).
            const std::size_t row = kStrata + 28 * static_cast<std::size_t>(i);
            img.SetF64(row + 0, s.F(e + 0x0));
            img.SetI16(row + 8, s.S(e + 0x4));
            img.SetI16(row + 10, s.S(e + 0x6));
            img.SetF64(row + 12, s.F(e + 0x8));
            img.SetF64(row + 20, s.F(e + 0xC));
        }
    }
}

void NValues(IFile& file, WorkImage& img) {
    // Capped at 50 although the check allows 80. Sections 4 to 6 hold 20 rows of 12 bytes each
    // (240 bytes), 60 slots of which the cap reaches 50.
    const int count = std::min<int>(img.I16(kNValueCount), kDosNValues);
    SetBits(img, kSijiStatus, 0x20);
    for (int part = 0; part < 3; ++part) {
        const int first = 20 * part;
        // For example, 45 values read sections 4, 5 and 6, using 5 rows of section 6. 20 values
        // read section 4 only, because count <= 20 stops part 1.
        if (part > 0 && count <= first)
            break;
        const Section s(file, 4 + part, 240);
        for (int k = first; k < std::min(count, first + 20); ++k) {
            const std::size_t e = 12 * static_cast<std::size_t>(k - first);
            const std::size_t row = kNValues + 24 * static_cast<std::size_t>(k);
            img.SetF64(row + 0, s.F(e + 0x0));
            img.SetF64(row + 8, s.F(e + 0x4));
            img.SetF64(row + 16, s.F(e + 0x8));
        }
    }
}

void Arrangement(IFile& file, WorkImage& img) {
    // 202 bytes ends exactly at the last short of the 20th deleted entry: 0x7A + 4 * 19 + 2 + 2 =
    // 202.
    const Section s(file, 7, 202);
    StoreShorts(img, s,
                {{0x00, kRowsAxis},
                 {0x02, kRowsPerp},
                 {0x04, 3197},
                 {0x06, 3199},
                 {0x08, kLayerCount},
                 {0x0A, kCases},
                 {0x20, kDeletedCount},
                 {0x22, kPattern},
                 {0x24, ZEKO_AT(m_res3249)},
                 {0x26, ZEKO_AT(m_nWaterPressure)}});
    StoreFloats(img, s, {{0x0C, 3205}, {0x10, 3213}, {0x14, 3221}, {0x18, 3229}, {0x1C, 3237}});

    // The counts are checked before the loops below, which index this section and the record's
    // tables by them. Ten layers end at 0x2A + 8 * 9 + 8 = 122.
    CheckArrangementCounts(img);
    const int layers = img.I16(kLayerCount);
    const int deleted = img.I16(kDeletedCount);
    for (int i = 0; i < layers; ++i) {
        // Layer rows stride 24 bytes in the image and 8 bytes in the file.
        const std::size_t row = kLayers + 24 * static_cast<std::size_t>(i);
        img.SetF64(row + 0, s.F(0x2A + 8 * static_cast<std::size_t>(i)));
        img.SetF64(row + 8, s.F(0x2E + 8 * static_cast<std::size_t>(i)));
    }
    for (int j = 0; j < deleted; ++j) {
        const std::size_t e = kDeleted + 4 * static_cast<std::size_t>(j);
        img.SetI16(e + 0, s.S(0x7A + 4 * static_cast<std::size_t>(j)));
        img.SetI16(e + 2, s.S(0x7C + 4 * static_cast<std::size_t>(j)));
    }
}

void LoadCases(IFile& file, WorkImage& img) {
    // At most 15 cases after CheckArrangementCounts. Section 8 holds cases 0 to 7 in 8 * 32 = 256
    // bytes, and section 9 holds cases 8 to 14 in 7 * 32 = 224 bytes.
    const int count = img.I16(kCases);
    SetBits(img, kAnteiStatus, kAnteiSayo);
    for (int part = 0; part < 2; ++part) {
        const int first = 8 * part;
        if (part == 1 && count <= 8)
            break;
        const Section s(file, 8 + part, part == 0 ? 256 : 224);
        for (int j = first; j < std::min(count, first + 8); ++j) {
            const std::size_t e = 32 * static_cast<std::size_t>(j - first);
            // Each case occupies 61 bytes in the image: two shorts, an 11-byte name, then shorts
            // and doubles at odd offsets. Every store therefore goes through byte-offset setters.
            const std::size_t c = kLoadCases + 61 * static_cast<std::size_t>(j);
            img.SetI16(c + 0, s.S(e + 0x00));
            img.SetI16(c + 2, s.S(e + 0x02));
            const std::string_view name = s.Text(e + 0x04, 10); // trailing blanks stay
            // Copies the 10 name bytes into an 11-byte slot; byte c + 14 is the terminator.
            std::memcpy(img.At(c + 4, 11), name.data(), name.size());
            *img.At(c + 14) = 0;
            img.SetI16(c + 15, s.S(e + 0x0E));
            img.SetF64(c + 17, s.F(e + 0x10));
            img.SetF64(c + 25, s.F(e + 0x14));
            img.SetF64(c + 33, s.F(e + 0x18));
            img.SetI16(c + 41, s.S(e + 0x1C));
            img.SetI16(c + 43, s.S(e + 0x1E));
        }
    }
}

void Rows(IFile& file, WorkImage& img) {
    // Both directions always construct their Section, even with zero rows. A file must therefore
    // reach 11 * 256 + 240 = 3056 bytes or this step throws.
    const struct {
        int section;
        std::size_t count;
        std::size_t table;
        std::size_t angle;
    } kDirections[] = {{10, kRowsAxis, kRowTablesAxis, kRowAngles},
                       {11, kRowsPerp, kRowTablesPerp, kRowAngles + 8}};
    for (const auto& d : kDirections) {
        const Section s(file, d.section, 240);
        // At most 30 rows after the arrangement check, and 30 * 8 = 240 is the section length
        // read.
        const int rows = img.I16(d.count);
        for (int m = 0; m < rows; ++m) {
            const std::size_t e = 8 * static_cast<std::size_t>(m);
            const std::size_t row = d.table + 12 * static_cast<std::size_t>(m);
            img.SetF64(row + 0, s.F(e + 0x0));
            img.SetI16(row + 8, s.S(e + 0x4));
            img.SetI16(row + 10, s.S(e + 0x6));
            // The angle table has 16-byte entries with the perpendicular direction 8 bytes in, so
            // the directions interleave: axis at 0, 16, 32 and perpendicular at 8, 24, 40.
            img.SetF64(d.angle + 16 * static_cast<std::size_t>(m), s.S(e + 0x6));
        }
    }
}

void PileConstants(IFile& file, WorkImage& img) {
    // 86 bytes ends at 0x52 + 4, the cut-off range float.
    const Section s(file, 12, 86);
    StoreFloats(img, s,
                {{0x00, 7972},
                 {0x04, 7980},
                 {0x08, 7988},
                 {0x0C, 7996},
                 {0x10, 8004},
                 {0x14, 8012},
                 {0x18, 8020},
                 {0x1C, ZEKO_AT(m_dRebarCover)},
                 {0x20, ZEKO_AT(m_dRebarGap)},
                 {0x26, ZEKO_AT(m_dArea)},
                 {0x2A, ZEKO_AT(m_dModulus)},
                 {0x30, ZEKO_AT(m_dFillConcComp)},
                 {0x34, ZEKO_AT(m_dCutoffRebarNormal)},
                 {0x38, ZEKO_AT(m_dCutoffRebarSeismic)},
                 {0x3C, ZEKO_AT(m_dBarArea)},
                 {0x48, ZEKO_AT(m_dPipeArea)},
                 {0x4E, ZEKO_AT(m_dFillConcShear)}});
    StoreShorts(img, s,
                {{0x24, 8044},
                 {0x2E, kCutoff},
                 {0x40, 8096},
                 {0x42, 8098},
                 {0x44, 8100},
                 {0x46, 8102},
                 {0x4C, 8112}});
    // The cut-off range is a ratio; without the cut-off check it is 0.
    const double range = s.F(0x52);
    // With kCutoff 2, a range of 0.4 is stored as 0.4. A range of 1.5 or NaN, or kCutoff 1, stores
    // 0.0.
    img.SetF64(kCutoffRange, img.I16(kCutoff) == 1 || !(range >= 0.0 && range <= 1.0) ? 0.0 : range);
}

void PileHead(IFile& file, WorkImage& img) {
    // 62 bytes ends at 0x3A + 4, the last float.
    const Section s(file, 13, 62);
    StoreShorts(img, s, {{0x00, 8175}, {0x02, 8177}, {0x24, 8243}});
    StoreFloats(img, s,
                {{0x04, 8179},
                 {0x08, 8187},
                 {0x0C, 8195},
                 {0x10, 8203},
                 {0x14, 8211},
                 {0x18, 8219},
                 {0x1C, 8227},
                 {0x20, ZEKO_AT(m_dLayerDistance)},
                 {0x26, ZEKO_AT(m_dPullOutDepth)},
                 {0x2A, ZEKO_AT(m_dAllowCompression)},
                 {0x2E, ZEKO_AT(m_dHeadConcShear)},
                 {0x32, ZEKO_AT(m_dAllowBondB)},
                 {0x36, ZEKO_AT(m_dAllowBearingH)},
                 {0x3A, ZEKO_AT(m_dAllowBearingV)}});
}

void PileResults(IFile& file, WorkImage& img) {
    const int cases = img.I16(kCases); // at most 15: four sections each, inside sections 14 to 77
    for (int m = 0; m < cases; ++m) {
        // Each case uses four 224-byte sections. Its 30 records take 8 each from the first three
        // sections and 6 from the fourth, at 28 bytes apiece.
        const Section parts[4] = {Section(file, 14 + 4 * m, 224), Section(file, 15 + 4 * m, 224),
                                  Section(file, 16 + 4 * m, 224), Section(file, 17 + 4 * m, 224)};
        for (std::size_t p = 0; p < 30; ++p) {
            const Section& s = parts[p / 8];
            // Record 29 lies in parts[3] at 28 * 5 = 140, and its 7 floats end at 168. Record 7
            // ends at 196 + 28 = 224, the full length read.
            const std::size_t at = 28 * (p % 8);
            // 30 cells of 7 doubles (56 bytes each) make 1680 bytes per case.
            const std::size_t cell = kReactionTable + 1680 * static_cast<std::size_t>(m) + 56 * p;
            for (std::size_t k = 0; k < 7; ++k)
                img.SetF64(cell + 8 * k, s.F(at + 4 * k));
        }
    }
}

// Sections 78 and 79 hold 15 layers of 12 bytes each; only those 180 bytes are read, so a file
// that ends with section 80 missing (0x5000 bytes) still imports its layers.
void NsfLayers(IFile& file, WorkImage& img) {
    // After CheckGroundCounts the count is at most 30. Each of sections 78 and 79 holds 15 layers
    // of 12 bytes.
    const int count = img.I16(kNsfLayerCount);
    for (int part = 0; part < 2; ++part) {
        const int first = 15 * part;
        if (part == 1 && count <= 15)
            break;
        const Section s(file, 78 + part, 180);
        for (int i = first; i < std::min(count, first + 15); ++i) {
            const std::size_t e = 12 * static_cast<std::size_t>(i - first);
            const std::size_t row = kNsfLayers + 24 * static_cast<std::size_t>(i);
            img.SetF64(row + 0, s.F(e + 0x0));
            img.SetF64(row + 8, s.F(e + 0x4));
            img.SetF64(row + 16, s.F(e + 0x8));
        }
    }
}

void ReductionFactors(IFile& file, WorkImage& img, std::uint32_t fileLength) {
    // Capped at 30 again, and 30 floats of 4 bytes fill the 120 bytes read from section 80.
    const int count = std::min<int>(img.I16(kStrataCount), kMaxStrata);
    SetBits(img, kSijiStatus, 0x08);
    // 0x5000 is where section 80 begins, so only a longer file is read for factors. A file ending
    // partway into those 120 bytes still throws from Section.
    if (fileLength > 0x5000) {
        const Section s(file, 80, 120);
        for (int i = 0; i < count; ++i) {
            const double f = s.F(4 * static_cast<std::size_t>(i));
            // Factors outside 0 to 1, NaN included, become 1.0. So 1.3 stores 1.0, and 0.7 stores
            // 0.7.
            img.SetF64(kReduction + 8 * static_cast<std::size_t>(i), f >= 0.0 && f <= 1.0 ? f : 1.0);
        }
    } else {
        for (int i = 0; i < count; ++i)
            img.SetF64(kReduction + 8 * static_cast<std::size_t>(i), 1.0);
    }
}

// ---- completeness bits -------------------------------------------------------------------------

struct Fields {
    // A read-only view of the working image for the predicates below, which never write.
    const WorkImage& img;
    double D(std::size_t off) const { return img.F64(off); }
    int S(std::size_t off) const { return img.I16(off); }
};

// The required fields depend on the pile kind, and fields 165 and 173 form the stiffness test
// every kind shares. Header has already rejected kinds outside 1 to 6.
bool SectionConstantsPresent(const Fields& r) {
    // Comparisons with NaN are false, so a NaN field fails the test.
    const bool stiffness = r.D(165) >= 1 && r.D(173) > 1e-10;
    switch (r.S(kPileKind)) {
    case 1:
        return r.D(133) >= 0.01 && r.D(141) >= 0 && stiffness;
    case 2:
        return r.D(133) >= 0.01 && stiffness && r.S(8096) != 0 && r.S(8098) != 0;
    case 3:
        if (!(r.D(133) >= 0.01 && stiffness))
            return false;
        // The four extra shorts and field 8028 are required only when kCutoff is 2. Any other
        // cut-off value passes once the section constants and stiffness are present.
        return r.S(kCutoff) != 2 ||
               (r.S(8096) != 0 && r.S(8098) != 0 && r.S(8100) != 0 && r.S(8102) != 0 && IsEntered(r.D(8028)));
    case 4:
        return stiffness && r.D(7988) >= 1 && r.D(7996) >= 0 && r.D(8004) >= 0 && r.D(8012) >= 1 &&
               r.D(8028) >= 1 && r.D(8036) >= 1;
    case 5:
        return stiffness && r.D(8012) >= 1;
    case 6:
        return stiffness && r.D(125) > 1 && r.D(133) > 1 && r.D(8104) > 1 && r.D(141) > 0 && r.D(7988) >= 1 &&
               r.D(7972) >= 1 && r.D(8012) >= 1;
    default:
        return false;
    }
}

// weakTip marks a tip strength below 0.01. ruleA fails only for method 1 with tip treatment 2 and
// a weak tip. ruleB fails only for method 2 with treatment 3, soil class 2 and a weak tip.
bool BearingConstantsPresent(const Fields& r) {
    const int method = r.S(kMethod);
    const bool weakTip = r.D(kQu) < 0.01;
    const bool ruleA = !(method == 1 && r.S(kTipTreatment) == 2 && weakTip);
    const bool ruleB = !(method == 2 && r.S(kTipTreatment) == 3 && r.S(kTipSoilClass) == 2 && weakTip);
    switch (r.S(kPileKind)) {
    case 1:
        return r.D(141) >= 0.1 && r.D(270) >= 0 && ruleA && ruleB;
    case 2:
    case 3:
        return r.D(270) >= 0 && ruleB;
    case 4:
        // Kind 4 uses its own tip test, independent of method and treatment: soil class 2 with a
        // weak tip fails.
        return r.D(278) >= 0.1 && r.D(302) >= 0.1 && r.D(310) >= 0 && !(r.S(kTipSoilClass) == 2 && weakTip);
    case 5:
        return r.D(270) >= 0;
    case 6:
        return r.D(141) >= 0.1 && r.D(125) >= 1 && r.D(270) >= 0 && ruleB;
    default:
        return false;
    }
}

// Returns false unless negative friction is selected (kNsf 2) and field 350 is at least 0.1. It
// then applies the rule of the reduction method read in Ground.
bool NegativeFrictionComplete(const Fields& r) {
    if (r.S(kNsf) != 2 || !(r.D(350) >= 0.1))
        return false;
    switch (r.S(kNsfReduction)) {
    case 1:
        return true;
    case 2:
        // Every NSF layer needs its second and third values at 0.01 or more. With zero layers the
        // loop passes, and only the areas and pile count decide.
        for (int i = 0; i < r.S(kNsfLayerCount); ++i) {
            const std::size_t row = kNsfLayers + 24 * static_cast<std::size_t>(i);
            if (!(r.D(row + 8) >= 0.01 && r.D(row + 16) >= 0.01))
                return false;
        }
        return r.D(318) >= 0.1 && r.D(326) >= 0.1 && r.S(kPileCount) > 0;
    case 3:
        return IsEntered(r.D(kNsfLayers + 16)) && r.S(kNsfPattern) != 0 && r.D(334) >= 0.1 && r.D(342) >= 0.1;
    default:
        return false;
    }
}

// The bits the DOS file stored stay; the importer adds what its data show, and recomputes bits
// 0x04 and 0x10 of the bearing-capacity word.
void DeriveCompleteness(WorkImage& img) {
    const Fields r{img};
    // All five fields must be nonzero; a negative value still counts.
    if (r.D(3205) != 0 && r.D(3213) != 0 && r.D(165) != 0 && r.D(173) != 0 && r.D(3221) != 0)
        SetBits(img, kAnteiStatus, kAnteiKuicst);

    // With zero layers the loop runs no times and layersComplete stays true, so both bits are set.
    bool layersComplete = true;
    for (int i = 0; i < r.S(kLayerCount); ++i) {
        const std::size_t row = kLayers + 24 * static_cast<std::size_t>(i);
        layersComplete = layersComplete && r.D(row) != 0 && r.D(row + 8) != 0;
    }
    if (layersComplete) {
        SetBits(img, kAnteiStatus, kAnteiHanryoku);
        SetBits(img, kDanmenStatus, 0x08);
    }

    if (r.D(183) >= 0 && r.D(191) >= 0 && r.D(199) >= 0 && r.D(207) >= 0 && r.D(3229) >= 0 && r.D(3237) >= 0)
        SetBits(img, kAnteiStatus, kAnteiKyoyo);
    if (r.S(kPattern) == 1 || r.S(kPattern) == 2)
        SetBits(img, kAnteiStatus, kAnteiHaichi);
    if (SectionConstantsPresent(r))
        SetBits(img, kDanmenStatus, 0x02);
    // 0x03 sets two bits of the siji word at once.
    if (r.D(101) >= 0.1 && r.D(223) >= 0.1 && r.D(238) >= 0 && r.D(246) >= 0 && r.D(254) >= 0.1)
        SetBits(img, kSijiStatus, 0x03);

    // Unlike the other bits, 0x04 is also cleared. A file that stored it without the bearing data
    // loses it.
    if (BearingConstantsPresent(r))
        SetBits(img, kSijiStatus, 0x04);
    else
        ClearBits(img, kSijiStatus, 0x04);

    // Cleared first so that only the data, not the stored word, decides bit 0x10.
    ClearBits(img, kSijiStatus, 0x10);
    if (NegativeFrictionComplete(r))
        SetBits(img, kSijiStatus, 0x10);
}

// Order matters: Header sets the status words and pile kind that gate every other step, and each
// count check runs before the first loop it sizes. A step whose gate is zero leaves its fields in
// the working image untouched.
void Import(IFile& file, WorkImage& img, std::uint32_t fileLength) {
    Header(file, img);
    if (img.I16(kSijiStatus) != 0)
        Ground(file, img);
    CheckGroundCounts(img);
    if (img.I16(kStrataCount) != 0)
        Strata(file, img);
    if (img.I16(kNValueCount) != 0)
        NValues(file, img);
    if (img.I16(kAnteiStatus) != 0)
        Arrangement(file, img);
    // Repeated for the case where Arrangement was skipped, because LoadCases, Rows and PileResults
    // size their loops from these counts.
    CheckArrangementCounts(img);
    if (img.I16(kCases) > 0)
        LoadCases(file, img);
    // Rows runs whatever the status words say.
    Rows(file, img);
    if (img.I16(kDanmenStatus) != 0)
        PileConstants(file, img);
    if (img.I16(kKuiHedStatus) != 0)
        PileHead(file, img);
    if (img.I16(kAnteiDone) != 0)
        PileResults(file, img);
    if (img.I16(kNsfLayerCount) > 0)
        NsfLayers(file, img);
    if (img.I16(kStrataCount) != 0)
        ReductionFactors(file, img, fileLength);
    DeriveCompleteness(img);
}

} // namespace

void TrimTrailingBlanks(char* text) {
    // Walks back from the terminator, replacing each trailing space with NUL; tabs and other
    // characters stay.
    std::size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        text[--n] = '\0';
}

// Returns 0 on success and 1 on a file error or allocation failure, writing the message only when
// `message` is non-null. `record` changes only through CommitTo, after the whole import succeeded.
// A logic_error from Section is not caught here and reaches the caller.
int ImportDosDesignFile(IFile& file, CDesignRecord& record, std::uint32_t fileLength, std::string* message) {
    try {
        WorkImage img(record);
        Import(file, img, fileLength);
        img.CommitTo(record);
        return 0;
    } catch (const DesignFileError& e) {
        if (message)
            *message = e.what();
        return 1;
    } catch (const std::bad_alloc&) {
        if (message)
            *message = kOutOfMemoryMessage;
        return 1;
    }
}

} // namespace zeko
