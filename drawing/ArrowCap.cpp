#include "drawing/ArrowCap.h"

#include <algorithm>

ArrowCapSize ArrowCapForZoom(double zoom) {
    if (!(zoom < 4)) return {6.0f, 3.0f};
    const double f = zoom * 0.25;
    return {static_cast<float>((std::max)(6 * f, 0.8)), static_cast<float>((std::max)(3 * f, 0.4))};
}
