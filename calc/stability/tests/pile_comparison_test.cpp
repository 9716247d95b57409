// The pile-comparison file on small hand-made designs: the pile positions it walks, the governing
// case of each slot (displacement first, reaction where no displacement ratio counts, both head
// conditions), the stored stress results it takes, the lines it writes and a file that cannot
// be created.
#include "calc/stability/pile_comparison.hpp"

#include "calc/stability/antei.hpp"
#include "platform/headless.hpp"
#include "platform/text.hpp"
#include "record/calc_result_store.hpp"
#include "record/design_record.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

using namespace zeko;

namespace {

namespace fs = std::filesystem;

// A single-length design of steel-pipe piles on a 3 × 2 grid with its calculated cases set by
// hand: the reaction table and ground displacements the engine would have left.
struct ExportDesign {
    // The record is declared before calc, so calc, which is built from the record's raw pointer,
    // is destroyed first and never outlives it.
    std::unique_ptr<CDesignRecord> rec = CDesignRecord::Create();
    std::unique_ptr<CAntei> calc;

    // Each allowable comes in three sets: normal, LV1 and LV1 with liquefaction. The cases test
    // reads them back as displacement 10/20/25, push-in 1000/1500/1200 and pull-out 300/500/400,
    // with pull-out returned negated.
    ExportDesign() {
        CDesignRecord* r = rec.get();
        r->m_nPileKind = 1;
        r->m_nMethod = 1;
        r->m_dDiameter = 0.8;
        // The exported pile length adds the projection and the head embedding: 20 m + 0.5 m + 10
        // cm gives the 20.600 the grid test expects.
        r->m_dLength = 20.0;
        r->m_dProjection = 0.5;
        r->m_dHeadEmbed = 10.0; // cm
        r->m_nHeadFix = 1;
        r->m_nPattern = 1;
        // Three axis rows of two piles each give the six piles the export tests count.
        Rows(3, 2);
        r->m_dAllowDisp = 10.0;
        r->m_dAllowDispL1 = 20.0;
        r->m_dAllowDispL1Liq = 25.0;
        r->m_dPushIn = 1000.0;
        r->m_dPushInL1 = 1500.0;
        r->m_dPushInL1Liq = 1200.0;
        r->m_dPullOut = 300.0;
        r->m_dPullOutL1 = 500.0;
        r->m_dPullOutL1Liq = 400.0;
        calc = std::make_unique<CAntei>(r);
    }
    // Lets tests write d->m_... straight into the record, while d.calc, d.rec and the helpers stay
    // reachable with a dot.
    CDesignRecord* operator->() { return rec.get(); }

    // Fills all 30 row entries whatever the counts, so a later count change, as in the staggered
    // test, finds its distances ready. X runs 0, 1.5, 3 m along the axis rows and Y 0, -2, -4 m
    // across; each axis row holds perp piles and each perpendicular row holds axis piles.
    void Rows(int axis, int perp) {
        rec->m_nRowsAxis = static_cast<int16_t>(axis);
        rec->m_nRowsPerp = static_cast<int16_t>(perp);
        for (int i = 0; i < 30; ++i) {
            rec->m_aRowsAxis[i].dDistance = 1.5 * i;
            rec->m_aRowsAxis[i].nPiles = static_cast<int16_t>(perp);
            rec->m_aRowsPerp[i].dDistance = 0.0 - 2.0 * i;
            rec->m_aRowsPerp[i].nPiles = static_cast<int16_t>(axis);
        }
    }

    // Load case s computed as case k (the next one): direction, kind, loads, allowables set,
    // ground displacement for rigid and hinged heads, and the row reactions (rigid, hinged).
    int Case(int direction, int kind, double V, int allowSet, double disp, double dispHinged,
             std::vector<double> reactions, std::vector<double> hinged = {}, int liquefied = 0) {
        CDesignRecord* r = rec.get();
        // s indexes load cases and k calculated cases. Both grow together here, so s == k unless a
        // test rewrites the map afterwards.
        const int s = r->m_nCases;
        const int k = r->m_nCalcCases;
        CheckCase& c = r->m_aCheckCases[k];
        c.nDir = static_cast<int16_t>(direction);
        c.nKind = static_cast<int16_t>(kind);
        c.dV = V;
        // H and M follow V: a V of 1000 gives H 100 and M 200, which are the values
        // BuildCaseResult hands back.
        c.dH = V / 10.0;
        c.dM = V / 5.0;
        c.nAllowSet = static_cast<int16_t>(allowSet);
        c.nLiquefied = static_cast<int16_t>(liquefied);
        // This map ties a load case to its calculated case; tests overwrite entries to point past
        // m_nCalcCases.
        r->m_aStabilityCaseMap[s] = k;
        for (std::size_t i = 0; i < reactions.size(); ++i) {
            // Column 0 holds the rigid-head reaction and column 4 the hinged one. With no hinged
            // list both are the same, so the head choice then changes only the displacement.
            r->m_aReactionTable[k][i].d[0] = reactions[i];
            r->m_aReactionTable[k][i].d[4] = hinged.empty() ? reactions[i] : hinged[i];
        }
        // Displacements live on the engine object, not on the record, indexed by calculated case.
        calc->m_KuiCalc.m_dGroundDisp[k] = disp;
        calc->m_KuiCalc.m_dGroundDispH[k] = dispHinged;
        // The counts rise only after the writes, so each call fills the entry at the old count.
        r->m_nCases = static_cast<int16_t>(s + 1);
        r->m_nCalcCases = static_cast<int16_t>(k + 1);
        return s;
    }

