// The document: a new design, the zoom, the order of the input-page checks after a load, each kind
// of file reaching its reader, the steps after the read (revision upgrades, units, work folder),
// the refusals that leave the open design untouched, Save and Save As with their renaming and
// confirmations, closing, and the file dialogs' filters and proposed names.
#include "record/work_folder.hpp"
#include "record/zeko_doc.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <cctype>
#include <cstring>
#include <functional>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "record/tests/legacy_fixtures.hpp"
#include "platform/headless.hpp"
#include "platform/text.hpp"
#include "record/block_table.hpp"
#include "record/design_file.hpp"
#include "record/stored_codes.hpp"

namespace zeko {
namespace {

namespace fs = std::filesystem;
using test::BuildV2File;
using test::BuildV3File;
using test::DosFile;
using test::ProgramHeader;

// ---- surroundings --------------------------------------------------------------------------------

class TestApp final : public IDocumentApp {
  public:
    // Exercises CZekoDoc and CZekoDocManager against recording surroundings: TestApp plays the
    // application (work folder, temp folder, recent list, wait-cursor and lock counts), TestView
    // records update hints and window requests, and HeadlessSession supplies queued dialog answers
    // and chosen files while it records each message shown. Designs reach the document either as
    // real files in a per-test TempFolder, written by SaveCurrentDesign or the legacy fixture
    // builders, or as record images that recording readers deliver through LoadDesignFile. The
    // tests check that a load picks its reader from the header, applies the revision steps and
    // runs the input-page checks. Refusals must leave the open design, its results and its path as
    // they were. Saving, closing and the file dialogs must ask and rename as the design's ending
    // and origin require.
    int canselAlert = 1;
    // The folder a new design records; WorkFolderIsCutAtACharacterWithinItsFieldAndKeptWhole
    // replaces it row by row.
    std::string workDir = "/home/user/work";
    // Empty unless a test sets it; OnCloseDocument deletes the liquefaction exchange file from
    // this folder.
    fs::path tempDir;
    // Each path passed to AddToRecentFileList; four successful opens leave four entries.
    std::vector<std::string> recent;
    // Begin and End wait-cursor calls must balance, so a load, successful or refused, leaves this
    // at 0.
    int waitDepth = 0;
    // Lock balance: a CZekoDoc built with this app adds one, and destroying it brings the count
    // back to 0.
    int locks = 0;

    int CanselAlert() const override { return canselAlert; }
    std::string WorkDir() const override { return workDir; }
    fs::path TempDir() const override { return tempDir; }
    void AddToRecentFileList(const std::string& path) override { recent.push_back(path); }
    void BeginWaitCursor() override { ++waitDepth; }
    void EndWaitCursor() override { --waitDepth; }
    void LockApp() override { ++locks; }
    void UnlockApp() override { --locks; }
};

// Records every OnUpdate hint, answers CanCloseFrame's result-window question from resultWindows,
// and keeps the page size and main show value that ShowWindow passes.
class TestView final : public CView, public IZekoDocView {
  public:
    bool resultWindows = false;
    std::vector<LPARAM> hints;
    int shown = 0;
    long mainShow = 0;
    PageSize page;

    void OnUpdate(CView*, LPARAM hint, void*) override { hints.push_back(hint); }
    bool HasResultWindows() const override { return resultWindows; }
    void ShowInFrames(PageSize p, long main, long) override {
        ++shown;
        page = p;
        mainShow = main;
    }
};

// A folder of its own per test, removed afterwards.
class TempFolder {
  public:
    // The name carries the process id, suite and test name, so different tests and processes get
    // separate folders; a folder left by an earlier run is removed first.
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_path = fs::temp_directory_path() / (std::string("zeko_doc_") + std::to_string(::getpid()) + "_" +
                                              info->test_suite_name() + "_" + info->name());
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    fs::path operator/(const std::string& name) const { return m_path / name; }
    const fs::path& Path() const { return m_path; }

