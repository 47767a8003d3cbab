// Where a tracker's handles lie and what a point hits, worked out by hand for one rectangle.
#include <gtest/gtest.h>

#include "ui/AdvTracker.h"

namespace {

// The selection tool's style: solid border, handles outside and straddling the edge.
constexpr UINT kPickStyle = 0x51;
const CRect kRect(100, 100, 200, 160);

CAdvTracker MakeTracker(UINT style, CRect rect = kRect) {
    CAdvTracker t(&rect, style);
    t.m_nHandleSize = 5;  // the profile's value differs between machines
    t.m_sizeMin = CSize(10, 10);
    return t;
}

TEST(TrackerHandles, SquaresOfTheSelectionStyle) {
    // Border inflation 1 plus 5 - 5 / 2 - 1 = 2: the frame of the squares is (97, 97, 203, 163).
    const CRect expected[8] = {
        {97, 97, 102, 102},  {198, 97, 203, 102},  {198, 158, 203, 163}, {97, 158, 102, 163},
        {147, 97, 152, 102}, {198, 127, 203, 132}, {147, 158, 152, 163}, {97, 127, 102, 132},
    };
    const CAdvTracker t = MakeTracker(kPickStyle);
    for (int h = 0; h < 8; ++h) {
        CRect square;
        t.GetHandleRect(h, &square);
        EXPECT_EQ(square, expected[h]) << "handle " << h;
    }
    CRect whole;
    t.GetTrueRect(&whole);
    EXPECT_EQ(whole, CRect(94, 94, 206, 166));  // 1 + 1 for the border + 5 - 1 for the handles
}

TEST(TrackerHandles, InvertedRectangleSwapsHandles) {
    const CAdvTracker flipped = MakeTracker(kPickStyle, CRect(200, 160, 100, 100));  // inverted in x and y
    EXPECT_EQ(flipped.NormalizeHit(0), 2);
    EXPECT_EQ(flipped.NormalizeHit(4), 6);
    EXPECT_EQ(flipped.NormalizeHit(5), 7);
    EXPECT_EQ(flipped.NormalizeHit(8), 8);
    EXPECT_EQ(flipped.NormalizeHit(-1), -1);
    CRect square;
    flipped.GetHandleRect(0, &square);  // the top-left handle of the stored corners sits bottom-right
    EXPECT_EQ(square, CRect(198, 158, 203, 163));
    const CAdvTracker xOnly = MakeTracker(kPickStyle, CRect(200, 100, 100, 160));
    EXPECT_EQ(xOnly.NormalizeHit(0), 1);
    EXPECT_EQ(xOnly.NormalizeHit(3), 2);
}

TEST(TrackerHandles, HitCodes) {
    struct Case {
        CPoint p;
        int mode;
        int hit;
    } cases[] = {
        {{99, 99}, 0, 0},    {{200, 160}, 0, 2},  {{149, 99}, 0, 4},   {{200, 129}, 0, 5},
        {{94, 99}, 0, -1},   {{94, 99}, 1, 0},  // 3 outside the square: only the rotate icons reach
        {{150, 130}, 0, 8},  {{145, 130}, 0, 8},  {{144, 130}, 0, -1}, {{155, 130}, 0, -1},
        {{150, 124}, 0, -1}, {{120, 120}, 0, -1}, {{93, 99}, 1, -1},   {{300, 300}, 0, -1},
    };
    for (const Case& c : cases) {
        CAdvTracker t = MakeTracker(kPickStyle);
        t.m_nMode = c.mode;
        EXPECT_EQ(t.HitTestHandles(c.p), c.hit) << c.p.x << "," << c.p.y << " mode " << c.mode;
        EXPECT_EQ(t.HitTest(c.p), c.hit) << c.p.x << "," << c.p.y << " mode " << c.mode;
    }
}

TEST(TrackerHandles, StylesWithoutHandlesOrWithAHatchedBorder) {
    // No handle style: anything on the tracker is the centre.
    const CAdvTracker plain = MakeTracker(0x01);
    EXPECT_EQ(plain.HitTest(CPoint(102, 102)), 8);
    EXPECT_EQ(plain.HitTest(CPoint(97, 102)), -1);  // outside the true rectangle (98, 98, 202, 162)
    // A hatched border lets a press off the rectangle still reach the centre test: handles
    // left out, the centre square of (100, 100, 104, 104) reaches 5 pixels beyond it.
    struct NoHandles : CAdvTracker {
        using CAdvTracker::CAdvTracker;
        UINT GetHandleMask() const override { return 0; }
    };
    const CRect small(100, 100, 104, 104);
    NoHandles hatched(&small, 0x14), unhatched(&small, 0x10);
    hatched.m_nHandleSize = unhatched.m_nHandleSize = 5;
    EXPECT_EQ(hatched.HitTestHandles(CPoint(98, 102)), 8);
    EXPECT_EQ(unhatched.HitTestHandles(CPoint(98, 102)), -1);
}

TEST(TrackerHandles, SmallRectanglesGetSmallerHandlesUnlessOutside) {
    const CRect thin(0, 0, 6, 40);
    EXPECT_EQ(MakeTracker(0x08, thin).GetHandleSize(), 3);
    EXPECT_EQ(MakeTracker(0x08, CRect(0, 0, -7, 40)).GetHandleSize(), 3);  // inverted width counts whole
    EXPECT_EQ(MakeTracker(0x10, thin).GetHandleSize(), 5);
    EXPECT_EQ(MakeTracker(0x08, CRect(0, 0, 10, 40)).GetHandleSize(), 5);
}

TEST(TrackerHandles, ModifyPointersAndMinimumSize) {
    CAdvTracker t = MakeTracker(kPickStyle);
    int *px = nullptr, *py = nullptr, x = 0, y = 0;
    t.GetModifyPointers(4, &px, &py, &x, &y);  // the top edge moves only y
    EXPECT_EQ(px, nullptr);
    EXPECT_EQ(py, reinterpret_cast<int*>(&t.m_rect.top));
    EXPECT_EQ(x, 150);
    EXPECT_EQ(y, 100);
    t.GetModifyPointers(8, &px, &py, &x, &y);  // the centre drags by the top-left corner
    EXPECT_EQ(px, reinterpret_cast<int*>(&t.m_rect.left));
    EXPECT_EQ(py, reinterpret_cast<int*>(&t.m_rect.top));
    t.GetModifyPointers(-1, &px, &py, &x, &y);  // no handle: nothing moves
    EXPECT_EQ(px, nullptr);
    EXPECT_EQ(py, nullptr);
    EXPECT_EQ(x, 150);
    EXPECT_EQ(y, 130);

    struct Case {
        int handle;
        BOOL invert;
        CRect before, after;
    } cases[] = {
        {2, FALSE, {100, 100, 104, 90}, {100, 100, 110, 110}},   // held at the minimum on its own side
        {2, TRUE, {100, 100, 104, 90}, {100, 100, 110, 90}},     // the inverted height is kept
        {2, TRUE, {100, 100, 96, 95}, {100, 100, 90, 90}},       // too small when inverted: minimum, inverted
        {0, FALSE, {195, 150, 200, 160}, {190, 150, 200, 160}},  // the left edge goes back left
        {5, FALSE, {100, 100, 103, 101}, {100, 100, 110, 101}},  // the right edge moves only x
        {8, FALSE, {100, 100, 101, 101}, {100, 100, 101, 101}},  // the centre never resizes
    };
    for (const Case& c : cases) {
        t.m_bAllowInvert = c.invert;
        t.m_rect = c.before;
        t.AdjustRect(c.handle, &t.m_rect);
        EXPECT_EQ(t.m_rect, c.after) << "handle " << c.handle << " invert " << c.invert;
    }
}

}  // namespace

