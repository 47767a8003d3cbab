// Point transforms of shapes against what GDI makes of the same mapping, and the angle,
// circle and pen operations worked out by hand.
#include <gtest/gtest.h>

#include "DaxBase.h"
#include "drawing/ArrowCap.h"

#include <gdiplus.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A memory DC whose mapping stands for one transform: LPtoDP gives the expected point.
class MappedDC {
public:
    MappedDC() : m_dc(CreateCompatibleDC(nullptr)) { SetGraphicsMode(m_dc, GM_ADVANCED); }
    ~MappedDC() { DeleteDC(m_dc); }
    HDC get() const { return m_dc; }
    POINT Map(tagPOINTF p) const {
        POINT q{static_cast<LONG>(std::lround(p.x)), static_cast<LONG>(std::lround(p.y))};
        LPtoDP(m_dc, &q, 1);
        return q;
    }

private:
    HDC m_dc;
};

// Scales by (sx, sy) about c with the window and viewport of an anisotropic mapping.
void MapZoom(HDC dc, tagPOINTF c, double sx, double sy) {
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, std::lround(c.x), std::lround(c.y), nullptr);
    SetWindowExtEx(dc, 1000, 1000, nullptr);
    SetViewportExtEx(dc, std::lround(sx * 1000), std::lround(sy * 1000), nullptr);
    SetViewportOrgEx(dc, std::lround(c.x), std::lround(c.y), nullptr);
}

void MapWorld(HDC dc, float m11, float m12, float m21, float m22, float dx, float dy) {
    const XFORM x{m11, m12, m21, m22, dx, dy};
    SetWorldTransform(dc, &x);
}

TEST(ShapeGeometry, TransformsAgreeWithAMappedDeviceContext) {
    const tagPOINTF c{100, 50};
    const double pi = 3.141592653589793;
    struct Case {
        const char* what;
        std::function<void(HDC)> map;
        std::function<tagPOINTF(tagPOINTF)> transform;
    } cases[] = {
        {"zoom 2, 3", [&](HDC dc) { MapZoom(dc, c, 2, 3); },
         [&](tagPOINTF p) { return CBaseShape::PointfZoom(p, 2, 3, c); }},
        {"zoom -0.5, 0.25", [&](HDC dc) { MapZoom(dc, c, -0.5, 0.25); },
         [&](tagPOINTF p) { return CBaseShape::PointfZoom(p, -0.5, 0.25, c); }},
        {"mirror x", [&](HDC dc) { MapZoom(dc, c, -1, 1); },
         [&](tagPOINTF p) { return CBaseShape::PointfMirrorX(p, c); }},
        {"mirror y", [&](HDC dc) { MapZoom(dc, c, 1, -1); },
         [&](tagPOINTF p) { return CBaseShape::PointfMirrorY(p, c); }},
        {"mirror both", [&](HDC dc) { MapZoom(dc, c, -1, -1); },
         [&](tagPOINTF p) { return CBaseShape::PointfMirrorXY(p, c); }},
        {"rotate 30",
         [&](HDC dc) {
             const float cs = std::cos(pi / 6), sn = std::sin(pi / 6);
             MapWorld(dc, cs, sn, -sn, cs, c.x - c.x * cs + c.y * sn, c.y - c.x * sn - c.y * cs);
         },
         [&](tagPOINTF p) { return CBaseShape::PointfRotate(p, c, 30); }},
        {"rotate -135",
         [&](HDC dc) {
             const float cs = std::cos(-0.75 * pi), sn = std::sin(-0.75 * pi);
             MapWorld(dc, cs, sn, -sn, cs, c.x - c.x * cs + c.y * sn, c.y - c.x * sn - c.y * cs);
         },
         [&](tagPOINTF p) { return CBaseShape::PointfRotate(p.x, p.y, c, -135); }},
        // x' = x - a (y - cy), then y' = y - b (x' - cx), as one matrix.
        {"skew 0.5, 0.25",
         [&](HDC dc) {
             const float a = 0.5f, b = 0.25f;
             MapWorld(dc, 1, -b, -a, 1 + a * b, a * c.y, b * c.x - a * b * c.y);
         },
         [&](tagPOINTF p) { return CBaseShape::PointfSlope(p, 0.5, 0.25, c); }},
        {"skew -1, 0", [&](HDC dc) { MapWorld(dc, 1, 0, 1, 1, -c.y, 0); },
         [&](tagPOINTF p) { return CBaseShape::PointfSlope(p.x, p.y, -1, 0, c); }},
    };
    const tagPOINTF points[] = {{300, 100}, {100, 50}, {-40, 260}, {0, 0}, {512, -333}};
    for (const Case& k : cases) {
        MappedDC dc;
        k.map(dc.get());
        for (tagPOINTF p : points) {
            const POINT expected = dc.Map(p);
            const tagPOINTF got = k.transform(p);
            EXPECT_NEAR(got.x, expected.x, 1.0) << k.what << " of " << p.x << "," << p.y;
            EXPECT_NEAR(got.y, expected.y, 1.0) << k.what << " of " << p.x << "," << p.y;
        }
    }
}

