// The main view's roads, headless, on the pier sample: the stability sheet on a working copy
// (OK, Cancel, a second command while it runs, an automation-driven design), the stability
// calculation into a stand-in result window (success, a second run re-using the window, a
// failure, the relaxation check, incomplete input), the input-applied and window-closed notices,
// the update hints, the figure's conditions, the scroll sizes, print and the greyed commands.
#include "shell/tests/shell_fixture.hpp"

#include "calc/stability/antei.hpp"
#include "engine/catalogue.hpp"
#include "input/bearing/siji_in.hpp"
#include "input/liquefaction/in_eki_sheet.hpp"
#include "input/stability/antei_in.hpp"
#include "input/pilehead/kui_hed_in.hpp"
#include "input/section/danmn_in.hpp"
#include "platform/text.hpp"
#include "record/vocabulary.hpp"
#include "record/work_folder.hpp"
#include "shell/automation/fluvet_exchange.hpp"
#include "shell/automation/parent_link.hpp"
#include "shell/child_frame.hpp"
#include "shell/input_page_bar.hpp"
#include "shell/samples/sample_designs.hpp"
#include "shell/shell_ids.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <unistd.h>

namespace zeko::test {
namespace {

namespace fs = std::filesystem;

// The pier sample open in the program, with the real view and stand-in seams.
class ViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.realView = true;
        run.WriteProfile("[Settings]\nCanselAlert=0\n");
        run.Start();
        ASSERT_TRUE(run.started);
        SetCatalogueFolder(fs::path(ZEKO_TEST_DATA) / "engine" / "data");
        std::string error;
        ASSERT_TRUE(WriteSampleDesigns(run.root / "samples", &error)) << error;
        ASSERT_NE(run.app->OpenDocumentFile((run.root / "samples" / SampleSpecs()[0].fileName).string()),
                  nullptr);
        run.ui.services.ClearRecords();
    }

    CZekoView& View() { return *run.RealView(); }
    CZekoDoc& Doc() { return *run.app->GetDocument(); }
    CDesignRecord& Rec() { return *Doc().m_rec; }
    CMainFrame& Main() { return *run.app->GetMainFrame(); }
    StandInAnteiWindow* Window() { return static_cast<StandInAnteiWindow*>(View().m_pAnteiWnd); }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& m : run.ui.services.Messages())
            out.push_back(m.text);
        return out;
    }

    ShellRun run;
    ResultWindowLog log;
    SeamStandIns seams{&log};
};

// ---- The stability sheet

TEST_F(ViewTest, OkCopiesBackMarksTheDesignModifiedAndReRunsTheOpenWindow) {
    View().OnCalc(ID_CALC_ANTEI);
    ASSERT_NE(Window(), nullptr);
    CAntei* first = View().m_pAntei;
    CDesignRecord* seenInSheet = nullptr;
    run.ui.services.Then([&] {
        seenInSheet = View().m_pAnteiIn ? View().m_pAnteiIn->m_pWork : nullptr;
        run.ui.driver.SetText(1026, "新しい標題");
        run.ui.driver.Tab();
        run.ui.driver.Click(IDOK);
    });
    View().OnInput(ID_INPUT_ANTEI);
    EXPECT_FALSE(run.ui.services.StepsLeft()) << "the sheet ran";
    ASSERT_NE(seenInSheet, nullptr);
    EXPECT_NE(seenInSheet, &Rec()) << "the sheet edits a working copy";
    EXPECT_EQ(View().m_pAnteiIn, nullptr);
    EXPECT_EQ(ToUtf8(FieldText(Rec().m_szTitle)), "新しい標題");
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(View().m_nDrawMode, ID_CALC_ANTEI);
    EXPECT_EQ(View().m_nStartPage, 0);
    EXPECT_EQ(Main().m_wndPageBar1.m_nKind, static_cast<int>(kPagesStability));
    // The notice posted the re-run: the same window shows the new run.
    EXPECT_EQ(log.attached, 0);
    PumpMessages();
    EXPECT_EQ(log.attached, 1);
    EXPECT_EQ(log.created, 1);
    EXPECT_NE(View().m_pAntei, first);
    EXPECT_EQ(Window()->Hosted(), View().m_pAntei);
    EXPECT_TRUE(Messages().empty()) << run.ui.services.LastMessage();
}

// The section sheet: the command is greyed in this edition, so only a direct call opens it.
TEST_F(ViewTest, TheSectionInputOpensOnAWorkingCopyAndOkCopiesItBack) {
    CDesignRecord* seenInSheet = nullptr;
    std::string caption;
    run.ui.services.Then([&] {
        auto* sheet = dynamic_cast<CDanmnIn*>(View().m_pDanmnIn);
        seenInSheet = sheet ? sheet->m_pWork : nullptr;
        caption = sheet ? sheet->GetWindowText() : "";
        run.ui.driver.SetText(1203, "断面の標題");
        run.ui.driver.Tab();
        run.ui.driver.Click(IDOK);
    });
    View().OnInput(ID_INPUT_DANMEN);
    EXPECT_FALSE(run.ui.services.StepsLeft()) << "the sheet ran";
    ASSERT_NE(seenInSheet, nullptr);
    EXPECT_NE(seenInSheet, &Rec()) << "the sheet edits a working copy";
    EXPECT_EQ(caption.rfind("杭の断面計算入力(", 0), 0u) << caption;
    EXPECT_EQ(View().m_pDanmnIn, nullptr);
    EXPECT_EQ(ToUtf8(FieldText(Rec().m_szTitle)), "断面の標題");
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(View().m_nDrawMode, ID_CALC_DANMEN);
    EXPECT_EQ(Main().m_wndPageBar1.m_nKind, static_cast<int>(kPagesSection));
}

// The pile-head sheet: greyed like the section sheet, reached by a direct call.
TEST_F(ViewTest, ThePileHeadInputOpensOnAWorkingCopyAndOkCopiesItBack) {
    CDesignRecord* seenInSheet = nullptr;
    std::string caption;
    run.ui.services.Then([&] {
        auto* sheet = dynamic_cast<CKuiHedIn*>(View().m_pKuiHedIn);
        seenInSheet = sheet ? sheet->m_pWork : nullptr;
        caption = sheet ? sheet->GetWindowText() : "";
        run.ui.driver.SetText(4605, "杭頭の標題");
        run.ui.driver.Tab();
        run.ui.driver.Click(IDOK);
    });
    View().OnInput(ID_INPUT_KUIHED);
    EXPECT_FALSE(run.ui.services.StepsLeft()) << "the sheet ran";
    ASSERT_NE(seenInSheet, nullptr);
    EXPECT_NE(seenInSheet, &Rec()) << "the sheet edits a working copy";
    EXPECT_EQ(caption.rfind("杭頭処理入力(", 0), 0u) << caption;
    EXPECT_EQ(View().m_pKuiHedIn, nullptr);
    EXPECT_EQ(ToUtf8(FieldText(Rec().m_szTitle)), "杭頭の標題");
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(View().m_nDrawMode, ID_CALC_KUIHED);
    EXPECT_EQ(Main().m_wndPageBar1.m_nKind, static_cast<int>(kPagesPileHead));
}

