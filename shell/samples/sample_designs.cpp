// The three sample designs and their writer. Values follow Japanese practice for road bridges
// and retaining walls: layered ground with N values (E0 = 2800 N), piles at 2.5 D or more, the
// normal and the level-1 seismic cases in both directions, allowable displacements of 1 % of D
// but at least 15 mm, allowable forces per pile of a bearing calculation's order.
#include "shell/samples/sample_designs.hpp"

#include <array>
#include <cstdint>
#include <ctime>
#include <exception>
#include <system_error>

#include "input/checks/input_checks.hpp"
#include "input/framework/ia_com.hpp"
#include "input/stability/ia_sayo.hpp"
#include "input/stability/pile_groups.hpp"
#include "input/stability/strata.hpp"
#include "platform/file.hpp"
#include "platform/text.hpp"
#include "record/design_file.hpp"
#include "record/design_record.hpp"
#include "record/zeko_doc.hpp"

namespace zeko {

namespace {

constexpr double kNone = kNotEntered;

const char* CaseName(int kind) {
    return kind == 2 ? "LV1地震時" : "常時";
}

std::vector<SampleSpec> MakeSpecs() {
    std::vector<SampleSpec> specs;

    // A river pier: 3 × 4 cast-in-place piles φ1200, 20 m into gravel, at 3.0 m.
    SampleSpec pier;
    pier.fileName = "橋脚_場所打ち杭.KUI6";
    pier.title = "サンプル　橋脚　場所打ち杭φ1200";
    pier.structure = 0;
    pier.pier = 1;
    pier.linkCode = 10;
    pier.footingThick = 2.5;
    pier.footingWidth = 8.5;
    pier.eccentricity = 0.0;
    pier.columnWidth = 3.0;
    pier.raked = 0;
    pier.pileKind = kPileCastInPlace;
    pier.method = 3; // 場所打ち
    pier.pileClass = 1;
    pier.rowsAxis = 3;
    pier.rowsPerp = 4;
    pier.headFix = 1;
    pier.tipCond = 2;
    pier.diameter = 1.2;
    pier.wallThickness = kNone;
    pier.corrosion = kNone;
    pier.length = 20.0;
    pier.spacingAxis = 0.0;
    pier.spacingPerp = 0.0;
    pier.pushNormal = 3200.0;
    pier.pushQuake = 4800.0;
    pier.pullNormal = 0.0;
    pier.pullQuake = 1500.0;
    pier.layers = {{3.0, 4.0}, {5.0, 12.0}, {4.0, 8.0}, {6.0, 30.0}, {2.0, 50.0}};
    pier.cases = {{1, 1, 18000.0, 0.0, 2500.0},
                  {1, 2, 16500.0, 3800.0, 27000.0},
                  {2, 1, 18000.0, 0.0, 0.0},
                  {2, 2, 16500.0, 3800.0, 30000.0}};
    specs.push_back(pier);

    // An abutment: 3 × 5 driven steel pipes φ800 t = 12 mm, the two front rows raked at 10°.
    SampleSpec abutment;
    abutment.fileName = "橋台_鋼管杭_斜杭.KUI6";
    abutment.title = "サンプル　橋台　鋼管杭φ800（斜杭）";
    abutment.structure = 0;
    abutment.pier = 0;
    abutment.linkCode = 2;
    abutment.footingThick = 1.8;
    abutment.footingWidth = 7.0;
    abutment.eccentricity = 0.5;
    abutment.columnWidth = 1.5;
    abutment.raked = 1;
    abutment.pileKind = kPileSteelPipe;
    abutment.method = 1; // 打撃
    abutment.pileClass = 1;
    abutment.rowsAxis = 3;
    abutment.rowsPerp = 5;
    abutment.headFix = 1;
    abutment.tipCond = 1;
    abutment.diameter = 0.8;
    abutment.wallThickness = 12.0;
    abutment.corrosion = 1.0;
    abutment.length = 24.0;
    abutment.spacingAxis = 0.0;
    abutment.spacingPerp = 0.0;
    abutment.rowAnglesAxis = {10.0, 10.0, 0.0};
    abutment.pushNormal = 1800.0;
    abutment.pushQuake = 2700.0;
    abutment.pullNormal = 0.0;
    abutment.pullQuake = 900.0;
    abutment.layers = {{4.0, 3.0}, {6.0, 10.0}, {5.0, 6.0}, {6.0, 25.0}, {3.0, 50.0}};
    abutment.cases = {{1, 1, 12000.0, 2400.0, 6000.0},
                      {1, 2, 11000.0, 4500.0, 15000.0},
                      {2, 1, 12000.0, 0.0, 0.0},
                      {2, 2, 11000.0, 2300.0, 9000.0}};
    specs.push_back(abutment);

    // A retaining wall, one 10 m block: 2 × 5 PHC piles φ500 class A, bored in (中掘り).
    SampleSpec wall;
    wall.fileName = "擁壁_PHC杭.KUI6";
    wall.title = "サンプル　擁壁　ＰＨＣ杭φ500";
    wall.structure = 1;
    wall.pier = 0;
    wall.linkCode = 0;
    wall.footingThick = 0.8;
    wall.footingWidth = 3.0;
    wall.eccentricity = -0.3;
    wall.columnWidth = 0.5;
    wall.raked = 0;
    wall.pileKind = kPilePhc;
    wall.method = 4; // 中掘り
    wall.pileClass = 1;
    wall.rowsAxis = 2;
    wall.rowsPerp = 5;
    wall.headFix = 1;
    wall.tipCond = 1;
    wall.diameter = 0.5;
    wall.wallThickness = kNone; // from the catalogue
    wall.corrosion = kNone;
    wall.length = 12.0;
    wall.spacingAxis = 1.5;
    wall.spacingPerp = 2.0;
    wall.pushNormal = 900.0;
    wall.pushQuake = 1350.0;
    wall.pullNormal = 0.0;
    wall.pullQuake = 300.0;
    wall.layers = {{3.0, 2.0}, {4.0, 8.0}, {3.0, 20.0}, {2.0, 40.0}};
    wall.cases = {{1, 1, 2400.0, 600.0, 900.0},
                  {1, 2, 2300.0, 1100.0, 1600.0},
                  {2, 1, 2400.0, 0.0, 0.0},
                  {2, 2, 2300.0, 450.0, 800.0}};
    specs.push_back(wall);
    return specs;
}

// The completeness that the pages 許容値, 杭配置, 作用力 and 底版の前面抵抗 record when the
// engineer leaves them; the document keeps these bits as the file holds them.
void RecordPagesLeft(CDesignRecord& r) {
    const int groups = r.GetGroupCount();

    // 許容値: the displacements, then the forces of every group for the states computed.
    const bool liquefies = r.m_nNoLiquefaction == 0;
    const bool withoutLiq = r.m_nNoLiquefaction == 1 || r.m_nLiqCalcMode == 0;
    bool allow = r.m_dAllowDispNormal > 0.0;
    if (withoutLiq)
        allow = allow && r.m_dAllowDispQuake > 0.0;
    if (liquefies)
        allow = allow && r.m_dAllowDispLiq > 0.0;
    for (int g = 0; g < groups && allow; ++g) {
        allow = r.m_aAllowPushNormal[g] >= 0.0 && r.m_aAllowPullNormal[g] >= 0.0;
        if (withoutLiq)
            allow = allow && r.m_aAllowPushQuake[g] > 0.0 && r.m_aAllowPullQuake[g] > 0.0;
        if (liquefies)
            allow = allow && r.m_aAllowPushLiq[g] > 0.0 && r.m_aAllowPullLiq[g] > 0.0;
    }
    SetAnteiStatusBits(&r, kAnteiKyoyo, allow);

    // 杭配置: every deleted pile has both positions, and the pattern is 格子 or 千鳥.
    bool arrangement = r.m_nPattern == 1 || r.m_nPattern == 2;
    for (int k = 0; k < r.m_nDeleted && k < 40; ++k)
        if (r.m_aDeleted[k].nAxis == 0 || r.m_aDeleted[k].nPerp == 0)
            arrangement = false;
    SetAnteiStatusBits(&r, kAnteiHaichi, arrangement);

    // 作用力: the page's own test of its cases.
    SetAnteiStatusBits(&r, kAnteiSayo, CIASayo::IsInputComplete(&r));

    // 底版の前面抵抗: complete unless considered with a value missing.
    bool front = r.m_nFrontResist != 1;
    if (!front)
        front = IsEntered(r.m_dFrontDepth) && IsEntered(r.m_dFootingSizeAxis) &&
                IsEntered(r.m_dFootingSizePerp) && IsEntered(r.m_dFootingThickness) &&
                IsEntered(r.m_dFrontAlphaE0) && IsEntered(r.m_dFrontPhi) && IsEntered(r.m_dFrontGammaSub) &&
                IsEntered(r.m_dFrontGamma);
    SetAnteiStatusBits(&r, kAnteiFront, front);
}

// The bits behind the page bar's marks of a single-length design without the virtual caisson.
constexpr int kAllMarks = kAnteiCalcMask | kAnteiKuiJoken | kAnteiFront;

// A time on the sample date, so the stored creation and update dates never depend on the clock.
std::time_t SampleTime() {
    std::tm t{};
    t.tm_year = 2000 + (kSampleDate[0] - '0') * 10 + (kSampleDate[1] - '0') - 1900;
    t.tm_mon = (kSampleDate[3] - '0') * 10 + (kSampleDate[4] - '0') - 1;
    t.tm_mday = (kSampleDate[6] - '0') * 10 + (kSampleDate[7] - '0');
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

} // namespace

const std::vector<SampleSpec>& SampleSpecs() {
    static const std::vector<SampleSpec> specs = MakeSpecs();
    return specs;
}

void FillSampleDesign(const SampleSpec& s, CDesignRecord* rec) {
    CDesignRecord& r = *rec;

    // 標題
    CopyToField(r.m_szTitle, ToCp932(s.title));
    r.m_nUnitSI = 1;
    r.m_dUnitFactor = kGravity;
    r.m_nStructure = s.structure;
    r.m_nPier = static_cast<int16_t>(s.pier);
    r.m_nLinkCode = static_cast<int16_t>(s.linkCode);
    r.m_nLengthMode = 0;

    // 杭条件: the rows and spacing along the bridge axis follow from 基本データ and the pile
    // constants below; the footing figure, the pile form, and ground that does not liquefy.
    r.m_dFigFootingThick = s.footingThick;
    r.m_dFigFootingWidth = s.footingWidth;
    r.m_dFigEccentricity = s.eccentricity;
    r.m_dFigColumnWidth = s.columnWidth;
    r.m_nRaked = static_cast<int16_t>(s.raked);
    r.m_nNoLiquefaction = 1;
    r.m_nLiqCalcMode = 0;

    // 基本データ
    r.m_nPileKind = static_cast<int16_t>(s.pileKind);
    r.m_nMethod = static_cast<int16_t>(s.method);
    r.m_nPileClass = static_cast<int16_t>(s.pileClass);
    r.m_nRowsAxis = static_cast<int16_t>(s.rowsAxis);
    r.m_nRowsPerp = static_cast<int16_t>(s.rowsPerp);
    r.m_nHeadFix = static_cast<int16_t>(s.headFix);
    r.m_nTipCond = static_cast<int16_t>(s.tipCond);

    // 杭の定数: E, I, Kv, the default spacings and the rows through the recalculation that
    // choosing the pile kind runs, then the write-back into pile group 0.
    r.m_dDiameter = s.diameter;
    r.m_dWallThickness = s.wallThickness;
    r.m_dCorrosion = s.corrosion;
    r.m_dLength = s.length;
    r.m_dProtrusion = 0.0;
    r.m_nPattern = 1;
    r.m_nDeleted = 0;
    if (s.spacingAxis > 0.0)
        r.m_dSpacingAxis = s.spacingAxis;
    if (s.spacingPerp > 0.0)
        r.m_dSpacingPerp = s.spacingPerp;
    CIACom page(2002, -1);
    page.m_pRec = rec;
    page.RecalcPileConstants(1, 1, 1, s.spacingAxis > 0.0 ? 0 : 1, s.spacingPerp > 0.0 ? 0 : 1, 1);
    page.LayoutRowsBridgeAxis();
    page.LayoutRowsPerpendicular();
    page.CountPilesPerRow();
    PropagatePileConstants(page, PileConstantRule::Diameter);
    WriteBackPileGroup(rec, 0, true);
    r.m_nGroupRowsAxis = r.m_nRowsAxis;
    r.m_dGroupSpacingAxis = r.m_dSpacingAxis;

    // 杭配置２: angle ① per bridge-axis row; angle ② stays 0, so the lengths are vertical.
    for (std::size_t i = 0; i < s.rowAnglesAxis.size() && i < 30; ++i)
        r.m_aRowAngles[i][0] = s.rowAnglesAxis[i];
    for (int i = 0; i < 30; ++i)
        r.m_aRowAngles[i][1] = 0.0;

    // 許容値: displacements from the diameter, forces of the single pile group.
    r.m_nGroupEffect = 0;
    r.m_nPushInMode = 0;
    r.CalcDiameterDefaults();
    r.m_aAllowPushNormal[0] = s.pushNormal;
    r.m_aAllowPushQuake[0] = s.pushQuake;
    r.m_aAllowPullNormal[0] = s.pullNormal;
    r.m_aAllowPullQuake[0] = s.pullQuake;

    // 地盤反力係数: E0 estimated from N; without the group effect every μ is 1.
    r.m_nE0Method = 4;
    r.m_nCurGroup = 0;
    r.m_nLayers = static_cast<int16_t>(s.layers.size());
    PileLayerEntry& entry = r.m_aPileLayers[0];
    for (std::size_t i = 0; i < s.layers.size() && i < 30; ++i) {
        r.m_aLayers[i].dThickness = s.layers[i].thickness;
        r.m_aLayers[i].dE0 = 2800.0 * s.layers[i].n;
        r.m_aLayers[i].dDE = 1.0;
        entry.dN[i] = s.layers[i].n;
        entry.dMuAxis[i] = 1.0;
        entry.dMuPerp[i] = 1.0;
    }
    StoreStrataGroup(rec, 0);

    // 作用力
    r.m_nCases = static_cast<int16_t>(s.cases.size());
    for (std::size_t c = 0; c < s.cases.size() && c < 50; ++c) {
        LoadCase& lc = r.m_aCases[c];
        const SampleCase& sc = s.cases[c];
        lc.m_nDirection = static_cast<int16_t>(sc.direction);
        lc.m_nKind = static_cast<int16_t>(sc.kind);
        CopyToField(lc.m_szName, ToCp932(CaseName(sc.kind)));
        lc.m_nBuoyancy = 0;
        lc.m_dV = sc.V;
        lc.m_dH = sc.H;
        lc.m_dM = sc.M;
        lc.m_nSpringCase = static_cast<int16_t>(sc.kind);
        lc.m_nAllowCase = static_cast<int16_t>(sc.kind);
    }

    // 底版の前面抵抗: not considered.
    r.m_nFrontResist = 0;

    // OK of the sheet: the bearing-capacity input takes the arrangement over while it has none.
    if ((r.m_nSijiStatus & 0x80) == 0) {
        for (int i = 0; i < r.m_nRowsAxis && i < 30; ++i) {
            r.m_aSijiRowsAxis[i].dPos = r.m_aRowsAxis[i].dDistance;
            r.m_aSijiRowsAxis[i].dAngle = r.m_aRowAngles[i][0];
            r.m_aSijiAngle2Axis[i] = r.m_aAngle2Axis[i];
        }
    }
    r.m_nAnteiDone = 0;

    // Completeness as the pages and the document record it.
    CZekoDoc checker;
    checker.SetInputChecks(StandardInputPageChecks());
    checker.CheckAllInputPages(rec);
    RecordPagesLeft(r);
}

bool WriteSampleDesigns(const std::filesystem::path& folder, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        if (error != nullptr)
            *error = folder.string() + ": " + ec.message();
        return false;
    }
    DesignWriteOptions options;
    const std::time_t when = SampleTime();
    options.clock = [when] { return when; };
    options.createdDate = kSampleDate;

    for (const SampleSpec& spec : SampleSpecs()) {
        auto rec = CDesignRecord::Create();
        ResetDesignRecord(rec.get());
        FillSampleDesign(spec, rec.get());
        if ((rec->m_nAnteiStatus & kAllMarks) != kAllMarks) {
            if (error != nullptr)
                *error = Format("%s: 安定計算の入力が完了していません (0x%X)", spec.fileName.c_str(),
                                static_cast<unsigned>(rec->m_nAnteiStatus));
            return false;
        }
        std::array<std::uint8_t, 50> header{};
        FillDesignHeaderTemplate(DesignHeader(header));
        CalcResultStoreOwner results;
        try {
            SaveDesignFile(folder / spec.fileName, rec.get(), DesignHeader(header), results.Get(), options);
        } catch (const std::exception& e) {
            if (error != nullptr)
                *error = (folder / spec.fileName).string() + ": " + e.what();
            return false;
        }
    }
    return true;
}

} // namespace zeko
