// The section dialog's stress checks and stored results: the unchanged flag it hands the
// stress-check dialog, what each pile kind's dialog gets and gives back, the negative-friction
// block, a steel-pipe check run from 応力度計算 and kept through 保存, the design file and a new
// section dialog, and the single calculation's rows kept the same way.
#include "calc/section/danmen/danmen_wnd.hpp"

#include "calc/stress/dialogs/basyo_dialog.hpp"
#include "calc/stress/dialogs/phc_dialog.hpp"
#include "calc/stress/dialogs/rc_dialog.hpp"
#include "calc/stress/dialogs/sc_dialog.hpp"
#include "calc/stress/dialogs/tests/stress_dialog_fixture.hpp"
#include "platform/headless.hpp"
#include "record/zeko_doc.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <typeinfo>
#include <unistd.h>

namespace zeko::test {
namespace {

namespace fs = std::filesystem;

// The steel-pipe design with stability results, a section dialog on it prepared and created.
struct StressSession {
    // Provides the headless driver and services. A step queued with Then runs while a dialog
    // opened inside the call that follows is the driver's window.
    HeadlessSession ui;
    StressDesign s;
    // This is the result store handed to each CDanmen. Members are destroyed in reverse order, so
    // dlg goes before store and s, and never outlives what it points at.
    CCalcResultStore store;
    std::unique_ptr<CDanmen> dlg;

