// The automation members on a program started with /Automation: the table, the refusals of
// the dispatcher, the members with ordinary and refused arguments, the result members against
// the engine and by hand, and a parent program's conversation from opening a sample to closing.
#include "shell/automation/automation.hpp"

#include "calc/stability/antei.hpp"
#include "engine/catalogue.hpp"
#include "platform/dialog.hpp"
#include "platform/text.hpp"
#include "record/vocabulary.hpp"
#include "report/report_file.hpp"
#include "shell/child_frame.hpp"
#include "shell/shell_ids.hpp"
#include "shell/tests/shell_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace zeko {
namespace {

namespace fs = std::filesystem;

// The view with its automation side: a calculation object it owns, a result window that may
// host it, and an input sheet whose modal run may be on the stack.
class TestView : public CZekoView, public IAutomationView {
  public:
    // The view records the command ids instead of running the commands, so tests can check which
    // input or calculation commands arrived and when.
    void OnInput(UINT id) override { inputs.push_back(id); }
    void OnCalc(UINT id) override { calcs.push_back(id); }

    // SetAnteiObject takes ownership through the unique_ptr and deletes any previous object.
    CAntei* AnteiObject() const override { return antei.get(); }
    void SetAnteiObject(CAntei* a) override { antei.reset(a); }
    // Only the object marked as hosted has a window to close. Recording it and clearing hosted
    // lets a test see exactly one close, for that object.
    void CloseResultWindowOf(CAntei* a) override {
        if (a != nullptr && a == hosted)
            closedWindowOf.push_back(a), hosted = nullptr;
    }
    // One sheet pointer stands for both sheets: any non-null sheet counts as an open input sheet
    // and an open stability sheet.
    bool IsInputSheetOpen() const override { return sheet != nullptr; }
    bool IsAnteiSheetOpen() const override { return sheet != nullptr; }
    // Counts the calls, drops the calculation object, and ends a sheet that is running with
    // IDCANCEL so its modal run returns.
    void ReleaseAll() override {
        ++released;
        antei.reset();
        if (sheet != nullptr)
            sheet->EndDialog(IDCANCEL);
    }

    std::unique_ptr<CAntei> antei;
    CAntei* hosted = nullptr;
    std::vector<CAntei*> closedWindowOf;
    CDialog* sheet = nullptr;
    int released = 0;
    std::vector<UINT> inputs, calcs;
};

// The sample folder comes from the build through the ZEKO_SAMPLE_DIR macro.
const fs::path kSamples = ZEKO_SAMPLE_DIR;

// The template of the stand-in sheet (a dialog keeps a reference to its template).
const DialogTemplate kSheetTemplate{};

// Wrapping a literal as int64 makes the AutoValue hold the integer alternative rather than a
// double or bool.
AutoValue I(std::int64_t v) {
    return v;
}

class AutomationTest : public ::testing::Test {
  protected:
    // Each test works on copies of the samples in run.root. It builds the app with TestView as its
    // view, starts it with the given arguments, points the engine at the test catalogue, and opens
    // an automation session that must succeed.
    void Start(std::vector<std::string> args = {"/Automation"}) {
        // Copies: replacing a modified design asks to save it, and the headless answer is yes.
        for (const char* name : {"橋脚_場所打ち杭.KUI6", "橋台_鋼管杭_斜杭.KUI6"})
            fs::copy_file(kSamples / name, run.root / name);
        kPier = (run.root / "橋脚_場所打ち杭.KUI6").string();
        kAbutment = (run.root / "橋台_鋼管杭_斜杭.KUI6").string();
        run.MakeApp();
        run.app->m_viewFactory = [] { return std::make_unique<TestView>(); };
        run.started = run.app->InitInstance(args);
        SetCatalogueFolder(fs::path(ZEKO_TEST_DATA) / "engine" / "data");
        automation = std::make_unique<CZekoAutomation>(*run.app);
        // Quit requests are recorded instead of ending the test process.
        automation->m_postQuit = [this](int code) { quits.push_back(code); };
        ASSERT_TRUE(automation->StartSession());
    }
    void SetUp() override { Start(); }

