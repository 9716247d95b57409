// The print dialog and the joined print file.
#include "report/print_select_dlg.hpp"

#include "platform/file.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "record/work_folder.hpp"
#include "record/zeko_doc.hpp"
#include "report/output_tool_start.hpp"
#include "report/report_text.hpp"

#include <system_error>
#include <vector>

namespace zeko {
namespace {

constexpr COLORREF kNoteRed = RGB(255, 0, 0);

// Parallel arrays indexed by item: 0 design conditions, 1 result list, 2 details. item[i] in OnOK,
// the box, the window command and the liquefaction file all share index i.
const int kItemBoxes[3] = {IDC_PRINT_CONDITIONS, IDC_PRINT_RESULT_LIST, IDC_PRINT_DETAILS};
const int kItemCommands[3] = {ID_PRINT_JOIN_CONDITIONS, ID_PRINT_JOIN_RESULT_LIST, ID_PRINT_JOIN_DETAILS};
const char* const kLiquefactionFiles[3] = {"液状化設計条件.Prn", "液状化結果一覧.Prn", "液状化詳細.Prn"};

// The calculations after the liquefaction program, in the order they are joined.
struct CalcEntry {
    PrintCalc calc;
    int box;
    const char* heading;
    const char* reportFile;
};
// The order here is the join order; index n matches calc[n] in OnOK, laterCalc's positions and the
// boxes 1..4 in OnInitDialog.
const CalcEntry kCalcs[4] = {
    {PrintCalc::Bearing, IDC_PRINT_BEARING, "<OUTLINE,LEVEL=1>杭の許容支持力</OUTLINE>", "KUISIJI.PRN"},
    {PrintCalc::Stability, IDC_PRINT_STABILITY, "<OUTLINE,LEVEL=1>ゼコＳ</OUTLINE>", "KUIANTEI.PRN"},
    {PrintCalc::Section, IDC_PRINT_SECTION, "<OUTLINE,LEVEL=1>杭の断面計算</OUTLINE>", "KUIDANMN.PRN"},
    {PrintCalc::PileHead, IDC_PRINT_PILEHEAD, "<OUTLINE,LEVEL=1>杭頭処理</OUTLINE>", "KUIHED.PRN"},
};
constexpr const char* kPrintFile = "print.prn";
constexpr const char* kLiquefactionHeading = "<OUTLINE,LEVEL=1>液状化の検討</OUTLINE>";

// Appends CP932 bytes to the print file; false, after telling the user why, when the file
// cannot be opened or written.
bool AppendBytes(const std::string& path, const std::string& bytes) {
    try {
        File f(path, File::Mode::ReadWrite);
        f.Seek(f.Length());
        f.Write(bytes.data(), bytes.size());
        f.Close();
    } catch (const FileException& e) {
        AfxMessageBox(
            WithFileCause(Format("%s に書き込めません。(%d)", path.c_str(), FileCauseNumber(e.Cause())), e),
            MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

// UTF-8 lines ending in "\n" as the print file holds them: CP932 with CR LF.
std::string PrintBytes(const std::string& utf8) {
    return WithCrLf(ToCp932(utf8));
}

bool AppendText(const std::string& path, const std::string& utf8) {
    return AppendBytes(path, PrintBytes(utf8));
}

} // namespace

// Built once on first call; each dialog shares the one template.
const DialogTemplate& PrintSelectTemplate() {
    using namespace dlg;
    static const DialogTemplate t{
        IDD_PRINT_SELECT,
        "印刷",
        {0, 0, 236, 156},
        "ＭＳ Ｐゴシック",
        9,
        {
            GroupBox(-1, "種別選択", {7, 7, 96, 58},
                     {CheckBox(IDC_PRINT_CONDITIONS, "設計条件", {16, 20, 80, 10}).Group().TabStop(),
                      CheckBox(IDC_PRINT_RESULT_LIST, "結果一覧", {16, 34, 80, 10}).TabStop(),
                      CheckBox(IDC_PRINT_DETAILS, "詳細印刷", {16, 48, 80, 10}).TabStop()}),
            GroupBox(-1, "項目選択", {110, 7, 119, 86},
                     {CheckBox(IDC_PRINT_LIQUEFACTION, "液状化の検討", {119, 20, 104, 10}).Group().TabStop(),
                      CheckBox(IDC_PRINT_BEARING, "支持力の計算", {119, 34, 104, 10}).TabStop(),
                      CheckBox(IDC_PRINT_STABILITY, "安定計算", {119, 48, 104, 10}).TabStop(),
                      CheckBox(IDC_PRINT_SECTION, "杭本体の断面計算", {119, 62, 104, 10}).TabStop(),
                      CheckBox(IDC_PRINT_PILEHEAD, "杭頭結合部の計算", {119, 76, 104, 10}).TabStop()}),
            Radio(IDC_PRINT_PAPER, "印刷", {16, 70, 60, 10}).Group().TabStop(),
            Radio(IDC_PRINT_PREVIEW, "プレビュー", {16, 83, 80, 10}),
            Static(IDC_PRINT_NOTE,
                   "※断面と杭頭は個別に計算結果を保存していますので安定計算の後に各計算を行わなければ安定と異"
                   "なった"
                   "結果が印字されます。",
                   {7, 100, 222, 28})
                .Multiline(),
            Button(IDOK, "OK", {114, 135, 54, 14}).Default().Group().TabStop(),
            Button(IDCANCEL, "ｷｬﾝｾﾙ", {175, 135, 54, 14}).TabStop(),
        },
    };
    return t;
}

std::filesystem::path LiquefactionReportFolder() {
    std::error_code ec;
    std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    // When the system gives no temp folder, the liquefaction reports are looked for under "/tmp".
    if (ec)
        temp = "/tmp";
    return temp / "FluvetCalsRes.datPRINT";
}

CPrintSelectDlg::CPrintSelectDlg(IPrintView* view, int output, short unitSI, int calcBits, CWnd* parent)
    : CDialog(PrintSelectTemplate(), parent), m_pView(view), m_nOutput(output) {
    (void)unitSI;
    (void)calcBits;
}

void CPrintSelectDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // DDX_Radio maps the group starting at IDC_PRINT_PAPER to its index: 0 paper, 1 preview.
    DDX_Radio(pDX, IDC_PRINT_PAPER, m_nOutput);
}

void CPrintSelectDlg::OnCtlColor() {
    if (CWnd* note = GetDlgItem(IDC_PRINT_NOTE))
        note->SetTextColor(kNoteRed);
}

bool CPrintSelectDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    OnCtlColor();
    // Index 0 is liquefaction, 1..4 follow kCalcs, matching calcBoxes below.
    bool enabled[5] = {m_pView->PrintFluvetStarted() != 0, false, false, false, false};
    for (int i = 0; i < 4; ++i)
        enabled[i + 1] = m_pView->PrintHasCalc(kCalcs[i].calc);
    const int calcBoxes[5] = {IDC_PRINT_LIQUEFACTION, IDC_PRINT_BEARING, IDC_PRINT_STABILITY,
                              IDC_PRINT_SECTION, IDC_PRINT_PILEHEAD};
    bool any = false;
    for (bool e : enabled)
        any = any || e;
    auto set = [this](int id, bool on) {
        if (CWnd* box = GetDlgItem(id)) {
            box->EnableWindow(on);
            // A disabled box is also unchecked, so OnOK reads it as not chosen.
            box->SetCheck(on ? 1 : 0);
        }
    };
    // The three item boxes can be chosen only when at least one calculation can.
    for (int id : kItemBoxes)
        set(id, any);
    for (int i = 0; i < 5; ++i)
        set(calcBoxes[i], enabled[i]);
    return true;
}

bool CPrintSelectDlg::AppendReportFile(const std::string& report, const std::string& print) {
    std::string bytes;
    try {
        File in(report, File::Mode::Read);
        bytes.resize(static_cast<std::size_t>(in.Length()));
        // The buffer is sized to the file's length, then cut to the count actually read.
        bytes.resize(in.Read(bytes.data(), bytes.size()));
    } catch (const FileException& e) {
        AfxMessageBox(
            WithFileCause(Format("%s を読み込めません。(%d)", report.c_str(), FileCauseNumber(e.Cause())), e),
            MB_OK | MB_ICONWARNING);
        return false;
    }
    // Line by line, each line ending as the print file's lines do; a last line without its line
    // end (a closing "<RP>") is kept and given one.
    std::string out;
    out.reserve(bytes.size() + 2);
    // A CR LF pair is kept (the CR is skipped, then the LF gets a CR before it), a lone LF becomes
    // CR LF, and a lone CR is copied as it is. E.g. "a\r\nb\nc<RP>" gives "a\r\nb\r\nc<RP>\r\n".
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char ch = bytes[i];
        if (ch == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        if (ch == '\n')
            out += '\r';
        out += ch;
    }
    // An empty report appends nothing.
    if (!out.empty() && out.back() != '\n')
        out += "\r\n";
    return AppendBytes(print, out);
}

bool CPrintSelectDlg::AppendPageBreak(const std::string& print) {
    return AppendText(print, "<RP>\n");
}

void CPrintSelectDlg::OnOK() {
    CDesignRecord* rec = m_pView->PrintRecord();
    const std::string workDir = WorkFolder(*rec);
    if (workDir.empty()) {
        AfxMessageBox(NoWorkFolderText(kPrintFile), MB_OK | MB_ICONWARNING);
        return;
    }
    // The file name is appended to the work folder's text as it stands, with no separator added.
    const std::string printPath = workDir + kPrintFile;
    std::error_code ec;
    // A failure here is not reported by itself; the Create below then fails and shows the message.
    std::filesystem::create_directories(workDir, ec);

    bool item[3];
    for (int i = 0; i < 3; ++i)
        item[i] = IsDlgButtonChecked(kItemBoxes[i]) == 1;
    const bool liquefaction = IsDlgButtonChecked(IDC_PRINT_LIQUEFACTION) == 1;
    bool calc[4];
    for (int i = 0; i < 4; ++i)
        calc[i] = IsDlgButtonChecked(kCalcs[i].box) == 1;

    // The print file anew, with the design's title (a user text: it must not open a tag). A
    // file that cannot be made or written ends the join with its message; the dialog stays.
    try {
        File created(printPath, File::Mode::Create);
        created.Close();
    } catch (const FileException& e) {
        AfxMessageBox(
            WithFileCause(Format("%s を作成できません。(%d)", printPath.c_str(), FileCauseNumber(e.Cause())),
                          e),
            MB_OK | MB_ICONWARNING);
        return;
    }
    const std::string title = ToUtf8(FieldText(rec->m_szTitle));
    if (!title.empty() && !AppendText(printPath, ReportText(title) + "<BR>\n<BR>\n"))
        return;

    if (!item[0] && !item[1] && !item[2]) {
        AfxMessageBox("印刷する種別が選択されていません。", MB_OK, "出力警告");
        return;
    }
    if (!liquefaction && !calc[0] && !calc[1] && !calc[2] && !calc[3]) {
        AfxMessageBox("印刷する項目が選択されていません。", MB_OK, "出力警告");
        return;
    }

    // Whether an item after i is checked, so a page break goes between items but not after the
    // last. E.g. items 0 and 2 checked: after 0 a break, after 2 none.
    auto laterItem = [&](int i) {
        for (int j = i + 1; j < 3; ++j)
            if (item[j])
                return true;
        return false;
    };
    // A later calculation box than position p (0 liquefaction, 1.. the calculations).
    auto laterCalc = [&](int p) {
        // laterCalc(0) checks all four calculations, so the liquefaction part ends with a break
        // when any calculation follows it.
        for (int j = p; j < 4; ++j)
            if (calc[j])
                return true;
        return false;
    };
    auto headingBlock = [&](const char* heading) {
        // Each part's heading resets the indent to 0 first.
        return AppendText(printPath, std::string("<INDENT NO=0>\n") + heading + "\n<BR>\n");
    };

    if (liquefaction) {
        if (!headingBlock(kLiquefactionHeading))
            return;
        for (int i = 0; i < 3; ++i) {
            // The liquefaction reports are read from LiquefactionReportFolder(); nothing is asked
            // of a window for them.
            if (!item[i] || m_pView->PrintFluvetStarted() == 0)
                continue;
            if (!AppendReportFile((LiquefactionReportFolder() / kLiquefactionFiles[i]).string(), printPath))
                return;
            // E.g. liquefaction with items 0 and 1 and Bearing chosen: after item 1 laterItem(1)
            // is false, but laterCalc(0) is true, so a break precedes the Bearing heading.
            if ((laterItem(i) || laterCalc(0)) && !AppendPageBreak(printPath))
                return;
        }
    }

    // Hidden windows made for the join close again, also when the join stops at a file error.
    std::vector<CWnd*> created;
    auto closeCreated = [&] {
        for (CWnd* wnd : created)
            wnd->SendMessage(WM_COMMAND, MAKEWPARAM(ID_RESULT_WINDOW_CLOSE, 0), 0);
        created.clear();
    };
    for (int n = 0; n < 4; ++n) {
        if (!calc[n])
            continue;
        const CalcEntry& entry = kCalcs[n];
        if (entry.calc == PrintCalc::Section && (liquefaction || calc[0] || calc[1]) &&
            !AppendPageBreak(printPath)) {
            closeCreated();
            return;
        }
        if (!headingBlock(entry.heading)) {
            closeCreated();
            return;
        }
        // A window the user already has open is used and left open; only a window created here is
        // recorded for closing.
        CWnd* wnd = m_pView->PrintResultWindow(entry.calc);
        if (wnd == nullptr) {
            // The document's linked flag is copied to the design record before the hidden window
            // is made on it.
            if (auto* doc = dynamic_cast<CZekoDoc*>(m_pView->PrintDocument()))
                rec->m_bLinked = doc->m_bLinked;
            wnd = m_pView->PrintCreateResultWindow(entry.calc);
            if (wnd != nullptr)
                created.push_back(wnd);
        }
        const std::string reportPath = workDir + entry.reportFile;
        for (int i = 0; i < 3; ++i) {
            if (!item[i])
                continue;
            // A window that cannot write its report must not leave the previous one to be
            // taken for its own.
            std::filesystem::remove(reportPath, ec);
            if (wnd != nullptr)
                wnd->SendMessage(WM_COMMAND, MAKEWPARAM(kItemCommands[i], 0), 0);
            // A report its window did not write is not left out of the print without a word.
            if (!AppendReportFile(reportPath, printPath) || (laterItem(i) && !AppendPageBreak(printPath))) {
                closeCreated();
                return;
            }
        }
        // Whether a later calculation follows decides the break between calculations.
        if (laterCalc(n + 1) && !AppendPageBreak(printPath)) {
            closeCreated();
            return;
        }
    }

    // Here the joined file stays on disk and the dialog stays open.
    if (FindOutputTool().empty()) {
        AfxMessageBox("出力ツールがインストールされていません。", MB_OK);
        return;
    }
    // The preview radio gives mode 1, otherwise 0.
    StartOutputTool(IsDlgButtonChecked(IDC_PRINT_PREVIEW) == 1 ? 1 : 0, printPath);
    // The hidden windows close only after the output tool was started on the joined file.
    closeCreated();
    EndDialog(IDOK);
}

} // namespace zeko
