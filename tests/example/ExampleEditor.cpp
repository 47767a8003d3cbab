/*
 * Brings up the example's main window with one new drawing, and takes it down again at the end of
 * a test. The constructor registers the drawing template before OnFileNew needs it, and keeps the
 * frame only once its resources have loaded. After a failed load the frame pointer stays null, so
 * IsOpen gives false and the destructor has nothing to destroy.
 */
#include "ExampleEditor.h"

#include "DrawingDoc.h"
#include "DrawingView.h"
#include "MainFrame.h"
#include "Resource.h"
#include "support/UserInput.h"

ExampleEditor::ExampleEditor(CRuntimeClass* drawingClass) : m_app(L"Example") {
    m_app.AddDocTemplate(new CMultiDocTemplate(IDR_DRAWING,
                                               drawingClass ? drawingClass : RUNTIME_CLASS(CDrawingDoc),
                                               RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CDrawingView)));
    auto* frame = new CMainFrame;
    if (!frame->LoadFrame(IDR_MAINFRAME)) return;  // the frame deleted itself
    m_frame = frame;
    m_app.m_pMainWnd = frame;
    frame->MoveWindow(0, 0, 900, 640);
    frame->ShowWindow(SW_SHOW);
    m_app.OnFileNew();
    if (CMDIChildWnd* child = frame->MDIGetActive()) child->MDIMaximize();
    frame->UpdateWindow();
    control_input::BringToFront(View().m_hWnd);
    control_input::PumpFor(100);
}

ExampleEditor::~ExampleEditor() {
    if (!m_frame) return;
    for (CBaseDoc* doc : m_frame->GetAllDocs()) doc->SetModifiedFlag(FALSE);
    m_frame->DestroyWindow();
    m_app.m_pMainWnd = nullptr;
    control_input::PumpFor(100);
}

// Check this before calling Drawing, which dereferences both pointers.
bool ExampleEditor::IsOpen() const { return m_frame && m_frame->ActiveDrawing(); }

CDrawingDoc& ExampleEditor::Drawing() { return *m_frame->ActiveDrawing(); }

CDrawingView& ExampleEditor::View() { return *static_cast<CDrawingView*>(m_frame->GetActiveView()); }
