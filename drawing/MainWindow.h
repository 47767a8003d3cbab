// The questions that shapes, documents and text elements ask the editor's windows.
//
// A new shape takes the active document, that document's view and default pen, and the
// frame's pixels per millimetre from the main window when it is the library's frame; a fixed
// text element takes the login user's name. The editor's user-interface layer answers these;
// without a frame (no application, no main window, one of another class, or no active
// document) the answers are the fall-backs below. Documents ask which of their views is a
// drawing view, and have it repainted. Call on the user-interface thread, except for
// MainWindowHandle, which any thread may ask.
#pragma once

#include <afx.h>

#include "drawing/PenPar.h"

#include <vector>

class CBaseDoc;
class CBaseView;
class CIniFile;
class CView;
struct tagDrawPar;

struct NewShapeContext {
    CBaseDoc* pDoc = nullptr;
    CBaseView* pView = nullptr;
    unsigned char cPen = 0;
    float fZoom = 1.0f;
};

// What a shape made now takes: the active document's, or the fall-back above.
NewShapeContext MainWindowNewShapeContext();

// The drawing scale of a view: the frame's pixels per millimetre times the view's zoom.
float MainWindowViewZoom(const CBaseView* view);

// The drawing view that `view` is, or null when it is a view of another class.
CBaseView* AsDrawingView(CView* view);
// Invalidates the whole client area of the view, with erasing: it repaints later.
void RepaintDrawingView(CBaseView* view);
// The name of the user logged in to the frame, asked anew on every call; empty without a frame.
CString MainWindowLoginUserName();
// The frame's active document, asked anew on every call; null without a frame or document.
CBaseDoc* MainWindowActiveDoc();
// The application's main window, of whatever class, as the target of messages that library
// code posts from other threads; null without an application or before it has a main window.
HWND MainWindowHandle();

// The parameter manager's pen table and drawing settings, reached through the frame; null when
// the main window is not the library's frame.
const std::vector<tagPenPar>* MainWindowPenTable();
tagDrawPar* MainWindowDrawSettings();
// The frame's cached copy of config\ZovAZA.cfg, which it writes over the file when it goes; null
// without a created frame. Whoever writes that file while a frame lives writes this copy too,
// or the frame's copy would undo the change at shut-down.
CIniFile* MainWindowConfigFile();
