// A scroll view: sizes kept in device units, the position in the scroll bars, and the
// viewport origin moved by it.
#include <afxwin.h>

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CScrollView, CView)

const SIZE CScrollView::sizeDefault = {0, 0};

BEGIN_MESSAGE_MAP(CScrollView, CView)
ON_WM_SIZE()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
END_MESSAGE_MAP()

namespace {

// A logical point of the mode in device units of the screen, with the origin at 0.
POINT ToDevice(int nMapMode, POINT pt) {
    if (nMapMode == MM_TEXT) return pt;
    HDC screen = ::GetDC(nullptr);
    ::SetMapMode(screen, nMapMode);
    ::LPtoDP(screen, &pt, 1);
    ::ReleaseDC(nullptr, screen);
    return pt;
}

POINT ToLogical(int nMapMode, POINT pt) {
    if (nMapMode == MM_TEXT) return pt;
    HDC screen = ::GetDC(nullptr);
    ::SetMapMode(screen, nMapMode);
    ::DPtoLP(screen, &pt, 1);
    ::ReleaseDC(nullptr, screen);
    return pt;
}

CSize DeviceSize(int nMapMode, SIZE size) {
    POINT p = ToDevice(nMapMode, {size.cx, size.cy});
    return {std::abs(p.x), std::abs(p.y)};
}

}  // namespace

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine) {
    m_nMapMode = nMapMode;
    m_totalLog = sizeTotal;
    m_totalDev = DeviceSize(nMapMode, sizeTotal);
    m_pageDev = DeviceSize(nMapMode, sizePage);
    m_lineDev = DeviceSize(nMapMode, sizeLine);
    if (m_pageDev.cx == 0) m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy == 0) m_pageDev.cy = m_totalDev.cy / 10;
    if (m_lineDev.cx == 0) m_lineDev.cx = m_pageDev.cx / 10;
    if (m_lineDev.cy == 0) m_lineDev.cy = m_pageDev.cy / 10;
    if (m_hWnd) {
        UpdateBars();
        Invalidate(TRUE);
    }
}

CPoint CScrollView::GetDeviceScrollPosition() const {
    return {::GetScrollPos(m_hWnd, SB_HORZ), ::GetScrollPos(m_hWnd, SB_VERT)};
}

CPoint CScrollView::GetScrollPosition() const {
    return CPoint(ToLogical(m_nMapMode, GetDeviceScrollPosition()));
}

void CScrollView::ScrollToPosition(POINT pt) { ScrollToDevicePosition(ToDevice(m_nMapMode, pt)); }

// The position is kept within what the bars allow; the window's pixels move with it.
void CScrollView::ScrollToDevicePosition(POINT ptDev) {
    CPoint before = GetDeviceScrollPosition();
    ::SetScrollPos(m_hWnd, SB_HORZ, ptDev.x, TRUE);
    ::SetScrollPos(m_hWnd, SB_VERT, ptDev.y, TRUE);
    UpdateBars();
    CPoint after = GetDeviceScrollPosition();
    if (after != before) ::ScrollWindow(m_hWnd, before.x - after.x, before.y - after.y, nullptr, nullptr);
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    if (m_nMapMode != 0) pDC->SetMapMode(m_nMapMode);
    CPoint position = GetDeviceScrollPosition();
    pDC->SetViewportOrg(-position.x, -position.y);
    CView::OnPrepareDC(pDC, pInfo);
}

// Showing one bar narrows the client area and can call for the other, so the bars are set
// until the client area stops changing; the WM_SIZE that a bar causes comes back here and is
// left to this loop.
void CScrollView::UpdateBars() {
    if (m_bInsideUpdate || !m_hWnd) return;
    m_bInsideUpdate = true;
    CPoint before = GetDeviceScrollPosition();
    CRect client;
    for (int pass = 0; pass < 3; ++pass) {
        GetClientRect(&client);
        SCROLLINFO h{sizeof(SCROLLINFO),
                     SIF_PAGE | SIF_RANGE,
                     0,
                     (std::max)(0L, m_totalDev.cx - 1),
                     static_cast<UINT>(client.Width()),
                     0,
                     0};
        SCROLLINFO v{sizeof(SCROLLINFO),
                     SIF_PAGE | SIF_RANGE,
                     0,
                     (std::max)(0L, m_totalDev.cy - 1),
                     static_cast<UINT>(client.Height()),
                     0,
                     0};
        ::SetScrollInfo(m_hWnd, SB_HORZ, &h, TRUE);
        ::SetScrollInfo(m_hWnd, SB_VERT, &v, TRUE);
        CRect now;
        GetClientRect(&now);
        if (now == client) break;
    }
    m_bInsideUpdate = false;
    CPoint after = GetDeviceScrollPosition();
    if (after != before) ::ScrollWindow(m_hWnd, before.x - after.x, before.y - after.y, nullptr, nullptr);
}

void CScrollView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    UpdateBars();
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (pScrollBar) return CView::OnHScroll(nSBCode, nPos, pScrollBar);
    OnScroll(MAKEWORD(nSBCode, 0xFF), nPos);
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (pScrollBar) return CView::OnVScroll(nSBCode, nPos, pScrollBar);
    OnScroll(MAKEWORD(0xFF, nSBCode), nPos);
}

namespace {

// The new position along one bar for a scroll code; 0xFF leaves the bar alone.
int Target(HWND hWnd, int bar, UINT code, int line, int page) {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    ::GetScrollInfo(hWnd, bar, &info);
    switch (code) {
        case SB_TOP:
            return 0;
        case SB_BOTTOM:
            return info.nMax;
        case SB_LINEUP:
            return info.nPos - line;
        case SB_LINEDOWN:
            return info.nPos + line;
        case SB_PAGEUP:
            return info.nPos - page;
        case SB_PAGEDOWN:
            return info.nPos + page;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            return info.nTrackPos;
        default:
            return info.nPos;
    }
}

}  // namespace

// The low byte of nScrollCode is the horizontal bar's code, the high byte the vertical one's.
BOOL CScrollView::OnScroll(UINT nScrollCode, UINT, BOOL bDoScroll) {
    CPoint position = GetDeviceScrollPosition();
    CPoint target = position;
    if (LOBYTE(nScrollCode) != 0xFF)
        target.x = Target(m_hWnd, SB_HORZ, LOBYTE(nScrollCode), m_lineDev.cx, m_pageDev.cx);
    if (HIBYTE(nScrollCode) != 0xFF)
        target.y = Target(m_hWnd, SB_VERT, HIBYTE(nScrollCode), m_lineDev.cy, m_pageDev.cy);
    return OnScrollBy(CSize(target.x - position.x, target.y - position.y), bDoScroll);
}

BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll) {
    CPoint position = GetDeviceScrollPosition();
    CRect client;
    GetClientRect(&client);
    CPoint target(
        std::clamp(position.x + sizeScroll.cx, 0L, (std::max)(0L, m_totalDev.cx - client.Width())),
        std::clamp(position.y + sizeScroll.cy, 0L, (std::max)(0L, m_totalDev.cy - client.Height())));
    if (target == position) return FALSE;
    if (bDoScroll) ScrollToDevicePosition(target);
    return TRUE;
}
