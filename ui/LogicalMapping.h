// Logical points of a mapped device context, with the rounding the drawing windows use.
//
// A mapping moves whole logical units only, so a point with a fraction goes through it whole
// part first, truncated toward zero, and the fraction is carried over afterwards: added to x,
// taken from y, because every drawing window maps y upward at one pixel per logical unit.
#pragma once

#include <afxwin.h>
#include <gdiplus.h>

namespace viewmap {

// Isotropic, one logical unit per pixel with y up (window extents ex, ey; viewport ex, -ey),
// the logical origin at the client point `origin`. Answers the mapping mode the DC had.
int MapYUp(CDC& dc, int ex, int ey, CPoint origin);

// v > 0 becomes floor(v + 0.5), any other value ceil(v - 0.5).
long RoundHalfAway(double v);

CPoint ToDevice(CDC& dc, long x, long y);
Gdiplus::PointF ToDeviceCarried(CDC& dc, double x, double y);
// Device to logical: the whole pixel goes through the mapping, the fraction is carried back.
Gdiplus::PointF ToLogicalCarried(CDC& dc, double x, double y);

}  // namespace viewmap
