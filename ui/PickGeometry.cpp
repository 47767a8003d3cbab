#include "ui/PickGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pick {
namespace {

bool Finite(double v) { return std::isfinite(v); }

// A ratio whose denominator is zero (or whose inputs are not numbers) has no value.
std::optional<double> Ratio(double num, double den) {
    const double r = num / den;
    if (den == 0 || !Finite(r)) return std::nullopt;
    return r;
}

// Anchor and moving point of each handle, by their numbers among the nine points.
struct HandleFrame {
    int anchor, moving;
    bool fixedX, fixedY;
};
constexpr HandleFrame kResizeFrames[8] = {
    {7, 3, false, false},  // top-left corner
    {1, 5, false, false},  // top-right
    {3, 7, false, false},  // bottom-right
    {5, 1, false, false},  // bottom-left
    {8, 4, true, false},   // top edge: only the height changes
    {2, 6, false, true},   // right edge: only the width
    {4, 8, true, false},   // bottom edge
    {6, 2, false, true},   // left edge
};

// Direction of p seen from c, in degrees: asin of the rise, mirrored for the left half-plane.
std::optional<double> Direction(tagPOINTF p, tagPOINTF c) {
    const double dx = double(p.x) - c.x, dy = double(p.y) - c.y;
    const double r = std::hypot(dx, dy);
    if (!(r > 0) || !Finite(r)) return std::nullopt;
    const double a = std::asin(std::clamp(dy / r, -1.0, 1.0)) * 180.0 / std::numbers::pi;
    return dx > 0 ? a : 180.0 - a;
}

}  // namespace

ResizeFrame ResizeFrameFor(int hit, bool shiftAtPress, const NinePoints& nine) {
    if (shiftAtPress || hit < 0 || hit > 7) return {nine.point(9), nine.point(9)};
    const HandleFrame& f = kResizeFrames[hit];
    return {nine.point(f.anchor), nine.point(f.moving), f.fixedX, f.fixedY};
}

std::optional<Scale> ResizeFactors(int hit, bool shiftAtPress, const NinePoints& nine, tagPOINTF down,
                                   tagPOINTF q, float selectionHeight) {
    const ResizeFrame f = ResizeFrameFor(hit, shiftAtPress, nine);
    const tagPOINTF a = f.anchor, m = f.moving;
    if (f.fixedX) {
        auto sy = Ratio(double(q.y) - a.y, double(m.y) - a.y);
        if (!sy) return std::nullopt;
        return Scale{1, *sy};
    }
    if (f.fixedY) {
        auto sx = Ratio(double(q.x) - a.x, double(m.x) - a.x);
        if (!sx) return std::nullopt;
        return Scale{*sx, 1};
    }
    // A flat selection has no usable vertical ratio: the horizontal one against the handle rules.
    if (selectionHeight < 0.1f) {
        auto s = Ratio(double(q.x) - a.x, double(m.x) - a.x);
        if (!s) return std::nullopt;
        return Scale{*s, *s};
    }
    auto sx = Ratio(double(q.x) - a.x, double(down.x) - a.x);
    auto sy = Ratio(double(q.y) - a.y, double(down.y) - a.y);
    if (!sx && !sy) return std::nullopt;
    double s = 0;
    if (sx && sy)
        s = std::fabs(*sy) < std::fabs(*sx) ? *sy : *sx;  // equal magnitudes: the horizontal one
    else
        s = sx ? *sx : *sy;
    return Scale{s, s};
}

bool IsSkewable(float w, float h) { return w >= 0.001f && h >= 0.001f; }

std::optional<Skew> SkewFactors(int hit, const NinePoints& nine, float w, float h, tagPOINTF down,
                                tagPOINTF q) {
    if (!IsSkewable(w, h) || hit < 4 || hit > 7) return std::nullopt;
    const double kx = (double(q.x) - down.x) / h, ky = (double(q.y) - down.y) / w;
    if (!Finite(kx) || !Finite(ky)) return std::nullopt;
    Skew s;
    switch (hit) {
        case 4:
            s = {nine.point(1), -kx, 0};
            break;  // top edge: slides against the bottom-left
        case 5:
            s = {nine.point(1), 0, -ky};
            break;  // right edge
        case 6:
            s = {nine.point(5), kx, 0};
            break;  // bottom edge: against the top-right
        default:
            s = {nine.point(5), 0, ky};
            break;  // left edge
    }
    if (std::fabs(s.kx) <= 1e-6 && std::fabs(s.ky) <= 1e-6) return std::nullopt;
    return s;
}

std::optional<double> TurnAngle(tagPOINTF from, tagPOINTF to, tagPOINTF centre) {
    auto a = Direction(to, centre), b = Direction(from, centre);
    if (!a || !b) return std::nullopt;
    return *a - *b;
}

std::optional<Offset> MoveOffset(int hit, tagPOINTF down, tagPOINTF up, tagPOINTF centre) {
    tagPOINTF from{};
    if (hit == 8)
        from = centre;
    else if (hit == 9)
        from = down;
    else
        return std::nullopt;
    const Offset d{up.x - from.x, up.y - from.y};
    if (!Finite(d.dx) || !Finite(d.dy) || (d.dx == 0 && d.dy == 0)) return std::nullopt;
    return d;
}

}  // namespace pick