TEST(ShapeGeometry, ExactPoints) {
    const tagPOINTF r = CBaseShape::PointfRotate(tagPOINTF{1, 0}, tagPOINTF{0, 0}, 90);
    EXPECT_NEAR(r.x, 0, 1e-6);
    EXPECT_NEAR(r.y, 1, 1e-6);
    const tagPOINTF m = CBaseShape::PointfMirrorXY(tagPOINTF{1, 2}, tagPOINTF{3, 3});
    EXPECT_EQ(m.x, 5);
    EXPECT_EQ(m.y, 4);
    // The second skew works from the first one's result: x' = 1 - 1 = 0, then y' = 1 - 0 = 1.
    const tagPOINTF s = CBaseShape::PointfSlope(tagPOINTF{1, 1}, 1, 1, tagPOINTF{0, 0});
    EXPECT_EQ(s.x, 0);
    EXPECT_EQ(s.y, 1);
}

// Exact bits, the same in the 32-bit and the 64-bit build. Each value was worked out in double
// from the float inputs, rounding to float only where the transform itself rounds: the angle,
// cosine and sine of a rotation, the two skew offsets and the x that a skew returns (its second
// axis works from that float), the centre of the arc, and the result. A difference of two
// coordinates is taken in double too (3.3f - 1.1f is not a float).
TEST(ShapeGeometry, ExactBitsInEveryBuild) {
    CBaseShape shape;
    const tagPOINTF p{3.3f, 1.7f}, c{1.1f, 0.45f};
    const Gdiplus::RectF rc(1.1f, 2.2f, 5, 3);
    struct Case {
        const char* what;
        tagPOINTF got, want;
    } cases[] = {
        {"rotate 30", CBaseShape::PointfRotate(p, c, 30), {0x1.30ac38p+1f, 0x1.50f6ccp+1f}},
        {"rotate -47.5",
         CBaseShape::PointfRotate(123.456f, -7.89f, tagPOINTF{0.3f, 0.7f}, -47.5),
         {0x1.34addap+6f, -0x1.7f9d22p+6f}},
        {"zoom 1.5, -0.75", CBaseShape::PointfZoom(p, 1.5, -0.75, c), {0x1.19999ap+2f, -0x1.f33338p-2f}},
        {"skew 0.35, -0.6", CBaseShape::PointfSlope(p, 0.35, -0.6, c), {0x1.6e6666p+1f, 0x1.60f5c4p+1f}},
        // x' = 1 - 1/3 rounds down to 0x1.555554p-1, so u = 3 x' falls short of 2.
        {"skew 1/3, 3",
         CBaseShape::PointfSlope(tagPOINTF{1, 1}, 1.0 / 3, 3, tagPOINTF{0, 0}),
         {0x1.555554p-1f, -0x1.fffffcp-1f}},
        // y nearly cancels: the last bits of x' decide most of what is left.
        {"skew where y cancels",
         CBaseShape::PointfSlope(tagPOINTF{4.3f, -2.7f}, 0.01, -0.58, tagPOINTF{-0.3f, 2.8f}),
         {0x1.16b852p+2f, -0x1.a4p-14f}},
        {"skew where y cancels, the other form",
         CBaseShape::PointfSlope(-5.0f, -1.4f, 0.43, 0.37, tagPOINTF{-0.7f, -0.2f}),
         {-0x1.1ef9dcp+2f, 0x1.5p-14f}},
        {"arc on the top edge", shape.PointfFan(0, 10.3, 30, 0, rc, p), {0x1.83460ep+0f, 0x1.44b21ep-5f}},
        {"arc on the bottom edge",
         shape.PointfFan(1, 10.3, 30, 0, rc, p),
         {-0x1.05caf2p+1f, -0x1.69dbc4p-1f}},
        {"arc turning back",
         shape.PointfFan(1, 25, -15, 0, Gdiplus::RectF(-4.7f, 12.9f, 31.3f, 2.3f), tagPOINTF{11.1f, 10.8f}),
         {-0x1.6e9b44p+2f, 0x1.a0b0dap+4f}},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(k.got.x, k.want.x) << k.what << std::hexfloat << ": x " << k.got.x;
        EXPECT_EQ(k.got.y, k.want.y) << k.what << std::hexfloat << ": y " << k.got.y;
    }
}

