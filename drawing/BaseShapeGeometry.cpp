// Point, angle and circle operations that shapes apply to their points. Model space is in
// millimetres with y up; angles are in degrees, positive counter-clockwise. Work is done in
// double and the results are narrowed to float, as the points are stored.
#include "drawing/BaseShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMinExtent = 1e-6;

tagPOINTF Point(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// Rounds an intermediate value to float, as stored drawings were computed. Through a volatile,
// because the optimiser's vector code has been seen to keep such a pair of values in double.
double Narrow(double value) {
    volatile float narrowed = static_cast<float>(value);
    return narrowed;
}

double Degrees(double radians) { return radians * 180.0 / kPi; }

}  // namespace

Gdiplus::Rect CBaseShape::GetStartRectInPoint(Gdiplus::PointF p) {
    return Gdiplus::Rect(static_cast<int>(p.X - 3), static_cast<int>(p.Y - 2), 7, 5);
}

int CBaseShape::SetZoomAntiState(float fx, float fy) {
    // Each axis keeps its accumulated sign: two mirrorings cancel.
    const auto accumulate = [](int& now, int& accumulated, float factor) {
        now = factor > 0 ? 1 : -1;
        now = accumulated * now == -1 ? -1 : 1;
        accumulated = now;
    };
    accumulate(m_nZoomAntiX, m_nZoomAntiAccX, fx);
    accumulate(m_nZoomAntiY, m_nZoomAntiAccY, fy);
    return 0;
}

tagPOINTF CBaseShape::PointfMirrorX(tagPOINTF p, tagPOINTF c) { return Point(2.0 * c.x - p.x, p.y); }

tagPOINTF CBaseShape::PointfMirrorY(tagPOINTF p, tagPOINTF c) { return Point(p.x, 2.0 * c.y - p.y); }

tagPOINTF CBaseShape::PointfMirrorXY(tagPOINTF p, tagPOINTF c) {
    return Point(2.0 * c.x - p.x, 2.0 * c.y - p.y);
}

tagPOINTF CBaseShape::PointfRotate(tagPOINTF p, tagPOINTF c, double angle) {
    // The angle and its sine and cosine are rounded to float, as stored drawings were made
    // with; everything else is double.
    const double a = Narrow(angle * kPi / 180.0);
    const double cs = Narrow(std::cos(a)), sn = Narrow(std::sin(a));
    const double dx = double{p.x} - c.x, dy = double{p.y} - c.y;
    return Point(c.x + (cs * dx - sn * dy), c.y + (dx * sn + dy * cs));
}

tagPOINTF CBaseShape::PointfRotate(float x, float y, tagPOINTF c, double angle) {
    return PointfRotate(tagPOINTF{x, y}, c, angle);
}

tagPOINTF CBaseShape::PointfZoom(tagPOINTF p, double sx, double sy, tagPOINTF c) {
    return Point(c.x + (double{p.x} - c.x) * sx, c.y + (double{p.y} - c.y) * sy);
}

tagPOINTF CBaseShape::PointfSlope(tagPOINTF p, double a, double b, tagPOINTF c) {
    // The second axis is skewed from the x that is returned, already a float; the two offsets
    // are rounded to float on the way too.
    const double t = Narrow((double{p.y} - c.y) * a);
    const double x = Narrow(p.x - t);
    const double u = Narrow((x - c.x) * b);
    return Point(x, p.y - u);
}

tagPOINTF CBaseShape::PointfSlope(float x, float y, double a, double b, tagPOINTF c) {
    return PointfSlope(tagPOINTF{x, y}, a, b, c);
}

Gdiplus::RectF CBaseShape::CalculateRectangle(std::vector<tagPOINTF> points) {
    if (points.empty()) return Gdiplus::RectF(0, 0, 0, 0);
    const auto [minX, maxX] =
        std::minmax_element(points.begin(), points.end(), [](tagPOINTF a, tagPOINTF b) { return a.x < b.x; });
    const auto [minY, maxY] =
        std::minmax_element(points.begin(), points.end(), [](tagPOINTF a, tagPOINTF b) { return a.y < b.y; });
    const double width = (std::max)(static_cast<double>(maxX->x) - minX->x, kMinExtent);
    const double height = (std::max)(static_cast<double>(maxY->y) - minY->y, kMinExtent);
    return Gdiplus::RectF(minX->x, maxY->y, static_cast<float>(width), static_cast<float>(height));
}

