// Where a tracker's handles lie, what a point hits, and which edges a handle moves.
#include "ui/AdvTracker.h"

#include "ui/TrackerShared.h"

#include <cstdlib>

namespace {

enum Edge { kLeft, kTop, kRight, kBottom };

// For each handle: the edges its square is placed from, whether it is centred along the
// edge, whether it is shifted back by its own size, and the handle that takes its place when
// the rectangle is inverted in x or in y. A handle that maps onto itself does not move that axis.
struct HandleInfo {
    Edge x, y;
    int centreX, centreY;
    int shiftX, shiftY;
    int invertX, invertY;
};
constexpr HandleInfo kHandles[8] = {
    {kLeft, kTop, 0, 0, 0, 0, 1, 3},       {kRight, kTop, 0, 0, -1, 0, 0, 2},
    {kRight, kBottom, 0, 0, -1, -1, 3, 1}, {kLeft, kBottom, 0, 0, 0, -1, 2, 0},
    {kLeft, kTop, 1, 0, 0, 0, 4, 6},       {kRight, kTop, 0, 1, -1, 0, 7, 5},
    {kLeft, kBottom, 1, 0, 0, -1, 6, 4},   {kLeft, kTop, 0, 1, 0, 0, 5, 7},
};

// Bits of the style that ask for the handles to straddle the edge.
constexpr UINT kHalfOffsetMask = 0xF4240;

LONG& EdgeOf(RECT& r, Edge e) {
    switch (e) {
        case kLeft:
            return r.left;
        case kTop:
            return r.top;
        case kRight:
            return r.right;
        default:
            return r.bottom;
    }
}

CRect Normalized(const CRect& r) {
    CRect n = r;
    n.NormalizeRect();
    return n;
}

bool HasBorder(UINT style) { return (style & (CAdvTracker::solidLine | CAdvTracker::dottedLine)) != 0; }
bool HasHandles(UINT style) {
    return (style & (CAdvTracker::resizeInside | CAdvTracker::resizeOutside)) != 0;
}

}  // namespace

int CAdvTracker::GetHandleSize(const RECT* lpRect) const {
    const CRect r = lpRect ? CRect(*lpRect) : m_rect;
    int size = m_nHandleSize;
    if (!(m_nStyle & resizeOutside)) {
        // Small rectangles get smaller handles, so that the handles do not cover them.
        const int extent = (std::min)(std::abs(r.Width()), std::abs(r.Height()));
        if (extent < size * 2) size = extent / 2;
    }
    return size;
}

int CAdvTracker::NormalizeHit(int nHandle) const {
    if (nHandle < 0 || nHandle > 7) return nHandle;
    if (m_rect.Width() < 0) nHandle = kHandles[nHandle].invertX;
    if (m_rect.Height() < 0) nHandle = kHandles[nHandle].invertY;
    return nHandle;
}

void CAdvTracker::GetHandleRect(int nHandle, CRect* pHandleRect) const {
    CRect r = Normalized(m_rect);
    if (HasBorder(m_nStyle)) r.InflateRect(1, 1);
    nHandle = NormalizeHit(nHandle);
    const int s = GetHandleSize();
    if (m_nStyle & resizeOutside) {
        const int grow = (m_nStyle & kHalfOffsetMask) ? s - s / 2 - 1 : s - 1;
        r.InflateRect(grow, grow);
    }
    const HandleInfo& h = kHandles[nHandle < 0 || nHandle > 7 ? 0 : nHandle];
    const int left = EdgeOf(r, h.x) + s * h.shiftX + h.centreX * (r.Width() - s) / 2;
    const int top = EdgeOf(r, h.y) + s * h.shiftY + h.centreY * (r.Height() - s) / 2;
    pHandleRect->SetRect(left, top, left + s, top + s);
}

void CAdvTracker::GetTrueRect(RECT* lpTrueRect) const {
    CRect r = Normalized(m_rect);
    int grow = 1;
    if (HasBorder(m_nStyle)) grow += 1;
    if (m_nStyle & (resizeOutside | hatchedBorder)) grow += GetHandleSize() - 1;
    r.InflateRect(grow, grow);
    *lpTrueRect = r;
}

