// The in-ground member forces of the stability report's details: for each analysed pile row
// (single length) or each loaded pile of a pile group (different lengths), the displacement,
// moment and shear at depth steps from the head to the tip, computed here by the engine's
// pile-body analysis from the head forces of the result, with the moment diagram as a metafile
// and the largest in-ground moments. Nothing is stored in the design record.
#include "calc/stability/antei.hpp"

#include "calc/stability/ground_forces.hpp"
#include "calc/stability/plot_helpers.hpp"
#include "engine/group_analysis.hpp"
#include "platform/text.hpp"
#include "record/work_folder.hpp"
#include "report/figures/metafile.hpp"
#include "platform/number_format.hpp"
#include "report/report_file.hpp"
#include "report/report_table.hpp"
#include "report/report_text.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace zeko {

namespace {

constexpr int kWalkCapacity = 100; // points of the depth walk
constexpr int kRowsPerTable = 60;  // rows of one force table
constexpr int kGroups = 30;        // pile rows, pile groups and piles per group
constexpr int kMaxPositions = 900; // pile positions of an arrangement
// Depth ticks, depth labels and grid lines per side of the diagram: values from damaged
// results cannot make it draw without end.
constexpr int kMaxSteps = 1000;
constexpr double kNoLoad = 0.0001;

enum class Layout { Hinged4, Fixed6, Both7 };

// The calculated case c and its direction (1 or 2), or 0 for a case outside the results.
int CaseDirection(const CDesignRecord* r, int c) {
    if (c < 0 || c >= CalcCaseCount(r))
        return 0;
    const int d = r->m_aCheckCases[c].m_nDirection;
    return d == 1 || d == 2 ? d : 0;
}

int CaseSpringSet(const CDesignRecord* r, int c) {
    return std::clamp<int>(r->m_aCheckCases[c].m_nKhSet - 1, 0, 2);
}

// EI of the current pile in direction d: an H-steel pile bends about its strong axis in the
// direction its web axis names, about its weak one in the other.
double FlexuralRigidity(const CDesignRecord* r, int d) {
    double I = r->m_dInertia;
    if (r->m_nPileKind == kPileHSteel) {
        const bool strong = d == 1 ? r->m_nHStrongAxis == 0 : r->m_nHStrongAxis != 0;
        I = strong ? r->m_dInertia : r->m_dInertiaWeak;
    }
    return r->m_dYoung * I;
}

// The columns of a layout: depth, then per head condition its displacement (both conditions
// only), moment and shear; fixed heads first.
std::vector<ReportColumn> ForceColumns(Layout lay) {
    const ReportColumn depth{8, "%6.2f", UnitKind::Length};
    const ReportColumn disp{10, "%7.2f", UnitKind::Displacement};
    const ReportColumn dispWide{12, "%7.2f", UnitKind::Displacement};
    const ReportColumn moment{12, "%9.2f", UnitKind::Moment};
    const ReportColumn shear{12, "%9.2f", UnitKind::Force};
    switch (lay) {
    case Layout::Hinged4:
        return {depth, disp, moment, shear};
    case Layout::Both7:
        return {depth, disp, moment, shear, dispWide, moment, shear};
    case Layout::Fixed6:
        break;
    }
    return {depth, disp, moment, shear, moment, shear};
}

// The header cells line their "ROW=" up by blanks or tabs, each layout in its own way.
void WriteRulingAndCells(CReportTableWriter& t, Layout lay) {
    // A header cell padded to `width`.
    const auto padded = [&t](int row, int col, const std::string& text, int width) {
        t.Head(row, col, text, ReportCellPad(text, width).c_str());
    };
    const std::string moment = t.UnitText(UnitKind::Moment, "M (%s)");
    const std::string shear = t.UnitText(UnitKind::Force, "S (%s)");
    switch (lay) {
    case Layout::Hinged4:
        t.Rule(9, 0, 0, 1, 0);
        t.Rule(9, 0, 1, 1, 1);
        t.Rule(9, 0, 2, 0, 3);
        t.RuleColumns(9, 1, 1, 2, 3);
        padded(0, 0, "深　度", 9);
        padded(1, 0, t.UnitText(UnitKind::Length), 9);
        padded(0, 1, "変　位", 9);
        padded(1, 1, t.UnitText(UnitKind::Displacement), 9);
        t.Head(0, 2, 3, "杭頭ヒンジ");
        padded(1, 2, moment, 11);
        padded(1, 3, shear, 11);
        break;
    case Layout::Both7:
        t.Rule(9, 0, 0, 2, 0);
        t.Rule(9, 0, 1, 0, 3);
        t.RuleColumns(9, 1, 2, 1, 3);
        t.Rule(9, 0, 4, 0, 6);
        t.RuleColumns(9, 1, 2, 4, 6);
        t.Head(0, 0, "深　度", "\t");
        t.HeadUnit(2, 0, "(%s)", "\t\t");
        t.Head(0, 1, 3, "杭頭剛結", -1, "\t");
        for (int c = 1; c <= 4; c += 3) {
            t.Head(1, c, "変　位", "\t");
            t.HeadUnit(2, c, "(%s)", "\t\t");
            t.Head(1, c + 1, "M", "\t\t\t");
            padded(2, c + 1, t.UnitText(UnitKind::Moment), 11);
            t.Head(1, c + 2, "S", "\t\t\t");
            t.HeadUnit(2, c + 2, "(%s)", "\t\t");
            if (c == 1)
                t.Head(0, 4, 6, "杭頭ヒンジ", -1, " ");
        }
        break;
    case Layout::Fixed6:
        t.Rule(9, 0, 0, 1, 0);
        t.Rule(9, 0, 1, 1, 1);
        t.Rule(9, 0, 2, 0, 3);
        t.Rule(9, 0, 4, 0, 5);
        t.RuleColumns(9, 1, 1, 2, 5);
        padded(0, 0, "深　度", 9);
        padded(1, 0, t.UnitText(UnitKind::Length), 9);
        padded(0, 1, "変　位", 9);
        padded(1, 1, t.UnitText(UnitKind::Displacement), 9);
        t.Head(0, 2, 3, "杭頭剛結");
        padded(1, 2, moment, 15);
        padded(1, 3, shear, 15);
        t.Head(0, 4, 5, "杭頭ヒンジ");
        padded(1, 4, moment, 11);
        padded(1, 5, shear, 11);
        break;
    }
}

// The walk's points in tables of at most 60 rows, in the layout of the head condition.
void WriteForceTables(CReportFile* rep, const CAntei& a, Layout lay) {
    const int total = std::clamp(a.m_nDepthPoints, 0, kWalkCapacity);
    const int h = lay == Layout::Both7 ? 3 : 2;
    const int tables = total > kRowsPerTable ? 2 : 1;
    for (int t = 0; t < tables; ++t) {
        const int first = t * kRowsPerTable;
        const int n = t == 0 ? std::min(total, kRowsPerTable) : total - kRowsPerTable;
        rep->Printf(lay == Layout::Hinged4 ? "<INDENT NO=14>\n" : "<INDENT NO=6>\n");
        CReportTableWriter w(rep, a.m_pRecord->m_nUnitSI != 0);
        w.Open(n + h, ForceColumns(lay));
        w.BeginHeader();
        WriteRulingAndCells(w, lay);
        w.EndHeader();
        w.BeginLoop();
        w.RuleColumns(9, h, n + h - 1);
        for (int i = 0; i < n; ++i) {
            const int p = first + i;
            const int row = i + h;
            w.Number(row, 0, a.m_dDepth[p]);
            int col = 1;
            auto cell = [&](double value) { w.Number(row, col++, value); };
            if (lay != Layout::Hinged4) {
                cell(a.m_dDispFixed[p]);
                cell(a.m_dMomentFixed[p]);
                cell(a.m_dShearFixed[p]);
            }
            if (lay != Layout::Fixed6)
                cell(a.m_dDispHinged[p]);
            cell(a.m_dMomentHinged[p]);
            cell(a.m_dShearHinged[p]);
        }
        w.Close();
        rep->Printf("</PROTECT>\n");
        if (t == 0 && tables == 2)
            rep->Printf("<RP>\n");
    }
}

// The largest moment the diagram shows: the fixed-head head moment and in-ground moment unless
// the heads are hinged, and the hinged-head in-ground moment.
double DiagramMoment(int headFix, const double* e) {
    double m = 0.0;
    if (headFix != 2)
        m = std::max(std::fabs(e[3]), std::fabs(e[2]));
    return std::max(m, std::fabs(e[6]));
}

// The diagram into the metafile `name` of the work folder and its picture line; a file that
// cannot be made costs the picture only (the user is told).
void WriteDiagram(CReportFile* rep, CAntei& a, const std::string& name, double Mmax) {
    const CDesignRecord& r = *a.m_pRecord;
    const ImgForm form{30, ImgForm::kNone};
    const auto line =
        DrawFigureMetafile(r, name, form, [&](CDC& dc) { a.DrawMemberForceDiagram(&dc, Mmax); });
    if (!line)
        return;
    const std::string path = WorkFolder(r) + name;
    rep->Printf("<PROTECT>\n");
    rep->Printf("%s", ImgLine(ReportPathText(path), form).c_str());
    rep->Printf("</PROTECT>\n");
}

// The largest in-ground moments under the diagram, at their depths: the fixed-head line unless
// the heads are hinged. `indent` stands before each line under the title.
void WriteMaxMoments(CReportFile* rep, const CDesignRecord& r, const double* e, double fixedDepth,
                     double hingedDepth, const char* title, const char* indent) {
    const char* moment = ReportUnitLabel(UnitKind::Moment, r.m_nUnitSI != 0);
    rep->Printf("<PROTECT><PRE>\n");
    rep->Printf("\n");
    rep->Printf("%s", title);
    if (r.m_nHeadFix != 2)
        rep->Printf("%s    杭頭剛結　  %s (%s)   深さ   %s (m)\n", indent,
                    FormatNumber("%8.2f", e[3]).c_str(), moment, FormatNumber("%6.2f", fixedDepth).c_str());
    rep->Printf("%s    杭頭ヒンジ  %s (%s)   深さ   %s (m)\n", indent, FormatNumber("%8.2f", e[6]).c_str(),
                moment, FormatNumber("%6.2f", hingedDepth).c_str());
    rep->Printf("</PRE></PROTECT>\n");
}

} // namespace

