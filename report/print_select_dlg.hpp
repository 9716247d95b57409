// The print dialog (template 133): which report items (design conditions, result list, details)
// of which calculations go into one joined print file, "print.prn" in the work folder, which the
// output tool then prints or previews. Each chosen calculation's result window writes its own
// report file on command (created hidden when the view has none), and the dialog copies those
// files one after the other under a heading per calculation, with page breaks between the parts.
#pragma once

#include "platform/dialog.hpp"
#include "report/print_view.hpp"

#include <filesystem>
#include <string>

namespace zeko {

enum : int {
    IDD_PRINT_SELECT = 133,
    IDC_PRINT_CONDITIONS = 1050,
    IDC_PRINT_RESULT_LIST = 1032,
    IDC_PRINT_DETAILS = 1051,
    IDC_PRINT_LIQUEFACTION = 1052,
    IDC_PRINT_BEARING = 1053,
    IDC_PRINT_STABILITY = 1054,
    IDC_PRINT_SECTION = 1034,
    IDC_PRINT_PILEHEAD = 1036,
    IDC_PRINT_PAPER = 1015,
    IDC_PRINT_PREVIEW = 1016,
    IDC_PRINT_NOTE = 2950,
    // What a result window is asked to write for the joined file, item by item, and its close.
    ID_PRINT_JOIN_CONDITIONS = 32906,
    ID_PRINT_JOIN_RESULT_LIST = 32907,
    ID_PRINT_JOIN_DETAILS = 32908,
    ID_RESULT_WINDOW_CLOSE = 5010,
};

const DialogTemplate& PrintSelectTemplate();

// The folder in which the liquefaction program leaves its three report files.
std::filesystem::path LiquefactionReportFolder();

class CPrintSelectDlg : public CDialog {
  public:
    // `output` 0 印刷, 1 プレビュー. The unit switch and the calculation bits are taken as the
    // callers pass them; the dialog needs neither.
    CPrintSelectDlg(IPrintView* view, int output, short unitSI, int calcBits, CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;
    // The note is drawn in red.
    void OnCtlColor();

    // Appends `report` to `print`, line by line; a last line without a line end is copied with
    // one. False, after telling the user which file and why, when the report cannot be read or
    // the print file cannot be written.
    [[nodiscard]] static bool AppendReportFile(const std::string& report, const std::string& print);
    [[nodiscard]] static bool AppendPageBreak(const std::string& print);

    IPrintView* m_pView; // not owned
    int m_nOutput;
};

} // namespace zeko
