// The document: new, open, save, save as, close and zoom of a design, the choice of the reader by
// the file's header, the upgrades of older files after the read and the rebuild of the
// input-status words. A load works on a staging design and is taken over only when it succeeded.
#include "record/zeko_doc.hpp"

#include <cctype>
#include <cstring>
#include <system_error>

#include "platform/services.hpp"
#include "platform/text.hpp"
#include "record/block_table.hpp"
#include "record/design_file.hpp"
#include "record/design_file_legacy.hpp"
#include "record/dos_import.hpp"
#include "record/stored_codes.hpp"
#include "record/work_folder.hpp"

namespace zeko {

namespace {

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
    if (text.size() < ending.size())
        return false;
    const std::string_view tail = text.substr(text.size() - ending.size());
    for (std::size_t i = 0; i < ending.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(tail[i])) !=
            std::toupper(static_cast<unsigned char>(ending[i])))
            return false;
    }
    return true;
}

// The text of a header field: its bytes up to the first zero byte.
std::string_view HeaderText(const std::uint8_t* bytes, std::size_t size) {
    const char* text = reinterpret_cast<const char*>(bytes);
    return std::string_view(text, strnlen(text, size));
}

// Whether the first bytes of a file can be a DOS-program design: it starts with its design title,
// text (CP932) padded with blanks or zero bytes, so no control character other than a zero byte.
bool LooksLikeDosTitle(const std::uint8_t* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        if ((bytes[i] != 0 && bytes[i] < 0x20) || bytes[i] == 0x7F)
            return false;
    }
    return true;
}

std::string FileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

class DefaultDocumentApp final : public IDocumentApp {};

} // namespace

std::filesystem::path IDocumentApp::TempDir() const {
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
    return ec ? std::filesystem::path("/tmp") : dir;
}

const CZekoDocManager& IDocumentApp::DocManager() const {
    static const CZekoDocManager manager = [] {
        CZekoDocManager m;
        m.AddTemplate(ZekoDocTemplate());
        return m;
    }();
    return manager;
}

DesignFileReaders DesignFileReaders::Standard() {
    DesignFileReaders r;
    r.dos = [](IFile& f, CDesignRecord& rec, std::uint32_t length, std::string* message) {
        return ImportDosDesignFile(f, rec, length, message);
    };
    r.v2 = [](IFile& f, CDesignRecord& rec, int arg, std::string* message) {
        return ReadDesignFileV2(f, rec, arg, message);
    };
    r.v3 = [](IFile& f, CDesignRecord& rec, int arg, std::string* message) {
        return ReadDesignFileV3(f, rec, arg, message);
    };
    // The document reads into a staging design it discards on failure: no copy of the image is needed.
    r.current = [](IFile& f, CDesignRecord& rec, CalcResultStoreOwner& results, int, std::string* message) {
        return ReadDesignFileInto(f, rec, results, message);
    };
    return r;
}

bool IsDesignFileName(const std::string& path) {
    // The names of Windows are case-blind; here a.Kui and a.kui name different files, and both
    // are design files.
    for (const char* ending : {".KUI", ".KUI4", ".KUI5", ".KUI6"}) {
        if (EndsWithIgnoringCase(path, ending))
            return true;
    }
    return false;
}

std::string WithCurrentEnding(std::string path) {
    if (EndsWithIgnoringCase(path, "KUI"))
        path.replace(path.size() - 3, 3, "KUI6");
    else if (EndsWithIgnoringCase(path, "KUI5"))
        path.replace(path.size() - 4, 4, "KUI6");
    return path;
}

// ---- construction ---------------------------------------------------------------------------------

CZekoDoc::CZekoDoc(IDocumentApp* app)
    : m_rec(CDesignRecord::Create()), m_results(std::make_unique<CalcResultStoreOwner>()), m_app(app),
      m_readers(DesignFileReaders::Standard()) {
    // A document never shows a record without defaults, not even before its first design.
    ResetDesignRecord(m_rec.get());
    FillDesignHeaderTemplate(DesignHeader(m_header));
    SetTitle(kUntitled);
    App().LockApp();
}

CZekoDoc::~CZekoDoc() {
    App().UnlockApp();
}

