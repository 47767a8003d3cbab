// The preview window's fixed mapping, read back through its own window DC.
#include <DaxBase.h>

#include "ui/CustWnd.h"

#include <gtest/gtest.h>

namespace {

// A popup without a frame, so that its client area is exactly 200 x 100: the origin is (100, 50).
class Preview : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            wnd.CreateEx(0, nullptr, L"preview", WS_POPUP | WS_VISIBLE, 10, 10, 200, 100, nullptr, nullptr));
    }
    void TearDown() override {
        if (wnd.GetSafeHwnd()) wnd.DestroyWindow();
    }
    CCustWnd wnd;
};

TEST_F(Preview, PointsAreZoomedWithTheFractionCarried) {
    EXPECT_EQ(nullptr, wnd.GetCDC());
    struct Case {
        float zoom;
        tagPOINTF model;
        float x, y;
    } cases[] = {
        {0.2f, {5, 5}, 101, 49},  // (1, 1) logical, y up
        {0.2f, {-5, -5}, 99, 51},
        {0.2f, {7.5f, -2.5f}, 101.5f, 50.5f},  // (1.5, -0.5): 1 and 0 mapped, the halves carried
        {1.0f, {-0.25f, 0.75f}, 99.75f, 49.25f},
    };
    for (Case& c : cases) {
        wnd.SetZoomFactor(c.zoom);
        Gdiplus::PointF device;
        wnd.LP2DP(c.model, device, 0);
        EXPECT_NEAR(c.x, device.X, 1e-4) << c.model.x << "," << c.model.y;
        EXPECT_NEAR(c.y, device.Y, 1e-4) << c.model.x << "," << c.model.y;
    }
    EXPECT_NE(nullptr, wnd.GetCDC());
}

TEST_F(Preview, RectanglesConvertTheirCorners) {
    Gdiplus::RectF model(0, 10, 10, 20);  // top-left (0, 10), bottom at -10
    CRect device;
    wnd.LP2DP(model, device);
    EXPECT_EQ(CRect(100, 48, 102, 52), device);
}

TEST_F(Preview, TheCachedDCKeepsItsMappingUntilReset) {
    Gdiplus::PointF device;
    tagPOINTF origin{0, 0};
    wnd.LP2DP(origin, device, 0);
    CDC* first = wnd.GetCDC();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(MM_ISOTROPIC, first->GetMapMode());

    wnd.SetWindowPos(nullptr, 0, 0, 300, 100, SWP_NOMOVE | SWP_NOZORDER);
    wnd.LP2DP(origin, device, 0);
    EXPECT_EQ(100, device.X);  // still the old centre
    wnd.ReSetDC();
    EXPECT_EQ(nullptr, wnd.GetCDC());
    wnd.LP2DP(origin, device, 0);
    EXPECT_EQ(150, device.X);
}

TEST_F(Preview, DestroyingTheWindowGivesItsDCBack) {
    tagPOINTF origin{0, 0};
    Gdiplus::PointF device;
    wnd.LP2DP(origin, device, 0);
    ASSERT_NE(nullptr, wnd.GetCDC());
    wnd.DestroyWindow();
    EXPECT_EQ(nullptr, wnd.GetCDC());
}

}  // namespace
