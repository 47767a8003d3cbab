// The selection tool's live preview, composed off-screen and shown in one blit per move.
#include "drawing/ShapeListWalk.h"
#include "ui/BaseView.h"
#include "ui/PickGeometry.h"
#include "ui/PickTool.h"

#include <cmath>

namespace {

tagPOINTF Shifted(tagPOINTF p, tagPOINTF by) { return {p.x + by.x, p.y + by.y}; }

}  // namespace

template <class Draw>
void CPickTool::ForEachPreviewShape(bool allKinds, Draw draw) {
    if (!m_pShapeList) return;
    for (POSITION pos = m_pShapeList->GetHeadPosition(); CBaseShape* shape = NextShape(*m_pShapeList, pos);) {
        if (shape->IsSelected() && shape->bLock == 0) draw(shape, tagPOINTF{0, 0});
    }
    // A lone shape that drives an array shows its members changing with it.
    CBaseShape* lone = LoneShape(m_pBaseDoc->m_SelShapeList);
    if (!lone || !lone->m_bAutoChangeAry) return;
    Gdiplus::RectF loneRect;
    lone->GetRectangle(loneRect);
    for (const GUID& id : lone->m_Arr_ArrShape) {
        CBaseShape* member = m_pBaseDoc->GetShapeByUUID(id);
        if (!member || (!allKinds && member->GetShapeKind() != lone->GetShapeKind())) continue;
        Gdiplus::RectF rect;
        member->GetRectangle(rect);
        draw(member, tagPOINTF{rect.X - loneRect.X, rect.Y - loneRect.Y});
    }
}

int CPickTool::OnDrawMsg(CDC* pDC, COLORREF color, tagPOINTF pt) {
    if (m_nHit < 0 || !m_hDIB) return 0;
    CRect clip;
    pDC->GetClipBox(&clip);
    const int w = clip.Width(), h = clip.Height();
    // The window is copied once per drag, before the first preview covers it.
    if (m_pBaseView->m_nBufferState == 0) {
        m_dcMem.BitBlt(0, 0, w, h, pDC, 0, 0, SRCCOPY);
        ++m_pBaseView->m_nBufferState;
    }
    m_dcDIB.BitBlt(0, 0, w, h, &m_dcMem, 0, 0, SRCCOPY);
    if (m_pBaseView->m_bSnaped == 1) DrawSnapPoint(&m_dcDIB, pt);

    const bool isMove = m_nHit == 8 || m_nHit == 9;
    if (m_tracker.m_nMode == CAdvTracker::modeResize) {
        if (isMove)
            DrawMove(&m_dcDIB, color, pt);
        else
            DrawReSize(&m_dcDIB, color, m_nHit, pt);
    } else if (m_nHit <= 3) {
        DrawRotate(&m_dcDIB, color, pt);
    } else if (m_nHit <= 7) {
        DrawSlope(&m_dcDIB, color, m_nHit, pt);
    } else if (isMove) {
        DrawMove(&m_dcDIB, color, pt);
    }
    pDC->BitBlt(0, 0, w, h, &m_dcDIB, 0, 0, SRCCOPY);
    return 0;
}

int CPickTool::DrawMove(CDC* pDC, COLORREF color, tagPOINTF pt) {
    Gdiplus::PointF from, to;
    m_pBaseView->LP2DP(m_pBaseView->m_fViewZoom, m_ptDown, from, 0);
    m_pBaseView->LP2DP(m_pBaseView->m_fViewZoom, pt, to, 0);
    const float dx = to.X - from.X, dy = to.Y - from.Y;
    if (!(std::fabs(dx) > 1e-6 || std::fabs(dy) > 1e-6)) return -1;  // no move, or not a number
    ForEachPreviewShape(true, [&](CBaseShape* shape, tagPOINTF) {
        Gdiplus::Graphics graphics(pDC->GetSafeHdc());
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighSpeed);
        graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintSingleBitPerPixel);
        shape->Draw(pDC, &graphics, color, 0, 0, 1, 1, dx, dy);
    });
    return 0;
}

int CPickTool::DrawRotate(CDC* pDC, COLORREF color, tagPOINTF pt) {
    const auto angle = pick::TurnAngle(m_ptDown, pt, m_ptCenter);
    if (!angle || std::fabs(*angle) <= pick::kMinPreviewTurn) return -1;
    ForEachPreviewShape(false, [&](CBaseShape* shape, tagPOINTF shift) {
        shape->DrawRotate(pDC, color, *angle, Shifted(m_ptCenter, shift));
    });
    return 0;
}

int CPickTool::DrawReSize(CDC* pDC, COLORREF color, int hit, tagPOINTF pt) {
    const pick::NinePoints nine = SelectionPoints();
    const bool shift = m_nShiftDown != 0;
    const auto s = pick::ResizeFactors(hit, shift, nine, m_ptDown, pt, SelectionRect().Height);
    if (!s) return -1;
    const tagPOINTF anchor = pick::ResizeFrameFor(hit, shift, nine).anchor;
    ForEachPreviewShape(false, [&](CBaseShape* shape, tagPOINTF by) {
        shape->DrawReSize(pDC, color, Shifted(anchor, by), s->sx, s->sy);
    });
    return 0;
}

int CPickTool::DrawSlope(CDC* pDC, COLORREF color, int hit, tagPOINTF pt) {
    const Gdiplus::RectF rect = SelectionRect();
    if (!pick::IsSkewable(rect.Width, rect.Height)) return 0;
    const auto k = pick::SkewFactors(hit, SelectionPoints(), rect.Width, rect.Height, m_ptDown, pt);
    if (!k) return -1;
    ForEachPreviewShape(false, [&](CBaseShape* shape, tagPOINTF by) {
        shape->DrawSlope(pDC, color, Shifted(k->anchor, by), k->kx, k->ky);
    });
    return 0;
}
