#include <afxwin.h>

#include "ThreadState.h"

IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

CGdiObject::~CGdiObject() { DeleteObject(); }

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject) {
    return daxmfc::CurrentThread().gdiObjects.FromHandle(hObject);
}

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    if (!hObject || m_hObject) return FALSE;
    if (!daxmfc::CurrentThread().gdiObjects.SetPermanent(hObject, this, true)) return FALSE;
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ h = std::exchange(m_hObject, nullptr);
    if (h) daxmfc::CurrentThread().gdiObjects.RemovePermanent(h, this);
    m_bStock = false;
    return h;
}

BOOL CGdiObject::DeleteObject() {
    bool stock = m_bStock;
    HGDIOBJ h = Detach();
    return h && !stock ? ::DeleteObject(h) : FALSE;
}

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) {
    if (!CreatePen(nPenStyle, nWidth, crColor)) AfxThrowResourceException();
}

CBrush::CBrush(COLORREF crColor) {
    if (!CreateSolidBrush(crColor)) AfxThrowResourceException();
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC) {
    LOGFONTW font{};
    HDC dc = pDC ? pDC->m_hAttribDC : ::GetDC(nullptr);
    // Tenths of a point to pixels: points are 1/72 inch.
    font.lfHeight = -MulDiv(nPointSize, ::GetDeviceCaps(dc, LOGPIXELSY), 720);
    if (!pDC) ::ReleaseDC(nullptr, dc);
    font.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(font.lfFaceName, lpszFaceName ? lpszFaceName : L"", LF_FACESIZE);
    return CreateFontIndirect(&font);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
    return pDC ? Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight)) : FALSE;
}
