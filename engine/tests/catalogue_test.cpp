// The pile catalogue readers on small fixture catalogues (the matching and stopping rules,
// comments, rows that never complete, the missing file) and on the catalogues the program
// ships, whose section values must agree with their own dimensions.
#include "engine/catalogue.hpp"
#include "record/vocabulary.hpp"

#include "platform/headless.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace zeko;

namespace {

// Each test gets a fresh temporary folder as the catalogue folder. It also gets headless services,
// whose message list shows whether a reader spoke to the user.
class Catalogues : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the template must be a writable array, not a
        // literal.
        char dir[] = "/tmp/zeko_catalogue_XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        m_dir = dir;
        SetCatalogueFolder(m_dir);
        SetServices(&m_services);
    }
    // The global folder and services are reset before the folder is removed, so no later test
    // reads a deleted folder or the released services.
    void TearDown() override {
        SetServices(nullptr);
        SetCatalogueFolder({});
        std::filesystem::remove_all(m_dir);
    }
    void Write(const char* name, const std::string& text) {
        // Binary mode keeps each CR LF exactly as written, which the row-completion cases depend
        // on.
        std::ofstream(m_dir / name, std::ios::binary) << text;
    }
    std::filesystem::path m_dir;
    HeadlessServices m_services;
};

// RC.DAT rows: D t class bar count (area) (Z) I2 I.
const char* kRc = "; RC test catalogue\r\n"
                  "300 60 A 13 6 452.4 2365 40400 40401\r\n"
                  "300 60 B 13 8 452.4 2365 40400 40402\r\n"
                  "; a comment between rows\r\n"
                  "300 65 B 16 8 475.2 2454 41800 41803\r\n"
                  "350,65;A\t13 8 582 3440 60200 60204\r\n"
                  "400 75 A 13 8 766 5350 107000 107005\r\n"
                  "350 65 A 13 8 582 3440 60200 99999\r\n";

} // namespace

