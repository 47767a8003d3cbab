// The tracking loop under real mouse and keyboard input on a real window.
#include <gtest/gtest.h>

#include "TrackerWindow.h"
#include "res/DaxBaseRes.h"
#include "support/HandleCount.h"

namespace {

// A 100 by 60 rectangle with its centre at (150, 130). With 5-pixel handles the bottom-right
// square is (198, 158, 203, 163), so a press at (200, 160) takes that corner.
const CRect kRect(100, 100, 200, 160);

// Each test gets its own window and tracker, so recorded calls and changed rectangles do not pass
// from one test to the next.
class TrackerLoop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(wnd.Create());
        wnd.tracker.m_nStyle = 0x51;
        // Handle size and minimum are set here because the press points and the held sizes below
        // are worked out for 5 and 10.
        wnd.tracker.m_nHandleSize = 5;
        wnd.tracker.m_sizeMin = CSize(10, 10);
        wnd.tracker.m_rect = kRect;
        CTrackerWnd::Pump();
    }
    void TearDown() override { wnd.DestroyWindow(); }
    CTrackerWnd wnd;
};

// An edge moves by the pointer's travel since the press and does not jump to the pointer: the top
// edge, pressed at y 99 and released at 84, goes from 100 to 85. In the last two cases the bottom
// would reach 80; inverted it stays there, otherwise it is held 10 below the top, at 110.
TEST_F(TrackerLoop, DragsEachKindOfHandle) {
    struct Case {
        const char* what;
        CPoint press, release;
        BOOL invert;
        CRect after;
    } cases[] = {
        {"bottom-right corner", {200, 160}, {230, 180}, FALSE, {100, 100, 230, 180}},
        {"centre moves the whole", {150, 130}, {175, 120}, FALSE, {125, 90, 225, 150}},
        {"top edge moves only y", {149, 99}, {160, 84}, FALSE, {100, 85, 200, 160}},
        {"left edge moves only x", {99, 129}, {60, 150}, FALSE, {61, 100, 200, 160}},
        {"corner past the top, inverted", {200, 160}, {200, 80}, TRUE, {100, 100, 200, 80}},
        {"corner past the top, held", {200, 160}, {200, 80}, FALSE, {100, 100, 200, 110}},
    };
    for (const Case& c : cases) {
        // The drag before this one left its result in m_rect.
        wnd.tracker.m_rect = kRect;
        wnd.allowInvert = c.invert;
        CPoint midway((c.press.x + c.release.x) / 2, (c.press.y + c.release.y) / 2);
        wnd.Drag(c.press, {midway, c.release});
        EXPECT_EQ(wnd.result, 1) << c.what;
        EXPECT_EQ(wnd.tracker.m_rect, c.after) << c.what;
        // The loop must give the mouse back, whichever handle was dragged.
        EXPECT_EQ(CWnd::GetCapture(), nullptr) << c.what;
    }
}

// A result of 0 covers both a press that hits nothing and a press on a handle without movement;
// neither may draw a preview.
TEST_F(TrackerLoop, MissesAndStillClicksChangeNothing) {
    wnd.Drag({20, 20}, {{60, 60}});  // nowhere near the tracker: no loop at all
    EXPECT_EQ(wnd.result, 0);
    EXPECT_EQ(wnd.tracker.m_rect, kRect);
    wnd.Drag({200, 160}, {});  // pressed and released on a handle without moving
    EXPECT_EQ(wnd.result, 0);
    EXPECT_EQ(wnd.tracker.m_rect, kRect);
    EXPECT_TRUE(wnd.tracker.calls.empty());
}

