// A report of a sample design with the sections this writer adds: for each pile kind the ground
// summary and the KH sections, as the design conditions will call them, then per case the
// in-ground member forces of every analysed row, as the details chapter will call them. The
// report and its figures are read back; with ZEKO_REPORT_SAMPLE_OUT set they are kept there
// for the output tool.
#include "calc/stability/subgrade_section.hpp"
#include "record/work_folder.hpp"
#include "calc/stability/tests/antei_fixture.hpp"
#include "calc/stability/tests/report_capture.hpp"

#include "record/calc_result_store.hpp"
#include "record/design_file.hpp"
#include "report/markup.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace zeko;
using namespace zeko::test;

namespace {

namespace fs = std::filesystem;

// The design-conditions calls of one pile kind: the summary, then the base and (with the group
// effect) group-effect KH sections from the values the calculation kept for it.
void WriteSubgrade(CReportFile* f, CAntei& a, int g) {
    CDesignRecord* r = a.m_pRecord;
    CKuiCalc& e = a.m_KuiCalc;
    r->m_nCurGroup = static_cast<int16_t>(g);
    const auto section = [&](int part, short v) {
        const int j = v == 1 || v == 3 ? 1 : 0;
        const double* K[5];
        for (int k = 0; k < 5; ++k)
            K[k] = e.m_dGroupK[k][g][v];
        const double(*beta)[30] = v < 2 ? e.m_dGroupBeta[g][j] : e.m_dGroupBetaGE[j][g];
        const double angle = r->m_nRaked != 0 ? r->m_aAngle2Axis[g] : 0.0;
        const KhTables kh(*r, g, j);
        WriteModulusSection(f, 0, part, r, e.m_dGroupKhValues[0][g][j], e.m_dGroupKhValues[1][g][j],
                            e.m_dGroupKhValues[2][g][j], e.m_dGroupKhValues[3][g][j], 1.0, kh.v[0], kh.v[1],
                            kh.v[2], kh.v[3], kh.v[4], kh.v[5], beta, K[0], K[1], K[2], K[3], K[4], v, angle);
    };
    section(1, 0);
    section(2, 0);
    if (r->m_nPileKind == kPileHSteel)
        section(2, 1);
    if (r->m_nGroupEffect == 1) {
        section(2, 2);
        section(2, 3);
    }
}

// The details chapter's calls: per case the loads on projecting piles, then every row.
void WriteMemberForces(CReportFile* f, CAntei& a) {
    CDesignRecord* r = a.m_pRecord;
    CKuiCalc& e = a.m_KuiCalc;
    for (int c = 0; c < r->m_nCalcCases; ++c) {
        const int d = r->m_aCheckCases[c].m_nDirection;
        const int n = d == 1 ? r->m_nRowsAxis : r->m_nRowsPerp;
        e.m_bBodyLoad = 0;
        if (r->m_dProjection > 0.0 && r->m_nCheckCaseBodyLoad[c] != 0) {
            e.m_bBodyLoad = 1;
            e.m_BodyLoad = r->m_aCasePileLoads[c];
        }
        int analysed = 0;
        for (int k = 0; k < n; ++k)
            analysed += e.m_nRowCalc[d - 1][k] != 0;
        for (int m = 0; m < n; ++m) {
            EXPECT_TRUE(a.SelectGroundForceGroup(c, m));
            EXPECT_TRUE(a.WriteGroundForces(f, c, m, analysed > 1 ? 1 : 0));
        }
    }
}

TEST(SampleReport, SubgradeSectionsAndMemberForcesOfTheRakedAbutment) {
    const fs::path sample = fs::path(ZEKO_SAMPLE_DIR) / "橋台_鋼管杭_斜杭.KUI6";
    if (!fs::exists(sample))
        GTEST_SKIP() << "the sample designs are written by the whole build";
    HeadlessSession session;
    ReportFolder folder;
    const char* keep = std::getenv("ZEKO_REPORT_SAMPLE_OUT");
    const std::string dir = keep != nullptr ? std::string(keep) + "/" : folder.Dir();
    fs::create_directories(dir);

    auto r = CDesignRecord::Create();
    CalcResultStoreOwner results;
    {
        File file(sample, File::Mode::Read);
        ASSERT_EQ(ReadDesignFile(file, *r, results), 0);
    }
    // The document takes the unit system from the file's header; the samples are SI.
    r->m_nUnitSI = 1;
    r->m_dUnitFactor = kGravity;
    SetWorkFolder(*r, dir);
    auto a = RunAntei(r.get());
    ASSERT_NE(a, nullptr);

    const std::string path = dir + "stability_report_ii.prn";
    {
        CReportFile f(path, 0);
        for (int g = 0; g < std::max(1, r->GetGroupCount()); ++g)
            WriteSubgrade(&f, *a, g);
        WriteMemberForces(&f, *a);
    }
    EXPECT_TRUE(session.services.Messages().empty());

    std::ifstream in(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    const markup::Document doc = markup::ReadMarkup(bytes);
    EXPECT_TRUE(doc.unknownTags.empty());
    int images = 0, begins = 0, ends = 0;
    for (const markup::Block& b : doc.blocks) {
        if (b.kind == markup::Block::Kind::Image) {
            ++images;
            EXPECT_TRUE(fs::exists(b.image.src)) << b.image.src;
        }
        begins += b.kind == markup::Block::Kind::ProtectBegin;
        ends += b.kind == markup::Block::Kind::ProtectEnd;
    }
    // A KH figure per section and a diagram per analysed row and case: the raked rows and the
    // first vertical row, in both directions.
    EXPECT_GE(images, 2 + r->m_nCalcCases);
    // Every protected block is closed (a walk split into two tables closes one more).
    EXPECT_GT(begins, 0);
    EXPECT_GE(ends, begins);
}

} // namespace
