// The stability run: the guards before the engine (complete input, stored case choices that
// still fit the load cases), what the run leaves in the record (case kinds, status, current
// pile, current allowables), the failure notices, and the actions other than calculating.
#include "calc/stability/tests/antei_fixture.hpp"

#include <gtest/gtest.h>

using namespace zeko;
using namespace zeko::test;

namespace {

// The exact warning expected when a stored stability case choice fails the range check. It is
// compared in full with the last message shown.
const char* kMismatch =
    "安定計算時の荷重ケースと現在の荷重ケースが一致していません。\n安定計算を再度実行してください。";

// Three load cases of which the seismic one is computed with and without liquefaction: n = 4.
struct FourCaseDesign : AnteiDesign {
    FourCaseDesign() {
        Liquefying(true);
        Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
        Case(1, 2, 8000.0, 1500.0, -2000.0, 2, "LV1地震時");
        Case(2, 1, 9000.0, 600.0, 1000.0, 1, "常時");
    }
};

// Each row sets load case 1's stored choice. Run rejects it with -1 and this warning when it falls
// outside 0..n-1 (n = 4). The check runs only when an earlier result exists and the low 16 bits of
// the flags are nonzero; otherwise the run succeeds.
TEST(AnteiRun, StoredCaseChoicesMustNameACalculatedCase) {
    struct Row {
        int done;  // an earlier stability result
        int flags; // the view's "result valid" flag
        int entry; // what load case 1's stability choice holds
        int result;
        const char* why;
    };
    const Row rows[] = {
        {1, 1, 0, 0, "first calculated case"},
        {1, 1, 3, 0, "n - 1 is the last of the four calculated cases"},
        {1, 1, 4, -1, "n names no calculated case"},
        {1, 1, -1, -1, "a negative entry would index before the tables"},
        {0, 1, 4, 0, "no earlier result: no check, the lists are rebuilt"},
        {1, 0, 4, 0, "the caller asks for no check"},
        {1, 0x10000, 4, 0, "only the low 16 bits of the flags count"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        HeadlessSession session;
        FourCaseDesign d;
        d->m_nAnteiDone = static_cast<int16_t>(row.done);
        // Entries 0 and 2 point at valid calculated cases, so only load case 1's entry decides the
        // outcome.
        for (int i = 0; i < 3; ++i)
            d->m_aStabilityCaseMap[i] = i;
        d->m_aStabilityCaseMap[1] = row.entry;
        // The record is captured before the run, so a rejected run can be shown to have written
        // nothing.
        const auto before = d.Snapshot();
        auto a = std::make_unique<CAntei>(d.get());
        EXPECT_EQ(a->Run(1, nullptr, d.get(), row.flags), row.result);
        if (row.result != 0) {
            ASSERT_EQ(session.services.Messages().size(), 1u);
            EXPECT_EQ(session.services.LastMessage(), kMismatch);
            EXPECT_EQ(session.services.Messages()[0].flags & MB_ICONMASK, +MB_ICONWARNING);
            EXPECT_TRUE(d.Unchanged(before)) << "nothing is calculated";
            continue;
        }
        EXPECT_TRUE(session.services.Messages().empty());
        EXPECT_EQ(+d->m_nCalcCases, 4);
        // This mirrors the guard: keeping the stored choices needs both done != 0 and a nonzero
        // low half of the flags. For example, flags 0x10000 masks to 0, so the lists are rebuilt
        // and entry 4 becomes 1.
        const bool kept = row.done != 0 && (row.flags & 0xFFFF) != 0;
        // Kept: the user's choice survives; rebuilt: load case 1 points at its liquefaction run.
        EXPECT_EQ(+d->m_aStabilityCaseMap[1], kept ? row.entry : 1);
    }
}

// Each row clears some completion bits of m_nAnteiStatus. Run must return -1, leave the record as
// captured, and name the unfinished pages in the message in a fixed order. Status 0 names all six.
TEST(AnteiRun, IncompleteInputIsRefusedBeforeAnythingChanges) {
    struct Row {
        int status;
        const char* pages;
    };
    const Row rows[] = {
        {kAnteiCalcMask & ~kAnteiSayo, "作用力"},
        {kAnteiCalcMask & ~(kAnteiKihon | kAnteiKyoyo), "基本データ、許容値"},
        {kAnteiCalcMask & ~0x20, "杭配置"}, // one of the two arrangement bits
        {0, "基本データ、杭の定数、地盤反力係数、許容値、杭配置、作用力"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pages);
        HeadlessSession session;
        AnteiDesign d;
        d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "地震時A"); // would become kind 2 on a run
        d->m_nAnteiStatus = static_cast<int16_t>(row.status);
        const auto before = d.Snapshot();
        auto a = std::make_unique<CAntei>(d.get());
        EXPECT_EQ(a->Run(1, nullptr, d.get(), 1), -1);
        EXPECT_TRUE(d.Unchanged(before)) << "not even the case kind is rewritten";
        ASSERT_EQ(session.services.Messages().size(), 1u);
        EXPECT_EQ(session.services.LastMessage(),
                  std::string("入力が完了していないため、安定計算を実行できません。\n未完了の入力：") +
                      row.pages);
    }
}

// After a successful run, the kinds are rewritten from the case names and the done and run flags
// become 1. The current fields are reset to group 0 with the pile's own constants, so group 2 and
// protrusion 0.5 set beforehand do not survive.
TEST(AnteiRun, ARunRewritesEarthquakeNamesAndMakesNoOneCurrent) {
    HeadlessSession session;
    AnteiDesign d;
    d.DifferentLengths();
    d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "地震時X");
    d.Case(1, 6, 9000.0, 900.0, 2700.0, 2, "LV1地震+温");
    d.Case(2, 3, 9000.0, 900.0, 2700.0, 1, "温度時");
    // The current fields show No. 3 before the run.
    d->m_nCurGroup = 2;
    d->m_dProtrusion = 0.5;
    d->m_dYoung = 2.8e7;
    // A null result means the run failed; the streamed last message shows why in the test output.
    auto a = RunAntei(d.get());
    ASSERT_NE(a, nullptr) << session.services.LastMessage();
    EXPECT_EQ(+d->m_aCases[0].m_nKind, 2) << "a name with 地震 makes a level-1 seismic case";
    EXPECT_EQ(+d->m_aCases[1].m_nKind, 6) << "LV1地震+温度 keeps its kind";
    EXPECT_EQ(+d->m_aCases[2].m_nKind, 3);
    EXPECT_EQ(+d->m_nAnteiDone, 1);
    EXPECT_EQ(+d->m_nCalcRun, 1);
    EXPECT_EQ(+d->m_nCurGroup, 0);
    EXPECT_EQ(+d->m_dProtrusion, 0.0);
    EXPECT_EQ(+d->m_dYoung, kPileE);
    EXPECT_EQ(+d->m_dLength, kPileL);
    EXPECT_EQ(+d->m_nLayers, 1);
    EXPECT_EQ(a->m_nAction, 1);
    EXPECT_TRUE(session.services.Messages().empty());
}

