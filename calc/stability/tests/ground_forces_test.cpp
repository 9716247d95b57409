// The in-ground member forces: the depth walk, the force tables of the three head conditions
// against the engine's own largest moments, the picture files, the group selection of
// different-length designs and which piles of a group are written.
#include "calc/stability/tests/antei_fixture.hpp"
#include "record/work_folder.hpp"
#include "calc/stability/tests/report_capture.hpp"

#include "engine/tests/design_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>

using namespace zeko;
using namespace zeko::test;

namespace {

// E0 that makes β of the normal kH set exactly π/8: a free head's largest moment then lies at
// π/(4β) = 2.0 m, a point of the depth walk.
double GroundForBeta(double beta) {
    const double kh = 4.0 * kPileEI * std::pow(beta, 4) / kPileD;
    return 0.3 * kh * std::pow(std::sqrt(kPileD / beta) / 0.3, 0.75);
}

// The body cells of the force tables: [row][column] → the text of the cell, blanks trimmed.
std::map<int, std::map<int, std::string>> Cells(const std::string& text) {
    std::map<int, std::map<int, std::string>> out;
    static const std::regex cell("<TD= *(-?[0-9.]+),ROW=([0-9]+),SCOL=([0-9]),");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), cell); it != std::sregex_iterator(); ++it)
        out[std::stoi((*it)[2])][std::stoi((*it)[3])] = (*it)[1];
    return out;
}

std::string Trimmed(const std::string& s) {
    return s.substr(s.find_first_not_of(' '));
}

TEST(GroundForces, LongPileTablesMeetTheEnginesLargestMoment) {
    struct Row {
        int headFix;
        const char* table; // the TABLE line of the first 60 of 61 points
        const char* indent;
        int hingedM;    // column of the hinged-head moment
        bool fixedLine; // the 杭頭剛結 line under the figure
    };
    const Row rows[] = {
        // 固定: the hinged columns take the fixed-head PH with no head moment.
        {1, "<TABLE ROW=62,COL=6>", "<INDENT NO=6>", 4, true},
        {2, "<TABLE ROW=62,COL=4>", "<INDENT NO=14>", 2, false},
        {3, "<TABLE ROW=63,COL=7>", "<INDENT NO=6>", 5, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.headFix);
        HeadlessSession session;
        ReportFolder folder;
        AnteiDesign d;
        d.Ground({{kPileL, GroundForBeta(kPi / 8.0), 1.0}});
        d->m_nHeadFix = static_cast<int16_t>(row.headFix);
        d.Case(1, 1, 9000.0, 900.0, 0.0, 1, "常時");
        folder.UseAsWorkDir(d.get());
        auto a = RunAntei(d.get());
        ASSERT_NE(a, nullptr);
        ASSERT_NEAR(a->m_KuiCalc.m_dGroupKhValues[1][0][0], kPi / 8.0, 1e-9);

        const std::string text =
            folder.Written([&](CReportFile* f) { EXPECT_TRUE(a->WriteGroundForces(f, 0, 0, 0)); });
        EXPECT_EQ(text.rfind("<RP>\n<PROTECT>\n<PRE>\n　　　地中部断面力\n\n</PRE>\n", 0), 0u);
        // L = 30 with no projection: 61 points, a table of 60 and one of 1.
        EXPECT_TRUE(Has(text, std::string(row.indent) + "\n" + row.table));
        EXPECT_TRUE(Has(text, "<TD=  0.00,ROW=" + std::to_string(row.headFix == 3 ? 3 : 2) + ",SCOL=0,"));
        EXPECT_EQ(a->m_nDepthPoints, 61);

        const PileResultCell& e = d->m_aReactionTable[0][0];
        const double depth = a->m_KuiCalc.m_dRowMmax0Depth[0][0];
        ASSERT_NEAR(depth, 2.0, 1e-6);
        // The largest hinged-head moment of the table, at its depth, is the engine's.
        const auto cells = Cells(text.substr(0, text.find("</TABLE>")));
        const int header = row.headFix == 3 ? 3 : 2;
        int best = -1;
        double largest = -1.0;
        for (const auto& [r, cols] : cells) {
            if (r < header || !cols.count(row.hingedM))
                continue;
            const double m = std::fabs(std::stod(cols.at(row.hingedM)));
            if (m > largest) {
                largest = m;
                best = r;
            }
        }
        ASSERT_GE(best, 0);
        EXPECT_EQ(cells.at(best).at(row.hingedM), Trimmed(Format("%9.2f", e.d[6])));
        EXPECT_EQ(cells.at(best).at(0), Trimmed(Format("%6.2f", depth)));
        EXPECT_TRUE(Has(text, Format("    杭頭ヒンジ  %8.2f (kN･m)   深さ   %6.2f (m)\n", e.d[6], depth)));
        EXPECT_EQ(Has(text, "    杭頭剛結　  "), row.fixedLine);
        EXPECT_TRUE(folder.Has("KUIMS0-0.EMF"));
        EXPECT_TRUE(Has(text, "<PROTECT>\n<IMG SRC=\"" + folder.Dir() +
                                  "KUIMS0-0.EMF\",ALIGN=CENTER,SIZE=30%>\n</PROTECT>\n"));
        EXPECT_TRUE(session.services.Messages().empty());
    }
}

