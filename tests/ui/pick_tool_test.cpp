// The selection tool under real mouse input, through the tracker's loop, on a real view: what
// the document is asked to do. Positions are client pixels of the view, 4 to the millimetre
// around (200, 150); the numbers in the expected calls are worked out by hand below.
#include "PickFixtures.h"
#include "support/GdiplusSession.h"
#include "support/HandleCount.h"
#include "support/MouseInput.h"
#include "support/Screenshot.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <utility>
#include <vector>

namespace uitest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Box a selected alone: its screen rectangle (120, 110)-(160, 150) grows by 8 into the
// tracker's (112, 102)-(168, 158); the handles (5 pixels, half outside) sit on (109, 99)-(171, 161).
constexpr POINT kBody{128, 118};         // model (-18, 8): inside a, off every handle and the mark
constexpr POINT kCentreMark{140, 130};   // model (-15, 5), the selection's centre
constexpr POINT kBottomRight{168, 158};  // handle 2's middle, model (-8, -2)
constexpr POINT kRightEdge{168, 129};    // handle 5's middle, model (-8, 5.25)
constexpr POINT kTopEdge{139, 101};      // handle 4's middle, model (-15.25, 12.25)
constexpr POINT kEmpty{200, 250};        // model (0, -25): nothing there

GdiplusSession gdiplus;

class PickToolTest : public EditorTest {};

TEST_F(PickToolTest, ClicksAndBoxesSelectThroughTheDocument) {
    input::Click(View(), kCentreMark);  // no selection yet: a press starts a box, the release selects
    Repaint();
    EXPECT_THAT(doc->calls, ElementsAre("SelectShape(0)"));
    EXPECT_EQ(1, view->m_nSelectState);
    EXPECT_TRUE(a->IsSelected());
    EXPECT_FALSE(b->IsSelected());
    EXPECT_EQ(0, view->m_nPickMode);  // the first click selects, it does not switch the handles

    input::Click(View(), kEmpty);  // a miss drops the selection
    Repaint();
    EXPECT_EQ(0, view->m_nSelectState);
    EXPECT_FALSE(a->IsSelected());

    // A box round both, dragged from model (-25, 17.5) to (25, -12.5), with the cursor held in.
    doc->calls.clear();
    input::Drag(View(), {100, 80}, {300, 200});
    Repaint();
    EXPECT_THAT(doc->calls, ElementsAre("SelectShape(0)"));
    EXPECT_EQ(2, view->m_nSelectState);
    EXPECT_TRUE(a->IsSelected() && b->IsSelected());
    EXPECT_EQ(0, view->m_bClipCursor);
    RECT clip, screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    GetClipCursor(&clip);
    EXPECT_TRUE(EqualRect(&clip, &screen)) << "the cursor stays confined after the box";

    // Ctrl at the release adds b to the selection through the document; nothing moves.
    SelectOnly({a});
    input::Key(VK_CONTROL, false);
    input::Click(View(), {250, 130});
    input::Key(VK_CONTROL, true);
    Repaint();
    EXPECT_THAT(doc->calls, ElementsAre("SelectShape(8)"));
    EXPECT_TRUE(a->IsSelected() && b->IsSelected());
}

struct DragCase {
    const char* what;
    int pickMode;
    POINT from, to;
    const char* edit;
};

// Releases in model space: (168, 98) is (-8, 13); (200, 150) is (0, 0); (208, 182) is (2, -8);
// (228, 140) is (7, 2.5); (168, 102) is (-8, 12); (159, 101) is (-10.25, 12.25).
const DragCase kDrags[] = {
    // The body follows the pointer: (-8, 13) - (-18, 8).
    {"move by the body", 0, kBody, {168, 98}, "MoveShape(10.000,5.000,1)"},
    // The centre lands on the release point: (0, 0) - (-15, 5).
    {"move by the centre mark", 0, kCentreMark, {200, 150}, "MoveShape(15.000,-5.000,1)"},
    // Against the top-left (-20, 10): x (2 + 20) / (-8 + 20) = 1.83, y (-8 - 10) / (-2 - 10) = 1.5;
    // a corner keeps the aspect with the smaller one.
    {"corner resize", 0, kBottomRight, {208, 182}, "ZoomShape(-20.000,10.000,1.500,1.500,1)"},
    // Against the left side's middle (-20, 5), the handle's own x -10: (7 + 20) / 10 = 2.7.
    {"edge resize", 0, kRightEdge, {228, 140}, "ZoomShape(-20.000,5.000,2.700,1.000,1)"},
    // About (-15, 5): from (7, -7), at -45 degrees, to (7, 7), at 45.
    {"rotation", 1, kBottomRight, {168, 102}, "RotateShape(90.000,-15.000,5.000,1)"},
    // The top edge slides 5 across a height of 10, against the bottom-left (-20, 0).
    {"skew", 1, kTopEdge, {159, 101}, "SlopeShape(-20.000,0.000,-0.500,0.000,1)"},
};

