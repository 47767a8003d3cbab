// CCmdUI: asks a command's update handler whether the command is enabled, checked or named,
// and applies the answer to the user-interface item that issues the command.
//
//   CCmdUI state;                      // for a button with the command's id
//   state.m_nID = ID_FILE_SAVE;
//   state.m_pOther = &button;
//   state.DoUpdate(frame, TRUE);       // the frame's ON_UPDATE_COMMAND_UI handler decides
//
// The item is a menu item (m_pMenu and the position m_nIndex), which takes all four calls, or a
// window (m_pOther): a button takes Enable, SetCheck and SetText, any other
// window Enable and SetText. Without an item the calls only record that the handler answered.
// Use on the thread that owns the item.
#pragma once

#include "afxmfcapi.h"
#include "daxmfc/CmdTarget.h"

class CMenu;
class CWnd;

class DAXMFC_API CCmdUI {
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;
    CCmdUI(const CCmdUI&) = delete;
    CCmdUI& operator=(const CCmdUI&) = delete;

    virtual void Enable(BOOL bOn = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int nCheck = 1);
    virtual void SetText(LPCTSTR lpszText);

    // Asks pTarget's route for the command's state. With bDisableIfNoHndler, a command that
    // has no update handler is enabled exactly when some target handles the command itself.
    // TRUE when an update handler answered.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    UINT m_nIndexMax = 0;
    CWnd* m_pOther = nullptr;        // not owned
    CMenu* m_pMenu = nullptr;        // the menu that holds the item; not owned
    CMenu* m_pSubMenu = nullptr;     // the item's own pop-up, when it opens one
    CMenu* m_pParentMenu = nullptr;  // the menu a pop-up item was found in
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;
};
