// A pile-head calculation on the engine's 3 × 3 design whose stability results the engine
// computed, opened headless as the view would: constructed, prepared by Init (1) and created.
#pragma once

#include "calc/pilehead/kuihed.hpp"

#include "engine/tests/design_fixture.hpp"
#include "platform/headless.hpp"
#include "platform/text.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace zeko::test {

struct HeadDesign {
    Design design;
    CDesignRecord* r = design.get();

    // Three cases: 常時 along the axis, a level-1 case across it with buoyancy, a 温度+風 case;
    // the stability calculation orders them by direction (常時, 温風, レベル1地).
    explicit HeadDesign(int headFix = 1, bool differentLength = false, int connection = 1,
                        int extraCases = 0) {
        r->m_nHeadFix = static_cast<int16_t>(headFix);
        if (differentLength)
            r->m_nLengthMode = 1;
        r->m_nConnection = static_cast<int16_t>(connection);
        r->m_bFootingChecks = 1;
        r->m_nVirtualMethod = 1;
        r->m_nConcreteClass = 2;
        design.AddCase(1, 1, 9000.0, 900.0, 2700.0, 1, 0, 0, ToCp932("常時").c_str());
        design.AddCase(2, 2, 8000.0, 1800.0, -4000.0, 2, 0, 1, ToCp932("レベル1地").c_str());
        design.AddCase(1, 7, 8000.0, 1500.0, 3000.0, 1, 0, 0, ToCp932("温風").c_str());
        for (int i = 0; i < extraCases; ++i)
            design.AddCase(1, 1, 8000.0 + 100.0 * i, 900.0, 2000.0, 1, 0, 0, "N");
        auto k = std::make_unique<CKuiCalc>(r);
        EXPECT_EQ(k->CalcPileGroup(1), 0) << k->m_szCalcError;
        r->m_nAnteiDone = 1;
    }
    CDesignRecord* operator->() { return r; }
};

struct OpenHead {
    HeadlessSession ui;
    std::unique_ptr<CKuiHed> k;

    // `answer` answers the take-over question of a record that holds a stored session.
    explicit OpenHead(CDesignRecord* r, bool create = true, int answer = 0) {
        if (answer != 0)
            ui.services.AnswerNext(answer);
        k = std::make_unique<CKuiHed>(r);
        EXPECT_EQ(k->Init(1, nullptr, r), 0);
        if (create) {
            EXPECT_TRUE(k->CreateChild(nullptr, 0));
            ui.driver.SetWindow(k.get());
        }
    }
    CKuiHed* operator->() { return k.get(); }
    CKuiHed& operator*() { return *k; }
    CKuiGrid& Grid(int id) { return dynamic_cast<CKuiGrid&>(ui.driver.Grid(id)); }
    std::string Cell(int id, long row, long col) { return ui.driver.Grid(id).GetTextMatrix(row, col); }
    // Types into an edit and leaves it for another control, as the user does.
    void Enter(int id, const char* text, int next) {
        ui.driver.Focus(id);
        ui.driver.SetText(id, text);
        ui.driver.Focus(next);
    }
};

} // namespace zeko::test