    AutoReply Call(const char* name, std::vector<AutoValue> args = {}, AutoOp op = AutoOp::Call) {
        return automation->Invoke(name, op, args);
    }
    // The table decides the operation: methods are called and properties are read. A refused reply
    // records a test failure and yields false.
    bool Bool(const char* name, std::vector<AutoValue> args = {}) {
        const bool method = automation->Find(name)->kind == MemberKind::Method;
        AutoReply r = Call(name, std::move(args), method ? AutoOp::Call : AutoOp::Get);
        EXPECT_TRUE(r.ok) << name << ": " << r.error;
        return r.ok && std::get<bool>(r.result);
    }
    // The out values are gathered as doubles, with integer values converted.
    std::vector<double> Out(const char* name, std::vector<AutoValue> args) {
        AutoReply r = Call(name, std::move(args), AutoOp::Get);
        EXPECT_TRUE(r.ok) << r.error;
        std::vector<double> v;
        for (const AutoValue& x : r.out)
            v.push_back(std::holds_alternative<double>(x) ? std::get<double>(x) : std::get<std::int64_t>(x));
        return v;
    }
    CDesignRecord& Rec() { return *run.app->GetDocument()->m_rec; }
    // The cast yields null when the frame's view is not a TestView.
    TestView* View() { return dynamic_cast<TestView*>(run.app->GetChildFrame()->View()); }
    // SetSayo with the page's ordinary values and the given differences.
    std::vector<AutoValue> Sayo(int index, const char* name, int kind = 1, int direction = 1,
                                int buoyancy = 0, double v = 12000.0, int spring = 1, int allow = 1) {
        // The argument order on the wire is index, direction, kind, name, buoyancy, V, then 100
        // and 50, spring case, allowable case. This differs from this helper's parameter order.
        return {I(index), I(direction), I(kind), std::string(name), I(buoyancy),
                v,        100.0,        50.0,    I(spring),         I(allow)};
    }

    test::ShellRun run;
    std::string kPier, kAbutment;
    std::unique_ptr<CZekoAutomation> automation;
    std::vector<int> quits;
};

TEST_F(AutomationTest, TableHoldsTheFortyThreeMembersInDispatchOrder) {
    const std::vector<AutoMember>& m = automation->Members();
    ASSERT_EQ(m.size(), 43u);
    std::set<std::string> names;
    for (std::size_t i = 0; i < m.size(); ++i) {
        // Ids are 1-based positions, so member i sits at index i - 1.
        EXPECT_EQ(m[i].id, static_cast<int>(i) + 1);
        names.insert(m[i].name);
    }
    EXPECT_EQ(names.size(), 43u);
    const struct {
        int id;
        const char* name;
        MemberKind kind;
        std::size_t params;
    } spots[] = {
        {1, "NewDocument", MemberKind::Method, 0},    {7, "SetSayo", MemberKind::Method, 10},
        {17, "KuiAnteiOut", MemberKind::Property, 9}, {20, "SuiiTyp", MemberKind::WriteOnly, 1},
        {21, "Kihon", MemberKind::Property, 15},      {30, "PrtAntXSI", MemberKind::Method, 7},
        {40, "KVn", MemberKind::ReadOnly, 1},         {43, "KuiAnteiOut3", MemberKind::Property, 13},
    };
    for (const auto& s : spots) {
        SCOPED_TRACE(s.name);
        EXPECT_STREQ(m[s.id - 1].name, s.name);
        EXPECT_EQ(m[s.id - 1].kind, s.kind);
        EXPECT_EQ(m[s.id - 1].params.size(), s.params);
    }
    // The search ignores case: "setsayo" finds id 7 at index 6, and "DEL" finds id 38 at index 37.
    EXPECT_EQ(automation->Find("setsayo"), &m[6]);
    EXPECT_EQ(automation->Find("DEL"), &m[37]);
}

TEST_F(AutomationTest, DispatcherRefusesWhatDoesNotFit) {
    ASSERT_TRUE(Bool("OpenDocument", {kPier}));
    const struct {
        const char* why;
        const char* member;
        AutoOp op;
        std::vector<AutoValue> args;
        const char* error;
    } rows[] = {
        {"unknown member", "KuiAnteiOut4", AutoOp::Get, {}, "unknown member \"KuiAnteiOut4\""},
        {"too few arguments", "SetHyodai", AutoOp::Call, {}, "SetHyodai takes 1 argument, not 0"},
        {"text for a short",
         "Haichi",
         AutoOp::Get,
         {I(1), std::string("1")},
         "Haichi: argument 2 must be a short"},
        {"beyond a short", "del", AutoOp::Get, {I(40000)}, "del: argument 1 must be a short"},
        {"real for a short", "del", AutoOp::Get, {1.5}, "del: argument 1 must be a short"},
        {"put on a read-only property",
         "KVn",
         AutoOp::Put,
         {I(0), 1.0},
         "KVn: not supported (the property is read-only)"},
        {"get on a write-only property",
         "SuiiTyp",
         AutoOp::Get,
         {I(1)},
         "SuiiTyp: not supported (the property is write-only)"},
        {"a property called", "NS", AutoOp::Call, {}, "NS is a property: use \"get\" or \"put\""},
        {"a method read", "ChkAntIn", AutoOp::Get, {}, "ChkAntIn is a method: use \"call\""},
        {"a group outside the table", "KVn", AutoOp::Get, {I(30)}, "KVn: group 30 is outside 0..29"},
        {"a group not entered", "KVn", AutoOp::Get, {I(29)}, "KVn: group 29 is not entered"},
    };
    // Group 29 is marked not entered so that the last row reaches the not-entered refusal; group
    // 30 fails the range check before that.
    Rec().m_aGroupKv[29] = kNotEntered;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        AutoReply reply = automation->Invoke(r.member, r.op, r.args);
        EXPECT_FALSE(reply.ok);
        EXPECT_EQ(reply.error, r.error);
    }
    // Puts of the read properties accept the call and change nothing; a get may pass the out slots.
    EXPECT_TRUE(Call("NS", {I(0), I(0), true}, AutoOp::Put).ok);
    EXPECT_EQ(Out("NS", {I(0), I(0)}), Out("NS", {}));
}

