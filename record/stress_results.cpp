// Check-position settings, stress-result lists and their pair order; the reading of
// stress records of older design files; the completeness test of a pile-constant block.
#include "record/stress_results.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "platform/text.hpp"
#include "record/design_record.hpp"

namespace zeko {

// ---- CheckPosition ------------------------------------------------------------------

CheckPosition CheckPosition::Blank() {
    CheckPosition p{};
    p.dDistance = 0.0;
    // Element by element: the packed doubles must not be reached through pointers.
    for (int k = 0; k < 4; ++k)
        p.adSection[k] = kStressNotEntered;
    return p;
}

void CheckPosition::SetName(std::string_view cp932) {
    CopyToField(szName, cp932);
}

std::string_view CheckPosition::Name() const {
    return FieldText(szName);
}

// ---- StressItem / StressResult ------------------------------------------------------

double StressItem::Slot(int k) const {
    if (k < 0 || k >= kSlots)
        return 0.0;
    double v;
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(this) + 8 * k, sizeof v);
    return v;
}

void StressItem::SetSlot(int k, double value) {
    if (k < 0 || k >= kSlots)
        return;
    std::memcpy(reinterpret_cast<unsigned char*>(this) + 8 * k, &value, sizeof value);
}

int StressResult::ForcePointCount() const {
    return std::clamp<int32_t>(nForcePoints, 0, kMaxForcePoints);
}

int StressResult::HalfPointCount() const {
    return std::clamp<int32_t>(nHalfPoints, 0, kMaxHalfPoints);
}

namespace {

// Where each range of an older 16,168-byte record lies in the current 16,312-byte one.
// The older record lacks item slots 48-56 (new bytes 384-455), cut-off slots 51-58
// (894-957) and cut-off name bytes 51-58 (1009-1016).
struct Move {
    std::size_t from;
    std::size_t width;
    std::size_t to;
};

constexpr std::array<Move, 12> kOldStressMoves{{
    {0, 384, 0},          // item slots 0-47
    {384, 30, 456},       // position name
    {414, 408, 486},      // cut-off slots 0-50
    {822, 51, 958},       // cut-off case name, bytes 0-50
    {873, 1, 1017},       // shown flag
    {874, 30, 1018},      // load-case name
    {904, 4, 1048},       // tabulated point count
    {908, 5600, 1052},    // seven tabulated curves of 100 doubles
    {6508, 56, 6652},     // governing values
    {6564, 4, 6708},      // M1/2 search point count
    {6568, 4800, 6712},   // M1/2 search moments
    {11368, 4800, 11512}, // M1/2 search depths
}};

constexpr bool MovesCoverOldRecord() {
    std::size_t next = 0;
    for (const Move& m : kOldStressMoves) {
        if (m.from != next || m.to + m.width > sizeof(StressResult))
            return false;
        next += m.width;
    }
    return next == kOldStressResultSize;
}
static_assert(MovesCoverOldRecord(), "the moves must take every old byte once, in order");

} // namespace

StressResult ConvertOldStressResult(std::span<const uint8_t, kOldStressResultSize> old) {
    StressResult out{};
    auto* bytes = reinterpret_cast<unsigned char*>(&out);
    for (const Move& m : kOldStressMoves)
        std::memcpy(bytes + m.to, old.data() + m.from, m.width);
    return out;
}

// ---- CCheckPositionList -------------------------------------------------------------

const CheckPosition& CCheckPositionList::GetAt(int i) const {
    if (i < 0 || i >= GetSize())
        throw std::out_of_range("check position index out of range");
    return m_items[static_cast<std::size_t>(i)];
}

CheckPosition& CCheckPositionList::GetAt(int i) {
    if (i < 0 || i >= GetSize())
        throw std::out_of_range("check position index out of range");
    return m_items[static_cast<std::size_t>(i)];
}

void CCheckPositionList::RemoveAt(int i) {
    if (i < 0 || i >= GetSize())
        return;
    m_items.erase(m_items.begin() + i);
}

// ---- CCheckPositionSettings ---------------------------------------------------------

CCheckPositionSettings::CCheckPositionSettings() {
    std::fill(std::begin(m_adMmax), std::end(m_adMmax), kStressNotEntered);
    std::fill(std::begin(m_adHalf), std::end(m_adHalf), kStressNotEntered);
    std::fill(std::begin(m_adSmax), std::end(m_adSmax), kStressNotEntered);
    m_Positions.AddBlank();
}

CCheckPositionSettings::CCheckPositionSettings(const CCheckPositionSettings& other) {
    *this = other;
}

CCheckPositionSettings& CCheckPositionSettings::operator=(const CCheckPositionSettings& other) {
    // Assigning a settings object to itself must not empty its position list.
    if (this == &other)
        return *this;
    m_pRecord = other.m_pRecord;
    m_pStability = other.m_pStability;
    m_nKindIndex = other.m_nKindIndex;
    m_bMmax = other.m_bMmax;
    std::copy(std::begin(other.m_adMmax), std::end(other.m_adMmax), std::begin(m_adMmax));
    m_bHalf = other.m_bHalf;
    std::copy(std::begin(other.m_adHalf), std::end(other.m_adHalf), std::begin(m_adHalf));
    m_bSmax = other.m_bSmax;
    std::copy(std::begin(other.m_adSmax), std::end(other.m_adSmax), std::begin(m_adSmax));
    m_bNamed = other.m_bNamed;
    m_Positions.RemoveAll();
    for (int i = 0; i < other.m_Positions.GetSize(); ++i)
        m_Positions.Add(other.m_Positions.GetAt(i));
    return *this;
}

