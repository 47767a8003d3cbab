// The drawing view: paints the shapes and the selection's tracker, and hands the mouse to the
// selection tool, which it owns. The wheel moves the drawing (Shift: sideways) and zooms it
// around the pointer with Ctrl; the arrow keys move it, + and - zoom around the centre and
// Home shows the whole marking field again. While it is the active view the frame refers to it
// and to its drawing; it takes itself out of the frame when it goes.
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
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint screen);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()

private:
    void BecomeActive();
    // Zooms by `factor`, within the frame's limits, keeping the drawing still at `client`.
    void ZoomAt(CPoint client, double factor);
    // Moves the drawing by tenths of the client's width and height, right and up.
    void Pan(double right, double up);
    void Remap();

    float m_fitZoom = 1;     // the zoom that shows the marking field
    double m_zoomTimes = 1;  // the user's zoom as a multiple of that one

    std::unique_ptr<CPickTool> m_tool;
};
