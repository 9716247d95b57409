// KuiHedResults: the kept state of the pile-head calculation, a 668,018-byte
// region of the design record (record+2946078) that the design file stores raw
// at the end of its results part. The pile-head result frame fills it when it
// closes; the next pile-head calculation on the same record may take it back.
// The layout is file format: packed, little-endian, every offset proven below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace zeko {

#pragma pack(push, 1)

// Indices: check 0..4, row 0..49, design case 0..49, kind No. 0..29,
// pile position 0..899. Arrays are row-major, first index outermost.
//
// offset   size     field
// 0        4        m_bPresent            1 once a result frame stored the block
// 4        4*2000   m_dCheckValue1..4     double[5][50]
// 8004     9200     m_dVirtualValues      values 0..22 of the working [30][50] array
// 17204    1800     m_nPosRow             short[900]
// 19004    52200    m_reserved1           not written by the frame (see note)
// 71204    1800     m_nPosCol             short[900]
// 73004    52200    m_reserved2           zero
// 125204   2        m_nPosCount
// 125206   25000    m_nSavedPile          short[5][50][50]
// 150206   10       m_nSavedCount         short[5]
// 150216   4*2000   m_dSavedValue1..4     double[5][50]
// 158216   9200     m_dSavedVirtualValues values 0..22 of the saved [30][50] array
// 167416   ...      saved row fields (direction .. pile I)
// 191416   960      per-kind bar data     double[30] x 4
// 192376   450000   m_nPileMark           short[5][50][900]
// 642376   ...      working row fields (direction .. pile J)
// 666876   64       m_dIncreaseFactor     double[8], load states 1..8
// 666940   960      per-kind anchorage    double[30] x 4
// 667900   60       m_nKindInUse          short[30]
// 667960   2        m_nKind
// 667962   4        m_nStep               stored, never taken back
// 667966   20       m_nCheckRows          int[5]
// 667986   32       m_dBar1Dia .. m_dBar2Count
// 668018            end
//
// Note: the virtual-value areas hold only 23 of the 30 values per row. Files
// written by earlier versions carry, in bytes 19004..20003 of m_reserved1, the
// last 1,000 bytes of the working array (value 27 from row 25 on, 28 and 29).
// The reserved areas are kept as bytes so that nothing is lost or overwritten.
struct KuiHedResults {
    static constexpr int kChecks = 5;
    static constexpr int kRows = 50;
    static constexpr int kCases = 50;
    static constexpr int kKinds = 30;
    static constexpr int kPositions = 900;
    static constexpr int kVirtualValues = 30; // values per row in the calculation
    static constexpr int kStoredVirtual = 23; // values per row that have a place here
    static constexpr int kCaseName = 50;

    int32_t m_bPresent;
    double m_dCheckValue1[kChecks][kRows];
    double m_dCheckValue2[kChecks][kRows];
    double m_dCheckValue3[kChecks][kRows];
    double m_dCheckValue4[kChecks][kRows];
    double m_dVirtualValues[kStoredVirtual][kRows];
    int16_t m_nPosRow[kPositions];
    uint8_t m_reserved1[52200];
    int16_t m_nPosCol[kPositions];
    uint8_t m_reserved2[52200];
    int16_t m_nPosCount;
    int16_t m_nSavedPile[kChecks][kCases][kRows];
    int16_t m_nSavedCount[kChecks];
    double m_dSavedValue1[kChecks][kRows];
    double m_dSavedValue2[kChecks][kRows];
    double m_dSavedValue3[kChecks][kRows];
    double m_dSavedValue4[kChecks][kRows];
    double m_dSavedVirtualValues[kStoredVirtual][kRows];
    int16_t m_nSavedDir[kChecks][kRows];
    char m_szSavedCase[kChecks][kRows][kCaseName];
    int16_t m_nSavedBuoyancy[kChecks][kRows];
    int16_t m_nSavedLiquefaction[kChecks][kRows];
    int16_t m_nSavedLoadState[kChecks][kRows];
    int32_t m_nSavedCaseCode[kChecks][kRows];
    double m_dSavedFactor[kChecks][kRows];
    double m_dSavedN[kChecks][kRows];
    double m_dSavedH[kChecks][kRows];
    double m_dSavedM[kChecks][kRows];
    int16_t m_nSavedPileI[kChecks][kRows];
    double m_dKindBar1Dia[kKinds];
    double m_dKindBar2Dia[kKinds];
    double m_dKindBar1Count[kKinds];
    double m_dKindBar2Count[kKinds];
    int16_t m_nPileMark[kChecks][kCases][kPositions];
    int16_t m_nRowDir[kChecks][kRows];
    char m_szRowCase[kChecks][kRows][kCaseName];
    int16_t m_nRowBuoyancy[kChecks][kRows];
    int16_t m_nRowLiquefaction[kChecks][kRows];
    int16_t m_nRowLoadState[kChecks][kRows];
    int32_t m_nRowCaseCode[kChecks][kRows];
    double m_dRowFactor[kChecks][kRows];
    double m_dRowN[kChecks][kRows];
    double m_dRowH[kChecks][kRows];
    double m_dRowM[kChecks][kRows];
    int16_t m_nRowPileI[kChecks][kRows];
    int16_t m_nRowPileJ[kChecks][kRows];
    double m_dIncreaseFactor[8];
    double m_dAnchorLength[kKinds];
    double m_dAnchorBarPerimeter[kKinds];
    double m_dAnchorBarArea[kKinds];
    double m_dAnchorMinLength[kKinds];
    int16_t m_nKindInUse[kKinds];
    int16_t m_nKind;
    int32_t m_nStep;
    int32_t m_nCheckRows[kChecks];
    double m_dBar1Dia;
    double m_dBar2Dia;
    double m_dBar1Count;
    double m_dBar2Count;
};

