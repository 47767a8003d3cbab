/*
 * Takes the application object from start to exit code: AfxWinInit stores the start parameters in
 * it before InitApplication and InitInstance run, and the message loop starts only if both
 * succeed.
 */
#include <afxwin.h>

BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE, LPTSTR lpCmdLine, int nCmdShow) {
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    app->m_hInstance = hInstance;
    app->m_lpCmdLine = lpCmdLine;
    app->m_nCmdShow = nCmdShow;
    return TRUE;
}

int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow) {
    CWinApp* app = AfxGetApp();
    if (!app || !AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow)) return -1;
    if (!app->InitApplication()) return -1;
    if (!app->InitInstance()) {
        // A main window made before InitInstance failed is destroyed, since no message loop will
        // serve it.
        if (CWnd* mainWnd = app->m_pMainWnd) mainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    return app->Run();
}
