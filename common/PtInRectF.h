// Point-in-rectangle test for model rectangles. Pure and thread-free.
#pragma once

#include <windows.h>
// GDI+ needs the min and max macros of the Windows headers.
#include <gdiplus.h>

// True when (x, y) lies in rect or on its edges. Model space has its y axis up: rect.Y is the
// top edge and the bottom edge is rect.Y - rect.Height.
bool PtInRectF(const Gdiplus::RectF& rect, float x, float y);