TEST_F(ViewTest, CancelLeavesTheDesignButDropsTheValidMarkWhenALiquefactionOptionChanged) {
    const struct {
        const char* why;
        int16_t noLiquefaction;
        int16_t liqCalcMode;
        int valid;
    } rows[] = {
        {"nothing changed: the mark stays", 0, 0, 1},
        {"the ground option changed in the cancelled sheet", 1, 0, 0},
        {"the run option changed in the cancelled sheet", 0, 1, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        Rec().m_nNoLiquefaction = 0;
        Rec().m_nLiqCalcMode = 0;
        Rec().m_bAnteiValid = 1;
        Doc().SetModifiedFlag(false);
        auto before = CDesignRecord::Create();
        CopyDesignRecord(before.get(), &Rec());
        run.ui.services.Then([&] {
            View().m_pAnteiIn->m_pWork->m_nNoLiquefaction = r.noLiquefaction;
            View().m_pAnteiIn->m_pWork->m_nLiqCalcMode = r.liqCalcMode;
            run.ui.driver.Click(IDCANCEL);
        });
        View().OnInput(ID_INPUT_ANTEI);
        EXPECT_FALSE(run.ui.services.StepsLeft());
        EXPECT_EQ(+Rec().m_bAnteiValid, r.valid);
        EXPECT_EQ(+Rec().m_nNoLiquefaction, 0);
        EXPECT_EQ(+Rec().m_nLiqCalcMode, 0);
        EXPECT_EQ(std::memcmp(before->Bytes(), Rec().Bytes(), 3614000), 0) << "the input is untouched";
        EXPECT_FALSE(Doc().IsModified());
    }
}

TEST_F(ViewTest, AnInputCommandWhileASheetRunsDoesNothing) {
    bool nestedOpened = false;
    run.ui.services.Then([&] {
        View().m_nStartPage = 3;
        View().OnInput(ID_INPUT_ANTEI); // called as the page bar does
        View().SendMessage(WM_COMMAND, ID_INPUT_ANTEI);
        nestedOpened = View().m_nStartPage != 3;
        run.ui.driver.Click(IDCANCEL);
    });
    View().OnInput(ID_INPUT_ANTEI);
    EXPECT_FALSE(nestedOpened);
    EXPECT_TRUE(run.ui.services.Problems().empty());
    EXPECT_EQ(View().m_nStartPage, 0);
}

// The sheet's help shows its page from the help folder beside the program, wherever the
// program was started from.
TEST_F(ViewTest, TheSheetsHelpOpensItsPageFromTheHelpFolderBesideTheProgram) {
    run.ui.services.Then([&] {
        run.ui.driver.Click(IDHELP);
        run.ui.driver.Click(IDCANCEL);
    });
    View().OnInput(ID_INPUT_ANTEI);
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(run.ui.services.HelpShown(), (std::vector<P>{{(run.root / "bin" / "help").string(),
                                                            HelpTopicPath(HelpTopicId::StabilityTitle)}}));
}

TEST_F(ViewTest, AnAutomationDrivenDesignsFirstStabilityCommandOnlyPreparesTheBars) {
    Doc().m_bLinked = 1;
    Main().m_wndCalcBar.CheckRadioButton(ID_CALC_SIJI, ID_CALC_EKI, ID_CALC_SIJI);
    const int invalidated = View().InvalidateCount();
    View().OnInput(ID_INPUT_ANTEI); // no step scripted: a sheet would be reported as a problem
    EXPECT_TRUE(run.ui.services.Problems().empty());
    EXPECT_EQ(+Rec().m_bLinked, 1);
    EXPECT_EQ(+Rec().m_bLinkedStarted, 1);
    EXPECT_EQ(Main().m_wndCalcBar.GetDlgItem(ID_CALC_ANTEI)->GetCheck(), 1);
    EXPECT_EQ(Main().m_wndCalcBar.GetDlgItem(ID_CALC_SIJI)->GetCheck(), 0);
    EXPECT_EQ(View().m_layoutFigure.m_bRebuild, 1);
    EXPECT_GT(View().InvalidateCount(), invalidated);

    run.ui.services.Then([&] { run.ui.driver.Click(IDCANCEL); });
    View().OnInput(ID_INPUT_ANTEI);
    EXPECT_FALSE(run.ui.services.StepsLeft()) << "the second command opens the sheet";
}

TEST_F(ViewTest, APageBarButtonOpensTheSheetAtItsPageAndOkRefreshesTheMarks) {
    View().OnInitialUpdate();
    CWnd* button = Main().m_wndPageBar2.GetDlgItem(CInputPageBar::ButtonId(1)); // 地盤反力係数
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->GetWindowText(), "地盤反力係数");
    Main().m_wndPageBar2.SetCheck(1, 0); // a stale mark: OK refills it from the design
    int activeIndex = -1;
    std::string activeTitle;
    run.ui.services.Then([&] {
        activeIndex = View().m_pAnteiIn->GetActiveIndex();
        run.ui.driver.Click(IDOK);
    });
    user::Click(*button);
    EXPECT_EQ(activeIndex, 7);
    EXPECT_EQ(View().m_nStartPage, 0);
    EXPECT_EQ(Main().m_wndPageBar2.GetDlgItem(CInputPageBar::CheckId(1))->GetCheck(), 1);
}

TEST_F(ViewTest, TheWorkFolderGoesIntoTheDesignWithATrailingSeparator) {
    const fs::path chosen = run.root / "作業";
    fs::create_directories(chosen);
    run.ui.services.ChooseFolder(chosen.string());
    Main().SendMessage(WM_COMMAND, ID_SETTINGS);
    const std::string stored(Rec().m_szWorkDir, strnlen(Rec().m_szWorkDir, sizeof Rec().m_szWorkDir));
    EXPECT_EQ(run.app->m_strWorkDir, chosen.string());
    // The folder of this running copy inside the chosen one.
    EXPECT_EQ(stored, run.app->WorkDir());
    EXPECT_EQ(stored.rfind(chosen.string() + "/", 0), 0u) << stored;
    EXPECT_TRUE(fs::is_directory(stored));

    // A folder longer than the design's field is kept whole for the reports and figures.
    fs::path deep = run.root;
    for (int i = 0; i < 6; ++i)
        deep /= "作業フォルダの階層";
    fs::create_directories(deep);
    ASSERT_GT(deep.string().size(), sizeof Rec().m_szWorkDir);
    run.ui.services.ChooseFolder(deep.string());
    Main().SendMessage(WM_COMMAND, ID_SETTINGS);
    EXPECT_EQ(WorkFolder(Rec()), run.app->WorkDir());
    EXPECT_EQ(WorkFolder(Rec()).rfind(deep.string() + "/", 0), 0u);
    EXPECT_TRUE(run.ui.services.Messages().empty());
}

