/*
 * Builds a small drawing editor around the selection tool and logs what the tool asks of its
 * document. A mouse message enters the view, is converted to model coordinates and goes to the
 * current tool; the document's overrides write the resulting requests to calls, and several also
 * redraw the view. UpdateSelectionRect must run after the boxes' selection flags change, because
 * the tracker is painted from the rectangle it stores. Model Y grows upwards, so a box's Y is its
 * top edge and its bottom is Y minus Height.
 */
#include "PickFixtures.h"

#include <cmath>
#include <cstdarg>
#include <numbers>

namespace uitest {

BoxShape::BoxShape(float x, float y, float w, float h, CAD_SHAPE_TYPE kind) {
    Gdiplus::RectF rect(x, y, w, h);
    SetShapeRect(rect);
    m_nShapeKind = kind;
}

int BoxShape::IsMe(tagPOINTF p) {
    const Gdiplus::RectF& r = m_rcShape;
    return p.x >= r.X && p.x <= r.X + r.Width && p.y <= r.Y && p.y >= r.Y - r.Height ? 1 : 0;
}

std::vector<tagPOINTF> BoxShape::Corners() const {
    const Gdiplus::RectF& r = m_rcShape;
    return {{r.X, r.Y}, {r.X + r.Width, r.Y}, {r.X + r.Width, r.Y - r.Height}, {r.X, r.Y - r.Height}};
}

// The points go through the view's LP2DP, so the box needs its view from Place first. dx and dy
// are added after the conversion and are therefore pixels, not model units.
void BoxShape::DrawPolygon(CDC* pDC, COLORREF color, const std::vector<tagPOINTF>& corners, float dx,
                           float dy) {
    std::vector<POINT> device;
    for (tagPOINTF c : corners) {
        Gdiplus::PointF p;
        m_pView->LP2DP(m_pView->m_fViewZoom, c, p, 0);
        device.push_back({LONG(std::lround(p.X + dx)), LONG(std::lround(p.Y + dy))});
    }
    // Polyline does not close the figure itself, so the first corner is repeated; corners must not
    // be empty, as front() needs an element.
    device.push_back(device.front());
    CPen pen(PS_SOLID, 2, color);
    CPen* old = pDC->SelectObject(&pen);
    pDC->Polyline(device.data(), int(device.size()));
    pDC->SelectObject(old);
}

void BoxShape::DrawOutline(CDC* pDC, COLORREF color) { DrawPolygon(pDC, color, Corners()); }

int BoxShape::Draw(CDC* pDC, Gdiplus::Graphics*, unsigned long color, int, int, int, int, float dx,
                   float dy) {
    DrawPolygon(pDC, color, Corners(), dx, dy);
    return 0;
}

int BoxShape::DrawReSize(CDC* pDC, unsigned long color, tagPOINTF a, double sx, double sy) {
    std::vector<tagPOINTF> corners = Corners();
    // Scales each corner's distance from the anchor, which stays put: with the anchor at x = -20
    // and sx = 2, a corner at x = -10 goes to -20 + 10 * 2 = 0.
    for (tagPOINTF& c : corners) c = {float(a.x + (c.x - a.x) * sx), float(a.y + (c.y - a.y) * sy)};
    DrawPolygon(pDC, color, corners);
    return 0;
}

int BoxShape::DrawRotate(CDC* pDC, unsigned long color, double angle, tagPOINTF o) {
    const double r = angle * std::numbers::pi / 180, cs = std::cos(r), sn = std::sin(r);
    std::vector<tagPOINTF> corners = Corners();
    for (tagPOINTF& c : corners) {
        const double x = c.x - o.x, y = c.y - o.y;
        c = {float(o.x + x * cs - y * sn), float(o.y + x * sn + y * cs)};
    }
    DrawPolygon(pDC, color, corners);
    return 0;
}

int BoxShape::DrawSlope(CDC* pDC, unsigned long color, tagPOINTF a, double kx, double ky) {
    std::vector<tagPOINTF> corners = Corners();
    // Both new coordinates are computed from the old c before it is assigned. With kx = 0.5, a
    // corner 10 above the anchor moves 5 to the right.
    for (tagPOINTF& c : corners) c = {float(c.x + kx * (c.y - a.y)), float(c.y + ky * (c.x - a.x))};
    DrawPolygon(pDC, color, corners);
    return 0;
}

// The view must already be attached to the document, because GetView() supplies the one the box
// draws through. The order of boxes is also the painting order.
BoxShape* RecordingDoc::Add(float x, float y, float w, float h, CAD_SHAPE_TYPE kind) {
    auto* box = new BoxShape(x, y, w, h, kind);
    AddNewShape(box);
    m_ShapeList.AddTail(box);
    boxes.push_back(box);
    box->Place(this, GetView());
    return box;
}

void RecordingDoc::Record(const char* format, ...) {
    char line[256];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    calls.emplace_back(line);
}

void RecordingDoc::UpdateSelectionRect() {
    m_pSingleSelShape = m_SelShapeList.GetCount() == 1 ? m_SelShapeList.GetHead() : nullptr;
    Gdiplus::RectF all(0, 0, 0, 0);
    // The first selected box replaces the zero rectangle; merging with it would pull the origin
    // into the result. Boxes (-20, 10) 10 x 10 and (5, 10) 15 x 10 together give (-20, 10) 40 x
    // 10.
    bool first = true;
    for (BoxShape* box : boxes) {
        if (!box->IsSelected()) continue;
        const Gdiplus::RectF r = box->GetShapeRect();
        if (first) {
            all = r;
            first = false;
            continue;
        }
        const float left = (std::min)(all.X, r.X), top = (std::max)(all.Y, r.Y);
        const float right = (std::max)(all.X + all.Width, r.X + r.Width);
        const float bottom = (std::min)(all.Y - all.Height, r.Y - r.Height);
        all = {left, top, right - left, top - bottom};
    }
    m_rcShapeRect = all;
}

void RecordingDoc::Select(std::initializer_list<BoxShape*> shapes) {
    for (BoxShape* box : boxes) box->SetSelectFlag(0, true);
    for (BoxShape* box : shapes) box->SetSelectFlag(1, true);
    UpdateSelectionRect();
}

std::vector<std::string> RecordingDoc::Edits() const {
    std::vector<std::string> edits;
    // Tests the prefix only, so both SelectShape and SelectTheShape lines are dropped.
    for (const std::string& c : calls)
        if (c.rfind("Select", 0) != 0) edits.push_back(c);
    return edits;
}

// A point selects the top box under it, a box every box inside it; Ctrl adds to the selection.
int RecordingDoc::SelectShape(tagPOINTF& from, tagPOINTF& to, unsigned int flags) {
    Record("SelectShape(%u)", flags);
    if (!(flags & MK_CONTROL))
        for (BoxShape* box : boxes) box->SetSelectFlag(0, true);
    const float left = (std::min)(from.x, to.x), right = (std::max)(from.x, to.x);
    const float bottom = (std::min)(from.y, to.y), top = (std::max)(from.y, to.y);
    // A drag of less than half a model unit both ways counts as a click; at the fixture's zoom of
    // 4 that is under 2 pixels.
    const bool isPoint = right - left < 0.5f && top - bottom < 0.5f;
    // Later boxes are painted over earlier ones, so going backwards finds the top one first.
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
        BoxShape* box = *it;
        const Gdiplus::RectF r = box->GetShapeRect();
        const bool hit =
            isPoint ? box->IsMe(from) > 0
                    : r.X >= left && r.X + r.Width <= right && r.Y <= top && r.Y - r.Height >= bottom;
        if (!hit) continue;
        if (!box->IsSelected()) box->SetSelectFlag(1, true);
        // Stops even if the top box was selected already, so a Ctrl click neither reaches the box
        // beneath nor deselects anything.
        if (isPoint) break;
    }
    UpdateSelectionRect();
    FreshView();
    return int(m_SelShapeList.GetCount());
}

