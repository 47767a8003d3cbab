/*
 * Makes a push button owner-drawn and paints it in fixed steps. DrawItem fills the background,
 * draws the border, lets OnDraw fill what the border leaves free, and adds the focus rectangle
 * last, over the rest. The owner-draw style is set both at creation and on subclassing, because
 * without it Windows sends no draw requests.
 */
#include <afxbutton.h>

#include "daxmfc/GlobalData.h"

IMPLEMENT_DYNCREATE(CMFCButton, CButton)

BEGIN_MESSAGE_MAP(CMFCButton, CButton)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

BOOL CMFCButton::PreCreateWindow(CREATESTRUCT& cs) {
    // The type is a number in the low bits, not a set of flags, so the old one is cleared before
    // the new one goes in.
    cs.style = (cs.style & ~BS_TYPEMASK) | BS_OWNERDRAW;
    return CButton::PreCreateWindow(cs);
}

void CMFCButton::PreSubclassWindow() {
    // A control created from a dialog template and subclassed later has not passed through
    // PreCreateWindow.
    if ((GetStyle() & BS_TYPEMASK) != BS_OWNERDRAW) ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    CButton::PreSubclassWindow();
}

void CMFCButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rectClient(lpDrawItemStruct->rcItem);
    UINT state = lpDrawItemStruct->itemState;
    OnFillBackground(dc, rectClient);
    // The border step shrinks this copy to the area within the edge, while rectClient stays whole
    // for the focus rectangle.
    CRect inside = rectClient;
    OnDrawBorder(dc, inside, state);
    OnDraw(dc, inside, state);
    if (state & ODS_FOCUS) OnDrawFocusRect(dc, rectClient);
}

void CMFCButton::OnFillBackground(CDC* pDC, const CRect& rectClient) {
    pDC->FillSolidRect(rectClient, GetGlobalData()->clrBtnFace);
}

void CMFCButton::OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState) {
    ::DrawEdge(pDC->m_hDC, &rectClient, (uiState & ODS_SELECTED) ? EDGE_SUNKEN : EDGE_RAISED,
               BF_RECT | BF_ADJUST);
}

void CMFCButton::OnDraw(CDC* pDC, const CRect& rect, UINT uiState) {
    CString caption;
    GetWindowText(caption);
    CRect area = rect;
    int oldMode = pDC->SetBkMode(TRANSPARENT);
    COLORREF oldColor =
        pDC->SetTextColor(::GetSysColor((uiState & ODS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    pDC->DrawText(caption, area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetTextColor(oldColor);
    pDC->SetBkMode(oldMode);
}

void CMFCButton::OnDrawFocusRect(CDC* pDC, const CRect& rectClient) {
    CRect focus = rectClient;
    focus.DeflateRect(3, 3);
    pDC->DrawFocusRect(focus);
}

void CMFCButton::OnLButtonDown(UINT nFlags, CPoint point) { CButton::OnLButtonDown(nFlags, point); }
