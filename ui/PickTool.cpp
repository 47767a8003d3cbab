// The selection tool's mouse handling: press, move, release, double click and cursor.
#include "ui/PickTool.h"

#include "drawing/ShapeListWalk.h"
#include "ui/BaseView.h"

#include <cmath>
#include <vector>

namespace {

constexpr UINT kCtrlClick = MK_LBUTTON | MK_CONTROL;                  // 9
constexpr UINT kCtrlShiftClick = MK_LBUTTON | MK_CONTROL | MK_SHIFT;  // 13
bool IsCtrlClick(UINT flags) { return flags == kCtrlClick || flags == kCtrlShiftClick; }

constexpr COLORREF kPreviewColor = RGB(0, 130, 255);
constexpr COLORREF kBandColor = RGB(0, 0, 255);
constexpr COLORREF kTrackerColor = RGB(10, 100, 130);
constexpr UINT kTrackerStyle =
    CAdvTracker::solidLine | CAdvTracker::resizeOutside | CAdvTracker::halfHandleOffset;

// Edges included, y up: the bottom edge is at Y - Height.
bool Contains(const Gdiplus::RectF& r, tagPOINTF p) {
    return p.x >= r.X && p.x <= r.X + r.Width && p.y <= r.Y && p.y >= r.Y - r.Height;
}

}  // namespace

CPickTool::CPickTool(CWnd* pView) : CBaseTool(pView) {
    if (m_pBaseDoc) m_pShapeList = &m_pBaseDoc->m_ShapeList;
    m_nToolKind = CAD_TOOL_PICK;
    m_tracker.m_nMode = CAdvTracker::modeResize;
    m_tracker.m_nStyle = kTrackerStyle;
    m_tracker.m_rect = CRect(-1, -2, -3, -4);
    m_tracker.SetRectColor(kTrackerColor);
    m_tracker.SetResizeCursor(147, 151, 150, 149, 242);
}

int CPickTool::IsSelectedTracker() { return m_pBaseView->m_nSelectState; }

int CPickTool::OnLButtonDown(UINT nFlags, tagPOINTF pt, CPoint point) {
    if (!m_pBaseView || !m_pBaseDoc) return 0;
    CBaseView& view = *m_pBaseView;
    view.m_bLButtonDown = 1;
    m_pBaseDoc->GetShapeCenterPointf(m_ptCenter);
    m_ptDown = m_ptUp = pt;
    m_nShiftDown = nFlags & MK_SHIFT;
    m_ptDownDev = m_ptBandDev = point;

    const bool newSelection = view.m_nSelectState == 0;
    if (newSelection) {
        m_tracker.m_nMode = CAdvTracker::modeResize;
        view.m_nPickMode = 0;
    }
    if (newSelection || IsCtrlClick(nFlags)) {  // a box that selects, or adds to the selection
        view.SetCapture();
        return 0;
    }

    int result = 0;
    int hit = m_tracker.HitTest(point);
    if (hit < 0) {
        view.m_nSelectState = 0;
        view.RefreashView();
    } else {
        InitBuffer();
        result = 1;
        view.m_bHitTracker = 1;
    }
    if (hit == -1) {
        const CBaseShapeList& selection = m_pBaseDoc->m_SelShapeList;
        for (POSITION pos = selection.GetHeadPosition(); CBaseShape* shape = NextShape(selection, pos);) {
            if (shape->IsVisible() && Contains(shape->GetShapeRect(), pt) && shape->IsMe(pt) > 0) {
                InitBuffer();
                view.m_nSelectState = 1;
                view.m_bHitTracker = 1;
                result = 1;
                hit = 9;
            }
        }
    }
    m_nHit = hit;
    const int handle = m_tracker.HitTestHandles(point);
    if (handle < 0) {
        // A move by the body, or a box after a miss: without the tracker's loop the view holds
        // the mouse itself, so that the release comes here wherever it happens.
        view.SetCapture();
        return result;
    }
    m_tracker.m_bAllowInvert = TRUE;
    m_tracker.TrackHandle(handle, &view, point, nullptr);
    // The loop ran the release through OnLButtonUp; when it left without one, the drag was
    // cancelled and nothing of it may be applied by a later release.
    if (view.m_bLButtonDown == 1) CancelDrag();
    return result;
}

void CPickTool::CancelDrag() {
    m_pBaseView->m_bLButtonDown = 0;
    ClipDrawRect(0, 0);
    DeleteBuffer();
    m_pBaseView->RefreashView();  // takes the last preview away
}

