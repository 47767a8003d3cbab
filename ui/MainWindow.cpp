// The editor's windows answer a shape's questions. The main frame answers them when it is the
// application's main window; without one every caller takes what the library promises for that
// case: pen 0, no document, no view, scale 1, no login name, no pens and no settings.
#include "drawing/MainWindow.h"

#include <afxwin.h>

#include "device/ParaMgr.h"
#include "drawing/BaseDoc.h"
#include "ui/BaseFrame.h"

namespace {

CBaseFrame* MainFrame() { return DYNAMIC_DOWNCAST(CBaseFrame, AfxGetMainWnd()); }

}  // namespace

NewShapeContext MainWindowNewShapeContext() {
    CBaseFrame* frame = MainFrame();
    CBaseDoc* doc = frame ? frame->GetActiveDoc() : nullptr;
    if (!doc) return {};
    return {doc, doc->GetView(), doc->m_DocParam.cDefaultPen, frame->m_fZoom};
}

CString MainWindowLoginUserName() {
    CBaseFrame* frame = MainFrame();
    return frame ? frame->GetLoginUserName() : CString();
}

CBaseDoc* MainWindowActiveDoc() {
    CBaseFrame* frame = MainFrame();
    return frame ? frame->GetActiveDoc() : nullptr;
}

// Any kind of main window may receive a posted message; it need not be the library's frame.
HWND MainWindowHandle() {
    CWnd* main = AfxGetMainWnd();
    return main ? main->GetSafeHwnd() : nullptr;
}

const std::vector<tagPenPar>* MainWindowPenTable() {
    CBaseFrame* frame = MainFrame();
    return frame ? frame->m_pPenTable : nullptr;
}

tagDrawPar* MainWindowDrawSettings() {
    CBaseFrame* frame = MainFrame();
    return frame && frame->m_pParaMgr ? &frame->m_pParaMgr->m_DrawPar : nullptr;
}

CIniFile* MainWindowConfigFile() {
    CBaseFrame* frame = MainFrame();
    return frame && frame->m_pParaMgr ? frame->GetIniFilePtr() : nullptr;
}
