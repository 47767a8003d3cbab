/*
 * Keeps an outline as a list of model points and derives its rectangle and its drawing from them.
 * Move, Rotate, Zoom and Slope rewrite the points through TransformPoints, which ends in
 * PointsChanged so that the rectangle follows; SetPoints and loading end there too. The previews
 * apply the same point functions to a copy, and painting and previews meet in DrawOutline, which
 * converts to device coordinates through the view.
 */
#include "Shapes.h"

#include <cmath>
#include <numbers>

#include "Record.h"
#include "ShapeKinds.h"

IMPLEMENT_SERIAL(CRectShape, CBaseShape, 1)
IMPLEMENT_SERIAL(CEllipseShape, CBaseShape, 1)

void COutlineShape::AddAllProp(bool bForRead) {
    CBaseShape::AddAllProp(bForRead);
    AddProp("m_vPoints", &m_vPoints);
}

void COutlineShape::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreRecord(ar, *this);
        return;
    }
    LoadRecord(ar, *this);
    // Reading fills the stored caption only; the working copy is ours to refresh.
    SetCaption(strCaption.c_str());
    // The points were replaced without SetPoints, so the rectangle has to be recomputed here.
    PointsChanged();
}

void COutlineShape::SetPoints(std::vector<tagPOINTF> points) {
    m_vPoints = std::move(points);
    PointsChanged();
}

void COutlineShape::PointsChanged() {
    Gdiplus::RectF rect = CalculateRectangle(m_vPoints);
    SetShapeRect(rect);
}

template <class Transform>
void COutlineShape::TransformPoints(Transform transform) {
    for (tagPOINTF& p : m_vPoints) p = transform(p);
    PointsChanged();
}

// A preview draws a transformed copy; the shape itself changes only when the drag is applied.
template <class Transform>
void COutlineShape::DrawTransformed(CDC* pDC, COLORREF color, Transform transform) {
    std::vector<tagPOINTF> points = m_vPoints;
    for (tagPOINTF& p : points) p = transform(p);
    DrawOutline(pDC, color, points);
}

int COutlineShape::Move(float dx, float dy) {
    TransformPoints([&](tagPOINTF p) { return tagPOINTF{p.x + dx, p.y + dy}; });
    return 0;
}

int COutlineShape::Rotate(double angle, tagPOINTF center) {
    TransformPoints([&](tagPOINTF p) { return PointfRotate(p, center, angle); });
    return 0;
}

int COutlineShape::Zoom(tagPOINTF center, double sx, double sy) {
    SetZoomAntiState(static_cast<float>(sx), static_cast<float>(sy));
    TransformPoints([&](tagPOINTF p) { return PointfZoom(p, sx, sy, center); });
    return 0;
}

int COutlineShape::Slope(tagPOINTF center, double a, double b) {
    TransformPoints([&](tagPOINTF p) { return PointfSlope(p, a, b, center); });
    return 0;
}

int COutlineShape::GetRectangle(Gdiplus::RectF& rect) {
    // Hands out the rectangle that PointsChanged stored last; nothing is computed here, so a
    // change of the points that bypasses PointsChanged would leave it stale.
    rect = m_rcShape;
    return 1;
}

int COutlineShape::IsMe(tagPOINTF point) {
    // Even-odd rule: a closed outline is hit inside, which is what a click on a shape means.
    bool inside = false;
    // j trails i by one and starts at the last point, which brings in the closing edge. Without
    // points the loop body never runs, so the wrapped j is not used.
    for (std::size_t i = 0, j = m_vPoints.size() - 1; i < m_vPoints.size(); j = i++) {
        const tagPOINTF a = m_vPoints[i], b = m_vPoints[j];
        // The first test keeps only edges that cross the point's height, which also rules out a
        // division by zero for level edges. For an edge from (0,0) to (10,10) and a point at
        // height 5, the crossing lies at x = 5: a point at x = 3 toggles, one at x = 7 does not.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside ? 1 : 0;
}

void COutlineShape::DrawOutline(CDC* pDC, COLORREF color, const std::vector<tagPOINTF>& points, float dx,
                                float dy) {
    if (!m_pView || points.empty()) return;
    std::vector<POINT> device;
    device.reserve(points.size() + 1);
    for (tagPOINTF p : points) {
        Gdiplus::PointF d;
        m_pView->LP2DP(m_pView->m_fViewZoom, p, d, 0);
        // The shift is added after the conversion, so dx and dy count device units whatever the
        // zoom.
        device.push_back({std::lround(d.X + dx), std::lround(d.Y + dy)});
    }
    // Polyline does not close a figure by itself, so the first point is repeated at the end.
    device.push_back(device.front());
    CPen pen(PS_SOLID, 1, color);
    CPen* old = pDC->SelectObject(&pen);
    pDC->Polyline(device.data(), static_cast<int>(device.size()));
    // The old pen goes back before the local one is destroyed, since GDI must not delete a pen
    // that is still selected.
    pDC->SelectObject(old);
}

void COutlineShape::Paint(CDC* pDC) {
    DrawOutline(pDC, IsSelected() ? RGB(220, 0, 0) : GetPenColor(-1), m_vPoints);
}

int COutlineShape::Draw(CDC* pDC, Gdiplus::Graphics*, unsigned long color, int, int, int, int, float dx,
                        float dy) {
    DrawOutline(pDC, color, m_vPoints, dx, dy);
    return 0;
}

int COutlineShape::DrawReSize(CDC* pDC, unsigned long color, tagPOINTF center, double sx, double sy) {
    DrawTransformed(pDC, color, [&](tagPOINTF p) { return PointfZoom(p, sx, sy, center); });
    return 0;
}

int COutlineShape::DrawRotate(CDC* pDC, unsigned long color, double angle, tagPOINTF center) {
    DrawTransformed(pDC, color, [&](tagPOINTF p) { return PointfRotate(p, center, angle); });
    return 0;
}

int COutlineShape::DrawSlope(CDC* pDC, unsigned long color, tagPOINTF center, double a, double b) {
    DrawTransformed(pDC, color, [&](tagPOINTF p) { return PointfSlope(p, a, b, center); });
    return 0;
}

CRectShape::CRectShape(float x, float y, float width, float height) {
    m_nShapeKind = kRectKind;
    // With y up, the bottom edge is y - height: (10, 50) with size 30 by 20 gives corners (10,50),
    // (40,50), (40,30) and (10,30).
    SetPoints({{x, y}, {x + width, y}, {x + width, y - height}, {x, y - height}});
}

CEllipseShape::CEllipseShape(float x, float y, float width, float height) {
    m_nShapeKind = kEllipseKind;
    // Enough segments that the outline looks round at any zoom the editor offers.
    constexpr int kSegments = 96;
    const float cx = x + width / 2, cy = y - height / 2;
    std::vector<tagPOINTF> points;
    for (int i = 0; i < kSegments; ++i) {
        const double t = 2 * std::numbers::pi * i / kSegments;
        // The angle starts at the right end and runs counterclockwise: i = 24 is a quarter turn,
        // the top point. i = 96 would repeat the first point, so the loop stops before it.
        points.push_back({cx + float(width / 2 * std::cos(t)), cy + float(height / 2 * std::sin(t))});
    }
    SetPoints(std::move(points));
}