int RecordingDoc::SelectTheShape(CBaseShape*, bool bAdd) {
    Record("SelectTheShape(%d)", bAdd);
    return 0;
}

// The edits change nothing here, but redraw the view as a host's document does after one.
int RecordingDoc::MoveShape(float dx, float dy, bool bCopy) {
    // Three decimals keep float noise out of comparisons: a move by 2.5 and -1 without a copy
    // reads MoveShape(2.500,-1.000,0).
    Record("MoveShape(%.3f,%.3f,%d)", dx, dy, bCopy);
    FreshView();
    return 0;
}

int RecordingDoc::ZoomShape(tagPOINTF c, double sx, double sy, int nMode) {
    Record("ZoomShape(%.3f,%.3f,%.3f,%.3f,%d)", c.x, c.y, sx, sy, nMode);
    FreshView();
    return 0;
}

int RecordingDoc::RotateShape(double angle, tagPOINTF c, bool bCopy) {
    Record("RotateShape(%.3f,%.3f,%.3f,%d)", angle, c.x, c.y, bCopy);
    FreshView();
    return 0;
}

int RecordingDoc::SlopeShape(tagPOINTF c, double a, double b, int nMode) {
    Record("SlopeShape(%.3f,%.3f,%.3f,%.3f,%d)", c.x, c.y, a, b, nMode);
    FreshView();
    return 0;
}