TEST(ShapeGeometry, BoundingRectangle) {
    struct Case {
        std::vector<tagPOINTF> points;
        Gdiplus::RectF rect;
    } cases[] = {
        {{}, {0, 0, 0, 0}},
        {{{2, 3}}, {2, 3, 1e-6f, 1e-6f}},
        {{{1, -1}, {4, 5}, {-2, 2}}, {-2, 5, 6, 6}},  // X the leftmost, Y the top (largest y)
        {{{1, 7}, {1, 2}}, {1, 7, 1e-6f, 5}},
    };
    for (const Case& c : cases) {
        const Gdiplus::RectF r = CBaseShape::CalculateRectangle(c.points);
        EXPECT_EQ(r.X, c.rect.X);
        EXPECT_EQ(r.Y, c.rect.Y);
        EXPECT_EQ(r.Width, c.rect.Width);
        EXPECT_EQ(r.Height, c.rect.Height);
    }
}

// Exposes the protected triangle angle.
class Triangle : public CBaseShape {
public:
    using CBaseShape::CalcAngleBySide;
};

TEST(ShapeGeometry, AnglesAndSlopes) {
    Triangle shape;
    const tagPOINTF o{0, 0};
    struct Case {
        tagPOINTF to;
        double angle2p;
    } directions[] = {{{1, 1}, 45},   {{-1, 1}, 135}, {{-1, -1}, 225}, {{0, -1}, 270},
                      {{1, -1}, 315}, {{0, 1}, 90},   {{-1, 0}, 180},  {{0, 0}, 90}};
    for (const Case& c : directions)
        EXPECT_NEAR(shape.Angle2P(o, c.to), c.angle2p, 1e-4) << c.to.x << "," << c.to.y;
    // Only the quotient is narrowed: the arc tangent keeps double precision.
    EXPECT_DOUBLE_EQ(shape.Angle2P(o, tagPOINTF{1, 2}), std::atan(2.0) * 180 / 3.141592653589793);

    // The direction of the vector from the second point to the first.
    EXPECT_NEAR(shape.GetAngleFrom2Point(tagPOINTF{1, 1}, o), 45, 1e-4);
    EXPECT_NEAR(shape.GetAngleFrom2Point(tagPOINTF{-1, 1}, o), 135, 1e-4);
    EXPECT_NEAR(shape.GetAngleFrom2Point(tagPOINTF{1, -1}, o), 315, 1e-4);
    EXPECT_TRUE(std::isnan(shape.GetAngleFrom2Point(o, o)));

    EXPECT_DOUBLE_EQ(shape.GetSlope(tagPOINTF{1, 1}, tagPOINTF{3, 5}), 2.0);
    EXPECT_TRUE(std::isinf(shape.GetSlope(tagPOINTF{1, 1}, tagPOINTF{1, 5})));
    EXPECT_NEAR(shape.GetAngleFromSlope(1), 45, 1e-9);

    EXPECT_NEAR(shape.CalcAngleBySide(3, 4, 5), 90, 1e-4);  // the right angle opposite 5
    EXPECT_NEAR(shape.CalcAngleBySide(1, 1, 1), 60, 1e-4);
    EXPECT_EQ(shape.CalcAngleBySide(1, 2, 3), 0);  // flat: no triangle
}

