// CDocument: the data of one open file, its title, path and modified flag, saved and opened
// through an archive of Serialize.
//
// A document is made by its template (CDocTemplate::CreateNewDocument) or by the host, and
// belongs to whoever made it until OnCloseDocument, which deletes it when m_bAutoDelete is set
// (so call that only on a document made with new). Its template does not own it.
//
// Saving never damages the file that was there: OnSaveDocument archives into a temporary file
// beside the target and puts it in the target's place only once the archive is complete. A
// failed save or open shows why through ReportSaveLoadException (a message box; override it to
// report elsewhere) and returns FALSE. Commands routed to a document go to its own map, then
// to its template's. DoSave without a path name (Save As, or a document that has none yet, or
// whose file is read-only) asks for one with the application's file dialog; Cancel there
// changes nothing and answers FALSE, which also keeps a closing window open. The document's
// views join it when they are created and leave it when they are deleted (the document does
// not own them); when the last one leaves, a document with m_bAutoDelete closes.
// OnCloseDocument destroys the frames of its views first. Call from the user-interface thread.
#pragma once

#include "afxmfcapi.h"
#include "afxstr.h"
#include "daxmfc/CmdTarget.h"
#include "daxmfc/List.h"

class CArchive;
class CDocTemplate;
class CException;
class CFrameWnd;
class CView;

// Default prompts for a failed open or save, and the question before closing a changed one.
enum : UINT {
    AFX_IDP_INVALID_FILENAME = 0xF100,
    AFX_IDP_FAILED_TO_OPEN_DOC = 0xF101,
    AFX_IDP_FAILED_TO_SAVE_DOC = 0xF102,
    AFX_IDP_ASK_TO_SAVE = 0xF103,
    AFX_IDP_FAILED_TO_CREATE_DOC = 0xF104,
};

class DAXMFC_API CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument() = default;
    // Leaves its template, if any.
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // Makes the path full and the title its file name (with the extension). There is no
    // recent-file list yet, so bAddToMRU changes nothing.
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    // The views of the document, in the order they joined.
    virtual POSITION GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }
    virtual CView* GetNextView(POSITION& rPosition) const {
        return static_cast<CView*>(m_viewList.GetNext(rPosition));
    }

    void AddView(CView* pView);
    // A document with m_bAutoDelete closes when its last view leaves.
    void RemoveView(CView* pView);
    virtual void OnChangedViewList();
    // Numbers the document's frames (m_nWindow) when there are several, and renews their titles.
    virtual void UpdateFrameCounts();
    // Whether pFrame may close: when it shows the document's last view, SaveModified.
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    virtual void PreCloseFrame(CFrameWnd* /*pFrame*/) {}

    // Empties the document, forgets its path and clears the modified flag.
    virtual BOOL OnNewDocument();
    // Empties the document and loads it from the file through Serialize (an empty file loads
    // nothing). On failure the document is emptied again.
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    // Stores Serialize into the file, replacing it only when the whole archive is written, and
    // clears the modified flag. On failure the earlier file is as it was.
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    // Destroys the frames of its views, empties the document and deletes it when m_bAutoDelete.
    virtual void OnCloseDocument();
    // Frees the document's data; the base has none.
    virtual void DeleteContents() {}
    // Called when the application is idle; the base does nothing.
    virtual void OnIdle() {}

    // Saves under lpszPathName. Without one it asks with CWinApp::DoPromptFileName, proposing
    // the document's path, or for a new document its title with the template's extension;
    // FALSE when the user cancels (or there is no application object to ask through). With
    // bReplace the document takes the new path and title.
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
    // Saves under the document's path, or as DoSave(nullptr) when the file is read-only or
    // missing.
    virtual BOOL DoFileSave();
    // Asks the user whether to save a modified document: TRUE to go on closing, FALSE to stay.
    virtual BOOL SaveModified();
    // The document's own map, then its template's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // Tells the user why lpszPathName could not be opened or saved: the exception's own text
    // when it has one, else the text of nIDPDefault.
    virtual void ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault);

    BOOL m_bAutoDelete = TRUE;

protected:
    // The File menu's commands (ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_CLOSE): DoFileSave;
    // DoSave(nullptr); SaveModified, then OnCloseDocument.
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();
    afx_msg void OnFileClose();

    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    CPtrList m_viewList;
    BOOL m_bModified = FALSE;

    friend class CDocTemplate;

    DECLARE_MESSAGE_MAP()
};