  private:
    fs::path m_path;
};

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Reads the whole file; a file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A design of this program, saved in the current layout at `path`.
void SaveCurrentDesign(const fs::path& path, const std::function<void(CDesignRecord&)>& edit = {}) {
    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    // Without this line the record would keep the reset's unit factor.
    rec->m_dUnitFactor = 9.80665; // as a new design of the document has it
    std::memcpy(rec->m_szTitle, "SAVED", 6);
    if (edit)
        edit(*rec);
    // A 50-byte header from the template, as a new CZekoDoc holds it: title at 0, tag ZEKO 4.00 at
    // 20, revision 14 at 30.
    std::array<std::uint8_t, 50> header{};
    FillDesignHeaderTemplate(DesignHeader(header));
    CalcResultStoreOwner results;
    DesignWriteOptions options;
    // Answers the store-results question with no, without a dialog.
    options.confirmStoreResults = [] { return false; };
    ASSERT_EQ(SaveDesignFile(path, rec.get(), DesignHeader(header), results.Get(), options), 1);
}

// All kRecordSize bytes of the record, compared whole to show that a refused open changed nothing.
std::vector<std::uint8_t> RecordImage(const CDesignRecord& r) {
    return {r.Bytes(), r.Bytes() + kRecordSize};
}

// ---- construction, new design, zoom --------------------------------------------------------------

TEST(ZekoDoc, ConstructionGivesTheHeaderTemplateAndTheDefaultZoom) {
    TestApp app;
    {
        CZekoDoc doc(&app);
        // The constructor locks the application once; the destructor unlocks it, which the check
        // after the scope shows.
        EXPECT_EQ(app.locks, 1);
        EXPECT_EQ(doc.m_nZoom, 100);
        // The page is 450 × 650 at zoom 100 and scales with the zoom.
        EXPECT_EQ(doc.GetPageSize().cx, 450);
        EXPECT_EQ(doc.GetPageSize().cy, 650);
        EXPECT_EQ(std::memcmp(doc.m_header.data(), design_file::kTitle, sizeof design_file::kTitle), 0);
        EXPECT_STREQ(reinterpret_cast<const char*>(doc.m_header.data() + 20), "ZEKO 4.00");
        // Byte 30 holds the revision, 14 for a new design.
        EXPECT_EQ(doc.m_header[30], 14);
        EXPECT_EQ(doc.m_bLinked, 0);
        EXPECT_EQ(doc.m_bFromDos, 0);
    }
    EXPECT_EQ(app.locks, 0);
}

TEST(ZekoDoc, NewDesignIsSiBridgeWithTheWorkFolder) {
    HeadlessSession ui;
    TestApp app;
    CZekoDoc doc(&app);
    // Values unlike a reset's, so the test sees OnNewDocument replace them.
    doc.m_rec->m_nPileKind = 2;
    doc.m_rec->m_nUnitSI = 0;
    doc.m_rec->m_nStructure = 1;
    doc.m_bLinked = 1;
    doc.m_bFromDos = 1;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(+doc.m_rec->m_nPileKind, 4); // the reset's kind
    EXPECT_EQ(+doc.m_rec->m_nUnitSI, 1);
    EXPECT_EQ(+doc.m_rec->m_dUnitFactor, 9.80665);
    EXPECT_EQ(+doc.m_rec->m_nStructure, 0);
    // The work folder is stored with a trailing separator.
    EXPECT_STREQ(doc.m_rec->m_szWorkDir, "/home/user/work/");
    EXPECT_EQ(doc.m_bLinked, 0);
    EXPECT_EQ(doc.m_bFromDos, 0);
    EXPECT_FALSE(doc.IsModified());
}

TEST(ZekoDoc, WorkFolderIsCutAtACharacterWithinItsFieldAndKeptWhole) {
    HeadlessSession ui;
    TestApp app;
    CZekoDoc doc(&app);
    struct Row {
        std::string dir;
        std::string stored; // what the design file's field holds
        std::string whole;  // what the reports and figures are written into
    };
    const std::string a200(200, 'a');
    const std::string cut126(126, 'b');
    const std::string kanji40 = "/home/yamada/" + [] {
        std::string s;
        for (int i = 0; i < 40; ++i)
            s += "作";
        return s;
    }();
    // The field takes 127 bytes of text: a 200-byte folder keeps its first 127, a three-byte
    // character that would take bytes 127 to 129 is dropped whole, and a 13-byte prefix with 38 ×
    // 3 = 114 bytes keeps 38 of 40 kanji; WorkFolder still returns the whole folder with its
    // separator.
    const std::vector<Row> rows = {
        {"/work/", "/work/", "/work/"},                           // keeps its separator
        {"/work", "/work/", "/work/"},                            // is given one
        {"", "", ""},                                             // none: nothing lands in the root
        {a200, a200.substr(0, 127), a200 + "/"},                  // 200 characters: the first 127
        {cut126 + "作業", cut126, cut126 + "作業/"},              // a character that would not fit stays out
        {kanji40, kanji40.substr(0, 13 + 3 * 38), kanji40 + "/"}, // a user's 40 kanji: 38 fit
    };
    for (const Row& row : rows) {
        app.workDir = row.dir;
        ASSERT_TRUE(doc.OnNewDocument());
        EXPECT_EQ(std::string(doc.m_rec->m_szWorkDir), row.stored) << row.dir;
        EXPECT_EQ(WorkFolder(*doc.m_rec), row.whole) << row.dir;
        // A working copy (a sheet's) writes into the same folder.
        auto copy = CDesignRecord::Create();
        CopyDesignRecord(copy.get(), doc.m_rec.get());
        EXPECT_EQ(WorkFolder(*copy), row.whole) << row.dir;
    }
}

TEST(ZekoDoc, EmbeddedDocumentWaitsForItsAutomationClient) {
    CZekoDoc doc;
    // While embedded and not linked, OnNewDocument succeeds but leaves the record for the
    // automation client.
    doc.SetEmbedded(true);
    doc.m_rec->m_nPileKind = 2;
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(+doc.m_rec->m_nPileKind, 2); // untouched until NewDocument or OpenDocument
    // Once the document is linked, the same call resets the record.
    doc.m_bLinked = 1;
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(+doc.m_rec->m_nPileKind, 4);
}

TEST(ZekoDoc, ZoomStepsByTenBetweenFortyAndThreeHundredTen) {
    CZekoDoc doc;
    TestView view;
    doc.AddView(&view);
    // Twenty-one steps of 10 from 100 reach 310; the page becomes 450 × 3.1 = 1395 by 650 × 3.1 =
    // 2015, and each step sends one hint.
    for (int i = 0; i < 21; ++i)
        doc.OnZoomIn();
    EXPECT_EQ(doc.m_nZoom, 310);
    EXPECT_EQ(doc.GetPageSize().cx, 1395);
    EXPECT_EQ(doc.GetPageSize().cy, 2015);
    EXPECT_EQ(view.hints.size(), 21u);
    // At 310 a further step changes nothing and sends no hint.
    doc.OnZoomIn();
    EXPECT_EQ(doc.m_nZoom, 310);
    EXPECT_EQ(view.hints.size(), 21u);

    CZekoDoc other;
    // Six steps down reach 40 (page 180 × 260), and a seventh is ignored.
    for (int i = 0; i < 6; ++i)
        other.OnZoomOut();
    EXPECT_EQ(other.m_nZoom, 40);
    EXPECT_EQ(other.GetPageSize().cx, 180);
    EXPECT_EQ(other.GetPageSize().cy, 260);
    other.OnZoomOut();
    EXPECT_EQ(other.m_nZoom, 40);

    // The commands arrive through the document's table.
    CZekoDoc routed;
    // OnCmdMsg routes ID_ZOOM_IN to the zoom step and reports the command as handled.
    EXPECT_TRUE(routed.OnCmdMsg(ID_ZOOM_IN, 0, nullptr));
    EXPECT_EQ(routed.m_nZoom, 110);
    doc.RemoveView(&view);
}

TEST(ZekoDoc, ShowWindowAsksTheFirstViewAndAlwaysSucceeds) {
    CZekoDoc doc;
    // With no view, ShowWindow still returns true.
    EXPECT_TRUE(doc.ShowWindow(3, 1)); // no view: nothing to do
    TestView view;
    doc.AddView(&view);
    doc.OnZoomIn();
    EXPECT_TRUE(doc.ShowWindow(3, 1));
    EXPECT_EQ(view.shown, 1);
    EXPECT_EQ(view.mainShow, 3);
    // One step up gives 450 × 1.1 = 495.
    EXPECT_EQ(view.page.cx, 495);
    doc.RemoveView(&view);
}

// ---- the checks after a load ------------------------------------------------------------------

// A table whose every check appends its name.
InputPageChecks RecordingChecks(std::vector<std::string>& calls) {
    // Each check captures calls by reference, so the vector must outlive the table and any
    // document using it.
    const auto named = [&calls](std::string name) {
        return [&calls, name](CDesignRecord*) { calls.push_back(name); };
    };
    InputPageChecks c;
    c.sijiKihon1 = named("ISKihon1");
    c.sijiKihon2 = named("ISKihon2");
    c.sijiKuiCst = named("ISKuiCst");
    c.sijiChiso = named("ISChiso");
    c.sijiChiso1 = named("ISChiso1");
    c.sijiN = named("ISN");
    c.sijiHaichi = named("SijiHaichi");
    c.sijiJoken = named("SijiJoken");
    c.sijiFriction = named("ISCom::Friction");
    c.anteiKuiJoken = named("IAKuiJoken");
    // anteiStrata gets a flag, logged so its two calls, 1 early and 0 near the end, can be told
    // apart.
    c.anteiStrata = [&calls](CDesignRecord*, int flag) {
        calls.push_back("IAHanryoku(" + std::to_string(flag) + ")");
    };
    c.anteiHaichi1 = named("IAHaichi1");
    c.anteiHaichi2 = named("IAHaichi2");
    c.anteiKihon = named("IAKihon");
    c.anteiKuicst = named("IAKuicst");
    c.anteiKyoyo = named("IAKyoyo");
    c.anteiSayo = named("IASayo");
    c.anteiSayo1 = named("IASayo1");
    // One section-constant check for each pile kind 1 to 7, logged as IDCst1 to IDCst7.
    for (int k = 0; k < 7; ++k)
        c.danmenCst[static_cast<std::size_t>(k)] = named("IDCst" + std::to_string(k + 1));
    c.danmenCutoff = named("IDCutoff");
    c.danmenKihon = named("IDKihon");
    c.kuiHedKihon = named("IHKihon");
    c.kuiHedSunpo = named("IHSunpo");
    return c;
}

// The expected order: the bearing checks; ISChiso and ISN for a single length or ISChiso1 for
// different lengths; the stability checks with IAHanryoku(1); the section checks passed in; then
// IDKihon, IAHanryoku(0) and the pile-head checks.
std::vector<std::string> Order(std::vector<std::string> sectionChecks, bool singleLength = true) {
    std::vector<std::string> o = {"ISKihon1", "ISKihon2", "ISKuiCst"};
    if (singleLength) {
        o.insert(o.end(), {"ISChiso", "ISN"});
    } else {
        o.push_back("ISChiso1");
    }
    o.insert(o.end(), {"SijiHaichi", "SijiJoken", "ISCom::Friction", "IAKuiJoken", "IAHanryoku(1)",
                       "IAHaichi1", "IAHaichi2", "IAKihon", "IAKuicst", "IAKyoyo", "IASayo", "IASayo1"});
    o.insert(o.end(), sectionChecks.begin(), sectionChecks.end());
    o.insert(o.end(), {"IDKihon", "IAHanryoku(0)", "IHKihon", "IHSunpo"});
    return o;
}

TEST(CheckAllInputPages, RunsTheChecksInTheirOrder) {
    struct Row {
        const char* why;
        int kind;
        int cutoff;
        int lengthMode;
        std::vector<std::string> expected;
    };
    // Among these rows only kind 3 with cut-off 2 adds IDCutoff, kind 6 with the same switch does
    // not, and kind 9 runs no section-constant check.
    const std::vector<Row> rows = {
        {"cast-in-place", 4, 1, 0, Order({"IDCst4"})},
        {"steel pipe", 1, 2, 0, Order({"IDCst1"})},
        {"PHC without cut-off", 3, 1, 0, Order({"IDCst3"})},
        {"PHC with cut-off", 3, 2, 0, Order({"IDCst3", "IDCutoff"})},
        {"SC with the cut-off switch set: no cut-off check", 6, 2, 0, Order({"IDCst6"})},
        {"soil-cement", 7, 1, 0, Order({"IDCst7"})},
        {"unknown kind: no pile-constant check", 9, 2, 0, Order({})},
        {"different lengths: strata with boundaries, no N values", 2, 1, 1, Order({"IDCst2"}, false)},
    };
    for (const Row& row : rows) {
        std::vector<std::string> calls;
        CZekoDoc doc;
        doc.SetInputChecks(RecordingChecks(calls));
        auto rec = CDesignRecord::Create();
        ResetDesignRecord(rec.get());
        rec->m_nPileKind = static_cast<int16_t>(row.kind);
        rec->m_nCutoff = static_cast<int16_t>(row.cutoff);
        rec->m_nLengthMode = static_cast<int16_t>(row.lengthMode);
        doc.CheckAllInputPages(rec.get());
        EXPECT_EQ(calls, row.expected) << row.why;
    }
}

TEST(CheckAllInputPages, RunAfterEveryLoadOnTheLoadedDesign) {
    HeadlessSession ui;
    TempFolder dir;
    SaveCurrentDesign(dir / "a.KUI6", [](CDesignRecord& r) { r.m_nPileKind = 5; });
    std::vector<std::string> calls;
    CZekoDoc doc;
    int seenKind = 0;
    InputPageChecks checks = RecordingChecks(calls);
    // The last check looks at the record it receives, which must be the loaded design (kind 5),
    // not the document's earlier record.
    checks.kuiHedSunpo = [&](CDesignRecord* rec) {
        calls.push_back("IHSunpo");
        seenKind = rec->m_nPileKind;
    };
    doc.SetInputChecks(checks);
    ASSERT_TRUE(doc.OnOpenDocument((dir / "a.KUI6").string()));
    EXPECT_EQ(calls, Order({"IDCst5"}));
    EXPECT_EQ(seenKind, 5);
}

// ---- choosing the reader ------------------------------------------------------------------------

struct ReaderLog {
    std::vector<std::string> calls;
};

// Readers that note their call and deliver `image` (a record image) as the design.
DesignFileReaders RecordingReaders(ReaderLog& log, const CDesignRecord* image = nullptr) {
    // Copies the whole image over the record the reader received, so the document sees exactly
    // these bytes; with no image the record is left as it was.
    const auto deliver = [image](CDesignRecord& rec) {
        if (image != nullptr)
            std::memcpy(rec.Bytes(), image->Bytes(), kRecordSize);
    };
    DesignFileReaders r;
    // Each reader logs its name and argument and returns 0, which the document takes as a
    // successful read (LoadDesignFile returns 1 in these tests).
    r.dos = [&log, deliver](IFile&, CDesignRecord& rec, std::uint32_t length, std::string*) {
        log.calls.push_back("dos " + std::to_string(length));
        deliver(rec);
        return 0;
    };
    r.v2 = [&log, deliver](IFile&, CDesignRecord& rec, int arg, std::string*) {
        log.calls.push_back("v2 " + std::to_string(arg));
        deliver(rec);
        return 0;
    };
    r.v3 = [&log, deliver](IFile&, CDesignRecord& rec, int arg, std::string*) {
        log.calls.push_back("v3 " + std::to_string(arg));
        deliver(rec);
        return 0;
    };
    r.current = [&log, deliver](IFile&, CDesignRecord& rec, CalcResultStoreOwner&, int arg, std::string*) {
        log.calls.push_back("current " + std::to_string(arg));
        deliver(rec);
        return 0;
    };
    return r;
}

// Pads the header with zeros to `length` bytes, 200 by default.
std::vector<std::uint8_t> FileWithHeader(std::vector<std::uint8_t> header, std::size_t length = 200) {
    header.resize(length, 0);
    return header;
}

TEST(LoadDesignFile, ChoosesTheReaderByTitleAndTag) {
    struct Row {
        const char* why;
        std::vector<std::uint8_t> bytes;
        std::string reader;
        int fromDos;
    };
    std::vector<std::uint8_t> dos(300, 0x20); // a DOS-program file starts with its design title
    // A current-program title goes to the current reader with 0 whatever its tag, ZEKO 3.00 to v3
    // with 0 and ZEKO 2.00 to v2 with 1; any other title goes to the DOS reader with the file's
    // length and sets m_bFromDos.
    const std::vector<Row> rows = {
        {"this program, ZEKO 4.00", FileWithHeader(ProgramHeader("ZEKO 4.00", 14)), "current 0", 0},
        {"an unknown tag goes to the current reader", FileWithHeader(ProgramHeader("ZEKO 9.99", 14)),
         "current 0", 0},
        {"ZEKO 3.00", FileWithHeader(ProgramHeader("ZEKO 3.00", 0)), "v3 0", 0},
        {"ZEKO 2.00", FileWithHeader(ProgramHeader("ZEKO 2.00", 0)), "v2 1", 0},
        {"another title: the DOS program, with the file's length", dos, "dos 300", 1},
    };
    for (const Row& row : rows) {
        HeadlessSession ui;
        ReaderLog log;
        CZekoDoc doc;
        doc.SetReaders(RecordingReaders(log));
        MemoryFile file(row.bytes);
        EXPECT_EQ(doc.LoadDesignFile(file, "x.KUI6"), 1) << row.why;
        EXPECT_EQ(log.calls, std::vector<std::string>{row.reader}) << row.why;
        EXPECT_EQ(doc.m_bFromDos, row.fromDos) << row.why;
    }
}

TEST(OnOpenDocument, EachKindOfFileReachesItsReader) {
    HeadlessSession ui;
    TempFolder dir;
    TestApp app;
    app.tempDir = dir.Path();

    // Single length, since a design of different lengths is refused after the read.
    auto source = test::PatternRecord(7);
    source->m_nLengthMode = 0;
    std::memcpy(source->m_szTitle, "OLD", 4);
    WriteBytes(dir / "v3.kui", BuildV3File(*source));
    WriteBytes(dir / "v2.KUI", BuildV2File(*source));
    DosFile dos(0x0BF0);
    dos.Text(0, 0x00, "DOS DESIGN", 60);
    dos.S(0, 0x64, 2);
    WriteBytes(dir / "dos.KUI", dos.Bytes());
    SaveCurrentDesign(dir / "now.KUI6");

    struct Row {
        const char* name;
        int fromDos;
        int unitSI;
    };
    for (const Row& row :
         std::vector<Row>{{"v3.kui", 0, -1}, {"v2.KUI", 0, -1}, {"dos.KUI", 1, 0}, {"now.KUI6", 0, 1}}) {
        CZekoDoc doc(&app);
        ASSERT_TRUE(doc.OnOpenDocument((dir / row.name).string()))
            << row.name << ": " << ui.services.LastMessage();
        EXPECT_EQ(doc.m_bFromDos, row.fromDos) << row.name;
        if (row.unitSI >= 0) {
            EXPECT_EQ(+doc.m_rec->m_nUnitSI, row.unitSI) << row.name;
        }
        EXPECT_EQ(doc.GetPathName(), (dir / row.name).string());
        EXPECT_EQ(doc.GetTitle(), row.name);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(app.waitDepth, 0);
    }
    // Each successful open adds its path to the recent list.
    EXPECT_EQ(app.recent.size(), 4u);
}

// ---- the steps after the read -------------------------------------------------------------------

// A design as a reader delivers it: one length, bridge, five load cases.
std::unique_ptr<CDesignRecord> Delivered() {
    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    rec->m_nLengthMode = 0;
    // The embedment does not liquefy and the stability results are valid, the state the option
    // steps read.
    rec->m_nNoLiquefaction = 1;
    rec->m_bAnteiValid = 1;
    rec->m_nCases = 5;
    for (int c = 0; c < 5; ++c) {
        rec->m_aCases[c].m_nKind = 1;
        rec->m_aCases[c].m_nSpringCase = 1;
        // Each case maps to its own calculation-case index, 0 to 4.
        rec->m_aCalcCaseOf[c] = c;
    }
    return rec;
}

// Loads `image` as the file of `header` delivers it.
std::unique_ptr<CZekoDoc> LoadDelivered(const CDesignRecord& image, std::vector<std::uint8_t> header,
                                        IDocumentApp* app = nullptr) {
    // app may be null: a document built without an application still loads.
    auto doc = std::make_unique<CZekoDoc>(app);
    ReaderLog log;
    doc->SetReaders(RecordingReaders(log, &image));
    MemoryFile file(FileWithHeader(std::move(header)));
    EXPECT_EQ(doc->LoadDesignFile(file, "x.KUI6"), 1);
    return doc;
}

// Bytes 31, 32 to 39 and 40 of the header carry the SI switch, the unit factor as a double and the
// structure.
std::vector<std::uint8_t> HeaderWithUnits(const char* tag, std::uint8_t revision, std::uint8_t si,
                                          double factor, std::uint8_t structure) {
    std::vector<std::uint8_t> h = ProgramHeader(tag, revision);
    h[31] = si;
    std::memcpy(h.data() + 32, &factor, 8);
    h[40] = structure;
    return h;
}

TEST(LoadDesignFile, RevisionStepsFollowTheHeaderRevision) {
    HeadlessSession ui;
    auto image = Delivered();
    image->m_nEkiRegion = 2;
    image->m_nFriction1B = 0;
    image->m_dSiteWeldRate = 100.0;
    image->m_nAnteiDone = 1;
    image->m_aCases[3].m_nKind = 1;
    image->m_aCases[3].m_nSpringCase = 2; // a non-earthquake case on earthquake springs
    struct Row {
        std::uint8_t revision;
        int region;    // the revision-below-9 step converts 2 to 3
        int anteiDone; // the revision-below-7 step drops these results
        int unitSI;    // revision 0 ignores the header's units
        double factor;
        int structure;
    };
    // Revision 14 runs no step. Revision 8 runs the below-9 step (region 2 to 3, Friction1B 1,
    // weld rate 90) and keeps the results. Revision 0 also drops the stability results and ignores
    // the header's units, giving SI 0 and structure 0.
    for (const Row& row :
         std::vector<Row>{{14, 2, 1, 1, 9.80665, 1}, {8, 3, 1, 1, 9.80665, 1}, {0, 3, 0, 0, 9.80665, 0}}) {
        auto doc = LoadDelivered(*image, HeaderWithUnits("ZEKO 4.00", row.revision, 1, 9.80665, 1));
        const CDesignRecord& r = *doc->m_rec;
        EXPECT_EQ(+r.m_nEkiRegion, row.region) << int(row.revision);
        EXPECT_EQ(+r.m_nAnteiDone, row.anteiDone) << int(row.revision);
        EXPECT_EQ(+r.m_nUnitSI, row.unitSI) << int(row.revision);
        EXPECT_EQ(+r.m_dUnitFactor, row.factor) << int(row.revision);
        EXPECT_EQ(+r.m_nStructure, row.structure) << int(row.revision);
        EXPECT_EQ(+r.m_nFriction1B, row.revision < 9 ? 1 : 0) << int(row.revision);
        EXPECT_EQ(+r.m_dSiteWeldRate, row.revision < 9 ? 90.0 : 100.0) << int(row.revision);
    }
}

TEST(LoadDesignFile, RevisionBelowNineConvertsRegionsAndSpiralBars) {
    HeadlessSession ui;
    struct Row {
        const char* why;
        int kind;
        int region, regionAfter;
        double mainNormal, mainSeismic;
        double spiralNormal, spiralSeismic;
    };
    // Cast-in-place with main bars 294 and 180 gets spiral values 200 and 180; with main bars not
    // entered, not entered and 150. Region 3 becomes 5 for that kind, while PHC's region 2 becomes
    // 3 and its spiral values of 77 stay.
    const double NE = kNotEntered;
    const std::vector<Row> rows = {
        {"cast-in-place, 294 and 180", 4, 1, 1, 294.0, 180.0, 200.0, 180.0},
        {"cast-in-place, main bars not entered", 4, 3, 5, NE, 150.0, NE, 150.0},
        {"class 4 cannot come from these files and stays", 4, 4, 4, 100.0, 100.0, 100.0, 100.0},
        {"PHC keeps its spiral values", 3, 2, 3, 294.0, 180.0, 77.0, 77.0},
    };
    for (const Row& row : rows) {
        auto image = Delivered();
        image->m_nPileKind = static_cast<int16_t>(row.kind);
        image->m_nEkiRegion = static_cast<int16_t>(row.region);
        image->m_dAllowTension = row.mainNormal;
        image->m_dAllowTensionEq = row.mainSeismic;
        image->m_dSpiralAllow = 77.0;
        image->m_dSpiralAllowEq = 77.0;
        image->m_nKhgMode = 1;
        // Status 0x07 comes out as 0x06: the below-9 step clears bit 0.
        image->m_nEkiStatus = 0x07;
        image->m_nConsolidationCheck = 1;
        image->m_dStressAfter = 10.0;
        image->m_nDiagBarDia = 13;
        image->m_aDiagBarPitch[29] = 100.0;
        auto doc = LoadDelivered(*image, ProgramHeader("ZEKO 4.00", 8));
        const CDesignRecord& r = *doc->m_rec;
        EXPECT_EQ(+r.m_nEkiRegion, row.regionAfter) << row.why;
        EXPECT_EQ(+r.m_dSpiralAllow, row.spiralNormal) << row.why;
        EXPECT_EQ(+r.m_dSpiralAllowEq, row.spiralSeismic) << row.why;
        EXPECT_EQ(+r.m_nEkiStatus, 0x06) << row.why;
        EXPECT_EQ(+r.m_nConsolidationCheck, 0);
        EXPECT_EQ(+r.m_dStressAfter, kNotEntered);
        EXPECT_EQ(+r.m_nRotaryMethod, 0);
        EXPECT_EQ(+r.m_nBearingCalc, 1);
        EXPECT_EQ(+r.m_nVirtualRcCheck, 1);
        EXPECT_EQ(+r.m_dYieldMain, kNotEntered);
        EXPECT_EQ(+r.m_nDiagBarDia, 0);
        EXPECT_EQ(+r.m_dDiagBarArea, kNotEntered);
        EXPECT_EQ(+r.m_aDiagBarPitch[29], kNotEntered);
        EXPECT_EQ(+r.m_aDiagBarDia[0], 0);
    }
}

TEST(LoadDesignFile, OptionsAndStoredResultsOfEveryFile) {
    HeadlessSession ui;
    struct Row {
        const char* why;
        std::function<void(CDesignRecord&)> edit;
        int anteiValid;
        int anteiDone;
    };
    // A stored index of 5 with 5 cases (valid: 0 to 4) drops the stability results; a count of 900
    // is read as the 50 slots, whose zeros are valid indexes.
    const std::vector<Row> rows = {
        {"embedment liquefies: the results are not valid", [](CDesignRecord& r) { r.m_nNoLiquefaction = 0; },
         0, 1},
        {"embedment does not liquefy: valid stays", [](CDesignRecord&) {}, 1, 1},
        {"a stored case index of 5 with 5 cases", [](CDesignRecord& r) { r.m_aCalcCaseOf[2] = 5; }, 1, 0},
        {"indexes up to 4 keep the results", [](CDesignRecord& r) { r.m_aCalcCaseOf[2] = 4; }, 1, 1},
        {"a case count of 900 reads the 50 slots (their zeros are in range)",
         [](CDesignRecord& r) { r.m_nCases = 900; }, 1, 1},
    };
    for (const Row& row : rows) {
        auto image = Delivered();
        image->m_nAnteiDone = 1;
        image->m_nRelaxDisp = 1;
        image->m_anCaseOptions[1] = 3;
        image->m_nConcreteCompression = 7;
        row.edit(*image);
        auto doc = LoadDelivered(*image, ProgramHeader("ZEKO 4.00", 14));
        const CDesignRecord& r = *doc->m_rec;
        EXPECT_EQ(+r.m_bAnteiValid, row.anteiValid) << row.why;
        EXPECT_EQ(+r.m_nAnteiDone, row.anteiDone) << row.why;
        // Whatever the file holds, these come out fixed: NoLiquefaction 1, RelaxDisp 0, the second
        // case option 0 and ConcreteCompression 0.
        EXPECT_EQ(+r.m_nNoLiquefaction, 1) << row.why;
        EXPECT_EQ(+r.m_nRelaxDisp, 0) << row.why;
        EXPECT_EQ(+r.m_anCaseOptions[1], 0) << row.why;
        EXPECT_EQ(+r.m_nConcreteCompression, 0) << row.why;
    }
}

TEST(LoadDesignFile, DosImportIsGravitationalBridgeWithoutRevisionSteps) {
    HeadlessSession ui;
    auto image = Delivered();
    image->m_nEkiRegion = 2;
    image->m_nFriction1B = 0;
    std::vector<std::uint8_t> dos(200, 0x41); // its title bytes would read as revision 0x41, units 0x41
    auto doc = std::make_unique<CZekoDoc>();
    ReaderLog log;
    doc->SetReaders(RecordingReaders(log, image.get()));
    MemoryFile file(dos);
    ASSERT_EQ(doc->LoadDesignFile(file, "d.KUI"), 1);
    // The DOS import sets gravitational units and a bridge whatever its bytes hold, and runs no
    // revision step, so region 2 and Friction1B 0 stay.
    EXPECT_EQ(+doc->m_rec->m_nUnitSI, 0);
    EXPECT_EQ(+doc->m_rec->m_dUnitFactor, 9.80665);
    EXPECT_EQ(+doc->m_rec->m_nStructure, 0);
    EXPECT_EQ(+doc->m_rec->m_nEkiRegion, 2);
    EXPECT_EQ(+doc->m_rec->m_nFriction1B, 0);
    EXPECT_EQ(doc->m_bFromDos, 1);
}

TEST(LoadDesignFile, VersionThreeWithAProjectionShowsTheNotice) {
    // A projection above zero shows kProjectionNotice once; zero shows nothing.
    for (double projection : {0.5, 0.0}) {
        HeadlessSession ui;
        auto image = Delivered();
        image->m_dProjection = projection;
        auto doc = LoadDelivered(*image, ProgramHeader("ZEKO 3.00", 0));
        const auto& shown = ui.services.Messages();
        if (projection > 0.0) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].text, kProjectionNotice);
        } else {
            EXPECT_TRUE(shown.empty());
        }
    }
}

