// The pile-arrangement and embedment-check tables of the bearing and embedment reports.
#include "calc/bearing/embedment_tables.hpp"

#include "input/framework/edit_helpers.hpp"
#include "record/design_record.hpp"
#include "report/report_file.hpp"
#include "report/report_table.hpp"

#include <algorithm>

namespace zeko {

// Writes two report tables through CReportTableWriter: the pile-head arrangement, giving distance
// and two rake angles per row, and the embedment check, giving required against computed embedment
// with an OK/NG verdict. Each clamps its row count to 0..kMaxGroups and opens a table of n+1 rows,
// with one header row. It writes the header, then one row per pile row, then closes the table.
void WritePileArrangementTable(CReportFile* report, const CDesignRecord& r, int angleWidth) {
    const bool perp = r.m_nLengthMode == 1 && r.m_nSlopeDir != 0;
    const int n = std::clamp<int>(perp ? r.m_nGroupRowsPerp : r.m_nGroupRowsAxis, 0, kMaxGroups);
    CReportTableWriter t(report, r.m_nUnitSI != 0);
    t.Open(n + 1, {{4, "%2.0f"}, {10, "%7.3f"}, {angleWidth, "%7.3f"}, {angleWidth, "%7.3f"}});
    t.BeginHeader();
    t.Rule(11, 0, 0, 0, 3);
    t.Head(0, 1, "距離 (m)");
    t.Head(0, 2, "角度1(度)");
    t.Head(0, 3, "角度2(度)");
    t.EndHeader();
    t.BeginLoop();
    // Column rules are written only when there is at least one row.
    if (n > 0)
        t.RuleColumns(9, 1, n);
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        const GroupGeom& g = perp ? r.m_aPileHeadsPerp[i] : r.m_aPileHeadsAxis[i];
        t.Head(row, 0, FormatInt("%2d", row));
        t.Number(row, 1, g.dPos);
        if (r.m_nRakedPile == 1) {
            t.Number(row, 2, g.dAngle);
            if (perp)
                t.Number(row, 3, r.m_aRakeAngleCross[i]);
            else if (r.m_nLengthMode == 1 || i == 0)
                t.Number(row, 3, r.m_aRakeAngleAxis[i]);
            else
                t.Head(row, 3, "---");
        } else {
            t.Head(row, 2, "---");
            t.Head(row, 3, "---");
        }
    }
    t.Close();
}

void WriteEmbedmentCheckTable(CReportFile* report, const CDesignRecord& r, int rows, const double* embed) {
    static constexpr ReportTableForm kCentred{.table = "<TABLE ROW=%d,COL=%d,ALIGN=CENTER>\n"};
    const int n = std::clamp(rows, 0, kMaxGroups);
    CReportTableWriter t(report, r.m_nUnitSI != 0, kCentred);
    t.Open(n + 1, {{4, "%2.0f"},
                   {12, "%9.3f", UnitKind::None, kReportLeft},
                   {12, "%9.3f", UnitKind::None, kReportLeft},
                   {8, "%2.0f"}});
    t.BeginHeader();
    t.RuleColumns(9, 0, 0);
    t.Head(0, 0, "No");
    t.Head(0, 1, 1, "必要根入長", kReportCenter);
    t.Head(0, 2, 2, "根入長", kReportCenter);
    t.Head(0, 3, "判定");
    t.EndHeader();
    t.BeginLoop();
    if (n > 0)
        t.RuleColumns(9, 1, n);
    // A required embedment never entered is shown as missing, and nothing is judged against it.
    const double required = r.m_dRequiredEmbedment;
    const bool given = IsEnteredFinite(required);
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        t.Head(row, 0, FormatInt("%d", row));
        if (given)
            t.Number(row, 1, required);
        else
            t.Head(row, 1, "---");
        const bool computed = IsEnteredFinite(embed[i]);
        if (computed)
            t.Number(row, 2, embed[i]);
        else
            t.Head(row, 2, 2, "計算不可", kReportLeft);
        if (given)
            t.Head(row, 3, !computed || required - embed[i] > 0.0001 ? "NG" : "OK");
    }
    t.Close();
}

} // namespace zeko