TEST(GroundForces, RowsThatWereNotAnalysedWriteNothingAndEveryFigureHasItsOwnFile) {
    HeadlessSession session;
    ReportFolder folder;
    AnteiDesign d;
    d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
    folder.UseAsWorkDir(d.get());
    auto a = RunAntei(d.get());
    ASSERT_NE(a, nullptr);
    // The first vertical row stands for all vertical rows.
    EXPECT_EQ(folder.Written([&](CReportFile* f) { EXPECT_TRUE(a->WriteGroundForces(f, 0, 1, 0)); }), "");
    EXPECT_EQ(
        folder.Written([&](CReportFile* f) { EXPECT_TRUE(a->WriteGroundForces(f, 0, 0, 0)); }).substr(0, 5),
        "<RP>\n");

    // Case 1 row 11 and case 11 row 1 must not share a name.
    for (int c = 1; c < 12; ++c)
        d->m_aCheckCases[c] = d->m_aCheckCases[0];
    d->m_nCalcCases = 12;
    a->m_KuiCalc.m_nRowCalc[0][1] = a->m_KuiCalc.m_nRowCalc[0][11] = 1;
    const std::string text = folder.Written([&](CReportFile* f) {
        EXPECT_TRUE(a->WriteGroundForces(f, 1, 11, 1));
        EXPECT_TRUE(a->WriteGroundForces(f, 11, 1, 1));
    });
    EXPECT_TRUE(Has(text, "　　　第12列の地中部断面力\n"));
    EXPECT_TRUE(Has(text, "　　　第2列の地中部断面力\n"));
    EXPECT_TRUE(folder.Has("KUIMS1-11.EMF"));
    EXPECT_TRUE(folder.Has("KUIMS11-1.EMF"));
}

TEST(GroundForces, DepthWalkStepsFromTheHeadToTheTip) {
    struct Case {
        double P, L;
        int points;
        double first, second, last;
        const char* why;
    };
    const Case cases[] = {
        {0.0, 10.0, 21, 0.0, 0.5, 10.0, "half-metre steps"},
        {1.3, 12.0, 28, -1.3, -1.0, 12.0, "the head, then the whole steps"},
        {1.0, 12.0, 27, -1.0, -0.5, 12.0, "a head on a step: no extra point"},
        {1.0, 29.2, 32, -1.0, 0.0, 29.2, "P + L above 30: metre steps, the last one clamped to L"},
        {0.0, 30.0, 61, 0.0, 0.5, 30.0, "exactly 30 keeps half metres"},
        {0.0, 1000.0, 100, 0.0, 1.0, 99.0, "never more than 100 points"},
    };
    AnteiDesign d;
    d->m_nCalcCases = 1;
    d->m_aCheckCases[0].m_nDirection = 1;
    d->m_aCheckCases[0].m_nKhSet = 1;
    auto a = std::make_unique<CAntei>(d.get()); // the engine is megabytes: on the heap
    const double entry[7] = {};
    const double zero[2] = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        d->m_dProjection = c.P;
        d->m_dLength = c.L;
        ASSERT_TRUE(a->ComputeDepthWalk(0, entry, zero, false));
        ASSERT_EQ(a->m_nDepthPoints, c.points);
        EXPECT_NEAR(a->m_dDepth[0], c.first, 1e-12);
        EXPECT_NEAR(a->m_dDepth[1], c.second, 1e-12);
        EXPECT_NEAR(a->m_dDepth[c.points - 1], c.last, 1e-12);
    }
}

