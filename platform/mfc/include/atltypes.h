// CPoint, CSize and CRect: POINT, SIZE and RECT with arithmetic, as plain inline values.
//
// Each derives from its Windows structure, so it passes wherever the structure is asked for.
// Nothing here allocates or fails; any thread may use them.
#pragma once

#include <windows.h>

#include <utility>

// Adds no data and no virtual functions to SIZE, so it has the same layout and converts in both
// directions without a cast. The operators take a plain SIZE and therefore serve both types.
class CSize : public SIZE {
public:
    CSize() noexcept : SIZE{0, 0} {}
    CSize(int initCX, int initCY) noexcept : SIZE{initCX, initCY} {}
    CSize(SIZE initSize) noexcept : SIZE(initSize) {}
    // Explicit, so that a position does not turn into a size unnoticed; CPoint guards the opposite
    // direction in the same way.
    explicit CSize(POINT initPt) noexcept : SIZE{initPt.x, initPt.y} {}

    bool operator==(SIZE size) const noexcept { return cx == size.cx && cy == size.cy; }
    bool operator!=(SIZE size) const noexcept { return !(*this == size); }
    // The compound operators return nothing, here and in the classes below, so they cannot be
    // chained or used inside an expression.
    void operator+=(SIZE size) noexcept { cx += size.cx, cy += size.cy; }
    void operator-=(SIZE size) noexcept { cx -= size.cx, cy -= size.cy; }
    CSize operator+(SIZE size) const noexcept { return {cx + size.cx, cy + size.cy}; }
    CSize operator-(SIZE size) const noexcept { return {cx - size.cx, cy - size.cy}; }
    CSize operator-() const noexcept { return {-cx, -cy}; }
};

// Adding or subtracting a SIZE moves the point and gives another point. With a POINT, the sum is a
// point but the difference is a CSize: (30, 50) - (10, 20) is a size of 20 by 30.
class CPoint : public POINT {
public:
    CPoint() noexcept : POINT{0, 0} {}
    CPoint(int initX, int initY) noexcept : POINT{initX, initY} {}
    CPoint(POINT initPt) noexcept : POINT(initPt) {}
    explicit CPoint(SIZE initSize) noexcept : POINT{initSize.cx, initSize.cy} {}
    // The low word is x and the high word y, both signed, as in a mouse message's lParam.
    explicit CPoint(LPARAM dwPoint) noexcept
        : POINT{static_cast<short>(LOWORD(dwPoint)), static_cast<short>(HIWORD(dwPoint))} {}

    void Offset(int xOffset, int yOffset) noexcept { x += xOffset, y += yOffset; }
    void Offset(POINT point) noexcept { Offset(point.x, point.y); }

    bool operator==(POINT point) const noexcept { return x == point.x && y == point.y; }
    bool operator!=(POINT point) const noexcept { return !(*this == point); }
    void operator+=(SIZE size) noexcept { x += size.cx, y += size.cy; }
    void operator-=(SIZE size) noexcept { x -= size.cx, y -= size.cy; }
    void operator+=(POINT point) noexcept { x += point.x, y += point.y; }
    void operator-=(POINT point) noexcept { x -= point.x, y -= point.y; }
    CPoint operator+(SIZE size) const noexcept { return {x + size.cx, y + size.cy}; }
    CPoint operator-(SIZE size) const noexcept { return {x - size.cx, y - size.cy}; }
    CPoint operator+(POINT point) const noexcept { return {x + point.x, y + point.y}; }
    // The difference of two points is the size between them.
    CSize operator-(POINT point) const noexcept { return {x - point.x, y - point.y}; }
    CPoint operator-() const noexcept { return {-x, -y}; }
};

