// The liquefaction exchange files: writer, parser, loader and the start of Fluvet3.
#include "shell/automation/fluvet_exchange.hpp"

#include "platform/file.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "record/zeko_doc.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cerrno>

namespace zeko {

namespace {

// Writes a design's liquefaction input as "key,value" lines in CP932, starts an external program
// on that file, and later reads a whitespace-separated results file back into the design.
// StartLiquefactionCheck calls WriteFluvetInputFile, which refuses to write when the N values do
// not reach far enough past the strata. ReadFluvetResults reads the exchange file, removes it,
// checks its layout with ParseFluvetResults, and after the user's answer copies rows and N values
// into the record. Stored counts are clamped to the table sizes before any loop indexes the
// record's arrays. Failures that reach the user are shown in a message box and answered with 0.
int EkiStrataCount(const CDesignRecord& r) {
    return std::clamp<int>(r.m_nEkiStrata, 0, kFluvetMaxRows);
}
// Like the strata count, a negative or oversized stored count is clamped so that no loop reads
// past m_aEkiN.
int EkiNCount(const CDesignRecord& r) {
    return std::clamp<int>(r.m_nEkiNCount, 0, kEkiMaxNValues);
}

// The N-value checks: a stratum reaching more than two N spacings above the first or below the
// last N value needs more N values. Without a stratum or an N value there is nothing to compare.
bool CheckNValueCover(const CDesignRecord& r) {
    // Top check with numbers: first stratum at s = 1.0, N values at 4.0 and 5.0, so a = 4.0 and d
    // = 1.0; a - s = 3.0 >= 2.0, so a top N value is asked for.
    const int strata = EkiStrataCount(r);
    const int n = EkiNCount(r);
    if (strata == 0 || n == 0)
        return true;
    const double s = r.m_aEkiStrata[0].dDepth;
    const double a = r.m_aEkiN[0].dDepth;
    // With a single N value the spacing is 0, so any stratum above (or below) that one value fails
    // the check.
    double d = n >= 2 ? r.m_aEkiN[1].dDepth - a : 0.0;
    if (s < a && a - s >= 2 * d) {
        AfxMessageBox(kAddTopNValue, MB_OK);
        return false;
    }
    // The bottom check mirrors the top one, using the spacing of the last two N values.
    const double t = r.m_aEkiStrata[strata - 1].dDepth;
    const double y = r.m_aEkiN[n - 1].dDepth;
    d = n >= 2 ? y - r.m_aEkiN[n - 2].dDepth : 0.0;
    if (t > y && t - y >= 2 * d) {
        AfxMessageBox(kAddBottomNValue, MB_OK);
        return false;
    }
    return true;
}

// "key,value" lines; keys are program texts (UTF-8) written in CP932.
class Lines {
  public:
    // Text writes a key on its own line, Raw appends bytes already in CP932 unchanged, and Real
    // uses %f, so six decimals.
    void Text(const char* key) { m_out += ToCp932(key) + "\n"; }
    void Raw(std::string_view cp932) { (m_out += cp932) += "\n"; }
    void Real(const char* key, double v) { m_out += ToCp932(key) + Format(",%f\n", v); }
    void Int(const char* key, int v) { m_out += ToCp932(key) + Format(",%d\n", v); }
    const std::string& Str() const { return m_out; }

