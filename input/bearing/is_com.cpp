// The bearing page base: the pile kind on a page, the pile-No. selector and the recalculation of
// the pile's section constants that the basic-data and pile-constants pages ask for.
#include "input/bearing/is_com.hpp"

#include "engine/catalogue.hpp"
#include "engine/section_props.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"
#include "record/steel_sections.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace zeko {

namespace {

constexpr int kPileKindText = 1008;
constexpr int kPileSelector = 1294;
// This matches the 30 entries of the per-No. tables, which bound the pile-No. list.
constexpr int kGroupSlots = 30;

double Sq(double x) {
    return x * x;
}
double Pow4(double x) {
    return Sq(x) * Sq(x);
}

// A catalogue that cannot be opened or read is told with its path; the recalculation then goes
// on as for a row that was not found.
void TellCatalogueFailure(int status, const char* name) {
    // Any other status passes silently, and callers treat every result other than 1 as no row
    // found.
    if (status == kCatalogueMissing || status == kCatalogueUnreadable)
        AfxMessageBox(CatalogueFailureText(status, name), MB_OK);
}

} // namespace

const char* BearingPileKindText(int kind) {
    static const char* const kTexts[] = {
        " 鋼管杭", " ＲＣ杭", " ＰＨＣ杭", " 場所打ち杭", " Ｈ鋼杭", " ＳＣ杭", " 鋼管ソイルセメント杭"};
    // Kinds 1 to 7 index the table at kind − 1. Any other kind gives an empty string.
    return IsPileKind(kind) ? kTexts[kind - 1] : "";
}

CISCom::CISCom(UINT templateId) : CIACom(templateId, -1) {}

CISCom::~CISCom() = default;

void CISCom::EnableControls(std::initializer_list<int> ids, bool enable) {
    for (int id : ids) {
        if (CWnd* item = GetDlgItem(id))
            item->EnableWindow(enable);
    }
}

int CISCom::ShowPileKind() {
    // The result is 1 on every path.
    if (m_pRec == nullptr)
        return 1;
    if (CWnd* text = GetDlgItem(kPileKindText))
        text->SetWindowText(BearingPileKindText(m_pRec->m_nPileKind));
    return 1;
}

int CISCom::FillPileSelector() {
    if (m_pRec == nullptr)
        return 1;
    CDesignRecord& r = *m_pRec;
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kPileSelector));
    if (combo != nullptr)
        combo->ResetContent();
    if (r.m_nLengthMode != 0) {
        // A negative current No. is reset to 0 before it is used to select the list entry.
        if (r.m_nCurGroup < 0)
            r.m_nCurGroup = 0;
        // The row count comes from a file or an edit: the per-No. tables hold 30.
        const int n =
            std::clamp<int>(r.m_nSlopeDir != 0 ? r.m_nGroupRowsPerp : r.m_nGroupRowsAxis, 0, kGroupSlots);
        if (combo != nullptr) {
            combo->ShowWindow(true);
            for (int i = 1; i <= n; ++i)
                combo->AddString(std::to_string(i));
            combo->SetCurSel(r.m_nCurGroup);
        }
    } else {
        // In the single-length mode, there is one pile No. and the selector is hidden.
        r.m_nCurGroup = 0;
        if (combo != nullptr)
            combo->ShowWindow(false);
    }
    // The page's controls are refreshed from its data members after the list has been rebuilt.
    UpdateData(false);
    return 1;
}

