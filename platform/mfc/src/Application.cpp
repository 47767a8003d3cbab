/*
 * Keeps the one current application object and answers the global Afx queries from it. The CWinApp
 * constructor registers the object and the destructor withdraws it, so the queries have fallbacks
 * for the time before and after. Message boxes go through the application's DoMessageBox while
 * there is one, and otherwise straight to ShowBox with the executable's title.
 */
#include <afxwin.h>

#include <atomic>

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {

std::atomic<CWinApp*> g_app{nullptr};
std::atomic<HINSTANCE> g_resource{nullptr};

// The executable's file name without folder and extension.
CString ExeTitle() {
    wchar_t path[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    CString name(path, static_cast<int>(n < MAX_PATH ? n : 0));
    // ReverseFind gives -1 when there is no separator, so the + 1 then keeps the whole name.
    // "C:\Tools\Edit.exe" has its last separator at 8; Mid(9) is "Edit.exe" and the dot at 4
    // leaves "Edit".
    name = name.Mid((std::max)(name.ReverseFind(L'\\'), name.ReverseFind(L'/')) + 1);
    int dot = name.ReverseFind(L'.');
    return dot > 0 ? name.Left(dot) : name;
}

int ShowBox(LPCTSTR text, LPCTSTR caption, UINT type) {
    return MessageBoxW(GetActiveWindow(), text ? text : L"", caption, type);
}

}  // namespace

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_hInstance(GetModuleHandleW(nullptr)), m_exeName(ExeTitle()) {
    m_appName = lpszAppName ? CString(lpszAppName) : m_exeName;
    // Both pointers refer to the buffers of the member strings, so changing m_appName or m_exeName
    // later would leave them stale.
    m_pszAppName = m_appName.GetString();
    m_pszExeName = m_exeName.GetString();
    g_app.store(this);
}

CWinApp::~CWinApp() {
    while (!m_templateList.IsEmpty()) delete static_cast<CDocTemplate*>(m_templateList.RemoveHead());
    CWinApp* self = this;
    // Cleared only if this object is still the registered one; a later CWinApp that took the place
    // stays.
    g_app.compare_exchange_strong(self, nullptr);
}

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT) {
    return ShowBox(lpszPrompt, m_pszAppName, nType);
}

CWinApp* AFXAPI AfxGetApp() { return g_app.load(); }

CWinThread* AFXAPI AfxGetThread() { return AfxGetApp(); }

CWnd* AFXAPI AfxGetMainWnd() {
    CWinApp* app = AfxGetApp();
    return app ? app->m_pMainWnd : nullptr;
}

HINSTANCE AFXAPI AfxGetInstanceHandle() {
    CWinApp* app = AfxGetApp();
    return app && app->m_hInstance ? app->m_hInstance : GetModuleHandleW(nullptr);
}

HINSTANCE AFXAPI AfxGetResourceHandle() {
    // Until a resource handle is set, or after it is set to null, resources come from the
    // application's instance.
    HINSTANCE set = g_resource.load();
    return set ? set : AfxGetInstanceHandle();
}

void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource) { g_resource.store(hInstResource); }

int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp) {
    if (CWinApp* app = AfxGetApp()) return app->DoMessageBox(lpszText, nType, nIDHelp);
    return ShowBox(lpszText, ExeTitle(), nType);
}