int RecordingDoc::UpdateRecored(int a, int b) {
    Record("UpdateRecored(%d,%d)", a, b);
    return 0;
}

void RecordingDoc::ModifyShapeCap(CBaseShape*) { Record("ModifyShapeCap"); }

BEGIN_MESSAGE_MAP(PickView, CBaseView)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_SETCURSOR()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

void PickView::OnDraw(CDC* pDC) {
    CRect client;
    GetClientRect(&client);
    // OnEraseBkgnd leaves the background alone, so the whole client area is filled here.
    pDC->FillSolidRect(&client, RGB(255, 255, 255));
    auto* doc = static_cast<RecordingDoc*>(GetDocument());
    if (!doc) return;
    for (BoxShape* box : doc->boxes) box->DrawOutline(pDC, box->IsSelected() ? RGB(200, 0, 0) : RGB(0, 0, 0));
    if (m_nSelectState) DrawTracker(pDC, doc->m_rcShapeRect);
}

void PickView::OnLButtonDown(UINT flags, CPoint point) {
    tagPOINTF pt{};
    DP2LP(point, pt);
    // Both ends start at the press; later events move only the end, while m_bLButtonDown is set,
    // and store it before calling the tool.
    m_ptfSelStart = m_ptfSelEnd = pt;
    if (m_pCurTool) m_pCurTool->OnLButtonDown(flags, pt, point);
}

void PickView::OnMouseMove(UINT flags, CPoint point) {
    tagPOINTF pt{};
    DP2LP(point, pt);
    if (m_bLButtonDown) m_ptfSelEnd = pt;
    if (m_pCurTool) m_pCurTool->OnMouseMove(flags, pt, point);
    if (afterMove) afterMove();
}

void PickView::OnLButtonUp(UINT flags, CPoint point) {
    tagPOINTF pt{};
    DP2LP(point, pt);
    if (m_bLButtonDown) m_ptfSelEnd = pt;
    if (m_pCurTool) m_pCurTool->OnLButtonUp(flags, pt, point);
}

void PickView::OnLButtonDblClk(UINT flags, CPoint point) {
    tagPOINTF pt{};
    DP2LP(point, pt);
    if (m_pCurTool) m_pCurTool->OnLButtonDblClk(flags, pt, point);
}

BOOL PickView::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    if (m_pCurTool && m_pCurTool->OnSetCursor(wnd, hitTest)) return TRUE;
    return CBaseView::OnSetCursor(wnd, hitTest, message);
}

}  // namespace uitest

namespace uitest {

void EditorTest::SetUp() {
    ASSERT_TRUE(host.CreateEx(0, nullptr, L"editor", WS_POPUP | WS_VISIBLE, 40, 40, kClientWidth,
                              kClientHeight, nullptr, nullptr));
    doc = new RecordingDoc;
    CCreateContext context;
    context.m_pCurrentDoc = doc;
    view = new PickView;
    ASSERT_TRUE(view->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, kClientWidth, kClientHeight),
                             &host, 1, &context));
    view->m_fViewZoom = kZoom;
    tool = std::make_unique<CPickTool>(view);
    view->m_pCurTool = view->m_pPickTool = tool.get();
    // The boxes come after the view and its zoom, since Add hands them the document's view.
    a = doc->Add(-20, 10, 10, 10);
    b = doc->Add(5, 10, 15, 10);
    ::SetForegroundWindow(host);
    host.SetFocus();
    Repaint();
}

void EditorTest::TearDown() {
    // Cleared before the tool is destroyed, because the handlers call any non-null tool and the
    // window can still receive messages until it is gone. view is null here if creating the host
    // failed.
    if (view) view->m_pCurTool = view->m_pPickTool = nullptr;
    tool.reset();
    if (host.GetSafeHwnd()) host.DestroyWindow();
    Pump();
}

void EditorTest::SelectOnly(std::initializer_list<BoxShape*> shapes, int pickMode) {
    doc->Select(shapes);
    view->m_nSelectState = 1;
    view->m_nPickMode = pickMode;
    Repaint();
    // Cleared last, so the test's log starts empty whatever the repaint recorded.
    doc->calls.clear();
}

void EditorTest::Pump() {
    // Input travels through the server: give it a moment to arrive before the queue counts as empty.
    for (int quiet = 0; quiet < 3;) {
        MSG msg;
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // Any message restarts the count, so the loop ends only after three empty looks in a
            // row, about 30 ms of quiet.
            quiet = 0;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        } else {
            ++quiet;
            Sleep(10);
        }
    }
}

void EditorTest::Repaint() {
    Pump();
    view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    Pump();
}

}  // namespace uitest
