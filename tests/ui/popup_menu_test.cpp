/*
 * Shows real popup menus over a logging owner window and picks items with posted keys. The owner's
 * update handlers set each item's text, state or check mark as the menu is shown, and its command
 * handlers write to the log that the tests read. Keys must be posted before PopupMenu, which holds
 * the thread until the menu closes, and messages pumped before the log is checked.
 */
#include "UiFixture.h"
#include "UiIds.h"

namespace {

class CMenuOwner : public CLogWnd {
public:
    // Read at each update, so a test can change it between two showings of the same menu.
    BOOL pasteEnabled = FALSE;

protected:
    afx_msg void OnCut() { Note(L"Cut"); }
    afx_msg void OnPaste() { Note(L"Paste"); }
    afx_msg void OnNested() { Note(L"Nested"); }
    afx_msg void OnUpdateCut(CCmdUI* ui) { ui->SetText(L"Cut 3 shapes"); }
    afx_msg void OnUpdatePaste(CCmdUI* ui) { ui->Enable(pasteEnabled); }
    afx_msg void OnUpdateNested(CCmdUI* ui) { ui->SetCheck(1); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMenuOwner, CLogWnd)
ON_COMMAND(ID_CUT, OnCut)
ON_COMMAND(ID_PASTE, OnPaste)
ON_COMMAND(ID_NESTED, OnNested)
ON_UPDATE_COMMAND_UI(ID_CUT, OnUpdateCut)
ON_UPDATE_COMMAND_UI(ID_PASTE, OnUpdatePaste)
ON_UPDATE_COMMAND_UI(ID_NESTED, OnUpdateNested)
END_MESSAGE_MAP()

struct PopupFixture : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(CreateTopLevel(owner));
        ASSERT_TRUE(bar.LoadMenu(IDR_POPUPS));
        edit = bar.GetSubMenu(0);
        ASSERT_NE(nullptr, edit);
    }
    // By position, since a separator or submenu has no command ID of its own to look up.
    UINT State(CMenu* menu, UINT position) { return menu->GetMenuState(position, MF_BYPOSITION); }

    CMenuOwner owner;
    CMenu bar;
    // A submenu of bar, destroyed along with it, so it must not be used after bar is gone.
    CMenu* edit = nullptr;
};

TEST_F(PopupFixture, ItemsAreUpdatedThroughTheOwnerAndTheChosenCommandReachesIt) {
    PostKeys(owner, {VK_DOWN, VK_RETURN});
    EXPECT_NE(0, PopupMenu(edit, &owner));
    PumpPending();
    EXPECT_EQ((std::vector<std::wstring>{L"Cut"}), owner.log);

    CString text;
    edit->GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(CString(L"Cut 3 shapes"), text);
    EXPECT_EQ(UINT(MF_GRAYED), State(edit, 2) & MF_GRAYED);  // disabled by its handler
    EXPECT_EQ(0u, State(edit, 3) & MF_GRAYED);               // no handler: left as it was
    // The check mark sits in a nested submenu, so updating has to reach below the top level.
    EXPECT_EQ(UINT(MF_CHECKED), State(edit->GetSubMenu(4), 0) & MF_CHECKED);

    // Enabled again, the same item is chosen: Down skips the separator.
    owner.pasteEnabled = TRUE;
    owner.log.clear();
    // The first Down lands on Cut at position 0, the second on Paste at position 2.
    PostKeys(owner, {VK_DOWN, VK_DOWN, VK_RETURN});
    EXPECT_NE(0, PopupMenu(edit, &owner));
    PumpPending();
    EXPECT_EQ((std::vector<std::wstring>{L"Paste"}), owner.log);
    EXPECT_EQ(0u, State(edit, 2) & MF_GRAYED);
}

TEST_F(PopupFixture, FromAResourceTheSubMenuIsShownAndAMissingOneShowsNothing) {
    PostKeys(owner, {VK_DOWN, VK_RETURN});
    EXPECT_NE(0, PopupMenu(IDR_POPUPS, 0, &owner));
    PumpPending();
    EXPECT_EQ((std::vector<std::wstring>{L"Cut"}), owner.log);

    owner.log.clear();
    PostKeys(owner, {VK_DOWN, VK_RETURN});  // would choose an item, if any menu were shown
    EXPECT_EQ(0, PopupMenu(IDR_NO_POPUPS, 0, &owner));
    EXPECT_EQ(0, PopupMenu(IDR_POPUPS, 1, &owner));
    EXPECT_EQ(0, PopupMenu(999, 0, &owner));
    EXPECT_EQ(0, PopupMenu(IDR_POPUPS, 0, nullptr));
    EXPECT_EQ(0, PopupMenu(edit, nullptr));
    EXPECT_EQ(0, PopupMenu(nullptr, &owner));
    // With no menu to take them, the posted keys are still queued; pumping delivers them before
    // the log is checked.
    PumpPending();
    EXPECT_TRUE(owner.log.empty());
}

}  // namespace
