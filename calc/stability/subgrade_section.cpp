// The subgrade-reaction section: the ground summary (how E0 is found, the group effect, the
// relaxation of the displacement limit, the layer table) or one KH section (heading of the
// case, the converged values, per-layer KH and β per load state, the figure and the pile-head
// spring constants).
#include "calc/stability/subgrade_section.hpp"

#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "report/figures/metafile.hpp"
#include "report/report_file.hpp"
#include "report/report_text.hpp"
#include "record/work_folder.hpp"

#include <algorithm>
#include <cmath>

namespace zeko {

namespace {

constexpr double kPiDeg = 3.14159265358979;

const char* E0MethodText(int method) {
    switch (method) {
    case 1:
        return "平板載荷試験";
    case 2:
        return "ボーリング孔内試験";
    case 3:
        return "一軸・三軸圧縮試験";
    default:
        return "N値より推定する";
    }
}

void WriteMethodLines(CReportFile* rep, const CDesignRecord* r) {
    rep->Printf("　　　地盤の変形係数の求め方    %s\n\n", E0MethodText(r->m_nE0Method));
    rep->Printf("　　　群杭の影響                %s\n\n", r->m_nGroupEffect != 0 ? "考慮する" : "考慮しない");
}

// The layer table of the current pile kind (group-effect factors when the effect is considered).
const PileLayerEntry& CurrentGroupLayers(const CDesignRecord* r) {
    const int g = r->m_nCurGroup;
    return r->m_aPileLayers[g >= 0 && g < kMaxGroups ? g : 0];
}

void WriteGroundSummary(CReportFile* rep, const CDesignRecord* r, double factor, int m) {
    rep->Printf("<PRE>\n");
    WriteMethodLines(rep, r);
    const int kind = r->m_nPileKind;
    if ((kind == kPileSteelPipe || kind == kPilePhc || kind == kPileSc || kind == kPileSoilCement) &&
        (r->m_nStructure == 0 || r->m_nPier == 1)) {
        if (r->m_nRelaxDisp == 1) {
            const char* layer = r->m_nLiquefaction != 0     ? ""
                                : r->m_nRelaxLayerType != 0 ? "(軟弱粘性土層)"
                                                            : "(砂質液状化層)";
            rep->Printf("　　　水平変位制限緩和          緩和する%s\n", layer);
            rep->Printf("　　　　　　　　　　　          基準変位量　%.2f (%%)\n\n", r->m_dRelaxRefDisp);
        } else {
            rep->Printf("　　　水平変位制限緩和          緩和しない\n\n");
        }
    }
    rep->Printf("</PRE>\n");

    const bool effect = r->m_nGroupEffect != 0;
    const int cols = effect ? 6 : 4;
    rep->Printf("<PROTECT>\n");
    rep->Printf("<INDENT NO=6>\n");
    rep->Printf("<TABLE ROW=%d,COL=%d>\n", m + 3, cols);
    rep->Printf("<COLWIDTH= 4,SCOL=0,ECOL=0>\n");
    rep->Printf("<COLWIDTH=10,SCOL=1,ECOL=1>\n");
    rep->Printf("<COLWIDTH=12,SCOL=2,ECOL=3>\n");
    if (effect)
        rep->Printf("<COLWIDTH=10,SCOL=4,ECOL=5>\n");
    rep->Printf("<HEADER>\n");
    for (int c = 0; c < 4; ++c)
        rep->Printf("<TL=9,SROW=0,SCOL=%d,EROW=2,ECOL=%d>\n", c, c);
    if (effect) {
        rep->Printf("<TL=9,SROW=0,SCOL=4,EROW=0,ECOL=5>\n");
        rep->Printf("<TL=9,SROW=1,SCOL=4,EROW=2,ECOL=4>\n");
        rep->Printf("<TL=9,SROW=1,SCOL=5,EROW=2,ECOL=5>\n");
    }
    rep->Printf("<TD=層 厚,             ROW=0,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
    rep->Printf("<TD=変形係数,          ROW=0,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
    rep->Printf("<TD=地震時土質,        ROW=0,SCOL=3,ECOL=3,ALIGN=CENTER>\n");
    if (effect)
        rep->Printf("<TD=群杭の影響,        ROW=0,SCOL=4,ECOL=5,ALIGN=CENTER>\n");
    rep->Printf("<TD=係数に乗す,        ROW=1,SCOL=3,ECOL=3,ALIGN=CENTER>\n");
    if (effect) {
        rep->Printf("<TD=軸方向,            ROW=1,SCOL=4,ECOL=4,ALIGN=CENTER>\n");
        rep->Printf("<TD=直角方向,          ROW=1,SCOL=5,ECOL=5,ALIGN=CENTER>\n");
    }
    rep->Printf("<TD=る係数    ,        ROW=2,SCOL=3,ECOL=3,ALIGN=CENTER>\n");
    rep->Printf("<TD=No,                ROW=1,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
    rep->Printf("<TD=(m),               ROW=2,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
    rep->Printf("<TD=(kN/m<SUP>2</SUP>),ROW=2,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
    if (effect) {
        rep->Printf("<TD=μ,                ROW=2,SCOL=4,ECOL=4,ALIGN=CENTER>\n");
        rep->Printf("<TD=μ,                ROW=2,SCOL=5,ECOL=5,ALIGN=CENTER>\n");
    }
    rep->Printf("</HEADER>\n");
    rep->Printf("<LOOP>\n");
    for (int c = 0; c < cols; ++c)
        rep->Printf("<TL=9,SROW=3,SCOL=%d,EROW=%d,ECOL=%d>\n", c, m + 2, c);
    const PileLayerEntry& t = CurrentGroupLayers(r);
    for (int i = 0; i < m; ++i) {
        const int row = i + 3;
        const double thickness = effect ? t.dThickness[i] : r->m_aLayers[i].dThickness;
        const double e0 = effect ? t.dE0[i] : r->m_aLayers[i].dE0;
        const double de = effect ? t.dSeismicFactor[i] : r->m_aLayers[i].dSeismicFactor;
        rep->Printf("<TD=%d,   ROW=%d,SCOL=0,ECOL=0,ALIGN=CENTER>\n", i + 1, row);
        rep->Printf("<TD=%8.3f,ROW=%d,SCOL=1,ECOL=1,ALIGN=CENTER>\n", thickness * factor, row);
        rep->Printf("<TD=%8.2f,ROW=%d,SCOL=2,ECOL=2,ALIGN=CENTER>\n", e0, row);
        rep->Printf("<TD=%6.3f,ROW=%d,SCOL=3,ECOL=3,ALIGN=CENTER>\n", de, row);
        if (effect) {
            rep->Printf("<TD=%6.3f,ROW=%d,SCOL=4,ECOL=4,ALIGN=CENTER>\n", t.dMuAxis[i], row);
            rep->Printf("<TD=%6.3f,ROW=%d,SCOL=5,ECOL=5,ALIGN=CENTER>\n", t.dMuPerp[i], row);
        }
    }
    rep->Printf("</LOOP>\n");
    rep->Printf("</TABLE>\n");
    rep->Printf("</PROTECT>\n");
    rep->Printf("<BR>\n");
}

void WriteSpacingRow(CReportFile* rep, int row, double spacing, double mu) {
    if (IsEntered(spacing) && spacing > 0.0) {
        rep->Printf("<TD=%2.3f,\t\t\tROW=%d,SCOL=1,ECOL=1,ALIGN=CENTER>\n", spacing, row);
        rep->Printf("<TD=%2.3f,\t\t\tROW=%d,SCOL=2,ECOL=2,ALIGN=CENTER>\n", mu, row);
    } else {
        rep->Printf("<TD=-----,\t\t\tROW=%d,SCOL=1,ECOL=1,ALIGN=CENTER>\n", row);
        rep->Printf("<TD=-----,\t\t\tROW=%d,SCOL=2,ECOL=2,ALIGN=CENTER>\n", row);
    }
}

void WriteGroupEffectTable(CReportFile* rep, const CDesignRecord* r) {
    const bool wall = r->m_nStructure != 0;
    rep->Printf("<INDENT NO=6>\n");
    rep->Printf("<TABLE ROW=3,COL=3>\n");
    rep->Printf("<COLWIDTH= 16,SCOL=0,ECOL=2>\n");
    rep->Printf("<HEADER>\n");
    for (int c = 0; c < 3; ++c)
        rep->Printf("<TL=9,SROW=0,SCOL=%d,EROW=0,ECOL=%d>\n", c, c);
    rep->Printf("<TD=荷重方向,\t\tROW=0,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
    rep->Printf("<TD=杭間隔(m),\t\tROW=0,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
    rep->Printf("<TD=補正係数μ,\tROW=0,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
    rep->Printf("</HEADER>\n");
    for (int c = 0; c < 3; ++c) {
        rep->Printf("<TL=9,SROW=1,SCOL=%d,EROW=1,ECOL=%d>\n", c, c);
        rep->Printf("<TL=9,SROW=2,SCOL=%d,EROW=2,ECOL=%d>\n", c, c);
    }
    const PileLayerEntry& first = r->m_aPileLayers[0];
    rep->Printf(wall ? "<TD=断面方向,\t\tROW=1,SCOL=0,ECOL=0,ALIGN=CENTER>\n"
                     : "<TD=橋軸方向,\t\tROW=1,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
    WriteSpacingRow(rep, 1, r->m_dGroupSpacingAxis, first.dMuAxis[0]);
    rep->Printf(wall ? "<TD=延長方向,\t\tROW=2,SCOL=0,ECOL=0,ALIGN=CENTER>\n"
                     : "<TD=直角方向,\t\tROW=2,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
    WriteSpacingRow(rep, 2, r->m_dGroupSpacingPerp, first.dMuPerp[0]);
    rep->Printf("</TABLE>\n");
    rep->Printf("<BR>\n");
}

void WriteHeading(CReportFile* rep, const CDesignRecord* r, int selector) {
    const bool hSteel = r->m_nPileKind == kPileHSteel;
    if (r->m_nGroupEffect != 0) {
        switch (selector) {
        case 0:
            rep->Printf(hSteel ? "　　　1)基本値　橋軸方向\n\n" : "　　　1)基本値\n\n");
            break;
        case 1:
            rep->Printf("　　　2)基本値　直角方向\n\n");
            break;
        case 2:
            if (!hSteel && std::fabs(r->m_dGroupSpacingAxis - r->m_dGroupSpacingPerp) < 0.0001)
                rep->Printf("　　　%d)群杭の影響を考慮した橋軸・直角方向のKH\n\n", 2);
            else
                rep->Printf("　　　%d)群杭の影響を考慮した橋軸方向のKH\n\n", hSteel ? 3 : 2);
            break;
        case 3:
            rep->Printf("　　　%d)群杭の影響を考慮した直角方向のKH\n\n", hSteel ? 4 : 3);
            break;
        default:
            break;
        }
        return;
    }
    if (!hSteel) {
        rep->Printf("\n");
        return;
    }
    const bool wall = r->m_nStructure != 0;
    if (selector == 0)
        rep->Printf(wall ? "　　1) 断面方向\n\n" : "　　1) 橋軸方向\n\n");
    else
        rep->Printf(wall ? "　　2) 延長方向\n\n" : "　　2) 直角方向\n\n");
}

} // namespace

void WriteModulusSection(CReportFile* rep, int caller, int part, const CDesignRecord* r, double e0Mean,
                         double beta, double loadingWidth, double kh, double relax,
                         const double* unrelaxedNormal, const double* unrelaxedLiq,
                         const double* unrelaxedNoLiq, const double* usedNormal, const double* usedLiq,
                         const double* usedNoLiq, const double (*layerBeta)[30], const double* k1,
                         const double* k2, const double* k3, const double* k4, const double* kHinge,
                         short selector, double angle) {
    if (rep == nullptr || r == nullptr)
        return;
    const double factor =
        r->m_nRakedPiles != 0 && r->m_nRakedLengthMethod == 0 ? 1.0 / std::cos(angle * kPiDeg / 180.0) : 1.0;
    const bool withLiq = r->m_nLiquefaction == 0;
    const bool withoutLiq = r->m_nLiquefaction != 0 || r->m_nLiqCases == 0;
    const int m = std::clamp<int>(r->m_nLayers, 0, 30);

    if (caller == 0 && part == 1) {
        WriteGroundSummary(rep, r, factor, m);
        return;
    }

    // 1. How E0 is found and the group-pile factors, with the first case only.
    if (selector == 0) {
        rep->Printf("<PRE>\n");
        WriteMethodLines(rep, r);
        rep->Printf("</PRE>\n");
        if (r->m_nGroupEffect == 1)
            WriteGroupEffectTable(rep, r);
    }
    // 2, 3. Heading and the converged values.
    rep->Printf("<PROTECT>\n");
    rep->Printf("<PRE>\n");
    WriteHeading(rep, r, selector);
    rep->Printf("      1/βの範囲の平均変形係数 %7.2f (kN/m<SUP>2</SUP>)\n\n", e0Mean);
    rep->Printf("        　　　　　　　　　　β%8.5f (1/m)\n\n", beta);
    if (beta != 0.0)
        rep->Printf("    　　　　　　　　　　　1/β%8.3f (m)\n\n", 1.0 / beta);
    rep->Printf("      　　　　　　　換算載荷幅%8.2f (m)\n\n", loadingWidth);
    rep->Printf("                    収束KH   %9.1f (kN/m<SUP>3</SUP>)\n\n", kh);
    rep->Printf("</PRE>\n");
    rep->Printf("<BR>\n");

    // 4. Per-layer KH and β of each load state present.
    const bool relaxCommon = (r->m_nGroupEffect == 0 || selector == 0 || selector == 1) &&
                             (r->m_nStructure == 0 || r->m_nPier == 1) && r->m_nRelaxDisp == 1;
    const bool present[3] = {true, withLiq, withoutLiq};
    const bool relaxed[3] = {relaxCommon && (r->m_nLiquefaction != 0 || r->m_nRelaxLayerType == 1),
                             relaxCommon, relaxCommon && r->m_nRelaxLayerType == 1};
    const char* captions[3] = {"常時<BR>\n", "レベル1地震時(液状化考慮)<BR>\n",
                               "レベル1地震時(液状化無視)<BR>\n"};
    const double* unrelaxed[3] = {unrelaxedNormal, unrelaxedLiq, unrelaxedNoLiq};
    const double* used[3] = {usedNormal, usedLiq, usedNoLiq};
    const bool base = selector == 0 || selector == 1;
    for (int s = 0; s < 3; ++s) {
        if (!present[s])
            continue;
        const int cols = relaxed[s] ? 7 : 5;
        const double* khOf = base ? unrelaxed[s] : used[s];
        rep->Printf("<INDENT NO=5>\n");
        rep->Printf("%s", captions[s]);
        rep->Printf("<INDENT NO=6>\n");
        rep->Printf("<TABLE ROW=%d,COL=%d>\n", m + 2, cols);
        rep->Printf("<COLWIDTH= 4,SCOL=0,ECOL=0>\n");
        rep->Printf("<COLWIDTH=10,SCOL=1,ECOL=1>\n");
        rep->Printf("<COLWIDTH=12,SCOL=2,ECOL=4>\n");
        if (relaxed[s]) {
            rep->Printf("<COLWIDTH= 8,SCOL=5,ECOL=5>\n");
            rep->Printf("<COLWIDTH=16,SCOL=6,ECOL=6>\n");
        }
        rep->Printf("<HEADER>\n");
        for (int c = 0; c < cols; ++c)
            rep->Printf("<TL=9,SROW=0,SCOL=%d,EROW=1,ECOL=%d>\n", c, c);
        rep->Printf("<TD=層 厚,             ROW=0,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
        rep->Printf("<TD=変形係数,          ROW=0,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
        rep->Printf("<TD=KH,                ROW=0,SCOL=3,ECOL=3,ALIGN=CENTER>\n");
        rep->Printf("<TD=β,                ROW=0,SCOL=4,ECOL=4,ALIGN=CENTER>\n");
        rep->Printf("<TD=No,                ROW=1,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
        rep->Printf("<TD=(m),               ROW=1,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
        rep->Printf("<TD=(kN/m<SUP>2</SUP>),ROW=1,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
        rep->Printf("<TD=(kN/m<SUP>3</SUP>),ROW=1,SCOL=3,ECOL=3,ALIGN=CENTER>\n");
        rep->Printf("<TD=(1/m),             ROW=1,SCOL=4,ECOL=4,ALIGN=CENTER>\n");
        if (relaxed[s]) {
            rep->Printf("<TD=変位緩和,          ROW=0,SCOL=5,ECOL=5,ALIGN=CENTER>\n");
            rep->Printf("<TD=補正係数,          ROW=1,SCOL=5,ECOL=5,ALIGN=CENTER>\n");
            rep->Printf("<TD=緩和した地盤反力,  ROW=0,SCOL=6,ECOL=6,ALIGN=CENTER>\n");
            rep->Printf("<TD=係数 KH (kN/m<SUP>3</SUP>), ROW=1,SCOL=6,ECOL=6,ALIGN=CENTER>\n");
        }
        rep->Printf("</HEADER>\n");
        rep->Printf("<LOOP>\n");
        for (int c = 0; c < cols; ++c)
            rep->Printf("<TL=9,SROW=2,SCOL=%d,EROW=%d,ECOL=%d>\n", c, m + 1, c);
        for (int i = 0; i < m; ++i) {
            const int row = i + 2;
            rep->Printf("<TD=%d,   ROW=%d,SCOL=0,ECOL=0,ALIGN=CENTER>\n", i + 1, row);
            rep->Printf("<TD=%8.3f,ROW=%d,SCOL=1,ECOL=1,ALIGN=CENTER>\n", r->m_aLayers[i].dThickness * factor,
                        row);
            rep->Printf("<TD=%8.2f,ROW=%d,SCOL=2,ECOL=2,ALIGN=CENTER>\n", r->m_aLayers[i].dE0, row);
            rep->Printf("<TD=%8.1f,ROW=%d,SCOL=3,ECOL=3,ALIGN=CENTER>\n", khOf[i], row);
            rep->Printf("<TD=%8.5f,ROW=%d,SCOL=4,ECOL=4,ALIGN=CENTER>\n", layerBeta[s][i], row);
            if (relaxed[s]) {
                rep->Printf("<TD=%6.3f,ROW=%d,SCOL=5,ECOL=5,ALIGN=CENTER>\n", relax, row);
                rep->Printf("<TD=%8.1f,ROW=%d,SCOL=6,ECOL=6,ALIGN=CENTER>\n", used[s][i], row);
            }
        }
        rep->Printf("</LOOP>\n");
        rep->Printf("</TABLE>\n");
        rep->Printf("</PROTECT>\n");
        rep->Printf("<PROTECT>\n");
        rep->Printf("<BR>\n");
        rep->Printf("<BR>\n");
    }

    // 5. The figure. Without it the section ends here, closing the block the last table opened.
    const std::string name = Format("KUILAY%d-%d-%d.EMF", caller, selector, static_cast<int>(r->m_nCurGroup));
    const ImgForm form{60, ImgForm::kBeforeSize};
    const CRect frame(0, 0, 640, 400);
    const auto line =
        DrawFigureMetafile(*r, name, form, [&](CDC& dc) { DrawModulusFigure(&dc, &frame, r, beta / 100.0); });
    if (!line) {
        rep->Printf("</PROTECT>\n");
        return;
    }
    rep->Printf("%s", ImgLine(ReportPathText(WorkFolder(*r) + name), form).c_str());
    rep->Printf("<BR>\n");
    rep->Printf("</PROTECT>\n");

    // 6. The pile-head spring constants of each state present.
    const int W = 3 + (withLiq ? 2 : 0) + (withoutLiq ? 2 : 0);
    rep->Printf("<PROTECT>\n");
    rep->Printf("<PRE>\n");
    rep->Printf("　　　杭頭剛性係数\n");
    rep->Printf("</PRE>\n");
    rep->Printf("<INDENT NO=6>\n");
    rep->Printf("<TABLE ROW=6,COL=%d>\n", W);
    rep->Printf("<COLWIDTH=13,SCOL=0,ECOL=0>\n");
    rep->Printf("<COLWIDTH=11,SCOL=1,ECOL=2>\n");
    if (W > 3)
        rep->Printf("<COLWIDTH=12,SCOL=3,ECOL=%d>\n", W - 1);
    rep->Printf("<HEADER>\n");
    rep->Printf("<TL=9,SROW=0,SCOL=0,EROW=1,ECOL=0>\n");
    for (int c = 1; c < W; c += 2)
        rep->Printf("<TL=9,SROW=0,SCOL=%d,EROW=0,ECOL=%d>\n", c, c + 1);
    rep->Printf("<TL=11,SROW=1,SCOL=1,EROW=1,ECOL=%d>\n", W - 1);
    rep->Printf("<TD=常  時,       ROW=0,SCOL=1,ECOL=2,ALIGN=CENTER>\n");
    // The level-1 states take the next free column pairs; their values are entries 1 and 2.
    int states[2];
    int nStates = 0;
    if (withLiq)
        states[nStates++] = 1;
    if (withoutLiq)
        states[nStates++] = 2;
    for (int k = 0; k < nStates; ++k) {
        const int c = 3 + 2 * k;
        if (states[k] == 1)
            rep->Printf("<TD=レベル1地震時 液状化考慮,ROW=0,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", c, c + 1);
        else
            rep->Printf("<TD=レベル1地震時 液状化無視,ROW=0,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", c, c + 1);
    }
    for (int c = 1; c < W; c += 2) {
        rep->Printf("<TD=杭頭剛結,     ROW=1,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", c, c);
        rep->Printf("<TD=杭頭ヒンジ,   ROW=1,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", c + 1, c + 1);
    }
    rep->Printf("</HEADER>\n");
    rep->Printf("<LOOP>\n");
    rep->Printf("<TL=11,SROW=2,SCOL=0,EROW=5,ECOL=%d>\n", W - 1);
    const char* unitLabels[4] = {
        "<TD= K<SUB>%d</SUB>(kN/m),    ROW=%d,SCOL=0,ECOL=0,ALIGN=LEFT>\n",
        "<TD= K<SUB>%d</SUB>(kN/rad),  ROW=%d,SCOL=0,ECOL=0,ALIGN=LEFT>\n",
        "<TD= K<SUB>%d</SUB>(kN･m/m),  ROW=%d,SCOL=0,ECOL=0,ALIGN=LEFT>\n",
        "<TD= K<SUB>%d</SUB>(kN･m/rad),ROW=%d,SCOL=0,ECOL=0,ALIGN=LEFT>\n",
    };
    const double* fixedK[4] = {k1, k2, k3, k4};
    for (int k = 1; k <= 4; ++k) {
        const int row = k + 1;
        rep->Printf(unitLabels[k - 1], k, row);
        rep->Printf("<TD=%10.0f,ROW=%d,SCOL=1,ECOL=1,ALIGN=CENTER>\n", fixedK[k - 1][0], row);
        rep->Printf("<TD=%10.0f,ROW=%d,SCOL=2,ECOL=2,ALIGN=CENTER>\n", k == 1 ? kHinge[0] : 0.0, row);
        for (int j = 0; j < nStates; ++j) {
            const int c = 3 + 2 * j;
            const int e = states[j];
            rep->Printf("<TD=%10.0f,ROW=%d,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", fixedK[k - 1][e], row, c, c);
            rep->Printf("<TD=%10.0f,ROW=%d,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", k == 1 ? kHinge[e] : 0.0, row,
                        c + 1, c + 1);
        }
    }
    rep->Printf("</LOOP>\n");
    rep->Printf("</TABLE>\n");
    rep->Printf("</PROTECT>\n");
    rep->Printf("<BR>\n");
}

} // namespace zeko