TEST_F(AutomationTest, SetSayoStoresCheckedCases) {
    ASSERT_TRUE(Bool("OpenDocument", {kPier}));
    const struct {
        const char* why;
        std::vector<AutoValue> args;
        bool accepted;
        int kind;
        const char* name; // UTF-8 of the stored name
    } rows[] = {
        {"常時, full-width blank, 死: the dead-load state", Sayo(0, "常時　死", 1), true, 8, "死荷重時"},
        {"常時無視: the dead-load state", Sayo(0, "常時無視", 2), true, 8, "死荷重時"},
        {"常時 and 活 keep kind and name", Sayo(0, "常時活死", 1), true, 1, "常時活死"},
        {"kind 8 from the parent without a dead-load name", Sayo(0, "特殊", 8), true, 9, "特殊"},
        {"a name cut after its last whole character", Sayo(0, "レベル1地震時ケース", 2), true, 2,
         "レベル1地"},
        {"case 50 would be a 51st case", Sayo(50, "常時"), false, 0, ""},
        {"direction 3", Sayo(0, "常時", 1, 3), false, 0, ""},
        {"buoyancy 2", Sayo(0, "常時", 1, 1, 2), false, 0, ""},
        {"kind 0", Sayo(0, "常時", 0), false, 0, ""},
        {"spring case 0", Sayo(0, "常時", 1, 1, 0, 1.0, 0), false, 0, ""},
        {"allowable case 3", Sayo(0, "常時", 1, 1, 0, 1.0, 1, 3), false, 0, ""},
        {"V not finite", Sayo(0, "常時", 1, 1, 0, std::nan("")), false, 0, ""},
        {"a name without a CP932 form", Sayo(0, "常時🙂"), false, 0, ""},
    };
    // Reopening the pier for every row makes each row start from the same design, so refusals can
    // be compared against an untouched case 0.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        ASSERT_TRUE(Bool("OpenDocument", {kPier}));
        const LoadCase before = Rec().m_aCases[0];
        const int cases = Rec().m_nCases;
        EXPECT_EQ(Bool("SetSayo", r.args), r.accepted);
        const LoadCase& c = Rec().m_aCases[0];
        if (!r.accepted) {
            // The byte-wise comparison of the whole LoadCase shows a refused call wrote nothing at
            // all into the case.
            EXPECT_EQ(std::memcmp(&c, &before, sizeof c), 0);
            EXPECT_EQ(+Rec().m_nCases, cases);
            continue;
        }
        EXPECT_EQ(+c.m_nKind, r.kind);
        EXPECT_EQ(ToUtf8(FieldText(c.m_szName)), r.name);
        // Storing case 0 sets the case count to index + 1, that is 1, and marks the stability
        // results as not done.
        EXPECT_EQ(+Rec().m_nCases, 1);
        EXPECT_EQ(+Rec().m_nAnteiDone, 0);
        EXPECT_TRUE(run.app->GetDocument()->IsModified());
    }
    // The completeness bit follows the cases: a second case left incomplete clears it, and
    // completing it sets it again.
    ASSERT_TRUE(Bool("OpenDocument", {kPier}));
    // Case 1 is made incomplete, but storing case 0 sets the count to 1, so only case 0 is checked
    // and the bit stays set.
    Rec().m_aCases[1].m_nDirection = 0;
    ASSERT_TRUE(Bool("SetSayo", Sayo(0, "常時")));
    EXPECT_NE(+Rec().m_nAnteiStatus & kAnteiSayo, 0);
    Rec().m_nCases = 2;
    ASSERT_TRUE(Bool("SetSayo", Sayo(0, "常時")));
    EXPECT_NE(+Rec().m_nAnteiStatus & kAnteiSayo, 0); // m_nCases is case + 1 again
    ASSERT_TRUE(Bool("SetSayo", Sayo(1, "暴風", 4, 2)));
    EXPECT_NE(+Rec().m_nAnteiStatus & kAnteiSayo, 0);
    // Case 0 loses its H. Storing case 1 again re-checks the cases up to the count, now 2, and the
    // bit clears.
    Rec().m_aCases[0].m_dH = kNotEntered;
    ASSERT_TRUE(Bool("SetSayo", Sayo(1, "暴風", 4, 2)));
    EXPECT_EQ(+Rec().m_nAnteiStatus & kAnteiSayo, 0);

    // An open input sheet refuses it, as it refuses a new title.
    CDialog sheet(kSheetTemplate);
    // A non-null sheet makes IsInputSheetOpen true, which refuses both the case and the title.
    View()->sheet = &sheet;
    EXPECT_FALSE(Bool("SetSayo", Sayo(0, "常時")));
    EXPECT_FALSE(Bool("SetHyodai", {std::string("x")}));
    View()->sheet = nullptr;
}

