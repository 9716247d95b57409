// A handle to a window, sheet or calculation object kept beyond one call by something that does
// not own it (the main frame's active result window, a result window's view, a calculation's
// parent). It knows when its object is deleted, so nothing is reached through a dangling pointer,
// and it can still tell, without touching the object, whether it was made from a given window.
#pragma once

#include "platform/window.hpp"

#include <memory>

namespace zeko {

template <class T> class WeakWnd {
  public:
    WeakWnd() = default;
    WeakWnd(T* wnd) { Reset(wnd); } // NOLINT: handles are made from plain pointers everywhere
    WeakWnd& operator=(T* wnd) {
        Reset(wnd);
        return *this;
    }

    void Reset(T* wnd = nullptr) {
        m_wnd = wnd;
        m_identity = wnd;
        m_alive = wnd ? wnd->AliveToken() : std::weak_ptr<bool>();
    }

    // The object while it exists (it may already be destroyed as a window), else null.
    T* Get() const { return m_alive.expired() ? nullptr : m_wnd; }
    // The object while it exists as a created window, else null.
    T* GetCreated() const {
        T* wnd = Get();
        return wnd && wnd->IsCreated() ? wnd : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Whether the handle was made from `wnd`, compared by address only: also true for an object
    // that is being destroyed or already gone.
    bool Refers(const CWnd* wnd) const { return wnd != nullptr && wnd == m_identity; }

  private:
    T* m_wnd = nullptr;
    const CWnd* m_identity = nullptr; // taken while the object lived: never converted once it may be gone
    std::weak_ptr<bool> m_alive;
};

} // namespace zeko
