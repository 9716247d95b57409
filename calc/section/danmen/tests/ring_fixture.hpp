// The rebar-cage ring the section report tests and the report preview print: a ring of D25 main
// bars (24, and 12 more in a second tier when two-tier), an FB-75×9 flat bar and a 60 kN cage
// hung at two points, with one result of the ring dialog whose stresses sit on their limits.
#pragma once

#include "calc/section/danmen/danmen.hpp"
#include "record/design_record.hpp"

namespace zeko::test {

// Ring kind 0 is two-tier, 1 single.
inline void PutRingEntry(RingEntry& e, int kind) {
    ResetRingEntry(e);
    e.m_nRingKind = static_cast<int16_t>(kind);
    e.m_nMainBarDia[0] = e.m_nMainBarDia[1] = 25;
    e.m_dMainBarCount[0] = 24.0;
    e.m_dMainBarCount[1] = 12.0;
    e.m_dMainBarPitch[0] = 140.0;
    e.m_dMainBarPitch[1] = 250.0;
    e.m_dMainBarCover = 150.0;
    e.m_dLayerGap = 100.0;
    e.m_dHoopDia = 16.0;
    e.m_dHoopPitch[0] = e.m_dHoopPitch[1] = 300.0;
    e.m_dAnchorFactor = 40.0;
    e.m_nSteelType = 0;
    e.m_nSteelSize = 4;
    e.m_dRingThickness = 9.0;
    e.m_dLoadLength[0] = e.m_dLoadLength[1] = 3.0;
    e.m_dHangPoints = 2.0;
    e.m_dCageWeight = 60.0;
    e.m_dBoltLoad = 5.0;
    e.m_nRingHangPoints = 3;
    e.m_dSigmaSaLying = 140.0;
    e.m_dSigmaSaLifting = 140.0;
    e.m_dTauA = 80.0;
}

// The ring dialog's result for that entry: σs exactly 1.5 σsa, τ above 1.5 τa and the load on one
// fitting exactly the bolt load.
inline void PutRingResult(RingDesignResult& v, int kind) {
    v = RingDesignResult{};
    v.m_bValid = 1;
    v.m_dW1 = 1.25;
    v.m_dW2 = kind == 0 ? 0.5 : 0.0;
    v.m_dMo = 0.1234;
    v.m_dNo = -0.5;
    v.m_dR1 = 450.0;
    v.m_dR2 = 475.0;
    v.m_dN1[0] = 24.0;
    v.m_dN1[1] = 12.0;
    v.m_dD2 = 900.0;
    v.m_dD3[0] = 916.0;
    v.m_dD3[1] = 716.0;
    v.m_dL3 = 117.8;
    v.m_dRingArea = 675.0;
    v.m_dRingModulus = 8437.5;
    v.m_dSigmaS = 210.0;
    v.m_dHangW1 = 10000.0;
    v.m_dHangM = 294500.0;
    v.m_dHangSigma = 40.0;
    v.m_dHangTau = 130.0;
    v.m_dWk = 5.0;
}

} // namespace zeko::test
