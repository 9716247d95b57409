// The shipped samples as a user gets them: each file reopens through the document without a
// message, with every stability page complete (the bits the calculation needs and every mark
// of the page bar), and the stability calculation computes it; the pile constants, the pile
// count and the results are checked against hand values. The build's files repeat byte for
// byte on every run of the generator.
#include "shell/samples/sample_designs.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/catalogue.hpp"
#include "engine/kui_calc.hpp"
#include "input/checks/input_checks.hpp"
#include "platform/headless.hpp"
#include "platform/text.hpp"
#include "record/zeko_doc.hpp"

namespace zeko {
namespace {

namespace fs = std::filesystem;

class TempFolder {
  public:
    // Per process: ctest runs the tests of this file side by side.
    explicit TempFolder(const std::string& name)
        : m_path(fs::temp_directory_path() / ("zeko_samples_" + name + "_" + std::to_string(getpid()))) {
        fs::remove_all(m_path);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const fs::path& path() const { return m_path; }

  private:
    fs::path m_path;
};

std::vector<char> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes the samples as the build does: catalogues from the source tree, no message shown.
void Generate(const fs::path& folder) {
    HeadlessSession ui;
    SetCatalogueFolder(fs::path(ZEKO_TEST_DATA) / "engine" / "data");
    std::string error;
    ASSERT_TRUE(WriteSampleDesigns(folder, &error)) << error;
    EXPECT_TRUE(ui.services.Messages().empty()) << ui.services.LastMessage();
}

// Hand values of one sample (SI: m, kN). Kv = a·Ap·E/L with r = L/D ≥ 10 in every sample, so
// the short-pile rule (r raised to 10) never applies and r·D = L.
struct Expected {
    const char* file;
    int piles; // rows along the axis × rows across
    double Ap; // m2
    double I;  // m4
    double E;  // kN/m2
    double Kv; // kN/m
};

const std::vector<Expected>& ExpectedValues() {
    static const std::vector<Expected> values = [] {
        std::vector<Expected> v;
        // Pier: cast-in-place φ1.2, L = 20 m, 3 × 4 rows. Ap = π/4·D², I = π/64·D⁴, E = 2.5e7.
        // a = 0.031·r − 0.15 with r = 20/1.2.
        {
            const double Ap = kPi / 4.0 * 1.2 * 1.2;
            const double a = 0.031 * (20.0 / 1.2) - 0.15;
            v.push_back({"橋脚_場所打ち杭.KUI6", 12, Ap, kPi / 64.0 * std::pow(1.2, 4), 2.5e7,
                         a * Ap * 2.5e7 / 20.0});
        }
        // Abutment: steel pipe φ0.8, t = 12 mm, c = 1 mm, L = 24 m, 3 × 5 rows, driven. The
        // corroded ring runs from D − 2c = 0.798 m to D − 2t = 0.776 m; E = 2.0e8;
        // a = 0.014·r + 0.72 with r = 24/0.8 = 30, so a = 1.14.
        {
            const double Ap = kPi / 4.0 * (0.798 * 0.798 - 0.776 * 0.776);
            const double I = kPi / 64.0 * (std::pow(0.798, 4) - std::pow(0.776, 4));
            v.push_back({"橋台_鋼管杭_斜杭.KUI6", 15, Ap, I, 2.0e8, 1.14 * Ap * 2.0e8 / 24.0});
        }
        // Retaining wall: PHC φ0.5 class A, t = 80 mm from the catalogue, L = 12 m, 2 × 5 rows,
        // 中掘り. Ap = π/4·(0.5² − 0.34²); I = 241198.9 cm4 as the catalogue lists it (the ring
        // formula gives 0.00241199 m4); E = 4.0e7; a = 0.010·r + 0.36 with r = 24, so a = 0.60.
        {
            const double Ap = kPi / 4.0 * (0.5 * 0.5 - 0.34 * 0.34);
            v.push_back({"擁壁_PHC杭.KUI6", 10, Ap, 241198.9e-8, 4.0e7, 0.60 * Ap * 4.0e7 / 12.0});
        }
        return v;
    }();
    return values;
}

// The page-bar marks of a single-length stability design without the virtual caisson: bar 1
// 標題 (the title), 杭条件, 基本データ, 許容値, 杭配置 and 杭配置２; bar 2 杭の定数, 地盤反力係数,
// 作用力 and 底版前面抵抗.
struct Mark {
    const char* page;
    int bits;
};
constexpr Mark kMarks[] = {
    {"杭条件", 0x80},   {"基本データ", 0x01},   {"許容値", 0x08}, {"杭配置", 0x60},        {"杭配置２", 0x60},
    {"杭の定数", 0x02}, {"地盤反力係数", 0x04}, {"作用力", 0x10}, {"底版前面抵抗", 0x100},
};

class SampleDesigns : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_folder = new TempFolder("reopen");
        Generate(s_folder->path());
    }
    static void TearDownTestSuite() {
        delete s_folder;
        s_folder = nullptr;
    }
    static TempFolder* s_folder;
};
TempFolder* SampleDesigns::s_folder = nullptr;

TEST_F(SampleDesigns, ReopenCompleteAndComputeToHandValues) {
    ASSERT_EQ(SampleSpecs().size(), ExpectedValues().size());
    for (const Expected& x : ExpectedValues()) {
        SCOPED_TRACE(x.file);
        EXPECT_TRUE(IsDesignFileName(x.file));
        HeadlessSession ui;
        auto doc = std::make_unique<CZekoDoc>();
        doc->SetInputChecks(StandardInputPageChecks());
        ASSERT_TRUE(doc->OnOpenDocument((s_folder->path() / x.file).string()));
        EXPECT_TRUE(ui.services.Messages().empty()) << ui.services.LastMessage();
        CDesignRecord* r = doc->m_rec.get();
        const SampleSpec& spec = SampleSpecs()[static_cast<std::size_t>(&x - ExpectedValues().data())];
        EXPECT_EQ(spec.fileName, x.file);
        // The Japanese texts survive the record's code page.
        EXPECT_EQ(ToUtf8(FieldText(r->m_szTitle)), spec.title);
        EXPECT_EQ(ToUtf8(FieldText(r->m_aCases[1].m_szName)), "LV1地震時");

        // Complete: the bits of the calculation, then every page-bar mark.
        const int status = r->m_nAnteiStatus;
        EXPECT_EQ(status & 0x7F, 0x7F) << std::hex << status;
        EXPECT_FALSE(FieldText(r->m_szTitle).empty()) << "標題";
        for (const Mark& m : kMarks)
            EXPECT_EQ(status & m.bits, m.bits) << m.page;
        EXPECT_EQ(+r->m_nLengthMode, 0);
        EXPECT_EQ(+r->m_nGroupEffect, 0); // so bar 2 shows no 仮想ケーソン mark

        // Pile constants of pile group 0 and the pile count.
        int piles = 0;
        for (int i = 0; i < r->m_nRowsAxis; ++i)
            piles += r->m_aRowsAxis[i].nPiles;
        EXPECT_EQ(piles, x.piles);
        EXPECT_NEAR(+r->m_aGroupInertia[0], x.I, 1e-9 * x.I);
        EXPECT_DOUBLE_EQ(+r->m_aGroupYoung[0], x.E);
        EXPECT_NEAR(+r->m_aGroupKv[0], x.Kv, 1e-9 * x.Kv);

        auto engine = std::make_unique<CKuiCalc>(r);
        ASSERT_EQ(engine->CalcPileGroup(1), 0) << engine->m_szCalcError;
        ASSERT_EQ(+r->m_nCalcCases, +r->m_nCases); // ground that does not liquefy: no split

        // Every case: the pile-head forces, each row resolved with its angle ①, give back V, H
        // and M at the footing (rigid heads).
        for (int c = 0; c < r->m_nCalcCases; ++c) {
            SCOPED_TRACE("case " + std::to_string(c + 1));
            const CheckCase& cc = r->m_aCheckCases[c];
            const int d = cc.m_nDirection - 1;
            const int rows = d == 0 ? r->m_nRowsAxis : r->m_nRowsPerp;
            double H = 0.0, V = 0.0, M = 0.0;
            for (int i = 0; i < rows; ++i) {
                const PileRow& row = d == 0 ? r->m_aRowsAxis[i] : r->m_aRowsPerp[i];
                const double theta = r->m_aRowAngles[i][d] * kPi / 180.0;
                const PileResultCell& head = r->m_aReactionTable[c][i];
                const double fy = std::cos(theta) * head.d[0] - std::sin(theta) * head.d[1];
                H += row.nPiles * (std::cos(theta) * head.d[1] + std::sin(theta) * head.d[0]);
                V += row.nPiles * fy;
                M += row.nPiles * (row.dDistance * fy + head.d[2]);
            }
            const double tol = 1e-7 * (std::fabs(cc.m_dV) + std::fabs(cc.m_dH) + std::fabs(cc.m_dM));
            EXPECT_NEAR(H, +cc.m_dH, tol);
            EXPECT_NEAR(V, +cc.m_dV, tol);
            EXPECT_NEAR(M, +cc.m_dM, tol);
            // Vertical piles in rows symmetric about the centre: the footing settles by V/ΣKv
            // (mm), whatever H and M do.
            if (r->m_nRaked == 0) {
                EXPECT_NEAR(engine->m_dDisp[1][c], cc.m_dV / (x.piles * x.Kv) * 1000.0, 1e-9);
            }
        }
    }
}

TEST_F(SampleDesigns, TheBuildShipsTheGeneratorsBytesAndEveryRunRepeatsThem) {
    TempFolder second("second");
    Generate(second.path());
    for (const SampleSpec& spec : SampleSpecs()) {
        SCOPED_TRACE(spec.fileName);
        const std::vector<char> first = Bytes(s_folder->path() / spec.fileName);
        ASSERT_GT(first.size(), 426072u);
        EXPECT_TRUE(first == Bytes(second.path() / spec.fileName));
        EXPECT_TRUE(first == Bytes(fs::path(ZEKO_SAMPLE_DIR) / spec.fileName))
            << "the build's サンプル folder";
    }
}

} // namespace
} // namespace zeko
