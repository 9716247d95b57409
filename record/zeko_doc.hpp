// The document: owner of the design record and of its stored section results, and the object
// through which the program creates, opens, saves and closes a design. Opening reads the file
// into a staging design and takes it over only when the whole load succeeded, so a damaged file
// never disturbs the open design. What the document needs of windows, the application object and
// the input pages comes through the small interfaces below, which higher layers implement.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/commands.hpp"
#include "platform/file.hpp"
#include "record/calc_result_store.hpp"
#include "record/design_record.hpp"
#include "record/zeko_doc_manager.hpp"

namespace zeko {

class CZekoDoc;
class CZekoSrvrItem; // the embedding server item (shell/)

// Page extent in hundredths of an inch.
struct PageSize {
    int cx = 0;
    int cy = 0;
};

// Hints of UpdateAllViews.
enum : int {
    kHintZoom = 1,    // the zoom changed: new scroll sizes, redraw
    kHintSavedAs = 2, // saved under a new name: re-caption the result and input windows
};

// Command ids the document handles.
enum : unsigned {
    ID_ZOOM_IN = 3008,
    ID_ZOOM_OUT = 3009,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
};

// Texts the document shows.
inline constexpr const char* kAppTitle = "杭基礎";
inline constexpr const char* kSaveFailed = "ファイル保存失敗";
inline constexpr const char* kDosSaveQuestion =
    "この ﾌｧｲﾙ は DOS版ﾌｧｲﾙ から読み込まれました。\n上書き保存すると DOS版ﾌﾟﾛｸﾞﾗﾑでは読み込みができなくなります。\nよろしいですか？";
inline constexpr const char* kCloseResultsQuestion = "計算結果ウィンドウも全て閉じます。よろしいですか？";
inline constexpr const char* kSingleLengthOnly = "単一長杭のみ読み込み可能です。";
inline constexpr const char* kSingleLengthCaption = "ゼコＳ(下部工・擁壁共通)";
inline constexpr const char* kProjectionNotice = "突出長がある場合は地層の層厚にご注意ください。";
inline constexpr const char* kNotADesignFileName =
    "このファイルは開けません。\n杭基礎の設計ファイルの拡張子は .KUI6、.KUI5、.KUI4、.KUI です。";
inline constexpr const char* kFileTooShort = "設計ファイルではありません (50 バイトの見出しがありません)。";
inline constexpr const char* kUnreadableDesign = "設計ファイルを読み込めません。";
// The detail of a file whose header names a revision beyond the one this program writes.
inline constexpr const char* kNewerRevision = "このファイルはより新しい版（改訂 %d）で保存されています。";
inline constexpr const char* kUnreadableDosDesign = "DOS版の設計ファイルを読み込めません。";
inline constexpr const char* kNotOurDesignFile =
    "杭基礎の設計ファイルではありません。\n"
    "ファイルの先頭が、このプログラムの設計ファイルの見出しでも DOS 版の設計データの標題でもありません。";
// Told when a design is opened beside the copies of its previous bytes that saves into it left
// (the file name, then the copies, a line each; kKeptCopyGoes after a copy the next save removes).
inline constexpr const char* kKeptCopiesNotice =
    "%s の保存が最後まで終わらなかったため、保存前の内容が次のファイルに残っています。%s\n"
    "このファイルを開いて内容を確かめてください。";
inline constexpr const char* kKeptCopyGoes = "（この設計を次に保存すると削除されます）";
inline constexpr const char* kUntitled = "杭基礎  無題";
inline constexpr const char* kLiquefactionExchangeFile = "FluvetCalsRes.dat2";

// What the document asks of the application object (shell/ implements it; the defaults serve a
// document without an application: confirmations on, no work folder, nothing to show).
class IDocumentApp {
  public:
    virtual ~IDocumentApp() = default;
    // The "CanselAlert" setting: the two confirmations are asked while it is not 0.
    virtual int CanselAlert() const { return 1; }
    // The "WorkDir" setting.
    virtual std::string WorkDir() const { return {}; }
    // Where the liquefaction exchange file is looked for when a document closes.
    virtual std::filesystem::path TempDir() const;
    virtual void AddToRecentFileList(const std::string& /*path*/) {}
    virtual void BeginWaitCursor() {}
    virtual void EndWaitCursor() {}
    // The embedding server keeps the application alive while a document exists.
    virtual void LockApp() {}
    virtual void UnlockApp() {}
    // A new embedding server item for the document, or nullptr without embedding.
    virtual CZekoSrvrItem* CreateServerItem(CZekoDoc& /*doc*/) { return nullptr; }
    // The manager whose file dialogs the Save and Save As commands use.
    virtual const CZekoDocManager& DocManager() const;
};

// What the document asks of its main view (the view in shell/ implements it).
class IZekoDocView {
  public:
    virtual ~IZekoDocView() = default;
    // Any of the view's result windows is open.
    virtual bool HasResultWindows() const = 0;
    // The automation member ShowWindow: scroll sizes from `page` in screen pixels, the child frame
    // fitted to the view and shown with `childShow`, the main frame with `mainShow` (focused for
    // 1, 3 and 5).
    virtual void ShowInFrames(PageSize page, long mainShow, long childShow) = 0;
};

// The completeness checks of the input pages, provided by a layer above record/ (input/checks).
// A check left empty is skipped.
struct InputPageChecks {
    using Check = std::function<void(CDesignRecord*)>;
    // Bearing capacity.
    Check sijiKihon1, sijiKihon2, sijiKuiCst, sijiChiso, sijiChiso1, sijiN, sijiHaichi, sijiJoken,
        sijiFriction;
    // Stability.
    Check anteiKuiJoken, anteiHaichi1, anteiHaichi2, anteiKihon, anteiKuicst, anteiKyoyo, anteiSayo,
        anteiSayo1;
    std::function<void(CDesignRecord*, int)> anteiStrata;
    // Section: the pile constants of kinds 1..7, the cut-off and the basic data.
    std::array<Check, 7> danmenCst;
    Check danmenCutoff, danmenKihon;
    // Pile head.
    Check kuiHedKihon, kuiHedSunpo;
};

// The readers the load chooses from (the real ones unless a test puts others in).
struct DesignFileReaders {
    std::function<int(IFile&, CDesignRecord&, std::uint32_t, std::string*)> dos;
    std::function<int(IFile&, CDesignRecord&, int, std::string*)> v2;
    std::function<int(IFile&, CDesignRecord&, int, std::string*)> v3;
    std::function<int(IFile&, CDesignRecord&, CalcResultStoreOwner&, int, std::string*)> current;

