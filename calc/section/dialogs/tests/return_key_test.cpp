// Return in the side dialogs of the pile-body checks: from every focused push button but OK it
// moves on like Tab and presses nothing (計算実行, 照査, ヘルプ, キャンセル); on OK it closes.
#include "calc/section/dialogs/masatu_dlg.hpp"
#include "calc/section/dialogs/pile_const_dlg.hpp"
#include "calc/section/dialogs/rebar_amount_check_dlg.hpp"
#include "calc/section/dialogs/ring_design_dlg.hpp"

#include <gtest/gtest.h>

#include "platform/headless.hpp"
#include "record/design_record.hpp"
#include "record/stress_results.hpp"

#include <functional>
#include <memory>

namespace zeko {
namespace {

void CollectButtons(CWnd& w, std::vector<int>* ids) {
    for (CWnd* child : w.Children()) {
        if (child->Kind() == ControlKind::Button && child->GetDlgCtrlID() != IDOK)
            ids->push_back(child->GetDlgCtrlID());
        CollectButtons(*child, ids);
    }
}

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
            std::vector<int> buttons;
            CollectButtons(*dlg, &buttons);
            for (int id : buttons) {
                SCOPED_TRACE(id);
                if (!ui.driver.Item(id).CanTakeFocus())
                    continue;
                ASSERT_TRUE(ui.driver.Focus(id));
                ui.driver.Tab();
                CWnd* next = CWnd::GetFocus();
                ASSERT_TRUE(ui.driver.Focus(id));
                const std::size_t messages = ui.services.Messages().size();
                ui.driver.Enter();
                EXPECT_EQ(CWnd::GetFocus(), next);
                EXPECT_FALSE(dlg->IsEnding());
                EXPECT_EQ(ui.services.Messages().size(), messages) << ui.services.LastMessage();
                EXPECT_TRUE(ui.services.HelpShown().empty());
                ++tried;
            }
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
