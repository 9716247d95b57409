// The records of the section library call that gives the yield moment and curvature of a
// virtual reinforced-concrete circle, and our own function that stands in for the library: a
// fibre calculation of the circle with a confined-concrete curve and elastic-plastic bars.
// The records are the library's layout: packed, little-endian, every offset proven below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace zeko {

#pragma pack(push, 1)

// Input, 1,924 bytes (s = 100 in SI designs, 1 otherwise; stresses in N/mm² times s):
// offset size name                 content
// 0      4    m_nOne               1
// 4      8    m_dMainYield         yield point of the main bars × s
// 12     8    m_dLateralYield      yield point of the lateral bars × s
// 20     8    m_dZero20            0
// 244    8    m_dCover             cover to the layer-1 bar centre (cm)
// 252    8    m_dLayerDistance     distance between the bar layers (cm)
// 260    8    m_dZero260           0
// 484    8    m_dSigmaCk           σck × s
// 564    8    m_dZero564           0
// 644    8    m_dSigmaT            σt × s
// 724    8    m_dEc                Ec × s
// 804    8    m_dZero804           0
// 884    8    m_dEs                Es × s (s = this / 200000)
// 964    2    m_nZero964           0
// 984    8    m_dDiameter          diameter of the section (cm)
// 1064   8    m_dZero1064          0
// 1144   2    m_nBars1             bars of layer 1
// 1146   2    m_nBars2             bars of layer 2 (0 none)
// 1148   2    m_nZero1148          0
// 1204   8    m_dBarArea1          one layer-1 bar (cm²)
// 1212   8    m_dBarArea2          one layer-2 bar (cm²)
// 1220   8    m_dZero1220          0
// 1444   8    m_dLateralArea       lateral-bar amount (cm²)
// 1524   8    m_dLateralSpacing    lateral-bar spacing (cm)
// 1604   8    m_dLateralLength     lateral-bar effective length (cm)
// 1684   8    m_dZero1684          0
// 1764   8    m_dAxialForce        axial force of the row (kN, or tf; compression positive)
// 1844   8    m_dZero1844          0
struct CurvixSectionInput {
    int32_t m_nOne;
    double m_dMainYield;
    double m_dLateralYield;
    double m_dZero20;
    uint8_t m_reserved0[216];
    double m_dCover;
    double m_dLayerDistance;
    double m_dZero260;
    uint8_t m_reserved1[216];
    double m_dSigmaCk;
    uint8_t m_reserved2[72];
    double m_dZero564;
    uint8_t m_reserved3[72];
    double m_dSigmaT;
    uint8_t m_reserved4[72];
    double m_dEc;
    uint8_t m_reserved5[72];
    double m_dZero804;
    uint8_t m_reserved6[72];
    double m_dEs;
    uint8_t m_reserved7[72];
    int16_t m_nZero964;
    uint8_t m_reserved8[18];
    double m_dDiameter;
    uint8_t m_reserved9[72];
    double m_dZero1064;
    uint8_t m_reserved10[72];
    int16_t m_nBars1;
    int16_t m_nBars2;
    int16_t m_nZero1148;
    uint8_t m_reserved11[54];
    double m_dBarArea1;
    double m_dBarArea2;
    double m_dZero1220;
    uint8_t m_reserved12[216];
    double m_dLateralArea;
    uint8_t m_reserved13[72];
    double m_dLateralSpacing;
    uint8_t m_reserved14[72];
    double m_dLateralLength;
    uint8_t m_reserved15[72];
    double m_dZero1684;
    uint8_t m_reserved16[72];
    double m_dAxialForce;
    uint8_t m_reserved17[72];
    double m_dZero1844;
    uint8_t m_reserved18[72];
};

// Output, 1,600 bytes:
// 0      8    m_dOut1              output 1
// 80     8    m_dOut2              output 2
// 160    8    m_dOut3              output 3
// 240    8    m_dOut4              output 4
// 400    8    m_dOut5              output 5
// 640    8    m_dOut6              output 6
// 880    8    m_dOut7              output 7
// 1120   8    m_dYieldMoment       My (kN·m, or tf·m)
// 1360   8    m_dYieldCurvature    φy (1/m)
struct CurvixSectionOutput {
    double m_dOut1;
    uint8_t m_reserved0[72];
    double m_dOut2;
    uint8_t m_reserved1[72];
    double m_dOut3;
    uint8_t m_reserved2[72];
    double m_dOut4;
    uint8_t m_reserved3[152];
    double m_dOut5;
    uint8_t m_reserved4[232];
    double m_dOut6;
    uint8_t m_reserved5[232];
    double m_dOut7;
    uint8_t m_reserved6[232];
    double m_dYieldMoment;
    uint8_t m_reserved7[232];
    double m_dYieldCurvature;
    uint8_t m_reserved8[232];
};