TEST(ShapeGeometry, CircleThroughThreePoints) {
    CBaseShape shape;
    tagPOINTF centre{kNaN, kNaN};
    double radius = 0;
    ASSERT_TRUE(
        shape.GetCircleParamerFrom3P(tagPOINTF{2, 1}, tagPOINTF{1, 2}, tagPOINTF{0, 1}, centre, radius));
    EXPECT_NEAR(centre.x, 1, 1e-6);
    EXPECT_NEAR(centre.y, 1, 1e-6);
    EXPECT_NEAR(radius, 1, 1e-9);
    ASSERT_TRUE(
        shape.GetCircleParamerFrom3P(tagPOINTF{8, 3}, tagPOINTF{3, 8}, tagPOINTF{-2, 3}, centre, radius));
    EXPECT_NEAR(centre.x, 3, 1e-5);
    EXPECT_NEAR(centre.y, 3, 1e-5);
    EXPECT_NEAR(radius, 5, 1e-9);

    centre = tagPOINTF{7, 7};
    EXPECT_FALSE(
        shape.GetCircleParamerFrom3P(tagPOINTF{0, 0}, tagPOINTF{1, 1}, tagPOINTF{2, 2}, centre, radius));
    EXPECT_EQ(radius, -1);
    EXPECT_EQ(centre.x, 7);  // untouched
}

TEST(ShapeGeometry, TextOnAnArc) {
    CBaseShape shape;
    const Gdiplus::RectF rc(0, 10, 2 * 3.14159265f, 2);  // bottom edge at y 8
    // Bending about the bottom edge from angle 90, radius 1: the arc's centre is (0, 7).
    const tagPOINTF start = shape.PointfFan(1, 1, 90, 0, rc, tagPOINTF{0, 8});
    EXPECT_NEAR(start.x, 0, 1e-5);
    EXPECT_NEAR(start.y, 8, 1e-5);
    // A quarter turn along the base line (pi / 2 of arc length) goes a quarter round.
    const tagPOINTF quarter = shape.PointfFan(1, 1, 90, 0, rc, tagPOINTF{3.14159265f / 2, 8});
    EXPECT_NEAR(quarter.x, -1, 1e-5);
    EXPECT_NEAR(quarter.y, 7, 1e-5);
    // Half below the base line lies half further from the centre.
    const tagPOINTF below = shape.PointfFan(1, 1, 90, 0, rc, tagPOINTF{0, 7.5f});
    EXPECT_NEAR(below.x, 0, 1e-5);
    EXPECT_NEAR(below.y, 8.5, 1e-5);
    // Flag 0 bends about the top edge, turning the other way and inwards.
    const tagPOINTF inner = shape.PointfFan(0, 2, 0, 0, rc, tagPOINTF{0, 9});
    EXPECT_NEAR(inner.x, -1, 1e-5);  // centre (-2, 10), radius 2 - 1
    EXPECT_NEAR(inner.y, 10, 1e-5);
}

