// The section engine's construction and the steps every operation shares: the spring store of
// every pile group, the attributes of the current case, where the current pile's head forces
// lie, and the restore of the springs (and the protrusion loads) that the case was computed
// with.
#include "calc/section/engine/danmen_calc.hpp"

#include "calc/section/engine/current_pile_guard.hpp"

#include "engine/group_analysis.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace zeko {

namespace {

constexpr double kConcreteFactors[7] = {1.0, 1.15, 1.25, 1.35, 1.5, 1.5, 1.65};
constexpr double kSteelFactors[7] = {1.0, 1.15, 1.25, 1.35, 1.7, 1.5, 1.7};
constexpr double kThirdFactors[7] = {1.0, 1.5, 1.15, 1.25, 1.5, 1.65, 1.35};

bool RelaxableKind(int kind) {
    return kind == kPileSteelPipe || kind == kPilePhc || kind == kPileSc || kind == kPileSoilCement;
}

} // namespace

CDanmenCalc::CDanmenCalc(CDesignRecord* record) : CKuiCalc(record), m_pRecord(record) {
    CDesignRecord* r = record;
    m_nHeadMode = r->m_nHeadFix;
    m_dEI = r->m_dYoungModulus * r->m_dInertia;

    m_dCheckDepthA = m_dCheckDepthB = kNotEntered;
    m_dSecCompAllow = m_dSecTensionAllow = m_dSecShearAllow = kNotEntered;
    m_dHeadMomentAbs = m_dHeadShearAbs = kNotEntered;
    m_dSecArea = r->m_dSectionArea;
    m_dSecModulus = r->m_dSectionModulus;
    m_dSecCorrosion = r->m_dCorrosion;
    m_dSecPrestress = r->m_dPrestress;
    double* zone[12] = {&m_Zone.m_dDiameter,       &m_Zone.m_dThickness,  &m_Zone.m_dPrestress,
                        &m_Zone.m_dYoung,          &m_Zone.m_dInertia,    &m_Zone.m_dArea,
                        &m_Zone.m_dModulus,        &m_Zone.m_dConcAllow,  &m_Zone.m_dAllowTension,
                        &m_Zone.m_dAllowTensionEq, &m_Zone.m_dAllowShear, &m_Zone.m_dAllowShearEq};
    for (double* v : zone)
        *v = kNotEntered;
    m_Zone.m_nClass = r->m_nPileClass;

    BuildSpringStore();

    std::copy(std::begin(kConcreteFactors), std::end(kConcreteFactors), m_aConcreteFactors);
    std::copy(std::begin(kSteelFactors), std::end(kSteelFactors), m_aSteelFactors);
    std::copy(std::begin(kThirdFactors), std::end(kThirdFactors), m_aThirdFactors);

    for (int p = 0; p < kDanmenPiles; ++p) {
        for (double& v : m_aHeadForces[kManualCase][p].d)
            v = kNotEntered;
        for (int q = 0; q < kDanmenPiles; ++q)
            for (double& v : m_aGridForces[kManualCase][p][q].d)
                v = kNotEntered;
    }

    RestoreCurrentNo();
}

CDanmenCalc::~CDanmenCalc() = default;

int CDanmenCalc::GroupCount() const {
    const CDesignRecord* r = m_pRecord;
    if (r->m_nLengthMode == 0)
        return 1;
    const int rows = r->m_nSlopeDir != 0 ? +r->m_nRowsPerp : +r->m_nRowsAxis;
    return std::clamp(rows, 0, kMaxGroups);
}

void CDanmenCalc::BuildSpringStore() {
    CDesignRecord* r = m_pRecord;
    const bool results = r->m_nAnteiDone == 1;
    const int groups = GroupCount();
    for (int g = 0; g < groups; ++g) {
        const int layers = r->m_aPileLayers[g].nLayers;
        if (layers < 1 || layers > 30)
            continue; // no layers to make springs of: the group's store stays empty
        CopyGroupPileToCurrent(r, g);
        CopyGroupLayersToCurrent(r, g, layers);

        int relax = r->m_nStructure == 0 && r->m_nRelaxChoice == 1 && RelaxableKind(r->m_nPileKind) ? 1 : 0;
        if (results && r->m_nPier != 1)
            relax = 0;
        double angle = 0.0;
        if (results && r->m_nRaked == 1)
            angle =
                r->m_nLengthMode != 0 && r->m_nSlopeDir != 0 ? +r->m_aAngle2Perp[g] : +r->m_aAngle2Axis[g];

        for (int d = 0; d < 2; ++d) {
            // A spring calculation that cannot run leaves nothing of this group behind.
            if (SetupSubgradeReaction(d, angle, 1, relax) != 0)
                continue;
            if (r->m_nFriction1B == 0)
                KeepSplitLayers(r, g);
            KeepGroupSprings(*this, g, d);
        }
        // A group-effect variant that cannot be made stays empty like the plain springs above:
        // the construction refuses nothing; the member-force operations refuse a case whose
        // springs the engine cannot use.
        if (r->m_nGroupEffect == 1)
            for (int d = 0; d < 2; ++d)
                if (GroupEffectSprings(*this, g, d, angle) != 0)
                    continue;
    }
}

// The spring store walks every group through the current fields; the current pile-kind No.
// gets its own values back, since the pages and the completeness checks store the current
// fields into that No.'s entries and the section values are read from them.
void CDanmenCalc::RestoreCurrentNo() {
    CDesignRecord* r = m_pRecord;
    const int groups = GroupCount();
    if (groups <= 0)
        return;
    const int g = std::clamp<int>(+r->m_nCurGroup, 0, groups - 1);
    CopyGroupPileToCurrent(r, g);
    const int layers = r->m_aPileLayers[g].nLayers;
    if (layers >= 1 && layers <= 30)
        CopyGroupLayersToCurrent(r, g, layers);
}

