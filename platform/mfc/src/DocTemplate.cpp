#include <afxwin.h>

#include "ResourceString.h"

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
    m_strDocStrings = LoadResourceString(m_nIDResource);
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

// The frame is made first, so that a document that fails to open goes with it: the frame's
// view is the document's only view, and its leaving closes the document.
CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible) {
    CDocument* document = CreateNewDocument();
    if (!document) {
        AfxMessageBox(L"A new document could not be made.", MB_ICONEXCLAMATION, AFX_IDP_FAILED_TO_CREATE_DOC);
        return nullptr;
    }
    CFrameWnd* frame = nullptr;
    if (m_pFrameClass) {
        BOOL autoDelete = document->m_bAutoDelete;
        document->m_bAutoDelete = FALSE;  // a frame that fails must not take the document along
        frame = CreateNewFrame(document, nullptr);
        document->m_bAutoDelete = autoDelete;
        if (!frame) {
            delete document;
            AfxMessageBox(L"A new document could not be made.", MB_ICONEXCLAMATION,
                          AFX_IDP_FAILED_TO_CREATE_DOC);
            return nullptr;
        }
    }
    auto fail = [&] {
        if (frame)
            frame->DestroyWindow();  // its view leaves the document, which closes
        else
            delete document;
        return nullptr;
    };
    if (!lpszPathName) {
        SetDefaultTitle(document);
        if (!document->OnNewDocument()) return fail();
        ++m_nUntitledCount;
    } else {
        if (!document->OnOpenDocument(lpszPathName)) return fail();
        document->SetPathName(lpszPathName);
    }
    if (frame) InitialUpdateFrame(frame, document, bMakeVisible);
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