    // Defaults to steel pipe. Other rows pass another kind so the design is built for it.
    explicit StressSession(int pileKind = kPileSteelPipe) : s(pileKind) {}
    CDesignRecord* Rec() { return s.design.get(); }
    // Builds the section dialog on the design and this store, initialises it with 1 and creates
    // it. An ASSERT failing here returns from Open alone, so the calling test carries on with
    // whatever dlg holds.
    void Open() {
        dlg = std::make_unique<CDanmen>(Rec(), &store);
        ASSERT_EQ(dlg->Init(1, nullptr, Rec(), nullptr), 0);
        ASSERT_TRUE(dlg->Create(nullptr));
    }
    // 応力度計算 with the stress-check dialog's steps: its unchanged flag is noted.
    void StressCalc(std::vector<int> clicks, std::vector<int>* flags = nullptr) {
        // Queued before OnStressCalc because the stress-check dialog it drives exists only inside
        // that call. The lambda copies clicks and the flags pointer, so it stays valid after
        // StressCalc returns.
        ui.services.Then([this, clicks, flags] {
            auto* calc = dynamic_cast<CCalcDialog*>(&ui.driver.Window());
            ASSERT_NE(calc, nullptr);
            if (flags != nullptr)
                flags->push_back(calc->m_bRestore);
            for (int id : clicks)
                ui.driver.Click(id);
            // Cancel always comes last so that the stress-check dialog closes and OnStressCalc
            // returns.
            ui.driver.Click(CCalcDialog::kCancelButton);
        });
        dlg->OnStressCalc();
    }
};

// Traces the flag over three runs. The first gives 0 because nothing was sent yet. The second
// gives 1 because its selection equals what the first Apply sent. After one selection number is
// changed by hand, the third gives 0.
TEST(DanmenStress, TheUnchangedFlagFollowsTheSelectionOfTheLastApply) {
    StressSession t;
    t.Open();
    t.dlg->SelectNmax();
    std::vector<int> flags;
    t.StressCalc({CCalcDialog::kApply}, &flags); // nothing was ever checked
    t.StressCalc({CCalcDialog::kApply}, &flags); // the selection of the results it gets back
    t.dlg->m_aSelOrder[1][2] = 9;                // a changed selection
    // No clicks: the dialog only opens, reports its flag and is cancelled.
    t.StressCalc({}, &flags);
    EXPECT_EQ(flags, (std::vector<int>{0, 1, 0}));
    // None of the three runs reported a problem through the services.
    EXPECT_TRUE(t.ui.services.Problems().empty());
}

// Half and Calculate run inside the dialog, but without Apply nothing reaches the section dialog.
// The results stay empty, the Half setting stays 0 and the sent numbers stay all zero.
TEST(DanmenStress, CancelBeforeApplyChangesNothing) {
    StressSession t;
    t.Open();
    t.dlg->SelectNmax();
    t.StressCalc({CCalcDialog::kHalf, CCalcDialog::kCalculate});
    EXPECT_EQ(t.dlg->m_aStressResults[0].GetSize(), 0);
    EXPECT_EQ(t.dlg->m_aCheckSettings[0].m_bHalf, 0);
    short zero[kDanmenSelCases][kDanmenSelPiles] = {};
    EXPECT_EQ(std::memcmp(t.dlg->m_aSelOrderSent, zero, sizeof zero), 0);
}

// Per pile kind, the dialog made with what it gets before its run, and what its Apply gives back
// to pile-kind No. 2 (index 1).
TEST(DanmenStress, EachKindsDialogGetsAndGivesBackItsOwnValues) {
    // handedIn checks what the new dialog got, changeInDialog stands for edits made in it, and
    // takenBack checks what the result message wrote back. An empty std::function skips its step.
    struct Row {
        int kind;
        int lengthMode;
        const std::type_info& type;
        std::function<void(CDanmen&, CCalcDialog&, CCheckPositionSettings&)> handedIn;
        std::function<void(CCalcDialog&)> changeInDialog;
        std::function<void(CDanmen&)> takenBack;
    };
    // Gives a zeroed block whose only set value is the diameter, so each slot is told apart by it:
    // 0.6 pile, 0.5 lower, 0.4 third.
    const auto block = [](double d) {
        PileConstantBlock b{};
        b.m_dDiameter = d;
        return b;
    };
    const Row rows[] = {
        {kPileSteelPipe,
         0,
         typeid(CCalcSPPDialog),
         [](CDanmen&, CCalcDialog&, CCheckPositionSettings& st) {
             // A steel pipe gets no bar values, so the first Mmax slot stays at kStressNotEntered.
             EXPECT_EQ(st.m_adMmax[0], kStressNotEntered);
         },
         {},
         {}},
        {kPileRc,
         0,
         typeid(CCalcRCDialog),
         [](CDanmen&, CCalcDialog&, CCheckPositionSettings& st) {
             // With lengthMode 0, RC takes the record's common bar diameter 22 and count 12.
             EXPECT_EQ(st.m_adMmax[0], 22.0);
             EXPECT_EQ(st.m_adMmax[2], 12.0);
         },
         {},
         {}},
        {kPileRc,
         1,
         typeid(CCalcRCDialog),
         [](CDanmen&, CCalcDialog&, CCheckPositionSettings& st) {
             // With lengthMode 1, RC takes No. 2's own pair, 25 and 16, set on the record below.
             EXPECT_EQ(st.m_adMmax[0], 25.0) << "the No.'s own bars";
             EXPECT_EQ(st.m_adMmax[2], 16.0);
         },
         {},
         {}},
        {kPilePhc, 0, typeid(CCalcPHCDialog),
         [](CDanmen&, CCalcDialog& c, CCheckPositionSettings&) {
             auto& p = dynamic_cast<CCalcPHCDialog&>(c);
             // PHC maps pile, lower and third blocks to its Mmax, Half and Smax blocks, and the
             // two cutoff rows to its positions, the second with thickness 90.
             EXPECT_EQ(+p.m_MmaxConst.m_dDiameter, 0.6);
             EXPECT_EQ(+p.m_HalfConst.m_dDiameter, 0.5);
             EXPECT_EQ(+p.m_SmaxConst.m_dDiameter, 0.4);
             ASSERT_EQ(p.m_PositionConst.size(), 2u);
             EXPECT_EQ(+p.m_PositionConst[1].m_dThickness, 90.0);
         },
         [&](CCalcDialog& c) {
             auto& p = dynamic_cast<CCalcPHCDialog&>(c);
             p.m_HalfConst = block(0.55);
             p.m_PositionConst.assign(3, block(0.7));
         },
         [](CDanmen& d) {
             // After Apply the Half block comes back as the lower block (0.55). The pile block
             // keeps 0.6, and the cutoff rows grow to the dialog's three.
             EXPECT_EQ(+d.m_aLowerPileConst[1].m_dDiameter, 0.55);
             EXPECT_EQ(+d.m_aPileConst[1].m_dDiameter, 0.6);
             ASSERT_EQ(d.m_aCutoffRows[1].size(), 3u);
             EXPECT_EQ(+d.m_aCutoffRows[1][2].m_dDiameter, 0.7);
         }},
        {kPileCastInPlace, 0, typeid(CCalcBasyoDialog),
         [](CDanmen& d, CCalcDialog& c, CCheckPositionSettings&) {
             // Cast-in-place takes No. 2's rebar-check flag (1) and points at No. 2's own ring
             // block, not a copy.
             auto& b = dynamic_cast<CCalcBasyoDialog&>(c);
             EXPECT_EQ(b.m_nRebarCheckDone, 1);
             EXPECT_EQ(b.m_pRingBlock, &d.m_aRingResults[1]);
         },
         [](CCalcDialog& c) { dynamic_cast<CCalcBasyoDialog&>(c).m_nRebarCheckDone = 0; },
         [](CDanmen& d) { EXPECT_EQ(d.m_aRebarCheckDone[1], 0); }},
        {kPileHSteel, 0, typeid(CCalcHSPCDialog), {}, {}, {}},
        {kPileSc, 0, typeid(CCalcSCDialog),
         [](CDanmen&, CCalcDialog& c, CCheckPositionSettings&) {
             // The section dialog sets Flag1, LowerIsPhc and Flag4 to 1 and leaves Flag3 at 0, and
             // the four variants read 1, 1, 0, 1. Smax takes the third block, 0.4.
             auto& sc = dynamic_cast<CCalcSCDialog&>(c);
             EXPECT_EQ(sc.m_nVariant[0], 1);
             EXPECT_EQ(sc.m_nVariant[1], 1);
             EXPECT_EQ(sc.m_nVariant[2], 0);
             EXPECT_EQ(sc.m_nVariant[3], 1);
             EXPECT_EQ(+sc.m_SmaxConst.m_dDiameter, 0.4);
         },
         [](CCalcDialog& c) {
             auto& sc = dynamic_cast<CCalcSCDialog&>(c);
             sc.m_nVariant[1] = 0;
             sc.m_nVariant[2] = 1;
             sc.m_SmaxConst.m_dDiameter = 0.45;
         },
         [](CDanmen& d) {
             // Flag1 keeps 1, while LowerIsPhc and Flag3 follow the edited variants 1 and 2. The
             // edited Smax diameter 0.45 lands in the third block.
             EXPECT_EQ(d.m_aScFlag1[1], 1);
             EXPECT_EQ(d.m_aScLowerIsPhc[1], 0);
             EXPECT_EQ(d.m_aScFlag3[1], 1);
             EXPECT_EQ(+d.m_aThirdPileConst[1].m_dDiameter, 0.45);
         }},
        {kPileSoilCement, 0, typeid(CCalcHYSCDialog), {}, {}, {}},
    };
    for (const Row& row : rows) {
        // Labels each failure with the kind number, plus " different lengths" for lengthMode 1.
        SCOPED_TRACE(std::to_string(row.kind) + (row.lengthMode != 0 ? " different lengths" : ""));
        StressSession t;
        t.Open();
        CDesignRecord* r = t.Rec();
        CDanmen& d = *t.dlg;
        // The record is changed after Open, so CreateCalcDialog reads these values at call time.
        r->m_nPileKind = static_cast<int16_t>(row.kind);
        r->m_nLengthMode = static_cast<int16_t>(row.lengthMode);
        r->m_nBarDia = 22;
        r->m_nBarCount = 12;
        r->m_aBarDia[1] = 25;
        r->m_aBarCount[1] = 16;
        // Makes index 1, pile-kind No. 2, the current one. All per-No. values below go to that
        // index.
        d.m_nCurKind = 1;
        d.m_aPileConst[1] = block(0.6);
        d.m_aLowerPileConst[1] = block(0.5);
        d.m_aThirdPileConst[1] = block(0.4);
        d.m_aCutoffRows[1].assign(2, PileConstantBlock{});
        d.m_aCutoffRows[1][1].m_dThickness = 90.0;
        d.m_aScFlag1[1] = 1;
        d.m_aScLowerIsPhc[1] = 1;
        d.m_aScFlag4[1] = 1;
        d.m_aRebarCheckDone[1] = 1;
        // Selection number 4 lets the dialog's copy be checked against the section dialog's own
        // array.
        d.m_aSelOrder[0][0] = 4;

        // A local copy whose address the dialog keeps. Changing it below stands for edits in the
        // dialog, and the message must copy them back into index 1.
        CCheckPositionSettings settings = d.m_aCheckSettings[1];
        settings.m_pRecord = r;
        settings.m_nKindIndex = 1;
        CStressResultList results;
        // Returns an owning pointer, or null for a kind it does not handle.
        std::unique_ptr<CCalcDialog> c = d.CreateCalcDialog(
            row.kind, &settings, &results, &d.m_aNegFrictionResults[1], &d.m_aRingResults[1]);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(typeid(*c), row.type);
        EXPECT_EQ(c->m_anSelection[0][0], 4) << "the dialog copies the selection numbers";
        EXPECT_EQ(c->m_pNsfBlock, &d.m_aNegFrictionResults[1]);
        EXPECT_EQ(c->m_pSettings, &settings);
        EXPECT_EQ(c->m_pPrevious, &results);
        if (row.handedIn)
            row.handedIn(d, *c, settings);

        // Apply: settings, results and numbers come back to No. 2 alone, with the kind's values.
        settings.m_bHalf = 1;
        StressResult& rec = c->m_Results.AddEmpty();
        rec.item.dDistance = 3.5;
        c->m_Results.AddEmpty();
        // The dialog's own numbers change to 7. After Apply they go to m_aSelOrderSent, while
        // m_aSelOrder keeps 4.
        c->m_anSelection[0][0] = 7;
        if (row.changeInDialog)
            row.changeInDialog(*c);
        // The message carries the dialog in WPARAM and returns 0.
        EXPECT_EQ(d.SendMessage(WM_DANMEN_CALC_RESULT, reinterpret_cast<WPARAM>(c.get()), 0), 0);
        EXPECT_EQ(d.m_aCheckSettings[1].m_bHalf, 1);
        // Index 0 stays untouched throughout, showing that results go back to the current No.
        // alone.
        EXPECT_EQ(d.m_aCheckSettings[0].m_bHalf, 0);
        ASSERT_EQ(d.m_aStressResults[1].GetSize(), 2);
        EXPECT_EQ(+d.m_aStressResults[1].GetAt(0).item.dDistance, 3.5);
        EXPECT_EQ(d.m_aStressResults[0].GetSize(), 0);
        EXPECT_EQ(d.m_aSelOrderSent[0][0], 7);
        EXPECT_EQ(d.m_aSelOrder[0][0], 4);
        if (row.takenBack)
            row.takenBack(d);
    }
}

// Kinds 0 and 8 lie outside the seven handled, and both give a null dialog.
TEST(DanmenStress, AKindOutsideTheSevenMakesNoDialog) {
    StressSession t;
    t.Open();
    CCheckPositionSettings settings;
    CStressResultList results;
    for (int kind : {0, 8})
        EXPECT_EQ(t.dlg->CreateCalcDialog(kind, &settings, &results, nullptr, nullptr), nullptr) << kind;
}

// With m_nAnteiDone cleared before Open, the single calculation is the source. Rows written into
// its manual case after Open still show in the dialog's m_Calc.
TEST(DanmenStress, WithoutStabilityResultsTheDialogSeesTheSingleCalculation) {
    StressSession t;
    t.Rec()->m_nAnteiDone = 0;
    t.Open();
    CDanmenCalc& e = *t.dlg->m_pCalc;
    e.m_aHeadForces[kManualCase][2].d[1] = 45.0;
    e.m_aGridForces[kManualCase][1][3].d[4] = 67.0;
    e.m_aCasePileInfo[kManualCase][2].m_nDirection = 2;
    CCheckPositionSettings settings = t.dlg->m_aCheckSettings[0];
    settings.m_pRecord = t.Rec();
    CStressResultList results;
    auto c = t.dlg->CreateCalcDialog(kPileSteelPipe, &settings, &results, nullptr, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->m_Calc->m_aHeadForces[kManualCase][2].d[1], 45.0);
    EXPECT_EQ(c->m_Calc->m_aGridForces[kManualCase][1][3].d[4], 67.0);
    EXPECT_EQ(+c->m_Calc->m_aCasePileInfo[kManualCase][2].m_nDirection, 2);
}

// m_nKind 8 marks a case as dead load. The block lists those cases in index order with their head
// force and ground moment. The raked-steel flag is 1 only for a raked steel kind measured along
// its length.
TEST(DanmenStress, TheNegativeFrictionBlockTakesTheDeadLoadCases) {
    struct Row {
        const char* why;
        int pileKind, raked, rakedLength;
        std::vector<int> deadLoadCases;
        int rakedSteel;
    };
    const Row rows[] = {
        {"no dead-load case", kPileSteelPipe, 0, 0, {}, 0},
        {"two dead-load cases, vertical piles", kPileSteelPipe, 0, 0, {0, 2}, 0},
        {"raked steel pipes along their length", kPileSteelPipe, 1, 0, {1}, 1},
        {"raked steel pipes by their vertical length", kPileSteelPipe, 1, 1, {1}, 0},
        {"raked H-steel", kPileHSteel, 1, 0, {}, 1},
        {"raked SC", kPileSc, 1, 0, {}, 1},
        {"raked soil-cement", kPileSoilCement, 1, 0, {}, 1},
        {"raked RC is no steel pile", kPileRc, 1, 0, {}, 0},
        {"raked PHC is no steel pile", kPilePhc, 1, 0, {}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        StressSession t;
        t.Open();
        CDesignRecord* r = t.Rec();
        r->m_nPileKind = static_cast<int16_t>(row.pileKind);
        r->m_nRaked = static_cast<int16_t>(row.raked);
        r->m_nRakedLength = static_cast<int16_t>(row.rakedLength);
        // The friction force is read from the No. 2 entry, matching the index passed to
        // PrepareNegativeFriction.
        r->m_aNegFrictionForce[1] = 321.0;
        for (int j : row.deadLoadCases)
            r->m_aCases[j].m_nKind = 8;
        t.dlg->PrepareNegativeFriction(1);
        const NegativeFrictionBlock& b = t.dlg->m_aNegFrictionResults[1];
        const CDanmenCalc& e = *t.dlg->m_pCalc;
        EXPECT_EQ(b.m_bRakedSteel, row.rakedSteel);
        EXPECT_EQ(b.m_dFrictionForce, 321.0);
        ASSERT_EQ(b.m_nCaseCount, static_cast<int>(row.deadLoadCases.size()));
        for (std::size_t n = 0; n < row.deadLoadCases.size(); ++n) {
            const int j = row.deadLoadCases[n];
            EXPECT_EQ(b.m_aCaseIndex[n], j);
            EXPECT_EQ(b.m_aHeadForce[n], e.m_dMaxPN[j]);
            EXPECT_EQ(b.m_aGroundMoment[n], e.m_dMaxBodyM[j]);
            // Guards against the equality above holding only because both sides are zero.
            EXPECT_NE(b.m_aHeadForce[n], 0.0);
        }
    }
}

// The block is filled only when m_nSijiDone is 1 and m_nNegFriction is 2. The pairs {0, 2} and {1,
// 1} leave no case even though case 0 is dead load.
TEST(DanmenStress, TheBlockIsPreparedOnlyWithBearingResultsAndNegativeFriction) {
    const struct { int sijiDone, negFriction, expectCount; } rows[] = {{1, 2, 1}, {0, 2, 0}, {1, 1, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.sijiDone) + " " + std::to_string(row.negFriction));
        StressSession t;
        // The case kind is set before Open and the two flags after it, so the flags are read when
        // 応力度計算 runs.
        t.Rec()->m_aCases[0].m_nKind = 8;
        t.Open();
        t.Rec()->m_nSijiDone = static_cast<int16_t>(row.sijiDone);
        t.Rec()->m_nNegFriction = static_cast<int16_t>(row.negFriction);
        // No clicks: the dialog is only opened and cancelled, which is enough to prepare the block
        // for index 0.
        t.StressCalc({});
        EXPECT_EQ(t.dlg->m_aNegFrictionResults[0].m_nCaseCount, row.expectCount);
    }
}

// A folder of the test's own for the design file.
struct TempDir {
    // The process id in the name keeps concurrent test runs apart. remove_all in the destructor
    // deletes the saved file with the folder.
    fs::path path = fs::temp_directory_path() / ("zeko_danmen_store_" + std::to_string(::getpid()));
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
};

// A steel-pipe check run from 応力度計算 in the window, kept by 保存 (which marks the design
// modified), written to the design file and read back: a new section dialog answered Yes has
// what was saved.
TEST(DanmenStoredResults, ASteelPipeCheckSurvivesSaveWriteAndRead) {
    StressSession t;
    TempDir dir;
    CZekoDoc doc;
    // The document now owns the design record, so the section dialog and window work on what the
    // document saves.
    std::swap(doc.m_rec, t.s.design.rec);
    CDesignRecord* r = doc.m_rec.get();
    auto dlg = std::make_unique<CDanmen>(r, &doc.m_results->Get());
    ASSERT_EQ(dlg->Init(1, nullptr, r, nullptr), 0);
    CDanmenWnd wnd(dlg.get(), r);
    ASSERT_TRUE(wnd.Create(nullptr, nullptr, &doc, true));
    dlg->SelectNmax();
    t.ui.services.Then([&t] {
        t.ui.driver.Click(CCalcDialog::kHalf);
        t.ui.driver.Click(CCalcDialog::kCalculate);
        t.ui.driver.Click(CCalcDialog::kApply);
        t.ui.driver.Click(CCalcDialog::kCancelButton);
    });
    // The driver targets the section dialog, so the button click goes through its command handling
    // like a user's.
    t.ui.driver.SetWindow(dlg.get());
    t.ui.driver.Click(IDC_DANMEN_STRESS_CALC);
    // On failure, shows the last message the dialog reported.
    ASSERT_GT(dlg->m_aStressResults[0].GetSize(), 0) << t.ui.services.LastMessage();
    EXPECT_EQ(dlg->m_aCheckSettings[0].m_bHalf, 1);
    // The file keeps the design's pile-kind Nos.: one in a single-length design.
    dlg->m_aScFlag3[0] = 1;
    dlg->m_aCutoffRows[0].assign(2, PileConstantBlock{});
    dlg->m_aCutoffRows[0][1].m_dThickness = 80.0;
    // Cleared first, so the expectation below shows that 保存 itself marks the design modified.
    doc.SetModifiedFlag(false);

    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(ID_DANMEN_SAVE, 0), 0);
    EXPECT_TRUE(doc.IsModified()) << "保存 changes the design";
    const CCalcResultStore& saved = doc.m_results->Get();
    EXPECT_EQ(saved.m_bSaved, 1);
    const fs::path file = dir.path / "p1.KUI6";
    ASSERT_TRUE(doc.OnSaveDocument(file.string())) << t.ui.services.LastMessage();

    CZekoDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(file.string())) << t.ui.services.LastMessage();
    // Answers Yes to the question the new section dialog asks while it is constructed.
    t.ui.services.AnswerNext(IDYES);
    CDanmen back(reread.m_rec.get(), &reread.m_results->Get());
    EXPECT_EQ(back.m_bRestored, 1);
    EXPECT_EQ(std::memcmp(back.m_aSelState, dlg->m_aSelState, sizeof back.m_aSelState), 0);
    // Both arrays come back equal to the numbers last sent to the stress-check dialog, not to the
    // working selection.
    EXPECT_EQ(std::memcmp(back.m_aSelOrder, dlg->m_aSelOrderSent, sizeof back.m_aSelOrder), 0);
    EXPECT_EQ(std::memcmp(back.m_aSelOrderSent, dlg->m_aSelOrderSent, sizeof back.m_aSelOrder), 0);
    ASSERT_EQ(back.m_aStressResults[0].GetSize(), dlg->m_aStressResults[0].GetSize());
    for (int i = 0; i < back.m_aStressResults[0].GetSize(); ++i)
        EXPECT_EQ(std::memcmp(&back.m_aStressResults[0].GetAt(i), &dlg->m_aStressResults[0].GetAt(i),
                              sizeof(StressResult)),
                  0)
            << i;
    EXPECT_EQ(back.m_aCheckSettings[0].m_bHalf, 1);
    EXPECT_EQ(back.m_aCheckSettings[0].m_bMmax, dlg->m_aCheckSettings[0].m_bMmax);
    EXPECT_EQ(back.m_aScFlag3[0], 1);
    ASSERT_EQ(back.m_aCutoffRows[0].size(), 2u);
    EXPECT_EQ(+back.m_aCutoffRows[0][1].m_dThickness, 80.0);
    wnd.DestroyWindow();
}