#pragma pack(pop)

static_assert(std::is_trivially_copyable_v<KuiHedResults>); // stored as raw bytes
static_assert(sizeof(KuiHedResults) == 668018);
static_assert(offsetof(KuiHedResults, m_bPresent) == 0);
static_assert(offsetof(KuiHedResults, m_dCheckValue1) == 4);
static_assert(offsetof(KuiHedResults, m_dCheckValue2) == 2004);
static_assert(offsetof(KuiHedResults, m_dCheckValue3) == 4004);
static_assert(offsetof(KuiHedResults, m_dCheckValue4) == 6004);
static_assert(offsetof(KuiHedResults, m_dVirtualValues) == 8004);
static_assert(offsetof(KuiHedResults, m_nPosRow) == 17204);
static_assert(offsetof(KuiHedResults, m_reserved1) == 19004);
static_assert(offsetof(KuiHedResults, m_nPosCol) == 71204);
static_assert(offsetof(KuiHedResults, m_reserved2) == 73004);
static_assert(offsetof(KuiHedResults, m_nPosCount) == 125204);
static_assert(offsetof(KuiHedResults, m_nSavedPile) == 125206);
static_assert(offsetof(KuiHedResults, m_nSavedCount) == 150206);
static_assert(offsetof(KuiHedResults, m_dSavedValue1) == 150216);
static_assert(offsetof(KuiHedResults, m_dSavedValue2) == 152216);
static_assert(offsetof(KuiHedResults, m_dSavedValue3) == 154216);
static_assert(offsetof(KuiHedResults, m_dSavedValue4) == 156216);
static_assert(offsetof(KuiHedResults, m_dSavedVirtualValues) == 158216);
static_assert(offsetof(KuiHedResults, m_nSavedDir) == 167416);
static_assert(offsetof(KuiHedResults, m_szSavedCase) == 167916);
static_assert(offsetof(KuiHedResults, m_nSavedBuoyancy) == 180416);
static_assert(offsetof(KuiHedResults, m_nSavedLiquefaction) == 180916);
static_assert(offsetof(KuiHedResults, m_nSavedLoadState) == 181416);
static_assert(offsetof(KuiHedResults, m_nSavedCaseCode) == 181916);
static_assert(offsetof(KuiHedResults, m_dSavedFactor) == 182916);
static_assert(offsetof(KuiHedResults, m_dSavedN) == 184916);
static_assert(offsetof(KuiHedResults, m_dSavedH) == 186916);
static_assert(offsetof(KuiHedResults, m_dSavedM) == 188916);
static_assert(offsetof(KuiHedResults, m_nSavedPileI) == 190916);
static_assert(offsetof(KuiHedResults, m_dKindBar1Dia) == 191416);
static_assert(offsetof(KuiHedResults, m_dKindBar2Dia) == 191656);
static_assert(offsetof(KuiHedResults, m_dKindBar1Count) == 191896);
static_assert(offsetof(KuiHedResults, m_dKindBar2Count) == 192136);
static_assert(offsetof(KuiHedResults, m_nPileMark) == 192376);
static_assert(offsetof(KuiHedResults, m_nRowDir) == 642376);
static_assert(offsetof(KuiHedResults, m_szRowCase) == 642876);
static_assert(offsetof(KuiHedResults, m_nRowBuoyancy) == 655376);
static_assert(offsetof(KuiHedResults, m_nRowLiquefaction) == 655876);
static_assert(offsetof(KuiHedResults, m_nRowLoadState) == 656376);
static_assert(offsetof(KuiHedResults, m_nRowCaseCode) == 656876);
static_assert(offsetof(KuiHedResults, m_dRowFactor) == 657876);
static_assert(offsetof(KuiHedResults, m_dRowN) == 659876);
static_assert(offsetof(KuiHedResults, m_dRowH) == 661876);
static_assert(offsetof(KuiHedResults, m_dRowM) == 663876);
static_assert(offsetof(KuiHedResults, m_nRowPileI) == 665876);
static_assert(offsetof(KuiHedResults, m_nRowPileJ) == 666376);
static_assert(offsetof(KuiHedResults, m_dIncreaseFactor) == 666876);
static_assert(offsetof(KuiHedResults, m_dAnchorLength) == 666940);
static_assert(offsetof(KuiHedResults, m_dAnchorBarPerimeter) == 667180);
static_assert(offsetof(KuiHedResults, m_dAnchorBarArea) == 667420);
static_assert(offsetof(KuiHedResults, m_dAnchorMinLength) == 667660);
static_assert(offsetof(KuiHedResults, m_nKindInUse) == 667900);
static_assert(offsetof(KuiHedResults, m_nKind) == 667960);
static_assert(offsetof(KuiHedResults, m_nStep) == 667962);
static_assert(offsetof(KuiHedResults, m_nCheckRows) == 667966);
static_assert(offsetof(KuiHedResults, m_dBar1Dia) == 667986);
static_assert(offsetof(KuiHedResults, m_dBar2Dia) == 667994);
static_assert(offsetof(KuiHedResults, m_dBar1Count) == 668002);
static_assert(offsetof(KuiHedResults, m_dBar2Count) == 668010);

} // namespace zeko
