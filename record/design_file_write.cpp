// Writing a design file of the current layout, and saving one without risking the previous
// file: the header from the record's settings, the dates, the 71 blocks on their slots, the
// used grid cells and, on consent, the stored section and pile-head results.
#include "record/design_file.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/text.hpp"
#include "record/block_table.hpp"
#include "record/calc_result_store.hpp"
#include "record/design_record.hpp"

namespace zeko {

using namespace design_file;

// Starts every byte at zero, then places the title, the current tag and revision, the SI flag 1,
// the unit factor 9.80665 and structure 0. The factor goes in as 8 raw bytes through memcpy, so
// its offset needs no double alignment. WriteDesignFile later overwrites the SI flag, the factor
// and the structure from the record.
void FillDesignHeaderTemplate(DesignHeader header) {
    std::memset(header.data(), 0, header.size());
    std::memcpy(header.data() + kHeaderTitle, kTitle, sizeof kTitle);
    std::memcpy(header.data() + kHeaderTag, kTagCurrent, sizeof kTagCurrent);
    header[kHeaderRevision] = kCurrentRevision;
    header[kHeaderUnitSI] = 1;
    const double factor = 9.80665;
    std::memcpy(header.data() + kHeaderUnitFactor, &factor, sizeof factor);
    header[kHeaderStructure] = 0;
}

namespace {

// "yy-mm-dd" of a time, in local time.
std::string DateText(std::time_t t) {
    // If localtime_r fails, the result is an empty string, and PutDate then leaves the whole date
    // field as zeros.
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr)
        return {};
    char text[16] = {};
    std::strftime(text, sizeof text, "%y-%m-%d", &local);
    return text;
}

// "yy-mm-dd": two digits each, joined by hyphens.
bool IsDateText(std::string_view text) {
    // Only the shape is checked, not the calendar, so "99-99-99" passes while "9-03-05" or a text
    // with slashes fails.
    if (text.size() != 8)
        return false;
    for (std::size_t i = 0; i < 8; ++i) {
        const bool hyphen = i == 2 || i == 5;
        if (hyphen ? text[i] != '-' : (text[i] < '0' || text[i] > '9'))
            return false;
    }
    return true;
}

// 8 characters and a NUL into a 9-byte date field.
void PutDate(char (&field)[9], const std::string& date) {
    // Zero-filling first means a short or empty text leaves NULs behind it. At most 8 bytes are
    // copied, so byte 8 is always the terminating NUL.
    std::memset(field, 0, sizeof field);
    std::memcpy(field, date.data(), std::min<std::size_t>(date.size(), 8));
}

void WriteAt(IFile& file, std::uint64_t at, const void* data, std::size_t size) {
    file.Seek(at);
    file.Write(data, size);
}

void WriteInt(IFile& file, std::int32_t v) {
    file.Write(&v, sizeof v);
}

// A record whose counts exceed the grid would make the writer read outside it.
void CheckGridCounts(const CDesignRecord& r) {
    // Only upper bounds are checked here. Zero or negative counts pass, and WriteGrid then writes
    // no cells for them.
    auto check = [](const char* field, int value, int room) {
        if (value > room)
            throw DesignFileError(
                Format("設計を保存できません: %s が %d で、上限 %d を超えています。", field, value, room));
    };
    check("m_nRowsAxis", r.m_nRowsAxis, kGridRows);
    check("m_nRowsPerp", r.m_nRowsPerp, kGridRows);
    if (r.m_nAnteiDone != 0)
        check("m_nCalcCases", r.m_nCalcCases, kGridCases);
    else
        check("m_nCases", r.m_nCases, kGridCases);
}

void WriteGrid(const CDesignRecord& r, IFile& file) {
    const int cases = r.m_nAnteiDone != 0 ? r.m_nCalcCases : r.m_nCases;
    // With a length mode and a slope direction both set, the grid's rows follow the perpendicular
    // count and its columns the axis count. Cells are packed case by case, then row by row. For
    // example, 2 cases with 3 rows and 4 columns give 24 cells back to back from kGridAbsolute.
    const bool swapped = r.m_nLengthMode != 0 && r.m_nSlopeDir != 0;
    const int rows = swapped ? r.m_nRowsPerp : r.m_nRowsAxis;
    const int columns = swapped ? r.m_nRowsAxis : r.m_nRowsPerp;
    if (cases <= 0 || rows <= 0 || columns <= 0)
        return;
    std::vector<std::uint8_t> cells;
    cells.reserve(static_cast<std::size_t>(cases) * rows * columns * kGridCellSize);
    for (int c = 0; c < cases; ++c)
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j) {
                // Each cell is copied as its first kGridCellSize bytes, whatever its C++ type is.
                const auto* cell = reinterpret_cast<const std::uint8_t*>(&r.m_aResultGrid[c][i][j]);
                cells.insert(cells.end(), cell, cell + kGridCellSize);
            }
    WriteAt(file, kGridAbsolute, cells.data(), cells.size());
}

