#include "DrawingView.h"

#include <algorithm>
#include <cmath>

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
ON_WM_MOUSEWHEEL()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace {

CMainFrame* Frame() { return dynamic_cast<CMainFrame*>(AfxGetMainWnd()); }

constexpr double kZoomStep = 1.25;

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
    // The marking field, 120 x 90 mm around the origin, fills the window at the user's zoom 1.
    m_fitZoom = (std::min)(cx / 120.0f, cy / 90.0f);
    m_fViewZoom = static_cast<float>(m_fitZoom * m_zoomTimes);
    Remap();
}

// The view's cached DC keeps the mapping it was made with, and its origin is the centre of the
// client area moved by the pan: map it again after every change, or drawing and clicks would no
// longer meet.
void CDrawingView::Remap() {
    if (m_pDC) SetMapMode(m_pDC);
    Invalidate(FALSE);
}

void CDrawingView::ZoomAt(CPoint client, double factor) {
    double zoom = m_fViewZoom * factor;
    if (m_pFrame && m_pFrame->m_fZoomHigh > m_pFrame->m_fZoomLow)
        zoom = std::clamp(zoom, double(m_pFrame->m_fZoomLow), double(m_pFrame->m_fZoomHigh));
    // The model point under `client` stays there: the pan takes up where the new zoom put it.
    tagPOINTF under{};
    DP2LP(client, under);
    m_fViewZoom = static_cast<float>(zoom);
    CPoint landed;
    LP2DP(under.x, under.y, landed);
    m_ptPan += client - landed;
    m_zoomTimes = zoom / m_fitZoom;
    Remap();
}

// Showing what lies to the right moves the drawing to the left; y grows downwards on the screen.
void CDrawingView::Pan(double right, double up) {
    CRect rect;
    GetClientRect(&rect);
    m_ptPan.x -= static_cast<int>(std::lround(right * rect.Width() / 10));
    m_ptPan.y += static_cast<int>(std::lround(up * rect.Height() / 10));
    Remap();
}

BOOL CDrawingView::OnMouseWheel(UINT flags, short delta, CPoint screen) {
    const double notches = double(delta) / WHEEL_DELTA;
    if (flags & MK_CONTROL) {
        ScreenToClient(&screen);
        ZoomAt(screen, std::pow(kZoomStep, notches));
    } else if (flags & MK_SHIFT) {
        Pan(-notches, 0);
    } else {
        Pan(0, notches);
    }
    return TRUE;
}

void CDrawingView::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    CRect rect;
    GetClientRect(&rect);
    const CPoint centre(rect.Width() / 2, rect.Height() / 2);
    switch (key) {
        case VK_LEFT:
            Pan(-1, 0);
            break;
        case VK_RIGHT:
            Pan(1, 0);
            break;
        case VK_UP:
            Pan(0, 1);
            break;
        case VK_DOWN:
            Pan(0, -1);
            break;
        case VK_ADD:
        case VK_OEM_PLUS:
            ZoomAt(centre, kZoomStep);
            break;
        case VK_SUBTRACT:
        case VK_OEM_MINUS:
            ZoomAt(centre, 1 / kZoomStep);
            break;
        case VK_HOME:
            m_ptPan = CPoint(0, 0);
            m_zoomTimes = 1;
            m_fViewZoom = m_fitZoom;
            Remap();
            break;
        default:
            CBaseView::OnKeyDown(key, repeat, flags);
    }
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
