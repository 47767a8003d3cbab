/*
 * Counts live test shapes, stores them through MFC archives and opens a document that takes over
 * what it loaded. Constructors raise g_liveShapes and destructors lower it, so a test can compare
 * the count with the shapes it expects to exist.
 */
#include "DocFixtures.h"

#include <algorithm>

int g_liveShapes = 0;

// The last argument is the schema number stored with the class; an archive holding another number
// fails to load with badSchema.
IMPLEMENT_SERIAL(CTestLine, CBaseShape, 1)
IMPLEMENT_SERIAL(CTestDot, CBaseShape, 2)
IMPLEMENT_SERIAL(CTestNote, CObject, 1)
IMPLEMENT_DYNCREATE(CTestDoc, CBaseDoc)

CTestLine::CTestLine(WORD length) : m_length(length) { ++g_liveShapes; }
CTestLine::~CTestLine() { --g_liveShapes; }

void CTestLine::Serialize(CArchive& ar) {
    if (ar.IsLoading()) {
        ar >> m_length;
        return;
    }
    // Throwing here, after earlier shapes were written, leaves the archive incomplete.
    if (m_failOnStore) AfxThrowArchiveException(CArchiveException::genericException);
    ar << m_length;
}

CTestDot::CTestDot(DWORD colour) : m_colour(colour) {
    m_nShapeKind = static_cast<CAD_SHAPE_TYPE>(5);
    ++g_liveShapes;
}
CTestDot::~CTestDot() { --g_liveShapes; }

void CTestDot::Serialize(CArchive& ar) {
    if (ar.IsLoading())
        ar >> m_colour;
    else
        ar << m_colour;
}

BOOL CTestDoc::OnOpenDocument(LPCTSTR lpszPathName) {
    if (!CDocument::OnOpenDocument(lpszPathName)) return FALSE;
    std::vector<CBaseShape*> loaded;
    // The list may hold one shape twice, as when four entries refer to three objects. Each pointer
    // is handed over once, so that it gets a single owner.
    for (POSITION pos = m_ShapeList.GetHeadPosition(); pos;) {
        CBaseShape* shape = m_ShapeList.GetNext(pos);
        if (std::find(loaded.begin(), loaded.end(), shape) == loaded.end()) loaded.push_back(shape);
    }
    AddNewShapes(loaded);
    return TRUE;
}
