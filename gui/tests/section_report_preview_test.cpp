// Section reports laid out by our output tool: the details of a PHC design whose pile head is
// cut off (stress table and cut-off check, the cut-off computed by the section engine) and the
// result summary and details of a cast-in-place design with its reinforcement check, rebar-cage
// rings and negative skin friction, and its design conditions with the subgrade subsection. Their pages go
// into the build folder as pictures.
#include "calc/section/danmen/tests/danmen_fixture.hpp"
#include "calc/stability/tests/report_capture.hpp"
#include "gui/tests/qt_test_app.hpp"
#include "record/vocabulary.hpp"
#include "report/output_tool/report_pages.hpp"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace zeko {
namespace {

void Set(StressResult& r, int byte, double v) {
    r.item.SetSlot(byte / 8, v);
}

StressResult Frame(const char* position, double zone) {
    StressResult r;
    std::memset(&r, 0, sizeof r);
    Set(r, 0, 0.0);
    Set(r, 8, 152.3);
    Set(r, 16, 812.0);
    Set(r, 24, 61.5);
    Set(r, 256, 2.0);
    Set(r, 264, 1.0);
    Set(r, 280, 1.0);
    Set(r, 368, zone);
    Set(r, 448, -1.0);
    std::strcpy(r.szPosition, position);
    CopyToField(r.szLoadCase, ToCp932("常時"));
    r.bShown = 1;
    return r;
}

// The cut-off of a 0.6 m class-B PHC pile head with twelve D13 and eight D16 bars.
CutoffResult ComputedCutoff() {
    test::Design design;
    CDesignRecord* r = design.get();
    r->m_nPileKind = kPilePhc;
    r->m_nHeadFix = 1;
    r->m_dDiameter = r->m_dColumnDiameter = 0.6;
    r->m_aThickness[0] = 90.0;
    r->m_aPileClass[0] = 2;
    r->m_dBarCover = 5.0;
    r->m_nBarDia = 13;
    r->m_nBarCount = 12;
    r->m_nFillBarDia = 16;
    r->m_nFillBarCount = 8;
    r->m_dRebarLayerGap = 5.0;
    r->m_dCutoffRange = 2.0;
    r->m_dConcAllow = 40.0;
    r->m_dFillConcreteAllow = 8.0;
    r->m_dCutoffBarAllow = 180.0;
    r->m_dCutoffBarAllowEq = 200.0;
    r->m_dAllowShear = 0.85;
    r->m_dFillShearAllow = 0.5;
    r->m_dFillShearAllowEq = 0.75;
    r->m_nCutoffShearMethod = 1;
    r->m_nCutoffRectConvert = 0;
    design.AddCase(1, 1, 1000.0, 100.0, 0.0, 1, 0, 0, ToCp932("常時").c_str());
    r->m_aCaseCodes[0].m_nCode = 1;
    auto e = std::make_unique<CDanmenCalc>(r);
    const double cell[7] = {800.0, 100.0, -150.0, 0.0, 700.0, 90.0, 0.0};
    std::memcpy(e->m_aHeadForces[0][0].d, cell, sizeof cell);
    EXPECT_TRUE(e->FindHalfMomentDepth(&e->m_dMmaxDepthA, &e->m_dMmaxDepthB));
    double Mr = 0.0, Sr = 0.0;
    EXPECT_NE(e->CalcCutoffResistance(&Mr, &Sr), kCalcFailed);
    return e->m_Cutoff;
}

// Lays out the report and saves its first pages; the page count.
std::size_t Shoot(const std::string& path, const std::string& name, std::size_t pages) {
    QString error;
    auto report = prindo::LoadReport(QString::fromStdString(path), &error);
    EXPECT_NE(report, nullptr) << error.toStdString();
    if (report == nullptr)
        return 0;
    for (std::size_t i = 0; i < report->pages.size() && i < pages; ++i) {
        QImage page(1190, 1684, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        prindo::PaintPage(painter, *report, report->pages[i], 2.0);
        painter.end();
        EXPECT_TRUE(page.save(QString(ZEKO_SCREENSHOT_DIR "/") +
                              QString::fromStdString(name + "_page" + std::to_string(i + 1) + ".png")));
    }
    return report->pages.size();
}

std::string WriteReport(test::AnteiDesign& d, CDanmen& dlg, const test::ReportFolder& folder, int mode,
                        const char* file) {
    d->m_nReportMode = static_cast<int16_t>(mode);
    const std::string path = folder.Dir() + file;
    {
        CReportFile f(path, 0);
        ReportBinding bind(*d.get(), f);
        EXPECT_EQ(dlg.Init(3, nullptr, d.get(), nullptr), 0);
    }
    return path;
}

TEST(SectionReportPreview, PhcDesignWithCutoff) {
    test::App();
    prindo::InstallEmfDrawer();
    HeadlessSession session;
    test::AnteiDesign d;
    test::ReportFolder folder;
    folder.UseAsWorkDir(d.get());
    d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
    d->m_nPileKind = kPilePhc;
    d->m_nHeadFix = 2;
    d->m_nShearMethod = 1;
    d->m_nRectConvert = 0;
    d->m_aCutoff[0] = 2;
    d->m_aGroupRebarDia[0] = 13;
    d->m_aGroupRebarCount[0] = 12;
    d->m_aFillBarDia[0] = 16;
    d->m_aFillBarCount[0] = 8;
    d->m_aRebarLayerGap[0] = 5.0;
    d->m_dCutoffRange = 2.0;
    d->m_dAllowShear = 0.85;
    d->m_dFillShearAllow = 0.5;
    d->m_dFillShearAllowEq = 0.75;
    d->m_nCutoffShearMethod = 1;
    d->m_nCutoffRectConvert = 0;
    CDanmen dlg(d.get(), nullptr);
    dlg.m_pCalc->m_nHeadMode = 2;
    StressResult s = Frame("Mmax", 1.0);
    const double values[][2] = {{32, 600.0}, {40, 90.0},  {48, 144199.1}, {56, 1.613e7}, {64, 7.85},
                                {88, 23.5},  {96, -5.6},  {104, 34.0},    {112, -5.0},   {128, 1.02},
                                {136, 0.41}, {144, 1.45}, {152, 0.7},     {168, 2.0}};
    for (const auto& v : values)
        Set(s, static_cast<int>(v[0]), v[1]);
    const CutoffResult c = ComputedCutoff();
    std::memcpy(s.cutoff, &c, sizeof c);
    // The stress engine marks its stored copies with the case's direction and liquefaction.
    s.cutoff[46] = 1.0;
    s.cutoff[58] = -1.0;
    CopyToField(s.szCutoffCase, ToCp932("常時"));
    dlg.m_aStressResults[0].Add(s);
    dlg.m_aStressResults[0].Add(s);
    const std::string path = WriteReport(d, dlg, folder, 5, "phc.prn");
    const std::string details = WriteReport(d, dlg, folder, 6, "phc_details.prn");
    EXPECT_GE(Shoot(path, "section_report_phc_summary", 1), 1u);
    EXPECT_GE(Shoot(details, "section_report_phc_cutoff", 4), 2u);
}

TEST(SectionReportPreview, CastInPlaceDesignWithItsChapters) {
    test::App();
    prindo::InstallEmfDrawer();
    HeadlessSession session;
    test::AnteiDesign d;
    test::ReportFolder folder;
    folder.UseAsWorkDir(d.get());
    d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
    d.Case(2, 1, 9000.0, 0.0, 0.0, 1, "常時", 1);
    d->m_nPileKind = kPileCastInPlace;
    d->m_nHeadFix = 2;
    d->m_nShearMethod = 1;
    d->m_nStressPosition = 2;
    d->m_dDiameter = 1.2;
    d->m_nAnteiDone = 1;
    d->m_nSijiDone = 1;
    d->m_nNegFriction = 2;
    CDanmen dlg(d.get(), nullptr);
    dlg.m_pCalc->m_nHeadMode = 2;
    StressResult s = Frame("Mmax", 1.0);
    const double values[][2] = {
        {32, 600.0},   {40, 450.0},  {48, 25.0},   {56, 24.0},  {64, 150.0},  {96, 12160.8},
        {104, 0.0161}, {112, 187.6}, {120, 0.313}, {128, 0.75}, {136, 639.5}, {144, 1.234},
        {152, 0.812},  {160, 0.401}, {168, 4.2},   {176, 98.7}, {184, 0.21},  {192, 8.0},
        {200, 180.0},  {208, 0.23},  {216, 1.12},  {224, 0.26}, {240, 1.05},  {248, 0.98},
        {288, 900.0},  {296, 850.0}, {304, 198.9}, {312, 0.0},  {320, 150.0}, {328, 0.0},
    };
    for (const auto& v : values)
        Set(s, static_cast<int>(v[0]), v[1]);
    dlg.m_aStressResults[0].Add(s);
    dlg.m_aStressResults[0].Add(s);
    // Reinforcement: D25 × 24 at the head, D22 × 24 below the section change.
    d->m_aHeadBarDia[0][0] = 25.0;
    d->m_aHeadBarCount[0][0] = 24.0;
    d->m_aHeadBarCtc[0][0] = 140.0;
    d->m_aChangeBarDia[0][0] = 22.0;
    d->m_aChangeBarCount[0][0] = 24.0;
    d->m_aChangeBarCtc[0][0] = 140.0;
    d->m_aChangeBarCtc[1][0] = kNotEntered;
    d->m_aHeadBarCtc[1][0] = kNotEntered;
    d->m_aMaxAggregate[0] = 25.0;
    d->m_aHoopArea[0] = 198.6;
    d->m_aHoopPitch[0] = 150.0;
    dlg.m_aRebarCheckDone[0] = 1;
    // A two-tier ring.
    RingEntry& e = d->m_aRings[0];
    ResetRingEntry(e);
    e.m_nRingKind = 0;
    e.m_nMainBarDia[0] = e.m_nMainBarDia[1] = 25;
    e.m_dMainBarCount[0] = 24.0;
    e.m_dMainBarCount[1] = 12.0;
    e.m_dMainBarPitch[0] = 140.0;
    e.m_dMainBarPitch[1] = 250.0;
    e.m_dMainBarCover = 150.0;
    e.m_dLayerGap = 100.0;
    e.m_dHoopDia = 16.0;
    e.m_dHoopPitch[0] = e.m_dHoopPitch[1] = 300.0;
    e.m_dAnchorFactor = 40.0;
    e.m_nSteelType = 0;
    e.m_nSteelSize = 4;
    e.m_dRingThickness = 9.0;
    e.m_dLoadLength[0] = e.m_dLoadLength[1] = 3.0;
    e.m_dHangPoints = 2.0;
    e.m_dCageWeight = 60.0;
    e.m_dBoltLoad = 12.0;
    e.m_nRingHangPoints = 3;
    e.m_dSigmaSaLying = e.m_dSigmaSaLifting = 140.0;
    e.m_dTauA = 80.0;
    RingDesignResult& v = dlg.m_aRingResults[0];
    v.m_bValid = 1;
    v.m_dW1 = 1.25;
    v.m_dW2 = 0.5;
    v.m_dMo = 0.1234;
    v.m_dNo = -0.5;
    v.m_dRa = v.m_dRb = 2.47;
    v.m_dR1 = 450.0;
    v.m_dR2 = 475.0;
    v.m_dN1[0] = 24.0;
    v.m_dN1[1] = 12.0;
    v.m_dQ1[0] = v.m_dQ1[1] = 38.5;
    v.m_dL1[0] = v.m_dL1[1] = 3.0;
    v.m_dL2[0] = v.m_dL2[1] = 300.0;
    v.m_dQ2 = 15.6;
    v.m_dD2 = 900.0;
    v.m_dD3[0] = 916.0;
    v.m_dD3[1] = 716.0;
    v.m_dL3 = 117.8;
    v.m_dRingArea = 675.0;
    v.m_dRingModulus = 8437.5;
    v.m_dPhi = 0.1309;
    v.m_dSigmaS = 15.4;
    v.m_dHangW1 = 10000.0;
    v.m_dHangM = 294500.0;
    v.m_dHangArea = 675.0;
    v.m_dHangModulus = 8437.5;
    v.m_dHangSigma = 34.9;
    v.m_dHangTau = 14.8;
    v.m_dWk = 5.0;
    // Negative skin friction of two dead-load cases.
    d->m_aNfCheck[0] = 1;
    d->m_aNfEffectiveWeight[0] = 120.0;
    d->m_aNfYieldPoint[0] = 345.0;
    d->m_aNfConcreteStrength[0] = 24.0;
    NegativeFrictionBlock& b = dlg.m_aNegFrictionResults[0];
    b.m_nCaseCount = 2;
    b.m_aCaseIndex[0] = 0;
    b.m_aCaseIndex[1] = 1;
    b.m_aHeadForce[0] = 812.0;
    b.m_aHeadForce[1] = 790.0;
    b.m_dFrictionForce = 420.0;
    b.m_aExternalForce[0] = 1622.4;
    b.m_aExternalForce[1] = 1596.0;
    b.m_dResistance = 23800.0;
    b.m_dConcreteArea = 1.131;
    b.m_dSteelArea = 0.0122;
    b.m_bCalculated = 1;
    const std::string summary = WriteReport(d, dlg, folder, 5, "cast.prn");
    const std::string details = WriteReport(d, dlg, folder, 6, "cast_details.prn");
    EXPECT_GE(Shoot(summary, "section_report_cast_summary", 5), 3u);
    EXPECT_GE(Shoot(details, "section_report_cast_details", 8), 3u);
    // The design conditions with the subgrade-reaction subsection and its strata figure.
    const std::string conditions = WriteReport(d, dlg, folder, 4, "cast_conditions.prn");
    EXPECT_GE(Shoot(conditions, "section_report_cast_conditions", 4), 2u);
}

} // namespace
} // namespace zeko
