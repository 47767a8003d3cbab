// The selection tool's factors and angles, worked out by hand for a 10 x 10 selection whose
// top-left corner is (10, 20) (model space, y up: the bottom edge is at 10).
#include "ui/PickGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The document's nine points for the selection X, Y, W, H.
pick::NinePoints Nine(float x, float y, float w, float h) {
    // The y axis points up, so the bottom edge is y - h; for kBox this gives r = 20, b = 10 and
    // the centre (15, 15).
    const float r = x + w, b = y - h, cx = x + w / 2, cy = y - h / 2;
    // The order runs clockwise from the bottom-left corner to the bottom edge's middle, with the
    // centre last. point(n) counts from 1, so point(1) is the bottom-left and point(3) the
    // top-left.
    return {{{{x, b}, {x, cy}, {x, y}, {cx, y}, {r, y}, {r, cy}, {r, b}, {cx, b}, {cx, cy}}}};
}

const pick::NinePoints kBox = Nine(10, 20, 10, 10);
const pick::NinePoints kFlat = Nine(10, 20, 10, 0.05f);  // a selection 0.05 high
// Left, middle and right points share x = 10, which makes the denominator of a horizontal ratio
// zero.
const pick::NinePoints kNoWidth = Nine(10, 20, 0, 10);
// Ordered comparisons with NaN are false, so a plain "too small" check lets it through; the cases
// using it expect an empty result.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// One drag of a handle. hit runs from 0 to 3 over the corners, clockwise from the top-left, then
// from 4 to 7 over the top, right, bottom and left edges. down is the press, q the release; sx and
// sy are not read when applies is false.
struct ResizeCase {
    const char* what;
    int hit;
    bool shift;
    const pick::NinePoints* nine;
    tagPOINTF down, q;
    bool applies;
    double sx, sy;
};

// The mirrored row has its anchor at (20, 10): (25 - 20) / (10 - 20) = -0.5. With equal magnitudes
// the axes give 2 and -2, and the horizontal's sign wins. The flat row's vertical ratio is 0.05 /
// 0.05 = 1, yet 2 is expected: there the horizontal alone counts.
const ResizeCase kResizeCases[] = {
    // Bottom-right against the top-left (10, 20): twice across, three times down: 2 for both.
    {"corner keeps the smaller factor", 2, false, &kBox, {20, 10}, {30, -10}, true, 2, 2},
    {"corner, vertical factor smaller", 2, false, &kBox, {20, 10}, {40, 0}, true, 2, 2},
    {"corner, equal magnitudes take the horizontal", 2, false, &kBox, {20, 10}, {30, 40}, true, 2, 2},
    {"corner mirrored through the anchor", 0, false, &kBox, {10, 20}, {25, 5}, true, -0.5, -0.5},
    // A flat selection: the ratio runs against the handle's own x (20), not the press (20.5).
    {"flat selection uses the handle's x", 1, false, &kFlat, {20.5f, 20}, {30, 20}, true, 2, 2},
    {"top edge scales only the height", 4, false, &kBox, {15, 20}, {15, 25}, true, 1, 1.5},
    {"bottom edge", 6, false, &kBox, {15, 10}, {99, 5}, true, 1, 1.5},
    {"left edge scales only the width", 7, false, &kBox, {10, 15}, {0, 15}, true, 2, 1},
    {"right edge", 5, false, &kBox, {20, 15}, {25, -99}, true, 1.5, 1},
    {"shift scales about the centre", 2, true, &kBox, {20, 10}, {25, 5}, true, 2, 2},
    // Zero denominators: one axis gives way to the other, and nothing when both fail.
    {"press level with the anchor: the horizontal decides", 2, false, &kBox, {20, 20}, {30, 0}, true, 2, 2},
    {"press on the anchor", 2, false, &kBox, {10, 20}, {30, 0}, false, 0, 0},
    {"shift on a flat selection", 2, true, &kFlat, {20, 10}, {25, 5}, false, 0, 0},
    {"edge of a selection without width", 5, false, &kNoWidth, {10, 15}, {12, 15}, false, 0, 0},
    {"press that is not a number", 2, false, &kBox, {kNaN, kNaN}, {30, 0}, false, 0, 0},
};

TEST(PickGeometry, ResizeFactors) {
    for (const ResizeCase& c : kResizeCases) {
        SCOPED_TRACE(c.what);
        const float height = c.nine->point(3).y - c.nine->point(1).y;
        auto s = pick::ResizeFactors(c.hit, c.shift, *c.nine, c.down, c.q, height);
        // A mismatch ends the whole test, so later rows go unchecked; the trace names the row that
        // failed.
        ASSERT_EQ(c.applies, s.has_value());
        if (!s) continue;
        EXPECT_NEAR(c.sx, s->sx, 1e-6);
        EXPECT_NEAR(c.sy, s->sy, 1e-6);
    }
}

TEST(PickGeometry, ResizeAnchorsFollowTheHandle) {
    // Both arrays hold numbers for point(), indexed by hit, and pair opposite points: hit 0 drags
    // the top-left (3) against the bottom-right (7), hit 4 the top middle (4) against the bottom
    // middle (8).
    const int anchors[8] = {7, 1, 3, 5, 8, 2, 4, 6}, moving[8] = {3, 5, 7, 1, 4, 6, 8, 2};
    for (int hit = 0; hit < 8; ++hit) {
        const pick::ResizeFrame f = pick::ResizeFrameFor(hit, false, kBox);
        EXPECT_EQ(kBox.point(anchors[hit]).x, f.anchor.x) << hit;
        EXPECT_EQ(kBox.point(anchors[hit]).y, f.anchor.y) << hit;
        EXPECT_EQ(kBox.point(moving[hit]).x, f.moving.x) << hit;
        EXPECT_EQ(kBox.point(moving[hit]).y, f.moving.y) << hit;
    }
}