// Keeps the edges as they are given and does not sort them. Crossed edges give a negative width or
// height until NormalizeRect is called.
class CRect : public RECT {
public:
    CRect() noexcept : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) noexcept : RECT{l, t, r, b} {}
    CRect(const RECT& srcRect) noexcept : RECT(srcRect) {}
    // Reads through the pointer at once, so it must not be null.
    CRect(LPCRECT lpSrcRect) noexcept : RECT(*lpSrcRect) {}
    // The size is added to the corner: point (10, 20) with size 30 by 40 gives right 40 and bottom
    // 60.
    CRect(POINT point, SIZE size) noexcept : RECT{point.x, point.y, point.x + size.cx, point.y + size.cy} {}
    CRect(POINT topLeft, POINT bottomRight) noexcept
        : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    // The right edge lies outside, so the plain difference is the number of columns: 10 to 40
    // covers columns 10 to 39, which is 30.
    int Width() const noexcept { return right - left; }
    int Height() const noexcept { return bottom - top; }
    CSize Size() const noexcept { return {Width(), Height()}; }
    // Integer division rounds towards zero: edges 0 and 5 give 2, while -5 and 0 give -2.
    CPoint CenterPoint() const noexcept { return {(left + right) / 2, (top + bottom) / 2}; }

    // This form lets a Windows function write its result straight into the rectangle; a const
    // rectangle offers only the read-only pointer below.
    operator LPRECT() noexcept { return this; }
    operator LPCRECT() const noexcept { return this; }

    // Left and top edges are inside, right and bottom edges outside.
    BOOL PtInRect(POINT point) const noexcept { return ::PtInRect(this, point); }

    void SetRect(int x1, int y1, int x2, int y2) noexcept { ::SetRect(this, x1, y1, x2, y2); }
    void CopyRect(LPCRECT lpSrcRect) noexcept { ::CopyRect(this, lpSrcRect); }
    BOOL EqualRect(LPCRECT lpRect) const noexcept { return ::EqualRect(this, lpRect); }

    // Both opposite edges move, so the width grows by twice x: 10 to 20 inflated by 5 becomes 5 to
    // 25. Negative values shrink, which is how DeflateRect works.
    void InflateRect(int x, int y) noexcept { ::InflateRect(this, x, y); }
    void InflateRect(SIZE size) noexcept { InflateRect(size.cx, size.cy); }
    // Each edge moves outwards by its own amount, so left and top are subtracted while right and
    // bottom are added.
    void InflateRect(int l, int t, int r, int b) noexcept { left -= l, top -= t, right += r, bottom += b; }
    void DeflateRect(int x, int y) noexcept { InflateRect(-x, -y); }
    void DeflateRect(int l, int t, int r, int b) noexcept { InflateRect(-l, -t, -r, -b); }
    void OffsetRect(int x, int y) noexcept { ::OffsetRect(this, x, y); }
    void OffsetRect(POINT point) noexcept { OffsetRect(point.x, point.y); }
    void OffsetRect(SIZE size) noexcept { OffsetRect(size.cx, size.cy); }
    // Swaps edges so that left <= right and top <= bottom.
    void NormalizeRect() noexcept {
        // The two axes are put in order independently. ::PtInRect needs this, as it finds no point
        // inside a rectangle with crossed edges.
        if (left > right) std::swap(left, right);
        if (top > bottom) std::swap(top, bottom);
    }

    // Compares the four edges, so two empty rectangles at different positions are not equal.
    bool operator==(const RECT& rect) const noexcept { return ::EqualRect(this, &rect) != FALSE; }
    bool operator!=(const RECT& rect) const noexcept { return !(*this == rect); }
    void operator+=(POINT point) noexcept { OffsetRect(point); }
    void operator-=(POINT point) noexcept { OffsetRect(-point.x, -point.y); }
    // Moves a copy and leaves this rectangle as it is; both corners shift by the same amount, so
    // the size stays the same.
    CRect operator+(POINT point) const noexcept {
        return {left + point.x, top + point.y, right + point.x, bottom + point.y};
    }
    CRect operator-(POINT point) const noexcept {
        return {left - point.x, top - point.y, right - point.x, bottom - point.y};
    }
};
