#include <stdexcept>

#include "WindowFixture.h"
#include "support/MessageBoxHook.h"

namespace {

UINT g_registered = RegisterWindowMessageW(L"DaxMfcTest.Registered");
constexpr UINT WM_APP_PING = WM_APP + 7;

class CHandlerWnd : public CLogWnd {
public:
    int createResult = 0;
    bool postNcDestroyed = false;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        Note(L"Create(%s)", cs->lpszName);
        return createResult;
    }
    afx_msg void OnDestroy() { Note(L"Destroy"); }
    afx_msg void OnSize(UINT type, int cx, int cy) { Note(L"Size(%u,%d,%d)", type, cx, cy); }
    afx_msg BOOL OnEraseBkgnd(CDC* dc) {
        Note(L"EraseBkgnd(%d)", dc != nullptr);
        return 5;
    }
    afx_msg void OnLButtonDown(UINT flags, CPoint p) { Note(L"LButtonDown(%u,%d,%d)", flags, p.x, p.y); }
    afx_msg void OnMouseMove(UINT flags, CPoint p) { Note(L"MouseMove(%u,%d,%d)", flags, p.x, p.y); }
    afx_msg void OnRButtonUp(UINT flags, CPoint p) { Note(L"RButtonUp(%u,%d,%d)", flags, p.x, p.y); }
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint p) {
        Note(L"MouseWheel(%u,%d,%d,%d)", flags, delta, p.x, p.y);
        return 9;
    }
    afx_msg void OnKeyDown(UINT ch, UINT repeat, UINT flags) {
        Note(L"KeyDown(%u,%u,%u)", ch, repeat, flags);
    }
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags) { Note(L"Char(%u,%u,%u)", ch, repeat, flags); }
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hit, UINT message) {
        Note(L"SetCursor(%d,%u,%u)", wnd == this, hit, message);
        return 3;
    }
    afx_msg void OnTimer(UINT_PTR id) { Note(L"Timer(%u)", static_cast<unsigned>(id)); }
    afx_msg void OnContextMenu(CWnd* wnd, CPoint p) { Note(L"ContextMenu(%d,%d,%d)", wnd == this, p.x, p.y); }
    afx_msg LRESULT OnPing(WPARAM w, LPARAM l) {
        Note(L"Ping(%d,%d)", static_cast<int>(w), static_cast<int>(l));
        return w + l;
    }
    afx_msg LRESULT OnRegistered(WPARAM w, LPARAM) {
        Note(L"Registered(%d)", static_cast<int>(w));
        return 77;
    }
    void PostNcDestroy() override { postNcDestroyed = true; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHandlerWnd, CLogWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_RBUTTONUP()
ON_WM_MOUSEWHEEL()
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_SETCURSOR()
ON_WM_TIMER()
ON_WM_CONTEXTMENU()
ON_MESSAGE(WM_APP_PING, OnPing)
ON_REGISTERED_MESSAGE(g_registered, OnRegistered)
END_MESSAGE_MAP()

// Takes over one handler of its base and leaves the rest to the base's map.
class CDerivedWnd : public CHandlerWnd {
protected:
    afx_msg void OnSize(UINT, int cx, int) { Note(L"DerivedSize(%d)", cx); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedWnd, CHandlerWnd)
ON_WM_SIZE()
END_MESSAGE_MAP()

TEST(CWnd, CreatedWindowIsItsObjectsUntilDestroyed) {
    CHandlerWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, L"first"));
    HWND h = wnd.m_hWnd;
    EXPECT_EQ(L"Create(first)", wnd.log.at(0));
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(h));
    EXPECT_EQ(&wnd, CWnd::FromHandle(h));
    EXPECT_EQ(h, wnd.GetSafeHwnd());

    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(L"Destroy", wnd.Last());
    EXPECT_TRUE(wnd.postNcDestroyed);
    EXPECT_EQ(nullptr, wnd.m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(h));
    EXPECT_FALSE(IsWindow(h));
    // A call through a null pointer is itself undefined, so the null answer that GetSafeHwnd
    // gives for it is checked where it is made.
    CWnd* none = nullptr;
    EXPECT_EQ(nullptr, daxmfc::SafeHwnd(none));
}

TEST(CWnd, CreateFailsWhenOnCreateRefuses) {
    CHandlerWnd wnd;
    wnd.createResult = -1;
    EXPECT_FALSE(CreateTopLevel(wnd));
    EXPECT_EQ(nullptr, wnd.m_hWnd);
    EXPECT_TRUE(wnd.postNcDestroyed);
}

TEST(CWnd, DestroyingTheObjectDestroysItsWindow) {
    HWND h = nullptr;
    {
        CHandlerWnd wnd;
        ASSERT_TRUE(CreateTopLevel(wnd));
        h = wnd.m_hWnd;
    }
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(h));
}

