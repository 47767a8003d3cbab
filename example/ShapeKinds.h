// The kinds of the example's shapes: real drawable kinds, so that the library treats them as
// shapes to mark, and none of them is edited by a double click.
#pragma once

#include <DaxBase.h>

constexpr CAD_SHAPE_TYPE kRectKind = static_cast<CAD_SHAPE_TYPE>(3);
constexpr CAD_SHAPE_TYPE kEllipseKind = static_cast<CAD_SHAPE_TYPE>(4);
constexpr CAD_SHAPE_TYPE kTextKind = static_cast<CAD_SHAPE_TYPE>(5);