// Both ways of cancelling give 0 and the rectangle from before the drag. Each lambda also lets the
// left button up, so that it is not still down for the next drag.
TEST_F(TrackerLoop, RightButtonAndEscapeCancel) {
    wnd.Drag({200, 160}, {{240, 200}}, [] {
        MouseButton(MOUSEEVENTF_RIGHTDOWN);
        MouseButton(MOUSEEVENTF_RIGHTUP);
        MouseButton(MOUSEEVENTF_LEFTUP);
    });
    EXPECT_EQ(wnd.result, 0);
    EXPECT_EQ(wnd.tracker.m_rect, kRect);

    // Key presses go to the focused window of the foreground thread, so Escape needs this where
    // the mouse did not.
    SetForegroundWindow(wnd.m_hWnd);
    wnd.SetFocus();
    // Leaves only the second drag's calls, which the checks on the last call rely on.
    wnd.tracker.calls.clear();
    wnd.Drag({150, 130}, {{190, 150}}, [] {
        KeyPress(VK_ESCAPE);
        MouseButton(MOUSEEVENTF_LEFTUP);
    });
    EXPECT_EQ(wnd.result, 0);
    EXPECT_EQ(wnd.tracker.m_rect, kRect);
    // The preview drawn during the drag is taken away before the loop ends.
    ASSERT_FALSE(wnd.tracker.calls.empty());
    EXPECT_TRUE(wnd.tracker.calls.back().erase);
    EXPECT_TRUE(wnd.tracker.calls.back().finalErase);
    // The pointer went (40, 20) from the press, so the last erase uses the moved rectangle
    // although m_rect is back at kRect.
    EXPECT_EQ(wnd.tracker.calls.back().rect, CRect(140, 120, 240, 180));
}

TEST_F(TrackerLoop, EveryPreviewIsTakenAwayOnce) {
    wnd.Drag({200, 160}, {{210, 165}, {220, 170}, {240, 190}});
    ASSERT_EQ(wnd.result, 1);
    const auto& calls = wnd.tracker.calls;
    // Only a lower bound, since Windows may merge several mouse moves into one message.
    ASSERT_GE(calls.size(), 2u);
    // Draw, take away, draw, ... : each drawing is erased by the next call, the last one finally.
    for (size_t i = 0; i < calls.size(); ++i) {
        // Counted from 0, even calls draw and odd calls erase. An erase must name the same
        // rectangle as the drawing before it, or parts of the outline would stay on the screen.
        EXPECT_EQ(calls[i].erase, i % 2 == 1) << i;
        if (i % 2 == 1) {
            EXPECT_EQ(calls[i].rect, calls[i - 1].rect) << i;
        }
        EXPECT_EQ(calls[i].finalErase, i + 1 == calls.size()) << i;
    }
    EXPECT_EQ(calls.back().rect, CRect(100, 100, 240, 190));
    // Both flags must be down again after the loop.
    EXPECT_FALSE(wnd.tracker.m_bErase);
    EXPECT_FALSE(wnd.tracker.m_bFinalErase);
}

TEST_F(TrackerLoop, RubberBandStartsAtThePress) {
    wnd.rubberBand = true;
    // The pointer ends 50 left of and 50 above the press, so right and bottom have to pass left
    // and top.
    wnd.allowInvert = TRUE;
    wnd.Drag({300, 250}, {{280, 240}, {250, 200}});
    EXPECT_EQ(wnd.result, 1);
    EXPECT_EQ(wnd.tracker.m_rect, CRect(300, 250, 250, 200));  // dragged up and left: inverted
}

TEST_F(TrackerLoop, NoLoopWhileAnotherWindowHasTheMouse) {
    CTrackerWnd other;
    ASSERT_TRUE(other.Create(50, 50));
    other.SetCapture();
    // Handle 2 is a valid corner, so the 0 comes from the other window's capture. No input is sent
    // here; the call has to return by itself.
    EXPECT_EQ(wnd.tracker.TrackHandle(2, &wnd, CPoint(200, 160), nullptr), 0);
    ReleaseCapture();
    other.DestroyWindow();
}

