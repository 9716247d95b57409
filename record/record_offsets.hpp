// Byte offsets in the design record of the fields and tables that the readers of older design
// files (versions 2.00 and 3.00, the DOS program) and the revision upgrades read, convert or fill
// through a record image. Each is held against the record's declaration when compiled.
#pragma once

#include <cstddef>

#include "record/design_record.hpp"

// The byte position of a named field of the design record: the readers and upgrades that work on a
// record image name each position by its field, so a slip in the layout fails to compile.
#define ZEKO_AT(member) offsetof(::zeko::CDesignRecord, member)

namespace zeko::record_offset {

inline constexpr std::size_t kSijiStatus = ZEKO_AT(m_nSijiStatus);
inline constexpr std::size_t kAnteiStatus = ZEKO_AT(m_nAnteiStatus);
inline constexpr std::size_t kAnteiDone = ZEKO_AT(m_nAnteiDone);
inline constexpr std::size_t kDanmenStatus = ZEKO_AT(m_nDanmenStatus);
inline constexpr std::size_t kPileKind = ZEKO_AT(m_nPileKind);
inline constexpr std::size_t kMethod = ZEKO_AT(m_nMethod);
inline constexpr std::size_t kSoilDiameter = ZEKO_AT(m_dSoilDiameter);
inline constexpr std::size_t kPileLength = ZEKO_AT(m_dPileLength);
inline constexpr std::size_t kNValueCount = ZEKO_AT(m_nNValues);
inline constexpr std::size_t kTipTreatment = ZEKO_AT(m_nTipTreatment);
inline constexpr std::size_t kTipSoilClass = ZEKO_AT(m_nTipGround);
inline constexpr std::size_t kStrata = ZEKO_AT(m_aStrata);   // 30 rows of 28 bytes, cohesion at +12
inline constexpr std::size_t kNValues = ZEKO_AT(m_aNValues); // 80 rows of 24 bytes
inline constexpr std::size_t kRowsAxis = ZEKO_AT(m_nRowsAxis);
inline constexpr std::size_t kRowsPerp = ZEKO_AT(m_nRowsPerp);
inline constexpr std::size_t kLayerCount = ZEKO_AT(m_nLayers);
inline constexpr std::size_t kCases = ZEKO_AT(m_nCases);
inline constexpr std::size_t kLayers = ZEKO_AT(m_aLayers); // 30 rows of 24 bytes
inline constexpr std::size_t kCalcCases = ZEKO_AT(m_nCalcCases);
inline constexpr std::size_t kLoadCases = ZEKO_AT(m_aCases);        // 51 entries of 61 bytes
inline constexpr std::size_t kRowTablesAxis = ZEKO_AT(m_aRowsAxis); // 30 rows of 12 bytes
inline constexpr std::size_t kRowTablesPerp = ZEKO_AT(m_aRowsPerp);
inline constexpr std::size_t kReactionTable =
    ZEKO_AT(m_aReactionTable); // 50 cases of 1,680 bytes, cells of 56
inline constexpr std::size_t kUnitWeightPile = ZEKO_AT(m_dPileUnitWeight);
inline constexpr std::size_t kUnitWeightWater = ZEKO_AT(m_dWaterUnitWeight);
inline constexpr std::size_t kRowAngles = ZEKO_AT(m_aRowAngles); // 30 rows of 16 bytes
inline constexpr std::size_t kEkiNRows = ZEKO_AT(m_aEkiNValues); // 80 rows of 24 bytes

inline constexpr std::size_t kDiameter = ZEKO_AT(m_dDiameter);
inline constexpr std::size_t kCorrosion = ZEKO_AT(m_dCorrosion);
inline constexpr std::size_t kLengthMode = ZEKO_AT(m_nLengthMode);
inline constexpr std::size_t kKvFactorMode = ZEKO_AT(m_nKvCoefMode);
inline constexpr std::size_t kPileCondBlock = ZEKO_AT(m_nRaked);
inline constexpr std::size_t kPileLoadTable = ZEKO_AT(m_aPileLoads); // 51 entries of 324 bytes
inline constexpr std::size_t kFrontResist = ZEKO_AT(m_nFrontResist);
inline constexpr std::size_t kLayerTableA = ZEKO_AT(m_aLayerTableA);
inline constexpr std::size_t kLayerTableB = ZEKO_AT(m_aLayerTableB);
inline constexpr std::size_t kLayerTableC = ZEKO_AT(m_aLayerTableC);
inline constexpr std::size_t kLayerTableD = ZEKO_AT(m_aLayerTableD); // three tables
inline constexpr std::size_t kLayerTableSize = sizeof(CDesignRecord::m_aLayerTableA);
inline constexpr std::size_t kCheckCases = ZEKO_AT(m_aCheckCases);            // 101 entries of 63 bytes
inline constexpr std::size_t kCheckCaseFlags = ZEKO_AT(m_nCheckCaseBodyLoad); // 101 shorts
inline constexpr std::size_t kCheckCaseResults = ZEKO_AT(m_aCasePileLoads);   // 101 entries of 324 bytes
inline constexpr std::size_t kCaseLists = ZEKO_AT(m_aCalcCaseOf);             // three int[50]
inline constexpr std::size_t kRingTable = ZEKO_AT(m_aRings);                  // 30 entries of 168 bytes
inline constexpr std::size_t kCaisson = ZEKO_AT(m_nPushInMode);
inline constexpr std::size_t kPipeDiameter = ZEKO_AT(m_dPipeDiameter);
inline constexpr std::size_t kEmbedLength = ZEKO_AT(m_dEmbedLength);
inline constexpr std::size_t kEkiBlock = ZEKO_AT(m_nEkiStatus); // 2,308 bytes
inline constexpr std::size_t kEkiBlockEnd = ZEKO_AT(m_res95618);
inline constexpr std::size_t kEkiStrata = ZEKO_AT(m_aEkiStrata); // 30 rows of 76 bytes
inline constexpr std::size_t kNsfCohesion = ZEKO_AT(m_aStrataNsfCohesion);
inline constexpr std::size_t kEkiNCount = ZEKO_AT(m_nEkiNValues);
inline constexpr std::size_t kGamma = ZEKO_AT(m_dSafetyGamma);
inline constexpr std::size_t kAnchorFactor = ZEKO_AT(m_dAnchorFactor);
inline constexpr std::size_t kSlopeDir = ZEKO_AT(m_nSlopeDir);
inline constexpr std::size_t kBearingRowsAxis = ZEKO_AT(m_aGroupGeomAxis); // 30 entries of 16 bytes
inline constexpr std::size_t kBearingRowsPerp = ZEKO_AT(m_aGroupGeomPerp);
inline constexpr std::size_t kNamedEntries = ZEKO_AT(m_aNamedEntries); // 30 entries of 21 bytes
inline constexpr std::size_t kCaseCodes = ZEKO_AT(m_aCaseCodes);       // 51 entries of 15 bytes
inline constexpr std::size_t kSijiOption = ZEKO_AT(m_nLevel2Ultimate);
inline constexpr std::size_t kGroupRebar = ZEKO_AT(m_nRebarOption);
inline constexpr std::size_t kLiquefactionOption = ZEKO_AT(m_nLiqJudge);
inline constexpr std::size_t kTitle = ZEKO_AT(m_szTitle);
inline constexpr std::size_t kCreated = ZEKO_AT(m_szCreated);
inline constexpr std::size_t kUpdated = ZEKO_AT(m_szUpdated);
inline constexpr std::size_t kKuiHedStatus = ZEKO_AT(m_nKuiHedStatus);
inline constexpr std::size_t kPileCount = ZEKO_AT(m_nGroupPileCount);
inline constexpr std::size_t kStrataCount = ZEKO_AT(m_nStrata);
inline constexpr std::size_t kNsfLayerCount = ZEKO_AT(m_nFrictionLayerCount);
inline constexpr std::size_t kNsf = ZEKO_AT(m_nNsf);
inline constexpr std::size_t kNsfReduction = ZEKO_AT(m_nNsfReduction);
inline constexpr std::size_t kNsfPattern = ZEKO_AT(m_nNsfPattern);
inline constexpr std::size_t kQu = ZEKO_AT(m_dQu);
inline constexpr std::size_t kDeletedCount = ZEKO_AT(m_nDeleted);
inline constexpr std::size_t kPattern = ZEKO_AT(m_nPattern);
inline constexpr std::size_t kDeleted = ZEKO_AT(m_aDeleted); // entries of 4 bytes
inline constexpr std::size_t kCutoff = ZEKO_AT(m_nCutoff);
inline constexpr std::size_t kCutoffRange = ZEKO_AT(m_dCutoffRange);
inline constexpr std::size_t kNsfLayers = ZEKO_AT(m_aNsfStrata); // rows of 24 bytes
inline constexpr std::size_t kReduction = ZEKO_AT(m_aStrataDE);  // 30 doubles

static_assert(offsetof(CDesignRecord, m_aEkiN) == kEkiNRows);

} // namespace zeko::record_offset
