// The shape rectangle and the transforms that the base applies to it (model space, y up).
#include <DaxBase.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A shape whose exact hit test answers yes, so that IsMeNew shows its rectangle test.
class HitShape : public CBaseShape {
public:
    int IsMe(tagPOINTF) override { return 1; }
    Gdiplus::RectF Rect() const { return m_rcShape; }
};

void ExpectRect(const Gdiplus::RectF& want, const Gdiplus::RectF& got) {
    EXPECT_FLOAT_EQ(want.X, got.X);
    EXPECT_FLOAT_EQ(want.Y, got.Y);
    EXPECT_FLOAT_EQ(want.Width, got.Width);
    EXPECT_FLOAT_EQ(want.Height, got.Height);
}

}  // namespace

TEST(ShapeRect, SetMoveAndZoom) {
    HitShape s;
    Gdiplus::RectF r(1, 2, 4, 5);
    EXPECT_EQ(0, s.SetShapeRect(r));
    Gdiplus::RectF atZero(0, 2, 4, 5);
    HitShape z;
    EXPECT_EQ(1, z.SetShapeRect(atZero));

    EXPECT_EQ(0, s.Zoom({0, 0}, 2, 3));
    ExpectRect({2, 6, 8, 15}, s.GetShapeRect());
    EXPECT_EQ(0, s.Move(-2, 1));
    ExpectRect({0, 7, 8, 15}, s.GetShapeRect());

    s.SetShapeRect(r);
    s.Zoom({0, 0}, -1, 1);  // a mirrored side collapses
    EXPECT_FLOAT_EQ(-1, s.GetShapeRect().X);
    EXPECT_FLOAT_EQ(1e-6f, s.GetShapeRect().Width);

    // Far from the origin a float sum would drop the 1 mm width: 2^24 + 1 is no float.
    Gdiplus::RectF farOut(16777216, 0, 1, 1);
    s.SetShapeRect(farOut);
    s.Zoom({0, 0}, 1, 1);
    ExpectRect(farOut, s.GetShapeRect());

    s.SetShapeRect(r);
    s.Rotate(45, {0, 0});
    s.Slope({0, 0}, 1, 1);
    ExpectRect(r, s.GetShapeRect());  // the base has no outline to turn or skew
}

TEST(ShapeRect, HitAndOverlapTests) {
    HitShape line;
    Gdiplus::RectF flat(0, 10, 5, 0);  // a horizontal line: its band reaches 1 below it
    line.SetShapeRect(flat);
    struct Case {
        tagPOINTF p;
        int hit;
    };
    for (const Case& c : {Case{{2, 10}, 1}, Case{{2, 9}, 1}, Case{{2, 8.9f}, 0}, Case{{2, 10.1f}, 0},
                          Case{{5, 9.5f}, 1}, Case{{5.1f, 9.5f}, 0}})
        EXPECT_EQ(c.hit, line.IsMeNew(c.p)) << c.p.x << ", " << c.p.y;
    EXPECT_EQ(0, CBaseShape().IsMeNew({0, 0}));  // the base's exact test says no

    HitShape box;
    Gdiplus::RectF r(0, 10, 10, 10);  // x 0..10, y 0..10
    box.SetShapeRect(r);
    struct Overlap {
        Gdiplus::RectF other;
        int overlaps;
    };
    for (Overlap c : {Overlap{{10, 5, 3, 3}, 1}, Overlap{{-3, 10, 3, 3}, 1}, Overlap{{10.5f, 5, 3, 3}, 0},
                      Overlap{{2, 13.5f, 3, 3}, 0}, Overlap{{2, -0.5f, 3, 3}, 0}, Overlap{{2, 8, 1, 1}, 1}})
        EXPECT_EQ(c.overlaps, box.IsIntersectRect(c.other)) << c.other.X << ", " << c.other.Y;

    // A gap of 1 mm far out: the float sum 16777218 + 1 would round up onto the other's edge.
    HitShape farShape;
    Gdiplus::RectF farRect(16777220, 10, 4, 10);
    farShape.SetShapeRect(farRect);
    Gdiplus::RectF left(16777218, 10, 1, 10);
    EXPECT_EQ(0, farShape.IsIntersectRect(left));
}

TEST(ShapeRect, AngleFromTwoPoints) {
    CBaseShape s;
    struct Case {
        tagPOINTF p1, p2;
        double degrees;
    };
    for (const Case& c : {Case{{1, 1}, {0, 0}, 45}, Case{{-1, 1}, {0, 0}, 135}, Case{{-1, -1}, {0, 0}, 225},
                          Case{{1, -1}, {0, 0}, 315}, Case{{0, 1}, {0, 0}, 90}, Case{{3, 0}, {1, 0}, 0}})
        EXPECT_NEAR(c.degrees, s.GetAngleFrom2Point(c.p1, c.p2), 1e-4) << c.p1.x << ", " << c.p1.y;
    EXPECT_TRUE(std::isnan(s.GetAngleFrom2Point({2, 2}, {2, 2})));
}
