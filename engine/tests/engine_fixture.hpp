// Test fixtures for the engine: a zero-filled design record image on the heap with setters for
// the fields a pile needs, and an engine on it.
#pragma once

#include "engine/kui_calc.hpp"

#include <memory>
#include <vector>

namespace zeko::test {

struct Layer {
    double thickness;
    double e0;
    double de;
};

class PileRecord {
public:
    PileRecord() : m_bytes(rec::kRecordSize, 0) {}

    CDesignRecord* get() { return reinterpret_cast<CDesignRecord*>(m_bytes.data()); }

    template <class T>
    void Set(std::size_t offset, T v) {
        rec::Set<T>(get(), offset, v);
    }

    // A vertical pile of kind `kind` in SI units, E0 from a plate test (α = 1), fixed tip.
    void Pile(short kind, double D, double E, double I, double L, double h0 = 0.0) {
        Set<int16_t>(95, kind);
        Set<int16_t>(97, 1);
        Set<double>(101, D);
        Set<double>(109, D);
        Set<double>(149, L);
        Set<double>(157, h0);
        Set<double>(165, E);
        Set<double>(173, I);
        Set<int16_t>(181, 1);
        Set<int16_t>(3199, 1);
        Set<int32_t>(3614255, 1);
    }

    void Layers(const std::vector<Layer>& layers) {
        rec::SetLayers(get(), static_cast<int16_t>(layers.size()));
        for (std::size_t i = 0; i < layers.size(); ++i)
            rec::SetLayer(get(), static_cast<int>(i), layers[i].thickness, layers[i].e0, layers[i].de);
    }

    void TipCond(short tip) { Set<int16_t>(3199, tip); }
    void E0Method(short m) { Set<int16_t>(181, m); }
    void Units(int si) { Set<int32_t>(3614255, si); }
    void CaseKhSet(int c, short set) { Set<int16_t>(330519 + 63 * c + 41, set); }

private:
    std::vector<unsigned char> m_bytes;
};

// Fills LayerArray1..3 with one kH per layer (the same in all three sets).
inline void FillKh(const std::vector<double>& kh) {
    for (std::size_t i = 0; i < kh.size(); ++i)
        CKuiCalc::LayerArray1()[i] = CKuiCalc::LayerArray2()[i] = CKuiCalc::LayerArray3()[i] = kh[i];
}

inline std::unique_ptr<CKuiCalc> MakeEngine(PileRecord& r) { return std::make_unique<CKuiCalc>(r.get()); }

} // namespace zeko::test
