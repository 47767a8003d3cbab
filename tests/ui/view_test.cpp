// The drawing view's mapping, repaint codes and tracker drawing, and the tool base's buffers,
// on the 400 x 300 view of the editor fixture (4 pixels to the millimetre, origin (200, 150)).
#include "PickFixtures.h"
#include "support/GdiplusSession.h"
#include "support/HandleCount.h"

#include <cstdio>
#include <string>

namespace uitest {
namespace {

GdiplusSession gdiplus;

class ViewTest : public EditorTest {};

TEST_F(ViewTest, PointConversionsRoundHalfAwayFromZero) {
    struct Case {
        tagPOINTF model;
        CPoint device;
    } cases[] = {
        {{0.125f, -0.125f}, {201, 151}},  // (0.5, -0.5) logical: away from zero both ways
        {{-0.125f, 0.125f}, {199, 149}},
        {{0.1f, 0.1f}, {200, 150}},  // 0.4 rounds to 0
        {{-20, 10}, {120, 110}},
    };
    for (const Case& c : cases) {
        CPoint device;
        view->LP2DP(c.model, device, 0);
        EXPECT_EQ(c.device, device) << c.model.x << "," << c.model.y;
        view->LP2DP(c.model.x, c.model.y, device);
        EXPECT_EQ(c.device, device);
    }
    CPoint whole(2, -3), device;
    view->LP2DP(whole, device);
    EXPECT_EQ(CPoint(208, 162), device);

    Gdiplus::RectF model(-20, 10, 10, 10);
    CRect rect;
    view->LP2DP(model, rect);
    EXPECT_EQ(CRect(120, 110, 160, 150), rect);
}

TEST_F(ViewTest, FractionalConversionsCarryTheRemainder) {
    Gdiplus::PointF p;
    view->LP2DP(4, tagPOINTF{0.3f, -0.3f}, p, 0);  // (1.2, -1.2): (1, -1) mapped, 0.2 carried
    EXPECT_NEAR(201.2, p.X, 1e-4);
    EXPECT_NEAR(151.2, p.Y, 1e-4);
    ASSERT_NE(nullptr, view->m_pDC);  // made on first use and kept
    EXPECT_EQ(MM_ISOTROPIC, view->m_pDC->GetMapMode());

    Gdiplus::RectF device;
    view->LP2DP(2, Gdiplus::RectF(-20, 10, 10, 10), device);  // corners (-40, 20), (-20, 0)
    EXPECT_FLOAT_EQ(160, device.X);
    EXPECT_FLOAT_EQ(130, device.Y);
    EXPECT_FLOAT_EQ(20, device.Width);
    EXPECT_FLOAT_EQ(20, device.Height);

    // Rulers: x mapped whole, y with its remainder and truncated again. Corners (1.2, 1.2) and
    // (5.2, -2.8): y 149 - 0.2 gives 148, y 152 + 0.8 gives 152.
    Gdiplus::RectF ruler(0.3f, 0.3f, 1, 1);
    CRect r;
    const int gdi = GdiObjectCount();
    view->SupRulerLP2DP(nullptr, ruler, r, 4);
    EXPECT_EQ(CRect(201, 148, 205, 152), r);
    tagPOINTF q{0.3f, -0.3f};
    view->SupRulerLP2DP(nullptr, q, p, 4, 0);
    EXPECT_NEAR(201.2, p.X, 1e-4);
    EXPECT_EQ(gdi, GdiObjectCount()) << "a ruler conversion without a DC leaves none behind";

    // A DC of the caller's keeps its own mapping: MM_TEXT, no origin.
    CClientDC plain(view);
    view->SupRulerLP2DP(&plain, q, p, 4, 0);
    EXPECT_NEAR(1.2, p.X, 1e-4);
    EXPECT_NEAR(-0.8, p.Y, 1e-4);
}

TEST_F(ViewTest, DeviceToModel) {
    tagPOINTF m{};
    view->DP2LP(CPoint(204, 146), m);
    EXPECT_FLOAT_EQ(1, m.x);
    EXPECT_FLOAT_EQ(1, m.y);
    view->DP2LP(Gdiplus::PointF(204.5f, 146.5f), m);  // logical (4.5, 3.5)
    EXPECT_FLOAT_EQ(1.125f, m.x);
    EXPECT_FLOAT_EQ(0.875f, m.y);
    Gdiplus::RectF model;
    view->DP2LP(Gdiplus::RectF(120, 110, 40, 40), model);  // (120, 110) and (160, 70)
    EXPECT_FLOAT_EQ(-20, model.X);
    EXPECT_FLOAT_EQ(10, model.Y);
    EXPECT_FLOAT_EQ(10, model.Width);
    EXPECT_FLOAT_EQ(10, model.Height);

    view->UpdateClientRectF();
    Gdiplus::RectF client;
    EXPECT_EQ(0, view->GetClientRectF(client));
    EXPECT_FLOAT_EQ(-50, client.X);
    EXPECT_FLOAT_EQ(37.5f, client.Y);
    EXPECT_FLOAT_EQ(100, client.Width);
    EXPECT_FLOAT_EQ(75, client.Height);
}

TEST_F(ViewTest, OffsetAndPanMoveTheOrigin) {
    view->m_ptOffset = {10, 0};
    view->m_ptPan = {0, -20};
    CPoint device;
    view->LP2DP(0.0f, 0.0f, device);
    EXPECT_EQ(CPoint(210, 130), device);
    CClientDC dc(view);
    EXPECT_EQ(MM_TEXT, view->SetMapMode(&dc));
    EXPECT_EQ(MM_ISOTROPIC, view->SetMapMode(&dc));
}

std::string ReadAll(const std::wstring& path) {
    std::string text;
    if (FILE* in = _wfopen(path.c_str(), L"rb")) {
        char chunk[4096];
        for (size_t n; (n = fread(chunk, 1, sizeof chunk, in)) > 0;) text.append(chunk, n);
        fclose(in);
    }
    return text;
}

std::wstring TodaysLog() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    wchar_t path[64];
    swprintf(path, 64, L"Log\\%04d%02d%02d\\run.log", now.wYear, now.wMonth, now.wDay);
    return path;
}

TEST_F(ViewTest, PaintWindowLogsEveryCodeAndKeepsTheKnownOnes) {
    struct Case {
        int refres, mode;
    } cases[] = {{0, 2}, {1, 1}, {3, 3}, {2, 3}, {-1, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(0, view->PaintWindow(c.refres));
        EXPECT_EQ(c.mode, view->m_nRefreshMode) << c.refres;
    }
    const std::string log = ReadAll(TodaysLog());
    EXPECT_NE(std::string::npos, log.find("PaintWindow  refres=2"));
    EXPECT_NE(std::string::npos, log.find("PaintWindow  refres=-1"));
}

// A tool whose tracker the view draws in place of the selection tool's.
class OwnTrackerTool : public CBaseTool {
public:
    explicit OwnTrackerTool(CWnd* view) : CBaseTool(view) { m_nToolKind = CAD_TOOL_OWN_TRACKER; }
};

TEST_F(ViewTest, DrawTrackerFollowsTheLastSelectedShape) {
    CClientDC dc(view);
    const Gdiplus::RectF rect(-20, 10, 10, 10);
    EXPECT_EQ(-1, view->DrawTracker(&dc, Gdiplus::RectF(0, 0, 1e-8f, 1)));

    CBaseTool plain(view);
    view->m_pCurTool = &plain;
    a->bLock = 1;
    doc->Select({a, b});
    view->m_nSelectState = 1;
    EXPECT_EQ(0, view->DrawTracker(&dc, rect));
    EXPECT_EQ(0, view->m_bSelLocked);  // b comes after a in the drawing
    doc->Select({a});
    EXPECT_EQ(0, view->DrawTracker(&dc, rect));
    EXPECT_EQ(1, view->m_bSelLocked);
    EXPECT_EQ(CAdvTracker::modeLock, plain.m_tracker.m_nMode);
    EXPECT_EQ(CAdvTracker::modeLock, tool->m_tracker.m_nMode);
    EXPECT_EQ(CRect(112, 102, 168, 158), tool->m_tracker.m_rect);  // the pick tool's, grown by 8

    // Without a current tool the pick tool's tracker still shows the state.
    view->m_pCurTool = nullptr;
    a->bLock = 0;
    EXPECT_EQ(0, view->DrawTracker(&dc, rect));
    EXPECT_EQ(CAdvTracker::modeResize, tool->m_tracker.m_nMode);

    // A tool of its own tracker gets the rectangle; the pick tool's stays where it was.
    OwnTrackerTool own(view);
    view->m_pCurTool = &own;
    EXPECT_EQ(0, view->DrawTracker(&dc, Gdiplus::RectF(5, 10, 15, 10)));
    EXPECT_EQ(CRect(212, 102, 288, 158), own.m_tracker.m_rect);
    EXPECT_EQ(CRect(112, 102, 168, 158), tool->m_tracker.m_rect);

    // With nothing to show the state is still kept, and no tracker moves.
    view->m_pCurTool = tool.get();
    view->m_nSelectState = 0;
    view->m_nPickMode = 1;
    a->bLock = 1;
    EXPECT_EQ(0, view->DrawTracker(&dc, Gdiplus::RectF(5, 10, 15, 10)));
    EXPECT_EQ(CAdvTracker::modeLock, tool->m_tracker.m_nMode);
    EXPECT_EQ(CRect(112, 102, 168, 158), tool->m_tracker.m_rect);
}

TEST_F(ViewTest, AViewWithoutDocumentDrawsNoTracker) {
    auto* lone = new PickView;  // deletes itself with its window
    ASSERT_TRUE(lone->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &host, 2));
    CClientDC dc(lone);
    EXPECT_EQ(nullptr, lone->GetDocument());
    EXPECT_EQ(-1, lone->DrawTracker(&dc, Gdiplus::RectF(0, 10, 10, 10)));
    lone->DestroyWindow();
}

TEST_F(ViewTest, PenArrowsScaleWithTheViewZoom) {
    struct Case {
        bool withView;
        float zoom, length, width;
    } cases[] = {
        {true, 1, 1.5f, 0.75f},   {true, 0.4f, 0.8f, 0.4f},  // 0.6 by 0.3, held at the minimum
        {true, 0.1f, 0.8f, 0.4f}, {true, 4, 6, 3},
        {true, 10, 6, 3},         {false, 0, 6, 3},  // without a view nothing scales it
    };
    for (const Case& c : cases) {
        BoxShape shape(0, 1, 1, 1);
        shape.Place(nullptr, c.withView ? view : nullptr);
        view->m_fViewZoom = c.zoom;
        CClientDC dc(view);
        Gdiplus::Graphics graphics(dc.GetSafeHdc());
        Gdiplus::Pen pen(Gdiplus::Color(255, 0, 0, 0), 1);
        shape.SetPenArrow(graphics, pen);
        ASSERT_EQ(Gdiplus::LineCapCustom, pen.GetEndCap());
        Gdiplus::AdjustableArrowCap cap(1, 1, TRUE);
        ASSERT_EQ(Gdiplus::Ok, pen.GetCustomEndCap(&cap));
        EXPECT_FLOAT_EQ(c.length, cap.GetHeight()) << c.zoom;
        EXPECT_FLOAT_EQ(c.width, cap.GetWidth()) << c.zoom;
    }
}

// The tool's buffers come and go with the view's state, and never outlive it.
class BufferTool : public CBaseTool {
public:
    using CBaseTool::CBaseTool;
    using CBaseTool::DeleteBuffer;
    using CBaseTool::DrawSnapInMousemove;
    using CBaseTool::InitBuffer;
};

TEST_F(ViewTest, ToolBuffersFollowTheViewsState) {
    BufferTool t(view);
    EXPECT_EQ(doc, t.m_pBaseDoc);
    t.InitBuffer();  // once, for the objects that stay
    t.DeleteBuffer();
    const int gdi = GdiObjectCount();
    t.InitBuffer();
    EXPECT_EQ(0, view->m_nBufferState);
    ASSERT_NE(nullptr, t.m_hDIB);
    DIBSECTION dib{};
    ASSERT_EQ(int(sizeof dib), GetObjectW(t.m_hDIB, sizeof dib, &dib));
    EXPECT_EQ(kClientWidth, dib.dsBmih.biWidth);
    EXPECT_EQ(kClientHeight, dib.dsBmih.biHeight);  // bottom-up
    EXPECT_EQ(32, dib.dsBmih.biBitCount);
    t.InitBuffer();  // anew, not twice
    t.DeleteBuffer();
    EXPECT_EQ(-1, view->m_nBufferState);
    EXPECT_EQ(nullptr, t.m_hDIB);
    EXPECT_EQ(gdi, GdiObjectCount());

    // The snap mark: an 8-pixel blue square round the point, only while snapped.
    CClientDC dc(view);
    dc.FillSolidRect(0, 0, kClientWidth, kClientHeight, RGB(255, 255, 255));
    t.DrawSnapInMousemove(&dc, {5, 5});  // (220, 130)
    EXPECT_EQ(RGB(255, 255, 255), dc.GetPixel(216, 126));
    view->m_bSnaped = 1;
    t.DrawSnapInMousemove(&dc, {5, 5});
    EXPECT_EQ(RGB(0, 0, 255), dc.GetPixel(216, 126));
    EXPECT_EQ(RGB(0, 0, 255), dc.GetPixel(223, 133));
    EXPECT_EQ(RGB(255, 255, 255), dc.GetPixel(224, 134));
}

}  // namespace
}  // namespace uitest
