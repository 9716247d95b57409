// The pile-arrangement table and the embedment-check table that both the bearing report and the
// embedment report (NEIREZU.PRN) print, written once through the report table writer.
#pragma once

namespace zeko {

class CReportFile;
struct CDesignRecord;

// The rows of the pile arrangement, 4 columns: row number, distance, angle ① and angle ② (or
// "---"). The perpendicular rows for a different-length design sloping across, else the
// bridge-axis rows; a single-length design shows angle ② in its first row only. The angle
// columns are `angleWidth` wide.
void WritePileArrangementTable(CReportFile* report, const CDesignRecord& r, int angleWidth);

// The required against the actual embedment of `rows` rows: "NG" when the required exceeds the
// actual by more than 0.0001 m. An embedment not given (a row whose pile misses the bearing
// stratum) prints "計算不可" and "NG".
void WriteEmbedmentCheckTable(CReportFile* report, const CDesignRecord& r, int rows, const double* embed);

} // namespace zeko
