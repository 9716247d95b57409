// The input-data report "基礎の条件": the basic conditions with the pile's Young's modulus, the
// allowable values, the ground data and the pile body, each a heading and one table, written into
// an open report file. The automation members call it after opening the file and setting the
// record's unit system and report mode.
#pragma once

namespace zeko {

class CReportFile;
struct CDesignRecord;

// Writes the four blocks in the record's layout: SI when m_nUnitSI is 1 (through
// WriteAnteiInputReportSI), else gravitational, with the SI values in parentheses when
// m_nReportMode is 6. The double is not used. 1 when all four blocks were written; 0 when the
// cells of a table could not be allocated ("メモリ確保エラー" is shown; the blocks before it
// stand complete in the file) or when there is no report or record. A report whose open failed
// writes nothing and still gives 1.
int WriteAnteiInputReport(CReportFile* report, CDesignRecord* record, double unused);
// The SI layout, whatever the record's unit system; same results.
int WriteAnteiInputReportSI(CReportFile* report, CDesignRecord* record, double unused);

} // namespace zeko
