#include "drawing/BaseDoc.h"

#include "drawing/MainWindow.h"
#include "drawing/ShapeListWalk.h"

#include <algorithm>
#include <unordered_set>

IMPLEMENT_DYNCREATE(CBaseDoc, CDocument)

BEGIN_MESSAGE_MAP(CBaseDoc, CDocument)
END_MESSAGE_MAP()

CBaseDoc::CBaseDoc() = default;

// The owned shapes go first: their destructors may still look at the document.
CBaseDoc::~CBaseDoc() {
    for (CBaseShape* shape : m_vecNewShapes) delete shape;
    m_vecNewShapes.clear();
    if (m_hModule) FreeLibrary(m_hModule);
}

void CBaseDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // The list's own bytes, less its null entries: a null is no shape, and a body that
        // holds one could not be read back as a drawing.
        DWORD_PTR shapes = 0;
        for (POSITION pos = m_ShapeList.GetHeadPosition(); NextShape(m_ShapeList, pos);) ++shapes;
        ar.WriteCount(shapes);
        for (POSITION pos = m_ShapeList.GetHeadPosition(); CBaseShape* shape = NextShape(m_ShapeList, pos);)
            ar.WriteObject(shape);
        return;
    }
    // The same bytes as the list's own loading, but each element must be a shape: a stored
    // object of any other class is a damaged drawing. A null, which earlier saves wrote for a
    // null entry, is passed over.
    const INT_PTR before = m_ShapeList.GetCount();
    try {
        for (DWORD_PTR n = ar.ReadCount(); n > 0; --n) {
            CObject* object = ar.ReadObject(RUNTIME_CLASS(CBaseShape));
            if (object) m_ShapeList.AddTail(static_cast<CBaseShape*>(object));
        }
    } catch (...) {
        // What this load read is ours to free, each object once: back references put one
        // object into the list more than once.
        std::vector<CBaseShape*> read;
        while (m_ShapeList.GetCount() > before) read.push_back(m_ShapeList.RemoveTail());
        std::sort(read.begin(), read.end());
        read.erase(std::unique(read.begin(), read.end()), read.end());
        for (CBaseShape* shape : read) delete shape;
        throw;
    }
}

BOOL CBaseDoc::OnNewDocument() { return TRUE; }

BOOL CBaseDoc::OnOpenDocument(LPCTSTR) { return TRUE; }

BOOL CBaseDoc::OnSaveDocument(LPCTSTR lpszPathName) { return CDocument::OnSaveDocument(lpszPathName); }

void CBaseDoc::OnCloseDocument() { CDocument::OnCloseDocument(); }

void CBaseDoc::OnIdle() {}

void CBaseDoc::OnFileSave() { CDocument::OnFileSave(); }

void CBaseDoc::OnFileSaveAs() { CDocument::OnFileSaveAs(); }

void CBaseDoc::OnFileClose() { CDocument::OnFileClose(); }

// The store deletes what it holds, so it holds each shape once, whatever the host hands it.
void CBaseDoc::AddNewShape(CBaseShape* shape) {
    if (std::find(m_vecNewShapes.begin(), m_vecNewShapes.end(), shape) == m_vecNewShapes.end())
        m_vecNewShapes.push_back(shape);
}

void CBaseDoc::AddNewShapes(std::vector<CBaseShape*> shapes) {
    // A set of what is held keeps handing over a whole drawing at once linear.
    std::unordered_set<CBaseShape*> held(m_vecNewShapes.begin(), m_vecNewShapes.end());
    for (CBaseShape* shape : shapes) {
        if (held.insert(shape).second) m_vecNewShapes.push_back(shape);
    }
}

CBaseView* CBaseDoc::GetView() {
    for (POSITION pos = GetFirstViewPosition(); pos;) {
        if (CBaseView* view = AsDrawingView(GetNextView(pos))) return view;
    }
    return nullptr;
}

void CBaseDoc::FreshView() {
    if (CBaseView* view = GetView()) RepaintDrawingView(view);
}