// Two engine refusals, each returning -1. A missing action force is reported in a message box
// naming the load case. A spring constant failure appears only as status bar text.
TEST(AnteiRun, EngineRefusalsAreShown) {
    {
        HeadlessSession session;
        AnteiDesign d;
        // kNotEntered in this slot leaves load case 1 without its action force, so the engine
        // refuses before setting m_nAnteiDone.
        d.Case(1, 1, 9000.0, kNotEntered, 2700.0, 1, "常時");
        auto a = std::make_unique<CAntei>(d.get());
        EXPECT_EQ(a->Run(1, nullptr, d.get(), 0), -1);
        ASSERT_EQ(session.services.Messages().size(), 1u) << "a refusal is no longer silent";
        EXPECT_EQ(session.services.LastMessage(), "荷重ケース1の作用力が入力されていません。");
        EXPECT_EQ(+d->m_nAnteiDone, 0);
    }
    {
        // A layer so deep that βℓ overflows: the spring failure keeps its status-bar text only.
        HeadlessSession session;
        AnteiDesign d;
        d.Ground({{2000.0, 100000.0, 1.0}});
        d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
        auto a = std::make_unique<CAntei>(d.get());
        EXPECT_EQ(a->Run(1, nullptr, d.get(), 0), -1);
        EXPECT_TRUE(session.services.Messages().empty());
        ASSERT_FALSE(session.services.StatusTexts().empty());
        EXPECT_EQ(session.services.StatusTexts().back(), "軸直角バネ定数が作成できません");
    }
}

