// The pile-comparison file (.khd): an XML document in CP932 for the program that compares pile
// foundations. It holds the design's title and one element per existing pile position with its
// position, length, diameter, kind and design method; each carries the governing stability
// result of every direction and load state (normal, seismic) with the stored pile-body
// stress-check values of the same direction and state.
#pragma once

#include <string>

namespace zeko {

class CAntei;
class CCalcResultStore;
struct CDesignRecord;

// One governing stability result (four of them, one per slot).
struct PileCaseResult {
    short direction = 0; // 1 first, 2 second
    short state = 0;     // 1 normal, 2 seismic
    double N = 0.0, H = 0.0, M = 0.0;
    double displacement = 0.0;
    double maxReaction = 0.0;
    double minReaction = 0.0;
    double allowDisplacement = 0.0;
    double allowPushIn = 0.0;
    double allowPullOut = 0.0; // with its sign reversed
    double ratio = 0.0;        // displacement or reaction against its allowable, by the pass
    int present = 0;
};

// The governing stress-check values of one slot (four of them); each pile kind fills its own
// further values.
struct PileStressSummary {
    double sigmaC = 0.0, sigmaT = 0.0, tau = 0.0;
    double sigmaCa = 0.0, sigmaTa = 0.0, tauA = 0.0;
    double ratio = 0.0;
    double pipeThickness = 0.0, corrosion = 0.0, wallThickness = 0.0, kindClass = 0.0;
    double rebarDiameter1 = 0.0, rebarCount1 = 0.0, rebarDiameter2 = 0.0, rebarCount2 = 0.0;
    int present = 0;
};

// Slot of a direction and state: direction 1 seismic 0, direction 2 seismic 1, direction 1
// normal 2, direction 2 normal 3 (any other direction counts as 2, any other state as normal).
int CaseSlot(short direction, short state);

// The stability result of load case `loadCase` through its stored calculated case; a cleared
// record without calc, for a load case or map entry that names no calculated case, and for a
// case that is neither normal nor level-1 seismic.
PileCaseResult BuildCaseResult(const CDesignRecord* record, const CAntei* calc, int loadCase, int byReaction);

// Fills out[4] with the case of largest displacement ratio per slot (over both head conditions
// when the design has both), and slots where no case has one with the case of largest reaction
// ratio. The record's head fixity and calc's head case are put back. 0 without calc (out
// untouched), else 1.
int GatherWorstCases(CDesignRecord* record, CAntei* calc, PileCaseResult out[4]);

// The governing shown Mmax stress results of pile-kind No. g per slot. 1.
int GatherStressResults(const CDesignRecord* record, const CCalcResultStore* results,
                        PileStressSummary out[4], int g);

// The text of one pile element and of its result elements (UTF-8, "\n" line ends, the file's
// tab indentation), appended to `out`. Both give 1.
int WritePileInfo(std::string& out, const CDesignRecord* record, int number, int axisRow, int perpRow,
                  const PileCaseResult results[4], const PileStressSummary stress[4]);
int WriteCalcResults(std::string& out, const CDesignRecord* record, const PileCaseResult results[4],
                     const PileStressSummary stress[4]);

// The whole file (CP932, CR LF) for the design, its stability results (calc may be null: the
// piles are written without results) and its stored stress results (may be null). Written
// through a temporary file renamed into place: 1 when written; 0 with "%s を作成できません。"
// shown when the file cannot be created, and then no file is left at path.
int WritePileComparisonFile(const char* path, CDesignRecord* record, CAntei* calc,
                            const CCalcResultStore* results = nullptr);

} // namespace zeko