TEST_F(AutomationTest, TitleIsCutAtACharacterAndFlagsReadAsZeroOrOne) {
    ASSERT_TRUE(Bool("NewDocument"));
    // The stored title is CP932 text (FieldText, converted with ToUtf8 elsewhere), in which each 橋
    // takes two bytes. "a" plus 31 of them is 63 bytes. The expected 59 is 1 + 29 × 2.
    std::string wide;
    for (int i = 0; i < 31; ++i)
        wide += "橋";
    ASSERT_TRUE(Bool("SetHyodai", {"a" + wide}));
    EXPECT_EQ(FieldText(Rec().m_szTitle).size(), 59u); // "a" and 29 characters: 60 would split one
    // An emoji has no CP932 form, so the whole title is refused.
    EXPECT_FALSE(Bool("SetHyodai", {std::string("橋🙂")}));

    // A stored flag of 5 reads as 0, and the read also rewrites the stored value to 0.
    Rec().m_nHeadMomentFooting = 5;
    EXPECT_EQ(Out("MOM", {}), std::vector<double>{0});
    EXPECT_EQ(+Rec().m_nHeadMomentFooting, 0);
    EXPECT_TRUE(Call("MOM", {I(0), true}, AutoOp::Put).ok);
    EXPECT_EQ(Call("MOM", {I(1), true}, AutoOp::Put).ok, true);
    EXPECT_EQ(+Rec().m_nHeadMomentFooting, 1);
    EXPECT_TRUE(Call("SuiiTyp", {I(2)}, AutoOp::Put).ok);
    EXPECT_EQ(+Rec().m_nWaterPressure, 2);
}

TEST_F(AutomationTest, IncompleteInputRunsNothing) {
    ASSERT_TRUE(Bool("OpenDocument", {kPier}));
    // Clearing the kAnteiKyoyo completeness bit makes the stability input incomplete.
    Rec().m_nAnteiStatus = static_cast<int16_t>(Rec().m_nAnteiStatus & ~kAnteiKyoyo);
    EXPECT_FALSE(Bool("ChkAntIn"));
    // The disabled command is not carried out, and the member still says TRUE.
    EXPECT_TRUE(Bool("DoAntCalc"));
    EXPECT_TRUE(View()->calcs.empty());
    // The calculation members answer FALSE without a message and make no object.
    EXPECT_FALSE(Bool("CalcAntei"));
    EXPECT_FALSE(Bool("CalcAnteiSI", {I(1), 9.80665}));
    EXPECT_FALSE(Bool("PrtAnt", {I(3), I(0), (run.root / "r.txt").string(), std::string()}));
    EXPECT_EQ(View()->antei, nullptr);
    // None of the refusals above opens a message box.
    EXPECT_TRUE(run.ui.services.Messages().empty());

    Rec().m_nAnteiStatus = static_cast<int16_t>(Rec().m_nAnteiStatus | kAnteiKyoyo);
    EXPECT_TRUE(Bool("DoAntCalc"));
    EXPECT_EQ(View()->calcs, std::vector<UINT>{ID_CALC_ANTEI});
    // Posted input and calculation commands run later.
    EXPECT_TRUE(Bool("DoAntIn"));
    EXPECT_TRUE(Bool("DoAntCalcSI", {I(1), 9.80665}));
    EXPECT_FALSE(Bool("DoAntInSI", {I(2), 9.80665}));
    EXPECT_FALSE(Bool("DoAntInSI", {I(1), 0.0}));
    EXPECT_TRUE(View()->inputs.empty());
    PumpMessages();
    EXPECT_EQ(View()->inputs, std::vector<UINT>{ID_INPUT_ANTEI});
    EXPECT_EQ(View()->calcs.size(), 2u);
}