    // Gathers four slots, laid out as CaseSlot shows: 0 direction 1 LV1, 1 other-direction LV1, 2
    // direction 1 normal, 3 other-direction normal. The call must return 1.
    std::vector<PileCaseResult> Worst() {
        PileCaseResult out[4];
        EXPECT_EQ(GatherWorstCases(rec.get(), calc.get(), out), 1);
        return std::vector<PileCaseResult>(out, out + 4);
    }
};

// The values of every element named `tag` in a file's text, in order.
std::vector<std::string> Values(const std::string& text, const std::string& tag) {
    std::vector<std::string> out;
    // The optional group allows attributes. [^<]* means only leaf elements match, and the
    // space-or-> after the name keeps Pmax from matching a longer tag.
    const std::regex re("<" + tag + "(?: [^>]*)?>([^<]*)</" + tag + ">");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1]);
    return out;
}

std::vector<std::string> Numbers(const std::string& text, const std::string& tag) {
    std::vector<std::string> out;
    // Only elements whose sole attribute is NO with digits match; the numbers come back in
    // document order.
    const std::regex re("<" + tag + " NO=\"([0-9]+)\">");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1]);
    return out;
}

class PileComparisonTest : public ::testing::Test {
  protected:
    // The directory name joins the process id and the test name, so tests in parallel processes
    // don't share it. Removing it first clears anything an aborted earlier run left behind.
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("zeko_khd_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // The file of the design as raw bytes and as UTF-8 text with LF line ends.
    std::string Export(ExportDesign& d, bool withCalc = true, const CCalcResultStore* store = nullptr) {
        const std::string path = (m_dir / "piles.khd").string();
        // The path is fixed, so a second Export in one test overwrites the first file.
        EXPECT_EQ(
            WritePileComparisonFile(path.c_str(), d.rec.get(), withCalc ? d.calc.get() : nullptr, store), 1);
        // The file is read in binary so m_bytes keeps CRLF and the raw Shift-JIS bytes for the
        // header check. The returned text is converted and stripped of CR so that expectations can
        // use \n.
        std::ifstream in(path, std::ios::binary);
        m_bytes.assign(std::istreambuf_iterator<char>(in), {});
        std::string text = ToUtf8(m_bytes);
        std::string lf;
        for (char c : text)
            if (c != '\r')
                lf += c;
        return lf;
    }

    // The fixture's own session collects the messages that the failing-path test reads.
    HeadlessSession ui;
    fs::path m_dir;
    std::string m_bytes;
};

// The table fits slot = (state == 2 ? 0 : 2) + (direction == 1 ? 0 : 1). Any direction other than
// 1 and any state other than 2 count as the second choice; for example, 7/1 gives 2 + 1 = 3.
TEST(PileComparisonSlots, DirectionAndStateGiveTheSlot) {
    struct Row {
        short direction, state;
        int slot;
    };
    const Row rows[] = {{1, 2, 0}, {2, 2, 1}, {1, 1, 2}, {2, 1, 3},
                        {0, 2, 1}, {7, 1, 3}, {1, 0, 2}, {2, 9, 3}};
    for (const Row& row : rows)
        EXPECT_EQ(CaseSlot(row.direction, row.state), row.slot) << row.direction << "/" << row.state;
}

TEST(PileComparisonCases, OneCaseWithItsAllowablesAndRatio) {
    HeadlessSession ui;
    ExportDesign d;
    // Reactions 200, 500 and -0.0 give a max of 500 and a min that must come out as +0.
    // Displacement 4 over allowable 10 gives the 0.4 ratio.
    d.Case(1, 1, 1000.0, 1, 4.0, 6.0, {200.0, 500.0, -0.0});         // 0 normal
    d.Case(2, 2, 2000.0, 2, 5.0, 8.0, {300.0, 900.0});               // 1 LV1
    // The liquefaction flag switches this case to the LV1-liquefied allowables, 25/1200/400.
    d.Case(1, 2, 3000.0, 2, 5.0, 8.0, {300.0, 600.0, -50.0}, {}, 1); // 2 LV1 with liquefaction
    // Kind 6 is treated as LV1 like kind 2, while kind 3 on the next line yields no result.
    d.Case(1, 6, 4000.0, 2, 5.0, 8.0, {100.0, 100.0, 100.0});        // 3 LV1 + temperature
    d.Case(1, 3, 5000.0, 2, 5.0, 8.0, {100.0, 100.0, 100.0});        // 4 another kind
    d.calc->m_KuiCalc.FindExtremeReactions(0, &d->m_aReactionTable[0][0]);
    // With -1 the rigid-head displacement 4.0 is taken; setting 1 further down switches to the
    // hinged 6.0.
    d.calc->m_nHeadCase = -1;

    const PileCaseResult normal = BuildCaseResult(d.rec.get(), d.calc.get(), 0, 0);
    EXPECT_EQ(normal.present, 1);
    EXPECT_EQ(normal.direction, 1);
    EXPECT_EQ(normal.state, 1);
    EXPECT_DOUBLE_EQ(normal.N, 1000.0);
    EXPECT_DOUBLE_EQ(normal.H, 100.0);
    EXPECT_DOUBLE_EQ(normal.M, 200.0);
    EXPECT_DOUBLE_EQ(normal.maxReaction, 500.0);
    EXPECT_EQ(normal.minReaction, 0.0);
    EXPECT_FALSE(std::signbit(normal.minReaction)) << "a negative zero is written as 0";
    EXPECT_DOUBLE_EQ(normal.displacement, 4.0);
    EXPECT_DOUBLE_EQ(normal.allowDisplacement, 10.0);
    EXPECT_DOUBLE_EQ(normal.allowPushIn, 1000.0);
    EXPECT_DOUBLE_EQ(normal.allowPullOut, -300.0);
    EXPECT_DOUBLE_EQ(normal.ratio, 0.4);
    // The last argument picks the ratio basis. 0 divides the displacement by its allowable; 1
    // divides the largest reaction by push-in, 500 / 1000 = 0.5.
    EXPECT_DOUBLE_EQ(BuildCaseResult(d.rec.get(), d.calc.get(), 0, 1).ratio, 0.5) << "by reaction";

    struct Row {
        int loadCase;
        int state;
        double allowDisp, push, pull;
    };
    const Row rows[] = {
        {1, 2, 20.0, 1500.0, -500.0}, {2, 2, 25.0, 1200.0, -400.0}, {3, 2, 20.0, 1500.0, -500.0}};
    for (const Row& row : rows) {
        const PileCaseResult r = BuildCaseResult(d.rec.get(), d.calc.get(), row.loadCase, 0);
        EXPECT_EQ(r.present, 1) << row.loadCase;
        EXPECT_EQ(r.state, row.state) << row.loadCase;
        EXPECT_DOUBLE_EQ(r.allowDisplacement, row.allowDisp) << row.loadCase;
        EXPECT_DOUBLE_EQ(r.allowPushIn, row.push) << row.loadCase;
        EXPECT_DOUBLE_EQ(r.allowPullOut, row.pull) << row.loadCase;
    }
    EXPECT_EQ(BuildCaseResult(d.rec.get(), d.calc.get(), 4, 0).present, 0) << "neither normal nor LV1";
    EXPECT_EQ(BuildCaseResult(d.rec.get(), nullptr, 0, 0).present, 0) << "no calculation";

    d.calc->m_nHeadCase = 1;
    EXPECT_DOUBLE_EQ(BuildCaseResult(d.rec.get(), d.calc.get(), 0, 0).displacement, 6.0) << "hinged head";

    // Different lengths: the forces allowed are the engine's of the case, the displacement the
    // record's of the case's allowables set.
    d->m_nLengthMode = 1;
    d.calc->m_KuiCalc.m_dPushAllow[2] = 777.0;
    d.calc->m_KuiCalc.m_dPullAllow[2] = 222.0;
    const PileCaseResult different = BuildCaseResult(d.rec.get(), d.calc.get(), 2, 1);
    EXPECT_DOUBLE_EQ(different.allowDisplacement, 20.0);
    EXPECT_DOUBLE_EQ(different.allowPushIn, 777.0);
    EXPECT_DOUBLE_EQ(different.allowPullOut, -222.0);
    EXPECT_DOUBLE_EQ(different.ratio, different.maxReaction / 777.0);
    // Reset so that the map checks below run with the single-length allowables.
    d->m_nLengthMode = 0;

    // Stored map entries that name no calculated case.
    for (int entry : {-1, 5, 100, 1 << 30}) {
        d->m_aStabilityCaseMap[0] = entry;
        const PileCaseResult r = BuildCaseResult(d.rec.get(), d.calc.get(), 0, 0);
        EXPECT_EQ(r.present, 0) << entry;
        EXPECT_EQ(r.ratio, 0.0) << entry;
    }
    // Load-case indices outside the case list are rejected the same way.
    for (int s : {-1, 50})
        EXPECT_EQ(BuildCaseResult(d.rec.get(), d.calc.get(), s, 0).present, 0) << s;
}

TEST(PileComparisonCases, GoverningCasePerSlot) {
    HeadlessSession ui;
    {
        SCOPED_TRACE("equal displacement ratios keep the first case; a larger one takes the slot");
        ExportDesign d;
        // Both normal direction 1 cases reach 5 / 10. The tie keeps the first, so slot 2 reports
        // 900 even though the second case reacts 950.
        d.Case(1, 1, 1000.0, 1, 5.0, 0.0, {100.0, 900.0, 100.0});
        d.Case(1, 1, 2000.0, 1, 5.0, 0.0, {100.0, 950.0, 100.0});
        // The LV1 displacement ratios are 2/20 and 3/20, so the larger one, with N 4000, takes
        // slot 1.
        d.Case(2, 2, 3000.0, 2, 2.0, 0.0, {100.0, 100.0});
        d.Case(2, 2, 4000.0, 2, 3.0, 0.0, {100.0, 100.0});
        const auto w = d.Worst();
        EXPECT_DOUBLE_EQ(w[2].N, 1000.0);
        EXPECT_DOUBLE_EQ(w[2].maxReaction, 900.0);
        EXPECT_DOUBLE_EQ(w[1].N, 4000.0);
        EXPECT_EQ(w[0].present, 0);
        EXPECT_EQ(w[3].present, 0);
    }
    {
        SCOPED_TRACE("all allowable displacements 0: the reaction ratio fills the slots");
        ExportDesign d;
        // Only the normal set is zeroed, the set these cases use. The slot then falls back to
        // reaction over push-in, 800 / 1000 = 0.8.
        d->m_dAllowDisp = 0.0;
        d.Case(1, 1, 1000.0, 1, 5.0, 0.0, {100.0, 300.0, 100.0});
        d.Case(1, 1, 2000.0, 1, 9.0, 0.0, {100.0, 800.0, 100.0});
        d.Case(1, 1, 3000.0, 1, 7.0, 0.0, {100.0, 500.0, 100.0});
        const auto w = d.Worst();
        EXPECT_EQ(w[2].present, 1);
        EXPECT_DOUBLE_EQ(w[2].N, 2000.0);
        EXPECT_DOUBLE_EQ(w[2].ratio, 0.8);
    }
    {
        SCOPED_TRACE("a slot filled by displacement keeps it against a larger reaction ratio");
        ExportDesign d;
        // The first case's displacement ratio of 0.5 fills slot 2. The second has no displacement
        // and a reaction ratio of 0.99, yet does not take its place.
        d.Case(1, 1, 1000.0, 1, 5.0, 0.0, {100.0, 100.0, 100.0});
        d.Case(1, 1, 2000.0, 1, 0.0, 0.0, {100.0, 990.0, 100.0});
        EXPECT_DOUBLE_EQ(d.Worst()[2].N, 1000.0);
    }
    {
        SCOPED_TRACE("a stored map entry out of range fills nothing");
        ExportDesign d;
        d.Case(1, 1, 1000.0, 1, 5.0, 0.0, {100.0, 100.0, 100.0});
        // Entry 7 names no calculated case when only one exists.
        d->m_aStabilityCaseMap[0] = 7;
        for (const PileCaseResult& r : d.Worst())
            EXPECT_EQ(r.present, 0);
    }
}

TEST(PileComparisonCases, BothHeadConditionsAreSearchedAndPutBack) {
    HeadlessSession ui;
    ExportDesign d;
    // m_nHeadFix 3 makes the search evaluate both rigid and hinged heads. Head case 1 is set so
    // the restore check has a non-default value to compare.
    d->m_nHeadFix = 3;
    d.calc->m_nHeadCase = 1;
    // Normal case: the hinged head moves more; seismic case: the rigid head moves more.
    d.Case(1, 1, 1000.0, 1, 4.0, 6.0, {100.0, 400.0, 100.0}, {100.0, 700.0, 100.0});
    d.Case(1, 2, 2000.0, 2, 12.0, 8.0, {100.0, 800.0, 100.0}, {100.0, 600.0, 100.0});
    const auto w = d.Worst();
    EXPECT_DOUBLE_EQ(w[2].displacement, 6.0);
    EXPECT_DOUBLE_EQ(w[2].maxReaction, 700.0) << "the hinged evaluation's reaction";
    EXPECT_DOUBLE_EQ(w[0].displacement, 12.0);
    EXPECT_DOUBLE_EQ(w[0].maxReaction, 800.0) << "the rigid evaluation's reaction";
    // Unary plus turns the int16_t into int for comparison and printing. Both fields must be back
    // as they were before the search.
    EXPECT_EQ(+d->m_nHeadFix, 3);
    EXPECT_EQ(d.calc->m_nHeadCase, 1);

    d->m_nHeadFix = 2;
    d.calc->m_nHeadCase = 0;
    d.Worst();
    EXPECT_EQ(+d->m_nHeadFix, 2);
    EXPECT_EQ(d.calc->m_nHeadCase, 0);

    PileCaseResult untouched[4];
    untouched[0].N = 42.0;
    // With no calculation the call returns 0 and leaves the caller's array unwritten.
    EXPECT_EQ(GatherWorstCases(d.rec.get(), nullptr, untouched), 0);
    EXPECT_EQ(untouched[0].N, 42.0);
}

// A stored stress result of the Mmax zone.
StressResult Stress(double direction, double code, std::initializer_list<std::pair<int, double>> values,
                    int zone = 1, int shown = 1) {
    StressResult s;
    // Zeroing first makes every slot not set here read 0, which the zero-allowable and kind tests
    // rely on.
    std::memset(&s, 0, sizeof s);
    s.bShown = static_cast<uint8_t>(shown);
    // Slot 33 carries the direction, 46 the zone (zone 2 is skipped) and 47 the load-case code. A
    // bShown of 2 is skipped.
    s.item.SetSlot(33, direction);
    s.item.SetSlot(46, zone);
    s.item.SetSlot(47, code);
    for (const auto& [k, v] : values)
        s.item.SetSlot(k, v);
    return s;
}

TEST(PileComparisonStress, GoverningStressResultPerSlot) {
    auto store = std::make_unique<CCalcResultStore>();
    auto rec = CDesignRecord::Create();
    // Each call sets the pile kind, replaces group g's stored results and gathers four summaries,
    // expecting a return of 1.
    const auto gather = [&](int kind, std::vector<StressResult> results, int g = 0) {
        rec->m_nPileKind = static_cast<int16_t>(kind);
        store->m_aStressResults[g].RemoveAll();
        for (const StressResult& s : results)
            store->m_aStressResults[g].Add(s);
        PileStressSummary out[4];
        EXPECT_EQ(GatherStressResults(rec.get(), store.get(), out, g), 1);
        return std::vector<PileStressSummary>(out, out + 4);
    };

    {
        SCOPED_TRACE(
            "steel pipe: largest ratio per slot; only shown Mmax results of normal or seismic cases count");
        // For steel pipe the ratio is slot 11 over slot 13. 100/200 = 0.5 and 150/200 = 0.75, so
        // the second result wins slot 2 and brings its τ 10, τa 80, thickness 12 and corrosion 2.
        // The excluded rows all score higher and must not win.
        const auto out = gather(
            1,
            {
                Stress(1, 1, {{11, 100.0}, {13, 200.0}, {12, -20.0}, {14, 200.0}, {5, 9.0}, {8, 1.0}}), // 0.5
                Stress(1, 1, {{11, 150.0}, {13, 200.0}, {17, 10.0}, {19, 80.0}, {5, 12.0}, {8, 2.0}}), // 0.75
                Stress(1, 1, {{11, 190.0}, {13, 200.0}}, 2),    // 1/2 Mmax
                Stress(1, 1, {{11, 190.0}, {13, 200.0}}, 1, 2), // not checked
                Stress(1, 3, {{11, 190.0}, {13, 200.0}}),       // another case code
                Stress(2, 6, {{11, 10.0}, {13, 200.0}}),        // seismic, second direction
                Stress(1e300, 1, {{11, 199.0}, {13, 200.0}}),   // damaged direction
                Stress(1, NAN, {{11, 199.0}, {13, 200.0}}),     // damaged case code
            });
        EXPECT_EQ(out[2].present, 1);
        EXPECT_DOUBLE_EQ(out[2].sigmaC, 150.0);
        EXPECT_DOUBLE_EQ(out[2].ratio, 0.75);
        EXPECT_DOUBLE_EQ(out[2].tau, 10.0);
        EXPECT_DOUBLE_EQ(out[2].tauA, 80.0);
        EXPECT_DOUBLE_EQ(out[2].pipeThickness, 12.0);
        EXPECT_DOUBLE_EQ(out[2].corrosion, 2.0);
        EXPECT_EQ(out[1].present, 1);
        EXPECT_DOUBLE_EQ(out[1].sigmaC, 10.0);
        EXPECT_EQ(out[0].present, 0);
        EXPECT_EQ(out[3].present, 0);
    }
    {
        SCOPED_TRACE("results whose allowables are 0 mark the slot with zero values");
        // Slot 13 is left at 0, so no ratio can be formed. Slot 3 is still marked present, but
        // with ratio 0 and σc 0 rather than 100.
        const auto out = gather(1, {Stress(2, 1, {{11, 100.0}, {12, 50.0}, {17, 5.0}})});
        EXPECT_EQ(out[3].present, 1);
        EXPECT_EQ(out[3].ratio, 0.0);
        EXPECT_EQ(out[3].sigmaC, 0.0);
    }
    {
        SCOPED_TRACE("SC: the pair nearer its allowable, the steel pair on a tie");
        // For SC the pairs are slots 12/16 and 14/18. In the normal case 8/10 = 0.8 beats 100/200
        // = 0.5, giving σc 8 and σca 10, σt from slot 13, and thickness and corrosion from slots
        // 25 and 26. The code-6 result ties at 0.5 and reports the 14/18 pair.
        const auto out = gather(6, {
                                       Stress(1, 1,
                                              {{12, 8.0},
                                               {16, 10.0},
                                               {14, 100.0},
                                               {18, 200.0},
                                               {13, 5.0},
                                               {17, 100.0},
                                               {25, 9.0},
                                               {26, 1.0}}),
                                       Stress(1, 6, {{12, 5.0}, {16, 10.0}, {14, 100.0}, {18, 200.0}}),
                                   });
        EXPECT_DOUBLE_EQ(out[2].sigmaC, 8.0);
        EXPECT_DOUBLE_EQ(out[2].sigmaCa, 10.0);
        EXPECT_DOUBLE_EQ(out[2].sigmaT, 5.0);
        EXPECT_DOUBLE_EQ(out[2].pipeThickness, 9.0);
        EXPECT_DOUBLE_EQ(out[0].sigmaC, 100.0);
        EXPECT_DOUBLE_EQ(out[0].sigmaCa, 200.0);
    }
    {
        SCOPED_TRACE("PHC: the tension ratio keeps its sign");
        // Tension is slot 12 over slot 14. -9/10 stays -0.9 and does not outrank 0.2, so the first
        // result scores 0.2 and loses to the second's 0.3; taking the magnitude would have made it
        // 0.9 and the winner.
        const auto out = gather(
            3, {
                   Stress(1, 1, {{11, 2.0}, {13, 10.0}, {12, -9.0}, {14, 10.0}, {21, 1.0}, {5, 90.0}}), // 0.2
                   Stress(1, 1, {{11, 3.0}, {13, 10.0}, {12, 1.0}, {14, 10.0}}),                        // 0.3
               });
        EXPECT_DOUBLE_EQ(out[2].sigmaC, 3.0);
        EXPECT_DOUBLE_EQ(out[2].ratio, 0.3);
    }
    {
        SCOPED_TRACE("RC and cast-in-place values, and a pile-kind No. index out of range");
        // Uses group 4 for RC. Wall thickness is slot 4 minus slot 8, the class comes from slot 31
        // and τa from slot 30.
        auto out =
            gather(2, {Stress(1, 1, {{21, 5.0}, {24, 10.0}, {4, 0.3}, {8, 0.2}, {31, 2.0}, {30, 1.0}})}, 4);
        EXPECT_DOUBLE_EQ(out[2].wallThickness, 0.3 - 0.2);
        EXPECT_DOUBLE_EQ(out[2].kindClass, 2.0);
        EXPECT_DOUBLE_EQ(out[2].tauA, 1.0);
        // Kind 4 reads rebar values from slots 6, 7, 9 and 10, and τa from slot 28.
        out = gather(
            4,
            {Stress(1, 1, {{21, 5.0}, {24, 10.0}, {6, 25.0}, {7, 20.0}, {9, 22.0}, {10, 10.0}, {28, 0.5}})});
        EXPECT_DOUBLE_EQ(out[2].rebarDiameter2, 22.0);
        EXPECT_DOUBLE_EQ(out[2].rebarCount1, 20.0);
        EXPECT_DOUBLE_EQ(out[2].tauA, 0.5);
        PileStressSummary none[4];
        // Groups 30 and -1 still return 1 but mark no slot present.
        EXPECT_EQ(GatherStressResults(rec.get(), store.get(), none, 30), 1);
        EXPECT_EQ(GatherStressResults(rec.get(), store.get(), none, -1), 1);
        for (const PileStressSummary& s : none)
            EXPECT_EQ(s.present, 0);
    }
}

TEST(PileComparisonLines, ResultsAreNumberedOverPresentSlotsWithTheKindsLines) {
    auto rec = CDesignRecord::Create();
    rec->m_dPipeDiameter = 0.9;
    PileCaseResult results[4];
    PileStressSummary stress[4];
    // Only slots 2 and 3 are present. The writer numbers results 1 and 2 over the present slots,
    // writes directions 1 and 2 as 断面方向 and 延長方向, and state 1 as 常時.
    for (int slot : {2, 3}) {
        results[slot].present = 1;
        results[slot].direction = static_cast<short>(slot == 2 ? 1 : 2);
        results[slot].state = 1;
        // 123.4567 is written with three decimals, rounded to 123.457.
        results[slot].maxReaction = 123.4567;
        // The pull-out allowable is what appears under Pmin_, as -300.000.
        results[slot].allowPullOut = -300.0;
    }
    // Only slot 3 has stress values, so σc appears once and the stress lines close the second
    // result.
    stress[3] = PileStressSummary{};
    stress[3].present = 1;
    stress[3].sigmaC = 1.5;
    stress[3].pipeThickness = 12.0;
    struct Row {
        int kind;
        std::vector<std::string> kindTags;
    };
    const Row rows[] = {
        {1, {"鋼管厚", "腐食代"}},
        {2, {"種別", "肉厚"}},
        {3, {"種別", "肉厚"}},
        {4, {"鉄筋径1", "鉄筋本数1", "鉄筋径2", "鉄筋本数2"}},
        {5, {}},
        {6, {"鋼管厚", "腐食代"}},
        {7, {"鋼管径", "鋼管厚", "腐食代"}},
    };
    // Lists all kind-specific tags. Each row checks that exactly its own tags appear once and the
    // rest not at all.
    const std::vector<std::string> all = {"種別",      "肉厚",   "鉄筋径1", "鉄筋本数1", "鉄筋径2",
                                          "鉄筋本数2", "鋼管径", "鋼管厚",  "腐食代"};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        rec->m_nPileKind = static_cast<int16_t>(row.kind);
        std::string out;
        EXPECT_EQ(WriteCalcResults(out, rec.get(), results, stress), 1);
        EXPECT_EQ(Numbers(out, "計算結果"), (std::vector<std::string>{"1", "2"}));
        EXPECT_EQ(Values(out, "方向"), (std::vector<std::string>{"断面方向", "延長方向"}));
        EXPECT_EQ(Values(out, "状態"), (std::vector<std::string>{"常時", "常時"}));
        EXPECT_EQ(Values(out, "Pmax"), (std::vector<std::string>{"123.457", "123.457"}));
        EXPECT_EQ(Values(out, "Pmin_"), (std::vector<std::string>{"-300.000", "-300.000"}));
        EXPECT_EQ(Values(out, "σc"), std::vector<std::string>{"1.500"})
            << "only the second result has stress values";
        for (const std::string& tag : all) {
            const bool expected =
                std::find(row.kindTags.begin(), row.kindTags.end(), tag) != row.kindTags.end();
            EXPECT_EQ(Values(out, tag).size(), expected ? 1u : 0u) << tag;
        }
        if (row.kind == 7) {
            // Kind 7's pipe diameter comes from the record's m_dPipeDiameter, 0.9.
            EXPECT_EQ(Values(out, "鋼管径"), std::vector<std::string>{"0.900"});
        }
        // The stress lines close the second result.
        EXPECT_NE(out.find("</τ_>\n"), std::string::npos);
        // The output must end with the second result's closing tag at three tabs, with nothing
        // after it.
        EXPECT_EQ(out.rfind("\t\t\t</計算結果>\n"), out.size() - std::string("\t\t\t</計算結果>\n").size());
    }
}

