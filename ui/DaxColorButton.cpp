#include "ui/DaxColorButton.h"

IMPLEMENT_DYNAMIC(CDaxColorButton, CMFCColorButton)

BEGIN_MESSAGE_MAP(CDaxColorButton, CMFCColorButton)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CDaxColorButton::CDaxColorButton() = default;

namespace {

void Frame(CDC* dc, const CRect& rect, COLORREF color) { dc->Draw3dRect(rect, color, color); }

}  // namespace

void CDaxColorButton::OnDraw(CDC* pDC, const CRect& rect, UINT state) {
    if (!m_pPalette) RebuildPalette(nullptr);
    CPalette* previous = nullptr;
    if (m_pPalette) {
        previous = pDC->SelectPalette(m_pPalette, FALSE);
        pDC->RealizePalette();
    }

    COLORREF color = m_Color == static_cast<COLORREF>(-1) ? m_ColorAutomatic : m_Color;
    CRect swatch = rect;
    swatch.DeflateRect(2, 2);
    Frame(pDC, swatch, GetGlobalData()->clrBtnShadow);
    swatch.DeflateRect(1, 1);
    Frame(pDC, swatch, GetGlobalData()->clrBtnDkShadow);
    swatch.DeflateRect(1, 1);

    if (color != static_cast<COLORREF>(-1) && !(state & ODS_DISABLED)) {
        // On a display of 256 colours the palette's nearest entry shows truer than dithering.
        if (GetGlobalData()->m_nBitsPerPixel == 8 && m_pPalette)
            color = PALETTEINDEX(static_cast<WORD>(m_pPalette->GetNearestPaletteIndex(color)));
        CBrush fill(color);
        pDC->FillRect(swatch, &fill);
    }
    if (previous) pDC->SelectPalette(previous, FALSE);
}

void CDaxColorButton::OnDrawFocusRect(CDC* pDC, const CRect& rect) { CMFCButton::OnDrawFocusRect(pDC, rect); }

void CDaxColorButton::OnLButtonDown(UINT flags, CPoint point) { CMFCButton::OnLButtonDown(flags, point); }