  private:
    std::string m_out;
};

std::string InputFileText(const CDesignRecord& r) {
    Lines out;
    out.Text("標題");
    // The title goes on the line after its key, as FieldText gives it and without conversion.
    out.Raw(FieldText(r.m_szTitle));
    out.Int("単位系", r.m_nUnitSI);
    out.Real("換算率", r.m_dUnitFactor);
    out.Text("基本データ");
    out.Real("地下水位", r.m_dEkiWaterLevel);
    out.Real("底版下面の標高", r.m_dEkiFootingLevel);
    // Region, ground type, soil kind, soil number and the liquefaction judgment are 1-based in the
    // record and written 0-based, so region 1 is written as 0.
    out.Int("地域区分", r.m_nEkiRegion - 1);
    out.Int("地盤種別", r.m_nEkiGroundType - 1);
    out.Real("水際線からの距離", r.m_dShoreDistance);
    out.Real("水底との高低差", r.m_dWaterDepthDiff);
    out.Real("貫入試験時の地表面", r.m_dTestSurface);
    out.Text("地盤データ");
    const int strata = EkiStrataCount(r);
    out.Int("地層数", strata);
    for (int i = 0; i < strata; ++i) {
        const EkiStratum& s = r.m_aEkiStrata[i];
        out.Real("深度", s.dDepth);
        out.Real("層厚", s.dThickness);
        out.Real("γt1", s.dGammaT1);
        out.Real("γt2", s.dGammaT2);
        out.Real("γ't2", s.dGammaSub2);
        out.Int("土質種類", s.nSoilKind - 1);
        out.Int("土質番号", s.nSoilNo - 1);
        out.Real("Fc", s.dFc);
        out.Real("D50", s.dD50);
        out.Real("D10", s.dD10);
        out.Real("塑性指数IP", s.dIp);
    }
    out.Text("N値データ");
    const int n = EkiNCount(r);
    out.Int("N値数", n);
    for (int i = 0; i < n; ++i) {
        out.Real("深度", r.m_aEkiN[i].dDepth);
        out.Real("N値", r.m_aEkiN[i].dN);
        out.Real("補正N値", r.m_aEkiN[i].dNCorrected);
    }
    out.Int("KHGの扱い", r.m_nKhgMode);
    out.Real("タイプ1KHG", r.m_dKhgType1);
    out.Real("タイプ2KHG", r.m_dKhgType2);
    out.Real("レベル1KHG", r.m_dKhgLevel1);
    out.Int("液状化判定", r.m_nLiqJudge - 1);
    return out.Str();
}

// Splits on ASCII whitespace only; runs of it yield no empty tokens. The views point into `text`,
// which must outlive them.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
    };
    while (i < text.size()) {
        while (i < text.size() && space(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !space(text[i]))
            ++i;
        if (i > start)
            tokens.push_back(text.substr(start, i - start));
    }
    return tokens;
}

// from_chars accepts no leading '+', so one is stripped here. "inf" and "nan" parse but are then
// refused by the finiteness test.
bool ParseReal(std::string_view token, double* value) {
    // One sign at most: "+1" is 1, "+-1" is no number.
    if (token.size() > 1 && token.front() == '+' && token[1] != '-' && token[1] != '+')
        token.remove_prefix(1);
    const char* end = token.data() + token.size();
    auto [p, ec] = std::from_chars(token.data(), end, *value);
    return ec == std::errc() && p == end && std::isfinite(*value);
}

// Integers are read as reals, then must be whole and within [lo, hi]: "3.0" gives 3, "1e2" gives
// 100, and "3.5" fails.
bool ParseInt(std::string_view token, int lo, int hi, int* value) {
    double v = 0;
    if (!ParseReal(token, &v) || v != std::floor(v) || v < lo || v > hi)
        return false;
    *value = static_cast<int>(v);
    return true;
}

} // namespace