void CISCom::RecalcPileConstants() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    const int kind = r.m_nPileKind;
    // The Young modulus is always refreshed, even when the checks below end the recalculation.
    r.m_dYoungModulus = PileYoungModulus(static_cast<short>(kind), r.m_nUnitSI);
    // For the soil-cement pile, the steel pipe diameter must be entered. For every other kind, the
    // pile diameter must be.
    const double diameter = kind == kPileSoilCement ? +r.m_dPipeDiameter : +r.m_dDiameter;
    if (!IsEntered(diameter) || !IsPileKind(kind))
        return;

    const double D = r.m_dDiameter;
    const auto inertia = [&](double d) {
        return PileMomentOfInertia(static_cast<short>(kind), d, r.m_dCorrosion, r.m_dWallThickness,
                                   r.m_dPipeThickness, r.m_dYoungRatio);
    };
    switch (kind) {
    case kPileSteelPipe:
    case kPileCastInPlace:
        r.m_dInertia = inertia(D);
        break;
    case kPileRc: {
        const double wall = IsEntered(r.m_dWallThickness) ? +r.m_dWallThickness : 0.0;
        double t = r.m_dWallThickness, inertia2 = 0.0, inertiaI = r.m_dInertia;
        short value1 = r.m_nRCValue1, value2 = r.m_nRCValue2;
        const int found =
            ReadRCPileCatalogue(D, r.m_nPileClass, wall, &t, &inertia2, &inertiaI, &value1, &value2);
        TellCatalogueFailure(found, "RC.DAT");
        // Only a result of 1 takes the catalogue row. Otherwise the inertia comes from the formula
        // and the other values stay as they are.
        if (found == 1) {
            r.m_dWallThickness = t;
            r.m_dInertia = inertiaI;
            r.m_nRCValue1 = value1;
            r.m_nRCValue2 = value2;
        } else {
            r.m_dInertia = inertia(D);
        }
        break;
    }
    case kPilePhc: {
        // An unentered wall is looked up as 1.0 for PHC piles, where the RC case uses 0.0.
        const double wall = IsEntered(r.m_dWallThickness) ? +r.m_dWallThickness : 1.0;
        double t = r.m_dWallThickness, inertiaI = r.m_dInertia, z = r.m_dSectionModulus, prestress = 0.0,
               area = r.m_dSectionArea;
        const int found = ReadPHCPileCatalogue(D, r.m_nPileClass, wall, &t, &inertiaI, &z, &prestress, &area);
        TellCatalogueFailure(found, "PHC.DAT");
        if (found == 1) {
            r.m_dWallThickness = t;
            r.m_dInertia = inertiaI;
            r.m_dSectionModulus = z;
            r.m_dSectionArea = area;
        } else {
            r.m_dInertia = inertia(D);
        }
        break;
    }
    case kPileHSteel:
        RecalcHSteelSection();
        break;
    case kPileSc:
        RecalcScSection();
        break;
    case kPileSoilCement: {
        const double Dp = r.m_dPipeDiameter;
        const double ts = r.m_dPipeThickness, c = r.m_dCorrosion;
        if (!IsEntered(ts))
            return;
        r.m_dInertia = inertia(Dp);
        const double outer = Dp - 2.0 * c / 1000.0;
        const double inner = Dp - 2.0 * ts / 1000.0;
        // This is the section modulus of the pipe ring, π(Do⁴ − Di⁴)/(32 Do), with thicknesses in
        // mm converted to m and the result scaled by 10⁶. For Dp = 0.6, c = 1 and ts = 9, for
        // example, Do = 0.598 and Di = 0.582.
        r.m_dSectionModulus = (Pow4(outer) - Pow4(inner)) * kPi / (32.0 * outer) * 1000000.0;
        break;
    }
    default:
        break;
    }
}