// ---- refusals that leave the open design alone ---------------------------------------------------

// A document holding a design of its own, opened from `dir`/open.KUI6.
std::unique_ptr<CZekoDoc> OpenDocumentWithDesign(const TempFolder& dir, IDocumentApp* app) {
    // Kind 6 and the title KEEP ME mark the design that a refused open must leave in place.
    SaveCurrentDesign(dir / "open.KUI6", [](CDesignRecord& r) {
        r.m_nPileKind = 6;
        std::memcpy(r.m_szTitle, "KEEP ME", 8);
    });
    auto doc = std::make_unique<CZekoDoc>(app);
    EXPECT_TRUE(doc->OnOpenDocument((dir / "open.KUI6").string()));
    return doc;
}

TEST(OnOpenDocument, ADamagedFileLeavesTheOpenDesignUntouched) {
    TempFolder dir;
    std::vector<std::uint8_t> current;
    {
        SaveCurrentDesign(dir / "whole.KUI6");
        current = ReadBytes(dir / "whole.KUI6");
    }
    auto source = test::PatternRecord(3);
    source->m_nLengthMode = 0;
    std::vector<std::uint8_t> v3 = BuildV3File(*source);
    // Cut ten bytes before test::kV3EndOfSiji2, inside a part the version 3.00 reader needs.
    v3.resize(test::kV3EndOfSiji2 - 10);
    DosFile dos(0x0100); // shorter than the sections every import needs
    dos.Text(0, 0x00, "DOS", 60);
    auto different = CDesignRecord::Create();
    ResetDesignRecord(different.get());

    struct Row {
        const char* why;
        std::string name;
        std::vector<std::uint8_t> bytes;
        const char* message; // a part of the message shown; nullptr: any message
    };
    const std::vector<Row> rows = {
        {"a file of 49 bytes", "short.KUI6", std::vector<std::uint8_t>(current.begin(), current.begin() + 49),
         kFileTooShort},
        {"a current file cut in its blocks", "cut.KUI6",
         std::vector<std::uint8_t>(current.begin(), current.begin() + 5000), "設計ファイル"},
        {"a version 3.00 file cut short", "cut.kui", v3, nullptr},
        {"a DOS-program file cut short", "dos.KUI", dos.Bytes(), nullptr},
        {"no design-file ending", "design.txt", current, kNotADesignFileName},
        {"a picture renamed",
         "picture.KUI6",
         {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0x0D, 'I', 'H', 'D', 'R', 0, 0, 0, 0,
          0,    0,   0,   0,   0,    0,    0,    0,    0, 0, 0, 0,    0,   0,   0,   0,   0, 0, 0, 0,
          0,    0,   0,   0,   0,    0,    0,    0,    0, 0, 0, 0,    0,   0,   0,   0,   0, 0},
         kNotOurDesignFile},
    };
    for (const Row& row : rows) {
        HeadlessSession ui;
        TestApp app;
        auto doc = OpenDocumentWithDesign(dir, &app);
        // Linked is set so each refusal can be seen to clear it.
        doc->m_bLinked = 1;
        const std::vector<std::uint8_t> before = RecordImage(*doc->m_rec);
        // A refused open replaces neither the record nor the result store, so this pointer must
        // survive.
        CalcResultStoreOwner* resultsBefore = doc->m_results.get();
        const std::string pathBefore = doc->GetPathName();
        // Drop the first open's messages, so only the refusal's message counts.
        ui.services.ClearRecords();

        WriteBytes(dir / row.name, row.bytes);
        EXPECT_FALSE(doc->OnOpenDocument((dir / row.name).string())) << row.why;
        EXPECT_TRUE(RecordImage(*doc->m_rec) == before) << row.why;
        EXPECT_EQ(doc->m_results.get(), resultsBefore) << row.why;
        EXPECT_EQ(doc->GetPathName(), pathBefore) << row.why;
        EXPECT_EQ(doc->m_bLinked, 0) << row.why;
        // A refusal ends the wait cursor it began.
        EXPECT_EQ(app.waitDepth, 0) << row.why;
        ASSERT_EQ(ui.services.Messages().size(), 1u) << row.why;
        if (row.message != nullptr) {
            EXPECT_NE(ui.services.Messages()[0].text.find(row.message), std::string::npos)
                << row.why << ": " << ui.services.Messages()[0].text;
        }
        // The first line is plain (no identifier such as m_nStrata or LoadCaseTable): the reader's
        // internal names and positions follow below it.
        const std::string& text = ui.services.Messages()[0].text;
        // Only the first line is checked: it must hold no ASCII lowercase letter or underscore,
        // which identifiers in the text would bring.
        const std::string first = text.substr(0, text.find('\n'));
        EXPECT_EQ(
            std::count_if(first.begin(), first.end(),
                          [](char c) { return std::islower(static_cast<unsigned char>(c)) || c == '_'; }),
            0)
            << row.why << ": " << text;
    }
}

