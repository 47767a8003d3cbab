// The example's editor inside a suite: its main frame made from the example's own resources
// (menu, accelerators, the drawing template's texts), the drawing template, and one new
// drawing open in a maximized child, as the program starts it. The frame is the application's
// main window and the foreground window while the editor is open.
#pragma once

#include <DaxBase.h>

#include "support/GdiplusSession.h"

class CDrawingDoc;
class CDrawingView;
class CMainFrame;

class ExampleEditor {
public:
    // `drawingClass` is CDrawingDoc or a class derived from it.
    explicit ExampleEditor(CRuntimeClass* drawingClass = nullptr);
    // Destroys the frame without asking about the drawings.
    ~ExampleEditor();
    ExampleEditor(const ExampleEditor&) = delete;
    ExampleEditor& operator=(const ExampleEditor&) = delete;

    bool IsOpen() const;
    CMainFrame& Frame() { return *m_frame; }
    CDrawingDoc& Drawing();
    CDrawingView& View();

private:
    GdiplusSession m_gdiplus;  // as the program starts it, before anything draws
    CWinApp m_app;
    CMainFrame* m_frame = nullptr;
};
