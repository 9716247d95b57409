// Small services of the design record shared by calculations and input pages: the case-code
// table built from the load cases, whether the horizontal-displacement limit may be relaxed, the
// allowable displacements derived from the pile diameter, and the rebar-cage ring-data check.
#include "record/case_table.hpp"

#include "platform/text.hpp"
#include "record/design_record.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace zeko {
namespace {

static_assert(sizeof(CDesignRecord::m_aCases) / sizeof(LoadCase) == kCaseTableEntries);
static_assert(sizeof(CDesignRecord::m_aCaseCodes) / sizeof(CaseCode) == kCaseTableEntries);
static_assert(sizeof(CaseCode::m_szName) == sizeof(LoadCase::m_szName));

// Copies a case name as a zero-terminated text: the bytes up to and including the terminator,
// leaving the rest of the target as it was. A name without a terminator (a damaged file) is cut
// to the field at a character boundary instead of running into the next field.
void CopyCaseName(char (&target)[11], const char (&source)[11]) {
    const void* nul = std::memchr(source, 0, sizeof(source));
    if (nul != nullptr) {
        std::memcpy(target, source, static_cast<const char*>(nul) - source + 1);
        return;
    }
    const std::size_t n = Cp932PrefixLength(std::string_view(source, sizeof(source)), sizeof(target) - 1);
    std::memcpy(target, source, n);
    target[n] = 0;
}

// Allowable displacements never fall below this, in mm; the relaxed value never exceeds the cap.
constexpr double kMinAllowDisp = 15.0;
constexpr double kMaxRelaxedDisp = 50.0;

// Written so that a value the arithmetic could not give (0 x an infinite percentage) also
// becomes the minimum.
double AtLeastMinimum(double value) {
    return value >= kMinAllowDisp ? value : kMinAllowDisp;
}

} // namespace

int16_t LoadStateCodeOfKind(int16_t kind, int16_t springTreatment) {
    switch (kind) {
    case 1:
        return kStateNormal; // 常時
    case 2:
        return kStateSeismicL1; // LV1地震時
    case 3:
        return kStateTemperature; // 温度時
    case 4:
        return kStateWind; // 風　時
    case 5:
        return kStateCollision; // 衝突時
    case 6:
        return kStateSeismicL1Temperature; // LV1地震+温度
    case 7:
        return kStateTemperatureWind; // 温度+風
    case 8:
        return kStateNormal; // 死荷重時
    case 9:
        return springTreatment == 1 ? kStateNormal : kStateSeismicL1; // その他
    default:
        return kStateNormal;
    }
}

void CDesignRecord::BuildCaseTable(int keepCodes) {
    // The count comes from files and automation: never walk past either table.
    const int count = std::clamp<int>(m_nCases, 0, kCaseTableEntries);
    for (int i = 0; i < count; ++i) {
        const LoadCase& lc = m_aCases[i];
        CaseCode& cc = m_aCaseCodes[i];
        cc.m_nKind = lc.m_nKind;
        CopyCaseName(cc.m_szName, lc.m_szName);
        // Kept codes come from the design file or an earlier call (stored section results).
        if (keepCodes == 0)
            cc.m_nCode = LoadStateCodeOfKind(lc.m_nKind, lc.m_nSpringCase);
    }
}

int CDesignRecord::CanRelaxDisplacementLimit() const {
    if (m_nStructure != 0 || m_nPier != 1)
        return 0;
    switch (m_nPileKind) {
    case kPileSteelPipe:  // 鋼管杭
    case kPilePhc:        // ＰＨＣ杭
    case kPileSc:         // ＳＣ杭
    case kPileSoilCement: // 鋼管ソイルセメント杭
        return 1;
    default:
        return 0;
    }
}

void CDesignRecord::CalcDiameterDefaults() {
    double D = m_dDiameter;
    if (m_nPileKind == kPileSoilCement)
        D = m_dSoilDiameter;
    if (m_nPileKind == kPileHSteel)
        D = 0.0; // H-steel: the size is no diameter

    // Unset (-1e200) or damaged diameters give the minimum; no NaN reaches the record.
    if (D < 0.0 || !std::isfinite(D)) {
        m_dAllowDispNormal = kMinAllowDisp;
        m_dAllowDispSeismic = kMinAllowDisp;
        m_dAllowDispSeismicLiq = kMinAllowDisp;
        return;
    }

    const double base = D * 1000.0 * 1.0 / 100.0; // 1 % of D, in mm
    double relaxed = D * 1000.0 * m_dRelaxPercent / 100.0;
    if (relaxed > kMaxRelaxedDisp)
        relaxed = kMaxRelaxedDisp;

    double normal = base;
    double seismic = base;
    double seismicLiq = base;
    if (CanRelaxDisplacementLimit() == 1 && m_nRelaxDisp == 1 && m_dRelaxPercent > 0.0) {
        seismicLiq = relaxed;
        if (m_nRelaxLayer != 0) { // 軟弱粘性土層: every state relaxed; 砂質液状化層: liquefaction only
            normal = relaxed;
            seismic = relaxed;
        }
    }

    m_dAllowDispNormal = AtLeastMinimum(normal);
    m_dAllowDispSeismic = AtLeastMinimum(seismic);
    m_dAllowDispSeismicLiq = AtLeastMinimum(seismicLiq);
}

int CDesignRecord::IsRingDataComplete(int16_t pileKindNo) const {
    // The No. comes from dialogs and reports; a No. outside the table has no complete data.
    if (pileKindNo < 0 || pileKindNo >= kMaxGroups)
        return 0;
    const RingEntry& e = m_aRings[pileKindNo];

    // Comparisons are written so that an unset value (-1e200) or a NaN fails each of them.
    if (e.m_nRingKind != 0 && e.m_nRingKind != 1)
        return 0;
    const bool twoStages = e.m_nRingKind == 0;

    if (!(e.m_nMainBarDia[0] > 0 && e.m_dMainBarCount[0] > 0.0 && e.m_dMainBarCover > 0.0))
        return 0;
    if (twoStages && !(e.m_nMainBarDia[1] > 0 && e.m_dMainBarCount[1] > 0.0 && e.m_dLayerGap > 0.0))
        return 0;

    if (!(e.m_dHoopDia > 0.0 && e.m_dAnchorFactor > 0.0 && e.m_dHoopPitch[0] > 0.0))
        return 0;
    if (twoStages && !(e.m_dHoopPitch[1] > 0.0))
        return 0;

    if (e.m_nSteelType < 0 || e.m_nSteelType > 2)
        return 0;
    if (e.m_nSteelSize < 0)
        return 0;
    if (e.m_nSteelType == 1 && !(e.m_nRingBarDia > 0))
        return 0;

    if (!(e.m_dRingThickness > 0.0 && e.m_dLoadLength[0] > 0.0))
        return 0;
    if (twoStages && !(e.m_dLoadLength[1] > 0.0))
        return 0;

    if (!(e.m_dHangPoints >= 0.0 && e.m_dCageWeight >= 0.0 && e.m_dBoltLoad >= 0.0))
        return 0;
    if (twoStages && !(e.m_nRingHangPoints > 0))
        return 0;

    if (!(e.m_dSigmaSaLying > 0.0 && e.m_dSigmaSaLifting > 0.0 && e.m_dTauA > 0.0))
        return 0;
    return 1;
}

} // namespace zeko