struct SkewCase {
    const char* what;
    int hit;
    // Passed separately from the nine points, which stay those of kBox, so a row can narrow the
    // selection without shifting its anchor.
    float w;
    tagPOINTF down, q;
    bool applies;
    tagPOINTF anchor;
    double kx, ky;
};

// Only the slide along the edge counts, divided by 10 here. The top edge moves 2 across, giving
// -0.2, and its rise of 1 is ignored; the same slide of the bottom edge gives +0.2, as its anchor
// lies on the other side.
const SkewCase kSkewCases[] = {
    {"top edge slides against the bottom-left", 4, 10, {15, 20}, {17, 21}, true, {10, 10}, -0.2, 0},
    {"right edge", 5, 10, {20, 15}, {21, 18}, true, {10, 10}, 0, -0.3},
    {"bottom edge against the top-right", 6, 10, {15, 10}, {17, 10}, true, {20, 20}, 0.2, 0},
    {"left edge", 7, 10, {10, 15}, {10, 18}, true, {20, 20}, 0, 0.3},
    {"pulled across the edge only", 4, 10, {15, 20}, {15, 30}, false, {}, 0, 0},
    {"no move", 7, 10, {10, 15}, {10, 15}, false, {}, 0, 0},
    {"a selection 0.0005 wide", 4, 0.0005f, {15, 20}, {17, 20}, false, {}, 0, 0},
    {"a corner does not skew", 2, 10, {20, 10}, {25, 10}, false, {}, 0, 0},
};

TEST(PickGeometry, SkewFactors) {
    for (const SkewCase& c : kSkewCases) {
        SCOPED_TRACE(c.what);
        auto s = pick::SkewFactors(c.hit, kBox, c.w, 10, c.down, c.q);
        ASSERT_EQ(c.applies, s.has_value());
        if (!s) continue;
        EXPECT_EQ(c.anchor.x, s->anchor.x);
        EXPECT_EQ(c.anchor.y, s->anchor.y);
        EXPECT_NEAR(c.kx, s->kx, 1e-6);
        EXPECT_NEAR(c.ky, s->ky, 1e-6);
    }
    // Both sides must reach 0.001, and exactly 0.001 still passes.
    EXPECT_FALSE(pick::IsSkewable(10, 0.0009f));
    EXPECT_TRUE(pick::IsSkewable(0.001f, 0.001f));
}

// Each direction gets an angle above -90 and up to 270, and the result is the plain difference,
// not wrapped: (-1, -1) is at 225, so turning to (1, 0) gives -225, not 135. Distance from the
// centre plays no part, but a point on the centre has no direction.
TEST(PickGeometry, TurnAngleIsCounterClockwiseDegrees) {
    struct Case {
        tagPOINTF from, to;
        bool defined;
        double degrees;
    } cases[] = {
        // Straight down lies on the left half-plane's side (x not above the centre's): 270, not -90.
        {{1, 0}, {0, 1}, true, 90},     {{1, 0}, {0, -1}, true, 270},  {{0, 1}, {-1, 0}, true, 90},
        {{1, 0}, {-1, 0}, true, 180},   {{1, 1}, {1, -1}, true, -90},  {{1, 0}, {-1, -1}, true, 225},
        {{-1, -1}, {1, 0}, true, -225}, {{3, 0}, {1, 1}, true, 45},    {{0, 0}, {1, 0}, false, 0},
        {{1, 0}, {0, 0}, false, 0},     {{kNaN, 0}, {1, 0}, false, 0},
    };
    for (const Case& c : cases) {
        auto a = pick::TurnAngle(c.from, c.to, {0, 0});
        ASSERT_EQ(c.defined, a.has_value())
            << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
        if (a) {
            EXPECT_NEAR(c.degrees, *a, 1e-9);
        }
    }
    // About another centre the same turn gives the same angle.
    EXPECT_NEAR(90, *pick::TurnAngle({16, 15}, {15, 16}, {15, 15}), 1e-4);
}

// Hit 8 is the centre mark and hit 9 the body. The mark ignores where it was pressed: (30, 40) -
// (15, 15) = (15, 25). The body moves by release minus press: (13, 10) - (12, 12) = (1, -2).
TEST(PickGeometry, MoveOffset) {
    const tagPOINTF centre{15, 15};
    auto fromMark = pick::MoveOffset(8, {14, 14}, {30, 40}, centre);  // the centre lands on the release
    ASSERT_TRUE(fromMark);
    EXPECT_EQ(15, fromMark->dx);
    EXPECT_EQ(25, fromMark->dy);
    auto fromBody = pick::MoveOffset(9, {12, 12}, {13, 10}, centre);
    ASSERT_TRUE(fromBody);
    EXPECT_EQ(1, fromBody->dx);
    EXPECT_EQ(-2, fromBody->dy);
    EXPECT_FALSE(pick::MoveOffset(9, {12, 12}, {12, 12}, centre));
    // For the mark, "no move" means a release on the centre, however far away the press was.
    EXPECT_FALSE(pick::MoveOffset(8, {0, 0}, centre, centre));
    EXPECT_FALSE(pick::MoveOffset(3, {12, 12}, {20, 20}, centre));
    EXPECT_FALSE(pick::MoveOffset(9, {12, 12}, {kNaN, 20}, centre));
}

}  // namespace