void FitParabola(double x1, double x2, double x3, double y1, double y2, double y3, double* a, double* b,
                 double* c) {
    const double den = x1 * x1 * (x2 - x3) + x2 * x2 * (x3 - x1) + x3 * x3 * (x1 - x2);
    // Two equal abscissae leave no parabola: no curve rather than infinite coefficients.
    if (den == 0.0) {
        *a = *b = *c = 0.0;
        return;
    }
    *a = (y1 * (x2 - x3) + y2 * (x3 - x1) + y3 * (x1 - x2)) / den;
    *b = (x1 * x1 * (y2 - y3) + x2 * x2 * (y3 - y1) + x3 * x3 * (y1 - y2)) / den;
    *c =
        (x1 * x1 * (x2 * y3 - x3 * y2) + x2 * x2 * (x3 * y1 - x1 * y3) + x3 * x3 * (x1 * y2 - x2 * y1)) / den;
}

bool CopyReportGroupFields(CDesignRecord* r, int g) {
    if (g < 0 || g >= kMaxGroups)
        return false;
    const int layers = r->m_aPileLayers[g].nLayers;
    if (layers < 0 || layers > 30)
        return false;
    CopyGroupPileToCurrent(r, g);
    r->m_nLayers = static_cast<int16_t>(layers);
    return true;
}

