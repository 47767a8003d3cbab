// The modal loop that drags one handle of a tracker with the mouse.
#include "ui/AdvTracker.h"

namespace {

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The device context that the preview is drawn on, given back however the loop ends.
class TrackDC {
public:
    TrackDC(CWnd* wnd, CWnd* clipTo) : m_hWnd(clipTo ? clipTo->m_hWnd : wnd->m_hWnd) {
        m_hDC = clipTo ? GetDCEx(m_hWnd, nullptr, DCX_CACHE) : ::GetDC(m_hWnd);
    }
    ~TrackDC() {
        if (m_hDC) ::ReleaseDC(m_hWnd, m_hDC);
    }
    TrackDC(const TrackDC&) = delete;
    TrackDC& operator=(const TrackDC&) = delete;
    CDC* Get() const { return CDC::FromHandle(m_hDC); }

private:
    HWND m_hWnd;
    HDC m_hDC;
};

}  // namespace

int CAdvTracker::Track(CWnd* pWnd, CPoint point, int bAllowInvert, CWnd* pWndClipTo) {
    const int handle = HitTestHandles(point);
    if (handle < 0) return 0;
    m_bAllowInvert = bAllowInvert;
    return TrackHandle(handle, pWnd, point, pWndClipTo);
}

int CAdvTracker::TrackRubberBand(CWnd* pWnd, CPoint point, int bAllowInvert) {
    m_bAllowInvert = bAllowInvert;
    m_rect.SetRect(point.x, point.y, point.x, point.y);
    return TrackHandle(hitBottomRight, pWnd, point, nullptr);
}

int CAdvTracker::TrackHandle(int nHandle, CWnd* pWnd, CPoint point, CWnd* pWndClipTo) {
    if (::GetCapture() != nullptr) return 0;
    AfxLockTempMaps();
    const int width = m_rect.Width(), height = m_rect.Height();
    pWnd->SetCapture();
    pWnd->UpdateWindow();
    if (pWndClipTo) pWndClipTo->UpdateWindow();
    const CRect saved = m_rect;

    int* px = nullptr;
    int* py = nullptr;
    int x = 0, y = 0;
    GetModifyPointers(nHandle, &px, &py, &x, &y);
    const int offsetX = point.x - x, offsetY = point.y - y;

    bool moved = false;
    {
        TrackDC dc(pWnd, pWndClipTo);
        for (;;) {
            MSG msg;
            const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
            if (got == 0) {
                PostQuitMessage(static_cast<int>(msg.wParam));  // the application's loop ends it
                break;
            }
            if (got < 0 || ::GetCapture() != pWnd->m_hWnd) break;
            DispatchMessageW(&msg);

            const UINT m = msg.message;
            if (m == WM_MOUSEMOVE || m == WM_LBUTTONDOWN || m == WM_LBUTTONUP || m == WM_LBUTTONDBLCLK) {
                const CRect old = m_rect;
                const int mx = static_cast<short>(LOWORD(msg.lParam));
                const int my = static_cast<short>(HIWORD(msg.lParam));
                if (px) *px = mx - offsetX;
                if (py) *py = my - offsetY;
                if (nHandle == hitMiddle) {
                    m_rect.right = m_rect.left + width;
                    m_rect.bottom = m_rect.top + height;
                }
                AdjustRect(nHandle, &m_rect);
                m_bFinalErase = m == WM_LBUTTONUP;
                const bool changed = !SameRect(old, m_rect);
                if (changed || m_bFinalErase) {
                    if (moved) {
                        m_bErase = TRUE;
                        DrawTrackerRect(&old, pWndClipTo, dc.Get(), pWnd);
                    }
                    OnChangedRect(old);
                    if (!m_bFinalErase) moved = true;
                }
                if (m_bFinalErase) break;
                if (changed) {
                    m_bErase = FALSE;
                    DrawTrackerRect(&m_rect, pWndClipTo, dc.Get(), pWnd);
                }
            } else if ((m == WM_KEYDOWN && msg.wParam == VK_ESCAPE) || m == WM_RBUTTONDOWN) {
                if (moved) {
                    // Takes the last preview away before the rectangle goes back.
                    m_bErase = m_bFinalErase = TRUE;
                    DrawTrackerRect(&m_rect, pWndClipTo, dc.Get(), pWnd);
                }
                m_rect = saved;
                break;
            }
        }
    }
    if (::GetCapture() == pWnd->m_hWnd) ReleaseCapture();
    AfxUnlockTempMaps();
    if (!moved) m_rect = saved;
    m_bErase = m_bFinalErase = FALSE;
    return SameRect(saved, m_rect) ? 0 : 1;
}
