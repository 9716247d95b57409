// β, 1/β, BH, the mean E0 and the converged kH of the three sample designs, each in SI and as a
// gravitational twin (the stored values read in tf and kgf/cm²): printed by the stability report
// and the section report in the units beside them, and written into the design-documentation
// text in the units the documentation program reads (1/β in m, β in 1/cm, BH in cm, E0 and kH
// in the design's units), each against a value worked out by hand.
#include "calc/section/danmen/danmen.hpp"
#include "calc/section/danmen/danmen_chosyo.hpp"
#include "calc/stability/antei.hpp"
#include "calc/stability/tests/antei_fixture.hpp"
#include "calc/stability/tests/report_capture.hpp"
#include "record/calc_result_store.hpp"
#include "record/design_file.hpp"
#include "report/design_text/design_text.hpp"
#include "report/design_text/tests/text_sections.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace zeko::test {
namespace {

namespace fs = std::filesystem;

// The samples' subgrade values worked out by hand from the layers' E0 and the pile's D, E and I
// (E0 from N, so α 1; 1/β the depth the mean E0 is taken over): β (1/m), 1/β (m), BH (m), the
// mean E0 and the converged kH (kN/m³ or tf/m³). The gravitational twin reads the stored numbers
// as kgf/cm² and tf/m², so it is another ground and another pile, with values of its own.
struct Hand {
    double beta, oneOverBeta, bh, e0, kh;
};
struct Sample {
    const char* file;
    Hand si, gravitational;
};
const Sample kSamples[] = {
    {"橋脚_場所打ち杭.KUI6",
     {0.20116, 4.9712, 2.4424, 20082.2, 13888.8},
     {0.32669, 3.0611, 1.9166, 11646.8, 96611.9}},
    {"橋台_鋼管杭_斜杭.KUI6",
     {0.24519, 4.0785, 1.8063, 8777.1, 7611.6},
     {0.45720, 2.1872, 1.3228, 8400.0, 92019.4}},
    {"擁壁_PHC杭.KUI6",
     {0.31371, 3.1877, 1.2625, 6589.1, 7475.3},
     {0.56611, 1.7664, 0.9398, 5600.0, 79274.2}},
};

// The number printed after `label` on the first line of `text` that holds it.
double NumberAfter(const std::string& text, const std::string& label, std::string* rest = nullptr) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no " << label;
        return NAN;
    }
    const std::size_t end = text.find('\n', at);
    const std::string line = text.substr(at + label.size(), end - at - label.size());
    char* after = nullptr;
    const double v = std::strtod(line.c_str(), &after);
    if (rest != nullptr)
        *rest = after;
    return v;
}

// The printed `value` within the rounding of its format (`step`) and of the hand value.
void ExpectNear(double value, double hand, double step, const char* what) {
    EXPECT_NEAR(value, hand, step / 2.0 + std::fabs(hand) * 2e-4) << what;
}

// The KH section of a report: its values against the hand ones in the units beside them.
void ExpectKhSection(const std::string& text, const Hand& s, bool si) {
    std::string unit;
    ExpectNear(NumberAfter(text, "　　　　　　　　　　β", &unit), s.beta, 1e-5, "β");
    EXPECT_EQ(unit, " (1/m)");
    ExpectNear(NumberAfter(text, "　　　　　　　　　　　1/β", &unit), s.oneOverBeta, 1e-3, "1/β");
    EXPECT_EQ(unit, " (m)");
    ExpectNear(NumberAfter(text, "換算載荷幅", &unit), s.bh, 1e-2, "BH");
    EXPECT_EQ(unit, " (m)");
    ExpectNear(NumberAfter(text, "1/βの範囲の平均変形係数", &unit), s.e0, 1e-2, "E0");
    EXPECT_EQ(unit, si ? " (kN/m<SUP>2</SUP>)" : " (kgf/cm<SUP>2</SUP>)");
    ExpectNear(NumberAfter(text, "収束KH", &unit), s.kh, 0.1, "KH");
    EXPECT_EQ(unit, si ? " (kN/m<SUP>3</SUP>)" : " (tf/m<SUP>3</SUP>)");
}