#pragma pack(pop)

static_assert(std::is_trivially_copyable_v<CurvixSectionInput>);
static_assert(sizeof(CurvixSectionInput) == 1924);
static_assert(offsetof(CurvixSectionInput, m_nOne) == 0);
static_assert(offsetof(CurvixSectionInput, m_dMainYield) == 4);
static_assert(offsetof(CurvixSectionInput, m_dLateralYield) == 12);
static_assert(offsetof(CurvixSectionInput, m_dZero20) == 20);
static_assert(offsetof(CurvixSectionInput, m_dCover) == 244);
static_assert(offsetof(CurvixSectionInput, m_dLayerDistance) == 252);
static_assert(offsetof(CurvixSectionInput, m_dZero260) == 260);
static_assert(offsetof(CurvixSectionInput, m_dSigmaCk) == 484);
static_assert(offsetof(CurvixSectionInput, m_dZero564) == 564);
static_assert(offsetof(CurvixSectionInput, m_dSigmaT) == 644);
static_assert(offsetof(CurvixSectionInput, m_dEc) == 724);
static_assert(offsetof(CurvixSectionInput, m_dZero804) == 804);
static_assert(offsetof(CurvixSectionInput, m_dEs) == 884);
static_assert(offsetof(CurvixSectionInput, m_nZero964) == 964);
static_assert(offsetof(CurvixSectionInput, m_dDiameter) == 984);
static_assert(offsetof(CurvixSectionInput, m_dZero1064) == 1064);
static_assert(offsetof(CurvixSectionInput, m_nBars1) == 1144);
static_assert(offsetof(CurvixSectionInput, m_nBars2) == 1146);
static_assert(offsetof(CurvixSectionInput, m_nZero1148) == 1148);
static_assert(offsetof(CurvixSectionInput, m_dBarArea1) == 1204);
static_assert(offsetof(CurvixSectionInput, m_dBarArea2) == 1212);
static_assert(offsetof(CurvixSectionInput, m_dZero1220) == 1220);
static_assert(offsetof(CurvixSectionInput, m_dLateralArea) == 1444);
static_assert(offsetof(CurvixSectionInput, m_dLateralSpacing) == 1524);
static_assert(offsetof(CurvixSectionInput, m_dLateralLength) == 1604);
static_assert(offsetof(CurvixSectionInput, m_dZero1684) == 1684);
static_assert(offsetof(CurvixSectionInput, m_dAxialForce) == 1764);
static_assert(offsetof(CurvixSectionInput, m_dZero1844) == 1844);
static_assert(sizeof(CurvixSectionOutput) == 1600);
static_assert(offsetof(CurvixSectionOutput, m_dOut1) == 0);
static_assert(offsetof(CurvixSectionOutput, m_dOut2) == 80);
static_assert(offsetof(CurvixSectionOutput, m_dOut3) == 160);
static_assert(offsetof(CurvixSectionOutput, m_dOut4) == 240);
static_assert(offsetof(CurvixSectionOutput, m_dOut5) == 400);
static_assert(offsetof(CurvixSectionOutput, m_dOut6) == 640);
static_assert(offsetof(CurvixSectionOutput, m_dOut7) == 880);
static_assert(offsetof(CurvixSectionOutput, m_dYieldMoment) == 1120);
static_assert(offsetof(CurvixSectionOutput, m_dYieldCurvature) == 1360);

// Yield moment and curvature of the circle described by `in` under its axial force: the state
// of plane sections in equilibrium with the force at the first yield of the extreme tension bar,
// or where the extreme compression fibre reaches its ultimate strain if that comes first. 0 with
// My and φy in `out` (its other outputs 0); 1 with both not entered (-1e200) when the input
// cannot be used or no state is in equilibrium. The input's axial force is left as found.
unsigned char CurvixAI(const char* workFolder, int unused1, int unused2, CurvixSectionInput* in,
                       CurvixSectionOutput* out);

} // namespace zeko