TEST_F(AutomationTest, AppExitEndsOnlyAProgramStartedForAutomation) {
    // The fixture starts with /Automation, so AppExit posts quit with code 0. A program started
    // without that argument answers AppExit as done and posts nothing.
    EXPECT_TRUE(Call("AppExit").ok);
    EXPECT_EQ(quits, std::vector<int>{0});
    test::ShellRun user;
    user.Start();
    CZekoAutomation byUser(*user.app);
    int asked = 0;
    byUser.m_postQuit = [&](int) { ++asked; };
    EXPECT_TRUE(byUser.Invoke("AppExit", AutoOp::Call, {}).ok);
    EXPECT_EQ(asked, 0);
}

TEST_F(AutomationTest, ResultCellsAreRotatedIntoTheRakedRowsAngle) {
    for (const std::string& design : {kAbutment, kPier}) {
        SCOPED_TRACE(design);
        ASSERT_TRUE(Bool("OpenDocument", {design}));
        ASSERT_TRUE(Bool("CalcAntei"));
        const CDesignRecord& r = Rec();
        // Results are indexed by the calculated case of input case 0, not by the input case
        // itself.
        const int e = r.m_aCalcCaseOf[0];
        const bool axis = r.m_aCheckCases[e].m_nDirection == 1;
        for (int pile : {0, 1}) {
            const PileResultCell& c = r.m_aReactionTable[e][pile];
            // Only raked piles are rotated. The angle column depends on whether the case's
            // direction is 1.
            const double deg = r.m_nRaked == 1 ? r.m_aRowAngles[pile][axis ? 0 : 1] : 0.0;
            const double a = deg * 3.14159265358979 / 180;
            // The rotation turns components 0,1 and 4,5 by the angle and leaves 2, 3 and 6
            // unchanged. With an angle of 0, as for the pier, the output equals the stored cell.
            const std::vector<double> expected{std::cos(a) * c.d[0] - std::sin(a) * c.d[1],
                                               std::sin(a) * c.d[0] + std::cos(a) * c.d[1],
                                               c.d[2],
                                               c.d[3],
                                               std::cos(a) * c.d[4] - std::sin(a) * c.d[5],
                                               std::sin(a) * c.d[4] + std::cos(a) * c.d[5],
                                               c.d[6]};
            EXPECT_EQ(Out("KuiAnteiOut", {I(0), I(pile)}), expected);
            EXPECT_EQ(Out("KuiAnteiOut2", {I(0), I(pile), I(0)}), expected);
        }
        if (design == kAbutment) {
            ASSERT_EQ(+r.m_nRaked, 1);
            EXPECT_NE(+r.m_aRowAngles[0][0], 0.0); // the rotation is really exercised
        } else {
            EXPECT_EQ(Out("KuiAnteiOut", {I(0), I(0)})[0], +r.m_aReactionTable[e][0].d[0]);
        }
        // Indices outside the tables, and a case with no calculated case, answer FALSE.
        EXPECT_FALSE(Bool("KuiAnteiOut", {I(0), I(30)}));
        EXPECT_FALSE(Bool("KuiAnteiOut", {I(50), I(0)}));
        EXPECT_FALSE(Bool("KuiAnteiOut", {I(r.m_nCases), I(0)}));
        EXPECT_FALSE(Bool("Haichi", {I(1), I(30)}));
        EXPECT_FALSE(Bool("del", {I(40)}));
        // Stored results that are no numbers (a damaged file) are no valid results.
        Rec().m_aReactionTable[e][0].d[3] = std::numeric_limits<double>::quiet_NaN();
        Rec().m_aResultGrid[e][0][0].d[0] = std::numeric_limits<double>::infinity();
        EXPECT_FALSE(Bool("KuiAnteiOut", {I(0), I(0)}));
        EXPECT_FALSE(Bool("KuiAnteiOut2", {I(0), I(0), I(0)}));
        EXPECT_FALSE(Bool("KuiAnteiOut3", {I(0), I(0)}));
        EXPECT_TRUE(Bool("KuiAnteiOut", {I(0), I(1)})) << "the other piles' results stay valid";
    }
}

