// A control whose face the program draws: a static frame of a dialog template that a dialog binds
// to one of these, giving it the drawing. The renderer paints it on screen through a canvas at
// the control's size whenever it is shown or invalidated; tests hand the drawing a recording
// canvas instead.
#pragma once

#include "platform/dc.hpp"
#include "platform/window.hpp"

#include <functional>

namespace zeko {

class CCanvasCtrl : public CStatic {
  public:
    explicit CCanvasCtrl(int id = -1) : CStatic(id) {}

    // Draws the face on `dc` into the client rectangle `client` (device pixels, origin 0, 0).
    void Paint(CDC& dc, const CRect& client) {
        if (m_onPaint)
            m_onPaint(dc, client);
    }

    std::function<void(CDC& dc, const CRect& client)> m_onPaint;
};

} // namespace zeko