// A save into the design itself that was killed leaves the previous design in a copy beside it,
// named after it; opening the design says where that copy is, before anything else, whether the
// design reads whole or not. A copy of another design, or one a running save holds, is not named.
TEST(OnOpenDocument, ACopyOfThePreviousDesignBesideItIsNamed) {
    TempFolder dir;
    SaveCurrentDesign(dir / "whole.KUI6");
    const std::vector<std::uint8_t> whole = ReadBytes(dir / "whole.KUI6");
    const struct {
        const char* why;
        std::size_t bytes; // of the design
        const char* copy;  // beside it; nullptr: the copy a failed save into the design left
        bool locked;       // the copy is held by a save that is running
        bool opens;
        bool named;
    } rows[] = {
        {"a design that reads whole", whole.size(), "d.保存前-Abc123.KUI6", false, true, true},
        {"a design cut inside its blocks", 5000, "d.保存前-Abc123.KUI6", false, false, true},
        {"the copy a failed save of the design left, the design empty", whole.size(), nullptr, false, false,
         true},
        {"a copy of another design", whole.size(), "other.保存前-Abc123.KUI6", false, true, false},
        {"a copy a running save holds", whole.size(), "d.保存前-Abc123.KUI6", true, true, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        // A fresh sub-folder per row, so no copy from an earlier row is seen.
        fs::remove_all(dir.Path() / "row");
        fs::create_directory(dir.Path() / "row");
        const fs::path design = dir / "row" / "d.KUI6";
        WriteBytes(design, std::vector<std::uint8_t>(whole.begin(), whole.begin() + r.bytes));
        fs::path copy = r.copy != nullptr ? dir / "row" / r.copy : fs::path();
        if (r.copy != nullptr) {
            WriteBytes(copy, whole);
        } else {
            // A design with a second name is saved into itself; the save fails at once, and so
            // does writing the previous design back.
            fs::create_hard_link(design, dir / "row" / "second.KUI6");
            FileWrapper fail = [](IFile& inner) {
                return std::make_unique<FaultyFile>(inner, FaultyFile::Fault::Fail, 0);
            };
            EXPECT_THROW(SaveFileAtomically(
                             design, [](IFile& f) { f.Write("new", 3); }, fail),
                         FileException);
            // FaultyFile fails from byte 0 and SaveFileAtomically throws FileException, leaving
            // exactly one kept copy, whose path becomes the row's copy.
            ASSERT_EQ(KeptCopiesOf(design).size(), 1u);
            copy = KeptCopiesOf(design)[0].path;
        }
        // The copy is opened in every row, but only locked rows take the exclusive flock, held
        // while the design opens and released afterwards.
        const int holder = ::open(copy.c_str(), O_RDONLY);
        if (r.locked)
            ASSERT_EQ(::flock(holder, LOCK_EX), 0);
        HeadlessSession ui;
        TestApp app;
        CZekoDoc doc(&app);
        EXPECT_EQ(doc.OnOpenDocument(design.string()), r.opens);
        ::close(holder);
        const auto& messages = ui.services.Messages();
        // One notice when the copy is named, plus one refusal message when the design does not
        // open.
        ASSERT_EQ(messages.size(), (r.named ? 1u : 0u) + (r.opens ? 0u : 1u));
        if (r.named) {
            // The notice lists the copy on its own line; a copy left by a failed save also gets
            // kKeptCopyGoes.
            const std::string line = "\n" + copy.string() + (r.copy == nullptr ? kKeptCopyGoes : "");
            EXPECT_EQ(messages[0].text, Format(kKeptCopiesNotice, "d.KUI6", line.c_str()));
        }
    }
}

TEST(OnOpenDocument, ADesignOfDifferentLengthsIsReadThenRefused) {
    HeadlessSession ui;
    TempFolder dir;
    auto doc = OpenDocumentWithDesign(dir, nullptr);
    const std::vector<std::uint8_t> before = RecordImage(*doc->m_rec);
    // Different lengths with two row groups: the file reads, then the open is refused with the
    // single-length message and caption.
    SaveCurrentDesign(dir / "multi.KUI6", [](CDesignRecord& r) {
        r.m_nLengthMode = 1;
        r.m_nGroupRowsAxis = 2;
    });
    ui.services.ClearRecords();
    EXPECT_FALSE(doc->OnOpenDocument((dir / "multi.KUI6").string()));
    ASSERT_EQ(ui.services.Messages().size(), 1u);
    EXPECT_EQ(ui.services.Messages()[0].text, kSingleLengthOnly);
    EXPECT_EQ(ui.services.Messages()[0].caption, kSingleLengthCaption);
    EXPECT_TRUE(RecordImage(*doc->m_rec) == before);
}

TEST(OnOpenDocument, AFileThatCannotBeOpenedIsReportedByWhoAsked) {
    TempFolder dir;
    WriteBytes(dir / "plain", {1});
    const std::string missing = (dir / "missing.KUI6").string();
    const std::string throughAFile = (dir / "plain" / "x.KUI6").string(); // not a folder: no such path
    const std::string pipe = (dir / "pipe.KUI6").string();
    // A FIFO with no writer: opening it for reading would wait for one, yet the open must be
    // refused at once.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string device = (dir / "zero.KUI6").string();
    // A link to /dev/zero, a device under a design ending.
    fs::create_symlink("/dev/zero", device);
    struct Row {
        const char* why;
        bool linked;
        std::string path;
        std::string message; // empty: nothing shown
    };
    // A linked document says nothing about a missing file, since its parent program reports that,
    // but shows the OLE error text for a path it cannot open; every row ends with m_bLinked
    // cleared.
    const std::vector<Row> rows = {
        {"the user opens a missing file", false, missing, "が見つかりません"},
        {"a parent program names a missing file: it reports that itself", true, missing, ""},
        {"a parent program names a path it cannot open", true, throughAFile, "OLE Document Error cause = "},
        {"a named pipe nobody writes is refused at once", false, pipe,
         pipe + "\nファイル名が正しくありません。"},
        {"a device is no design either", false, device, device + "\nファイル名が正しくありません。"},
    };
    for (const Row& row : rows) {
        HeadlessSession ui;
        CZekoDoc doc;
        doc.m_bLinked = row.linked ? 1 : 0;
        EXPECT_FALSE(doc.OnOpenDocument(row.path)) << row.why;
        EXPECT_EQ(doc.m_bLinked, 0) << row.why;
        if (row.message.empty()) {
            EXPECT_TRUE(ui.services.Messages().empty()) << row.why;
        } else {
            ASSERT_EQ(ui.services.Messages().size(), 1u) << row.why;
            EXPECT_NE(ui.services.Messages()[0].text.find(row.message), std::string::npos)
                << row.why << ": " << ui.services.Messages()[0].text;
        }
    }
}

TEST(LoadDesignFile, CodesOutOfTheirTablesSendTheirPagesBackAndAreNamedOnce) {
    // The stability status word with every page done; each bad code clears its page's bit, so that
    // page must be entered again.
    constexpr int kComplete = kAnteiCalcMask | kAnteiKuiJoken | kAnteiFront;
    constexpr int kSijiComplete = 0x1FF;
    constexpr int kKuiHedComplete = 0x03;
    struct Row {
        const char* why;
        std::function<void(CDesignRecord&)> edit;
        const char* message; // the lines after the first; empty: nothing shown
        int antei;           // the stability status word after the open
        int siji = kSijiComplete;
        int kuiHed = kKuiHedComplete;
        std::uint8_t structureByte = 0; // the file header's structure byte
    };
    const std::vector<Row> rows = {
        {"a design whose codes are all in their tables", [](CDesignRecord&) {}, "", kComplete},
        {"a head fixity of 32767 would print 固定 & ヒンジ", [](CDesignRecord& r) { r.m_nHeadFix = 32767; },
         "\n基本データ：杭頭固定条件 (32767)", kComplete & ~kAnteiKihon},
        {"a pile kind of 32767 would print no pile type", [](CDesignRecord& r) { r.m_nPileKind = 32767; },
         "\n基本データ：杭種 (32767)", kComplete & ~kAnteiKihon},
        {"a pile kind of -32768 is named before the section page makes it a steel pipe",
         [](CDesignRecord& r) { r.m_nPileKind = -32768; }, "\n基本データ：杭種 (-32768)",
         kComplete & ~kAnteiKihon},
        {"a negative count of subgrade layers", [](CDesignRecord& r) { r.m_nLayers = -1; },
         "\n地盤反力係数：層数 (-1)", kComplete & ~kAnteiHanryoku},
        {"a negative case count (one beyond the table the reader refuses)",
         [](CDesignRecord& r) { r.m_nCases = -3; }, "\n作用力：荷重ケース数 (-3)", kComplete & ~kAnteiSayo},
        {"a load case's code, named with its case; a case not entered yet is no fault",
         [](CDesignRecord& r) {
             // Index 0 keeps the not-chosen -1 a fresh case holds and is no fault; only index 1's
             // 5 is named, as case 2.
             r.m_nCases = 3;
             r.m_aCases[0] = {};
             r.m_aCases[0].m_nBuoyancy = -1;
             r.m_aCases[1].m_nBuoyancy = 5;
         },
         "\n作用力：荷重ケース2の浮力の扱い (5)", kComplete & ~kAnteiSayo},
        {"two pages in one message",
         [](CDesignRecord& r) {
             r.m_nTipCond = -32768;
             r.m_nPattern = 3;
         },
         "\n基本データ：杭先端条件 (-32768)\n杭配置：杭の配置 (3)", kComplete & ~kAnteiKihon & ~kAnteiHaichi},
        {"a front-resistance code the report reads as 考慮 and the engine as not",
         [](CDesignRecord& r) { r.m_nFrontResist = 32767; },
         "\n底版の前面抵抗：底版根入れ部の水平抵抗 (32767)", kComplete & ~kAnteiFront},
        {"the group-effect switch and the E0 method",
         [](CDesignRecord& r) {
             r.m_nGroupEffect = -32768;
             r.m_nE0Method = 32767;
         },
         "\n許容値：群杭の影響 (-32768)\n地盤反力係数：地盤変形係数の求め方 (32767)",
         kComplete & ~kAnteiKyoyo & ~kAnteiHanryoku},
        {"the header's structure byte would print 橋台 on a retaining wall", [](CDesignRecord&) {},
         "\n標題：構造物の種類 (255)", kComplete & ~kAnteiKihon, kSijiComplete, kKuiHedComplete, 255},
        {"a stratum's soil code and thicknesses that are no number or below the not-entered mark",
         [](CDesignRecord& r) {
             r.m_nStrata = 3;
             r.m_aStrata[0].nSoil = 32767;
             r.m_aStrata[1].dThickness = std::nan("");
             r.m_aStrata[2].dThickness = -1e308;
             r.m_aStrata[3].nSoil = 32767; // below the count: not read
         },
         "\n杭の支持力計算入力の地層データ：第1層の土質名 (32767)"
         "\n杭の支持力計算入力の地層データ：第2層の層厚 (NaN)"
         "\n杭の支持力計算入力の地層データ：第3層の層厚 (-1e+308)",
         kComplete, kSijiComplete & ~kSijiChiso},
        {"the bearing tip codes",
         [](CDesignRecord& r) {
             r.m_nTipGround = 32767;
             r.m_nTipTreatment = -32767;
         },
         "\n杭の支持力計算入力の杭の定数：先端処理方法 (-32767)"
         "\n杭の支持力計算入力の杭の定数：杭先端位置の地盤種別 (32767)",
         kComplete, kSijiComplete & ~kSijiKuicst},
        {"a pile-head joint method", [](CDesignRecord& r) { r.m_nHeadJoint = 3; },
         "\n杭頭処理入力の基本データ：結合方法 (3)", kComplete, kSijiComplete, kKuiHedComplete & ~0x01},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        TempFolder dir;
        SaveCurrentDesign(dir / "a.KUI6", [&](CDesignRecord& r) {
            r.m_nAnteiStatus = kComplete;
            r.m_nSijiStatus = kSijiComplete;
            r.m_nKuiHedStatus = kKuiHedComplete;
            row.edit(r);
        });
        // The structure byte lives in the file header, not in the record, so it is patched in the
        // saved file at kHeaderStructure.
        if (row.structureByte != 0) {
            std::fstream f(dir / "a.KUI6", std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(design_file::kHeaderStructure);
            f.put(static_cast<char>(row.structureByte));
        }
        HeadlessSession ui;
        CZekoDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument((dir / "a.KUI6").string()));
        // An empty message means no message at all; otherwise one message: the fixed first line,
        // then one line per bad code.
        if (row.message[0] == '\0') {
            EXPECT_TRUE(ui.services.Messages().empty());
        } else {
            ASSERT_EQ(ui.services.Messages().size(), 1u);
            EXPECT_EQ(ui.services.Messages()[0].text,
                      std::string("ファイルに範囲外の値があります。次のページを入力し直してください。") +
                          row.message);
        }
        // Each status word loses only the bits of the pages named above.
        EXPECT_EQ(+doc.m_rec->m_nAnteiStatus, row.antei);
        EXPECT_EQ(+doc.m_rec->m_nSijiStatus, row.siji);
        EXPECT_EQ(+doc.m_rec->m_nKuiHedStatus, row.kuiHed);
    }
}

TEST(StoredCodes, ANewDesignAndANewLoadCaseAreWithinTheTable) {
    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    rec->m_dUnitFactor = 9.80665; // as a new design of the document has it
    // A reset record with the document's unit factor passes every code table.
    EXPECT_TRUE(FindBadStoredCodes(*rec).empty()) << StoredCodesMessage(FindBadStoredCodes(*rec));
    // A case added on the load-case page holds "not chosen" codes until the user picks them.
    rec->m_nCases = 1;
    rec->m_aCases[0] = {};
    // -1 is the not-chosen buoyancy a fresh case holds, and it is accepted.
    rec->m_aCases[0].m_nBuoyancy = -1;
    EXPECT_TRUE(FindBadStoredCodes(*rec).empty()) << StoredCodesMessage(FindBadStoredCodes(*rec));
}

TEST(LoadDesignFile, ARevisionNewerThanThisProgramIsRefused) {
    HeadlessSession ui;
    ReaderLog log;
    CZekoDoc doc;
    doc.SetReaders(RecordingReaders(log));
    // Revision 63 is refused before any reader runs, and the message names the revision.
    MemoryFile file(FileWithHeader(ProgramHeader("ZEKO 4.00", 63)));
    EXPECT_EQ(doc.LoadDesignFile(file, "x.KUI6"), 0);
    EXPECT_TRUE(log.calls.empty());
    ASSERT_EQ(ui.services.Messages().size(), 1u);
    EXPECT_EQ(ui.services.Messages()[0].text,
              "設計ファイルを読み込めません。\nこのファイルはより新しい版（改訂 63）で保存されています。");
}

TEST(OnOpenDocument, TheEndingDecidesWhetherAFileIsADesign) {
    // .KUI, .KUI4, .KUI5 and .KUI6 in any case count as designs; .KUI7, other endings, a bare KUI,
    // an empty name and a trailing .bak do not.
    const std::vector<std::pair<std::string, bool>> rows = {
        {"a.KUI", true},  {"a.kui", true},  {"a.Kui", true},       {"a.kui4", true},
        {"a.Kui5", true}, {"a.KUI6", true}, {"a.KUI7", false},     {"a.txt", false},
        {"KUI", false},   {"", false},      {"a.kui6.bak", false},
    };
    for (const auto& [name, design] : rows)
        EXPECT_EQ(IsDesignFileName(name), design) << name;
}

// ---- saving ---------------------------------------------------------------------------------------

TEST(OnFileSave, OlderEndingsAreSavedAsKui6BesideTheOldFile) {
    struct Row {
        std::string opened;
        std::string saved; // the path the document holds afterwards
        bool dialog;       // the new name did not exist: asked with the save dialog
    };
    // KUI5 and kui are saved as a new .KUI6 beside the old file through the save dialog, leaving
    // the old file alone; KUI4 and KUI6 are saved where they are.
    const std::vector<Row> rows = {
        {"a.KUI5", "a.KUI6", true},
        {"a.kui", "a.KUI6", true},
        {"a.KUI4", "a.KUI4", false},
        {"a.KUI6", "a.KUI6", false},
    };
    for (const Row& row : rows) {
        HeadlessSession ui;
        TempFolder dir;
        TestApp app;
        SaveCurrentDesign(dir / row.opened);
        const std::vector<std::uint8_t> original = ReadBytes(dir / row.opened);
        CZekoDoc doc(&app);
        ASSERT_TRUE(doc.OnOpenDocument((dir / row.opened).string()));
        doc.m_rec->m_nPileKind = 2;
        if (row.dialog)
            ui.services.ChooseFile((dir / row.saved).string());
        // Answers the stored-results question that comes before the write.
        ui.services.AnswerNext(IDNO); // no stored results to keep
        doc.OnFileSave();

        EXPECT_EQ(doc.GetPathName(), (dir / row.saved).string()) << row.opened;
        EXPECT_EQ(ui.services.FileRequests().size(), row.dialog ? 1u : 0u) << row.opened;
        if (row.dialog) {
            EXPECT_EQ(ui.services.FileRequests()[0].proposedName, (dir / row.saved).string());
        }
        ASSERT_TRUE(fs::exists(dir / row.saved)) << row.opened;
        if (row.opened != row.saved) {
            EXPECT_TRUE(ReadBytes(dir / row.opened) == original) << row.opened;
        }

        CZekoDoc check;
        ASSERT_TRUE(check.OnOpenDocument((dir / row.saved).string()));
        EXPECT_EQ(+check.m_rec->m_nPileKind, 2) << row.opened;
    }
}

TEST(OnFileSave, CancellingTheDialogSavesNothingButKeepsTheNewEnding) {
    HeadlessSession ui;
    TempFolder dir;
    SaveCurrentDesign(dir / "a.kui");
    CZekoDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument((dir / "a.kui").string()));
    // A cancelled dialog writes no file, yet the document's path already carries the new ending.
    ui.services.ChooseFile(std::nullopt);
    doc.OnFileSave();
    EXPECT_FALSE(fs::exists(dir / "a.KUI6"));
    EXPECT_EQ(doc.GetPathName(), (dir / "a.KUI6").string());
}