TEST_F(AutomationTest, KuiAnteiOut3GivesTheAllowablesOfTheCaseType) {
    ASSERT_TRUE(Bool("NewDocument"));
    CDesignRecord& r = Rec();
    r.m_nCalcCases = 4;
    r.m_dAllowDispNormal = 15, r.m_dAllowDispQuake = 20, r.m_dAllowDispLiq = 25;
    r.m_dAllowPushNormal = 1000, r.m_dAllowPushQuake = 1500, r.m_dAllowPushLiq = 1200,
    r.m_dAllowPushDeadNsf = 800;
    r.m_dAllowPullNormal = 300, r.m_dAllowPullQuake = 450, r.m_dAllowPullLiq = 400;
    r.m_nSijiDone = 1;
    r.m_nNegFriction = 0;
    struct {
        const char* why;
        int allow, kind, liq;
        std::vector<double> expected; // o8..o11
    } rows[] = {
        {"常時", 1, 1, 0, {1000, -300, 0, 15}},
        {"dead load with negative skin friction: the smaller push-in", 1, 8, 0, {800, -300, 0, 15}},
        {"LV1 with liquefaction", 2, 2, 1, {1200, -400, 0, 25}},
        {"LV1 ignoring liquefaction", 2, 2, 0, {1500, -450, 0, 20}},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i].why);
        // The calculated cases are mapped in reverse, so row i configures check case 3 - i. A
        // member that read input case i's check case directly would return another row's values.
        r.m_aCalcCaseOf[i] = 3 - i; // the calculated case, not the input case, decides
        CheckCase& c = r.m_aCheckCases[3 - i];
        c.m_nAllowCase = static_cast<int16_t>(rows[i].allow);
        c.m_nKind = static_cast<int16_t>(rows[i].kind);
        c.m_nLiquefaction = static_cast<int16_t>(rows[i].liq);
        const std::vector<double> out = Out("KuiAnteiOut3", {I(i), I(0)});
        ASSERT_EQ(out.size(), 11u);
        // Out values 7..10 (o8..o11) are push-in, negated pull-out, 0, and allowable displacement.
        // For example, the LV1 row with liquefaction gives 1200, -400, 0, 25.
        EXPECT_EQ(std::vector<double>(out.begin() + 7, out.end()), rows[i].expected);
    }
    // Without a bearing result the dead-load case takes the ordinary push-in force.
    r.m_nSijiDone = 0;
    // With no bearing result, the dead-load case (input case 1) falls back from 800 to the
    // ordinary 1000.
    EXPECT_EQ(Out("KuiAnteiOut3", {I(1), I(0)})[7], 1000);
}

