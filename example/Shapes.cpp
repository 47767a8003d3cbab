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

int COutlineShape::Move(float dx, float dy) {
    for (tagPOINTF& p : m_vPoints) p = {p.x + dx, p.y + dy};
    PointsChanged();
    return 0;
}

int COutlineShape::Rotate(double angle, tagPOINTF center) {
    for (tagPOINTF& p : m_vPoints) p = PointfRotate(p, center, angle);
    PointsChanged();
    return 0;
}

int COutlineShape::Zoom(tagPOINTF center, double sx, double sy) {
    for (tagPOINTF& p : m_vPoints) p = PointfZoom(p, sx, sy, center);
    SetZoomAntiState(static_cast<float>(sx), static_cast<float>(sy));
    PointsChanged();
    return 0;
}

int COutlineShape::Slope(tagPOINTF center, double a, double b) {
    for (tagPOINTF& p : m_vPoints) p = PointfSlope(p, a, b, center);
    PointsChanged();
    return 0;
}

int COutlineShape::GetRectangle(Gdiplus::RectF& rect) {
    rect = m_rcShape;
    return 1;
}

int COutlineShape::IsMe(tagPOINTF point) {
    // Even-odd rule: a closed outline is hit inside, which is what a click on a shape means.
    bool inside = false;
    for (std::size_t i = 0, j = m_vPoints.size() - 1; i < m_vPoints.size(); j = i++) {
        const tagPOINTF a = m_vPoints[i], b = m_vPoints[j];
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
        device.push_back({std::lround(d.X + dx), std::lround(d.Y + dy)});
    }
    device.push_back(device.front());
    CPen pen(PS_SOLID, 1, color);
    CPen* old = pDC->SelectObject(&pen);
    pDC->Polyline(device.data(), static_cast<int>(device.size()));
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
    std::vector<tagPOINTF> points = m_vPoints;
    for (tagPOINTF& p : points) p = PointfZoom(p, sx, sy, center);
    DrawOutline(pDC, color, points);
    return 0;
}

int COutlineShape::DrawRotate(CDC* pDC, unsigned long color, double angle, tagPOINTF center) {
    std::vector<tagPOINTF> points = m_vPoints;
    for (tagPOINTF& p : points) p = PointfRotate(p, center, angle);
    DrawOutline(pDC, color, points);
    return 0;
}

int COutlineShape::DrawSlope(CDC* pDC, unsigned long color, tagPOINTF center, double a, double b) {
    std::vector<tagPOINTF> points = m_vPoints;
    for (tagPOINTF& p : points) p = PointfSlope(p, a, b, center);
    DrawOutline(pDC, color, points);
    return 0;
}

CRectShape::CRectShape(float x, float y, float width, float height) {
    m_nShapeKind = kRectKind;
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
        points.push_back({cx + float(width / 2 * std::cos(t)), cy + float(height / 2 * std::sin(t))});
    }
    SetPoints(std::move(points));
}
