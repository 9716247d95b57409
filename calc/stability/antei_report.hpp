// The stability report of a calculation object: the output-items dialog that asks which parts of
// the details chapter are wanted, the chapters that other parts of the report write (reached
// through the hooks below, which write nothing until those chapters are built), and the small
// helpers the chapters share.
#pragma once

#include "calc/stability/antei.hpp"
#include "platform/dialog.hpp"

#include <string>

namespace zeko {

class CReportFile;

enum : int {
    IDD_ANTEI_OUTPUT_ITEMS = 2008,
    IDC_OUTPUT_RESULTS_OFF = 1033,
    IDC_OUTPUT_RESULTS_ON = 1034,
    IDC_OUTPUT_FORCES_OFF = 1035,
    IDC_OUTPUT_FORCES_ON = 1036,
};

const DialogTemplate& AnteiOutputItemsTemplate();

// "出力項目の指定": whether the details chapter holds the stability results (安定計算結果) and the
// in-ground member forces (地中部断面力計算結果). OK stores both choices into the calculation,
// which keeps them for its later reports; Cancel changes nothing.
class CAnteiOutputItemsDlg : public CDialog {
  public:
    explicit CAnteiOutputItemsDlg(CAntei* calc);

    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnResultsClicked();
    void OnGroundForcesClicked();

    int m_nResults = -1;      // 0 出力しない, 1 出力する; -1 until initialised
    int m_nGroundForces = -1; // the same for the member forces
    CAntei* m_pCalc;          // not owned
};

// ---- Chapters written in their own files, reached through these hooks.

// The design-conditions chapter, for the output modes 1 to 4.
void AnteiWriteDesignConditions(CAntei& antei, CReportFile* report, int mode);
// The in-ground member forces of case c: pile row `row` of a single-length design (`numbered`
// when the case's direction has more than one analysed row), or pile group `group` of a
// different-length design. Each makes its row's pile group current itself.
void AnteiWriteGroundForces(CAntei& antei, CReportFile* report, int c, int row, int numbered);
void AnteiWriteGroundForcesMulti(CAntei& antei, CReportFile* report, int c, int group);

namespace antei_report {

// "橋軸方向"/"断面方向" for direction 1, else "直角方向"/"延長方向".
const char* DirectionText(const CDesignRecord& r, int direction);
// Allowable displacement (mm) of a calculated case.
double AllowDisp(const CDesignRecord& r, const CheckCase& c);
// Index of the case's virtual-caisson limit: 0 常時, 2 with liquefaction, 1 otherwise.
int CaissonIndex(const CheckCase& c);
// True when the push-in capacity is limited by the virtual caisson.
bool CaissonLimits(const CDesignRecord& r);
// The row table of a direction (1 bridge axis, else perpendicular) and its row count, within 30.
const PileRow* RowTable(const CDesignRecord& r, int direction);
int RowCount(const CDesignRecord& r, int direction);
// The case label made safe for running text.
std::string SafeCaseLabel(const CAntei& antei, int c);

} // namespace antei_report

} // namespace zeko
