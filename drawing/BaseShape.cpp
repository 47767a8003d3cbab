/*
 * Gives a drawable object its identity, its link to document and view, its shared stored
 * properties and a lock for its mark buffer. Construction takes the defaults from the main window,
 * and AddAllProp hands the addresses of the shared fields to the serialization base. The outline
 * methods build on the virtual GetMarkData and GetRectangle, so a derived shape that overrides
 * those two gets working outlines. The caption exists twice, as m_csCaption for use and strCaption
 * for storage, and the setters here keep the two in step.
 */
#include "drawing/BaseShape.h"

#include "drawing/MainWindow.h"

#include <rpc.h>

// Creation through the run-time class uses the default constructor, so a shape made that way also
// takes a number and a fresh GUID.
IMPLEMENT_SERIAL(CBaseShape, CObject, 0)

unsigned long CBaseShape::m_nObjectNum = 0xFFFFFFFFul;

CBaseShape::CBaseShape() {
    // The context is read once, at construction; a later change of the main window's pen does not
    // reach existing shapes.
    const NewShapeContext context = MainWindowNewShapeContext();
    m_pDoc = context.pDoc;
    m_pView = context.pView;
    cPenIndex = context.cPen;
    m_fZoom = context.fZoom;
    m_nID = m_nObjectNum++;
    UuidCreate(&BaseID);
    // Auto-reset and signalled: the first wait takes the lock, SetEvent gives it back.
    m_hLockEvent.reset(CreateEventW(nullptr, FALSE, TRUE, nullptr));
}

CBaseShape::~CBaseShape() = default;

void CBaseShape::AddAllProp(bool) {
    AddProp("cPenIndex", &cPenIndex);
    AddProp("iWidth", &iWidth);
    AddProp("iPenStyle", &iPenStyle);
    // The registered field is strCaption, so it is refreshed from m_csCaption first; otherwise an
    // outdated caption could be stored.
    strCaption = m_csCaption.GetString();
    AddProp("strCaption", &strCaption);
    AddProp("bLock", &bLock);
    AddProp("fZ", &fZ);
    AddProp("fZSize", &fZSize);
    AddProp("ParentBaseID", &ParentBaseID);
    AddProp("BaseID", &BaseID);
    AddProp("m_bVisible", &m_bVisible);
    AddProp("m_bAutoChangeAry", &m_bAutoChangeAry);
    AddProp("m_Arr_ArrShape", &m_Arr_ArrShape);
    AddProp("m_bArraySubset", &m_bArraySubset);
}

void CBaseShape::LockHandle() {
    if (m_hLockEvent) WaitForSingleObject(m_hLockEvent.get(), INFINITE);
}

void CBaseShape::UnlockHandle() {
    if (m_hLockEvent) SetEvent(m_hLockEvent.get());
}

void CBaseShape::ClearMarkBuff() {
    LockHandle();
    m_MarkData.Clear();
    UnlockHandle();
}

// Because this writes nothing yet answers true, GetOutLinePath on a plain base shape returns true
// with an empty list.
bool CBaseShape::GetMarkData(tagMarkDataPar&) { return true; }

bool CBaseShape::GetOutLinePath(std::vector<tagPathData>& paths) {
    // The paths go into a local record, not into m_MarkData, so this method itself takes no lock.
    // The caller's list is replaced even when the result is false.
    tagMarkDataPar data;
    const bool result = GetMarkData(data);
    paths = std::move(data.vecPaths);
    return result;
}

bool CBaseShape::GetOutRectPath(std::vector<tagPathData>& paths) {
    // Zeroed because a GetRectangle that is not overridden leaves it untouched; the outline is
    // then five points at (0, 0).
    Gdiplus::RectF r(0, 0, 0, 0);
    GetRectangle(r);
    const float right = r.X + r.Width, bottom = r.Y - r.Height;
    tagPathData path;
    path.nPenIndex = GetPenIndex();
    path.nPathFlag = 1;
    // Top-left, bottom-left, bottom-right, top-right and back: one closed outline.
    path.vecPolyLines.push_back({{r.X, r.Y}, {r.X, bottom}, {right, bottom}, {right, r.Y}, {r.X, r.Y}});
    paths.push_back(std::move(path));
    return true;
}

int CBaseShape::SetSelectFlag(int nSelected, bool bUpdateDoc) {
    // An array member keeps its flag. The result is 0 in both cases, so only IsSelected tells
    // whether the call took effect.
    if (m_bArraySubset) return 0;
    m_bSelected = nSelected;
    (void)bUpdateDoc;  // the document's selection list joins in with the document class
    return 0;
}

void CBaseShape::SetDocView(CBaseDoc* pDoc, CBaseView* pView) {
    m_pDoc = pDoc;
    m_pView = pView;
    // With a null view the last scale stays in use.
    if (pView) m_fZoom = MainWindowViewZoom(pView);
}

void CBaseShape::SaveShapeChild(CBaseShape* pParent, std::list<CBaseShape*>& shapes, bool) {
    // Without a parent the earlier ParentBaseID is kept, not cleared.
    if (pParent) ParentBaseID = pParent->BaseID;
    shapes.push_back(this);
}

int CBaseShape::IsSelected() { return m_bSelected; }
int CBaseShape::SetPen(unsigned char cPen) {
    cPenIndex = cPen;
    return 0;
}
unsigned char CBaseShape::GetPenIndex() const { return cPenIndex; }
CAD_SHAPE_TYPE CBaseShape::GetShapeKind() { return m_nShapeKind; }
CBaseDoc* CBaseShape::GetShapeDoc() { return m_pDoc; }
CBaseView* CBaseShape::GetShapeView() { return m_pView; }
void CBaseShape::SetSubPolyType(int nType) { m_nSubPolyType = nType; }
void CBaseShape::SetGetDataForce(bool bForce) { m_bGetDataForce = bForce; }
void CBaseShape::UpdatePropsValue() { strCaption = m_csCaption.GetString(); }

int CBaseShape::IsRealShape() {
    // Asks the virtual GetShapeKind, so an overridden kind decides; kind 10 falls in the gap and
    // gives 0.
    const int kind = GetShapeKind();
    return (kind >= SHAPE_KIND_FIRST_REAL && kind <= SHAPE_KIND_LAST_REAL_BEFORE_GAP) ||
                   (kind >= SHAPE_KIND_FIRST_REAL_AFTER_GAP && kind <= SHAPE_KIND_LAST_REAL)
               ? 1
               : 0;
}

int CBaseShape::SetCaption(CString caption) {
    // Both copies of the caption are set here, so no UpdatePropsValue is needed afterwards.
    m_csCaption = caption;
    strCaption = m_csCaption.GetString();
    return 0;
}

int CBaseShape::GetTypeName(CString& name) const {
    name = m_csTypeName;
    return 0;
}

int CBaseShape::SetLock(int bLocked) {
    bLock = bLocked;
    return 0;
}

int CBaseShape::SetMirrorFlag(int flag) {
    m_nMirrorFlag = flag;
    return 0;
}

int CBaseShape::SetPathState() {
    // Toggles, so two calls cancel out: 0 becomes 1, then 0 again.
    m_bAntiPath = m_bAntiPath == 0 ? 1 : 0;
    return 0;
}