TEST_F(ViewTest, AWorkFolderThatCannotBeUsedIsRefusedWithTheReason) {
    const std::string before = run.app->m_strWorkDir;
    const std::string recordBefore = WorkFolder(Rec());
    ASSERT_FALSE(recordBefore.empty());
    const fs::path file = run.root / "a-file";
    std::ofstream(file) << "x";
    const fs::path locked = run.root / "locked";
    fs::create_directories(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    const bool asRoot = ::geteuid() == 0; // root writes anywhere: that row cannot be refused
    const struct {
        fs::path folder;
        std::string reason;
    } rows[] = {
        {run.root / "missing", (run.root / "missing").string() + " が見つかりません。"},
        {file, file.string() + " はフォルダではありません。"},
        {locked, locked.string() + " にはファイルを作成できません。"},
    };
    for (const auto& row : rows) {
        if (asRoot && row.folder == locked)
            continue;
        SCOPED_TRACE(row.folder.string());
        run.ui.services.ClearRecords();
        run.ui.services.ChooseFolder(row.folder.string());
        Main().SendMessage(WM_COMMAND, ID_SETTINGS);
        EXPECT_EQ(Messages(), std::vector<std::string>{row.reason + kWorkFolderKept});
        EXPECT_EQ(run.app->m_strWorkDir, before);
        EXPECT_EQ(WorkFolder(Rec()), recordBefore);
    }
    fs::permissions(locked, fs::perms::owner_all);
}

// ---- The liquefaction sheet (its command is greyed; the view's branch runs as a posted command would)

TEST_F(ViewTest, TheLiquefactionSheetEditsAWorkingCopyAndOkCopiesItBack) {
    Rec().m_nUnitSI = 0; // a gravitational design stays so
    std::string caption;
    bool onWorkingCopy = false;
    run.ui.services.Then([&] {
        auto* sheet = dynamic_cast<CInEkiSheet*>(&run.ui.driver.Window());
        ASSERT_NE(sheet, nullptr);
        caption = sheet->GetWindowText();
        onWorkingCopy = sheet->m_pWork != &Rec() && sheet->m_pDoc == &Rec();
        run.ui.driver.SetText(CEkiHyodaiPage::kTitleEdit, "液状化の標題");
        run.ui.driver.SelectPage(1);
        run.ui.driver.Click(IDOK);
    });
    View().OnInput(ID_INPUT_EKI);
    EXPECT_FALSE(run.ui.services.StepsLeft()) << "the sheet ran";
    EXPECT_TRUE(onWorkingCopy);
    EXPECT_EQ(caption.rfind("液状化の入力(", 0), 0u) << caption;
    EXPECT_EQ(ToUtf8(FieldText(Rec().m_szTitle)), "液状化の標題");
    EXPECT_EQ(+Rec().m_nUnitSI, 0);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Main().m_wndPageBar1.m_nKind, static_cast<int>(kPagesLiquefaction));
    EXPECT_TRUE(Messages().empty()) << run.ui.services.LastMessage();
}

// ---- The stability calculation

TEST_F(ViewTest, RunsReuseTheWindowAndAFailureClosesItWithoutADanglingObject) {
    // First run: a window on the new object.
    View().OnCalc(ID_CALC_ANTEI);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(log.created, 1);
    EXPECT_EQ(Window()->Hosted(), View().m_pAntei);
    EXPECT_EQ(+Rec().m_bAnteiValid, 1);
    EXPECT_EQ(+Rec().m_nCalcRun, 1);

    // Second run with the window open: the same window re-hosts the new object.
    CAntei* first = View().m_pAntei;
    StandInAnteiWindow* window = Window();
    View().SendMessage(WM_COMMAND, ID_CALC_ANTEI);
    EXPECT_EQ(Window(), window);
    EXPECT_EQ(log.made, 1);
    EXPECT_EQ(log.attached, 1);
    EXPECT_EQ(log.activated, 1);
    EXPECT_NE(View().m_pAntei, first);
    EXPECT_EQ(Window()->Hosted(), View().m_pAntei);

    // A failed run (stored case choices that no longer fit): the window closes before its
    // object goes, and nothing is left to show.
    Rec().m_nAnteiDone = 1;
    Rec().m_aStabilityCaseMap[0] = 99;
    View().OnCalc(ID_CALC_ANTEI);
    EXPECT_EQ(View().m_pAntei, nullptr);
    EXPECT_EQ(View().m_pAnteiWnd, nullptr);
    EXPECT_EQ(log.destroyed, 1);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), kCalcError);
    PumpMessages();
    EXPECT_EQ(log.deleted, 1);

    // A failure without a window shows the message and keeps nothing.
    run.ui.services.ClearRecords();
    View().OnCalc(ID_CALC_ANTEI);
    EXPECT_EQ(View().m_pAntei, nullptr);
    EXPECT_EQ(log.made, 1);
    EXPECT_EQ(Messages().back(), kCalcError);
}

TEST_F(ViewTest, IncompleteInputRunsNothingHoweverTheCommandArrives) {
    Rec().m_nAnteiStatus = static_cast<int16_t>(kAnteiCalcMask & ~kAnteiSayo);
    View().SendMessage(WM_COMMAND, ID_CALC_ANTEI);
    View().PostMessage(WM_COMMAND, ID_CALC_ANTEI);
    Main().SendMessage(WM_COMMAND, ID_CALC_ANTEI);
    PumpMessages();
    EXPECT_EQ(View().m_pAntei, nullptr);
    EXPECT_EQ(log.made, 0);
    EXPECT_TRUE(Messages().empty()) << run.ui.services.LastMessage();
    // The other calculations are grey; called directly they answer.
    View().SendMessage(WM_COMMAND, ID_CALC_SIJI);
    EXPECT_TRUE(Messages().empty());
    for (UINT id : {ID_CALC_SIJI, ID_CALC_DANMEN, ID_CALC_KUIHED})
        View().OnCalc(id);
    EXPECT_EQ(Messages(), std::vector<std::string>(3, kCannotCalculate));
}

TEST_F(ViewTest, TheRelaxationCheckStopsTheRunWhenNoLayerLiquefies) {
    Rec().m_nStructure = 0;
    Rec().m_nPier = 1;
    Rec().m_nPileKind = kPileSteelPipe;
    Rec().m_nRelaxDisp = 1;
    Rec().m_nNoLiquefaction = 0;
    Rec().m_nRelaxLayerKind = 0;
    Rec().m_nLayers = 3;
    for (int i = 0; i < 3; ++i)
        Rec().m_aLayers[i].dDE = 1.0;
    Rec().m_aLayers[3].dDE = 0.5; // beyond the layer count: not looked at
    View().OnCalc(ID_CALC_ANTEI);
    EXPECT_EQ(View().m_pAntei, nullptr);
    EXPECT_EQ(log.made, 0);
    ASSERT_EQ(run.ui.services.Messages().size(), 1u) << "no error message follows";
    EXPECT_EQ(run.ui.services.Messages()[0].text, kNoLiquefyingLayer);
    EXPECT_EQ(run.ui.services.Messages()[0].flags, static_cast<UINT>(MB_ICONINFORMATION));
}

