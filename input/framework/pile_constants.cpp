// The pile-constant recalculation of the input pages: default Young's modulus and allowable
// stresses by pile kind, the section from the ready-made catalogues or from the dimensions, the
// axial spring constant Kv = a·Ap·Ep/L with the construction method's factor a, the default
// spacings of 2.5 D, the symmetric row layout and the pile counts per row. It works on the
// current pile of m_pRec; different-length designs call it once per pile group.
#include "input/framework/ia_com.hpp"

#include <algorithm>
#include <cmath>

#include "engine/catalogue.hpp"
#include "engine/section_props.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"
#include "input/framework/pile_rows_page.hpp"

namespace zeko {

namespace {

constexpr int kRowSlots = 30;
constexpr int kDeletedSlots = 40;

double Pow4(double x) {
    return std::pow(x, 4.0);
}
double Sq(double x) {
    return std::pow(x, 2.0);
}

// A catalogue that cannot be opened or read is told, with its path; its values stay as they were.
void TellCatalogueFailure(int status, const char* name) {
    if (status == kCatalogueMissing || status == kCatalogueUnreadable)
        AfxMessageBox(CatalogueFailureText(status, name), MB_OK);
}

// Diameters are typed with three decimals; a stored 0.35 may differ from the literal in the
// last bit.
bool Is(double value, double d) {
    return std::fabs(value - d) < 1e-6;
}

// Wall thickness (mm) of the PHC lower pile of an SC pile, by diameter; 0 when not listed.
double PhcLowerWall(double D) {
    static constexpr struct {
        double d;
        double t;
    } kWalls[] = {{0.3, 60}, {0.35, 60}, {0.4, 65},  {0.45, 70}, {0.5, 80},
                  {0.6, 90}, {0.7, 100}, {0.8, 110}, {0.9, 120}, {1.0, 130}};
    for (const auto& w : kWalls)
        if (Is(D, w.d))
            return w.t;
    return 0.0;
}

} // namespace

void CIACom::RecalcPileConstants(int setDefaultE, int calcInertia, int calcKv, int spacingX, int spacingY,
                                 int lookupSection) {
    m_bSetDefaultE = setDefaultE;
    m_bCalcInertia = calcInertia;
    m_bCalcKv = calcKv;
    m_bSpacingX = spacingX;
    m_bSpacingY = spacingY;
    m_bLookupSection = lookupSection;
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    m_dPileLength = r.m_dLength;

    // Raked piles with the vertical-equivalent option work with the vertical length; the angle
    // counts once the page is a stability page or stability results exist.
    if (r.m_nRaked == 1 && r.m_nRakedLengthMode == 1) {
        double theta = 0.0;
        if (!(m_nMode == 0 && r.m_nAnteiDone == 0)) {
            if (r.m_nLengthMode == 0) {
                theta = r.m_aAngle2Axis[0];
            } else {
                const int g = r.m_nCurGroup;
                if (g >= 0 && g < kRowSlots)
                    theta = r.m_nSlopeDir == 0 ? +r.m_aAngle2Axis[g] : +r.m_aAngle2Perp[g];
            }
        }
        // A length that is not entered stays not entered (its cosine would look entered).
        if (IsEntered(theta) && theta != 0.0 && IsEntered(m_dPileLength))
            m_dPileLength = m_dPileLength * std::cos(theta * kPi / 180.0);
    }

    switch (r.m_nPileKind) {
    case 1:
        RecalcSteelPipe();
        break;
    case 2:
    case 3:
        RecalcConcretePile();
        break;
    case 4:
        RecalcCastInPlace();
        break;
    case 5:
        RecalcHSteel();
        break;
    case 6:
        RecalcSCPile();
        break;
    case 7:
        RecalcSoilCementPile();
        break;
    default:
        break;
    }
}

void CIACom::CalcKv(double Dk, double Ap, double Ek) {
    CDesignRecord& r = *m_pRec;
    if (!IsEntered(r.m_dKv))
        m_bCalcKv = 1;
    if (!m_bCalcKv)
        return;
    const double Lp = m_dPileLength;
    double ratio = Lp / Dk;
    double a = 0.0;
    if (r.m_nKvCoefMode != 0) {
        a = r.m_dKvCoef;
    } else {
        if (ratio <= 10.0)
            ratio = 10.0;
        a = KvCorrectionFactor(r.m_nPileKind, r.m_nMethod, r.m_nWingRatio, ratio);
    }
    const double kv = r.m_nShortPileOption == 0 ? a * Ap * Ek / (ratio * Dk) : a * Ap * Ek / Lp;
    // A spring constant is a positive number; anything else comes from dimensions that are
    // missing or impossible (a length not entered, a zero diameter) and is no Kv at all.
    r.m_dKv = (std::isfinite(kv) && kv > 0.0) ? kv : kNotEntered;
}

void CIACom::RecalcSteelPipe() {
    CDesignRecord& r = *m_pRec;
    const bool si = r.m_nUnitSI != 0;
    if (m_bSetDefaultE)
        r.m_dYoung = PileYoungModulus(kPileSteelPipe, si);
    const double D = r.m_dDiameter;
    if (!IsEntered(D))
        return;
    DefaultPileSpacing();
    const double t = r.m_dWallThickness;
    const double c = r.m_dCorrosion;
    if (!IsEntered(t) || !IsEntered(c))
        return;
    const double outer = D - 2.0 * c / 1000.0;
    const double inner = D - 2.0 * t / 1000.0;
    if (m_bCalcInertia)
        r.m_dInertia = kPi / 64.0 * (Pow4(outer) - Pow4(inner));
    CalcKv(D, kPi / 4.0 * (Sq(outer) - Sq(inner)), r.m_dYoung);
}

void CIACom::RecalcConcretePile() {
    CDesignRecord& r = *m_pRec;
    const bool si = r.m_nUnitSI != 0;
    const bool rc = r.m_nPileKind == kPileRc;
    if (m_bSetDefaultE) {
        if (!IsEntered(r.m_dAllowComp))
            r.m_dAllowComp = si ? (rc ? 13.5 : 27.0) : 270.0;
        if (!IsEntered(r.m_dAllowTension))
            r.m_dAllowTension = 0.0;
        r.m_dYoung = PileYoungModulus(rc ? kPileRc : kPilePhc, si);
    }
    const double D = r.m_dDiameter;
    if (!IsEntered(D))
        return;
    DefaultPileSpacing();

    if (m_bLookupSection) {
        const double wall = IsEntered(r.m_dWallThickness) ? r.m_dWallThickness : 0.0;
        if (rc) {
            double t = r.m_dWallThickness, inertia2 = 0.0, inertia = r.m_dInertia;
            short barDia = r.m_nRebarDia, barCount = r.m_nRebarCount;
            const int found =
                ReadRCPileCatalogue(D, r.m_nPileClass, wall, &t, &inertia2, &inertia, &barDia, &barCount);
            TellCatalogueFailure(found, "RC.DAT");
            if (found == 1) {
                r.m_dWallThickness = t;
                r.m_dInertia = inertia;
                r.m_nRebarDia = barDia;
                r.m_nRebarCount = barCount;
                if (Is(D, 0.3) || Is(D, 0.35))
                    r.m_dRebarCover = 3.0;
                else if (Is(D, 0.4) || Is(D, 0.45))
                    r.m_dRebarCover = 3.5;
                else if (Is(D, 0.5))
                    r.m_dRebarCover = 4.0;
                else if (Is(D, 0.6))
                    r.m_dRebarCover = 4.5;
                m_bCalcInertia = 0;
            }
        } else {
            double t = r.m_dWallThickness, inertia = r.m_dInertia, z = r.m_dModulusZ, sigma = r.m_dPrestress,
                   area = r.m_dArea;
            const int found = ReadPHCPileCatalogue(D, r.m_nPileClass, wall, &t, &inertia, &z, &sigma, &area);
            TellCatalogueFailure(found, "PHC.DAT");
            if (found == 1) {
                r.m_dWallThickness = t;
                r.m_dInertia = inertia;
                r.m_dModulusZ = z;
                r.m_dArea = area;
                m_bCalcInertia = 0;
                // The catalogue holds σce in kgf/cm2; SI keeps N/mm2 to two decimals.
                if (si)
                    sigma = std::trunc(sigma * 10.0 + 0.5) / 100.0;
                r.m_dPrestress = sigma;
                if (si)
                    r.m_dAllowTensionEq = sigma < 3.9 ? 0.0 : (sigma < 7.8 ? 3.0 : 5.0);
                else
                    r.m_dAllowTensionEq = sigma < 40.0 ? 0.0 : (sigma < 70.0 ? 30.0 : 50.0);
            } else {
                const double tm = IsEntered(r.m_dWallThickness) ? r.m_dWallThickness / 1000.0 : 0.0;
                r.m_dModulusZ = kPi * (Pow4(D) - Pow4(D - 2.0 * tm)) / (32.0 * D) * 1e6;
                r.m_dArea = kPi / 4.0 * (Sq(D) - Sq(D - 2.0 * tm)) * 1e4;
            }
        }
    }

    const double t = r.m_dWallThickness;
    if (m_bCalcInertia && IsEntered(t)) {
        const double tm = t / 1000.0;
        r.m_dInertia = kPi / 64.0 * (Pow4(D) - Pow4(D - 2.0 * tm));
        if (!rc) {
            r.m_dModulusZ = kPi * (Pow4(D) - Pow4(D - 2.0 * tm)) / (32.0 * D) * 1e6;
            r.m_dArea = kPi / 4.0 * (Sq(D) - Sq(D - 2.0 * tm)) * 1e4;
        }
    }
    if (!IsEntered(t) || !IsEntered(r.m_dLength))
        return;
    CalcKv(D, kPi / 4.0 * (Sq(D) - Sq(D - 2.0 * t / 1000.0)), r.m_dYoung);
}

void CIACom::RecalcCastInPlace() {
    CDesignRecord& r = *m_pRec;
    const bool si = r.m_nUnitSI != 0;
    if (m_bSetDefaultE) {
        r.m_dYoung = PileYoungModulus(kPileCastInPlace, si);
        r.m_nShearMode = 1;
        if (!IsEntered(r.m_dAllowComp))
            r.m_dAllowComp = si ? 8.0 : 80.0;
        if (!IsEntered(r.m_dAllowTension))
            r.m_dAllowTension = si ? 160.0 : 1600.0;
        if (!IsEntered(r.m_dAllowTensionEq))
            r.m_dAllowTensionEq = si ? 200.0 : 2000.0;
        if (!IsEntered(r.m_dAllowShear))
            r.m_dAllowShear = si ? 0.23 : 2.3;
        if (!IsEntered(r.m_dAllowShearEq))
            r.m_dAllowShearEq = si ? 0.23 : 2.3;
        // The cover, the layer gap and the two SI stresses are defaults like the stresses above:
        // a value the engineer entered survives every later change of diameter or thickness.
        if (si) {
            if (!IsEntered(r.m_dAllowStress2))
                r.m_dAllowStress2 = 0.35;
            if (!IsEntered(r.m_dAllowStress2Eq))
                r.m_dAllowStress2Eq = 0.35;
        }
        if (!IsEntered(r.m_dRebarCover))
            r.m_dRebarCover = si ? 16.0 : 15.0;
        if (!IsEntered(r.m_dRebarGap))
            r.m_dRebarGap = 10.0;
        r.m_nStressPoint = 1;
    }
    const double D = r.m_dDiameter;
    if (!IsEntered(D))
        return;
    DefaultPileSpacing();
    if (m_bCalcInertia)
        r.m_dInertia = kPi / 64.0 * Pow4(D);
    if (IsEntered(r.m_dLength))
        CalcKv(D, kPi / 4.0 * Sq(D), r.m_dYoung);
}

void CIACom::RecalcHSteel() {
    CDesignRecord& r = *m_pRec;
    const bool si = r.m_nUnitSI != 0;
    if (m_bSetDefaultE)
        r.m_dYoung = PileYoungModulus(kPileHSteel, si);
    const double D = r.m_dDiameter; // the nominal size (m)
    const double c = r.m_dCorrosion;
    if (!IsEntered(D) || !IsEntered(c))
        return;
    DefaultPileSpacing();
    if (m_bCalcInertia) {
        const double size = (D >= 0.0 && D < 0.45) ? D : 0.150;
        r.m_dArea = CDesignRecord::HSteelArea(size, c) * 1e4;
        r.m_dInertia = CDesignRecord::HSteelInertiaX(size, c);
        r.m_dInertiaWeak = CDesignRecord::HSteelInertiaY(size, c);
        r.m_dModulusZ = CDesignRecord::HSteelModulusX(size, c) * 1e6;
        r.m_dModulusZWeak = CDesignRecord::HSteelModulusY(size, c) * 1e6;
    }
    if (IsEntered(r.m_dLength))
        CalcKv(D, r.m_dArea / 1e4, r.m_dYoung);
}

void CIACom::RecalcSCPile() {
    CDesignRecord& r = *m_pRec;
    const bool si = r.m_nUnitSI != 0;
    if (m_bSetDefaultE)
        r.m_dYoung = PileYoungModulus(kPileSc, si);
    const double D = r.m_dDiameter;
    if (!IsEntered(D))
        return;
    DefaultPileSpacing();

    const double wallOnEntry = r.m_dWallThickness;
    if (m_bCalcInertia) {
        double t = r.m_dWallThickness, inertia = r.m_dInertia, area = r.m_dArea, pipeArea = r.m_dPipeArea,
               z = r.m_dModulusZ;
        const int found = ReadSCPileCatalogue(D, r.m_dSteelThickness, &t, &inertia, &area, &pipeArea, &z);
        TellCatalogueFailure(found, "SC.DAT");
        const bool hit = found == 1;
        // A row of the diameter gives its wall thickness even when the pipe thickness differs.
        r.m_dWallThickness = t;
        r.m_dInertia = inertia;
        r.m_dArea = area;
        r.m_dPipeArea = pipeArea;
        r.m_dModulusZ = z;
        if (hit)
            m_bCalcKv = 1;
        // A wall the user entered wins over the catalogue's.
        if (wallOnEntry > 0.0)
            r.m_dWallThickness = wallOnEntry;
    }

    const double t = r.m_dWallThickness, ts = r.m_dSteelThickness, c = r.m_dCorrosion, n = r.m_dModulusRatio;
    const bool dims = IsEntered(t) && IsEntered(ts) && IsEntered(c);
    const double dc = D - 2.0 * c / 1000.0;  // steel outside, corroded
    const double ds = D - 2.0 * ts / 1000.0; // steel inside = concrete outside
    const double dt = D - 2.0 * t / 1000.0;  // concrete inside
    if (m_bCalcInertia && dims) {
        r.m_dInertia = kPi / 64.0 * (Pow4(dc) - Pow4(ds)) * n + kPi / 64.0 * (Pow4(ds) - Pow4(dt));
        r.m_dArea = kPi / 4.0 * (Sq(ds) - Sq(dt)) * 1e4;
        r.m_dPipeArea = kPi / 4.0 * (Sq(dc) - Sq(ds)) * 1e4;
        r.m_dModulusZ = kPi * (Pow4(ds) - Pow4(dt)) / (32.0 * dc) * 1e6 +
                        n * kPi * (Pow4(dc) - Pow4(ds)) / (32.0 * dc) * 1e6;
    }
    if (!IsEntered(r.m_dLength))
        return;
    const double E = r.m_dYoung;
    if (r.m_nLowerPile != 0) {
        double tp = PhcLowerWall(D);
        if (tp == 0.0)
            tp = t;
        CalcKv(D, kPi / 4.0 * (Sq(D) - Sq(D - 2.0 * tp / 1000.0)), E);
    } else if (r.m_nKvFormula == 0) {
        CalcKv(D, kPi / 4.0 * (Sq(dc) - Sq(dt)), E);
    } else {
        // Steel and concrete each with their own modulus: (At - As) + As·n, times E.
        const double at = kPi / 4.0 * (Sq(dc) - Sq(dt));
        const double as = kPi / 4.0 * (Sq(dc) - Sq(ds));
        CalcKv(D, ((at - as) + as * n) * E, 1.0);
    }
}

void CIACom::RecalcSoilCementPile() {
    CDesignRecord& r = *m_pRec;
    const bool si = r.m_nUnitSI != 0;
    if (m_bSetDefaultE)
        r.m_dYoung = PileYoungModulus(kPileSoilCement, si);
    const double Dc = r.m_dColumnDiameter, Dp = r.m_dPipeDiameter;
    if (!IsEntered(Dc) || !IsEntered(Dp))
        return;
    DefaultPileSpacing();
    const double ts = r.m_dSteelThickness, c = r.m_dCorrosion;
    if (!IsEntered(ts) || !IsEntered(c))
        return;
    const double outer = Dp - 2.0 * c / 1000.0;
    const double inner = Dp - 2.0 * ts / 1000.0;
    if (m_bCalcInertia)
        r.m_dInertia = kPi / 64.0 * (Pow4(outer) - Pow4(inner));
    r.m_dModulusZ = kPi * (Pow4(outer) - Pow4(inner)) / (32.0 * outer) * 1e6;
    // The corroded steel ring with the steel's E, and the column less the whole ring with the
    // soil cement's 500·qu.
    const double as = kPi * (ts - c) / 1000.0 * (Dp - (ts + c) / 1000.0);
    const double asc = kPi * Sq(Dc) / 4.0 - kPi * ts / 1000.0 * (Dp - ts / 1000.0);
    const double esc = 500.0 * r.m_dQu;
    CalcKv(Dc, as * r.m_dYoung + asc * esc, 1.0);
}

void CIACom::DefaultPileSpacing() {
    CDesignRecord& r = *m_pRec;
    const double dref = EffectiveDiameter(r.m_nPileKind, r.m_dDiameter, r.m_dColumnDiameter);
    if (!IsEntered(dref))
        return;
    // A rotary steel pipe with wings of twice its diameter needs 3 D.
    const double f = (r.m_nPileKind == kPileSteelPipe && r.m_nMethod == 7 && r.m_nWingRatio == 1) ? 3.0 : 2.5;
    const double spacing = std::trunc(f * dref * 100.0 + 0.5) / 100.0;
    const double axis = r.m_dSpacingAxis;
    if (m_bSpacingX || axis == 0.0 || !IsEntered(axis)) {
        r.m_dSpacingAxis = r.m_nRowsAxis < 2 ? 0.0 : spacing;
        LayoutRowsBridgeAxis();
    }
    const double perp = r.m_dSpacingPerp;
    if (m_bSpacingY || perp == 0.0 || !IsEntered(perp)) {
        r.m_dSpacingPerp = r.m_nRowsPerp < 2 ? 0.0 : spacing;
        LayoutRowsPerpendicular();
    }
}

void CIACom::LayoutRowsBridgeAxis() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    const double s = r.m_dSpacingAxis;
    const int n = r.m_nRowsAxis;
    if (!IsEntered(s) || n <= 0 || n > kRowSlots)
        return;
    LayOutRowsSymmetrically(s, n, [&r](int i, double x) { r.m_aRowsAxis[i].dDistance = x; });
}

