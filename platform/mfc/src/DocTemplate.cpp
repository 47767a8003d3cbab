#include <afxwin.h>

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource),
      m_pDocClass(pDocClass),
      m_pFrameClass(pFrameClass),
      m_pViewClass(pViewClass) {
    LoadTemplate();
}

CDocTemplate::~CDocTemplate() = default;

void CDocTemplate::LoadTemplate() {
    if (!m_strDocStrings.IsEmpty() || m_nIDResource == 0) return;
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEW(m_nIDResource / 16 + 1), RT_STRING);
    const wchar_t* text = nullptr;
    int length = LoadStringW(module, m_nIDResource, reinterpret_cast<LPWSTR>(&text), 0);
    if (length > 0) m_strDocStrings = CString(text, length);
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const {
    int start = 0;
    for (int i = 0; i < index && start >= 0; ++i) {
        int nl = m_strDocStrings.Find(L'\n', start);
        start = nl < 0 ? -1 : nl + 1;
    }
    if (start < 0) {
        rString.Empty();
        return FALSE;
    }
    int end = m_strDocStrings.Find(L'\n', start);
    rString = m_strDocStrings.Mid(start, (end < 0 ? m_strDocStrings.GetLength() : end) - start);
    return !rString.IsEmpty();
}

void CDocTemplate::AddDocument(CDocument* pDoc) { pDoc->m_pDocTemplate = this; }

void CDocTemplate::RemoveDocument(CDocument* pDoc) { pDoc->m_pDocTemplate = nullptr; }

CDocument* CDocTemplate::CreateNewDocument() {
    if (!m_pDocClass || !m_pDocClass->IsDerivedFrom(RUNTIME_CLASS(CDocument))) return nullptr;
    auto* document = static_cast<CDocument*>(m_pDocClass->CreateObject());
    if (document) AddDocument(document);
    return document;
}

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                     CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {}

// Documents still open outlive the template: they must not call back into it.
CMultiDocTemplate::~CMultiDocTemplate() {
    while (!m_docList.IsEmpty()) RemoveDocument(static_cast<CDocument*>(m_docList.GetHead()));
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc) {
    CDocTemplate::AddDocument(pDoc);
    m_docList.AddTail(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc) {
    CDocTemplate::RemoveDocument(pDoc);
    if (POSITION pos = m_docList.Find(pDoc)) m_docList.RemoveAt(pos);
}

// The frame and view that would show the document come with the window classes.
CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL) {
    CDocument* document = CreateNewDocument();
    if (!document) {
        AfxMessageBox(L"A new document could not be made.", MB_ICONEXCLAMATION, AFX_IDP_FAILED_TO_CREATE_DOC);
        return nullptr;
    }
    if (!lpszPathName) {
        SetDefaultTitle(document);
        if (!document->OnNewDocument()) {
            delete document;
            return nullptr;
        }
        ++m_nUntitledCount;
        return document;
    }
    if (!document->OnOpenDocument(lpszPathName)) {
        delete document;
        return nullptr;
    }
    document->SetPathName(lpszPathName);
    return document;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument) {
    CString title;
    if (GetDocString(title, docName))
        title.AppendFormat(L"%u", m_nUntitledCount + 1);
    else
        title = L"Untitled";
    pDocument->SetTitle(title);
}
