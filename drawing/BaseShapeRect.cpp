// The shape rectangle and the transforms that the base can apply to it. Model space is in
// millimetres with y up: X, Y is the top-left corner and the bottom edge is at Y - Height.
#include "drawing/BaseShape.h"

#include <cmath>
#include <numbers>

namespace {

// No computed rectangle is thinner than this.
constexpr double kMinExtent = 1e-6;

}  // namespace

int CBaseShape::SetShapeRect(Gdiplus::RectF& rect) {
    m_rcShape = rect;
    return m_rcShape.X == 0.0f ? 1 : 0;
}

Gdiplus::RectF CBaseShape::GetShapeRect() { return m_rcShape; }

int CBaseShape::Move(float dx, float dy) {
    m_rcShape.X += dx;
    m_rcShape.Y += dy;
    return 0;
}

int CBaseShape::Zoom(tagPOINTF c, double sx, double sy) {
    // In double from the start: a float sum of a far corner and a small extent loses the extent.
    const double left = m_rcShape.X, bottom = m_rcShape.Y;
    const double x = c.x + (left - c.x) * sx;
    const double y = c.y + (bottom - c.y) * sy;
    const double right = c.x + (left + m_rcShape.Width - c.x) * sx;
    const double top = c.y + (bottom + m_rcShape.Height - c.y) * sy;
    // A negative factor collapses that side: mirroring is the concrete shape's business.
    m_rcShape = Gdiplus::RectF(static_cast<float>(x), static_cast<float>(y),
                               static_cast<float>((std::max)(right - x, kMinExtent)),
                               static_cast<float>((std::max)(top - y, kMinExtent)));
    return 0;
}

// The base knows no outline to turn or skew; concrete shapes override both.
int CBaseShape::Rotate(double, tagPOINTF) {
    Gdiplus::RectF r(0, 0, 0, 0);
    GetRectangle(r);
    return 0;
}

int CBaseShape::Slope(tagPOINTF, double, double) {
    Gdiplus::RectF r(0, 0, 0, 0);
    GetRectangle(r);
    return 0;
}

int CBaseShape::IsMeNew(tagPOINTF p) {
    Gdiplus::RectF r = GetShapeRect();
    // A flat shape still gets a band of 1 mm in which a click can catch it.
    if (r.Height < 0.001f) r.Height += 1.0f;
    if (r.Width < 0.001f) r.Width += 1.0f;
    const bool inside =
        r.X <= p.x && p.x <= double{r.X} + r.Width && double{r.Y} - r.Height <= p.y && p.y <= r.Y;
    return inside ? IsMe(p) : 0;
}

int CBaseShape::IsIntersectRect(Gdiplus::RectF& r) {
    const Gdiplus::RectF& s = m_rcShape;
    // The far edges are summed in double, as the rectangle transforms work.
    const bool apart = double{r.X} + r.Width < s.X || r.X > double{s.X} + s.Width ||
                       double{r.Y} - r.Height > s.Y || r.Y < double{s.Y} - s.Height;
    return apart ? 0 : 1;
}

// Direction of the vector from p2 to p1, in degrees.
double CBaseShape::GetAngleFrom2Point(tagPOINTF p1, tagPOINTF p2) {
    const float dx = p1.x - p2.x, dy = p1.y - p2.y;
    // The quotient is a float; its arc tangent is taken in double, then rounded to float.
    const double a = static_cast<float>(std::atan(double{dy / dx})) * 180.0 / std::numbers::pi;
    if (dx < 0) return a + 180.0;
    if (dy < 0) return a + 360.0;
    return a;
}
