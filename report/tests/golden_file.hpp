// Golden files of the report tests: a report's bytes as written (CP932, CR LF) compared with a
// file committed under a folder's tests/data, so that a change to a writer that should keep its
// output shows every byte it moved. ZEKO_UPDATE_GOLDEN=1 writes the files anew from the writers.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zeko::test {

// `written` (the file as written, or its text) against the file at `path` below the source root
// (e.g. "calc/bearing/tests/data/x.PRN"); the temporary `folder` the report names (its figures)
// reads "<work>" in the golden file.
inline void ExpectGoldenFile(const std::string& written, const std::string& path,
                             const std::string& folder = {}) {
    std::string bytes = written;
    if (!folder.empty())
        for (std::size_t at = bytes.find(folder); at != std::string::npos; at = bytes.find(folder, at))
            bytes.replace(at, folder.size(), "<work>");
    const std::filesystem::path file = std::filesystem::path(ZEKO_TEST_DATA) / path;
    if (const char* update = std::getenv("ZEKO_UPDATE_GOLDEN"); update != nullptr && update[0] == '1') {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in.good()) << "no golden file " << file;
    const std::string golden(std::istreambuf_iterator<char>(in), {});
    if (bytes == golden)
        return;
    std::size_t at = 0;
    while (at < bytes.size() && at < golden.size() && bytes[at] == golden[at])
        ++at;
    ADD_FAILURE() << path << " differs from byte " << at << " (" << bytes.size() << " bytes written, "
                  << golden.size() << " expected); ZEKO_UPDATE_GOLDEN=1 writes it anew for a diff";
}

} // namespace zeko::test