bool CAntei::RefuseGroundForces(int c) {
    std::snprintf(m_KuiCalc.m_szCalcError, sizeof m_KuiCalc.m_szCalcError,
                  "計算ケース%dの杭体の断面力が計算できません。", c + 1);
    return false;
}

bool CAntei::SelectGroundForceGroup(int c, int m) {
    CDesignRecord* r = m_pRecord;
    if (r == nullptr)
        return true;
    const int d = CaseDirection(r, c);
    if (d == 0)
        return true;
    const bool multi = r->m_nLengthMode != 0;
    if (!multi && !(m == 0 && (r->m_nPileKind == kPileHSteel || r->m_nGroupEffect == 1)))
        return true;
    if (!CopyReportGroupFields(r, m))
        return true;
    CopyGroupLayersToCurrent(r, m, r->m_nLayers);

    // The engine's own restore of what the calculation kept for group m and the case's
    // direction, for every load state; the case's loads on the projecting pile, which the
    // chapter set, stay.
    CKuiCalc& e = m_KuiCalc;
    const int j = d - 1;
    const int16_t bodyLoad = e.m_bBodyLoad;
    const PileLoadEntry loads = e.m_BodyLoad;
    for (int s = 0; s < 3; ++s) {
        const int status = multi ? e.SetupLayerArrays(m, j, s) : e.SetupLayerArraysSingle(0, c, j, s);
        if (status != 0)
            return RefuseGroundForces(c);
    }
    e.m_bBodyLoad = bodyLoad;
    e.m_BodyLoad = loads;
    for (int i = 0; i <= 30; ++i)
        e.m_dLayerDepth[i] = e.m_dGroupDepth[m][j][i];
    e.m_dE0Avg = e.m_dGroupKhValues[0][m][j];
    e.m_dBeta = e.m_dGroupKhValues[1][m][j];
    e.m_dBH = e.m_dGroupKhValues[2][m][j];
    e.m_dKh = e.m_dGroupKhValues[3][m][j];
    e.m_dEI = FlexuralRigidity(r, d);
    return true;
}

