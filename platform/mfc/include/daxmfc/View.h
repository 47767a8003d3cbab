// CView: a child window that shows a document, and CScrollView, a view larger than its window.
//
// A view is made by its frame from the CCreateContext that the document template fills, joins
// that document (AddView) when its window is created and leaves it when it is deleted; a
// document whose last view goes is closed. Views delete themselves when their window is
// destroyed. WM_PAINT calls OnPrepareDC and then OnDraw; commands reach the view's own map
// first, then its document's. Call from the user-interface thread.
//
// A scroll view keeps its scroll sizes in device units and its position in the scroll bars.
// OnPrepareDC sets the mapping mode given to SetScrollSizes and moves the viewport origin by
// the scroll position, so that OnDraw draws in logical units of the whole document.
#pragma once

#include "afxmfcapi.h"
#include "atltypes.h"
#include "daxmfc/Frame.h"

class CDC;
class CDocument;
struct CPrintInfo;

class DAXMFC_API CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    virtual void OnDraw(CDC* pDC) = 0;
    // Sets up the DC of OnDraw; the base does nothing.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    // Called once, after the view is in its frame and joined to its document: OnUpdate.
    virtual void OnInitialUpdate();
    // The document changed; the base repaints the whole view.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    // The view becomes (bActivate) or stops being its frame's active view. The base takes the
    // focus when it is activated in the active window.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    CView() = default;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override { delete this; }

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);

    CDocument* m_pDocument = nullptr;

    friend class CDocument;

    DECLARE_MESSAGE_MAP()
};

class DAXMFC_API CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    // Page and line sizes: a tenth of the total, and a tenth of the page.
    static const SIZE sizeDefault;

    // nMapMode is MM_TEXT or one of the fixed modes (MM_LOMETRIC, MM_HIMETRIC, MM_LOENGLISH,
    // MM_HIENGLISH, MM_TWIPS); the sizes are in its logical units, positive.
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                        const SIZE& sizeLine = sizeDefault);
    // The scroll position in logical units (y negative in the y-up modes), or in pixels.
    CPoint GetScrollPosition() const;
    CPoint GetDeviceScrollPosition() const;
    // Scrolls so that the logical point is at the top left, as far as the sizes allow.
    void ScrollToPosition(POINT pt);

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    // A scroll bar's request; with bDoScroll the window scrolls, else only the answer is given.
    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll = TRUE);
    virtual BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE);

protected:
    CScrollView() = default;

    // Shows the bars that the client area needs and keeps the position within range.
    void UpdateBars();
    void ScrollToDevicePosition(POINT ptDev);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    int m_nMapMode = 0;  // 0 until SetScrollSizes
    CSize m_totalLog{0, 0};
    CSize m_totalDev{0, 0};
    CSize m_pageDev{0, 0};
    CSize m_lineDev{0, 0};

private:
    bool m_bInsideUpdate = false;

    DECLARE_MESSAGE_MAP()
};
