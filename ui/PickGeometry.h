// What a drag of the selection tool asks of the selection, worked out from model points alone
// (millimetres, y up), so that the tool's mouse handling and its drawing stay thin shells.
//
// Each answer is std::nullopt when the drag defines no finite change: a zero denominator, a
// press or release on the centre of a turn, or a change too small to count. The document and
// the shapes are then asked for nothing, so they never see an infinite or undefined factor.
//
// Pure functions: any thread may call them.
#pragma once

#include <ocidl.h>  // tagPOINTF

#include <array>
#include <optional>

namespace pick {

// The nine points of the selection in the document's order (bottom-left, middle of the left
// side, top-left, middle of the top, top-right, middle of the right side, bottom-right, middle
// of the bottom, centre), numbered from 1 as point(n).
struct NinePoints {
    std::array<tagPOINTF, 9> p{};
    const tagPOINTF& point(int n) const { return p[n - 1]; }
};

// The point that stays put and the point that the handle drags, for a resize from `hit`
// (0-3 corners, 4-7 edges). An edge fixes the factor across it at 1. With Shift held at the
// press, or for any other hit, both points are the centre and nothing is fixed.
struct ResizeFrame {
    tagPOINTF anchor{};
    tagPOINTF moving{};
    bool fixedX = false;  // the horizontal factor is 1
    bool fixedY = false;  // the vertical factor is 1
};
ResizeFrame ResizeFrameFor(int hit, bool shiftAtPress, const NinePoints& nine);

struct Scale {
    double sx = 1;
    double sy = 1;
    bool IsIdentity() const { return sx == 1 && sy == 1; }
};
// The factors of a resize from `hit` pressed at `down` and now at `q`. A corner keeps the
// aspect ratio: both axes take the factor of smaller magnitude, and a selection lower than 0.1
// (a line, say) takes the horizontal one against the handle. An axis whose denominator is zero
// gives way to the other; nothing when neither axis is defined.
std::optional<Scale> ResizeFactors(int hit, bool shiftAtPress, const NinePoints& nine, tagPOINTF down,
                                   tagPOINTF q, float selectionHeight);

struct Skew {
    tagPOINTF anchor{};
    double kx = 0;
    double ky = 0;
};
// A selection thinner than 0.001 either way is never skewed: the factors divide by its sides.
bool IsSkewable(float w, float h);
// The skew of the selection (width w, height h) from edge handle `hit` (4-7) pressed at `down`
// and now at `q`. Nothing for a selection that is not skewable, for a hit that is not an edge,
// or for a shift of at most 1e-6 along the edge.
std::optional<Skew> SkewFactors(int hit, const NinePoints& nine, float w, float h, tagPOINTF down,
                                tagPOINTF q);

// Degrees turned counter-clockwise about `centre` from `from` to `to`, in (-360, 360). Nothing
// when either point lies on the centre: it has no direction.
std::optional<double> TurnAngle(tagPOINTF from, tagPOINTF to, tagPOINTF centre);

// Smallest turns that count: a preview needs more than kMinPreviewTurn degrees, an applied turn
// at least kMinAppliedTurn, so that a click on a rotate handle never nudges the drawing.
inline constexpr double kMinPreviewTurn = 9.9e-5;
inline constexpr double kMinAppliedTurn = 0.099;

struct Offset {
    float dx = 0;
    float dy = 0;
};
// The move of a drag released at `up`: from the centre mark (hit 8) the centre lands on the
// release point; from a shape's body (hit 9) the selection follows the pointer. Nothing for a
// zero move or another hit.
std::optional<Offset> MoveOffset(int hit, tagPOINTF down, tagPOINTF up, tagPOINTF centre);

}  // namespace pick
