// The liquefaction exchange files: the input file against a fixture, the two N-value checks,
// the results parser on good and damaged files, applying the results after the question, and
// the start of Fluvet3.
#include "shell/automation/fluvet_exchange.hpp"

#include "platform/headless.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "record/zeko_doc.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace zeko {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode, so the CP932 bytes come back exactly as written, with no
// newline translation; a missing file yields an empty string.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes the text as raw bytes; when the write fails, only the later reads show it.
void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// Gives every test a fresh document and a headless session whose recorded messages, queued answers
// and started programs the tests inspect, plus a liquefaction setup with two strata and five N
// values.
class FluvetTest : public ::testing::Test {
  protected:
    // `rec` can bind to `doc.m_rec` here because `doc` is declared before `rec`, so it is already
    // built. The folder is named after the process id and cleared first, so files left by an
    // earlier run cannot satisfy an exists check.
    FluvetTest() : rec(*doc.m_rec) {
        folder = fs::temp_directory_path() / ("zeko_fluvet_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        doc.OnNewDocument();
        // The title is stored as CP932 bytes, the encoding the input file is compared against.
        CopyToField(rec.m_szTitle, ToCp932("液状化 試験"));
        rec.m_nUnitSI = 1;
        rec.m_dUnitFactor = 9.80665;
        rec.m_dEkiWaterLevel = -1.5;
        rec.m_dEkiFootingLevel = -2.0;
        rec.m_nEkiRegion = 1;
        rec.m_nEkiGroundType = 2;
        rec.m_dShoreDistance = 50;
        rec.m_dWaterDepthDiff = 1.25;
        rec.m_dTestSurface = 0.5;
        rec.m_nEkiStrata = 2;
        for (int i = 0; i < 2; ++i) {
            EkiStratum& s = rec.m_aEkiStrata[i];
            s.dDepth = 1.0 + 4.0 * i;
            s.dThickness = 4.0;
            s.dGammaT1 = 18;
            s.dGammaT2 = 19;
            s.dGammaSub2 = 9;
            s.nSoilKind = 1 + i;
            s.nSoilNo = 3;
            s.dFc = 10;
            s.dD50 = 0.2;
            s.dD10 = 0.05;
            s.dIp = 0;
        }
        // Five N values at 1 to 5 m carry N 10 to 14 and corrected N 12 to 16. The apply test
        // relies on the last of these, 16.
        SetNValues({1.0, 2.0, 3.0, 4.0, 5.0});
        rec.m_nKhgMode = 1;
        rec.m_dKhgType1 = 0.3;
        rec.m_dKhgType2 = 0.6;
        rec.m_dKhgLevel1 = 0.15;
        rec.m_nLiqJudge = 2;
    }
    // Removes the folder and everything the test wrote there, including the results file and any
    // folder made in its place.
    ~FluvetTest() override { fs::remove_all(folder); }

    // Entry i gets N value 10+i and corrected N value 12+i. For example, the depths {1.0, 2.0}
    // give N values 10 and 11 and corrected values 12 and 13, as in the fixture.
    void SetNValues(const std::vector<double>& depths) {
        rec.m_nEkiNCount = static_cast<int16_t>(depths.size());
        for (std::size_t i = 0; i < depths.size(); ++i)
            rec.m_aEkiN[i] = {depths[i], 10.0 + i, 12.0 + i};
    }

    // These members are built in declaration order, so the session exists before the document.
    HeadlessSession ui;
    CZekoDoc doc;
    CDesignRecord& rec;
    fs::path folder;
};

TEST_F(FluvetTest, InputFileMatchesItsFixture) {
    rec.m_nEkiStrata = 1;
    SetNValues({1.0, 2.0});
    std::string path;
    // The return value is 1 when the file was written and 0 when it was refused or failed.
    ASSERT_EQ(WriteFluvetInputFile(rec, folder, &path), 1);
    EXPECT_EQ(path, (folder / "FluvetCalsRes.dat").string());
    // Coded fields appear one lower than in the record: region 1 is written as 0, ground type 2 as
    // 1, soil kind 1 as 0, soil number 3 as 2 and judgement 2 as 1. Reals are written with six
    // decimals.
    const std::string expected =
        "標題\n液状化 試験\n単位系,1\n換算率,9.806650\n基本データ\n"
        "地下水位,-1.500000\n底版下面の標高,-2.000000\n地域区分,0\n地盤種別,1\n"
        "水際線からの距離,50.000000\n水底との高低差,1.250000\n貫入試験時の地表面,0.500000\n"
        "地盤データ\n地層数,1\n"
        "深度,1.000000\n層厚,4.000000\nγt1,18.000000\nγt2,19.000000\nγ't2,9.000000\n"
        "土質種類,0\n土質番号,2\nFc,10.000000\nD50,0.200000\nD10,0.050000\n塑性指数IP,0.000000\n"
        "N値データ\nN値数,2\n"
        "深度,1.000000\nN値,10.000000\n補正N値,12.000000\n"
        "深度,2.000000\nN値,11.000000\n補正N値,13.000000\n"
        "KHGの扱い,1\nタイプ1KHG,0.300000\nタイプ2KHG,0.600000\nレベル1KHG,0.150000\n液状化判定,1\n";
    const std::string bytes = ReadFile(path);
    EXPECT_EQ(bytes, ToCp932(expected)); // CP932 on disk
    // A successful write shows no message.
    EXPECT_TRUE(ui.services.Messages().empty());
}

TEST_F(FluvetTest, NValueChecksRefuseStrataBeyondTheNValues) {
    struct Row {
        const char* why;
        std::vector<double> nDepths;
        int strata;
        // When this is set, the expected result is a refusal with this exact message and no file.
        const char* message; // nullptr: the file is written
    } rows[] = {
        {"one N value 2 m below the top stratum: no spacing, refused", {3.0}, 1, kAddTopNValue},
        {"N every 1 m from 1.5 m below the top: less than two spacings", {2.5, 3.5, 4.5, 5.5}, 1, nullptr},
        {"N every 1 m from 2 m below the top: two spacings, refused",
         {3.0, 4.0, 5.0, 6.0, 7.0},
         1,
         kAddTopNValue},
        {"last stratum 3 m below the last N value at 1 m spacing", {1.0, 2.0}, 2, kAddBottomNValue},
        {"no N value: nothing to compare", {}, 2, nullptr},
        {"no stratum: nothing to compare", {1.0}, 0, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // Clearing the records and the folder on each row keeps the message and file checks tied
        // to this row alone.
        ui.services.ClearRecords();
        fs::remove_all(folder);
        SetNValues(row.nDepths);
        rec.m_nEkiStrata = static_cast<int16_t>(row.strata);
        // Pins the second stratum at 5 m. In the bottom case, the last N value at 2 m then lies 3
        // m above it.
        rec.m_aEkiStrata[1].dDepth = 5.0;
        const int written = WriteFluvetInputFile(rec, folder, nullptr);
        EXPECT_EQ(written, row.message ? 0 : 1);
        EXPECT_EQ(fs::exists(folder / "FluvetCalsRes.dat"), row.message == nullptr);
        EXPECT_EQ(ui.services.LastMessage(), row.message ? row.message : "");
    }
}

TEST_F(FluvetTest, ParserRefusesDamagedFilesNamingWhatIsWrong) {
    // One valid ten-number stratum row, reused to build longer files.
    const std::string row = " 1 2.5 3 2 0 0 0 0.5 0.6 0.7";
    struct Row {
        const char* why;
        std::string text;
        const char* error;
    } rows[] = {
        {"fewer than six tokens", "1 2 3 4 5", "見出しの数値が6個ありません (5個)。"},
        {"the count is no integer", "1 2 3 4 5 x", "6番目の数値 (個数) が正しくありません。"},
        {"the counted tokens are missing", "1 2 3 4 5 2 1 1 1 1",
         "6番目の数値 2 の示す 8 個の数値がありません。"},
        {"a row cut short", "1 2 3 4 5 0" + row + " 1 2",
         "地層の行が10個の数値で終わっていません (最後の行は2個)。"},
        {"a thickness that is no finite number", "1 2 3 4 5 0 1 nan 3 2 0 0 0 0.5 0.6 0.7",
         "地層 1 の層厚が数値ではありません。"},
        {"a soil code outside the table", "1 2 3 4 5 0 1 2.5 21 2 0 0 0 0.5 0.6 0.7",
         "地層 1 の土質が 0～20 の整数ではありません。"},
        {"a reduction factor that is text", "1 2 3 4 5 0" + row + " 1 2.5 3 2 0 0 0 0.5 DE 0.7",
         "地層 2 の低減係数が数値ではありません。"},
        {"a negative thickness", "1 2 3 4 5 0 1 -5 3 2 0 0 0 0.5 0.6 0.7",
         "地層 1 の層厚 -5 が 0 を超え 1000 以下の範囲にありません。"},
        {"a thickness of zero", "1 2 3 4 5 0" + row + " 2 0 3 2 0 0 0 0.5 0.6 0.7",
         "地層 2 の層厚 0 が 0 を超え 1000 以下の範囲にありません。"},
        {"two signs are no number", "1 2 3 4 5 0 1 +-1 3 2 0 0 0 0.5 0.6 0.7",
         "地層 1 の層厚が数値ではありません。"},
        {"a huge reduction factor", "1 2 3 4 5 0 1 2.5 3 2 0 0 0 1e300 0.6 0.7",
         "地層 1 の低減係数 1e300 が 0～1 の範囲にありません。"},
        // The value as written: rounded, it would read as the limit that it passes.
        {"a thickness just above the limit", "1 2 3 4 5 0 1 1000.001 3 2 0 0 0 0.5 0.6 0.7",
         "地層 1 の層厚 1000.001 が 0 を超え 1000 以下の範囲にありません。"},
        {"a reduction factor just above 1", "1 2 3 4 5 0 1 2.5 3 2 0 0 0 0.5 1.0000001 0.7",
         "地層 1 の低減係数 1.0000001 が 0～1 の範囲にありません。"},
        {"a negative reduction factor", "1 2 3 4 5 0 1 2.5 3 2 0 0 0 0.5 -7 0.7",
         "地層 1 の低減係数 -7 が 0～1 の範囲にありません。"},
        {"a reduction factor above 1", "1 2 3 4 5 0 1 2.5 3 2 0 0 0 0.5 0.6 55",
         "地層 1 の低減係数 55 が 0～1 の範囲にありません。"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        std::vector<FluvetRow> out;
        std::string error;
        EXPECT_FALSE(ParseFluvetResults(r.text, &out, &error));
        EXPECT_EQ(error, r.error);
    }
    // A header with count 0 followed by 31 valid rows exceeds the 30-stratum limit.
    std::string many = "1 2 3 4 5 0";
    for (int i = 0; i < 31; ++i)
        many += row;
    std::vector<FluvetRow> out;
    std::string error;
    EXPECT_FALSE(ParseFluvetResults(many, &out, &error));
    EXPECT_EQ(error, "地層が31層あります (最大30層)。");

    // Counted tokens skipped, then the rows.
    ASSERT_TRUE(ParseFluvetResults("1 2 3 4 5 1 9 9 9 9\n" + row + "\n 2 1 0 1 0 0 0 1 1 1\n", &out, &error));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].thickness, 2.5);
    EXPECT_EQ(out[0].soilCode, 4);
    EXPECT_EQ(out[0].flag, 1);
    EXPECT_EQ(out[0].de, 0.7);
    EXPECT_EQ(out[1].soilCode, 1);
    EXPECT_EQ(out[1].flag, 0);
}

// Row i has thickness i+1.5, a soil number i%21, a fourth number 2 and an eighth number 0.(i%10).
// For example, i = 11 gives "12 12.5 11 2 0 0 0 0.1 0.6 0.7".
std::string ResultsWithRows(int rows) {
    std::string text = "1 2 3 4 5 0\n";
    for (int i = 0; i < rows; ++i)
        text += Format("%d %d.5 %d 2 0 0 0 0.%d 0.6 0.7\n", i + 1, i + 1, i % 21, i % 10);
    return text;
}

TEST_F(FluvetTest, AnswersDecideWhatOfTheResultsIsApplied) {
    // The results file lives in the same folder as the input file, with the extra suffix.
    const fs::path file = folder / "FluvetCalsRes.dat2";
    fs::create_directories(folder);
    rec.m_nStrata = 3;
    rec.m_aStrata[0].dThickness = 9.0;
    rec.m_nNCount = 1;

    // キャンセル: nothing applied, the file is gone.
    WriteFile(file, ResultsWithRows(12));
    // The queued answer is returned by the next question shown.
    ui.services.AnswerNext(IDCANCEL);
    // Cancelling still deletes the file, returns 0 and leaves the record untouched and unmodified.
    EXPECT_EQ(ReadFluvetResults(doc, folder), 0);
    EXPECT_EQ(ui.services.LastMessage(), kApplyFluvetQuestion);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(+rec.m_nStrata, 3);
    EXPECT_FALSE(doc.IsModified());

    // はい: the N values only.
    WriteFile(file, ResultsWithRows(12));
    ui.services.AnswerNext(IDYES);
    ReadFluvetResults(doc, folder);
    EXPECT_EQ(+rec.m_nStrata, 3);
    EXPECT_EQ(+rec.m_aStrata[0].dThickness, 9.0);
    // The N values come from the record's own five liquefaction N values, not from the file, so
    // entry 4 gets the corrected value 16. The bearing bottom depth takes the footing level of
    // -2.0.
    EXPECT_EQ(+rec.m_nNCount, 5);
    EXPECT_EQ(+rec.m_aNValues[4].dNCorrected, 16.0);
    EXPECT_EQ(+rec.m_dBearingBottomDepth, -2.0);
    EXPECT_TRUE(doc.IsModified());

    // いいえ: strata and N values; 12 rows make 12 strata.
    doc.SetModifiedFlag(false);
    // Resetting the modified flag lets the next check show that this answer changed the document.
    WriteFile(file, ResultsWithRows(12));
    ui.services.AnswerNext(IDNO);
    ReadFluvetResults(doc, folder);
    EXPECT_EQ(+rec.m_nStrata, 12);
    // These values follow from row 11 of the generator: thickness 12.5, soil number 11 stored as
    // 12, fourth number 2 stored as type 1, eighth number 0.1, and tenth number 0.7.
    EXPECT_EQ(+rec.m_aStrata[11].dThickness, 12.5);
    EXPECT_EQ(+rec.m_aStrata[11].nSoil, 12);
    EXPECT_EQ(+rec.m_aStrata[11].nSoilType, 1);
    EXPECT_EQ(+rec.m_aStrataDE2[11], 0.1);
    EXPECT_EQ(+rec.m_aStrataDE[11], 0.7);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(FluvetTest, DamagedOrUnwantedResultsChangeNothingAndAreDeleted) {
    const fs::path file = folder / "FluvetCalsRes.dat2";
    fs::create_directories(folder);
    rec.m_nStrata = 3;

    // Fewer than six tokens: said so, nothing asked.
    WriteFile(file, "1 2 3");
    // A file that fails to parse returns 0 and shows one message: the damaged-file prefix followed
    // by the parser's error. No question is asked, and the file is deleted.
    EXPECT_EQ(ReadFluvetResults(doc, folder), 0);
    ASSERT_EQ(ui.services.Messages().size(), 1u);
    EXPECT_EQ(ui.services.LastMessage(),
              std::string(kFluvetResultsDamaged) + "見出しの数値が6個ありません (3個)。");
    EXPECT_FALSE(fs::exists(file));

    // 31 rows: nothing of the first 30 is applied either.
    WriteFile(file, ResultsWithRows(31));
    // The 31st row refuses the whole file, so none of the first 30 rows are applied.
    ReadFluvetResults(doc, folder);
    EXPECT_EQ(+rec.m_nStrata, 3);
    EXPECT_EQ(ui.services.Messages().size(), 2u);

    // A different-length design asks nothing and applies nothing.
    rec.m_nLengthMode = 1;
    WriteFile(file, ResultsWithRows(2));
    ReadFluvetResults(doc, folder);
    EXPECT_EQ(ui.services.Messages().size(), 2u);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(doc.IsModified());

    // No file: nothing at all.
    EXPECT_EQ(ReadFluvetResults(doc, folder), 0);
    EXPECT_EQ(ui.services.Messages().size(), 2u);

    // One bad value among good rows: the whole file is refused.
    rec.m_nLengthMode = 0;
    // Five good rows followed by a sixth with thickness -5 are rejected as a whole, and the error
    // names stratum 6.
    WriteFile(file, ResultsWithRows(5) + "6 -5 1 2 0 0 0 0.1 0.6 0.7\n");
    ReadFluvetResults(doc, folder);
    EXPECT_EQ(ui.services.LastMessage(), std::string(kFluvetResultsDamaged) +
                                             "地層 6 の層厚 -5 が 0 を超え 1000 以下の範囲にありません。");
    EXPECT_EQ(+rec.m_nStrata, 3);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(FluvetTest, ExchangeFilesThatCannotBeWrittenOrReadAreNamed) {
    // The input file's folder is a plain file: the start names the file and its cause.
    WriteFile(folder.string() + "_file", "x");
    std::string path;
    EXPECT_EQ(WriteFluvetInputFile(rec, folder.string() + "_file", &path), 0);
    ASSERT_EQ(ui.services.Messages().size(), 1u);
    EXPECT_NE(
        ui.services.LastMessage().find((fs::path(folder.string() + "_file") / kFluvetInputName).string() +
                                       "\nの読み書きができませんでした。\n"),
        std::string::npos);
    fs::remove(folder.string() + "_file");

    // A results "file" that is a folder: named, nothing applied.
    fs::create_directories(folder / "FluvetCalsRes.dat2");
    rec.m_nStrata = 3;
    EXPECT_EQ(ReadFluvetResults(doc, folder), 0);
    ASSERT_EQ(ui.services.Messages().size(), 2u);
    // An rfind at position 0 checks that the message begins with the path and the cause.
    EXPECT_EQ(ui.services.LastMessage().rfind(
                  (folder / "FluvetCalsRes.dat2").string() + "\nの読み書きができませんでした。\n", 0),
              0u);
    EXPECT_EQ(+rec.m_nStrata, 3);
}

TEST_F(FluvetTest, LiquefactionCheckStartsFluvetOnlyWithItsFile) {
    ui.services.NextStartResult(StartResult::Started);
    // A successful start returns 1 after writing the input file. The program is launched from the
    // given folder with the arguments "0" and the input path.
    EXPECT_EQ(StartLiquefactionCheck(rec, folder, "/opt/zeko16"), 1);
    ASSERT_EQ(ui.services.ProgramsStarted().size(), 1u);
    const std::vector<std::string> argv{"/opt/zeko16/Fluvet3", "0", (folder / "FluvetCalsRes.dat").string()};
    EXPECT_EQ(ui.services.ProgramsStarted()[0], argv);

    // Not installed (as on every Linux system): the start says so by name, and the view
    // remembers no start.
    ui.services.StartForReal(true);
    EXPECT_EQ(StartLiquefactionCheck(rec, folder, folder / "bin"), 0);
    EXPECT_EQ(ui.services.LastMessage(), ProgramNotFoundMessage((folder / "bin" / "Fluvet3").string()));
    ui.services.StartForReal(false);

    // Refused by the N-value check: nothing is started.
    SetNValues({9.0});
    // An N value 8 m below the top stratum fails the check, so 0 is returned. The started-program
    // count stays where the two earlier calls left it.
    EXPECT_EQ(StartLiquefactionCheck(rec, folder, "/opt/zeko16"), 0);
    EXPECT_EQ(ui.services.ProgramsStarted().size(), 2u);
}

} // namespace
} // namespace zeko