// With group effect and caisson mode on, EvaluateResults takes, for each push-in field, the
// smaller of the pile value and the caisson value of the last sorted case's direction. For
// example, with pile values 2000, 3000, 2500 and caisson 1500, 3500, 2400, the result is 1500,
// 3000, 2400. Pull-out values are not limited.
TEST(AnteiRun, CaissonLimitsTheCurrentPushInByTheLastCasesDirection) {
    struct Row {
        int lastDir;
        double caisson[2][3];
        double push, pushL1, pushL1Liq; // expected current fields
        const char* why;
    };
    const Row rows[] = {
        {2, {{100.0, 200.0, 300.0}, {1500.0, 3500.0, 2400.0}}, 1500.0, 3000.0, 2400.0, "direction 2 decides"},
        {1, {{100.0, 200.0, 300.0}, {1500.0, 3500.0, 2400.0}}, 100.0, 200.0, 300.0, "direction 1 decides"},
        {1,
         {{2000.0, 3000.0, 2500.0}, {0.0, 0.0, 0.0}},
         2000.0,
         3000.0,
         2500.0,
         "a tie keeps the pile value"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        HeadlessSession session;
        AnteiDesign d;
        // The calculation sorts direction 1 first: the second case decides.
        d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
        // Because direction 1 is sorted first, the direction placed here is the one whose caisson
        // row is consulted.
        d.Case(row.lastDir, 1, 9000.0, 900.0, 2700.0, 1, "常時");
        d->m_nGroupEffect = 1;
        d->m_nCaissonMode = 1;
        // This group value reappears unchanged in m_dSijiValue after evaluation.
        d->m_adGroupSijiValue[0] = 42.0;
        auto a = RunAntei(d.get());
        ASSERT_NE(a, nullptr) << session.services.LastMessage();
        // The caisson values as its page computed them; the evaluation runs again on them.
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 3; ++k)
                d->m_adCaissonPushIn[i][k] = row.caisson[i][k];
        // Evaluation runs again on the same record without a new run, so the hand-set caisson
        // values are the ones compared.
        a->EvaluateResults(0);
        EXPECT_EQ(+d->m_dPushIn, row.push);
        EXPECT_EQ(+d->m_dPushInL1, row.pushL1);
        EXPECT_EQ(+d->m_dPushInL1Liq, row.pushL1Liq);
        EXPECT_EQ(+d->m_dPullOut, 500.0);
        EXPECT_EQ(+d->m_dPullOutL1, 800.0);
        EXPECT_EQ(+d->m_dPullOutL1Liq, 700.0);
        EXPECT_EQ(+d->m_dSijiValue, 42.0);
    }
}

// With different lengths, a run leaves the current push-in and pull-out fields as they were, while
// the calculation object's own allowables are still filled.
TEST(AnteiRun, DifferentLengthDesignsKeepTheirCurrentAllowables) {
    HeadlessSession session;
    AnteiDesign d;
    d.DifferentLengths();
    d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
    d->m_dPushIn = 1234.0;
    d->m_dPullOut = 321.0;
    auto a = RunAntei(d.get());
    ASSERT_NE(a, nullptr) << session.services.LastMessage();
    EXPECT_EQ(+d->m_dPushIn, 1234.0);
    EXPECT_EQ(+d->m_dPullOut, 321.0);
    EXPECT_GT(a->m_KuiCalc.m_dPushAllow[0], 0.0) << "the governing pile's allowables come from its group";
}

// A CAntei built on a null record can still create its dialog, but Run without a record returns
// -1.
TEST(AnteiRun, AnObjectMadeWithoutARecordShowsAnEmptyDialog) {
    HeadlessSession session;
    auto a = std::make_unique<CAntei>(nullptr);
    EXPECT_TRUE(a->Create(nullptr));
    EXPECT_EQ(a->Run(1, nullptr, nullptr, 0), -1) << "nothing to calculate is no success";
    a->DestroyWindow();
}

// Actions other than 1 rebind the object and its calculation to the record passed in and store the
// action, without writing to that record.
TEST(AnteiRun, OtherActionsChangeOnlyTheObjectsRecordAndAction) {
    HeadlessSession session;
    AnteiDesign d;
    AnteiDesign other;
    d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "地震");
    const auto before = d.Snapshot();
    // The object is built on another record, so the pointer checks below show that Run switches to
    // d.
    auto a = std::make_unique<CAntei>(other.get());
    EXPECT_EQ(a->Run(7, nullptr, d.get(), 1), 0);
    EXPECT_EQ(a->m_pRecord, d.get());
    EXPECT_EQ(a->m_KuiCalc.m_pRec, d.get());
    EXPECT_EQ(a->m_nAction, 7);
    EXPECT_TRUE(d.Unchanged(before));

    CWnd frame;
    // Action 3 also keeps the frame pointer and then leaves m_nAction at 1.
    EXPECT_EQ(a->Run(3, &frame, d.get(), 0), 0) << "without a report file the report run writes nothing";
    EXPECT_EQ(a->m_nAction, 1) << "a report run leaves action 1";
    EXPECT_EQ(a->m_pReportFrame.Get(), &frame);
    EXPECT_TRUE(d.Unchanged(before));
}

} // namespace