TEST(OnFileSave, ADosDesignAsksBeforeEverySave) {
    TempFolder dir;
    DosFile dos(0x0BF0);
    dos.Text(0, 0x00, "DOS DESIGN", 60);
    dos.S(0, 0x64, 2);
    dos.S(0, 0x88, 1);                       // E0 from a plate-bearing test
    WriteBytes(dir / "d.KUI6", dos.Bytes()); // a DOS design under the current ending
    struct Row {
        const char* why;
        int canselAlert;
        int answer;
        bool asked, saved;
    };
    // With confirmations off (CanselAlert 0) the save goes ahead without asking.
    for (const Row& row : std::vector<Row>{{"answered No", 1, IDNO, true, false},
                                           {"answered Yes", 1, IDYES, true, true},
                                           {"confirmations off", 0, 0, false, true}}) {
        HeadlessSession ui;
        TestApp app;
        app.canselAlert = row.canselAlert;
        CZekoDoc doc(&app);
        ASSERT_TRUE(doc.OnOpenDocument((dir / "d.KUI6").string()));
        ASSERT_EQ(doc.m_bFromDos, 1);
        const std::vector<std::uint8_t> before = ReadBytes(dir / "d.KUI6");
        if (row.asked)
            ui.services.AnswerNext(row.answer);
        doc.OnFileSave();
        const bool asked =
            !ui.services.Messages().empty() && ui.services.Messages()[0].text == kDosSaveQuestion;
        EXPECT_EQ(asked, row.asked) << row.why;
        // The file changes only when the save went ahead.
        EXPECT_EQ(ReadBytes(dir / "d.KUI6") != before, row.saved) << row.why;
        EXPECT_EQ(doc.m_bFromDos, 1) << "a save does not clear it: the next Save asks again";
        // Restore the DOS bytes for the next row.
        WriteBytes(dir / "d.KUI6", dos.Bytes());
    }
}