TEST_F(PileComparisonTest, GridPositionsInAxisThenPerpendicularOrder) {
    ExportDesign d;
    CopyToField(d->m_szTitle, ToCp932("橋脚 P1"));
    d.Case(1, 1, 1000.0, 1, 5.0, 0.0, {100.0, 400.0, 100.0});
    const std::string text = Export(d);
    // Checked on the raw bytes: the file opens with a Shift-JIS XML declaration followed by CRLF.
    EXPECT_EQ(m_bytes.rfind("<?xml version=\"1.0\" encoding=\"sjis\" ?>\r\n", 0), 0u);
    EXPECT_NE(text.find("<杭比較表 Version=\"1.00.00\" xmlns=\""), std::string::npos);
    EXPECT_NE(text.find("/app/Polvane\">\n\t<EXPORTS>\n\t\t<標題>橋脚 P1</標題>\n\t\t<杭情報 NO=\"1\">\n"),
              std::string::npos);
    EXPECT_TRUE(text.ends_with("\t\t</杭情報>\n\t</EXPORTS>\n</杭比較表>\n"));
    // Positions walk the axis rows outermost: X stays the same for both perpendicular positions
    // before moving on by 1.5 m.
    EXPECT_EQ(Numbers(text, "杭情報"), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(Values(text, "位置X"),
              (std::vector<std::string>{"0.000", "0.000", "1.500", "1.500", "3.000", "3.000"}));
    EXPECT_EQ(Values(text, "位置Y"),
              (std::vector<std::string>{"0.000", "-2.000", "0.000", "-2.000", "0.000", "-2.000"}));
    EXPECT_EQ(Values(text, "杭種No"), std::vector<std::string>(6, "1"));
    EXPECT_EQ(Values(text, "杭長"), std::vector<std::string>(6, "20.600"));
    EXPECT_EQ(Values(text, "杭径"), std::vector<std::string>(6, "0.800"));
    EXPECT_EQ(Values(text, "杭種"), std::vector<std::string>(6, "鋼管杭"));
    // Single-length designs write 計算方法 0; the different-length test expects 1.
    EXPECT_EQ(Values(text, "計算方法"), std::vector<std::string>(6, "0"));
    EXPECT_EQ(Values(text, "Pmax"), std::vector<std::string>(6, "400.000"))
        << "every pile carries the same results";

    // Without a calculation the piles are still written, but with no result elements.
    const std::string withoutCalc = Export(d, false);
    EXPECT_EQ(Numbers(withoutCalc, "杭情報").size(), 6u);
    EXPECT_TRUE(Values(withoutCalc, "Pmax").empty());
}

TEST_F(PileComparisonTest, StaggeredDeletedAndEmptyArrangements) {
    {
        SCOPED_TRACE("staggered 3 x 3 with one position deleted");
        ExportDesign d;
        // A staggered 3 × 3 grid keeps five of its nine positions, as the count after clearing the
        // deletion shows. Deleting (2, 2) leaves the four corners.
        d.Rows(3, 3);
        d->m_nPattern = 2;
        // Only the first m_nDeleted entries count, so the second entry is ignored.
        d->m_nDeleted = 1;
        d->m_aDeleted[0] = DeletedPile{2, 2}; // the centre
        d->m_aDeleted[1] = DeletedPile{1, 1}; // beyond the count: not deleted
        const std::string text = Export(d);
        EXPECT_EQ(Numbers(text, "杭情報"), (std::vector<std::string>{"1", "2", "3", "4"}));
        EXPECT_EQ(Values(text, "位置X"), (std::vector<std::string>{"0.000", "0.000", "3.000", "3.000"}));
        EXPECT_EQ(Values(text, "位置Y"), (std::vector<std::string>{"0.000", "-4.000", "0.000", "-4.000"}));
        d->m_nDeleted = 0;
        EXPECT_EQ(Numbers(Export(d), "杭情報").size(), 5u);
    }
    // Zero or negative counts, and 31, beyond the 30 row entries, all produce no pile. The title
    // is then followed directly by the closing tags.
    for (auto [axis, perp] : {std::pair{0, 2}, std::pair{3, 0}, std::pair{-1, 2}, std::pair{31, 2}}) {
        SCOPED_TRACE(std::to_string(axis) + " x " + std::to_string(perp) + " rows give no pile");
        ExportDesign d;
        d.Rows(axis, perp);
        const std::string text = Export(d);
        EXPECT_TRUE(Numbers(text, "杭情報").empty());
        EXPECT_NE(text.find("</標題>\n\t</EXPORTS>\n</杭比較表>\n"), std::string::npos);
    }
}

TEST_F(PileComparisonTest, DifferentLengthPilesTakeTheirGroupsLength) {
    ExportDesign d;
    d->m_nLengthMode = 1;
    // Slope direction 1 assigns groups along the perpendicular rows, so 杭種No alternates 1, 2
    // within each axis row.
    d->m_nSlopeDir = 1; // groups along the perpendicular rows
    for (int g = 0; g < 2; ++g) {
        d->m_adGroupLength[g] = 10.0 + g;
        d->m_adGroupProjection[g] = -1.0; // not counted
        d->m_adGroupHeadEmbed[g] = 50.0;
    }
    d->m_nPileKind = 7;
    d->m_dColumnDiameter = 1.1;
    // Group lengths of 10 and 11 m are written as 10.500 and 11.500; the negative group
    // projections do not lower them. Kind 7 takes its diameter from m_dColumnDiameter.
    const std::string text = Export(d);
    EXPECT_EQ(Values(text, "杭種No"), (std::vector<std::string>{"1", "2", "1", "2", "1", "2"}));
    EXPECT_EQ(Values(text, "杭長"),
              (std::vector<std::string>{"10.500", "11.500", "10.500", "11.500", "10.500", "11.500"}));
    EXPECT_EQ(Values(text, "杭径"), std::vector<std::string>(6, "1.100"));
    EXPECT_EQ(Values(text, "計算方法"), std::vector<std::string>(6, "1"));
}

TEST_F(PileComparisonTest, TitleIsEscapedAndAnUncreatablePathFails) {
    ExportDesign d;
    // &, <, " and > are escaped as entities, and the control character 0x01 is written as a space.
    CopyToField(d->m_szTitle, ToCp932("A&B <\"表\"> 橋\x01"));
    const std::string text = Export(d);
    EXPECT_NE(text.find("<標題>A&amp;B &lt;&quot;表&quot;&gt; 橋 </標題>"), std::string::npos);

    // The missing subdirectory makes the file impossible to create. The writer must return 0,
    // create neither the file nor the directory, leave no stray file in m_dir, and report the path
    // in a message.
    const std::string path = (m_dir / "missing" / "piles.khd").string();
    EXPECT_EQ(WritePileComparisonFile(path.c_str(), d.rec.get(), d.calc.get()), 0);
    EXPECT_FALSE(fs::exists(path));
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(m_dir))
        left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"piles.khd"}) << "no temporary file is left";
    ASSERT_FALSE(ui.services.Messages().empty());
    EXPECT_EQ(ui.services.LastMessage(), path + " を作成できません。");
    EXPECT_FALSE(fs::exists(m_dir / "missing"));
}

} // namespace