void CIACom::LayoutRowsPerpendicular() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    const double s = r.m_dSpacingPerp;
    const int n = r.m_nRowsPerp;
    if (!IsEntered(s) || n <= 0 || n > kRowSlots)
        return;
    LayOutRowsSymmetrically(s, n, [&r](int i, double x) { r.m_aRowsPerp[i].dDistance = x; });
}

void CIACom::CountPilesPerRow() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    for (int i = 0; i < kRowSlots; ++i) {
        r.m_aRowsAxis[i].nPiles = 0;
        r.m_aRowsPerp[i].nPiles = 0;
    }
    const int nx = r.m_nRowsAxis;
    const int ny = r.m_nRowsPerp;
    if (nx < 0 || nx > kRowSlots || ny < 0 || ny > kRowSlots)
        return;
    const int pattern = r.m_nPattern;
    const int m = std::max(nx, ny);
    for (int i = 0; i < m; ++i) {
        if (pattern == 1) {
            r.m_aRowsAxis[i].nPiles = static_cast<int16_t>(ny);
            r.m_aRowsPerp[i].nPiles = static_cast<int16_t>(nx);
        } else if (pattern == 2) {
            const bool even = i % 2 == 0;
            r.m_aRowsAxis[i].nPiles = static_cast<int16_t>(even ? (ny + 1) / 2 : ny / 2);
            r.m_aRowsPerp[i].nPiles = static_cast<int16_t>(even ? (nx + 1) / 2 : nx / 2);
        }
    }

    // A deleted position takes a pile off its two rows only when the pattern puts a pile there
    // and the position was not listed before, so the counts agree with the pile positions.
    const int deleted = std::clamp<int>(r.m_nDeleted, 0, kDeletedSlots);
    bool gone[kRowSlots][kRowSlots] = {};
    for (int k = 0; k < deleted; ++k) {
        const int p = r.m_aDeleted[k].nAxis;
        const int q = r.m_aDeleted[k].nPerp;
        if (p < 1 || p > nx || q < 1 || q > ny)
            continue;
        const bool pile = pattern == 1 || (pattern == 2 && (p - 1) % 2 == (q - 1) % 2);
        if (!pile || gone[p - 1][q - 1])
            continue;
        gone[p - 1][q - 1] = true;
        r.m_aRowsAxis[p - 1].nPiles = static_cast<int16_t>(r.m_aRowsAxis[p - 1].nPiles - 1);
        r.m_aRowsPerp[q - 1].nPiles = static_cast<int16_t>(r.m_aRowsPerp[q - 1].nPiles - 1);
    }
}

} // namespace zeko
