// Joining CWnd objects and window handles, and ending that.
#include <afxwin.h>

#include "ThreadState.h"

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

HWND daxmfc::SafeHwnd(const CWnd* wnd) { return wnd ? wnd->m_hWnd : nullptr; }

CWnd* daxmfc::WndFromHandle(HWND hWnd) { return CWnd::FromHandle(hWnd); }

CWnd* PASCAL CWnd::FromHandle(HWND hWnd) { return daxmfc::CurrentThread().windows.FromHandle(hWnd); }

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd) {
    return hWnd ? daxmfc::CurrentThread().windows.LookupPermanent(hWnd) : nullptr;
}

BOOL CWnd::Attach(HWND hWndNew) {
    if (!hWndNew || m_hWnd) return FALSE;
    if (!daxmfc::CurrentThread().windows.SetPermanent(hWndNew, this, false)) return FALSE;
    m_hWnd = hWndNew;
    return TRUE;
}

HWND CWnd::Detach() {
    HWND h = std::exchange(m_hWnd, nullptr);
    if (h) daxmfc::CurrentThread().windows.RemovePermanent(h, this);
    return h;
}

// An object that still has its window takes the window with it, so no window is left whose
// messages would reach a deleted object.
CWnd::~CWnd() {
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this) DestroyWindow();
    Detach();
}

// An object that deletes itself in PostNcDestroy (frames, views) is gone once the window is:
// after ::DestroyWindow it is touched only while it still holds the handle.
BOOL CWnd::DestroyWindow() {
    HWND h = m_hWnd;
    if (!h) return FALSE;
    bool permanent = FromHandlePermanent(h) == this;
    BOOL destroyed = ::DestroyWindow(h);
    // A window that was only attached never sent its WM_NCDESTROY through this object.
    if (!permanent || FromHandlePermanent(h) == this) Detach();
    return destroyed;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (!Attach(hWnd)) return FALSE;
    PreSubclassWindow();
    auto old = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    m_pfnSuper = old != &AfxWndProc ? old : nullptr;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    HWND control = pParent ? ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID)) : nullptr;
    return control ? SubclassWindow(control) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
    if (!m_hWnd) return nullptr;
    if (m_pfnSuper) SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}
