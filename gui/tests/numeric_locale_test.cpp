// A user's locale with a decimal comma changes nothing the program writes or reads: the stability
// report, the design text, the liquefaction exchange file and an edit's number come out as under
// "C" once the program has set the numeric category back after the toolkit took the user's
// locale (KeepCNumericLocale, as the program's start does). A comma locale is made for the test
// with localedef when the machine has none.
#include "calc/stability/antei.hpp"
#include "calc/stability/tests/antei_fixture.hpp"
#include "input/framework/edit_helpers.hpp"
#include "platform/text.hpp"
#include "report/design_text/design_text.hpp"
#include "report/report_file.hpp"
#include "shell/automation/fluvet_exchange.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace zeko;
using namespace zeko::test;

namespace {

namespace fs = std::filesystem;

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets LC_NUMERIC to a locale with a decimal comma: one the machine has, else one made with
// localedef into `folder` (found through LOCPATH). Empty, with the reason in `why`, when neither.
std::string UseCommaLocale(const fs::path& folder, std::string* why) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        if (std::setlocale(LC_NUMERIC, name) != nullptr)
            return name;
    fs::create_directories(folder);
    const fs::path definition = folder / "comma.def";
    std::ofstream(definition) << "comment_char %\nescape_char /\nLC_NUMERIC\ndecimal_point \",\"\n"
                                 "thousands_sep \".\"\ngrouping 3;3\nEND LC_NUMERIC\n";
    const std::string command = "localedef -c -i '" + definition.string() + "' -f ANSI_X3.4-1968 '" +
                                (folder / "xx_XX").string() + "' >/dev/null 2>&1";
    (void)std::system(command.c_str()); // -c writes the locale despite its warnings
    ::setenv("LOCPATH", folder.c_str(), 1);
    if (std::setlocale(LC_NUMERIC, "xx_XX") != nullptr)
        return "xx_XX";
    *why = "the machine has no locale with a decimal comma and localedef could not make one";
    return {};
}

struct Outputs {
    std::string report, designText, exchange;
    double edit = 0.0;
};

// A stability design with decimals everywhere: loads, allowables, the liquefaction strata.
struct LocaleDesign : AnteiDesign {
    LocaleDesign() {
        Case(1, 1, 9000.25, 900.5, 2700.75, 1, "常時");
        CDesignRecord& r = *rec;
        r.m_nEkiStrata = 2;
        for (int i = 0; i < 2; ++i) {
            EkiStratum& s = r.m_aEkiStrata[i];
            s.dDepth = 1.5 + 4.25 * i;
            s.dThickness = 4.25;
            s.dGammaT1 = 18.5;
            s.dGammaT2 = 19.5;
            s.dGammaSub2 = 9.5;
            s.nSoilKind = 1 + i;
            s.nSoilNo = 3;
            s.dFc = 10.5;
            s.dD50 = 0.25;
            s.dD10 = 0.05;
        }
        r.m_dEkiWaterLevel = -1.5;
        r.m_dEkiFootingLevel = -2.25;
    }
};

Outputs Write(LocaleDesign& d, CAntei& a) {
    Outputs out;
    const fs::path report = d.work / "KUIANTEI.PRN";
    d->m_nReportMode = 2;
    {
        CReportFile f(report.string(), 0);
        ReportBinding bind(*d.get(), f);
        EXPECT_EQ(a.Run(3, nullptr, d.get(), 0), 0);
    }
    out.report = FileBytes(report);
    CChosyoText text(*d.get(), "locale.KUI6", &a.m_KuiCalc);
    text.WriteChosyoText();
    out.designText = text.Text();
    std::string exchange;
    EXPECT_EQ(WriteFluvetInputFile(*d.get(), d.work / "fluvet", &exchange), 1);
    out.exchange = FileBytes(exchange);
    EXPECT_TRUE(ParseDouble("2.75", &out.edit));
    return out;
}

TEST(NumericLocale, ACommaLocaleChangesNothingTheProgramWritesOrReads) {
    HeadlessSession session;
    LocaleDesign d;
    auto a = RunAntei(d.get());
    ASSERT_NE(a, nullptr) << session.services.LastMessage();
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const Outputs plain = Write(d, *a);
    ASSERT_NE(plain.report.find("9000.25"), std::string::npos) << "the report shows the loads";
    ASSERT_EQ(plain.edit, 2.75);

    std::string why;
    const fs::path folder = fs::temp_directory_path() / ("zeko_locale_" + std::to_string(::getpid()));
    const std::string comma = UseCommaLocale(folder, &why);
    if (comma.empty()) {
        std::setlocale(LC_NUMERIC, saved.c_str());
        GTEST_SKIP() << why;
    }
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5") << comma << " is in force: without the program's step, numbers change";

    KeepCNumericLocale();
    const Outputs underComma = Write(d, *a);
    std::setlocale(LC_NUMERIC, saved.c_str());
    fs::remove_all(folder);
    EXPECT_EQ(underComma.report, plain.report);
    EXPECT_EQ(underComma.designText, plain.designText);
    EXPECT_EQ(underComma.exchange, plain.exchange);
    EXPECT_EQ(underComma.edit, plain.edit);
}

} // namespace
