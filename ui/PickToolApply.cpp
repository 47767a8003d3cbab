// The selection tool's finished drags: what the document is asked to do on release.
#include "ui/PickGeometry.h"
#include "ui/PickTool.h"

#include <cmath>
#include <vector>

pick::NinePoints CPickTool::SelectionPoints() {
    std::vector<tagPOINTF> points;
    m_pBaseDoc->Get9Pointf(points);
    pick::NinePoints nine;
    for (size_t i = 0; i < nine.p.size() && i < points.size(); ++i) nine.p[i] = points[i];
    return nine;
}

Gdiplus::RectF CPickTool::SelectionRect() {
    Gdiplus::RectF rect;
    m_pBaseDoc->GetShapeRectF(rect);
    return rect;
}

int CPickTool::OnMove() {
    const auto d = pick::MoveOffset(m_nHit, m_ptDown, m_ptUp, m_ptCenter);
    if (!d) return -1;
    m_pBaseDoc->MoveShape(d->dx, d->dy, true);
    return 0;
}

int CPickTool::OnRotate() {
    const auto angle = pick::TurnAngle(m_ptDown, m_ptUp, m_ptCenter);
    if (!angle || std::fabs(*angle) < pick::kMinAppliedTurn) return -1;
    m_pBaseDoc->RotateShape(*angle, m_ptCenter, true);
    return 0;
}

int CPickTool::OnReSize(int hit) {
    const pick::NinePoints nine = SelectionPoints();
    const auto s =
        pick::ResizeFactors(hit, m_nShiftDown != 0, nine, m_ptDown, m_ptUp, SelectionRect().Height);
    if (!s || s->IsIdentity()) return -1;
    m_pBaseDoc->ZoomShape(pick::ResizeFrameFor(hit, m_nShiftDown != 0, nine).anchor, s->sx, s->sy, 1);
    return 0;
}

int CPickTool::OnSlope(int hit) {
    const Gdiplus::RectF rect = SelectionRect();
    if (!pick::IsSkewable(rect.Width, rect.Height)) return 0;
    const auto k = pick::SkewFactors(hit, SelectionPoints(), rect.Width, rect.Height, m_ptDown, m_ptUp);
    if (!k) return -1;
    m_pBaseDoc->SlopeShape(k->anchor, k->kx, k->ky, 1);
    return 0;
}

int CPickTool::OnSaveMsg() {
    if (m_nHit < 0) return 0;
    const bool isMove = m_nHit == 8 || m_nHit == 9;
    int result = 0;
    if (m_tracker.m_nMode == CAdvTracker::modeResize)
        result = isMove ? OnMove() : OnReSize(m_nHit);
    else if (m_nHit <= 3)
        result = OnRotate();
    else if (m_nHit <= 7)
        result = OnSlope(m_nHit);
    else if (isMove)
        result = OnMove();
    if (result == -1) return -1;
    m_pBaseDoc->UpdateRecored(1, 1);
    return result;
}
