// The table of what the program provides, its completeness and the refusal of an empty entry.
#include "shell/program_table.hpp"

#include "platform/commands.hpp"
#include "platform/services.hpp"
#include "shell/main_frame.hpp"

namespace zeko {

// Sent, not posted, so OnMdiActivate has run by the time this returns. A null main frame does
// nothing.
void ActivateResultWindow(CMainFrame* mainFrame, CWnd& wnd) {
    if (mainFrame)
        mainFrame->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(&wnd), 0);
}

ProgramTable& GetProgramTable() {
    // One table for the whole run. Names and print bits come from the member initialisers; every
    // factory and service stays empty until filled.
    static ProgramTable table;
    return table;
}

std::string ResultWindowEntryName(ProgramCalc calc) {
    // For kProgramStability this gives "杭の安定計算の結果ウィンドウ".
    return std::string(GetProgramTable().calcs[calc].name) + "の結果ウィンドウ";
}

std::string FigureEntryName(ProgramCalc calc) {
    return std::string(GetProgramTable().calcs[calc].name) + "の図";
}

// Checks only the stability result window and the bearing figure, then the five services in their
// declared order. A table left unfilled gives seven names.
std::vector<std::string> ProgramTable::MissingEntries() const {
    std::vector<std::string> missing;
    if (!calcs[kProgramStability].resultWindow)
        missing.push_back(ResultWindowEntryName(kProgramStability));
    if (!calcs[kProgramBearing].figure)
        missing.push_back(FigureEntryName(kProgramBearing));
    const std::pair<bool, const char*> services[] = {
        {static_cast<bool>(printDialog), kPrintDialogEntry},
        {static_cast<bool>(designReport), kDesignReportEntry},
        {static_cast<bool>(pileComparison), kPileComparisonEntry},
        {static_cast<bool>(inputReport), kInputReportEntry},
        {static_cast<bool>(pageDrawings), kPageDrawingsEntry},
    };
    for (const auto& [filled, name] : services)
        if (!filled)
            missing.emplace_back(name);
    return missing;
}

std::string MissingEntryText(const std::string& what) {
    return what + "はこのプログラムに組み込まれていないため、実行できません。";
}

bool RefuseMissingEntry(const std::string& what) {
    AfxMessageBox(MissingEntryText(what), MB_OK | MB_ICONWARNING);
    // Always false, so a caller can write return RefuseMissingEntry(name).
    return false;
}

} // namespace zeko