TEST(MessageMap, EachMessageReachesItsHandlerWithMfcsArguments) {
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const wchar_t* logged;
        LRESULT result;
    };
    CHandlerWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd));
    HWND h = wnd.m_hWnd;
    const Case kCases[] = {
        {WM_SIZE, SIZE_RESTORED, MAKELPARAM(120, 80), L"Size(0,120,80)", 0},
        {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(10, 20), L"LButtonDown(5,10,20)", 0},
        {WM_MOUSEMOVE, 0, MAKELPARAM(-3 & 0xFFFF, 4), L"MouseMove(0,-3,4)", 0},
        {WM_RBUTTONUP, MK_CONTROL, MAKELPARAM(7, 8), L"RButtonUp(8,7,8)", 0},
        {WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, static_cast<WORD>(-120)), MAKELPARAM(300, 400),
         L"MouseWheel(8,-120,300,400)", 9},
        {WM_KEYDOWN, VK_ESCAPE, MAKELPARAM(2, 0x41), L"KeyDown(27,2,65)", 0},
        {WM_CHAR, L'x', MAKELPARAM(1, 0), L"Char(120,1,0)", 0},
        {WM_SETCURSOR, reinterpret_cast<WPARAM>(h), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), L"SetCursor(1,1,512)",
         3},
        {WM_TIMER, 42, 0, L"Timer(42)", 0},
        {WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h), MAKELPARAM(5, 6), L"ContextMenu(1,5,6)", 0},
        {WM_APP_PING, 3, 4, L"Ping(3,4)", 7},
        {g_registered, 11, 0, L"Registered(11)", 77},
    };
    for (const Case& c : kCases) {
        wnd.log.clear();
        EXPECT_EQ(c.result, SendMessageW(h, c.message, c.wParam, c.lParam)) << c.logged;
        EXPECT_EQ(c.logged, wnd.Last());
        EXPECT_EQ(1u, wnd.log.size()) << c.logged;
    }
    // Erasing gets a temporary CDC for the message's DC.
    HDC dc = GetDC(h);
    wnd.log.clear();
    EXPECT_EQ(5, SendMessageW(h, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0));
    EXPECT_EQ(L"EraseBkgnd(1)", wnd.Last());
    ReleaseDC(h, dc);
    // A message without an entry goes to the window's default procedure.
    wnd.log.clear();
    SendMessageW(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"renamed"));
    EXPECT_TRUE(wnd.log.empty());
    CString text;
    wnd.GetWindowText(text);
    EXPECT_EQ(CString(L"renamed"), text);
}

TEST(MessageMap, ADerivedMapOverridesOneEntryAndChainsToItsBase) {
    CDerivedWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd));
    wnd.log.clear();
    wnd.SendMessage(WM_SIZE, 0, MAKELPARAM(33, 44));
    wnd.SendMessage(WM_TIMER, 5);
    EXPECT_EQ((std::vector<std::wstring>{L"DerivedSize(33)", L"Timer(5)"}), wnd.log);
}

// A control of the system's class, taken over: its messages see our map first, then its own
// procedure, which it gets back when let go.
class CSubclassedEdit : public CLogWnd {
public:
    bool preSubclassed = false;

protected:
    void PreSubclassWindow() override { preSubclassed = true; }
    afx_msg void OnChar(UINT ch, UINT, UINT) {
        Note(L"Char(%c)", ch);
        Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSubclassedEdit, CLogWnd)
ON_WM_CHAR()
END_MESSAGE_MAP()

TEST(CWnd, SubclassingPutsTheMapInFrontOfTheControlsOwnProcedure) {
    CHandlerWnd parent;
    ASSERT_TRUE(CreateTopLevel(parent));
    HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, parent.m_hWnd,
                                reinterpret_cast<HMENU>(101), nullptr, nullptr);
    auto original = GetWindowLongPtrW(edit, GWLP_WNDPROC);

    CSubclassedEdit control;
    ASSERT_TRUE(control.SubclassDlgItem(101, &parent));
    EXPECT_TRUE(control.preSubclassed);
    EXPECT_EQ(&control, CWnd::FromHandlePermanent(edit));
    CSubclassedEdit second;
    EXPECT_FALSE(second.SubclassWindow(edit));

    SendMessageW(edit, WM_CHAR, L'a', 1);
    SendMessageW(edit, WM_CHAR, L'b', 1);
    EXPECT_EQ((std::vector<std::wstring>{L"Char(a)", L"Char(b)"}), control.log);
    wchar_t text[8] = {};
    GetWindowTextW(edit, text, 8);
    EXPECT_STREQ(L"ab", text);

    EXPECT_EQ(edit, control.UnsubclassWindow());
    EXPECT_EQ(original, GetWindowLongPtrW(edit, GWLP_WNDPROC));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(edit));
    SendMessageW(edit, WM_CHAR, L'c', 1);
    EXPECT_EQ(2u, control.log.size());
}

