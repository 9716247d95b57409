// Writes the seed files of the design-file reader's fuzz target into a folder: an empty design,
// one with grid cells and stored results, one without the results part, and a cut header.
// Usage: read_design_file_corpus <folder>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/file.hpp"
#include "record/calc_result_store.hpp"
#include "record/design_file.hpp"
#include "record/design_record.hpp"

namespace {

// Writes the bytes as a binary file, replacing any file already at that path.
void Save(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Builds a whole design-file image in memory from the 50-byte header template; `store` is the
// answer to the store-results question, so it decides whether the results part is written.
std::vector<std::uint8_t> Write(zeko::CDesignRecord& r, const zeko::CCalcResultStore& results, bool store) {
    std::uint8_t header[50];
    zeko::FillDesignHeaderTemplate(header);
    zeko::DesignWriteOptions options;
    // A fixed clock makes the stored time the same on every run, so the seeds come out byte for
    // byte alike.
    options.clock = [] { return std::time_t{0}; };
    options.confirmStoreResults = [store] { return store; };
    zeko::MemoryFile file;
    zeko::WriteDesignFile(&r, header, file, results, options);
    return file.Bytes();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    auto record = zeko::CDesignRecord::Create();
    zeko::CalcResultStoreOwner results;
    zeko::ResetDesignRecord(record.get());
    // The reset record, with results not asked for, gives the empty-design seed.
    Save(folder / "empty-design.KUI6", Write(*record, results.Get(), false));

    record->m_nRowsAxis = 2;
    record->m_nRowsPerp = 3;
    record->m_nCases = 3;
    record->m_aResultGrid[2][1][2].d[0] = 1.5;
    // Marking the results saved and giving them one check position, two cutoff rows and one head
    // row gives the results part content to write.
    results->m_bSaved = 1;
    results->m_aCheckSettings[0].m_Positions.AddBlank();
    results->m_aCutoffRows[0].resize(2);
    results->m_nHeadRows = 1;
    const std::vector<std::uint8_t> full = Write(*record, results.Get(), true);
    Save(folder / "grid-and-results.KUI6", full);
    Save(folder / "grid-only.KUI6", Write(*record, results.Get(), false));
    // 40 bytes is shorter than the 50-byte header, so this seed ends inside it.
    Save(folder / "cut-header.KUI6", std::vector<std::uint8_t>(full.begin(), full.begin() + 40));
    return 0;
}
