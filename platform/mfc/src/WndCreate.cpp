// Creating windows: the object joins its window before the window's first message, so that
// WM_NCCREATE and WM_CREATE reach the object's map.
#include <afxwin.h>

#include <map>
#include <mutex>
#include <tuple>

#include "ThreadState.h"

// Joins the object that the thread is creating a window for to the first window created.
struct WndCreateHook {
    static LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam) {
        daxmfc::ThreadState& state = daxmfc::CurrentThread();
        if (code == HCBT_CREATEWND && state.creating) {
            CWnd* wnd = std::exchange(state.creating, nullptr);
            auto hWnd = reinterpret_cast<HWND>(wParam);
            if (wnd->Attach(hWnd)) {
                wnd->PreSubclassWindow();
                auto old = reinterpret_cast<WNDPROC>(
                    SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
                wnd->m_pfnSuper = old != &AfxWndProc ? old : nullptr;
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    explicit WndCreateHook(CWnd* wnd) : m_state(daxmfc::CurrentThread()) {
        m_state.creating = wnd;
        if (!m_state.createHook)
            m_state.createHook = SetWindowsHookExW(WH_CBT, &OnCbt, nullptr, GetCurrentThreadId());
    }
    ~WndCreateHook() {
        m_state.creating = nullptr;
        if (m_state.createHook) UnhookWindowsHookEx(std::exchange(m_state.createHook, nullptr));
    }
    WndCreateHook(const WndCreateHook&) = delete;
    WndCreateHook& operator=(const WndCreateHook&) = delete;

    daxmfc::ThreadState& m_state;
};

LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    static std::mutex lock;
    static std::map<std::tuple<UINT, HCURSOR, HBRUSH, HICON>, CString> names;
    std::lock_guard guard(lock);
    CString& name = names[{nClassStyle, hCursor, hbrBackground, hIcon}];
    if (name.IsEmpty()) {
        name.Format(L"DaxMfc:%x:%p:%p:%p", nClassStyle, static_cast<void*>(hCursor),
                    static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));
        WNDCLASSW wc{};
        wc.style = nClassStyle;
        wc.lpfnWndProc = &DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = hCursor;
        wc.hbrBackground = hbrBackground;
        wc.hIcon = hIcon;
        wc.lpszClassName = name;
        RegisterClassW(&wc);
    }
    return name;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (!cs.lpszClass) cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, LoadCursorW(nullptr, IDC_ARROW));
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x,
                    int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
    if (m_hWnd) return FALSE;
    CREATESTRUCT cs{lpParam, AfxGetInstanceHandle(),     nIDorHMenu,     hWndParent,    nHeight,  nWidth, y,
                    x,       static_cast<LONG>(dwStyle), lpszWindowName, lpszClassName, dwExStyle};
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    HWND hWnd = nullptr;
    {
        WndCreateHook hook(this);
        hWnd = CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x,
                               cs.y, cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    }
    return hWnd != nullptr && hWnd == m_hWnd;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}