TEST_F(Catalogues, RcMatchesDiameterClassAndThickness) {
    Write("RC.DAT", kRc);
    struct Case {
        const char* why;
        double D;
        short cls;
        double t;
        int found;
        double I;
        short bar;
        short bars;
    };
    const Case cases[] = {
        {"class A", 0.3, 1, 0.0, 1, 40401e-8, 13, 6},
        {"t = 0 takes the last row of the diameter and class", 0.3, 2, 0.0, 1, 41803e-8, 16, 8},
        {"a given t picks its row", 0.3, 2, 60.0, 1, 40402e-8, 13, 8},
        {"no row of class C", 0.3, 3, 0.0, 0, -1.0, -1, -1},
        {"commas, semicolons and tabs separate fields", 0.35, 1, 0.0, 1, 60204e-8, 13, 8},
        {"the 400 row ends the search: a later 350 row is never read", 0.35, 1, 65.0, 1, 60204e-8, 13, 8},
        {"no such diameter", 0.45, 1, 0.0, 0, -1.0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Outputs start at −1, so a search without a match must leave them untouched.
        double t = -1.0, i2 = -1.0, I = -1.0;
        short bar = -1, bars = -1;
        EXPECT_EQ(ReadRCPileCatalogue(c.D, c.cls, c.t, &t, &i2, &I, &bar, &bars), c.found);
        EXPECT_DOUBLE_EQ(I, c.I);
        EXPECT_EQ(bar, c.bar);
        EXPECT_EQ(bars, c.bars);
    }
    // A found or unfound row alone never produces a message.
    EXPECT_TRUE(m_services.Messages().empty());
}

// Each text ends before a row has all its fields and a CR LF. The reader finds nothing and writes
// nothing.
TEST_F(Catalogues, RowsThatNeverComplete) {
    struct Case {
        const char* why;
        const char* text;
    };
    const Case cases[] = {
        {"last row without CR LF at the end of the file", "; c\r\n600 90 B 80 420 1442 417000 13900"},
        {"row with too few fields", "600 90 B 80 420 1442\r\n"},
        {"row ended by a space before its CR runs into the next line",
         "600 90 B 80 420 1442 417000 13900 \r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Write("PHC.DAT", c.text);
        double t = -1, I = -1, Z = -1, p = -1, A = -1;
        EXPECT_EQ(ReadPHCPileCatalogue(0.6, 2, 0.0, &t, &I, &Z, &p, &A), 0);
        EXPECT_EQ(t, -1.0);
        EXPECT_EQ(I, -1.0);
    }
}

// The requested t of 1.0 matches no row, yet the diameter-and-class row is returned. Its Z, 13901,
// shows that it is the B row and no other.
TEST_F(Catalogues, PhcReturnsTheRowOfDiameterAndClass) {
    Write("PHC.DAT", "600 90 A 40 420 1442 417000 13900\r\n"
                     "600 90 B 80 420 1442 417000 13901\r\n"
                     "600 90 C 100 420 1442 417000 13902\r\n"
                     "700 100 A 40 500 1885 652000 18600\r\n");
    double t = 0, I = 0, Z = 0, p = 0, A = 0;
    ASSERT_EQ(ReadPHCPileCatalogue(0.6, 2, 1.0, &t, &I, &Z, &p, &A), 1);
    EXPECT_EQ(t, 90.0);
    EXPECT_EQ(p, 80.0);
    EXPECT_EQ(A, 1442.0);
    EXPECT_DOUBLE_EQ(I, 417000e-8);
    EXPECT_EQ(Z, 13901.0);
}

TEST_F(Catalogues, ScWritesTheThicknessOfTheDiameterEvenWithoutAMatch) {
    // D t ts (inner) (pipe inner) Ac As (converted) I Z
    Write("SC.DAT", "600 90 9 420 582 1394 167 2396 474000 15800\r\n"
                    "600 90 12 420 576 1337 222 2669 538000 17900\r\n"
                    "700 100 12 500 676 1884 259 3438 867000 24800\r\n");
    double t = -1, I = -1, A = -1, As = -1, Z = -1;
    EXPECT_EQ(ReadSCPileCatalogue(0.6, 16.0, &t, &I, &A, &As, &Z), 0);
    EXPECT_EQ(t, 90.0);
    EXPECT_EQ(I, -1.0);

    // With a 12 mm pipe, the second row supplies I, the two areas and Z.
    ASSERT_EQ(ReadSCPileCatalogue(0.6, 12.0, &t, &I, &A, &As, &Z), 1);
    EXPECT_DOUBLE_EQ(I, 538000e-8);
    EXPECT_EQ(A, 1337.0);
    EXPECT_EQ(As, 222.0);
    EXPECT_EQ(Z, 17900.0);
}

// Any unmatched output still at −1 shows that a failed open wrote nothing.
TEST_F(Catalogues, MissingFileIsReportedToTheCallerWithItsPath) {
    // The reader shows nothing itself: the page that asked tells the user.
    double t = -1, I = -1, Z = -1, p = -1, A = -1;
    EXPECT_EQ(ReadPHCPileCatalogue(0.6, 2, 0.0, &t, &I, &Z, &p, &A), kCatalogueMissing);
    EXPECT_TRUE(m_services.Messages().empty());
    EXPECT_EQ(CatalogueFailureText(kCatalogueMissing, "PHC.DAT"),
              "既製杭データファイルが見つかりません\n" + (m_dir / "PHC.DAT").string());
    EXPECT_EQ(t, -1.0);
    // A folder in the catalogue's place opens but cannot be read.
    std::filesystem::create_directory(m_dir / "SC.DAT");
    double As = -1;
    EXPECT_EQ(ReadSCPileCatalogue(0.6, 12.0, &t, &I, &A, &As, &Z), kCatalogueUnreadable);
    EXPECT_EQ(CatalogueFailureText(kCatalogueUnreadable, "SC.DAT"),
              "既製杭データファイルが読み込めません\n" + (m_dir / "SC.DAT").string());
}

namespace {

std::filesystem::path ShippedData() {
    return std::filesystem::path(ZEKO_TEST_DATA) / "engine" / "data";
}

double P4(double v) {
    return v * v * v * v;
}

} // namespace

// The shipped catalogues are read from the source data folder rather than the temporary one.
TEST(ShippedCatalogues, SectionValuesAgreeWithTheirDimensions) {
    SetCatalogueFolder(ShippedData());
    struct Case {
        double D; // m
        short cls;
    };
    for (const Case& c : {Case{0.3, 1}, Case{0.6, 2}, Case{1.2, 3}}) {
        SCOPED_TRACE("PHC " + std::to_string(c.D));
        double t = 0, I = 0, Z = 0, p = 0, A = 0;
        ASSERT_EQ(ReadPHCPileCatalogue(c.D, c.cls, 0.0, &t, &I, &Z, &p, &A), 1);
        // The inner diameter removes the wall t (mm) on both sides. For D 0.6 and t 90, that gives
        // 0.42 m.
        const double Di = c.D - 2 * t / 1000;
        EXPECT_NEAR(I, kPi / 64 * (P4(c.D) - P4(Di)), 1e-8);
        // Areas are compared in cm2 (m2 × 1e4) and Z in cm3 (m3 × 1e6), each within a rounding
        // tolerance.
        EXPECT_NEAR(A, kPi / 4 * (c.D * c.D - Di * Di) * 1e4, 0.1);
        EXPECT_NEAR(Z, kPi / (32 * c.D) * (P4(c.D) - P4(Di)) * 1e6, 1.0);
        // The fourth field follows the class: 40, 80 or 100 for A, B and C.
        EXPECT_EQ(p, c.cls == 1 ? 40.0 : c.cls == 2 ? 80.0 : 100.0);
    }
    for (const Case& c : {Case{0.3, 1}, Case{0.6, 2}}) {
        SCOPED_TRACE("RC " + std::to_string(c.D));
        double t = 0, i2 = 0, I = 0;
        short bar = 0, n = 0;
        ASSERT_EQ(ReadRCPileCatalogue(c.D, c.cls, 0.0, &t, &i2, &I, &bar, &n), 1);
        EXPECT_NEAR(I, kPi / 64 * (P4(c.D) - P4(c.D - 2 * t / 1000)), 1e-8);
        EXPECT_GT(n, 0);
    }
    {
        SCOPED_TRACE("SC 0.6, pipe 9 mm");
        double t = 0, I = 0, A = 0, As = 0, Z = 0;
        ASSERT_EQ(ReadSCPileCatalogue(0.6, 9.0, &t, &I, &A, &As, &Z), 1);
        const double ts = 0.009, Di = 0.6 - 2 * t / 1000;
        // As is the steel ring between 0.6 m and 0.6 − 2ts. A is the concrete ring inside it.
        EXPECT_NEAR(As, kPi / 4 * (0.36 - (0.6 - 2 * ts) * (0.6 - 2 * ts)) * 1e4, 0.1);
        EXPECT_NEAR(A, kPi / 4 * ((0.6 - 2 * ts) * (0.6 - 2 * ts) - Di * Di) * 1e4, 0.1);
        EXPECT_NEAR(I, kPi / 64 * (P4(0.6 - 2 * ts) - P4(Di)) + 6.0 * kPi / 64 * (P4(0.6) - P4(0.6 - 2 * ts)),
                    1e-8);
    }
    // The folder is cleared so later tests do not read the shipped catalogues.
    SetCatalogueFolder({});
}
