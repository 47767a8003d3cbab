// The kind number of a shape, as GetShapeKind answers it.
//
// The base constructor gives 0 and every derived shape sets its own. The library gives meaning
// to the few values named here; the host numbers the rest of its shapes as it likes.
#pragma once

enum CAD_SHAPE_TYPE : int {
    SHAPE_KIND_BASE = 0,
    // 3 to 9 and 11 to 16 are the real drawable shapes (CBaseShape::IsRealShape).
    SHAPE_KIND_FIRST_REAL = 3,
    SHAPE_KIND_LAST_REAL_BEFORE_GAP = 9,
    SHAPE_KIND_FIRST_REAL_AFTER_GAP = 11,
    // A double click on the only selected shape of this kind asks the document to edit it.
    SHAPE_KIND_EDIT_ON_DOUBLE_CLICK = 13,
    // A shape of this kind stays selected when a click misses it.
    SHAPE_KIND_STAYS_SELECTED = 14,
    SHAPE_KIND_LAST_REAL = 16,
    // The document's pen table, CDocParam.
    SHAPE_KIND_PEN_TABLE = 21,
};
