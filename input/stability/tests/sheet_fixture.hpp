// A stability sheet as the view opens it, for the sheet and page tests.
#pragma once

#include "input/framework/tests/input_sheet_fixture.hpp"
#include "input/stability/antei_in.hpp"

#include <memory>

namespace zeko::testing {

class SheetTest : public InputSheetTest {
  protected:
    std::unique_ptr<CAnteiIn> MakeSheet(UINT startPage = 0) {
        return std::make_unique<CAnteiIn>("杭の安定計算入力(test)", &view, startPage, work.get(),
                                          doc.m_rec.get());
    }
};

} // namespace zeko::testing
