// Return in the side dialogs of the pile-body checks: from every focused push button but OK it
// moves on like Tab and presses nothing (計算実行, 照査, ヘルプ, キャンセル); on OK it closes.
#include "calc/section/dialogs/masatu_dlg.hpp"
#include "calc/section/dialogs/pile_const_dlg.hpp"
#include "calc/section/dialogs/rebar_amount_check_dlg.hpp"
#include "calc/section/dialogs/ring_design_dlg.hpp"

#include <gtest/gtest.h>

#include "platform/headless.hpp"
#include "platform/tests/return_key.hpp"
#include "record/design_record.hpp"
#include "record/stress_results.hpp"

#include <functional>
#include <memory>
#include <string>

namespace zeko {
namespace {

TEST(SideDialogs, ReturnMovesOnFromEveryButtonButOk) {
    HeadlessSession ui;
    std::unique_ptr<CDesignRecord> rec(CDesignRecord::Create());
    ResetDesignRecord(rec.get());
    rec->m_dDiameter = 1.2;
    NegativeFrictionBlock block;
    PileConstantBlock constants{};
    CCheckPositionSettings settings;
    RingDesignResult ring;
    struct Side {
        const char* name;
        std::function<std::unique_ptr<CDialog>()> make;
    };
    const Side sides[] = {
        {"negative friction", [&] { return std::make_unique<CMasatuDlg>(nullptr, 0, rec.get(), &block); }},
        {"pile constants", [&] { return std::make_unique<CPileConstDlg>(nullptr, &constants, rec.get()); }},
        {"reinforcement",
         [&] {
             ui.services.AnswerNext(IDYES);
             return std::make_unique<CRebarAmountCheckDlg>(rec.get(), 1, 20, 25, kNotEntered, kNotEntered,
                                                           kNotEntered, kNotEntered, kNotEntered,
                                                           kNotEntered);
         }},
        {"ring design",
         [&] { return std::make_unique<CRingDesignDlg>(nullptr, &settings, 2, rec.get(), &ring); }},
    };
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name);
        std::unique_ptr<CDialog> dlg = side.make();
        int tried = 0;
        ui.services.Then([&] {
            // What a pressed button would change: the dialog ending, a message, a help page.
            const auto state = [&] {
                return std::to_string(dlg->IsEnding()) + " " + std::to_string(ui.services.Messages().size()) +
                       " " + std::to_string(ui.services.HelpShown().size());
            };
            tried = test::ExpectReturnMovesOnFromEachButton(ui.driver, state);
            ui.driver.Focus(IDOK);
            ui.driver.Enter();
            if (!dlg->IsEnding())
                ui.driver.Click(IDCANCEL); // OK refused an incomplete block
        });
        dlg->DoModal();
        EXPECT_GE(tried, 1) << "キャンセル at least";
        EXPECT_TRUE(ui.services.Problems().empty());
    }
}

} // namespace
} // namespace zeko