bool CAntei::ComputeDepthWalk(int c, const double entry[7], const double headLoad[2], bool multi) {
    m_nDepthPoints = 0;
    CDesignRecord* r = m_pRecord;
    if (r == nullptr)
        return true;
    const int d = CaseDirection(r, c);
    if (d == 0)
        return true;
    const double L = r->m_dLength;
    const double P = r->m_dProjection;
    if (!std::isfinite(L) || !std::isfinite(P))
        return true;
    const int set = CaseSpringSet(r, c);
    const double EI = FlexuralRigidity(r, d);
    const int fix = r->m_nHeadFix;
    // The hinged columns of a fixed design take the fixed-head force with no head moment.
    int hingedForce = fix == 3 ? 5 : 1;
    if (multi && fix == 3 && r->HasSeveralRows(d) != 1)
        hingedForce = 1;

    // A point the engine refuses ends the walk with no points: the table is never filled with
    // the zeros a refused point leaves.
    auto point = [&](double z) {
        const int n = m_nDepthPoints;
        double out[4];
        m_dDepth[n] = z;
        if (fix == 2) {
            if (m_KuiCalc.AnalysePileBody(EI, entry[5], 0.0, set, headLoad, z, out) != 0)
                return false;
            m_dDispHinged[n] = out[0] * 1000.0;
            m_dMomentHinged[n] = out[2];
            m_dShearHinged[n] = out[3];
        } else {
            if (m_KuiCalc.AnalysePileBody(EI, entry[1], entry[2], set, headLoad, z, out) != 0)
                return false;
            m_dDispFixed[n] = out[0] * 1000.0;
            m_dMomentFixed[n] = out[2];
            m_dShearFixed[n] = out[3];
            if (m_KuiCalc.AnalysePileBody(EI, entry[hingedForce], 0.0, set, headLoad, z, out) != 0)
                return false;
            m_dDispHinged[n] = out[0] * 1000.0;
            m_dMomentHinged[n] = out[2];
            m_dShearHinged[n] = out[3];
        }
        m_nDepthPoints = n + 1;
        return true;
    };
    auto refuse = [&] {
        m_nDepthPoints = 0;
        return RefuseGroundForces(c);
    };

    // 0 − x rather than −x: a head at the ground is depth 0.00, not −0.00.
    const double dz = P + L > 30.0 ? 1.0 : 0.5;
    double z = 0.0 - P;
    const double k = std::trunc(P / dz);
    if (std::fabs(P - k * dz) >= 0.001) {
        if (!point(z))
            return refuse();
        z = 0.0 - k * dz;
    }
    while (z <= L && m_nDepthPoints < kWalkCapacity) {
        if (!point(z))
            return refuse();
        if (m_nDepthPoints >= kWalkCapacity || z >= L)
            break;
        z += dz;
        if (z > L)
            z = L;
    }
    return true;
}

