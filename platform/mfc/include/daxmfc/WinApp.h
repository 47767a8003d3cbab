// CWinThread and CWinApp: the user-interface thread's message loop and the application object.
//
// One application object serves the whole process: it lives in the layer's DLL, so the host
// and the library see the same one. Its constructor makes it current and its destructor ends
// that. The host declares one (`theApp`) and lets AfxWinMain run it: InitInstance, then Run
// until WM_QUIT, then ExitInstance. Run pumps messages, offering each first to
// PreTranslateMessage (the window it is for and that window's parents, then the main window),
// and calls OnIdle when the queue is empty; idle time also deletes the thread's temporary
// objects. Call these from the thread that runs the user interface.
//
// The application owns the document templates given to AddDocTemplate and deletes them when it
// is destroyed; the templates' documents belong to their frames.
#pragma once

#include "afxmfcapi.h"
#include "afxstr.h"
#include "daxmfc/CmdTarget.h"
#include "daxmfc/List.h"

class CDocTemplate;
class CDocument;
class CException;
class CWnd;

class DAXMFC_API CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread() = default;

    virtual BOOL InitInstance() { return TRUE; }
    // Pumps messages until WM_QUIT; returns ExitInstance's result.
    virtual int Run();
    // Gets and dispatches one message; FALSE on WM_QUIT.
    virtual BOOL PumpMessage();
    // TRUE when the message was handled and must not be dispatched.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // lCount counts the calls since the last message: 0 updates the main window's commands
    // (WM_IDLEUPDATECMDUI), 1 deletes temporary objects. TRUE asks for more idle time.
    virtual BOOL OnIdle(LONG lCount);
    // Whether a message ends idle time: a mouse move that did not move does not.
    virtual BOOL IsIdleMessage(MSG* pMsg);
    // The exit code: the WM_QUIT's wParam.
    virtual int ExitInstance();
    // Reports a CException* that a window procedure caught (ReportError) and returns the
    // message's result: -1 for WM_CREATE, else 0. The caller deletes the exception.
    virtual LRESULT ProcessWndProcException(CException* e, const MSG* pMsg);

    CWnd* m_pMainWnd = nullptr;  // not owned
    MSG m_msgCur{};

private:
    POINT m_ptCursorLast{-1, -1};
    UINT m_nMsgLast = 0;
};

class DAXMFC_API CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    // Without a name the executable's file name, without its extension, is the name.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitApplication() { return TRUE; }
    // Shows a message box captioned with the application's name, owned by the thread's
    // active window; returns the button pressed (0 when no box could be shown).
    virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);

    // Takes ownership of the template; templates are walked in the order they were added.
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const { return m_templateList.GetHeadPosition(); }
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const {
        return static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
    }
    // The document open under that path (its frame is activated), else one opened by the
    // template whose file extension matches, else by the first template. Null on failure.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    // Asks to save every modified document; FALSE when the user chose to stay (a Cancel in
    // the question or in the file dialog of a document that has no name yet).
    virtual BOOL SaveAllModified();
    // Closes every document of every template.
    void CloseAllDocuments(BOOL bEndSession);
    // Asks for a file name with the common file dialog, owned by the active window: the
    // dialog for opening (bOpenFileDialog) or for saving (which asks before overwriting).
    // fileName comes in as the proposed name and leaves as the chosen full path. The filter
    // lists pTemplate's files, or those of every template when it is null, then all files; a
    // name typed without extension gets the first one of the filter. nIDSTitle names the
    // dialog's title (AFX_IDS_OPENFILE, AFX_IDS_SAVEFILE, or a string of the host's). lFlags
    // are OFN_ flags. FALSE when the user cancelled or the dialog could not be shown; fileName
    // is then as it was.
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate);
    // A new untitled document of the first template (ID_FILE_NEW in a host's map).
    afx_msg void OnFileNew();
    // Asks for a file with DoPromptFileName and opens it (ID_FILE_OPEN in a host's map).
    afx_msg void OnFileOpen();

    LPCTSTR m_pszAppName = nullptr;  // owned by the object
    LPCTSTR m_pszExeName = nullptr;  // owned by the object
    HINSTANCE m_hInstance = nullptr;
    LPTSTR m_lpCmdLine = nullptr;  // set by AfxWinInit, not owned
    int m_nCmdShow = SW_SHOWNORMAL;

private:
    CString m_appName;
    CString m_exeName;
    CPtrList m_templateList;  // owned CDocTemplate*
};

// Titles of the file dialog that DoPromptFileName shows.
enum : UINT {
    AFX_IDS_OPENFILE = 0xF000,
    AFX_IDS_SAVEFILE = 0xF001,
    AFX_IDS_SAVEFILECOPY = 0xF002,
};

// Posted to the main window at idle, so that frames can bring their command items up to date.
#define WM_IDLEUPDATECMDUI 0x0363

// The current application object; null before one is constructed and after it is destroyed.
DAXMFC_API CWinApp* AFXAPI AfxGetApp();
// The user-interface thread object: the application object.
DAXMFC_API CWinThread* AFXAPI AfxGetThread();
DAXMFC_API CWnd* AFXAPI AfxGetMainWnd();
// The executable's instance unless an application object names another one.
DAXMFC_API HINSTANCE AFXAPI AfxGetInstanceHandle();
// Where resources are looked up first; the executable unless set.
DAXMFC_API HINSTANCE AFXAPI AfxGetResourceHandle();
DAXMFC_API void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);

// Through the application object when there is one, else a box captioned with the executable's
// name. Returns the button pressed.
DAXMFC_API int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// What a window procedure does with a caught CException* when there is no thread object.
DAXMFC_API LRESULT AFXAPI AfxProcessWndProcException(CException* e, const MSG* pMsg);

// Gives the application object its instance, command line and show state.
DAXMFC_API BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine,
                                  int nCmdShow);
// The body of WinMain: AfxWinInit, InitApplication, InitInstance, Run (or, when InitInstance
// fails, destroys the main window and returns ExitInstance's code). -1 without an application
// or when InitApplication fails. The DaxMfcEntry library supplies a WinMain that calls it.
DAXMFC_API int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine,
                                 int nCmdShow);
