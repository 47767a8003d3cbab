#include "ui/BaseView.h"

#include "common/RunLog.h"
#include "drawing/BaseDoc.h"
#include "drawing/DrawPar.h"
#include "drawing/ShapeListWalk.h"
#include "ui/BaseTool.h"
#include "ui/LogicalMapping.h"
#include "ui/ViewFrame.h"

#include <cfloat>
#include <cmath>

IMPLEMENT_DYNCREATE(CBaseView, CScrollView)

BEGIN_MESSAGE_MAP(CBaseView, CScrollView)
END_MESSAGE_MAP()

CBaseView::CBaseView() {
    const ViewFrameSettings from = MainFrameViewSettings();
    m_pFrame = from.frame;
    m_fViewZoom = from.zoom;
    m_pIniFile = from.ini;
    if (tagDrawPar* draw = from.draw) {
        m_pShowGrid = &draw->ShowGrid;
        m_pShowGuideLine = &draw->ShowGuideLine;
        m_pSnapGrid = &draw->SnapGrid;
        m_pSnapGuideline = &draw->SnapGuideline;
        m_pSnapObject = &draw->SnapObject;
        m_pShowArrow = &draw->ShowArrow;
        m_pGridPlex = &draw->GridPlex;
        m_pRGBBackground = &draw->RGBBACKGROUND;
        m_pRGBGrid = &draw->RGBGRID;
        m_pRGBWorkspace = &draw->RGBWORKSPACE;
        m_pRGBCenterLine = &draw->RGBCENTERLINE;
        m_pRGBGuidesLine = &draw->RGBGUIDESLINE;
    }
}

CBaseView::~CBaseView() { delete m_pDC; }

int CBaseView::SetMapMode(CDC* pDC) {
    CRect client;
    GetClientRect(&client);
    return viewmap::MapYUp(*pDC, m_nExtentX, m_nExtentY,
                           CPoint(int(m_ptOffset.x + client.right * 0.5 + m_ptPan.x),
                                  int(m_ptOffset.y + client.bottom * 0.5 + m_ptPan.y)));
}

int CBaseView::PaintWindow(int refres) {
    CRunLog::GetInstance()->WriteLog(L"PaintWindow  refres=%d", refres);
    switch (refres) {
        case 0:
            m_nRefreshMode = 2;
            break;
        case 1:
            m_nRefreshMode = 1;
            break;
        case 3:
            m_nRefreshMode = 3;
            break;
        default:
            return 0;
    }
    Invalidate(TRUE);
    return 0;
}

void CBaseView::RefreashView() { RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

int CBaseView::UpdateClientRectF() {
    CRect client;
    GetClientRect(&client);
    tagPOINTF first{}, second{};
    DP2LP(CPoint(client.left, client.top), first);
    DP2LP(CPoint(client.left + client.Width(), client.top - client.Height()), second);
    m_rcClientF = {first.x, first.y, std::fabs(second.x - first.x), std::fabs(second.y - first.y)};
    return 0;
}

int CBaseView::GetClientRectF(Gdiplus::RectF& rect) {
    rect = m_rcClientF;
    return 0;
}

CBaseDoc* CBaseView::GetDocument() { return static_cast<CBaseDoc*>(m_pDocument); }

void CBaseView::OnDraw(CDC*) {}
int CBaseView::HasSelectedTracker() { return 0; }
int CBaseView::HasSelectedShape(int, int) { return 0; }
void CBaseView::SetPickState() {}

namespace {

// The resize mode's cursors and the rotate mode's, in the order SetResizeCursor takes them.
constexpr UINT kResizeCursors[5] = {147, 151, 150, 149, 242};
constexpr UINT kRotateCursors[5] = {161, 160, 163, 163, 162};

}  // namespace

int CBaseView::DrawTracker(CDC* pDC, Gdiplus::RectF rect) {
    CBaseDoc* doc = GetDocument();
    if (rect.Width <= FLT_EPSILON || rect.Height <= FLT_EPSILON || !doc) return -1;

    // Both tools show the state of the last selected shape in drawing order.
    CBaseTool* const tools[2] = {m_pCurTool, m_pPickTool};
    for (POSITION pos = doc->m_ShapeList.GetHeadPosition();
         CBaseShape* shape = NextShape(doc->m_ShapeList, pos);) {
        if (!shape->IsSelected()) continue;
        m_bSelLocked = shape->bLock ? 1 : 0;
        for (CBaseTool* tool : tools)
            if (tool) tool->m_tracker.m_nMode = m_bSelLocked ? CAdvTracker::modeLock : m_nPickMode;
    }
    const UINT* cursors = m_nPickMode == 0 ? kResizeCursors : m_nPickMode == 1 ? kRotateCursors : nullptr;
    if (cursors)
        for (CBaseTool* tool : tools)
            if (tool)
                tool->m_tracker.SetResizeCursor(cursors[0], cursors[1], cursors[2], cursors[3], cursors[4]);

    if (HasSelectedTracker() == 0) return 0;
    CRect device;
    LP2DP(rect, device);
    device.InflateRect(8, 8);
    CBaseTool* owner =
        m_pCurTool && m_pCurTool->GetCadToolKind() == CAD_TOOL_OWN_TRACKER ? m_pCurTool : m_pPickTool;
    if (owner) {
        owner->m_tracker.m_rect = device;
        owner->m_tracker.Draw(pDC, 0);
    }
    return 0;
}
