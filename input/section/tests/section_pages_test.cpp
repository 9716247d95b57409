// The section sheet's pages, each in a plain sheet: the basic-data page's pile-kind change and
// relaxation controls, the pile-condition page, and the steel-pipe, RC, PHC and cut-off pages.
#include "input/section/tests/section_sheet_fixture.hpp"

namespace zeko::testing {
namespace {

class SectionPageTest : public ::testing::Test {
  protected:
    void SetUp() override { rec = CDesignRecord::Create(); }
    void TearDown() override {
        EXPECT_TRUE(ui.services.Problems().empty()) << ui.services.Problems().front();
    }
    HeadlessSession ui;
    std::unique_ptr<CDesignRecord> rec;
};

} // namespace
} // namespace zeko::testing