TEST(OnFileSaveAs, ProposesKui6AndUpdatesTheViewsAfterTheWrite) {
    HeadlessSession ui;
    TempFolder dir;
    TestApp app;
    SaveCurrentDesign(dir / "a.kui");
    CZekoDoc doc(&app);
    TestView view;
    doc.AddView(&view);
    ASSERT_TRUE(doc.OnOpenDocument((dir / "a.kui").string()));
    ui.services.ChooseFile((dir / "b.KUI6").string());
    EXPECT_TRUE(doc.OnCmdMsg(ID_FILE_SAVE_AS, 0, nullptr));
    ASSERT_EQ(ui.services.FileRequests().size(), 1u);
    // The proposal takes the current ending in lower case, and the save dialog offers two filters.
    EXPECT_EQ(ui.services.FileRequests()[0].proposedName, (dir / "a.kui6").string());
    EXPECT_EQ(ui.services.FileRequests()[0].filters.size(), 2u);
    EXPECT_TRUE(fs::exists(dir / "b.KUI6"));
    EXPECT_EQ(doc.GetPathName(), (dir / "b.KUI6").string());
    EXPECT_EQ(doc.GetTitle(), "b.KUI6");
    // Save As sends kHintSavedAs once so the views can re-caption; m_bSaveAs records it, and the
    // next Save clears it.
    EXPECT_EQ(view.hints, std::vector<LPARAM>{kHintSavedAs});
    EXPECT_EQ(doc.m_bSaveAs, 1);

    // Save does not re-caption the windows.
    view.hints.clear();
    doc.OnFileSave();
    EXPECT_TRUE(view.hints.empty());
    EXPECT_EQ(doc.m_bSaveAs, 0);
    doc.RemoveView(&view);
}

