// Capture, file form and comparison of the results of a calculation (see the header).
#include "engine/tests/results_fixture.hpp"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include <zlib.h>

namespace zeko::test {

namespace {

// Copies the object representation of value byte for byte, so for an array member sizeof covers
// the whole array; doubles chooses whether the bytes are later compared as 8-byte values with
// tolerance or exactly.
template <class T> ResultSection Section(const char* name, const T& value, bool doubles) {
    ResultSection s;
    s.name = name;
    s.doubles = doubles;
    const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
    s.bytes.assign(p, p + sizeof value);
    return s;
}

// Copies size raw bytes from at; doubles stays false, so the section is compared byte for byte
// unless the caller sets the flag afterwards.
ResultSection Bytes(const char* name, const void* at, std::size_t size) {
    ResultSection s;
    s.name = name;
    const auto* p = static_cast<const std::uint8_t*>(at);
    s.bytes.assign(p, p + size);
    return s;
}

// Both macros turn the member's spelling into the section name and rely on locals named out and e
// being in scope at the point of use.
#define ZEKO_D(member) out.push_back(Section(#member, e.member, true))
#define ZEKO_I(member) out.push_back(Section(#member, e.member, false))

// Owns one zlib stream: the constructor throws when gzopen fails, so the destructor only closes a
// handle that was opened, and every Put or Get that moves fewer bytes than asked throws.
struct Gz {
    gzFile f;
    explicit Gz(const std::string& path, const char* mode) : f(gzopen(path.c_str(), mode)) {
        if (!f)
            throw std::runtime_error("cannot open " + path);
    }
    ~Gz() { gzclose(f); }
    void Put(const void* p, std::size_t n) {
        if (gzwrite(f, p, static_cast<unsigned>(n)) != static_cast<int>(n))
            throw std::runtime_error("cannot write the results file");
    }
    // A short read means the file ended before the bytes its own headers promised.
    void Get(void* p, std::size_t n) {
        if (gzread(f, p, static_cast<unsigned>(n)) != static_cast<int>(n))
            throw std::runtime_error("results file cut short");
    }
    // The count is written in the machine's own byte order, so a file is read back correctly only
    // where that order is the same.
    void PutU64(std::uint64_t v) { Put(&v, sizeof v); }
    std::uint64_t GetU64() {
        std::uint64_t v = 0;
        Get(&v, sizeof v);
        return v;
    }
};

} // namespace

// The tables must be listed in increasing offset without overlap: each gap before a table and the
// tail after the last one become exact-byte sections, so every byte of the record lands in exactly
// one section.
std::vector<ResultSection> CaptureResults(const CDesignRecord& record, const CKuiCalc& e) {
    std::vector<ResultSection> out;
    // The record: its double tables with tolerance, every other byte exactly.
    struct Table {
        const char* name;
        std::size_t at, size;
    };
    const Table tables[] = {
        {"m_aReactionTable", offsetof(CDesignRecord, m_aReactionTable), sizeof record.m_aReactionTable},
        {"m_aGroupKh1", offsetof(CDesignRecord, m_aGroupKh1), sizeof record.m_aGroupKh1},
        {"m_aGroupKh2", offsetof(CDesignRecord, m_aGroupKh2), sizeof record.m_aGroupKh2},
        {"m_aGroupKh3", offsetof(CDesignRecord, m_aGroupKh3), sizeof record.m_aGroupKh3},
        {"m_aGroupKh4", offsetof(CDesignRecord, m_aGroupKh4), sizeof record.m_aGroupKh4},
        {"m_aGroupKh5", offsetof(CDesignRecord, m_aGroupKh5), sizeof record.m_aGroupKh5},
        {"m_aGroupKh6", offsetof(CDesignRecord, m_aGroupKh6), sizeof record.m_aGroupKh6},
        {"m_aResultGrid", offsetof(CDesignRecord, m_aResultGrid), sizeof record.m_aResultGrid},
    };
    const std::uint8_t* base = record.Bytes();
    std::size_t at = 0;
    // Numbers the gap sections in order, as record bytes 0, record bytes 1 and so on; two tables
    // that touch produce no gap section between them.
    int gap = 0;
    for (const Table& t : tables) {
        // For example, a first table at offset 16 gives record bytes 0 covering bytes 0 to 15.
        if (t.at > at)
            out.push_back(Bytes(("record bytes " + std::to_string(gap++)).c_str(), base + at, t.at - at));
        ResultSection s = Bytes(t.name, base + t.at, t.size);
        s.doubles = true;
        out.push_back(std::move(s));
        at = t.at + t.size;
    }
    // When the last table ends the record, this section is empty.
    out.push_back(Bytes("record bytes tail", base + at, sizeof(CDesignRecord) - at));

    // The engine's result arrays and the layer state it leaves.
    ZEKO_I(m_nStatus);
    ZEKO_D(m_dLayerBeta);
    ZEKO_D(m_dLayerBetaL);
    ZEKO_D(m_dLayerDepth);
    ZEKO_D(m_dHeadFlex);
    ZEKO_D(m_dGroundFlex);
    ZEKO_D(m_dGroupBeta);
    ZEKO_D(m_dGroupBetaGE);
    ZEKO_D(m_dGroupBetaL);
    ZEKO_D(m_dGroupBetaLGE);
    ZEKO_D(m_dGroupDepth);
    ZEKO_D(m_dGroupFlex);
    ZEKO_D(m_dGroupTransfer);
    ZEKO_D(m_dK1);
    ZEKO_D(m_dK2);
    ZEKO_D(m_dK3);
    ZEKO_D(m_dK4);
    ZEKO_D(m_dKHinge);
    ZEKO_I(m_nRowCalc);
    ZEKO_D(m_dMaxPN);
    ZEKO_D(m_dMinPN);
    ZEKO_D(m_dGovPN);
    ZEKO_D(m_dPushAllow);
    ZEKO_D(m_dPullAllow);
    ZEKO_D(m_dGovAllow);
    ZEKO_D(m_dMaxHeadM);
    ZEKO_D(m_dMaxBodyM);
    ZEKO_D(m_dMaxPH);
    ZEKO_D(m_dRowMmaxDepth);
    ZEKO_D(m_dRowMmax0Depth);
    ZEKO_D(m_dDisp);
    ZEKO_D(m_dDispH);
    ZEKO_D(m_dMaxPileDisp);
    ZEKO_D(m_dMaxPileDispH);
    ZEKO_D(m_dGroundDisp);
    ZEKO_D(m_dGroundDispH);
    ZEKO_D(m_dPileGroundDisp);
    ZEKO_D(m_dPileGroundDispH);
    ZEKO_D(m_dGroupK);
    ZEKO_D(m_dPileDisp);
    ZEKO_D(m_dPileDispH);
    ZEKO_D(m_dPileMmaxDepth);
    ZEKO_D(m_dPileMmax0Depth);
    ZEKO_D(m_dE0Avg);
    ZEKO_D(m_dBeta);
    ZEKO_D(m_dBH);
    ZEKO_D(m_dKh);
    ZEKO_D(m_dRelaxFactor);
    ZEKO_D(m_dGroupKhValues);
    ZEKO_I(m_nMaxPNRow);
    ZEKO_I(m_nMinPNRow);
    ZEKO_I(m_nMaxHeadMRow);
    ZEKO_I(m_nMaxBodyMRow);
    ZEKO_I(m_nMaxPHRow);
    ZEKO_D(m_dProtDisp);
    ZEKO_D(m_dProtF);
    ZEKO_D(m_dProtG);
    ZEKO_D(m_dProtFH);
    ZEKO_D(m_dProtSum);
    ZEKO_D(m_dProtSumH);
    ZEKO_I(m_bLiqOccurs);
    ZEKO_I(m_bRunNoLiq);
    ZEKO_D(m_dFrontBe);
    ZEKO_D(m_dFrontKh);
    ZEKO_D(m_dPp);
    ZEKO_D(m_dPd);
    ZEKO_D(m_dPdH);
    ZEKO_D(m_dHp);
    ZEKO_D(m_dHpH);
    ZEKO_D(m_dMp);
    ZEKO_D(m_dMpH);
    ZEKO_I(m_aInputCaseAt);
    ZEKO_I(m_nMappedCases);
    // The layer arrays are reached through pointers, so their 6 × 30 values are copied into a
    // local block; the values, not the addresses, end up in the section.
    double kh[6][30];
    for (int k = 0; k < 6; ++k)
        std::memcpy(kh[k], e.m_apLayerKh[k], sizeof kh[k]);
    out.push_back(Section("LayerArray1..6", kh, true));
    return out;
}

#undef ZEKO_D
#undef ZEKO_I

// Writes the magic ZKR1, the section count, then per section the name length and name, one kind
// byte, the byte size and the runs; mode wb9 is zlib binary writing at compression level 9.
void WriteResults(const std::string& path, const std::vector<ResultSection>& sections) {
    Gz o(path, "wb9");
    o.Put("ZKR1", 4);
    o.PutU64(sections.size());
    for (const ResultSection& s : sections) {
        o.PutU64(s.name.size());
        o.Put(s.name.data(), s.name.size());
        const std::uint8_t kind = s.doubles ? 1 : 0;
        o.Put(&kind, 1);
        o.PutU64(s.bytes.size());
        // Runs are counted in whole values: 8 bytes for a double section, single bytes otherwise.
        const std::size_t unit = s.doubles ? 8 : 1;
        for (std::size_t i = 0; i < s.bytes.size();) {
            std::size_t run = 1;
            // A run grows while the next whole unit fits and equals the first one; for example the
            // doubles 0, 0, 0, 1 are written as the pairs (3, 0.0) and (1, 1.0).
            while (i + (run + 1) * unit <= s.bytes.size() &&
                   std::memcmp(&s.bytes[i], &s.bytes[i + run * unit], unit) == 0)
                ++run;
            o.PutU64(run);
            o.Put(&s.bytes[i], unit);
            i += run * unit;
        }
    }
}

std::vector<ResultSection> ReadResults(const std::string& path) {
    Gz in(path, "rb");
    char magic[4] = {};
    in.Get(magic, 4);
    if (std::memcmp(magic, "ZKR1", 4) != 0)
        throw std::runtime_error("not a results file: " + path);
    // The section count read from the file sizes the result directly; each section is then filled
    // in file order.
    std::vector<ResultSection> out(in.GetU64());
    for (ResultSection& s : out) {
        s.name.resize(in.GetU64());
        in.Get(s.name.data(), s.name.size());
        std::uint8_t kind = 0;
        in.Get(&kind, 1);
        s.doubles = kind == 1;
        const std::uint64_t size = in.GetU64();
        const std::size_t unit = s.doubles ? 8 : 1;
        // Runs are expanded until the declared size is reached; a run of 0 would never advance and
        // a run past the size would overfill, so both reject the file.
        while (s.bytes.size() < size) {
            const std::uint64_t run = in.GetU64();
            std::uint8_t value[8];
            // Only the first unit bytes of the buffer are filled and copied.
            in.Get(value, unit);
            if (run == 0 || s.bytes.size() + run * unit > size)
                throw std::runtime_error("damaged results file: " + path);
            for (std::uint64_t r = 0; r < run; ++r)
                s.bytes.insert(s.bytes.end(), value, value + unit);
        }
    }
    return out;
}

// Sections are matched by position, not by name; reporting stops after 10 differences, and a
// different section count is reported at once without looking further.
std::string CompareResults(const std::vector<ResultSection>& expected,
                           const std::vector<ResultSection>& actual) {
    std::ostringstream o;
    // 17 significant digits let two doubles that differ only in their last bits print differently.
    o.precision(17);
    if (expected.size() != actual.size())
        return "different sections";
    int reported = 0;
    for (std::size_t k = 0; k < expected.size() && reported < 10; ++k) {
        const ResultSection& a = expected[k];
        const ResultSection& b = actual[k];
        // A section whose name, kind or length differs is reported once and its elements are not
        // compared.
        if (a.name != b.name || a.doubles != b.doubles || a.bytes.size() != b.bytes.size()) {
            o << "section " << k << ": " << a.name << " / " << b.name << " differ in shape\n";
            ++reported;
            continue;
        }
        if (!a.doubles) {
            for (std::size_t i = 0; i < a.bytes.size() && reported < 10; ++i)
                if (a.bytes[i] != b.bytes[i]) {
                    o << a.name << " byte " << i << ": " << int{a.bytes[i]} << " / " << int{b.bytes[i]}
                      << "\n";
                    ++reported;
                }
            continue;
        }
        for (std::size_t i = 0; i + 8 <= a.bytes.size() && reported < 10; i += 8) {
            double x, y;
            std::memcpy(&x, &a.bytes[i], 8);
            std::memcpy(&y, &b.bytes[i], 8);
            // Identical bit patterns agree before any arithmetic, so equal infinities and
            // identical NaNs pass, which the difference test below would reject because inf − inf
            // is NaN.
            if (std::memcmp(&x, &y, 8) == 0)
                continue;
            const double diff = std::fabs(x - y);
            const double scale = std::fmax(std::fabs(x), std::fabs(y));
            // Agreement within 1e-9 of the larger magnitude or 1e-9 absolute: for 1000 against
            // 1000.0000005 the difference 5e-7 is under 1e-6, so nothing is reported.
            if (diff <= 1e-9 * scale || diff <= 1e-9)
                continue;
            o << a.name << " element " << i / 8 << ": " << x << " / " << y << "\n";
            ++reported;
        }
    }
    return o.str();
}

} // namespace zeko::test
