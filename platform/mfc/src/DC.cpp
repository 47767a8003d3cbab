/*
 * Wraps a Windows device context and forwards drawing and mapping calls to it. Attach ties a
 * handle to its object in the current thread's map, where FromHandle looks it up, and Detach
 * undoes both. A CDC owns its handle: the destructor deletes it unless Detach has given it away.
 * Output and setters use m_hDC, while the getters for the origins use m_hAttribDC.
 */
#include <afxwin.h>

#include "ThreadState.h"

IMPLEMENT_DYNCREATE(CDC, CObject)

CDC* daxmfc::DcFromHandle(HDC hDC) { return CDC::FromHandle(hDC); }

CDC::~CDC() { DeleteDC(); }

CDC* PASCAL CDC::FromHandle(HDC hDC) { return daxmfc::CurrentThread().dcs.FromHandle(hDC); }

BOOL CDC::Attach(HDC hDC) {
    // Refuses null, so a failed creation call passed straight in yields FALSE, and refuses a
    // second handle, which would otherwise displace the first one undeleted.
    if (!hDC || m_hDC) return FALSE;
    daxmfc::CurrentThread().dcs.SetPermanent(hDC, this, true);
    m_hDC = m_hAttribDC = hDC;
    return TRUE;
}

HDC CDC::Detach() {
    HDC h = std::exchange(m_hDC, nullptr);
    m_hAttribDC = nullptr;
    // Removed from the map of the thread that is running, so it belongs on the thread that
    // attached the handle.
    if (h) daxmfc::CurrentThread().dcs.RemovePermanent(h, this);
    return h;
}

BOOL CDC::DeleteDC() {
    // Detached before deletion: Windows may reuse the handle's value, and a stale map entry would
    // then lead to this object. A second call finds no handle and returns FALSE.
    HDC h = Detach();
    return h ? ::DeleteDC(h) : FALSE;
}

// A null pDC asks for a memory context that suits the screen.
BOOL CDC::CreateCompatibleDC(CDC* pDC) { return Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr)); }

namespace {

// The mapping and position calls hand back a value through a pointer: the previous one for the
// setters, the current one for the getters.
template <typename Value, typename Call>
Value Returned(Call call) {
    Value value;
    call(&value);
    return value;
}

}  // namespace

CSize CDC::SetWindowExt(int cx, int cy) {
    return Returned<CSize>([&](SIZE* old) { ::SetWindowExtEx(m_hDC, cx, cy, old); });
}
CSize CDC::SetViewportExt(int cx, int cy) {
    return Returned<CSize>([&](SIZE* old) { ::SetViewportExtEx(m_hDC, cx, cy, old); });
}
CPoint CDC::SetWindowOrg(int x, int y) {
    return Returned<CPoint>([&](POINT* old) { ::SetWindowOrgEx(m_hDC, x, y, old); });
}
CPoint CDC::SetViewportOrg(int x, int y) {
    return Returned<CPoint>([&](POINT* old) { ::SetViewportOrgEx(m_hDC, x, y, old); });
}
CPoint CDC::GetWindowOrg() const {
    // The attribute context answers the query; Attach makes it the same handle as the output one.
    return Returned<CPoint>([&](POINT* point) { ::GetWindowOrgEx(m_hAttribDC, point); });
}
CPoint CDC::GetViewportOrg() const {
    return Returned<CPoint>([&](POINT* point) { ::GetViewportOrgEx(m_hAttribDC, point); });
}
CPoint CDC::MoveTo(int x, int y) {
    return Returned<CPoint>([&](POINT* old) { ::MoveToEx(m_hDC, x, y, old); });
}

// An opaque empty text fills its rectangle with the background colour, without a brush.
void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
    ::SetBkColor(m_hDC, clr);
    ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
    // The right and bottom edges are exclusive: x 10 with cx 5 gives 10 to 15 and paints columns
    // 10 to 14.
    CRect rect(x, y, x + cx, y + cy);
    FillSolidRect(&rect, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight) {
    Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
               clrTopLeft, clrBottomRight);
}

// The top and left edges in one colour, the bottom and right edges (inside the rectangle) in
// the other.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight) {
    // For a 10 by 5 rectangle at 0,0 the top line covers columns 0 to 8 and the left one rows 0 to
    // 3. Column 9 and row 4 are then drawn in full, so the top right and bottom left corners take
    // the second colour.
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, clrBottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, clrBottomRight);
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop) {
    // A null source is allowed for raster operations that need none, such as PATCOPY.
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc, dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop) {
    return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc, nSrcWidth,
                        nSrcHeight, dwRop);
}
