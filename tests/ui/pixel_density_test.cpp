/*
 * Runs ComputePixelDensity over a table of screens and expects pixels per millimetre for each
 * axis. An axis whose size is zero or whose ratio falls outside 0.1 to 1000 gets 4 instead,
 * without affecting the other axis.
 */
#include "ui/PixelDensity.h"

#include <gtest/gtest.h>

namespace {

// screen holds the resolution in pixels, then the size in millimetres. The EDID size is in
// centimetres: 60 cm is 600 mm, and 1920 / 600 = 3.2. Rows with haveEdid false leave it at 0.
struct Case {
    const char* what;
    ScreenMeasure screen;
    bool haveEdid;
    unsigned widthCm, heightCm;
    float x, y;
};

// Expected values are the resolution divided by the size in millimetres, worked out by hand.
const Case kCases[] = {
    {"the DC's sizes without EDID", {1920, 1080, 480, 270}, false, 0, 0, 4.0f, 4.0f},
    {"the DC's sizes, unequal axes", {1000, 600, 400, 200}, false, 0, 0, 2.5f, 3.0f},
    {"EDID overrides the DC", {1920, 1080, 1, 1}, true, 60, 34, 3.2f, 1080.0f / 340.0f},
    {"an upright display takes the width vertically",
     {1080, 1920, 1, 1},
     true,
     60,
     34,
     1080.0f / 340.0f,
     3.2f},
    {"a zero EDID height only spoils its own axis", {1920, 1080, 1, 1}, true, 60, 0, 3.2f, 4.0f},
    {"a zero DC size", {1920, 1080, 0, 270}, false, 0, 0, 4.0f, 4.0f},
    {"0.1 itself stays", {100, 100, 1000, 1000}, false, 0, 0, 0.1f, 0.1f},
    {"1000 itself stays", {1000, 1000, 1, 1}, false, 0, 0, 1000.0f, 1000.0f},
    {"just below 0.1", {999, 100, 10000, 1000}, false, 0, 0, 4.0f, 0.1f},
    {"above 1000", {10001, 1000, 10, 1}, false, 0, 0, 4.0f, 1000.0f},
};

TEST(PixelDensity, FollowsTheScreenAndTheMonitorAndFallsBackPerAxis) {
    for (const Case& c : kCases) {
        PixelDensity d = ComputePixelDensity(c.screen, c.haveEdid, c.widthCm, c.heightCm);
        EXPECT_FLOAT_EQ(c.x, d.x) << c.what;
        EXPECT_FLOAT_EQ(c.y, d.y) << c.what;
    }
}

}  // namespace
