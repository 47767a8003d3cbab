// The document's lookups and its selection list. Shapes are compared by address, and GUIDs as
// their sixteen bytes. Every walk passes over a null entry that a host left in a list.
#include "drawing/BaseDoc.h"
#include "drawing/ShapeListWalk.h"

#include <cstring>

namespace {

// A GUID is 4 + 2 + 2 + 8 bytes without padding, so comparing raw memory compares exactly the id.
bool SameId(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

POSITION FindById(const CBaseShapeList& list, const GUID& id) {
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        // GetNext moves pos on to the following entry, so the position of the current one is kept
        // first; returning pos would name the wrong entry.
        POSITION at = pos;
        const CBaseShape* shape = list.GetNext(pos);
        if (shape && SameId(shape->BaseID, id)) return at;
    }
    return nullptr;
}

// Takes out the first match only; a second entry with the same id would stay. The result tells
// whether an entry was removed.
bool UnlinkById(CBaseShapeList& list, const GUID& id) {
    POSITION at = FindById(list, id);
    if (at) list.RemoveAt(at);
    return at != nullptr;
}

}  // namespace

CBaseShape* CBaseDoc::GetShapeByUUID(GUID id) {
    POSITION at = FindById(m_ShapeList, id);
    return at ? m_ShapeList.GetAt(at) : nullptr;
}

// Removes the list entry, not the shape object, and leaves m_SelShapeList alone;
// DeleteSelShapeByUUID is the counterpart for that list.
bool CBaseDoc::DeleteShapeByUUID(GUID id) { return UnlinkById(m_ShapeList, id); }

bool CBaseDoc::DeleteSelShapeByUUID(GUID id) { return UnlinkById(m_SelShapeList, id); }

bool CBaseDoc::AddSelShape(CBaseShape* shape) {
    // Keeps a shape from being listed twice. The shape's own selected flag is not set here, so the
    // flag and the list are separate state.
    if (m_SelShapeList.Find(shape)) return false;
    m_SelShapeList.AddTail(shape);
    return true;
}

bool CBaseDoc::DeleteSelShape(CBaseShape* shape) {
    POSITION at = m_SelShapeList.Find(shape);
    if (at) m_SelShapeList.RemoveAt(at);
    return at != nullptr;
}

bool CBaseDoc::DeleteSelShapeAll() {
    m_SelShapeList.RemoveAll();
    return true;
}

int CBaseDoc::GetSelShapeArray(std::vector<CBaseShape*>& shapes) {
    POSITION pos = m_SelShapeList.GetHeadPosition();
    CBaseShape* shape = NextShape(m_SelShapeList, pos);
    if (!shape) return 0;  // nothing selected: the caller's vector stays as it is
    shapes.clear();
    for (; shape; shape = NextShape(m_SelShapeList, pos)) {
        // Locked shapes are left out after the vector was cleared. Three selected shapes with one
        // locked give 2; if all three are locked the vector ends empty and the result is 0.
        if (shape->bLock == 0) shapes.push_back(shape);
    }
    return static_cast<int>(shapes.size());
}

// Locked shapes count here, and an id may come more than once: the caller asked for the ids of
// everything that a selected array drags along.
void CBaseDoc::GetSelShapeIDArray(std::vector<GUID>& ids) {
    ids.clear();
    for (POSITION pos = m_SelShapeList.GetHeadPosition();
         CBaseShape* shape = NextShape(m_SelShapeList, pos);) {
        ids.push_back(shape->BaseID);
        for (const GUID& member : shape->m_Arr_ArrShape) {
            // The lookup searches the drawing's list, so the id of a member no longer there is
            // dropped, as is one of another kind. With A selected and its array naming B and C of
            // the same kind, the ids are A, B, C.
            CBaseShape* found = GetShapeByUUID(member);
            if (found && found->GetShapeKind() == shape->GetShapeKind()) ids.push_back(found->BaseID);
        }
    }
}

CBaseShape* CBaseDoc::GetSingleSelectedShape() { return m_pSingleSelShape; }

int CBaseDoc::HasShape() {
    POSITION pos = m_ShapeList.GetHeadPosition();
    // A list that holds nothing but null entries counts as empty.
    return NextShape(m_ShapeList, pos) ? 1 : 0;
}

int CBaseDoc::HasOnlyOneSelectedShape() {
    int found = 0;
    for (POSITION pos = m_ShapeList.GetHeadPosition(); CBaseShape* shape = NextShape(m_ShapeList, pos);) {
        // Order matters: the count rises only for a selected, unlocked shape, and the second one
        // ends the walk. One unlocked and one locked selected shape still give 1.
        if (shape->IsSelected() && shape->bLock == 0 && ++found > 1) return 0;
    }
    return found == 1 ? 1 : 0;
}

int CBaseDoc::HasMoreOneLock() {
    for (POSITION pos = m_ShapeList.GetHeadPosition(); CBaseShape* shape = NextShape(m_ShapeList, pos);) {
        // A single locked shape anywhere in the drawing is enough, selected or not.
        if (shape->bLock != 0) return 1;
    }
    return 0;
}

// Copies pointers, not shapes: the backup keeps membership and order, while later edits to a shape
// show through it.
int CBaseDoc::BackupShapeList(CBaseShapeList& shapes) {
    shapes.RemoveAll();
    for (POSITION pos = m_ShapeList.GetHeadPosition(); CBaseShape* shape = NextShape(m_ShapeList, pos);)
        shapes.AddTail(shape);
    return 0;
}

int CBaseDoc::RestoreShapeList(CBaseShapeList& shapes) {
    m_ShapeList.RemoveAll();
    m_SelShapeList.RemoveAll();
    for (POSITION pos = shapes.GetHeadPosition(); CBaseShape* shape = NextShape(shapes, pos);) {
        m_ShapeList.AddTail(shape);
        // The selection is rebuilt from each shape's present flag, in drawing order, so the
        // earlier order of selection is not kept.
        if (shape->IsSelected()) m_SelShapeList.AddTail(shape);
    }
    return 0;
}