TEST(OnFileSaveAs, IsDisabledWhileAParentProgramDrivesTheDocument) {
    CZekoDoc doc;
    CCmdUI ui(ID_FILE_SAVE_AS);
    // With a CCmdUI the routed command only sets the enabled state: on normally, off while linked.
    doc.OnCmdMsg(ID_FILE_SAVE_AS, 0, &ui);
    EXPECT_TRUE(ui.m_bEnabled);
    doc.m_bLinked = 1;
    CCmdUI linked(ID_FILE_SAVE_AS);
    doc.OnCmdMsg(ID_FILE_SAVE_AS, 0, &linked);
    EXPECT_FALSE(linked.m_bEnabled);
}

TEST(OnSaveDocument, AFailedSaveIsReportedAndKeepsTheModifiedFlagAndPath) {
    HeadlessSession ui;
    TempFolder dir;
    SaveCurrentDesign(dir / "a.KUI6");
    WriteBytes(dir / "plain", {1});
    CZekoDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument((dir / "a.KUI6").string()));
    doc.SetModifiedFlag(true);
    doc.m_bSaveAs = 1;
    const std::string target = (dir / "plain" / "b.KUI6").string(); // no folder there
    // The failed save returns false, keeps the modified flag and the old path even with m_bSaveAs
    // set, and names the target in its message.
    EXPECT_FALSE(doc.OnSaveDocument(target));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), (dir / "a.KUI6").string());
    ASSERT_EQ(ui.services.Messages().size(), 1u);
    EXPECT_NE(ui.services.Messages()[0].text.find(target), std::string::npos);
}

// A design the user made read-only is never replaced: Save asks for another name, and choosing the
// same one again is refused with the reason; the file keeps its bytes and the design its changes.
TEST(OnFileSave, AReadOnlyDesignIsRefusedWithTheReason) {
    HeadlessSession ui;
    TempFolder dir;
    TestApp app;
    const fs::path path = dir / "a.KUI6";
    SaveCurrentDesign(path);
    // Read-only for owner, group and others.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::vector<std::uint8_t> original = ReadBytes(path);
    CZekoDoc doc(&app);
    ASSERT_TRUE(doc.OnOpenDocument(path.string()));
    doc.m_rec->m_nPileKind = 2;
    doc.SetModifiedFlag(true);
    // The dialog returns the same path, which the save refuses with the read-only reason.
    ui.services.ChooseFile(path.string());
    ui.services.AnswerNext(IDNO); // no stored results to keep
    doc.OnFileSave();
    EXPECT_EQ(ui.services.FileRequests().size(), 1u) << "asked for another name";
    EXPECT_TRUE(ReadBytes(path) == original);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_NE(
        ui.services.LastMessage().find(
            path.string() + "\nに保存できません。アクセスが拒否されました。\n読み取り専用のファイルです"),
        std::string::npos)
        << ui.services.LastMessage();
    // Give the owner write access back.
    fs::permissions(path, fs::perms::owner_all);
}

