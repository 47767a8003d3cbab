// The document's lookups and its selection list. Shapes are compared by address, and GUIDs as
// their sixteen bytes.
#include "drawing/BaseDoc.h"

#include <cstring>

namespace {

bool SameId(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

POSITION FindById(const CBaseShapeList& list, const GUID& id) {
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        POSITION at = pos;
        if (SameId(list.GetNext(pos)->BaseID, id)) return at;
    }
    return nullptr;
}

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

bool CBaseDoc::DeleteShapeByUUID(GUID id) { return UnlinkById(m_ShapeList, id); }

bool CBaseDoc::DeleteSelShapeByUUID(GUID id) { return UnlinkById(m_SelShapeList, id); }

bool CBaseDoc::AddSelShape(CBaseShape* shape) {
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
    if (m_SelShapeList.IsEmpty()) return 0;
    shapes.clear();
    for (POSITION pos = m_SelShapeList.GetHeadPosition(); pos;) {
        CBaseShape* shape = m_SelShapeList.GetNext(pos);
        if (shape->bLock == 0) shapes.push_back(shape);
    }
    return static_cast<int>(shapes.size());
}

// Locked shapes count here, and an id may come more than once: the caller asked for the ids of
// everything that a selected array drags along.
void CBaseDoc::GetSelShapeIDArray(std::vector<GUID>& ids) {
    ids.clear();
    for (POSITION pos = m_SelShapeList.GetHeadPosition(); pos;) {
        CBaseShape* shape = m_SelShapeList.GetNext(pos);
        ids.push_back(shape->BaseID);
        for (const GUID& member : shape->m_Arr_ArrShape) {
            CBaseShape* found = GetShapeByUUID(member);
            if (found && found->GetShapeKind() == shape->GetShapeKind()) ids.push_back(found->BaseID);
        }
    }
}

CBaseShape* CBaseDoc::GetSingleSelectedShape() { return m_pSingleSelShape; }

int CBaseDoc::HasShape() { return m_ShapeList.IsEmpty() ? 0 : 1; }

int CBaseDoc::HasOnlyOneSelectedShape() {
    int found = 0;
    for (POSITION pos = m_ShapeList.GetHeadPosition(); pos;) {
        CBaseShape* shape = m_ShapeList.GetNext(pos);
        if (shape->IsSelected() && shape->bLock == 0 && ++found > 1) return 0;
    }
    return found == 1 ? 1 : 0;
}

int CBaseDoc::HasMoreOneLock() {
    for (POSITION pos = m_ShapeList.GetHeadPosition(); pos;) {
        if (m_ShapeList.GetNext(pos)->bLock != 0) return 1;
    }
    return 0;
}

int CBaseDoc::BackupShapeList(CBaseShapeList& shapes) {
    shapes.RemoveAll();
    shapes.AddTail(&m_ShapeList);
    return 0;
}

int CBaseDoc::RestoreShapeList(CBaseShapeList& shapes) {
    m_ShapeList.RemoveAll();
    m_SelShapeList.RemoveAll();
    for (POSITION pos = shapes.GetHeadPosition(); pos;) {
        CBaseShape* shape = shapes.GetNext(pos);
        m_ShapeList.AddTail(shape);
        if (shape->IsSelected()) m_SelShapeList.AddTail(shape);
    }
    return 0;
}
