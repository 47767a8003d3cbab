// The editor's windows answer a shape's questions. The main frame and the drawing view answer
// them once they exist; until then there is no frame to ask, and every shape takes what the
// library promises for that case: pen 0, no document, no view, scale 1, and no login name.
#include "drawing/MainWindow.h"

#include <afxwin.h>

NewShapeContext MainWindowNewShapeContext() { return {}; }

CString MainWindowLoginUserName() { return CString(); }

CBaseDoc* MainWindowActiveDoc() { return nullptr; }

// Any kind of main window may receive a posted message; it need not be the library's frame.
HWND MainWindowHandle() {
    CWnd* main = AfxGetMainWnd();
    return main ? main->GetSafeHwnd() : nullptr;
}
const std::vector<tagPenPar>* MainWindowPenTable() { return nullptr; }

tagDrawPar* MainWindowDrawSettings() { return nullptr; }