TEST(GroundForces, SixtyOneRowsSplitIntoTwoTables) {
    HeadlessSession session;
    ReportFolder folder;
    AnteiDesign d;
    d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
    folder.UseAsWorkDir(d.get());
    auto a = RunAntei(d.get());
    ASSERT_NE(a, nullptr);
    const std::string text =
        folder.Written([&](CReportFile* f) { EXPECT_TRUE(a->WriteGroundForces(f, 0, 0, 0)); });
    EXPECT_EQ(Count(text, "<TABLE "), 2);
    EXPECT_TRUE(Has(text, "<TABLE ROW=62,COL=6>\n"));
    EXPECT_TRUE(Has(text, "</LOOP>\n</TABLE>\n</PROTECT>\n<RP>\n<INDENT NO=6>\n<TABLE ROW=3,COL=6>\n"));
    EXPECT_TRUE(
        Has(text, "<TL=9,SROW=2,SCOL=5,EROW=2,ECOL=5>\n<TD= 30.00,ROW=2,SCOL=0,ECOL=0,ALIGN=CENTER>\n"));
    EXPECT_EQ(Count(text, "</TABLE>\n</PROTECT>\n"), 2);
}

struct GroupDesign : AnteiDesign {
    GroupDesign() {
        DifferentLengths();
        Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
    }
};

TEST(GroundForces, GroupSelectionGivesTheWalkTheGroupsPileAndSprings) {
    HeadlessSession session;
    ReportFolder folder;
    GroupDesign d;
    folder.UseAsWorkDir(d.get());
    auto a = RunAntei(d.get());
    ASSERT_NE(a, nullptr);
    // The analysis left the last No. current in the engine and No. 1 in the record.
    const int before = d->m_nCurGroup;
    ASSERT_TRUE(a->SelectGroundForceGroup(0, 1));
    EXPECT_EQ(+d->m_nCurGroup, before);
    EXPECT_EQ(+d->m_dLength, 25.0);
    EXPECT_EQ(+d->m_dProjection, 1.0);
    EXPECT_EQ(+d->m_dYoung, 3.0e7);

    const std::string text =
        folder.Written([&](CReportFile* f) { EXPECT_TRUE(a->WriteGroundForcesMulti(f, 0, 1)); });
    EXPECT_TRUE(Has(text, "　　　(2) 杭種番号 2 の地中部断面力\n\n　　　 No 軸-直 2-1 \n"));
    // The head of the walk moves as the footing moved that pile only with No. 2's pile and
    // springs (the walk left behind is that of the group's third pile, the last one written).
    EXPECT_NEAR(a->m_dDepth[0], -1.0, 1e-12);
    EXPECT_EQ(Format("%7.2f", a->m_dDispFixed[0]), Format("%7.2f", a->m_KuiCalc.m_dPileDisp[0][0][1][2]));
}

TEST(GroundForces, PilesWithoutHorizontalLoadAreSkippedOneByOne) {
    HeadlessSession session;
    ReportFolder folder;
    GroupDesign d;
    folder.UseAsWorkDir(d.get());
    auto a = RunAntei(d.get());
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->SelectGroundForceGroup(0, 1));
    // The first pile of group 2 carries no horizontal load; the later ones do.
    d->m_aResultGrid[0][1][0].d[1] = d->m_aResultGrid[0][1][0].d[2] = 0.0;
    std::string text =
        folder.Written([&](CReportFile* f) { EXPECT_TRUE(a->WriteGroundForcesMulti(f, 0, 1)); });
    EXPECT_EQ(Count(text, "杭種番号 2 の地中部断面力"), 1);
    EXPECT_FALSE(Has(text, "No 軸-直 2-1 "));
    EXPECT_TRUE(Has(text, "　　　(2) 杭種番号 2 の地中部断面力\n\n　　　 No 軸-直 2-2 \n"));
    EXPECT_TRUE(Has(text, "No 軸-直 2-3 "));
    EXPECT_FALSE(folder.Has("KUIMS0-1-0.EMF"));
    EXPECT_TRUE(folder.Has("KUIMS0-1-2.EMF"));

    for (int s = 0; s < 3; ++s)
        d->m_aResultGrid[0][1][s].d[1] = d->m_aResultGrid[0][1][s].d[2] = 0.0;
    EXPECT_EQ(folder.Written([&](CReportFile* f) { EXPECT_TRUE(a->WriteGroundForcesMulti(f, 0, 1)); }),
              "<RP>\n");
}

