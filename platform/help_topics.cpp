// The table of help topics.
#include "platform/help_topics.hpp"

namespace zeko {

namespace {

// Entries follow the order of the contents page rather than the order of HelpTopicId, because both
// lookups below scan the whole table and never index it by id. The contents page must stay first:
// HelpTopicPath falls back to kTopics[0].
constexpr HelpTopic kTopics[] = {
    {HelpTopicId::Contents, "Html/top/0000.html", "目次"},
    {HelpTopicId::StabilityTitle, "Html/安定計算/01 標題/0000.html", "安定計算 標題"},
    {HelpTopicId::StabilityPileConditions, "Html/安定計算/02 杭条件/0000.html", "安定計算 杭条件"},
    {HelpTopicId::StabilityBasicData, "Html/安定計算/03 基本データ/0000.html", "安定計算 基本データ"},
    {HelpTopicId::StabilityPileConstants, "Html/安定計算/04 杭の定数/0000.html", "安定計算 杭の定数"},
    {HelpTopicId::StabilitySubgrade, "Html/安定計算/05 地盤反力係数/0000.html", "安定計算 地盤反力係数"},
    {HelpTopicId::StabilityAllowable, "Html/安定計算/06 許容値/0000.html", "安定計算 許容値"},
    {HelpTopicId::StabilityArrangement, "Html/安定計算/07 杭配置/0000.html", "安定計算 杭配置"},
    {HelpTopicId::StabilityArrangement2, "Html/安定計算/08 杭配置2/0000.html", "安定計算 杭配置２"},
    {HelpTopicId::StabilityLoads, "Html/安定計算/09 作用力/0000.html", "安定計算 作用力"},
    {HelpTopicId::StabilityFrontResistance, "Html/安定計算/10 底版の前面抵抗/0000.html",
     "安定計算 底版の前面抵抗"},
    {HelpTopicId::StabilityCaisson, "Html/安定計算/11 仮想ケーソン/0000.html", "安定計算 仮想ケーソン"},
    {HelpTopicId::SectionTitle, "Html/断面計算/01 標題/0000.html", "断面計算 標題"},
    {HelpTopicId::SectionBasicData, "Html/断面計算/02 基本データ/0000.html", "断面計算 基本データ"},
    {HelpTopicId::SectionSoilCementConstants, "Html/断面計算/03 杭の定数(鋼管ｿｲﾙｾﾒﾝﾄ杭)/0000.html",
     "断面計算 杭の定数（鋼管ソイルセメント杭）"},
    {HelpTopicId::SectionSteelPipeConstants, "Html/断面計算/04 杭の定数(鋼管杭)/0000.html",
     "断面計算 杭の定数（鋼管杭）"},
    {HelpTopicId::SectionRcConstants, "Html/断面計算/05 杭の定数(RC杭)/0000.html",
     "断面計算 杭の定数（RC杭）"},
    {HelpTopicId::SectionPhcConstants, "Html/断面計算/06 杭の定数(PHC杭)/0000.html",
     "断面計算 杭の定数（PHC杭）"},
    {HelpTopicId::SectionCastInPlaceConstants, "Html/断面計算/07 杭の定数(場所打ち杭)/0000.html",
     "断面計算 杭の定数（場所打ち杭）"},
    {HelpTopicId::SectionHSteelConstants, "Html/断面計算/08 杭の定数(H鋼杭)/0000.html",
     "断面計算 杭の定数（H鋼杭）"},
    {HelpTopicId::SectionScConstants, "Html/断面計算/09 杭の定数(SC杭)/0000.html",
     "断面計算 杭の定数（SC杭）"},
    {HelpTopicId::SectionCutoff, "Html/断面計算/10 カットオフ/0000.html", "断面計算 カットオフ"},
    {HelpTopicId::PileHeadTitle, "Html/杭頭処理/01 標題/0000.html", "杭頭処理 標題"},
    {HelpTopicId::PileHeadBasicData, "Html/杭頭処理/02 基本データ/0000.html", "杭頭処理 基本データ"},
    {HelpTopicId::PileHeadDimensions, "Html/杭頭処理/03 諸寸法/0000.html", "杭頭処理 諸寸法"},
    {HelpTopicId::SectionSubgrade, "Html/断面計算/11 地盤反力係数/0000.html", "断面計算 地盤反力係数"},
    {HelpTopicId::SectionRingDesign, "Html/計算結果/04 断面計算/鉄筋かご補強リングの設計/0000.html",
     "鉄筋かご補強リングの設計"},
    {HelpTopicId::SectionNegativeFriction, "Html/計算結果/04 断面計算/負の周面摩擦/0000.html",
     "負の周面摩擦による杭体照査"},
    {HelpTopicId::SectionRebarAmount, "Html/計算結果/04 断面計算/鉄筋量/0000.html", "最小最大鉄筋量の照査"},
    {HelpTopicId::StabilityResultWindow, "Html/計算結果/03 安定計算/0000.html", "安定計算の計算結果"},
    // The page of this topic ends in ".htm", as the calculation bar has always opened it.
    {HelpTopicId::PileComparison, "Html/杭比較表/1杭基礎比較データの作成方法/0000.htm",
     "杭基礎比較データの作成方法"},
    {HelpTopicId::BearingTitle, "Html/支持力計算/01 標題/0000.html", "支持力計算 標題"},
    {HelpTopicId::BearingPileConditions, "Html/支持力計算/02 杭条件/0000.html", "支持力計算 杭条件"},
    {HelpTopicId::BearingArrangement, "Html/支持力計算/03 杭配置/0000.html", "支持力計算 杭配置"},
    {HelpTopicId::BearingBasicData1, "Html/支持力計算/04 基本データ(1)/0000.html",
     "支持力計算 基本データ(１)"},
    {HelpTopicId::BearingBasicData2, "Html/支持力計算/05 基本データ(2)/0000.html",
     "支持力計算 基本データ(２)"},
    {HelpTopicId::BearingPileConstants, "Html/支持力計算/06 杭の定数/0000.html", "支持力計算 杭の定数"},
    {HelpTopicId::BearingStrataSingle, "Html/支持力計算/07 地層データ（単一）/0000.html",
     "支持力計算 地層データ（単一長杭）"},
    {HelpTopicId::BearingStrataDifferent, "Html/支持力計算/08 地層データ（異長）/0000.html",
     "支持力計算 地層データ（異長杭）"},
    {HelpTopicId::BearingFriction1, "Html/支持力計算/09 負の周面摩擦力(1)/0000.html",
     "支持力計算 負の周面摩擦力(１)"},
    {HelpTopicId::BearingFriction2, "Html/支持力計算/10 負の周面摩擦力(2)/0000.html",
     "支持力計算 負の周面摩擦力(２)"},
    {HelpTopicId::BearingNValues, "Html/支持力計算/11 N値データ/0000.html", "支持力計算 Ｎ値データ"},
    {HelpTopicId::LiquefactionTitle, "Html/液状化/01 標題/0000.html", "液状化 標題"},
    {HelpTopicId::LiquefactionBasicData, "Html/液状化/02 基本データ/0000.html", "液状化 基本データ"},
    {HelpTopicId::LiquefactionSoilConstants, "Html/液状化/03 土質定数/0000.html", "液状化 土質定数"},
    {HelpTopicId::LiquefactionNData, "Html/液状化/05 N値データ/0000.html", "液状化 N値データ"},
    {HelpTopicId::BearingResultWindow, "Html/計算結果/02 支持力計算/0000.html", "支持力計算の計算結果"},
    {HelpTopicId::PileHeadResultWindow, "Html/計算結果/05 杭頭処理/0000.html", "杭頭処理の計算"},
    {HelpTopicId::SectionResultWindow, "Html/計算結果/04 断面計算/計算結果画面/0000.html",
     "断面計算の計算結果"},
};

} // namespace

// The span views the static table itself, so it and every path and title it reaches stay valid for
// the whole run of the program.
std::span<const HelpTopic> HelpTopics() {
    return kTopics;
}

// Scans the table in order and returns the path of the first entry whose id matches.
const char* HelpTopicPath(HelpTopicId id) {
    for (const HelpTopic& t : kTopics)
        if (t.id == id)
            return t.path;
    // An id that no entry carries gets the contents page, so callers always receive a path and
    // never nullptr.
    return kTopics[0].path;
}

// Compares `path` with each entry's path as whole text, byte for byte, and returns the id of the
// first entry that matches. Case, slash direction and suffix all count. For example,
// "Html/杭比較表/1杭基礎比較データの作成方法/0000.html" finds nothing, because that page is stored with ".htm".
std::optional<HelpTopicId> FindHelpTopic(std::string_view path) {
    for (const HelpTopic& t : kTopics)
        if (path == t.path)
            return t.id;
    // Any text the table does not hold, the empty string included, gives no topic rather than a
    // fallback, unlike HelpTopicPath.
    return std::nullopt;
}

} // namespace zeko
