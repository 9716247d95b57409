// The help topics the program can open: one table from topic id to the page's path inside the
// help folder ("help" beside the program). Every help button and F1 names an id, never a path,
// so no window can open a page that the table does not know; the help-page tests check that
// every topic of the table has its page and that the contents page reaches it.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace zeko {

enum class HelpTopicId {
    Contents,
    // The stability input sheet, one topic per page.
    StabilityTitle,
    StabilityPileConditions,
    StabilityBasicData,
    StabilityPileConstants,
    StabilitySubgrade,
    StabilityAllowable,
    StabilityArrangement,
    StabilityArrangement2,
    StabilityLoads,
    StabilityFrontResistance,
    StabilityCaisson,
    // The subgrade page when the section sheet holds it, and the side dialogs of the pile-body
    // checks.
    SectionSubgrade,
    SectionRingDesign,
    SectionNegativeFriction,
    SectionRebarAmount,
    StabilityResultWindow,
    PileComparison,
    // The bearing-capacity input sheet, one topic per page (both pages 負の周面摩擦力(２) share one).
    BearingTitle,
    BearingPileConditions,
    BearingArrangement,
    BearingBasicData1,
    BearingBasicData2,
    BearingPileConstants,
    BearingStrataSingle,
    BearingStrataDifferent,
    BearingFriction1,
    BearingFriction2,
    BearingNValues,
    // The liquefaction input sheet.
    LiquefactionTitle,
    LiquefactionBasicData,
    LiquefactionSoilConstants,
    LiquefactionNData,
    // The bearing result window.
    BearingResultWindow,
    // The section input sheet, one topic per page (its subgrade page is SectionSubgrade).
    SectionTitle,
    SectionBasicData,
    SectionSoilCementConstants,
    SectionSteelPipeConstants,
    SectionRcConstants,
    SectionPhcConstants,
    SectionCastInPlaceConstants,
    SectionHSteelConstants,
    SectionScConstants,
    SectionCutoff,
    // The pile-head result frame.
    PileHeadResultWindow,
    // The pile-head input sheet, one topic per page.
    PileHeadTitle,
    PileHeadBasicData,
    PileHeadDimensions,
    // The section result window.
    SectionResultWindow,
};

struct HelpTopic {
    HelpTopicId id;
    const char* path;  // inside the help folder, with forward slashes
    const char* title; // what the page is about, as the contents page names it
};

// Every topic, in the order of the contents page.
std::span<const HelpTopic> HelpTopics();
// The page of `id` inside the help folder.
const char* HelpTopicPath(HelpTopicId id);
// The topic whose page is `path`, if the table knows one.
std::optional<HelpTopicId> FindHelpTopic(std::string_view path);

} // namespace zeko
