// The design-documentation text at the end of a user's day, on the real view with the program's
// table, headless: the abutment sample on steel pipes is opened, its bearing data entered, the
// stability, bearing, section (with a stress check kept by 保存) and pile-head calculations run,
// and 設計調書 writes Qrs004.Txt into the work folder. Qrs2 is not installed: the text stays and
// the message names the program. The text holds the result sections of every calculation in
// the writer's order, with the calculation objects' own values in the text's formats.
//
// The view greys the bearing, section and pile-head commands in this edition: 6000, 6002 and
// 6003 answer "このプログラムでは計算できません。" (6003 because only the stability calculation
// is enabled). So each is run here by the road behind its command, into the view's own slots:
// the bearing window on a CSiji, RunSectionCalculation, and the table's pile-head session.
#include "gui/program_table.hpp"

#include "calc/bearing/siji.hpp"
#include "calc/bearing/siji_calc.hpp"
#include "calc/bearing/siji_wnd.hpp"
#include "calc/pilehead/kuihed.hpp"
#include "calc/pilehead/kuihed_wnd.hpp"
#include "calc/section/danmen/danmen.hpp"
#include "calc/section/danmen/danmen_wnd.hpp"
#include "calc/section/engine/danmen_calc.hpp"
#include "calc/stability/antei.hpp"
#include "calc/stress/dialogs/calc_dialog.hpp"
#include "engine/catalogue.hpp"
#include "gui/tests/qt_test_app.hpp"
#include "platform/text.hpp"
#include "record/calc_result_store.hpp"
#include "record/stress_results.hpp"
#include "record/work_folder.hpp"
#include "report/design_text/design_text.hpp"
#include "report/design_text/tests/text_sections.hpp"
#include "shell/program_table.hpp"
#include "shell/samples/sample_designs.hpp"
#include "shell/shell_ids.hpp"
#include "shell/tests/shell_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

// Qt's font configuration stays for the life of the process.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZEKO_LSAN_SUPPRESSIONS;
}