// ---- CStressResultList --------------------------------------------------------------

CStressResultList::CStressResultList(const CStressResultList& other) {
    Copy(other);
}

CStressResultList& CStressResultList::operator=(const CStressResultList& other) {
    Copy(other);
    return *this;
}

void CStressResultList::Copy(const CStressResultList& other) {
    // Copying a list onto itself would empty it first and lose every record.
    if (this == &other)
        return;
    m_items.clear();
    m_items.reserve(other.m_items.size());
    for (const StressResult& r : other.m_items)
        m_items.push_back(r);
}

const StressResult& CStressResultList::GetAt(int i) const {
    if (i < 0 || i >= GetSize())
        throw std::out_of_range("stress result index out of range");
    return m_items[static_cast<std::size_t>(i)];
}

StressResult& CStressResultList::GetAt(int i) {
    if (i < 0 || i >= GetSize())
        throw std::out_of_range("stress result index out of range");
    return m_items[static_cast<std::size_t>(i)];
}

int CStressResultList::CountShown() const {
    int shown = 0;
    for (std::size_t k = 0; 2 * k + 1 < m_items.size(); ++k) {
        if (m_items[2 * k].bShown == 1)
            ++shown;
    }
    return shown;
}

namespace {

// Byte comparison of two fixed text fields up to the first NUL or the field's width
// (a name from a file need not be terminated).
template <std::size_t N> int CompareText(const char (&a)[N], const char (&b)[N]) {
    const int c = std::strncmp(a, b, N);
    return (c > 0) - (c < 0);
}

} // namespace

int CStressResultList::ComparePairs(const StressResult& a, const StressResult& b) {
    if (int c = CompareText(a.szLoadCase, b.szLoadCase))
        return c;
    // The perpendicular direction (any value but 1, in practice 2) before the bridge axis.
    const double da = a.item.dDirection;
    const double db = b.item.dDirection;
    if (da > db)
        return -1;
    if (da < db)
        return 1;
    return CompareText(a.szPosition, b.szPosition);
}

void CStressResultList::SwapRecords(StressResult& a, StressResult& b) {
    std::swap(a, b);
}

void CStressResultList::SortPairs() {
    const std::size_t pairs = m_items.size() / 2;
    for (std::size_t i = 0; i < pairs; ++i) {
        for (std::size_t j = i + 1; j < pairs; ++j) {
            if (ComparePairs(m_items[2 * j], m_items[2 * i]) < 0) {
                SwapRecords(m_items[2 * i], m_items[2 * j]);
                SwapRecords(m_items[2 * i + 1], m_items[2 * j + 1]);
            }
        }
    }
}

// ---- pairs and case names -----------------------------------------------------------

int PairItemIndex(int headFix, int zone, int recordInPair) {
    if (headFix == 2)
        return zone == 3 ? 1 : 0;
    return recordInPair == 0 ? 0 : 1;
}

namespace {

// True when `needle` occurs in `text` starting at a character boundary, so a trail byte
// of one double-byte character and the bytes after it are never taken for a match.
bool ContainsCp932(std::string_view text, std::string_view needle) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.substr(i, needle.size()) == needle)
            return true;
        const bool lead = IsCp932LeadByte(static_cast<unsigned char>(text[i]));
        i += (lead && i + 1 < text.size()) ? 2 : 1;
    }
    return false;
}

} // namespace

std::string StressCaseName(int caseKind, std::string_view ownNameCp932) {
    switch (caseKind) {
    case 2: {
        static const std::string level2 = ToCp932("レベル2");
        static const std::string level2Wide = ToCp932("レベル２");
        const bool isLevel2 = ContainsCp932(ownNameCp932, level2) || ContainsCp932(ownNameCp932, level2Wide);
        return ToCp932(isLevel2 ? "レベル2地震" : "レベル1地震");
    }
    case 6:
        return ToCp932("LV1地震+温度");
    case 7:
        return ToCp932("温度+風");
    default:
        return std::string(ownNameCp932);
    }
}

// ---- pile-constant block ------------------------------------------------------------

int IsPileConstantBlockSet(const PileConstantBlock* block) {
    if (block == nullptr)
        return 0;
    const PileConstantBlock& b = *block;
    const bool positive = b.m_dDiameter > 0 && b.m_dThickness > 0 && b.m_dPrestress > 0 &&
                          b.m_dYoungModulus > 0 && b.m_dInertia > 0 && b.m_dSectionArea > 0 &&
                          b.m_dSectionModulus > 0 && b.m_dConcAllow > 0;
    // The normal tensile allowable may be 0 (no tension allowed); only "not entered" fails.
    const bool tension = b.m_dAllowTension != kStressNotEntered;
    const bool rest = b.m_dAllowTensionEq > 0 && b.m_dAllowShear > 0 && b.m_dAllowShearEq > 0;
    return positive && tension && rest ? 1 : 0;
}

} // namespace zeko
