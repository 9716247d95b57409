// The working record of the readers of older design files (versions 2.00 and 3.00 and the DOS
// program): a heap copy of the caller's record that a reader fills, converts and upgrades field by
// field at the record's byte offsets, and that replaces the caller's record only after a read that
// succeeded. Also the reads and the messages those readers share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "platform/file.hpp"
#include "record/design_record.hpp"

namespace zeko::legacy {

// Typed little-endian access to a record image by byte offset. A range outside the image is a
// programming error, never file data, and throws std::logic_error.
class ImageView {
  public:
    ImageView(std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    std::int16_t I16(std::size_t off) const { return Load<std::int16_t>(off); }
    std::int32_t I32(std::size_t off) const { return Load<std::int32_t>(off); }
    double F64(std::size_t off) const { return Load<double>(off); }
    void SetI16(std::size_t off, std::int16_t v) { Store(off, v); }
    void SetI32(std::size_t off, std::int32_t v) { Store(off, v); }
    void SetF64(std::size_t off, double v) { Store(off, v); }
    void Zero(std::size_t off, std::size_t n) { std::memset(At(off, n), 0, n); }
    void Copy(std::size_t to, std::size_t from, std::size_t n) { std::memmove(At(to, n), At(from, n), n); }

    std::uint8_t* At(std::size_t off, std::size_t n = 1) const {
        if (off > m_size || n > m_size - off)
            throw std::logic_error("record range outside the design record");
        return m_data + off;
    }

  private:
    template <class T> T Load(std::size_t off) const {
        T v;
        std::memcpy(&v, At(off, sizeof v), sizeof v);
        return v;
    }
    template <class T> void Store(std::size_t off, T v) { std::memcpy(At(off, sizeof v), &v, sizeof v); }

    std::uint8_t* m_data;
    std::size_t m_size;
};

// A working copy of the caller's record on the heap.
class WorkImage : public ImageView {
  public:
    // Copies the whole image of `source` (the caller's freshly reset record). The copy lives in
    // this thread's staging record, kept from read to read, unless another work image holds it.
    explicit WorkImage(const CDesignRecord& source) : WorkImage(Take(), source) {}
    ~WorkImage() {
        if (m_rec == Staging().get())
            StagingBusy() = false;
    }
    WorkImage(const WorkImage&) = delete;
    WorkImage& operator=(const WorkImage&) = delete;

    // Hands the finished image to the caller's record; the results store is not part of it.
    void CommitTo(CDesignRecord& target) const { std::memcpy(target.Bytes(), m_rec->Bytes(), kRecordSize); }

  private:
    struct Taken {
        CDesignRecord* rec;
        std::unique_ptr<CDesignRecord> owned;
    };
    static std::unique_ptr<CDesignRecord>& Staging() {
        thread_local std::unique_ptr<CDesignRecord> staging;
        return staging;
    }
    static bool& StagingBusy() {
        thread_local bool busy = false;
        return busy;
    }
    static Taken Take() {
        if (StagingBusy())
            return {nullptr, CDesignRecord::Create()};
        if (!Staging())
            Staging() = CDesignRecord::Create();
        StagingBusy() = true;
        return {Staging().get(), nullptr};
    }
    WorkImage(Taken t, const CDesignRecord& source)
        : ImageView((t.rec ? t.rec : t.owned.get())->Bytes(), kRecordSize), m_owned(std::move(t.owned)),
          m_rec(t.rec ? t.rec : m_owned.get()) {
        std::memcpy(m_rec->Bytes(), source.Bytes(), kRecordSize);
    }

    std::unique_ptr<CDesignRecord> m_owned;
    CDesignRecord* m_rec;
};

// Seeks to `at` and reads `length` bytes into the record from `first`; returns the count read.
inline std::size_t ReadInto(IFile& file, WorkImage& image, std::uint64_t at, std::size_t first,
                            std::size_t length) {
    std::uint8_t* target = image.At(first, length);
    file.Seek(at);
    return file.Read(target, length);
}

// A block that did not arrive whole: "設計ファイルが途中で切れています: ...".
[[noreturn]] void ThrowTruncated(const char* what, std::uint64_t at, std::size_t wanted, std::size_t got);

// A count of the file beyond the room of its table: "設計ファイルが壊れています: ...".
[[noreturn]] void ThrowCountTooLarge(const char* block, std::uint64_t at, const char* field, int value,
                                     int room);

} // namespace zeko::legacy
