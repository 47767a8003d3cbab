#include "DrawingView.h"

#include "DrawingDoc.h"
#include "MainFrame.h"
#include "Shapes.h"

IMPLEMENT_DYNCREATE(CDrawingView, CBaseView)

BEGIN_MESSAGE_MAP(CDrawingView, CBaseView)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_SETCURSOR()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

CMainFrame* Frame() { return dynamic_cast<CMainFrame*>(AfxGetMainWnd()); }

}  // namespace

CDrawingView::~CDrawingView() {
    // The tool refers to this view: it goes first.
    m_pCurTool = m_pPickTool = nullptr;
    m_tool.reset();
    if (CMainFrame* frame = Frame(); frame && frame->m_pActiveView == this) {
        frame->m_pActiveView = nullptr;
        frame->m_pActiveDoc = nullptr;
        frame->ShowPens(nullptr);
    }
}

// The library asks the frame for the active drawing and view; the host keeps them.
void CDrawingView::BecomeActive() {
    CMainFrame* frame = Frame();
    if (!frame) return;
    frame->m_pActiveView = this;
    frame->m_pActiveDoc = GetDrawing();
    frame->ShowPens(GetDrawing());
}

CDrawingDoc* CDrawingView::GetDrawing() { return static_cast<CDrawingDoc*>(GetDocument()); }

void CDrawingView::OnInitialUpdate() {
    CBaseView::OnInitialUpdate();
    // The tool takes the view's document when it is made, so only now.
    m_tool = std::make_unique<CPickTool>(this);
    m_pCurTool = m_pPickTool = m_tool.get();
    // Shapes made before the view existed draw through it from now on.
    CBaseShapeList& shapes = GetDrawing()->m_ShapeList;
    for (POSITION pos = shapes.GetHeadPosition(); pos;) shapes.GetNext(pos)->SetDocView(GetDrawing(), this);
    BecomeActive();
}

void CDrawingView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    CBaseView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if (bActivate) BecomeActive();
}

void CDrawingView::OnSize(UINT type, int cx, int cy) {
    CBaseView::OnSize(type, cx, cy);
    if (cx <= 0 || cy <= 0) return;
    // The marking field, 120 x 90 mm around the origin, fills the window.
    m_fViewZoom = (std::min)(cx / 120.0f, cy / 90.0f);
    // The view's cached DC keeps the mapping it was made with, and its origin is the centre of
    // the client area: map it again, or drawing and clicks would no longer meet.
    if (m_pDC) SetMapMode(m_pDC);
}

void CDrawingView::OnDraw(CDC* pDC) {
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, RGB(255, 255, 255));
    CDrawingDoc* doc = GetDrawing();
    if (!doc) return;
    for (POSITION pos = doc->m_ShapeList.GetHeadPosition(); pos;)
        if (auto* shape = dynamic_cast<COutlineShape*>(doc->m_ShapeList.GetNext(pos))) shape->Paint(pDC);
    if (m_nSelectState && doc->m_SelShapeList.GetCount() > 0) DrawTracker(pDC, doc->m_rcShapeRect);
}

void CDrawingView::OnLButtonDown(UINT flags, CPoint point) {
    tagPOINTF pt{};
    DP2LP(point, pt);
    m_ptfSelStart = m_ptfSelEnd = pt;
    if (m_pCurTool) m_pCurTool->OnLButtonDown(flags, pt, point);
}

void CDrawingView::OnMouseMove(UINT flags, CPoint point) {
    tagPOINTF pt{};
    DP2LP(point, pt);
    if (m_bLButtonDown) m_ptfSelEnd = pt;
    if (m_pCurTool) m_pCurTool->OnMouseMove(flags, pt, point);
}

void CDrawingView::OnLButtonUp(UINT flags, CPoint point) {
    tagPOINTF pt{};
    DP2LP(point, pt);
    if (m_bLButtonDown) m_ptfSelEnd = pt;
    if (m_pCurTool) m_pCurTool->OnLButtonUp(flags, pt, point);
}

void CDrawingView::OnLButtonDblClk(UINT flags, CPoint point) {
    tagPOINTF pt{};
    DP2LP(point, pt);
    if (m_pCurTool) m_pCurTool->OnLButtonDblClk(flags, pt, point);
}

BOOL CDrawingView::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    if (m_pCurTool && m_pCurTool->OnSetCursor(wnd, hitTest)) return TRUE;
    return CBaseView::OnSetCursor(wnd, hitTest, message);
}