int CDanmenCalc::LoadStateIndex() const {
    const CDesignRecord* r = m_pRecord;
    int code = 1;
    if (m_nCase == kManualCase) {
        if (m_nPile >= 0 && m_nPile < kDanmenPiles)
            code = m_aCasePileInfo[kManualCase][m_nPile].m_nLoadState;
    } else if (m_nCase >= 0 && m_nCase < kManualCase) {
        code = r->m_aCaseCodes[m_nCase].m_nCode;
    }
    // An unknown load state takes the normal condition, the strict side.
    if (code < 1 || code > 7)
        code = 1;
    return code - 1;
}

double CDanmenCalc::ConcreteFactor() const {
    return m_aConcreteFactors[LoadStateIndex()];
}
double CDanmenCalc::SteelFactor() const {
    return m_aSteelFactors[LoadStateIndex()];
}

bool CDanmenCalc::ReadCaseAttributes(CaseAttributes* out) const {
    const CDesignRecord* r = m_pRecord;
    int direction = 0;
    int set = 0;
    if (m_nCase == kManualCase) {
        if (m_nPile < 0 || m_nPile >= kDanmenPiles)
            return false;
        const CasePileInfo& info = m_aCasePileInfo[kManualCase][m_nPile];
        direction = info.m_nDirection;
        set = info.m_nKhSet;
    } else if (m_nCase >= 0 && m_nCase < kManualCase) {
        if (r->m_nAnteiDone == 1) {
            const int e = r->m_aCaseEntry[m_nCase];
            if (e < 0 || e >= static_cast<int>(std::size(r->m_aCheckCases)))
                return false;
            direction = r->m_aCheckCases[e].m_nDirection;
            set = r->m_aCheckCases[e].m_nKhSet;
        } else {
            direction = r->m_aCases[m_nCase].m_nDirection;
            set = r->m_aCases[m_nCase].m_nKhSet;
        }
    } else {
        return false;
    }
    if ((direction != 1 && direction != 2) || set < 1 || set > 3)
        return false;
    if (m_nHeadMode < 1 || m_nHeadMode > 3)
        return false;
    out->direction = direction;
    out->khSet = set;
    out->loadState = LoadStateIndex() + 1;
    return true;
}

bool CDanmenCalc::LocatePile(const CaseAttributes& a, PileLocation* out) {
    CDesignRecord* r = m_pRecord;
    if (r->m_nLengthMode != 0 && m_nCase != kManualCase) {
        if (m_nPile < 0 || m_nPile >= static_cast<int>(std::size(m_aPileRow)))
            return false;
        const int row = m_aPileRow[m_nPile];
        const int col = m_aPileCol[m_nPile];
        const bool alongSlope =
            (a.direction == 1 && r->m_nSlopeDir == 0) || (a.direction == 2 && r->m_nSlopeDir != 0);
        const int g = alongSlope ? row : col;
        const int p = alongSlope ? col : row;
        if (g < 0 || g >= kDanmenPiles || p < 0 || p >= kDanmenPiles)
            return false;
        *out = {&m_aGridForces[m_nCase][g][p], g, p, true, r->m_aEmbedLength[g], r->m_aProjection[g]};
        return true;
    }
    if (m_nPile < 0 || m_nPile >= kDanmenPiles)
        return false;
    *out = {&m_aHeadForces[m_nCase][m_nPile], 0, m_nPile, false, r->m_dEmbedLength, r->m_dProjection};
    return true;
}

void CDanmenCalc::SetStiffness(const CaseAttributes& a) {
    const CDesignRecord* r = m_pRecord;
    double I = r->m_dInertia;
    if (r->m_nPileKind == kPileHSteel) {
        const bool strong = r->m_nHStrongAxis == 0 ? a.direction == 1 : a.direction == 2;
        I = strong ? +r->m_dInertia : +r->m_dInertiaWeak;
    }
    m_dEI = r->m_dYoungModulus * I;
}

bool CDanmenCalc::RestoreSprings(const CaseAttributes& a, const PileLocation& p, double headLoads[2]) {
    CDesignRecord* r = m_pRecord;
    m_bBodyLoad = 0;
    headLoads[0] = headLoads[1] = 0.0;
    // The base restore of a single-length pile sets its own EI; the operations keep theirs.
    const double EI = m_dEI;
    const int d = a.direction - 1;
    const int s = a.khSet - 1;
    const int status =
        p.differentLength ? SetupLayerArrays(p.group, d, s) : SetupLayerArraysSingle(1, m_nCase, d, s);
    m_dEI = EI;
    if (status != 0)
        return RefuseBodyForces();
    if (p.differentLength || r->m_nAnteiDone != 1 || !(r->m_dProjection > 0.0))
        return true;
    if (r->m_aCasePileLoad[m_nCase] == 0)
        return true;
    m_bBodyLoad = 1;
    m_BodyLoad = r->m_aPileLoads[m_nCase];
    // The head solution takes the kH set of the case it is given: the calculated case's entry.
    const int entry = m_nCase == kManualCase ? kManualCase : +r->m_aCaseEntry[m_nCase];
    double H = 0.0, M = 0.0, Hh = 0.0;
    if (SolvePileHead(static_cast<short>(entry), d, m_dEI, headLoads, &H, &M, &Hh) != 0)
        return RefuseBodyForces();
    return true;
}

} // namespace zeko