TEST_F(AutomationTest, AParentProgramsConversation) {
    ASSERT_TRUE(Bool("OpenDocument", {kPier}));
    // A design opened through automation is marked as linked.
    EXPECT_EQ(run.app->GetDocument()->m_bLinked, 1);
    ASSERT_TRUE(Bool("SetHyodai", {std::string("親プログラムの橋脚")}));
    ASSERT_TRUE(Bool("SetSayo", Sayo(0, "常時", 1, 1, 0, 9000.0)));
    ASSERT_TRUE(Bool("ChkAntIn"));
    ASSERT_TRUE(Bool("CalcAntei"));
    CAntei* first = View()->antei.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(+Rec().m_nUnitSI, 0); // the member declares gravitational units

    // The same design calculated on its own gives the same pile-head forces.
    std::unique_ptr<CDesignRecord> copy = CDesignRecord::Create();
    // The record is copied byte for byte into a fresh one, so the engine can run on the copy
    // independently. Run returning 0 means it succeeded.
    std::memcpy(static_cast<void*>(copy.get()), &Rec(), sizeof(CDesignRecord));
    auto alone = std::make_unique<CAntei>(copy.get());
    ASSERT_EQ(alone->Run(1, nullptr, copy.get(), 0), 0);
    const int e = copy->m_aCalcCaseOf[0];
    EXPECT_EQ(Out("KuiAnteiOut", {I(0), I(0)})[0], +copy->m_aReactionTable[e][0].d[0]);
    // NS's second value is the case count, 1 after storing case 0.
    EXPECT_EQ(Out("NS", {})[1], 1);

    // The report goes into the parent's file, from the object just calculated.
    const std::string report = (run.root / "antei.txt").string();
    // Mode 2 (the result list): modes 3 and 6 ask for their output items in a dialog.
    ASSERT_TRUE(Bool("PrtAnt", {I(2), I(0), report, std::string()}));
    EXPECT_TRUE(fs::exists(report));
    // With nothing changed, the report reuses the object already calculated.
    EXPECT_EQ(View()->antei.get(), first);
    EXPECT_EQ(+Rec().m_nReportMode, 2);
    // Report mode 7 is refused.
    EXPECT_FALSE(Bool("PrtAnt", {I(7), I(0), report, std::string()}));
    // Loads changed since: the report calculates again.
    ASSERT_TRUE(Bool("SetSayo", Sayo(0, "常時", 1, 1, 0, 9500.0)));
    ASSERT_TRUE(Bool("PrtAntX", {I(2), I(0), report, std::string("/p/fig.emf"), I(50)}));
    EXPECT_EQ(+Rec().m_nAnteiDone, 1);
    EXPECT_EQ(View()->antei->m_pszCaseFigure, nullptr);
    // The input report waits for the program's writer.
    EXPECT_EQ(Call("PrtJyoken", {I(0), I(0), report, 1.0}).error,
              "PrtJyoken: " + MissingEntryText(kInputReportEntry));
    test::TableStandIns table;
    GetProgramTable().inputReport = [](CReportFile&, CDesignRecord*, double value) {
        return value > 0 ? 1 : 0;
    };
    EXPECT_TRUE(Bool("PrtJyokenSI", {I(4), I(0), report, 1.0, I(1), 9.80665}));
    EXPECT_EQ(+Rec().m_nReportMode, 4);

    // Another design: the changed one is offered for saving (declined here), and the view's
    // objects of the first are released before the second is read.
    run.ui.services.AnswerNext(IDNO);
    ASSERT_TRUE(Bool("OpenDocument", {kAbutment}));
    EXPECT_EQ(run.ui.services.LastMessage(), "橋脚_場所打ち杭.KUI6 への変更を保存しますか?");
    EXPECT_EQ(View()->antei, nullptr);
    EXPECT_GE(View()->released, 1);
    const std::string saved = (run.root / "saved.KUI6").string();
    // Saving under a new name moves the document to it and clears the modified state.
    ASSERT_TRUE(Bool("SaveDocument", {saved}));
    EXPECT_EQ(run.app->GetDocument()->GetPathName(), saved);
    EXPECT_FALSE(Bool("IsDocModified"));

    Call("CloseDocument");
    EXPECT_EQ(run.app->GetDocument(), nullptr);
    // Once the document is closed, reads fail with the no-document error until a design is made or
    // opened.
    const AutoReply after = Call("NS", {}, AutoOp::Get);
    EXPECT_FALSE(after.ok);
    EXPECT_EQ(after.error, "NS: no document: NewDocument or OpenDocument makes one");
    ASSERT_TRUE(Bool("OpenDocument", {saved}));
    EXPECT_EQ(run.app->GetDocument()->GetPathName(), saved);
    // The reopened file carries the case count written by SaveDocument.
    EXPECT_EQ(Out("NS", {})[1], +Rec().m_nCases);
    EXPECT_TRUE(run.ui.services.Problems().empty());
}

