// Walks of a document's shape list and selection list. A host may leave a null entry in either
// list; a null is no shape, so every walk passes over it and answers as if it were not there.
#pragma once

#include "drawing/BaseDoc.h"

// The shape at pos or the first one after it, moving pos past it; null at the end of the list.
//   for (POSITION pos = list.GetHeadPosition(); CBaseShape* shape = NextShape(list, pos);)
inline CBaseShape* NextShape(const CBaseShapeList& list, POSITION& pos) {
    while (pos) {
        if (CBaseShape* shape = list.GetNext(pos)) return shape;
    }
    return nullptr;
}

// The list's only shape; null when it holds none or more than one.
inline CBaseShape* LoneShape(const CBaseShapeList& list) {
    POSITION pos = list.GetHeadPosition();
    CBaseShape* first = NextShape(list, pos);
    return first && !NextShape(list, pos) ? first : nullptr;
}
