// A small editor for the selection tool's tests: boxes as shapes, a document that records what
// the tool asks of it, and a drawing view that forwards real mouse messages to its tool.
//
// The view maps 4 pixels to the millimetre around the centre of its 400 x 300 client area, so
// the model point (x, y) lies at the client pixel (200 + 4x, 150 - 4y).
#pragma once

#include <DaxBase.h>

#include <gdiplus.h>

#include <functional>
#include <string>
#include <vector>

namespace uitest {

constexpr int kClientWidth = 400, kClientHeight = 300;
constexpr float kZoom = 4;

class PickView;

// A rectangle in model space that hits anywhere inside and draws its previews as outlines.
class BoxShape : public CBaseShape {
public:
    BoxShape(float x, float y, float w, float h, CAD_SHAPE_TYPE kind = CAD_SHAPE_TYPE(3));

    int IsMe(tagPOINTF p) override;
    int Draw(CDC* pDC, Gdiplus::Graphics*, unsigned long color, int, int, int, int, float dx,
             float dy) override;
    int DrawReSize(CDC* pDC, unsigned long color, tagPOINTF anchor, double sx, double sy) override;
    int DrawRotate(CDC* pDC, unsigned long color, double angle, tagPOINTF centre) override;
    int DrawSlope(CDC* pDC, unsigned long color, tagPOINTF anchor, double kx, double ky) override;

    void DrawOutline(CDC* pDC, COLORREF color);
    void Place(CBaseDoc* doc, CBaseView* view) { SetDocView(doc, view); }

private:
    // The four corners, model space, top-left first, clockwise on screen.
    std::vector<tagPOINTF> Corners() const;
    void DrawPolygon(CDC* pDC, COLORREF color, const std::vector<tagPOINTF>& corners, float dx = 0,
                     float dy = 0);
};

// Answers selections as a host document would and records every editing request as a line.
class RecordingDoc : public CBaseDoc {
public:
    RecordingDoc() = default;

    std::vector<std::string> calls;
    std::vector<BoxShape*> boxes;

    BoxShape* Add(float x, float y, float w, float h, CAD_SHAPE_TYPE kind = CAD_SHAPE_TYPE(3));
    // Selects exactly these, as a finished box selection would.
    void Select(std::initializer_list<BoxShape*> shapes);
    // The calls after the selection ones, which every release makes.
    std::vector<std::string> Edits() const;

    int SelectShape(tagPOINTF& from, tagPOINTF& to, unsigned int flags) override;
    int SelectTheShape(CBaseShape* shape, bool bAdd) override;
    int MoveShape(float dx, float dy, bool bCopy) override;
    int ZoomShape(tagPOINTF center, double sx, double sy, int nMode) override;
    int RotateShape(double angle, tagPOINTF center, bool bCopy) override;
    int SlopeShape(tagPOINTF center, double a, double b, int nMode) override;
    int UpdateRecored(int a, int b) override;
    void ModifyShapeCap(CBaseShape* shape) override;

private:
    void Record(const char* format, ...);
    void UpdateSelectionRect();
};

// The host's view: paints the boxes and the tracker, and forwards the mouse to its tool.
class PickView : public CBaseView {
public:
    PickView() = default;

    // Runs after each forwarded move, inside the tracker's loop too: for looking at a drag.
    std::function<void()> afterMove;

    int HasSelectedTracker() override { return m_nSelectState != 0; }
    void OnDraw(CDC* pDC) override;
    using CBaseView::DrawTracker;
    using CBaseView::UpdateClientRectF;

protected:
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }

    DECLARE_MESSAGE_MAP()
};

}  // namespace uitest

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace uitest {

// A frameless top-level window filled by a PickView of a RecordingDoc with two boxes, and the
// selection tool as the view's current tool:
//   a: model (-20, 10) 10 x 10, on screen (120, 110)-(160, 150)
//   b: model (5, 10) 15 x 10,   on screen (220, 110)-(280, 150)
class EditorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes exactly these the selection, in the handle mode given, and paints the tracker.
    void SelectOnly(std::initializer_list<BoxShape*> shapes, int pickMode = 0);
    // Paints now and handles what is queued, the input above included.
    void Repaint();
    void Pump();
    HWND View() const { return view->GetSafeHwnd(); }

    CWnd host;
    RecordingDoc* doc = nullptr;  // closed with its last view
    PickView* view = nullptr;     // deletes itself with its window
    std::unique_ptr<CPickTool> tool;
    BoxShape* a = nullptr;
    BoxShape* b = nullptr;
};

}  // namespace uitest
