// The drawing view: paints the shapes and the selection's tracker, and hands the mouse to the
// selection tool, which it owns. While it is the active view the frame refers to it and to its
// drawing; it takes itself out of the frame when it goes.
#pragma once

#include <DaxBase.h>

#include <memory>

class CDrawingDoc;

class CDrawingView : public CBaseView {
    DECLARE_DYNCREATE(CDrawingView)
public:
    ~CDrawingView() override;
    CDrawingDoc* GetDrawing();

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    // The pen table beside the drawings follows the active one.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    int HasSelectedTracker() override { return m_nSelectState != 0; }

protected:
    CDrawingView() = default;

    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }  // OnDraw fills every pixel
    afx_msg void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    void BecomeActive();

    std::unique_ptr<CPickTool> m_tool;
};
