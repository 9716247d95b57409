// Raw-byte access to a design record for tests that check fields at their byte offsets, so the
// layout is exercised independently of the member names: typed reads and writes at an offset and
// a record filled with one byte throughout. Header-only, for tests of record/ and of the folders
// built on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "record/design_record.hpp"

namespace zeko::test {

template <class T> T At(const CDesignRecord& r, std::size_t offset) {
    T value;
    std::memcpy(&value, r.Bytes() + offset, sizeof value);
    return value;
}

template <class T> void Put(CDesignRecord& r, std::size_t offset, T value) {
    std::memcpy(r.Bytes() + offset, &value, sizeof value);
}

inline std::int16_t I16(const CDesignRecord& r, std::size_t offset) {
    return At<std::int16_t>(r, offset);
}
inline std::int32_t I32(const CDesignRecord& r, std::size_t offset) {
    return At<std::int32_t>(r, offset);
}
inline double F64(const CDesignRecord& r, std::size_t offset) {
    return At<double>(r, offset);
}

// A record whose every byte is `byte`, so a test sees exactly which bytes an operation writes.
inline std::unique_ptr<CDesignRecord> Filled(unsigned char byte) {
    auto r = CDesignRecord::Create();
    std::memset(r->Bytes(), byte, kRecordSize);
    return r;
}

} // namespace zeko::test
