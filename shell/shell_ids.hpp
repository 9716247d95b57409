// Command ids, bar ids and the fixed texts of the application shell: the menus, the toolbar, the
// status panes, the calculation bar and the page bars all speak in these numbers, and the
// automation and the view reach the same handlers with them.
#pragma once

#include "platform/control_bars.hpp"

#include <string>
#include <vector>

namespace zeko {

enum : UINT {
    // Frame and application.
    ID_SETTINGS = 46,
    ID_CLOSE_RESULT_WINDOWS = 49,
    ID_VIEW_CALCBAR = 115,
    ID_TOGGLE_INSERT = 2000,
    ID_OPEN_SAMPLE = 32837,
    ID_PRINT_ZEKO = 32833,
    ID_OUTPUT_TOOL = 32836,
    ID_DOC_TEXT = 32791,
    ID_HELP_FINDER = 57667,
    ID_CONTEXT_HELP = 57669,
    ID_HELP_KEY = 57670,
    ID_DEFAULT_HELP = 57671,
    // Help menu (manual, web pages, mail).
    ID_MANUAL = 32900,
    ID_WEB_HISTORY = 32901,
    ID_WEB_FAQ = 32902,
    ID_WEB_DOWNLOAD = 32903,
    ID_WEB_HOME = 32904,
    ID_SEND_MAIL = 32842,
    // Input commands.
    ID_INPUT_SIJI = 150,
    ID_INPUT_ANTEI = 151,
    ID_INPUT_DANMEN = 152,
    ID_INPUT_KUIHED = 153,
    ID_INPUT_FIRST_PAGE = 154,
    ID_INPUT_LAST_PAGE = 163,
    ID_INPUT_EKI = 165,
    // Calculation commands and the calculation bar's buttons.
    ID_CALC_SIJI = 6000,
    ID_CALC_ANTEI = 6001,
    ID_CALC_DANMEN = 6002,
    ID_CALC_KUIHED = 6003,
    ID_CALC_RUN = 6004,
    ID_CALC_EKI = 6005,
    ID_PILE_SELECTION = 6006,
    ID_PILE_COMPARISON = 6007,
    ID_COMPARISON_FILE = 6008,
    ID_COMPARISON_HELP = 6009,
    // Bars and resources.
    ID_TOOLBAR_MAIN = 59392,
    ID_STATUS_BAR = 59393,
    ID_PAGE_BAR_1 = 59397,
    ID_PAGE_BAR_2 = 59398,
    IDR_MAINFRAME = 124,
    IDR_ZEKOTYPE = 118,
    IDR_TOOLBAR_MAIN = 117,
    IDR_TOOLBAR_CHILD = 143,
    IDD_CALC_BAR = 116,
    IDD_PAGE_BAR = 151,
    IDD_ABOUTBOX = 100,
};

// Result-window notices and the view's messages.
enum : UINT {
    WM_ZEKO_SET_DRAW_MODE = WM_USER + 1,
    WM_ZEKO_RESULT_CLOSED = WM_USER + 3,
    WM_ZEKO_INPUT_APPLIED = WM_USER + 4,
    WM_ZEKO_LIQUEFACTION = WM_USER + 5,
};

// Fixed texts of the shell.
inline constexpr const char* kMainTitle = "ゼコＳ（下部工・擁壁共通） Ver6.00";
inline constexpr const char* kProductName = "ゼコ Ver.6.00";
inline constexpr const char* kVersionText = "6.00.00";
inline constexpr const char* kAboutTitle = "ゼコＳ（下部工・擁壁共通）";
inline constexpr const char* kMessageCaption = "ゼコＳ(下部工・擁壁共通)";
inline constexpr const char* kNoProgramPath = "実行モジュールパス取得不可能";
inline constexpr const char* kCloseMainQuestion = "杭基礎ウィンドウを閉じます。よろしいですか？";
inline constexpr const char* kInsertPane = "挿入";
inline constexpr const char* kOverwritePane = "上書";
inline constexpr const char* kWorkFolderBrowseTitle =
    "ワークフォルダの場所を指定してください。\n※ワークフォルダに設定されたフォルダ内のファイルは削除される場"
    "合が\n"
    "ありますので重要ファイルが存在する場所をワークフォルダに設定しないでください。";
// After the reason a chosen work folder is refused for.
inline constexpr const char* kWorkFolderKept = "\nワークフォルダは変更されません。";
inline constexpr const char* kSampleFolderName = "サンプル";
inline constexpr const char* kDesignFilterName = "杭基礎ファイル (*.kui6)";
inline constexpr const char* kDesignFilterPattern = "*.kui6";
inline constexpr const char* kComparisonFilter = "杭基礎比較用ファイル (*.khd)";
inline constexpr const char* kWorkFolderName = "qzzeko16";
// After the configured work folder, when this copy has no folder of its own inside it.
inline constexpr const char* kSharedWorkFolder =
    "\nこのワークフォルダ内に作業用のフォルダを作成できないため、ワークフォルダを直接使用します。\n"
    "同時に起動している他のゼコと、図や計算書のファイルが互いに上書きされる場合があります。";
inline constexpr const char* kHelpFile = "help/ZEKO6.chm";

// The menus: while no design is open, and while one is.
const std::vector<MenuItem>& MainFrameMenu();
const std::vector<MenuItem>& DesignMenu();

// An accelerator: a key in the renderer's notation ("Ctrl+N", "Insert", "Shift+F1") and its command.
struct Accelerator {
    const char* key;
    UINT id;
};
const std::vector<Accelerator>& MainAccelerators();

} // namespace zeko
