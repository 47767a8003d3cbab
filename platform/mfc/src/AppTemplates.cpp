// The application's document templates: new and opened documents, saving and closing them all.
#include <afxwin.h>

#include "TemplateFilter.h"

// A null template is dropped here, so the loops over the list can use each entry without a test.
// The destructor deletes what the list holds, so a template must be heap-allocated and added just
// once.
void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
    if (pTemplate) m_templateList.AddTail(pTemplate);
}

void CWinApp::OnFileNew() {
    POSITION pos = GetFirstDocTemplatePosition();
    if (pos) GetNextDocTemplate(pos)->OpenDocumentFile(nullptr);
}

namespace {

// The stored path is compared with the full form of b, so a relative name still finds its open
// document. GetFullPathNameW returns 0 on failure and the needed size when the buffer is too
// short; both count as no match.
bool SamePath(const CString& a, LPCTSTR b) {
    wchar_t full[MAX_PATH];
    DWORD n = GetFullPathNameW(b, MAX_PATH, full, nullptr);
    return n > 0 && n < MAX_PATH && a.CompareNoCase(full) == 0;
}

// Whether the file's extension is one of the template's.
bool MatchesExtension(const CDocTemplate& docTemplate, const CString& path) {
    int dot = path.ReverseFind(L'.');
    if (dot < 0) return false;
    // The dot stays in the extension: "notes.txt" gives ".txt".
    CString extension = path.Mid(dot);
    for (const CString& one : daxmfc::TemplateExtensions(docTemplate))
        if (one.CompareNoCase(extension) == 0) return true;
    return false;
}

}  // namespace

// One pass does two jobs: it looks for the document among those already open and notes the first
// template whose extension fits.
CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName) {
    if (!lpszFileName || !*lpszFileName) return nullptr;
    CDocTemplate* chosen = nullptr;
    for (POSITION t = GetFirstDocTemplatePosition(); t;) {
        CDocTemplate* docTemplate = GetNextDocTemplate(t);
        for (POSITION d = docTemplate->GetFirstDocPosition(); d;) {
            CDocument* document = docTemplate->GetNextDoc(d);
            if (!SamePath(document->GetPathName(), lpszFileName)) continue;
            POSITION v = document->GetFirstViewPosition();
            if (CFrameWnd* frame = v ? document->GetNextView(v)->GetParentFrame() : nullptr)
                frame->ActivateFrame();
            return document;
        }
        // The loop goes on after a match, since a later template may already hold this file open.
        if (!chosen && MatchesExtension(*docTemplate, lpszFileName)) chosen = docTemplate;
    }
    // With no matching extension the first template takes the file; with no templates at all the
    // result is null.
    if (!chosen) {
        POSITION first = GetFirstDocTemplatePosition();
        chosen = first ? GetNextDocTemplate(first) : nullptr;
    }
    return chosen ? chosen->OpenDocumentFile(lpszFileName) : nullptr;
}

// The first template that reports FALSE ends the walk, and those after it are not asked.
BOOL CWinApp::SaveAllModified() {
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;)
        if (!GetNextDocTemplate(pos)->SaveAllModified()) return FALSE;
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession) {
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;)
        GetNextDocTemplate(pos)->CloseAllDocuments(bEndSession);
}