TEST(DanmenStoredResults, TheSingleCalculationsRowsComeBackWithoutStabilityResults) {
    StressSession t;
    TempDir dir;
    CZekoDoc doc;
    std::swap(doc.m_rec, t.s.design.rec);
    CDesignRecord* r = doc.m_rec.get();
    // Cleared before Init, so the dialog works from the single calculation's manual case.
    r->m_nAnteiDone = 0;
    CDanmen dlg(r, &doc.m_results->Get());
    ASSERT_EQ(dlg.Init(1, nullptr, r, nullptr), 0);
    CDanmenCalc& e = *dlg.m_pCalc;
    e.m_nManualPiles = 2;
    // Fills pile row 1 of the manual case, one grid cell and its direction and kh settings, so the
    // bytewise comparisons below see non-zero data.
    e.m_aHeadForces[kManualCase][1] = PileHeadForces{{100.0, 20.0, 30.0, 40.0, 50.0, 6.0, 7.0}};
    e.m_aGridForces[kManualCase][1][2].d[5] = 8.5;
    e.m_aCasePileInfo[kManualCase][1].m_nDirection = 2;
    e.m_aCasePileInfo[kManualCase][1].m_nKhSet = 2;
    dlg.m_aSelState[kManualCase][1] = 2;
    dlg.m_aSelOrderSent[kManualCase][1] = 1;
    // Stores the rows and selection without a window or a stress-check run.
    dlg.OnSaveResults();
    const fs::path file = dir.path / "hand.KUI6";
    ASSERT_TRUE(doc.OnSaveDocument(file.string()));

    CZekoDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(file.string()));
    t.ui.services.AnswerNext(IDYES);
    CDanmen back(reread.m_rec.get(), &reread.m_results->Get());
    const CDanmenCalc& b = *back.m_pCalc;
    EXPECT_EQ(b.m_nManualPiles, 2);
    EXPECT_EQ(std::memcmp(b.m_aHeadForces[kManualCase], e.m_aHeadForces[kManualCase],
                          sizeof e.m_aHeadForces[kManualCase]),
              0);
    EXPECT_EQ(std::memcmp(b.m_aGridForces[kManualCase], e.m_aGridForces[kManualCase],
                          sizeof e.m_aGridForces[kManualCase]),
              0);
    EXPECT_EQ(std::memcmp(b.m_aCasePileInfo[kManualCase], e.m_aCasePileInfo[kManualCase],
                          sizeof e.m_aCasePileInfo[kManualCase]),
              0);
    EXPECT_EQ(back.m_aSelState[kManualCase][1], 2);
    // The restored working number comes from the sent number 1.
    EXPECT_EQ(back.m_aSelOrder[kManualCase][1], 1);
}

} // namespace
} // namespace zeko::test
