// The example host: an MDI editor of ".qorx" drawings on the library.
//
// Started with "/demo <folder> <count>" it runs without a user: it opens <folder>\demo.qorx
// (or makes that drawing when there is none), marks <count> pieces, saves, leaves a picture of
// itself in <folder>\editor.bmp and quits. Two such runs one after the other show that a
// reopened drawing goes on with the next serial number.
#include <DaxBase.h>

#include <shellapi.h>

#include <string>

#include "DrawingDoc.h"
#include "DrawingView.h"
#include "ExeFolder.h"
#include "MainFrame.h"
#include "Resource.h"
#include "TextShape.h"

namespace {

void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

struct DemoRequest {
    std::wstring folder;
    int count = 0;
};

// "/demo <folder> <count>", or nothing.
bool ParseDemo(const wchar_t* commandLine, DemoRequest& demo) {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(commandLine, &argc);
    if (!argv) return false;
    // The command line that the application gets has no program name in front.
    const bool found = argc == 3 && _wcsicmp(argv[0], L"/demo") == 0;
    if (found) {
        demo.folder = argv[1];
        demo.count = _wtoi(argv[2]);
    }
    LocalFree(argv);
    return found && demo.count > 0;
}

}  // namespace

class CExampleApp : public CWinApp {
public:
    CExampleApp() : CWinApp(L"DaxBase Example") {}
    BOOL InitInstance() override;
    int ExitInstance() override;

protected:
    DECLARE_MESSAGE_MAP()

private:
    void RunDemo(CMainFrame& frame, const DemoRequest& demo);

    ULONG_PTR m_gdiplus = 0;  // GDI+ from the start of the program to its end
};

BEGIN_MESSAGE_MAP(CExampleApp, CWinApp)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
// Open and Save As ask through the application's one file dialog, with the template's filter.
ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
END_MESSAGE_MAP()

CExampleApp theApp;

BOOL CExampleApp::InitInstance() {
    // GDI+ works only between its start and its end, and anything that draws may use it: the
    // selection tool draws its previews with it.
    Gdiplus::GdiplusStartupInput gdiplus;
    if (Gdiplus::GdiplusStartup(&m_gdiplus, &gdiplus, nullptr) != Gdiplus::Ok) return FALSE;

    // The library takes every text it shows from the current language table.
    std::wstring english = ExeFolder() + L"lang\\lang_en.ini";
    CLang::Instance()->LoadLangIni(english.data());

    AddDocTemplate(new CMultiDocTemplate(IDR_DRAWING, RUNTIME_CLASS(CDrawingDoc), RUNTIME_CLASS(CMDIChildWnd),
                                         RUNTIME_CLASS(CDrawingView)));
    auto* frame = new CMainFrame;
    if (!frame->LoadFrame(IDR_MAINFRAME)) return FALSE;  // the frame deleted itself
    m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    frame->UpdateWindow();

    DemoRequest demo;
    if (ParseDemo(m_lpCmdLine, demo)) {
        RunDemo(*frame, demo);
        frame->PostMessage(WM_CLOSE);
        return TRUE;
    }
    OnFileNew();
    // Drawings open maximized: later ones follow the first.
    if (CMDIChildWnd* child = frame->MDIGetActive()) child->MDIMaximize();
    return TRUE;
}

// The windows are gone by now, and with them everything that drew with GDI+.
int CExampleApp::ExitInstance() {
    const int code = CWinApp::ExitInstance();
    if (m_gdiplus) Gdiplus::GdiplusShutdown(m_gdiplus);
    m_gdiplus = 0;
    return code;
}

void CExampleApp::RunDemo(CMainFrame& frame, const DemoRequest& demo) {
    const std::wstring drawing = demo.folder + L"\\demo.qorx";
    if (GetFileAttributesW(drawing.c_str()) != INVALID_FILE_ATTRIBUTES)
        OpenDocumentFile(drawing.c_str());
    else
        OnFileNew();
    Pump();
    CDrawingDoc* doc = frame.ActiveDrawing();
    if (!doc) return;
    if (CMDIChildWnd* child = frame.MDIGetActive()) child->MDIMaximize();
    frame.MarkPieces(demo.count);
    doc->DoSave(drawing.c_str());
    // With the outline shapes selected, the picture shows the selection's tracker too.
    for (POSITION pos = doc->m_ShapeList.GetHeadPosition(); pos;) {
        CBaseShape* shape = doc->m_ShapeList.GetNext(pos);
        if (!dynamic_cast<CTextShape*>(shape)) doc->SelectTheShape(shape, true);
    }
    if (frame.m_pActiveView) frame.m_pActiveView->m_nSelectState = 1;
    doc->FreshView();
    Pump();
    frame.SaveScreenshot(demo.folder + L"\\editor.bmp");
}