namespace zeko::test {
namespace {

namespace fs = std::filesystem;

// Index of the first section called `name`, or -1.
int FirstIndex(const std::vector<TextSection>& all, const std::string& name) {
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// The section of pile-head check c (the last one by the joint method: 1 A, else B).
std::string PileHeadSection(int c, int jointMethod) {
    const char* names[] = {"結果・杭頭(垂直支圧応力度)", "結果・杭頭(水平支圧応力度)",
                           "結果・杭頭(押抜せん断応力度)", "結果・杭頭(平向押抜せん断応力度)",
                           jointMethod == 1 ? "結果・杭頭(引抜せん断応力度)"
                                            : "結果・杭頭(仮想鉄筋断面応力度)"};
    return names[c];
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// ---- the day's work

class DesignReportRoad : public ::testing::Test {
  protected:
    void SetUp() override {
        App();
        GetProgramTable() = ProgramTable();
        InstallProgramTable();
        // Qrs2's INI is looked for beside zeko16's profile: none in this run's folders.
        const char* old = std::getenv("XDG_CONFIG_HOME");
        m_oldConfig = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("XDG_CONFIG_HOME", (run.root / "config").c_str(), 1);

        run.realView = true;
        run.WriteProfile("[Settings]\nCanselAlert=0\n");
        run.Start();
        ASSERT_TRUE(run.started);
        SetCatalogueFolder(fs::path(ZEKO_TEST_DATA) / "engine" / "data");
        std::string error;
        ASSERT_TRUE(WriteSampleDesigns(run.root / "samples", &error)) << error;
        const SampleSpec& abutment = SampleSpecs()[1];
        ASSERT_EQ(abutment.pileKind, kPileSteelPipe);
        ASSERT_NE(run.app->OpenDocumentFile((run.root / "samples" / abutment.fileName).string()), nullptr);
        fs::create_directories(run.root / "work");
        SetWorkFolder(Rec(), (run.root / "work").string() + "/");
        run.ui.services.ClearRecords();
    }
    void TearDown() override {
        if (run.app && run.RealView() != nullptr) {
            View().OnCloseResultWindows();
            PumpMessages();
        }
        // The windows are gone: the objects the view's slots do not own go now.
        delete m_danmen;
        m_danmen = nullptr;
        m_siji.reset();
        run.app.reset();
        GetProgramTable() = ProgramTable();
        if (m_oldConfig)
            ::setenv("XDG_CONFIG_HOME", m_oldConfig->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }

    CZekoView& View() { return *run.RealView(); }
    CZekoDoc& Doc() { return *run.app->GetDocument(); }
    CDesignRecord& Rec() { return *Doc().m_rec; }
    CMainFrame& Main() { return *run.app->GetMainFrame(); }
    std::string Messages() const {
        std::string out;
        for (const auto& m : run.ui.services.Messages())
            out += m.text + " | ";
        return out;
    }

    // The bearing pages as the engineer fills them for the abutment: five strata under a footing
    // 2 m deep, N values every metre, the bearing stratum the fifth, driven steel pipes.
    void EnterBearingData() {
        CDesignRecord& r = Rec();
        r.m_nBearingType = 1;
        r.m_nBearingMethod = 1;
        r.m_nTipTreatment = 2;
        r.m_dPipeThickness = kNotEntered;
        r.m_nEffWeightMode = 1;
        r.m_dEffWeight = 0.0;
        r.m_dFootingDepth = 2.0;
        r.m_dProjection = 0.0;
        r.m_dBearingPileLength = r.m_dLength;
        r.m_aGroupBearingPileLength[0] = r.m_dLength;
        r.m_nGroupRowsAxis = r.m_nRowsAxis;
        for (int i = 0; i < r.m_nRowsAxis; ++i) {
            r.m_aPileHeadsAxis[i].dPos = r.m_aRowsAxis[i].dDistance;
            r.m_aPileHeadsAxis[i].dAngle = r.m_aRowAngles[i][0];
        }
        r.m_nBearingBoundary = 3;
        r.m_dSafetyGamma = 1.0;
        r.m_dSafetyPushNormal = 3.0;
        r.m_dSafetyPushSeismic = 2.0;
        r.m_dSafetyPullNormal = 6.0;
        r.m_dSafetyPullSeismic = 3.0;
        r.m_dSeismicBaseDepth = 27.0;
        r.m_nNegFriction = 1;
        r.m_dNeutralPoint = kNotEntered;
        r.m_dWaterLevel = 1.0;
        r.m_dSoilWetWeight = 18.0;
        r.m_dSoilSubWeight = 8.0;
        r.m_dPileUnitWeight = 77.0;
        r.m_dWaterUnitWeight = 10.0;
        r.m_dTipNInput = kNotEntered;
        r.m_dAverageNInput = kNotEntered;
        r.m_dTipStrength = kNotEntered;
        r.m_nTipGround = 1;
        r.m_dConvEmbedDepth = kNotEntered;
        r.m_nDrivenTip = 1;
        r.m_dRelaxPercent = 3.5;
        r.m_nRelaxLayer = 0;
        struct Stratum {
            double thickness, n;
            short soil, type; // soil code, 1 cohesive
        };
        const Stratum strata[] = {
            {6.0, 3.0, 8, 1}, {6.0, 10.0, 15, 0}, {5.0, 6.0, 8, 1}, {6.0, 25.0, 15, 0}, {8.0, 50.0, 2, 0}};
        r.m_nStrataCount = 5;
        double top = 0.0;
        int rows = 0;
        for (int i = 0; i < 5; ++i) {
            const Stratum& s = strata[i];
            r.m_aStrata[i].dThickness = s.thickness;
            r.m_aStrata[i].nSoil = s.soil;
            r.m_aStrata[i].nSoilType = s.type;
            r.m_aStrata[i].dCohesion = s.type == 1 ? 6.0 * s.n : 0.0;
            r.m_aStrata[i].dE0 = 2800.0 * s.n;
            r.m_aStrataDE1[i] = 1.0;
            r.m_aStrataDE2a[i] = 1.0;
            r.m_aStrataDE2b[i] = 1.0;
            r.m_aStrataNsfCohesion[i] = 0.0;
            r.m_aStrataUnitWeight[i] = 8.0;
            r.m_aStrataMuAxis[i] = 1.0;
            r.m_aStrataMuPerp[i] = 1.0;
            for (double d = top + 0.5; d < top + s.thickness && rows < 80; d += 1.0, ++rows) {
                r.m_aNValues[rows].dDepth = d;
                r.m_aNValues[rows].dN = s.n;
                r.m_aNValues[rows].dNCorrected = s.n;
            }
            top += s.thickness;
        }
        r.m_nNValueCount = static_cast<int16_t>(rows);
        r.m_aGroupPileClass[0] = r.m_nPileClass;
        r.m_aGroupYoungModulus[0] = r.m_dYoungModulus;
        r.m_aGroupInertia[0] = r.m_dInertia;
        r.m_aGroupPipeThickness[0] = r.m_dPipeThickness;
        r.m_aGroupWallThickness[0] = r.m_dWallThickness;
        r.m_aGroupCorrosion[0] = r.m_dCorrosion;
        r.m_aGroupEffWeight[0] = r.m_dEffWeight;
        r.m_aGroupEffWeightMode[0] = static_cast<int16_t>(r.m_nEffWeightMode);
        r.m_aGroupNeutralPoint[0] = r.m_dNeutralPoint;
        r.m_aGroupSoilWetWeight[0] = r.m_dSoilWetWeight;
        r.m_aGroupSoilSubWeight[0] = r.m_dSoilSubWeight;
    }

    // The section pages: the pipe's wall and corrosion per No., the steel's allowables.
    void EnterSectionData() {
        CDesignRecord& r = Rec();
        for (int g = 0; g < 30; ++g) {
            r.m_aThickness[g] = r.m_dWallThickness;
            r.m_aPipeThickness[g] = r.m_dWallThickness;
            r.m_aCorrosion[g] = r.m_dCorrosion;
        }
        r.m_dThickness = r.m_dWallThickness;
        r.m_dPipeThickness = r.m_dWallThickness;
        r.m_dSteelPipeDiameter = r.m_dDiameter;
        r.m_dSteelAllow = 140.0;
        r.m_dAllowShear = 80.0;
        r.m_dSiteWeldRate = 90.0;
        r.m_nSiteWeld = 1;
    }

    // The pile-head pages: joint method A, the pile 10 cm into a footing of concrete class 2,
    // 170 cm below its top and 100 cm from its side.
    void EnterPileHeadData() {
        CDesignRecord& r = Rec();
        r.m_nJointMethod = 1;
        r.m_nConnection = 1;
        r.m_nConcreteClass = 2;
        r.m_bFootingChecks = 1;
        r.m_nVirtualMethod = 1;
        r.m_dHeadEmbed = r.m_dKindEmbedLength[0] = 10.0;
        r.m_dHeadToTop = r.m_dKindHeadToTop[0] = 170.0;
        r.m_dFrontToSide = r.m_dKindFrontToSide[0] = 100.0;
    }

    // 6000: the bearing calculation shown in its window, the object kept while the window
    // shows it.
    void RunBearing() {
        auto fresh = std::make_unique<CSiji>(&Rec());
        ASSERT_EQ(fresh->Run(1, &View(), &Rec()), 0) << Messages();
        m_siji = std::move(fresh);
        auto wnd = std::make_unique<CSijiWnd>(m_siji.get(), &Rec());
        ASSERT_TRUE(wnd->Create(&Main(), &View(), &Doc(), true));
        View().m_pSijiWnd = wnd.release();
    }

    // 6002: the section window, Nmax chosen, 応力度計算 with the half-length position checked
    // and applied, kept by 保存.
    void RunSection() {
        ASSERT_TRUE(
            RunSectionCalculation({m_danmen, View().m_pDanmenWnd}, &Main(), &View(), &Doc(), View().m_pAntei))
            << Messages();
        auto* wnd = dynamic_cast<CDanmenWnd*>(View().m_pDanmenWnd);
        ASSERT_NE(wnd, nullptr);
        ASSERT_EQ(wnd->Hosted(), m_danmen);
        run.ui.driver.SetWindow(m_danmen);
        run.ui.driver.Click(IDC_DANMEN_NMAX);
        run.ui.services.Then([this] {
            run.ui.driver.Click(CCalcDialog::kHalf);
            run.ui.driver.Click(CCalcDialog::kCalculate);
            run.ui.driver.Click(CCalcDialog::kApply);
            run.ui.driver.Click(CCalcDialog::kCancelButton);
        });
        run.ui.driver.Click(IDC_DANMEN_STRESS_CALC);
        ASSERT_FALSE(run.ui.services.StepsLeft()) << "the stress-check dialog ran";
        ASSERT_GT(m_danmen->m_aStressResults[0].GetSize(), 0) << Messages();
        wnd->SendMessage(WM_COMMAND, MAKEWPARAM(ID_DANMEN_SAVE, 0), 0);
        ASSERT_EQ(Doc().m_results->Get().m_bSaved, 1);
    }

    // 6003: the pile-head session in the view's slots, each check's piles chosen by the first
    // automatic selection, moving on by 次の設計項目.
    void RunPileHead() {
        const CalcSessionOpener& open = GetProgramTable().calcs[kProgramPileHead].openSession;
        ASSERT_TRUE(open);
        std::unique_ptr<CWnd> calc;
        std::unique_ptr<CZekoFrameWnd> frame;
        ASSERT_TRUE(open(&Main(), &View(), &Doc(), true, &calc, &frame)) << Messages();
        View().m_pKuiHed = std::move(calc);
        View().m_pKuiHedWnd = frame.release();
        auto* k = dynamic_cast<CKuiHed*>(View().m_pKuiHed.get());
        ASSERT_NE(k, nullptr);
        run.ui.driver.SetWindow(k);
        for (int guard = 0; guard < CKuiHed::kChecks; ++guard) {
            run.ui.driver.Click(IDC_KUIHED_AUTO1);
            if (k->m_nStep >= CKuiHed::kChecks - 1)
                break;
            View().m_pKuiHedWnd->SendMessage(WM_COMMAND, MAKEWPARAM(ID_KUIHED_NEXT, 0), 0);
        }
    }

    // The day's calculations in the order a user runs them, each answered as the user would;
    // none of them has anything to say.
    void CalculateAll() {
        View().OnCalc(ID_CALC_ANTEI);
        ASSERT_NE(View().m_pAntei, nullptr) << Messages();
        EnterBearingData();
        EnterSectionData();
        EnterPileHeadData();
        RunBearing();
        RunSection();
        RunPileHead();
        if (::testing::Test::HasFatalFailure())
            return;
        EXPECT_TRUE(run.ui.services.Messages().empty()) << Messages();
    }

    // 設計調書: the text in the work folder, read back in UTF-8 with "\n" line ends.
    std::string DesignReport() {
        run.ui.services.ClearRecords();
        View().OnDesignReport();
        const std::string bytes = ReadFile(run.root / "work" / "Qrs004.Txt");
        std::string text = ToUtf8(bytes);
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
        return text;
    }

    ShellRun run;
    std::unique_ptr<CSiji> m_siji;
    CDanmen* m_danmen = nullptr; // the section road's slot: the window hosts it, the view keeps it
    std::optional<std::string> m_oldConfig;
};

TEST_F(DesignReportRoad, TheTextHoldsTheResultsOfEveryCalculationRun) {
    CalculateAll();
    if (HasFatalFailure())
        return;

    const std::string text = DesignReport();
    ASSERT_FALSE(text.empty()) << "Qrs004.Txt written";
    // No Qrs2 in this run: the text stays and the one message names the program.
    ASSERT_EQ(run.ui.services.Messages().size(), 1u) << Messages();
    EXPECT_NE(run.ui.services.LastMessage().find("Qrs2.EXE"), std::string::npos) << Messages();
    EXPECT_TRUE(run.ui.services.ProgramsStarted().empty());
    const std::vector<TextSection> all = Sections(text);

    // The writer's order: inputs, then the results of bearing, stability, section, pile head.
    const char* order[] = {"入力・支持基本",
                           "入力・杭頭基本",
                           "結果・支持支持力計算",
                           "結果・支持計算結果一覧",
                           "結果・安定１",
                           "結果・断面地盤反力係数１",
                           "結果・断面応力度(鋼管杭)",
                           "結果・杭頭(垂直支圧応力度)"};
    int previous = -1;
    for (const char* name : order) {
        const int at = FirstIndex(all, name);
        EXPECT_GT(at, previous) << name << " missing or out of order";
        previous = std::max(previous, at);
    }

    // ---- bearing: the engine of the calculation the bearing window shows.
    const CSijiCalc& e = *m_siji->m_pCalc;
    ASSERT_EQ(Named(all, "結果・支持支持力計算").size(), 1u);
    const TextSection tip = Named(all, "結果・支持支持力計算")[0];
    EXPECT_GT(e.m_dTipN, 0.0);
    EXPECT_EQ(tip.Value("杭先端Ｎ値"), Format("%.1f", e.m_dTipN));
    EXPECT_EQ(tip.Value("極限支持力度ｑｄ"), Format("%.2f", e.m_dQd));
    EXPECT_EQ(tip.Value("常極限支持力Ｒｕ"), Format("%.2f", e.m_aRu[0]));
    EXPECT_EQ(tip.Value("震極限支持力Ｒｕ"), Format("%.2f", e.m_aRu[1]));
    const TextSection spring = Named(all, "結果・支持杭軸方向バネ定数").at(0);
    EXPECT_GT(e.m_dSpringKv, 0.0);
    EXPECT_EQ(spring.Value("バネ定数"), Format("%.f", e.m_dSpringKv));
    const TextSection kh = Named(all, "結果・支持水平方向地盤反力係数").at(0);
    EXPECT_EQ(kh.Value("常地盤反力係数ｋＨ"), Format("%.2f", e.m_aKh[0]));
    // The abutment is an SI design: β as the documentation program reads it, in 1/cm.
    EXPECT_EQ(kh.Value("特性値β"), Format("%.5f", e.m_aBeta[0] / 100.0));
    EXPECT_EQ(kh.Value("特性値1/β"), Format("%.3f", 1.0 / e.m_aBeta[0]));
    const std::vector<TextSection> ground = Named(all, "結果・支持耐震設計上の地盤種別");
    ASSERT_EQ(static_cast<int>(ground.size()), std::max(1, static_cast<int>(e.m_SeismicLayers.m_nCount)));
    EXPECT_EQ(ground[0].Value("No"), "1");
    EXPECT_EQ(ground[0].Value("平均Ｎ値"), Format("%.2f", e.m_SeismicLayers.m_aN[0]));
    EXPECT_EQ(ground[0].Value("ＴＧ"), Format("%.4f", e.m_dGroundPeriod));
    const TextSection list = Named(all, "結果・支持計算結果一覧").at(0);
    EXPECT_EQ(list.Value("常許容押込力"), Format("%.2f", Rec().m_dPushIn));
    EXPECT_EQ(list.Value("常バネ定数"), Format("%.2f", e.m_dSpringKv));

    // ---- section: the engine of the hosted section object and the stored stress list.
    const CDanmenCalc& d = *m_danmen->m_pCalc;
    const TextSection subgrade = Named(all, "結果・断面地盤反力係数１").at(0);
    EXPECT_GT(d.m_dE0Avg, 0.0);
    EXPECT_EQ(subgrade.Value("平均変形係数"), Format("%.2f", d.m_dE0Avg));
    EXPECT_EQ(subgrade.Value("換算載荷幅"), Format("%.2f", d.m_dBH * 100.0));
    EXPECT_EQ(subgrade.Value("１／β"), Format("%.3f", 1.0 / d.m_dBeta));
    const std::vector<TextSection> layers = Named(all, "結果・断面地盤反力係数２");
    ASSERT_EQ(static_cast<int>(layers.size()), static_cast<int>(Rec().m_nLayers));
    ASSERT_NE(d.m_apLayerKh[0], nullptr);
    EXPECT_EQ(layers[0].Value("常ＫH"), Format("%.1f", d.m_apLayerKh[0][0]));
    EXPECT_EQ(layers.back().Value("No"), std::to_string(Rec().m_nLayers));

    const CStressResultList& stored = Doc().m_results->Get().m_aStressResults[0];
    std::vector<int> shown; // the stored results the text carries: zones 1 and 3
    for (int i = 0; i < stored.GetSize(); ++i) {
        const double zone = stored.GetAt(i).item.Slot(46);
        if (zone == 1.0 || zone == 3.0)
            shown.push_back(i);
    }
    const std::vector<TextSection> stress = Named(all, "結果・断面応力度(鋼管杭)");
    ASSERT_FALSE(shown.empty()) << "the check kept results of its own zone";
    ASSERT_EQ(stress.size(), shown.size());
    const StressResult& first = stored.GetAt(shown[0]);
    EXPECT_EQ(stress[0].Value("断面応力度Ｎｏ"), std::to_string(shown[0] + 1));
    EXPECT_EQ(stress[0].Value("位置"), ToUtf8(FieldText(first.szPosition)));
    EXPECT_EQ(stress[0].Value("曲げＭ"), Format("%.2f", first.item.Slot(1)));
    EXPECT_EQ(stress[0].Value("軸力"), Format("%.2f", first.item.Slot(2)));
    EXPECT_EQ(stress[0].Value("σｍａｘ"), Format("%.1f", first.item.Slot(11)));
    EXPECT_EQ(stress[0].Value("Ｍ／Ｚ"),
              Format("%.1f", std::fabs(first.item.Slot(1) / first.item.Slot(7) * 100000.0)));

    // ---- pile head: one section per row of each check, the rows' own values.
    const auto* k = dynamic_cast<const CKuiHed*>(View().m_pKuiHed.get());
    ASSERT_NE(k, nullptr);
    for (int c = 0; c < CKuiHed::kChecks; ++c) {
        const std::string name = PileHeadSection(c, Rec().m_nJointMethod);
        EXPECT_EQ(static_cast<int>(Named(all, name).size()), k->m_nCheckRows[c]) << name;
    }
    ASSERT_GT(k->m_nCheckRows[0], 0) << "the automatic selection chose piles";
    const std::vector<TextSection> vertical = Named(all, PileHeadSection(0, Rec().m_nJointMethod));
    for (int row = 0; row < k->m_nCheckRows[0]; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(vertical[row].Value("杭頭計算Ｎｏ"), std::to_string(row + 1));
        EXPECT_EQ(vertical[row].Value("押込力"), Format("%.2f", k->m_dRowN[0][row]));
        EXPECT_EQ(vertical[row].Value("垂直支圧応力度"), Format("%.1f", k->m_dCheckValue1[0][row]));
        EXPECT_EQ(vertical[row].Value("許容支圧応力度"), Format("%.1f", k->m_dCheckValue2[0][row]));
    }
    if (k->m_nCheckRows[1] > 0) {
        const TextSection horizontal = Named(all, PileHeadSection(1, Rec().m_nJointMethod))[0];
        EXPECT_EQ(horizontal.Value("水平力"), Format("%.2f", std::fabs(k->m_dRowH[1][0])));
        EXPECT_EQ(horizontal.Value("水平支圧応力度"), Format("%.1f", k->m_dCheckValue3[1][0]));
    }
}

// Each pile-head row names the direction and the load state of the case it was taken from: the
// sample has cases along and across the bridge axis, normal and level-1 seismic.
TEST_F(DesignReportRoad, ThePileHeadRowsNameTheDirectionAndLoadStateOfTheirCases) {
    CalculateAll();
    if (HasFatalFailure())
        return;
    const std::vector<TextSection> all = Sections(DesignReport());
    const auto* k = dynamic_cast<const CKuiHed*>(View().m_pKuiHed.get());
    ASSERT_NE(k, nullptr);
    // The first check took one pile of every case: its rows carry each case's direction (1 along,
    // 2 across) and kind.
    std::set<std::pair<int, int>> cases, taken;
    for (int i = 0; i < Rec().m_nCases; ++i) {
        // The design record is packed: its fields are read by value.
        const int direction = Rec().m_aCases[i].m_nDirection;
        const int kind = Rec().m_aCases[i].m_nKind;
        cases.insert({direction, kind});
    }
    const std::vector<TextSection> rows = Named(all, PileHeadSection(0, Rec().m_nJointMethod));
    ASSERT_EQ(static_cast<int>(rows.size()), k->m_nCheckRows[0]);
    for (int row = 0; row < k->m_nCheckRows[0]; ++row) {
        SCOPED_TRACE(row);
        const int direction = k->m_nRowDir[0][row];
        const int kind = k->m_nRowCaseCode[0][row];
        taken.insert({direction, kind});
        EXPECT_EQ(rows[row].Value("荷重方向"), direction == 1 ? "橋軸方向" : "直角方向");
        EXPECT_EQ(rows[row].Value("荷重状態"), ChosyoLoadStateName(kind));
    }
    EXPECT_EQ(taken, cases);
    EXPECT_EQ(cases, (std::set<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
}

} // namespace
} // namespace zeko::test
