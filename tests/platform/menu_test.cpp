/*
 * Drives real pop-up menus with posted keys and checks both the state of the items and the command
 * that comes out. Opening a menu sends the owner WM_INITMENUPOPUP, whose handler runs the update
 * handlers on the items before a key can choose one. The last test covers ownership instead: which
 * object holds a menu handle, and what becomes of temporary wrappers.
 */
#include <gtest/gtest.h>

#include "DialogIds.h"
#include "WindowFixture.h"

namespace {

// Brings the items of each pop-up up to date as it opens, the way a frame window does.
class CMenuOwner : public CLogWnd {
public:
    BOOL saveEnabled = TRUE;

protected:
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu) {
        if (bSysMenu) return;
        CCmdUI state;
        state.m_pMenu = pPopupMenu;
        state.m_nIndexMax = static_cast<UINT>(pPopupMenu->GetMenuItemCount());
        for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
            state.m_nID = pPopupMenu->GetMenuItemID(static_cast<int>(state.m_nIndex));
            // Separators report ID 0 and items that open a sub-menu report -1; neither is a
            // command. TRUE lets DoUpdate grey an item that has no command handler, as happens to
            // ID_DISABLED.
            if (state.m_nID != 0 && state.m_nID != UINT(-1)) state.DoUpdate(this, TRUE);
        }
    }
    afx_msg void OnSave() { Note(L"Save"); }
    afx_msg void OnRenamed() { Note(L"Renamed"); }
    afx_msg void OnUpdateSave(CCmdUI* ui) {
        ui->Enable(saveEnabled);
        ui->SetCheck(1);
    }
    afx_msg void OnUpdateRenamed(CCmdUI* ui) { ui->SetText(L"Renamed now"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMenuOwner, CLogWnd)
ON_WM_INITMENUPOPUP()
ON_COMMAND(ID_SAVE, OnSave)
ON_COMMAND(ID_RENAMED, OnRenamed)
ON_UPDATE_COMMAND_UI(ID_SAVE, OnUpdateSave)
ON_UPDATE_COMMAND_UI(ID_RENAMED, OnUpdateRenamed)
END_MESSAGE_MAP()

CString ItemText(CMenu& menu, UINT position) {
    CString text;
    menu.GetMenuString(position, text, MF_BYPOSITION);
    return text;
}

// The menu's own loop reads the keys posted before it starts: the first item is chosen.
TEST(CMenu, PopupItemsAreUpdatedAsTheyOpenAndTheChosenCommandReachesTheOwner) {
    CMenuOwner owner;
    ASSERT_TRUE(CreateTopLevel(owner));
    SetForegroundWindow(owner);
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    ASSERT_TRUE(menu.AppendMenu(MF_STRING, ID_SAVE, L"Save"));
    ASSERT_TRUE(menu.AppendMenu(MF_SEPARATOR));
    ASSERT_TRUE(menu.AppendMenu(MF_STRING, ID_DISABLED, L"Nobody handles this"));
    ASSERT_TRUE(menu.AppendMenu(MF_STRING | MF_CHECKED, ID_RENAMED, L"Renamed"));

    PostKeys(owner, {VK_DOWN, VK_RETURN});
    EXPECT_TRUE(menu.TrackPopupMenu(TPM_RIGHTBUTTON, 100, 100, &owner));
    // Without TPM_RETURNCMD the choice comes as a posted WM_COMMAND, so it is not in the log until
    // the queue is pumped.
    PumpPending();
    EXPECT_EQ((std::vector<std::wstring>{L"Save"}), owner.log);

    EXPECT_EQ(UINT(MF_CHECKED), menu.GetMenuState(0, MF_BYPOSITION) & (MF_CHECKED | MF_GRAYED));
    EXPECT_EQ(UINT(MF_GRAYED), menu.GetMenuState(2, MF_BYPOSITION) & MF_GRAYED);  // no handler
    EXPECT_EQ(CString(L"Renamed now"), ItemText(menu, 3));
    // The item was appended with a check mark, which the new text must not remove.
    EXPECT_EQ(UINT(MF_CHECKED), menu.GetMenuState(3, MF_BYPOSITION) & (MF_CHECKED | MF_GRAYED));

    // Disabled by its update handler, the item is grey and cannot be chosen.
    owner.saveEnabled = FALSE;
    owner.log.clear();
    // Return does not choose a grey item, so Escape is needed to end the menu's loop; the result 0
    // means that nothing was chosen.
    PostKeys(owner, {VK_DOWN, VK_RETURN, VK_ESCAPE});
    EXPECT_EQ(0, menu.TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, 100, 100, &owner));
    PumpPending();
    EXPECT_TRUE(owner.log.empty());
    EXPECT_EQ(UINT(MF_GRAYED), menu.GetMenuState(0, MF_BYPOSITION) & MF_GRAYED);
}

TEST(CMenu, HandlesJoinOneObjectAndSubMenusAreTemporary) {
    CMenu bar;
    ASSERT_TRUE(bar.CreateMenu());
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    popup.AppendMenu(MF_STRING, ID_SAVE, L"Save");
    HMENU handle = popup.m_hMenu;
    // Detach gives the handle up to the bar, which destroys its sub-menus along with itself. The
    // handle is saved first because popup no longer has it afterwards.
    ASSERT_TRUE(bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.Detach()), L"File"));

    CMenu* sub = bar.GetSubMenu(0);
    ASSERT_NE(nullptr, sub);
    EXPECT_EQ(handle, sub->m_hMenu);
    EXPECT_EQ(UINT(-1), bar.GetMenuItemID(0));
    EXPECT_EQ(UINT(ID_SAVE), sub->GetMenuItemID(0));
    EXPECT_EQ(nullptr, bar.GetSubMenu(5));

    CMenu other;
    EXPECT_FALSE(other.Attach(bar.m_hMenu));  // one object per menu
    EXPECT_EQ(&bar, CMenu::FromHandle(bar.m_hMenu));
    // The handle must leave bar before other can take it; from then on other owns the menu.
    HMENU detached = bar.Detach();
    EXPECT_TRUE(other.Attach(detached));
    AfxLockTempMaps();
    AfxUnlockTempMaps(TRUE);  // the temporary sub-menu goes; the menu it stood for stays
    EXPECT_TRUE(IsMenu(handle));
}

}  // namespace