bool CAntei::WriteGroundForces(CReportFile* rep, int c, int row, int numbered) {
    CDesignRecord* r = m_pRecord;
    if (rep == nullptr || r == nullptr)
        return true;
    const int d = CaseDirection(r, c);
    if (d == 0 || row < 0 || row >= kGroups || m_KuiCalc.m_nRowCalc[d - 1][row] == 0)
        return true;
    // The record is packed: its results are copied out before they are read through a pointer.
    double e[7];
    std::memcpy(e, &r->m_aReactionTable[c][row], sizeof e);
    const int fix = r->m_nHeadFix;

    static constexpr double kZero[2] = {0.0, 0.0};
    if (!ComputeDepthWalk(c, e, m_KuiCalc.m_bBodyLoad != 0 ? m_KuiCalc.m_dProtDisp[c] : kZero, false))
        return false;
    rep->Printf("<RP>\n");
    rep->Printf("<PROTECT>\n");
    rep->Printf("<PRE>\n");
    if (numbered != 0)
        rep->Printf("　　　第%d列の地中部断面力\n\n", row + 1);
    else
        rep->Printf("　　　地中部断面力\n\n");
    rep->Printf("</PRE>\n");
    WriteForceTables(rep, *this, fix == 2 ? Layout::Hinged4 : fix == 3 ? Layout::Both7 : Layout::Fixed6);
    rep->Printf("<BR>\n");
    WriteDiagram(rep, *this, Format("KUIMS%d-%d.EMF", c, row), DiagramMoment(fix, e));
    rep->Printf("<BR>\n");
    WriteMaxMoments(rep, *r, e, m_KuiCalc.m_dRowMmaxDepth[c][row], m_KuiCalc.m_dRowMmax0Depth[c][row],
                    "地中部最大モーメント\n", "");
    return true;
}

