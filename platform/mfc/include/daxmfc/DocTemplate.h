// Document templates: a resource id and the run-time classes of a kind of document, its frame
// and its view; the template makes documents of that kind and keeps the list of them.
//
//   auto* t = new CMultiDocTemplate(IDR_DRAWING, RUNTIME_CLASS(CMyDoc),
//                                   RUNTIME_CLASS(CMyFrame), RUNTIME_CLASS(CMyView));
//   CDocument* doc = t->OpenDocumentFile(L"part.qorx");   // null when it could not be opened
//
// The string resource nIDResource holds the template's texts separated by '\n' (window title,
// document name, ...: DocStringIndex). OpenDocumentFile makes the document, a frame of
// m_pFrameClass holding a view of m_pViewClass for it, and opens it; a template without a
// frame class makes the document alone. A template does not own its documents (their frames
// do: the last frame closes its document); it forgets them when they are destroyed, and they
// forget it when it is destroyed first. Call from the user-interface thread.
#pragma once

#include "afxmfcapi.h"
#include "daxmfc/CmdTarget.h"
#include "daxmfc/Document.h"
#include "daxmfc/List.h"

class CFrameWnd;

class DAXMFC_API CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };

    ~CDocTemplate() override;

    // Reads the template's texts from the string resource (found through the extension chain).
    virtual void LoadTemplate();
    // FALSE when the text is absent or empty.
    virtual BOOL GetDocString(CString& rString, DocStringIndex index) const;

    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);
    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& rPos) const = 0;

    // A new document of the template's class, already added to the template; null when the
    // class cannot be created or is no CDocument.
    virtual CDocument* CreateNewDocument();
    // A frame of m_pFrameClass with a view of m_pViewClass on pDoc; null when it cannot be made.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    // Asks to save each modified document; FALSE when the user chose to stay.
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    // With a path: a new document opened from it (OnOpenDocument, then SetPathName). Without:
    // a new untitled document (SetDefaultTitle, OnNewDocument). Null on failure, when the
    // document made for it has been deleted again.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;

    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;

protected:
    CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                 CRuntimeClass* pViewClass);
};

class DAXMFC_API CMultiDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CMultiDocTemplate)
public:
    CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                      CRuntimeClass* pViewClass);
    ~CMultiDocTemplate() override;

    void AddDocument(CDocument* pDoc) override;
    void RemoveDocument(CDocument* pDoc) override;
    POSITION GetFirstDocPosition() const override { return m_docList.GetHeadPosition(); }
    CDocument* GetNextDoc(POSITION& rPos) const override {
        return static_cast<CDocument*>(m_docList.GetNext(rPos));
    }
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    // The document name followed by a number that counts up ("Drawing1", "Drawing2", ...), or
    // "Untitled" when the template has no document name.
    void SetDefaultTitle(CDocument* pDocument) override;

    CPtrList m_docList;  // not owned
    UINT m_nUntitledCount = 0;
};
