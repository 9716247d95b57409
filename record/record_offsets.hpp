// Byte offsets in the design record of the fields and tables that the readers of older design
// files (versions 2.00 and 3.00, the DOS program) and the revision upgrades read, convert or fill
// through a record image. Each is held against the record's declaration when compiled.
#pragma once

#include <cstddef>

#include "record/design_record.hpp"

namespace zeko::record_offset {

inline constexpr std::size_t kSijiStatus = 79;
inline constexpr std::size_t kAnteiStatus = 83;
inline constexpr std::size_t kAnteiDone = 85;
inline constexpr std::size_t kDanmenStatus = 87;
inline constexpr std::size_t kPileKind = 95;
inline constexpr std::size_t kMethod = 97;
inline constexpr std::size_t kSoilDiameter = 109;
inline constexpr std::size_t kPileLength = 223;
inline constexpr std::size_t kNValueCount = 266;
inline constexpr std::size_t kTipTreatment = 286;
inline constexpr std::size_t kTipSoilClass = 290;
inline constexpr std::size_t kStrata = 431;         // 30 rows of 28 bytes, cohesion at +12
inline constexpr std::size_t kNValues = 1272;       // 80 rows of 24 bytes
inline constexpr std::size_t kRowsAxis = 3193;
inline constexpr std::size_t kRowsPerp = 3195;
inline constexpr std::size_t kLayerCount = 3201;
inline constexpr std::size_t kCases = 3203;
inline constexpr std::size_t kLayers = 3253;        // 30 rows of 24 bytes
inline constexpr std::size_t kCalcCases = 4135;
inline constexpr std::size_t kLoadCases = 4138;     // 51 entries of 61 bytes
inline constexpr std::size_t kRowTablesAxis = 7250; // 30 rows of 12 bytes
inline constexpr std::size_t kRowTablesPerp = 7611;
inline constexpr std::size_t kReactionTable = 8330; // 50 cases of 1,680 bytes, cells of 56
inline constexpr std::size_t kUnitWeightPile = 93293;
inline constexpr std::size_t kUnitWeightWater = 93301;
inline constexpr std::size_t kRowAngles = 95860;    // 30 rows of 16 bytes
inline constexpr std::size_t kEkiNRows = 294649;    // 80 rows of 24 bytes

static_assert(offsetof(CDesignRecord, m_nSijiStatus) == kSijiStatus);
static_assert(offsetof(CDesignRecord, m_nAnteiStatus) == kAnteiStatus);
static_assert(offsetof(CDesignRecord, m_nAnteiDone) == kAnteiDone);
static_assert(offsetof(CDesignRecord, m_nDanmenStatus) == kDanmenStatus);
static_assert(offsetof(CDesignRecord, m_nPileKind) == kPileKind);
static_assert(offsetof(CDesignRecord, m_nMethod) == kMethod);
static_assert(offsetof(CDesignRecord, m_dSoilDiameter) == kSoilDiameter);
static_assert(offsetof(CDesignRecord, m_dPileLength) == kPileLength);
static_assert(offsetof(CDesignRecord, m_nNValues) == kNValueCount);
static_assert(offsetof(CDesignRecord, m_nTipTreatment) == kTipTreatment);
static_assert(offsetof(CDesignRecord, m_nTipGround) == kTipSoilClass);
static_assert(offsetof(CDesignRecord, m_aStrata) == kStrata);
static_assert(offsetof(CDesignRecord, m_aNValues) == kNValues);
static_assert(offsetof(CDesignRecord, m_nRowsAxis) == kRowsAxis);
static_assert(offsetof(CDesignRecord, m_nRowsPerp) == kRowsPerp);
static_assert(offsetof(CDesignRecord, m_nLayers) == kLayerCount);
static_assert(offsetof(CDesignRecord, m_nCases) == kCases);
static_assert(offsetof(CDesignRecord, m_aLayers) == kLayers);
static_assert(offsetof(CDesignRecord, m_nCalcCases) == kCalcCases);
static_assert(offsetof(CDesignRecord, m_aCases) == kLoadCases);
static_assert(offsetof(CDesignRecord, m_aRowsAxis) == kRowTablesAxis);
static_assert(offsetof(CDesignRecord, m_aRowsPerp) == kRowTablesPerp);
static_assert(offsetof(CDesignRecord, m_aReactionTable) == kReactionTable);
static_assert(offsetof(CDesignRecord, m_dPileUnitWeight) == kUnitWeightPile);
static_assert(offsetof(CDesignRecord, m_dWaterUnitWeight) == kUnitWeightWater);
static_assert(offsetof(CDesignRecord, m_aRowAngles) == kRowAngles);
static_assert(offsetof(CDesignRecord, m_aEkiN) == kEkiNRows);

} // namespace zeko::record_offset
