// The application object, message boxes, resource handles, extension modules, command targets,
// documents and document templates.
//
// One application object serves the whole process: it lives in the layer's DLL, so the host
// and the library see the same one. Its constructor makes it current and its destructor ends
// that. Call these from the thread that runs the user interface.
#pragma once

#include "afx.h"
#include "afxcoll.h"
#include "daxmfc/CmdTarget.h"
#include "daxmfc/DocTemplate.h"
#include "daxmfc/Document.h"
#include "daxmfc/ExtensionModule.h"

class CWnd;  // the window classes come with the window layer

class DAXMFC_API CWinApp : public CObject {
    DECLARE_DYNAMIC(CWinApp)
public:
    // Without a name the executable's file name, without its extension, is the name.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Shows a message box captioned with the application's name, owned by the thread's
    // active window; returns the button pressed (0 when no box could be shown).
    virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);

    LPCTSTR m_pszAppName = nullptr;  // owned by the object
    LPCTSTR m_pszExeName = nullptr;  // owned by the object
    HINSTANCE m_hInstance = nullptr;
    CWnd* m_pMainWnd = nullptr;  // not owned

private:
    CString m_appName;
    CString m_exeName;
};

// The current application object; null before one is constructed and after it is destroyed.
DAXMFC_API CWinApp* AFXAPI AfxGetApp();
DAXMFC_API CWnd* AFXAPI AfxGetMainWnd();
// The executable's instance unless an application object names another one.
DAXMFC_API HINSTANCE AFXAPI AfxGetInstanceHandle();
// Where resources are looked up first; the executable unless set.
DAXMFC_API HINSTANCE AFXAPI AfxGetResourceHandle();
DAXMFC_API void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);

// Through the application object when there is one, else a box captioned with the executable's
// name. Returns the button pressed.
DAXMFC_API int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
