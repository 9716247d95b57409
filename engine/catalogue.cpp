// The ready-made pile catalogues: a small scanner for their text format (";" comment lines,
// fields of letters, digits, ".", "+" and "-", rows ended by the carriage return right after
// their last field, sorted by diameter) and the three lookups. A lookup reads until a row's
// diameter exceeds the requested one; what it found is written only when the file was read
// without error, so a failed read never leaves half a row in the record.
#include "engine/catalogue.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

namespace zeko {

namespace {

constexpr std::size_t kMaxFieldChars = 79;
constexpr std::size_t kChunkBytes = 80;
constexpr int kMaxFields = 10; // the highest field any catalogue uses is 9

std::filesystem::path g_folder;

std::filesystem::path ProgramFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::filesystem::current_path(ec);
    return exe.parent_path();
}

bool IsFieldChar(unsigned char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '.' ||
           ch == '+' || ch == '-';
}

// A decimal number with an optional exponent, read from the start of the field as far as it
// goes (a field without a leading number reads as 0). Non-finite values read as 0.
double FieldNumber(std::string_view f) {
    if (!f.empty() && f[0] == '+')
        f.remove_prefix(1);
    double v = 0.0;
    const auto res = std::from_chars(f.data(), f.data() + f.size(), v, std::chars_format::general);
    if (res.ec != std::errc() || !std::isfinite(v))
        return 0.0;
    return v;
}

// An integer field that must fit a short; nullopt when it does not.
std::optional<short> FieldShort(std::string_view f) {
    if (!f.empty() && f[0] == '+')
        f.remove_prefix(1);
    long v = 0;
    const auto res = std::from_chars(f.data(), f.data() + f.size(), v);
    if (res.ec == std::errc::result_out_of_range)
        return std::nullopt;
    if (res.ec != std::errc())
        return 0;
    if (v < INT16_MIN || v > INT16_MAX)
        return std::nullopt;
    return static_cast<short>(v);
}

// One row as read: the numeric value of each field, the class letter, the two integer
// fields, and how many fields the row had.
struct Row {
    double value[kMaxFields] = {};
    int classCode = 0;
    short integer[kMaxFields] = {};
    bool badInteger = false;
    int fields = 0;
};

enum class FieldKind { Number, Class, Integer };

// Scans a catalogue and calls onRow for every complete row; stops after the diameter field of
// a row that exceeds maxDiameter (m). Fields beyond kMaxFields are counted but not kept.
class Scanner {
  public:
    Scanner(double maxDiameter, const FieldKind* kinds, int kindCount)
        : m_maxDiameter(maxDiameter), m_kinds(kinds), m_kindCount(kindCount) {}

    bool stopped() const { return m_stopped; }

    template <class OnRow> void Feed(const char* data, std::size_t size, OnRow&& onRow) {
        for (std::size_t i = 0; i < size && !m_stopped; ++i) {
            const unsigned char ch = static_cast<unsigned char>(data[i]);
            if (m_inComment) {
                if (ch == '\n') {
                    m_inComment = false;
                    m_atLineStart = true;
                }
                continue;
            }
            if (m_atLineStart && ch == ';') {
                m_inComment = true;
                m_atLineStart = false;
                continue;
            }
            m_atLineStart = ch == '\n';
            if (IsFieldChar(ch)) {
                if (m_field.size() < kMaxFieldChars)
                    m_field.push_back(static_cast<char>(ch));
                m_inField = true;
                continue;
            }
            if (!m_inField)
                continue;
            EndField();
            m_inField = false;
            if (m_stopped)
                return;
            if (ch == '\r') {
                onRow(m_row);
                m_row = Row{};
            }
        }
    }

  private:
    void EndField() {
        const int index = m_row.fields++;
        if (index < m_kindCount) {
            switch (m_kinds[index]) {
            case FieldKind::Number:
                m_row.value[index] = FieldNumber(m_field);
                break;
            case FieldKind::Class:
                m_row.classCode = static_cast<unsigned char>(m_field[0]) - 64;
                break;
            case FieldKind::Integer:
                if (const std::optional<short> v = FieldShort(m_field))
                    m_row.integer[index] = *v;
                else
                    m_row.badInteger = true;
                break;
            }
        }
        m_field.clear();
        if (index == 0 && m_row.value[0] / 1000.0 > m_maxDiameter)
            m_stopped = true;
    }