TEST_F(PickToolTest, DragsAskTheDocumentForOneEditAndARecord) {
    for (const DragCase& c : kDrags) {
        SCOPED_TRACE(c.what);
        SelectOnly({a}, c.pickMode);
        input::Drag(View(), c.from, c.to);
        Repaint();
        EXPECT_THAT(doc->Edits(), ElementsAre(c.edit, "UpdateRecored(1,1)"));
        EXPECT_EQ(0, view->m_bLButtonDown);
        EXPECT_EQ(-1, view->m_nBufferState);
    }
}

// The pixels of the view's client area in one colour: what is left of a drag's blue preview.
int PixelsOfColour(HWND window, COLORREF colour) {
    RECT client;
    GetClientRect(window, &client);
    BITMAPINFOHEADER info{sizeof(info), client.right, -client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<DWORD> bits(static_cast<size_t>(client.right) * client.bottom);
    HDC dc = GetDC(window);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    GetDIBits(memory, bitmap, 0, client.bottom, bits.data(), reinterpret_cast<BITMAPINFO*>(&info),
              DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, dc);
    const DWORD wanted = GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
    return static_cast<int>(
        std::count_if(bits.begin(), bits.end(), [&](DWORD p) { return (p & 0xFFFFFF) == wanted; }));
}

struct OutsideCase {
    const char* what;
    POINT from;
    int steps;  // moves on the way; a single one leaves the view at once
    std::vector<std::string> calls;
};

// Every drag ends at the client point (500, 150), model (75, 0), over a window beside the view.
// The body moves by (75, 0) - (-18, 8). The corner resize against (-20, 10): x 95 / 12, y -10 / -12,
// the smaller one kept. A box leaves the view at once, before it could hold the cursor inside;
// it selects nothing there.
const OutsideCase kOutside[] = {
    {"move by the body", kBody, 4, {"MoveShape(93.000,-8.000,1)", "UpdateRecored(1,1)"}},
    {"corner resize", kBottomRight, 4, {"ZoomShape(-20.000,10.000,0.833,0.833,1)", "UpdateRecored(1,1)"}},
    {"box after a miss", kEmpty, 1, {"SelectShape(0)"}},
};

TEST_F(PickToolTest, ADragReleasedOverAnotherWindowEndsInTheView) {
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, nullptr, L"beside", WS_POPUP | WS_VISIBLE, 460, 40, 200, kClientHeight,
                               nullptr, nullptr));
    const POINT to{500, 150};
    POINT screen = to;
    ClientToScreen(View(), &screen);
    ASSERT_EQ(other.GetSafeHwnd(), WindowFromPoint(screen));

    for (const OutsideCase& c : kOutside) {
        SCOPED_TRACE(c.what);
        SelectOnly({a});
        // Played by a hand of its own, each step taken by the view before the next (queued
        // together, the moves would merge into one), while this thread runs the view, and the
        // tracker's loop when the press starts one.
        std::atomic<bool> played{false};
        {
            const HWND viewWindow = View();
            InputPlayer hand([&] {
                input::PointerTo(viewWindow, c.from);
                input::LeftDown();
                for (int i = 1; i <= c.steps; ++i) {
                    Sleep(60);
                    input::PointerTo(viewWindow, {c.from.x + (to.x - c.from.x) * i / c.steps,
                                                  c.from.y + (to.y - c.from.y) * i / c.steps});
                }
                Sleep(60);
                input::LeftUp();
                played = true;
            });
            control_input::PumpUntil([&] { return played.load(); }, 20000);
        }
        Pump();  // no repaint of our own: what the release left is on the screen
        EXPECT_EQ(c.calls, doc->calls);
        EXPECT_EQ(0, view->m_bLButtonDown);
        EXPECT_EQ(-1, view->m_nBufferState);
        EXPECT_EQ(nullptr, GetCapture());
        EXPECT_EQ(0, PixelsOfColour(View(), RGB(0, 130, 255))) << "the preview stays on the screen";
        if (c.from.x == kBody.x) {
            EXPECT_TRUE(SaveClientBitmap(View(), L"drag_released_outside.bmp"));
        }
    }
    other.DestroyWindow();

    // A box that Ctrl adds with holds the mouse from its press too. (Wine takes a key sent as
    // input back up when the pointer enters another window, so this one stays in the view.)
    SelectOnly({a});
    input::PointerTo(View(), {250, 250});
    Pump();
    input::Key(VK_CONTROL, false);
    input::LeftDown();
    Pump();
    EXPECT_EQ(View(), GetCapture());
    input::LeftUp();
    input::Key(VK_CONTROL, true);
    Pump();
    EXPECT_THAT(doc->calls, ElementsAre("SelectShape(8)"));
    EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(PickToolTest, AClickOnTheTrackerSwitchesBetweenResizeAndRotate) {
    SelectOnly({a});
    input::Click(View(), kCentreMark);
    Repaint();
    EXPECT_EQ(1, view->m_nPickMode);
    EXPECT_EQ(CAdvTracker::modeRotate, tool->m_tracker.m_nMode);
    EXPECT_EQ(1, view->m_nRefreshMode);  // the click repainted and applied nothing
    EXPECT_THAT(doc->Edits(), IsEmpty());

    input::Click(View(), kBottomRight);  // any handle switches back
    Repaint();
    EXPECT_EQ(0, view->m_nPickMode);
    EXPECT_EQ(CAdvTracker::modeResize, tool->m_tracker.m_nMode);

    input::Click(View(), kBody);  // the body is no part of the tracker
    Repaint();
    EXPECT_EQ(0, view->m_nPickMode);
    EXPECT_THAT(doc->Edits(), IsEmpty());
}

