// Writes seed files of older designs into a folder: for read_old_design_files_fuzz a 3.00 and a 2.00
// file with every block, a 3.00 file ending after SijiBlock part 2 and a DOS-program file with every
// section in use; for read_design_file_fuzz files of earlier revisions of the current layout (one
// per revision family, one with a results part, and the shifted layout).
// Usage: read_old_design_files_corpus <folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "record/tests/legacy_fixtures.hpp"

namespace {

void Save(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    using namespace zeko::test;
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    auto source = PatternRecord(1);
    Save(folder / "v3-whole.KUI", BuildV3File(*source));
    Save(folder / "v2-whole.KUI", BuildV2File(*source));
    std::vector<std::uint8_t> cut = BuildV3File(*source);
    cut.resize(kV3EndOfSiji2);
    Save(folder / "v3-to-siji2.KUI", cut);

    DosFile dos(0x5100);
    dos.Text(0, 0x00, "DOS", 60);
    for (std::size_t off : {0x50, 0x54, 0x56, 0x58, 0x5C})
        dos.S(0, off, 1);
    dos.S(0, 0x64, 4);
    dos.S(1, 0x10, 17);
    dos.S(1, 0x12, 16);
    dos.S(1, 0x14, 45);
    dos.S(1, 0x16, 2);
    dos.S(7, 0x00, 3);
    dos.S(7, 0x02, 2);
    dos.S(7, 0x08, 3);
    dos.S(7, 0x0A, 12);
    dos.S(7, 0x20, 2);
    Save(folder / "dos-every-section.KUI", dos.Bytes());

    for (std::uint8_t revision : {0, 1, 3, 4, 5, 9, 13}) {
        RevisionFileOptions o;
        o.revision = revision;
        Save(folder / ("revision-" + std::to_string(revision) + ".KUI5"), BuildRevisionFile(*source, o));
    }
    RevisionFileOptions withResults;
    withResults.revision = 3;
    withResults.results = true;
    Save(folder / "revision-3-results.KUI4", BuildRevisionFile(*source, withResults));
    RevisionFileOptions shifted;
    shifted.revision = 2;
    shifted.shifted = true;
    shifted.grid = false;
    shifted.cutAt = 50 + 0x34A00 - 1536 + 43260;
    Save(folder / "shifted-layout.KUI4", BuildRevisionFile(*source, shifted));
    return 0;
}