TEST(HandleMap, AForeignWindowGetsATemporaryObjectUntilTheMapsAreCleaned) {
    HWND foreign = CreateWindowExW(0, L"STATIC", L"foreign", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr,
                                   nullptr, nullptr);
    ASSERT_NE(nullptr, foreign);
    AfxLockTempMaps();
    CWnd* temp = CWnd::FromHandle(foreign);
    ASSERT_NE(nullptr, temp);
    EXPECT_EQ(foreign, temp->m_hWnd);
    EXPECT_EQ(temp, CWnd::FromHandle(foreign));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(foreign));
    EXPECT_EQ(nullptr, CWnd::FromHandle(nullptr));
    // Temporary objects live as long as a lock is held, and the window outlives them.
    AfxLockTempMaps();
    EXPECT_FALSE(AfxUnlockTempMaps());
    EXPECT_EQ(temp, CWnd::FromHandle(foreign));
    EXPECT_TRUE(AfxUnlockTempMaps());
    EXPECT_TRUE(IsWindow(foreign));

    CWnd attached;
    ASSERT_TRUE(attached.Attach(foreign));
    EXPECT_EQ(&attached, CWnd::FromHandle(foreign));
    CWnd other;
    EXPECT_FALSE(other.Attach(foreign));
    EXPECT_EQ(foreign, attached.Detach());
    EXPECT_TRUE(IsWindow(foreign));
    EXPECT_TRUE(DestroyWindow(foreign));
}

TEST(CWnd, WrappersActOnTheWindow) {
    CHandlerWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, L"wrapped", 300, 200));
    CRect client;
    wnd.GetClientRect(&client);
    EXPECT_EQ(0, client.left);
    EXPECT_GT(client.Width(), 0);
    CPoint p(10, 20);
    wnd.ClientToScreen(&p);
    CPoint back = p;
    wnd.ScreenToClient(&back);
    EXPECT_EQ(CPoint(10, 20), back);

    EXPECT_TRUE(wnd.ModifyStyle(WS_MAXIMIZEBOX, 0));
    EXPECT_EQ(0u, wnd.GetStyle() & WS_MAXIMIZEBOX);
    EXPECT_FALSE(wnd.ModifyStyle(WS_MAXIMIZEBOX, 0));
    EXPECT_TRUE(wnd.ModifyStyleEx(0, WS_EX_TOOLWINDOW));
    EXPECT_NE(0u, wnd.GetExStyle() & WS_EX_TOOLWINDOW);

    CWnd child;
    ASSERT_TRUE(child.Create(L"STATIC", L"child", WS_VISIBLE, CRect(0, 0, 40, 30), &wnd, 55));
    EXPECT_EQ(&child, wnd.GetDlgItem(55));
    EXPECT_EQ(&wnd, child.GetParent());
    EXPECT_EQ(&wnd, child.GetTopLevelParent());
    EXPECT_EQ(55, child.GetDlgCtrlID());
    child.CenterWindow();
    CRect placed;
    child.GetWindowRect(&placed);
    wnd.ScreenToClient(&placed);
    EXPECT_EQ((client.Width() - 40) / 2, placed.left);
    EXPECT_EQ((client.Height() - 30) / 2, placed.top);

    EXPECT_EQ(&wnd, wnd.SetCapture() ? CWnd::GetCapture() : CWnd::GetCapture());
    ReleaseCapture();
    EXPECT_EQ(nullptr, CWnd::GetCapture());

    CFont font;
    ASSERT_TRUE(font.CreatePointFont(90, L"Arial"));
    child.SetFont(&font, FALSE);
    EXPECT_EQ(&font, child.GetFont());
    child.SetFont(nullptr, FALSE);
}

class CThrowingWnd : public CLogWnd {
public:
    int kind = 0;

protected:
    afx_msg void OnLButtonDown(UINT, CPoint) {
        Note(L"before");
        switch (kind) {
            case 0:
                throw new CFileException(CFileException::diskFull);
            case 1:
                throw std::runtime_error("handler broke");
            default:
                throw 42;
        }
    }
    afx_msg int OnCreate(LPCREATESTRUCT) {
        if (kind == 3) AfxThrowInvalidArgException();
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CThrowingWnd, CLogWnd)
ON_WM_LBUTTONDOWN()
ON_WM_CREATE()
END_MESSAGE_MAP()

TEST(WindowProcedure, NoExceptionLeavesItAndEachIsReported) {
    CThrowingWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd));
    MessageBoxHook boxes;
    const wchar_t* kTexts[] = {
        L"The disk is full while writing an unnamed file.",
        L"An unexpected error stopped the handling of a message: handler broke.",
        L"An unexpected error stopped the handling of a message.",
    };
    for (int kind = 0; kind < 3; ++kind) {
        wnd.kind = kind;
        EXPECT_EQ(0, wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0));
        ASSERT_EQ(static_cast<size_t>(kind + 1), boxes.Shown().size());
        EXPECT_EQ(kTexts[kind], boxes.Shown().back().text);
    }
    EXPECT_EQ(3u, wnd.log.size());
    // The window still works afterwards.
    EXPECT_TRUE(wnd.DestroyWindow());

    CThrowingWnd failing;
    failing.kind = 3;
    EXPECT_FALSE(CreateTopLevel(failing));
    EXPECT_EQ(L"An argument was not valid.", boxes.Shown().back().text);
    EXPECT_EQ(nullptr, failing.m_hWnd);
}

}  // namespace
