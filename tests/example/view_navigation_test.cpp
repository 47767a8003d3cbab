// Zoom and pan of the drawing view with real input: Ctrl and the wheel zoom around the
// pointer, the wheel alone (Shift: sideways) and the arrow keys move the drawing, + and -
// zoom around the centre, Home shows the marking field again. Drawing and clicks keep
// meeting: the view's cached DC follows every change.
#include <DaxBase.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "DrawingView.h"
#include "ExampleEditor.h"
#include "support/MouseInput.h"
#include "support/UserInput.h"

namespace {

void Wheel(short delta) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = MOUSEEVENTF_WHEEL;
    in.mi.mouseData = static_cast<DWORD>(delta);
    SendInput(1, &in, sizeof in);
}

struct Place {
    float zoom;
    tagPOINTF model;  // under the client point looked at
};

Place At(CDrawingView& view, CPoint client) {
    Place place{view.m_fViewZoom, {}};
    view.DP2LP(client, place.model);
    return place;
}

// Waits until the view's zoom or the model point under `client` changed.
Place After(CDrawingView& view, CPoint client, const Place& before) {
    control_input::PumpUntil([&] {
        const Place now = At(view, client);
        return now.zoom != before.zoom || now.model.x != before.model.x || now.model.y != before.model.y;
    });
    control_input::PumpFor(50);
    return At(view, client);
}

// The fractional conversion goes through the view's cached DC; it must agree with the view.
void ExpectCachedMappingAgrees(CDrawingView& view, CPoint client) {
    tagPOINTF model{};
    view.DP2LP(client, model);
    Gdiplus::PointF device;
    view.LP2DP(view.m_fViewZoom, model, device, 0);
    EXPECT_NEAR(client.x, device.X, 1.0);
    EXPECT_NEAR(client.y, device.Y, 1.0);
}

// A new drawing in the editor, its view and the view's client area.
class ExampleView : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(editor.IsOpen());
        editor.View().GetClientRect(&client);
    }

    ExampleEditor editor;
    CRect client;
};

TEST_F(ExampleView, CtrlWheelZoomsAroundThePointer) {
    CDrawingView& view = editor.View();
    const CPoint at(client.Width() / 4, client.Height() / 3);
    ExpectCachedMappingAgrees(view, at);  // makes the cached DC with the first mapping
    input::PointerTo(view.m_hWnd, at);

    for (short delta : {120, 120, -120}) {
        const Place before = At(view, at);
        input::Key(VK_CONTROL, false);
        Wheel(delta);
        input::Key(VK_CONTROL, true);
        const Place after = After(view, at, before);
        const float ratio = delta > 0 ? 1.25f : 0.8f;
        EXPECT_NEAR(before.zoom * ratio, after.zoom, before.zoom * 1e-4) << delta;
        // The point under the pointer stays there, to the pixel.
        EXPECT_NEAR(before.model.x, after.model.x, 1.0 / after.zoom) << delta;
        EXPECT_NEAR(before.model.y, after.model.y, 1.0 / after.zoom) << delta;
        ExpectCachedMappingAgrees(view, at);
    }
}

struct Move {
    const char* name;
    std::vector<WORD> held;  // keys held around the gesture
    WORD key;                // a key pressed, or 0 for one notch of the wheel down
    int right, up;           // which way the point at the centre moves in the drawing, in tenths
                             // of the client's width and height
    float zoom;              // ratio of the zoom
};

void PrintTo(const Move& move, std::ostream* out) { *out << move.name; }

class ExampleViewMove : public ExampleView, public testing::WithParamInterface<Move> {};

TEST_P(ExampleViewMove, MovesTheDrawingUnderTheCentre) {
    CDrawingView& view = editor.View();
    const Move& m = GetParam();
    const CPoint centre(client.Width() / 2, client.Height() / 2);
    ExpectCachedMappingAgrees(view, centre);
    input::PointerTo(view.m_hWnd, centre);

    const Place before = At(view, centre);
    for (WORD key : m.held) input::Key(key, false);
    if (m.key)
        KeyPress(m.key);
    else
        Wheel(-120);
    for (WORD key : m.held) input::Key(key, true);
    const Place after = After(view, centre, before);

    EXPECT_NEAR(before.zoom * m.zoom, after.zoom, before.zoom * 1e-4);
    const float tolerance = 1.0f / after.zoom;
    EXPECT_NEAR(before.model.x + m.right * client.Width() / 10.0f / before.zoom, after.model.x, tolerance);
    EXPECT_NEAR(before.model.y + m.up * client.Height() / 10.0f / before.zoom, after.model.y, tolerance);
    ExpectCachedMappingAgrees(view, centre);
}

INSTANTIATE_TEST_SUITE_P(Example, ExampleViewMove,
                         testing::Values(Move{"WheelDownShowsWhatIsBelow", {}, 0, 0, -1, 1},
                                         Move{"ShiftWheelDownShowsWhatIsRight", {VK_SHIFT}, 0, 1, 0, 1},
                                         Move{"Left", {}, VK_LEFT, -1, 0, 1},
                                         Move{"Right", {}, VK_RIGHT, 1, 0, 1}, Move{"Up", {}, VK_UP, 0, 1, 1},
                                         Move{"Down", {}, VK_DOWN, 0, -1, 1},
                                         Move{"PlusZoomsIn", {}, VK_ADD, 0, 0, 1.25f},
                                         Move{"MinusZoomsOut", {}, VK_SUBTRACT, 0, 0, 0.8f}),
                         [](const testing::TestParamInfo<Move>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ExampleView, HomeShowsTheMarkingFieldAgain) {
    CDrawingView& view = editor.View();
    const CPoint centre(client.Width() / 2, client.Height() / 2);
    const Place start = At(view, centre);
    for (WORD key : {WORD(VK_ADD), WORD(VK_RIGHT), WORD(VK_UP)}) {
        const Place before = At(view, centre);
        KeyPress(key);
        After(view, centre, before);
    }
    const Place moved = At(view, centre);
    KeyPress(VK_HOME);
    const Place home = After(view, centre, moved);
    EXPECT_EQ(start.zoom, home.zoom);
    EXPECT_NEAR(start.model.x, home.model.x, 1.0 / home.zoom);
    EXPECT_NEAR(start.model.y, home.model.y, 1.0 / home.zoom);
}

}  // namespace
