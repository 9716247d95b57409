// The two menus of the main window and its accelerator table.
#include "shell/shell_ids.hpp"

#include "record/zeko_doc.hpp"

namespace zeko {

namespace {

using M = MenuItem;

// Builds the help popup shared by both menus: topic search first and the about item last. The
// manual, the web popup and the mail item come between them only with a design. That gives three
// items without a design (search, separator, about) and seven with one (search, separator, manual,
// web popup, mail, separator, about).
std::vector<MenuItem> HelpItems(bool withDesign) {
    std::vector<MenuItem> items{M::Command(ID_HELP_FINDER, "ﾄﾋﾟｯｸの検索(&H)")};
    if (withDesign) {
        items.push_back(M::Separator());
        items.push_back(M::Command(ID_MANUAL, "マニュアル(&M)"));
        items.push_back(
            M::Popup("タヴィシステム Web ページ(&W)",
                     {M::Command(ID_WEB_HISTORY, "プログラム修正履歴(&R)"), M::Command(ID_WEB_FAQ, "FAQ(&F)"),
                      M::Command(ID_WEB_DOWNLOAD, "修正プログラムダウンロードコーナー(&D)"), M::Separator(),
                      M::Command(ID_WEB_HOME, "ホームページ(&H)")}));
        items.push_back(M::Command(ID_SEND_MAIL, "メールを送る(&E)"));
    }
    // Pushed in both cases, so the about item is always separated from the item above it.
    items.push_back(M::Separator());
    items.push_back(
        M::Command(ID_APP_ABOUT, withDesign ? "ﾊﾞｰｼﾞｮﾝ情報(Zeko) (&A)..." : "ﾊﾞｰｼﾞｮﾝ情報(Zeko)(&A)..."));
    return items;
}

} // namespace

// The menu while no design window is active. It is built into a function-local static on the first
// call and returned by reference, so every caller sees the same vector for the whole run. It holds
// only commands that need no open design: new, open, the recent-file slot, exit, the bar toggles,
// settings and help.
const std::vector<MenuItem>& MainFrameMenu() {
    static const std::vector<MenuItem> menu{
        M::Popup("ﾌｧｲﾙ(&F)", {M::Command(ID_FILE_NEW, "新規作成(&N)\tCtrl+N"),
                              M::Command(ID_FILE_OPEN, "開く(&O)...\tCtrl+O"), M::Separator(),
                              M::Command(ID_FILE_MRU_FILE1, kRecentFileEmpty), M::Separator(),
                              M::Command(ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)")}),
        M::Popup("表示(&V)",
                 {M::Command(ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)"), M::Command(ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)"),
                  M::Command(ID_VIEW_CALCBAR, "計算バー")}),
        M::Popup("設定(&S)", {M::Command(ID_SETTINGS, "その他の設定(&S)")}),
        M::Popup("ﾍﾙﾌﾟ(&H)", HelpItems(false)),
    };
    return menu;
}

// The menu while a design window is active, built once in the same way as MainFrameMenu.
// ID_WINDOW_ARRANGE to ID_WINDOW_TILE_HORZ in its window popup are the range the main frame routes
// to OnWindowCommand and enables only with an active design child. ID_VIEW_CALCBAR, present in
// both view popups, is the single id of the bar-toggle range.
const std::vector<MenuItem>& DesignMenu() {
    static const std::vector<MenuItem> menu{
        M::Popup("ﾌｧｲﾙ(&F)",
                 {M::Command(ID_FILE_NEW, "新規作成(&N)\tCtrl+N"),
                  M::Command(ID_FILE_OPEN, "開く(&O)...\tCtrl+O"), M::Command(ID_FILE_CLOSE, "閉じる(&C)"),
                  M::Command(ID_FILE_SAVE, "上書き保存(&S)\tCtrl+S"),
                  M::Command(ID_FILE_SAVE_AS, "名前を付けて保存(&A)..."), M::Separator(),
                  M::Command(ID_OPEN_SAMPLE, "サンプルを開く"), M::Separator(),
                  M::Command(ID_PRINT_ZEKO, "印刷(&P)"), M::Command(ID_FILE_PRINT_PREVIEW, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)"),
                  M::Command(ID_OUTPUT_TOOL, "出力ﾂｰﾙ"), M::Separator(),
                  M::Command(ID_FILE_MRU_FILE1, kRecentFileEmpty), M::Separator(),
                  M::Command(ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)")}),
        M::Popup("入力(&I)",
                 {M::Command(ID_INPUT_EKI, "液状化入力(&E)"), M::Command(ID_INPUT_SIJI, "支持力入力(&S)"),
                  M::Command(ID_INPUT_ANTEI, "安定入力(&A)"), M::Command(ID_INPUT_DANMEN, "断面入力(&D)"),
                  M::Command(ID_INPUT_KUIHED, "杭頭入力(&H)"), M::Separator(),
                  M::Command(154, "基本データ(&F)"), M::Command(155, "杭の定数(&C)"),
                  M::Command(156, "地層データ"), M::Command(157, "負の周辺摩擦度(&M)"),
                  M::Command(158, "Ｎ値(&N)"), M::Command(159, "地磐反力係数"), M::Command(160, "許容値(&K)"),
                  M::Command(161, "作用力"), M::Command(162, "杭配置(&P)"), M::Command(163, "諸寸法")}),
        M::Popup("計算(&C)", {M::Command(ID_CALC_EKI, "液状化の検討"), M::Command(ID_CALC_SIJI, "支持力計算"),
                              M::Command(ID_CALC_ANTEI, "安定計算"), M::Command(ID_CALC_DANMEN, "断面計算"),
                              M::Command(ID_CALC_KUIHED, "杭頭処理")}),
        M::Popup("表示(&V)",
                 {M::Command(ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)"), M::Command(ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)"),
                  M::Command(ID_VIEW_CALCBAR, "計算バー"), M::Separator(), M::Command(ID_ZOOM_IN, "拡大"),
                  M::Command(ID_ZOOM_OUT, "縮小")}),
        M::Popup("ｳｨﾝﾄﾞｳ(&W)", {M::Command(ID_WINDOW_CASCADE, "重ねて表示(&C)"),
                                M::Command(ID_WINDOW_TILE_HORZ, "並べて表示(&T)"),
                                M::Command(ID_WINDOW_ARRANGE, "ｱｲｺﾝの整列(&A)"), M::Separator(),
                                M::Command(ID_CLOSE_RESULT_WINDOWS, "計算ｳｨﾝﾄﾞｳをすべて閉じる")}),
        M::Popup("設定(&S)", {M::Command(ID_SETTINGS, "その他の設定(&S)")}),
        M::Popup("ﾍﾙﾌﾟ(&H)", HelpItems(true)),
    };
    return menu;
}

// Built once and returned by reference. Several keys may name one command, as Ctrl+Z and
// Alt+Backspace do. Insert sends ID_TOGGLE_INSERT, which flips pane 4 of the status bar. The
// shortcut text after the tab in the menu labels binds nothing; Ctrl+N, Ctrl+O and Ctrl+S work
// because they are listed here.
const std::vector<Accelerator>& MainAccelerators() {
    static const std::vector<Accelerator> table{
        {"Ctrl+N", ID_FILE_NEW}, {"Ctrl+O", ID_FILE_OPEN}, {"Ctrl+S", ID_FILE_SAVE},
        {"Ctrl+Z", 57643},       {"Alt+Backspace", 57643}, {"Ctrl+X", 57635},
        {"Shift+Delete", 57635}, {"Ctrl+C", 57634},        {"Ctrl+Insert", 57634},
        {"Ctrl+V", 57637},       {"Shift+Insert", 57637},  {"Insert", ID_TOGGLE_INSERT},
        {"F6", 57680},           {"Shift+F6", 57681},      {"Shift+F1", ID_CONTEXT_HELP},
        {"F1", ID_HELP_KEY},
    };
    return table;
}

} // namespace zeko