TEST(ShapeGeometry, SmallOperations) {
    CBaseShape shape;
    const Gdiplus::Rect box = shape.GetStartRectInPoint(Gdiplus::PointF(10.7f, -3.5f));
    EXPECT_EQ(box.X, 7);
    EXPECT_EQ(box.Y, -5);  // -5.5 truncated toward zero
    EXPECT_EQ(box.Width, 7);
    EXPECT_EQ(box.Height, 5);
    EXPECT_EQ(shape.GetMidPoint(CPoint(-3, 4), CPoint(0, 1)), CPoint(-1, 2));
    const tagPOINTF mid = shape.GetMidPointF(Gdiplus::PointF(1, 2), Gdiplus::PointF(4, -2));
    EXPECT_EQ(mid.x, 2.5f);
    EXPECT_EQ(mid.y, 0.0f);
    tagPOINTF a{1, 2}, b{3, 4};
    EXPECT_EQ(shape.PointfSwap(a, b), 1);
    EXPECT_EQ(a.x, 3);
    EXPECT_EQ(b.y, 2);
}

TEST(ShapeGeometry, MirrorStateCountsNonPositiveFactors) {
    CBaseShape shape;
    const struct {
        float fx, fy;
        int antiX, antiY;
    } steps[] = {{-1, 2, 1, 0}, {-1, 2, 0, 0}, {0, -3, 1, 1}, {5, 1, 1, 1}, {2, -1, 1, 0}};
    for (const auto& s : steps) {
        EXPECT_EQ(shape.SetZoomAntiState(s.fx, s.fy), 0);
        EXPECT_EQ(shape.IsZoomAntiX(), s.antiX) << s.fx << "," << s.fy;
        EXPECT_EQ(shape.IsZoomAntiY(), s.antiY) << s.fx << "," << s.fy;
    }
}

TEST(ShapePens, ArrowCapFollowsTheZoom) {
    const struct {
        double zoom;
        float length, width;
    } cases[] = {{1, 1.5f, 0.75f}, {0.4, 0.8f, 0.4f}, {0.1, 0.8f, 0.4f}, {2, 3, 1.5f}, {4, 6, 3}, {9, 6, 3}};
    for (const auto& c : cases) {
        const ArrowCapSize size = ArrowCapForZoom(c.zoom);
        EXPECT_FLOAT_EQ(size.length, c.length) << c.zoom;
        EXPECT_FLOAT_EQ(size.width, c.width) << c.zoom;
    }
}

TEST(ShapePens, WithoutAFrame) {
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartupInput input;
    ASSERT_EQ(Gdiplus::GdiplusStartup(&token, &input, nullptr), Gdiplus::Ok);
    {
        CBaseShape shape;  // no frame: no document, no view
        HDC dc = CreateCompatibleDC(nullptr);
        Gdiplus::Graphics graphics(dc);
        Gdiplus::Pen pen(Gdiplus::Color(255, 0, 0, 0), 1);
        shape.SetPenArrow(graphics, pen);
        Gdiplus::AdjustableArrowCap cap(1, 1, TRUE);
        ASSERT_EQ(pen.GetCustomEndCap(&cap), Gdiplus::Ok);
        EXPECT_FLOAT_EQ(cap.GetHeight(), 6);  // full size without a view to scale by
        EXPECT_FLOAT_EQ(cap.GetWidth(), 3);
        DeleteDC(dc);

        shape.cPenIndex = 3;
        EXPECT_EQ(shape.GetPenColor(-1), 0u);
        EXPECT_EQ(shape.GetPenColor(259), 0u);
        EXPECT_FLOAT_EQ(shape.GetSmoothRatio(), 0.1f);
    }
    Gdiplus::GdiplusShutdown(token);
}

}  // namespace
