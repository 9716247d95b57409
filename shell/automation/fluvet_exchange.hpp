// The exchange files with the liquefaction program Fluvet3, in the per-user temporary folder:
// the input file "FluvetCalsRes.dat" (CP932 lines "key,value" written from the liquefaction
// input) and the results file "FluvetCalsRes.dat2" (numbers separated by white space), whose
// strata and N values go, after a question, into the bearing-capacity input. The reader is a
// parser (text to rows, checked whole) and a loader (rows to the record). The view calls
// StartLiquefactionCheck for its command 6005 and ReadFluvetResults for its message 0x405.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zeko {

struct CDesignRecord;
class CZekoDoc;

inline constexpr const char* kFluvetInputName = "FluvetCalsRes.dat";
inline constexpr const char* kFluvetProgram = "Fluvet3";
inline constexpr const char* kAddTopNValue = "上端層にN値を追加してください。";
inline constexpr const char* kAddBottomNValue = "下端層にN値を追加してください。";
inline constexpr const char* kApplyFluvetQuestion =
    "液状化の計算結果が見つかりました。\r\n支持力にN値情報のみを適用させる場合は「はい」を、\r\n支持力に地層"
    "情報とN値を適用させる"
    "場合は「いいえ」を、\r\n適用させない場合は「キャンセル」を押してください。";
inline constexpr const char* kApplyFluvetCaption = "確認";
// Shown, followed by the reason, when the results file cannot be trusted.
inline constexpr const char* kFluvetResultsDamaged =
    "液状化の計算結果ファイルが正しくないため、適用しませんでした。\n";

// Shown when an exchange file cannot be written or read: its path and the cause.
inline constexpr const char* kFluvetFileFailed = "%s\nの読み書きができませんでした。\n%s";
// The thickest stratum (m) the results may give, and the largest results file read.
inline constexpr double kFluvetMaxThickness = 1000.0;
inline constexpr std::uintmax_t kFluvetMaxFileBytes = 1 << 20;

// Rows the bearing-capacity strata table holds.
inline constexpr int kFluvetMaxRows = 30;
// Liquefaction N values the input keeps.
inline constexpr int kEkiMaxNValues = 50;

// Writes the input file into `folder` (created when missing) through a temporary file: 1 and
// the file's path in `path`; 0 after the top or bottom N-value check refused (with its
// message) or when the file cannot be written (kFluvetFileFailed names the file and cause).
int WriteFluvetInputFile(const CDesignRecord& record, const std::filesystem::path& folder, std::string* path);

// One stratum row of the results.
struct FluvetRow {
    double thickness = 0;
    int soilCode = 0; // as the bearing input keeps it: the file's code plus 1, 1..21
    int flag = 0;     // 1 when the file says 2
    double de2 = 0, de3 = 0, de = 0;
};

// The whole results file, parsed: false and the reason (naming the token) when anything is
// missing, not a finite number, out of range (a thickness outside 0 < t <= 1000 m, a reduction
// factor outside 0..1) or beyond the 30 rows; nothing is kept from a refused file.
bool ParseFluvetResults(std::string_view text, std::vector<FluvetRow>* rows, std::string* error);

// Message 0x405: reads `folder`/FluvetCalsRes.dat2 when it exists, asks which part to apply
// (not for a different-length design), applies it to the document's bearing-capacity input
// and marks the document modified when something was applied. A damaged file applies nothing
// and says why; a file that exists but cannot be read (or is over 1 MiB) is named with its
// cause. A file that could be read is deleted in every case. Returns 0.
int ReadFluvetResults(CZekoDoc& doc, const std::filesystem::path& folder);

// Command 6005: writes the input file and starts Fluvet3 from `programFolder` with the
// arguments "0" and the file's path. Returns the view's m_bFluvetStarted: 1 only when the
// program started (a missing program is reported by the program start).
int StartLiquefactionCheck(const CDesignRecord& record, const std::filesystem::path& tempFolder,
                           const std::filesystem::path& programFolder);

} // namespace zeko
