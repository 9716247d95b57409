// The help pages as the build installs them beside the program: every topic of the table has its
// page and is reached from the contents page, every page links back, every link inside the help
// resolves, and a field a page names is a field its window has.
#include "calc/stability/antei.hpp"
#include "calc/stability/antei_wnd.hpp"
#include "input/stability/tests/sheet_fixture.hpp"
#include "platform/grid.hpp"
#include "platform/help_topics.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zeko::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kHelp = ZEKO_HELP_DIR;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsPage(const fs::path& path) {
    return path.extension() == ".html" || path.extension() == ".htm";
}

// The page files of the help folder, relative to it.
std::set<std::string> PageFiles() {
    std::set<std::string> pages;
    for (const auto& e : fs::recursive_directory_iterator(kHelp))
        if (e.is_regular_file() && IsPage(e.path()))
            pages.insert(fs::relative(e.path(), kHelp).generic_string());
    return pages;
}

std::string PercentDecoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

struct Link {
    std::string target;   // as written
    std::string file;     // the file it names, relative to the help folder ("" for the page itself)
    std::string fragment; // after "#"
};

// The href and src links of `page` (relative to the help folder).
std::vector<Link> LinksOf(const std::string& page) {
    static const std::regex attribute(R"re((?:href|src)="([^"]*)")re");
    const std::string html = ReadFile(kHelp / page);
    std::vector<Link> links;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), attribute); it != std::sregex_iterator();
         ++it) {
        Link link;
        link.target = (*it)[1];
        std::string path = link.target;
        if (const auto hash = path.find('#'); hash != std::string::npos) {
            link.fragment = path.substr(hash + 1);
            path.resize(hash);
        }
        link.file =
            path.empty()
                ? page
                : (fs::path(page).parent_path() / PercentDecoded(path)).lexically_normal().generic_string();
        links.push_back(link);
    }
    return links;
}

// The texts between <dt> and </dt>: the fields a page names.
std::vector<std::string> FieldsNamed(const std::string& page) {
    static const std::regex term("<dt>([^<]*)</dt>");
    const std::string html = ReadFile(kHelp / page);
    std::vector<std::string> fields;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), term); it != std::sregex_iterator(); ++it)
        fields.push_back((*it)[1]);
    return fields;
}

// A control text without what only lays it out: blanks, line breaks, mnemonics and colons.
std::string Bare(std::string text) {
    for (const char* drop : {"\r", "\n", " ", "　", "&", "：", ":"}) {
        for (std::size_t at = text.find(drop); at != std::string::npos; at = text.find(drop))
            text.erase(at, std::string(drop).size());
    }
    return text;
}

void CollectTexts(CWnd& window, std::vector<std::string>& out) {
    out.push_back(Bare(window.GetWindowText()));
    if (auto* grid = dynamic_cast<CGridCtrl*>(&window)) {
        for (long r = 0; r < grid->GetRows(); ++r)
            for (long c = 0; c < grid->GetCols(); ++c)
                out.push_back(Bare(grid->GetTextMatrix(r, c)));
    }
    if (auto* combo = dynamic_cast<CComboBox*>(&window)) {
        for (int i = 0; i < combo->GetCount(); ++i)
            out.push_back(Bare(combo->GetLBText(i)));
    }
    for (CWnd* child : window.Children())
        CollectTexts(*child, out);
}

void CollectTexts(const std::vector<ControlTemplate>& controls, std::vector<std::string>& out) {
    for (const ControlTemplate& c : controls) {
        out.push_back(Bare(c.text));
        CollectTexts(c.children, out);
    }
}

// Every field the page names appears in one of the window's texts.
void ExpectFieldsAmong(const std::string& page, const std::vector<std::string>& texts) {
    const std::vector<std::string> fields = FieldsNamed(page);
    EXPECT_FALSE(fields.empty()) << page << " names no field";
    for (const std::string& field : fields) {
        const std::string bare = Bare(field);
        bool found = false;
        for (const std::string& text : texts)
            found = found || text.find(bare) != std::string::npos;
        EXPECT_TRUE(found) << page << ": " << field;
    }
}