void CISCom::RecalcHSteelSection() {
    CDesignRecord& r = *m_pRec;
    const double D = r.m_dDiameter;
    const double c = r.m_dCorrosion;
    // Without a corrosion allowance the section has no defined size; the values stay as they are.
    if (!IsEntered(c))
        return;
    // A diameter that is none of the nine sizes takes the section of the 150 mm size.
    const int index = HSteelIndexOf(D);
    // The fallback size applies only to the section values. The Kv below still divides by the
    // entered D.
    const double size = index >= 0 ? D : 0.15;
    r.m_dSectionArea = CDesignRecord::HSteelArea(size, c) * 10000.0;
    r.m_dInertia = CDesignRecord::HSteelInertiaX(size, c);
    r.m_dInertiaWeak = CDesignRecord::HSteelInertiaY(size, c);
    r.m_dSectionModulus = CDesignRecord::HSteelModulusX(size, c) * 1000000.0;
    r.m_dModulusZWeak = CDesignRecord::HSteelModulusY(size, c) * 1000000.0;

    // Kv of the H-steel pile from the embedded length L (the length L of the axial spring).
    const double L = r.m_dEmbedLength;
    if (!IsEntered(L))
        return;
    double lambda = L / D;
    double a = 0.0;
    if (r.m_nKvFactorMode == 0) {
        // In mode 0, a slenderness of at most 10 is raised to 10. For example, L = 20 and D = 0.3
        // give λ = 66.7 and a = 0.014 × 66.7 + 0.72 = 1.653.
        if (lambda <= 10.0)
            lambda = 10.0;
        a = 0.014 * lambda + 0.72;
    } else {
        a = r.m_dKvFactor;
    }
    // Dividing by λ and then by D divides by L unless λ was raised to 10. A zero D gives a
    // non-finite value, which is stored as not entered.
    const double kv = r.m_dSectionArea / 10000.0 * a * r.m_dYoungModulus / lambda / D;
    r.m_dKv = std::isfinite(kv) ? kv : kNotEntered;
}

void CISCom::RecalcScSection() {
    CDesignRecord& r = *m_pRec;
    const double D = r.m_dDiameter;
    const double enteredWall = r.m_dWallThickness;
    double t = r.m_dWallThickness, inertiaI = r.m_dInertia, area = r.m_dSectionArea, steel = r.m_dSteelArea,
           z = r.m_dSectionModulus;
    const int found = ReadSCPileCatalogue(D, r.m_dPipeThickness, &t, &inertiaI, &area, &steel, &z);
    TellCatalogueFailure(found, "SC.DAT");
    if (found == 1) {
        r.m_dInertia = inertiaI;
        r.m_dSectionArea = area;
        r.m_dSectionModulus = z;
    }
    // A row of the diameter gives its wall thickness; a wall the engineer entered wins.
    r.m_dWallThickness = t;
    if (enteredWall > 0.0)
        r.m_dWallThickness = enteredWall;

    // The inertia from the formula replaces the catalogue inertia, even when a row was found.
    r.m_dInertia = PileMomentOfInertia(kPileSc, D, r.m_dCorrosion, r.m_dWallThickness, r.m_dPipeThickness,
                                       r.m_dYoungRatio);
    const double tw = r.m_dWallThickness, ts = r.m_dPipeThickness, c = r.m_dCorrosion;
    if (!IsEntered(tw) || !IsEntered(ts) || !IsEntered(c))
        return;
    const double dt = D - 2.0 * tw / 1000.0; // concrete inside
    const double ds = D - 2.0 * ts / 1000.0; // steel inside = concrete outside
    const double dc = D - 2.0 * c / 1000.0;  // steel outside, corroded
    // The concrete ring lies between dt and ds, and the steel ring between ds and dc. For D = 0.6,
    // tw = 90, ts = 12 and c = 1, for example, dt = 0.42, ds = 0.576 and dc = 0.598.
    r.m_dSectionArea = (Sq(ds) - Sq(dt)) * kPi / 4.0 * 10000.0;
    r.m_dSteelArea = (Sq(dc) - Sq(ds)) * kPi / 4.0 * 10000.0;
    const double zc = (Pow4(ds) - Pow4(dt)) * kPi / (32.0 * dc) * 1000000.0;
    const double zs = (Pow4(dc) - Pow4(ds)) * kPi / (32.0 * dc) * 1000000.0;
    // The steel modulus is weighted by the Young ratio before the concrete modulus is added. Both
    // moduli are taken about the corroded outer diameter.
    r.m_dSectionModulus = zs * r.m_dYoungRatio + zc;
}

} // namespace zeko
