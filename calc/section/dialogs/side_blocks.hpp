// The result blocks the side dialogs of the pile-body checks fill, one per pile-kind No.: the
// section calculation keeps them beside its own results, the stress-check dialogs hand them to
// the side dialogs, and the section report prints them. They live in memory only.
#pragma once

#include "record/design_record.hpp"
#include "record/vocabulary.hpp"

#include <cstdint>

namespace zeko {

// Rebar-cage ring design of one pile-kind No. (written only by the ring design dialog).
struct RingDesignResult {
    int32_t m_bValid = 0;      // 1 after a successful calculation
    double m_dW1 = 0;          // w1, load on the ring from layer 1 (kN/m)
    double m_dW2 = 0;          // w2, from layer 2 (0 for a single ring)
    double m_dMo = 0;          // Mo of the lying ring (kN·m)
    double m_dNo = 0;          // No of the lying ring (kN)
    double m_dRa = 0;          // support reactions of the lying ring (kN)
    double m_dRb = 0;          //
    double m_dR1 = 0;          // radius of the ring's centre line (mm)
    double m_dR2 = 0;          // outer radius (mm)
    double m_dN1[2] = {};      // main-bar counts n1, n2
    double m_dQ1[2] = {};      // unit weights of the main bars (N/m)
    double m_dL1[2] = {};      // load lengths L1 (m)
    double m_dL2[2] = {};      // hoop pitches L2 (mm)
    double m_dL3 = 0;          // span between two main bars along the ring (mm)
    double m_dQ2 = 0;          // unit weight of the hoop bars (N/m)
    double m_dD2 = 0;          // ring diameter 2·R1 (mm)
    double m_dD3[2] = {};      // hoop diameters around layers 1 and 2 (mm)
    double m_dRingArea = 0;    // A of the lying ring (mm2)
    double m_dRingModulus = 0; // Z of the lying ring (mm3)
    double m_dPhi = 0;         // half the angle between two main bars (rad)
    double m_dSigmaS = 0;      // σs of the lying ring (N/mm2)
    double m_dHangW1 = 0;      // load on one hanging point (N)
    double m_dHangSigma = 0;   // bending stress of the hanging ring (N/mm2)
    double m_dHangTau = 0;     // shear stress of the hanging ring (N/mm2)
    double m_dWk = 0;          // force on one fixing U-bolt (kN)
    double m_dHangM = 0;       // bending moment of the hanging ring (N·mm)
    double m_dHangArea = 0;    // A' (mm2)
    double m_dHangModulus = 0; // Z' (mm3)
};

// The pile-body check under negative skin friction of one pile-kind No.: the section calculation
// fills the dead-load cases, the check dialog its section values and results.
struct NegativeFrictionBlock {
    int32_t m_nCaseCount = 0;         // dead-load cases (at most 50)
    int32_t m_bRakedSteel = 0;        // steel piles raked and taken along their inclined length
    int32_t m_aCaseIndex[50] = {};    // load-case index of each dead-load case
    double m_aHeadForce[50] = {};     // largest pile-head push-in force P (kN)
    double m_dFrictionForce = 0;      // negative skin friction force PNF (kN)
    double m_dYieldPoint = 0;         // σy used (N/mm2)
    double m_dSteelPipeArea = 0;      // net steel area of a steel section (m2)
    double m_dConcreteStrength = 0;   // σck used (N/mm2)
    double m_dConcreteArea = 0;       // concrete area Ac (m2)
    double m_dSteelArea = 0;          // steel area As of a concrete section (m2)
    double m_aExternalForce[50] = {}; // Pi of each case (kN)
    double m_dResistance = 0;         // resistance R of the pile body (kN)
    double m_aGroundMoment[50] = {};  // largest in-ground moment of each case
    int32_t m_bCalculated = 0;        // 1 after a calculation
};

// The state in which the section calculation starts a ring entry afresh: ring kind single, every
// value unset (the diameters and counts as -1, the hoop values as -1.0).
inline void ResetRingEntry(RingEntry& e) {
    e.m_nReserved = 0;
    e.m_nRingKind = 1;
    e.m_nMainBarDia[0] = e.m_nMainBarDia[1] = -1;
    e.m_dMainBarCount[0] = e.m_dMainBarCount[1] = -1.0;
    e.m_dMainBarPitch[0] = e.m_dMainBarPitch[1] = kNotEntered;
    e.m_dMainBarCover = e.m_dLayerGap = kNotEntered;
    e.m_dHoopDia = -1.0;
    e.m_dHoopPitch[0] = e.m_dHoopPitch[1] = -1.0;
    e.m_dAnchorFactor = kNotEntered;
    e.m_nSteelType = e.m_nSteelSize = e.m_nRingBarDia = -1;
    e.m_dRingThickness = e.m_dLoadLength[0] = e.m_dLoadLength[1] = kNotEntered;
    e.m_dHangPoints = e.m_dCageWeight = e.m_dBoltLoad = kNotEntered;
    e.m_nRingHangPoints = -1;
    e.m_dSigmaSaLying = e.m_dSigmaSaLifting = e.m_dTauA = kNotEntered;
}

} // namespace zeko
