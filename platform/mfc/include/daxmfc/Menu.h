// CMenu: a menu or pop-up menu, by its handle.
//
// Ownership: a menu made by CreateMenu, CreatePopupMenu or LoadMenu, or given by Attach, is the
// object's, and the destructor destroys it; Detach gives it up. A sub-menu belongs to the menu
// that holds it: GetSubMenu and FromHandle answer with a temporary object, owned by the thread
// until its temporary maps are cleaned (see afxwin.h). One thread at a time. Failure: the
// creating calls return FALSE, the wrappers what Windows returns.
#pragma once

#include "afxmfcapi.h"
#include "afxstr.h"
#include "daxmfc/Object.h"

class CMenu;
class CWnd;
namespace daxmfc {
// The handle of a menu object that may be null; out of line, so that the check survives.
DAXMFC_API HMENU SafeHmenu(const CMenu* menu);
}  // namespace daxmfc

class DAXMFC_API CMenu : public CObject {
    DECLARE_DYNCREATE(CMenu)
public:
    CMenu() = default;
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;
    operator HMENU() const { return m_hMenu; }
    // Null also when called through a null pointer.
    HMENU GetSafeHmenu() const { return daxmfc::SafeHmenu(this); }
    bool operator==(const CMenu& menu) const { return m_hMenu == menu.m_hMenu; }

    static CMenu* PASCAL FromHandle(HMENU hMenu);
    // FALSE when the object holds a menu already or another object holds this one.
    BOOL Attach(HMENU hMenu);
    HMENU Detach();

    BOOL CreateMenu() { return Attach(::CreateMenu()); }
    BOOL CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
    // From the first module of the resource chain that has the menu (AfxFindResourceHandle).
    BOOL LoadMenu(LPCTSTR lpszResourceName);
    BOOL LoadMenu(UINT nIDResource) { return LoadMenu(MAKEINTRESOURCEW(nIDResource)); }
    BOOL DestroyMenu();

    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr) {
        return ::AppendMenuW(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
    }
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr) {
        return ::ModifyMenuW(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
    }
    // The previous state, or (UINT)-1 when there is no such item.
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
        return static_cast<UINT>(::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable));
    }
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
        return static_cast<UINT>(::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck));
    }
    UINT GetMenuState(UINT nID, UINT nFlags) const { return ::GetMenuState(m_hMenu, nID, nFlags); }
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    int GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
    // 0 for a separator, (UINT)-1 for a sub-menu or no item.
    UINT GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }
    CMenu* GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }

    // With TPM_RETURNCMD the chosen command is the result; otherwise it reaches pWnd as
    // WM_COMMAND and the result is non-zero on success.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);
};