// The order of these writes is the layout of one group's section. It holds the packed settings
// fields, a count and the check positions, the three pile-constant tables, a count and the cutoff
// rows, four kind ints of group g, a count and the stress results, then the whole fifth kind table
// and the head tables.
void WriteGroupSection(const CCalcResultStore& s, int g, IFile& file) {
    const CCheckPositionSettings& set = s.m_aCheckSettings[g];
    std::uint8_t fields[kCheckSettingsFileBytes];
    std::size_t p = 0;
    // Each field is copied right after the previous one, with no padding between them. The
    // buffer's 116 bytes are written whole.
    auto put = [&](const auto& field) {
        std::memcpy(fields + p, &field, sizeof field);
        p += sizeof field;
    };
    put(set.m_nKindIndex);
    put(set.m_bMmax);
    put(set.m_adMmax);
    put(set.m_bHalf);
    put(set.m_adHalf);
    put(set.m_bSmax);
    put(set.m_adSmax);
    put(set.m_bNamed);
    file.Write(fields, sizeof fields);

    WriteInt(file, set.m_Positions.GetSize());
    for (int i = 0; i < set.m_Positions.GetSize(); ++i)
        file.Write(&set.m_Positions.GetAt(i), sizeof(CheckPosition));

    // The pile-constant tables, the fifth kind table and the head tables are not indexed by g, so
    // every group's section repeats them.
    file.Write(s.m_aPileConstA, sizeof s.m_aPileConstA);
    file.Write(s.m_aPileConstB, sizeof s.m_aPileConstB);
    file.Write(s.m_aPileConstC, sizeof s.m_aPileConstC);

    const std::vector<CutoffRow>& rows = s.m_aCutoffRows[g];
    WriteInt(file, static_cast<std::int32_t>(rows.size()));
    if (!rows.empty())
        file.Write(rows.data(), rows.size() * sizeof(CutoffRow));

    for (int table = 0; table < 4; ++table)
        WriteInt(file, s.m_aKindInts[table][g]);

    const CStressResultList& stress = s.m_aStressResults[g];
    WriteInt(file, stress.GetSize());
    for (int i = 0; i < stress.GetSize(); ++i)
        file.Write(&stress.GetAt(i), sizeof(StressResult));

    file.Write(s.m_aKindInts[4], sizeof s.m_aKindInts[4]);
    WriteInt(file, s.m_nHeadRows);
    file.Write(s.m_aHeadForces, sizeof s.m_aHeadForces);
    file.Write(s.m_aHeadCaseRows, sizeof s.m_aHeadCaseRows);
    file.Write(s.m_aHeadRowNames, sizeof s.m_aHeadRowNames);
}

// These sizes are fixed by the file layout: if a member's type changes size, the build stops
// instead of the file shifting.
static_assert(sizeof(CCalcResultStore::m_aHeadForces) == 1680);
static_assert(sizeof(CCalcResultStore::m_aHeadCaseRows) == 50400);
static_assert(sizeof(CCalcResultStore::m_aHeadRowNames) == 630);
static_assert(sizeof(CCalcResultStore::m_aPileConstA) == kPileConstTableSize);
static_assert(sizeof(CheckPosition) == kCheckPositionSize && sizeof(CutoffRow) == kCutoffRowSize &&
              sizeof(StressResult) == kStressResultSize);
static_assert(kCheckSettingsFileBytes == 116);

} // namespace