bool CAntei::WriteGroundForcesMulti(CReportFile* rep, int c, int g) {
    CDesignRecord* r = m_pRecord;
    if (rep == nullptr || r == nullptr)
        return true;
    const int d = CaseDirection(r, c);
    if (d == 0 || g < 0 || g >= kGroups)
        return true;
    const int fix = r->m_nHeadFix;
    const bool own = (r->m_nSlopeDir == 0 && d == 1) || (r->m_nSlopeDir != 0 && d == 2);

    short rows[kMaxPositions], others[kMaxPositions];
    short count = 0;
    if (m_KuiCalc.ListPilePositions(static_cast<short>(c), static_cast<short>(d), rows, others, &count) != 0)
        return RefuseGroundForces(c);
    int piles[kMaxPositions];
    int n = 0;
    for (int i = 0; i < count && i < kMaxPositions; ++i) {
        const int group = own ? rows[i] : others[i];
        const int pile = own ? others[i] : rows[i];
        if (group == g && pile >= 0 && pile < kGroups)
            piles[n++] = pile;
    }

    rep->Printf("<RP>\n");
    const Layout lay = fix == 2                                ? Layout::Hinged4
                       : fix == 3 && r->HasSeveralRows(d) == 1 ? Layout::Both7
                                                               : Layout::Fixed6;
    static constexpr double kZero[2] = {0.0, 0.0};
    bool first = true;
    for (int k = 0; k < n; ++k) {
        const int s = piles[k];
        double e[7];
        std::memcpy(e, &r->m_aResultGrid[c][g][s], sizeof e);
        // A pile without horizontal load has no member forces to show; later piles of the
        // group (raked rows of the other direction) may well carry load.
        const bool loaded = fix == 2 ? !(std::fabs(e[5]) < kNoLoad)
                                     : !(std::fabs(e[1]) < kNoLoad && std::fabs(e[2]) < kNoLoad);
        if (!loaded)
            continue;
        if (!ComputeDepthWalk(c, e, kZero, true))
            return false;
        rep->Printf("<PROTECT>\n");
        rep->Printf("<PRE>\n");
        if (first)
            rep->Printf("　　　(%d) 杭種番号 %d の地中部断面力\n\n", g + 1, g + 1);
        first = false;
        const char* prefix = fix == 2 ? "              " : "";
        const int n1 = own ? g + 1 : s + 1;
        const int n2 = own ? s + 1 : g + 1;
        if (d == 1)
            rep->Printf("%s　　　 No 軸-直 %d-%d \n\n", prefix, n1, n2);
        else
            rep->Printf("%s　　　 No 直-軸 %d-%d \n\n", prefix, n1, n2);
        rep->Printf("</PRE>\n");
        WriteForceTables(rep, *this, lay);
        rep->Printf("<BR>\n");
        WriteDiagram(rep, *this, Format("KUIMS%d-%d-%d.EMF", c, g, s), DiagramMoment(fix, e));
        rep->Printf("<BR>\n");
        WriteMaxMoments(rep, *r, e, m_KuiCalc.m_dPileMmaxDepth[c][g][s], m_KuiCalc.m_dPileMmax0Depth[c][g][s],
                        "　　　  地中部最大モーメント\n", "　　　");
        rep->Printf("<RP>\n");
    }
    return true;
}

// ---- The member-force diagram

namespace {

constexpr int kAxisX = 100; // depth axis
constexpr int kZeroX = 270; // moment zero axis
constexpr int kTopY = 20;   // pile head
constexpr int kTipY = 390;  // pile tip

int CurveX(double M) {
    return kZeroX + PlotScaleX(M);
}
int CurveY(double t) {
    return kTopY + PlotScaleY(t);
}

// One moment curve over the points (t_i, M_i): parabolas through three neighbouring points, the
// middle segments the mean of the two parabolas that share them; straight lines below three.
void DrawCurve(CDC* dc, const double* t, const double* M, int n) {
    if (n <= 0)
        return;
    PlotLine(kZeroX, kTopY, CurveX(M[0]), kTopY);
    if (n < 3) {
        for (int i = 0; i < n; ++i)
            dc->LineTo(CurveX(M[i]), CurveY(t[i]));
        return;
    }
    auto segment = [&](double t0, double t1, auto value) {
        const double h = (t1 - t0) / 8.0;
        for (int k = 0; k <= 8; ++k) {
            const double at = t0 + k * h;
            dc->LineTo(CurveX(value(at)), CurveY(at));
        }
    };
    auto fit = [&](int i, double* a, double* b, double* c) {
        FitParabola(t[i], t[i + 1], t[i + 2], M[i], M[i + 1], M[i + 2], a, b, c);
    };
    double a, b, c;
    fit(0, &a, &b, &c);
    segment(t[0], t[1], [&](double x) { return (a * x + b) * x + c; });
    for (int i = 1; i <= n - 3; ++i) {
        double a1, b1, c1, a2, b2, c2;
        fit(i - 1, &a1, &b1, &c1);
        fit(i, &a2, &b2, &c2);
        segment(t[i], t[i + 1],
                [&](double x) { return ((a1 * x + b1) * x + c1 + (a2 * x + b2) * x + c2) / 2.0; });
    }
    fit(n - 3, &a, &b, &c);
    segment(t[n - 2], t[n - 1], [&](double x) { return (a * x + b) * x + c; });
}

int GridStep(double u) {
    for (int step : {500, 250, 200, 100, 50, 25, 20, 10, 5, 2})
        if (u >= step)
            return step;
    return 1;
}

} // namespace

