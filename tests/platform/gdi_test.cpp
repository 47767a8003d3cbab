#include <afxcmn.h>

#include "WindowFixture.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);

// A 100 × 100 memory DC of the screen's format, white.
class Canvas {
public:
    Canvas() {
        CClientDC screen(nullptr);
        EXPECT_TRUE(dc.CreateCompatibleDC(&screen));
        EXPECT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 100, 100));
        old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 100, 100, kWhite);
    }
    ~Canvas() { dc.SelectObject(old); }

    CDC dc;
    CBitmap bitmap;
    CBitmap* old;
};

TEST(CDC, DrawingReadsBackPixelByPixel) {
    Canvas canvas;
    CDC& dc = canvas.dc;
    CPen red(PS_SOLID, 1, kRed), green(PS_SOLID, 1, kGreen);
    CBrush blue(kBlue), yellow(kYellow);

    CPen* oldPen = dc.SelectObject(&red);
    CBrush* oldBrush = dc.SelectObject(&blue);
    dc.Rectangle(10, 10, 30, 30);
    dc.SelectObject(&green);
    dc.MoveTo(40, 5);
    dc.LineTo(60, 5);
    dc.SelectStockObject(NULL_PEN);
    dc.SelectObject(&yellow);
    dc.Ellipse(CRect(50, 50, 91, 91));
    const POINT triangle[] = {{5, 40}, {25, 40}, {5, 55}};
    dc.SelectObject(&blue);
    dc.Polygon(triangle, 3);
    dc.Draw3dRect(60, 10, 20, 20, kRed, kGreen);
    dc.FillSolidRect(CRect(35, 70, 45, 80), kGreen);
    // Drawn twice with NOT-XOR, a line leaves no trace: trackers erase themselves this way.
    dc.SelectObject(&red);
    int oldRop = dc.SetROP2(R2_NOTXORPEN);
    for (int pass = 0; pass < 2; ++pass) {
        dc.MoveTo(0, 95);
        dc.LineTo(100, 95);
    }
    dc.SetROP2(oldRop);

    struct Case {
        int x, y;
        COLORREF colour;
    } const kCases[] = {
        {10, 10, kRed},    {29, 29, kRed},   {20, 20, kBlue},
        {30, 30, kWhite},                                       // right, bottom excluded
        {45, 5, kGreen},   {60, 5, kWhite},  {39, 5, kWhite},   // the line stops short of its end
        {70, 70, kYellow}, {51, 51, kWhite}, {88, 53, kWhite},  // inside and outside the ellipse
        {6, 41, kBlue},    {24, 54, kWhite},                    // the triangle and beyond its slope
        {60, 10, kRed},    {70, 10, kRed},   {60, 20, kRed},
        {79, 10, kGreen},                                       // 3-D frame: light top and left,
        {79, 29, kGreen},  {70, 29, kGreen}, {70, 20, kWhite},  // dark right and bottom
        {35, 70, kGreen},  {44, 79, kGreen}, {45, 80, kWhite},
        {50, 95, kWhite},
    };
    for (const Case& c : kCases) EXPECT_EQ(c.colour, dc.GetPixel(c.x, c.y)) << c.x << "," << c.y;

    // What was selected before comes back: our own objects as themselves, the DC's first pen
    // (a stock one) as a temporary object of its own kind.
    EXPECT_EQ(static_cast<HGDIOBJ>(GetStockObject(BLACK_PEN)), oldPen->m_hObject);
    EXPECT_TRUE(oldPen->IsKindOf(RUNTIME_CLASS(CPen)));
    EXPECT_EQ(&red, dc.SelectObject(oldPen));
    EXPECT_EQ(&blue, dc.SelectObject(oldBrush));
    EXPECT_EQ(kGreen, dc.GetBkColor());  // the last solid fill set it

    // A copy carries the pixels.
    Canvas copy;
    EXPECT_TRUE(copy.dc.BitBlt(0, 0, 100, 100, &dc, 0, 0, SRCCOPY));
    EXPECT_EQ(kBlue, copy.dc.GetPixel(20, 20));
    EXPECT_TRUE(copy.dc.StretchBlt(0, 0, 50, 50, &dc, 0, 0, 100, 100, SRCCOPY));
    EXPECT_EQ(kBlue, copy.dc.GetPixel(10, 10));
}

TEST(CDC, MappingModesConvertBothWays) {
    Canvas canvas;
    CDC& dc = canvas.dc;
    // One logical unit a pixel, y up, the origin at (50, 40): as the drawing view maps.
    dc.SetMapMode(MM_ISOTROPIC);
    dc.SetWindowExt(80000, 80000);
    dc.SetViewportExt(80000, -80000);
    dc.SetViewportOrg(50, 40);
    EXPECT_EQ(MM_ISOTROPIC, dc.GetMapMode());
    EXPECT_EQ(CPoint(50, 40), dc.GetViewportOrg());
    struct Case {
        POINT logical, device;
    } const kCases[] = {
        {{0, 0}, {50, 40}},
        {{1, 1}, {51, 39}},
        {{-10, 5}, {40, 35}},
        {{20, -30}, {70, 70}},
    };
    for (const Case& c : kCases) {
        CPoint p = c.logical;
        dc.LPtoDP(&p);
        EXPECT_EQ(CPoint(c.device), p);
        dc.DPtoLP(&p);
        EXPECT_EQ(CPoint(c.logical), p);
    }
    CRect r(0, 0, 10, 10);
    dc.LPtoDP(&r);
    EXPECT_EQ(CRect(50, 40, 60, 30), r);

    // Drawing follows the mapping: a pixel set at logical (10, 10) lands at device (60, 30).
    dc.SetPixel(10, 10, kRed);
    dc.SetMapMode(MM_TEXT);
    dc.SetViewportOrg(0, 0);
    dc.SetWindowOrg(5, 5);  // logical (5, 5) is now the top-left pixel
    EXPECT_EQ(kRed, dc.GetPixel(65, 35));
    int saved = dc.SaveDC();
    dc.SetWindowOrg(0, 0);
    EXPECT_TRUE(dc.RestoreDC(saved));
    EXPECT_EQ(CPoint(5, 5), dc.GetWindowOrg());
}

