// The stability report driver: which chapters each output mode writes, the top of the report,
// and the output-items dialog that shapes the details chapter. Also the helpers the chapters
// share.
#include "calc/stability/antei_report.hpp"

#include "engine/group_analysis.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"
#include "report/report_file.hpp"
#include "report/report_text.hpp"

#include <algorithm>

namespace zeko {

// Returns 0 when there is no record or report, and when the report is done; -1 on cancel or
// refusal. Modes 1-4 write the design conditions, modes 2, 3 and 5 the summary, and modes 3 and 6
// the details.
int CAntei::WriteReport() {
    CDesignRecord* rec = m_pRecord;
    if (rec == nullptr)
        return 0;
    CReportFile* report = ReportOf(*rec);
    if (report == nullptr)
        return 0;
    const int mode = rec->m_nReportMode;

    // Only modes up to 3 open with the PRE block holding the title, when one is set, and the
    // level-1 outline heading.
    if (mode <= 3) {
        report->Printf("<PRE>\n");
        const std::string title = ToUtf8(FieldText(rec->m_szTitle));
        if (!title.empty())
            report->Printf("%s\n\n", ReportText(title).c_str());
        report->Printf("<OUTLINE,LEVEL=1>ゼコＳ</OUTLINE>\n\n");
        report->Printf("</PRE>\n");
    }
    // A chapter whose values the engine refuses ends the report with the engine's reason.
    auto refuse = [&] {
        AfxMessageBox(m_KuiCalc.m_szCalcError, MB_OK | MB_ICONWARNING);
        return -1;
    };
    // The design conditions come first; their failure ends the report before any summary or detail
    // is written.
    if ((mode == 1 || mode == 2 || mode == 3 || mode == 4) &&
        !AnteiWriteDesignConditions(*this, report, mode))
        return refuse();
    if (mode == 2 || mode == 3 || mode == 5)
        WriteResultSummary(report, mode);
    // The dialog is asked again for each such report. Its scope ends before the details are
    // written, and Cancel returns -1 with no details.
    if (mode == 3 || mode == 6) {
        int answer = 0;
        {
            CAnteiOutputItemsDlg dlg(this);
            answer = static_cast<int>(dlg.DoModal());
        }
        if (answer != IDOK)
            return -1;
        if (!WriteResultDetails(report))
            return refuse();
    }
    return 0;
}

// ---- Output-items dialog

const DialogTemplate& AnteiOutputItemsTemplate() {
    using namespace dlg;
    // Built once, at first use; the dialog is laid out from it rather than from a resource.
    static const DialogTemplate t{
        IDD_ANTEI_OUTPUT_ITEMS,
        "杭の安定計算",
        {0, 0, 186, 130},
        "ＭＳ Ｐゴシック",
        9,
        {
            Static(-1, "出力項目の指定", {7, 7, 172, 10}).Center(),
            GroupBox(-1, "安定計算結果", {7, 22, 172, 34},
                     {Radio(IDC_OUTPUT_RESULTS_OFF, "出力しない", {18, 36, 60, 10}).Group().TabStop(),
                      Radio(IDC_OUTPUT_RESULTS_ON, "出力する", {96, 36, 60, 10})}),
            GroupBox(-1, "地中部断面力計算結果", {7, 62, 172, 34},
                     {Radio(IDC_OUTPUT_FORCES_OFF, "出力しない", {18, 76, 60, 10}).Group().TabStop(),
                      Radio(IDC_OUTPUT_FORCES_ON, "出力する", {96, 76, 60, 10})}),
            Button(IDOK, "OK", {66, 108, 54, 14}).Default().Group(),
            Button(IDCANCEL, "ｷｬﾝｾﾙ", {125, 108, 54, 14}),
        },
    };
    return t;
}

CAnteiOutputItemsDlg::CAnteiOutputItemsDlg(CAntei* calc)
    : CDialog(AnteiOutputItemsTemplate()), m_pCalc(calc) {}

// All four radios route to handlers that only pull the controls into the members.
const MessageMap* CAnteiOutputItemsDlg::GetMessageMap() const {
    static const MessageMap map =
        MessageMapBuilder<CAnteiOutputItemsDlg>(CDialog::ClassMessageMap())
            .Command(IDC_OUTPUT_RESULTS_OFF, &CAnteiOutputItemsDlg::OnResultsClicked)
            .Command(IDC_OUTPUT_RESULTS_ON, &CAnteiOutputItemsDlg::OnResultsClicked)
            .Command(IDC_OUTPUT_FORCES_OFF, &CAnteiOutputItemsDlg::OnGroundForcesClicked)
            .Command(IDC_OUTPUT_FORCES_ON, &CAnteiOutputItemsDlg::OnGroundForcesClicked)
            .Build();
    return &map;
}

// DDX_Radio numbers each group from its first button: OFF is 0 and ON is 1.
void CAnteiOutputItemsDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_OUTPUT_RESULTS_OFF, m_nResults);
    DDX_Radio(pDX, IDC_OUTPUT_FORCES_OFF, m_nGroundForces);
}

