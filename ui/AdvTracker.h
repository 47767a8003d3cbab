// CAdvTracker: the rectangle a tool keeps around the selection, with eight handles and a
// centre mark, in device pixels of the window it works in.
//
// It finds which handle a point hits, sets the cursor for that handle, runs a modal loop that
// drags one handle while the left button is down, and draws itself in one of three modes:
// resize handles (0), rotate and skew icons (1) and lock icons (2).
//
// Ownership: a tracker owns its icon list. The handle size, the cursor table and the two pens
// are shared by every tracker of the process; the pens live while any tracker lives, so
// destroying one tracker never takes them from the others. CreatePen gives all trackers pens
// in the caller's colour.
//
// Threads: the user-interface thread only. Failure: when a pen cannot be made, construction
// and CreatePen throw CResourceException; Track and TrackHandle return 0 when the mouse is
// captured elsewhere, the press missed, or the user cancelled with Escape or the right button.
#pragma once

#include <afxwin.h>

class CImageList;

class AFX_EXT_CLASS CAdvTracker {
public:
    // Style bits of m_nStyle.
    enum StyleFlags : UINT {
        solidLine = 0x01,
        dottedLine = 0x02,
        hatchedBorder = 0x04,     // presses between the handles count too
        resizeInside = 0x08,      // handles drawn and hit inside the rectangle
        resizeOutside = 0x10,     // handles outside the rectangle, at full size
        halfHandleOffset = 0x40,  // with resizeOutside: the handles straddle the edge
    };
    // Hit codes: what a point touches.
    enum TrackerHit {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8,
    };
    // The modes of Draw.
    enum Mode { modeResize = 0, modeRotate = 1, modeLock = 2 };

    CAdvTracker();
    CAdvTracker(const RECT* lpSrcRect, UINT nStyle);
    // Copies every member but the icon list: the copy makes its own when it draws.
    CAdvTracker(const CAdvTracker& other);
    CAdvTracker& operator=(const CAdvTracker& other);

    // The virtual operations, in the order of the class's table of virtual functions.
    // Draws the rectangle while it is dragged; the base draws nothing. m_bErase says whether
    // this call takes an earlier drawing away, m_bFinalErase whether it is the last one.
    virtual void DrawTrackerRect(const RECT* lpRect, CWnd* pWndClipTo, CDC* pDC, CWnd* pWnd);
    // Keeps the rectangle at least m_sizeMin wide and high while handle nHandle moves.
    virtual void AdjustRect(int nHandle, RECT* lpRect);
    // Called with the rectangle as it was before each change during tracking; the base does nothing.
    virtual void OnChangedRect(const CRect& rectOld);
    // One bit per handle 0-7 that is drawn and hit-tested; all eight by default.
    virtual UINT GetHandleMask() const;
    virtual ~CAdvTracker();
    // The handle size for lpRect (m_rect when null): smaller for small rectangles unless the
    // handles sit outside.
    virtual int GetHandleSize(const RECT* lpRect = nullptr) const;

    // Member start values (all but the rectangles) and the one-time process-wide set-up. Calling
    // it again on a tracker resets those values and drops its icon list.
    void Construct();
    // Draws the tracker in the current mode; the int is not used.
    void Draw(CDC* pDC, int nUnused);
    void DrawRotateIco(CDC* pDC, CRect rect);
    void DrawLock(CDC* pDC, CRect rect);

    // Sets the cursor for the handle under the mouse; 1 when it set one. nHitTest as given to
    // OnSetCursor: only HTCLIENT sets a cursor.
    int SetCursor(CWnd* pWnd, UINT nHitTest) const;
    // Hit codes (TrackerHit) of a point in the window's client coordinates.
    int HitTest(CPoint point) const;
    int HitTestHandles(CPoint point) const;
    // The handle as seen on the normalised rectangle when m_rect is inverted.
    int NormalizeHit(int nHandle) const;
    // The whole area the tracker covers, handles included.
    void GetTrueRect(RECT* lpTrueRect) const;
    void GetHandleRect(int nHandle, CRect* pHandleRect) const;
    // Which coordinates of m_rect a handle moves (null for none) and their values now; a
    // coordinate that does not move gives the middle of the rectangle instead.
    void GetModifyPointers(int nHandle, int** ppx, int** ppy, int* px, int* py);

    // Tracks the handle under point until the left button is released; 0 on a miss.
    int Track(CWnd* pWnd, CPoint point, int bAllowInvert = FALSE, CWnd* pWndClipTo = nullptr);
    // Drags a new rectangle from point by its bottom-right corner.
    int TrackRubberBand(CWnd* pWnd, CPoint point, int bAllowInvert = TRUE);
    // The tracking loop. 1 when m_rect changed; 0 when it did not, when the user cancelled
    // (m_rect is then as before) or when another window has the mouse captured.
    int TrackHandle(int nHandle, CWnd* pWnd, CPoint point, CWnd* pWndClipTo);

    // Stores the colour and makes the shared pens in it.
    void SetRectColor(COLORREF color);
    void CreatePen();
    // Loads five cursors of the library's resources into the shared table: corners 0 and 2
    // take c, 1 and 3 take d, top and bottom take a, left and right take b, the centre takes e.
    void SetResizeCursor(UINT a, UINT b, UINT c, UINT d, UINT e);

    int m_nMode = modeResize;
    CImageList* m_pIconList = nullptr;
    int m_nSpare = -1;      // not read by the library
    CPoint m_ptIcon{0, 0};  // top-left of the centre icon as last drawn in mode 1 or 2
    UINT m_nStyle = 0;
    CRect m_rect{0, 0, 0, 0};  // may be inverted: right < left or bottom < top
    CSize m_sizeMin{0, 0};
    int m_nHandleSize = 0;
    COLORREF m_crRectColor = 0;
    BOOL m_bAllowInvert = FALSE;
    CRect m_rectLast{0, 0, 0, 0};
    CSize m_sizeLast{0, 0};
    BOOL m_bErase = FALSE;
    BOOL m_bFinalErase = FALSE;

private:
    // Counts a made tracker among those that keep the shared pens alive.
    static void JoinShared();
    // The image list for the icons with these resource ids, kept while the mode stays.
    CImageList* IconList(const UINT* ids, int count);
};
