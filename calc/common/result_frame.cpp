// The result-window base.
#include "calc/common/result_frame.hpp"

namespace zeko {

CZekoFrameWnd::CZekoFrameWnd() = default;
CZekoFrameWnd::~CZekoFrameWnd() = default;

CView* CZekoFrameWnd::LiveView() const {
    if (m_pView == nullptr || m_hViewWnd.expired() || !m_pView->IsCreated())
        return nullptr;
    return m_pView;
}

IResultWindowView* CZekoFrameWnd::ViewSite() const {
    return dynamic_cast<IResultWindowView*>(LiveView());
}

} // namespace zeko