// The stored flags are turned into 0 or 1. Without a calculation both stay -1, which leaves every
// radio unchecked.
bool CAnteiOutputItemsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_pCalc != nullptr) {
        m_nResults = m_pCalc->m_bOutResults != 0 ? 1 : 0;
        m_nGroundForces = m_pCalc->m_bOutGroundForces != 0 ? 1 : 0;
    }
    UpdateData(false);
    return true;
}

// Writes both 0/1 choices back into the calculation; the Cancel path never reaches this.
void CAnteiOutputItemsDlg::OnOK() {
    UpdateData(true);
    if (m_pCalc != nullptr) {
        m_pCalc->m_bOutResults = m_nResults;
        m_pCalc->m_bOutGroundForces = m_nGroundForces;
    }
    EndDialog(IDOK);
}

void CAnteiOutputItemsDlg::OnResultsClicked() {
    UpdateData(true);
}

void CAnteiOutputItemsDlg::OnGroundForcesClicked() {
    UpdateData(true);
}

// ---- Shared helpers

namespace antei_report {

const char* DirectionText(const CDesignRecord& r, int direction) {
    // Structure 1 takes the wall wording for both directions.
    const bool wall = r.m_nStructure == 1;
    if (direction == 1)
        return wall ? "断面方向" : "橋軸方向";
    return wall ? "延長方向" : "直角方向";
}

double AllowDisp(const CDesignRecord& r, const CheckCase& c) {
    // Allowance set 1 uses the normal-time value. Otherwise, a liquefied case uses the L1
    // liquefaction value and every other case the plain L1 value.
    if (c.nAllowSet == 1)
        return r.m_dAllowDisp;
    if (c.nLiquefied == 1)
        return r.m_dAllowDispL1Liq;
    return r.m_dAllowDispL1;
}

int CaissonIndex(const CheckCase& c) {
    // The same index order as the load states of the caisson chapter and the per-pile push-in
    // arrays.
    if (c.nAllowSet == 1)
        return 0;
    return c.nLiquefied == 1 ? 2 : 1;
}

bool CaissonLimits(const CDesignRecord& r) {
    return r.m_nGroupEffect == 1 && r.m_nCaissonMode == 1;
}

const PileRow* RowTable(const CDesignRecord& r, int direction) {
    return direction == 1 ? r.m_aRowsAxis : r.m_aRowsPerp;
}

int RowCount(const CDesignRecord& r, int direction) {
    // The count is clamped to 0..kMaxGroups, so a bad record value cannot run past the table.
    return std::clamp<int>(direction == 1 ? r.m_nRowsAxis : r.m_nRowsPerp, 0, kMaxGroups);
}

std::string SafeCaseLabel(const CAntei& antei, int c) {
    const CheckCase& k = antei.m_pRecord->m_aCheckCases[c];
    // The label is built from the case's direction and buoyancy and the record's uplift type.
    return ReportText(antei.CaseLabel(k.nDir, antei.m_pRecord->m_nUpliftType, k.nBuoyancy, c));
}

} // namespace antei_report

} // namespace zeko
