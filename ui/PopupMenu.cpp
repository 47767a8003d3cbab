#include "ui/UiFunctions.h"

namespace {

// Asks the owner about every item, sub-menus included. The walk reads the position and the bound
// from the state object after each update, so handlers that add or remove items are followed.
void UpdateItems(CMenu* menu, CWnd* owner) {
    CCmdUI state;
    state.m_pMenu = menu;
    state.m_pParentMenu = menu;
    state.m_nIndexMax = static_cast<UINT>(menu->GetMenuItemCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = menu->GetMenuItemID(static_cast<int>(state.m_nIndex));
        if (state.m_nID == 0) continue;  // a separator
        if (state.m_nID == static_cast<UINT>(-1)) {
            if (CMenu* sub = menu->GetSubMenu(static_cast<int>(state.m_nIndex))) UpdateItems(sub, owner);
            continue;
        }
        state.m_pSubMenu = nullptr;
        state.DoUpdate(owner, FALSE);
    }
}

}  // namespace

int PopupMenu(CMenu* menu, CWnd* owner) {
    if (!menu || !menu->GetSafeHmenu() || !owner || !owner->GetSafeHwnd()) return 0;
    UpdateItems(menu, owner);
    POINT cursor{};
    ::GetCursorPos(&cursor);
    ::SetForegroundWindow(owner->m_hWnd);
    int shown = menu->TrackPopupMenu(TPM_RIGHTBUTTON, cursor.x, cursor.y, owner);
    // The menu closes properly on the next click elsewhere only once the owner has had a message.
    owner->SendMessage(WM_NULL);
    return shown;
}

int PopupMenu(UINT menuId, UINT subMenu, CWnd* owner) {
    if (!owner) return 0;
    CMenu menu;
    if (!menu.LoadMenu(menuId)) return 0;
    CMenu* popup = menu.GetSubMenu(static_cast<int>(subMenu));
    return popup ? PopupMenu(popup, owner) : 0;
}

void SetWidgetTip(CWnd* window, CString& text) {
    if (window && window->GetSafeHwnd()) window->SetWindowText(text);
}