// A save of a design that another save holds for longer than a save waits is refused with that
// cause; the design keeps its bytes and the document its changes.
TEST(OnFileSave, ADesignAnotherSaveHoldsIsRefusedWithTheCause) {
    HeadlessSession ui;
    TempFolder dir;
    TestApp app;
    const fs::path path = dir / "a.KUI6";
    SaveCurrentDesign(path);
    const std::vector<std::uint8_t> original = ReadBytes(path);
    CZekoDoc doc(&app);
    ASSERT_TRUE(doc.OnOpenDocument(path.string()));
    doc.m_rec->m_nPileKind = 2;
    doc.SetModifiedFlag(true);
    // An exclusive flock held through the save, the way a running save holds the design.
    const int other = ::open(path.c_str(), O_RDONLY); // the other save, which does not end
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    ui.services.AnswerNext(IDNO);
    EXPECT_FALSE(doc.OnSaveDocument(path.string()));
    ::close(other);
    EXPECT_TRUE(ReadBytes(path) == original);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ui.services.LastMessage(),
              path.string() + "\nを保存できませんでした。\nほかのプログラムが保存中のファイルです");
    // Only the design remains in the folder: the refused save leaves no temporary file and no kept
    // copy.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

// ---- closing ---------------------------------------------------------------------------------------

TEST(CanCloseFrame, AsksBeforeClosingOpenResultWindows) {
    struct Row {
        const char* why;
        int canselAlert;
        bool resultWindows;
        int answer;
        bool asked, closes;
    };
    // The question comes only with result windows open and confirmations on, and answering No
    // keeps the frame open.
    for (const Row& row : std::vector<Row>{{"answered No", 1, true, IDNO, true, false},
                                           {"answered Yes", 1, true, IDYES, true, true},
                                           {"no result window", 1, false, 0, false, true},
                                           {"confirmations off", 0, true, 0, false, true}}) {
        HeadlessSession ui;
        TestApp app;
        app.canselAlert = row.canselAlert;
        CZekoDoc doc(&app);
        TestView view;
        view.resultWindows = row.resultWindows;
        doc.AddView(&view);
        if (row.asked)
            ui.services.AnswerNext(row.answer);
        EXPECT_EQ(doc.CanCloseFrame(nullptr), row.closes) << row.why;
        EXPECT_EQ(ui.services.Messages().size(), row.asked ? 1u : 0u) << row.why;
        doc.RemoveView(&view);
    }
}

TEST(SaveModified, ANewDesignIsUntitledAndItsSaveProposesTheTitlesFirstWord) {
    HeadlessSession ui;
    CZekoDoc doc;
    doc.OnNewDocument();
    // A new design gets the fixed untitled caption.
    EXPECT_EQ(doc.GetTitle(), "杭基礎  無題");
    // The proposed file name ends at the first blank of the title, as file names of the
    // platform's save dialog do.
    EXPECT_FALSE(doc.DoSave({}, true));
    ASSERT_EQ(ui.services.FileRequests().size(), 1u);
    EXPECT_EQ(ui.services.FileRequests()[0].proposedName, "杭基礎.KUI6");
}

TEST(SaveModified, ClosingTakesTheSaveCommandsRoad) {
    // Saving on close must not overwrite an older design or a DOS design in the current layout
    // behind the engineer's back.
    TempFolder dir;
    {
        HeadlessSession ui;
        SaveCurrentDesign(dir / "a.kui");
        const std::vector<std::uint8_t> before = ReadBytes(dir / "a.kui");
        CZekoDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument((dir / "a.kui").string()));
        doc.SetModifiedFlag(true);
        // Yes to saving the changes leads through the save dialog, as Save does, proposing a.KUI6
        // instead of overwriting a.kui.
        ui.services.AnswerNext(IDYES);
        ui.services.ChooseFile((dir / "a.KUI6").string()); // the save dialog, as for Save
        EXPECT_TRUE(doc.SaveModified());
        ASSERT_EQ(ui.services.FileRequests().size(), 1u);
        EXPECT_EQ(ui.services.FileRequests()[0].proposedName, (dir / "a.KUI6").string());
        EXPECT_EQ(ReadBytes(dir / "a.kui"), before) << "the older file stays as it was";
        EXPECT_TRUE(fs::exists(dir / "a.KUI6"));
    }
    DosFile dos(0x0BF0);
    dos.Text(0, 0x00, "DOS DESIGN", 60);
    dos.S(0, 0x64, 2);
    dos.S(0, 0x88, 1);
    WriteBytes(dir / "d.KUI6", dos.Bytes());
    HeadlessSession ui;
    TestApp app;
    app.canselAlert = 1;
    CZekoDoc doc(&app);
    ASSERT_TRUE(doc.OnOpenDocument((dir / "d.KUI6").string()));
    doc.SetModifiedFlag(true);
    ui.services.AnswerNext(IDYES); // save the changes?
    ui.services.AnswerNext(IDNO);  // overwrite the DOS design?
    EXPECT_FALSE(doc.SaveModified()) << "declining the DOS question keeps the design open";
    ASSERT_EQ(ui.services.Messages().size(), 2u);
    EXPECT_EQ(ui.services.Messages()[1].text, kDosSaveQuestion);
    // The DOS file keeps its bytes.
    EXPECT_EQ(ReadBytes(dir / "d.KUI6"), dos.Bytes());
}

TEST(OnCloseDocument, DeletesTheLiquefactionExchangeFile) {
    TempFolder dir;
    TestApp app;
    app.tempDir = dir.Path();
    // The exchange file lives in the application's TempDir.
    WriteBytes(dir / kLiquefactionExchangeFile, {1, 2, 3});
    CZekoDoc doc(&app);
    doc.OnCloseDocument();
    EXPECT_FALSE(fs::exists(dir / kLiquefactionExchangeFile));
    doc.OnCloseDocument(); // nothing there: nothing happens
}

// ---- file dialogs ------------------------------------------------------------------------------------

TEST(DocManager, OpenDialogOffersTheOldVersionSaveDialogDoesNot) {
    CZekoDocManager manager;
    manager.AddTemplate(ZekoDocTemplate());
    // Open dialog: current, old-version and all-files filters, starting on the first, with the
    // default extension KUI6 and no dot.
    const FileDialogRequest open =
        manager.BuildRequest("", kOpenFileTitle, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, true, nullptr);
    ASSERT_EQ(open.filters.size(), 3u);
    EXPECT_EQ(open.filters[0].name, "杭基礎ファイル (*.kui6)");
    EXPECT_EQ(open.filters[0].pattern, "*.KUI6");
    EXPECT_EQ(open.filters[1].name, "杭基礎旧ﾊﾞｰｼﾞｮﾝﾌｧｲﾙ (*.kui5)");
    EXPECT_EQ(open.filters[1].pattern, "*.kui5");
    EXPECT_EQ(open.filters[2].pattern, "*.*");
    EXPECT_EQ(open.initialFilter, 0);
    EXPECT_EQ(open.defaultExtension, "KUI6");
    EXPECT_TRUE(open.open);
    EXPECT_TRUE(open.mustExist);

    const FileDialogRequest save = manager.BuildRequest(
        "/d/a.KUI5", kSaveFileTitle, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, false, &ZekoDocTemplate());
    ASSERT_EQ(save.filters.size(), 2u);
    EXPECT_EQ(save.filters[1].pattern, "*.*");
    EXPECT_EQ(save.proposedName, "/d/a.kui6");
    EXPECT_FALSE(save.open);

    // A template without a filter contributes nothing and sets no default extension.
    CZekoDocManager bare;
    // A template with an empty filter adds no entry, so only the two other entries remain.
    bare.AddTemplate({"", ".KUI6"});
    const FileDialogRequest none = bare.BuildRequest("", kOpenFileTitle, OFN_FILEMUSTEXIST, true, nullptr);
    EXPECT_EQ(none.filters.size(), 2u);
    EXPECT_EQ(none.defaultExtension, "");
}

TEST(DocManager, ProposedNamesTakeTheCurrentEnding) {
    // kui, KUI and KUI5 become a lower-case .kui6; KUI4, KUI6 and other endings stay as they are.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"/d/a.kui", "/d/a.kui6"},  {"/d/a.KUI", "/d/a.kui6"},  {"/d/a.KUI5", "/d/a.kui6"},
        {"/d/a.KUI4", "/d/a.KUI4"}, {"/d/a.KUI6", "/d/a.KUI6"}, {"/d/a.txt", "/d/a.txt"},
    };
    for (const auto& [name, proposed] : rows)
        EXPECT_EQ(ProposedSaveName(name), proposed) << name;
}

TEST(DocManager, TheChosenNameIsKeptAsItIsAndCancelChangesNothing) {
    HeadlessSession ui;
    CZekoDocManager manager;
    manager.AddTemplate(ZekoDocTemplate());
    std::string name = "/d/a.kui";
    ui.services.ChooseFile("/d/Mixed.Kui6");
    // The chosen name comes back with its mixed case unchanged.
    EXPECT_TRUE(manager.DoPromptFileName(name, kSaveFileTitle, OFN_HIDEREADONLY, false, &ZekoDocTemplate()));
    EXPECT_EQ(name, "/d/Mixed.Kui6");
    ui.services.ChooseFile(std::nullopt);
    // Cancel returns false and leaves the name as it was.
    EXPECT_FALSE(manager.DoPromptFileName(name, kSaveFileTitle, OFN_HIDEREADONLY, false, &ZekoDocTemplate()));
    EXPECT_EQ(name, "/d/Mixed.Kui6");
}

} // namespace
} // namespace zeko
