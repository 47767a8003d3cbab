/*
 * Ties a menu handle to a CMenu object and registers the pair in the current thread's map, where
 * FromHandle looks it up. Attach and Detach change the member and the map together. A CMenu
 * destroys its menu when it dies, unless the handle has been detached first.
 */
#include <afxwin.h>

#include "ThreadState.h"

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace daxmfc {

// The handle is set directly, without an entry as a permanent object.
std::unique_ptr<CMenu> NewTempMenu(HMENU h) {
    auto menu = std::make_unique<CMenu>();
    menu->m_hMenu = h;
    return menu;
}

// Has to run before a temporary object is deleted, or its destructor would destroy a menu that
// belongs to someone else.
void ReleaseTempMenu(CMenu& menu) { menu.m_hMenu = nullptr; }

CMenu* MenuFromHandle(HMENU hMenu) { return CMenu::FromHandle(hMenu); }

HMENU SafeHmenu(const CMenu* menu) { return menu ? menu->m_hMenu : nullptr; }

}  // namespace daxmfc

CMenu::~CMenu() { DestroyMenu(); }

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu) { return daxmfc::CurrentThread().menus.FromHandle(hMenu); }

BOOL CMenu::Attach(HMENU hMenu) {
    if (!hMenu || m_hMenu) return FALSE;
    // The member is set after the map has accepted the handle, so a refused Attach leaves the
    // object empty.
    if (!daxmfc::CurrentThread().menus.SetPermanent(hMenu, this, false)) return FALSE;
    m_hMenu = hMenu;
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU h = std::exchange(m_hMenu, nullptr);
    if (h) daxmfc::CurrentThread().menus.RemovePermanent(h, this);
    return h;
}

BOOL CMenu::DestroyMenu() {
    // The map entry goes before the menu does, so that a later menu given the same handle value is
    // not taken for this object.
    HMENU h = Detach();
    return h ? ::DestroyMenu(h) : FALSE;
}

BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName) {
    if (m_hMenu) return FALSE;
    HINSTANCE module = AfxFindResourceHandle(lpszResourceName, RT_MENU);
    HMENU menu = ::LoadMenuW(module, lpszResourceName);
    if (!menu) return FALSE;
    if (Attach(menu)) return TRUE;
    ::DestroyMenu(menu);
    return FALSE;
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
    int length = ::GetMenuStringW(m_hMenu, nIDItem, nullptr, 0, nFlags);
    if (length <= 0) {
        rString.Empty();
        return 0;
    }
    length = ::GetMenuStringW(m_hMenu, nIDItem, rString.GetBuffer(length + 1), length + 1, nFlags);
    rString.ReleaseBuffer(length);
    return length;
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect) {
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, daxmfc::SafeHwnd(pWnd), lpRect);
}
