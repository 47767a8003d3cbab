// CBaseView: the base of every drawing view.
//
// The view maps model space (millimetres, y up) to its client pixels: isotropic, one logical
// unit per pixel, y up, the origin at the client centre moved by m_ptOffset and m_ptPan; a model
// point becomes a logical one by multiplying with the zoom m_fViewZoom. It converts points and
// rectangles both ways, keeps pointers to the drawing settings it paints with, draws the
// selection tracker of its tools and offers the repaint entry point that tools call.
//
// Construct it while a created CBaseFrame is the main window: it takes the frame's zoom,
// drawing settings and cached config\ZovAZA.cfg (ViewFrame.h). Without a frame it starts at zoom
// 1 with no settings and no file rather than fail. It owns m_pDC (made by the first conversion
// at an explicit zoom, mapped then, and kept with that mapping); it does not own its tools, its
// document or the settings it points at.
//
// Threads: the user-interface thread that owns the window. Failure: conversions never fail;
// DrawTracker answers -1 for a degenerate rectangle or a view without document.
#pragma once

#include <afxwin.h>
#include <gdiplus.h>
#include <ocidl.h>  // tagPOINTF

class CBaseDoc;
class CBaseFrame;
class CBaseTool;
class CIniFile;

class AFX_EXT_CLASS CBaseView : public CScrollView {
    DECLARE_DYNCREATE(CBaseView)
protected:
    CBaseView();

public:
    ~CBaseView() override;

    // Applies the view's mapping to pDC; answers the mapping mode it had.
    int SetMapMode(CDC* pDC);

    // Model to device at m_fViewZoom, model × zoom rounded half away from zero, through a
    // temporary client DC. A rectangle gives the corners (X, Y) and (X + W, Y - H).
    void LP2DP(Gdiplus::RectF& model, CRect& device);
    void LP2DP(tagPOINTF model, CPoint& device, int unused);
    void LP2DP(float x, float y, CPoint& device);
    void LP2DP(CPoint& model, CPoint& device);
    // Model to fractional device points at an explicit zoom, through m_pDC: the whole part is
    // mapped and the fraction carried over (added to x, taken from y).
    void LP2DP(float zoom, const tagPOINTF& model, Gdiplus::PointF& device, int unused);
    // X, Y of the first corner; width and height are second corner minus first.
    void LP2DP(float zoom, Gdiplus::RectF model, Gdiplus::RectF& device);
    // The same for the rulers, at `scale`, through pDC or (when null) a temporary client DC.
    void SupRulerLP2DP(CDC* pDC, tagPOINTF& model, Gdiplus::PointF& device, float scale, int unused);
    void SupRulerLP2DP(CDC* pDC, Gdiplus::RectF& model, CRect& device, float scale);
    // Device to model at m_fViewZoom, through a temporary client DC.
    void DP2LP(CPoint device, tagPOINTF& model);
    void DP2LP(Gdiplus::PointF device, tagPOINTF& model);
    void DP2LP(Gdiplus::RectF device, Gdiplus::RectF& model);

    // Logs the request and invalidates for it: 0 asks refresh mode 2, 1 mode 1, 3 mode 3;
    // other codes change nothing. Answers 0.
    int PaintWindow(int refres);
    // Invalidates, erases and repaints the whole window now.
    void RefreashView();
    int GetClientRectF(Gdiplus::RectF& rect);
    int IsSnaped() { return m_bSnaped; }
    CBaseDoc* GetDocument();

    void OnDraw(CDC* pDC) override;
    // The view's own virtual operations, in this order.
    virtual int HasSelectedTracker();        // 0: the base never draws a tracker
    virtual int HasSelectedShape(int, int);  // 0
    virtual void SetPickState();

    CIniFile* m_pIniFile = nullptr;
    CDC* m_pDC = nullptr;
    float m_fViewZoom = 1;
    int m_nExtentX = 80000;
    int m_nExtentY = 80000;
    CPoint m_ptOffset{0, 0};
    CPoint m_ptPan{0, 0};
    CBaseFrame* m_pFrame = nullptr;
    int m_bClipCursor = 0;
    int m_nPickMode = 0;  // the selection's handles: 0 resize, 1 rotate
    int m_bSelLocked = 0;
    int* m_pShowGrid = nullptr;
    int* m_pShowGuideLine = nullptr;
    int* m_pSnapGrid = nullptr;
    int* m_pSnapGuideline = nullptr;
    int* m_pSnapObject = nullptr;
    int* m_pShowArrow = nullptr;
    float* m_pGridPlex = nullptr;
    COLORREF* m_pRGBBackground = nullptr;
    COLORREF* m_pRGBGrid = nullptr;
    COLORREF* m_pRGBWorkspace = nullptr;
    COLORREF* m_pRGBCenterLine = nullptr;
    COLORREF* m_pRGBGuidesLine = nullptr;
    int m_nBufferState = -1;  // the active tool's drag buffer: -1 none, 0 empty, 1+ background copied
    int m_bSnaped = 0;
    CBaseTool* m_pCurTool = nullptr;
    CBaseTool* m_pPickTool = nullptr;
    tagPOINTF m_ptfSelStart{0, 0};
    tagPOINTF m_ptfSelEnd{0, 0};
    int m_bLButtonDown = 0;
    int m_nSelectState = 0;  // 0 no active selection, else the document's last selection result
    int m_bHitTracker = 0;
    int m_nRefreshMode = 0;
    Gdiplus::RectF m_rcClientF{0, 0, 0, 0};
    // The host's; the library only starts them.
    int m_nHostState = -1;
    int m_nHostFlag = 1;
    int m_nHostValue1 = 0;
    int m_nHostValue2 = 0;
    int m_nHostValue3 = 0;
    int m_nHostValue4 = 0;

protected:
    // Sets the lock state and cursors of the tools' trackers from the selection and draws the
    // tracker around `rect` (model space) when HasSelectedTracker says so.
    int DrawTracker(CDC* pDC, Gdiplus::RectF rect);
    int UpdateClientRectF();

private:
    // m_pDC, made and mapped on first use.
    CDC* CachedDC();

    DECLARE_MESSAGE_MAP()
};
