// CBaseTool: the base of the mouse tools that act on one drawing view and its document.
//
// The view forwards its mouse messages to its current tool, in model points (millimetres, y up)
// beside device points; every handler of the base answers 1 and does nothing. For live
// previews a tool keeps two off-screen buffers of the view's client size from InitBuffer (a
// drag starts) to DeleteBuffer or the next InitBuffer: the background, copied once per drag,
// and a 32-bit composition buffer, in which each move restores the background and draws the
// preview before one blit to the window. The view's m_nBufferState follows them.
//
// Ownership: the tool owns its buffers and its tracker; it does not own its view or document.
// Threads: the view's user-interface thread. Failure: a buffer that cannot be made stays
// absent, and the drawing that needs it is skipped.
#pragma once

#include <afxwin.h>
#include <ocidl.h>  // tagPOINTF

#include "ui/AdvTracker.h"

class CBaseDoc;
class CBaseView;

// Kinds of tools; the host's tools may use further values.
enum CAD_TOOL_TYPE : int {
    CAD_TOOL_BASE = 0,
    CAD_TOOL_PICK = 1,         // the selection tool
    CAD_TOOL_OWN_TRACKER = 2,  // a tool whose own tracker the view draws
};

class AFX_EXT_CLASS CBaseTool {
public:
    CBaseTool() = default;
    explicit CBaseTool(CWnd* pView);
    CBaseTool(const CBaseTool&) = delete;
    CBaseTool& operator=(const CBaseTool&) = delete;

    // The virtual operations, in the order of the class's table of virtual functions.
    virtual CAD_TOOL_TYPE GetCadToolKind();
    virtual ~CBaseTool();
    virtual int OnRButtonUp(UINT nFlags, POINT point);
    virtual int OnLButtonUp(UINT nFlags, tagPOINTF pt, CPoint point);
    virtual int OnMouseMove(UINT nFlags, tagPOINTF pt, CPoint point);
    virtual int OnLButtonDown(UINT nFlags, tagPOINTF pt, CPoint point);
    virtual int OnLButtonDblClk(UINT nFlags, tagPOINTF pt, CPoint point);
    virtual int OnRButtonDown(UINT nFlags, tagPOINTF pt, CPoint point);
    virtual int OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    virtual int OnSetCursor(CWnd* pWnd, UINT nHitTest);
    virtual int AddNode();
    virtual int OnCreate();

    // Back to resize handles, in the tracker and in the view; true.
    bool CleanPickerState();

    CAD_TOOL_TYPE m_nToolKind = CAD_TOOL_BASE;
    CDC m_dcMem;  // the background buffer's DC
    CBitmap m_bmpMem;
    CDC m_dcDIB;  // the composition buffer's DC
    HBITMAP m_hDIB = nullptr;
    CAdvTracker m_tracker;
    CBaseView* m_pBaseView = nullptr;
    CBaseDoc* m_pBaseDoc = nullptr;

protected:
    // Makes both buffers anew at the view's client size; m_nBufferState becomes 0.
    void InitBuffer();
    void DeleteBuffer();
    // Confines the cursor to the view (clip non-zero) or frees it; keepFlag 0 also records the
    // state in the view's m_bClipCursor.
    void ClipDrawRect(int clip, int keepFlag);
    // The snap mark: an 8-pixel square around the point, outlined in blue.
    int DrawSnapPoint(CDC* pDC, tagPOINTF pt);
    // The snap mark, only while the view reports the pointer snapped.
    int DrawSnapInMousemove(CDC* pDC, tagPOINTF pt);

private:
    void ReleaseBuffers();

    HGDIOBJ m_hOldMem = nullptr;  // what the buffers' DCs held before
    HGDIOBJ m_hOldDIB = nullptr;
};