TEST_F(TrackerLoop, CursorFollowsTheHandleUnderThePointer) {
    HMODULE library = GetModuleHandleW(L"DaxBase.dll");
    // LoadCursorW gives the same shared handle for the same resource each time, which is why
    // cursors can be compared by handle.
    const auto libraryCursor = [&](UINT id) { return LoadCursorW(library, MAKEINTRESOURCEW(id)); };
    // If loading failed, null would be compared with null below and the checks could pass without
    // a cursor.
    ASSERT_NE(libraryCursor(IDC_TRACK_NWSE), nullptr);
    wnd.tracker.SetResizeCursor(IDC_TRACK_NS, IDC_TRACK_WE, IDC_TRACK_NWSE, IDC_TRACK_NESW, IDC_TRACK_MOVE);
    struct Case {
        CPoint at;
        UINT cursor;
    } cases[] = {{{200, 160}, IDC_TRACK_NWSE},
                 {{200, 99}, IDC_TRACK_NESW},
                 {{149, 99}, IDC_TRACK_NS},
                 {{99, 129}, IDC_TRACK_WE},
                 {{150, 130}, IDC_TRACK_MOVE}};
    for (const Case& c : cases) {
        SetCursorPos(wnd.Screen(c.at).x, wnd.Screen(c.at).y);
        // Clears the cursor, so that one left by the case before cannot satisfy the check.
        SetCursor(nullptr);
        EXPECT_EQ(wnd.tracker.SetCursor(&wnd, HTCLIENT), 1);
        EXPECT_EQ(GetCursor(), libraryCursor(c.cursor)) << c.at.x << "," << c.at.y;
    }
    // Inverted in x, the stored top-left corner is drawn top-right and takes that cursor.
    wnd.tracker.m_rect = CRect(200, 100, 100, 160);
    SetCursorPos(wnd.Screen({200, 99}).x, wnd.Screen({200, 99}).y);
    wnd.tracker.SetCursor(&wnd, HTCLIENT);
    EXPECT_EQ(GetCursor(), libraryCursor(IDC_TRACK_NESW));
    // The pointer is still on a handle; the hit code alone makes the tracker decline.
    EXPECT_EQ(wnd.tracker.SetCursor(&wnd, HTCAPTION), 0);
    SetCursorPos(wnd.Screen({20, 20}).x, wnd.Screen({20, 20}).y);
    EXPECT_EQ(wnd.tracker.SetCursor(&wnd, HTCLIENT), 0);
    // The rotate mode's set takes the same places.
    wnd.tracker.SetResizeCursor(IDC_SKEW_HORZ, IDC_SKEW_VERT, IDC_ROTATE, IDC_ROTATE, IDC_ROTATE_CENTRE);
    wnd.tracker.m_rect = kRect;
    // The top-left corner takes the third cursor of the set, here IDC_ROTATE.
    SetCursorPos(wnd.Screen({99, 99}).x, wnd.Screen({99, 99}).y);
    wnd.tracker.SetCursor(&wnd, HTCLIENT);
    EXPECT_EQ(GetCursor(), libraryCursor(IDC_ROTATE));
    // A cursor that is not in the library leaves the one before it.
    wnd.tracker.SetResizeCursor(1, 1, 1, 1, 1);
    wnd.tracker.SetCursor(&wnd, HTCLIENT);
    EXPECT_EQ(GetCursor(), libraryCursor(IDC_ROTATE));
}

// The counts are taken after a warm-up, so objects made once and kept do not look like growth.
TEST_F(TrackerLoop, HandleCountsStayFlatOverManyDrags) {
    CClientDC dc(&wnd);
    const auto dragAndDraw = [&](int i) {
        wnd.tracker.m_rect = kRect;
        wnd.Drag({200, 160}, {{210 + i % 7, 170}});
        // Set after the drag, so the next drag runs in this mode. The warm-up ends in mode 2 and
        // the long run in mode 0 (99 % 3), so the counts must also agree between modes.
        wnd.tracker.m_nMode = i % 3;
        wnd.tracker.Draw(&dc, 0);
    };
    for (int i = 0; i < 3; ++i) dragAndDraw(i);  // every mode once: the lasting lists exist
    const int gdi = GdiObjectCount(), windows = ThreadWindowCount(), handles = OpenHandleCount();
    // A count of 0 would make the comparison after the loop meaningless.
    ASSERT_GT(gdi, 0);
    for (int i = 0; i < 100; ++i) dragAndDraw(i);
    EXPECT_EQ(GdiObjectCount(), gdi);
    EXPECT_EQ(ThreadWindowCount(), windows);
    EXPECT_EQ(OpenHandleCount(), handles);
}

}  // namespace
