// The section dialog on the stability tests' 3 × 3 design: the design computed by the
// stability engine, a store of saved section results, a document in an application frame (to
// see the modified mark), and the dialog constructed, prepared and created headless.
#pragma once

#include "calc/section/danmen/danmen.hpp"
#include "calc/stability/tests/antei_fixture.hpp"

#include <memory>
#include <string>

namespace zeko::test {

struct DanmenSession {
    HeadlessSession ui;
    OpenDocument doc;
    CCalcResultStore store;
    std::unique_ptr<CAntei> antei;
    std::unique_ptr<CDanmen> dlg;

    // Runs the stability calculation (when `stability`), then constructs, prepares and creates
    // the dialog; -1 when Init refused.
    int Open(CDesignRecord* r, bool stability = true) {
        if (stability) {
            antei = RunAntei(r);
            if (antei == nullptr)
                return -2;
        }
        dlg = std::make_unique<CDanmen>(r, &store);
        const int rc = dlg->Init(1, nullptr, r, antei.get());
        if (rc != 0)
            return rc;
        dlg->Create(nullptr);
        ui.driver.SetWindow(dlg.get());
        return 0;
    }
    CKuiGrid& Cases() { return dlg->m_gridCases; }
    CKuiGrid& Piles() { return dlg->m_gridPiles; }
    std::string Case(long row, long col) { return Cases().GetTextMatrix(row, col); }
    std::string Pile(long row, long col) { return Piles().GetTextMatrix(row, col); }
    long PileBack(long row, long col) { return Piles().GetCell(CellProperty::BackColor, row, col); }
    bool Modified() { return doc.doc.IsModified(); }
};

} // namespace zeko::test
