// A handle on one stored number wherever it lives: a plain variable, or a member of the packed
// design record, whose doubles and shorts sit at odd addresses and so may never be reached
// through a typed pointer or reference. The edit and grid helpers read and write their target
// through this handle; pages name a record member with ZEKO_FIELD(m_pRec->m_dDiameter).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace zeko {

template <class T> class FieldRef {
    static_assert(std::is_trivially_copyable_v<T>);

  public:
    FieldRef() = default;
    FieldRef(std::nullptr_t) {}
    // A plain, properly aligned variable.
    FieldRef(T* p) : m_p(p) {}
    // Any address, aligned or not (what ZEKO_FIELD passes for a record member).
    static FieldRef At(void* address) {
        FieldRef r;
        r.m_p = address;
        return r;
    }

    bool IsNull() const { return m_p == nullptr; }
    T Get() const {
        T v;
        std::memcpy(&v, m_p, sizeof v);
        return v;
    }
    void Set(T v) const { std::memcpy(m_p, &v, sizeof v); }

  private:
    void* m_p = nullptr;
};

using DoubleField = FieldRef<double>;
using ShortField = FieldRef<int16_t>;

} // namespace zeko

// The handle of a member (or an element of a member array) of a packed record. The address is
// taken as void*, so no misaligned typed pointer ever exists.
#define ZEKO_FIELD(lvalue)                                                                                   \
    (::zeko::FieldRef<std::remove_cvref_t<decltype(lvalue)>>::At(static_cast<void*>(&(lvalue))))