    static DesignFileReaders Standard();
};

class CZekoDoc : public CDocument {
  public:
    explicit CZekoDoc(IDocumentApp* app = nullptr);
    ~CZekoDoc() override;
    CZekoDoc(const CZekoDoc&) = delete;
    CZekoDoc& operator=(const CZekoDoc&) = delete;

    const MessageMap* GetMessageMap() const override;

    // Header of every design file this document writes (the writer refreshes its unit and
    // structure bytes from the record before each write).
    std::array<std::uint8_t, 50> m_header{};
    // The design. Its address stays the same for the document's life: an open copies the loaded
    // design into it. The stored results are replaced as a whole by an open or a new design.
    std::unique_ptr<CDesignRecord> m_rec;
    std::unique_ptr<CDesignRecord> m_staged; // the last load's staging design, reused
    std::unique_ptr<CalcResultStoreOwner> m_results;
    PageSize m_sizePage{450, 650};
    int m_nZoom = 100;
    int m_bSaveAs = 0;
    std::uint8_t m_bFromDos = 0;
    int m_bLinked = 0;

    void SetInputChecks(InputPageChecks checks) { m_checks = std::move(checks); }
    void SetReaders(DesignFileReaders readers) { m_readers = std::move(readers); }
    // The class library's embedded flag: set when the document was created through embedding.
    void SetEmbedded(bool embedded) { m_bEmbedded = embedded; }
    bool IsEmbedded() const { return m_bEmbedded; }

    PageSize GetPageSize() const { return m_sizePage; }
    // The application the document was created for, or nullptr (then the defaults hold).
    IDocumentApp* GetDocumentApp() const { return m_app; }

    bool OnNewDocument();
    bool OnOpenDocument(const std::string& path);
    bool OnSaveDocument(const std::string& path);
    void OnCloseDocument();
    bool CanCloseFrame(CFrameWnd* frame);
    CZekoSrvrItem* OnGetEmbeddedItem();
    void OnSetHostNames(const std::string& hostApp, const std::string& hostDoc);
    const std::string& HostAppName() const { return m_hostApp; }
    const std::string& HostDocName() const { return m_hostDoc; }

    // Commands.
    void OnFileSave();
    void OnFileSaveAs();
    void OnUpdateFileSaveAs(CCmdUI* ui);
    void OnZoomIn();
    void OnZoomOut();

    // Automation member ShowWindow; always true.
    bool ShowWindow(long mainShow, long childShow);

    // Reads an open design file (at position 0) into the document: 1 success, 0 failure (the
    // user has been told why, and the open design is as it was). `path` is not used.
    int LoadDesignFile(IFile& file, const std::string& path);
    // Rebuilds every input-status word of `rec` with the pages' completeness checks.
    void CheckAllInputPages(CDesignRecord* rec);

    // The class library's parts the commands use.
    void DeleteContents() {}
    // Asks to save a modified design; false when the user cancelled (or the save failed).
    bool SaveModified();
    // The Save command: the DOS-import question, the current ending, then DoFileSave; false when
    // the engineer declined or the save failed.
    bool SaveInCurrentFile();
    // Save to the current file, or through the save dialog when there is none to overwrite.
    bool DoFileSave();
    // Save under `path`, or under a name asked with the save dialog when `path` is empty;
    // `replace` makes the new name the document's.
    bool DoSave(const std::string& path, bool replace = true);
    // Sets the path, the title (the file's name) and the recent-file entry.
    void SetPathNameAndTitle(const std::string& path, bool addToRecent = true);

  private:
    IDocumentApp& App() const;
    IZekoDocView* FirstView() const;
    void SetWorkDir(CDesignRecord& rec) const;
    void ReportLoadError(const FileException& e, const std::string& path) const;
    void ReportSaveError(const FileException& e, const std::string& path) const;

    IDocumentApp* m_app;
    InputPageChecks m_checks;
    DesignFileReaders m_readers;
    bool m_bEmbedded = false;
    std::string m_hostApp;
    std::string m_hostDoc;
};

// True for a file name the document opens: ".KUI", ".KUI4", ".KUI5" or ".KUI6" at its end, in any
// case.
bool IsDesignFileName(const std::string& path);

// The Save command's ending change: "KUI" and "KUI5" at the end (any case) become "KUI6".
std::string WithCurrentEnding(std::string path);

} // namespace zeko
