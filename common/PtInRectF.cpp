#include "common/PtInRectF.h"

bool PtInRectF(const Gdiplus::RectF& rect, float x, float y) {
    // The edges are summed in single precision, as the rectangle holds them.
    const float right = rect.X + rect.Width;
    const float bottom = rect.Y - rect.Height;
    return rect.X <= x && x <= right && bottom <= y && y <= rect.Y;
}