void CAntei::DrawMemberForceDiagram(CDC* dc, double Mmax) {
    const CDesignRecord* r = m_pRecord;
    if (dc == nullptr || r == nullptr)
        return;
    PlotSetDC(dc);
    CFont font;
    PlotCreateFont(0, &font, 16);
    const CFont* oldFont = dc->SelectObject(&font);

    PlotLine(kAxisX, kTopY, kAxisX, kTipY);
    PlotLine(kZeroX, kTopY - 3, kZeroX, kTipY);
    PlotLine(kAxisX - 4, kTopY, kAxisX, kTopY);
    PlotLine(kAxisX + 20, kTopY, 420, kTopY);

    const double P = r->m_dProjection;
    const double length = r->m_dLength + P;
    // A pile of no length has no depth scale: the frame alone.
    if (!(length > 0.0) || !std::isfinite(length)) {
        dc->SelectObject(oldFont);
        return;
    }
    const double absM = std::fabs(Mmax);
    // No moment at all gives no moment scale: the curves then lie on the zero axis.
    const bool scaled = absM > 0.0 && std::isfinite(absM);
    PlotSetScaleY(370.0 / length);
    PlotSetScaleX(scaled ? 150.0 / absM : 0.0);

    const int metres = static_cast<int>(std::min(std::trunc(length), static_cast<double>(kMaxSteps)));
    for (int b = 0; b <= metres; ++b)
        PlotWalkLine(kAxisX, PlotScaleY(b) + kTopY, b % 5 == 0 ? -5 : -3, 0);
    const int labelStep = length > 10.0 ? 5 : 1;
    for (int b = labelStep; b <= metres; b += labelStep) {
        const std::string label = Format("%d", b);
        dc->TextOut(95 - dc->GetTextExtent(label).cx, PlotScaleY(b) + 12, label);
    }

    const CSize zero = dc->GetTextExtent("0");
    dc->TextOut(kZeroX - zero.cx / 2, kTopY - zero.cy, "0");
    if (scaled) {
        const int step = GridStep(std::trunc(std::fabs(Mmax / 2.0)));
        const double top = std::trunc(absM);
        CPen dots(PS_DOT, 1, RGB(0, 0, 255));
        const CPen* oldPen = dc->SelectObject(&dots);
        for (int k = 1; k <= kMaxSteps && static_cast<double>(k) * step <= top; ++k) {
            const int g = k * step;
            const int xl = kZeroX - PlotScaleX(g);
            const int xr = kZeroX + PlotScaleX(g);
            PlotLine(xl, kTopY - 3, xl, kTipY);
            PlotLine(xr, kTopY - 3, xr, kTipY);
            const std::string label = Format("%d", g);
            const CSize e = dc->GetTextExtent(label);
            dc->TextOut(xl - e.cx / 2, kTopY - e.cy, label);
            dc->TextOut(xr - e.cx / 2, kTopY - e.cy, label);
        }
        dc->SelectObject(oldPen);
    }

    const int n = std::clamp(m_nDepthPoints, 0, kWalkCapacity);
    double t[kWalkCapacity];
    for (int i = 0; i < n; ++i)
        t[i] = m_dDepth[i] + P;
    if (r->m_nHeadFix != 2)
        DrawCurve(dc, t, m_dMomentFixed, n);
    DrawCurve(dc, t, m_dMomentHinged, n);

    dc->SelectObject(oldFont);
}

} // namespace zeko