double Value(const TextSection& s, const char* key) {
    return std::strtod(s.Value(key).c_str(), nullptr);
}

TEST(SubgradeUnits, EverySampleInBothUnitSystemsAgreesWithItsUnits) {
    for (const Sample& s : kSamples)
        for (const bool si : {true, false}) {
            SCOPED_TRACE(std::string(s.file) + (si ? " SI" : " gravitational"));
            HeadlessSession ui;
            ReportFolder folder;
            auto rec = CDesignRecord::Create();
            ResetDesignRecord(rec.get());
            CalcResultStoreOwner results;
            {
                File file(fs::path(ZEKO_SAMPLE_DIR) / s.file, File::Mode::Read);
                std::string message;
                ASSERT_EQ(ReadDesignFile(file, *rec, results, 0, &message), 0) << message;
            }
            CDesignRecord& r = *rec;
            // The twin keeps every stored value: E0 in kgf/cm², the pile's E in tf/m².
            r.m_nUnitSI = si ? 1 : 0;
            folder.UseAsWorkDir(&r);
            auto a = RunAntei(&r);
            ASSERT_NE(a, nullptr) << ui.services.LastMessage();

            const Hand& hand = si ? s.si : s.gravitational;

            // The stability report's design conditions (mode 3: conditions, summary, details).
            r.m_nReportMode = 3;
            ui.services.Then([&] { ui.driver.Click(IDOK); });
            const std::string report = folder.Written([&](CReportFile* f) {
                ReportBinding bind(r, *f);
                EXPECT_EQ(a->Run(3, nullptr, &r, 0), 0);
            });
            const std::size_t kh = report.find("1/βの範囲の平均変形係数");
            ASSERT_NE(kh, std::string::npos);
            ExpectKhSection(report.substr(kh), hand, si);

            // The stability results of the documentation text.
            CChosyoText stability(r, s.file, &a->m_KuiCalc);
            stability.WriteChosyoText();
            const auto first = Named(Sections(stability.Text()), "結果・安定１");
            ASSERT_EQ(first.size(), 1u);
            ExpectNear(Value(first[0], "β"), hand.beta / 100.0, 1e-5, "β in 1/cm");
            ExpectNear(Value(first[0], "換算載荷幅"), hand.bh * 100.0, 1e-2, "BH in cm");
            ExpectNear(Value(first[0], "収束ＫH"), hand.kh, 0.1, "kH");

            // The section calculation on the same design: its report's KH section and its text.
            CDanmen danmen(&r, nullptr);
            ASSERT_EQ(danmen.Init(1, nullptr, &r, a.get()), 0) << ui.services.LastMessage();
            const std::string conditions =
                folder.Written([&](CReportFile* f) { danmen.WriteDesignConditions(f, 1); });
            const std::size_t sectionKh = conditions.find("1/βの範囲の平均変形係数");
            ASSERT_NE(sectionKh, std::string::npos);
            ExpectKhSection(conditions.substr(sectionKh), hand, si);
            const DanmenResultsView view = DanmenResultsViewOf(danmen, nullptr);
            CChosyoText section(r, s.file, nullptr, -1, {nullptr, &view, nullptr});
            section.WriteChosyoText();
            const auto subgrade = Named(Sections(section.Text()), "結果・断面地盤反力係数１");
            ASSERT_EQ(subgrade.size(), 1u);
            ExpectNear(Value(subgrade[0], "平均変形係数"), hand.e0, 1e-2, "E0");
            ExpectNear(Value(subgrade[0], "１／β"), hand.oneOverBeta, 1e-3, "1/β in m");
            ExpectNear(Value(subgrade[0], "換算載荷幅"), hand.bh * 100.0, 1e-2, "BH in cm");
            EXPECT_TRUE(ui.services.Problems().empty());
        }
}

} // namespace
} // namespace zeko::test
