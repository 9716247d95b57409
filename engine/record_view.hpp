// LOCAL ACCESSORS, to be replaced by the design record's own members once
// record/design_record.hpp is committed. The engine reads and writes the record's fields at
// their byte positions in the 3,617,577-byte image through these few functions only, so that
// the switch to member access touches this file and nothing else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zeko {

struct CDesignRecord;

#pragma pack(push, 1)
// Pile-body horizontal loads of one case (324 bytes): count 0..10, then the two end depths of
// each load below the head (m), then the intensities at those ends (force per metre).
struct PileLoadEntry {
    int32_t count;
    double z[10][2];
    double w[10][2];
};
#pragma pack(pop)
static_assert(sizeof(PileLoadEntry) == 324);

namespace rec {

inline constexpr std::size_t kRecordSize = 3617577;

template <class T>
T Get(const CDesignRecord* r, std::size_t offset) {
    T v;
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(r) + offset, sizeof v);
    return v;
}

template <class T>
void Set(CDesignRecord* r, std::size_t offset, T v) {
    std::memcpy(reinterpret_cast<unsigned char*>(r) + offset, &v, sizeof v);
}

inline int16_t PileKind(const CDesignRecord* r) { return Get<int16_t>(r, 95); }
inline int16_t Method(const CDesignRecord* r) { return Get<int16_t>(r, 97); }
inline double Diameter(const CDesignRecord* r) { return Get<double>(r, 101); }
inline double ColumnDiameter(const CDesignRecord* r) { return Get<double>(r, 109); }
inline double Length(const CDesignRecord* r) { return Get<double>(r, 149); }
inline double Protrusion(const CDesignRecord* r) { return Get<double>(r, 157); }
inline double Young(const CDesignRecord* r) { return Get<double>(r, 165); }
inline double Inertia(const CDesignRecord* r) { return Get<double>(r, 173); }
inline int16_t E0Method(const CDesignRecord* r) { return Get<int16_t>(r, 181); }
inline int16_t TipCond(const CDesignRecord* r) { return Get<int16_t>(r, 3199); }
inline int16_t Layers(const CDesignRecord* r) { return Get<int16_t>(r, 3201); }
inline void SetLayers(CDesignRecord* r, int16_t n) { Set<int16_t>(r, 3201, n); }

// PileLayer i (24 bytes at 3253 + 24i): thickness (m, vertical), E0, DE.
inline double LayerThickness(const CDesignRecord* r, int i) { return Get<double>(r, 3253 + 24 * i); }
inline double LayerE0(const CDesignRecord* r, int i) { return Get<double>(r, 3261 + 24 * i); }
inline double LayerDE(const CDesignRecord* r, int i) { return Get<double>(r, 3269 + 24 * i); }
inline void SetLayer(CDesignRecord* r, int i, double thickness, double e0, double de) {
    Set<double>(r, 3253 + 24 * i, thickness);
    Set<double>(r, 3261 + 24 * i, e0);
    Set<double>(r, 3269 + 24 * i, de);
}

inline int16_t Raked(const CDesignRecord* r) { return Get<int16_t>(r, 296674); }
inline int16_t NoLiquefaction(const CDesignRecord* r) { return Get<int16_t>(r, 296676); }
inline int16_t RakedLengthMode(const CDesignRecord* r) { return Get<int16_t>(r, 296680); }
inline int16_t RelaxLayerKind(const CDesignRecord* r) { return Get<int16_t>(r, 296684); }
inline double RelaxDispRatio(const CDesignRecord* r) { return Get<double>(r, 296686); }
inline int16_t HStrongAxis(const CDesignRecord* r) { return Get<int16_t>(r, 296734); }
inline double InertiaWeak(const CDesignRecord* r) { return Get<double>(r, 296736); }
inline int16_t Friction1B(const CDesignRecord* r) { return Get<int16_t>(r, 418323); }
inline int32_t UnitSI(const CDesignRecord* r) { return Get<int32_t>(r, 3614255); }

// CheckCaseTable: 101 computed cases of 63 bytes from 330519; +41 the kH set 1..3.
inline constexpr int kCheckCases = 101;
inline int16_t CheckCaseKhSet(const CDesignRecord* r, int c) { return Get<int16_t>(r, 330519 + 63 * c + 41); }

} // namespace rec
} // namespace zeko