// A window class shaped as the table's adapter expects the real one.
class ShapedAnteiWnd : public CFrameWnd {
  public:
    ShapedAnteiWnd(CAntei* antei, CDesignRecord* rec) : hosted(antei), record(rec) {}
    int Create(CWnd* mainFrame, CView* view, CDocument* doc, int visible) {
        (void)doc;
        this->view = view;
        if (mainFrame)
            mainFrame->AttachChild(*this);
        ShowWindow(visible != 0);
        return 1;
    }
    void Attach(CAntei* antei, CDesignRecord* rec) {
        hosted = antei;
        record = rec;
    }
    void Refresh() { ++refreshed; }
    CAntei* hosted;
    CDesignRecord* record;
    CView* view = nullptr;
    int refreshed = 0;

  protected:
    void OnDestroy() override { view->SendMessage(WM_ZEKO_RESULT_CLOSED, ID_CALC_ANTEI); }
};

TEST_F(ViewTest, TheAdapterDrivesAWindowClassOfTheExpectedShape) {
    GetProgramTable().calcs[kProgramStability].resultWindow =
        MakeResultWindowFactory<ShapedAnteiWnd, CAntei>();
    View().OnCalc(ID_CALC_ANTEI);
    ASSERT_NE(View().m_pAnteiWnd, nullptr);
    auto& wnd = static_cast<ShapedAnteiWnd&>(View().m_pAnteiWnd->Window());
    EXPECT_TRUE(wnd.IsCreated());
    EXPECT_TRUE(wnd.IsShown());
    EXPECT_EQ(wnd.hosted, View().m_pAntei);
    EXPECT_EQ(wnd.record, &Rec());
    View().OnCalc(ID_CALC_ANTEI);
    EXPECT_EQ(wnd.hosted, View().m_pAntei);
    Doc().UpdateAllViews(nullptr, kHintRefresh);
    EXPECT_EQ(wnd.refreshed, 1);
    View().SendMessage(WM_COMMAND, ID_CLOSE_RESULT_WINDOWS);
    EXPECT_EQ(View().m_pAnteiWnd, nullptr);
    PumpMessages();
}

// ---- Notices and hints

TEST_F(ViewTest, InputAppliedReRunsWhileCompleteAndClosesOtherwise) {
    View().OnCalc(ID_CALC_ANTEI);
    ASSERT_NE(Window(), nullptr);
    View().SendMessage(WM_ZEKO_INPUT_APPLIED);
    EXPECT_EQ(View().m_layoutFigure.m_bRebuild, 1);
    PumpMessages();
    EXPECT_EQ(log.attached, 1);
    ASSERT_NE(Window(), nullptr);

    Rec().m_nAnteiStatus = static_cast<int16_t>(Rec().m_nAnteiStatus & ~kAnteiKyoyo);
    View().SendMessage(WM_ZEKO_INPUT_APPLIED);
    EXPECT_EQ(View().m_pAnteiWnd, nullptr);
    PumpMessages();
    EXPECT_EQ(log.attached, 1);
    EXPECT_EQ(log.deleted, 1);
    EXPECT_NE(View().m_pAntei, nullptr) << "the object stays until the next run";
}

// Started by a parent program: a calculation saves into the parent's file and writes the result
// file, applied input saves into the parent's file; each then tells the parent (none listens here,
// so the slot's message shows). Not linked, neither happens.
TEST_F(ViewTest, LinkedRunsAndAppliedInputSaveIntoTheParentsFile) {
    const fs::path parent = run.root / "parent.KUI6";
    const fs::path result = ResultFilePath(run.app->WorkDir());
    fs::remove(result);
    View().OnCalc(ID_CALC_ANTEI);
    View().SendMessage(WM_ZEKO_INPUT_APPLIED);
    EXPECT_FALSE(fs::exists(parent));
    EXPECT_FALSE(fs::exists(result));

    run.app->m_nParentKind = 1;
    run.app->m_strParentFile = parent.string();
    run.app->m_bLinkedCalc = 1;
    View().OnCalc(ID_CALC_ANTEI);
    EXPECT_TRUE(fs::exists(parent));
    EXPECT_TRUE(fs::exists(result));
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), kSlotCreateFailed);

    fs::remove(parent);
    run.app->m_bLinkedCalc = 0;
    run.app->m_bLinkedInput = 1;
    View().SendMessage(WM_ZEKO_INPUT_APPLIED);
    EXPECT_TRUE(fs::exists(parent));
}

TEST_F(ViewTest, TheClosingNoticeReleasesTheWindowOnce) {
    View().OnCalc(ID_CALC_ANTEI);
    ASSERT_NE(Window(), nullptr);
    View().SendMessage(WM_ZEKO_RESULT_CLOSED, ID_CALC_ANTEI);
    View().SendMessage(WM_ZEKO_RESULT_CLOSED, ID_CALC_ANTEI);
    View().SendMessage(WM_ZEKO_RESULT_CLOSED, 6010);
    EXPECT_EQ(View().m_pAnteiWnd, nullptr);
    PumpMessages();
    EXPECT_EQ(log.deleted, 1);
    // Command 49 with a window open and active: destroyed, released, and no longer the active frame.
    View().OnCalc(ID_CALC_ANTEI);
    Main().SetActiveResultWindow(static_cast<CZekoFrameWnd*>(&Window()->Window()));
    ASSERT_EQ(Main().GetActiveFrame(), &Window()->Window());
    Main().m_wndCalcBar.m_nHighlightCalc = ID_CALC_ANTEI;
    View().SendMessage(WM_COMMAND, ID_CLOSE_RESULT_WINDOWS);
    EXPECT_EQ(View().m_pAnteiWnd, nullptr);
    EXPECT_EQ(Main().m_wndCalcBar.m_nHighlightCalc, 0);
    PumpMessages();
    EXPECT_EQ(log.deleted, 2);
    EXPECT_EQ(Main().GetActiveFrame(), run.app->GetChildFrame());
}

// A result window shaped as the real one closes: it is marked destroyed first and tells the view
// after, so the view cannot find it as the active frame any more when the notice comes.
class NoticeAfterDestroyWnd : public CZekoFrameWnd {
  public:
    NoticeAfterDestroyWnd(CAntei*, CDesignRecord*) {}
    int Create(CWnd* mainFrame, CView* view, CDocument*, int) {
        m_pView = view;
        return CreateFrame(mainFrame, "杭の安定計算", true) ? 1 : 0;
    }
    void Attach(CAntei*, CDesignRecord*) {}
    void Refresh() {}
    void DestroyWindow() override {
        if (!IsCreated())
            return;
        CZekoFrameWnd::DestroyWindow();
        m_pView->SendMessage(WM_ZEKO_RESULT_CLOSED, ID_CALC_ANTEI);
    }
};