const MessageMap* CZekoDoc::GetMessageMap() const {
    static const MessageMap map = MessageMapBuilder<CZekoDoc>(CCmdTarget::ClassMessageMap())
                                      .Command(ID_ZOOM_IN, &CZekoDoc::OnZoomIn)
                                      .Command(ID_ZOOM_OUT, &CZekoDoc::OnZoomOut)
                                      .Command(ID_FILE_SAVE, &CZekoDoc::OnFileSave)
                                      .Command(ID_FILE_SAVE_AS, &CZekoDoc::OnFileSaveAs)
                                      .UpdateCommandUI(ID_FILE_SAVE_AS, &CZekoDoc::OnUpdateFileSaveAs)
                                      .Build();
    return &map;
}

IDocumentApp& CZekoDoc::App() const {
    static DefaultDocumentApp none;
    return m_app != nullptr ? *m_app : none;
}

IZekoDocView* CZekoDoc::FirstView() const {
    if (Views().empty())
        return nullptr;
    return dynamic_cast<IZekoDocView*>(Views().front());
}

void CZekoDoc::SetWorkDir(CDesignRecord& rec) const {
    SetWorkFolder(rec, App().WorkDir());
}

void CZekoDoc::SetPathNameAndTitle(const std::string& path, bool addToRecent) {
    SetPathName(path);
    SetTitle(FileNameOf(path));
    if (addToRecent)
        App().AddToRecentFileList(path);
}

// ---- a new design -----------------------------------------------------------------------------------

bool CZekoDoc::OnNewDocument() {
    // An embedded document waits for an automation client to give it its design.
    if (m_bEmbedded && m_bLinked == 0)
        return true;

    DeleteContents();
    SetPathName({});
    SetTitle(kUntitled);
    SetModifiedFlag(false);

    m_bLinked = 0;
    // A new design is no DOS-program design: saving it asks nothing.
    m_bFromDos = 0;
    ResetDesignRecord(m_rec.get());
    m_results->ResetToEmpty();
    SetWorkDir(*m_rec);
    m_rec->m_nUnitSI = 1;
    m_rec->m_dUnitFactor = 9.80665;
    m_rec->m_nStructure = 0;
    return true;
}

// ---- opening ----------------------------------------------------------------------------------------