// The cursor over a corner: the resize mode's diagonal arrow (150), the rotate mode's turn (163).
TEST_F(PickToolTest, TheCursorOverAHandleFollowsTheMode) {
    const HMODULE library = GetModuleHandleW(L"DaxBase.dll");
    for (const auto& [mode, id] : {std::pair{0, 150}, std::pair{1, 163}}) {
        ASSERT_NE(nullptr, LoadCursorW(library, MAKEINTRESOURCEW(id)));
        SelectOnly({a}, mode);
        input::PointerTo(View(), kEmpty);
        input::PointerTo(View(), kBottomRight);
        Pump();
        EXPECT_EQ(LoadCursorW(library, MAKEINTRESOURCEW(id)), GetCursor()) << mode;
    }
}

TEST_F(PickToolTest, EscapeCancelsADragAndItsRelease) {
    SelectOnly({a});
    input::PointerTo(View(), kBottomRight);
    input::LeftDown();
    input::PointerTo(View(), {188, 170});
    input::PointerTo(View(), {208, 182});
    KeyPress(VK_ESCAPE);
    input::PointerTo(View(), {220, 190});
    input::LeftUp();
    Repaint();
    EXPECT_THAT(doc->calls, IsEmpty());
    EXPECT_EQ(0, view->m_bLButtonDown);
    EXPECT_EQ(-1, view->m_nBufferState);

    // The next drag works as ever. It starts elsewhere: a second press on the same spot this
    // soon would be a double click.
    input::Drag(View(), kRightEdge, {228, 140});
    Repaint();
    EXPECT_THAT(doc->Edits(), ElementsAre("ZoomShape(-20.000,5.000,2.700,1.000,1)", "UpdateRecored(1,1)"));
}

TEST_F(PickToolTest, ALockedSelectionShowsLocksAndIsNeverEdited) {
    a->bLock = 1;
    SelectOnly({a});
    EXPECT_EQ(1, view->m_bSelLocked);
    EXPECT_EQ(CAdvTracker::modeLock, tool->m_tracker.m_nMode);

    input::Drag(View(), kBottomRight, {208, 182});
    input::Drag(View(), kBody, {168, 98});
    input::Click(View(), kCentreMark);
    Repaint();
    EXPECT_THAT(doc->calls, IsEmpty());
    EXPECT_EQ(0, view->m_nPickMode);
    EXPECT_EQ(CAdvTracker::modeLock, tool->m_tracker.m_nMode);
}

