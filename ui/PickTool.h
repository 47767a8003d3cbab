// CPickTool: the editor's selection tool.
//
// A click or a dragged box selects shapes through the document. A drag that starts on the
// tracker's handles resizes (resize mode) or turns and skews (rotate mode) the selection; one
// that starts on the centre mark or on a selected shape moves it. While the mouse moves, the
// tool draws a live preview of the selected unlocked shapes in its buffers; on release it
// asks the document for the change (ZoomShape, RotateShape, SlopeShape, MoveShape) and then
// for UpdateRecored (1, 1). A click on a handle or the centre mark switches the handles
// between resize and rotate; a double click on a lone selected shape of kind 13 asks the
// document to edit it (ModifyShapeCap). A drag that defines no finite change asks nothing.
//
// The host's view creates the tool with itself and forwards its mouse messages to it; a press
// on a handle or the centre mark runs the tracker's modal loop, which dispatches the moves and
// the release back through the view to this tool. Every other press captures the mouse for the
// view, so every drag ends here with its release, even one let go over another window.
// Ownership as CBaseTool. Threads: the view's user-interface thread.
#pragma once

#include <afxwin.h>

#include "drawing/BaseDoc.h"
#include "ui/BaseTool.h"

namespace pick {
struct NinePoints;
}

class AFX_EXT_CLASS CPickTool : public CBaseTool {
public:
    explicit CPickTool(CWnd* pView);

    int OnLButtonDown(UINT nFlags, tagPOINTF pt, CPoint point) override;
    int OnMouseMove(UINT nFlags, tagPOINTF pt, CPoint point) override;
    int OnLButtonUp(UINT nFlags, tagPOINTF pt, CPoint point) override;
    int OnLButtonDblClk(UINT nFlags, tagPOINTF pt, CPoint point) override;
    int OnSetCursor(CWnd* pWnd, UINT nHitTest) override;

    // The hit of the last press: -1 nothing, 0-3 corners, 4-7 edges, 8 centre mark, 9 a body.
    int GetHitTrackermsg() { return m_nHit; }

    int m_nHit = -1;
    tagPOINTF m_ptDown{0, 0};
    tagPOINTF m_ptUp{0, 0};
    CPoint m_ptDownDev{0, 0};  // fixed corner of the rubber band
    CPoint m_ptBandDev{0, 0};  // its moving corner
    tagPOINTF m_ptCenter{0, 0};
    int m_nShiftDown = 0;
    CBaseShapeList* m_pShapeList = nullptr;  // the document's, in drawing order

private:
    CPickTool() = default;

    // Applies the finished drag; 0 applied (or nothing to do), -1 nothing to apply.
    int OnSaveMsg();
    int OnDrawTempDotline(CDC* pDC, CPoint point);
    int OnDrawMsg(CDC* pDC, COLORREF color, tagPOINTF pt);
    int IsSelectedTracker();
    int OnMove();
    int OnRotate();
    int OnReSize(int hit);
    int OnSlope(int hit);
    int DrawMove(CDC* pDC, COLORREF color, tagPOINTF pt);
    int DrawRotate(CDC* pDC, COLORREF color, tagPOINTF pt);
    int DrawReSize(CDC* pDC, COLORREF color, int hit, tagPOINTF pt);
    int DrawSlope(CDC* pDC, COLORREF color, int hit, tagPOINTF pt);

    pick::NinePoints SelectionPoints();
    Gdiplus::RectF SelectionRect();
    // Ends a drag that the tracker's loop gave up (Escape, the right button, a lost capture).
    void CancelDrag();
    // Calls draw(shape, shift) for each shape a preview shows: the selected unlocked ones, and
    // for a lone selected shape that drives its array also the array members (of its kind only,
    // unless allKinds), with shift = member's corner minus the lone shape's.
    template <class Draw>
    void ForEachPreviewShape(bool allKinds, Draw draw);
};