namespace {

TEST(TrackerHandles, StartValues) {
    const CAdvTracker t;
    EXPECT_EQ(t.m_nHandleSize, 5);  // the test prefix's profile has no "oleinplaceborderwidth"
    EXPECT_EQ(t.m_sizeMin, CSize(10, 10));
    EXPECT_EQ(t.m_nMode, 0);
    EXPECT_EQ(t.m_nSpare, -1);
    EXPECT_EQ(t.m_rect, CRect(0, 0, 0, 0));
    EXPECT_EQ(t.GetHandleMask(), 0xFFu);

    // Construct again puts a used tracker back to its start values; the rectangle stays.
    CAdvTracker used = MakeTracker(kPickStyle);
    used.m_nMode = 2;
    used.m_crRectColor = RGB(1, 2, 3);
    used.m_bAllowInvert = TRUE;
    used.m_bErase = TRUE;
    used.Construct();
    EXPECT_EQ(used.m_nMode, 0);
    EXPECT_EQ(used.m_nStyle, 0u);
    EXPECT_EQ(used.m_nHandleSize, 5);
    EXPECT_EQ(used.m_crRectColor, 0u);
    EXPECT_FALSE(used.m_bAllowInvert);
    EXPECT_FALSE(used.m_bErase);
    EXPECT_EQ(used.m_rect, kRect);
}

}  // namespace
