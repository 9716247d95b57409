// The three sample designs that ship in the "サンプル" folder beside the program: a pier on
// cast-in-place piles, an abutment on raked steel-pipe piles and a retaining wall on PHC piles.
// Each is entered field by field the way an engineer fills the stability sheet, page by page,
// with the pile constants from the program's own recalculation, so every stability page is
// complete when the design is opened. The build runs the generator (make_samples.cpp), which
// writes them with a fixed date, so two builds ship the same bytes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zeko {

struct CDesignRecord;

// One soil layer along the pile: thickness (m) and N value; E0 is estimated from N (2800 N).
struct SampleLayer {
    double thickness;
    double n;
};

// One load case at the footing: direction 1 bridge axis (断面), 2 perpendicular (延長); kind
// 1 常時 or 2 LV1地震時, which also chooses the springs and the allowables.
struct SampleCase {
    int direction;
    int kind;
    double V, H, M; // kN, kN, kN·m
};

// What the engineer enters for a sample, in the order of the sheet's pages.
struct SampleSpec {
    std::string fileName; // UTF-8, ends in ".KUI6"
    std::string title;    // UTF-8
    // 標題
    int structure; // 0 bridge substructure, 1 retaining wall
    int pier;      // 0 abutment, 1 pier
    int linkCode;  // 10 pier, 2 abutment, 0 other
    // 杭条件: the footing figure and the pile form
    double footingThick, footingWidth, eccentricity, columnWidth;
    int raked;
    // 基本データ
    int pileKind, method, pileClass;
    int rowsAxis, rowsPerp;
    int headFix, tipCond;
    // 杭の定数 (thickness and corrosion in mm; not entered where the kind has none)
    double diameter, wallThickness, corrosion, length;
    // 杭配置: spacings (m); 0 takes the default 2.5 D
    double spacingAxis, spacingPerp;
    // 杭配置２: angle ① of each bridge-axis row (degrees), empty for vertical piles
    std::vector<double> rowAnglesAxis;
    // 許容値: allowable push-in and pull-out force per pile (kN), normal and level-1 seismic
    double pushNormal, pushQuake, pullNormal, pullQuake;
    // 地盤反力係数
    std::vector<SampleLayer> layers;
    // 作用力
    std::vector<SampleCase> cases;
};

// The three samples: pier, abutment, retaining wall.
const std::vector<SampleSpec>& SampleSpecs();

// Fills a freshly reset design record with the sample page by page, runs the pile-constant
// recalculation where the pages run it, and records the completeness of every stability page:
// the pages' own checks, and for the pages whose check runs only when they are left, the rule
// they apply then.
void FillSampleDesign(const SampleSpec& spec, CDesignRecord* rec);

// Writes every sample into `folder` (created when missing) with the fixed creation and update
// date. Returns true; false with the reason in `error` when a sample is incomplete or a file
// cannot be written. The pile catalogues are read from the engine's catalogue folder.
bool WriteSampleDesigns(const std::filesystem::path& folder, std::string* error);

// The date stored in every sample ("yy-mm-dd").
inline constexpr const char* kSampleDate = "26-04-01";

} // namespace zeko