bool CZekoDoc::OnOpenDocument(const std::string& path) {
    const bool wasEmbedded = m_bEmbedded;
    const bool wasLinked = m_bLinked != 0;
    m_bLinked = 0;

    if (!IsDesignFileName(path)) {
        AfxMessageBox(kNotADesignFileName, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }

    // A save into the design itself that was killed, or whose failure could not be undone, left the
    // previous design beside it: the user learns where, whether or not what is here reads whole.
    if (const std::vector<KeptCopy> kept = KeptCopiesOf(path); !kept.empty()) {
        std::string names;
        for (const KeptCopy& copy : kept)
            names += "\n" + copy.path.string() + (copy.removedByNextSave ? kKeptCopyGoes : "");
        AfxMessageBox(Format(kKeptCopiesNotice, FileNameOf(path).c_str(), names.c_str()),
                      MB_OK | MB_ICONEXCLAMATION);
    }

    std::unique_ptr<File> file;
    try {
        file = std::make_unique<File>(path, File::Mode::Read);
    } catch (const FileException& e) {
        if (wasEmbedded || wasLinked) {
            // A parent program learns the cause; a missing file it reports itself.
            if (e.Cause() != FileErrorCause::NotFound)
                AfxMessageBox(Format("OLE Document Error cause = %d", FileCauseNumber(e.Cause())), MB_OK);
        } else {
            ReportLoadError(e, path);
        }
        return false;
    }

    DeleteContents();
    App().BeginWaitCursor();
    int loaded = 0;
    try {
        loaded = LoadDesignFile(*file, path);
        file.reset();
    } catch (const FileException& e) {
        App().EndWaitCursor();
        ReportLoadError(e, path);
        return false;
    }
    App().EndWaitCursor();
    if (loaded == 0)
        return false;

    SetPathNameAndTitle(path);
    SetModifiedFlag(false);
    return true;
}

int CZekoDoc::LoadDesignFile(IFile& file, const std::string& /*path*/) {
    const std::uint64_t length = file.Length();
    std::array<std::uint8_t, design_file::kHeaderSize> header{};
    file.Seek(0);
    if (file.Read(header.data(), header.size()) < header.size()) {
        AfxMessageBox(kFileTooShort, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }

    // The staging design: the document's own stays as it is until everything below succeeded. It is
    // kept from load to load, so a load does not page-fault megabytes of fresh memory.
    if (!m_staged)
        m_staged = CDesignRecord::Create();
    CDesignRecord* staged = m_staged.get();
    ResetDesignRecord(staged);
    auto stagedResults = std::make_unique<CalcResultStoreOwner>();
    CDesignRecord& r = *staged;

    using namespace design_file;
    const std::string_view title = HeaderText(header.data() + kHeaderTitle, kHeaderTitleSize);
    const std::string_view ourTitle = HeaderText(m_header.data() + kHeaderTitle, kHeaderTitleSize);
    const std::string_view tag = HeaderText(header.data() + kHeaderTag, kHeaderTagSize);
    const bool fromDos = title != ourTitle;

    // A file of neither kind (a picture renamed, say) is named as such, not read as a DOS design.
    if (fromDos && !LooksLikeDosTitle(header.data(), header.size())) {
        AfxMessageBox(kNotOurDesignFile, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }

    std::string message;
    int failed = 0;
    if (fromDos) {
        // The importer takes the length as 32 bits; no DOS-program file comes near that.
        failed =
            length > 0xFFFFFFFFu ? 1 : m_readers.dos(file, r, static_cast<std::uint32_t>(length), &message);
    } else if (tag == kTagV2) {
        failed = m_readers.v2(file, r, 1, &message);
    } else if (tag == kTagV3) {
        failed = m_readers.v3(file, r, 0, &message);
        if (failed == 0 && r.m_dProjection > 0.0)
            AfxMessageBox(kProjectionNotice, MB_OK);
    } else if (header[kHeaderRevision] > kCurrentRevision) {
        // A layout newer than this program knows: its blocks would be read at the wrong places.
        failed = 1;
        message = Format(kNewerRevision, int(header[kHeaderRevision]));
    } else {
        failed = m_readers.current(file, r, *stagedResults, 0, &message);
    }
    if (failed != 0) {
        // A plain first line; the reader's details (block names, file positions) on the next.
        std::string text = fromDos ? kUnreadableDosDesign : kUnreadableDesign;
        if (!message.empty())
            text += "\n" + message;
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }

    // This edition opens designs of one pile length only.
    if (r.m_nLengthMode != 0) {
        AfxMessageBox(kSingleLengthOnly, MB_OK, kSingleLengthCaption);
        return 0;
    }

    // Liquefaction options, for every file.
    if (r.m_nNoLiquefaction == 0)
        r.m_bAnteiValid = 0;
    r.m_nNoLiquefaction = 1;
    r.m_nRelaxDisp = 0;
    r.m_anCaseOptions[1] = 0;

    const std::uint8_t revision = header[kHeaderRevision];
    const int cases = r.m_nCases; // from the file: used only within the tables below
    if (!fromDos && revision < 7) {
        // Results of an older version whose non-earthquake cases used earthquake springs are stale.
        const int n = cases < 0 ? 0 : (cases > 51 ? 51 : cases);
        for (int c = 0; c < n; ++c) {
            const LoadCase& lc = r.m_aCases[c];
            if (lc.m_nKind != 2 && lc.m_nSpringCase != 1) {
                r.m_nAnteiDone = 0;
                break;
            }
        }
    }
    if (!fromDos && revision < 9) {
        if (r.m_nEkiRegion == 2)
            r.m_nEkiRegion = 3;
        else if (r.m_nEkiRegion == 3)
            r.m_nEkiRegion = 5;
        if (r.m_nKhgMode == 1)
            r.m_nEkiStatus = static_cast<int16_t>(r.m_nEkiStatus & ~0x01);
        r.m_nConsolidationCheck = 0;
        r.m_dStressAfter = kNotEntered;
        r.m_nRotaryMethod = 0;
        r.m_nFriction1B = 1;
        r.m_dSiteWeldRate = 90.0;
        if (r.m_nPileKind == kPileCastInPlace) {
            const double normal = r.m_dAllowTension;
            const double seismic = r.m_dAllowTensionEq;
            r.m_dSpiralAllow = normal < 200.0 ? normal : 200.0;
            r.m_dSpiralAllowEq = seismic < 200.0 ? seismic : 200.0;
        }
        r.m_nBearingCalc = 1;
        r.m_nVirtualRcCheck = 1;
        r.m_dYieldMain = kNotEntered;
        r.m_dYieldDiagonal = kNotEntered;
        for (int i = 0; i < kMaxGroups; ++i) {
            r.m_aDiagBarDia[i] = 0;
            r.m_aDiagBarCount[i] = 0;
            r.m_aDiagBarPitch[i] = kNotEntered;
            r.m_aDiagEffLength[i] = kNotEntered;
            r.m_aDiagBarArea[i] = kNotEntered;
        }
        r.m_nDiagBarDia = 0;
        r.m_nDiagBarCount = 0;
        r.m_dDiagBarPitch = kNotEntered;
        r.m_dDiagEffLength = kNotEntered;
        r.m_dDiagBarArea = kNotEntered;
    }

    // Stored stability results that name a case the design no longer has are stale.
    if (r.m_nAnteiDone != 0) {
        constexpr int kCaseSlots = sizeof(r.m_aCalcCaseOf) / sizeof(r.m_aCalcCaseOf[0]);
        const int n = cases < 0 ? 0 : (cases > kCaseSlots ? kCaseSlots : cases);
        for (int i = 0; i < n; ++i) {
            if (r.m_aCalcCaseOf[i] >= cases) {
                r.m_nAnteiDone = 0;
                break;
            }
        }
    }
    if (r.m_nConcreteCompression != 1)
        r.m_nConcreteCompression = 0;

    SetWorkDir(r);
    if (fromDos) {
        r.m_dUnitFactor = 9.80665;
        r.m_nUnitSI = 0;
        r.m_nStructure = 0;
    } else if (revision != 0) {
        double factor = 0.0;
        std::memcpy(&factor, header.data() + kHeaderUnitFactor, sizeof factor);
        r.m_dUnitFactor = factor;
        r.m_nUnitSI = header[kHeaderUnitSI];
        r.m_nStructure = header[kHeaderStructure];
    } else {
        r.m_dUnitFactor = 9.80665;
        r.m_nUnitSI = 0;
        r.m_nStructure = 0;
    }

    // Codes out of their tables are found before any page repairs a value (a pile kind of -32768
    // would become a steel pipe on the way): their pages are to be entered again, and the engineer
    // is told which, once, before the design opens.
    const std::vector<BadStoredCode> badCodes = FindBadStoredCodes(r);
    FixDesignRecord(&r);
    CheckAllInputPages(&r);
    ClearBadCodePages(&r, badCodes);
    if (!badCodes.empty())
        AfxMessageBox(StoredCodesMessage(badCodes), MB_OK | MB_ICONEXCLAMATION);

    // Take the loaded design over.
    std::memcpy(m_rec->Bytes(), staged->Bytes(), kRecordSize);
    m_results = std::move(stagedResults);
    m_bFromDos = fromDos ? 1 : 0;
    return 1;
}

void CZekoDoc::CheckAllInputPages(CDesignRecord* rec) {
    if (rec == nullptr)
        return;
    const InputPageChecks& c = m_checks;
    const auto run = [rec](const InputPageChecks::Check& check) {
        if (check)
            check(rec);
    };
    // The order matters: the pile-condition checks fill arrangement fields that later checks
    // read, and the strata check runs twice, the second result standing.
    const bool singleLength = rec->m_nLengthMode == 0;
    run(c.sijiKihon1);
    run(c.sijiKihon2);
    run(c.sijiKuiCst);
    run(singleLength ? c.sijiChiso : c.sijiChiso1);
    if (singleLength)
        run(c.sijiN);
    run(c.sijiHaichi);
    run(c.sijiJoken);
    run(c.sijiFriction);
    run(c.anteiKuiJoken);
    if (c.anteiStrata)
        c.anteiStrata(rec, 1);
    run(c.anteiHaichi1);
    run(c.anteiHaichi2);
    run(c.anteiKihon);
    run(c.anteiKuicst);
    run(c.anteiKyoyo);
    run(c.anteiSayo);
    run(c.anteiSayo1);
    const int kind = rec->m_nPileKind;
    if (IsPileKind(kind)) {
        run(c.danmenCst[static_cast<std::size_t>(kind - 1)]);
        if (kind == kPilePhc && rec->m_nCutoff == 2)
            run(c.danmenCutoff);
    }
    run(c.danmenKihon);
    if (c.anteiStrata)
        c.anteiStrata(rec, 0);
    run(c.kuiHedKihon);
    run(c.kuiHedSunpo);
}

// ---- saving -----------------------------------------------------------------------------------------

bool CZekoDoc::OnSaveDocument(const std::string& path) {
    DesignWriteOptions options;
    options.confirmStoreResults = [] {
        return AfxMessageBox(kStoreResultsQuestion, MB_YESNO | MB_ICONQUESTION, kStoreResultsCaption) ==
               IDYES;
    };

    App().BeginWaitCursor();
    int written = 0;
    try {
        written = SaveDesignFile(path, m_rec.get(), DesignHeader(m_header), m_results->Get(), options);
    } catch (const FileException& e) {
        App().EndWaitCursor();
        ReportSaveError(e, path);
        return false;
    } catch (const DesignFileError& e) {
        // The design's own counts exceed its tables: nothing was written.
        App().EndWaitCursor();
        AfxMessageBox(Format("%s\nに保存できませんでした。\n%s", path.c_str(), e.what()),
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    App().EndWaitCursor();
    SetModifiedFlag(false);

    if (written == 0) {
        AfxMessageBox(kSaveFailed, MB_OK | MB_ICONERROR, kAppTitle);
    } else if (m_bSaveAs == 1) {
        SetPathNameAndTitle(path);
        UpdateAllViews(nullptr, kHintSavedAs);
    }
    return written != 0;
}

void CZekoDoc::OnFileSave() {
    SaveInCurrentFile();
}

// The Save command's road, also taken when closing asks to save: a DOS-imported design is saved
// only after the engineer agreed, and an older design goes to a file of the current kind beside
// the old one, so neither original is overwritten in the current layout unasked.
bool CZekoDoc::SaveInCurrentFile() {
    if (m_bFromDos == 1 && App().CanselAlert() != 0) {
        if (AfxMessageBox(kDosSaveQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
    }
    m_bSaveAs = 0;
    SetPathName(WithCurrentEnding(GetPathName()));
    return DoFileSave();
}

void CZekoDoc::OnFileSaveAs() {
    m_bSaveAs = 1;
    DoSave({});
}

void CZekoDoc::OnUpdateFileSaveAs(CCmdUI* ui) {
    if (ui != nullptr)
        ui->Enable(m_bLinked == 0);
}

bool CZekoDoc::DoFileSave() {
    const std::string& path = GetPathName();
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    const auto writable = std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                          std::filesystem::perms::others_write;
    const bool usable = !path.empty() && !ec && std::filesystem::is_regular_file(status) &&
                        (status.permissions() & writable) != std::filesystem::perms::none;
    return DoSave(usable ? path : std::string(), true);
}

bool CZekoDoc::DoSave(const std::string& path, bool replace) {
    std::string newName = path;
    if (newName.empty()) {
        newName = GetPathName();
        if (replace && newName.empty()) {
            newName = GetTitle();
            const std::size_t bad = newName.find_first_of(" #%;/\\");
            if (bad != std::string::npos)
                newName.resize(bad);
            newName += ZekoDocTemplate().filterExt;
        }
        if (!App().DocManager().DoPromptFileName(
                newName, kSaveFileTitle, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, false, &ZekoDocTemplate()))
            return false;
    }
    // A failed save leaves any file of that name as it was: nothing to clean up here.
    if (!OnSaveDocument(newName))
        return false;
    if (replace)
        SetPathNameAndTitle(newName);
    return true;
}

bool CZekoDoc::SaveModified() {
    if (!IsModified())
        return true;
    const std::string name = GetPathName().empty() ? GetTitle() : FileNameOf(GetPathName());
    switch (AfxMessageBox(Format("%s への変更を保存しますか?", name.c_str()),
                          MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL:
        return false;
    case IDYES:
        return SaveInCurrentFile();
    default:
        return true;
    }
}

void CZekoDoc::ReportSaveError(const FileException& e, const std::string& path) const {
    std::string text;
    bool reasonShown = false;
    switch (e.Cause()) {
    case FileErrorCause::NotFound:
    case FileErrorCause::BadPath:
        text = Format("%s\nファイル名が正しくありません。", path.c_str());
        break;
    case FileErrorCause::AccessDenied:
        text = Format("%s\nに保存できません。アクセスが拒否されました。", path.c_str());
        if (e.OsError() == 0) {
            text += "\n" + e.Reason(); // refused before writing: a read-only design
            reasonShown = true;
        }
        break;
    case FileErrorCause::DiskFull:
        text = Format("%s\nを保存できません。ディスクがいっぱいです。", path.c_str());
        break;
    default:
        text = Format("%s\nを保存できませんでした。", path.c_str());
        if (e.OsError() == 0) {
            text += "\n" + e.Reason(); // refused by the save itself: another save holds the design
            reasonShown = true;
        }
        break;
    }
    // Where the previous design was kept when a save into the file itself could not be undone.
    if (!reasonShown && !e.Note().empty())
        text += "\n" + e.Note();
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

void CZekoDoc::ReportLoadError(const FileException& e, const std::string& path) const {
    std::string text;
    switch (e.Cause()) {
    case FileErrorCause::NotFound:
        text = Format("%s\nが見つかりません。", path.c_str());
        break;
    case FileErrorCause::BadPath:
        text = Format("%s\nファイル名が正しくありません。", path.c_str());
        break;
    case FileErrorCause::AccessDenied:
        text = Format("%s\nを開けません。アクセスが拒否されました。", path.c_str());
        break;
    default:
        text = Format("%s\nを開けませんでした。", path.c_str());
        break;
    }
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

// ---- closing ------------------------------------------------------------------------------------------

bool CZekoDoc::CanCloseFrame(CFrameWnd* /*frame*/) {
    if (App().CanselAlert() != 0) {
        IZekoDocView* view = FirstView();
        if (view != nullptr && view->HasResultWindows() &&
            AfxMessageBox(kCloseResultsQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
    }
    return SaveModified();
}

void CZekoDoc::OnCloseDocument() {
    // The liquefaction results of the sibling program belong to this session's design.
    std::error_code ec;
    const std::filesystem::path exchange = App().TempDir() / kLiquefactionExchangeFile;
    if (std::filesystem::exists(exchange, ec))
        std::filesystem::remove(exchange, ec);
}

CZekoSrvrItem* CZekoDoc::OnGetEmbeddedItem() {
    return App().CreateServerItem(*this);
}

void CZekoDoc::OnSetHostNames(const std::string& hostApp, const std::string& hostDoc) {
    m_hostApp = hostApp;
    m_hostDoc = hostDoc;
}

// ---- zoom and the automation member ShowWindow -----------------------------------------------------------

void CZekoDoc::OnZoomIn() {
    if (m_nZoom > 300)
        return;
    m_nZoom += 10;
    m_sizePage = {static_cast<int>(m_nZoom * 450.0 / 100.0), static_cast<int>(m_nZoom * 650.0 / 100.0)};
    UpdateAllViews(nullptr, kHintZoom);
}

void CZekoDoc::OnZoomOut() {
    if (m_nZoom < 50)
        return;
    m_nZoom -= 10;
    m_sizePage = {static_cast<int>(m_nZoom * 450.0 / 100.0), static_cast<int>(m_nZoom * 650.0 / 100.0)};
    UpdateAllViews(nullptr, kHintZoom);
}

bool CZekoDoc::ShowWindow(long mainShow, long childShow) {
    if (IZekoDocView* view = FirstView())
        view->ShowInFrames(m_sizePage, mainShow, childShow);
    return true;
}

} // namespace zeko