int CAdvTracker::HitTestHandles(CPoint point) const {
    CRect whole;
    GetTrueRect(&whole);
    if (!whole.PtInRect(point)) return hitNothing;
    const UINT mask = GetHandleMask();
    for (int i = 0; i < 8; ++i) {
        if (!(mask & (1u << i))) continue;
        CRect square;
        GetHandleRect(i, &square);
        // The rotate icons are larger than the squares, and the whole icon should catch the press.
        if (m_nMode == modeRotate) square.InflateRect(5, 5);
        if (square.PtInRect(point)) return i;
    }
    if (!(m_nStyle & hatchedBorder)) {
        CRect inside = Normalized(m_rect);
        inside.InflateRect(1, 1);
        if (!inside.PtInRect(point)) return hitNothing;
    }
    const CPoint c((m_rect.left + m_rect.right) / 2, (m_rect.top + m_rect.bottom) / 2);
    const CRect mark(c.x - 5, c.y - 5, c.x + 5, c.y + 5);
    return mark.PtInRect(point) ? hitMiddle : hitNothing;
}

int CAdvTracker::HitTest(CPoint point) const {
    CRect whole;
    GetTrueRect(&whole);
    if (!whole.PtInRect(point)) return hitNothing;
    return HasHandles(m_nStyle) ? HitTestHandles(point) : hitMiddle;
}

int CAdvTracker::SetCursor(CWnd* pWnd, UINT nHitTest) const {
    if (nHitTest != HTCLIENT) return 0;
    CPoint p;
    GetCursorPos(&p);
    pWnd->ScreenToClient(&p);
    int h = HitTestHandles(p);
    if (h < 0) return 0;
    h = NormalizeHit(h);
    if (h == hitMiddle && !Normalized(m_rect).PtInRect(p) && (m_nStyle & hatchedBorder)) h = 9;
    ::SetCursor(SharedTrackerState().cursors[h]);
    return 1;
}

void CAdvTracker::GetModifyPointers(int nHandle, int** ppx, int** ppy, int* px, int* py) {
    if (nHandle == hitMiddle) nHandle = hitTopLeft;
    // A code that is no handle moves nothing, so that tracking it leaves the rectangle alone.
    const bool handle = nHandle >= 0 && nHandle < 8;
    const HandleInfo& h = kHandles[handle ? nHandle : 0];
    // LONG and int are the same 32 bits on Windows; the signature hands out int pointers.
    int* edgeX = !handle || h.invertX == nHandle ? nullptr : reinterpret_cast<int*>(&EdgeOf(m_rect, h.x));
    int* edgeY = !handle || h.invertY == nHandle ? nullptr : reinterpret_cast<int*>(&EdgeOf(m_rect, h.y));
    if (ppx) *ppx = edgeX;
    if (ppy) *ppy = edgeY;
    if (px) *px = edgeX ? *edgeX : m_rect.left + std::abs(m_rect.Width()) / 2;
    if (py) *py = edgeY ? *edgeY : m_rect.top + std::abs(m_rect.Height()) / 2;
}

void CAdvTracker::AdjustRect(int nHandle, RECT* lpRect) {
    if (nHandle == hitMiddle) return;
    int* px = nullptr;
    int* py = nullptr;
    GetModifyPointers(nHandle, &px, &py, nullptr, nullptr);
    // Holds one axis at the minimum: the moved edge is put back at the minimum distance from
    // the edge opposite it, on the side it is on when inverting is allowed, else on its own side.
    const auto hold = [this](bool movedLow, LONG& low, LONG& high, int minimum) {
        const int extent = high - low;
        const int compared = m_bAllowInvert ? std::abs(extent) : extent;
        if (compared >= minimum) return;
        const int sign = (m_bAllowInvert && extent < 0) ? -1 : 1;
        if (movedLow)
            low = high - sign * minimum;
        else
            high = low + sign * minimum;
    };
    if (px) hold(px == reinterpret_cast<int*>(&m_rect.left), lpRect->left, lpRect->right, m_sizeMin.cx);
    if (py) hold(py == reinterpret_cast<int*>(&m_rect.top), lpRect->top, lpRect->bottom, m_sizeMin.cy);
}
