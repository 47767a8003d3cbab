#include "ui/LogicalMapping.h"

#include <cmath>

namespace viewmap {

int MapYUp(CDC& dc, int ex, int ey, CPoint origin) {
    const int previous = dc.SetMapMode(MM_ISOTROPIC);
    dc.SetWindowExt(ex, ey);
    dc.SetViewportExt(ex, -ey);
    dc.SetViewportOrg(origin);
    return previous;
}

long RoundHalfAway(double v) { return long(v > 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5)); }

CPoint ToDevice(CDC& dc, long x, long y) {
    CPoint p(x, y);
    dc.LPtoDP(&p);
    return p;
}

Gdiplus::PointF ToDeviceCarried(CDC& dc, double x, double y) {
    const double wx = std::trunc(x), wy = std::trunc(y);
    const CPoint p = ToDevice(dc, long(wx), long(wy));
    return {float(p.x + (x - wx)), float(p.y - (y - wy))};
}

Gdiplus::PointF ToLogicalCarried(CDC& dc, double x, double y) {
    const double wx = std::trunc(x), wy = std::trunc(y);
    CPoint p{int(wx), int(wy)};
    dc.DPtoLP(&p);
    return {float(p.x + (x - wx)), float(p.y - (y - wy))};
}

}  // namespace viewmap
