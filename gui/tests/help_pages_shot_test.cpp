// Three help pages rendered offscreen by Qt's text browser, as a reader sees them, and written as
// screenshots into the build folder for a look: the contents, a page of the stability sheet and
// the result window's page.
#include "gui/tests/qt_test_app.hpp"
#include "platform/help_topics.hpp"

#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

#include <filesystem>

extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZEKO_LSAN_SUPPRESSIONS;
}

namespace zeko {
namespace {

TEST(HelpPagesShot, PagesRenderWithTheirTitleAndLinks) {
    test::App();
    const struct {
        HelpTopicId id;
        const char* file;
        const char* heading;
    } cases[] = {
        {HelpTopicId::Contents, "help_contents.png", "ヘルプ目次"},
        {HelpTopicId::StabilityLoads, "help_stability_loads.png", "作用力"},
        {HelpTopicId::StabilityResultWindow, "help_result_window.png", "安定計算の計算結果"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::filesystem::path page = std::filesystem::path(ZEKO_HELP_DIR) / HelpTopicPath(c.id);
        QTextBrowser browser;
        browser.resize(860, 600);
        browser.show();
        browser.setSource(QUrl::fromLocalFile(QString::fromStdString(page.string())));
        test::Settle();
        EXPECT_EQ(browser.documentTitle(), QString::fromUtf8(c.heading));
        EXPECT_TRUE(browser.toPlainText().startsWith(QString::fromUtf8("目次")));
        // Tall enough for the whole page, so that the screenshot shows all of it.
        browser.resize(860, std::min(4000, static_cast<int>(browser.document()->size().height()) + 8));
        test::Settle();
        EXPECT_TRUE(browser.grab().save(QString(ZEKO_SCREENSHOT_DIR "/") + c.file));
    }
}

} // namespace
} // namespace zeko
