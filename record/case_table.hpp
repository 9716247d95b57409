// Load-state codes of the load cases: the section and pile-head calculations pick their per-state
// values (increase factors, allowables) by the code that CDesignRecord::BuildCaseTable gives each
// case. The other services of this unit (displacement limits, ring-data check) are members of
// CDesignRecord, declared in design_record.hpp.
#pragma once

#include <cstdint>

namespace zeko {

// Number of entries of the case tables (LoadCaseTable and CaseCodeTable).
inline constexpr int kCaseTableEntries = 51;

// Load-state codes 1..7 index the list 常時, 温度時, 風時, 温度+風, 衝突時, LV1地震時, LV1+温度.
enum LoadStateCode : int16_t {
    kStateNormal = 1,
    kStateTemperature = 2,
    kStateWind = 3,
    kStateTemperatureWind = 4,
    kStateCollision = 5,
    kStateSeismicL1 = 6,
    kStateSeismicL1Temperature = 7,
};

// The code of a case of kind 1..9; kind 9 (その他) follows its spring treatment (1 常時, else
// LV1地震時). A kind outside 1..9 gets 常時: always a valid index, and the state with the smallest
// increase factor, so a damaged case is never checked against raised allowables.
int16_t LoadStateCodeOfKind(int16_t kind, int16_t springTreatment);

} // namespace zeko