    double m_maxDiameter;
    const FieldKind* m_kinds;
    int m_kindCount;
    Row m_row;
    std::string m_field;
    bool m_inField = false;
    bool m_inComment = false;
    bool m_atLineStart = true;
    bool m_stopped = false;
};

// Reads the catalogue `name` through the scanner: 0, kCatalogueMissing when the file cannot be
// opened, kCatalogueUnreadable when a read fails.
template <class OnRow>
int ScanCatalogue(const char* name, double D, const FieldKind* kinds, int kindCount, OnRow&& onRow) {
    const std::filesystem::path path = CatalogueFolder() / name;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return kCatalogueMissing;
    Scanner scanner(D, kinds, kindCount);
    char chunk[kChunkBytes];
    while (!scanner.stopped()) {
        in.read(chunk, sizeof chunk);
        const std::streamsize got = in.gcount();
        if (in.bad())
            return kCatalogueUnreadable;
        scanner.Feed(chunk, static_cast<std::size_t>(got), onRow);
        if (in.eof())
            break;
    }
    return 0;
}

bool Near(double a, double b) {
    return std::fabs(a - b) < 0.001;
}

} // namespace

std::string CatalogueFailureText(int status, const char* name) {
    const std::string path = (CatalogueFolder() / name).string();
    if (status == kCatalogueUnreadable)
        return "既製杭データファイルが読み込めません\n" + path;
    return "既製杭データファイルが見つかりません\n" + path;
}

std::filesystem::path CatalogueFolder() {
    return g_folder.empty() ? ProgramFolder() : g_folder;
}

void SetCatalogueFolder(const std::filesystem::path& folder) {
    g_folder = folder;
}

int ReadRCPileCatalogue(double D, short cls, double t, double* thickness, double* inertia2, double* inertia,
                        short* barDesignation, short* barCount) {
    using K = FieldKind;
    static const K kinds[] = {K::Number, K::Number, K::Class,  K::Integer, K::Integer,
                              K::Number, K::Number, K::Number, K::Number};
    std::optional<Row> match;
    const int status = ScanCatalogue("RC.DAT", D, kinds, 9, [&](const Row& row) {
        if (row.fields < 9 || row.badInteger)
            return;
        if (Near(row.value[0] / 1000.0, D) && row.classCode == cls && (t == 0.0 || Near(row.value[1], t)))
            match = row;
    });
    if (status != 0)
        return status;
    if (!match)
        return 0;
    if (thickness)
        *thickness = match->value[1];
    if (inertia2)
        *inertia2 = match->value[7] / 1e8;
    if (inertia)
        *inertia = match->value[8] / 1e8;
    if (barDesignation)
        *barDesignation = match->integer[3];
    if (barCount)
        *barCount = match->integer[4];
    return 1;
}

int ReadPHCPileCatalogue(double D, short cls, double t, double* thickness, double* inertia, double* modulusZ,
                         double* prestress, double* area) {
    (void)t;
    using K = FieldKind;
    static const K kinds[] = {K::Number, K::Number, K::Class,  K::Number,
                              K::Number, K::Number, K::Number, K::Number};
    std::optional<Row> match;
    const int status = ScanCatalogue("PHC.DAT", D, kinds, 8, [&](const Row& row) {
        if (row.fields < 8)
            return;
        if (Near(row.value[0] / 1000.0, D) && row.classCode == cls)
            match = row;
    });
    if (status != 0)
        return status;
    if (!match)
        return 0;
    if (thickness)
        *thickness = match->value[1];
    if (prestress)
        *prestress = match->value[3];
    if (area)
        *area = match->value[5];
    if (inertia)
        *inertia = match->value[6] / 1e8;
    if (modulusZ)
        *modulusZ = match->value[7];
    return 1;
}

int ReadSCPileCatalogue(double D, double ts, double* thickness, double* inertia, double* area,
                        double* steelArea, double* modulusZ) {
    using K = FieldKind;
    static const K kinds[] = {K::Number, K::Number, K::Number, K::Number, K::Number,
                              K::Number, K::Number, K::Number, K::Number, K::Number};
    std::optional<Row> match;
    std::optional<double> diameterThickness;
    const int status = ScanCatalogue("SC.DAT", D, kinds, 10, [&](const Row& row) {
        if (row.fields < 10)
            return;
        if (!Near(row.value[0] / 1000.0, D))
            return;
        diameterThickness = row.value[1];
        if (Near(row.value[2], ts))
            match = row;
    });
    if (status != 0)
        return status;
    // The last row of the diameter decides the thickness, matching pipe thickness or not.
    if (diameterThickness && thickness)
        *thickness = *diameterThickness;
    if (!match)
        return 0;
    if (area)
        *area = match->value[5];
    if (steelArea)
        *steelArea = match->value[6];
    if (inertia)
        *inertia = match->value[8] / 1e8;
    if (modulusZ)
        *modulusZ = match->value[9];
    return 1;
}

} // namespace zeko