TEST_F(PickToolTest, ADoubleClickEditsALoneCaptionInResizeModeOnly) {
    BoxShape* caption = doc->Add(-5, -10, 10, 10, SHAPE_KIND_EDIT_ON_DOUBLE_CLICK);  // (180, 190)-(220, 230)
    for (int mode : {0, 1}) {
        SelectOnly({caption}, mode);
        input::Click(View(), {190, 200});
        input::Click(View(), {190, 200});
        Repaint();
        if (mode == 0)
            EXPECT_THAT(doc->Edits(), ElementsAre("ModifyShapeCap"));
        else
            EXPECT_THAT(doc->Edits(), IsEmpty());
    }
}

// A host may leave a null in the drawing and in the selection: the tool passes over it. The
// tracker takes the lock state of the shapes around it, a double click still finds the lone
// caption, and a drag previews and moves it.
TEST_F(PickToolTest, NullEntriesOfTheListsArePassedOver) {
    BoxShape* caption = doc->Add(-5, -10, 10, 10, SHAPE_KIND_EDIT_ON_DOUBLE_CLICK);  // (180, 190)-(220, 230)
    CBaseShape* const none = nullptr;
    doc->m_ShapeList.AddHead(none);
    doc->m_ShapeList.InsertBefore(doc->m_ShapeList.Find(caption), none);
    caption->bLock = 1;
    SelectOnly({caption});
    EXPECT_EQ(1, view->m_bSelLocked);
    caption->bLock = 0;
    doc->m_SelShapeList.AddHead(none);
    SelectOnly({caption});
    ASSERT_EQ(2, doc->m_SelShapeList.GetCount());
    EXPECT_EQ(0, view->m_bSelLocked);

    input::Click(View(), {190, 200});
    input::Click(View(), {190, 200});
    Repaint();
    EXPECT_THAT(doc->Edits(), ElementsAre("ModifyShapeCap"));

    SelectOnly({caption});
    input::Drag(View(), {190, 200}, {210, 180});  // by (5, 5)
    Repaint();
    EXPECT_THAT(doc->Edits(), ElementsAre("MoveShape(5.000,5.000,1)", "UpdateRecored(1,1)"));
}

TEST_F(PickToolTest, AHundredDragsLeaveNoGdiObjectOrWindowBehind) {
    SelectOnly({a});
    auto drags = [&](int n) {
        for (int i = 0; i < n; ++i) {
            input::Drag(View(), kBottomRight, {208, 182});
            input::Drag(View(), kBody, {168, 98});
            Repaint();
        }
    };
    drags(3);  // the first drags make the objects that stay: the tracker's icons, the DCs' stock objects
    const int gdi = GdiObjectCount(), windows = ThreadWindowCount();
    drags(100);
    EXPECT_EQ(gdi, GdiObjectCount());
    EXPECT_EQ(windows, ThreadWindowCount());
    EXPECT_EQ(103u * 4, doc->Edits().size());  // each round: a resize, a move, a record after each
}

// For a person to look at: the three kinds of handles and a drag caught half way.
TEST_F(PickToolTest, ScreenshotsOfTheTrackerModesAndADragPreview) {
    const struct {
        int mode;
        bool lock;
        const wchar_t* file;
    } shots[] = {
        {0, false, L"tracker_resize.bmp"}, {1, false, L"tracker_rotate.bmp"}, {0, true, L"tracker_lock.bmp"}};
    for (const auto& s : shots) {
        a->bLock = b->bLock = s.lock;  // the last selected shape decides
        SelectOnly({a, b}, s.mode);
        EXPECT_TRUE(SaveClientBitmap(View(), s.file));
    }
    a->bLock = 0;
    SelectOnly({a});
    // Each move overwrites the picture, so the last one before the release is kept.
    int moves = 0;
    view->afterMove = [&] {
        if (view->m_bLButtonDown) moves += SaveClientBitmap(View(), L"drag_preview.bmp");
    };
    input::Drag(View(), kBottomRight, {248, 202});
    Repaint();
    view->afterMove = nullptr;
    EXPECT_GE(moves, 1);
}

}  // namespace
}  // namespace uitest