// A null record returns 0 with nothing written; otherwise the result is 1. CheckGridCounts throws
// before any byte is written, so an oversized count leaves the file untouched.
int WriteDesignFile(CDesignRecord* record, DesignHeader header, IFile& file, const CCalcResultStore& results,
                    const DesignWriteOptions& options) {
    if (record == nullptr)
        return 0;
    CDesignRecord& r = *record;
    CheckGridCounts(r);
    // Asked before the first byte is written: no file waits half written for an answer.
    const bool storeResults =
        r.m_bLinked != 0 || !options.confirmStoreResults || options.confirmStoreResults();

    // The SI flag and the structure are stored as 0 or 1, whatever nonzero value the record holds.
    header[kHeaderUnitSI] = r.m_nUnitSI != 0 ? 1 : 0;
    const double factor = r.m_dUnitFactor;
    std::memcpy(header.data() + kHeaderUnitFactor, &factor, sizeof factor);
    header[kHeaderStructure] = r.m_nStructure != 0 ? 1 : 0;
    WriteAt(file, 0, header.data(), header.size());

    // options.clock lets a caller fix "today". The created date keeps a well-formed
    // options.createdDate and otherwise becomes today, while the updated date is always today.
    // Both are written into the record itself before its blocks are copied, so the record in
    // memory and the file carry the same dates.
    const std::time_t now = options.clock ? options.clock() : std::time(nullptr);
    const std::string today = DateText(now);
    PutDate(r.m_szCreated, IsDateText(options.createdDate) ? options.createdDate : today);
    PutDate(r.m_szUpdated, today);
    r.m_nLengthModeCopy = r.m_nLengthMode;

    // Each block copies b.Stored() bytes of the record image, starting at b.recordFirst, to its
    // own absolute offset in the file.
    const unsigned char* image = r.Bytes();
    for (const FileBlock& b : kBlocks)
        WriteAt(file, b.Absolute(), image + b.recordFirst, b.Stored());

    WriteGrid(r, file);
    // The results part starts right after the last cell, or after the last block's slot.
    const int cases = r.m_nAnteiDone != 0 ? r.m_nCalcCases : r.m_nCases;
    // The product here uses the unswapped counts, but it equals WriteGrid's rows times columns, so
    // for example 2 × 3 × 4 = 24 cells put the results at kGridAbsolute + 24 × kGridCellSize.
    const std::uint64_t cells = cases > 0 && r.m_nRowsAxis > 0 && r.m_nRowsPerp > 0
                                    ? static_cast<std::uint64_t>(cases) * r.m_nRowsAxis * r.m_nRowsPerp
                                    : 0;

    // When the results are declined, no results part is written, and the save still returns 1.
    if (!storeResults)
        return 1;

    file.Seek(kGridAbsolute + cells * kGridCellSize);
    file.Write(kResultsMarker, kResultsMarkerSize);
    WriteInt(file, results.m_bSaved);
    file.Write(results.m_aSelectA, sizeof results.m_aSelectA);
    file.Write(results.m_aSelectB, sizeof results.m_aSelectB);
    // GetGroupCount keeps the count within 0 and kMaxGroups, so each group section indexes inside
    // the per-group tables.
    const int groups = r.GetGroupCount();
    WriteInt(file, groups);
    for (int g = 0; g < groups; ++g)
        WriteGroupSection(results, g, file);
    file.Write(&r.m_KuiHedResults, sizeof r.m_KuiHedResults);
    return 1;
}

// For an existing file of this layout, the created date stored in it is returned, so a resave
// keeps it. Otherwise the file system's creation time is used, and failing that an empty string. A
// missing path, or one whose existence check fails, gives an empty string.
std::string CreationDateToKeep(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return {};
    try {
        File file(path, File::Mode::Read);
        std::uint8_t header[kHeaderSize] = {};
        char created[9] = {};
        const bool whole = file.Read(header, sizeof header) == sizeof header;
        // The created field's file offset is the general block's slot plus the member's offset
        // inside the record.
        file.Seek(kBlocks[kGeneralBlock].Absolute() + offsetof(CDesignRecord, m_szCreated));
        const bool dated = file.Read(created, sizeof created) == sizeof created;
        // The date is taken only from a file whose header reads whole, carries the title and has
        // neither the V2 nor the V3 tag.
        const bool current = whole && std::memcmp(header + kHeaderTitle, kTitle, sizeof kTitle) == 0 &&
                             std::memcmp(header + kHeaderTag, kTagV2, sizeof kTagV2) != 0 &&
                             std::memcmp(header + kHeaderTag, kTagV3, sizeof kTagV3) != 0;
        if (current && dated && created[8] == '\0' && IsDateText(std::string_view(created, 8)))
            return std::string(created, 8);
    } catch (const FileException&) {
        // Unreadable: fall back to what the file system says.
    }
    // This is reached for an older layout, an unreadable file, or a stored date of the wrong
    // shape.
    if (std::optional<std::time_t> born = FileCreationTime(path))
        return DateText(*born);
    return {};
}

int SaveDesignFile(const std::filesystem::path& path, CDesignRecord* record, DesignHeader header,
                   const CCalcResultStore& results, const DesignWriteOptions& options,
                   const FileWrapper& wrap) {
    if (record == nullptr)
        return 0;
    // The caller's options stay unchanged. A malformed createdDate that is not empty passes
    // through as it is, and WriteDesignFile then dates the file today.
    DesignWriteOptions withDate = options;
    if (withDate.createdDate.empty())
        withDate.createdDate = CreationDateToKeep(path);
    int result = 0;
    // result is captured by reference and stays 0 unless the callback runs WriteDesignFile to its
    // return.
    SaveFileAtomically(
        path, [&](IFile& file) { result = WriteDesignFile(record, header, file, results, withDate); }, wrap);
    return result;
}

} // namespace zeko