int CBaseShape::PointfSwap(tagPOINTF& a, tagPOINTF& b) {
    std::swap(a, b);
    return 1;
}

int CBaseShape::PointfSwap(Gdiplus::PointF& a, Gdiplus::PointF& b) {
    std::swap(a, b);
    return 1;
}

tagPOINTF CBaseShape::CenterPoint(tagPOINTF a, tagPOINTF b) { return GetMidPointF(a, b); }

tagPOINTF CBaseShape::GetMidPointF(tagPOINTF a, tagPOINTF b) {
    return Point((static_cast<double>(a.x) + b.x) * 0.5, (static_cast<double>(a.y) + b.y) * 0.5);
}

tagPOINTF CBaseShape::GetMidPointF(Gdiplus::PointF a, Gdiplus::PointF b) {
    return GetMidPointF(tagPOINTF{a.X, a.Y}, tagPOINTF{b.X, b.Y});
}

CPoint CBaseShape::GetMidPoint(CPoint a, CPoint b) { return CPoint((a.x + b.x) / 2, (a.y + b.y) / 2); }

double CBaseShape::GetSlope(tagPOINTF p1, tagPOINTF p2) {
    return (static_cast<double>(p2.y) - p1.y) / (static_cast<double>(p2.x) - p1.x);
}

double CBaseShape::GetAngleFromSlope(double k) { return Degrees(std::atan(k)); }

double CBaseShape::Angle2P(tagPOINTF p1, tagPOINTF p2) {
    // The quotient is a float, its arc tangent a double.
    const float dx = std::fabs(p1.x - p2.x);
    const float q = dx == 0 ? 0 : std::fabs(p1.y - p2.y) / dx;
    const double a = dx == 0 ? 90.0 : Degrees(std::atan(static_cast<double>(q)));
    if (p2.x >= p1.x && p2.y >= p1.y) return a;
    if (p2.x < p1.x && p2.y >= p1.y) return 180.0 - a;
    if (p2.x <= p1.x && p2.y < p1.y) return 180.0 + a;
    return 360.0 - a;
}

double CBaseShape::CalcAngleBySide(float a, float b, float c) {
    if (!(c < a + b && b < a + c && a < b + c)) return 0;
    const double cosine =
        (static_cast<double>(b) * b + static_cast<double>(a) * a - static_cast<double>(c) * c) /
        (2.0 * a * b);
    return Degrees(static_cast<float>(std::acos(cosine)));
}

bool CBaseShape::GetCircleParamerFrom3P(tagPOINTF p1, tagPOINTF p2, tagPOINTF p3, tagPOINTF& centre,
                                        double& radius) {
    radius = -1;
    const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y, x3 = p3.x, y3 = p3.y;
    const double a = ((y1 * y1 - y2 * y2) + (x1 * x1 - x2 * x2)) * 0.5;
    const double b = ((y1 * y1 - y3 * y3) + (x1 * x1 - x3 * x3)) * 0.5;
    const double d = (x1 - x3) * (y1 - y2) - (x1 - x2) * (y1 - y3);
    if (std::fabs(d) < 0.00001) return false;  // on one line, or nearly
    const double cx = -(((y1 - y3) * a - b * (y1 - y2)) / d);
    const double cy = -((b * (x1 - x2) - a * (x1 - x3)) / d);
    radius = std::hypot(x1 - cx, y1 - cy);
    centre = Point(cx, cy);
    return true;
}

tagPOINTF CBaseShape::PointfFan(int flag, double radius, double angle, double, Gdiplus::RectF rc,
                                tagPOINTF p) {
    const double s = flag ? 1.0 : -1.0;
    const double base = flag ? double{rc.Y} - rc.Height : rc.Y;
    const double a0 = angle * kPi / 180.0;
    // The arc's centre is rounded to float, as stored drawings were made with.
    const double x0 = Narrow(rc.X - radius * std::cos(a0));
    const double y0 = Narrow(base - radius * std::sin(a0));
    const double r = radius + s * (base - p.y);
    // The distance along the base line becomes the length along the arc.
    const double a1 = a0 + ((rc.Width / radius) * s * (double{p.x} - rc.X)) / rc.Width;
    return Point(x0 + r * std::cos(a1), y0 + r * std::sin(a1));
}