// The active result window closed by each road: afterwards the design window is the active frame
// and nothing reaches the deleted window (the sanitizer sees a use after free otherwise).
TEST_F(ViewTest, AnActiveResultWindowClosedByAnyRoadStopsBeingTheActiveFrame) {
    GetProgramTable().calcs[kProgramStability].resultWindow =
        MakeResultWindowFactory<NoticeAfterDestroyWnd, CAntei>();
    const struct {
        const char* road;
        std::function<void(CWnd&)> close;
    } roads[] = {
        {"its own destroy (終了)", [](CWnd& wnd) { wnd.DestroyWindow(); }},
        {"the close box", [](CWnd& wnd) { user::CloseBox(wnd); }},
        {"close all result windows",
         [this](CWnd&) { View().SendMessage(WM_COMMAND, ID_CLOSE_RESULT_WINDOWS); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        View().OnCalc(ID_CALC_ANTEI);
        ASSERT_NE(View().m_pAnteiWnd, nullptr);
        CWnd& wnd = View().m_pAnteiWnd->Window();
        Main().SetActiveResultWindow(static_cast<CZekoFrameWnd*>(&wnd));
        ASSERT_EQ(Main().GetActiveFrame(), &wnd);
        road.close(wnd);
        EXPECT_EQ(View().m_pAnteiWnd, nullptr);
        PumpMessages(); // the parked window is deleted here
        EXPECT_EQ(Main().GetActiveFrame(), run.app->GetChildFrame());
        EXPECT_EQ(GetActiveCalcView(), &View());
    }
}

TEST_F(ViewTest, SavedAsRecaptionsAndCloseAllEndsWindowsCalculationsAndSheets) {
    View().OnCalc(ID_CALC_ANTEI);
    ASSERT_NE(Window(), nullptr);
    Doc().SetTitle("改名.KUI6");
    Doc().UpdateAllViews(nullptr, kHintSavedAs);
    EXPECT_EQ(Window()->Window().GetWindowText(), "杭の安定計算(改名.KUI6)");

    int sheetResult = 0;
    std::string sheetCaption;
    run.ui.services.Then([&] {
        Doc().UpdateAllViews(nullptr, kHintSavedAs);
        sheetCaption = View().m_pAnteiIn->GetWindowText();
        Doc().UpdateAllViews(nullptr, kHintCloseAll);
    });
    auto before = CDesignRecord::Create();
    CopyDesignRecord(before.get(), &Rec());
    View().OnInput(ID_INPUT_ANTEI);
    (void)sheetResult;
    EXPECT_EQ(sheetCaption, "杭の安定計算入力(改名.KUI6)");
    EXPECT_EQ(View().m_pAnteiIn, nullptr);
    EXPECT_EQ(View().m_pAnteiWnd, nullptr);
    EXPECT_EQ(View().m_pAntei, nullptr);
    EXPECT_FALSE(Doc().IsModified()) << "the sheet ended as cancelled";
    PumpMessages();
    EXPECT_EQ(log.deleted, 1);
}

// ---- Drawing, sizes, print and the greyed commands

// A soil figure that counts its drawings.
struct CountingSoilFigure : IDesignFigure {
    int* drawn;
    explicit CountingSoilFigure(int* d) : drawn(d) {}
    void Draw(CDC*, CRect*, CSize*, CDesignRecord*, int, BOOL) override { ++*drawn; }
    void SetRebuild() override {}
};

TEST_F(ViewTest, TheFigureIsDrawnOnlyUnderItsConditions) {
    int soilDrawn = 0;
    View().m_chisoFigure = std::make_unique<CountingSoilFigure>(&soilDrawn);
    const int allSoilBits = 0x01 | 0x02 | 0x08 | 0x20;
    const struct {
        const char* why;
        int mode;
        int16_t kind;
        double diameter, column;
        int16_t rowsPerp;
        int16_t strata;
        int soilBits;
        bool drawn;
    } rows[] = {
        {"pile layout of the sample", 6001, kPileCastInPlace, 1.2, 0.0, 2, 0, 0, true},
        {"no rows across", 6001, kPileCastInPlace, 1.2, 0.0, 0, 0, 0, false},
        {"kind 7 without a column diameter, even with D", 6001, kPileSoilCement, 1.2, 0.0, 2, 0, 0, false},
        {"kind 7 with its column diameter", 6001, kPileSoilCement, 0.0, 1.2, 2, 0, 0, true},
        {"boring log without the N-value bit", 6000, kPileCastInPlace, 1.2, 0.0, 2, 3, allSoilBits & ~0x20,
         false},
        {"boring log without strata", 6000, kPileCastInPlace, 1.2, 0.0, 2, 0, allSoilBits, false},
        {"boring log with every bit", 6000, kPileCastInPlace, 1.2, 0.0, 2, 3, allSoilBits, true},
        {"moment mode draws nothing", 6002, kPileCastInPlace, 1.2, 0.0, 2, 3, allSoilBits, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        View().SendMessage(WM_ZEKO_SET_DRAW_MODE, static_cast<WPARAM>(r.mode));
        Rec().m_nPileKind = r.kind;
        Rec().m_dDiameter = r.diameter;
        Rec().m_dColumnDiameter = r.column;
        Rec().m_nRowsPerp = r.rowsPerp;
        Rec().m_nStrata = r.strata;
        Rec().m_nSijiStatus = static_cast<int16_t>(r.soilBits);
        soilDrawn = 0;
        CRecordingDC dc;
        View().OnDraw(&dc, CRect(0, 0, 600, 800));
        const bool drawn = !dc.m_ops.empty() || soilDrawn > 0;
        EXPECT_EQ(drawn, r.drawn);
    }
}

TEST_F(ViewTest, ScrollSizesFollowTheZoomAtTheScreensDotsPerInch) {
    Doc().OnZoomIn(); // 110 %: 495 x 715 hundredths of an inch
    EXPECT_EQ(Doc().GetPageSize().cx, 495);
    EXPECT_EQ(Doc().GetPageSize().cy, 715);
    View().SetScreenDpi(96, 96);
    EXPECT_EQ(View().GetScrollSize(), CSize(475, 686));
    View().SetScreenDpi(120, 144);
    EXPECT_EQ(View().GetScrollSize(), CSize(594, 1029));
    View().m_layoutFigure.m_bRebuild = 0;
    View().m_nDrawMode = ID_CALC_ANTEI;
    Doc().OnZoomOut();
    EXPECT_EQ(View().GetScrollSize(), CSize(540, 936));
    EXPECT_EQ(View().m_layoutFigure.m_bRebuild, 1);
}

TEST_F(ViewTest, PrintPassesTheStabilityBitOnlyWithCompleteInput) {
    std::vector<std::array<int, 3>> runs;
    GetProgramTable().printDialog = [&](IPrintView& view, int kind, short unitSI, int bits) {
        EXPECT_EQ(view.PrintRecord(), &Rec());
        runs.push_back({kind, unitSI, bits});
    };
    Rec().m_nUnitSI = 1;
    Main().SendMessage(WM_COMMAND, ID_PRINT_ZEKO);
    Rec().m_nAnteiStatus = 0;
    Main().SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    View().SendMessage(kMsgPrint);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0], (std::array<int, 3>{0, 1, 2}));
    EXPECT_EQ(runs[1], (std::array<int, 3>{1, 1, 0}));
    EXPECT_EQ(runs[2], (std::array<int, 3>{0, 1, 0}));
}

TEST_F(ViewTest, EmptyEntriesOfTheProgramsTableAreRefusedAloud) {
    // The stand-ins fill the stability window only: each other entry the view and the bars ask
    // for is empty, and asking for it says so rather than doing nothing (or greying a command).
    Rec().m_nCalcRun = 1;
    const std::string comparison = (run.root / "comparison.khd").string();
    const struct {
        const char* why;
        std::function<void()> ask;
        std::string entry;
    } rows[] = {
        {"print", [&] { Main().SendMessage(WM_COMMAND, ID_PRINT_ZEKO); }, kPrintDialogEntry},
        {"preview", [&] { Main().SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW); }, kPrintDialogEntry},
        {"a result window's print button",
         [&] { static_cast<IResultWindowView&>(View()).RunPrintDialog(1, 1, 2); }, kPrintDialogEntry},
        {"design report", [&] { Main().SendMessage(WM_COMMAND, ID_DOC_TEXT); }, kDesignReportEntry},
        {"pile comparison",
         [&] {
             run.ui.services.ChooseFile(comparison);
             Main().m_wndCalcBar.SendMessage(WM_COMMAND, ID_COMPARISON_FILE);
         },
         kPileComparisonEntry},
        {"stability window",
         [&] {
             GetProgramTable().calcs[kProgramStability].resultWindow = nullptr;
             View().OnCalc(ID_CALC_ANTEI);
         },
         ResultWindowEntryName(kProgramStability)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        run.ui.services.ClearRecords();
        row.ask();
        EXPECT_EQ(Messages(), std::vector<std::string>{MissingEntryText(row.entry)});
    }
    EXPECT_NE(View().m_pAntei, nullptr) << "the run itself stands without its window";
    EXPECT_EQ(View().m_pAnteiWnd, nullptr);
    EXPECT_FALSE(fs::exists(comparison));
    EXPECT_TRUE(QueryItemState(Main(), ID_PRINT_ZEKO, true).enabled) << "refused aloud, not greyed";
    EXPECT_TRUE(QueryItemState(Main(), ID_DOC_TEXT, true).enabled);
}

TEST_F(ViewTest, GreyedCommandsStayGrey) {
    // The menus: only 安定入力 and, with complete input, 安定計算.
    std::vector<MenuItem> menu = DesignMenu();
    UpdateMenuItems(menu, Main());
    std::vector<UINT> enabled;
    for (int popup : {1, 2}) {
        for (const MenuItem& item : menu[popup].popup) {
            if (!item.IsSeparator() && item.enabled)
                enabled.push_back(item.id);
        }
    }
    EXPECT_EQ(enabled, (std::vector<UINT>{ID_INPUT_ANTEI, ID_CALC_ANTEI}));
    Rec().m_nAnteiStatus = 0;
    menu = DesignMenu();
    UpdateMenuItems(menu, Main());
    EXPECT_FALSE(FindMenuItem(menu, ID_CALC_ANTEI)->enabled);
    // A greyed input command is refused also when sent.
    const int before = View().m_nDrawMode;
    Main().SendMessage(WM_COMMAND, ID_INPUT_SIJI);
    EXPECT_EQ(View().m_nDrawMode, before);

    // The design-report button: only after a calculation, and never for an automation-driven design.
    const struct {
        int16_t calcRun;
        int linked;
        bool enabled;
    } report[] = {{0, 0, false}, {1, 0, true}, {1, 1, false}};
    for (const auto& r : report) {
        Rec().m_nCalcRun = r.calcRun;
        Rec().m_bLinked = r.linked;
        EXPECT_EQ(QueryItemState(Main(), ID_DOC_TEXT, true).enabled, r.enabled) << r.calcRun << r.linked;
    }
    Rec().m_bLinked = 0;
    // The worksheet tool buttons: gravitational units only.
    for (int si : {0, 1}) {
        Rec().m_nUnitSI = si;
        EXPECT_EQ(QueryItemState(Main(), 32796, true).enabled, si == 0);
    }
}

// ---- The bearing-capacity sheet (greyed in this edition; reached directly)

TEST_F(ViewTest, TheBearingSheetOpensOnAWorkingCopyAndOkCopiesItBack) {
    Doc().SetModifiedFlag(false);
    CDesignRecord* seenInSheet = nullptr;
    std::string caption;
    run.ui.services.Then([&] {
        auto* sheet = dynamic_cast<CSijiIn*>(View().m_pSijiIn);
        seenInSheet = sheet ? sheet->m_pWork : nullptr;
        caption = sheet ? sheet->GetWindowText() : std::string();
        run.ui.driver.SetText(1203, "支持力の標題");
        run.ui.driver.Tab();
        run.ui.driver.Click(IDOK);
    });
    View().OnInput(ID_INPUT_SIJI);
    EXPECT_FALSE(run.ui.services.StepsLeft()) << "the sheet ran";
    ASSERT_NE(seenInSheet, nullptr);
    EXPECT_NE(seenInSheet, &Rec()) << "the sheet edits a working copy";
    EXPECT_EQ(caption, "杭の支持力計算入力(" + Doc().GetTitle() + ")");
    EXPECT_EQ(View().m_pSijiIn, nullptr);
    EXPECT_EQ(ToUtf8(FieldText(Rec().m_szTitle)), "支持力の標題");
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(View().m_nDrawMode, ID_CALC_SIJI);
    EXPECT_EQ(Main().m_wndPageBar1.m_nKind, static_cast<int>(kPagesBearing));
}

// ---- The liquefaction check (greyed in this edition; reached directly)

TEST_F(ViewTest, TheLiquefactionCheckStartsItsProgramAndItsResultsReachTheBearingInput) {
    const fs::path temp = run.app->TempDir();
    Rec().m_nEkiStrata = 1;
    Rec().m_aEkiStrata[0].dDepth = 1.0;
    Rec().m_aEkiStrata[0].dThickness = 4.0;
    Rec().m_nEkiNCount = 3;
    for (int i = 0; i < 3; ++i)
        Rec().m_aEkiN[i] = {1.0 + i, 10.0 + i, 12.0 + i};
    Rec().m_dEkiFootingLevel = -2.0;

    // Command 6005: the exchange file, then the program beside this one with "0" and the file.
    run.ui.services.NextStartResult(StartResult::Started);
    View().OnCalc(ID_CALC_EKI);
    EXPECT_EQ(View().m_bFluvetStarted, 1);
    ASSERT_EQ(run.ui.services.ProgramsStarted().size(), 1u);
    const std::vector<std::string> argv{GetProgramFolder() + "Fluvet3", "0",
                                        (temp / "FluvetCalsRes.dat").string()};
    EXPECT_EQ(run.ui.services.ProgramsStarted()[0], argv);
    EXPECT_TRUE(fs::exists(temp / "FluvetCalsRes.dat"));

    // A refused file starts nothing, and the view forgets the earlier start.
    Rec().m_nEkiNCount = 1;
    Rec().m_aEkiN[0].dDepth = 9.0;
    View().OnCalc(ID_CALC_EKI);
    EXPECT_EQ(View().m_bFluvetStarted, 0);
    EXPECT_EQ(run.ui.services.ProgramsStarted().size(), 1u);
    EXPECT_EQ(run.ui.services.LastMessage(), kAddTopNValue);
    // The command stays grey however it arrives.
    View().m_bFluvetStarted = 1;
    Main().SendMessage(WM_COMMAND, ID_CALC_EKI);
    EXPECT_EQ(View().m_bFluvetStarted, 1);

    // The bearing mode button sends the results message: はい applies the N values.
    Rec().m_nEkiNCount = 3;
    Rec().m_aEkiN[0].dDepth = 1.0;
    Rec().m_nLengthMode = 0;
    std::ofstream(temp / "FluvetCalsRes.dat2") << "1 2 3 4 5 0\n";
    run.ui.services.AnswerNext(IDYES);
    Main().m_wndCalcBar.OnBearing();
    EXPECT_EQ(run.ui.services.LastMessage(), kApplyFluvetQuestion);
    EXPECT_EQ(+Rec().m_nNCount, 3);
    EXPECT_EQ(+Rec().m_aNValues[2].dNCorrected, 14.0);
    EXPECT_EQ(+Rec().m_dBearingBottomDepth, -2.0);
    EXPECT_FALSE(fs::exists(temp / "FluvetCalsRes.dat2"));
}

// The first row below a grid's fixed rows that a user sees (pages keep a row of height 0 under
// their captions); -1 when there is none.
long FirstShownRow(const CGridCtrl& grid) {
    for (long row = grid.GetFixedRows(); row < grid.GetRows(); ++row) {
        if (grid.GetRowHeight(row) > 0 && !grid.GetRowHidden(row))
            return row;
    }
    return -1;
}

// The entries of the drop-down list a grid cell offers when the user opens its editor; none for a
// cell edited as text, a check box or an ellipsis button. The editor is closed again untouched.
std::vector<std::string> CellListItems(HeadlessDriver& driver, CGridCtrl& grid, long row, long col) {
    if (!driver.ClickCell(grid.GetDlgCtrlID(), row, col) || !grid.UserBeginEdit())
        return {};
    const CGridCtrl::EditorKind editor = grid.EditorFor(row, col);
    grid.UserCancelEdit();
    return editor.list ? editor.items : std::vector<std::string>{};
}

// What the program writes it reads: each sample, edited on every page of every sheet as a user
// would (rows added, the cells of the first row shown cleared), then OK, saved and opened again,
// opens without a message.
TEST_F(ViewTest, EveryPageEditedSavedAndReopenedOpensWithoutAWord) {
    const std::vector<UINT> sheets = {ID_INPUT_ANTEI, ID_INPUT_SIJI, ID_INPUT_DANMEN, ID_INPUT_KUIHED,
                                      ID_INPUT_EKI};
    const auto isAdd = [](const std::string& text) {
        return text.find("追加") != std::string::npos || text.find("挿入") != std::string::npos;
    };
    // Every page of the sheet in front: its add buttons pressed, then the first row shown of each
    // grid cleared cell by cell, the new rows left as they came.
    int sheetsRun = 0;
    const auto editEveryPage = [&] {
        auto* sheet = dynamic_cast<CPropertySheet*>(&run.ui.driver.Window());
        ASSERT_NE(sheet, nullptr);
        ++sheetsRun;
        for (int i = 0; i < sheet->GetPageCount(); ++i) {
            run.ui.driver.SelectPage(i);
            CPropertyPage* page = sheet->GetActivePage();
            if (page == nullptr)
                continue;
            for (CWnd* c : ControlsInOrder(*page)) {
                if (dynamic_cast<CButton*>(c) && c->IsWindowEnabled() && c->IsWindowVisible() &&
                    isAdd(c->GetWindowText()))
                    run.ui.driver.Click(c->GetDlgCtrlID());
            }
            for (CWnd* c : ControlsInOrder(*page)) {
                auto* grid = dynamic_cast<CGridCtrl*>(c);
                const long row = grid != nullptr ? FirstShownRow(*grid) : -1;
                if (row < 0 || !c->IsWindowEnabled() || !c->IsWindowVisible())
                    continue;
                for (long col = grid->GetFixedCols(); col < grid->GetCols(); ++col)
                    run.ui.driver.EditCell(c->GetDlgCtrlID(), row, col, "");
            }
        }
        run.ui.driver.Click(IDOK);
    };
    for (const SampleSpec& sample : SampleSpecs()) {
        SCOPED_TRACE(sample.fileName);
        const fs::path path = run.root / "samples" / sample.fileName;
        ASSERT_NE(run.app->OpenDocumentFile(path.string()), nullptr);
        sheetsRun = 0;
        for (UINT id : sheets) {
            SCOPED_TRACE(id);
            run.ui.services.Then(editEveryPage);
            View().OnInput(id);
        }
        EXPECT_EQ(sheetsRun, static_cast<int>(sheets.size()));
        // The save may ask whether to keep stored results; the opening says nothing.
        const fs::path saved = run.root / "edited.KUI6";
        ASSERT_TRUE(Doc().OnSaveDocument(saved.string()));
        run.ui.services.ClearRecords();
        ASSERT_NE(run.app->OpenDocumentFile(saved.string()), nullptr);
        EXPECT_EQ(Messages(), std::vector<std::string>{});
    }
}

// What the program writes it reads, choice by choice: on the stability sheet every radio group, check
// box, combo and drop-down list of a grid's first row on every page is set to each of its choices,
// and every add and delete button pressed, and each choice reaches a saved design that opens again
// without a message. The walk goes in passes, each ending in OK, a save and the opening; a choice
// stays in the design the next pass starts from. In a pass a control takes a choice it has not made
// yet unless a control after it (in page and tab order) that some choice can close still has one
// open: as on an odometer, those go through their choices under each choice of the earlier
// controls, so what a choice opens is met before it changes. When nothing new is open, a pass moves
// every control on to its next open choice; the walk ends when such a pass makes nothing new.
TEST_F(ViewTest, EveryChoiceOnTheStabilitySheetSavedAndReopenedOpensWithoutAWord) {
    constexpr int kMostPasses = 80;
    // The page's caption, the control (a radio group's first) and, for a grid, the column.
    using Control = std::tuple<std::string, int, long>;
    std::set<std::pair<Control, int>> made; // with the choice: a radio's place in its group, a combo's
                                            // or list's item, the check a check box was clicked in
    std::map<Control, int> last;            // the choice each control was set to last
    std::set<Control> closable;             // controls seen with the control or a choice closed
    std::set<int> waitFor, waitForNext;     // places of closable controls left with a choice open
    bool turn = false;                      // a pass that moves every control on
    enum Reached { kRadio = 1, kCheck = 2, kCombo = 4, kList = 8, kAdd = 16, kDelete = 32 };
    int reached = 0;
    std::vector<std::string> pass; // the choices of this pass
    int fresh = 0;                 // how many of them were new
    bool openLeft = false;         // a control was left with a choice open it has not made

    // Sets `control`, the walk's `at`-th, to one of its `count` choices as the pass allows.
    const auto choose = [&](const Control& control, int at, int count, const std::function<bool(int)>& open,
                            const std::function<std::string(int)>& name, const std::function<void(int)>& act,
                            int kind) {
        const auto unmade = [&] {
            for (int i = 0; i < count; ++i) {
                if (open(i) && !made.contains({control, i}))
                    return i;
            }
            return -1;
        };
        int choice = waitFor.upper_bound(at) == waitFor.end() ? unmade() : -1;
        if (choice < 0 && turn && count > 1) {
            const auto it = last.find(control);
            const int from = it == last.end() ? -1 : it->second;
            for (int k = 1; k <= count && choice < 0; ++k) {
                if (open((from + k) % count))
                    choice = (from + k) % count;
            }
        }
        if (choice >= 0) {
            fresh += made.insert({control, choice}).second ? 1 : 0;
            last[control] = choice;
            reached |= kind;
            pass.push_back(std::get<0>(control) + "：" + name(choice));
            act(choice);
        }
        if (unmade() >= 0) {
            openLeft = true;
            if (closable.contains(control))
                waitForNext.insert(at);
        }
    };
    // Read at each use: an earlier choice on the page may have opened or closed a control.
    const auto isOpen = [](const CWnd* w) { return w->IsWindowEnabled() && w->IsWindowVisible(); };
    const auto walkOnce = [&] {
        auto* sheet = dynamic_cast<CPropertySheet*>(&run.ui.driver.Window());
        ASSERT_NE(sheet, nullptr);
        // The page count is read again: a choice may add or remove pages.
        for (int i = 0; i < sheet->GetPageCount(); ++i) {
            if (!run.ui.driver.SelectPage(i) || sheet->GetActiveIndex() != i)
                continue;
            CPropertyPage* page = sheet->GetActivePage();
            const std::string caption = page->GetWindowText();
            std::set<CWnd*> groupsDone;
            const std::vector<CWnd*> controls = ControlsInOrder(*page);
            for (std::size_t j = 0; j < controls.size(); ++j) {
                CWnd* c = controls[j];
                const int at = i * 1000 + static_cast<int>(j);
                const Control control{caption, c->GetDlgCtrlID(), -1};
                switch (c->Kind()) {
                case ControlKind::Radio: {
                    const std::vector<CWnd*> group = RadioGroupOf(c);
                    if (!groupsDone.insert(group.front()).second)
                        break;
                    const Control first{caption, group.front()->GetDlgCtrlID(), -1};
                    if (!std::ranges::all_of(group, isOpen))
                        closable.insert(first);
                    choose(
                        first, at, static_cast<int>(group.size()), [&](int k) { return isOpen(group[k]); },
                        [&](int k) { return group[k]->GetWindowText(); },
                        [&](int k) { user::Click(*group[k]); }, kRadio);
                    break;
                }
                case ControlKind::CheckBox: {
                    // Its choices: clicked while clear, clicked while checked.
                    if (!isOpen(c))
                        closable.insert(control);
                    choose(
                        control, at, 2, [&](int k) { return isOpen(c) && k == (c->GetCheck() ? 1 : 0); },
                        [&](int k) { return c->GetWindowText() + (k ? " 外す" : " 付ける"); },
                        [&](int) { user::Click(*c); }, kCheck);
                    break;
                }
                case ControlKind::Combo: {
                    auto& combo = static_cast<CComboBox&>(*c);
                    if (!isOpen(c))
                        closable.insert(control);
                    choose(
                        control, at, combo.GetCount(), [&](int) { return isOpen(c); },
                        [&](int k) { return combo.GetLBText(k); }, [&](int k) { user::ChooseItem(combo, k); },
                        kCombo);
                    break;
                }
                case ControlKind::Button: {
                    // Each pressed once: an add button, so that a delete has a row to remove also in
                    // a table that was empty, and a delete button after the first row of the page's
                    // grid is chosen by its number, as a user chooses the rows to remove.
                    const std::string text = c->GetWindowText();
                    const bool remove = text.ends_with("削除");
                    if (!isOpen(c) || !(remove || text.ends_with("追加")))
                        break;
                    const auto press = [&](int) {
                        for (CWnd* w : controls) {
                            auto* grid = dynamic_cast<CGridCtrl*>(w);
                            const long row = grid != nullptr ? FirstShownRow(*grid) : -1;
                            if (remove && row >= 0 && isOpen(w))
                                run.ui.driver.ClickCell(w->GetDlgCtrlID(), row, 0);
                        }
                        user::Click(*c);
                    };
                    choose(
                        control, at, 1, [](int) { return true; }, [&](int) { return text; }, press,
                        remove ? kDelete : kAdd);
                    break;
                }
                case ControlKind::Grid: {
                    // The drop-down list of each cell of the first row a user sees, as a combo.
                    auto& grid = static_cast<CGridCtrl&>(*c);
                    const long row = FirstShownRow(grid);
                    for (long col = grid.GetFixedCols(); row >= 0 && isOpen(c) && col < grid.GetCols();
                         ++col) {
                        if (grid.GetColWidth(col) <= 0 || grid.GetColHidden(col))
                            continue;
                        const std::vector<std::string> items = CellListItems(run.ui.driver, grid, row, col);
                        choose(
                            {caption, c->GetDlgCtrlID(), col}, at, static_cast<int>(items.size()),
                            [](int) { return true; }, [&](int k) { return items[k]; },
                            [&](int k) { run.ui.driver.ChooseCellItem(c->GetDlgCtrlID(), row, col, k); },
                            kList);
                    }
                    break;
                }
                default:
                    break;
                }
            }
        }
        run.ui.driver.Click(IDOK);
    };

    for (const SampleSpec& sample : SampleSpecs()) {
        SCOPED_TRACE(sample.fileName);
        ASSERT_NE(run.app->OpenDocumentFile((run.root / "samples" / sample.fileName).string()), nullptr);
        made.clear();
        last.clear();
        closable.clear();
        waitFor.clear();
        turn = false;
        int passes = 0;
        for (bool done = false; !done && passes < kMostPasses; ++passes) {
            pass.clear();
            waitForNext.clear();
            fresh = 0;
            openLeft = false;
            run.ui.services.Then(walkOnce);
            View().OnInput(ID_INPUT_ANTEI);
            std::string trace = "pass " + std::to_string(passes + 1) + ":";
            for (const std::string& choice : pass)
                trace += "\n  " + choice;
            SCOPED_TRACE(trace);
            ASSERT_FALSE(run.ui.services.StepsLeft());
            EXPECT_EQ(run.ui.services.Problems(), std::vector<std::string>{});
            waitFor = waitForNext;
            done = !openLeft && turn && fresh == 0;
            turn = !openLeft;
            // The save may ask whether to keep stored results; the opening says nothing.
            const fs::path saved = run.root / "chosen.KUI6";
            ASSERT_TRUE(Doc().OnSaveDocument(saved.string()));
            run.ui.services.ClearRecords();
            ASSERT_NE(run.app->OpenDocumentFile(saved.string()), nullptr);
            EXPECT_EQ(Messages(), std::vector<std::string>{});
        }
        EXPECT_LT(passes, kMostPasses) << "the walk ends";
    }
    EXPECT_EQ(reached, kRadio | kCheck | kCombo | kList | kAdd | kDelete);
}

} // namespace
} // namespace zeko::test