TEST(HelpPages, EveryTopicHasItsPageAndTheContentsReachesEveryPage) {
    std::set<HelpTopicId> ids;
    std::set<std::string> paths;
    for (const HelpTopic& t : HelpTopics()) {
        EXPECT_TRUE(ids.insert(t.id).second) << t.path;
        EXPECT_TRUE(paths.insert(t.path).second) << t.path;
        EXPECT_STREQ(HelpTopicPath(t.id), t.path);
        EXPECT_EQ(FindHelpTopic(t.path), t.id);
    }
    EXPECT_EQ(FindHelpTopic("Html/安定計算/99 無い/0000.html"), std::nullopt);

    const std::string contents = HelpTopicPath(HelpTopicId::Contents);
    std::set<std::string> fromContents;
    for (const Link& l : LinksOf(contents))
        fromContents.insert(l.file);
    for (const HelpTopic& t : HelpTopics()) {
        SCOPED_TRACE(t.path);
        ASSERT_TRUE(fs::is_regular_file(kHelp / t.path)) << "no page";
        if (t.id == HelpTopicId::Contents)
            continue;
        EXPECT_TRUE(fromContents.count(t.path)) << "the contents page does not link to it";
        bool back = false;
        for (const Link& l : LinksOf(t.path))
            back = back || l.file == contents;
        EXPECT_TRUE(back) << "no link back to the contents";
    }

    // Every page of the folder is reached from the contents, link by link.
    std::set<std::string> reached{contents};
    std::vector<std::string> queue{contents};
    while (!queue.empty()) {
        const std::string page = queue.back();
        queue.pop_back();
        for (const Link& l : LinksOf(page))
            if (IsPage(l.file) && fs::is_regular_file(kHelp / l.file) && reached.insert(l.file).second)
                queue.push_back(l.file);
    }
    EXPECT_EQ(reached, PageFiles());
}

TEST(HelpPages, EveryLinkResolvesAndThePagesStandAlone) {
    const std::set<std::string> pages = PageFiles();
    ASSERT_FALSE(pages.empty());
    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        const std::string html = ReadFile(kHelp / page);
        EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
        EXPECT_NE(html.find("<html lang=\"ja\">"), std::string::npos);
        EXPECT_EQ(html.find("<script"), std::string::npos) << "the pages run no scripts";
        for (const Link& l : LinksOf(page)) {
            SCOPED_TRACE(l.target);
            EXPECT_EQ(l.target.find(':'), std::string::npos) << "the help reaches nothing outside itself";
            ASSERT_TRUE(fs::is_regular_file(kHelp / l.file)) << "no such file";
            if (!l.fragment.empty()) {
                EXPECT_NE(ReadFile(kHelp / l.file).find("id=\"" + l.fragment + "\""), std::string::npos);
            }
        }
    }
}

// The stability sheet with all its pages: each page's help button opens a page whose fields are
// fields of that sheet page.
TEST_F(SheetTest, TheFieldsAStabilityPageNamesAreFieldsOfItsSheetPage) {
    Doc().m_nGroupEffect = 1;
    Doc().m_nPushInMode = 1; // the virtual-caisson page joins the sheet
    SyncWork();
    app.alert = 0;
    auto sheet = MakeSheet();
    std::set<std::string> seen;
    ui.services.Then([&] {
        ASSERT_EQ(sheet->GetPageCount(), 11);
        for (int i = 0; i < sheet->GetPageCount(); ++i) {
            ASSERT_TRUE(ui.driver.SelectPage(i));
            ui.driver.Click(IDHELP);
            const std::string topic = ui.services.HelpShown().back().second;
            SCOPED_TRACE(topic);
            seen.insert(topic);
            std::vector<std::string> texts;
            CollectTexts(*sheet->GetActivePage(), texts);
            for (int id : {IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP}) // the sheet's own buttons
                texts.push_back(Bare(sheet->GetDlgItem(id)->GetWindowText()));
            ExpectFieldsAmong(topic, texts);
        }
        ui.driver.Click(IDCANCEL);
    });
    sheet->DoModal();
    EXPECT_EQ(seen.size(), 11u) << "each page has a topic of its own";
}

// The result window: its bar and the result dialog it hosts.
TEST(HelpPages, TheFieldsOfTheResultWindowPageAreItsControls) {
    std::vector<std::string> texts;
    CollectTexts(AnteiBarTemplate().controls, texts);
    CollectTexts(AnteiDialogTemplate().controls, texts);
    for (const char* item : {"杭頭固定", "杭頭ヒンジ"})
        texts.push_back(item); // the head-condition list's items
    ExpectFieldsAmong(HelpTopicPath(HelpTopicId::StabilityResultWindow), texts);
}

} // namespace
} // namespace zeko::testing