TEST_F(AutomationTest, WhatWasNotWrittenOrDoneIsNeverAnsweredAsDone) {
    ASSERT_TRUE(Bool("OpenDocument", {kPier}));
    ASSERT_TRUE(Bool("CalcAntei"));
    const std::string workDir(FieldText(Rec().m_szWorkDir));
    // The work folder is given with a trailing slash, so the figure path is that text followed
    // directly by KUIHAICHI.EMF.
    const std::string missing = (run.root / "missing").string() + "/";
    const struct {
        const char* why;
        std::string file;
        std::string workDir;
        bool result;
        std::string message;
    } rows[] = {
        {"a whole report with its figures", (run.root / "good.txt").string(), workDir, true, ""},
        {"a device is no report file", "/dev/full", workDir, false,
         "/dev/full を作成できません。(3)\n通常のファイルではありません"},
        {"a folder that does not exist", (run.root / "no" / "r.txt").string(), workDir, false,
         (run.root / "no" / "r.txt").string() + " を作成できません。(2)\nフォルダ " +
             (run.root / "no").string() + " がありません"},
        {"the figures cannot be made in the work folder", (run.root / "nofig.txt").string(), missing, false,
         missing + "KUIHAICHI.EMF を作成できません。\nフォルダ " + (run.root / "missing").string() +
             " がありません"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        run.ui.services.ClearRecords();
        // Each row sets its own work folder. The original is restored after the loop so that later
        // steps use the sample's folder.
        CopyToField(Rec().m_szWorkDir, r.workDir);
        // Mode 1: the design conditions, with the pile-layout figure.
        EXPECT_EQ(Bool("PrtAnt", {I(1), I(0), r.file, std::string()}), r.result);
        if (r.message.empty())
            EXPECT_TRUE(run.ui.services.Messages().empty());
        else
            EXPECT_EQ(run.ui.services.Messages().at(0).text, r.message);
    }
    CopyToField(Rec().m_szWorkDir, workDir);

    // A refused save keeps the design's name, title and recent files.
    CZekoDoc& doc = *run.app->GetDocument();
    const std::string title = doc.GetTitle();
    const std::string recent = run.app->RecentFiles().GetSize() > 0 ? run.app->RecentFiles()[0] : "";
    // Saving into a missing folder fails. The document keeps its path, title and first recent
    // file.
    EXPECT_FALSE(Bool("SaveDocument", {(run.root / "no" / "other.KUI6").string()}));
    EXPECT_EQ(doc.GetPathName(), kPier);
    EXPECT_EQ(doc.GetTitle(), title);
    EXPECT_EQ(run.app->RecentFiles().GetSize() > 0 ? run.app->RecentFiles()[0] : "", recent);

    // After CloseDocument every member that needs the design says there is none.
    Call("CloseDocument");
    for (const char* member : {"SetSayo", "SetHyodai", "PrtAnt"}) {
        SCOPED_TRACE(member);
        std::vector<AutoValue> args = Sayo(0, "常時");
        if (std::string(member) == "SetHyodai")
            args = {std::string("t")};
        else if (std::string(member) == "PrtAnt")
            args = {I(1), I(0), (run.root / "r.txt").string(), std::string()};
        // Every member that needs a design gives the same no-document error, whatever its
        // arguments.
        EXPECT_EQ(Call(member, args).error,
                  std::string(member) + ": no document: NewDocument or OpenDocument makes one");
    }
}

TEST_F(AutomationTest, FailedRunClosesItsResultWindowFirst) {
    ASSERT_TRUE(Bool("OpenDocument", {kPier}));
    ASSERT_TRUE(Bool("CalcAntei"));
    // The current object is marked as shown in a result window, so its close can be observed.
    View()->hosted = View()->antei.get();
    // A code the engine refuses, while the results still count as current.
    Rec().m_aCases[0].m_nBuoyancy = 5;
    CAntei* failing = View()->antei.get();
    EXPECT_FALSE(Bool("CalcAntei"));
    EXPECT_EQ(View()->closedWindowOf, std::vector<CAntei*>{failing});
    EXPECT_EQ(View()->antei, nullptr);
}

TEST_F(AutomationTest, AnOpenSheetHoldsOffNewDesignsAndDelaysTheClose) {
    ASSERT_TRUE(Bool("OpenDocument", {kPier}));
    CDialog sheet(kSheetTemplate);
    View()->sheet = &sheet;
    // While a sheet is open, neither a new nor an opened design replaces the current one.
    EXPECT_FALSE(Bool("NewDocument"));
    EXPECT_FALSE(Bool("OpenDocument", {kAbutment}));
    EXPECT_EQ(run.app->GetDocument()->GetPathName(), kPier);

    // CloseDocument inside the sheet's modal run ends the sheet; the design closes after it.
    bool closedInside = true;
    // The callback runs inside the sheet's modal run. There, CloseDocument ends the sheet, yet the
    // document is still present. NS already refuses, and NewDocument is refused because the old
    // design is still there.
    run.ui.services.Then([&] {
        Call("CloseDocument");
        closedInside = run.app->GetDocument() == nullptr;
        EXPECT_FALSE(Call("NS", {}, AutoOp::Get).ok);
        EXPECT_FALSE(Bool("NewDocument")); // the old design has not gone yet
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_FALSE(closedInside);
    // The close stays pending after the sheet ends and happens only when ServePending runs.
    ASSERT_TRUE(automation->HasPendingWork());
    automation->ServePending();
    EXPECT_EQ(run.app->GetDocument(), nullptr);
    ASSERT_TRUE(Bool("NewDocument"));
    EXPECT_EQ(+Rec().m_nCases, 0);

    // The same while a command's message box runs its own loop over a command still on the stack.
    bool nested = true;
    // A nested loop reported as active makes OpenDocument refused and keeps the close pending
    // through ServePending. Once the loop is reported gone, the next ServePending closes the
    // design.
    automation->m_insideNestedLoop = [&] { return nested; };
    EXPECT_FALSE(Bool("OpenDocument", {kPier}));
    Call("CloseDocument");
    automation->ServePending();
    EXPECT_NE(run.app->GetDocument(), nullptr);
    nested = false;
    automation->ServePending();
    EXPECT_EQ(run.app->GetDocument(), nullptr);
}

} // namespace
} // namespace zeko
