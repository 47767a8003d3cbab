// CMFCButton: an owner-drawn push button whose face is drawn in steps that a derived button
// overrides: the background, the border, the content, the focus rectangle.
//
// The button makes itself owner-drawn when created or subclassed. A click reaches the parent as
// BN_CLICKED, as with any button. Use on the thread that owns the window.
#pragma once

#include "afxstr.h"
#include "atltypes.h"
#include "daxmfc/Button.h"

class CDC;

class DAXMFC_API CMFCButton : public CButton {
    DECLARE_DYNCREATE(CMFCButton)
public:
    CMFCButton() = default;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PreSubclassWindow() override;

    // The face's colour over the whole button.
    virtual void OnFillBackground(CDC* pDC, const CRect& rectClient);
    // A raised frame, sunken while pressed; rectClient becomes the area inside it.
    virtual void OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState);
    // The content inside the border: the caption, centred, grey when disabled.
    virtual void OnDraw(CDC* pDC, const CRect& rect, UINT uiState);
    // The dotted focus rectangle just inside rectClient.
    virtual void OnDrawFocusRect(CDC* pDC, const CRect& rectClient);

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