int CPickTool::OnMouseMove(UINT nFlags, tagPOINTF pt, CPoint point) {
    if (nFlags == 0 || !m_pBaseView || m_pBaseView->m_bLButtonDown != 1) return 0;
    CClientDC dc(m_pBaseView);
    if (m_pBaseView->m_nSelectState != 0 && !IsCtrlClick(nFlags)) {
        OnDrawMsg(&dc, kPreviewColor, pt);
    } else {
        ClipDrawRect(1, 0);
        OnDrawTempDotline(&dc, point);
    }
    return 0;
}

// Drawn with NOT-XOR, the old band is taken away by drawing it again.
int CPickTool::OnDrawTempDotline(CDC* pDC, CPoint point) {
    CPen dotted(PS_DOT, 0, kBandColor);
    CPen* oldPen = pDC->SelectObject(&dotted);
    CGdiObject* oldBrush = pDC->SelectStockObject(NULL_BRUSH);
    const int oldRop = pDC->SetROP2(R2_NOTXORPEN);
    pDC->Rectangle(m_ptDownDev.x, m_ptDownDev.y, m_ptBandDev.x, m_ptBandDev.y);
    m_ptBandDev = point;
    pDC->Rectangle(m_ptDownDev.x, m_ptDownDev.y, m_ptBandDev.x, m_ptBandDev.y);
    pDC->SetROP2(oldRop);
    pDC->SelectObject(oldBrush);
    pDC->SelectObject(oldPen);
    return 0;
}

int CPickTool::OnLButtonUp(UINT nFlags, tagPOINTF pt, CPoint point) {
    ::ReleaseCapture();
    if (!m_pBaseView || !m_pBaseDoc || m_pBaseView->m_bLButtonDown != 1) return 0;
    CBaseView& view = *m_pBaseView;
    CBaseDoc& doc = *m_pBaseDoc;
    view.m_bLButtonDown = 0;
    m_ptUp = pt;
    ClipDrawRect(0, 0);
    DeleteBuffer();

    const CSize d = point - m_ptBandDev;
    const bool isClick = std::abs(d.cx) + std::abs(d.cy) <= 0.1;
    CBaseShape* single = doc.m_pSingleSelShape;
    if (view.m_nSelectState != 0 && single && single->GetShapeKind() == SHAPE_KIND_STAYS_SELECTED &&
        isClick) {
        const int r = doc.SelectShape(view.m_ptfSelStart, view.m_ptfSelEnd, 0);
        if (r > 0)
            view.m_nSelectState = r;
        else
            doc.SelectTheShape(single, false);
    }

    if (view.m_nSelectState == 0) {
        view.m_nSelectState = doc.SelectShape(view.m_ptfSelStart, view.m_ptfSelEnd, 0);
    } else if (nFlags & MK_CONTROL) {
        doc.SelectShape(view.m_ptfSelStart, view.m_ptfSelEnd, nFlags);
    } else {
        std::vector<CBaseShape*> unlocked;
        if (doc.GetSelShapeArray(unlocked) > 0) {
            if (d.cx == 0 && d.cy == 0)
                view.PaintWindow(1);
            else
                OnSaveMsg();
        }
    }

    // A click on a handle or the centre mark switches between resize and rotate handles.
    if (m_tracker.m_nMode != CAdvTracker::modeLock && isClick) {
        const int hit = m_tracker.HitTest(point);
        if (view.m_nSelectState != 0 && hit >= 0 && hit <= 8) {
            m_tracker.m_nMode = m_tracker.m_nMode == CAdvTracker::modeResize ? CAdvTracker::modeRotate
                                                                             : CAdvTracker::modeResize;
            view.m_nPickMode = m_tracker.m_nMode;
            view.Invalidate(TRUE);
        }
    }
    return 0;
}

int CPickTool::OnLButtonDblClk(UINT nFlags, tagPOINTF, CPoint) {
    if (!m_pBaseView || !m_pBaseDoc) return 0;
    if (m_tracker.m_nMode != CAdvTracker::modeResize || m_pBaseView->m_nSelectState == 0 ||
        IsCtrlClick(nFlags))
        return 0;
    CBaseShape* lone = LoneShape(m_pBaseDoc->m_SelShapeList);
    if (lone && lone->GetShapeKind() == SHAPE_KIND_EDIT_ON_DOUBLE_CLICK) m_pBaseDoc->ModifyShapeCap(lone);
    return 0;
}

int CPickTool::OnSetCursor(CWnd* pWnd, UINT nHitTest) {
    if (!m_pBaseView) return 0;
    const int set = m_tracker.SetCursor(m_pBaseView, nHitTest);
    return pWnd == m_pBaseView && set && m_pBaseView->m_nSelectState != 0 &&
                   m_tracker.m_nMode != CAdvTracker::modeLock
               ? 1
               : 0;
}
