#include "drawing/BaseShape.h"
#include "drawing/MainWindow.h"

#include <gdiplus.h>

#include <algorithm>

void CBaseShape::SetPenArrow(Gdiplus::Graphics&, Gdiplus::Pen& pen) {
    float length = 6, width = 3;
    if (m_pView) {
        // A zoomed-out drawing keeps its arrows in proportion, down to a legible minimum.
        const float zoom = MainWindowViewZoom(m_pView);
        if (zoom < 4) {
            const float f = zoom * 0.25f;
            length = (std::max)(6 * f, 0.8f);
            width = (std::max)(3 * f, 0.4f);
        }
    }
    Gdiplus::AdjustableArrowCap cap(length, width, TRUE);
    pen.SetCustomEndCap(&cap);
}
