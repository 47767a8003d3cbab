#include <windows.h>

#include <cstdlib>

#include "FrameFixtures.h"
#include "support/MessageBoxHook.h"

namespace {

// A view of a 2000 by 1500 page with a red square whose top left corner is at logical (500, 400).
class CPageView : public CScrollView {
    DECLARE_DYNCREATE(CPageView)
public:
    void OnInitialUpdate() override {
        SetScrollSizes(MM_TEXT, CSize(2000, 1500));
        CScrollView::OnInitialUpdate();
    }
    void OnDraw(CDC* pDC) override {
        pDC->FillSolidRect(0, 0, 2000, 1500, RGB(255, 255, 255));
        pDC->FillSolidRect(500, 400, 20, 20, RGB(255, 0, 0));
    }
    using CScrollView::SetScrollSizes;
};
IMPLEMENT_DYNCREATE(CPageView, CScrollView)

class Scrolling : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.MakeMainFrame());
        auto* pages = new CMultiDocTemplate(IDR_NOTE, RUNTIME_CLASS(CNoteDoc), RUNTIME_CLASS(CNoteFrame),
                                            RUNTIME_CLASS(CPageView));
        app.AddDocTemplate(pages);
        app.OnFileNew();
        POSITION pos = pages->GetFirstDocPosition();
        CDocument* doc = pages->GetNextDoc(pos);
        pos = doc->GetFirstViewPosition();
        view = static_cast<CPageView*>(doc->GetNextView(pos));
        // A client area of 300 by 200, whatever the frame's borders and bars are.
        auto* frame = view->GetParentFrame();
        frame->MoveWindow(0, 0, 400, 300);
        CRect client;
        view->GetClientRect(&client);
        CRect outer;
        frame->GetWindowRect(&outer);
        frame->MoveWindow(0, 0, outer.Width() + 300 - client.Width(), outer.Height() + 200 - client.Height());
        PumpFrames();
    }
    void TearDown() override {
        MessageBoxHook boxes(IDNO);
        app.Main()->SendMessage(WM_CLOSE);
        PumpFrames();
    }
    COLORREF Pixel(int x, int y) {
        view->RedrawWindow();
        HDC dc = GetDC(view->m_hWnd);
        COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(view->m_hWnd, dc);
        return colour;
    }

    CNotesApp app;
    CPageView* view = nullptr;
};

TEST_F(Scrolling, TheViewportFollowsTheScrollPositionWithinThePage) {
    CRect client;
    view->GetClientRect(&client);
    ASSERT_EQ(CSize(300, 200), client.Size());
    EXPECT_EQ(CPoint(0, 0), view->GetScrollPosition());

    view->ScrollToPosition(CPoint(450, 380));
    EXPECT_EQ(CPoint(450, 380), view->GetScrollPosition());
    EXPECT_EQ(CPoint(450, 380), view->GetDeviceScrollPosition());
    EXPECT_EQ(RGB(255, 0, 0), Pixel(55, 25));      // logical (505, 405)
    EXPECT_EQ(RGB(255, 255, 255), Pixel(45, 15));  // logical (495, 395)

    // Past the end stops where the last page shows.
    view->ScrollToPosition(CPoint(5000, 5000));
    EXPECT_EQ(CPoint(2000 - 300, 1500 - 200), view->GetScrollPosition());
    // The bar's own requests: a line is a hundredth of the page, a page a tenth.
    view->ScrollToPosition(CPoint(0, 0));
    view->SendMessage(WM_VSCROLL, SB_LINEDOWN);
    view->SendMessage(WM_HSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(CPoint(200, 15), view->GetScrollPosition());
    view->SendMessage(WM_HSCROLL, SB_LINEUP);
    EXPECT_EQ(CPoint(180, 15), view->GetScrollPosition());
}

TEST_F(Scrolling, AMappedPageScrollsInItsOwnUnitsAndThePreparedDcMapsThem) {
    // A tenth of a millimetre per unit, y upward: the screen's own size says how many pixels that is.
    HDC screen = GetDC(nullptr);
    double perUnitX = GetDeviceCaps(screen, HORZRES) / (GetDeviceCaps(screen, HORZSIZE) * 10.0);
    double perUnitY = GetDeviceCaps(screen, VERTRES) / (GetDeviceCaps(screen, VERTSIZE) * 10.0);
    ReleaseDC(nullptr, screen);
    view->SetScrollSizes(MM_LOMETRIC, CSize(10000, 8000));

    view->ScrollToPosition(CPoint(1000, -2000));
    CPoint device = view->GetDeviceScrollPosition();
    EXPECT_NEAR(1000 * perUnitX, device.x, 1.0);
    EXPECT_NEAR(2000 * perUnitY, device.y, 1.0);
    CPoint logical = view->GetScrollPosition();
    EXPECT_NEAR(1000, logical.x, 1.0 / perUnitX + 1);
    EXPECT_NEAR(-2000, logical.y, 1.0 / perUnitY + 1);

    // The prepared DC puts the scroll position at the client's top left.
    CClientDC dc(view);
    view->OnPrepareDC(&dc);
    EXPECT_EQ(MM_LOMETRIC, dc.GetMapMode());
    CPoint corner(logical);
    dc.LPtoDP(&corner);
    EXPECT_NEAR(0, corner.x, 1);
    EXPECT_NEAR(0, corner.y, 1);
}

}  // namespace