int WriteFluvetInputFile(const CDesignRecord& record, const std::filesystem::path& folder,
                         std::string* path) {
    // CheckNValueCover has already shown its message, so 0 is returned without another one.
    if (!CheckNValueCover(record))
        return 0;
    const std::filesystem::path file = folder / kFluvetInputName;
    try {
        std::error_code ec;
        // A failure to create the folder is ignored here; if the folder is unusable, the save
        // throws and is reported below.
        std::filesystem::create_directories(folder, ec);
        const std::string text = InputFileText(record);
        SaveFileAtomically(file, [&](IFile& f) { f.Write(text.data(), text.size()); });
    } catch (const FileException& e) {
        AfxMessageBox(Format(kFluvetFileFailed, file.string().c_str(), e.Reason().c_str()),
                      MB_OK | MB_ICONEXCLAMATION);
        return 0;
    } catch (const std::exception& e) {
        AfxMessageBox(Format(kFluvetFileFailed, file.string().c_str(), e.what()), MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    // The path is set only when the file has been written.
    if (path != nullptr)
        *path = file.string();
    return 1;
}

bool ParseFluvetResults(std::string_view text, std::vector<FluvetRow>* rows, std::string* error) {
    const std::vector<std::string_view> t = Tokens(text);
    auto fail = [&](std::string why) {
        if (error != nullptr)
            *error = std::move(why);
        return false;
    };
    // Layout: six header tokens, the sixth being a count, then 4 × count tokens that are skipped,
    // then rows of ten tokens. Example: count 2 and 28 tokens in all gives first = 14, left = 14,
    // not a multiple of 10, so it fails; with 34 tokens, left = 20 gives two rows.
    if (t.size() < 6)
        return fail(Format("見出しの数値が6個ありません (%zu個)。", t.size()));
    int count = 0;
    if (!ParseInt(t[5], 0, 1000000, &count))
        return fail("6番目の数値 (個数) が正しくありません。");
    const std::size_t first = 6 + 4 * static_cast<std::size_t>(count);
    if (first > t.size())
        return fail(Format("6番目の数値 %d の示す %d 個の数値がありません。", count, 4 * count));
    const std::size_t left = t.size() - first;
    if (left % 10 != 0)
        return fail(Format("地層の行が10個の数値で終わっていません (最後の行は%zu個)。", left % 10));
    if (left / 10 > static_cast<std::size_t>(kFluvetMaxRows))
        return fail(Format("地層が%zu層あります (最大%d層)。", left / 10, kFluvetMaxRows));
    std::vector<FluvetRow> out;
    for (std::size_t row = 0; row < left / 10; ++row) {
        // Of each row's ten tokens, only the 2nd (thickness), 3rd (soil), 4th (flag) and 8th to
        // 10th (reduction factors) are read; the rest are never checked.
        const std::string_view* f = &t[first + 10 * row];
        const int n = static_cast<int>(row) + 1;
        FluvetRow r;
        int code = 0, flag = 0;
        if (!ParseReal(f[1], &r.thickness))
            return fail(Format("地層 %d の層厚が数値ではありません。", n));
        // Thickness must lie in (0, kFluvetMaxThickness].
        if (!(r.thickness > 0 && r.thickness <= kFluvetMaxThickness))
            // The value as the file has it: rounded, 1000.001 would read as the limit itself.
            return fail(Format("地層 %d の層厚 %.*s が 0 を超え %g 以下の範囲にありません。", n,
                               static_cast<int>(f[1].size()), f[1].data(), kFluvetMaxThickness));
        if (!ParseInt(f[2], 0, 20, &code))
            return fail(Format("地層 %d の土質が 0～20 の整数ではありません。", n));
        if (!ParseInt(f[3], -1000000, 1000000, &flag))
            return fail(Format("地層 %d の4番目の数値が整数ではありません。", n));
        if (!ParseReal(f[7], &r.de2) || !ParseReal(f[8], &r.de3) || !ParseReal(f[9], &r.de))
            return fail(Format("地層 %d の低減係数が数値ではありません。", n));
        for (int k = 7; k <= 9; ++k) {
            const double de = k == 7 ? r.de2 : k == 8 ? r.de3 : r.de;
            if (!(de >= 0 && de <= 1))
                return fail(Format("地層 %d の低減係数 %.*s が 0～1 の範囲にありません。", n,
                                   static_cast<int>(f[k].size()), f[k].data()));
        }
        // Soil 0 to 20 in the file becomes 1 to 21 in the record. A flag of 2 becomes 1; any other
        // integer becomes 0.
        r.soilCode = code + 1;
        r.flag = flag == 2 ? 1 : 0;
        out.push_back(r);
    }
    *rows = std::move(out);
    return true;
}

int ReadFluvetResults(CZekoDoc& doc, const std::filesystem::path& folder) {
    // The exchange file the document removes when it closes.
    const std::filesystem::path file = folder / kLiquefactionExchangeFile;
    std::error_code ec;
    // A missing file is no error: 0 is returned with no message.
    if (!std::filesystem::exists(file, ec))
        return 0;
    std::string text;
    try {
        File in(file, File::Mode::Read);
        const std::uint64_t length = in.Length();
        // Files over kFluvetMaxFileBytes are refused before the buffer is sized.
        if (length > kFluvetMaxFileBytes)
            throw FileException(FileErrorCause::Generic, EFBIG, file.string(), "ファイルを読み込めません:");
        text.resize(static_cast<std::size_t>(length));
        // The text is shrunk to the bytes actually read, in case fewer arrive than Length
        // reported.
        text.resize(in.Read(text.data(), text.size()));
    } catch (const FileException& e) {
        AfxMessageBox(Format(kFluvetFileFailed, file.string().c_str(), e.Reason().c_str()),
                      MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    // Read once: whatever happens below, the same results are never offered twice. A file that
    // stays would be offered again, so a failed removal is said.
    if (!std::filesystem::remove(file, ec) && ec)
        AfxMessageBox(
            Format(kFluvetFileFailed, file.string().c_str(), FileErrorText(ec.value(), file).c_str()),
            MB_OK | MB_ICONEXCLAMATION);

    std::vector<FluvetRow> rows;
    std::string why;
    if (!ParseFluvetResults(text, &rows, &why)) {
        AfxMessageBox(kFluvetResultsDamaged + why, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    CDesignRecord& r = *doc.m_rec;
    // In length mode 1 the parsed results are dropped silently, after the file has already been
    // removed.
    if (r.m_nLengthMode == 1)
        return 0;
    const int answer =
        AfxMessageBox(kApplyFluvetQuestion, MB_ICONQUESTION | MB_YESNOCANCEL, kApplyFluvetCaption);
    // Cancel, or any other answer, leaves the record untouched.
    if (answer != IDYES && answer != IDNO)
        return 0;
    // Only a No answer replaces the strata with the file's rows and sets the strata count; the
    // parser has already limited the rows to kFluvetMaxRows.
    if (answer == IDNO) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            r.m_aStrata[i].dThickness = rows[i].thickness;
            r.m_aStrata[i].nSoil = static_cast<int16_t>(rows[i].soilCode);
            r.m_aStrata[i].nSoilType = static_cast<int16_t>(rows[i].flag);
            r.m_aStrataDE2[i] = rows[i].de2;
            r.m_aStrataDE3[i] = rows[i].de3;
            r.m_aStrataDE[i] = rows[i].de;
        }
        r.m_nStrata = static_cast<int16_t>(rows.size());
    }
    // After either Yes or No, the clamped N values are copied and the bearing bottom depth is set
    // to the footing level.
    const int n = EkiNCount(r);
    for (int i = 0; i < n; ++i)
        r.m_aNValues[i] = r.m_aEkiN[i];
    r.m_nNCount = static_cast<int16_t>(n);
    r.m_dBearingBottomDepth = r.m_dEkiFootingLevel;
    doc.SetModifiedFlag(true);
    // Every path returns 0, whether or not the record changed.
    return 0;
}

int StartLiquefactionCheck(const CDesignRecord& record, const std::filesystem::path& tempFolder,
                           const std::filesystem::path& programFolder) {
    std::string path;
    if (WriteFluvetInputFile(record, tempFolder, &path) == 0)
        return 0;
    const std::string program = (programFolder / kFluvetProgram).string();
    // The program gets "0" and the input file's path as arguments; 1 only when StartProgram
    // reports Started.
    return GetServices().StartProgram({program, "0", path}) == StartResult::Started ? 1 : 0;
}

} // namespace zeko
