// What a tracker draws in each mode and during a drag, read back from a real window; each
// picture is also saved beside the suite as a .bmp to look at.
#include <gtest/gtest.h>

#include <afxcmn.h>

#include "TrackerWindow.h"
#include "support/HandleCount.h"
#include "support/Screenshot.h"

#include <memory>

namespace {

const CRect kRect(100, 100, 200, 160);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// Colours of the drawn icons (scripts/make-res.py).
constexpr COLORREF kIconBlue = RGB(0, 84, 166);
constexpr COLORREF kIconGreen = RGB(20, 120, 40);
constexpr COLORREF kLockGold = RGB(196, 140, 20);

class TrackerDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(wnd.Create());
        wnd.tracker.m_nStyle = 0x51;
        wnd.tracker.m_nHandleSize = 5;
        wnd.tracker.m_rect = kRect;
        CTrackerWnd::Pump();
    }
    void TearDown() override { wnd.DestroyWindow(); }
    // Draws the tracker in a mode on a white window and keeps the picture.
    void DrawMode(int mode, const wchar_t* picture) {
        CClientDC dc(&wnd);
        CRect client;
        wnd.GetClientRect(&client);
        dc.FillSolidRect(&client, kWhite);
        wnd.tracker.m_nMode = mode;
        wnd.tracker.Draw(&dc, 0);
        EXPECT_TRUE(SaveClientBitmap(wnd.m_hWnd, picture));
    }
    COLORREF Pixel(int x, int y) {
        CClientDC dc(&wnd);
        return dc.GetPixel(x, y);
    }
    int CountIn(const CRect& area, COLORREF color) {
        CClientDC dc(&wnd);
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) n += dc.GetPixel(x, y) == color;
        return n;
    }
    CTrackerWnd wnd;
};

TEST_F(TrackerDrawing, ResizeModeDrawsHandlesAndCentreMark) {
    DrawMode(0, L"tracker_mode0.bmp");
    // Each handle is its square grown by 1, filled: the square of the top-left one is (97, 97, 102, 102).
    const COLORREF handle = RGB(7, 0, 0);
    EXPECT_EQ(Pixel(96, 96), handle);
    EXPECT_EQ(Pixel(102, 102), handle);
    EXPECT_EQ(Pixel(103, 103), kWhite);
    EXPECT_EQ(Pixel(200, 160), handle);  // bottom-right
    EXPECT_EQ(Pixel(149, 99), handle);   // top
    // The centre mark is a cross of two diagonals through (150, 130).
    EXPECT_EQ(Pixel(150, 130), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(147, 127), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(153, 127), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(150, 127), kWhite);
    // No border: the edge between two handles stays as it was.
    EXPECT_EQ(Pixel(120, 100), kWhite);
}

TEST_F(TrackerDrawing, RotateModeDrawsIconsAtTheHandles) {
    DrawMode(1, L"tracker_mode1.bmp");
    // The centre icon's top-left is the centre minus (8, 8); its cross has a vertical bar at x 7.
    EXPECT_EQ(wnd.tracker.m_ptIcon, CPoint(142, 122));
    EXPECT_EQ(Pixel(142 + 7, 122 + 2), kIconGreen);
    EXPECT_EQ(Pixel(142, 122), kWhite);  // transparent corner
    // Every handle has its icon, from 2 above and left of its square.
    for (int h = 0; h < 8; ++h) {
        CRect square;
        wnd.tracker.GetHandleRect(h, &square);
        const CRect icon(square.left - 2, square.top - 2, square.left + 14, square.top + 14);
        EXPECT_GT(CountIn(icon, kIconBlue), 10) << "handle " << h;
    }
    EXPECT_NE(wnd.tracker.m_pIconList, nullptr);
    EXPECT_EQ(wnd.tracker.m_pIconList->GetImageCount(), 9);
}

TEST_F(TrackerDrawing, LockModeDrawsPadlocks) {
    DrawMode(2, L"tracker_mode2.bmp");
    EXPECT_EQ(wnd.tracker.m_ptIcon, CPoint(144, 124));
    EXPECT_EQ(Pixel(144 + 3, 124 + 6), kLockGold);
    EXPECT_EQ(Pixel(144 + 6, 124 + 8), RGB(0, 0, 0));  // the keyhole
    // The top-left padlock starts 4 above and left of its square (97, 97).
    EXPECT_EQ(Pixel(93 + 3, 93 + 6), kLockGold);
    EXPECT_EQ(CountIn(CRect(100, 100, 200, 160), kIconBlue), 0);
    EXPECT_EQ(wnd.tracker.m_pIconList->GetImageCount(), 1);
}

TEST_F(TrackerDrawing, DragPreviewFollowsThePointerAndLeavesNoTrail) {
    wnd.tracker.drawPreview = true;
    CRect client;
    wnd.GetClientRect(&client);
    {
        CClientDC dc(&wnd);
        dc.FillSolidRect(&client, kWhite);
        wnd.tracker.Draw(&dc, 0);
    }
    const auto column = [&](int x) { return CountIn(CRect(x, 110, x + 1, 190), RGB(0, 0, 0)); };
    int previewColumn = -1;
    wnd.tracker.onPreview = [&] {
        if (wnd.tracker.m_rect != CRect(100, 100, 260, 200)) return;
        previewColumn = column(259);  // the right edge of the outline, drawn dotted
        SaveClientBitmap(wnd.m_hWnd, L"tracker_drag.bmp");
    };
    wnd.Drag({200, 160}, {{230, 180}, {260, 200}});
    EXPECT_EQ(wnd.result, 1);
    EXPECT_GT(previewColumn, 15);
    EXPECT_EQ(column(259), 0);  // drawn twice, the dotted outline is gone
    EXPECT_EQ(column(229), 0);
}

TEST(TrackerPens, LastTrackerTakesTheSharedPens) {
    const int before = GdiObjectCount();
    auto first = std::make_unique<CAdvTracker>();
    const int withPens = GdiObjectCount();
    EXPECT_EQ(withPens, before + 2);  // one dotted and one solid pen for every tracker
    auto second = std::make_unique<CAdvTracker>();
    second->SetRectColor(RGB(10, 100, 130));
    EXPECT_EQ(GdiObjectCount(), withPens);  // replaced, not added
    first.reset();
    EXPECT_EQ(GdiObjectCount(), withPens);  // the living tracker keeps them
    second.reset();
    EXPECT_EQ(GdiObjectCount(), before);
    CAdvTracker again;  // a later tracker has pens again
    EXPECT_EQ(GdiObjectCount(), withPens);
}

TEST(TrackerPens, CopyTakesNoIconList) {
    CAdvTracker original(&kRect, 0x51);
    original.m_nMode = 1;
    original.m_pIconList = new CImageList;
    CAdvTracker copy(original);
    EXPECT_EQ(copy.m_pIconList, nullptr);
    EXPECT_EQ(copy.m_rect, kRect);
    EXPECT_EQ(copy.m_nStyle, 0x51u);
    EXPECT_EQ(copy.m_nMode, 1);
    copy = original;
    EXPECT_EQ(copy.m_pIconList, nullptr);
    EXPECT_NE(original.m_pIconList, nullptr);
}

}  // namespace