HICON SolidIcon(COLORREF colour) {
    CClientDC screen(nullptr);
    CBitmap image, mask;
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    image.CreateCompatibleBitmap(&screen, 16, 16);
    CBitmap* old = dc.SelectObject(&image);
    dc.FillSolidRect(0, 0, 16, 16, colour);
    dc.SelectObject(old);
    std::vector<BYTE> opaque(2 * 16, 0);  // a monochrome mask of zeros: every pixel shows
    mask.CreateBitmap(16, 16, 1, 1, opaque.data());
    ICONINFO info{TRUE, 0, 0, mask, image};
    return CreateIconIndirect(&info);
}

TEST(CImageList, DrawsItsImagesWhereAsked) {
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 2));
    EXPECT_FALSE(list.Create(16, 16, ILC_COLOR24, 1, 1));  // it holds a list already
    HICON red = SolidIcon(kRed), blue = SolidIcon(kBlue);
    EXPECT_EQ(0, list.Add(red));
    EXPECT_EQ(1, list.Add(blue));
    EXPECT_EQ(2, list.GetImageCount());
    DestroyIcon(red);
    DestroyIcon(blue);

    Canvas canvas;
    EXPECT_TRUE(list.Draw(&canvas.dc, 0, CPoint(10, 10), ILD_TRANSPARENT));
    EXPECT_TRUE(list.Draw(&canvas.dc, 1, CPoint(40, 10), ILD_TRANSPARENT));
    EXPECT_EQ(kRed, canvas.dc.GetPixel(10, 10));
    EXPECT_EQ(kRed, canvas.dc.GetPixel(25, 25));
    EXPECT_EQ(kWhite, canvas.dc.GetPixel(26, 26));
    EXPECT_EQ(kBlue, canvas.dc.GetPixel(45, 15));

    HIMAGELIST handle = list.Detach();
    EXPECT_EQ(nullptr, list.GetSafeHandle());
    EXPECT_TRUE(ImageList_Destroy(handle));
}

BOOL CALLBACK CountWindow(HWND, LPARAM counter) {
    ++*reinterpret_cast<int*>(counter);
    return TRUE;
}

int ThreadWindowCount() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), &CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

// Every object owns what it made: after a few hundred rounds of making and dropping windows,
// DCs and GDI objects, every handle they held is gone and the counts are where they started.
TEST(Handles, RepeatedCreateAndDestroyLeavesNothingBehind) {
    HANDLE process = GetCurrentProcess();
    DWORD gdiBefore = GetGuiResources(process, GR_GDIOBJECTS),
          userBefore = GetGuiResources(process, GR_USEROBJECTS);
    int windowsBefore = ThreadWindowCount();
    std::vector<HGDIOBJ> owned;
    for (int round = 0; round < 200; ++round) {
        owned.clear();
        {
            CLogWnd wnd;
            ASSERT_TRUE(CreateTopLevel(wnd));
            CWnd child;
            ASSERT_TRUE(child.Create(L"STATIC", L"", WS_VISIBLE, CRect(0, 0, 20, 20), &wnd, 1));
            CClientDC client(&wnd);
            CDC memory;
            CBitmap bitmap;
            CPen pen(PS_DOT, 0, kRed);
            CBrush brush(kBlue);
            CFont font;
            CRgn region;
            CImageList list;
            ASSERT_TRUE(memory.CreateCompatibleDC(&client));
            ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&client, 32, 32));
            ASSERT_TRUE(font.CreatePointFont(100, L"Arial"));
            ASSERT_TRUE(region.CreateRectRgn(0, 0, 10, 10));
            ASSERT_TRUE(list.Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 1));
            CBitmap* oldBitmap = memory.SelectObject(&bitmap);
            CPen* oldPen = memory.SelectObject(&pen);
            CBrush* oldBrush = memory.SelectObject(&brush);
            CFont* oldFont = memory.SelectObject(&font);
            memory.Rectangle(0, 0, 20, 20);
            memory.TextOut(0, 0, CString(L"x"));
            client.BitBlt(0, 0, 32, 32, &memory, 0, 0, SRCCOPY);
            CDC* temp = wnd.GetDC();
            temp->SelectClipRgn(&region);
            wnd.ReleaseDC(temp);
            memory.SelectObject(oldBitmap);
            memory.SelectObject(oldPen);
            memory.SelectObject(oldBrush);
            memory.SelectObject(oldFont);
            owned = {memory.m_hDC,    bitmap.m_hObject, pen.m_hObject,
                     brush.m_hObject, font.m_hObject,   region.m_hObject};
        }
        for (HGDIOBJ h : owned) ASSERT_EQ(0u, GetObjectType(h)) << "round " << round;
        AfxLockTempMaps();
        AfxUnlockTempMaps();
    }
    EXPECT_EQ(windowsBefore, ThreadWindowCount());
    EXPECT_EQ(gdiBefore, GetGuiResources(process, GR_GDIOBJECTS));
    EXPECT_EQ(userBefore, GetGuiResources(process, GR_USEROBJECTS));
}

}  // namespace
