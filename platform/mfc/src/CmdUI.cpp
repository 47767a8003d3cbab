/*
 * Applies enabled, checked and text state to one command's menu item or, when there is no menu, to
 * its control. DoUpdate asks the target to set the state through these methods. If no handler
 * decided on enabling, it can do so by whether the command has a handler at all.
 */
#include <afxwin.h>

namespace {

bool IsCheckButton(HWND window) {
    if (!window) return false;
    // The control is asked what it is, since BM_SETCHECK has a meaning for buttons only.
    UINT code = static_cast<UINT>(SendMessageW(window, WM_GETDLGCODE, 0, 0));
    return (code & DLGC_BUTTON) != 0;
}

}  // namespace

void CCmdUI::Enable(BOOL bOn) {
    if (m_pMenu) {
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : MF_DISABLED | MF_GRAYED));
        m_bEnableChanged = TRUE;
        return;
    }
    if (HWND item = m_pOther ? m_pOther->GetSafeHwnd() : nullptr) {
        // A control that loses its enabled state must not keep the focus: move it on first.
        if (!bOn && GetFocus() == item) {
            if (HWND parent = GetParent(item)) SendMessageW(parent, WM_NEXTDLGCTL, 0, FALSE);
        }
        EnableWindow(item, bOn);
    }
    // Set even when there is no window to change: DoUpdate reads it as the handler having decided.
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck) {
    if (m_pMenu) {
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
        return;
    }
    HWND item = m_pOther ? m_pOther->GetSafeHwnd() : nullptr;
    if (IsCheckButton(item)) SendMessageW(item, BM_SETCHECK, static_cast<WPARAM>(nCheck), 0);
}

void CCmdUI::SetText(LPCTSTR lpszText) {
    if (m_pMenu) {
        // The item keeps its enabled and checked state; only its text changes.
        UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | state, m_nID, lpszText);
        return;
    }
    if (m_pOther && m_pOther->GetSafeHwnd()) m_pOther->SetWindowText(lpszText);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
    if (!pTarget) return FALSE;
    m_bEnableChanged = FALSE;
    BOOL answered = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info{};
        // With a handler record passed in, OnCmdMsg only looks the handler up and does not run the
        // command. The item is thus enabled exactly when the target handles it.
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    return answered;
}
