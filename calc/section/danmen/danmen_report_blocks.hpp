// The pieces the stress tables of the section report share (danmen_report_tables.cpp: steel-pipe,
// H-steel, RC and soil-cement piles; danmen_report_phc.cpp: PHC, SC and cast-in-place piles): a
// value of a stored result record by its byte, N/A and |M/Z|, and the blocks of at most four
// result columns of every pile-kind No. that has rows to print.
#pragma once

#include "calc/section/danmen/danmen.hpp"

#include <algorithm>

namespace zeko::danmen_report {

// The value of a result record at `byte`, as the records are laid out per pile kind.
double At(const StressResult& r, int byte);

// N/A (N/mm2) from N in kN and A in mm2, and |M/Z| from M in kN·m and Z in mm3. A record
// without an area or modulus has no such stress: false, and the cell stays empty.
bool AxialStress(const StressResult& r, double* out);
bool BendingStress(const StressResult& r, double* out);

// A table of `k` result columns: `tableLine` takes the row count (when `rows` is not negative)
// and the column count.
void OpenBlock(CReportFile* f, const char* tableLine, int rows, int k);
void CloseBlock(CReportFile* f);

// The block structure of every table: blocks of four result columns, the last one shorter.
template <class Write> void ForEachBlock(int n, Write write) {
    for (int b = 0; b < n; b += 4)
        write(b, std::min(4, n - b));
}

// The blocks of every pile-kind No. with rows of `filter` to print, each No. under its heading:
// write(rows, b, k) writes the block of the k rows from b.
template <class Write>
void ForEachKindBlock(CDanmen& d, CReportFile* f, int detail, int filter, Write write) {
    const CDesignRecord* r = d.m_pRecord;
    const int groups = std::clamp(r->GetGroupCount(), 0, kDanmenKinds);
    int notFirst = 0;
    for (int i = 0; i < groups; ++i) {
        const CDanmen::ReportRows rows = d.GetReportRows(detail, i, r->m_nHeadFix, filter);
        if (rows.empty())
            continue;
        d.WriteKindHeading(f, i, detail, notFirst);
        notFirst = 1;
        ForEachBlock(static_cast<int>(rows.size()), [&](int b, int k) { write(rows, b, k); });
    }
}

} // namespace zeko::danmen_report
