#include "DrawingDoc.h"

#include "Record.h"
#include "Shapes.h"
#include "TextShape.h"

IMPLEMENT_DYNCREATE(CDrawingDoc, CBaseDoc)

namespace {

CBaseFrame* Frame() { return dynamic_cast<CBaseFrame*>(AfxGetMainWnd()); }

}  // namespace

void CDrawingDoc::Add(CBaseShape* shape) {
    AddNewShape(shape);
    m_ShapeList.AddTail(shape);
    shape->SetDocView(this, GetView());
}

std::vector<CTextShape*> CDrawingDoc::TextShapes() {
    std::vector<CTextShape*> texts;
    for (POSITION pos = m_ShapeList.GetHeadPosition(); pos;)
        if (auto* text = dynamic_cast<CTextShape*>(m_ShapeList.GetNext(pos))) texts.push_back(text);
    return texts;
}

void CDrawingDoc::Changed() {
    SetModifiedFlag(TRUE);
    m_bNeedAutoSave = 1;
    FreshView();
}

BOOL CDrawingDoc::OnNewDocument() {
    if (!CBaseDoc::OnNewDocument()) return FALSE;
    // A new drawing takes the machine's pens, as the settings hold them.
    if (CBaseFrame* frame = Frame(); frame && frame->m_pPenTable)
        m_DocParam.SetPenList(*frame->m_pPenTable, frame->m_pDefaultPen ? *frame->m_pDefaultPen : 0);
    // Something to try the selection tool on.
    Add(new CRectShape(-45, 25, 30, 20));
    Add(new CEllipseShape(5, 25, 35, 20));
    Add(new CTextShape(-45, -8, 6));
    return TRUE;
}

BOOL CDrawingDoc::OnOpenDocument(LPCTSTR lpszPathName) {
    if (!CDocument::OnOpenDocument(lpszPathName)) {
        // A drawing whose shapes were read but whose pen table was damaged: nobody owns them.
        for (POSITION pos = m_ShapeList.GetHeadPosition(); pos;) delete m_ShapeList.GetNext(pos);
        m_ShapeList.RemoveAll();
        m_SelShapeList.RemoveAll();
        return FALSE;
    }
    // The shapes that loading made are ours to own from here on.
    std::vector<CBaseShape*> loaded;
    for (POSITION pos = m_ShapeList.GetHeadPosition(); pos;) {
        CBaseShape* shape = m_ShapeList.GetNext(pos);
        shape->SetDocView(this, GetView());
        loaded.push_back(shape);
    }
    AddNewShapes(loaded);
    return TRUE;
}

void CDrawingDoc::Serialize(CArchive& ar) {
    CBaseDoc::Serialize(ar);
    if (ar.IsStoring()) {
        StoreRecord(ar, m_DocParam);  // the table refreshes the stored pen names itself
        return;
    }
    LoadRecord(ar, m_DocParam);
    for (tagPenPar& pen : m_DocParam.m_vecPens) pen.csName = pen.wstrName.c_str();
}

// A point selects the top shape under it, a box every shape inside it; Ctrl adds.
int CDrawingDoc::SelectShape(tagPOINTF& from, tagPOINTF& to, unsigned int flags) {
    if (!(flags & MK_CONTROL)) {
        for (POSITION pos = m_ShapeList.GetHeadPosition(); pos;)
            m_ShapeList.GetNext(pos)->SetSelectFlag(0, true);
    }
    const float left = (std::min)(from.x, to.x), right = (std::max)(from.x, to.x);
    const float bottom = (std::min)(from.y, to.y), top = (std::max)(from.y, to.y);
    const bool isPoint = right - left < 0.5f && top - bottom < 0.5f;
    for (POSITION pos = m_ShapeList.GetTailPosition(); pos;) {
        CBaseShape* shape = m_ShapeList.GetPrev(pos);
        const Gdiplus::RectF r = shape->GetShapeRect();
        const bool hit =
            isPoint ? shape->IsMe(from) > 0
                    : r.X >= left && r.X + r.Width <= right && r.Y <= top && r.Y - r.Height >= bottom;
        if (!hit) continue;
        shape->SetSelectFlag(1, true);
        if (isPoint) break;
    }
    CalculateSelectRect();
    FreshView();
    return static_cast<int>(m_SelShapeList.GetCount());
}

int CDrawingDoc::SelectTheShape(CBaseShape* shape, bool bAdd) {
    if (!bAdd) {
        for (POSITION pos = m_ShapeList.GetHeadPosition(); pos;)
            m_ShapeList.GetNext(pos)->SetSelectFlag(0, true);
    }
    if (shape) shape->SetSelectFlag(1, true);
    CalculateSelectRect();
    FreshView();
    return static_cast<int>(m_SelShapeList.GetCount());
}

void CDrawingDoc::CalculateSelectRect() {
    m_pSingleSelShape = m_SelShapeList.GetCount() == 1 ? m_SelShapeList.GetHead() : nullptr;
    bool first = true;
    float left = 0, top = 0, right = 0, bottom = 0;
    for (POSITION pos = m_SelShapeList.GetHeadPosition(); pos;) {
        const Gdiplus::RectF r = m_SelShapeList.GetNext(pos)->GetShapeRect();
        if (first) {
            left = r.X, top = r.Y, right = r.X + r.Width, bottom = r.Y - r.Height;
            first = false;
            continue;
        }
        left = (std::min)(left, r.X), top = (std::max)(top, r.Y);
        right = (std::max)(right, r.X + r.Width), bottom = (std::min)(bottom, r.Y - r.Height);
    }
    m_rcShapeRect = {left, top, right - left, top - bottom};
}

template <class Edit>
int CDrawingDoc::EditSelection(Edit edit) {
    std::vector<CBaseShape*> shapes;
    if (GetSelShapeArray(shapes) == 0) return 0;
    for (CBaseShape* shape : shapes) edit(*shape);
    CalculateSelectRect();
    Changed();
    return 1;
}

int CDrawingDoc::MoveShape(float dx, float dy, bool) {
    return EditSelection([&](CBaseShape& s) { s.Move(dx, dy); });
}

int CDrawingDoc::ZoomShape(tagPOINTF center, double sx, double sy, int) {
    return EditSelection([&](CBaseShape& s) { s.Zoom(center, sx, sy); });
}

int CDrawingDoc::RotateShape(double angle, tagPOINTF center, bool) {
    return EditSelection([&](CBaseShape& s) { s.Rotate(angle, center); });
}

int CDrawingDoc::SlopeShape(tagPOINTF center, double a, double b, int) {
    return EditSelection([&](CBaseShape& s) { s.Slope(center, a, b); });
}