TEST(GroundForces, AFigureThatCannotBeMadeCostsOnlyThePicture) {
    HeadlessSession session;
    ReportFolder folder;
    AnteiDesign d;
    d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
    auto a = RunAntei(d.get());
    ASSERT_NE(a, nullptr);
    SetWorkFolder(*d.get(), folder.Dir() + "missing/");
    const std::string text =
        folder.Written([&](CReportFile* f) { EXPECT_TRUE(a->WriteGroundForces(f, 0, 0, 0)); });
    EXPECT_FALSE(Has(text, "<IMG"));
    EXPECT_TRUE(Has(text, "地中部最大モーメント\n"));
    ASSERT_EQ(session.services.Messages().size(), 1u);
    EXPECT_EQ(session.services.LastMessage(), folder.Dir() +
                                                  "missing/KUIMS0-0.EMF を作成できません。\nフォルダ " +
                                                  folder.Dir() + "missing がありません");
}

} // namespace

namespace {

TEST(GroundForces, GravitationalDesignsLabelTheirForcesInTonnes) {
    HeadlessSession session;
    ReportFolder folder;
    AnteiDesign d;
    d->m_nHeadFix = 3;
    d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
    folder.UseAsWorkDir(d.get());
    auto a = RunAntei(d.get());
    ASSERT_NE(a, nullptr);
    // The labels follow the unit system the values were computed in.
    d->m_nUnitSI = 0;
    const std::string text =
        folder.Written([&](CReportFile* f) { EXPECT_TRUE(a->WriteGroundForces(f, 0, 0, 0)); });
    EXPECT_FALSE(Has(text, "kN"));
    EXPECT_TRUE(Has(text, "<TD=(tf･m),    ROW=2,SCOL=2,ECOL=2,ALIGN=CENTER>\n"));
    EXPECT_TRUE(Has(text, "<TD=(tf),\t\tROW=2,SCOL=6,ECOL=6,ALIGN=CENTER>\n"));
    EXPECT_TRUE(Has(text, " (tf･m)   深さ   "));
}

} // namespace

namespace {

TEST(GroundForces, CasesBeyondTheResultsAndQuotesInThePicturePath) {
    HeadlessSession session;
    ReportFolder folder;
    AnteiDesign d;
    d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
    auto a = RunAntei(d.get());
    ASSERT_NE(a, nullptr);
    // The result tables hold 50 cases: a count beyond them reaches no further.
    d->m_nCalcCases = 60;
    a->m_KuiCalc.m_nRowCalc[0][0] = 1;
    d->m_aCheckCases[50] = d->m_aCheckCases[0];
    EXPECT_EQ(folder.Written([&](CReportFile* f) { EXPECT_TRUE(a->WriteGroundForces(f, 50, 0, 0)); }), "");
    d->m_nCalcCases = 1;

    // A double quote in the work folder would end the picture's name early.
    std::filesystem::create_directories(folder.Dir() + "q\"d");
    SetWorkFolder(*d.get(), folder.Dir() + "q\"d/");
    const std::string text =
        folder.Written([&](CReportFile* f) { EXPECT_TRUE(a->WriteGroundForces(f, 0, 0, 0)); });
    EXPECT_TRUE(Has(text, "<IMG SRC=\"" + folder.Dir() + "q?d/KUIMS0-0.EMF\",ALIGN=CENTER,SIZE=30%>\n"));
}

TEST(GroundForces, ResultsTheEngineRefusesGiveNoTable) {
    // A damaged stored result (a head force that is not a number): the engine refuses the pile
    // body, so the chapter writes no table, keeps no depth points and says why, single-length
    // and different-length alike, rather than tabulating the zeros of a refused step.
    auto check = [](AnteiDesign& d, bool multi) {
        SCOPED_TRACE(multi ? "a pile of a group" : "one row");
        HeadlessSession session;
        ReportFolder folder;
        folder.UseAsWorkDir(d.get());
        auto a = RunAntei(d.get());
        ASSERT_NE(a, nullptr);
        PileResultCell& cell = multi ? d->m_aResultGrid[0][1][0] : d->m_aReactionTable[0][0];
        cell.d[1] = std::nan("");
        const std::string text = folder.Written([&](CReportFile* f) {
            EXPECT_TRUE(a->SelectGroundForceGroup(0, multi ? 1 : 0));
            EXPECT_FALSE(multi ? a->WriteGroundForcesMulti(f, 0, 1) : a->WriteGroundForces(f, 0, 0, 0));
        });
        EXPECT_EQ(text, multi ? "<RP>\n" : "");
        EXPECT_EQ(a->m_nDepthPoints, 0);
        EXPECT_STREQ(a->m_KuiCalc.m_szCalcError, "計算ケース1の杭体の断面力が計算できません。");
        EXPECT_FALSE(folder.Has(multi ? "KUIMS0-1-0.EMF" : "KUIMS0-0.EMF"));
    };
    AnteiDesign single;
    single.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
    check(single, false);
    GroupDesign group;
    check(group, true);
}

} // namespace
