// Section reports laid out by our output tool: the details of a PHC design whose pile head is
// cut off (stress table and cut-off check, the cut-off computed by the section engine) and the
// result summary and details of a cast-in-place design with its reinforcement check, rebar-cage
// rings and negative skin friction, and its design conditions with the subgrade subsection. Their pages go
// into the build folder as pictures.
#include "calc/section/danmen/tests/danmen_fixture.hpp"
#include "calc/section/danmen/tests/ring_fixture.hpp"
#include "calc/section/engine/tests/cutoff_fixture.hpp"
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

// Byte offsets are turned into 8-byte slots: 256 → slot 32, 368 → slot 46. An offset that is not a
// multiple of 8 would round down into the slot before it.
void Set(StressResult& r, int byte, double v) {
    r.item.SetSlot(byte / 8, v);
}

// Builds a zero-filled stress result with the values both tests share. The zone goes into slot 46,
// and the result is marked shown. The position is copied with strcpy, so it must fit szPosition
// with its terminator.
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

// Lays out the report and saves its first pages; the page count.
std::size_t Shoot(const std::string& path, const std::string& name, std::size_t pages) {
    QString error;
    auto report = prindo::LoadReport(QString::fromStdString(path), &error);
    // A report that fails to load records a failure and returns 0, so the caller's page-count
    // check fails too and nothing null is painted.
    EXPECT_NE(report, nullptr) << error.toStdString();
    if (report == nullptr)
        return 0;
    for (std::size_t i = 0; i < report->pages.size() && i < pages; ++i) {
        // Each page is painted at scale 2.0 onto a white 1190×1684 image.
        QImage page(1190, 1684, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        prindo::PaintPage(painter, *report, report->pages[i], 2.0);
        painter.end();
        EXPECT_TRUE(page.save(QString(ZEKO_SCREENSHOT_DIR "/") +
                              QString::fromStdString(name + "_page" + std::to_string(i + 1) + ".png")));
    }
    // Returns the full page count, not the number saved. Shoot(details, ..., 4) saves at most four
    // pictures while the caller still requires at least 2 pages in all.
    return report->pages.size();
}

std::string WriteReport(test::AnteiDesign& d, CDanmen& dlg, const test::ReportFolder& folder, int mode,
                        const char* file) {
    // The report mode is set before Init, which writes the report for that mode.
    d->m_nReportMode = static_cast<int16_t>(mode);
    const std::string path = folder.Dir() + file;
    {
        // The file and binding live only inside this block, while Init(3, …) writes. Both are gone
        // before the path is returned and Shoot loads it.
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
    test::PutCutoffDesign(*d.get());
    d->m_nHeadFix = 2;
    d->m_nShearMethod = 1;
    d->m_nRectConvert = 0;
    CDanmen dlg(d.get(), nullptr);
    // Head mode 2 is set on the engine before the results are added and the reports are written.
    dlg.m_pCalc->m_nHeadMode = 2;
    StressResult s = Frame("Mmax", 1.0);
    const double values[][2] = {{32, 600.0}, {40, 90.0},  {48, 144199.1}, {56, 1.613e7}, {64, 7.85},
                                {88, 23.5},  {96, -5.6},  {104, 34.0},    {112, -5.0},   {128, 1.02},
                                {136, 0.41}, {144, 1.45}, {152, 0.7},     {168, 2.0}};
    // Each pair is a byte offset and its value, applied over the shared frame. For example, {48,
    // 144199.1} lands in slot 6.
    for (const auto& v : values)
        Set(s, static_cast<int>(v[0]), v[1]);
    const CutoffResult c = test::ComputedCutoff();
    // Copies the engine's computed cut-off as raw bytes, so s.cutoff must be at least
    // sizeof(CutoffResult).
    std::memcpy(s.cutoff, &c, sizeof c);
    // The stress engine marks its stored copies with the case's direction and liquefaction.
    s.cutoff[46] = 1.0;
    s.cutoff[58] = -1.0;
    CopyToField(s.szCutoffCase, ToCp932("常時"));
    // The same result is added twice, so list 0 holds two rows.
    dlg.m_aStressResults[0].Add(s);
    dlg.m_aStressResults[0].Add(s);
    const std::string path = WriteReport(d, dlg, folder, 5, "phc.prn");
    const std::string details = WriteReport(d, dlg, folder, 6, "phc_details.prn");
    EXPECT_GE(Shoot(path, "section_report_phc_summary", 1), 1u);
    // Mode 5 is the summary and mode 6 the details. Up to four detail pages are saved, and at
    // least two must exist.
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
    // A second case with a trailing 1 argument; the negative-friction block below refers to both
    // cases by index 0 and 1.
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
    // Only the first column of the bar arrays is entered; the second column's spacings are marked
    // not entered.
    d->m_aChangeBarCtc[1][0] = kNotEntered;
    d->m_aHeadBarCtc[1][0] = kNotEntered;
    d->m_aMaxAggregate[0] = 25.0;
    d->m_aHoopArea[0] = 198.6;
    d->m_aHoopPitch[0] = 150.0;
    // Marks group 0's reinforcement check as done, with the record's bar, hoop and aggregate
    // values set just above.
    dlg.m_aRebarCheckDone[0] = 1;
    // A two-tier ring whose stresses are well within their limits.
    test::PutRingEntry(d->m_aRings[0], 0);
    d->m_aRings[0].m_dBoltLoad = 12.0;
    RingDesignResult& v = dlg.m_aRingResults[0];
    test::PutRingResult(v, 0);
    v.m_dRa = v.m_dRb = 2.47;
    v.m_dQ1[0] = v.m_dQ1[1] = 38.5;
    v.m_dL1[0] = v.m_dL1[1] = 3.0;
    v.m_dL2[0] = v.m_dL2[1] = 300.0;
    v.m_dQ2 = 15.6;
    v.m_dPhi = 0.1309;
    v.m_dSigmaS = 15.4;
    v.m_dHangArea = 675.0;
    v.m_dHangModulus = 8437.5;
    v.m_dHangSigma = 34.9;
    v.m_dHangTau = 14.8;
    // Negative skin friction of two dead-load cases.
    d->m_aNfCheck[0] = 1;
    d->m_aNfEffectiveWeight[0] = 120.0;
    d->m_aNfYieldPoint[0] = 345.0;
    d->m_aNfConcreteStrength[0] = 24.0;
    // The two case indices point at the two cases added at the top of the test, and m_bCalculated
    // is set as if the dialog had run.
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
