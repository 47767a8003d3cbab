// The screen's pixels per millimetre, from what the screen DC reports and, when the monitor's
// EDID block was found, from the monitor's own size. Pure: the frame reads the DC and the EDID
// and passes them in.
#pragma once

struct ScreenMeasure {
    int horzRes = 0;  // pixels
    int vertRes = 0;
    int horzSizeMm = 0;  // millimetres, as the DC reports them
    int vertSizeMm = 0;
};

struct PixelDensity {
    float x = 4.0f;
    float y = 4.0f;
};

// With an EDID size (centimetres) the image size comes from it; a display turned upright (more
// rows than columns) has its width along the vertical axis. Each axis below 0.1 or above 1000
// pixels per millimetre, or without a size, is 4.
PixelDensity ComputePixelDensity(const ScreenMeasure& screen, bool haveEdid, unsigned widthCm,
                                 unsigned heightCm);
