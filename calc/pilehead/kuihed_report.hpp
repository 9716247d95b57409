// What the two files of the pile-head report share: the number texts ("---" for a value that
// could not be computed), the standard row table that twelve check writers print, and the
// record's current pile-head fields, which the report puts back when it is done.
#pragma once

#include "calc/pilehead/kuihed.hpp"
#include "report/report_table.hpp"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zeko::kuihed_report {

// Entered and finite.
bool Computed(double v);
// `v` in `format`, or "---" when it could not be computed.
std::string Num(const char* format, double v);
// The pile diameter (the steel pipe's for kind 7) in mm; lengths kept in cm in mm.
double PileDiameterMm(const CDesignRecord& r);
double CmToMm(double cm);

// A column of a standard table after the common ones: symbol (row 0), unit (row 1: the unit
// kind's label, or `unitText`; "" none) and the row's value.
struct OwnColumn {
    const char* symbol = "";
    UnitKind unit = UnitKind::None;
    const char* unitText = nullptr;
    const char* format = "%8.2f";
    std::function<double(const HedReportRow&)> value;
    bool integer = false; // "%d" of the value
};

struct RowTable {
    bool byKind = false;      // 杭種/番号 with the kind No., 浮力 and 液状化 always, a box each
    bool kindsHeader = false; // 杭種/番号 in a different-length design (vertical bearing, punching)
    bool spacedTable = false; // "<TABLE ROW=%d, COL=%d>"
    bool factorColumn = true; // column 5 割増係数
    int indent = 3;           // <INDENT NO=n> before the table
    std::vector<std::array<int, 3>> widths; // after column 0: {width, first, last}
    std::vector<OwnColumn> own;
};

// Steps 4 to 10 of a standard table: INDENT, TABLE, widths, header, rows.
void WriteRowTable(CKuiHed& k, CReportFile& f, const HedReportRows& rows, const RowTable& t);
// The table of the yield moments (summary, and the comparison of the details).
RowTable YieldTable(bool byKind);

// The record's current pile-head fields, which the design conditions load kind by kind.
struct CurrentHeadFields {
    double embed, headToTop, frontToSide, virtualDiameter, virtualCover, layerDistance, pullOutDepth;
    int16_t barStressPos, designMoment;
    static CurrentHeadFields Of(const CDesignRecord& r);
    void Restore(CDesignRecord& r) const;
};

} // namespace zeko::kuihed_report
