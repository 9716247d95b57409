// Every result a calculation leaves, as named sections of the record and of the engine, kept in a
// small run-length file: the unchanged-results test holds a faster engine against what the plain
// algorithm computed once. Doubles agree within 1e-9 relative (1e-9 absolute near zero); every
// other byte exactly.
#pragma once

#include "engine/kui_calc.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace zeko::test {

struct ResultSection {
    std::string name;
    bool doubles = false;            // false: raw bytes compared exactly
    std::vector<std::uint8_t> bytes; // the values as they lie in memory
};

std::vector<ResultSection> CaptureResults(const CDesignRecord& record, const CKuiCalc& engine);

// The file form: per section its name, kind, size and runs of equal 8-byte (doubles) or 1-byte
// values. Throws std::runtime_error for a file it cannot read.
void WriteResults(const std::string& path, const std::vector<ResultSection>& sections);
std::vector<ResultSection> ReadResults(const std::string& path);

// Empty when they agree; else the first differences (section, element, both values).
std::string CompareResults(const std::vector<ResultSection>& expected,
                           const std::vector<ResultSection>& actual);

} // namespace zeko::test
