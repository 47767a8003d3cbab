#include "ui/PixelDensity.h"

namespace {

// A ratio that no real screen has means the size was wrong: a plain 4 pixels per millimetre
// keeps drawings usable.
float Checked(float pixels, float millimetres) {
    if (millimetres <= 0.0f) return 4.0f;
    float density = pixels / millimetres;
    return density < 0.1f || density > 1000.0f ? 4.0f : density;
}

}  // namespace

PixelDensity ComputePixelDensity(const ScreenMeasure& screen, bool haveEdid, unsigned widthCm,
                                 unsigned heightCm) {
    float horzMm = static_cast<float>(screen.horzSizeMm);
    float vertMm = static_cast<float>(screen.vertSizeMm);
    if (haveEdid) {
        bool upright = screen.horzRes < screen.vertRes;
        horzMm = static_cast<float>(upright ? heightCm : widthCm) * 10.0f;
        vertMm = static_cast<float>(upright ? widthCm : heightCm) * 10.0f;
    }
    return {Checked(static_cast<float>(screen.horzRes), horzMm),
            Checked(static_cast<float>(screen.vertRes), vertMm)};
}
